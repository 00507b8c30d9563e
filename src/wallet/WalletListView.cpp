/*
 * Shows the wallet's two totals and, under a row of segments, a two-column grid of cards. The data
 * is one wallet record shared through LTPublicData: loadData() takes it if present, otherwise
 * reqWalletInfo() asks for it and reloadView() picks it up. reloadTopView() then fills the totals
 * and lays out the segments, while reloadScroll() rebuilds the cards of the segment in curSegIdx.
 * Notifications about login, logout, coupons and orders enter the same path. A click on a
 * registration voucher may first pass through an agreement alert, whose answer is remembered per
 * user.
 */
#include "wallet/WalletListView.h"
#include "foundation/Shorthands.h"

#include "wallet/CouponAlert.h"
#include "wallet/CouponListView.h"
#include "wallet/WalletListSubView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/CouponListMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/WalletMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Wallet.h"
#include "platform/Resources.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>

namespace {

struct Segment {
    const char* title;
    const char* event;
};
// The position is the segment index used throughout: by the buttons, curSegIdx and
// walletListWithIdx(). Reordering the rows means changing those too.
const Segment kSegments[5] = {{"LSK_14_6", "22_1_2"}, {"LSK_14_7", "22_1_8"}, {"LSK_14_8", "22_1_10"},
                              {"LSK_14_9", "22_1_12"}, {"LSK_14_10", "22_1_14"}};

// A list of pointers to a derived class doesn't convert to a list of base pointers, so it is
// copied element by element. The records themselves stay shared.
template <class T>
QList<std::shared_ptr<LTBaseMO>> asBase(const QList<std::shared_ptr<T>>& list)
{
    QList<std::shared_ptr<LTBaseMO>> out;
    for (const auto& e : list) out.append(e);
    return out;
}
} // namespace

WalletListView::WalletListView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width();
    // Two equal columns with a gap of 6. At a width of 800 each is 358 wide: the left runs from 39
    // to 397, the right from 403 to 761.
    const double capW = (w - 72) / 2 - 6;
    useTipLab = new WQLabel(QRectF(39, 30, capW, 21), this);
    activateTipLab = new WQLabel(QRectF(39 + capW + 6, 30, capW, 21), this);
    useAmountLab = new WQLabel(QRectF(39, 63, capW, 33), this);
    activateAmountLab = new WQLabel(QRectF(39 + capW + 6, 63, capW, 33), this);
    for (WQLabel* l : {useTipLab, activateTipLab}) {
        l->setFont(NSFont_LT::lt_autoMediumFontSize(20));
        l->setTextAlignment(2);
    }
    for (WQLabel* l : {useAmountLab, activateAmountLab}) {
        l->setFont(NSFont_LT::lt_autoMediumFontSize(38));
        l->setTextAlignment(2);
        l->setText(QStringLiteral("$0.00"));
    }
    vline = new QWidget(this);
    vline->setGeometry(int(w / 2 - 0.5), 34, 1, 60);
    // A button used as a label, hence no action.
    expireLab = NSButton_LTInit::lt_btnWithTarget(this, nullptr);
    expireLab->setParent(this);
    expireLab->setFont(NSFont_LT::lt_autoFont(16));
    expireLab->hide();
    getBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { getAction(); });
    getBtn->setParent(this);
    getBtn->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    getBtn->hide();
    detailsView = new QWidget(this);
    for (int i = 0; i < 5; ++i) {
        auto* btn = new TolTipButton(detailsView);
        btn->setFont(NSFont_LT::lt_autoMediumFontSize(16));
        NSView_SaveImg::setTag(btn, 100 + i);
        // The index is captured by value, so each button keeps its own number after the loop ends.
        QObject::connect(btn, &QAbstractButton::clicked, this, [this, i] { segBtnAction(i); });
        segBtns.append(btn);
    }
    scroll = new QScrollArea(detailsView);
    LTThemeScrollBar::install(scroll);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Needs no parent here, since the scroll area takes ownership in setWidget().
    scrollContinerView = new QWidget;
    scroll->setWidget(scrollContinerView);
    // The empty state is itself a button: a click tries to load again.
    emptyView = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { loadData(); });
    emptyView->setParent(scrollContinerView);
    emptyView->hide();
    layoutDetails(126);

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { reqWalletInfo(); });
    // With the record dropped, reloadScroll() removes the previous user's cards and shows the
    // empty state.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        mo.reset();
        reloadTopView();
        reloadScroll();
    });
    nc.addObserver(this, NFCK_ReloadCoupons, [this](const Notification&) { reqWalletInfo(); });
    // Takes the shared record if there is one, whereas login and coupon changes go straight to a
    // new request.
    nc.addObserver(this, NFCK_WalletMo_Reload, [this](const Notification&) { loadData(); });
    nc.addObserver(this, NFCK_Wallet_RechargeIdx, [this](const Notification&) { moveRechargeWallet(); });
    // Only marks the cards as outdated; the next loadData() that finds a shared record rebuilds
    // them, whatever the segment.
    nc.addObserver(this, NFCK_CreatOrderSuccess, [this](const Notification&) { needLoadScroll = true; });
    changeLanguage();
    changeThemeColor();
    loadData();
}

