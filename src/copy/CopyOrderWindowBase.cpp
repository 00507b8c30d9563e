/*
 * Runs a copy-order form from the published order to the finished submission. showWithMo finds or
 * builds the window of the trade mode, setMo takes over direction and code and requests the
 * product, and the subclass's setPmo and setCurSpecs supply what configConfirmEnable needs before
 * the confirm bar takes a press. The press hands currentOrder to m_road, whose callbacks lead to
 * copySucceeded and, for a window hidden meanwhile, to releaseWhenIdle. This code does not create
 * codeView, buyTypeView or stopView, so a subclass must have built them before setMo is called.
 */
#include "copy/CopyOrderWindowBase.h"
#include "foundation/Shorthands.h"

#include "copy/CopyOrderWindow.h"
#include "copy/CopyOrderWindow2.h"

#include "chart/view/LTChartView.h"
#include "copy/OrderCopySuccessWindow.h"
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
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "products/ChooseCodeView1.h"
#include "order/panel/OrderSuccessMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Copy.h"
#include "ui/LTBaseView.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/WQLabel.h"

#include <QLineEdit>
#include <QScrollArea>

namespace {
constexpr double kColumnW = 240, kConfirmH = 92;
using OrderFormParts::fillBackground;
} // namespace

CopyOrderWindowBase::CopyOrderWindowBase(const QRectF& contentRect, MarketOrderRoad::Kind kind, const QString& pressTrack)
    : BaseWindow(contentRect), m_road(kind)
{
    setWinTitle(lsk("LSK_9_24"));
    QWidget* c = continerView;
    // A container 508 high gives a column of 500: the scroll view takes the upper 408 and the
    // confirm bar the 92 below it.
    const double colH = c->height() - 8;
    m_orderView = new QWidget(c);
    m_orderView->setObjectName(QStringLiteral("orderView"));
    m_orderView->setGeometry(0, 2, int(kColumnW), int(colH));
    m_scrollView = new QScrollArea(m_orderView);
    LTThemeScrollBar::install(m_scrollView);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document keeps its own size, so layoutDocument has to resize it when the rows change
    // height, or the scroll range would no longer match them.
    m_scrollView->setWidgetResizable(false);
    m_scrollView->setGeometry(0, 0, int(kColumnW), int(colH - kConfirmH));
    m_document = new QWidget;
    m_document->setObjectName(QStringLiteral("document"));
    m_document->resize(int(kColumnW), int(colH - kConfirmH));
    m_scrollView->setWidget(m_document);

    confirmView = new MarketConfirmView(QRectF(0, colH - kConfirmH, kColumnW, kConfirmH), m_orderView);
    confirmView->setType(6);
    // Off until the published order's product record and lot type are there (configConfirmEnable).
    confirmView->setIsEnable(false);
    // pressTrack is captured by copy because this callback outlives the constructor's reference
    // argument.
    confirmView->createOrderAction = [this, pressTrack](uint) {
        TrackManager::track(pressTrack);
        showOrderWindow();
    };

    // Both road callbacks test the window through this pointer and do nothing once it is gone.
    const QPointer<CopyOrderWindowBase> self(this);
    m_road.setBusyChanged([self](bool busy) {
        if (self && !busy && self->m_releasing) self->releaseWhenIdle();
    });
    m_road.copySuccess = [self](const QVariantMap& data, const QString& code) {
        if (self) self->copySucceeded(data, code);
    };
}

CopyOrderWindowBase::~CopyOrderWindowBase()
{
    // A closing window must not end an edit: a focus-out would call back into parts already gone.
    for (auto* edit : findChildren<QLineEdit*>()) edit->blockSignals(true);
}

CopyOrderWindowBase* CopyOrderWindowBase::showWithMo(const std::shared_ptr<CopyMo>& mo)
{
    if (!mo) return nullptr;
    auto& hub = LTPublicData::sharedData();
    const QString name = hub.isNewTradeMode ? QStringLiteral("CopyOrderWindow2") : QStringLiteral("CopyOrderWindow");
    // A window that is not found, or is of another type, comes out as null and leads to a new one.
    auto* w = qobject_cast<CopyOrderWindowBase*>(hub.windowWithClass(name));
    if (!w) {
        if (hub.isNewTradeMode) w = new CopyOrderWindow2(QRectF(0, 0, 880, 608));
        else w = new CopyOrderWindow(QRectF(0, 0, 880, 608));
    }
    // While an order is on its way setMo ignores the record, but showAction still runs and calls
    // off a pending release.
    w->setMo(mo);
    w->showAction();
    return w;
}

