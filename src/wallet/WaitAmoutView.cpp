/*
 * Shows three stacked pages under a row of tabs and feeds them from one account summary. Start-up,
 * login, a tab change while shown, a language change and the module notification lead to
 * reqWaitInfo, which keeps one request in flight; its reply runs through configData, which updates
 * the pages and fits the tabs. Logout drops the pending reply and empties the pages, and login
 * starts afresh.
 */
#include "wallet/WaitAmoutView.h"
#include "foundation/Shorthands.h"

#include "wallet/WaitAmountHisView.h"
#include "wallet/WaitAmountNorView.h"
#include "wallet/WaitAmountPersonalView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "model/WaitAmountInfoMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QFontMetricsF>
#include <QPointer>

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
const char* const kTabEvents[3] = {"29_0_5", "29_0_6", "29_0_7"};
} // namespace

QString WaitAmoutView::redPersonalKey() { return QStringLiteral("%1_%2").arg(QStringLiteral("red_Personal_Key"), LTUser::userId()); }

WaitAmoutView::WaitAmoutView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("WaitAmoutView"));
    createView();
    changeThemeColor();
    reqWaitInfo();
    QPointer<WaitAmoutView> self(this);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [self](const Notification&) { if (self) self->logoutAction(); });
    nc.addObserver(this, NFCK_Update_RecreditModule, [self](const Notification&) { if (self) self->reqWaitInfo(); });
    nc.addObserver(this, NFCK_Login, [self](const Notification&) { if (self) self->loginAction(); });
}

WaitAmoutView::~WaitAmoutView() { NotificationCenter::defaultCenter().removeObserver(this); }

void WaitAmoutView::createView()
{
    m_selIdx = 0;
    firstLoad = true;
    // Runs before the buttons exist: it fills tits for the loop below, while its own retitling
    // loop finds no buttons.
    confitTitles();
    topView = new QWidget(this);
    QPointer<WaitAmoutView> self(this);
    for (int i = 0; i < 3; ++i) {
        auto* btn = new LTPushButton(topView);
        btn->setImagePosition(LTPushButton::NoImage);
        setATag(btn, kBtnTag + i);
        setFrame(btn, QRectF(i * btnW, btnY, btnW, btnH));
        btn->setTitle(tits.at(i));
        btn->setFont(NSFont_LT::lt_autoFont(16));
        btn->setAction([self, i](QWidget*) { if (self) self->btnAction(i); });
        btns.append(btn);
    }
    personalBtn = btns.at(1);
    hisBtn = btns.at(2);
    cv = new QWidget(this);
    const QRectF box(0, 0, std::max(0.0, width() - 24.0), std::max(0.0, height() - topH - 24.0));
    norView = new WaitAmountNorView(box, cv);
    personalView = new WaitAmountPersonalView(box, cv);
    hisView = new WaitAmountHisView(box, cv);
    for (QWidget* page : {static_cast<QWidget*>(norView), static_cast<QWidget*>(personalView), static_cast<QWidget*>(hisView)}) page->hide();
    configSubsFrame();
    configTopSpecialBtn(false);
    setSelIdx(0);
}

void WaitAmoutView::confitTitles()
{
    kTopTitles = {WQLanguage::ltLocalizedStr(QStringLiteral("LSK_18_1")), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_18_2")),
                  WQLanguage::ltLocalizedStr(QStringLiteral("LSK_18_3"))};
    tits = kTopTitles;
    for (int i = 0; i < btns.size() && i < tits.size(); ++i) btns.at(i)->setTitle(tits.at(i));
    // The dot sits beside the title text, so a new title width has to move it.
    configRed_Personal();
}

void WaitAmoutView::configSubsFrame()
{
    setFrame(topView, QRectF(0, 0, width(), topH));
    const QRectF box(12, topH + 12, std::max(0.0, width() - 24.0), std::max(0.0, height() - topH - 24.0));
    setFrame(cv, box);
    for (QWidget* page : {static_cast<QWidget*>(norView), static_cast<QWidget*>(personalView)})
        if (page) setFrame(page, QRectF(0, 0, box.width(), box.height()));
    if (hisView) {
        setFrame(hisView, QRectF(0, 0, width() - 24, height() - 54));
        hisView->configSubsFrame();
    }
}

