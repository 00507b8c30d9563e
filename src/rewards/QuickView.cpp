/*
 * Runs a foldable bar of four buttons with amount badges and the coach marks that point at them.
 * The buttons come from reqQuickButtons, and configButtonsData fills the cells and notes which
 * cell holds which kind; badges and marks depend on those m_quickItem_ pointers and are skipped
 * while they are null. While a user is logged in, a timer asks LTPublicData for open credits, and
 * the update notifications carry its values into the badges. showMask may be called at any time,
 * since each mark checks its own conditions, and folding or logging out shuts the marks.
 */
#include "rewards/QuickView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "rewards/QuickItem.h"
#include "rewards/QuickItemMO.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"
#include "web/WebWindow.h"

#include <QDebug>
#include <algorithm>
#include <QEvent>
#include <QUrl>

using namespace NSView_SaveImg;

namespace {

void track(const char* id) { TrackManager::track(QLatin1String(id)); }

// The page a link that is not an in-app link opens: one written without its scheme ("www.…") is an
// https page. The web window takes http and https pages only.
QString webAddress(const QString& link)
{
    const QString address = link.trimmed();
    return QUrl(address).scheme().isEmpty() ? QStringLiteral("https://") + address : address;
}

} // namespace

QuickView::QuickView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("QuickView"));
    m_height = frame.height();
    // Must be set before createView, where changeThemeColor picks the fold button's picture by it.
    m_topShow = true;
    createView();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_NoWelfareRefresh, [this](const Notification&) { reqQuickButtons(); });
    nc.addObserver(this, NFCK_ShowDreamPlanMask, [this](const Notification&) { nfc_ShowDreamPlanMask(); });
    nc.addObserver(this, NFCK_TopSuspendBarShow, [this](const Notification&) { showAgain_mask_DreamPlan(); });
}

QuickView::~QuickView()
{
    m_timer.stop();
    // The marks were handed to parentWidget() or productView when made, not to this view, so they
    // are deleted here.
    for (TaskMaskView* m : {m_mask0.data(), m_mask1.data(), m_mask_DreamPlan.data()}) delete m;
}

