#pragma once
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a widget's frame following its parent's size (the platform's autoresizing): pinned to all
// four edges, or growing and shrinking by the parent's change in width and height. Owned by the widget.
class LTFollowParent final : public QObject {
public:
    enum Mode { Pinned, Grow };
    LTFollowParent(QWidget* child, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(QWidget* parent);
    void rememberMargins();
    void apply();
    QPointer<QWidget> m_child;
    QPointer<QWidget> m_parent;
    Mode m_mode;
    double m_rightMargin = 0;
    double m_bottomMargin = 0;
    bool m_applying = false;
};
