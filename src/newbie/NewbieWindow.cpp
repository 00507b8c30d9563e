/*
 * Runs a one-order form paid by a voucher, with a chart beside it and a short tour over it.
 * Setting a voucher or picking a product leads through chooseCode and reqProductInfoMO to setPmo,
 * which picks the lot type, sizes the lots and refreshes the confirm button. A press freezes the
 * form into an Order, asks for a current price and then creates the order, with one BusyGuard
 * token held from start to end. A voucher that arrives in between waits until chainEnded. Showing
 * the window starts the tour, and hiding it ends the tour and clears the chart.
 */
#include "newbie/NewbieWindow.h"
#include "foundation/Shorthands.h"

#include "chart/view/LTChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListMo.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "newbie/MaskGuide.h"
#include "newbie/NewbieStopView.h"
#include "newbie/TaskMaskView.h"
#include "order/components/BuyTypeRateView.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketTypeLotView.h"
#include "order/panel/MarketCodeView.h"
#include "products/ChooseCodeView1.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QDebug>

namespace {
// Both the number of rows in the lot list and the cap on the lots. Lot n is selected as row n - 1,
// so a cap above the row count would select a row that does not exist.
constexpr qint64 kLotRows = 200;
} // namespace

// What one press sends: taken at the press, so the voucher that sized the lots is the one named.
struct NewbieWindow::Order {
    // Copies of an Order share this object with the window, so a price written through it is seen
    // by both.
    std::shared_ptr<ProductInfoMO> pmo;
    std::shared_ptr<ProductSpecsMO> specs;
    std::shared_ptr<CouponListMo> voucher;
    qint64 lot = 0;
    bool isSell = true;
    QString stopLoss, stopProfit;
    QString price;
};

NewbieWindow::NewbieWindow(const QRectF& frame) : BaseWindow(frame)
{
    initData();
    createView();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    m_submit.setBusyChanged([this](bool busy) {
        // m_curSpecs needs no test here: setCurSpecs sets the lots to 0 when there is no lot type,
        // so a positive m_lot implies one.
        if (m_confirmView) m_confirmView->setIsEnable(!busy && m_lot > 0 && m_mo);
    });
}

NewbieWindow::~NewbieWindow()
{
    // Either pointer may already be null, because a mask is also deleted when its super view goes;
    // deleting null does nothing.
    delete m_curMask.data();
    delete m_lastMask.data();
    qDebug("newbie dealloc");
}

NewbieWindow* NewbieWindow::showWithVoucher(const std::shared_ptr<CouponListMo>& voucher)
{
    // Without a voucher nothing is opened and the caller gets null, so the result has to be
    // checked.
    if (!voucher) return nullptr;
    auto* win = qobject_cast<NewbieWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("NewbieWindow")));
    if (!win) {
        win = new NewbieWindow(QRectF(0, 0, 720, 581));
        win->releasedWhenClosed = true;
    }
    // The voucher goes in before the window is shown, so with a cached product the form is already
    // filled when it appears. An open window is reused and keeps the product the user picked.
    win->setMo(voucher);
    win->showAction();
    return win;
}

void NewbieWindow::initData()
{
    m_isSell = true;
    setWinTitle(lsk("LSK_8_1"));
}

