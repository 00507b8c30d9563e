/*
 * Runs the life of a frameless, translucent window, from its layout to its showing, placing and
 * hiding. A content view holds the title bar, the container, the corner erasers and the outline,
 * and is laid out again on each resize. The show methods set showType, attach the window to a
 * parent and append it to winArr; hideAction reads showType to choose the matching way down and
 * then brings the last window forward. The title bar, Escape and the desktop's close all go
 * through closeAction. A window can also follow the main window's moves and resizes once
 * followMainWindow was called.
 */
#include "ui/BaseWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/LTFollowParent.h"
#include "ui/LTPushButton.h"
#include "ui/WindowTitltBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <functional>

using namespace NSView_SaveImg;

namespace {
// Clears the window outside a rounded corner. The window is translucent, so erasing these pixels
// rounds it without clipping its content through an effect on every repaint.
class CornerEraser final : public QWidget {
public:
    CornerEraser(QWidget* parent, Qt::Corner corner) : QWidget(parent), m_corner(corner)
    {
        // The squares lie above the title bar and the container, so presses on them must pass
        // through to those.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        resize(int(BaseWindow::kContentRadius), int(BaseWindow::kContentRadius));
    }
    void place()
    {
        const int r = int(BaseWindow::kContentRadius);
        const int w = parentWidget()->width(), h = parentWidget()->height();
        // With a radius of 10 in a window of 300 by 200, the bottom-right square would sit at
        // (290, 190).
        const int x = (m_corner == Qt::TopRightCorner || m_corner == Qt::BottomRightCorner) ? w - r : 0;
        const int y = (m_corner == Qt::BottomLeftCorner || m_corner == Qt::BottomRightCorner) ? h - r : 0;
        setGeometry(x, y, r, r);
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const double r = BaseWindow::kContentRadius;
        // The outside of a quarter circle whose centre is the corner of this square nearest the window's middle.
        const QPointF centre((m_corner == Qt::TopLeftCorner || m_corner == Qt::BottomLeftCorner) ? r : 0,
                             (m_corner == Qt::TopLeftCorner || m_corner == Qt::TopRightCorner) ? r : 0);
        QPainterPath square;
        square.addRect(rect());
        QPainterPath circle;
        circle.addEllipse(centre, r, r);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Clear writes zero alpha whatever the brush, so the black is only a filler. It reaches
        // the window's own pixels because child widgets paint into the same backing store.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(square.subtracted(circle), Qt::black);
    }

private:
    Qt::Corner m_corner;
};

// A hairline around the window, so a frameless window stands apart from what lies behind it.
class WindowOutline final : public QWidget {
public:
    explicit WindowOutline(QWidget* parent) : QWidget(parent)
    {
        // The outline covers the whole window and lies on top; without this it would take the
        // presses meant for the content.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(DayNightThemeManager::sharedData().Line_BG(), 1));
        p.setBrush(Qt::NoBrush);
        const double r = BaseWindow::kContentRadius;
        // The half-pixel inset keeps the whole width of the 1-point pen inside the widget, and the
        // radius shrinks by the same half so the curve stays parallel to the erased corner.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
    }
};
} // namespace

namespace {
// Moves a shown window into the available room of the screen it is on. One larger than the room starts
// at the room's top-left corner, its title bar on the screen: its content is laid out for its own size,
// so it is not squeezed.
void keepOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    // No screen holds the centre when the window lies outside all of them; its own screen, then
    // the primary one, stands in.
    if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // In a room from 0 to 1000, a window 300 wide at x = 900 moves to 700. One 1200 wide would
    // give an upper bound of -200; the inner max lifts it to 0, since std::clamp needs its upper
    // bound not below its lower one.
    const QPoint at(std::clamp(window->x(), room.left(), std::max(room.left(), room.left() + room.width() - window->width())),
                    std::clamp(window->y(), room.top(), std::max(room.top(), room.top() + room.height() - window->height())));
    if (at != window->pos()) window->move(at);
}
} // namespace