WalletListView::~WalletListView()
{
    // alertView() gives the alert no parent, so Qt's ownership won't remove it with this view.
    // Deferred deletion lets a handler of the alert that is still running finish first.
    if (m_couponAlert) m_couponAlert->deleteLater();
}

// Places the segment box below the summary, with the cards under its 30-pixel button row. At a
// height of 600 and a top of 163, the box is 407 high and the scroller 377. Heights are clamped at
// 0 for a very small view.
void WalletListView::layoutDetails(double top)
{
    const double w = width();
    detailsView->setGeometry(36, int(top), int(w - 72), std::max(0, int(height() - top - 30)));
    scroll->setGeometry(0, 30, detailsView->width(), std::max(0, detailsView->height() - 30));
}

// ---------------------------------------------------------------- loading

void WalletListView::loadData()
{
    if (const auto& hubMo = LTPublicData::sharedData().walletMo) {
        mo = hubMo;
        reloadTopView();
        // The summary is refreshed each time, but segments 1, 3 and 4 keep their cards unless an
        // order has set the flag. If reloadTopView() has just moved from segment 0 to 1, that move
        // already rebuilt the cards.
        if (curSegIdx == 0 || curSegIdx == 2 || needLoadScroll) {
            needLoadScroll = false;
            reloadScroll();
        }
        return;
    }
    reqWalletInfo();
}

void WalletListView::reqWalletInfo()
{
    // The answer can arrive after the view is gone, so the callback holds a guarded pointer. A
    // failed request leaves the display as it is.
    QPointer<WalletListView> self(this);
    LTPublicData::sharedData().reqWalletInfo([self](const LTResponse& r) {
        if (self && r.success()) self->reloadView();
    });
}

void WalletListView::reloadView()
{
    // Reads the shared record rather than the response, so it relies on LTPublicData having stored
    // the new one before the callback runs.
    mo = LTPublicData::sharedData().walletMo;
    reloadTopView();
    reloadScroll();
}

// ---------------------------------------------------------------- summary and segments

void WalletListView::reloadTopView()
{
    if (!mo) {
        layoutDetails(126);
        return;
    }
    useTipLab->setText(lsk("LSK_14_2"));
    activateTipLab->setText(lsk("LSK_14_3"));
    const auto& normal = mo->normalCredit();
    // A default credit stands in for a user without a normal one, so the formatting below needs no
    // null checks. It is declared outside the expression because n refers to it until the end of
    // the method.
    CreditMo none;
    const CreditMo& n = normal ? *normal : none;
    useAmountLab->setText(QStringLiteral("$") + n.amount_fmt());
    activateAmountLab->setText(QStringLiteral("$") + n.waitReceiveAmount_fmt());
    const QPoint useCentre = useTipLab->geometry().center(), actCentre = activateTipLab->geometry().center();
    if (n.recentExpireAmount.isEmpty()) {
        expireLab->hide();
    } else {
        const QString notice = n.expiredTimeStr();
        // The text counts for at most 204, 48 is added as padding, and the whole is capped at 234.
        // A text of 150 gives 198; one of 300 gives 252, cut to 234. The tooltip carries the full
        // notice.
        const double w = std::min(234.0, std::min(204.0, NSString_LTABStr::lt_autoFitW(notice, 16)) + 48);
        expireLab->setGeometry(int(useCentre.x() - w / 2), 109, int(w), 24);
        expireLab->setAttributedTitle(n.timeAbs_wallet());
        expireLab->setToolTip(notice);
        expireLab->show();
    }
    getBtn->setTitle(lsk("LSK_14_43"));
    const QFontMetricsF fm(NSFont_LT::lt_autoBoldFontSize(16));
    // Same padding without the outer cap: a title 100 wide gives 148, and the widest possible
    // button is 252.
    const double gw = std::min(204.0, fm.horizontalAdvance(getBtn->title())) + 48;
    getBtn->setGeometry(int(actCentre.x() - gw / 2), 109, int(gw), 24);
    const QColor blue(theme().isDay() ? QStringLiteral("#2E62FF") : QStringLiteral("#4790FF"));
    NSView_SaveImg::lt_layerRadius(getBtn, 3, blue, 1, blue);
    NSButton_LTInit::lt_setTitleColor(getBtn, QColor(Qt::white));
    getBtn->setEnabled(true);
    getBtn->show();
    // The row with the notice and the button ends at 109 + 24 = 133, so the box moves down from
    // 126 to 163. The divider, starting at 34, grows to 99 to end at the same 133.
    layoutDetails(163);
    vline->resize(1, 99);
    reloadBtnsView();
}