// Builds the 240 wide order column from top to bottom, each row placed from the bottom of the one
// above, then gives the rest of the width to the chart. The sums run: chooser bottom 55, switch
// bottom 109, rate bottom 136, lot bottom 244, stop bottom 382. Changing one row's height moves
// all rows below it except the confirm view, which is tied to the column's bottom at 465.
void NewbieWindow::createView()
{
    NSView_SaveImg::setLt_layerColor(continerView, theme().Line_BG2());
    m_orderView = new LTBaseView(QRectF(0, 2, 240, 557), continerView);
    NSView_SaveImg::setLt_bgColor(m_orderView, theme().White_MainBG());

    m_codeTipLab = NSView_SaveImg::wq_labF(QRectF(12, 11, 216, 14), NSFont_LT::lt_autoFont(16), theme().Light_Title());
    m_codeTipLab->setParent(m_orderView);
    // The same product row and chooser as the order panel's, over every product.
    m_codeView = new MarketCodeView(QRectF(12, 11 + 14 + 6, 216, 24), m_orderView);
    m_codeView->setType(0);
    // m_kindView and m_lotView are created further down; the lambda reads them when it runs, not
    // now.
    m_codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("8_2_1"));
        m_kindView->hideChooseAction();
        m_lotView->hideChooseAction();
    };
    m_codeView->chooseCodeAction = [this] { chooseProduct(m_codeView->code()); };
    const double chooserBottom = 11 + 14 + 6 + 24;
    m_buyTypeTipLab = NSView_SaveImg::wq_labF(QRectF(12, chooserBottom + 11, 216, 14), NSFont_LT::lt_autoFont(16), theme().Light_Title());
    m_buyTypeTipLab->setParent(m_orderView);
    m_buyTypeView = new MarketBuyTypeView(QRectF(12, chooserBottom + 12, 216, 42), m_orderView);
    m_buyTypeView->setType(8);
    m_buyTypeView->typeChangeAction = [this](bool isSell) {
        setIsSell(isSell);
        TrackManager::track(isSell ? QStringLiteral("8_2_3") : QStringLiteral("8_2_2"));
    };
    const double switchBottom = chooserBottom + 12 + 42;
    m_rateView = new BuyTypeRateView(QRectF(12, switchBottom + 6, 216, 21), m_orderView);
    const double rateBottom = switchBottom + 6 + 21;
    m_kindView = new MarketTypeLotView(QRectF(12, rateBottom, 216, 48), m_orderView);
    m_kindView->type = 8;
    m_kindView->newbieConfig();
    m_lotView = new MarketTypeLotView(QRectF(12, rateBottom + 48 + 12, 216, 48), m_orderView);
    m_lotView->type = 8;
    m_lotView->newbieConfig();
    m_kindView->showChooseAction = [this] { m_lotView->hideChooseAction(); };
    m_lotView->showChooseAction = [this] { m_kindView->hideChooseAction(); };
    const double lotBottom = rateBottom + 48 + 12 + 48;
    m_stopView = new NewbieStopView(QRectF(12, lotBottom + 12, 216, 126), m_orderView);
    const double stopBottom = lotBottom + 12 + 126;
    m_couponTipView = new LTBaseView(QRectF(0, stopBottom, 240, 40), m_orderView);
    NSView_SaveImg::setLt_bgColor(m_couponTipView, QColor(0xFF, 0xF6, 0xE4));
    m_couponTipLab = NSView_SaveImg::wq_labF(QRectF(12, 6, 216, 14), NSFont_LT::lt_autoFont(12), theme().Orange_Title());
    m_couponTipLab->setParent(m_couponTipView);
    m_confirmView = new MarketConfirmView(QRectF(0, 557 - 92, 240, 92), m_orderView);
    m_confirmView->setType(8);
    // Stays off until reloadConfirmView finds a voucher, a lot type and at least one lot.
    m_confirmView->setIsEnable(false);
    // The argument is ignored, since confirm takes the direction from m_isSell.
    m_confirmView->createOrderAction = [this](uint) {
        TrackManager::track(QStringLiteral("8_2_4"));
        confirm();
    };

    m_stockView = LTChartView::chartView_Newbie(continerView);
    // A sub pane's close button closes the pane, through the chart's own header.
    m_stockView->routeChoicesThroughHead();
    // In a container 720 wide the chart starts at 246 and gets 720 - 246 - 6 = 468.
    const double x = 240 + 6;
    m_stockView->configFrame(QRectF(x, 8, continerView->width() - x - 6, continerView->height() - 16 - 18));
}

