/*
 * Paints a row of icons from its right edge leftward, opens the panel or menu behind the one
 * clicked, and runs the product search beside them. The icons are not widgets: the rectangle
 * functions are the shared source for painting, clicks, cursor, tooltips and the points the panels
 * hang from. The panels are built on first use in the content view rather than in this bar, so
 * they are held through QPointers and placed again when the layout changes. Notifications set the
 * dot and button flags that painting reads. An application-wide event filter handles Escape for
 * open panels and passes stray typing to the search.
 */
#include "shell/TopUserAdminView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserVipExInfoMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "model/ProductCodeMO.h"
#include "products/SearchResultView.h"
#include "rewards/CheckInNewView.h"
#include "rewards/TaskView.h"
#include "account/UserInfoView.h"
#include "ui/EscapeKey.h"
#include "shell/WindowCenter.h"
#include "ui/LTImageCache.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"

#include <QAction>
#include <QFontMetricsF>

#include <cmath>
#include <QApplication>
#include <QRegion>
#include <QWindow>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>

namespace {
// The night picture of a name carries the prefix b_: "top_task1" becomes "b_top_task1" when it is
// not day.
QString themed(const char* day)
{
    return DayNightThemeManager::sharedData().isDay() ? QLatin1String(day) : QStringLiteral("b_") + QLatin1String(day);
}
// A text field, text view or web page (or a part of one) has the keyboard.
bool isTextInput(const QWidget* w)
{
    // The walk goes up through the parents because the focus can sit on an inner child of an
    // editor or web view.
    for (; w; w = w->parentWidget())
        if (w->inherits("QLineEdit") || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit")
            || w->inherits("QAbstractSpinBox") || w->inherits("QWebEngineView"))
            return true;
    return false;
}
} // namespace

TopUserAdminView::TopUserAdminView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("TopUserAdminView"));
    m_search = new WQSearchBar(QRectF(0, 6, 120, kIconWH), this);
    m_search->setObjectName(QStringLiteral("searchBar"));
    // The field keeps the chosen product's name; the next click in it starts a new search.
    m_search->txf->selectsAllOnTap = true;
    m_search->beginEditBlock = [] { TrackManager::track(QStringLiteral("5_10_1")); };
    m_search->textChangeAction = [this](const QString& text) {
        if (!text.trimmed().isEmpty()) TrackManager::track(QStringLiteral("5_10_3"));
        showSearchWithText(text);
    };
    m_search->enterAction = [this] {
        // The result list does not exist until the first text change builds it, so Return and the
        // arrows test for it.
        if (m_searchResult) m_searchResult->enterAction();
    };
    m_search->arrowAction = [this](bool up) {
        if (m_searchResult && m_searchResult->isVisible()) m_searchResult->moveMark(up);
    };
    setMouseTracking(true);
    // The search field has to exist by now, because this call, changeLanguage and changeThemeColor
    // all use it unchecked.
    configSubsFrame();
    showView();
    changeLanguage();
    changeThemeColor();

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { showView(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        hideInfoView();
        if (m_checkIn) m_checkIn->deleteLater();
        // Clearing the pointer at once makes the next showView_CheckIn build a new card, even
        // though deleteLater has not yet run.
        m_checkIn = nullptr;
    });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { configRedPoint(); });
    nc.addObserver(this, NFCK_MG_User_AY, [this](const Notification&) { showInfoView(); });
    nc.addObserver(this, NFCK_HideTaskView, [this](const Notification&) { if (m_task) m_task->hide(); });
    nc.addObserver(this, NFCK_ShowView_CheckIn, [this](const Notification& n) { showView_CheckIn(n.object); });
    nc.addObserver(this, NFCK_ShowView_Task, [this](const Notification& n) { showView_Task(n.object.toString()); });
    nc.addObserver(this, NFCK_Sign_Update, [this](const Notification&) { nfc_Sign_Update(); });
    nc.addObserver(this, NFCK_Task_Update, [this](const Notification&) { nfc_Task_Update(); });
    nc.addObserver(this, NFCK_ChangeSuccess_HeadIcon, [this](const Notification&) { configHeadIcon(); });
    nc.addObserver(this, NFCK_NoWelfareRefresh, [this](const Notification&) { configNoWelfareRefresh(); });
    // The filter sits on the application because typing and Escape must be caught whichever widget
    // has the focus. The destructor takes it off again.
    qApp->installEventFilter(this);
    configNoWelfareRefresh();
}

