/*
 * Draws and runs the account panel: a header bar that folds, and below it eight money figures with
 * captions, a fund-safety badge, a guidance box and a low-margin warning. Notifications and
 * language changes lead to reqAccountInfo; its reply is stored in the shared LTPublicData and
 * configAccountInfo turns that into texts and colours for paintEvent. The rect helpers serve
 * painting, clicks and hovering alike, so a layout change belongs in them. Whatever alters the
 * body height needs configSubsFrame afterwards, which resizes the view and tells the surroundings.
 * Login, registration and logout call sessionChanged before anything else.
 */
#include "records/AccountView.h"
#include "foundation/Shorthands.h"

#include "foundation/NSString_LTABStr.h"
#include "newbie/TaskMaskView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RechargeGiftMO.h"
#include "net/DomainConfig.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "settings/SettingWindow.h"
#include "shell/ScreenFactory.h"
#include "shell/WindowCenter.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {
bool isDay() { return theme().isDay(); }

// The two columns touch: the left one runs from 18 to 18 + 102 = 120, where the right one starts.
// The gap a reader sees comes from the 6 that captionPartsIn holds back.
constexpr double kBtnX = 18, kBtnX2 = 120, kBtnW = 102, kLabH = 20, kTipH = 17, kBtnY = 41;
constexpr qint64 kGuideOrder = 6, kGuideBalance = 27, kGuideProfit = 29;

// The value of a money text, or nothing for a text that is not a number.
std::optional<int> compareWith(const QString& text, const char* bound)
{
    // The result is the sign of value against bound, so 0 means equal. Callers must handle the
    // empty result: configAccountInfo turns it into -1 for the free margin, which treats an
    // unreadable amount as below the bound.
    const Decimal value = Decimal::fromString(text);
    if (value.isNaN()) return std::nullopt;
    return value.compare(Decimal::fromString(QString::fromLatin1(bound)));
}

QColor kBalanceTradeBg() { return QColor::fromRgbF(1.0f, 156.0f / 255.0f, 0.0f, 1.0f); }
} // namespace

// The height starts at 0; the configSubsFrame call at the end of createView gives the view its
// real one.
AccountView::AccountView(QWidget* parent) : LTBaseView(QRectF(0, 0, kWidth, 0), parent)
{
    setObjectName(QStringLiteral("AccountView"));
    // Without tracking, move events arrive just while a button is held, and the hand cursor and
    // tooltips of mouseMoveEvent would not follow a plain hover.
    setMouseTracking(true);
    m_mainColor = theme().Dark_Title();
    m_subColor = theme().Medium_Title();
    m_plColor = m_mainColor;
    // The texts and colours need a value before createView, since that already runs
    // configAccountInfo by way of changeLanguage.
    m_values.fill(QStringLiteral("-"));
    m_captions.fill(QStringLiteral("-"));
    createView();
    changeThemeColor();
    Scheduler::shared().after(this, 2.0, [this] { showNetMask(); });
}

AccountView::~AccountView() = default;

// Observers are registered first, then changeLanguage fills the captions and sends the first
// account request. The one loadData asks for straight after just sets m_again if that first
// request is still out.
void AccountView::createView()
{
    auto& nc = NotificationCenter::defaultCenter();
    for (const QString& name : {NFCK_ReloadAccountInfo, NFCK_ReloadHoldList})
        nc.addObserver(this, name, [this](const Notification&) { reqAccountInfo(); });
    // A change in the open positions' profit recomputes the figures from the account already held,
    // with no request. Before the first account there is nothing to recompute.
    nc.addObserver(this, NFCK_HoldPLToReloadAccountInfo, [this](const Notification&) {
        if (LTPublicData::sharedData().accountInfo) configAccountInfo();
    });
    // sessionChanged has to come before loadData: with m_inFlight left over from the earlier
    // session, the new user's fetch would merely be queued behind a reply that gets dropped.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        sessionChanged();
        LTPublicData::sharedData().showWelfare = true;
        loadData();
        showNetMask();
        Scheduler::shared().after(this, 2.0, [this] { showNetMask(); });
    });
    nc.addObserver(this, NFCK_Register, [this](const Notification&) {
        sessionChanged();
        loadData();
        showNetMask();
    });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logout(); });
    nc.addObserver(this, NFCK_ShowWalletRedPoint, [this](const Notification&) { showRedPoint(); });
    // Once the gift window is gone the guidance box may take its turn. updateMask makes it visible
    // and measures its text, and configSubsFrame then grows the view by that measure.
    nc.addObserver(this, NFCK_NewbieGiftWin_Close, [this](const Notification&) {
        if (!needShowBalanceMask()) return;
        TrackManager::track(QStringLiteral("9_6_5"));
        updateMask();
        configSubsFrame();
    });
    nc.addObserver(this, NFCK_CreatOrderSuccess, [this](const Notification&) { closeMask(); });
    nc.addObserver(this, NFCK_UpdatePLValue, [this](const Notification&) { updatePLTip(); });
    nc.addObserver(this, NFCK_ReloadCoupons, [this](const Notification&) { reqCounponList(); });
    changeLanguage();
    loadData();
    configSubsFrame();
}

