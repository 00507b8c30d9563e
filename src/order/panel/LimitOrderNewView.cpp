/*
 * Builds the new trade mode's limit form and keeps its rows in step. A chosen product goes through
 * configCode, which marks the rows and starts loading; the record arrives in setPmo, which fills
 * price, lot, leverage, payment and stops. Changes of lot, price, leverage or quote run
 * reloadVolumeProfit, which figures the margin and passes through configTotal to
 * configPLBottomRect, where the publish box is placed and the confirm button refreshed. sureAction
 * then hands the gathered order to the road.
 */
#include "order/panel/LimitOrderNewView.h"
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
#include "order/components/LimitPriceView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "order/panel/OrderPaymentBox.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"


namespace {
const QString kSender = QStringLiteral("LimitOrderNewView");
} // namespace

LimitOrderNewView::LimitOrderNewView(const QRectF& frame, QWidget* parent)
    : LimitFormView(frame, parent, QStringLiteral("LimitOrderNewView"), 0.01, true)
{
    m_shadeBottom = true;
    createView();
}

void LimitOrderNewView::createView()
{
    // The callbacks below reach rows through members read when they run, so a callback may name a
    // row that is made further down, as long as it does not fire before then.
    codeView = new MarketCodeView(QRectF(12, 12, 216, 24), this);
    codeView->chooseCodeAction = [this] { takeChosenCode(); };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_4"));
        lotView->hideChooseAction();
        levelView->hideChooseAction();
    };
    createSides(30, true, true, false);
    m_rateLab = OrderFormParts::formLabel(this, QRectF(12, 78, 216, 24));
    m_rateLab->setObjectName(QStringLiteral("rateLab"));
    priceView = new LimitPriceView(QRectF(12, 108, 216, 82), this);
    priceView->setIsPanelForm(true);
    priceView->entrustPriceChangeAction = [this](const QString&) {
        // The stop row gets the new entrust price before the margin is figured and the button
        // judged.
        stopView->setCurPrice(priceView->priceStr);
        reloadVolumeProfit();
    };
    priceView->entrustPipChangeAction = [this] { configSureEnabled(); };
    lotView = new LotLevelView(QRectF(12, 197, 216, 48), this);
    lotView->setVType(0);
    lotView->type = 3;
    lotView->chooseIdxAction = [this] {
        if (!m_pmo) return;
        setLot(m_pmo->curLotWithIdx(lotView->selectIdx()));
        // Picking a lot from the list forgets an earlier untick, so the publish box may tick
        // itself again; typing a lot does not.
        if (pubView) pubView->setIsCanleSelect(false);
        lotView->hideChooseAction();
        reloadVolumeProfit();
        // Ten significant digits hide binary noise: a lot of 0.1 + 0.2 is passed on as "0.3".
        // kSender lets this form recognise its own change when NFCK_ChangedLots comes back.
        LTPublicData::sharedData().config_selLot(QString::number(m_lot, 'g', 10), m_pmo->code, kSender);
    };
    lotView->editTxfAction = [this](const QString& text) {
        setLot(NSString_LTABStr::lt_doubleValue(text));
        // The text goes out as typed, while m_lot holds its numeric value.
        if (m_pmo && !m_pmo->code.isEmpty()) LTPublicData::sharedData().config_selLot(text, m_pmo->code, kSender);
        reloadVolumeProfit();
    };
    lotView->endTxfAction = lotView->editTxfAction;
    lotView->showChooseAction = [this] {
        // Only one list should be open at a time, so opening this one folds the leverage and
        // product lists.
        levelView->hideChooseAction();
        codeView->hideChooseAction();
    };
    m_volumeLab = OrderFormParts::formLabel(this, QRectF(12, 248, 216, 18));
    m_profitLab = OrderFormParts::formLabel(this, QRectF(12, 266, 216, 18));
    levelView = new LotLevelView(QRectF(12, 289, 216, 48), this);
    levelView->setVType(1);
    levelView->type = 3;
    levelView->chooseIdxAction = [this] {
        levelView->hideChooseAction();
        reloadVolumeProfit();
    };
    levelView->showChooseAction = [this] {
        lotView->hideChooseAction();
        codeView->hideChooseAction();
    };
    m_freeMarginLab = OrderFormParts::formLabel(this, QRectF(12, 346, 216, 18));
    pv_payment = new OrderPaymentBox(QRectF(12, 373, 216, 93), true, this);
    pv_payment->balanceAction = [this] { reloadVolumeProfit(); };
    pv_payment->setIsQuan(false);
    // One widget under two names: the base form's m_stops and stopView point at the same row.
    m_stops = stopView = new MarketStopView1(QRectF(12, 484, 216, 62), this);
    stopView->type = 3;
    stopView->checkError = [this] { configSureEnabled(); };
    // The publish box and the bottom part are placed from the stop row's lower edge, so they are
    // laid out again when its stops are shown or folded.
    stopView->showStopAction = [this](long long) { configPLBottomRect(); };
    pv_bottom = new QWidget(this);
    pv_bottom->setGeometry(0, 546, 240, 74);
    m_totalLab = textLabel(pv_bottom, QRectF(12, 12, 216, 15), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    createSureBtn(pv_bottom, 32);

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadFirstAccountInfo, [this](const Notification&) {
        // LimitOrderRoad::ready accepts only a lot type object held by the current record, so it
        // is taken from m_pmo again. A product that cannot be dealt is left without one.
        if (m_canDeal && m_pmo && !m_pmo->specs.isEmpty()) m_curSpecs = m_pmo->specs.first();
    });
    nc.addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto p = n.object.value<std::shared_ptr<ProductInfoMO>>();
        // Only news of the product on show is taken; a record for another code would switch the
        // form.
        if (p && m_pmo && p->code == m_pmo->code) setPmo(p);
    });
    nc.addObserver(this, NFCK_ChangedLots, [this](const Notification& n) {
        // Skips the form's own change, which its lot row already shows. The handler does not call
        // config_selLot, so a lot taken from elsewhere is not announced again.
        if (n.object.toString() == kSender || !m_pmo) return;
        const QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
        setLot(NSString_LTABStr::lt_doubleValue(last));
        lotView->setLeftDetailsTitle(last);
        reloadVolumeProfit();
    });
    observeProductChanges();
    followChosenCode();
    nc.addObserver(this, NFCK_ChangeOrder_SelType, [this](const Notification& n) {
        bool ok = false;
        const qint64 idx = n.object.toMap().value(QStringLiteral("idx")).toLongLong(&ok);
        // A missing or unreadable index converts to 0 with ok false; without this test it would
        // select the first leverage.
        if (!ok || !m_pmo) return;
        levelView->setSelectIdx(idx);
        // A product that cannot be dealt keeps no lot type.
        if (m_canDeal) m_curSpecs = m_pmo->firstSpecs();
        updateMenuDatas_Num();
        reloadVolumeProfit();
    });
    nc.addObserver(this, NFCK_ChangeOrder_SelNum, [this](const Notification& n) {
        if (!m_pmo) return;
        const qint64 idx = n.object.toMap().value(QStringLiteral("idx")).toLongLong();
        lotView->setSelectIdx(idx);
        setLot(m_pmo->curLotWithIdx(idx));
        reloadVolumeProfit();
    });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { pv_payment->configPayment(); });
    // The hub stored the product's terms for the user's new level: the rows and the order follow them.
    nc.addObserver(this, NFCK_UserLevelChangeReloadUI, [this](const Notification&) { reloadCode(); });

    // Must come after the rows, labels and button exist, since it writes to them without null
    // tests. The form then starts on the sell side and takes over the product already selected
    // elsewhere, if it has none yet.
    changeLanguage();
    buyAction(false);
    reloadVolumeProfit();
    const auto& sel = LTPublicData::sharedData().selProductMO;
    if (!m_pmo && sel) nfc_changeProductMO(sel);
    changeThemeColor();
}