// Built on first use, so code that only acts on an existing chart tests m_stockView instead. In a
// content view 880 wide the chart starts at 246 and is 880 - 246 - 6 = 628 wide.
LTChartView* CopyOrderWindowBase::stockView()
{
    if (!m_stockView) {
        QWidget* c = continerView;
        m_stockView = LTChartView::chartView_Newbie(c);
        m_stockView->setObjectName(QStringLiteral("stockView"));
        const double x = kColumnW + 6;
        m_stockView->configFrame(QRectF(x, 8, contentView()->width() - x - 6, contentView()->height() - 34));
        // Pane counts and periods, from the right-click menu or a sub pane's close button, go
        // through the chart's own header as in the order window.
        m_stockView->routeChoicesThroughHead();
        m_stockView->show();
    }
    return m_stockView;
}

void CopyOrderWindowBase::setMo(const std::shared_ptr<CopyMo>& mo)
{
    if (!mo) return;
    // The order on its way keeps what the press saw; the follow only brings the window forward.
    if (m_road.busy()) return;
    m_mo = mo;
    setIsSell(mo->isSellType());
    const QString code = NSString_LTABStr::lt_notemptyString(mo->code) ? mo->code : QString();
    // m_code still holds the previous product here, since chooseCode overwrites it next. The same
    // code again keeps the record on show and only requests it afresh.
    if (code != m_code) clearProduct();
    chooseCode();
    applyMo();
    configConfirmEnable();
}

void CopyOrderWindowBase::clearProduct()
{
    m_pmo = nullptr;
    m_curSpecs = nullptr;
    // A reply still on its way for the old product must not fill the form again.
    m_productGuard.invalidate();
    // Nothing of the previous product shows while the new one's record loads (or if it never comes).
    const QString code = m_mo && NSString_LTABStr::lt_notemptyString(m_mo->code) ? m_mo->code : QString();
    codeView->setCode(code);
    codeView->setName(code);
    confirmView->setPrice(QString());
    confirmView->refreshAmount(Decimal(), Decimal(), Decimal(), false);
    configConfirmEnable();
}

void CopyOrderWindowBase::chooseCode()
{
    m_code = m_mo && NSString_LTABStr::lt_notemptyString(m_mo->code) ? m_mo->code : QString();
    reqProductInfoMO();
}

void CopyOrderWindowBase::reqProductInfoMO()
{
    if (m_code.isEmpty()) return;
    // The test compares the code asked for with the one chosen now, so an answer for one product
    // is not applied after the form has moved on to another.
    OrderFormParts::reqProductInfo(
        this, m_productGuard, m_code, [this](const QString& asked) { return asked == m_code; },
        [this](const std::shared_ptr<ProductInfoMO>& pmo) { setPmo(pmo); });
}

void CopyOrderWindowBase::applyPmoCommon(const std::shared_ptr<ProductInfoMO>& pmo)
{
    m_pmo = pmo;
    m_code = pmo->code;
    codeView->setCode(m_code);
    codeView->setName(pmo->name.isEmpty() ? pmo->code : pmo->name);
    buyTypeView->setCurMo(pmo);
}

void CopyOrderWindowBase::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    // The lot rows come before reloadConfirmView, so what the bar derives from the lot belongs to
    // the new lot type.
    configLotArr();
    stopView->setSpecsmo(specs);
    reloadConfirmView();
    configConfirmEnable();
}

void CopyOrderWindowBase::setIsSell(bool isSell)
{
    // sidePrice and currentOrder read this flag, so it is set before the bar is reloaded and its
    // enabling checked.
    m_isSell = isSell;
    buyTypeView->setIsSell(isSell);
    stopView->setIsSell(isSell);
    confirmView->setIsSell(isSell);
    reloadConfirmView();
    configConfirmEnable();
}