// ---------------------------------------------------------------- fetching

void AccountView::loadData()
{
    // The account is fetched whatever the recharge state. A rechargeType of -1 stops the rest,
    // while a missing offer counts as 0 and so goes on to ask for one.
    reqAccountInfo();
    auto& hub = LTPublicData::sharedData();
    const qint64 rechargeType = hub.rechargeGiftMo ? hub.rechargeGiftMo->rechargeType : 0;
    if (rechargeType == -1) return;
    reqRechargeGift();
    if (!hub.ayStatusMO) hub.reqAYStatusMO();
}

void AccountView::sessionChanged()
{
    // A reply to a request of the earlier session is dropped whole; the new session fetches anew.
    m_accountGuard.invalidate();
    // A dropped reply does not run the code that clears m_inFlight, so the flag is reset here by
    // hand; otherwise later requests would wait forever.
    m_inFlight = false;
    m_again = false;
}

// Lets one account request run at a time and folds calls made meanwhile into a single follow-up.
// With three calls during one request, m_again is set three times but one more request goes out
// after the reply, so the last state is still fetched.
void AccountView::reqAccountInfo()
{
    if (m_inFlight) {
        m_again = true;
        return;
    }
    LTPublicData::sharedData().reqAccountExpWithFinish();
    m_inFlight = true;
    m_again = false;
    // The generation is captured at sending and compared on arrival. If the login changed in
    // between, the figures are not applied, but the flag is still cleared and a queued request
    // still runs.
    const quint64 session = LTUser::sessionGeneration();
    const auto ticket = m_accountGuard.next(this);
    RequestCenter::reqHoldList(ticket.wrap([this, session](const LTResponse& response) {
        // Cleared before the reply is applied, because applying it posts notifications whose
        // observers may call reqAccountInfo again. Such a nested call starts at once and resets
        // m_again, so the check below does not send a second one.
        m_inFlight = false;
        if (session == LTUser::sessionGeneration()) applyAccountReply(response);
        if (m_again) reqAccountInfo();
    }));
}

void AccountView::applyAccountReply(const LTResponse& response)
{
    auto& hub = LTPublicData::sharedData();
    auto& nc = NotificationCenter::defaultCenter();
    if (response.success()) {
        // A successful reply that finds no user logged in is not stored, so accountInfo stays null
        // after a logout.
        if (LTUser::hasLogin()) {
            // Read before accountInfo is replaced. It limits NFCK_ReloadFirstAccountInfo to the
            // step from no account to an account; ordinary refreshes do not post it.
            const bool hadAccount = hub.accountInfo != nullptr;
            hub.accountInfo = AccountInfoMO::objWithDict(response.data());
            // A fetch sent before a close was answered keeps no position closed since.
            hub.forgetClosedHolds();
            hub.saveLocalZeroSpread();
            if (!hadAccount) nc.post(NFCK_ReloadFirstAccountInfo);
            configAccountInfo();
        }
    } else if (LTResponse::isLostSessionCode(response.code())) {
        // The login ends before the screens hear of it, so what they send as they forget the user
        // goes out without it.
        LTUser::logout();
        nc.post(NFCK_Logout);
        hub.otherLoginErrorMsg = response.message();
        WindowCenter::tokenTimeOuntAlert();
    }
    // Posted on success and on failure alike, so a listener can't take it as proof of new figures.
    nc.post(NFCK_ReloadAccount);
}

void AccountView::reqCounponList()
{
    // m_isReq holds back a second coupon request until the first is answered, whether that answer
    // is a success or not.
    if (!LTUser::hasLogin() || m_isReq) return;
    m_isReq = true;
    // The reply comes through the shared hub, which can outlive this view, so the callback checks
    // a guarded pointer instead of using this directly.
    QPointer<AccountView> self(this);
    LTPublicData::sharedData().reqCouponList([self](const LTResponse&) {
        if (self) self->m_isReq = false;
    });
}

