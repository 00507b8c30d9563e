/*
 * Runs the old-mode limit form by routing each input through a few shared refresh steps. A new
 * product goes through configCode, which marks the rows and watches its quotes, and its full
 * record arrives in setPmo, which refills price, lot types, stops and payment. Changes of lot
 * type, count or side end in configTotal, which recomputes m_fig and calls configPLBottomRect to
 * restack the lower blocks and recheck the confirm button. Steps of lot type and count go out as
 * notifications and come back through observers set in createView. sureAction hands the finished
 * order to m_road.
 */
#include "order/panel/LimitOrderView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderPaymentBox.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"


#include <cmath>

namespace {

// The row `step` away from `idx` in a list of `count` rows, wrapping at both ends.
qint64 wrapped(qint64 idx, int step, qint64 count) { return ((idx + step) % count + count) % count; }

// The stepped row announced as the panel's menus announce a pick.
void postStep(const QString& name, const QVariantList& rows, qint64 idx)
{
    // Carries both the row itself and its index; the observers in createView read "idx" alone.
    NotificationCenter::defaultCenter().post(name, QVariantMap{{QStringLiteral("dict"), rows.at(idx)}, {QStringLiteral("idx"), idx}});
}
} // namespace

LimitOrderView::LimitOrderView(const QRectF& frame, QWidget* parent)
    : LimitFormView(frame, parent, QStringLiteral("LimitOrderView"), 1, false)
{
    createView();
}

// Builds the widgets first and the observers after them, since the handlers use the widgets
// without null checks. The closing calls for texts, side and colours touch nearly every child, so
// they have to stay at the end.
void LimitOrderView::createView()
{
    codeView = new MarketCodeView(QRectF(12, 12, 216, 24), this);
    codeView->chooseCodeAction = [this] { takeChosenCode(); };
    // One menu is open at a time: showing the product list closes both lot menus, and each lot
    // menu closes the other.
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_4"));
        kindView->hideChooseAction();
        lotView->hideChooseAction();
    };
    createSides(30, true, false, false);
    priceView = new LimitPriceView(QRectF(12, 90, 216, 82), this);
    priceView->setIsPanelForm(true);
    // The stop view is given the entrust price rather than the live quote, and gets it before the
    // confirm button is checked again.
    priceView->entrustPriceChangeAction = [this](const QString&) {
        stopView->setCurPrice(priceView->priceStr);
        configSureEnabled();
    };
    priceView->entrustPipChangeAction = [this] { configSureEnabled(); };
    kindView = new MarketTypeLotView(QRectF(12, 179, 216, 48), this);
    kindView->type = 3;
    // The index is tested against the current specs because the menu may have no pick (below 0) or
    // a row the present product lacks.
    kindView->chooseIdxAction = [this] {
        if (m_pmo && kindView->selectIdx() >= 0 && kindView->selectIdx() < m_pmo->specs.size())
            setCurSpecs(m_pmo->specs.at(kindView->selectIdx()));
    };
    kindView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_9"));
        lotView->hideChooseAction();
    };
    lotView = new MarketTypeLotView(QRectF(12, 239, 216, 48), this);
    lotView->type = 3;
    // Menu rows count from 0 and lots from 1, so row 4 means 5 lots.
    lotView->chooseIdxAction = [this] { setLot(double(lotView->selectIdx() + 1)); };
    lotView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_10"));
        kindView->hideChooseAction();
    };
    m_stops = stopView = new MarketStopView1(QRectF(12, 305, 216, 51), this);
    stopView->type = 3;
    stopView->setLot(1);
    stopView->checkError = [this] { configSureEnabled(); };
    // The stop view's bottom edge can shift when its rows open or close, so everything below it is
    // placed again.
    stopView->showStopAction = [this](long long) { configPLBottomRect(); };
    pv_bottom = new QWidget(this);
    pv_bottom->setGeometry(0, 368, 240, 178);
    pv_payment = new OrderPaymentBox(QRectF(12, 0, 216, 86), false, pv_bottom);
    pv_payment->balanceAction = [this] { configTotal(); };
    pv_total = new QWidget(pv_bottom);
    pv_total->setGeometry(0, 86, 240, 92);
    createFeeLines(pv_total);
    createSureBtn(pv_total, 50);

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadFirstAccountInfo, [this](const Notification&) { resetCurSpcsWithFreeMargin(); });
    observeProductChanges();
    followChosenCode();
    // Applies lot types announced by addSub_type or another poster. The index is checked against
    // this form's own product, and a row it lacks is ignored. m_typeIdx is stored before
    // setCurSpecs, which doesn't set it.
    nc.addObserver(this, NFCK_ChangeOrder_SelType, [this](const Notification& n) {
        if (!m_pmo) return;
        const qint64 idx = n.object.toMap().value(QStringLiteral("idx")).toLongLong();
        if (idx < 0 || idx >= m_pmo->specs.size()) return;
        m_typeIdx = idx;
        kindView->setSelectIdx(idx);
        setCurSpecs(m_pmo->specs.at(idx));
    });
    nc.addObserver(this, NFCK_ChangeOrder_SelNum, [this](const Notification& n) {
        setNumIdx(n.object.toMap().value(QStringLiteral("idx")).toLongLong());
    });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { pv_payment->configPayment(); });

    changeLanguage();
    // The form starts on the sell side.
    buyAction(false);
    const auto& sel = LTPublicData::sharedData().selProductMO;
    // Picks up the product already selected in the shared data, unless a record reached the form
    // during the setup above.
    if (!m_pmo && sel) nfc_changeProductMO(sel);
    changeThemeColor();
}

