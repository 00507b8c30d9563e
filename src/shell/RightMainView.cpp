/*
 * Builds the column's sections inside one scrolled document and stacks them by hand in
 * configSubsFrame, which runs again whenever a section changes height, appears or goes. The
 * drop-down menus are children of the view itself, not of the document, and are driven by
 * notifications that fill, place and hide them. Scrolling closes them, since their place is fixed
 * when they open. An application-wide event filter notes clicks on the column and turns arrow-key
 * releases into scroll steps. The shared hub holds the last-click mark and the order panel's
 * position.
 */
#include "shell/RightMainView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "order/panel/ONumMenu.h"
#include "order/panel/OTypeMenu.h"
#include "order/panel/OrderPNMenu.h"
#include "order/panel/OrderingView.h"
#include "newbie/NewbieView3.h"
#include "records/AccountView.h"
#include "newbie/NewbieView3.h"
#include "rewards/WelfareView.h"

#include <QApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr double kStep = 50;
} // namespace

RightMainView::RightMainView(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("RightMainView"));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document's size is set by configSubsFrame alone; a resizable widget would be resized by
    // the scroll area as well.
    m_scroll->setWidgetResizable(false);
    m_scroll->verticalScrollBar()->setObjectName(QStringLiteral("rightScroller"));
    m_doc = new QWidget;
    m_doc->setObjectName(QStringLiteral("docView"));
    m_scroll->setWidget(m_doc);
    m_scroll->viewport()->setObjectName(QStringLiteral("RightMainView_SC"));
    m_welfare = new WelfareView(QRectF(0, 0, kWidth, 90), m_doc);
    m_welfare->setCloseAction([this] { configSubsFrame(); });
    m_newbie = new NewbieView3(QRectF(0, 90, kWidth, 150), m_doc);
    // The package takes room exactly while it has a height: it empties at logout and fills again
    // with the next user's packages.
    m_newbie->setReloadCouponAction([this] {
        m_needTicketView = m_newbie->height() > 0;
        configSubsFrame();
    });
    m_account = new AccountView(m_doc);
    m_ordering = new OrderingView(m_doc);

    // Created after the scroll area, so the menus stack above it. Each is later stretched over the
    // whole column, with only its content rectangle placed at the anchor.
    m_oTypeMenu = new OTypeMenu(this);
    numMenu();
    codeMenu();

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ShowMenu_OType, [this](const Notification& n) {
        const QVariantMap d = n.object.toMap();
        m_oTypeMenu->setGeometry(rect());
        // The anchor's y is measured from the bottom edge, so it is flipped and then moved down by
        // 52. In a column 800 high, a kShowPopY of 500 puts the menu's top at 800 - 500 + 52 =
        // 352.
        m_oTypeMenu->configContentRect(QRectF(d.value(QStringLiteral("kShowPopX")).toDouble(),
                                              height() - d.value(QStringLiteral("kShowPopY")).toDouble() + 52,
                                              d.value(QStringLiteral("kShowPopW")).toDouble(), 144));
        m_oTypeMenu->show(true);
    });
    nc.addObserver(this, NFCK_OrderMenu_ConfigTypes, [this](const Notification& n) {
        const QVariantMap d = n.object.toMap();
        m_oTypeMenu->configDatas(d.value(QStringLiteral("list")).toList());
        m_oTypeMenu->setIdx(d.value(QStringLiteral("idx")).toLongLong());
    });
    nc.addObserver(this, NFCK_HideMenu_OType, [this](const Notification&) {
        if (m_oTypeMenu->isVisible()) m_oTypeMenu->show(false);
    });
    // The lot-count and product drop-downs open under the anchor the notification gives.
    const auto anchoredRect = [this](const QVariant& object, double h) {
        const QVariantMap d = object.toMap();
        return QRectF(d.value(QStringLiteral("kShowPopX")).toDouble(), height() - d.value(QStringLiteral("kShowPopY")).toDouble() + 52,
                      d.value(QStringLiteral("kShowPopW")).toDouble(), h);
    };
    nc.addObserver(this, NFCK_ShowMenu_ONum, [this, anchoredRect](const Notification& n) {
        numMenu()->setGeometry(rect());
        numMenu()->configContentRect(anchoredRect(n.object, 144));
        numMenu()->show(true);
    });
    nc.addObserver(this, NFCK_OrderMenu_ConfigNums, [this](const Notification& n) {
        const QVariantMap d = n.object.toMap();
        numMenu()->configDatas(d.value(QStringLiteral("list")).toList());
        numMenu()->setIdx(d.value(QStringLiteral("idx")).toLongLong());
    });
    nc.addObserver(this, NFCK_HideMenu_ONum, [this](const Notification&) { numMenu()->show(false); });
    // Both notifications open the same menu and differ only in the typ it is given. The capture
    // typ = typ copies the value, so each observer keeps its own 0 or 1 after the loop ends.
    for (const auto& [name, typ] : {std::pair{NFCK_ShowMenu_Market, 0u}, std::pair{NFCK_ShowMenu_Limit, 1u}}) {
        nc.addObserver(this, name, [this, anchoredRect, typ = typ](const Notification& n) {
            codeMenu()->setGeometry(rect());
            codeMenu()->configContentRect(anchoredRect(n.object, 216));
            codeMenu()->setTyp(typ);
            codeMenu()->show(true);
        });
    }
    nc.addObserver(this, NFCK_HideMenu_OCode, [this](const Notification&) { codeMenu()->show(false); });
    // The notification is only a signal here: the list comes from the hub, unlike the other two
    // menus, whose list and index travel in the notification.
    nc.addObserver(this, NFCK_OrderMenu_ConfigCodes, [this](const Notification&) {
        codeMenu()->configDatas(LTPublicData::sharedData().orderCodes());
    });
    for (const QString& name : {NFCK_NoWelfareRefresh, NFCK_AccountTipShow, NFCK_OrderingTipShow, NFCK_OrderingChangeVH, NFCK_PLViewChangeH})
        nc.addObserver(this, name, [this](const Notification&) { configSubsFrame(); });
    nc.addObserver(this, NFCK_RV_ScrollToEnd, [this](const Notification&) { scrollToEnd(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        // Set directly and not through setNeedTicketView, which returns early when the flag is
        // already false and would then skip the layout.
        m_needTicketView = false;
        configSubsFrame();
        // Where the user left the column is theirs: the next login starts at its head, as a fresh start.
        m_scroll->verticalScrollBar()->setValue(0);
    });
    // Runs for key steps, scrollToEnd and the reset at logout as well as for the user's own
    // scrolling, because all of them move this bar.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_oTypeMenu->isVisible()) m_oTypeMenu->show(false);
        numMenu()->show(false);
        codeMenu()->show(false);
        NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    });
    // The filter sits on the application because presses land on the document or the viewport and
    // key releases on the focused window, none of which is this view.
    qApp->installEventFilter(this);
    // The flag is still false at this point, so the call also runs the first layout. All sections
    // must exist by then.
    setNeedTicketView(true);
    changeThemeColor();
}

