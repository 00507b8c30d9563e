#include "shell/SchemeCenter.h"

#include <QUrl>

namespace {
QStringList& received()
{
    static QStringList list;
    return list;
}
} // namespace

bool SchemeCenter::isInAppLink(const QString& link)
{
    const QString scheme = QUrl(link.trimmed()).scheme().toLower();
    return scheme == QLatin1String("zelmar") || scheme == QLatin1String("qorvexvantro");
}

bool SchemeCenter::handleLink(const QString& link)
{
    if (!isInAppLink(link)) return false;
    received().append(link.trimmed());
    return true;
}

const QStringList& SchemeCenter::receivedLinks() { return received(); }

void SchemeCenter::clearReceived() { received().clear(); }