TopUserAdminView::~TopUserAdminView() { qApp->removeEventFilter(this); }

QWidget* TopUserAdminView::contentView() const
{
    QWidget* root = LTPublicData::sharedData().rootView;
    return root ? root : parentWidget();
}

// Each rectangle starts from its right neighbour, so moving one moves those left of it. In a bar
// 375 wide the avatar starts at 339, the theme button at 285, customer service at 249, the task
// button at 213 and the sign-in button at 177.
QRectF TopUserAdminView::avatarRect() const { return QRectF(width() - 12 - kIconWH, 6, kIconWH, kIconWH); }
QRectF TopUserAdminView::themeRect() const { return QRectF(avatarRect().left() - 12 - 42, 6, 42, kIconWH); }
QRectF TopUserAdminView::customerRect() const { return QRectF(themeRect().left() - 12 - kIconWH, 6, kIconWH, kIconWH); }
QRectF TopUserAdminView::taskRect() const { return QRectF(customerRect().left() - 12 - kIconWH, 6, kIconWH, kIconWH); }
QRectF TopUserAdminView::checkInRect() const { return QRectF(taskRect().left() - 12 - kIconWH, 6, kIconWH, kIconWH); }

QString TopUserAdminView::themeImageName() const { return themed("top_theme1_h"); }

void TopUserAdminView::configSubsFrame()
{
    // The field ends 12 points before the leftmost visible button. In a bar 375 wide that is 177 -
    // 12 = 165 with the welfare buttons and 249 - 12 = 237 without them; a very narrow bar gives 0
    // rather than a negative width.
    const double right = m_welfareButtons ? checkInRect().left() : customerRect().left();
    m_search->setGeometry(QRectF(0, 6, std::max(0.0, right - 12), kIconWH).toRect());
    if (m_themeMenu) {
        // An open theme menu is closed, not moved: its box was measured from the button's old
        // place, and changeThemeAction measures it again at the next opening.
        m_themeMenu->show(false);
        m_themeMenu->setGeometry(contentView()->rect());
        m_themeMenu->configDatas({lsk("LSK_10_7"), lsk("LSK_10_6")});
    }
    placeInfoView();
    placeRewardPanels();
    update();
}

void TopUserAdminView::placeInfoView()
{
    if (!m_infoView) return;
    // The menu hangs from the avatar's right edge, 6 points below it, wherever the window's size
    // has put the avatar; its backdrop covers the whole content view.
    QWidget* content = m_infoView->parentWidget();
    const QPoint avatarBottomRight = mapTo(content, avatarRect().bottomRight().toPoint());
    m_infoView->move(avatarBottomRight.x() - m_infoView->width(), avatarBottomRight.y() + 6);
    if (m_bgView) m_bgView->setGeometry(content->rect());
}

QPointF TopUserAdminView::panelAnchor(const QRectF& button, QWidget* content) const
{
    // The corner comes from the top left plus the icon size, so this fits the square 24-point
    // buttons but not the 42-point theme button.
    return QPointF(mapTo(content, button.topLeft().toPoint())) + QPointF(kIconWH, kIconWH);
}

void TopUserAdminView::placeRewardPanels()
{
    // The task centre and the sign-in card hang from their buttons' corners wherever the window's
    // size has put the buttons; each panel's outside-click backdrop covers the whole content view.
    // A closed panel is placed when it opens.
    if (m_task && !m_task->isHidden()) {
        if (QWidget* content = m_task->parentWidget()) {
            m_task->configFrame(content->rect());
            m_task->configViewPoint(panelAnchor(taskRect(), content));
        }
    }
    // isHidden looks at the card's own state, while isVisible would also be false under a hidden
    // window, and an open card would then miss the new layout.
    if (m_checkIn && !m_checkIn->isHidden()) {
        if (QWidget* content = m_checkIn->parentWidget()) {
            m_checkIn->setGeometry(content->rect());
            m_checkIn->configViewPoint(panelAnchor(checkInRect(), content));
        }
    }
}

void TopUserAdminView::showView()
{
    configHeadIcon();
    setVisible(LTUser::hasLogin());
    update();
}

