/*
 * Builds the order form for copying a published order in whole lots. The base class holds the
 * order, the product and the confirm area; this class adds the lot type, the lot count and the
 * rebates. A product arriving in setPmo fills the choosers, selects the lot type the published
 * order used and requests the rebates, while setLot and reloadConfirmView keep the stop editor,
 * the chooser and the amounts on the same lot count. Clearing the product must also drop the
 * rebates, since currentOrder sends them only when they belong to the product shown.
 */
#include "copy/CopyOrderWindow.h"
#include "foundation/Shorthands.h"

#include "chart/view/LTChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/components/RebateMo.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "products/ChooseCodeView1.h"
#include "order/panel/MarketOrderView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/WQLabel.h"

namespace {
constexpr double kX = 12, kW = 216;

WQLabel* caption(QWidget* parent, double y)
{
    auto* l = OrderFormParts::formLabel(parent, QRectF(kX, y, kW, 14));
    l->minH = 14;
    return l;
}

double bottomOf(const QWidget* w) { return NSView_SaveImg::lt_bottom(w); }
} // namespace

// The form is built before changeLanguage and changeThemeColor, which write to its controls. While
// the window is not showing, changeLanguage sets just the two captions; the other texts come with
// reloadView.
CopyOrderWindow::CopyOrderWindow(const QRectF& contentRect)
    : CopyOrderWindowBase(contentRect, MarketOrderRoad::Kind::CopyOld, QStringLiteral("11_8_20"))
{
    setObjectName(QStringLiteral("CopyOrderWindow"));
    m_isSell = true;
    createOrderView();
    stockView();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeLanguage();
    changeThemeColor();
}

// Stacks the parts from top to bottom, each placed from the bottom of the one before. The code
// caption spans 11 to 25 and the code view 31 to 55, so a changed height moves everything after
// it.
void CopyOrderWindow::createOrderView()
{
    QWidget* d = m_document;
    codeTipLab = caption(d, 11);
    codeView = new MarketCodeView(QRectF(kX, bottomOf(codeTipLab) + 6, kW, 24), d);
    codeView->setType(6);
    buyTypeTipLab = caption(d, bottomOf(codeView) + 11);
    buyTypeView = new MarketBuyTypeView(QRectF(kX, bottomOf(buyTypeTipLab) + 12, kW, 42), d);
    buyTypeView->setType(6);
    kindView = new MarketTypeLotView(QRectF(kX, bottomOf(buyTypeView), kW, 48), d);
    kindView->chooseIdxAction = [this] {
        TrackManager::track(QStringLiteral("11_8_1"));
        if (!m_pmo) return;
        const qint64 idx = kindView->selectIdx();
        // The index comes from the chooser and the list from the current product, which may have
        // been replaced meanwhile, so it is checked before use.
        if (idx >= 0 && idx < m_pmo->specs.size()) setCurSpecs(m_pmo->specs.at(idx));
    };
    // Opening one chooser closes the other, so their lists never lie open over each other. Both
    // callbacks reach the other view through the member when they run, which is why kindView may
    // name lotView before it is created.
    kindView->showChooseAction = [this] { lotView->hideChooseAction(); };
    lotView = new MarketTypeLotView(QRectF(kX, bottomOf(kindView) + 12, kW, 48), d);
    lotView->chooseIdxAction = [this] {
        TrackManager::track(QStringLiteral("11_8_2"));
        // Row 0 stands for one lot, hence the 1 added here and taken off again in setLot.
        setLot(lotView->selectIdx() + 1);
    };
    lotView->showChooseAction = [this] { kindView->hideChooseAction(); };
    stopView = new MarketStopView1(QRectF(kX, bottomOf(lotView) + 12, kW, 51), d);
    stopView->type = 6;
    payTypeView = new MarketPayTypeView(QRectF(0, bottomOf(stopView) + 12, d->width(), 84), d);
    payTypeView->setType(6);
    // The payment row stays 12 below the stop editor, whose height follows its switches, and the
    // document ends below the payment row.
    stopView->showStopAction = [this](long long) {
        payTypeView->move(0, int(bottomOf(stopView) + 12));
        layoutDocument(bottomOf(payTypeView));
    };
    layoutDocument(bottomOf(payTypeView));
}

// ---------------------------------------------------------------- the published order and the product

void CopyOrderWindow::applyMo()
{
    stopView->setStopLoss(m_mo->stopLoss);
    stopView->setStopProfit(m_mo->stopProfit);
    // The whole count of the published order; less than one lot is one lot.
    const qint64 n = m_mo->orderNumber.isEmpty() ? 1 : qint64(NSString_LTABStr::lt_doubleValue(m_mo->orderNumber));
    setLot(qMax<qint64>(1, n));
}

void CopyOrderWindow::clearProduct()
{
    CopyOrderWindowBase::clearProduct();
    // A rebate answer still on its way belongs to the product being cleared. Invalidating the
    // guard goes with resetting the flag, so that currentOrder adds no rebate until the next
    // product's list is in.
    m_rebateGuard.invalidate();
    m_rebates.clear();
    m_rebatesArrived = false;
    kindView->setRebateArr({});
    kindView->setList({});
    lotView->setList({});
}

