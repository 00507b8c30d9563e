#include "order/window/CopyLimitOrderView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/MarketOrderView.h"
#include "products/ChooseCodeView1.h"
#include "ui/WQTextField.h"

#include <algorithm>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
constexpr double kX = 12, kW = 216;
} // namespace

CopyLimitOrderView::CopyLimitOrderView(const QRectF& frame, QWidget* parent) : CopyOrderPanel(frame, parent)
{
    setObjectName(QStringLiteral("CopyLimitOrderView"));
    codeView = new MarketCodeView(QRectF(kX, 12, kW, 24), this);
    codeView->setType(0);
    codeView->chooseCodeAction = [this] {
        m_priceView->setIsNoDeal(false);
        buyTypeView->setIsNoDeal(false);
        kindView->setIsNoDeal(false);
        lotView->setIsNoDeal(false);
        stopView->setIsNoDeal(false);
        payTypeView->setIsNoDeal(false);
        if (m_confirmView) m_confirmView->setIsNoDeal(false);
        chooseCode();
    };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_7_4"));
        lotView->hideChooseAction();
        kindView->hideChooseAction();
    };
    buyTypeView = new MarketBuyTypeView(QRectF(kX, 48, kW, 30), this);
    buyTypeView->setType(3);
    buyTypeView->typeChangeAction = [this](bool sell) { setIsSell(sell); };
    m_priceView = new LimitPriceView(QRectF(kX, 90, kW, 68), this);
    m_priceView->entrustPriceChangeAction = [this](const QString& price) {
        stopView->setCurPrice(price);
        reloadConfirmView();
    };
    // The editor starts on the panel's side, so the first same-side call proposes nothing new.
    m_priceView->setIsSell(m_isSell);
    m_priceView->entrustPipChangeAction = [this] { reloadConfirmView(); };
    kindView = new MarketTypeLotView(QRectF(kX, 170, kW, 48), this);
    kindView->chooseIdxAction = [this] {
        const qint64 i = kindView->selectIdx();
        if (m_pmo && i >= 0 && i < m_pmo->specs.size()) setCurSpecs(m_pmo->specs.at(i));
    };
    kindView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_7_9"));
        codeView->hideChooseAction();
        lotView->hideChooseAction();
    };
    lotView = new MarketTypeLotView(QRectF(kX, 230, kW, 48), this);
    lotView->chooseIdxAction = [this] { setLot(int(lotView->selectIdx()) + 1); };
    lotView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_7_10"));
        codeView->hideChooseAction();
        kindView->hideChooseAction();
    };
    stopView = new MarketStopView1(QRectF(kX, 290, kW, 51), this);
    stopView->type = 18;
    stopView->setLot(1);
    stopView->checkError = [this] { checkConfirmEnable(); };
    stopView->showStopAction = [this](long long) { checkPubView(); };
    m_line = new QWidget(this);
    payTypeView = new MarketPayTypeView(QRectF(0, 347, width(), 74), this);
    payTypeView->setType(3);
    ensurePubView(421, 18);

    m_road.tipView = this;
    m_road.closeWindow = [this] { postCloseOrderWindow(); };
    m_road.setBusyChanged([this](bool busy) {
        if (!busy) chainEnded();
    });

    changeLanguage();
    changeThemeColor();
}

void CopyLimitOrderView::reloadLayoutConstraints()
{
    m_line->setGeometry(int(kX), stopView->geometry().bottom() + 1, int(width() - 2 * kX), 1);
    payTypeView->setGeometry(0, m_line->geometry().y() + 6, width(), 74);
    checkPubView();
}

// ---------------------------------------------------------------- what the window sets

void CopyLimitOrderView::setConfirmView(MarketConfirmView* confirmView)
{
    m_confirmView = confirmView;
    confirmView->createOrderAction = [this](uint) { confirmAction(); };
    confirmView->setIsSell(m_isSell);
    checkConfirmEnable();
}

