/*
 * Runs the market-order form that trades in lot types and whole lot counts. A new product goes
 * through configCode and, once its record is there, setPmo, which fills the lists and picks a lot
 * type. Later changes of lot type, count or payment end in configTotal, which recomputes m_fig,
 * shows it and lays out the lower part again. configSureEnabled checks a snapshot from
 * currentOrder to enable the button; sureAction hands such a snapshot to m_road, whose busy
 * changes lead back to configSureEnabled.
 */
#include "order/panel/MarketOrderView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/components/RebateMo.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderPaymentBox.h"
#include "platform/NotificationCenter.h"
#include "products/ChooseCodeView1.h"
#include "platform/NotificationNames.h"
#include "shell/VoucherChooser.h"
#include "ui/LTPushButton.h"


MarketOrderView::MarketOrderView(const QRectF& frame, QWidget* parent)
    : OrderFormView(frame, parent, QStringLiteral("MarketOrderView"), 1)
{
    createView();
}

// With a price of 100, a fee of 8 and an sxfRate of 0.5, three lots give allfee 24, fee 12 and
// total 312; as a voucher order both fees are 0 and the total is 300. Without a lot type the
// untouched Figures are returned.
MarketOrderView::Figures MarketOrderView::figures(const ProductSpecsMO* specs, double lot, bool isQuan)
{
    Figures f;
    if (!specs) return f;
    const Decimal n = Decimal::fromDouble(lot);
    Decimal price = Decimal::fromString(specs->price), sxf = Decimal::fromString(specs->sxf);
    // A price or fee text that is not a number counts as zero; left as NaN it would carry on into
    // the total.
    if (price.isNaN()) price = Decimal();
    if (sxf.isNaN()) sxf = Decimal();
    f.allfee = isQuan ? Decimal() : sxf * n;
    f.fee = isQuan ? Decimal() : f.allfee * specs->sxfRate();
    f.total = price * n + f.fee;
    return f;
}

// The lambdas read the child views only when they run, so all three pickers must exist before one
// is opened. The closing calls to changeLanguage, buyAction and paymentAction1 use views built
// above them and must stay last.
void MarketOrderView::createView()
{
    codeView = new MarketCodeView(QRectF(12, 12, 216, 24), this);
    codeView->chooseCodeAction = [this] { chooseCode(); };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_1_4"));
        lotView->hideChooseAction();
        kindView->hideChooseAction();
    };
    createSides(42, false, false, false);
    kindView = new MarketTypeLotView(QRectF(12, 99, 216, 48), this);
    kindView->chooseIdxAction = [this] {
        if (m_pmo && kindView->selectIdx() >= 0 && kindView->selectIdx() < m_pmo->specs.size())
            setCurSpecs(m_pmo->specs.at(kindView->selectIdx()));
    };
    kindView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_1_7"));
        lotView->hideChooseAction();
        codeView->hideChooseAction();
    };
    lotView = new MarketTypeLotView(QRectF(12, 159, 216, 48), this);
    lotView->chooseIdxAction = [this] {
        TrackManager::track(QStringLiteral("2_1_8"));
        setLot(double(lotView->selectIdx() + 1));
    };
    lotView->showChooseAction = [this] {
        kindView->hideChooseAction();
        codeView->hideChooseAction();
    };
    m_stops = pv_lp = new MarketStopView1(QRectF(12, 222, 216, 51), this);
    pv_lp->type = 0;
    pv_lp->setLot(1);
    pv_lp->checkError = [this] { configSureEnabled(); };
    pv_lp->showStopAction = [this](long long) { configPLBottomRect(); };
    pv_bottom = new QWidget(this);
    pv_bottom->setGeometry(0, 285, 240, 178);
    pv_payment = new OrderPaymentBox(QRectF(12, 0, 216, 86), false, pv_bottom);
    pv_payment->balanceAction = [this] { paymentAction1(); };
    pv_payment->voucherAction = [this] { paymentAction2(); };
    pv_payment->moreAction = [this] { p2moreAction(); };
    pv_total = new QWidget(pv_bottom);
    pv_total->setGeometry(0, 86, 240, 92);
    createFeeLines(pv_total);
    createSureBtn(pv_total, 50);
    m_road.setBusyChanged([this](bool) { configSureEnabled(); });
    m_road.successExtra = [this] { reqProductRebateWithCode(); };

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadFirstAccountInfo, [this](const Notification&) { resetCurSpcsWithFreeMargin(); });
    observeProductChanges();
    nc.addObserver(this, NFCK_ChangeOrder_SelCode, [this](const Notification& n) {
        const QString code = n.object.toString();
        // chooseCode posts this same notification after it has set m_selCode, so the comparison
        // stops the form from answering its own post in an endless loop.
        if (code.isEmpty() || code == m_selCode) return;
        codeView->setCode(code);
        chooseCode();
    });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) {
        pv_payment->configPayment();
        configTotal();
    });

    changeLanguage();
    buyAction(false);
    paymentAction1();
    if (!m_pmo) changeProduct_first(false);
    changeThemeColor();
}

