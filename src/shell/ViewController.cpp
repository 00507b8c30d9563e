/*
 * Builds the main window and decides which page fills the area beside the left bar. Most requests
 * arrive as notifications: addObservers ties each one to a method that shows a page, opens a menu
 * or changes the layout. The layout runs one way, from configSubViewsFrame through
 * topContent_changeFrame to the panels and the three columns, and the frame of contentBox is the
 * measure the pages copy. The window also draws its own edges, so resizing, rounded corners and
 * full screen are handled here. Connection loss, login state and the gift grid are kept in step
 * through timers, guards and shared data.
 */
#include "shell/ViewController.h"
#include "foundation/Shorthands.h"
#include "ui/PopupQueue.h"

#include "account/LoginRegisterWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/NCGiftMO.h"
#include "model/TopBannerMO.h"
#include "newbie/TaskMaskView.h"
#include "newbie/NCGiftWinow.h"
#include "newbie/Newbie3GiftMO.h"
#include "newbie/NewbieBalanceAlertView.h"
#include "wallet/RechargeMainView.h"
#include "wallet/WaitAmoutView.h"
#include "wallet/TwoOrThreeCreditDialog.h"
#include "net/RequestCenter.h"
#include "net/LTResponse.h"
#include "net/NetInfoManager.h"
#include "net/OnlykeyManager.h"
#include "net/SocketManager.h"
#include "net/TrackManager.h"
#include "net/WQSocketPushServer.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "shell/BottomNetSateView.h"
#include "shell/LeftMainView.h"
#include "shell/MainBottomBar.h"
#include "shell/MainLeftBar.h"
#include "shell/MainTopBar.h"
#include "shell/SchemeCenter.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "records/RecordMenu.h"
#include "quick/QuickDealView.h"
#include "rewards/WelfareMainView.h"
#include "strategy/TacticsView.h"
#include "shell/TopContentBar.h"
#include "shell/TopUserAdminView.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/LTSubBase.h"
#include "web/BaseWebView.h"
#include "web/WebWindow.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QShortcut>
#include <QWindow>