// ---------------------------------------------------------------- voucher and product

void NewbieWindow::setMo(const std::shared_ptr<CouponListMo>& mo)
{
    // A voucher handed over while an order is on its way applies once that order has ended.
    if (m_submit.busy()) {
        // Only the latest waiting voucher is kept. The separate flag is needed because null is a
        // valid value to hand over, so m_pendingMo alone could not tell "none waiting" from "clear
        // the voucher".
        m_pendingMo = mo;
        m_hasPendingMo = true;
        return;
    }
    m_mo = mo;
    const Decimal amount = mo ? Decimal::fromString(mo->amount) : Decimal();
    // An unreadable amount becomes the default Decimal, for which lotsForVoucher gives 0 lots, so
    // the confirm button stays off.
    m_couponAmount = amount.isNaN() ? Decimal() : amount;
    m_stopView->setVoucherType(mo ? mo->voucherType : 0);
    // Run even when the product stays the same: the path through setPmo is what sizes the lots
    // anew for the new amount, so m_couponAmount must be set by now.
    chooseCode();
}

void NewbieWindow::chooseProduct(const QString& code)
{
    // The pick outlives a change of voucher. An empty code clears it, and chooseCode falls back to
    // the default product.
    m_chosenCode = code;
    chooseCode();
}

// Settles the product in this order: the user's pick, the first entry of the hub's sorted list,
// then AUDUSD when that list is empty or its first entry is null or has no code.
void NewbieWindow::chooseCode()
{
    if (!m_chosenCode.isEmpty()) {
        m_code = m_chosenCode;
    } else {
        const auto& symbols = LTPublicData::sharedData().codeSortSysbols;
        const QString first = !symbols.isEmpty() && symbols.first() ? symbols.first()->code : QString();
        m_code = first.isEmpty() ? QStringLiteral("AUDUSD") : first;
    }
    reqProductInfoMO();
}

void NewbieWindow::reqProductInfoMO()
{
    if (m_code.isEmpty()) return;
    auto& hub = LTPublicData::sharedData();
    const auto cached = hub.pmoCache.value(m_code);
    if (cached) {
        // A request for an earlier product may still be out; without this its reply could arrive
        // later and compete with the cached product.
        m_productGuard.invalidate();
        return setPmo(cached);
    }
    const QString asked = m_code;
    hub.reqProductInfoWithCode(asked, m_productGuard.next(this).wrap([this, asked](const LTResponse& r) {
        // A reply for a product the user has moved away from is dropped.
        if (!r.success() || asked != m_code) return;
        const auto list = ProductInfoMO::objsWithList(r.resArr());
        // An empty list, a null entry or another product's data leaves the form as it was.
        if (list.isEmpty() || !list.first() || list.first()->code != asked) return;
        setPmo(list.first());
    }));
}

void NewbieWindow::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    // Must be set before setCurSpecs, because configLotArr reads the unit for its rows from m_pmo.
    m_pmo = pmo;
    m_code = pmo->code;
    m_kindView->setList(pmo->specsLRList());
    // The lot type goes back to the product's first on each call, also when the same product is
    // set again. The selected row is then looked up by ID in the list given just above.
    setCurSpecs(pmo->firstSpecs());
    if (m_curSpecs) m_kindView->setSelectIdx(pmo->specsMoIdxWithProductId(m_curSpecs->ID));
    m_rateView->setPmo(pmo);
    m_codeView->setCode(pmo->code);
    m_codeView->setName(pmo->name);
    m_buyTypeView->setCurMo(pmo);
    m_stopView->setPmo(pmo);
    m_confirmView->setPrice(m_isSell ? pmo->sell : pmo->buy);
    OnlykeyManager::insertRTC(pmo->onlyKey());
    m_stockView->configMO(pmo->quoMo());
    reloadConfirmView();
}

