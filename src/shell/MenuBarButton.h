#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <QMenu>
#include <QMenuBar>

// The menu bar behind a small button of the top bar, for desktops that offer no global menu:
// a click opens the bar's menus as one pop-up menu. Hidden while the bar is exported globally.
class MenuBarButton final : public LTBaseView {
    Q_OBJECT
public:
    static constexpr int kSide = 24;

    explicit MenuBarButton(QMenuBar* menuBar, QWidget* parent = nullptr);

    // Exports the bar as the desktop's global menu where one is offered; otherwise the bar stays
    // hidden (it would take space from the frameless window) and the button carries it.
    // Returns whether the global menu took it.
    static bool exportMenuBar(QMenuBar* menuBar);

    // The pop-up menu of the bar's items as they are now; opened by a click.
    QMenu* popupMenu();
    void openMenu();
    void updateVisibility();

protected:
    void changeThemeColor() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<QMenuBar> m_menuBar;
    QPointer<QMenu> m_popup;
    QColor m_lineColor;
    bool m_hover = false;
};
