#pragma once
#include "ui/LTBaseView.h"

#include <QPointF>
#include <QPointer>

class MainWindowButton;

// The 36-point band across the top of the main window, in place of a title bar: it carries the
// window's own close, minimise and zoom buttons, drags the window and zooms it on a double-click.
class MainTopBar final : public LTBaseView {
    Q_OBJECT
public:
    explicit MainTopBar(const QRectF& frame, QWidget* parent = nullptr);

    MainWindowButton* closeButton() const { return m_buttons[0]; }
    MainWindowButton* minimiseButton() const { return m_buttons[1]; }
    MainWindowButton* zoomButton() const { return m_buttons[2]; }

    // Toggles the main window between its largest frame and the user's frame; never full screen.
    void fullScreenAction();
    // Places the window buttons: x from 12, 6 points apart, vertically centred in the band; a menu
    // button follows them.
    void updateTitleBarButtons();
    // Hosts the button that opens the menu bar on desktops without a global menu.
    void setMenuButton(QWidget* button);
    QWidget* menuButton() const { return m_menuButton; }

    void configSubsFrame() override { updateTitleBarButtons(); }
    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindowButton* m_buttons[3] = {};
    QWidget* m_buttonGroup = nullptr;
    QPointer<QWidget> m_menuButton;
    bool m_pressed = false;
    QPointF m_pressPos;
};