BaseWindow::BaseWindow(const QRectF& contentRect) : QWidget(nullptr) { construct(contentRect, false); }

BaseWindow::BaseWindow(const QRectF& contentRect, Resizable) : QWidget(nullptr) { construct(contentRect, true); }

void BaseWindow::construct(const QRectF& contentRect, bool resizable)
{
    m_resizable = resizable;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The size comes first because initDatas and createSubViews lay out from it. Qt holds back a
    // hidden widget's resize event until it is shown, so resizeEvent does not run before the title
    // bar exists.
    resize(int(std::lround(contentRect.width())), int(std::lround(contentRect.height())));
    initDatas();
    createSubViews();
    setCanMove(true);
    auto& nc = NotificationCenter::defaultCenter();
    QPointer<BaseWindow> self(this);
    // hideAction is virtual, so a subclass's own hiding runs on logout; AlertWindow runs its
    // cancel callback this way.
    nc.addObserver(this, NFCK_Logout, [self](const Notification&) { if (self) self->hideAction(); });
    if (!resizable) nc.addObserver(this, NFCK_MeLanguageChange, [self](const Notification&) { if (self) self->changeLanguage(); });
    // An open window repaints in the new theme at once, like the views inside it.
    nc.addObserver(this, NFCK_ThemeChage, [self](const Notification&) { if (self) self->changeThemeColor(); });
}

BaseWindow::~BaseWindow()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    LTPublicData::sharedData().removeWin(this);
    // The mask is a child of the parent window's content, not of this window, so it would outlive
    // the window and go on covering the parent.
    removeMaskBG();
    qDebug().noquote() << QStringLiteral("%1 dealloc").arg(QLatin1String(metaObject()->className()));
}

void BaseWindow::initDatas()
{
    m_contentView = new QWidget(this);
    m_contentView->setGeometry(rect());
    lt_makeLayer(m_contentView);
    titleBarH = 24.0;
}

void BaseWindow::createSubViews()
{
    const auto& theme = DayNightThemeManager::sharedData();
    titleBar = new WindowTitltBar(QRectF(0, 0, width(), titleBarH), m_contentView);
    continerView = new LTBaseView(QRectF(0, titleBarH, width(), height() - titleBarH), m_contentView);
    setLt_layerColor(continerView, theme.Light_BG());
    QPointer<BaseWindow> self(this);
    titleBar->closeAction = [self] { if (self) self->closeAction(); };
    for (Qt::Corner c : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
        m_corners << new CornerEraser(m_contentView, c);
    m_outline = new WindowOutline(m_contentView);
    reloadContentView();
    leftTileConfig();
}

void BaseWindow::reloadContentView()
{
    m_contentView->setGeometry(rect());
    setFrame(titleBar, QRectF(0, 0, width(), titleBarH));
    setFrame(continerView, QRectF(0, titleBarH, width(), height() - titleBarH));
    // Each place() raises its square above the content. The outline is raised after them, or the
    // erasers would clear its rounded corners.
    for (QWidget* c : m_corners) static_cast<CornerEraser*>(c)->place();
    m_outline->setGeometry(m_contentView->rect());
    m_outline->raise();
}

void BaseWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reloadContentView();
    // A size the user gives it is the one it keeps to while the main window has room for it, and the
    // edge they drag stays under their pointer: the window is kept inside, not centred again.
    const bool sizedByUser = m_shrinkToMain && !m_fitting && event->size() != m_fittedSize;
    // m_fitting rules out the resize made inside fitToMainWindow, and m_fittedSize one of that
    // size reported later. Any other size counts as the user's once the window shrinks to the main
    // one, changeWindowH's included.
    if (sizedByUser) m_wantedSize = event->size();
    // A window kept on the main window stays centred on it as its content changes its height.
    if (m_mainWatch && isVisible() && showType == 0) placeOnMainWindow(!sizedByUser);
    // A window whose content grows after it shows still ends inside the screen; one that keeps to
    // the main window follows that instead.
    else if (showing && isVisible()) keepOnScreen(this);
}