// Examples: 200 at 8 gives 25 lots; 200 at 80 is 2.5 and gives 3; 200 at 0.5 is 400 and is cut to
// 200; 10 at 30 rounds to 0.
qint64 NewbieWindow::lotsForVoucher(const Decimal& amount, const QString& price)
{
    const Decimal p = Decimal::fromString(price);
    // A comparison without a result counts as not positive, so doubtful input ends in 0 lots.
    if (amount.isNaN() || p.isNaN() || amount.compare(Decimal()).value_or(0) <= 0 || p.compare(Decimal()).value_or(0) <= 0) return 0;
    const auto q = amount.dividedBy(p);
    if (!q) return 0;
    const Decimal rounded = q->rounded(0, Decimal::RoundingMode::Plain);
    // The cap is applied while the value is still a Decimal, so a huge quotient never reaches the
    // conversion to qint64. A comparison without a result also takes the cap.
    if (rounded.compare(Decimal::fromDouble(double(kLotRows))).value_or(1) > 0) return kLotRows;
    return qint64(rounded.toDouble());
}

void NewbieWindow::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    // The rows have to exist before setLot selects one of them. With null specs the list is
    // emptied and the lots become 0.
    configLotArr();
    m_stopView->setSpecsmo(specs);
    setLot(specs ? lotsForVoucher(m_couponAmount, specs->price) : 0);
}

void NewbieWindow::configLotArr()
{
    QVariantList rows;
    if (m_curSpecs) {
        const Decimal yk = Decimal::fromString(m_curSpecs->yk);
        const QString unit = m_pmo ? m_pmo->ykUnit : QString();
        rows.reserve(kLotRows);
        // Row i shows i lots on the left and i times yk on the right: with a yk of 0.5, the third
        // row reads 1.5. A result that is not a number is shown as 0.
        for (qint64 i = 1; i <= kLotRows; ++i) {
            const Decimal each = yk * Decimal::fromDouble(double(i));
            rows.append(QVariantMap{{QStringLiteral("DKStr_Left"), QStringLiteral("%1 %2").arg(i).arg(lsk("LSK_3_9").trimmed())},
                                    {QStringLiteral("DKStr_Right"), WQLanguage::localizedStr(QStringLiteral("LSK_3_10"),
                                                                                             {each.isNaN() ? QStringLiteral("0") : each.toString(), unit})}});
        }
    }
    m_lotView->setList(rows);
}

void NewbieWindow::setLot(qint64 lot)
{
    m_lot = lot;
    m_stopView->setLot(double(lot));
    // Rows count from 0, so 3 lots select row 2, and 0 lots pass -1 for no row.
    m_lotView->setSelectIdx(lot - 1);
    if (lot <= 0) {
        // No lot can be sized: the row shows nothing rather than an earlier voucher's lots.
        m_lotView->details_leftLab->setText(QString());
        m_lotView->rightLab->setText(QString());
    }
    reloadConfirmView();
}

void NewbieWindow::setIsSell(bool isSell)
{
    m_isSell = isSell;
    m_stopView->setIsSell(isSell);
    m_confirmView->setIsSell(isSell);
    m_rateView->setIsSell(isSell);
    reloadConfirmView();
}

void NewbieWindow::reloadConfirmView()
{
    // Placed before the early return, so that losing the lot type still switches the button off.
    m_confirmView->setIsEnable(!m_submit.busy() && m_lot > 0 && m_mo && m_curSpecs);
    if (!m_curSpecs) return;
    // The amount follows the rounded lots and can differ from the voucher's: 3 lots at 80 show 240
    // for a voucher of 200.
    const Decimal amount = Decimal::fromString(m_curSpecs->price) * Decimal::fromDouble(double(m_lot));
    if (m_pmo) m_confirmView->setPrice(m_isSell ? m_pmo->sell : m_pmo->buy);
    m_confirmView->refreshAmount(amount.isNaN() ? Decimal() : amount, Decimal(), Decimal(), true);
    if (m_pmo) m_confirmView->setCurMo(m_pmo);
}