// ---------------------------------------------------------------- product

void LimitOrderNewView::nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote)
{
    // Set before configCode, which watches quotes under this code. Until the new product's record
    // arrives, m_pmo still has the old code and LimitOrderRoad::ready refuses the mismatch.
    m_selCode = quote->code;
    codeView->setName(quote->name);
    configCode(quote->canDeal());
}

void LimitOrderNewView::reloadCode()
{
    // The code row comes first; the loaded record stands in only when the row is empty. With
    // neither, there is nothing to reload.
    m_selCode = codeView->code().isEmpty() && m_pmo ? m_pmo->code : codeView->code();
    if (m_selCode.isEmpty()) return;
    configCode(LTPublicData::sharedData().productCanDealWithCode(m_selCode));
    // Called for a product that cannot be dealt as well, for which configCode makes no request.
    reqProductInfoMO();
}

void LimitOrderNewView::configCode(bool canDeal)
{
    markLimitRows(canDeal, [this, canDeal] {
        levelView->setIsNoDeal(!canDeal);
        lotView->setIsNoDeal(!canDeal);
    });
    configSelectBuy();
    configTotal();
    watchQuotes(m_selCode);
}

// Nothing is touched when adoptPmo refuses the record. The order matters: the lot type is set
// before updateMenuDatas_Num, which does nothing without one, and the price row takes the record
// before the stop row reads priceStr.
void LimitOrderNewView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!adoptPmo(pmo)) return;
    // A record that comes while the product cannot be dealt brings no lot type.
    m_curSpecs = m_canDeal ? pmo->firstSpecs() : nullptr;
    codeView->setName(pmo->name.isEmpty() ? pmo->code : pmo->name);
    // Every record, the same product's too, fills the default entrust price and offset again.
    priceView->setCurMo(pmo);
    levelView->setPmo(pmo);
    showPrices();
    updateMenuDatas_Num();
    levelView->setList(pmo->levelLRList());
    // A leverage that is not found as a row, reported by a negative index, selects the first row:
    // -1 becomes 0, while 3 stays 3.
    levelView->setSelectIdx(std::max<qint64>(0, pmo->curLeverWithIdx(pmo->lever)));
    pv_payment->setPmo(pmo);
    pv_payment->configPayment();
    stopView->setPmo(pmo);
    stopView->setSpecsmo(m_curSpecs);
    stopView->setCurPrice(priceView->priceStr);
    OnlykeyManager::insertRTC(pmo->onlyKey());
    // The lot row's title names the product's own largest lot, as the market form's does.
    nameLotRows(lotView, levelView);
    reloadVolumeProfit();
    configSureEnabled();
}

