#include "shell/WindowCenter.h"

#include <QList>

namespace {
QList<WindowCenter::Opened>& openedList()
{
    static QList<WindowCenter::Opened> list;
    return list;
}
}

const QList<WindowCenter::Opened>& WindowCenter::opened() { return openedList(); }

QStringList WindowCenter::openedNames()
{
    QStringList names;
    for (const auto& o : openedList())
        names << o.name;
    return names;
}

void WindowCenter::clearOpened() { openedList().clear(); }

void WindowCenter::recordOpen(const QString& name, const QVariantMap& args)
{
    openedList().append({name, args});
}