void TopUserAdminView::configHeadIcon()
{
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    QString address = vip ? vip->avatar : QString();
    if (address.isEmpty()) address = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("avatar")).toString();
    m_headAddress = address;
    // The old picture goes before the new one is asked for, so that a change of user does not
    // leave the previous face on show while the load runs.
    m_headImage = QImage();
    // The ticket is drawn even when the address turns out empty, since a load begun for an earlier
    // address may still be under way.
    const auto ticket = m_headGuard.next(this);
    update();
    if (address.isEmpty()) return;
    LTImageCache::shared().load(address, this, ticket.wrap([this](const QImage& image) {
        m_headImage = image;
        update();
    }));
}

void TopUserAdminView::configNoWelfareRefresh()
{
    // The flag must be set before the layout, which takes the search field's width from it. The
    // dots come last because they depend on the same welfare setting.
    m_welfareButtons = !LTPublicData::sharedData().isNoWelfare;
    configSubsFrame();
    nfc_Sign_Update();
    nfc_Task_Update();
}

void TopUserAdminView::nfc_Sign_Update()
{
    const auto& hub = LTPublicData::sharedData();
    if (hub.showRedPoint_Sign) TrackManager::track(QStringLiteral("17_0_2"));
    // The event above follows the red point flag alone, while the dot also needs welfare to be on.
    // nfc_Task_Update works the same way for the task button.
    m_checkInDot = hub.showRedPoint_Sign && !hub.isNoWelfare;
    update();
}

void TopUserAdminView::nfc_Task_Update()
{
    const auto& hub = LTPublicData::sharedData();
    if (hub.showRedPoint_Task) TrackManager::track(QStringLiteral("16_0_2"));
    m_taskDot = hub.showRedPoint_Task && !hub.isNoWelfare;
    update();
}

UserInfoView* TopUserAdminView::infoView() const { return m_infoView; }
CheckInNewView* TopUserAdminView::checkInView() const { return m_checkIn; }
TaskView* TopUserAdminView::taskView() const { return m_task; }

void TopUserAdminView::createInfoView()
{
    if (m_infoView) return;
    QWidget* content = contentView();
    auto* bg = new QPushButton(content);
    bg->setObjectName(QStringLiteral("userInfoBackdrop"));
    bg->setFlat(true);
    bg->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    bg->setGeometry(content->rect());
    bg->hide();
    // The backdrop calls the same toggle as the avatar, so a click beside the open menu closes it.
    connect(bg, &QPushButton::clicked, this, [this] { showInfoView(); });
    m_bgView = bg;
    // The panel hangs from the avatar's right edge, 6 points below it; it ends 12 points under its
    // logout button.
    const QPointF avatarBottomRight = mapTo(content, avatarRect().bottomRight().toPoint());
    m_infoView = new UserInfoView(QRectF(avatarBottomRight.x() - 255, avatarBottomRight.y() + 6, 255, 255), content);
    // The height is known only once the panel has built its logout button. QRect::bottom() is the
    // last row inside the button, hence the + 1: a button from 300 with a height of 36 has its
    // bottom at 335, and the panel becomes 335 + 1 + 12 = 348 high.
    m_infoView->resize(255, m_infoView->logoutBtn()->geometry().bottom() + 1 + 12);
    m_infoView->hide();
    // The panel belongs to the content view and can outlive this bar, so the callback checks the
    // bar before using it.
    QPointer<TopUserAdminView> self(this);
    m_infoView->hideInfoAction = [self] {
        if (self) self->hideInfoView();
    };
}

void TopUserAdminView::showInfoView()
{
    // Opening and closing both come through here: from the avatar, the backdrop, Escape and the
    // NFCK_MG_User_AY notification. The panel changes its own state first, and its visibility read
    // afterwards decides what the backdrop and the shared flag become.
    TrackManager::track(QStringLiteral("25_1_1"));
    createInfoView();
    m_infoView->showInfoView();
    const bool open = m_infoView->isVisible();
    m_bgView->setVisible(open);
    if (open) {
        m_bgView->setGeometry(contentView()->rect());
        // The order of the two raises matters: with the backdrop on top, it would take the clicks
        // meant for the panel.
        m_bgView->raise();
        m_infoView->raise();
    }
    m_isShowInfo = true;
    m_avatarDot = false;
    NSView_SaveImg::hideMouseTip();
    LTPublicData::sharedData().showUserInfo = open;
    NotificationCenter::defaultCenter().post(NFCK_showUserInfo);
    update();
}