// ---------------------------------------------------------------- the order

void NewbieWindow::confirm()
{
    // While an order is under way begin gives an empty token, so a second press does nothing.
    // After a token is taken, each way out must finish it, or the form stays busy and new vouchers
    // keep waiting.
    auto token = m_submit.begin();
    if (!token) return;
    if (!m_mo || !m_pmo || !m_curSpecs || m_lot <= 0) return token.finish();
    // From here on the requests read this copy, so changes made in the form during the wait do not
    // alter the lots, direction or stops being sent.
    Order order;
    order.pmo = m_pmo;
    order.specs = m_curSpecs;
    order.voucher = m_mo;
    order.lot = m_lot;
    order.isSell = m_isSell;
    order.stopLoss = m_stopView->stopLoss();
    order.stopProfit = m_stopView->stopProfit();
    order.price = m_isSell ? m_pmo->sell : m_pmo->buy;
    reqAskPrice(order, token);
}

void NewbieWindow::reqAskPrice(const Order& order, BusyGuard::Token token)
{
    NSView_SaveImg::showLoadingView(continerView);
    // Direction is coded as 1 for sell and 2 for buy, and reqCouponCreate sends its type the same
    // way.
    const QVariantMap dict{{QStringLiteral("buyType"), order.isSell ? 1 : 2},
                           {QStringLiteral("code"), order.pmo->code},
                           {QStringLiteral("tradeType"), 2},
                           {QStringLiteral("productId"), order.specs->ID},
                           {QStringLiteral("createPrice"), order.price}};
    // The window may be deleted before the reply arrives; the token is finished even then, but
    // nothing else is touched.
    QPointer<NewbieWindow> self(this);
    RequestCenter::reqBuySellPrice(dict, [self, order, token](const LTResponse& r) mutable {
        if (!self) return token.finish();
        if (!r.success()) {
            NSView_SaveImg::hideLoadingView(self->continerView);
            token.finish();
            // Must follow token.finish: while the guard is busy, setMo would only put the waiting
            // voucher back in the queue.
            self->chainEnded();
            WindowCenter::errorReqWindow(r, QString());
            return;
        }
        const QVariantMap d = r.resDict();
        Order next = order;
        // The product object is shared, so the new prices also reach the form if it still shows
        // this product, and the next reloadConfirmView displays them.
        next.pmo->buy = d.value(QStringLiteral("buy")).toString();
        next.pmo->sell = d.value(QStringLiteral("sell")).toString();
        next.price = next.isSell ? next.pmo->sell : next.pmo->buy;
        self->m_requestTime = d.value(QStringLiteral("requestTime")).toString();
        // The token travels on unfinished and the loading view stays up, so both requests count as
        // one busy stretch.
        self->reqCouponCreate(next, token);
    });
}

