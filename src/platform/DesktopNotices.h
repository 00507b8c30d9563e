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

    // For tests: what was shown, and a simulated click.
    struct Shown { QString title; QString body; QVariantMap payload; };
    const QList<Shown>& shown() const { return m_shown; }
    void simulateClick(int index);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);

private:
    DesktopNotices();
    QHash<uint, QVariantMap> m_payloads;
    QList<Shown> m_shown;
    bool m_busChecked = false;
    bool m_busAvailable = false;
};