// ---------------------------------------------------------------- product

void MarketOrderView::nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote)
{
    m_selCode = quote->code;
    codeView->setName(quote->name);
    configCode(quote->canDeal());
    const auto cached = LTPublicData::sharedData().pmoCache.value(m_selCode);
    if (cached) {
        // The same record object is not adopted twice, which would refill the lists and reset the
        // chosen lot type.
        if (cached != m_pmo) setPmo(cached);
    } else {
        // Until the real record arrives, a fresh one with just the code takes its place, so
        // nothing of the previous product stays in m_pmo and a late rebate reply for the old code
        // fails its comparison.
        m_pmo = std::make_shared<ProductInfoMO>();
        m_pmo->code = m_selCode;
        if (pubView) pubView->setIsCanleSelect(false);
        if (!quote->canDeal()) {
            m_pmo->sell = quote->sell;
            m_pmo->buy = quote->buy;
        }
        m_curSpecs = nullptr;
        showPrices();
        configTotal();
    }
    watchQuotes(m_selCode);
}

void MarketOrderView::configCode(bool canDeal)
{
    markDealable(canDeal);
    kindView->setIsNoDeal(!canDeal);
    lotView->setIsNoDeal(!canDeal);
    pv_lp->setIsNoDeal(!canDeal);
    pv_payment->setEnabledRows(canDeal);
    if (!canDeal) {
        // Dropping the lot type makes configTotal below show figures without any price, and leaves
        // the order without the lot type it needs to be ready.
        m_curSpecs = nullptr;
    } else {
        reqProductInfoMO();
        configSelectBuy();
    }
    configTotal();
}

void MarketOrderView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    // Stops here when the base form does not take the record; the steps below read m_pmo and so
    // must come after it is adopted.
    if (!adoptPmo(pmo)) return;
    pv_payment->setPmo(pmo);
    pv_lp->setPmo(pmo);
    codeView->setName(pmo->name.isEmpty() ? pmo->code : pmo->name);
    showPrices();
    updateMenuDatas_Type();
    updateMenuDatas_Num();
    pv_lp->setPmo(pmo);
    pv_payment->configPayment();
    OnlykeyManager::insertRTC(pmo->onlyKey());
    reqProductRebateWithCode();
    configSureEnabled();
}

void MarketOrderView::chooseCode()
{
    // An empty picker code falls back to the code of the current record; without a record the
    // empty code is kept.
    m_selCode = codeView->code().isEmpty() && m_pmo ? m_pmo->code : codeView->code();
    if (const auto q = LTPublicData::sharedData().productFromCode(m_selCode)) codeView->setName(q->name);
    m_curSpecs = nullptr;
    configCode(LTPublicData::sharedData().productCanDealWithCode(m_selCode));
    reqProductInfoMO();
    watchQuotes(m_selCode);
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, m_selCode);
}

void MarketOrderView::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (takeQuote(quote, true)) showPrices();
}