void WalletListView::reloadBtnsView()
{
    if (!mo) return;
    // The first segment exists only while there are registration vouchers. A box 728 wide is split
    // into five buttons of 145.6 or four of 182.
    const bool withNewbie = !regVouchers().isEmpty();
    const double boxW = detailsView->width();
    const double bw = boxW / (withNewbie ? 5 : 4);
    double x = 0;
    for (int i = 0; i < segBtns.size(); ++i) {
        TolTipButton* btn = segBtns.at(i);
        btn->setTitle(lsk(kSegments[i].title));
        btn->setToolTip(btn->title());
        // Skipped before x advances, so the second button takes the left edge.
        if (i == 0 && !withNewbie) {
            btn->hide();
            continue;
        }
        btn->show();
        btn->setFrame(QRectF(x, 0, bw, 30));
        x += bw;
    }
    getBtn->setTitle(lsk("LSK_14_43"));
    selectBtnWithIdx(curSegIdx);
    // The selected segment has just been hidden, so the view moves to the next one. Going through
    // segBtnAction() rebuilds the cards too, and also records that segment's tracking event.
    if (!withNewbie && curSegIdx == 0) segBtnAction(1);
}

// Changes the selection and the button colours only; the cards are rebuilt by reloadScroll(). An
// index outside 0 to 4 keeps the present selection.
void WalletListView::selectBtnWithIdx(qint64 idx)
{
    if (idx < 0 || idx > 4) return;
    curSegIdx = idx;
    for (int i = 0; i < segBtns.size(); ++i) {
        TolTipButton* btn = segBtns.at(i);
        NSView_SaveImg::lt_layerRadius(btn, 0, theme().Line_BG5(), 0, i == idx ? theme().White_MainBG() : theme().Medium_BG2());
        NSButton_LTInit::lt_setTitleColor(btn, theme().Dark_Title());
    }
}

void WalletListView::segBtnAction(qint64 idx)
{
    // Checked before the index is used on kSegments.
    if (idx < 0 || idx > 4) return;
    TrackManager::track(QString::fromLatin1(kSegments[idx].event));
    selectBtnWithIdx(idx);
    reloadScroll();
}

void WalletListView::moveRechargeWallet() { selectBtnWithIdx(3); }

// Empty without a record, so callers only have to test for emptiness.
QList<std::shared_ptr<CouponListMo>> WalletListView::regVouchers() const
{
    return mo ? mo->regVouchers : QList<std::shared_ptr<CouponListMo>>();
}

// The index doubles as the kind passed to WalletListSubView::bindData(), which expects a
// particular record class for each, so the two must change together. Index 0 gives nothing here
// because its vouchers are of another class and come from regVouchers().
QList<std::shared_ptr<LTBaseMO>> WalletListView::walletListWithIdx(qint64 idx) const
{
    if (!mo) return {};
    switch (idx) {
    case 1: return asBase(mo->limitCredits);
    case 2: return asBase(mo->normalCredits());
    case 3: return asBase(mo->activityCredits);
    case 4: return asBase(mo->moreCredits);
    default: return {};
    }
}

// ---------------------------------------------------------------- cards

QWidget* WalletListView::voucherCard(const std::shared_ptr<CouponListMo>& voucher, const QRectF& frame, QWidget* parent)
{
    auto* card = new CouponListView(frame, parent);
    card->setMo(voucher);
    card->setCouponWinShowAction([this](const std::shared_ptr<CouponListMo>& v) { voucherAction(v); });
    return card;
}