// Takes over a product record, the first as well as later refreshes. The chooser's list is
// replaced before a row is selected or read, and the rebates are requested again each time. A null
// record changes nothing.
void CopyOrderWindow::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    applyPmoCommon(pmo);
    kindView->setList(pmo->specsLRList());
    // First product: the row comes from the published order's productId, and row 0 is used when
    // there is no order or no match. If the product has no lot types, nothing is selected and the
    // next record tries again.
    if (!m_curSpecs) {
        qsizetype idx = m_mo ? pmo->specsMoIdxWithProductId(m_mo->productId) : 0;
        if (idx < 0 || idx >= pmo->specs.size()) idx = 0;
        if (!pmo->specs.isEmpty()) {
            setCurSpecs(pmo->specs.at(idx));
            kindView->setSelectIdx(idx);
        }
    } else {
        // A refresh keeps the user's row and only swaps in that row's object from the new record,
        // so prices and fees are not read from the old one.
        const qint64 sel = kindView->selectIdx();
        if (sel >= 0 && sel < pmo->specs.size()) m_curSpecs = pmo->specs.at(sel);
    }
    stopView->setPmo(pmo);
    confirmView->setPrice(sidePrice());
    OnlykeyManager::insertRTC(pmo->onlyKey());
    if (const auto q = pmo->quoMo()) stockView()->configMO(q);
    reqProductRebateWithCode();
    configConfirmEnable();
}

// The one place where the lot count changes. For 3 lots the stop editor gets 3, the chooser
// selects row 2 and the amounts are worked out anew.
void CopyOrderWindow::setLot(qint64 lot)
{
    m_lot = lot;
    stopView->setLot(double(lot));
    lotView->setSelectIdx(lot - 1);
    reloadConfirmView();
}

QVariantList CopyOrderWindow::lotCountList(const ProductSpecsMO* specs, const QString& ykUnit)
{
    return OrderFormParts::lotCountList(specs, ykUnit);
}

void CopyOrderWindow::configLotArr()
{
    lotView->setList(lotCountList(m_curSpecs.get(), m_pmo ? m_pmo->ykUnit : QString()));
    // The rows were just replaced, so the selection is set again from m_lot, which remains the
    // valid count.
    lotView->setSelectIdx(m_lot - 1);
}

void CopyOrderWindow::reqProductRebateWithCode()
{
    if (!m_pmo) return;
    OrderFormParts::reqRebates(
        this, m_rebateGuard, m_pmo->code, [this](const QString& asked) { return m_pmo && m_pmo->code == asked; },
        [this](const QList<std::shared_ptr<RebateMo>>& rebates) { configRebateArr(rebates); });
}

void CopyOrderWindow::configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    m_rebates = OrderFormParts::rebatesPerLotType(m_pmo.get(), rebates);
    // Set even when the list is empty: it records that an answer came, not that a rebate exists.
    m_rebatesArrived = true;
    kindView->setRebateArr(m_rebates);
}

// Without a lot type there is nothing to calculate, so the confirm area is left as it is.
// Otherwise total and fees are worked out from the lot type and the count.
void CopyOrderWindow::reloadConfirmView()
{
    if (!m_curSpecs) return;
    const auto f = MarketOrderView::figures(m_curSpecs.get(), double(m_lot), false);
    confirmView->setPrice(sidePrice());
    confirmView->refreshAmount(f.total, f.fee, f.allfee, false);
    confirmView->setCurMo(m_pmo);
}

MarketOrderRoad::Order CopyOrderWindow::currentOrder() const
{
    MarketOrderRoad::Order o = CopyOrderWindowBase::currentOrder();
    o.lot = double(m_lot);
    // No rebate goes before the product's rebate list has arrived; after it, the chosen type's.
    if (m_rebatesArrived) o.rebate = kindView->rebate.isNull() ? QStringLiteral("") : kindView->rebate;
    return o;
}

// ---------------------------------------------------------------- showing, texts and colours

void CopyOrderWindow::reloadView()
{
    reqProductInfoMO();
    // The platform title names the window as its title bar does.
    setWindowTitle(lsk("LSK_9_24"));
    configLotArr();
    setIsSell(m_isSell);
    codeTipLab->setText(lsk("LSK_3_39"));
    kindView->setLeftTitle(lsk("LSK_3_6"));
    lotView->setLeftTitle(lsk("LSK_3_8"));
    if (m_pmo) kindView->setList(m_pmo->specsLRList());
    reloadConfirmView();
    kindView->setNoteTip(lsk("LSK_2_148"));
    lotView->setNoteTip(lsk("LSK_2_149"));
}

void CopyOrderWindow::reloadWindowView()
{
    kindView->reloadWindowView();
    lotView->reloadWindowView();
    stopView->reloadWindowView();
}

void CopyOrderWindow::changeLanguage()
{
    buyTypeTipLab->setText(lsk("LSK_3_41"));
    codeTipLab->setText(lsk("LSK_3_39"));
    if (!showing) return;
    // The cached product goes first, so that the request made in reloadView does not fall back on
    // a record in the former language.
    dropCachedProduct();
    reloadView();
}

void CopyOrderWindow::changeThemeColor()
{
    CopyOrderWindowBase::changeThemeColor();
    codeTipLab->setTextColor(theme().Light_Title());
    buyTypeTipLab->setTextColor(theme().Light_Title());
    codeView->changeThemeColor();
    buyTypeView->changeThemeColor();
    payTypeView->changeThemeColor();
}