QWidget* AccountView::rechargeMask()
{
    // Made on first use, hidden, over the account rows.
    QWidget* mask = findChild<QWidget*>(QStringLiteral("RechargeMaskView"), Qt::FindDirectChildrenOnly);
    // The width leaves 18 on both sides; max keeps it from going negative while the view is
    // narrower than 36.
    if (!mask) mask = ScreenFactory::rechargeMaskView(QRectF(18, 156, std::max(0, width() - 36), 42), this);
    return mask;
}

void AccountView::reqRechargeGift()
{
    QPointer<AccountView> self(this);
    LTPublicData::sharedData().reqRechargeGiftCycle([self](const LTResponse& response) {
        if (!self || !response.success()) return;
        const auto& offer = LTPublicData::sharedData().rechargeGiftMo;
        // The offer gives way to the low-margin warning, since both lie over the account rows.
        // configAccountInfo does the reverse and hides an offer already up when the warning
        // appears.
        if (!offer || offer->rechargeType < 2 || self->m_hasRedTip) return;
        ScreenFactory::showRechargeMask(self->rechargeMask(), offer->rechargeAmount.isEmpty() ? QStringLiteral("-") : offer->rechargeAmount,
                                        offer->giveAmount.isEmpty() ? QStringLiteral("-") : offer->giveAmount, offer->currencySymbol);
    });
}

// ---------------------------------------------------------------- binding

QColor AccountView::valueColor(int index) const { return index == 0 ? m_plColor : m_mainColor; }

// Rebuilds the texts, the profit colour and the warning state from the shared account, or dashes
// when there is none. It sends no request, so theme, caption and profit updates can call it
// freely.
void AccountView::configAccountInfo()
{
    const auto& a = LTPublicData::sharedData().accountInfo;
    // The order guide is announced from a free margin of 3 upwards: 3 gives 0 and passes, 2.99
    // gives a negative result and does not. An amount that is not a number becomes -1 and fails as
    // well.
    if (a && LTUser::hasLogin() && compareWith(a->freeMargin, "3").value_or(-1) >= 0 && WindowCenter::MaskGuide_notShow(kGuideOrder))
        NotificationCenter::defaultCenter().post(NFCK_MG_Order);
    // The old state is kept so that configRedTib runs just on a change. It resizes the view and
    // posts NFCK_AccountTipShow, which would otherwise happen on each profit update.
    const bool hadRedTip = m_hasRedTip;
    if (!a) {
        m_values.fill(QStringLiteral("-"));
        m_plColor = theme().Dark_Title();
        m_hasRedTip = false;
    } else {
        const QString pl = a->plAmount_Str();
        m_values[0] = NSString_LTABStr::realTimeProfitLossWithSymbol(pl);
        m_values[1] = NSString_LTABStr::noAddSymbolConfig(a->freeMargin_ftm());
        m_values[2] = NSString_LTABStr::noAddSymbolConfig(NSString_LTABStr::fmtStr_round_s2(a->equity));
        m_values[3] = NSString_LTABStr::noAddSymbolConfig(a->useMargin_ftm());
        m_values[4] = NSString_LTABStr::noAddSymbolConfig(a->balance_ftm());
        m_values[5] = a->marginRatio_fmt();
        m_values[6] = u'$' + a->quickMargin_ftm();
        const QString credit = a->voucherAmount_ftm();
        m_values[7] = u'$' + (credit.isEmpty() ? QStringLiteral("-") : credit);
        // The sign is read from the formatted text, so a minus anywhere in it gives red. The
        // numeric check below then overrides the colour for exactly zero; a text that is not a
        // number gives no result, which does not equal 0, and keeps the colour chosen here.
        m_plColor = m_values[0].contains(u'-') ? theme().Red_Title() : theme().Green_Title();
        if (compareWith(pl, "0") == 0) m_plColor = theme().Dark_Title();
        m_hasRedTip = a->hasRedTip_fmt();
    }
    if (hadRedTip != m_hasRedTip) configRedTib();
    if (m_hasRedTip) {
        // Looked up by name rather than through rechargeMask(), which would create the mask merely
        // to hide it.
        if (QWidget* mask = findChild<QWidget*>(QStringLiteral("RechargeMaskView"), Qt::FindDirectChildrenOnly)) mask->hide();
    }
    reloadBalanceMask();
    update();
}

void AccountView::updatePLTip()
{
    // The first caption depends on the net-value setting as well as the language, so it is set
    // here and not with the others in changeLanguage.
    m_captions[0] = SettingWindow::isNetValue() ? lsk("LSK_10_19") : lsk("LSK_3_80");
    configAccountInfo();
}

