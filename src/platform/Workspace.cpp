#include "platform/Workspace.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace {
QStringList g_opened;
QStringList g_refused;
int g_forReal = -1;  // decided at first use: tests never open a real browser

bool forReal()
{
    if (g_forReal < 0) g_forReal = qEnvironmentVariable("QV_TEST_MODE") != u"1";
    return g_forReal == 1;
}
} // namespace

namespace Workspace {

bool openUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        g_refused << url.toString();
        qWarning() << "refused to open a link that is not http or https";
        return false;
    }
    g_opened << url.toString(QUrl::FullyEncoded);
    if (!forReal()) return true;
    return QDesktopServices::openUrl(url);
}

bool openUrl(const QString& address)
{
    return openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

QStringList openedUrls() { return g_opened; }
QStringList refusedUrls() { return g_refused; }
void setOpenForReal(bool on) { g_forReal = on ? 1 : 0; }

void copyText(const QString& text)
{
    if (auto* cb = QGuiApplication::clipboard()) cb->setText(text);
}

QString pasteboardText()
{
    auto* cb = QGuiApplication::clipboard();
    return cb ? cb->text() : QString();
}

} // namespace Workspace