void MarketOrderView::reqProductRebateWithCode()
{
    if (!m_pmo || m_pmo->code.isEmpty()) return;
    // Kept to compare with the record when the reply comes: if the form moves from product A to B
    // meanwhile, A's rebates are dropped. A failed reply leaves the current rebates as they are.
    const QString asked = m_pmo->code;
    const auto ticket = m_rebateGuard.next(this);
    RequestCenter::reqProductRebateWithCode(asked, ticket.wrap([this, asked](const LTResponse& r) {
        if (!r.success() || !m_pmo || m_pmo->code != asked) return;
        configRebateArr(RebateMo::objsWithList(r.resArr()));
    }));
}

// Builds one entry per lot type, at the same index as in m_pmo->specs. For lot types priced 8, 200
// and 2000 and a single rebate for 200, the list is an empty rebate, the match, an empty rebate.
// The first equal price wins, and an empty reply clears the list.
void MarketOrderView::configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    QList<std::shared_ptr<RebateMo>> perType;
    if (m_pmo && !rebates.isEmpty()) {
        for (const auto& s : m_pmo->specs) {
            std::shared_ptr<RebateMo> match;
            for (const auto& r : rebates)
                if (r && r->price == s->price) {
                    match = r;
                    break;
                }
            perType.append(match ? match : std::make_shared<RebateMo>());
        }
    }
    m_rebates = perType;
    kindView->setRebateArr(perType);
}

// ---------------------------------------------------------------- direction, lot type, count

void MarketOrderView::buyAction(bool buy)
{
    m_selBuy = buy;
    pv_sell->selectBtn(!buy);
    pv_buy->selectBtn(buy);
    configSelectBuy();
    pv_lp->setIsSell(!buy);
}

void MarketOrderView::configSelectBuy()
{
    configSureEnabled();
    configTotal();
}

void MarketOrderView::updateMenuDatas_Type()
{
    if (!m_pmo) return;
    kindView->setList(m_pmo->specsLRList());
    resetCurSpcsWithFreeMargin();
}

// Lets the record choose the lot type from the account's free margin. It also runs on
// NFCK_ReloadFirstAccountInfo, so a lot type picked by hand can be replaced then.
void MarketOrderView::resetCurSpcsWithFreeMargin()
{
    if (!m_pmo || m_pmo->specs.isEmpty()) return;
    const auto& a = LTPublicData::sharedData().accountInfo;
    const auto specs = m_pmo->specsMoWithAmount(a ? a->freeMargin : QString());
    setCurSpecs(specs);
    m_typeIdx = specs ? m_pmo->specsMoIdxWithProductId(specs->ID) : 0;
    kindView->setSelectIdx(m_typeIdx);
}

void MarketOrderView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    pv_lp->setSpecsmo(specs);
    updateMenuDatas_Num();
    configTotal();
    configSureEnabled();
}

void MarketOrderView::updateMenuDatas_Num() { fillLotCounts(lotView); }

// Keeps the count within 1 to 200 and the list row one below it: 0 becomes 1 lot on row 0, and 250
// becomes 200 lots on row 199.
void MarketOrderView::setLot(double lot)
{
    m_lot = std::clamp(lot, 1.0, 200.0);
    pv_lp->setLot(m_lot);
    lotView->setSelectIdx(qint64(m_lot) - 1);
    configTotal();
}

// ---------------------------------------------------------------- figures

QString MarketOrderView::totalText() const { return totalLine(money2(m_fig.total)); }
QString MarketOrderView::feeText() const { return feeLine(m_fig.fee); }
QString MarketOrderView::fullFeeText() const { return fullFeeLine(m_isQuan, m_fig.allfee); }

// m_fig is computed first, since the texts and the placement of the publish box both read it; the
// layout therefore has to follow each new total.
void MarketOrderView::configTotal()
{
    if (!m_totalLab) return;
    m_fig = figures(m_curSpecs.get(), m_lot, m_isQuan);
    showFees(feeText(), fullFeeText());
    showTotal(money2(m_fig.total));
    configPLBottomRect();
}

