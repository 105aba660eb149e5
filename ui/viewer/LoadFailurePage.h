#pragma once

#include <QString>
#include <QUrl>

class QWebEnginePage;

// Why a page could not be loaded, in Japanese, from the engine's network
// error code (Chromium's net error numbers); codes without a text of their
// own give a general text with the engine's own words.
QString LoadFailureReason(int errorCode, const QString& engineText);

// The short page the viewer shows in place of the engine's own when a load
// fails: the address, the reason and a link that tries the address again,
// the page it loads taking the failure page's place in the history.
QString LoadFailurePage(const QUrl& address, const QString& reason);

// Makes the page show LoadFailurePage for every load that fails (not for one
// the user stops or replaces by another). The failure page takes the failed
// address's place in the history, so Back and Forward move over real pages
// as before.
void ShowOwnPageOnLoadFailure(QWebEnginePage& page);