void WaitAmoutView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configSubsFrame();
}

// ---------------------------------------------------------------- tabs

void WaitAmoutView::btnSel(LTPushButton* btn, bool sel)
{
    if (!btn) return;
    btn->setContentTintColor(theme().isDay() ? QColor(0x25, 0x2C, 0x58) : QColor(0xF2, 0xF4, 0xF7));
    lt_setBgImgCovering(btn, sel ? (theme().isDay() ? QStringLiteral("web_tab_bg") : QStringLiteral("B_web_tab_bg")) : QString());
    btn->setLtSelected(sel);
}

void WaitAmoutView::setSelIdx(int idx)
{
    // Deselecting comes first, so choosing the current tab again still leaves it selected.
    if (m_selIdx >= 0 && m_selIdx < btns.size()) btnSel(btns.at(m_selIdx), false);
    m_selIdx = idx;
    if (idx >= 0 && idx < btns.size()) btnSel(btns.at(idx), true);
    showContentView(idx);
}

void WaitAmoutView::showContentView(int idx)
{
    norView->setVisible(idx == 0);
    // A hidden panel just switches pages; a shown one also asks for a new summary with each
    // switch.
    if (showing) {
        norView->setShowing(idx == 0);
        reqWaitInfo();
    }
    personalView->setVisible(idx == 1);
    hisView->setVisible(idx == 2);
}

void WaitAmoutView::btnAction(int idx)
{
    setSelIdx(idx);
    if (idx >= 0 && idx < 3) TrackManager::track(QLatin1String(kTabEvents[idx]));
    // A tab press marks the dot as seen; configData and showView open this tab through setSelIdx,
    // which leaves the dot alone.
    if (idx == 1) hideRed_Personal();
}

void WaitAmoutView::configTopSpecialBtn(bool showSpecial)
{
    personalBtn->setVisible(showSpecial);
    const QRectF tab1 = frame(personalBtn);
    // The hidden tab keeps its frame, so the history button can take its place: x is 162 without
    // the special tab and 324 with it.
    setLt_x(hisBtn, showSpecial ? tab1.right() : tab1.x());
}

// isHidden reads the dot's own flag, so the answer stays true while the whole panel is hidden.
bool WaitAmoutView::redPointShown() const { return redPoint && !redPoint->isHidden(); }

void WaitAmoutView::configRed_Personal()
{
    const bool show = LTUser::hasLogin() && NSString_LTABStr::lt_emptyString(NSUserDefaults_LT::lt_objFoKey(redPersonalKey()))
                      && mo && mo->showSpecialWelfare();
    if (!show) {
        if (redPoint) redPoint->hide();
        return;
    }
    if (!redPoint) {
        redPoint = new QWidget(topView);
        lt_layerRadius(redPoint, 3, theme().Red_Title());
    }
    const double w = std::min(QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(tits.value(1)), btnW);
    // A title 60 wide in the middle tab is centred at 243, so the dot starts at 243 + 30 + 3 =
    // 276; a title wider than the tab counts as 162.
    setFrame(redPoint, QRectF(1.5 * btnW + w / 2 + 3, btnY + 6, 6, 6));
    redPoint->show();
    redPoint->raise();
}

void WaitAmoutView::hideRed_Personal()
{
    if (redPoint) redPoint->hide();
    if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), redPersonalKey());
}

// ---------------------------------------------------------------- summary

