#pragma once
#include "ui/LTBaseView.h"

#include <QVariantMap>

#include <functional>

// Stands in for a view that later work fills (a column's content, a panel, a pop-up): it shows the
// view's class name and its current frame, and keeps the calls the main window makes on that view
// (shown with or without its own work, its settings), so layout and switching run for real.
class ShellPlaceholderView final : public LTBaseView {
    Q_OBJECT
public:
    ShellPlaceholderView(const QString& className, const QRectF& frame, QWidget* parent = nullptr);

    QString className() const { return m_className; }

    // showView: shows or hides the view and starts or stops its own work.
    void showView(bool show);
    bool working() const { return m_working; }
    // setShowing: the view is on screen, so its refresh work may run.
    void setShowing(bool showing) { m_showing = showing; }
    bool showing() const { return m_showing; }

    // What the owner set on the view (a deposit panel's "rechargeSource" and "typ", a web view's "url"...).
    QVariantMap props;
    // A click anywhere on the view (pop-up stand-ins close on it).
    std::function<void()> clickAction;

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_className;
    bool m_working = false;
    bool m_showing = true;
};