void AccountView::configRedTib()
{
    if (!m_hasRedTip) {
        // The zero height is what paintEvent tests before it draws the box.
        m_redTipFrame = QRectF(12, 290, 216, 0);
    } else {
        const QFontMetricsF fm(NSFont_LT::lt_autoFont(12));
        // The wrap width of 204 must match paintEvent, which insets the 216-wide box by 6 on each
        // side. The extra 20 covers its insets of 9 above and 3 below and leaves 8 spare.
        const double h = fm.boundingRect(QRectF(0, 0, 216 - 12, 1000), Qt::TextWordWrap, m_redText).height();
        m_redTipFrame = QRectF(12, kBarH + bodyHeight() - 72, 216, h + 20);
    }
    configSubsFrame();
    NotificationCenter::defaultCenter().post(NFCK_AccountTipShow, m_topShow);
}

// ---------------------------------------------------------------- guidance

bool AccountView::needShowBalanceMask() const
{
    // All three must hold: a user, the steering flag, and a guide not yet marked as shown.
    // closeMask clears the flag and, for a logged-in user, sets the mark.
    return LTUser::hasLogin() && LTPublicData::sharedData().cashSteerFlag && WindowCenter::MaskGuide_notShow(kGuideBalance);
}

void AccountView::reloadBalanceMask()
{
    // This changes what bodyHeight returns, and with it the place of figures 6 and 7 and of the
    // warning.
    m_balanceVisible = needShowBalanceMask();
    if (!m_balanceVisible) return;
    TrackManager::track(QStringLiteral("8_13_6"));
    const auto& a = LTPublicData::sharedData().accountInfo;
    const QString balance = a ? a->balance_ftm() : QString();
    m_balanceMsg = WQLanguage::localizedStr(QStringLiteral("LSK_8_16"), {balance.isEmpty() ? QStringLiteral("-") : u'$' + balance});
    m_balanceBtn = lsk("LSK_14_13");
    const double boxW = kWidth - 36;
    // The text is measured at the box width less 45, the same width paintEvent draws it in. If the
    // two differ, the wrapped lines no longer fit the height reserved for them.
    m_balanceMsgH = QFontMetricsF(NSFont_LT::lt_autoFont(16)).boundingRect(QRectF(0, 0, boxW - 45, 1000), Qt::TextWordWrap, m_balanceMsg).height();
}

void AccountView::updateMask()
{
    reloadBalanceMask();
    if (m_netMask && m_netMask->showing()) m_netMask->updateLabText(lsk("LSK_8_20"));
}

void AccountView::closeMask()
{
    TrackManager::track(QStringLiteral("8_13_7"));
    LTPublicData::sharedData().cashSteerFlag = false;
    m_balanceVisible = false;
    // The mark is stored just while a user is logged in; the cleared flag hides the box in either
    // case.
    if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(true, WindowCenter::MaskGuide_keyWithType(kGuideBalance));
    configSubsFrame();
}

void AccountView::showNetMask()
{
    // The mark is made at most once per view. Login calls this twice, at once and after 2 seconds,
    // and a call that finds it made or not needed just refreshes the profit caption.
    if (!m_netMaskMade && WindowCenter::MaskGuide_notShow(kGuideProfit) && !SettingWindow::isNetValue()) {
        // The coach mark lives over the main window's content and points at the profit caption.
        m_netMaskMade = true;
        auto* anchor = new QWidget(this);
        // The anchor lies right over the caption, so it lets mouse events through to the panel.
        anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
        // On the caption as painted, below the header bar.
        anchor->setGeometry(captionBox(0).toRect());
        m_netMask = TaskMaskView::showAMV_arrowR(lsk("LSK_8_20"), QString(), -6, -12, anchor, window());
        m_netMask->isTaskMask = false;
        m_netMask->typ = quint64(kGuideProfit);
        m_netMask->show();
    }
    updatePLTip();
}

// ---------------------------------------------------------------- entries

void AccountView::postScrollToEnd() { NotificationCenter::defaultCenter().post(NFCK_RV_ScrollToEnd); }

void AccountView::showAccountRuleWin()
{
    TrackManager::track(QStringLiteral("21_1_4"));
    WindowCenter::webWindowWithUrl(DomainConfig::sharedData().static_domain_url() + QStringLiteral("vantropcstatic/myaccount/index.html#/"), QString());
}

void AccountView::showSafeRuleWin()
{
    TrackManager::track(QStringLiteral("21_1_1"));
    QToolTip::hideText();
    WindowCenter::showSecurityWindow();
    postScrollToEnd();
}

void AccountView::rechargeAction()
{
    TrackManager::track(QStringLiteral("7_1_2"));
    TrackManager::track(QStringLiteral("21_1_2"));
    WindowCenter::showRechargeWindow(QStringLiteral("pc_account"));
}

