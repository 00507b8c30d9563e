/*
 * Paints a three-line button and, on a left click, shows the menu bar's own actions in a pop-up.
 * The pop-up is made on first use and refilled at each opening, so it follows changes to the bar.
 * exportMenuBar() settles whether the bar is native, and updateVisibility() reads that state, so
 * it has to run again if the export happens after construction.
 */
#include "shell/MenuBarButton.h"

#include "foundation/DayNightThemeManager.h"
#include "shell/SystemMenuConfig.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

MenuBarButton::MenuBarButton(QMenuBar* menuBar, QWidget* parent)
    : LTBaseView(QRectF(0, 0, kSide, kSide), parent), m_menuBar(menuBar)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSide, kSide);
    // An open pop-up still lists the actions from before the change, so it is closed; the next
    // click fills it anew.
    connect(&SystemMenuConfig::shareInstance(), &SystemMenuConfig::mainMenuChanged, this, [this] {
        if (m_popup && m_popup->isVisible()) m_popup->close();
    });
    changeThemeColor();
    updateVisibility();
}

bool MenuBarButton::exportMenuBar(QMenuBar* menuBar)
{
    if (!menuBar) return false;
    // This is only a request: where the platform offers no menu bar of its own, isNativeMenuBar()
    // still answers false afterwards.
    menuBar->setNativeMenuBar(true);
    const bool global = menuBar->isNativeMenuBar();
    if (!global) menuBar->hide();
    return global;
}

void MenuBarButton::updateVisibility() { setVisible(m_menuBar && !m_menuBar->isNativeMenuBar()); }

QMenu* MenuBarButton::popupMenu()
{
    if (!m_popup) {
        m_popup = new QMenu(this);
        m_popup->setObjectName(QStringLiteral("menuBarPopup"));
    }
    // clear() deletes only actions that the pop-up itself owns, so those borrowed from the bar
    // survive the refill.
    m_popup->clear();
    // The same items as the bar: a submenu opens as a submenu, the settings item runs at once.
    if (m_menuBar) m_popup->addActions(m_menuBar->actions());
    return m_popup;
}

void MenuBarButton::openMenu()
{
    QMenu* menu = popupMenu();
    // The menu is empty when the bar has been destroyed or holds no actions; nothing opens then.
    if (menu->isEmpty()) return;
    menu->popup(mapToGlobal(QPoint(0, height())));
}

void MenuBarButton::changeThemeColor()
{
    m_lineColor = DayNightThemeManager::sharedData().Dark_Title();
    update();
}

void MenuBarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_hover) {
        QColor hover = m_lineColor;
        hover.setAlphaF(0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(hover);
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
    QPen pen(m_lineColor, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // At 24 points the strokes run from x 6.72 to 17.28, at y 7, 12 and 17.
    const double left = width() * 0.28, right = width() * 0.72, mid = height() / 2.0;
    for (double dy : {-5.0, 0.0, 5.0}) p.drawLine(QPointF(left, mid + dy), QPointF(right, mid + dy));
}

void MenuBarButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) openMenu();
    // Presses of other buttons are accepted too, so none goes on to the parent widget.
    event->accept();
}

void MenuBarButton::enterEvent(QEnterEvent*)
{
    m_hover = true;
    update();
}

void MenuBarButton::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}
