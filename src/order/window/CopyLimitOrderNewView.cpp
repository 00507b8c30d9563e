/*
 * Builds the new-mode form at fixed positions and turns its inputs into volume, point value and
 * margin. Changes of product, side, lot, price or leverage lead to reloadVolumeProfit, which
 * computes m_total from m_pmo, m_lot, the side and the entrust price, then refreshes the confirm
 * bar and the publish box. setPmo brings in a product, and reloadPmo hands it to the parts in
 * turn, the price editor first. A press on the bar reaches confirmAction, which takes a snapshot
 * of the form with currentOrder and passes it to the pending-order road. Notifications can also
 * replace the product or the lot.
 */
#include "order/window/CopyLimitOrderNewView.h"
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
#include "order/components/LimitPriceView.h"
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
#include "ui/WQTextField.h"

namespace {
// The lot field is given this name, and the NFCK_ChangedLots observer drops messages that carry
// it, so the panel does not answer its own lot change.
const QString kSender = QStringLiteral("CopyLimitOrderNewView");
constexpr double kX = 12, kW = 216;

WQLabel* label(QWidget* parent, double y, double h) { return OrderFormParts::formLabel(parent, QRectF(kX, y, kW, h)); }
} // namespace

CopyLimitOrderNewView::CopyLimitOrderNewView(const QRectF& frame, QWidget* parent) : CopyLimitOrderPanel(frame, parent, true)
{
    setObjectName(QStringLiteral("CopyLimitOrderNewView"));
    codeView = new MarketCodeView(QRectF(kX, 12, kW, 24), this);
    codeView->setType(0);
    codeView->chooseCodeAction = [this] {
        clearNoDealAndChoose([this] {
            levelView->setIsNoDeal(false);
            lotView->setIsNoDeal(false);
        });
    };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_7_4"));
        lotView->hideChooseAction();
        levelView->hideChooseAction();
    };
    buyTypeView = new MarketBuyTypeView(QRectF(kX, 48, kW, 30), this);
    buyTypeView->setType(3);
    buyTypeView->typeChangeAction = [this](bool sell) { setIsSell(sell); };
    m_rateLab = label(this, 78, 24);
    m_rateLab->setObjectName(QStringLiteral("rateLab"));
    createPriceView(QRectF(kX, 114, kW, 66), [this] { reloadVolumeProfit(); });
    // The callbacks run later, on user input, so setLot may use stopView although it is created
    // further down.
    lotView = createLotField(QRectF(kX, 186, kW, 48), 18, kSender, QString(), [this](double lot) { setLot(lot); },
                             [this] { return m_lot; });
    lotView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_15_3"));
        codeView->hideChooseAction();
        levelView->hideChooseAction();
    };
    m_volumeLab = label(this, 237, 18);
    m_profitLab = label(this, 255, 18);
    levelView = new LotLevelView(QRectF(kX, 278, kW, 48), this);
    levelView->setVType(1);
    levelView->type = 18;
    // The margin reads the leverage from m_pmo->lever, so the row index is not needed here.
    levelView->chooseIdxAction = [this] {
        levelView->hideChooseAction();
        reloadVolumeProfit();
    };
    levelView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_7_9"));
        codeView->hideChooseAction();
        lotView->hideChooseAction();
    };
    m_freeMarginLab = label(this, 335, 18);
    payTypeView = new MarketPayTypeView(QRectF(0, 362, width(), 74), this);
    payTypeView->setType(3);
    m_line = new QWidget(this);
    stopView = new MarketStopView1(QRectF(kX, 448, kW, 51), this);
    stopView->type = 18;
    stopView->setLot(m_lot);
    stopView->checkError = [this] { checkConfirmEnable(); };
    stopView->showStopAction = [this](long long) { checkPubView(); };
    ensurePubView(499, 18);

    // Both calls use the children created above, so they must stay after the last one. With no
    // product yet, the lot title falls back to 300 and the figures are skipped.
    changeLanguage();
    changeThemeColor();

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto p = n.object.value<std::shared_ptr<ProductInfoMO>>();
        // A null payload or another product is ignored; a match goes through setPmo, like a
        // product set by the window.
        if (p && m_pmo && p->code == m_pmo->code) setPmo(p);
    });
    nc.addObserver(this, NFCK_ChangedLots, [this](const Notification& n) {
        if (n.object.toString() == kSender || !m_pmo) return;
        QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
        // With no remembered lot the panel uses 0.01, the same as the initial m_lot. The number
        // goes to setLot and the text to the field, so both hold one value.
        if (last.isEmpty()) last = QStringLiteral("0.01");
        setLot(NSString_LTABStr::lt_doubleValue(last));
        lotView->setLeftDetailsTitle(last);
    });
    nc.addObserver(this, NFCK_UserLevelChangeReloadUI, [this](const Notification&) { chooseCode(); });
}