void TopUserAdminView::hideInfoView()
{
    m_isShowInfo = false;
    // Unlike closing through the toggle, this way also empties the search field. It runs at logout
    // and when the panel itself asks to be hidden.
    m_search->setText(QString());
    if (m_infoView) m_infoView->hideView();
    if (m_bgView) m_bgView->hide();
    NSView_SaveImg::hideMouseTip();
}

void TopUserAdminView::configRedPoint()
{
    // Hidden from the first toggle of the menu until it is hidden through hideInfoView.
    m_avatarDot = !m_isShowInfo && UserInfoView::showRedPoint();
    update();
}

void TopUserAdminView::changeThemeAction()
{
    QWidget* content = contentView();
    if (!m_themeMenu) {
        m_themeMenu = new LTBaseMenu(content);
        QPointer<TopUserAdminView> self(this);
        m_themeMenu->menuItemBlock = [self](qint64 i, const QString&) {
            if (!self) return;
            // The change waits 0.3 seconds after the choice and is tied to the bar. Row 1 passes
            // true and row 0 false, in step with selIdx below, where day is row 1.
            Scheduler::shared().after(self, 0.3, [i] { DayNightThemeManager::sharedData().changeTheme(i != 0); });
        };
    }
    m_themeMenu->setGeometry(content->rect());
    m_themeMenu->maxCount = 2;
    const QStringList titles = {lsk("LSK_10_7"), lsk("LSK_10_6")};
    // The rows are built with the current theme marked.
    m_themeMenu->selIdx = DayNightThemeManager::sharedData().isDay() ? 1 : 0;
    m_themeMenu->configDatas({titles.at(0), titles.at(1)});
    // At least 90 points wide, wider for longer entries, hanging from the button's right edge.
    const QFontMetricsF fm(NSFont_LT::lt_fontSize(12));
    const double w = std::max(90.0, std::ceil(std::max(fm.horizontalAdvance(titles.at(0)), fm.horizontalAdvance(titles.at(1)))) + 30);
    const QPointF corner = mapTo(content, themeRect().bottomRight().toPoint());
    // The height covers the top and bottom margins and two rows, each with its own margin above
    // and below; it has to match the two entries given to configDatas.
    const double h = m_themeMenu->topMar + m_themeMenu->btmMar + 2 * (m_themeMenu->itemH + 2 * m_themeMenu->itemTBMar);
    m_themeMenu->configContentRect(QRectF(corner.x() - w, corner.y() + 9, w, h));
    m_themeMenu->show(true);
}

void TopUserAdminView::showCustomer() { WindowCenter::showCustomerWindow(); }

void TopUserAdminView::showView_Task(const QString& taskType)
{
    QWidget* content = contentView();
    if (!m_task) m_task = TaskView::createView(content);
    // The type is set before the card shows. A click on the button passes none, so an empty type
    // replaces the one a notification set earlier.
    m_task->setTaskType(taskType);
    // The card hangs from the task button's corner.
    m_task->configViewPoint(panelAnchor(taskRect(), content));
    m_task->show();
}

void TopUserAdminView::showView_CheckIn(const QVariant& emitId)
{
    TrackManager::track(QStringLiteral("17_0_1"));
    QWidget* content = contentView();
    if (!m_checkIn) m_checkIn = CheckInNewView::createView(content);
    // A click on the button brings no id and leaves the one the card already has; a notification
    // may carry a new one.
    if (emitId.isValid() && !emitId.isNull()) m_checkIn->setEmit_Id(emitId.toString());
    m_checkIn->configViewPoint(panelAnchor(checkInRect(), content));
    // A second click on the button closes the card, which sets it apart from the task centre,
    // where showView_Task always shows.
    if (m_checkIn->isVisible()) m_checkIn->hide();
    else m_checkIn->show();
}