void CopyOrderWindowBase::configConfirmEnable()
{
    // A press could send nothing without the product record and its lot type: the bar takes no
    // press and looks off until they come (a failed record request leaves it so).
    confirmView->setIsEnable(m_mo && !m_mo->orderId.isEmpty() && MarketOrderRoad::ready(currentOrder()));
}

QString CopyOrderWindowBase::sidePrice() const
{
    if (!m_pmo) return QString();
    return m_isSell ? m_pmo->sell : m_pmo->buy;
}

// Takes the product out of the shared cache, so a later look-up there cannot return the record
// kept until now.
void CopyOrderWindowBase::dropCachedProduct()
{
    if (!m_code.isEmpty()) LTPublicData::sharedData().pmoCache.remove(m_code);
}

void CopyOrderWindowBase::layoutDocument(double bottom) { m_document->resize(int(kColumnW), int(bottom + 6)); }

// Sets no lot; CopyOrderWindow2, which holds one, overrides this method. It is also called before
// the product has loaded, so the record and lot type may be null, which configConfirmEnable leaves
// to MarketOrderRoad::ready to judge.
MarketOrderRoad::Order CopyOrderWindowBase::currentOrder() const
{
    MarketOrderRoad::Order o;
    o.pmo = m_pmo;
    o.curSpecs = m_curSpecs;
    o.selCode = m_mo ? m_mo->code : QString();
    o.selBuy = !m_isSell;
    o.isQuan = false;
    o.stopLoss = stopView->stopLoss();
    o.stopProfit = stopView->stopProfit();
    o.copyId = m_mo ? m_mo->orderId : QString();
    return o;
}

void CopyOrderWindowBase::showOrderWindow()
{
    // The busy test keeps a second press from starting another order before the first chain has
    // ended.
    if (!m_mo || m_road.busy()) return;
    // The stop editor's errors hold the order, as in every other order form.
    if (stopView->isErrorStop()) return;
    m_road.start(this, currentOrder());
}

void CopyOrderWindowBase::copySucceeded(const QVariantMap& data, const QString& code)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ReloadHoldList);
    nc.post(NFCK_CreatOrderSuccess);
    nc.post(NFCK_ReloadAccountInfo);
    // A reference of its own keeps the record for the steps below, even if an observer of these
    // notifications leads to a change of m_mo.
    const auto mo = m_mo;
    // Marked before NFCK_CopySuccess goes out, so its observers receive a record that already
    // counts the copy.
    if (mo) mo->markCopied();
    successExtra();
    nc.post(NFCK_CopySuccess, QVariant::fromValue(mo));
    // This may schedule the window's deletion, but deleteLater waits for the event loop, so the
    // lines below still run on a live object.
    hideAction();
    auto success = OrderSuccessMO::objWithDict(data);
    success->code = code;
    OrderCopySuccessWindow::showWindow(success);
    nc.post(NFCK_ReloadAccountInfo);
}

void CopyOrderWindowBase::showAction()
{
    // Showing again calls off a release left pending by hideAction; otherwise the end of the chain
    // could delete a window that is back in use.
    m_releasing = false;
    BaseWindow::showAction();
    reloadView();
}

void CopyOrderWindowBase::hideAction()
{
    if (m_stockView) m_stockView->setShowing(false);
    BaseWindow::hideAction();
    // Set before releaseWhenIdle: if an order is still on its way that call returns early, and the
    // busy callback finds the flag at the end of the chain and tries again.
    m_releasing = true;
    releaseWhenIdle();
}

void CopyOrderWindowBase::releaseWhenIdle()
{
    if (showing || m_road.busy()) return;
    m_releasing = false;
    deleteLater();
}

void CopyOrderWindowBase::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_layerColor(continerView, theme().Line_BG2());
    for (QWidget* w : {m_orderView, static_cast<QWidget*>(m_scrollView), m_scrollView->viewport(), m_document})
        fillBackground(w, theme().White_MainBG());
    if (buyTypeTipLab) buyTypeTipLab->setTextColor(theme().Medium_Title());
    // The member is tested here, not stockView(), which would build a chart just to colour it.
    if (m_stockView) m_stockView->changeThemeColor();
    configConfirmEnable();
}

void CopyOrderWindowBase::mousePressEvent(QMouseEvent* event)
{
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    BaseWindow::mousePressEvent(event);
}