void NewbieWindow::reqCouponCreate(const Order& order, BusyGuard::Token token)
{
    // The price and requestTime both come from the ask-price reply just received, so this must not
    // be called without that step.
    const QVariantMap dict{{QStringLiteral("orderNumber"), order.lot},
                           {QStringLiteral("productId"), order.specs->ID},
                           {QStringLiteral("type"), order.isSell ? 1 : 2},
                           {QStringLiteral("stopProfit"), order.stopProfit},
                           {QStringLiteral("stopLoss"), order.stopLoss},
                           {QStringLiteral("deferred"), 0},
                           {QStringLiteral("price"), order.price},
                           {QStringLiteral("requestTime"), m_requestTime},
                           {QStringLiteral("isJuan"), 1},
                           {QStringLiteral("voucherIds"), order.voucher->voucherId},
                           {QStringLiteral("voucherType"), order.voucher->voucherType}};
    QPointer<NewbieWindow> self(this);
    const QString code = order.pmo->code;
    RequestCenter::reqCouponCreate(dict, [self, code, token](const LTResponse& r) mutable {
        if (!self) return token.finish();
        NSView_SaveImg::hideLoadingView(self->continerView);
        token.finish();
        if (!r.success()) {
            self->chainEnded();
            WindowCenter::errorReqWindow(r, QString());
            return;
        }
        self->m_requestTime.clear();
        auto& nc = NotificationCenter::defaultCenter();
        nc.post(NFCK_ReloadHoldList);
        // NewbieView3 answers this by rebuilding its cards from the list it holds, not by a new
        // request.
        nc.post(NFCK_ReloadNewbie);
        const QVariantMap d = r.resDict();
        // Comes before hideAction because a waiting voucher can run through setPmo and configure
        // the chart again, and hideAction has to clear the chart after that.
        self->chainEnded();
        self->hideAction();
        // Shown after the window has gone, so it lands on the window in front.
        NSView_SaveImg::lt_showSuccessView({{QStringLiteral("title"), d.value(QStringLiteral("msg"))},
                                            {QStringLiteral("price"), d.value(QStringLiteral("createPrice"))},
                                            {QStringLiteral("code"), code}});
    });
}

// Called once the token is finished, after success or failure. It applies a voucher that waited,
// then refreshes the confirm view in any case, since the new voucher's product may still be on
// request.
void NewbieWindow::chainEnded()
{
    if (m_hasPendingMo) {
        m_hasPendingMo = false;
        setMo(std::exchange(m_pendingMo, nullptr));
    }
    reloadConfirmView();
}

// ---------------------------------------------------------------- showing and the tour

void NewbieWindow::showAction()
{
    BaseWindow::showAction();
    changeLanguage();
    changeThemeColor();
    // Comes last because a mask only appears when the view holding its target is visible.
    maskConfig();
}

void NewbieWindow::hideAction()
{
    clearMask();
    BaseWindow::hideAction();
    // A hidden window is never shown again (the next opening builds a new one), so its chart stops
    // following quotes and notifications now rather than when the window is finally deleted.
    if (m_stockView) m_stockView->clearChart();
}

void NewbieWindow::maskConfig()
{
    // Only the guide flag of step 4 is asked, and it decides for the whole tour.
    if (!MaskGuide::notShow(4)) return;
    showMaskWithType(1);
    // showAction can run again on an open window; a second observer would handle each step's end
    // twice.
    if (!m_tourObserved) {
        m_tourObserved = true;
        NotificationCenter::defaultCenter().addObserver(this, NFCK_ShowMaskNext,
                                                        [this](const Notification& n) { maskNext(n.object.toString()); });
    }
}

void NewbieWindow::showMaskWithType(quint64 step)
{
    struct Step { const char* event; const char* text; double offset; };
    static const Step kSteps[] = {{"9_2_1", "LSK_8_2", -6}, {"9_2_3", "LSK_8_4", -6}, {"9_2_5", "LSK_8_6", -6}, {"9_2_7", "LSK_8_8", 12}};
    // Also protects the table index: step is unsigned, so 0 - 1 would wrap to a huge number.
    if (step < 1 || step > 4) return;
    const Step& s = kSteps[step - 1];
    QWidget* target = step == 1 ? static_cast<QWidget*>(m_codeView)
                      : step == 2 ? static_cast<QWidget*>(m_buyTypeView)
                      : step == 3 ? m_kindView->rightView
                                  : static_cast<QWidget*>(m_confirmView->confirmBtn);
    TrackManager::track(QString::fromLatin1(s.event));
    TaskMaskView* m = TaskMaskView::showAMV(0, lsk(s.text), QString(), s.offset, 0, target, continerView);
    // With this off, show() itself checks the guide flag for typ and the login, and may decline to
    // show the mask.
    m->isTaskMask = false;
    // shut() posts this number for steps 1 and 2, which is how maskNext learns which step has
    // ended.
    m->typ = step;
    // Step 4 has its own slot because it stands on screen together with step 3.
    QPointer<TaskMaskView>& slot = step == 4 ? m_lastMask : m_curMask;
    // The replaced pop-over goes later: its own close may be what led here.
    if (slot && slot != m) slot->deleteLater();
    slot = m;
    m->show();
    m->updateLabText(lsk(s.text));
}

