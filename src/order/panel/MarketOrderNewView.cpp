/*
 * Builds a market-order form and keeps its product, direction, lot, leverage, payment mode and
 * figures in step. A product comes in through setPmo or nfc_changeProductMO, and reloadPmo hands
 * it to the child rows; accepted quotes enter at quoteArrived. Changes of lot, direction or
 * payment set a member first and then run reloadVolumeProfit, which works out volume, profit and
 * margin and ends in configTotal for the total line and the layout. The confirm button is judged
 * on the order built by currentOrder, and sureAction passes such an order to m_road.
 */
#include "order/panel/MarketOrderNewView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "order/panel/OrderPaymentBox.h"
#include "platform/NotificationCenter.h"
#include "products/ChooseCodeView1.h"
#include "platform/NotificationNames.h"
#include "shell/VoucherChooser.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"


namespace {
// Goes along with each lot this form stores through config_selLot. The NFCK_ChangedLots observer
// returns when it finds this text as the notification's object, so a lot typed here is not read
// back while the user is editing.
const QString kSender = QStringLiteral("MarketOrderNewView");
} // namespace

MarketOrderNewView::MarketOrderNewView(const QRectF& frame, QWidget* parent)
    : OrderFormView(frame, parent, QStringLiteral("MarketOrderNewView"), 0.01)
{
    m_shadeBottom = true;
    createView();
}

QString MarketOrderNewView::moneyFloor2(const Decimal& amount) { return floor2(amount); }

void MarketOrderNewView::createView()
{
    codeView = new MarketCodeView(QRectF(12, 12, 216, 24), this);
    codeView->chooseCodeAction = [this] { chooseCode(); };
    codeView->showChooseAction = [this] {
        lotView->hideChooseAction();
        levelView->hideChooseAction();
    };
    createSides(42, false, true, true);
    m_rateLab = OrderFormParts::formLabel(this, QRectF(12, 90, 216, 24));
    m_rateLab->setObjectName(QStringLiteral("rateLab"));
    lotView = new LotLevelView(QRectF(12, 123, 216, 48), this);
    lotView->setVType(0);
    lotView->type = 0;
    lotView->chooseIdxAction = [this] {
        setNumIdx(lotView->selectIdx());
        // setNumIdx has already put the row's lot in m_lot. Format 'g' with 10 digits drops
        // trailing zeros, so 0.10 is stored as "0.1" and 1.0 as "1", and the noise of a binary
        // fraction stays out of the text that findLotIdx later looks up among the rows.
        if (m_pmo) LTPublicData::sharedData().config_selLot(QString::number(m_lot, 'g', 10), m_pmo->code, kSender);
    };
    // Each typed change is the product's last lot, a value the row brought into its bounds too.
    lotView->editTxfAction = [this](const QString& text) {
        setLot(NSString_LTABStr::lt_doubleValue(text));
        if (m_pmo && !m_pmo->code.isEmpty()) LTPublicData::sharedData().config_selLot(text, m_pmo->code, kSender);
        reloadVolumeProfit();
    };
    lotView->endTxfAction = lotView->editTxfAction;
    lotView->showChooseAction = [this] {
        levelView->hideChooseAction();
        codeView->hideChooseAction();
    };
    m_volumeLab = OrderFormParts::formLabel(this, QRectF(12, 174, 216, 18));
    m_profitLab = OrderFormParts::formLabel(this, QRectF(12, 192, 216, 18));
    levelView = new LotLevelView(QRectF(12, 215, 216, 48), this);
    levelView->setVType(1);
    levelView->type = 0;
    levelView->chooseIdxAction = [this] { setLevelIdx(levelView->selectIdx()); };
    levelView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_12_3"));
        lotView->hideChooseAction();
        codeView->hideChooseAction();
    };
    m_freeMarginLab = OrderFormParts::formLabel(this, QRectF(12, 272, 216, 18));
    pv_payment = new OrderPaymentBox(QRectF(12, 299, 216, 93), true, this);
    pv_payment->balanceAction = [this] { paymentAction1(); };
    pv_payment->voucherAction = [this] { paymentAction2(); };
    pv_payment->moreAction = [this] { p2moreAction(); };
    m_stops = stopView = new MarketStopView1(QRectF(12, 407, 216, 62), this);
    stopView->type = 0;
    stopView->checkError = [this] { configSureEnabled(); };
    stopView->showStopAction = [this](long long) { configPLBottomRect(); };
    pv_bottom = new QWidget(this);
    pv_bottom->setObjectName(QStringLiteral("pv_bottom"));
    pv_bottom->setGeometry(0, 469, 240, 74);
    m_totalLab = textLabel(pv_bottom, QRectF(12, 12, 216, 15), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    createSureBtn(pv_bottom, 32);
    m_road.setBusyChanged([this](bool) { configSureEnabled(); });
    // The cache holds a newer record of the product: the form takes it whole, lot spec included.
    m_road.pmoReplaced = [this](const std::shared_ptr<ProductInfoMO>& p) { setPmo(p); };

    // The first fill runs through the same methods as later changes. They use the side buttons,
    // the rows, pv_payment and sureBtn without a null check, so these calls must stay below the
    // creation of those widgets.
    changeLanguage();
    buyAction(false);
    paymentAction1();
    if (!m_pmo) changeProduct_first(true);

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadFirstAccountInfo, [this](const Notification&) { configPayment(); configTotal(); });
    // The change may arrive as a new record or as the one already held. A different object for the
    // same code is adopted whole; for the same object it is enough to work out the figures again.
    // Other products are ignored.
    nc.addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto p = n.object.value<std::shared_ptr<ProductInfoMO>>();
        if (p && m_pmo && p->code == m_pmo->code) {
            if (p != m_pmo) setPmo(p);
            else reloadVolumeProfit();
        }
    });
    nc.addObserver(this, NFCK_ChangedLots, [this](const Notification& n) {
        if (n.object.toString() == kSender || !m_pmo) return;
        m_lot = NSString_LTABStr::lt_doubleValue(LTPublicData::sharedData().lastLotWithCode(m_pmo->code));
        findLotIdx(lotView->list());
    });
    observeProductChanges();
    nc.addObserver(this, NFCK_ChangeOrder_SelCode, [this](const Notification& n) {
        const QString code = n.object.toString();
        // The form's own post and a re-selection of the same product change nothing.
        if (code.isEmpty() || code == m_selCode) return;
        codeView->setCode(code);
        reloadCode();
    });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) {
        configPayment();
        configTotal();
    });
    // The hub stored the product's terms for the user's new level: the rows and the order follow them.
    nc.addObserver(this, NFCK_UserLevelChangeReloadUI, [this](const Notification&) { reloadCode(); });
}