// ---- title

void BaseWindow::setWinTitle(const QString& title)
{
    winTitle = title;
    titleBar->setTitle(title);
}

void BaseWindow::setCenterTitle(const QString& title)
{
    centerTitle = title;
    titleBar->setCenterTitle(title);
}

void BaseWindow::leftTileConfig()
{
    changeTitleBarH(24);
    titleBar->leftTileConfig();
    setLt_layerColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
}

void BaseWindow::centerTitleConfig()
{
    changeTitleBarH(24);
    titleBar->centerTitleConfig();
    setLt_layerColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
}

void BaseWindow::showSimpleType()
{
    changeTitleBarH(24);
    setCenterTitle(centerTitle.isNull() ? winTitle : centerTitle);
}

void BaseWindow::emptyTitleConfig()
{
    titleBar->hide();
    changeTitleBarH(0);
}

void BaseWindow::changeTitleBarH(double height)
{
    titleBarH = height;
    titleBar->changeTitleBarH(height);
    // The window keeps its height and the container takes the difference: a window 300 high has
    // 276 for content under a bar of 24, and 300 with no bar.
    contentH = this->height() - height;
    reloadContentView();
}

// Sets 24, the same height as the title configurations.
void BaseWindow::changeTitleBarH32() { changeTitleBarH(24); }

void BaseWindow::changeWinBarBgColor(const QColor& color) { setLt_bgColor(titleBar, color); }

void BaseWindow::changeWindowH(double height) { changeWindowH(height, width()); }

void BaseWindow::changeWindowH(double height, double width)
{
    resize(int(std::lround(width)), int(std::lround(height)));
    contentH = height - titleBarH;
    // On a hidden window the resize event comes only with the next show, so the layout is brought
    // up to date here.
    reloadContentView();
}

// ---- hooks

void BaseWindow::closeAction() { hideAction(); }

void BaseWindow::changeThemeColor()
{
    setLt_bgColor(m_contentView, DayNightThemeManager::sharedData().White_MainBG3());
    config_maskBGColor();
    titleBar->changeThemeColor();
}

// ---- mask

void BaseWindow::addMaskBG()
{
    // One mask at a time. attachTo must have run before, because the mask goes into the parent
    // window's content; without a parent there is no mask.
    if (m_maskBG) return;
    QWidget* host = LTPublicData::contentViewOf(m_parentWindow);
    if (!host) return;
    QPointer<BaseWindow> self(this);
    LTPushButton* mask = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->bgAction(); });
    mask->setParent(host);
    new LTFollowParent(mask, LTFollowParent::Pinned);
    mask->raise();
    mask->show();
    m_maskBG = mask;
}

LTPushButton* BaseWindow::maskBG() const { return m_maskBG.data(); }

void BaseWindow::config_maskBGColor()
{
    if (m_maskBG) setLt_bgColor(m_maskBG, QColor::fromRgbF(0, 0, 0, 0.5));
}

void BaseWindow::clear_maskBG()
{
    // A transparent mask still covers the parent's content and takes its clicks, which go to
    // bgAction.
    if (m_maskBG) setLt_bgColor(m_maskBG, Qt::transparent);
}

void BaseWindow::removeMaskBG()
{
    if (!m_maskBG) return;
    LTPushButton* mask = m_maskBG;
    // Cleared before the widget is removed, so a call that comes back here meanwhile finds nothing
    // to do.
    m_maskBG = nullptr;
    NSView_SaveImg::lt_removeFromSuperview(mask);
}

// ---- showing and hiding

