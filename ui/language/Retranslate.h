#pragma once

#include <functional>

class QObject;

// Calls `retranslate` each time `watched` receives a LanguageChange event,
// that is after the language has been switched: the texts a window sets
// itself (not those of its .ui) are set again there. Lives as long as
// `watched`.
void OnLanguageChange(QObject& watched, std::function<void()> retranslate);