// ---------------------------------------------------------------- product

void MarketOrderNewView::nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote)
{
    m_selCode = quote->code;
    codeView->setName(quote->name);
    codeView->setCode(m_selCode);
    configCode(quote->canDeal());
    // A cached record is adopted at once. Without one the form holds a blank product with its code
    // until a record arrives, and m_curSpecs is cleared so that MarketOrderRoad::ready refuses an
    // order in the meantime.
    const auto cached = LTPublicData::sharedData().pmoCache.value(m_selCode);
    if (cached) {
        if (m_pmo != cached) setPmo(cached);
    } else {
        m_pmo = std::make_shared<ProductInfoMO>();
        if (pubView) pubView->setIsCanleSelect(false);
        m_pmo->code = m_selCode;
        m_curSpecs = nullptr;
        if (!quote->canDeal()) {
            m_pmo->sell = quote->sell;
            m_pmo->buy = quote->buy;
        }
        configBuySellPrice();
        reqProductListWithCode();
    }
    watchQuotes(m_selCode);
    configSureEnabled();
}

void MarketOrderNewView::configCode(bool canDeal)
{
    // In the new trade mode every product counts as dealable here; the server decides.
    markDealable(LTPublicData::sharedData().isNewTradeMode ? true : canDeal);
    // markDealable has to come first: the rows below are set from m_canDeal, not from the
    // argument. With the new trade mode on, canDeal = false still leaves them enabled.
    lotView->setIsNoDeal(!m_canDeal);
    levelView->setIsNoDeal(!m_canDeal);
    stopView->setIsNoDeal(!m_canDeal);
    pv_payment->setEnabledRows(m_canDeal);
    if (!m_canDeal) {
        m_curSpecs = nullptr;
    } else {
        reqProductInfoMO();
        configSelectBuy();
    }
    configTotal();
}