void BaseWindow::attachTo(QWidget* parentWindow)
{
    m_parentWindow = parentWindow && parentWindow != this ? parentWindow : nullptr;
    // A widget that was not shown yet has no native window, and the transient parent can only be
    // set on one; create() makes it now, ahead of the show.
    if (!windowHandle()) create();
    if (QWindow* mine = windowHandle()) {
        QWindow* theirs = m_parentWindow ? m_parentWindow->windowHandle() : nullptr;
        mine->setTransientParent(theirs);
    }
}

void BaseWindow::detach()
{
    m_parentWindow = nullptr;
    if (QWindow* mine = windowHandle()) mine->setTransientParent(nullptr);
}

void BaseWindow::orderFrontAndMakeKey(QWidget* window)
{
    if (!window) return;
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
    LTPublicData::sharedData().makeKeyWindow(window);
}

void BaseWindow::placeCentredOn(QWidget* reference)
{
    if (!reference) {
        placeOnScreenCentre();
        return;
    }
    const QRect g = reference->frameGeometry();
    move(g.center() - QPoint(width() / 2, height() / 2));
}

void BaseWindow::placeOnScreenCentre()
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    // The main window's screen is preferred, so with several screens the window opens where the
    // application is.
    const QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect a = screen->availableGeometry();
    move(a.center() - QPoint(width() / 2, height() / 2));
}

namespace {
// Calls back on every resize and move of the widget it watches.
class GeometryWatch final : public QObject {
public:
    GeometryWatch(QWidget* watched, QObject* owner, std::function<void()> changed)
        : QObject(owner), m_changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends both events after the geometry has changed, so the callback already reads the
        // new one. The event itself goes on to the widget.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};
} // namespace

void BaseWindow::placeOnMainWindow(bool centred)
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main || main == this) return;
    const QRect m = main->geometry();
    // What the window's own frame adds to its size is taken off the room. The resize made while
    // fitting comes back here through resizeEvent; m_fitting keeps it from fitting again.
    if (m_shrinkToMain && !m_fitting) fitToMainWindow(m.size() - (frameGeometry().size() - size()));
    const QSize own = frameGeometry().size();
    // Not centred, the window stays where it is unless it sticks out: with the main window from x
    // = 100 and 1000 wide, a window 400 wide at 900 is moved to 700.
    QPoint at = centred ? m.center() - QPoint(own.width() / 2, own.height() / 2) : frameGeometry().topLeft();
    // Within the main window's frame; one larger than it keeps its top-left corner on the frame's.
    at.setX(std::clamp(at.x(), m.left(), std::max(m.left(), m.left() + m.width() - own.width())));
    at.setY(std::clamp(at.y(), m.top(), std::max(m.top(), m.top() + m.height() - own.height())));
    move(at);
}

void BaseWindow::fitToMainWindow(QSize room)
{
    // Each dimension is cut on its own: a wanted 800 by 600 in a room of 700 by 900 becomes 700 by
    // 600. m_wantedSize stays untouched, so the window grows back with the main window.
    const QSize fitted = m_wantedSize.boundedTo(room);
    m_fitting = true;
    m_fittedSize = fitted;
    // The least size is lowered before the window shrinks and raised after it grows, so neither
    // step resizes it to a size of its own.
    setMinimumSize(minimumSize().boundedTo(fitted));
    if (size() != fitted) resize(fitted);
    setMinimumSize(m_ownMinimum.boundedTo(fitted));
    m_fitting = false;
}

void BaseWindow::followMainWindow(bool shrinkToFit)
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main || main == this) return;
    // Taken once only; a later call could find the window already shrunk and would record that as
    // the wanted size.
    if (shrinkToFit && !m_shrinkToMain) {
        m_wantedSize = size();
        m_ownMinimum = minimumSize();
        m_shrinkToMain = true;
    }
    placeOnMainWindow();
    if (m_mainWatch && m_followed == main) return;
    // The main window is another one now, so the old watch goes first, or the window would follow
    // both.
    delete m_mainWatch.data();
    m_followed = main;
    m_mainWatch = new GeometryWatch(main, this, [this] {
        // Sheets and child windows have their own placement and do not follow.
        if (isVisible() && showType == 0) placeOnMainWindow();
    });
}

