/*
 * Classifies an address by its text alone, trimming outer white space and ignoring the case of
 * scheme and host, without opening anything.
 */
#include "shell/MainWindowLinks.h"

#include "platform/DeploySettings.h"

#include <QUrl>

bool MainWindowLinks::isAppScheme(const QString& link)
{
    const QString l = link.trimmed();
    return l.startsWith(QLatin1String("qorvexvantro://"), Qt::CaseInsensitive)
           || l.startsWith(QLatin1String("zelmar://"), Qt::CaseInsensitive);
}

bool MainWindowLinks::isWebPage(const QString& link)
{
    // Strict mode makes a malformed address invalid, where the default mode would try to repair
    // it.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool MainWindowLinks::isTrustedPage(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https")) return false;
    const QString host = url.host().toLower();
    for (const QString& trusted : DeploySettings::shared().trustedWebHosts())
        if (host == trusted.trimmed().toLower()) return true;
    return false;
}
