/*
 * Builds the text of scripts run in pages: literal() quotes values, guarded() wraps a script in an
 * origin check, and originOf() gives the origin to check against.
 */
#include "web/WebScriptText.h"

#include <QUrl>

namespace WebScriptText {

// The "<" becomes \x3c, so the text can't form a closing script tag, and U+2028 and U+2029 are
// escaped as line breaks.
QString literal(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'\'';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\'': out += QStringLiteral("\\'"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case 0x2028: out += QStringLiteral("\\u2028"); break;
        case 0x2029: out += QStringLiteral("\\u2029"); break;
        case '<': out += QStringLiteral("\\x3c"); break;
        default: out += c;
        }
    }
    out += u'\'';
    return out;
}

QString guarded(const QString& script, const QString& origin)
{
    // The line break after %2 keeps a trailing line comment in the script from swallowing the
    // closing brace.
    return QStringLiteral("(function () { if (location.origin !== %1) return \"origin\";\n"
                          "try {\n%2\n; return \"\"; } catch (e) { return String(e && e.message || e); } })()")
        .arg(literal(origin), script);
}

QString originOf(const QString& address)
{
    const QUrl url(address);
    QString origin = url.scheme().toLower() + QStringLiteral("://") + url.host().toLower();
    const int port = url.port();
    // A default port is dropped, as location.origin does: https with 443 gives no port, https with
    // 8443 keeps ":8443".
    const bool defaultPort = (port == 443 && url.scheme() == u"https") || (port == 80 && url.scheme() == u"http");
    if (port != -1 && !defaultPort) origin += u':' + QString::number(port);
    return origin;
}

} // namespace WebScriptText
