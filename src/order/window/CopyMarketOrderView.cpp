/*
 * Builds the form from top to bottom and keeps the order's figures in step with it. A change of
 * product, lot type, lot count or payment goes through a setter that stores it, hands it to the
 * child views and recomputes m_total in reloadConfirmView. checkPubView comes after that, because
 * it uses the total to decide on the publish box and then sets the panel's height. Rebates arrive
 * separately, by a request tied to the product's code.
 */
#include "order/window/CopyMarketOrderView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/components/RebateMo.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderFormParts.h"
#include "products/ChooseCodeView1.h"
#include "ui/WQLabel.h"

#include <algorithm>

namespace {
// Left inset and width of the form's rows; the payment row and the publish box start at 0 and take
// the panel's full width instead.
constexpr double kX = 12, kW = 224;
} // namespace

CopyMarketOrderView::CopyMarketOrderView(const QRectF& frame, QWidget* parent)
    : CopyMarketOrderPanel(frame, parent, MarketOrderRoad::Kind::WindowOld, QString())
{
    setObjectName(QStringLiteral("CopyMarketOrderView"));
    codeView = new MarketCodeView(QRectF(kX, 12, kW, 24), this);
    codeView->setType(0);
    codeView->chooseCodeAction = [this] { chooseCode(); };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_6_4"));
        lotView->hideChooseAction();
        kindView->hideChooseAction();
    };
    m_buyTypeTipLab = OrderFormParts::formLabel(this, QRectF(kX, 47, kW, 14));
    buyTypeView = new MarketBuyTypeView(QRectF(kX, 48, kW, 42), this);
    buyTypeView->setType(0);
    buyTypeView->typeChangeAction = [this](bool sell) { setIsSell(sell); };
    kindView = new MarketTypeLotView(QRectF(kX, 90, kW, 48), this);
    kindView->chooseIdxAction = [this] {
        // An index outside the product's lot types, such as -1, leaves the current lot type in
        // place.
        const qint64 i = kindView->selectIdx();
        if (m_pmo && i >= 0 && i < m_pmo->specs.size()) setCurSpecs(m_pmo->specs.at(i));
    };
    kindView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_6_7"));
        lotView->hideChooseAction();
    };
    lotView = new MarketTypeLotView(QRectF(kX, 150, kW, 48), this);
    // Rows count from 0 and lots from 1, so row 4 means 5 lots.
    lotView->chooseIdxAction = [this] { setLot(int(lotView->selectIdx()) + 1); };
    lotView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_6_8"));
        kindView->hideChooseAction();
    };
    stopView = new MarketStopView1(QRectF(kX, 210, kW, 51), this);
    stopView->type = 17;
    stopView->setLot(m_lot);
    // The payment row and the publish box sit below the stop editor, so both have to be placed
    // again when it opens or closes.
    stopView->showStopAction = [this](long long) { checkPubView(); };
    createPayTypeView(273, 84);
    ensurePubView(357, 17);

    m_road.successExtra = [this] { reqProductRebateWithCode(); };

    // These two write to the child views and so must follow their creation. No product is held
    // yet, so the lot list is filled empty and the confirm figures are skipped.
    changeLanguage();
    changeThemeColor();
}

// ---------------------------------------------------------------- what the window sets

void CopyMarketOrderView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    // Has to be decided before m_pmo is replaced, because the comparison reads the record held.
    const bool other = isOtherProduct(pmo);
    // The same product again keeps the record held, with its lot type.
    if (other) {
        if (pubView) pubView->setIsCanleSelect(false);
        m_pmo = pmo;
    }
    m_code = m_pmo->code;
    codeView->setCode(m_code);
    codeView->setName(m_pmo->name.isEmpty() ? m_pmo->code : m_pmo->name);
    buyTypeView->setCurMo(m_pmo);
    kindView->setList(m_pmo->specsLRList());
    // The selected row carries over by position: with row 2 in use, the record's own row 2 is
    // taken if it has one.
    const qint64 idx = kindView->selectIdx();
    if (m_curSpecs && idx >= 0 && idx < m_pmo->specs.size()) {
        setCurSpecs(m_pmo->specs.at(idx));
    } else if (m_curSpecs) {
        // The row in use is past this product's lot types: the free-margin choice instead.
        selectSpecs(specsForFreeMargin());
    } else {
        setCurSpecs(m_pmo->firstSpecs());
        kindView->setSelectIdx(0);
    }
    stopView->setPmo(m_pmo);
    payTypeView->setPmo(m_pmo);
    if (m_confirmView) m_confirmView->setPrice(sidePrice());
    OnlykeyManager::insertRTC(m_pmo->onlyKey());
    // For another product this overrides the row carried over above, by the preset type or else by
    // the free margin. The first product counts as another one too, so a type set before it
    // arrived is applied here.
    if (other) {
        applyTypeOrFreeMargin(true);
        reqProductRebateWithCode();
    }
}

void CopyMarketOrderView::setType(const QString& type)
{
    m_type = type;
    // Without a product the type just waits in m_type until setPmo brings the first one.
    if (!type.isEmpty() && m_pmo) applyTypeOrFreeMargin(false);
}

void CopyMarketOrderView::selectSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    setCurSpecs(specs);
    // indexOf compares the shared pointers, so a lot type that belongs to an earlier record is not
    // found even if its values match. That gives -1, as null does, and both select row 0.
    const qsizetype idx = specs ? m_pmo->specs.indexOf(specs) : -1;
    kindView->setSelectIdx(std::max<qsizetype>(0, idx));
}