void CopyLimitOrderNewView::reloadLayoutConstraints()
{
    // QRect::bottom() is top plus height minus 1, so the 1 added gives the real edge. With the
    // margin label at 335 and 18 high, bottom() is 352 and the row lands on 362, its place in the
    // constructor; the line follows at 436.
    payTypeView->setGeometry(0, m_freeMarginLab->geometry().bottom() + 1 + 9, width(), 74);
    m_line->setGeometry(int(kX), payTypeView->geometry().bottom() + 1, int(width() - 2 * kX), 1);
    checkPubView();
}

// ---------------------------------------------------------------- what the window sets

void CopyLimitOrderNewView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    takePmoAndReload(pmo, [this] { reloadPmo(); });
}

// The order matters. The editor gets the product first, since the stops and the margin read its
// priceStr, and a preset price then replaces its proposal. m_code is set before observeQuotes,
// which subscribes by it. The closing reloadVolumeProfit computes the figures again once the parts
// hold the new product.
void CopyLimitOrderNewView::reloadPmo()
{
    m_code = m_pmo->code;
    // The editor proposes a price only for a product it has not shown before.
    m_priceView->setCurMo(m_pmo);
    applyPresetPrice();
    codeView->setCode(m_code);
    codeView->setName(m_pmo->name.isEmpty() ? m_pmo->code : m_pmo->name);
    buyTypeView->setCurMo(m_pmo);
    setCurSpecs(m_pmo->firstSpecs());
    levelView->setPmo(m_pmo);
    levelView->setList(m_pmo->levelLRList());
    stopView->setPmo(m_pmo);
    stopView->setCurPrice(m_priceView->priceStr);
    if (m_confirmView) m_confirmView->setPrice(sidePrice());
    OnlykeyManager::insertRTC(m_pmo->onlyKey());
    observeQuotes();
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo->maxLot()}));
    m_rate = configRateLab(m_rateLab);
    reloadVolumeProfit();
}

void CopyLimitOrderNewView::setIsSell(bool isSell)
{
    showSideAndPrice(isSell);
    m_rate = configRateLab(m_rateLab);
    reloadVolumeProfit();
}

void CopyLimitOrderNewView::reloadWindowView()
{
    levelView->reloadWindowView();
    lotView->reloadWindowView();
    stopView->reloadWindowView();
}

void CopyLimitOrderNewView::hideChooseAction()
{
    codeView->hideChooseAction();
    lotView->hideChooseAction();
    levelView->hideChooseAction();
}

// ---------------------------------------------------------------- lot

void CopyLimitOrderNewView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    // Stored before configLotArr, because the refresh it starts skips the confirm bar while
    // m_curSpecs is null.
    m_curSpecs = specs;
    configLotArr();
    stopView->setSpecsmo(specs);
    checkPubView();
}

void CopyLimitOrderNewView::configLotArr()
{
    if (!m_pmo) return;
    OrderFormParts::showLotRange(lotView, *m_pmo);
    reloadVolumeProfit();
}

// The stops take the lot before the figures are refreshed, because the refresh reaches canConfirm,
// which asks stopView for a stop error.
void CopyLimitOrderNewView::setLot(double lot)
{
    m_lot = lot;
    stopView->setLot(lot);
    reloadVolumeProfit();
}