void AccountView::showWalletWindow()
{
    TrackManager::track(QStringLiteral("21_1_3"));
    TrackManager::track(QStringLiteral("22_3_1"));
    WindowCenter::showWalletInfoWindow();
    // The notification follows the window call, so an observer registered by that call can still
    // receive it. It is sent only when the red point led the user here, and the point is cleared
    // afterwards.
    if (m_redPointShown) {
        TrackManager::track(QStringLiteral("22_1_1"));
        NotificationCenter::defaultCenter().post(NFCK_Wallet_RechargeIdx);
    }
    m_redPointShown = false;
    update();
}

void AccountView::showRedPoint()
{
    m_redPointShown = true;
    update();
}

void AccountView::showBalanceTradeOrderWin()
{
    TrackManager::track(QStringLiteral("8_13_8"));
    WindowCenter::showBalanceTradeOrderWin();
}

void AccountView::topBarShowAction()
{
    // The state flips first because the notification, bodyHeight's use in configSubsFrame and
    // painting all depend on it. Scrolling is asked for last, once the view has its new height.
    m_topShow = !m_topShow;
    update();
    NotificationCenter::defaultCenter().post(NFCK_AccountTipShow, m_topShow);
    configSubsFrame();
    postScrollToEnd();
}

void AccountView::logout()
{
    sessionChanged();
    // Cleared before configAccountInfo, which then sees no change in the warning and skips
    // configRedTib; that is why the frame is reset by hand.
    m_hasRedTip = false;
    m_redTipFrame = QRectF(12, 290, 216, 0);
    auto& hub = LTPublicData::sharedData();
    hub.showWelfare = false;
    // Must be null before configAccountInfo runs below, since that is what turns the figures back
    // into dashes.
    hub.accountInfo = nullptr;
    hub.zeroSpread = nullptr;
    hub.excludeCodes.clear();
    hub.specialCodes.clear();
    hub.vipInfoMo = nullptr;
    hub.ayStatusMO = nullptr;
    hub.spreadType = QStringLiteral("0");
    m_redPointShown = false;
    configAccountInfo();
    if (QWidget* mask = findChild<QWidget*>(QStringLiteral("RechargeMaskView"), Qt::FindDirectChildrenOnly)) mask->hide();
}

// ---------------------------------------------------------------- layout

double AccountView::bodyHeight() const
{
    // The guidance box pushes the lower part down. With a message up to 18 high the box is 6 + 62
    // = 68, so the body grows by 74.
    return kBodyH + (m_balanceVisible ? balanceMaskRect().height() + 6 : 0);
}

QRectF AccountView::valueRect(int index) const
{
    // Figures 6 and 7 are measured from the bottom, so they move down when the guidance box opens.
    // The others count from the top: index 3 is in the right column of the second row, at x 120
    // and y 41 + 52 = 93.
    if (index >= 6) return QRectF(index == 6 ? kBtnX : kBtnX2, bodyHeight() - 53, kBtnW, kLabH);
    return QRectF(index % 2 == 0 ? kBtnX : kBtnX2, kBtnY + 52 * (index / 2), kBtnW, kLabH);
}

QRectF AccountView::captionRect(int index) const
{
    if (index >= 6) return QRectF(index == 6 ? kBtnX : kBtnX2, bodyHeight() - 33, kBtnW, kTipH);
    return QRectF(index % 2 == 0 ? kBtnX : kBtnX2, kBtnY + 20 + 52 * (index / 2), kBtnW, kTipH);
}

AccountView::CaptionParts AccountView::captionParts(int index) const
{
    // A caption too long for its box steps its font down, to no less than 8, before it is cut.
    const int full = NSFont_LT::autoSize(14);
    CaptionParts parts;
    for (int size = full; size >= 8; --size) {
        // The first try scales 14 through lt_autoFont; the smaller sizes step down from the
        // already scaled number and go through lt_fontSize instead.
        parts = captionPartsIn(index, size == full ? NSFont_LT::lt_autoFont(14) : NSFont_LT::lt_fontSize(size));
        if (!parts.cut) break;
    }
    return parts;
}

