/*
 * Builds the new-mode market order form and keeps its figures current. Changes of product, side,
 * lot, leverage row or payment by credit lead to reloadVolumeProfit, which computes m_total at the
 * price of the current side. That total goes to the publish rule, the confirm bar and, through
 * currentOrder, the order. A lot can come from the field, from the one remembered for the product
 * or from a notification, and setLot is the common way in. m_isQuan selects the leverage list and
 * must agree with payTypeView, so setIsQuan changes both.
 */
#include "order/window/CopyMarketOrderNewView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "ui/WQLabel.h"

namespace {
const QString kSender = QStringLiteral("CopyMarketOrderNewView");
constexpr double kX = 12, kW = 224;

WQLabel* label(QWidget* parent, double y, double h) { return OrderFormParts::formLabel(parent, QRectF(kX, y, kW, h)); }
} // namespace

CopyMarketOrderNewView::CopyMarketOrderNewView(const QRectF& frame, QWidget* parent)
    : CopyMarketOrderPanel(frame, parent, MarketOrderRoad::Kind::WindowNew, QStringLiteral("2_13_10"))
{
    setObjectName(QStringLiteral("CopyMarketOrderNewView"));
    codeView = new MarketCodeView(QRectF(kX, 12, kW, 24), this);
    codeView->setType(0);
    codeView->chooseCodeAction = [this] { chooseCode(); };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_6_4"));
        lotView->hideChooseAction();
        levelView->hideChooseAction();
    };
    m_buyTypeTipLab = label(this, 47, 14);
    m_buyTypeTipLab->setTextColor(theme().Medium_Title());
    buyTypeView = new MarketBuyTypeView(QRectF(kX, 48, kW, 42), this);
    buyTypeView->setType(0);
    buyTypeView->typeChangeAction = [this](bool sell) { setIsSell(sell); };
    m_rateLab = label(this, 90, 24);
    m_rateLab->setObjectName(QStringLiteral("rateLab"));
    lotView = createLotField(QRectF(kX, 120, kW, 48), 17, kSender, QStringLiteral("2_13_3"), [this](double lot) { setLot(lot); },
                             [this] { return m_lot; });
    lotView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_6_8"));
        levelView->hideChooseAction();
    };
    m_volumeLab = label(this, 171, 18);
    m_profitLab = label(this, 189, 18);
    levelView = new LotLevelView(QRectF(kX, 212, kW, 48), this);
    levelView->setVType(1);
    levelView->type = 17;
    // Goes through setLevelIdx so that m_levelIdx, the selected row and the figures change
    // together.
    levelView->chooseIdxAction = [this] {
        setLevelIdx(levelView->selectIdx());
        levelView->hideChooseAction();
    };
    levelView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_6_7"));
        lotView->hideChooseAction();
    };
    m_freeMarginLab = label(this, 269, 18);
    createPayTypeView(296, 84);
    m_line = new QWidget(this);
    // The payment row ends at 296 + 84 = 380, where the line goes; the stops end at 392 + 51 =
    // 443, where the publish box starts.
    m_line->setGeometry(int(kX), 380, int(width() - 2 * kX), 1);
    stopView = new MarketStopView1(QRectF(kX, 392, kW, 51), this);
    stopView->type = 17;
    stopView->setLot(m_lot);
    stopView->showStopAction = [this](long long) { checkPubView(); };
    ensurePubView(443, 17);

    // Run once the children exist, as both calls use them; the figures are skipped while m_pmo is
    // null.
    changeLanguage();
    changeThemeColor();

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangedLots, [this](const Notification& n) {
        // Messages sent under this panel's own name are ignored, so a lot typed here is not
        // written back into the field.
        if (n.object.toString() == kSender || !m_pmo) return;
        const QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
        setLot(NSString_LTABStr::lt_doubleValue(last));
        lotView->setLeftDetailsTitle(last);
    });
    nc.addObserver(this, NFCK_UserLevelChangeReloadUI, [this](const Notification&) { chooseCode(); });
    nc.addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto p = n.object.value<std::shared_ptr<ProductInfoMO>>();
        if (!p || !m_pmo || p->code != m_pmo->code) return;
        m_pmo = p;
        reloadPmo();
    });
    nc.addObserver(this, NFCK_ChangeOrder_SelType, [this](const Notification& n) {
        bool ok = false;
        const qint64 idx = n.object.toMap().value(QStringLiteral("idx")).toLongLong(&ok);
        // ok is false when the key is missing or holds no number, so such a message is not taken
        // for row 0.
        if (!ok || !m_pmo || idx < 0) return;
        setLevelIdx(idx);
        // idx serves as a row in both lists, checked against each one's size: with three levers
        // and one spec, idx 2 changes the leverage and leaves the lot type. The product object is
        // shared, so its other holders see the new lever.
        if (idx < m_pmo->levers.size()) m_pmo->lever = m_pmo->leverWithIdx(idx);
        if (idx < m_pmo->specs.size()) setCurSpecs(m_pmo->specs.at(idx));
        // setLevelIdx computed the figures with the old lever; this computes them again and
        // applies the remembered lot.
        updateMenuDatas_Num();
    });
}

