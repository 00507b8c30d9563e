/*
 * Shows the user's vouchers in a foldable panel and leads each one to its terms step or link.
 * Login, reload notifications and construction all go through reqCouponList to reloadCouponList,
 * which decides between cards and the empty state, sends tracking codes and picks a coach mark;
 * reloadCouponView then does the card layout. A press goes to voucherHandler and, for vouchers
 * still to be agreed, on through quan1Use to the shared m_agreement, which remembers the voucher
 * in question. The coach marks live outside the panel, so they are repositioned and deleted by
 * hand.
 */
#include "newbie/NewbieView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListMo.h"
#include "model/CouponMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "newbie/MaskGuide.h"
#include "newbie/NewbieAgreement.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/Resources.h"
#include "shell/SchemeCenter.h"
#include "ui/TolTipButton.h"
#include "wallet/CouponListView.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// Base of the card tags: the card for list index i carries 50 + i, which lets a redraw find and
// refill it.
constexpr qint64 kCardTag = 50;

// A label that runs its callback on mouse press, with any button, and ignores the press when no
// callback is set.
class Clickable final : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> click;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (click) click();
    }
};
} // namespace

NewbieView::NewbieView(const QRectF& frame, QWidget* parent) : NewbieFoldPanel(frame, parent, false)
{
    createView();
    // Created before changeLanguage, which asks it for the agreement when a user is logged in.
    m_agreement = new NewbieAgreement(this);
    changeLanguage();
    changeThemeColor();
    setIsExpend(false);
    reqCouponList();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { reqCouponList(); });
    // Clearing m_hasCoupon makes the next reload with cards count as a first arrival, so it calls
    // expendAction again. The guard is invalidated so that a list requested before logout is not
    // drawn afterwards.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        m_hasCoupon = false;
        m_listGuard.invalidate();
        expendAction();
    });
    nc.addObserver(this, NFCK_ReloadNewbie, [this](const Notification&) { reqCouponList(); });
    nc.addObserver(this, NFCK_Mask_NewNewbie, [this](const Notification&) { hasNewQuan(); });
    // If the notification carries no voucher of this type, value() yields a null pointer and
    // quan1Use keeps the voucher it already had.
    nc.addObserver(this, NFCK_Agree_NewNewbie, [this](const Notification& n) {
        quan1Use(n.object.value<std::shared_ptr<CouponListMo>>());
    });
    nc.addObserver(this, NFCK_showUserInfo, [this](const Notification&) { reloadCouponView(); });
    for (const QString& name : {NFCK_AppDidEnterFullScreen, NFCK_AppDidExitFullScreen})
        nc.addObserver(this, name, [this](const Notification&) { screenResize(); });
}

// The masks are handed an ancestor as host, so they would not go away with this panel. QPointer
// turns null if a mask is destroyed earlier, and deleting null does nothing.
NewbieView::~NewbieView()
{
    delete m_maskView.data();
    delete m_maskView_NewUser.data();
}

void NewbieView::createView()
{
    const double w = width();
    HeadStyle head;
    head.titleX = 9;
    head.titleImagePosition = LTPushButton::ImageRight;
    head.titleLineBreak = LTPushButton::LineBreakTruncatingMiddle;
    head.bottomLine = false;  // its line is the panel's own, coloured by name
    head.titleAction = [this] { helpAction(); };
    createHead(head);
    auto* line = new QWidget(this);
    // changeThemeColor finds the line by this name; the two strings must stay equal or the line
    // gets no colour.
    line->setObjectName(QStringLiteral("headLine"));
    line->setGeometry(0, 29, int(w), 1);
    createBody(234);
    m_couponTipLab = new QLabel(m_bottomView);
    m_couponTipLab->setGeometry(12, 6, int(w - 24), 18);
    m_couponTipLab->setFont(NSFont_LT::lt_autoFont(13));
    m_noneCouponView = new QWidget(m_bottomView);
    // The height of 156 is the sum of what it holds: the text ends at 12 + 108 = 120 and the 36
    // high link follows. reloadCouponView uses it as an offset.
    m_noneCouponView->setGeometry(0, 0, int(w), 156);
    m_tipLab = new QLabel(m_noneCouponView);
    m_tipLab->setWordWrap(true);
    m_tipLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipLab->setFont(NSFont_LT::lt_autoFont(16));
    m_tipLab->setGeometry(12, 12, int(w - 24), 108);
    auto* howUse = new Clickable(m_noneCouponView);
    howUse->setAlignment(Qt::AlignCenter);
    howUse->setFont(NSFont_LT::lt_autoFont(14));
    howUse->setGeometry(12, 120, int(w - 24), 36);
    howUse->setCursor(Qt::PointingHandCursor);
    howUse->click = [this] { helpAction(); };
    m_howUseLab = howUse;
}