// Taken off first, so that no application event reaches the filter while the view is being torn
// down.
RightMainView::~RightMainView() { qApp->removeEventFilter(this); }

void RightMainView::setNeedTicketView(bool need)
{
    if (m_needTicketView == need) return;
    m_needTicketView = need;
    configSubsFrame();
}

// Works from top to bottom, each section starting where the one above ends. With a banner of 90, a
// package of 150 and a folded account of 30, the package starts at 90, the account at 90 + 150 + 6
// = 246 and the order panel at 246 + 30 + 6 = 282. A section left out takes neither its height nor
// its gap.
void RightMainView::configSubsFrame()
{
    const double W = width(), H = height();
    m_scroll->setGeometry(0, 0, int(W), int(H));
    const double w = W;
    double y = 0;
    if (WelfareView::showWelfareView()) {
        // isHidden tells the banner's own state, not that of its ancestors, so the reload runs
        // when the banner itself comes back and not on each layout pass.
        if (m_welfare->isHidden()) {
            NSView_SaveImg::setFrame(m_welfare, QRectF(0, 0, w, 90));
            m_welfare->show();
            m_welfare->reloadView();
        }
        y = NSView_SaveImg::lt_bottom(m_welfare);
    } else {
        m_welfare->hide();
    }
    NSView_SaveImg::setLt_y(m_newbie, y);
    m_newbie->setVisible(m_needTicketView);
    if (m_needTicketView) y = NSView_SaveImg::lt_bottom(m_newbie) + 6;
    // The account summary sizes itself: 30 folded, 296 or more unfolded.
    m_account->configSubsFrame();
    NSView_SaveImg::setFrame(m_account, QRectF(0, y, w, m_account->height()));
    // The order panel sizes itself: its title bar folded, the shown form's bottom unfolded.
    m_ordering->configSubsFrame();
    NSView_SaveImg::setFrame(m_ordering, QRectF(0, NSView_SaveImg::lt_bottom(m_account) + 6, w, m_ordering->height()));
    // At least as tall as the view, so a short stack still fills the column and clicks below it
    // land on the document.
    m_doc->resize(int(W), int(std::max(NSView_SaveImg::lt_bottom(m_ordering), H)));
    // Published again on each layout, since any change above moves the order panel. With the panel
    // at 282 the hub gets 354.
    LTPublicData::sharedData().righSelCodeY = NSView_SaveImg::lt_y(m_ordering) + 72;
}

