/*
 * Builds the old-mode form, where an order is made of a lot type (a ProductSpecsMO) and a whole
 * number of lots. setPmo loads a product and settles the lot type; setCurSpecs and setLot then
 * follow the user's choices. They lead to reloadConfirmView, which works out m_amount with
 * MarketOrderView::figures, and to checkPubView, which applies the publish rule to that amount and
 * places the box. A press on the bar goes through confirmAction to the road with the amount last
 * computed.
 */
#include "order/window/CopyLimitOrderView.h"
#include "foundation/Shorthands.h"

#include "foundation/WQLanguage.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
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

#include <algorithm>

namespace {
constexpr double kX = 12, kW = 216;
} // namespace

CopyLimitOrderView::CopyLimitOrderView(const QRectF& frame, QWidget* parent) : CopyLimitOrderPanel(frame, parent, false)
{
    setObjectName(QStringLiteral("CopyLimitOrderView"));
    codeView = new MarketCodeView(QRectF(kX, 12, kW, 24), this);
    codeView->setType(0);
    codeView->chooseCodeAction = [this] {
        clearNoDealAndChoose([this] {
            kindView->setIsNoDeal(false);
            lotView->setIsNoDeal(false);
        });
    };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_7_4"));
        lotView->hideChooseAction();
        kindView->hideChooseAction();
    };
    buyTypeView = new MarketBuyTypeView(QRectF(kX, 48, kW, 30), this);
    buyTypeView->setType(3);
    buyTypeView->typeChangeAction = [this](bool sell) { setIsSell(sell); };
    createPriceView(QRectF(kX, 90, kW, 68), [this] { reloadConfirmView(); });
    kindView = new MarketTypeLotView(QRectF(kX, 170, kW, 48), this);
    kindView->chooseIdxAction = [this] {
        const qint64 i = kindView->selectIdx();
        // A row below 0 or past the specs is ignored, and the lot type stays as it was.
        if (m_pmo && i >= 0 && i < m_pmo->specs.size()) setCurSpecs(m_pmo->specs.at(i));
    };
    kindView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_7_9"));
        codeView->hideChooseAction();
        lotView->hideChooseAction();
    };
    lotView = new MarketTypeLotView(QRectF(kX, 230, kW, 48), this);
    // Rows count from 0 and lots from 1, so row 4 means 5 lots.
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
    stopView->showStopAction = [this](long long) { reloadLayoutConstraints(); };
    m_line = new QWidget(this);
    payTypeView = new MarketPayTypeView(QRectF(0, 347, width(), 74), this);
    payTypeView->setType(3);
    ensurePubView(421, 18);

    // Must come after the last child is created, since both calls use the children. Without a lot
    // type the amount stays at its default.
    changeLanguage();
    changeThemeColor();
}

// Stacks the line, the payment row and the publish box under the stops, whose height can change.
// From the first positions: the stops end at 290 + 51 = 341, where the line goes, the payment row
// follows at 347, and the box at 347 + 74 = 421.
void CopyLimitOrderView::reloadLayoutConstraints()
{
    m_line->setGeometry(int(kX), stopView->geometry().bottom() + 1, int(width() - 2 * kX), 1);
    payTypeView->setGeometry(0, m_line->geometry().y() + 6, width(), 74);
    checkPubView();
}

// ---------------------------------------------------------------- what the window sets

void CopyLimitOrderView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    // Asked before m_pmo is replaced, as afterwards both would be the same product.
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
    // Carries the selected row over to the new product's own specs object. Row 2 gives
    // specs.at(2); for a product with two specs it is out of range and the free-margin choice runs
    // instead.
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
    observeQuotes();
    // Skipped for a reload of the same product, which keeps the row settled above.
    if (other) applyTypeOrFreeMargin(true);
    reloadConfirmView();
}

// Without a product the type is just stored. An empty type is stored too, but leaves the current
// lot type alone.
void CopyLimitOrderView::setType(const QString& type)
{
    m_type = type;
    if (!type.isEmpty() && m_pmo) applyTypeOrFreeMargin(false);
}

void CopyLimitOrderView::selectSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    setCurSpecs(specs);
    // indexOf compares shared pointers, so specs must be the very object held in m_pmo->specs, not
    // an equal copy. One that is null or not found gives -1, and the first row is selected.
    const qsizetype idx = specs && m_pmo ? m_pmo->specs.indexOf(specs) : -1;
    kindView->setSelectIdx(std::max<qsizetype>(0, idx));
}

void CopyLimitOrderView::setIsSell(bool isSell)
{
    showSideAndPrice(isSell);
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
    // Sets m_amount, which checkPubView reads, so it must run first.
    reloadConfirmView();
    checkPubView();
}

void CopyLimitOrderView::configLotArr()
{
    lotView->setList(lotCountList());
    lotView->setSelectIdx(m_lot - 1);
}

// The lot is clamped, so 0 becomes 1 and 250 becomes 200, and m_lot - 1 is never a negative row.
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
    // Without a lot type there is nothing to compute, and m_amount keeps its last value.
    if (!m_curSpecs) return;
    const auto f = MarketOrderView::figures(m_curSpecs.get(), double(m_lot), false);
    // Stored before the check for the bar, because checkPubView and currentOrder need the amount
    // even without one.
    m_amount = f.total;
    if (!m_confirmView) return;
    m_confirmView->setPrice(sidePrice());
    m_confirmView->refreshAmount(f.total, f.fee, f.allfee, false);
    m_confirmView->setCurMo(m_pmo);
    checkConfirmEnable();
}

void CopyLimitOrderView::checkPubView()
{
    layoutPubView(applyPublishRule(payTypeView->isQuan(), m_amount), payTypeView->geometry().bottom() + 1);
}

LimitOrderRoad::Order CopyLimitOrderView::currentOrder() const
{
    return limitOrder(double(m_lot), m_amount);
}

void CopyLimitOrderView::confirmAction()
{
    // Runs before the busy check, so a press during a running order still closes the lists.
    hideChooseAction();
    if (m_road.busy()) return;
    placeIfReady(currentOrder());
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
    // Fills in the counts and selects the row of m_lot again, so the chosen lot survives the
    // change of texts.
    configLotArr();
    reloadConfirmView();
}

void CopyLimitOrderView::changeThemeColor()
{
    fillLine(m_line);
    codeView->changeThemeColor();
    buyTypeView->changeThemeColor();
    m_priceView->changeThemeColor();
    kindView->changeThemeColor();
    lotView->changeThemeColor();
    payTypeView->changeThemeColor();
    if (pubView) pubView->changeThemeColor();
    update();
}
