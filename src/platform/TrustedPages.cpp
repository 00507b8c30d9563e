#include "platform/TrustedPages.h"

#include "platform/DeploySettings.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

namespace {
constexpr int kHttpsPort = 443;

// Only plain host names or IPv4 addresses with an optional port: a browser and QUrl read these alike.
// Anything else in the authority (user info, "%", "\", letters outside ASCII) is refused before parsing.
const QRegularExpression& plainAuthority()
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*)(?::([0-9]{1,5}))?$"));
    return re;
}
} // namespace

bool TrustedPages::isTrusted(const QString& address)
{
    const QString text = address.trimmed();
    const QString prefix = QStringLiteral("https://");
    if (!text.startsWith(prefix, Qt::CaseInsensitive) || text.contains(u'\\')) return false;
    const qsizetype start = prefix.size();
    qsizetype end = start;
    while (end < text.size() && text.at(end) != u'/' && text.at(end) != u'?' && text.at(end) != u'#') ++end;
    const auto match = plainAuthority().match(text.mid(start, end - start));
    if (!match.hasMatch()) return false;

    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || !url.userInfo().isEmpty()) return false;
    const QString host = match.captured(1).toLower();
    if (url.host() != host) return false;
    const int port = match.captured(2).isEmpty() ? kHttpsPort : match.captured(2).toInt();

    for (const QString& raw : DeploySettings::shared().trustedWebHosts()) {
        const QString entry = raw.trimmed().toLower();
        const qsizetype colon = entry.lastIndexOf(u':');
        const QString entryHost = colon < 0 ? entry : entry.left(colon);
        bool ok = colon < 0;
        const int entryPort = colon < 0 ? kHttpsPort : entry.mid(colon + 1).toInt(&ok);
        if (ok && entryHost == host && entryPort == port) return true;
    }
    return false;
}