// Creates the menu on first use, so callers get a menu whatever the order of calls; the view owns
// it as its parent.
ONumMenu* RightMainView::numMenu()
{
    if (!m_numMenu) m_numMenu = new ONumMenu(this);
    return m_numMenu;
}

OrderPNMenu* RightMainView::codeMenu()
{
    if (!m_codeMenu) m_codeMenu = new OrderPNMenu(this);
    return m_codeMenu;
}

int RightMainView::scrollTop() const { return m_scroll->verticalScrollBar()->value(); }

// The range ends one point before the content's end and is 0 when everything fits, in which case
// neither key moves it. With a document of 1000 and a viewport of 700 the limit is 299: a step
// down from 280 gives 330 and is cut to 299, and a step up from 30 gives -20 and is cut to 0.
void RightMainView::key_up(bool up)
{
    const int max = std::max(0, m_doc->height() - m_scroll->viewport()->height() - 1);
    const int t = scrollTop();
    int next = t;
    if (up) {
        if (t <= 0) return;
        next = t - int(kStep);
    } else {
        if (t >= max) return;
        next = t + int(kStep);
    }
    m_scroll->verticalScrollBar()->setValue(std::clamp(next, 0, max));
}

void RightMainView::scrollToEnd() { m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->maximum()); }

void RightMainView::mousePressEvent(QMouseEvent*)
{
    // The number marks this column as the owner of the last click; eventFilter compares with it
    // before it takes an arrow key. The event is not read, which lets the filter pass null.
    LTPublicData::sharedData().mouseLastClick = 114;
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

bool RightMainView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == m_doc || watched == m_scroll->viewport()))
        mousePressEvent(nullptr);
    // Matching the focused window handles a release once, although the same release is then
    // delivered to a widget too.
    if (event->type() == QEvent::KeyRelease && watched == static_cast<QObject*>(QApplication::focusWindow())
        && LTPublicData::sharedData().mouseLastClick == 114) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) key_up(true);
        else if (key == Qt::Key_Down) key_up(false);
    }
    // Nothing is consumed: the filter sees the events of the whole application and only watches
    // them.
    return false;
}

void RightMainView::changeThemeColor()
{
    const QColor bg = DayNightThemeManager::sharedData().White_MainBG();
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_scroll), m_scroll->viewport(), m_doc}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, bg);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    m_welfare->changeThemeColor();
    m_newbie->changeThemeColor();
    m_ordering->changeThemeColor();
    m_account->changeThemeColor();
    // A thin scroller that does not crowd the 240-point stack.
    m_scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 30px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(DayNightThemeManager::sharedData().Line_BG3().name()));
}