AccountView::CaptionParts AccountView::captionPartsIn(int index, const QFont& font) const
{
    const QFontMetricsF fm(font);
    // A caption stops 6 short of its box, so a left one never runs into the right one.
    const double box = captionRect(index).width() - 6;
    CaptionParts parts;
    parts.font = font;
    // Captions 4 and 7 hold a link with an arrow and are fitted in two parts below. The others are
    // one text, and cut tells whether it lost anything.
    if (index != 4 && index != 7) {
        const QString& full = m_captions.at(size_t(index));
        parts.head = fm.elidedText(full, Qt::ElideRight, box);
        parts.cut = parts.head != full;
        return parts;
    }
    // The link and its arrow keep their room; the plain part before them gives way first.
    const QString head = index == 4 ? lsk("LSK_3_83") + QStringLiteral("  ") : QString();
    const QString link = index == 4 ? lsk("LSK_5_44") + u' ' : m_captions[7];
    // The box is 102 - 6 = 96 wide, and the arrow's room comes off before the link is fitted.
    const double linkRoom = box - kArrowW;
    parts.link = NSString_LTABStr::lt_advance(link, font) <= linkRoom ? link : fm.elidedText(link, Qt::ElideRight, linkRoom);
    const double headRoom = linkRoom - NSString_LTABStr::lt_advance(parts.link, font);
    if (NSString_LTABStr::lt_advance(head, font) <= headRoom) {
        parts.head = head;
    } else {
        // Cut the plain part and keep a blank before the link.
        const QString cut = fm.elidedText(head.trimmed(), Qt::ElideRight, headRoom - fm.horizontalAdvance(u' '));
        // A remainder of nothing but the ellipsis says nothing to the reader, so the plain part is
        // dropped and the link starts at the left.
        parts.head = cut.isEmpty() || cut == QStringLiteral("…") ? QString() : cut + u' ';
    }
    parts.cut = parts.head != head || parts.link != link;
    return parts;
}

QRectF AccountView::noteBtnRect() const
{
    // Measured with the font paintEvent uses for the title, so the icon sits 6 behind its last
    // letter in each language.
    const double titleW = NSString_LTABStr::lt_advance(m_title, NSFont_LT::lt_autoMediumFontSize(18));
    return QRectF(12 + titleW + 6, 9, 12, 12);
}

QRectF AccountView::safeRect() const
{
    // The text is capped at 70% of the view width. It starts 24 inside the badge, past the 18-wide
    // icon, which leaves it t + 9 of room.
    const double t = std::min(NSString_LTABStr::lt_advance(m_safeText, NSFont_LT::lt_autoFont(14)), 0.7 * width());
    return QRectF(15, 12, 21 + t + 9 + 3, 18);
}

QRectF AccountView::balanceMaskRect() const
{
    const double boxW = kWidth - 36;
    const double btnH = 18;
    // The box holds the message, the button and their margins. A message 40 high gives 18 + 23 +
    // 40 + 3 = 84, a box of 90 in all; one 15 high gives 59 and is raised to 62.
    const double content = std::max(62.0, btnH + 23 + m_balanceMsgH + 3);
    return QRectF(18, captionRect(4).bottom(), boxW, 6 + content);
}

QRectF AccountView::balanceTradeRect() const
{
    const QRectF box = balanceMaskRect();
    const double w = std::min(NSString_LTABStr::lt_advance(m_balanceBtn, NSFont_LT::lt_autoMediumFontSize(14)), box.width() - 24) + 18;
    // The top follows the message: 18 down to the text, its height plus 3, then a gap of 4. For a
    // message 40 high the button runs from 65 to 83 in a box of 90.
    return QRectF(box.right() - 12 - w, box.y() + 6 + 12 + m_balanceMsgH + 3 + 4, w, 18);
}

QRectF AccountView::balanceCloseRect() const
{
    const QRectF box = balanceMaskRect();
    return QRectF(box.right() - 27, box.y() + 6 + 12, 15, 15);
}

void AccountView::configSubsFrame()
{
    if (m_hasRedTip) {
        // The body may have grown or shrunk since the warning was placed, so it is moved back onto
        // the divider 72 above the bottom.
        m_redTipFrame.moveTop(kBarH + bodyHeight() - 72);
    }
    const double h = m_topShow ? kBarH + bodyHeight() : kBarH;
    resize(int(width() > 0 ? width() : kWidth), int(h));
    update();
    // NFCK_PLViewChangeH goes out just when the height differs from the last one, which keeps
    // repeated calls from making the surroundings lay out again for nothing.
    if (h != m_lastH) {
        m_lastH = h;
        NotificationCenter::defaultCenter().post(NFCK_PLViewChangeH);
    }
}

void AccountView::changeLanguage()
{
    m_title = lsk("LSK_3_78");
    m_safeText = lsk("LSK_3_138");
    m_redText = lsk("LSK_3_84");
    m_captions[1] = lsk("LSK_3_81");
    m_captions[2] = lsk("LSK_3_79");
    m_captions[3] = lsk("LSK_3_43");
    // This joined text serves the tooltip; the painted caption is put together anew in
    // captionPartsIn, where its two parts are fitted apart.
    m_captions[4] = QStringLiteral("%1  %2 ").arg(lsk("LSK_3_83"), lsk("LSK_5_44"));
    m_captions[5] = lsk("LSK_3_82");
    m_captions[6] = lsk("LSK_13_4");
    m_captions[7] = lsk("LSK_3_119") + u' ';
    updatePLTip();
    if (m_hasRedTip) configRedTib();
    updateMask();
    reqAccountInfo();
    reqCounponList();
}