void CopyMarketOrderView::setIsSell(bool isSell)
{
    // The side changes the price on the bar but not the total, which is worked out from lot type,
    // count and payment. The publish box therefore needs no new check here.
    showSide(isSell);
    reloadConfirmView();
}

void CopyMarketOrderView::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    // The payment row must take the flag first: reloadConfirmView and checkPubView read it back
    // from that row, not from m_isQuan.
    payTypeView->setIsQuan(isQuan);
    kindView->setIsQuan(isQuan);
    reloadConfirmView();
    checkPubView();
}

void CopyMarketOrderView::reloadWindowView()
{
    kindView->reloadWindowView();
    lotView->reloadWindowView();
    stopView->reloadWindowView();
}

void CopyMarketOrderView::hideChooseAction()
{
    CopyOrderPanel::hideChooseAction();
    kindView->hideChooseAction();
    lotView->hideChooseAction();
}

// ---------------------------------------------------------------- lot type, count, rebates

void CopyMarketOrderView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    // Stored first because the lot list and the figures below are both built from m_curSpecs.
    m_curSpecs = specs;
    configLotArr();
    stopView->setSpecsmo(specs);
    reloadConfirmView();
    checkPubView();
}

void CopyMarketOrderView::configLotArr()
{
    lotView->setList(lotCountList());
    // The row is selected again after each refill so that the list keeps showing the current
    // count; 3 lots is row 2.
    lotView->setSelectIdx(m_lot - 1);
}

void CopyMarketOrderView::setLot(int lot)
{
    // 0 becomes 1 and 250 becomes 200, so m_lot - 1 stays within the 200 rows of the lot list.
    m_lot = std::clamp(lot, 1, 200);
    stopView->setLot(m_lot);
    lotView->setSelectIdx(m_lot - 1);
    reloadConfirmView();
    checkPubView();
}

void CopyMarketOrderView::reqProductRebateWithCode()
{
    if (!m_pmo || m_pmo->code.isEmpty()) return;
    // The code asked for is compared with the product held when the reply comes, so a late reply
    // for a product since left is not shown on the new one.
    OrderFormParts::reqRebates(
        this, m_rebateGuard, m_pmo->code, [this](const QString& asked) { return m_pmo && m_pmo->code == asked; },
        [this](const QList<std::shared_ptr<RebateMo>>& rebates) { configRebateArr(rebates); });
}

void CopyMarketOrderView::configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    m_rebates = OrderFormParts::rebatesPerLotType(m_pmo.get(), rebates);
    kindView->setRebateArr(m_rebates);
}

// ---------------------------------------------------------------- figures and the order

void CopyMarketOrderView::reloadConfirmView()
{
    if (!m_curSpecs) return;
    const auto f = MarketOrderView::figures(m_curSpecs.get(), double(m_lot), payTypeView->isQuan());
    // Kept before the test for a bar, since currentOrder and checkPubView need the total even
    // while no bar is attached.
    m_total = f.total;
    if (!m_confirmView) return;
    m_confirmView->setPrice(sidePrice());
    m_confirmView->refreshAmount(f.total, f.fee, f.allfee, payTypeView->isQuan());
    m_confirmView->setCurMo(m_pmo);
}

void CopyMarketOrderView::checkPubView()
{
    // The payment row stays 12 below the stop editor, whose height follows its switches.
    payTypeView->move(0, stopView->geometry().bottom() + 1 + 12);
    // QRect::bottom() is the last pixel row inside, hence the + 1: a payment row at 273 and 84
    // high has its bottom at 356, and the box goes to 357. The row must already have been moved
    // when this is read.
    layoutPubView(applyPublishRule(payTypeView->isQuan(), m_total), payTypeView->geometry().bottom() + 1);
}

MarketOrderRoad::Order CopyMarketOrderView::currentOrder() const
{
    MarketOrderRoad::Order o = marketOrder(double(m_lot), m_total);
    // The rebate is that of the lot-type list itself, which marketOrder in the base class does not
    // know about.
    o.rebate = kindView->rebate;
    return o;
}

// ---------------------------------------------------------------- texts and colours

void CopyMarketOrderView::changeLanguage()
{
    m_buyTypeTipLab->setText(lsk("LSK_3_41"));
    // The rows carry finished text, so a new language means building the list again; the current
    // count is reselected along with it.
    configLotArr();
    kindView->setLeftTitle(lsk("LSK_3_6"));
    kindView->setNoteTip(lsk("LSK_2_148"));
    lotView->setLeftTitle(lsk("LSK_3_8"));
    lotView->setNoteTip(lsk("LSK_2_149"));
    if (m_pmo) kindView->setList(m_pmo->specsLRList());
    reloadConfirmView();
}

void CopyMarketOrderView::changeThemeColor()
{
    m_buyTypeTipLab->setTextColor(theme().Light_Title());
    codeView->changeThemeColor();
    buyTypeView->changeThemeColor();
    kindView->changeThemeColor();
    lotView->changeThemeColor();
    payTypeView->changeThemeColor();
    if (pubView) pubView->changeThemeColor();
    // The panel's own background is drawn in paintEvent from the theme, so it changes only with a
    // repaint.
    update();
}