// QRect::bottom() is the last pixel row inside the rectangle, so 1 is added to reach the edge,
// then a gap of 12. Stops at 222 with a height of 51 have bottom 272, which puts pv_bottom at 285.
void MarketOrderView::configPLBottomRect()
{
    pv_bottom->move(0, pv_lp->geometry().bottom() + 1 + 12);
    checkPubView();
    fitToBottom();
}

void MarketOrderView::checkPubView()
{
    placePubView(pv_bottom, pv_payment->geometry().bottom() + 1, 81, 0, m_isQuan, m_fig.total, pv_total);
    pv_bottom->resize(240, pv_total->geometry().bottom() + 1);
}

// ---------------------------------------------------------------- payment

void MarketOrderView::paymentAction1()
{
    // The flag has to change before configTotal, which charges or drops the fee by it. kindView
    // and pv_payment are told separately, so all three must be switched together.
    m_isQuan = false;
    kindView->setIsQuan(false);
    pv_payment->setIsQuan(false);
    pv_payment->configPayment();
    configTotal();
}

void MarketOrderView::paymentAction2()
{
    TrackManager::track(QStringLiteral("2_1_29"));
    m_isQuan = true;
    kindView->setIsQuan(true);
    pv_payment->setIsQuan(true);
    pv_payment->configPayment();
    configTotal();
}

void MarketOrderView::p2moreAction()
{
    // The full voucher step, so the amount and fee shown are those of the order sent.
    paymentAction2();
    if (auto* c = pv_payment->counponWindow()) c->showAction();
}

// ---------------------------------------------------------------- confirm

MarketOrderRoad::Order MarketOrderView::currentOrder() const
{
    auto o = orderFromForm<MarketOrderRoad::Order>();
    o.stopsAtPrice = stopsAtPrice();
    o.isQuan = m_isQuan;
    o.creditIds = pv_payment->creditIds();
    o.rebate = kindView->rebate;
    const auto& a = LTPublicData::sharedData().accountInfo;
    o.publish = pubView && pubView->isSelect() && a && a->canPubCopy;
    return o;
}

bool MarketOrderView::canConfirm() const
{
    return mayConfirm(m_road.busy()) && MarketOrderRoad::ready(currentOrder());
}

void MarketOrderView::configSureEnabled()
{
    // The stops' checkError is hooked up before createSureBtn runs, so a call can arrive with no
    // button yet.
    if (!sureBtn) return;
    enableSureBtn(canConfirm());
    sureBtn->setContentTintColor(m_canDeal ? theme().White_Title() : theme().Light_Title());
}

void MarketOrderView::sureAction()
{
    // Stops in error end the press before the road is started. start itself returns false while a
    // chain runs, so a second press adds no order.
    if (pv_lp->isErrorStop()) return;
    m_road.start(this, currentOrder());
}

// ---------------------------------------------------------------- texts, colours, mouse

void MarketOrderView::changeLanguage()
{
    pv_sell->setTipText(lsk("LSK_3_5"));
    pv_buy->setTipText(lsk("LSK_3_4"));
    nameTypeRows(kindView, lotView);
    // The lot types' captions are worded in the new language now, not only when the record comes again.
    if (m_pmo) kindView->setList(m_pmo->specsLRList());
    pv_payment->changeLanguage();
    sureBtn->setTitle(lsk("LSK_3_22"));
    updateMenuDatas_Num();
    configTotal();
    reqProductListWithCode();
}

void MarketOrderView::changeThemeColor()
{
    colourBackground();
    codeView->changeThemeColor();
    pv_sell->setHBgColor(theme().Red_Title());
    pv_buy->setHBgColor(theme().Green_Title());
    NSView_SaveImg::setLt_bgColor(pv_total, theme().Light_BG());
    pv_payment->changeThemeColor();
    if (pubView) pubView->changeThemeColor();
    // The button's tint is read from the theme inside configSureEnabled, so it would keep the old
    // colour if this did not run on a theme change.
    configSureEnabled();
    configTotal();
    update();
}