void AccountView::changeThemeColor()
{
    m_mainColor = theme().Dark_Title();
    m_subColor = theme().Medium_Title();
    // The profit colour depends on the figure and the theme together, so it is worked out again
    // rather than just replaced.
    configAccountInfo();
}

// ---------------------------------------------------------------- painting and clicks

void AccountView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    p.fillRect(rect(), theme().Line_BG());
    p.fillRect(QRectF(0, 0, w, kBarH), theme().Light1_BG());
    p.setFont(NSFont_LT::lt_autoMediumFontSize(18));
    p.setPen(theme().Dark_Title2());
    m_titleLine.draw(p, QRectF(12, 0, w / 2 + 60, kBarH), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.drawPixmap(noteBtnRect().toRect(), Resources::pixmap(isDay() ? QStringLiteral("note") : QStringLiteral("note1")));
    const QRectF fold = foldBtnRect();
    if (isDay()) {
        QPainterPath path;
        path.addRoundedRect(fold, 3, 3);
        p.fillPath(path, theme().White_MainBG());
    }
    const QString foldImg = QString::fromLatin1(m_topShow ? "RV_FoldUp" : "RV_FoldDown");
    p.drawPixmap(fold.toRect(), Resources::pixmap(isDay() ? foldImg : QStringLiteral("B_") + foldImg));
    if (!m_topShow) return;

    // From here on the origin is the top of the body, the coordinates the rect helpers for the
    // badge, figures and guidance box use. Clicks subtract kBarH for the same reason.
    p.translate(0, kBarH);
    const double H = bodyHeight();
    p.fillRect(QRectF(0, 0, w, H), theme().White_MainBG());
    // Fund-safety badge.
    const QRectF safe = safeRect();
    QPainterPath badge;
    badge.addRoundedRect(safe, 9, 9);
    p.fillPath(badge, theme().Medium_BG2());
    p.drawPixmap(QRectF(safe.x() + 3, safe.y(), 18, 18).toRect(), Resources::pixmap(isDay() ? QStringLiteral("safe_blue") : QStringLiteral("b_safe_blue")));
    p.setFont(NSFont_LT::lt_autoFont(14));
    p.setPen(theme().Dark_Title());
    m_safeLine.draw(p, QRectF(safe.x() + 24, safe.y(), safe.width() - 24, 18), Qt::AlignLeft | Qt::AlignVCenter, m_safeText);
    // Figures.
    for (int i = 0; i < 8; ++i) {
        p.setFont(NSFont_LT::lt_autoBoldFontSize(16));
        p.setPen(valueColor(i));
        const QRectF v = valueRect(i);
        LTElidedLine& value = m_valueLines[size_t(i)];
        value.fit(p, m_values[size_t(i)], int(v.width()));
        value.draw(p, v, Qt::AlignLeft | Qt::AlignVCenter);
        const QRectF c = captionRect(i);
        const CaptionParts parts = captionParts(i);
        p.setFont(parts.font);
        if (i == 4 || i == 7) {
            const QString& head = parts.head;
            const QString& link = parts.link;
            p.setPen(m_subColor);
            m_captionLines[size_t(i)].draw(p, c, Qt::AlignLeft | Qt::AlignVCenter, head);
            // The link starts where the painted head ends, so the painter must already carry the
            // font from captionParts. With an empty head it starts at the caption's left edge.
            const double x = c.x() + p.fontMetrics().horizontalAdvance(head);
            p.setPen(theme().Blue_Title());
            m_linkLines[i == 4 ? 0 : 1].draw(p, QRectF(x, c.y(), c.right() - x, c.height()), Qt::AlignLeft | Qt::AlignVCenter, link);
            const double ax = x + p.fontMetrics().horizontalAdvance(link);
            p.drawPixmap(QRectF(ax, c.center().y() - 3 + 1, 6, 6).toRect(), Resources::pixmap(isDay() ? QStringLiteral("BB_More1") : QStringLiteral("B_BB_More1")));
            if (i == 7 && m_redPointShown) {
                // The cap keeps the 9-wide point at least 3 inside the view's right edge when the
                // link is long.
                const double rx = std::min(ax + 9, w - 12);
                p.drawPixmap(QRectF(rx, c.y(), 9, 9).toRect(), Resources::pixmap(QStringLiteral("top_task_redpoint")));
            }
        } else {
            p.setPen(m_subColor);
            m_captionLines[size_t(i)].draw(p, c, Qt::AlignLeft | Qt::AlignVCenter, parts.head);
        }
    }
    p.fillRect(QRectF(18, H - 72, w - 36, 1), theme().Line_BG());
    // Balance guidance box.
    if (m_balanceVisible) {
        const QRectF box = balanceMaskRect();
        QPainterPath arrow;
        arrow.moveTo(box.x() + 20, box.y() + 6);
        arrow.lineTo(box.x() + 26, box.y());
        arrow.lineTo(box.x() + 32, box.y() + 6);
        p.fillPath(arrow, theme().aBlue_MaskBG());
        QPainterPath content;
        content.addRoundedRect(QRectF(box.x(), box.y() + 6, box.width(), box.height() - 6), 3, 3);
        p.fillPath(content, theme().aBlue_MaskBG());
        p.setFont(NSFont_LT::lt_autoFont(16));
        p.setPen(theme().Dark_Title());
        p.drawText(QRectF(box.x() + 12, box.y() + 18, box.width() - 45, m_balanceMsgH + 3), Qt::TextWordWrap, m_balanceMsg);
        p.drawPixmap(balanceCloseRect().toRect(), Resources::pixmap(isDay() ? QStringLiteral("DL_Closed") : QStringLiteral("B_DL_Closed")));
        const QRectF trade = balanceTradeRect();
        QPainterPath btn;
        btn.addRoundedRect(trade, 3, 3);
        p.fillPath(btn, kBalanceTradeBg());
        p.setFont(NSFont_LT::lt_autoMediumFontSize(14));
        p.setPen(theme().White_Title());
        p.drawText(trade, Qt::AlignCenter, m_balanceBtn);
    }
    // The warning's frame already includes kBarH, so the shift is undone before it is drawn. It
    // comes last to lie over the figures.
    p.translate(0, -kBarH);
    // Low-margin warning over the row of figures 6 and 7.
    if (m_hasRedTip && m_redTipFrame.height() > 0) {
        QPainterPath box;
        box.addRoundedRect(m_redTipFrame, 6, 6);
        // Opaque, so the figures under the box do not show through.
        p.fillPath(box, theme().White_MainBG());
        p.fillPath(box, theme().Red_TitleAlpha(0.08));
        p.setPen(QPen(theme().Red_TitleAlpha(0.35), 1));
        p.drawPath(box);
        p.setFont(NSFont_LT::lt_autoFont(12));
        p.setPen(theme().Red_Title());
        p.drawText(m_redTipFrame.adjusted(6, 9, -6, -3), Qt::TextWordWrap, m_redText);
    }
}