namespace {
// Hears every key pressed in the application for one window and closes that window on Escape typed
// in it while it is the top window, or in the main window until a press there since it showed turns
// the user to the main window and its own pop-ups. The press is taken, so nothing under the window
// acts on it too.
class EscapeWatch final : public QObject {
public:
    explicit EscapeWatch(BaseWindow* window) : QObject(window), m_window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && watched == m_window) m_mainPressed = false;
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
        if (!m_window || !m_window->showing || !m_window->isVisible()) return false;
        auto& hub = LTPublicData::sharedData();
        const QWidget* main = hub.keyWindow;
        const QWidget* typedIn = nullptr;
        // An application-wide filter hears an event at the native window as well as at the
        // widgets. Both are traced back to the window concerned; events of other objects are
        // passed on.
        if (watched->isWidgetType()) typedIn = static_cast<QWidget*>(watched)->window();
        else if (watched == m_window->windowHandle()) typedIn = m_window;
        else if (main && watched == main->windowHandle()) typedIn = main;
        if (!typedIn) return false;
        if (type == QEvent::MouseButtonPress) {
            if (typedIn == main && typedIn != m_window) m_mainPressed = true;
            return false;
        }
        // Of several open windows just the last one answers, so one Escape closes one window and
        // leaves those below it open.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || hub.lastWindow() != m_window) return false;
        // With the focus still in the main window, Escape closes this window; after a mouse press
        // there it no longer does, until this window shows again.
        if (typedIn != m_window && (typedIn != main || m_mainPressed)) return false;
        m_window->closeAction();
        return true;
    }

private:
    QPointer<BaseWindow> m_window;
    bool m_mainPressed = false;
};
} // namespace

void BaseWindow::closeOnEscape()
{
    if (!m_escapeWatch) m_escapeWatch = new EscapeWatch(this);
}

void BaseWindow::showAction()
{
    hideMouseTip();
    showType = 0;
    showing = true;
    auto& hub = LTPublicData::sharedData();
    QWidget* main = hub.keyWindow;
    attachTo(main);
    show();
    raise();
    activateWindow();
    hub.makeKeyWindow(this);
    if (QWidget* f = focusWidget()) f->clearFocus();
    // Looked up before this window is appended to winArr. The window that was in front gives up
    // its focus and its key state.
    if (QWidget* front = hub.frontWin(); front && front != this) {
        if (QWidget* f = front->focusWidget()) f->clearFocus();
        hub.resignKeyWindow(front);
    }
    placeOnScreenCentre();
    keepOnScreen(this);
    hub.makeKeyWindow(this);
    hub.winArr.append(this);
    reloadWindowView();
}

void BaseWindow::showSheetAction()
{
    showing = true;
    showType = 1;
    auto& hub = LTPublicData::sharedData();
    // A parent still set means the window was attached by an earlier show. It is taken down by
    // hand, not through hideAction, because finishHide could delete the window about to be shown
    // again.
    if (m_parentWindow) {
        removeMaskBG();
        hub.removeWin(this);
        hub.resignKeyWindow(this);
        hide();
        detach();
    }
    QWidget* main = hub.keyWindow;
    attachTo(main);
    hideMouseTip();
    addMaskBG();
    show();
    if (main) {
        const QRect g = main->frameGeometry();
        // Centred across the main window, its top one title bar below the main window's top: a
        // sheet 400 wide with a bar of 24, over a frame 1000 wide at (100, 50), goes to (399, 74).
        move(g.center().x() - width() / 2, g.top() + titleBarH);
    } else {
        placeOnScreenCentre();
    }
    keepOnScreen(this);
    raise();
    activateWindow();
    hub.makeKeyWindow(this);
    hub.winArr.append(this);
    hideMouseTip();
    reloadWindowView();
}