// ---------------------------------------------------------------- figures

QString CopyLimitOrderNewView::marginText() const { return m_freeMarginLab->text(); }

// The margin is taken at the entrust price, while the confirm bar is given sidePrice(). Without a
// product nothing changes and m_total keeps its last value.
void CopyLimitOrderNewView::reloadVolumeProfit()
{
    if (!m_pmo) return;
    m_volumeLab->setText(m_pmo->volumeWithLot(m_lot));
    configProfitLab(m_profitLab, m_lot);
    m_total = m_pmo->marginWithLot(Decimal::fromDouble(m_lot), Decimal::fromString(m_pmo->lever), m_isSell, m_priceView->priceStr);
    // A margin that cannot be computed becomes a default Decimal, so NaN does not go on to the
    // label, the bar or the order.
    if (m_total.isNaN()) m_total = Decimal();
    m_freeMarginLab->setText(OrderFormParts::marginText(m_total));
    // The bar must be refreshed first: checkPubView reads the amount from the bar when there is
    // one.
    reloadConfirmView();
    checkPubView();
}

void CopyLimitOrderNewView::reloadConfirmView()
{
    if (!m_curSpecs || !m_confirmView) return;
    m_confirmView->setPrice(sidePrice());
    m_confirmView->refreshAmount(m_total, Decimal(), Decimal(), false);
    m_confirmView->setCurMo(m_pmo);
    checkConfirmEnable();
}

void CopyLimitOrderNewView::checkPubView()
{
    // The box starts right under the stops and moves when their height changes. At first the stops
    // reach from 448 to 499, and 499 is also the position passed to ensurePubView.
    layoutPubView(applyPublishRule(payTypeView->isQuan(), m_confirmView ? m_confirmView->amount() : m_total),
                  stopView->geometry().bottom() + 1);
}

// ---------------------------------------------------------------- placing the order

LimitOrderRoad::Order CopyLimitOrderNewView::currentOrder() const
{
    return limitOrder(m_lot, m_total);
}

// A press while an order is under way only closes the lists. A lot out of range goes to the road
// even with an empty price, which placeIfReady would turn away silently.
void CopyLimitOrderNewView::confirmAction()
{
    hideChooseAction();
    if (m_road.busy()) return;
    const LimitOrderRoad::Order order = currentOrder();
    // The road refuses a lot outside the product's range with its error window.
    if (order.pmo && order.pmo->isErrorLot(order.lot)) {
        m_road.start(this, order);
        return;
    }
    placeIfReady(order);
}

// ---------------------------------------------------------------- texts and colours

void CopyLimitOrderNewView::changeLanguage()
{
    // Texts only: a language change never proposes a new entrust price.
    m_rate = configRateLab(m_rateLab);
    // 300 is shown as the maximum lot until a product is set.
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo ? m_pmo->maxLot() : QStringLiteral("300")}));
    lotView->setNoteTip(lsk("LSK_2_149"));
    lotView->setRightDetailsTitle(lsk("LSK_3_9"));
    levelView->setLeftTitle(lsk("LSK_3_184"));
    levelView->setNoteTip(lsk("LSK_3_195"));
    configLotArr();
    if (m_pmo) levelView->setList(m_pmo->levelLRList());
    reloadVolumeProfit();
}

void CopyLimitOrderNewView::changeThemeColor()
{
    m_volumeLab->setTextColor(theme().Dark_Title());
    m_freeMarginLab->setTextColor(theme().Dark_Title());
    m_profitLab->setTextColor(theme().Medium_Title());
    m_rateLab->setTextColor(theme().Medium_Title());
    fillLine(m_line);
    codeView->changeThemeColor();
    buyTypeView->changeThemeColor();
    m_priceView->changeThemeColor();
    payTypeView->changeThemeColor();
    if (pubView) pubView->changeThemeColor();
    m_rate = configRateLab(m_rateLab);
    reloadVolumeProfit();
    update();
}