// ---------------------------------------------------------------- product

void LimitOrderView::nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote)
{
    m_selCode = quote->code;
    codeView->setName(quote->name);
    configCode(quote->canDeal());
}

// m_selCode must already hold the new code, because the quote watch at the end is opened for it.
// The callback locks or unlocks the two lot menus to match canDeal.
void LimitOrderView::configCode(bool canDeal)
{
    markLimitRows(canDeal, [this, canDeal] {
        kindView->setIsNoDeal(!canDeal);
        lotView->setIsNoDeal(!canDeal);
    });
    configSureEnabled();
    configTotal();
    watchQuotes(m_selCode);
}

// Stops at once when adoptPmo turns the record down. The order matters after that: setCurMo fills
// the default entrust price, which the stop view then reads from priceStr, and the lot type is
// settled before the counts and the total that depend on it.
void LimitOrderView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!adoptPmo(pmo)) return;
    codeView->setName(pmo->name.isEmpty() ? pmo->code : pmo->name);
    // Every record, the same product's too, fills the default entrust price and offset again.
    priceView->setCurMo(pmo);
    showPrices();
    updateMenuDatas_Type();
    updateMenuDatas_Num();
    stopView->setPmo(pmo);
    stopView->setCurPrice(priceView->priceStr);
    pv_payment->setPmo(pmo);
    pv_payment->configPayment();
    OnlykeyManager::insertRTC(pmo->onlyKey());
    configTotal();
}

void LimitOrderView::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (takeQuote(quote, false)) showPrices();
}

// ---------------------------------------------------------------- lot type and count

void LimitOrderView::updateMenuDatas_Type()
{
    if (!m_pmo) return;
    // This picks the type and its index first; the index is set on the menu again below because
    // the list is replaced in between.
    resetCurSpcsWithFreeMargin();
    kindView->setList(m_pmo->specsLRList());
    kindView->setSelectIdx(m_typeIdx);
}

// Lets the product pick the lot type for the account's free margin, passing an empty string when
// there is no account. It also runs on account reloads, new records and language changes, and then
// replaces a type chosen by hand. If no type comes back, the index falls to 0 and the current
// specs become null.
void LimitOrderView::resetCurSpcsWithFreeMargin()
{
    if (!m_pmo || m_pmo->specs.isEmpty()) return;
    const auto& a = LTPublicData::sharedData().accountInfo;
    const auto specs = m_pmo->specsMoWithAmount(a ? a->freeMargin : QString());
    m_typeIdx = specs ? m_pmo->specsMoIdxWithProductId(specs->ID) : 0;
    kindView->setSelectIdx(m_typeIdx);
    setCurSpecs(specs);
}

// Accepts null specs, which the free-margin pick can return. The stops, the count menu and the
// total all depend on the lot type, so all three are refreshed here.
void LimitOrderView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    stopView->setSpecsmo(specs);
    updateMenuDatas_Num();
    configTotal();
}

void LimitOrderView::updateMenuDatas_Num() { fillLotCounts(lotView); }

void LimitOrderView::setLot(double lot)
{
    // Whole lots from 1 to 200: 2.7 becomes 2, 0 becomes 1 and 500 becomes 200. The menu row is
    // then the lot less one, so 200 lots select row 199.
    m_lot = std::clamp(std::floor(lot), 1.0, 200.0);
    stopView->setLot(m_lot);
    lotView->setSelectIdx(qint64(m_lot) - 1);
    configTotal();
}

// The path for counts announced by notification. Unlike a plain setLot, it also resets the publish
// box's flag, if that box exists. A notification without "idx" reads as 0 and gives 1 lot.
void LimitOrderView::setNumIdx(qint64 idx)
{
    setLot(double(idx + 1));
    if (pubView) pubView->setIsCanleSelect(false);
}

// ---------------------------------------------------------------- stepping