void LimitOrderNewView::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!takeQuote(quote, false)) return;
    showPrices();
    reloadVolumeProfit();
}

// ---------------------------------------------------------------- side, lot, figures

void LimitOrderNewView::buyAction(bool buy)
{
    // Stored first, because the share line and its colour below are worked out from m_selBuy.
    m_selBuy = buy;
    pv_sell->selectBtn(!buy);
    pv_buy->selectBtn(buy);
    configSelectBuy();
    // The defaults of the side, also when the chosen side is pressed again.
    priceView->setIsSell(!buy);
    stopView->setIsSell(!buy);
    configTotal();
}

void LimitOrderNewView::configSelectBuy()
{
    const QColor c = directionColor();
    // Even shares stand in when the record has no buy rate. With a buyRate of "63" the line shows
    // 63% on the buy side and 100 - 63 = 37% on the sell side.
    double r = 50;
    if (m_pmo && !m_pmo->buyRate.isEmpty()) r = NSString_LTABStr::lt_doubleValue(m_pmo->buyRate);
    const QString value = QString::asprintf("%.0f%%", m_selBuy ? r : 100 - r);
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_186"), {value});
    LTParagraphStyle ps;
    ps.alignment = m_selBuy ? kTextAlignRight : kTextAlignLeft;
    // The share is found inside the translated sentence by searching for its text, so the coloured
    // part follows the word order of each language.
    showShareLine(m_rateLab, colouredPart(text, text.indexOf(value), value.size(), theme().Medium_Title(), c, &ps));
    configSureEnabled();
}

// Passes the lot to the stops but does not figure the margin again: configTotal shows the m_total
// already stored. Callers in this form therefore follow with reloadVolumeProfit.
void LimitOrderNewView::setLot(double lot)
{
    m_lot = lot;
    stopView->setLot(lot);
    configTotal();
}

void LimitOrderNewView::updateMenuDatas_Num()
{
    // findLotIdx reads m_pmo without a test and relies on this one.
    if (!m_curSpecs || !m_pmo) return;
    findLotIdx(OrderFormParts::showLotRange(lotView, *m_pmo));
}