// The order matters: the cell size is needed by quickItem, the dividing lines are placed by the
// first cell, and changeThemeColor touches the head, the lines and every cell.
void QuickView::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    m_vw = width();
    m_vh = height();
    m_itemw = m_vw / 2;
    m_itemh = (m_vh - kHeadH) / 2;
    setLt_bgColor(this, t.White_MainBG());
    m_headView = new LTSubBase(this);
    setFrame(m_headView, QRectF(0, 0, m_vw, kHeadH));
    m_headLine = lineF(QRectF(0, kHeadH - 1, m_vw, 1));
    m_headLine->setParent(m_headView);
    m_titLab = wq_labF(QRectF(12, 0, m_vw - 24, kHeadH), NSFont_LT::lt_autoMediumFontSize(18), t.Medium2_Title(), kTextAlignLeft);
    m_titLab->minH = 0;
    m_titLab->setParent(m_headView);
    QPointer<QuickView> self(this);
    m_topShowBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->topBarShowAction(); });
    m_topShowBtn->setParent(m_headView);
    m_topShowBtn->setImagePosition(LTPushButton::ImageOnly);
    setFrame(m_topShowBtn, QRectF(m_vw - 30, 6, 18, 18));
    m_contentView = new LTSubBase(this);
    setFrame(m_contentView, QRectF(0, kHeadH, m_vw, m_vh - kHeadH));
    for (int i = 0; i < 4; ++i) {
        QuickItem* cell = quickItem(i);
        cell->setParent(m_contentView);
        m_items << cell;
    }
    // The lines are made after the cells and so lie above them. This one covers the last pixel row
    // of the upper cells.
    m_hline = lineF(QRectF(0, lt_yh(m_items[0]) - 1, m_vw, 1));
    m_hline->setParent(m_contentView);
    m_vline = lineF(QRectF(lt_xw(m_items[0]), 0, 1, m_vh));
    m_vline->setParent(m_contentView);
    changeThemeColor();

    // Besides setting the title, this sends the first request for the buttons.
    changeLanguage();
    // A mark whose cell is not known by then is left out, and configButtonsData tries again when
    // the buttons arrive.
    Scheduler::shared().after(this, 1.0, [self] { if (self) self->showMask(); });
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { nfc_Login(); });
    nc.addObserver(this, NFCK_Register, [this](const Notification&) { nfc_Register(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { nfc_Logout(); });
    nc.addObserver(this, NFCK_Sign_Update, [this](const Notification&) { nfc_Sign_Update(); });
    nc.addObserver(this, NFCK_Task_Update, [this](const Notification&) { nfc_Task_Update(); });
    nc.addObserver(this, NFCK_CollectCard_Update, [this](const Notification&) { nfc_CollectCard_Update(); });
    nc.addObserver(this, NFCK_AppDidEnterFullScreen, [this](const Notification&) { screenResize(); });
    nc.addObserver(this, NFCK_AppDidExitFullScreen, [this](const Notification&) { screenResize(); });
    beginTimer();
}

QuickItem* QuickView::quickItem(int position)
{
    // Positions run row by row: position 3 is column 1, row 1, the lower right cell.
    auto* cell = new QuickItem(QRectF((position % 2) * m_itemw, (position / 2) * m_itemh, m_itemw, m_itemh));
    cell->setIdx(QuickItem::kTagBase + position);
    QPointer<QuickView> self(this);
    cell->setClickBlock([self](long long at, const std::shared_ptr<QuickItemMO>& mo) { if (self) self->clickAction(at, mo); });
    return cell;
}

void QuickView::showEvent(QShowEvent* event)
{
    LTBaseView::showEvent(event);
    // Coach marks follow the window's size.
    QWidget* win = window();
    // Only a real outer window is watched. When the view has moved to another one, the filter is
    // taken off the former window first, so old resizes no longer reach this view.
    if (win != this && win != m_watchedWindow) {
        if (m_watchedWindow) m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = win;
        win->installEventFilter(this);
    }
}

bool QuickView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize) screenResize();
    // The resize is only observed and goes on to the window as usual.
    return LTBaseView::eventFilter(watched, event);
}

void QuickView::setViewHeight(double height)
{
    // Only records the height, at least 0, and tells the owner; the widget itself is not resized
    // here, unlike in configTopShow.
    m_height = std::max(0.0, height);
    if (m_topShowAction) m_topShowAction();
}

void QuickView::configSubsFrame() { screenResize(); }

void QuickView::configIcon_topShowBtn()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    setLt_bgColor(m_topShowBtn, day ? DayNightThemeManager::sharedData().White_MainBG() : QColor(Qt::transparent));
    lt_layerRadius(m_topShowBtn, 3);
    const QString name = m_topShow ? QStringLiteral("RV_FoldDown") : QStringLiteral("RV_FoldUp");
    // In the dark theme the folded bar uses "B_RV_FoldUp", so each picture is needed under both
    // names.
    NSButton_LTInit::lt_setImageName(m_topShowBtn, day ? name : QStringLiteral("B_") + name);
}

void QuickView::topBarShowAction()
{
    m_topShow = !m_topShow;
    configTopShow();
    // Comes after configTopShow because the sign and task marks show only while m_topShow is true.
    showMask();
    screenResize();
}

void QuickView::configTopShow()
{
    configIcon_topShowBtn();
    // The marks point at cells that are about to disappear.
    if (!m_topShow) closeMask();
    m_contentView->setHidden(!m_topShow);
    m_height = m_topShow ? kDefaultH : kHeadH;
    // The new height is in place before the owner is told, so its handler can lay out the page
    // from it.
    setLt_h(this, m_height);
    if (m_topShowAction) m_topShowAction();
}

// ---- buttons

void QuickView::reqQuickButtons()
{
    const auto ticket = m_buttonsGuard.next(this);
    RequestCenter::reqQuickButtons(ticket.wrap([this](const LTResponse& r) {
        // A failed answer leaves the present buttons as they are.
        if (!r.success()) return;
        configButtonsData(QuickItemMO::objsWithList(r.resArr()));
    }));
}