// ---------------------------------------------------------------- registration vouchers

void WalletListView::voucherAction(const std::shared_ptr<CouponListMo>& voucher)
{
    // Status decides the path: 1 leads to the newbie window or its agreement, 4 with type 1 to the
    // order window, and the rest to the voucher's link, if it has one.
    if (!voucher) return;
    if (voucher->status == 1) {
        TrackManager::track(QStringLiteral("22_1_3"));
        // Stored before the agreement is requested, because the alert's accept handler reads it
        // later to know which voucher to show.
        newbieMo = voucher;
        if (receiveNewbie()) showNewbieWin(voucher);
        else reqNewbieAgreement(true);
        return;
    }
    if (voucher->status == 4 && voucher->voucherType == 1) {
        const auto& sel = LTPublicData::sharedData().selProductMO;
        WindowCenter::showCreateOrderWindow(sel ? sel->code : QString());
        TrackManager::track(QStringLiteral("22_1_6"));
        return;
    }
    QString title = voucher->remark;
    // Only status 4 with type 2 replaces the remark as the window's title. Other statuses keep it
    // and differ just in the tracking event.
    if (voucher->status == 4 && voucher->voucherType == 2) {
        title = lsk("LSK_5_44");
        TrackManager::track(QStringLiteral("22_1_7"));
    } else if (voucher->status != 4) {
        TrackManager::track(voucher->voucherType == 1 ? QStringLiteral("22_1_4") : QStringLiteral("22_1_5"));
    }
    // A server link opens under the trusted-origin rule of the window centre or the link handler.
    if (voucher->link.startsWith(QLatin1String("http"))) WindowCenter::webWindowWithUrl(voucher->link, title);
    else if (!voucher->link.isEmpty()) SchemeCenter::schemeWithStr(voucher->link);
}

// The key contains the user id, so accounts sharing a machine are remembered separately. Any value
// that isn't blank counts as received.
bool WalletListView::receiveNewbie() const
{
    const QVariant flag = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("receiveNewbie_%1").arg(LTUser::userId()));
    return !flag.toString().trimmed().isEmpty();
}

// Must build the same key that receiveNewbie() reads.
void WalletListView::hasReceiveNewbie()
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("receiveNewbie_%1").arg(LTUser::userId()));
}

// May be null: unlike alertView(), it never creates the alert.
CouponAlert* WalletListView::couponAlertView() const { return m_couponAlert; }

// Created on first use and then reused. The handler reads newbieMo at the moment of acceptance, so
// one alert serves whichever voucher was clicked last. It guards against a deleted view because
// the alert can briefly outlive it.
CouponAlert* WalletListView::alertView()
{
    if (!m_couponAlert) {
        m_couponAlert = new CouponAlert(QRectF(0, 0, 360, 273));
        m_couponAlert->setAcceptAction([self = QPointer<WalletListView>(this)] {
            if (!self) return;
            self->hasReceiveNewbie();
            self->showNewbieWin(self->newbieMo);
        });
    }
    return m_couponAlert;
}

void WalletListView::reqNewbieAgreement(bool fromCard)
{
    // One request at a time: further clicks are dropped until the answer comes. The flag and the
    // loading view are cleared before success is checked, so a failed request can be repeated.
    if (m_reqAgreement) return;
    m_reqAgreement = true;
    NSView_SaveImg::showLoadingView(this);
    QPointer<WalletListView> self(this);
    RequestCenter::reqVoucherPopUp([self, fromCard](const LTResponse& r) {
        if (!self) return;
        self->m_reqAgreement = false;
        NSView_SaveImg::hideLoadingView(self);
        if (!r.success()) return;
        const QVariantMap data = r.resDict();
        self->content = NSDictionary_SafeObject::stringFoKey(data, QStringLiteral("content"));
        // Already received according to the server: this is only remembered, with no alert, and
        // the next click opens the newbie window directly.
        if (NSDictionary_SafeObject::boolFoKey(data, QStringLiteral("receive"))) return self->hasReceiveNewbie();
        self->alertView()->setCode(NSDictionary_SafeObject::stringFoKey(data, QStringLiteral("code")));
        // Other callers only get the alert prepared with its code and content, to be shown later
        // through agreementAction().
        if (fromCard) self->agreementAction();
    });
}