void NewbieWindow::maskNext(const QString& step)
{
    bool ok = false;
    const quint64 n = step.toULongLong(&ok);
    if (!ok || !isVisible()) return;
    showMaskWithType(n + 1);
    // The end of step 1 opens step 2, and the end of step 2 opens steps 3 and 4 at once. shut()
    // posts nothing after step 3, so step 4 could not follow later.
    if (n + 1 == 3) showMaskWithType(4);
}

void NewbieWindow::clearMask()
{
    // The tour stops listening first, so shutting step 1 or 2 here opens no next step.
    NotificationCenter::defaultCenter().removeObserver(this, NFCK_ShowMaskNext);
    m_tourObserved = false;
    // shut leaves the guide flags unwritten, unlike a mask's close button, so hiding the window
    // does not count as having seen a step.
    if (m_curMask) m_curMask->shut();
    if (m_lastMask) m_lastMask->shut();
}

void NewbieWindow::reloadMask()
{
    static const char* const kTexts[] = {"LSK_8_2", "LSK_8_4", "LSK_8_6"};
    // The range test keeps typ - 1 inside the three texts; step 4 lives in m_lastMask and is
    // handled below.
    if (m_curMask && m_curMask->typ >= 1 && m_curMask->typ <= 3 && m_curMask->showing())
        m_curMask->updateLabText(lsk(kTexts[m_curMask->typ - 1]));
    if (m_lastMask && m_lastMask->showing()) m_lastMask->updateLabText(lsk("LSK_8_8"));
}

void NewbieWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_8_1"));
    // The rows carry translated text, so they are built again here, and the lot selection is set
    // again further down.
    configLotArr();
    setIsSell(m_isSell);
    m_codeTipLab->setText(lsk("LSK_3_39"));
    m_buyTypeTipLab->setText(lsk("LSK_3_41"));
    m_kindView->setLeftTitle(lsk("LSK_3_6"));
    m_lotView->setLeftTitle(lsk("LSK_3_8"));
    m_couponTipLab->setText(lsk("LSK_7_16"));
    // The translated tip may wrap to a different height, so the strip is fitted to its label with
    // 12 left below.
    NSView_SaveImg::setLt_h(m_couponTipView, NSView_SaveImg::lt_bottom(m_couponTipLab) + 12);
    m_kindView->setNoteTip(lsk("LSK_2_148"));
    m_lotView->setNoteTip(lsk("LSK_2_149"));
    if (m_pmo) m_kindView->setList(m_pmo->specsLRList());
    if (m_curSpecs && m_pmo) m_kindView->setSelectIdx(m_pmo->specsMoIdxWithProductId(m_curSpecs->ID));
    m_lotView->setSelectIdx(m_lot - 1);
    reloadConfirmView();
    reloadMask();
}

void NewbieWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_layerColor(continerView, theme().Line_BG2());
    m_rateView->changeThemeColor();
    m_stopView->changeThemeColor();
    m_stockView->changeThemeColor();
    NSView_SaveImg::setLt_bgColor(m_orderView, theme().White_MainBG());
    m_codeView->changeThemeColor();
    m_buyTypeTipLab->setTextColor(theme().Light_Title());
    m_codeTipLab->setTextColor(theme().Light_Title());
    // Only the text follows the theme; the strip behind it keeps the fixed colour given in
    // createView.
    m_couponTipLab->setTextColor(theme().Orange_Title());
}