void TopUserAdminView::createSearchResult()
{
    QWidget* content = contentView();
    const QPoint o = m_search->mapTo(content, QPoint(0, m_search->height() + 3));
    // The size is provisional: showSearchWithText sets the frame again before the list is shown.
    m_searchResult = new SearchResultView(QRectF(o.x(), o.y(), 189, 222), content);
    m_searchResult->setTyp(0);
    m_searchResult->setFatherView(content);
    const QPointer<TopUserAdminView> self(this);
    m_searchResult->chooseCodeAction = [self] {
        if (!self || !self->m_searchResult) return;
        if (const auto& mo = self->m_searchResult->curMo) self->m_search->setText(mo->name);
        self->m_searchResult->hideMaskAction();
        // The keyboard must leave the search field here, because keyDown refuses to start a search
        // while a text input has the focus.
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    };
    // A choice made with Return leaves the chosen product in the field, as a click does.
    m_searchResult->hide();
}

void TopUserAdminView::showSearchWithText(const QString& text)
{
    if (!m_searchResult) createSearchResult();
    QWidget* content = contentView();
    const QPoint o = m_search->mapTo(content, QPoint(0, m_search->height() + 3));
    // The list is as wide as the field but at least 189 points: under a field 165 wide it keeps
    // 189, under one 237 wide it takes 237. The frame is set at each text change, so it follows a
    // field that has moved or grown.
    NSView_SaveImg::setFrame(m_searchResult, QRectF(o.x(), o.y(), std::max(189, m_search->width()), 222));
    m_searchResult->setSearchTxt(text);
    const bool show = !text.isEmpty();
    m_searchResult->setVisible(show);
    if (auto* bg = m_searchResult->hideBG()) {
        // The backdrop takes the click that closes the list everywhere but on the search field, whose
        // text and clear button stay in the trader's reach while the list is open.
        if (show) bg->setMask(QRegion(bg->rect()) - QRegion(QRect(bg->mapFromGlobal(m_search->mapToGlobal(QPoint(0, 0))), m_search->size())));
        bg->setVisible(show);
        if (show) bg->raise();
    }
    // The list goes up after its backdrop, which would otherwise cover it and take the clicks on
    // its rows.
    if (show) m_searchResult->raise();
}

bool TopUserAdminView::keyDown(const QKeyEvent& event)
{
    // Starts a search from a key typed while no field has the keyboard. It holds back unless the
    // main window is active, this bar is visible, a user is logged in and the current tab is 0 or
    // 1. On true the event filter swallows the key, so it is not typed a second time into the
    // field that has just received the focus.
    auto& hub = LTPublicData::sharedData();
    QWidget* main = hub.keyWindow;
    if (!main || !main->isActiveWindow() || !isVisible()) return false;
    if (isTextInput(QApplication::focusWidget())) return false;
    if (!LTUser::hasLogin() || (hub.curTabIdx != 0 && hub.curTabIdx != 1)) return false;
    const QString chars = event.text();
    // Keys such as Shift or the arrows give no text and are left to their usual use.
    if (chars.isEmpty() || !NSString_LTABStr::is_lettersOrNumber(chars)) return false;
    m_search->txf->setFocus();
    // The character is added to what the field holds: "XA" and a typed U give "XAU".
    m_search->setText(m_search->text + chars);
    showSearchWithText(m_search->text);
    return true;
}

bool TopUserAdminView::eventFilter(QObject* watched, QEvent* event)
{
    // Escape closes the user menu as a click beside it does (the search keeps its text), so the
    // next click acts at once.
    if (m_infoView && EscapeKey::closes(m_infoView, watched, event)) {
        // The menu is known to be open here, so the toggle closes it. It is tested before the task
        // centre, so one Escape closes one panel.
        showInfoView();
        return true;
    }
    // Escape closes the task centre as a click beside it does, unless a window stands over it.
    if (m_task && LTPublicData::sharedData().lastWindow() == m_task->window() && EscapeKey::closes(m_task, watched, event)) {
        m_task->hide();
        return true;
    }
    // Qt hands a key press to the focused QWindow first and then to widgets, and this filter sees
    // each step. Matching the window handles a press once, before a widget gets it.
    if (event->type() == QEvent::KeyPress && watched == static_cast<QObject*>(QApplication::focusWindow()))
        return keyDown(*static_cast<QKeyEvent*>(event));
    return false;
}