void CopyLimitOrderView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    const bool other = isOtherProduct(pmo);
    if (other && pubView) pubView->setIsCanleSelect(false);
    m_pmo = pmo;
    m_code = pmo->code;
    m_priceView->setCurMo(pmo);
    applyPresetPrice();
    codeView->setCode(m_code);
    codeView->setName(pmo->name.isEmpty() ? pmo->code : pmo->name);
    buyTypeView->setCurMo(pmo);
    kindView->setList(pmo->specsLRList());
    const qint64 idx = kindView->selectIdx();
    if (m_curSpecs && idx >= 0 && idx < pmo->specs.size()) {
        m_curSpecs = pmo->specs.at(idx);
    } else {
        // No lot type yet, or the one in use is past this product's rows: the free-margin choice.
        selectSpecs(specsForFreeMargin());
    }
    stopView->setPmo(pmo);
    stopView->setCurPrice(m_priceView->priceStr);
    if (m_confirmView) m_confirmView->setPrice(sidePrice());
    OnlykeyManager::insertRTC(pmo->onlyKey());
    m_quotes.observe(this, m_code, [this](const std::shared_ptr<QuotationMO>& q) {
        if (!q || !m_pmo || q->code != m_pmo->code) return;
        m_pmo->sell = q->sell;
        m_pmo->buy = q->buy;
    });
    if (other) applyTypeOrFreeMargin(true);
    reloadConfirmView();
}

void CopyLimitOrderView::setType(const QString& type)
{
    m_type = type;
    if (!type.isEmpty() && m_pmo) applyTypeOrFreeMargin(false);
}

void CopyLimitOrderView::applyTypeOrFreeMargin(bool tellWindow)
{
    if (!m_pmo) return;
    if (!m_type.isEmpty()) {
        const auto byPrice = specsForPrice(m_type);
        selectSpecs(byPrice ? byPrice : specsForFreeMargin());
        m_type.clear();
        return;
    }
    selectSpecs(specsForFreeMargin());
    if (tellWindow && changeCodeAction) changeCodeAction(m_pmo->code);
}

void CopyLimitOrderView::selectSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    setCurSpecs(specs);
    const qsizetype idx = specs && m_pmo ? m_pmo->specs.indexOf(specs) : -1;
    kindView->setSelectIdx(std::max<qsizetype>(0, idx));
}

void CopyLimitOrderView::setGdPrice(const QString& price)
{
    m_presetPrice = price;
    if (m_pmo && m_pmo->code == m_code) applyPresetPrice();
}

void CopyLimitOrderView::applyPresetPrice()
{
    if (m_presetPrice.isEmpty() || !m_pmo) return;
    m_priceView->setPriceStr(m_presetPrice);
    m_presetPrice.clear();
    m_priceView->textFieldDidChange(m_priceView->priceTxf);
}

void CopyLimitOrderView::setIsSell(bool isSell)
{
    const bool changed = isSell != m_isSell;
    m_isSell = isSell;
    buyTypeView->setIsSell(isSell);
    stopView->setIsSell(isSell);
    if (m_confirmView) m_confirmView->setIsSell(isSell);
    if (changed) m_priceView->setIsSell(isSell);
    reloadConfirmView();
}

void CopyLimitOrderView::reloadWindowView()
{
    kindView->reloadWindowView();
    lotView->reloadWindowView();
    stopView->reloadWindowView();
}

void CopyLimitOrderView::hideChooseAction()
{
    codeView->hideChooseAction();
    lotView->hideChooseAction();
    kindView->hideChooseAction();
}

// ---------------------------------------------------------------- lot type and count

void CopyLimitOrderView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    configLotArr();
    stopView->setSpecsmo(specs);
    reloadConfirmView();
    checkPubView();
}

void CopyLimitOrderView::configLotArr()
{
    lotView->setList(lotCountList());
    lotView->setSelectIdx(m_lot - 1);
}