void QuickView::configButtonsData(const QList<std::shared_ptr<QuickItemMO>>& list)
{
    m_mos = list;
    // QList::value gives null past the end, so a shorter list empties the remaining cells. Records
    // beyond the fourth get no cell.
    for (int i = 0; i < m_items.size(); ++i) m_items[i]->setMo(m_mos.value(i));
    // A kind missing from the new list must not keep badging the cell it had before.
    m_quickItem_Sign = m_quickItem_Task = m_quickItem_Card = m_quickItem_Fee = m_quickItem_DreamPlan = nullptr;
    for (int i = 0; i < m_mos.size() && i < m_items.size(); ++i) {
        const auto& mo = m_mos[i];
        if (!mo) continue;
        QuickItem* cell = m_items[i];
        if (mo->isDreamPlanItem()) m_quickItem_DreamPlan = cell;
        else if (mo->isSignInItem()) m_quickItem_Sign = cell;
        else if (mo->isTaskItem()) m_quickItem_Task = cell;
        else if (mo->isCollectCardItem()) m_quickItem_Card = cell;
        else if (mo->isFeeRuleItem()) m_quickItem_Fee = cell;
    }
    // The three kinds left out here get their badge shown or hidden by the calls below. Any other
    // cell could still show the badge of a record it held before.
    for (QuickItem* cell : m_items)
        if (cell != m_quickItem_Sign && cell != m_quickItem_Task && cell != m_quickItem_Card) cell->hiddenRedTip();
    nfc_Sign_Update();
    nfc_Task_Update();
    nfc_CollectCard_Update();
    // The cells a mark needs may have become known only now.
    showMask();
}

void QuickView::clickAction(long long position, const std::shared_ptr<QuickItemMO>& mo)
{
    qInfo() << "quick bar: button" << position << "clicked";
    if (!mo) return;
    // An in-app link goes to SchemeCenter, any other text opens as a web page, and a blank link
    // opens nothing. The checks further down run in each of these cases.
    if (SchemeCenter::isZMScheme(mo->link)) {
        SchemeCenter::schemeWithStr(mo->link);
    } else if (!mo->link.trimmed().isEmpty()) {
        if (WebWindow* win = WindowCenter::webWindow(webAddress(mo->link), mo->title)) {
            win->setIsReloadWeb(true);
            win->showAction();
        }
    }
    // Decided by the link and not by the record's kind. Following the link also shuts the mark
    // that points at it.
    if (SchemeCenter::schemeCheck_prefixStr(QStringLiteral("sign"), mo->link)) {
        track("17_0_3");
        if (m_mask0) m_mask0->shut();
    } else if (SchemeCenter::schemeCheck_prefixStr(QStringLiteral("mission"), mo->link)) {
        track("16_0_3");
        if (m_mask1) m_mask1->shut();
    }
    if (mo->isCollectCardItem()) track("15_3_17");
}

// ---- credits and badges

void QuickView::beginTimer()
{
    // Stops a running timer before another starts and drops the former credits, which also happens
    // when nobody is logged in.
    clearTimer();
    if (!LTUser::hasLogin()) return;
    QPointer<QuickView> self(this);
    m_timer.start(this, kPollSeconds, [self] { if (self) self->reqTaskUnReceiveCredit(); });
    // Asks at once, so the badges need not wait for the first tick.
    reqTaskUnReceiveCredit();
}

void QuickView::clearTimer()
{
    LTPublicData::sharedData().clearTaskUnReceiveCredit();
    m_timer.stop();
}

void QuickView::reqTaskUnReceiveCredit()
{
    // One credit request at a time: a tick while the last one is out sends nothing.
    auto token = m_pollGuard.begin();
    if (!token) return;
    // The answer is used here only to end the token, which lets the next tick send again. Badges
    // change through the update notifications.
    LTPublicData::sharedData().reqTaskUnReceiveCredit([token](const LTResponse&) mutable { token.finish(); });
}

void QuickView::nfc_Sign_Update()
{
    if (!m_quickItem_Sign) return;
    const LTPublicData& hub = LTPublicData::sharedData();
    if (hub.showRedPoint_Sign) {
        track("17_0_4");
        // A reward type above 0 shows "$?" in place of an amount; otherwise a credit of "5" shows
        // as "$5".
        m_quickItem_Sign->setRedTip(hub.signRewradType > 0 ? QStringLiteral("$?") : QStringLiteral("$") + hub.sign_curCredit);
    } else {
        m_quickItem_Sign->hiddenRedTip();
    }
}