void NewbieView::willFold() { TrackManager::track(QStringLiteral("8_1_11")); }

// With a cached summary this redraws without a request, so fresh data needs hub.couponMo replaced
// or cleared beforehand. A failed reply changes nothing.
void NewbieView::reqCouponList()
{
    auto& hub = LTPublicData::sharedData();
    if (hub.couponMo) return reloadCouponList();
    hub.reqCouponList(m_listGuard.next(this).wrap([this](const LTResponse& r) {
        if (r.success()) reloadCouponList();
    }));
}

// Scans the vouchers once for two facts, whether one may be shown and whether one is marked new,
// then updates the panel from them. With nobody logged in it stops early, after resetting
// m_sentNone so the empty-state code can be sent again.
void NewbieView::reloadCouponList()
{
    const auto& mo = LTPublicData::sharedData().couponMo;
    bool cards = false, fresh = false;
    if (mo) {
        for (const auto& voucher : mo->voucherList) {
            if (!voucher) continue;
            cards = cards || voucher->showCoupon();
            fresh = fresh || voucher->isNewIcon;
        }
    }
    if (!LTUser::hasLogin()) {
        m_sentNone = false;
        return reloadH();
    }
    // The old value is kept because only the change from no cards to cards triggers expendAction;
    // later reloads leave the fold state to the user.
    const bool had = m_hasCoupon;
    m_hasCoupon = cards;
    m_noneCouponView->setVisible(!cards);
    if (m_isExpend) reloadCouponView();
    if (cards && !had) {
        expendAction();
        reloadCouponView();
    }
    if (!cards) {
        if (!m_sentNone) TrackManager::track(QStringLiteral("8_1_2"));
        m_sentNone = true;
        return reloadH();
    }
    // The first-time mark takes precedence: while notShow(0) holds, a new voucher does not bring
    // up the second mark in the same pass.
    if (MaskGuide::notShow(0)) {
        TrackManager::track(QStringLiteral("8_1_1"));
        hasFirstCouponQuan();
    } else if (fresh) {
        hasNewQuan();
    }
    reloadH();
}

// Places the cards and sizes the body to fit. With coupons the cards start under the tip line;
// without, the card container moves below the empty state and starts at 0.
void NewbieView::reloadCouponView()
{
    const auto& mo = LTPublicData::sharedData().couponMo;
    const CouponListMo::List list = mo ? mo->voucherList : CouponListMo::List();
    m_couponTipLab->setVisible(m_hasCoupon);
    if (!m_couponView) m_couponView = new QWidget(m_bottomView);
    const double top = m_hasCoupon ? 0 : m_noneCouponView->height();
    // QRect::bottom() is y + height - 1, hence the + 1: the tip at 6 with height 18 has bottom 23,
    // so the first card starts at 24.
    double y = m_hasCoupon ? m_couponTipLab->geometry().bottom() + 1 : 0;
    const double w = width();
    // Runs over at least 20 slots, so that when the list gets shorter the cards left from before
    // are hidden: with 3 vouchers, slots 3 to 19 are checked.
    for (qsizetype i = 0; i < std::max<qsizetype>(list.size(), 20); ++i) {
        auto* card = qobject_cast<CouponListView*>(NSView_SaveImg::viewWithATag(m_couponView, kCardTag + i));
        if (i >= list.size()) {
            if (card) card->hide();
            continue;
        }
        const auto& voucher = list.at(i);
        // Type 3 has no card in this panel and takes up no height.
        if (!voucher || voucher->voucherType == 3) continue;
        if (!card) {
            card = new CouponListView(QRectF(12, y, w - 24, 60), m_couponView);
            NSView_SaveImg::setATag(card, kCardTag + i);
            card->setCouponWinShowAction([this](const std::shared_ptr<CouponListMo>& v) { voucherHandler(v); });
        }
        card->setMo(voucher);
        card->move(12, int(y));
        y += card->height() + 6;
        card->show();
        card->configTolTip();
    }
    m_couponView->setGeometry(0, int(top), int(w), int(y));
    // Two cards 60 high give y = 24 + 2 * 66 = 156, and with top 0 that is the body height. The
    // body is sized before reloadH runs.
    NSView_SaveImg::setLt_h(m_bottomView, top + y);
    reloadH();
}

void NewbieView::helpAction()
{
    TrackManager::track(QStringLiteral("8_1_8"));
    m_agreement->showTerms();
}