void MarketOrderNewView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!adoptPmo(pmo)) return;
    reloadPmo();
}

void MarketOrderNewView::reloadPmo()
{
    pv_payment->setPmo(m_pmo);
    stopView->setPmo(m_pmo);
    codeView->setName(m_pmo->name.isEmpty() ? m_pmo->code : m_pmo->name);
    levelView->setPmo(m_pmo);
    configBuySellPrice();
    // The leverage step goes before the lot step: it sets m_curSpecs, and the lot step runs
    // reloadVolumeProfit, which needs that spec for the profit line. The other way round the
    // profit could still be that of the former product's spec.
    updateMenuDatas_Type();
    updateMenuDatas_Num();
    stopView->setPmo(m_pmo);
    configPayment();
    OnlykeyManager::insertRTC(m_pmo->onlyKey());
    watchQuotes(m_pmo->code);
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo->maxLot()}));
    // The button was already judged in configBuySellPrice, but with the former lot spec. ready
    // wants a spec out of the current product's own list, and updateMenuDatas_Type has set it
    // since, so the check is made again at the end.
    configSureEnabled();
}

void MarketOrderNewView::chooseCode()
{
    // reloadCode updates m_selCode before the post goes out. This form's own observer compares the
    // posted code with m_selCode and returns; with the post first, it would load the product a
    // second time.
    reloadCode();
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, codeView->code().isEmpty() && m_pmo ? m_pmo->code : codeView->code());
}

void MarketOrderNewView::reloadCode()
{
    m_selCode = codeView->code().isEmpty() && m_pmo ? m_pmo->code : codeView->code();
    if (const auto q = LTPublicData::sharedData().productFromCode(m_selCode)) codeView->setName(q->name);
    // Until the new record arrives m_pmo may still be the former product. Its lot spec is dropped,
    // and ready also compares codes: with "A" loaded and "B" selected it returns false.
    m_curSpecs = nullptr;
    configCode(LTPublicData::sharedData().productCanDealWithCode(m_selCode));
    reqProductInfoMO();
    configSureEnabled();
}

void MarketOrderNewView::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!takeQuote(quote, true)) return;
    configBuySellPrice();
    reloadVolumeProfit();
}

// ---------------------------------------------------------------- direction and prices

void MarketOrderNewView::buyAction(bool buy)
{
    m_selBuy = buy;
    pv_sell->selectBtn(!buy);
    pv_buy->selectBtn(buy);
    configSelectBuy();
    stopView->setIsSell(!buy);
    reloadVolumeProfit();
}

void MarketOrderNewView::configBuySellPrice()
{
    showPrices();
    configSelectBuy();
}

QString MarketOrderNewView::rateText() const { return m_rate; }

void MarketOrderNewView::configSelectBuy()
{
    const QColor c = directionColor();
    configSureEnabled();
    // buyRate is read as the buy side's share in percent and the sell side shows the rest: "63"
    // gives 63% for buy and 37% for sell. With no product or an empty buyRate both sides show 50%.
    double p = 50;
    if (m_pmo && !m_pmo->buyRate.isEmpty()) p = NSString_LTABStr::lt_doubleValue(m_pmo->buyRate);
    const QString value = QString::asprintf("%.0f%%", m_selBuy ? p : 100 - p);
    m_rate = WQLanguage::localizedStr(QStringLiteral("LSK_3_186"), {value});
    showShareLine(m_rateLab, colouredLast(m_rate, value, theme().Medium_Title(), c, m_selBuy ? kTextAlignRight : kTextAlignLeft));
    configTotal();
}

// ---------------------------------------------------------------- lot and leverage

void MarketOrderNewView::setLot(double lot)
{
    // The margin is not worked out here: configTotal shows m_total as it stands. The typed-lot
    // handler therefore calls reloadVolumeProfit after this.
    m_lot = lot;
    stopView->setLot(lot);
    configTotal();
}

void MarketOrderNewView::setNumIdx(qint64 idx)
{
    m_numIdx = idx;
    if (!m_pmo) return;
    m_lot = m_pmo->curLotWithIdx(idx);
    stopView->setLot(m_lot);
    reloadVolumeProfit();
}

void MarketOrderNewView::updateMenuDatas_Num()
{
    if (!m_pmo) return;
    const QVariantList list = OrderFormParts::showLotRange(lotView, *m_pmo);
    m_hasLots = true;
    reloadVolumeProfit();
    findLotIdx(list);
}

