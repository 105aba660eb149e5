#include "LoadFailurePage.h"

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace {

// Chromium's net error numbers (net/base/net_error_list.h).
constexpr int Aborted = -3;
constexpr int CertificateFirst = -299;
constexpr int CertificateLast = -200;

struct KnownFailure {
    int code;
    const char* reason;
};

constexpr KnownFailure KnownFailures[] = {
    {-106, "ネットワークにつながっていません"},
    {-105, "サーバーの名前が見つかりません"},
    {-137, "サーバーの名前が見つかりません"},
    {-102, "サーバーが接続を断りました"},
    {-109, "サーバーまで届きません"},
    {-7, "サーバーが時間内に応えませんでした"},
    {-118, "サーバーが時間内に応えませんでした"},
    {-100, "接続が途中で切れました"},
    {-101, "接続が途中で切れました"},
    {-104, "サーバーに接続できません"},
    {-130, "プロキシサーバーに接続できません"},
    {-324, "サーバーから何も返ってきませんでした"},
    {-6, "ファイルが見つかりません"},
};

}  // namespace

QString LoadFailureReason(int errorCode, const QString& engineText)
{
    for (const KnownFailure& failure : KnownFailures)
        if (failure.code == errorCode) return QString::fromUtf8(failure.reason);
    if (errorCode >= CertificateFirst && errorCode <= CertificateLast)
        return QStringLiteral("サーバーの証明書を確かめられません（%1）").arg(engineText);
    return QStringLiteral("読み込めませんでした（%1）").arg(engineText);
}

QString LoadFailurePage(const QUrl& address, const QString& reason)
{
    const QString shown = address.toDisplayString().toHtmlEscaped();
    const QString target = QString::fromLatin1(address.toEncoded()).toHtmlEscaped();
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"utf-8\">"
               "<title>ページを表示できません</title></head>"
               "<body style=\"font-family: 'IPAPGothic', sans-serif; margin: 1.5em\">"
               "<h1 style=\"font-size: 1.3em\">ページを表示できません</h1>"
               "<p>アドレス: <span id=\"address\">%1</span></p>"
               "<p>理由: <span id=\"reason\">%2</span></p>"
               // The page that loads takes this one's place in the history.
               "<p><a id=\"retry\" href=\"%3\" onclick=\"location.replace(this.href); return false;\">"
               "もう一度読み込む</a></p>"
               "</body></html>")
        .arg(shown, reason.toHtmlEscaped(), target);
}

void ShowOwnPageOnLoadFailure(QWebEnginePage& page)
{
    // Without the engine's own error page a failed load commits nothing, and
    // the page of ours stands in the history where the failed address would.
    page.settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    QObject::connect(&page, &QWebEnginePage::loadingChanged, &page, [&page](const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || info.errorCode() == Aborted
            || info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain
            || info.url().scheme() == QLatin1String("data"))
            return;
        const QString html = LoadFailurePage(info.url(), LoadFailureReason(info.errorCode(), info.errorString()));
        const QUrl address = info.url();
        // Not from inside the engine's own notification.
        QTimer::singleShot(0, &page, [&page, html, address] { page.setHtml(html, address); });
    });
}
