#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Runs a callback when a widget's window is about to paint (its update request arrives), so that
// work due about then joins that pass, rather than painting the window once more soon after.
class PaintPassHook final : public QObject {
public:
    PaintPassHook(QWidget* owner, std::function<void()> beforePass);
    // Watches the owner's window of now: called when work is scheduled, so a move to another
    // window is followed.
    void watchWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_owner;
    QPointer<QWidget> m_window;
    std::function<void()> m_beforePass;
};