void MarketOrderNewView::findLotIdx(const QVariantList& list)
{
    if (!m_pmo) return;
    const QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
    // A match selects the row and takes its lot from the product. A negative index means a lot
    // that is no row, such as a typed one: with rows 0.1 and 0.2 and a stored "0.15", m_lot
    // becomes 0.15 and the text is shown as stored.
    const qint64 found = rowWithLeft(list, last);
    lotView->setSelectIdx(found);
    if (found >= 0) {
        setNumIdx(found);
        m_lot = m_pmo->curLotWithIdx(found);
    } else {
        m_lot = NSString_LTABStr::lt_doubleValue(last);
        lotView->setLeftDetailsTitle(last);
    }
    stopView->setLot(m_lot);
    reloadVolumeProfit();
}

void MarketOrderNewView::updateMenuDatas_Type()
{
    if (!m_pmo) return;
    levelView->setList(m_isQuan ? m_pmo->levelLRList_credit() : m_pmo->levelLRList());
    const qint64 idx = m_isQuan ? m_pmo->curLeverWithIdx(m_pmo->creditLever()) : m_pmo->curLeverWithIdx(m_pmo->lever);
    // A negative index is raised to the first row: -1 becomes 0, while 2 stays 2.
    m_levelIdx = std::max<qint64>(0, idx);
    levelView->setSelectIdx(m_levelIdx);
    setCurSpecs(m_pmo->specs.isEmpty() ? nullptr : m_pmo->specs.first());
}

void MarketOrderNewView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    stopView->setSpecsmo(specs);
    configTotal();
}

void MarketOrderNewView::setLevelIdx(qint64 idx)
{
    // The selected row alone does not move the margin: reloadVolumeProfit reads the leverage from
    // the product's lever or creditLever, not from this index.
    m_levelIdx = idx;
    levelView->setSelectIdx(idx);
    reloadVolumeProfit();
}

// ---------------------------------------------------------------- figures

void MarketOrderNewView::reloadVolumeProfit()
{
    if (!m_pmo || !m_hasLots) return;
    m_volume = m_pmo->volumeWithLot(m_lot);
    m_volumeLab->setText(m_volume);
    if (m_curSpecs) {
        const QString value = OrderFormParts::profitPerPoint(m_curSpecs->yk, m_lot);
        const QString unit = m_pmo->ykUnit;
        m_profit = WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {value, unit});
        m_profitLab->setAttributedStringValue(colouredLast(m_profit, unit.isEmpty() ? value : value + QStringLiteral(" ") + unit,
                                                           theme().Medium_Title(), theme().Green_Title(), kTextAlignLeft));
        // A translation may part the value from its unit. For 10 and USD, a text without "10 USD"
        // in it gets only the 10 coloured.
        if (!m_profit.contains(value + QStringLiteral(" ") + unit))
            m_profitLab->setAttributedStringValue(colouredLast(m_profit, value, theme().Medium_Title(), theme().Green_Title(), kTextAlignLeft));
    }
    const QString lever = m_isQuan ? m_pmo->creditLever() : m_pmo->lever;
    const QString price = m_selBuy ? m_pmo->buy : m_pmo->sell;
    m_total = m_pmo->marginWithLot(Decimal::fromDouble(m_lot), Decimal::fromString(lever), !m_selBuy, price);
    // A NaN margin is replaced before it reaches the margin label, the total line and the publish
    // box, which all work from m_total.
    if (m_total.isNaN()) m_total = Decimal();
    m_margin = lsk("LSK_3_189") + QStringLiteral("$") + floor2(m_total);
    m_freeMarginLab->setText(m_margin);
    configTotal();
}

QString MarketOrderNewView::profitText() const { return m_profit; }
QString MarketOrderNewView::marginText() const { return m_margin; }

QString MarketOrderNewView::totalText() const { return totalLine(floor2(m_total)); }

void MarketOrderNewView::configTotal()
{
    if (!m_totalLab) return;
    showTotal(floor2(m_total));
    configPLBottomRect();
}

void MarketOrderNewView::configPLBottomRect()
{
    checkPubView();
    fitToBottom();
}