void CopyLimitOrderView::setLot(int lot)
{
    m_lot = std::clamp(lot, 1, 200);
    stopView->setLot(m_lot);
    lotView->setSelectIdx(m_lot - 1);
    reloadConfirmView();
    // The amount changed: the publish rule applies again at once.
    checkPubView();
}

// ---------------------------------------------------------------- figures and the order

void CopyLimitOrderView::reloadConfirmView()
{
    if (!m_curSpecs) return;
    const auto f = MarketOrderView::figures(m_curSpecs.get(), double(m_lot), false);
    m_amount = f.total;
    if (!m_confirmView) return;
    m_confirmView->setPrice(sidePrice());
    m_confirmView->refreshAmount(f.total, f.fee, f.allfee, false);
    m_confirmView->setCurMo(m_pmo);
    checkConfirmEnable();
}

bool CopyLimitOrderView::canConfirm() const
{
    if (!NSString_LTABStr::lt_notemptyString(m_priceView->priceStr)) return false;
    if (m_priceView->isErrorMinOffset || stopView->isErrorStop()) return false;
    return !m_pmo || LimitOrderRoad::offsetAllowed(m_priceView->floatingTxf->text(), m_pmo->entrustMinOffset);
}

void CopyLimitOrderView::checkConfirmEnable()
{
    if (m_confirmView) m_confirmView->setIsEnable(canConfirm());
}

void CopyLimitOrderView::checkPubView()
{
    const bool shown = applyPublishRule(payTypeView->isQuan(), m_amount);
    const int payBottom = payTypeView->geometry().bottom() + 1;
    if (pubView) pubView->setGeometry(0, payBottom, width(), 81);
    const int h = shown ? pubView->geometry().bottom() + 1 : payBottom;
    if (height() != h) resize(width(), h);
}

LimitOrderRoad::Order CopyLimitOrderView::currentOrder() const
{
    LimitOrderRoad::Order o;
    o.pmo = m_pmo;
    o.curSpecs = m_curSpecs;
    o.selCode = m_code;
    o.selBuy = !m_isSell;
    o.lot = double(m_lot);
    o.priceStr = m_priceView->priceTxf->text();
    o.pipsStr = m_priceView->floatingTxf->text();
    o.stopLoss = stopView->stopLoss();
    o.stopProfit = stopView->stopProfit();
    o.publish = pubView && pubView->isSelect();
    o.isQuan = payTypeView->isQuan();
    o.amount = m_amount;
    return o;
}

void CopyLimitOrderView::confirmAction()
{
    hideChooseAction();
    if (m_road.busy()) return;
    const LimitOrderRoad::Order order = currentOrder();
    if (order.pipsStr.trimmed().isEmpty() || order.priceStr.trimmed().isEmpty()) return;
    if (!canConfirm()) {
        checkConfirmEnable();
        return;
    }
    m_road.start(this, order);
}

// ---------------------------------------------------------------- texts and colours

void CopyLimitOrderView::changeLanguage()
{
    // Texts only: a language change never proposes a new entrust price.
    kindView->setLeftTitle(lsk("LSK_3_6"));
    if (m_pmo) kindView->setList(m_pmo->specsLRList());
    lotView->setLeftTitle(lsk("LSK_3_8"));
    kindView->setNoteTip(lsk("LSK_2_148"));
    lotView->setNoteTip(lsk("LSK_2_149"));
    configLotArr();
    reloadConfirmView();
}

void CopyLimitOrderView::changeThemeColor()
{
    QPalette pal = m_line->palette();
    pal.setColor(QPalette::Window, theme().Line_BG());
    m_line->setPalette(pal);
    m_line->setAutoFillBackground(true);
    codeView->changeThemeColor();
    buyTypeView->changeThemeColor();
    m_priceView->changeThemeColor();
    kindView->changeThemeColor();
    lotView->changeThemeColor();
    payTypeView->changeThemeColor();
    if (pubView) pubView->changeThemeColor();
    update();
}