void WalletListView::agreementAction() { alertView()->showAlert(false, content); }

void WalletListView::showNewbieWin(const std::shared_ptr<CouponListMo>& voucher)
{
    WindowCenter::NewbieWindow_showWithMo(voucher);
}

void WalletListView::reloadScroll()
{
    // Only direct children are removed, as a card's inner widgets go with it. Deletion is deferred
    // because a rebuild may start from a click inside a card, and hiding keeps the old cards from
    // showing until then. The empty view is reused.
    for (QWidget* card : scrollContinerView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (card == emptyView) continue;
        card->hide();
        card->deleteLater();
    }
    // The viewport can still have no width before the first layout, in which case the scroller's
    // own width is used.
    const int sw = scroll->viewport()->width() > 0 ? scroll->viewport()->width() : scroll->width();
    scrollContinerView->resize(sw, std::max(1, scroll->height()));
    const auto vouchers = curSegIdx == 0 ? regVouchers() : QList<std::shared_ptr<CouponListMo>>();
    const auto list = walletListWithIdx(curSegIdx);
    const qsizetype count = curSegIdx == 0 ? vouchers.size() : list.size();
    if (!mo || count == 0) {
        emptyView->setGeometry(scrollContinerView->rect());
        emptyView->setTitle(u'\n' + lsk("LSK_14_11"));
        emptyView->show();
        return;
    }
    emptyView->hide();
    // Margins of 18 left, right and between: with a width of 728 each card is 337 wide, at 18 and
    // at 373.
    const double cw = (sw - 54) / 2.0;
    double bottom = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Even indexes go left, odd ones right, and the integer division gives the row. Card 3 is
        // in the right column of the second row, at y = 18 + 108 = 126.
        const QRectF frame(i % 2 == 0 ? 18 : 18 + cw + 18, 18 + 108.0 * double(i / 2), cw, kCardH);
        QWidget* card = nullptr;
        if (curSegIdx == 0) {
            card = voucherCard(vouchers.at(i), frame, scrollContinerView);
        } else {
            auto* sub = new WalletListSubView(frame, scrollContinerView);
            sub->bindData(list.at(i), curSegIdx);
            card = sub;
        }
        if (!card) continue;
        // A child added to a parent that is already visible stays hidden until it is shown.
        card->show();
        bottom = std::max(bottom, frame.bottom());
    }
    // At least as high as the scroller, so a few cards still fill the area with the background,
    // and 18 stays free below the last row.
    scrollContinerView->resize(sw, int(std::max(bottom + 18, double(scroll->height()))));
}

void WalletListView::getAction()
{
    NotificationCenter::defaultCenter().post(NFCK_showWalletExchange);
    TrackManager::track(QStringLiteral("22_3_2"));
}

void WalletListView::changeLanguage()
{
    // Redraws at once from the record in hand, then asks for a new one; reloadView() draws again
    // if that succeeds.
    reloadTopView();
    reloadBtnsView();
    reloadScroll();
    reqWalletInfo();
}

void WalletListView::changeThemeColor()
{
    NSView_SaveImg::setLt_bgColor(this, theme().White_MainBG());
    for (WQLabel* l : {useTipLab, activateTipLab, useAmountLab, activateAmountLab}) l->setTextColor(theme().Dark_Title());
    NSView_SaveImg::setLt_bgColor(vline, theme().Line_BG5());
    NSView_SaveImg::lt_layerRadius(expireLab, 3, theme().Light1_BG());
    NSButton_LTInit::lt_setTitleColor(expireLab, theme().Light_Title());
    NSView_SaveImg::lt_layerRadius(detailsView, 1, theme().Line_BG5(), 1, theme().White_MainBG());
    NSView_SaveImg::setLt_bgColor(scrollContinerView, theme().White_MainBG());
    emptyView->setImage(Resources::image(theme().isDay() ? QStringLiteral("wallet_empty") : QStringLiteral("b_wallet_empty"), devicePixelRatioF()));
    NSButton_LTInit::lt_setTitleColor(emptyView, theme().Light_Title());
    reloadBtnsView();
    // Cards take their colours when they are created, so rebuilding them applies the new theme.
    reloadScroll();
    // reloadBtnsView() returns early without a record, and this call colours the segment buttons
    // in that case.
    selectBtnWithIdx(curSegIdx);
}