void QuickView::nfc_Task_Update()
{
    const LTPublicData& hub = LTPublicData::sharedData();
    // A missing cell does not end the method as it does for the other two kinds, because the check
    // at the end must still be able to shut the mark.
    if (m_quickItem_Task) {
        if (hub.showRedPoint_Task) {
            track("16_0_4");
            m_quickItem_Task->setRedTip(QStringLiteral("$") + hub.task_curCredit);
        } else {
            m_quickItem_Task->hiddenRedTip();
        }
    }
    if (hub.showRedPoint_Task || hub.isNoWelfare) showTaskMask();
}

void QuickView::nfc_CollectCard_Update()
{
    if (!m_quickItem_Card) return;
    const LTPublicData& hub = LTPublicData::sharedData();
    if (hub.showRedPoint_collectCard) {
        m_quickItem_Card->setRedTip(QStringLiteral("$") + hub.collectCard_curCredit);
        track("15_3_18");
    } else {
        m_quickItem_Card->hiddenRedTip();
    }
}

// ---- login and logout

void QuickView::nfc_Login()
{
    showMask();
    screenResize();
    beginTimer();
    reqQuickButtons();
}

void QuickView::nfc_Register()
{
    showMask();
    beginTimer();
}

void QuickView::nfc_Logout()
{
    m_topShow = true;
    // Unfolds the bar to its default height. It shuts marks only when folding, hence the separate
    // closeMask below.
    configTopShow();
    clearTimer();
    closeMask();
}

// ---- coach marks

void QuickView::showMask()
{
    if (!LTUser::hasLogin()) return;
    showSignMask();
    showTaskMask();
    // Marks already showing are skipped by the two calls above, so their place is brought up to
    // date here.
    screenResize();
}

void QuickView::showSignMask()
{
    // The mark needs its cell, an unfolded bar and a parent to lie on. Called too early it does
    // nothing, and a later showMask tries again.
    if (!MaskGuide::notShow(13) || !m_quickItem_Sign || !m_topShow || !parentWidget()) return;
    if (m_mask0 && m_mask0->showing()) return;
    // Made once and used again after it was shut. The frame is updated before each showing, as the
    // cell may have moved or changed.
    if (!m_mask0) {
        m_mask0 = TaskMaskView::showAMV_arrowD(lsk("LSK_12_2"), lsk("LSK_5_46"), -42, 0, m_quickItem_Sign, parentWidget());
        m_mask0->isTaskMask = false;
        m_mask0->typ = 13;
    }
    m_mask0->updateFrameWithTarger(m_quickItem_Sign, parentWidget());
    m_mask0->show();
}

void QuickView::showTaskMask()
{
    const LTPublicData& hub = LTPublicData::sharedData();
    // Tested before anything else, so a mark that is already up is shut when there is no welfare.
    if (hub.isNoWelfare) {
        if (m_mask1) m_mask1->shut();
        return;
    }
    QWidget* panel = hub.productView;
    // Beyond what the sign mark asks for, there must be an open task credit, and the mark lies on
    // productView, not on this view's parent.
    if (!MaskGuide::notShow(14) || !m_quickItem_Task || !m_topShow || !hub.showRedPoint_Task || !panel) return;
    if (m_mask1 && m_mask1->showing()) return;
    if (!m_mask1) {
        m_mask1 = TaskMaskView::showAMV_arrowL(lsk("LSK_11_2"), lsk("LSK_5_46"), 0, -9, m_quickItem_Task, panel);
        m_mask1->isTaskMask = false;
        m_mask1->typ = 14;
    }
    m_mask1->updateFrameWithTarger(m_quickItem_Task, panel);
    m_mask1->show();
}