void LimitOrderNewView::findLotIdx(const QVariantList& list)
{
    const QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
    const qint64 found = rowWithLeft(list, last);
    // Also called with the negative result when the last lot is not in the list. A last lot of
    // "0.07" without a row is still kept: m_lot becomes 0.07 and the text is written into the row
    // by hand.
    lotView->setSelectIdx(found);
    if (found >= 0) {
        setLot(m_pmo->curLotWithIdx(found));
    } else {
        setLot(NSString_LTABStr::lt_doubleValue(last));
        lotView->setLeftDetailsTitle(last);
    }
    reloadVolumeProfit();
}

void LimitOrderNewView::reloadVolumeProfit()
{
    if (!m_pmo) {
        configTotal();
        return;
    }
    m_volumeLab->setText(m_pmo->volumeWithLot(m_lot));
    // The profit line needs the lot type's yk; without a lot type the previous text stays.
    if (m_curSpecs) {
        const QString value = OrderFormParts::profitPerPoint(m_curSpecs->yk, m_lot);
        const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {value, m_pmo->ykUnit});
        // Must match how the sentence joins value and unit, with one space between, or the search
        // below does not find the part to colour.
        const QString part = value + QStringLiteral(" ") + m_pmo->ykUnit;
        m_profitLab->setAttributedStringValue(colouredPart(text, text.indexOf(part), part.size(), theme().Medium_Title(), theme().Green_Title(), nullptr));
    }
    // An empty entrust price is figured as "0", so the margin call receives a number in each case.
    const QString price = priceView->priceStr.isEmpty() ? QStringLiteral("0") : priceView->priceStr;
    m_total = m_pmo->marginWithLot(Decimal::fromDouble(m_lot), Decimal::fromString(m_pmo->lever), !m_selBuy, price);
    // The total also feeds the publish rule, so a result that is no number is turned into zero
    // before it is shown or compared.
    if (m_total.isNaN()) m_total = Decimal();
    m_margin = lsk("LSK_3_189") + QStringLiteral("$") + floor2(m_total);
    m_freeMarginLab->setText(m_margin);
    configTotal();
}

void LimitOrderNewView::configTotal()
{
    // m_totalLab is among the last widgets made, so this also covers calls that arrive while the
    // form is being built.
    if (!m_totalLab) return;
    showTotal(floor2(m_total));
    configPLBottomRect();
}

void LimitOrderNewView::configPLBottomRect()
{
    // QRect::bottom() is the last row inside the widget, hence the + 1: a stop row at 484 with
    // height 62 has bottom 545, and the next part starts at 546, where pv_bottom was first put.
    placePubView(this, stopView->geometry().bottom() + 1, 78, 3, false, m_total, pv_bottom);
    fitToBottom();
    configSureEnabled();
}

// ---------------------------------------------------------------- confirm

void LimitOrderNewView::sureAction()
{
    // A lot out of range is let through although the button's conditions fail: the road checks the
    // lot first, shows the message for it and sends nothing.
    if (!canConfirm() && !(m_pmo && m_pmo->isErrorLot(m_lot))) return;
    m_road.start(this, currentOrder());
}

// ---------------------------------------------------------------- texts, colours, mouse

void LimitOrderNewView::changeLanguage()
{
    pv_sell->setTipText(lsk("LSK_3_30"));
    pv_buy->setTipText(lsk("LSK_3_31"));
    priceView->changeLanguage();
    nameLotRows(lotView, levelView);
    pv_payment->changeLanguage();
    sureBtn->setTitle(lsk("LSK_3_35"));
    // The share, volume, profit and margin lines are composed from translated sentences, so they
    // are built anew rather than only retitled.
    configSelectBuy();
    reloadVolumeProfit();
}

void LimitOrderNewView::changeThemeColor()
{
    colourBackground();
    codeView->changeThemeColor();
    pv_sell->setHBgColor(theme().Red_Title());
    pv_buy->setHBgColor(theme().Green_Title());
    priceView->changeThemeColor();
    m_volumeLab->setTextColor(theme().Dark_Title());
    m_freeMarginLab->setTextColor(theme().Dark_Title());
    pv_payment->changeThemeColor();
    // The voucher row cannot be chosen in this form, so it is disabled and greyed again after the
    // payment box has applied its colours.
    pv_payment->payment2->setEnabled(false);
    pv_payment->p2more->setEnabled(false);
    pv_payment->payment2->setContentTintColor(theme().Medium_Title());
    if (pubView) pubView->changeThemeColor();
    // The coloured parts carry their colours inside the text, so the lines are rebuilt for the new
    // theme.
    configSelectBuy();
    configTotal();
    update();
}
