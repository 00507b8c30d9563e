#include "platform/DesktopNotices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

#include <algorithm>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

DesktopNotices& DesktopNotices::shared()
{
    static DesktopNotices* n = new DesktopNotices();
    return *n;
}

DesktopNotices::DesktopNotices()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                    SLOT(onNotificationClosed(uint, uint)));
    }
}

uint DesktopNotices::show(const QString& title, const QString& body, const QVariantMap& payload)
{
    // A long run shows notices without end: only the last ones are kept.
    if (m_shown.size() >= kKeptShown) m_shown.remove(0, m_shown.size() - kKeptShown + 1);
    m_shown.append({title, body, payload});
    if (qEnvironmentVariable("QV_TEST_MODE") == u"1") return 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return 0;
    QDBusInterface iface(kService, kPath, kService, bus);
    if (!iface.isValid()) return 0;
    const QStringList actions{QStringLiteral("default"), title};
    QDBusReply<uint> reply = iface.call(QStringLiteral("Notify"), QStringLiteral("Qorvex Vantro"), uint(0),
                                        QString(), title, body, actions, QVariantMap(), int(-1));
    if (!reply.isValid()) return 0;
    // A service that never reports its notices closed must not make the client hold every payload.
    while (m_payloads.size() >= kKeptPayloads) m_payloads.remove(*std::min_element(m_payloads.keyBegin(), m_payloads.keyEnd()));
    m_payloads.insert(reply.value(), payload);
    return reply.value();
}

void DesktopNotices::removeAll()
{
    const QList<uint> ids = m_payloads.keys();
    m_payloads.clear();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (ids.isEmpty() || !bus.isConnected()) return;
    QDBusInterface iface(kService, kPath, kService, bus);
    if (!iface.isValid()) return;
    for (uint id : ids) iface.call(QDBus::NoBlock, QStringLiteral("CloseNotification"), id);
}

void DesktopNotices::onNotificationClosed(uint id, uint) { m_payloads.remove(id); }

void DesktopNotices::onActionInvoked(uint id, const QString& actionKey)
{
    if (actionKey != u"default" || !m_payloads.contains(id)) return;
    const QVariantMap payload = m_payloads.take(id);
    if (clickBlock) clickBlock(payload);
}

void DesktopNotices::simulateClick(int index)
{
    if (index < 0 || index >= m_shown.size()) return;
    if (clickBlock) clickBlock(m_shown.at(index).payload);
}