TaskMaskView* QuickView::makeDreamPlanMask()
{
    QWidget* panel = LTPublicData::sharedData().productView;
    // Returns null until both the button's cell and the panel exist, so callers must check the
    // result.
    if (!m_quickItem_DreamPlan || !panel) return nullptr;
    auto* mask = TaskMaskView::showAMV_arrowU(lsk("LSK_15_25"), lsk("LSK_15_26"), -39, -20, m_quickItem_DreamPlan, panel);
    mask->typ = 15;
    mask->amv_style = 2;
    QPointer<QuickView> self(this);
    mask->btnBlock = [self] { if (self) self->click_DreamPlanItem(); };
    mask->configView();
    return mask;
}

void QuickView::nfc_ShowDreamPlanMask()
{
    // Keeps an existing mark. If none could be made, the next notification tries again.
    if (!m_mask_DreamPlan) m_mask_DreamPlan = makeDreamPlanMask();
    if (m_mask_DreamPlan) m_mask_DreamPlan->show();
}

void QuickView::showAgain_mask_DreamPlan()
{
    if (!m_mask_DreamPlan || !m_mask_DreamPlan->showing()) return;
    // A visible mark is made anew from the present cell, panel and language instead of being
    // moved. A shut one is left alone by the check above.
    delete m_mask_DreamPlan.data();
    m_mask_DreamPlan = makeDreamPlanMask();
    if (m_mask_DreamPlan) m_mask_DreamPlan->show();
}

void QuickView::click_DreamPlanItem()
{
    // Reads the link at the time of the click, so it follows whatever record the cell holds then.
    if (m_quickItem_DreamPlan && m_quickItem_DreamPlan->mo()) SchemeCenter::schemeWithStr(m_quickItem_DreamPlan->mo()->link);
}

TaskMaskView* QuickView::mask0() const { return m_mask0; }
TaskMaskView* QuickView::mask1() const { return m_mask1; }
TaskMaskView* QuickView::mask_DreamPlan() const { return m_mask_DreamPlan; }

void QuickView::closeMask()
{
    // Shut marks are kept, so that they can be shown again without being made anew.
    for (TaskMaskView* m : {m_mask0.data(), m_mask1.data(), m_mask_DreamPlan.data()})
        if (m && m->showing()) m->shut();
}

void QuickView::screenResize()
{
    if (m_mask0 && m_mask0->showing() && m_quickItem_Sign) TaskMaskView::calucateMask(m_mask0, m_quickItem_Sign);
    // Only the sign and task marks are moved here; the dream plan mark is rebuilt by
    // showAgain_mask_DreamPlan.
    if (m_mask1 && m_mask1->showing() && m_quickItem_Task) TaskMaskView::calucateMask(m_mask1, m_quickItem_Task);
}

// ---- language and theme

void QuickView::updateMaskLanguage()
{
    // A mark made earlier and shut for now shows again later: each one is reworded, shown or not.
    const auto reword = [](TaskMaskView* mask, const char* text, const char* button) {
        if (!mask) return;
        mask->btnText = lsk(button);
        mask->updateLabText(lsk(text));
    };
    reword(m_mask0, "LSK_12_2", "LSK_5_46");
    reword(m_mask1, "LSK_11_2", "LSK_5_46");
    // A visible dream plan mark gets its new words by being rebuilt in the next call, so only a
    // shut one is reworded.
    if (m_mask_DreamPlan && !m_mask_DreamPlan->showing()) reword(m_mask_DreamPlan, "LSK_15_25", "LSK_15_26");
    showAgain_mask_DreamPlan();
}

void QuickView::changeLanguage()
{
    m_titLab->setText(lsk("LSK_5_96"));
    updateMaskLanguage();
    // The button titles come with the records, not from the local texts, so they are asked for
    // again.
    reqQuickButtons();
}

void QuickView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(this, t.White_MainBG());
    setLt_bgColor(m_contentView, t.White_MainBG());
    setLt_bgColor(m_headView, t.Light1_BG());
    for (QWidget* line : {m_headLine, m_hline, m_vline}) setLt_bgColor(line, t.Line_BG());
    m_titLab->setTextColor(t.Medium2_Title());
    // The cells and lines must exist by now, which is why createView calls this only near its end.
    for (QuickItem* cell : m_items) cell->changeThemeColor();
    configIcon_topShowBtn();
}
