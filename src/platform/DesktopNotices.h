#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

// Local notices on the desktop through org.freedesktop.Notifications; nothing happens when no bus answers.
// A click on a notice (its default action) hands the notice's payload to the click handler.
class DesktopNotices final : public QObject {
    Q_OBJECT
public:
    static DesktopNotices& shared();

    // Returns the notice id, or 0 when no notification service answered.
    uint show(const QString& title, const QString& body, const QVariantMap& payload = {});
    std::function<void(const QVariantMap& payload)> clickBlock;
    // Takes every notice the client has posted and the service still shows off the desktop.
    void removeAll();

    // For tests: the last notices shown (at most kKeptShown), and a simulated click.
    static constexpr int kKeptShown = 256;
    struct Shown { QString title; QString body; QVariantMap payload; };
    const QList<Shown>& shown() const { return m_shown; }
    void clearShown() { m_shown.clear(); }
    void simulateClick(int index);

    // Notices the service still shows whose payload is kept for a click; the oldest go first.
    static constexpr int kKeptPayloads = 256;
    qsizetype keptPayloads() const { return m_payloads.size(); }

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    DesktopNotices();
    QHash<uint, QVariantMap> m_payloads;
    QList<Shown> m_shown;
    bool m_busChecked = false;
    bool m_busAvailable = false;
};