void WaitAmoutView::reqWaitInfo()
{
    if (!LTUser::hasLogin()) return;
    // Several triggers during one request lead to a single repeat, because they set the same flag.
    if (isReq) {
        // Asked again once the reply is in, so a push or a claim never leaves a stale summary.
        m_reqAgain = true;
        return;
    }
    isReq = true;
    m_reqAgain = false;
    const auto ticket = m_summaryGuard.next(this);
    RequestCenter::reqWaitMainInfo(ticket.wrap([this](const LTResponse& r) {
        hideLoadingView(this);
        // Cleared, and m_reqAgain copied, before configData, since its switch to the special tab
        // can call reqWaitInfo, which starts a request and resets m_reqAgain.
        isReq = false;
        const bool again = m_reqAgain;
        if (r.success()) configData(r.resDict());
        // Also while hidden (the request at start-up, a push). A lost session is not this panel's
        // to report: the account reply ends it and the login window tells the user.
        else if (!LTResponse::isLostSessionCode(r.code())) WindowCenter::errorReqWindow(r, QString());
        // When a repeat is due, this reply may predate the claim, so the waiting claim chain holds
        // on until the later answer. Coming after configData, the call finds the new summary
        // already in the overview.
        if (!again) norView->summaryAnswered();
        if (again) reqWaitInfo();
    }));
}

// An empty reply keeps the last summary and pages and merely fits the tabs to it again.
void WaitAmoutView::configData(const QVariantMap& dict)
{
    if (!dict.isEmpty()) {
        mo = WaitAmountInfoMO::objWithDict(dict);
        norView->setMo(mo);
        personalView->setUrl(NSString_LTABStr::lt_notemptyString(mo->specialWelfareUrl) ? mo->specialWelfareUrl : QString());
        NotificationCenter::defaultCenter().post(NFCK_WaitAmountRed, mo->claimedAmount);
        // The jump to the special tab belongs to the first non-empty summary after start or
        // logout; later replies leave the user's tab alone.
        if (firstLoad) {
            firstLoad = false;
            if (mo->tabSpecial()) setSelIdx(1);
        }
        configRed_Personal();
    }
    configTopSpecialBtn(mo && mo->showSpecialWelfare());
}

void WaitAmoutView::showView(bool show)
{
    setHidden(!show);
    // Set before setSelIdx below, because showContentView asks for data and updates the overview's
    // state only while showing is true.
    showing = show;
    if (!show) {
        norView->setShowing(false);
        return;
    }
    norView->setShowing(true);
    reqWaitInfo();
    hisView->loadData();
    configTopSpecialBtn(mo && mo->showSpecialWelfare());
    // Before the first summary mo is null and the jump is left to configData; from then on the
    // stored summary moves each opening to the special tab when it asks for that.
    if (mo && mo->tabSpecial()) setSelIdx(1);
    else TrackManager::track(QStringLiteral("29_0_2"));
}

void WaitAmoutView::logoutAction()
{
    // Nothing of the last user stays: no reply in flight lands, the history and the programme page empty.
    m_summaryGuard.invalidate();
    // The dropped reply will not clear isReq, and leaving it true would block the next user's
    // requests.
    isReq = false;
    m_reqAgain = false;
    setSelIdx(0);
    showing = false;
    firstLoad = true;
    mo.reset();
    norView->resetClaim();
    norView->setShowing(false);
    norView->setMo(nullptr);
    hisView->clearAll();
    personalView->clear();
    configTopSpecialBtn(false);
    if (redPoint) redPoint->hide();
}

void WaitAmoutView::loginAction()
{
    m_summaryGuard.invalidate();
    // With the flag cleared, reqWaitInfo sends at once for the new session instead of queuing
    // behind the dropped request.
    isReq = false;
    m_reqAgain = false;
    reqWaitInfo();
}

void WaitAmoutView::changeLanguage()
{
    confitTitles();
    reqWaitInfo();
}

void WaitAmoutView::changeThemeColor()
{
    setLt_layerColor(this, theme().Top_BG());
    setLt_layerColor(cv, theme().Top_BG());
    setLt_layerColor(topView, theme().isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x1E, 0x1F, 0x23));
    // btnSel picks tint and background by theme, so every button is redone, the selected one
    // included.
    for (int i = 0; i < btns.size(); ++i) btnSel(btns.at(i), i == m_selIdx);
    if (redPoint) lt_layerRadius(redPoint, 3, theme().Red_Title());
    norView->changeThemeColor();
    personalView->changeThemeColor();
    hisView->changeThemeColor();
}