QString TopUserAdminView::tipAt(const QPointF& pos) const
{
    if (avatarRect().contains(pos)) return lsk("LSK_1_33");
    if (themeRect().contains(pos)) return lsk("LSK_10_8");
    if (customerRect().contains(pos)) return lsk("LSK_5_17");
    // With welfare off these two places are not drawn and lie under the widened search field, so
    // tips, clicks and the cursor all test the flag.
    if (m_welfareButtons && taskRect().contains(pos)) return lsk("LSK_11_15");
    if (m_welfareButtons && checkInRect().contains(pos)) return lsk("LSK_12_1");
    return QString();
}

bool TopUserAdminView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = tipAt(help->pos());
        // Over a gap between the icons the tip of the last icon is taken away.
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return LTBaseView::event(event);
}

void TopUserAdminView::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (avatarRect().contains(pos)) showInfoView();
    else if (themeRect().contains(pos)) changeThemeAction();
    else if (customerRect().contains(pos)) showCustomer();
    else if (m_welfareButtons && taskRect().contains(pos)) {
        TrackManager::track(QStringLiteral("16_0_1"));
        showView_Task();
    } else if (m_welfareButtons && checkInRect().contains(pos)) showView_CheckIn();
    else event->ignore();
}

void TopUserAdminView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    const bool overButton = avatarRect().contains(pos) || themeRect().contains(pos) || customerRect().contains(pos)
                            || (m_welfareButtons && (taskRect().contains(pos) || checkInRect().contains(pos)));
    // This relies on the mouse tracking set in the constructor; without it the cursor would change
    // only while a button is held.
    setCursor(overButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TopUserAdminView::changeLanguage()
{
    m_search->setPlaceholder(lsk("LSK_2_96"));
    // The rows hold finished text, so they are rebuilt in the new language. The tips look their
    // text up at each showing and need nothing here.
    if (m_themeMenu) m_themeMenu->configDatas({lsk("LSK_10_7"), lsk("LSK_10_6")});
}

void TopUserAdminView::changeThemeColor()
{
    m_search->changeThemeColor();
    NSView_SaveImg::setLt_bgColor(m_search, DayNightThemeManager::sharedData().White_MainBG());
    update();
}

void TopUserAdminView::paintEvent(QPaintEvent* event)
{
    const auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double dpr = devicePixelRatioF();
    // A repaint of a child (the search field's cursor) asks for a small part: what lies outside it
    // is not drawn.
    const QRectF dirty = QRectF(event->rect()).adjusted(-1, -1, 1, 1);
    auto draw = [&](const QString& name, const QRectF& r) {
        if (!dirty.intersects(r)) return;
        const QPixmap pm = Resources::pixmap(name, dpr);
        if (!pm.isNull()) p.drawPixmap(r, pm, QRectF(pm.rect()));
    };
    if (dirty.intersects(avatarRect())) {
        QPainterPath clip;
        clip.addEllipse(avatarRect());
        // The round clip is for the avatar alone. Without the restore the icons drawn next would
        // be cut off by it.
        p.save();
        p.setClipPath(clip);
        if (m_headImage.isNull()) draw(QStringLiteral("head1"), avatarRect());
        else p.drawImage(avatarRect(), m_headImage);
        p.restore();
    }
    draw(themeImageName(), themeRect());
    draw(themed("top_service1"), customerRect());
    if (m_welfareButtons) {
        draw(themed("top_task1"), taskRect());
        draw(themed("top_check1"), checkInRect());
    }
    const QPixmap dot = Resources::pixmap(QStringLiteral("top_task_redpoint"), dpr);
    // The dot is 9 points wide and centred on the button's right edge, starting 3 points above its
    // top: for a button from 213 to 237 it spans 232.5 to 241.5.
    if (m_welfareButtons && m_taskDot) p.drawPixmap(QRectF(taskRect().right() - 4.5, taskRect().top() - 3, 9, 9), dot, QRectF(dot.rect()));
    if (m_welfareButtons && m_checkInDot)
        p.drawPixmap(QRectF(checkInRect().right() - 4.5, checkInRect().top() - 3, 9, 9), dot, QRectF(dot.rect()));
    if (m_avatarDot) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme.Red_BG());
        // This dot starts at the avatar's right edge and uses 6 of the 12 points left free there.
        p.drawEllipse(QRectF(avatarRect().right(), avatarRect().top() - 2, 6, 6));
    }
}