void LimitOrderView::addSub_name(bool addSub)
{
    auto& hub = LTPublicData::sharedData();
    const QString code = hub.orderCodes(m_selCode, addSub);
    if (code.isEmpty()) return;
    m_selCode = code;
    if (const auto q = hub.productFromCode(code)) codeView->setName(q->name);
    configCode(hub.productCanDealWithCode(code));
}

void LimitOrderView::addSub_type(bool addSub)
{
    const QVariantList& rows = kindView->list();
    // An empty list would make wrapped divide by zero. With 3 rows and row 0 current, a step back
    // gives (-1 % 3 + 3) % 3 = 2, the last row.
    if (rows.isEmpty()) return;
    postStep(NFCK_ChangeOrder_SelType, rows, wrapped(m_typeIdx, addSub ? -1 : 1, rows.size()));
}

void LimitOrderView::addSub_lot(bool addSub)
{
    const QVariantList& rows = lotView->list();
    if (rows.isEmpty()) return;
    // With 200 rows, stepping forward from 200 lots goes from row 199 to row 0, which setNumIdx
    // turns into 1 lot.
    postStep(NFCK_ChangeOrder_SelNum, rows, wrapped(qint64(m_lot) - 1, addSub ? -1 : 1, rows.size()));
}

// ---------------------------------------------------------------- side and figures

void LimitOrderView::buyAction(bool buy)
{
    m_selBuy = buy;
    pv_sell->selectBtn(!buy);
    pv_buy->selectBtn(buy);
    priceView->setIsSell(!buy);
    stopView->setIsSell(!buy);
    configTotal();
}

QString LimitOrderView::totalText() const { return totalLine(money2(m_fig.total)); }
QString LimitOrderView::feeText() const { return feeLine(m_fig.fee); }
QString LimitOrderView::fullFeeText() const { return fullFeeLine(false, m_fig.allfee); }

// m_fig comes first, because feeText and fullFeeText read it and the layout step passes its total
// to the publish box. Returns early while m_totalLab doesn't exist, since there is nothing to show
// the figures on.
void LimitOrderView::configTotal()
{
    if (!m_totalLab) return;
    m_fig = MarketOrderView::figures(m_curSpecs.get(), m_lot, false);
    showFees(feeText(), fullFeeText());
    showTotal(money2(m_fig.total));
    configPLBottomRect();
}

void LimitOrderView::configPLBottomRect()
{
    // QRect::bottom() is the last pixel inside, hence the + 1. With the stop view as created, at
    // 305 and 51 high, bottom() is 355 and the block lands at 355 + 1 + 12 = 368.
    pv_bottom->move(0, stopView->geometry().bottom() + 1 + 12);
    placePubView(pv_bottom, pv_payment->geometry().bottom() + 1, 81, 3, false, m_fig.total, pv_total);
    // Read after placePubView, which is handed pv_total and may move it. Without a publish box in
    // between, 86 of payment and 92 of total give a height of 178.
    pv_bottom->resize(240, pv_total->geometry().bottom() + 1);
    fitToBottom();
    configSureEnabled();
}

// ---------------------------------------------------------------- confirm

void LimitOrderView::sureAction()
{
    // Checked again here, so a call that doesn't come from an enabled button can't send an order
    // the form would refuse.
    if (!canConfirm()) return;
    m_road.start(this, currentOrder());
}

// ---------------------------------------------------------------- texts, colours, mouse

void LimitOrderView::changeLanguage()
{
    pv_sell->setTipText(lsk("LSK_3_30"));
    pv_buy->setTipText(lsk("LSK_3_31"));
    priceView->changeLanguage();
    nameTypeRows(kindView, lotView);
    pv_payment->changeLanguage();
    sureBtn->setTitle(lsk("LSK_3_35"));
    // The rows hold translated text, so both menus are rebuilt rather than relabelled.
    updateMenuDatas_Type();
    updateMenuDatas_Num();
    configTotal();
}

void LimitOrderView::changeThemeColor()
{
    colourBackground();
    codeView->changeThemeColor();
    pv_sell->setHBgColor(theme().Red_Title());
    pv_buy->setHBgColor(theme().Green_Title());
    priceView->changeThemeColor();
    NSView_SaveImg::setLt_bgColor(pv_total, theme().Light_BG());
    pv_payment->changeThemeColor();
    // The second payment row is disabled and dimmed after the box has recoloured itself, so that
    // the box's own theme pass can't undo it.
    pv_payment->payment2->setEnabled(false);
    pv_payment->p2more->setEnabled(false);
    pv_payment->payment2->setContentTintColor(theme().Light_Title());
    m_feeLab->setContentTintColor(theme().Medium_Title());
    if (pubView) pubView->changeThemeColor();
    configTotal();
    update();
}