void BaseWindow::showChild(bool withMask)
{
    showing = true;
    showType = 2;
    hideMouseTip();
    auto& hub = LTPublicData::sharedData();
    if (m_parentWindow && withMask) {
        removeMaskBG();
        hub.removeWin(this);
        hub.resignKeyWindow(this);
        detach();
        hide();
    }
    QWidget* parent = hub.frontWin();
    // A window cannot be its own parent, so the main window takes over when this one is itself in
    // front.
    if (parent == this) parent = hub.keyWindow;
    attachTo(parent);
    if (withMask) {
        addMaskBG();
        clear_maskBG();
    }
    show();
    placeCentredOn(parent);
    keepOnScreen(this);
    raise();
    activateWindow();
    hub.makeKeyWindow(this);
    hub.winArr.append(this);
    if (QWidget* main = hub.keyWindow; main && main->focusWidget()) main->focusWidget()->clearFocus();
    if (QWidget* f = focusWidget()) f->clearFocus();
    hideMouseTip();
    reloadWindowView();
}

void BaseWindow::showChildWindow() { showChild(true); }
void BaseWindow::showChildWindowNoneBG() { showChild(false); }

void BaseWindow::bringLastWindowForward() { orderFrontAndMakeKey(LTPublicData::sharedData().lastWindow()); }

void BaseWindow::finishHide()
{
    // Deletion waits for the event loop, so a button handler or the Escape filter that led here
    // can still return through the object.
    if (releasedWhenClosed) deleteLater();
}

void BaseWindow::hideAction()
{
    auto& hub = LTPublicData::sharedData();
    switch (showType) {
    case 1: removeSheetWindow(); break;
    case 2: removeChildWindow(); break;
    default:
        showing = false;
        hideMouseTip();
        hub.resignKeyWindow(this);
        hide();
        // Out of the registry before the last window is asked for, or that could be the window
        // just hidden.
        hub.removeWin(this);
        bringLastWindowForward();
        removeMaskBG();
        finishHide();
        break;
    }
}

void BaseWindow::removeSheetWindow()
{
    auto& hub = LTPublicData::sharedData();
    showing = false;
    removeMaskBG();
    hideMouseTip();
    hub.resignKeyWindow(this);
    hide();
    // Clears the parent, so the next showSheetAction starts from a detached window.
    detach();
    hub.removeWin(this);
    bringLastWindowForward();
    finishHide();
}

void BaseWindow::removeChildWindow()
{
    auto& hub = LTPublicData::sharedData();
    showing = false;
    removeMaskBG();
    hideMouseTip();
    hub.resignKeyWindow(this);
    detach();
    hide();
    hub.removeWin(this);
    bringLastWindowForward();
    finishHide();
}

// ---- desktop events

void BaseWindow::mousePressEvent(QMouseEvent* event)
{
    // The press arrives here when the child under the pointer did not take it.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    QWindow* w = windowHandle();
    if (!w) return;
    if (m_resizable) {
        const QPointF p = event->position();
        const double m = 5;
        Qt::Edges edges;
        // Two edges can hold at once: a press at (2, 3) gives left and top, which resizes from the
        // corner. If the platform refuses the resize, the press falls through to moving the
        // window.
        if (p.x() < m) edges |= Qt::LeftEdge;
        if (p.x() > width() - m) edges |= Qt::RightEdge;
        if (p.y() < m) edges |= Qt::TopEdge;
        if (p.y() > height() - m) edges |= Qt::BottomEdge;
        if (edges && w->startSystemResize(edges)) return;
    }
    if (m_canMove) w->startSystemMove();
}

void BaseWindow::closeEvent(QCloseEvent* event)
{
    // The desktop's close goes through our own hiding so the registry and the key window stay right.
    event->ignore();
    // The hide methods turn showing off, so a further close request does nothing.
    if (showing) closeAction();
}