// ---------------------------------------------------------------- what the window sets

void CopyMarketOrderNewView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    takePmoAndReload(pmo, [this] { reloadPmo(); });
}

void CopyMarketOrderNewView::reloadPmo()
{
    m_code = m_pmo->code;
    codeView->setCode(m_code);
    buyTypeView->setCurMo(m_pmo);
    codeView->setName(m_pmo->name.isEmpty() ? m_pmo->code : m_pmo->name);
    levelView->setPmo(m_pmo);
    levelView->setList(m_isQuan ? m_pmo->levelLRList_credit() : m_pmo->levelLRList());
    stopView->setPmo(m_pmo);
    payTypeView->setPmo(m_pmo);
    if (m_confirmView) m_confirmView->setPrice(sidePrice());
    OnlykeyManager::insertRTC(m_pmo->onlyKey());
    // The lot type comes before the lot, because the point value is refreshed only when m_curSpecs
    // is set. setLot below then computes the figures again with the remembered lot.
    setCurSpecs(m_pmo->firstSpecs());
    const QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
    setLot(NSString_LTABStr::lt_doubleValue(last));
    lotView->setLeftDetailsTitle(last);
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo->maxLot()}));
    configSelectBuy();
}

// The new side must be in place before the rate line and the margin, which depend on it.
void CopyMarketOrderNewView::setIsSell(bool isSell)
{
    showSide(isSell);
    configSelectBuy();
    reloadVolumeProfit();
}

// The payment row is switched before the refresh, because the publish rule and the confirm bar ask
// payTypeView. The leverage in the margin depends on m_isQuan instead, so a change to one without
// the other would mix credit and normal figures.
void CopyMarketOrderNewView::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    levelView->setIsQuan(isQuan);
    payTypeView->setIsQuan(isQuan);
    if (m_pmo) levelView->setList(isQuan ? m_pmo->levelLRList_credit() : m_pmo->levelLRList());
    reloadVolumeProfit();
}

void CopyMarketOrderNewView::reloadWindowView()
{
    levelView->reloadWindowView();
    lotView->reloadWindowView();
    stopView->reloadWindowView();
}

void CopyMarketOrderNewView::hideChooseAction()
{
    CopyOrderPanel::hideChooseAction();
    lotView->hideChooseAction();
    levelView->hideChooseAction();
}

// ---------------------------------------------------------------- lot, lot type, leverage

void CopyMarketOrderNewView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    configLotArr();
    stopView->setSpecsmo(specs);
    reloadVolumeProfit();
}

void CopyMarketOrderNewView::configLotArr()
{
    // Shows the lot range without applying the remembered lot, which updateMenuDatas_Num does in
    // addition.
    if (!m_pmo) return;
    OrderFormParts::showLotRange(lotView, *m_pmo);
    reloadVolumeProfit();
}

void CopyMarketOrderNewView::updateMenuDatas_Num()
{
    if (!m_pmo) return;
    OrderFormParts::showLotRange(lotView, *m_pmo);
    reloadVolumeProfit();
    // Reads the list after showLotRange, so the remembered lot is matched against the product's
    // current range.
    findLotIdx(lotView->list());
}

void CopyMarketOrderNewView::findLotIdx(const QVariantList& list)
{
    if (!m_pmo) return;
    // The lot found goes through setLot, so the stops and the figures follow.
    OrderFormParts::applyRememberedLot(lotView, *m_pmo, list, [this](double lot) { setLot(lot); });
}