void AccountView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (foldBtnRect().contains(at)) return topBarShowAction();
    if (noteBtnRect().contains(at)) return showAccountRuleWin();
    // Folded, the body areas don't exist for clicks, though their rects can still be computed;
    // without this check a hidden link could be hit.
    if (!m_topShow || at.y() < kBarH) return postScrollToEnd();
    const QPointF in = at - QPointF(0, kBarH);
    if (safeRect().contains(in)) return showSafeRuleWin();
    if (m_balanceVisible) {
        if (balanceCloseRect().contains(in)) return closeMask();
        if (balanceTradeRect().contains(in)) return showBalanceTradeOrderWin();
    }
    if (captionRect(4).contains(in)) return rechargeAction();
    if (captionRect(7).contains(in)) return showWalletWindow();
    // A press that meets no control still asks the surroundings to scroll to the end, as the press
    // on the bar above does.
    postScrollToEnd();
}

void AccountView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const QPointF in = at - QPointF(0, kBarH);
    const bool link = foldBtnRect().contains(at) || noteBtnRect().contains(at)
        || (m_topShow && (safeRect().contains(in) || captionRect(4).contains(in) || captionRect(7).contains(in)));
    setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (noteBtnRect().contains(at)) return QToolTip::showText(event->globalPosition().toPoint(), lsk("LSK_5_120"), this);
    if (m_topShow && captionRect(6).contains(in) && !LTPublicData::sharedData().showUserInfo)
        return QToolTip::showText(event->globalPosition().toPoint(), m_captions[6], this);
    if (!m_topShow) return;
    for (int i = 0; i < 8; ++i) {
        // The position is tested first, so the costly fitting in captionParts runs just for a
        // caption under the pointer. A full text is offered only where the painted one was
        // shortened.
        if (!captionRect(i).contains(in) || !captionParts(i).cut) continue;
        return QToolTip::showText(event->globalPosition().toPoint(), m_captions.at(size_t(i)).trimmed(), this);
    }
}