void MarketOrderNewView::checkPubView()
{
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a stop view at 407 with
    // height 62 ends at 468, and the next part starts at 469.
    placePubView(this, stopView->geometry().bottom() + 1, 78, 0, m_isQuan, m_total, pv_bottom);
}

// ---------------------------------------------------------------- payment

void MarketOrderNewView::paymentAction1()
{
    m_isQuan = false;
    levelView->setIsQuan(false);
    stopView->setIsQuan(false);
    reloadVolumeProfit();
    updateMenuDatas_Type();
    pv_payment->setIsQuan(false);
    configPayment();
    reloadVolumeProfit();
}

void MarketOrderNewView::paymentAction2()
{
    // Must be set before updateMenuDatas_Type, which picks the credit leverage list by it, and
    // before reloadVolumeProfit, which then uses creditLever.
    m_isQuan = true;
    levelView->setIsQuan(true);
    stopView->setIsQuan(true);
    reloadVolumeProfit();
    updateMenuDatas_Type();
    pv_payment->setIsQuan(true);
    configPayment();
    reloadVolumeProfit();
}

void MarketOrderNewView::p2moreAction()
{
    // Switching to vouchers from the more button runs the whole voucher step, so the leverage,
    // margin and fee shown are those of the order that will be sent.
    paymentAction2();
    if (auto* c = pv_payment->counponWindow()) c->showAction();
}

void MarketOrderNewView::configPayment() { pv_payment->configPayment(); }

// ---------------------------------------------------------------- confirm

MarketOrderRoad::Order MarketOrderNewView::currentOrder() const
{
    auto o = orderFromForm<MarketOrderRoad::Order>();
    o.stopsAtPrice = stopsAtPrice();
    o.isQuan = m_isQuan;
    o.creditIds = pv_payment->creditIds();
    const auto& a = LTPublicData::sharedData().accountInfo;
    // Any missing part gives false: no publish box, a box not ticked, no account info, or an
    // account without canPubCopy. The amount limit is not looked at here.
    o.publish = pubView && pubView->isSelect() && a && a->canPubCopy;
    return o;
}

bool MarketOrderNewView::canConfirm() const
{
    return mayConfirm(m_road.busy()) && MarketOrderRoad::ready(currentOrder());
}

void MarketOrderNewView::configSureEnabled()
{
    if (!sureBtn) return;
    const bool enabled = canConfirm();
    enableSureBtn(enabled);
    // Three looks: a product that cannot be dealt gets the medium title colour, a confirmable
    // order the theme's white, and a dealable one that cannot be confirmed yet white at 150 of
    // 255, about 59 percent opaque.
    sureBtn->setContentTintColor(m_canDeal ? theme().White_Title() : theme().Medium_Title());
    if (m_canDeal && !enabled) sureBtn->setContentTintColor(QColor(255, 255, 255, 150));
}

void MarketOrderNewView::sureAction()
{
    // Stops marked as wrong end the press here. start makes the busy, lot and lot spec checks
    // itself, so a press does not rely on the button's state.
    if (stopView->isErrorStop()) return;
    m_road.start(this, currentOrder());
}

// ---------------------------------------------------------------- texts, colours, mouse

void MarketOrderNewView::changeLanguage()
{
    pv_sell->setTipText(lsk("LSK_3_5"));
    pv_buy->setTipText(lsk("LSK_3_4"));
    nameLotRows(lotView, levelView);
    updateMenuDatas_Num();
    pv_payment->changeLanguage();
    sureBtn->setTitle(lsk("LSK_3_22"));
    configSelectBuy();
    reloadVolumeProfit();
    reqProductListWithCode();
}

void MarketOrderNewView::changeThemeColor()
{
    colourBackground();
    codeView->changeThemeColor();
    pv_sell->setHBgColor(theme().Red_Title());
    pv_buy->setHBgColor(theme().Green_Title());
    m_volumeLab->setTextColor(theme().Dark_Title());
    m_freeMarginLab->setTextColor(theme().Dark_Title());
    pv_payment->changeThemeColor();
    // The rate and profit texts carry their colours inside the attributed string, so a new theme
    // needs them rebuilt, not just a new label colour. configSelectBuy also renews the button's
    // tint through configSureEnabled.
    configSelectBuy();
    reloadVolumeProfit();
    if (pubView) pubView->changeThemeColor();
    update();
}