void CopyMarketOrderNewView::setLot(double lot)
{
    m_lot = lot;
    stopView->setLot(lot);
    reloadVolumeProfit();
}

// Selects the row but does not change the leverage. That is read from m_pmo, so a caller that
// wants another one must set it there and refresh the figures afterwards.
void CopyMarketOrderNewView::setLevelIdx(qint64 idx)
{
    m_levelIdx = idx;
    levelView->setSelectIdx(idx);
    reloadVolumeProfit();
}

// ---------------------------------------------------------------- figures

void CopyMarketOrderNewView::configSelectBuy() { m_rate = configRateLab(m_rateLab); }

QString CopyMarketOrderNewView::rateText() const { return m_rate; }
QString CopyMarketOrderNewView::marginText() const { return m_freeMarginLab->text(); }
QString CopyMarketOrderNewView::profitText() const { return m_profit; }

// Does nothing without a product. Unlike in the pending-order panel, the margin is taken at
// sidePrice(), and under credit with creditLever() in place of lever.
void CopyMarketOrderNewView::reloadVolumeProfit()
{
    if (!m_pmo) return;
    m_volumeLab->setText(m_pmo->volumeWithLot(m_lot));
    // Without a lot type the point value stays as it was, while volume and margin are still
    // computed.
    if (m_curSpecs) m_profit = configProfitLab(m_profitLab, m_lot);
    const QString lever = m_isQuan ? m_pmo->creditLever() : m_pmo->lever;
    m_total = m_pmo->marginWithLot(Decimal::fromDouble(m_lot), Decimal::fromString(lever), m_isSell, sidePrice());
    // NaN would go on to the label, the publish rule and the order, so a default Decimal takes its
    // place.
    if (m_total.isNaN()) m_total = Decimal();
    m_freeMarginLab->setText(OrderFormParts::marginText(m_total));
    checkPubView();
    reloadConfirmView();
}

void CopyMarketOrderNewView::reloadConfirmView()
{
    if (!m_curSpecs || !m_confirmView) return;
    // Under credit the balance is reloaded before the bar gets the new amount.
    if (payTypeView->isQuan()) payTypeView->reloadBalanceCredit();
    m_confirmView->setPrice(sidePrice());
    m_confirmView->refreshAmount(m_total, Decimal(), Decimal(), payTypeView->isQuan());
    m_confirmView->setCurMo(m_pmo);
}

void CopyMarketOrderNewView::checkPubView()
{
    // Uses m_total directly, so it may run before the bar is refreshed. The box follows the lower
    // edge of the stops and moves with it.
    layoutPubView(applyPublishRule(payTypeView->isQuan(), m_total), stopView->geometry().bottom() + 1, 33);
}

// ---------------------------------------------------------------- placing the order

MarketOrderRoad::Order CopyMarketOrderNewView::currentOrder() const
{
    return marketOrder(m_lot, m_total);
}

// ---------------------------------------------------------------- texts and colours

void CopyMarketOrderNewView::changeLanguage()
{
    m_buyTypeTipLab->setText(lsk("LSK_3_41"));
    configLotArr();
    configSelectBuy();
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo ? m_pmo->maxLot() : QStringLiteral("300")}));
    lotView->setNoteTip(lsk("LSK_2_149"));
    lotView->setRightDetailsTitle(lsk("LSK_3_9"));
    levelView->setLeftTitle(lsk("LSK_3_184"));
    levelView->setNoteTip(lsk("LSK_3_195"));
    // The list has to match the payment type here too, or a change of language would show the
    // normal leverages under credit.
    if (m_pmo) levelView->setList(m_isQuan ? m_pmo->levelLRList_credit() : m_pmo->levelLRList());
    reloadVolumeProfit();
}

void CopyMarketOrderNewView::changeThemeColor()
{
    m_volumeLab->setTextColor(theme().Dark_Title());
    m_freeMarginLab->setTextColor(theme().Dark_Title());
    m_profitLab->setTextColor(theme().Medium_Title());
    m_rateLab->setTextColor(theme().Medium_Title());
    m_buyTypeTipLab->setTextColor(theme().Medium_Title());
    fillLine(m_line);
    codeView->changeThemeColor();
    buyTypeView->changeThemeColor();
    payTypeView->changeThemeColor();
    if (pubView) pubView->changeThemeColor();
    configSelectBuy();
    reloadVolumeProfit();
    update();
}