// A null voucher means "use the one already stored", which is how voucherHandler calls it. What
// follows depends on receiveNewbie: either the voucher window opens or the agreement is requested
// first.
void NewbieView::quan1Use(const std::shared_ptr<CouponListMo>& voucher)
{
    if (voucher) m_agreement->newbieMo = voucher;
    if (NewbieAgreement::receiveNewbie()) m_agreement->showNewbieWin(m_agreement->newbieMo);
    else m_agreement->reqNewbieAgreement(true);
}

// Status 1 starts the terms step here and status 4 opens the voucher's link; other values do
// nothing. Types 1 and 2 add their own tracking under status 4, and type 1 also posts a
// notification before the link opens.
void NewbieView::voucherHandler(const std::shared_ptr<CouponListMo>& voucher)
{
    if (!voucher) return;
    if (voucher->status == 1) {
        static const char* const kEvents[] = {"8_1_3", "8_1_4", "8_1_5"};
        if (voucher->voucherType >= 0 && voucher->voucherType <= 2) TrackManager::track(QString::fromLatin1(kEvents[voucher->voucherType]));
        m_agreement->newbieMo = voucher;
        quan1Use(nullptr);
    } else if (voucher->status == 4) {
        if (voucher->voucherType == 1) {
            TrackManager::track(QStringLiteral("8_1_6"));
            NotificationCenter::defaultCenter().post(NFCK_MG_Quan_ShutOrderLoss);
        } else if (voucher->voucherType == 2) {
            TrackManager::track(QStringLiteral("8_1_7"));
        }
        SchemeCenter::schemeWithStr(voucher->link);
    }
}

// Climbs at most five parents and stops sooner at a top-level widget. Nesting the panel deeper or
// shallower therefore changes which widget hosts the masks.
QWidget* NewbieView::maskSuperView() const
{
    QWidget* w = const_cast<NewbieView*>(this);
    for (int i = 0; i < 5 && w->parentWidget(); ++i) w = w->parentWidget();
    return w;
}

// Shows a mark in the given slot, or just refreshes its text if one is already showing. Nothing
// happens for an isNew summary or when notShow(type) is false. The text argument is a language
// key, and changeLanguage repeats the same keys for marks that are open.
void NewbieView::showMask(QPointer<TaskMaskView>& slot, quint64 type, const char* text)
{
    const auto& mo = LTPublicData::sharedData().couponMo;
    if ((mo && mo->isNew()) || !MaskGuide::notShow(type)) return;
    if (!slot || !slot->showing()) {
        // A mask that is no longer showing is deleted before the slot is reused, since overwriting
        // the pointer alone would leave it behind in its host.
        delete slot.data();
        slot = TaskMaskView::showAMV(1, lsk(text), QString(), -6, -12, m_headView, maskSuperView());
        slot->isTaskMask = false;
        slot->typ = type;
        slot->show();
    }
    slot->updateLabText(lsk(text));
    screenResize();
}

void NewbieView::hasFirstCouponQuan() { showMask(m_maskView, 0, "LSK_8_1"); }

void NewbieView::hasNewQuan() { showMask(m_maskView_NewUser, 8, "LSK_8_13"); }

// Recomputes the marks against the head view. It runs on full screen changes and after each
// showMask, and skips slots that are empty or not showing.
void NewbieView::screenResize()
{
    for (TaskMaskView* m : {m_maskView.data(), m_maskView_NewUser.data()})
        if (m && m->showing()) TaskMaskView::calucateMask(m, m_headView);
}

void NewbieView::changeLanguage()
{
    m_titleLab->setTitle(lsk("LSK_7_1"));
    m_couponTipLab->setText(lsk("LSK_7_2"));
    m_tipLab->setText(lsk("LSK_7_9"));
    m_howUseLab->setText(lsk("LSK_7_12") + QStringLiteral(" ›"));
    if (m_agreement && LTUser::hasLogin()) m_agreement->reqNewbieAgreement(false);
    if (m_maskView) m_maskView->updateLabText(lsk("LSK_8_1"));
    if (m_maskView_NewUser) m_maskView_NewUser->updateLabText(lsk("LSK_8_13"));
}

void NewbieView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    changeFrameColor();
    if (QWidget* line = findChild<QWidget*>(QStringLiteral("headLine"))) NSView_SaveImg::setLt_bgColor(line, t.Line_BG());
    m_titleLab->setImage(Resources::image(t.curThemeIsDay() ? QStringLiteral("help") : QStringLiteral("b_help"), 2));
    m_tipLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(t.Dark_Title().name()));
    m_howUseLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(t.Blue_Title().name()));
    m_couponTipLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(t.Light_Title().name()));
    // Applies the current fold state again after the recolouring, without changing it.
    setIsExpend(m_isExpend);
}