namespace {
using NSView_SaveImg::setFrame;
NotificationCenter& nc() { return NotificationCenter::defaultCenter(); }
void fill(QWidget* w, const QColor& c)
{
    // The colour goes in through the palette, not a style sheet, so that it does not cascade into
    // the children as sheet rules can.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
constexpr int kResizeBorder = 5;
} // namespace

ViewController::ViewController(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Qorvex Vantro"));
    // Without a system frame there are no borders to drag, so eventFilter starts the resizing at
    // the edges. The translucent background lets the corners cut by applyRadius show what lies
    // behind the window.
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumSize(kMinWidth, kMinHeight);
    if (size().width() < kMinWidth || size().height() < kMinHeight) resize(1280, 800);
    // This comes after the size is settled, because the first frames are computed from the
    // window's width and height.
    viewDidLoad();
}

ViewController::~ViewController()
{
    qApp->removeEventFilter(this);
    auto& hub = LTPublicData::sharedData();
    // The hub's pointer is cleared only when it names this window, so another window registered
    // there since is left alone.
    if (hub.keyWindow == this) hub.keyWindow = nullptr;
}

NCGiftWinow* ViewController::giftWindow() const { return m_giftWindow; }

// ---------------------------------------------------------------- building

void ViewController::viewDidLoad()
{
    // The order here carries meaning. Siblings made later stand above earlier ones, so the bars
    // come after the pages and stay on top, and the user area lies over the right 375 points of
    // the top bar. The first layout must wait until the views it moves exist.
    auto& hub = LTPublicData::sharedData();
    appStartConfig();
    // Without the keep-login choice a stored session is ended here, before any view is built that
    // would show it.
    if (LTUser::hasLogin() && !LoginRegisterWindow::isKeepLogin()) LTUser::logout();
    const double W = width(), H = height();
    hub.sw = W;
    hub.sh = H;

    mainView = new LTSubBase(this);
    mainView->setObjectName(QStringLiteral("mainView"));
    mainView->setGeometry(0, 0, int(W), int(H));
    hub.rootView = mainView;
    hideRightView = false;

    contentBox = new LTSubBase(mainView);
    contentBox->setObjectName(QStringLiteral("contentBox"));
    setFrame(contentBox, QRectF(LBW, 36, W - LBW, H - 36));
    topContentBar();
    // With the flag already false, the next call sees no change and skips topContent_changeFrame,
    // which would use columns and panels that are not built yet.
    showTCB = false;
    showTopContentBar(false);

    leftView = new LeftMainView(contentBox);
    rightView = new RightMainView(contentBox);
    midView = new MidMainView(contentBox);
    hub.productView = contentBox;

    btmBar = new MainBottomBar(mainView);
    QPointer<ViewController> self(this);
    // The callbacks hold a QPointer and do nothing once the window has gone.
    btmBar->clickWifiBlock = [self](QWidget*) { if (self) self->show_netSateView(); };
    btmBar->refreshNetBlock = [self] { if (self) self->refresh_netSateView(); };

    const QRectF box = NSView_SaveImg::frame(contentBox);
    quickView = new QuickDealView(box, mainView);
    quickView->hide();
    tacticsView = new TacticsView(box, mainView);
    tacticsView->hide();
    welfareView();
    waitAmountView = new WaitAmoutView(box, mainView);
    waitAmountView->hide();
    activityView();
    rechargeView();

    leftBar = new MainLeftBar(mainView);
    topBar = new MainTopBar(QRectF(0, 0, W, 36), mainView);
    adminView = new TopUserAdminView(QRectF(W - 375, 0, 375, 36), mainView);
    topLine = new QWidget(mainView);
    topLine->setObjectName(QStringLiteral("topLine"));
    topLine->setAttribute(Qt::WA_TransparentForMouseEvents);

    // This is the first full layout. It also sets vw and vh, from which configNetConnectView
    // places the reconnect banner, so the two lines keep this order.
    configSubViewsFrame();
    configNetConnectView();
    checkLogin();
    // The handlers use the views without testing them, so they are registered after the views have
    // been built.
    addObservers();
    OnlykeyManager::sendRTC_Def();
    startReqs();
    showProduct();
    hub.reqSelectRecharge();
    reqTopBanner();
    // All products: the request names them with an empty code.
    hub.reqProductInfoWithCode(QStringLiteral(""), [](const LTResponse&) {});
    reqLoginStartAlert();

    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    f11->setContext(Qt::WindowShortcut);
    connect(f11, &QShortcut::activated, this, [this] { toggleFullScreen(); });
    qApp->installEventFilter(this);
    // The colouring comes last because it reaches the bars, the columns, the panels and the
    // reconnect banner in one pass.
    changeThemeColor();
}

void ViewController::appStartConfig()
{
    LTPublicData::sharedData().reqProductTradetime();
    LTUser::reqStartup();
}

void ViewController::startReqs()
{
    LTPublicData::sharedData().reqRemindSetList([](const LTResponse& r) {
        // A failed reply posts nothing, so whoever waits for the first load of the settings hears
        // about a success only.
        if (r.success()) nc().post(NFCK_FirstLoadRemindSets);
    });
}

void ViewController::addObservers()
{
    auto on = [this](const QString& name, std::function<void(const Notification&)> fn) { nc().addObserver(this, name, std::move(fn)); };
    on(NFCK_Login, [this](const Notification&) { loginAction(); });
    on(NFCK_Register, [this](const Notification&) { loginAction(); });
    on(NFCK_Logout, [this](const Notification&) { logOutAction(); });
    on(NFCK_TokenTimeOut, [this](const Notification&) { otherLogin(); });
    on(NFCK_HideRightView, [this](const Notification&) {
        // The member drives this window's layout and the hub's copy tells the other views; both
        // are set in one statement so that they cannot differ.
        hideRightView = LTPublicData::sharedData().hideRightView = true;
        configMidAndRight();
        nc().post(NFCK_MG_Hide);
    });
    on(NFCK_ShowRightView, [this](const Notification&) {
        hideRightView = LTPublicData::sharedData().hideRightView = false;
        configMidAndRight();
    });
    on(NFCK_SocketUpdateQuotationsFailure, [this](const Notification&) { showConnectView(); });
    on(NFCK_SocketConnectSuccess, [this](const Notification&) { hideConnectView(); });

    // Menus of the columns and panels.
    const QList<QPair<QString, int>> recordMenus = {{NFCK_ShowMenu_Proudct, 0}, {NFCK_ShowMenu_Direction, 1},
                                                    {NFCK_ShowMenu_Cycle, 2}, {NFCK_ShowMenu_State, 3},
                                                    {NFCK_ShowMenu_TradeType, 4}};
    on(NFCK_ShowMenu_PCell, [this](const Notification&) {
        // The catcher leaves the first 320 points from the left uncovered, so clicks there go on
        // to what lies below.
        showCatcher(productCellMenuBg(), QRectF(320, 0, mainView->width() - 320, mainView->height()));
    });
    on(NFCK_HideVCBg_PCellMenu, [this](const Notification&) { productCellMenuBg()->hide(); });
    // The loop variable is copied into the lambda under its own name because C++17 does not let a
    // structured binding be captured directly. The number goes to the menu as its kind.
    for (const auto& [name, type] : recordMenus)
        on(name, [this, type = type](const Notification& n) { configRecordMenuRect(n.object.toMap(), type); });
    on(NFCK_ShowMenu_Market, [this](const Notification&) { showCatcher(OPNMenuBg(), menuBg_rightRect()); });
    on(NFCK_ShowMenu_Limit, [this](const Notification&) { showCatcher(OPNMenuBg(), menuBg_rightRect()); });
    on(NFCK_HideVCBg_OCodeMenu, [this](const Notification&) { OPNMenuBg()->hide(); });
    on(NFCK_ShowMenu_OType, [this](const Notification&) { showCatcher(OTypeMenuBg(), menuBg_rightRect()); });
    on(NFCK_HideVCBg_OType, [this](const Notification&) { OTypeMenuBg()->hide(); });
    on(NFCK_ShowMenu_ONum, [this](const Notification&) { showCatcher(ONumMenuBg(), menuBg_rightRect()); });
    on(NFCK_HideVCBg_ONum, [this](const Notification&) { ONumMenuBg()->hide(); });

    // Panels.
    on(NFCK_ShowTradeView, [this](const Notification&) { showProduct(); });
    on(NFCK_ShowQuickView, [this](const Notification&) { showQuick(); });
    on(NFCK_ShowTabQuickDeal, [this](const Notification&) { showQuick(); });
    on(NFCK_ShowTacticsView, [this](const Notification&) { showTactics(); });
    on(NFCK_ShowWelfareView, [this](const Notification&) { showWelfare(); });
    on(NFCK_ShowWaitAmoutView, [this](const Notification&) { showWaitAmount(); });
    on(NFCK_ShowRechargeView, [this](const Notification& n) { showRechargeView(n.object); });
    on(NFCK_Tabs_Activity, [this](const Notification& n) { nfc_activityTab(n.object); });
    on(NFCK_FullChartView, [this](const Notification&) { nfc_FullChartView(true); });
    on(NFCK_NotFullChartView, [this](const Notification&) { nfc_FullChartView(false); });
    on(NFCK_FullChartView_Q, [this](const Notification&) { nfc_FullChartView_Q(true); });
    on(NFCK_NotFullChartView_Q, [this](const Notification&) { nfc_FullChartView_Q(false); });
    on(NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    on(NFCK_MeLanguageChange, [this](const Notification&) { reloadActivityPages(); });
    on(NFCK_CL_SelCode, [this](const Notification& n) {
        // The first tab is chosen before the product is looked up, so an unknown code still brings
        // that page forward.
        leftBar->tapIdxBtnWithIdx(0);
        auto& hub = LTPublicData::sharedData();
        const auto product = hub.productFromCode(n.object.toString());
        // A code that matches no product leaves the selection as it was.
        if (!product) return;
        // The hub has the new product before the notification goes out, so receivers that read the
        // hub find the same product as in the message.
        hub.selProductMO = product;
        nc().post(NFCK_ChangeProductMO, QVariant::fromValue(product));
    });
    on(NFCK_ReqTopBanner, [this](const Notification&) { reqTopBanner(); });
    on(NFCK_NoWelfareRefresh, [this](const Notification&) { reqTopBanner(); });
    on(NFCK_ShowRegGiftWin, [this](const Notification&) { nfc_ShowRegGiftWin(); });
}

// ---------------------------------------------------------------- lazy views

TopContentBar* ViewController::topContentBar()
{
    // The bar is built on first use at (LBW, 36), below the top bar. Later layouts change its
    // width and height and keep this corner. contentBox gives the width when it exists, else the
    // window does.
    if (!m_topContentBar) {
        m_topContentBar = new TopContentBar(QRectF(LBW, 36, contentBox ? contentBox->width() : width() - LBW, 35), mainView);
        m_topContentBar->stackUnder(contentBox);
        m_topContentBar->raise();
    }
    return m_topContentBar;
}

WelfareMainView* ViewController::welfareView()
{
    if (!m_welfareView) {
        // The page starts with the full height below the top bar and takes the frame of contentBox
        // when showWelfare first opens it. The recharge page does the same through
        // showRechargeView.
        m_welfareView = new WelfareMainView(QRectF(LBW, 36, width() - LBW, height() - 36), mainView);
        m_welfareView->hide();
    }
    return m_welfareView;
}

LTSubBase* ViewController::activityView()
{
    if (!m_activityView) {
        m_activityView = new LTSubBase(mainView);
        m_activityView->setObjectName(QStringLiteral("activityView"));
        setFrame(m_activityView, NSView_SaveImg::frame(contentBox));
        m_activityView->hide();
    }
    return m_activityView;
}

RechargeMainView* ViewController::rechargeView()
{
    if (!m_rechargeView) {
        m_rechargeView = new RechargeMainView(QRectF(LBW, 36, width() - LBW, height() - 36), mainView);
        m_rechargeView->hide();
    }
    return m_rechargeView;
}

RecordMenu* ViewController::recordMenu()
{
    if (!m_recordMenu) m_recordMenu = new RecordMenu(mainView);
    return m_recordMenu;
}

BottomNetSateView* ViewController::netSateView()
{
    if (!m_netSateView) m_netSateView = BottomNetSateView::createView();
    return m_netSateView;
}

QPushButton* ViewController::makeCatcher(QPointer<QPushButton>& slot, const QString& name, const QString& postName)
{
    if (!slot) {
        slot = new QPushButton(mainView);
        slot->setObjectName(name);
        slot->setFlat(true);
        slot->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        slot->hide();
        // A click hides nothing by itself. It posts the request to close the menu, and the catcher
        // goes when the matching NFCK_HideVCBg notification comes back, or when resizeShutAllMenu
        // hides it. The connection is made with the button, so reusing the slot does not post
        // twice.
        connect(slot, &QPushButton::clicked, this, [postName] { nc().post(postName); });
    }
    return slot;
}

QPushButton* ViewController::productCellMenuBg() { return makeCatcher(m_productCellMenuBg, QStringLiteral("productCellMenuBg"), NFCK_HideMenu_PCell); }
QPushButton* ViewController::OPNMenuBg() { return makeCatcher(m_OPNMenuBg, QStringLiteral("OPNMenuBg"), NFCK_HideMenu_OCode); }
QPushButton* ViewController::OTypeMenuBg() { return makeCatcher(m_OTypeMenuBg, QStringLiteral("OTypeMenuBg"), NFCK_HideMenu_OType); }
QPushButton* ViewController::ONumMenuBg() { return makeCatcher(m_ONumMenuBg, QStringLiteral("ONumMenuBg"), NFCK_HideMenu_ONum); }

void ViewController::showCatcher(QPushButton* button, const QRectF& frame)
{
    setFrame(button, frame);
    button->show();
    // Raised at each showing, since other views may have been put on top since the last one.
    button->raise();
}

// The right RVW points stay free, so the right column still takes clicks while one of its menus is
// open.
QRectF ViewController::menuBg_rightRect() const { return QRectF(0, 0, mainView->width() - RVW, mainView->height()); }

// ---------------------------------------------------------------- layout

void ViewController::configSubViewsFrame()
{
    // The whole layout starts here, after a resize, a change of full screen or a change of the
    // full chart. It sizes the bars and then hands over to topContent_changeFrame, which can also
    // run alone when only the banner comes or goes.
    auto& hub = LTPublicData::sharedData();
    vw = mainView->width();
    vh = mainView->height();
    // The bars below size themselves from the hub's window size, so it is the new one before they do.
    hub.sw = vw;
    hub.sh = vh;
    setFrame(topBar, QRectF(0, 0, vw, 36));
    topBar->configSubsFrame();
    setFrame(adminView, QRectF(vw - 375, 0, 375, 36));
    adminView->configSubsFrame();
    setFrame(topLine, QRectF(0, 35, vw, 1));
    contentY = 36;
    // A page 800 high leaves 800 - 36 - 24 = 740 between the top and bottom bars.
    // topContent_changeFrame computes both values again with the banner counted in.
    contentH = vh - 36 - 24;
    NSView_SaveImg::setLt_y(leftBar, 36);
    NSView_SaveImg::setLt_h(leftBar, vh - 36);
    NSView_SaveImg::setLt_x(leftBar, 0);
    leftBar->configSubsFrame();
    setFrame(btmBar, QRectF(LBW, vh - 24, vw - LBW, 24));
    btmBar->configSubsFrame();
    if (m_netSateView) {
        m_netSateView->setGeometry(mainView->rect());
        // The pop-up is anchored at the same point show_netSateView uses, so an open one follows
        // the corner of the window.
        m_netSateView->configCVPoint(QPointF(vw - 12, vh - 24));
    }
    if (netConnectView) setFrame(netConnectView, QRectF(vw - 30 - 150, vh - 36 - 30, 150, 30));
    topContent_changeFrame();
}

void ViewController::topContent_changeFrame()
{
    const double b = showTCB ? 35 : 0;
    contentY = 36 + b;
    // With the banner shown in a page 800 high, the content starts at 71 and is 800 - 36 - 24 - 35
    // = 705 high; without it, it starts at 36 and is 740 high.
    contentH = vh - 36 - 24 - b;
    setFrame(contentBox, QRectF(LBW, contentY, vw - LBW, contentH));
    if (m_topContentBar) {
        setFrame(m_topContentBar, QRectF(NSView_SaveImg::lt_x(m_topContentBar), NSView_SaveImg::lt_y(m_topContentBar),
                                         contentBox->width(), b));
        m_topContentBar->configSubsFrame();
    }
    // contentBox already has its new frame at this point, which the panels copy. The left column
    // is set before configMidAndRight, which reads its right edge.
    placePanels();
    setFrame(leftView, QRectF(0, 0, LVW, contentH));
    leftView->configSubsFrame();
    configMidAndRight();
}

void ViewController::placePanels()
{
    const QRectF box = NSView_SaveImg::frame(contentBox);
    for (QWidget* panel : {static_cast<QWidget*>(quickView), static_cast<QWidget*>(tacticsView), static_cast<QWidget*>(waitAmountView),
                           static_cast<QWidget*>(activityView())})
        setFrame(panel, box);
    tacticsView->configSubsFrame();
    // The pages that can be opened later follow contentBox only after their first showing, which
    // sets the pinned flag.
    if (m_welfarePinned) setFrame(welfareView(), box);
    if (m_rechargePinned) setFrame(rechargeView(), box);
    // Only the direct children are web pages; widgets inside a page are left to the page's own
    // layout.
    for (QWidget* web : activityView()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        web->setGeometry(activityView()->rect());
}

void ViewController::configMidAndRight()
{
    const auto& hub = LTPublicData::sharedData();
    const double cbW = contentBox->width();
    // With a full chart the middle column takes the whole box. The side columns keep their frames,
    // as nfc_FullChartView has hidden them.
    if (hub.fullChartView) {
        setFrame(midView, QRectF(0, 0, cbW, contentH));
        midView->configSubsFrame();
        return;
    }
    const double r = hideRightView ? 0 : RVW;
    const double x = NSView_SaveImg::lt_right(leftView);
    // The middle column gets what the others leave: in a box 1200 wide, with the left column
    // ending at 300 and a right one of 250, it is 650 wide, or 900 when the right one is hidden.
    setFrame(midView, QRectF(x, 0, cbW - r - x, contentH));
    setFrame(rightView, QRectF(cbW - r, 0, r, contentH));
    midView->configSubsFrame();
    rightView->configSubsFrame();
    rightView->setHidden(hideRightView);
}

void ViewController::resizeEvent(QResizeEvent*)
{
    // Qt can deliver a size before viewDidLoad has made the page.
    if (!mainView) return;
    mainView->setGeometry(rect());
    applyRadius(isFullScreen() ? 0 : 6);
    // The dimming layer copies the page's geometry and mask, so it comes after both have been
    // renewed above.
    fitGiftWindowBg();
    configSubViewsFrame();
    // keyWindow is null until the window first appears, so the sizing before that sends no
    // requests to close menus.
    if (LTPublicData::sharedData().keyWindow) resizeShutAllMenu();
    NotificationCenter::defaultCenter().post(NSWindowDidResizeNotification);
}

void ViewController::applyRadius(double radius)
{
    m_radius = radius;
    // A maximized or full-screen window reaches the edges of the screen, so it has square corners
    // and no mask. The radius is stored even when it is not applied.
    if (radius <= 0 || isMaximized()) {
        mainView->clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(mainView->rect()), radius, radius);
    // The mask is cut from the page's present rectangle and does not grow with it, so each resize
    // has to build it again.
    mainView->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

// ---------------------------------------------------------------- window

void ViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    viewDidAppear();
}

void ViewController::viewDidAppear()
{
    auto& hub = LTPublicData::sharedData();
    hub.keyWindow = this;
    hub.makeKeyWindow(this);
    if (!LTUser::hasLogin()) {
        // The login window takes over; the window closes once this appearance has ended.
        qInfo() << "main window: nobody is logged in, closing it";
        // The delay of 0 lets the show event finish before the window is hidden. The login is
        // tested again in the callback because it may have changed in between.
        Scheduler::shared().after(this, 0, [this] {
            if (!LTUser::hasLogin()) hide();
        });
    }
}

void ViewController::toggleFullScreen()
{
    if (isFullScreen()) showNormal();
    else showFullScreen();
}

bool ViewController::focusNextPrevChild(bool next)
{
    // What had the keyboard was hidden (a tab left, a list closed): the keyboard goes nowhere rather
    // than along the tab chain, which ends in the top bar's search field with its text selected.
    // Tab and Backtab still move along the chain.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this && !focus->isVisible()) {
        focus->clearFocus();
        // True tells Qt that the move has been made, so it does not look for another widget.
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void ViewController::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Back in front with nothing holding the keyboard (it was taken away, or a window of ours had
    // it): the window keeps it itself, so the keyboard does not go to the first field of the tab
    // chain, the top bar's search field.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget()) setFocus(Qt::ActiveWindowFocusReason);
    if (event->type() != QEvent::WindowStateChange || !mainView) return;
    const bool full = isFullScreen();
    // Minimizing and maximizing send the same event. When full screen has not changed, only the
    // corners need care, and the layout and the notifications are skipped.
    if (full == m_wasFullScreen) {
        applyRadius(full ? 0 : 6);
        return;
    }
    // The new state is stored before anything is posted, so a state event arriving meanwhile is
    // not taken for another change.
    m_wasFullScreen = full;
    applyRadius(full ? 0 : 6);
    nc().post(full ? NFCK_AppDidEnterFullScreen : NFCK_AppDidExitFullScreen);
    configSubViewsFrame();
    resizeShutAllMenu();
}

void ViewController::closeEvent(QCloseEvent* event)
{
    TrackManager::track(QStringLiteral("5_13_1"));
    QWidget::closeEvent(event);
}

Qt::Edges ViewController::edgesAt(const QPoint& p) const
{
    Qt::Edges edges;
    // A window that fills the screen has no edges to drag, and the empty result also keeps the
    // normal cursor. Otherwise two edges can meet: at 1280 by 800 the point (2, 797) is both left
    // and bottom, as 797 is not below 800 - 5.
    if (isMaximized() || isFullScreen()) return edges;
    if (p.x() < kResizeBorder) edges |= Qt::LeftEdge;
    if (p.x() >= width() - kResizeBorder) edges |= Qt::RightEdge;
    if (p.y() < kResizeBorder) edges |= Qt::TopEdge;
    if (p.y() >= height() - kResizeBorder) edges |= Qt::BottomEdge;
    return edges;
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the application passes here: its type is looked at first.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::Wheel) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) && w->window() == this) {
        auto* me = static_cast<QMouseEvent*>(event);
        // The position is mapped from the screen to this window because the event may belong to a
        // child anywhere in it.
        const Qt::Edges edges = edgesAt(mapFromGlobal(me->globalPosition().toPoint()));
        if (event->type() == QEvent::MouseMove && me->buttons() == Qt::NoButton) {
            const bool diag = (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
            // Top left and bottom right share one diagonal cursor, the other two corners the
            // other. For bottom right both comparisons are false, so they are equal and give
            // SizeFDiagCursor.
            if (edges) setCursor(diag ? (((edges & Qt::LeftEdge) != 0) == ((edges & Qt::TopEdge) != 0) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                                      : (edges & (Qt::LeftEdge | Qt::RightEdge)) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
            else unsetCursor();
        }
        if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton && edges && windowHandle()) {
            windowHandle()->startSystemResize(edges);
            // The press is swallowed, so the control under the edge does not also react when a
            // resize begins.
            return true;
        }
    }
    // This applies to a press that reaches the page itself and not one of its children. It is
    // passed on afterwards, while a wheel turn on the page stops here.
    if (watched == mainView && event->type() == QEvent::MouseButtonPress) mouseDownOnBackground();
    if (watched == mainView && event->type() == QEvent::Wheel) return true;
    return false;
}

void ViewController::mouseDownOnBackground()
{
    LTPublicData::sharedData().mouseLastClick = 99;
    qInfo() << "MouseLastClick_Nomal";
    // The focus is taken away only if it lies in this window; a field in another window keeps it.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) focus->clearFocus();
    nc().post(NFCK_HideChooseAction);
}

void ViewController::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    fill(mainView, theme.White_MainBG2());
    fill(contentBox, theme.White_MainBG2());
    fill(topLine, theme.Line_BG0());
    if (netConnectView) {
        netConnectView->setAttribute(Qt::WA_StyledBackground);
        // The rule names the banner by its object name, so the border and background do not spread
        // to the icon and the label inside it.
        netConnectView->setStyleSheet(QStringLiteral("#netConnectView { background: %1; border: 1px solid %2; border-radius: 4px; }")
                                          .arg(theme.BtmBar_BG().name(), theme.Line_BG0().name()));
        loadIcon->setPixmap(Resources::pixmap(theme.isDay() ? QStringLiteral("netConect") : QStringLiteral("b_netConect")));
        QPalette pal = loadLab->palette();
        pal.setColor(QPalette::WindowText, theme.Dark_Title());
        loadLab->setPalette(pal);
    }
    for (QWidget* v : {static_cast<QWidget*>(adminView), static_cast<QWidget*>(leftBar), static_cast<QWidget*>(btmBar),
                       static_cast<QWidget*>(leftView), static_cast<QWidget*>(midView), static_cast<QWidget*>(rightView)})
        v->update();
    tacticsView->changeThemeColor();
    reloadActivityPages();
}

void ViewController::reloadActivityPages()
{
    // The activity pages carry the theme and the language in their address: each loads again in
    // those now in force, shown or not.
    if (m_activityView)
        for (auto* web : m_activityView->findChildren<BaseWebView*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString link = NSView_SaveImg::stringTag(web);
            if (!link.isEmpty()) web->setUrl(link);
        }
}

// ---------------------------------------------------------------- panels

void ViewController::hide_contentBox(bool hide)
{
    contentBox->setHidden(hide);
    // The columns are told as well as the box, so their own showing state follows the page and not
    // just their visibility.
    midView->setShowing(!hide);
    leftView->setShowing(!hide);
}

void ViewController::showProduct()
{
    // Each of the show methods brings up one page and hides the others, so they can be called in
    // any order. The product, quick and tactics pages record their number in mainTabType; the
    // welfare, waiting amount and recharge pages leave it as it was.
    LTPublicData::sharedData().mainTabType = 0;
    hide_contentBox(false);
    quickView->showView(false);
    tacticsView->showView(false);
    waitAmountView->showView(false);
    welfareView()->hide();
    rechargeView()->hide();
    activityView()->hide();
}

void ViewController::showQuick()
{
    LTPublicData::sharedData().mainTabType = 1;
    hide_contentBox(true);
    quickView->showView(true);
    tacticsView->showView(false);
    waitAmountView->showView(false);
    welfareView()->hide();
    rechargeView()->hide();
    activityView()->hide();
}

void ViewController::showTactics()
{
    LTPublicData::sharedData().mainTabType = 2;
    hide_contentBox(true);
    quickView->showView(false);
    tacticsView->showView(true);
    waitAmountView->showView(false);
    welfareView()->hide();
    rechargeView()->hide();
    activityView()->hide();
}

void ViewController::showWelfare()
{
    hide_contentBox(true);
    quickView->showView(false);
    tacticsView->showView(false);
    waitAmountView->showView(false);
    // From this first opening on, placePanels keeps the page at the size of contentBox.
    m_welfarePinned = true;
    setFrame(welfareView(), NSView_SaveImg::frame(contentBox));
    welfareView()->showView();
    rechargeView()->hide();
    activityView()->hide();
}

void ViewController::showWaitAmount()
{
    hide_contentBox(true);
    quickView->showView(false);
    tacticsView->showView(false);
    waitAmountView->showView(true);
    welfareView()->hide();
    rechargeView()->hide();
    activityView()->hide();
}

void ViewController::showRechargeView(const QVariant& info)
{
    const QVariantMap d = info.toMap();
    hide_contentBox(true);
    quickView->showView(false);
    tacticsView->showView(false);
    waitAmountView->showView(false);
    welfareView()->hide();
    auto* recharge = rechargeView();
    recharge->setRechargeSource(d.value(QStringLiteral("rechargeSource")).toString());
    const qlonglong typ = d.value(QStringLiteral("typ")).toLongLong();
    // Kinds from 0 to 99 pass unchanged, anything else becomes 100: both -1 and 250 give 100. A
    // missing entry reads as 0. The range test comes before the cast, which would turn -1 into a
    // huge number.
    recharge->setTyp(typ < 0 || typ > 99 ? 100u : uint(typ));
    m_rechargePinned = true;
    setFrame(recharge, NSView_SaveImg::frame(contentBox));
    recharge->showView(true);
    activityView()->hide();
}

void ViewController::nfc_activityTab(const QVariant& tab)
{
    if (!tab.isValid() || tab.isNull()) {
        // A message without a tab takes the activity page away and touches nothing else.
        activityView()->hide();
        return;
    }
    const QVariant linkValue = tab.toMap().value(QStringLiteral("link"));
    // The trimmed address is also the key under which the page is found again, so stray spaces do
    // not open a second page for it.
    const QString link = NSString_LTABStr::lt_notemptyString(linkValue) ? linkValue.toString().trimmed() : QString();
    const bool inAppLink = SchemeCenter::isInAppLink(link);
    if (inAppLink) {
        SchemeCenter::handleLink(link);
    } else {
        // Only web pages open in the activity host; any other address is dropped.
        const QUrl url(link, QUrl::StrictMode);
        // The return comes before anything is hidden, so a dropped address leaves the present page
        // on the screen.
        if (!WebWindow::isWebScheme(url)) return;
        LTSubBase* host = activityView();
        // One page per address, kept while the window lives; choosing its tab again reloads it.
        auto* web = qobject_cast<BaseWebView*>(NSView_SaveImg::viewWithStringTag(host, link));
        if (!web) {
            web = new BaseWebView(QRectF(host->rect()), host);
            NSView_SaveImg::setStringTag(web, link);
        }
        web->setUrl(link);
        // The pages of other tabs are hidden, not deleted, and come back when their address is
        // chosen again.
        for (auto* other : host->findChildren<BaseWebView*>(QString(), Qt::FindDirectChildrenOnly)) other->setVisible(other == web);
        m_activityPinned = true;
        setFrame(host, NSView_SaveImg::frame(contentBox));
        web->setGeometry(host->rect());
        host->show();
        host->raise();
        // The host has just been raised over its siblings, so the three bars go up again to stay
        // above it.
        leftBar->raise();
        topBar->raise();
        adminView->raise();
    }
    quickView->showView(false);
    tacticsView->showView(false);
    waitAmountView->showView(false);
    welfareView()->hide();
    rechargeView()->hide();
    if (inAppLink) activityView()->hide();
    hide_contentBox(true);
}

void ViewController::nfc_FullChartView(bool full)
{
    // The caller has to set fullChartView in the hub first, since the layout below reads it to
    // choose between one column and three. loginAction does so before it calls this with false.
    leftView->setHidden(full);
    if (full) rightView->hide();
    else rightView->setHidden(hideRightView);
    configSubViewsFrame();
}

void ViewController::nfc_FullChartView_Q(bool full)
{
    if (full) {
        setFrame(quickView, QRectF(LBW, 36, vw - LBW, contentH));
        quickView->configSubsFrame();
    } else {
        // The normal layout puts the quick page back, as placePanels gives it the frame of
        // contentBox.
        configSubViewsFrame();
    }
}

// ---------------------------------------------------------------- banner bar

void ViewController::reqTopBanner()
{
    QPointer<ViewController> self(this);
    const ReplyGuard::Ticket generation = m_bannerGuard.next(this);
    RequestCenter::reqTopBanner([self, generation](const LTResponse& r) {
        // Login, a welfare change and other notifications can start this request close together,
        // so a reply counts only while its ticket is the current one. A failed reply leaves the
        // present banner.
        if (!generation.current() || !r.success()) return;
        self->configTopBanner(r.resDict());
    });
}

void ViewController::configTopBanner(const QVariantMap& dict)
{
    LTPublicData::sharedData().topBannerMO = TopBannerMO::objWithDict(dict);
    const TopContentBar::Banner banner = TopContentBar::Banner::fromDict(dict);
    // The content is set before the bar is shown, so it does not appear with the previous text.
    // Type 0 means no banner: the bar is hidden and its old content stays unused.
    if (banner.type >= 1) topContentBar()->bindMO(banner);
    showTopContentBar(banner.type >= 1);
}

void ViewController::configNewbie3Alert(const QVariantMap& dict)
{
    if (dict.isEmpty()) return;
    const auto mo = Newbie3GiftMO::fromDict(dict);
    if (mo->showRechargeDialog() || !mo->twoOrThreeCreditDialog) return;
    // The flag is set before the view opens, as it is part of the data handed to it. Moneytype 2
    // sets it and any other value clears it.
    mo->twoOrThreeCreditDialog->isThreeDoall = mo->moneyType == 2;
    NewbieBalanceAlertView::showWithMo(mo->twoOrThreeCreditDialog);
}

void ViewController::showTopContentBar(bool show)
{
    topBannerUpdate = showTCB != show;
    showTCB = show;
    topContentBar()->showView(show);
    // The columns move only when the bar really comes or goes; a new banner in place of another
    // needs no layout. The notification after this is sent either way.
    if (topBannerUpdate) topContent_changeFrame();
    nc().post(NFCK_TopSuspendBarShow, show);
}

// ---------------------------------------------------------------- reconnect banner

void ViewController::configNetConnectView()
{
    netConnectView = new QWidget(mainView);
    netConnectView->setObjectName(QStringLiteral("netConnectView"));
    NSView_SaveImg::lt_defaultShadow(netConnectView);
    loadIcon = new QLabel(netConnectView);
    loadIcon->setObjectName(QStringLiteral("loadIcon"));
    loadIcon->setScaledContents(true);
    loadIcon->setGeometry(24, 9, 12, 12);
    loadLab = new QLabel(netConnectView);
    loadLab->setObjectName(QStringLiteral("loadLab"));
    loadLab->setGeometry(42, 0, 102, 30);
    loadLab->setFont(NSFont_LT::lt_fontSize(12));
    loadLab->setText(lsk("LSK_5_9"));
    reconectBtn = new QPushButton(netConnectView);
    reconectBtn->setObjectName(QStringLiteral("reconectBtn"));
    reconectBtn->setFlat(true);
    reconectBtn->setCursor(Qt::PointingHandCursor);
    reconectBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // The button covers the whole banner, icon and words included, so a click anywhere on it
    // reconnects.
    reconectBtn->setGeometry(0, 0, 150, 30);
    connect(reconectBtn, &QPushButton::clicked, this, [this] { reConnectNet(); });
    setFrame(netConnectView, QRectF(vw - 30 - 150, vh - 36 - 30, 150, 30));
    nc().addObserver(netConnectView, NFCK_MeLanguageChange, [this](const Notification&) {
        // The banner keeps its state; only the words follow the language.
        const bool lost = LTPublicData::sharedData().showConnect;
        // The words are chosen from the state: a waiting retry means connecting, a loss or no hide
        // planned means disconnected, and a planned hide without a loss means connected again. The
        // retry is tested first because it runs while the loss still stands.
        if (m_reconnectId && Scheduler::shared().isPending(m_reconnectId)) loadLab->setText(lsk("LSK_5_10"));
        else if (lost || !m_hideId) loadLab->setText(lsk("LSK_5_9"));
        else loadLab->setText(lsk("LSK_5_8"));
    });
    netConnectView->show();
}

int ViewController::pendingReconnects() const { return (m_reconnectId && Scheduler::shared().isPending(m_reconnectId)) ? 1 : 0; }

bool ViewController::netConnectHideScheduled() const { return m_hideId && Scheduler::shared().isPending(m_hideId); }

void ViewController::showConnectView()
{
    // A loss within the 2 s after a return drops that return's hide: the banner stays for the click.
    Scheduler::shared().cancel(m_hideId);
    // Clearing the number as well as the timer matters, because the language handler reads a zero
    // as no return to announce.
    m_hideId = 0;
    LTPublicData::sharedData().showConnect = true;
    loadLab->setText(lsk("LSK_5_9"));
    netConnectView->show();
    btmBar->setHasNet(false);
    netConnectView->raise();
}

void ViewController::reConnectNet()
{
    // A click may come while a retry is waiting. Cancelling it first keeps a single timer, where
    // otherwise every click would start another chain of retries.
    Scheduler::shared().cancel(m_reconnectId);
    m_reconnectId = 0;
    loadLab->setText(lsk("LSK_5_10"));
    loadIcon->setGeometry(24, 9, 12, 12);
    NSView_SaveImg::LT_startRotationAnimation(loadIcon);
    SocketManager::connectSocket();
    WQSocketPushServer::connectSocket();
    OnlykeyManager::sendRTC_Def();
    // This window listens for the same notification, so a reconnect also runs loginAction and asks
    // again for the banner, the alert and the reminder settings.
    if (LTUser::hasLogin()) nc().post(NFCK_Login);
    m_reconnectId = Scheduler::shared().after(this, 20.0, [this] {
        m_reconnectId = 0;
        // The attempt repeats every 20 seconds until hideAnimate cancels it. The number is cleared
        // first because this timer has already fired.
        reConnectNet();
    });
}

void ViewController::hideConnectView()
{
    LTPublicData::sharedData().showConnect = false;
    NSView_SaveImg::LT_endAnimation(loadIcon);
    loadLab->setText(lsk("LSK_5_8"));
    btmBar->setHasNet(true);
    Scheduler::shared().cancel(m_hideId);
    // The good news stays for 2 seconds before the banner goes. An earlier hide is cancelled
    // above, so two returns in a row count the time from the second.
    m_hideId = Scheduler::shared().after(this, 2.0, [this] { hideAnimate(); });
}

void ViewController::hideAnimate()
{
    // The retry ends here, and not at the return itself, so a loss within those 2 seconds keeps
    // its retry running.
    Scheduler::shared().cancel(m_reconnectId);
    m_reconnectId = 0;
    m_hideId = 0;
    netConnectView->hide();
}

void ViewController::reloadConnectView()
{
    const NetInfoManager* info = LTPublicData::sharedData().netInfo;
    // Nothing happens while the network is there or its state is unknown. Otherwise this acts like
    // a loss followed by a click on the banner.
    if (!info || info->hasNet) return;
    showConnectView();
    reConnectNet();
}

void ViewController::show_netSateView()
{
    BottomNetSateView* pop = netSateView();
    pop->configCVPoint(QPointF(vw - 12, vh - 24));
    pop->show();
}

void ViewController::refresh_netSateView()
{
    // A pop-up that was not opened yet is not built just to be refreshed.
    if (m_netSateView) m_netSateView->reload();
}

// ---------------------------------------------------------------- menus

QPointF ViewController::realMenuPoint(const QVariantMap& request) const
{
    const double x = request.value(QStringLiteral("kShowPopX")).toDouble() + 326;
    // The offsets add up the bars between the page's top and the menu. With mainMidBtmY at 400 and
    // a kShowPopY of 10, y is 400 + 24 + 36 + 36 + 10 + 6 = 512, and 547 when the banner pushes
    // the content down.
    double y = LTPublicData::sharedData().mainMidBtmY + 24 + 36 + 36 + request.value(QStringLiteral("kShowPopY")).toDouble() + 6;
    if (showTCB) y += 35;
    return QPointF(x, y);
}

void ViewController::configRecordMenuRect(const QVariantMap& request, int type)
{
    RecordMenu* menu = recordMenu();
    // The menu covers the whole page, and the list takes only the rectangle set below.
    menu->setGeometry(mainView->rect());
    menu->setShowInWindow(false);
    menu->setTyp(uint(type));
    // The pending-order history's state menu is wider.
    const bool state = type == 3 && LTPublicData::sharedData().recordType == 3;
    // The list hangs 6 under the records tool bar (36 high); where it opens upward it keeps the
    // same gap above the bar.
    const QPointF at = realMenuPoint(request);
    // The last value is where a list that opens upward ends: with the point at 512 it is 512 - 6 -
    // 36 - 6 = 464.
    menu->configContentRect(QRectF(at, QSizeF(state ? 155 : 140, 144)), at.y() - 6 - 36 - 6);
    menu->show(true);
}

void ViewController::resizeShutAllMenu()
{
    if (m_recordMenu) m_recordMenu->hide();
    for (auto [button, name] : {std::pair{m_productCellMenuBg.data(), NFCK_HideMenu_PCell}, std::pair{m_OPNMenuBg.data(), NFCK_HideMenu_OCode},
                                std::pair{m_OTypeMenuBg.data(), NFCK_HideMenu_OType}, std::pair{m_ONumMenuBg.data(), NFCK_HideMenu_ONum}}) {
        // The request goes out for all four kinds, even if a catcher was not built. A catcher that
        // exists is then hidden directly, without waiting for an answer from its menu.
        nc().post(name);
        if (button) button->hide();
    }
    nc().post(NFCK_HideChooseAction);
}

void ViewController::reseMenuIdx() { recordMenu()->setIdx(0); }

BaseWindow* ViewController::showWindow()
{
    auto* window = new BaseWindow(QRectF(0, 0, 400, 300));
    window->releasedWhenClosed = true;
    window->setWinTitle(QStringLiteral("baseWindow"));
    window->showAction();
    return window;
}

QPushButton* ViewController::createMaskBg()
{
    if (!m_maskBg) {
        m_maskBg = new QPushButton(this);
        m_maskBg->setFlat(true);
        // The mask takes clicks but not the keyboard, so the focus stays where it was.
        m_maskBg->setFocusPolicy(Qt::NoFocus);
        m_maskBg->setStyleSheet(QStringLiteral("QPushButton { border: none; background: rgba(0, 255, 0, 77); }"));
        connect(m_maskBg, &QPushButton::clicked, this, [this] { maskBgAction(); });
    }
    // The size is taken afresh at each call, because the mask is built once and kept.
    m_maskBg->setGeometry(rect());
    m_maskBg->show();
    m_maskBg->raise();
    return m_maskBg;
}

void ViewController::maskBgAction()
{
    if (m_maskBg) m_maskBg->hide();
}

// ---------------------------------------------------------------- session

void ViewController::checkLogin() { adminView->setVisible(LTUser::hasLogin()); }

void ViewController::loginAction()
{
    // This runs after a login or registration and again from reConnectNet, so its steps have to
    // bear being repeated for a user who is already logged in.
    checkLogin();
    adminView->showView();
    auto& hub = LTPublicData::sharedData();
    if (hub.fullChartView) {
        // The flag goes down first, because the layout started by the next line reads it.
        hub.fullChartView = false;
        nfc_FullChartView(false);
    }
    reqTopBanner();
    reqLoginStartAlert();
    // The alert settings went with the last user at logout.
    startReqs();
}

void ViewController::logOutAction()
{
    LTPublicData::sharedData().accountInfo = nullptr;
    adminView->hide();
    checkLogin();
    // The gift grid belongs to the user who has just left, so it goes together with its dimming
    // layer.
    shut_giftWindowBg();
}

// The login window and the logout itself belong to the application delegate.
void ViewController::otherLogin() { adminView->hide(); }

void ViewController::reqLoginStartAlert()
{
    QPointer<ViewController> self(this);
    const ReplyGuard::Ticket generation = m_alertGuard.next(this);
    RequestCenter::reqWaitStartAlert([self, generation](const LTResponse& r) {
        if (!generation.current() || !r.success()) return;
        // A successful reply without a type means there is nothing to announce, and no alert
        // opens.
        if (NSString_LTABStr::lt_notemptyString(r.resDict().value(QStringLiteral("type"))))
            WindowCenter::WaitLoginAlertView_showWithMo(r.resDict());
    });
}

void ViewController::nfc_ShowRegGiftWin()
{
    reqTopBanner();
    QPointer<ViewController> self(this);
    RequestCenter::reqRegCoupons([self](const LTResponse& r) {
        qInfo().noquote() << "------reqRegCoupons =" << r.rawJson();
        // The user may have logged out while the request ran, and gifts must not open then.
        if (!self || !r.success() || !LTUser::hasLogin()) return;
        QVariantList list = r.resArr();
        // The list may be the reply itself or lie under "list"; the second place is tried when the
        // first gives nothing.
        if (list.isEmpty()) list = r.resDict().value(QStringLiteral("list")).toList();
        self->showNewcomerGiftView(list);
    });
}

void ViewController::showNewcomerGiftView(const QVariantList& gifts)
{
    if (gifts.isEmpty()) return;
    const auto list = NCGiftMO::objsWithList(gifts);
    if (list.isEmpty()) return;
    QPointer<ViewController> self(this);
    // The count is taken from the raw reply, before entries are turned into objects. It chooses
    // the event sent below: 8_9_1 for one or two gifts, 8_6_1 for three or more.
    const bool few = gifts.size() < 3;
    // The grid takes its turn among the pop-ups that open by themselves at login: it holds the
    // whole application while it shows, so none may stand over it.
    PopupQueue::present(QStringLiteral("newcomerGift"), [self, list, few]() -> QWidget* {
        // The turn may come later than the request, so the window and the login are tested again
        // here. The list and the count were copied into the lambda for the same reason.
        if (!self || !LTUser::hasLogin()) return nullptr;
        // The layer has to be up before the grid opens, so the page is already dimmed when it
        // appears.
        self->show_giftWindowBg();
        // Closing the grid by any path removes the dimming layer.
        self->m_giftWindow = NCGiftWinow::showWindow(list, [self] {
            if (self) self->shut_giftWindowBg();
        });
        TrackManager::track(few ? QStringLiteral("8_9_1") : QStringLiteral("8_6_1"));
        return self->m_giftWindow;
    });
}

void ViewController::show_giftWindowBg()
{
    if (!m_giftWindowBg) {
        // Over the whole window, above the coach marks shown in it too, not only over the page.
        m_giftWindowBg = new QWidget(this);
        m_giftWindowBg->setObjectName(QStringLiteral("giftWindowBg"));
        TaskMaskView::keepAboveMarks(m_giftWindowBg);
    }
    QColor c(0x0C, 0x14, 0x2C);
    c.setAlphaF(DayNightThemeManager::sharedData().isDay() ? 0.4 : 0.5);
    fill(m_giftWindowBg, c);
    // A new layer has no size yet and an old one may have missed a resize, so it is fitted before
    // each showing.
    fitGiftWindowBg();
    m_giftWindowBg->show();
    m_giftWindowBg->raise();
}

void ViewController::fitGiftWindowBg()
{
    if (!m_giftWindowBg) return;
    // The layer is a child of the window and not of the page, so the page's geometry applies to it
    // unchanged.
    m_giftWindowBg->setGeometry(mainView->geometry());
    // The page's rounded corners.
    if (mainView->mask().isEmpty()) m_giftWindowBg->clearMask();
    else m_giftWindowBg->setMask(mainView->mask());
}

void ViewController::shut_giftWindowBg()
{
    // Hiding the grid can run its close callback, which comes back here. The layer is therefore
    // tested after this line and not before it, as the inner call may already have removed it.
    if (m_giftWindow) m_giftWindow->hide();
    if (!m_giftWindowBg) return;
    m_giftWindowBg->hide();
    m_giftWindowBg->deleteLater();
    // With the pointer cleared, a later grid builds a new layer and does not reuse the one waiting
    // to be deleted.
    m_giftWindowBg = nullptr;
}
