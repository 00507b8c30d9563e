/*
 * Builds the order form for copying a published order with fractional lots and a chosen leverage.
 * setPmo brings in the product with its levels, and a lot that is typed, picked or changed
 * elsewhere ends in setLot. From there reloadVolumeProfit works out volume, profit per point and
 * margin, keeps the margin in m_total and passes it to the confirm area. The lot is shared with
 * other parts of the program by notification, and the sender name keeps the window from reacting
 * to its own changes.
 */
#include "copy/CopyOrderWindow2.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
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
#include "chart/view/LTChartView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "products/ChooseCodeView1.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/WQLabel.h"

namespace {
// Goes out with each lot this window stores and is compared when the change is announced, so both
// uses have to share this one value.
const QString kSender = QStringLiteral("CopyOrderWindow2");
constexpr double kX = 12, kW = 216;

WQLabel* label(QWidget* parent, double y, double h)
{
    auto* l = OrderFormParts::formLabel(parent, QRectF(kX, y, kW, h));
    l->minH = h;
    return l;
}

double bottomOf(const QWidget* w) { return NSView_SaveImg::lt_bottom(w); }

// The lot as the field shows it: two places, trailing zeros dropped (0.50 shows 0.5).
QString lotText(double lot) { return NSString_LTABStr::doubleStringNullZero(QString::asprintf("%.2f", lot)); }
} // namespace

CopyOrderWindow2::CopyOrderWindow2(const QRectF& contentRect)
    : CopyOrderWindowBase(contentRect, MarketOrderRoad::Kind::CopyNew, QStringLiteral("11_9_23"))
{
    setObjectName(QStringLiteral("CopyOrderWindow2"));
    m_isSell = true;
    createOrderView();
    stockView();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    nc.addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto p = n.object.value<std::shared_ptr<ProductInfoMO>>();
        // Another part of the program may change the leverage of any product, so only a record
        // with the code on display is taken. It goes through setPmo, which renews the levels and
        // the margin.
        if (p && m_pmo && p->code == m_pmo->code) setPmo(p);
    });
    nc.addObserver(this, NFCK_ChangedLots, [this](const Notification& n) {
        // The window's own choice comes back under its class name.
        if (n.object.toString() == kSender || !m_pmo) return;
        const QString m = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
        setLot(NSString_LTABStr::lt_doubleValue(m));
        // setLot does not touch the lot field's text, so it is set separately, in the form it was
        // stored in.
        lotView->setLeftDetailsTitle(m);
        reloadVolumeProfit();
    });
    changeLanguage();
    changeThemeColor();
}

// Places each part below the one before: code view 12 to 36, caption 47 to 61, direction 73 to
// 115, lot 133 to 181. Unlike the payment row, the stop editor changes its height, and being last
// it moves nothing else when it does.
void CopyOrderWindow2::createOrderView()
{
    QWidget* d = m_document;
    codeView = new MarketCodeView(QRectF(kX, 12, kW, 24), d);
    codeView->setType(6);
    buyTypeTipLab = label(d, bottomOf(codeView) + 11, 14);
    buyTypeView = new MarketBuyTypeView(QRectF(kX, bottomOf(buyTypeTipLab) + 12, kW, 42), d);
    buyTypeView->setType(6);
    lotView = new LotLevelView(QRectF(kX, bottomOf(buyTypeView) + 18, kW, 48), d);
    lotView->setVType(0);
    lotView->type = 6;
    lotView->chooseIdxAction = [this] {
        // Runs first, because it puts the chosen row's lot into m_lot, which is stored two steps
        // later. Ten significant digits keep a lot such as 0.3 as "0.3", without the tail of its
        // binary form.
        configLot();
        lotView->hideChooseAction();
        if (m_pmo) LTPublicData::sharedData().config_selLot(QString::number(m_lot, 'g', 10), m_pmo->code, kSender);
    };
    // Serves both each edit and the end of editing. The text is remembered exactly as typed, and
    // only once a product code is known, since lots are stored by code.
    const auto typed = [this](const QString& text) {
        setLot(NSString_LTABStr::lt_doubleValue(text));
        if (!m_code.isEmpty()) rememberLot(text);
        reloadVolumeProfit();
    };
    lotView->editTxfAction = typed;
    lotView->endTxfAction = typed;
    lotView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("11_9_2"));
        levelView->hideChooseAction();
    };
    volumeLab = label(d, bottomOf(lotView) + 3, 18);
    profitLab = label(d, bottomOf(volumeLab), 18);
    levelView = new LotLevelView(QRectF(kX, bottomOf(profitLab) + 5, kW, 48), d);
    levelView->setVType(1);
    levelView->type = 6;
    levelView->chooseIdxAction = [this] {
        levelView->hideChooseAction();
        reloadVolumeProfit();
    };
    // Only one of the two choosers stays open: each closes the other when it opens.
    levelView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("11_9_4"));
        lotView->hideChooseAction();
    };
    freeMarginLab = label(d, bottomOf(levelView) + 9, 18);
    payTypeView = new MarketPayTypeView(QRectF(0, bottomOf(freeMarginLab) + 9, d->width(), 60), d);
    payTypeView->setType(6);
    // A copy is always paid from the balance, whatever the switch shows.
    payTypeView->payChangeAction = [](bool) {};
    line = new QWidget(d);
    line->setGeometry(int(kX), int(bottomOf(payTypeView)), int(d->width() - 2 * kX), 1);
    stopView = new MarketStopView1(QRectF(kX, bottomOf(line) + 12, kW, 51), d);
    stopView->type = 6;
    stopView->setLot(m_lot);
    // The document ends below the stop editor, whose height follows its switches.
    stopView->showStopAction = [this](long long) { layoutDocument(bottomOf(stopView)); };
    layoutDocument(bottomOf(stopView));
}

// ---------------------------------------------------------------- the published order and the product

void CopyOrderWindow2::applyMo()
{
    stopView->setStopLoss(m_mo->stopLoss);
    stopView->setStopProfit(m_mo->stopProfit);
    // An order without a number counts as 0.01 lots. A number of "0.50" sets the lot to 0.5, and
    // the field then shows 0.5.
    const double lot = m_mo->orderNumber.isEmpty() ? 0.01 : NSString_LTABStr::lt_doubleValue(m_mo->orderNumber);
    setLot(lot);
    lotView->setLeftDetailsTitle(lotText(lot));
}

void CopyOrderWindow2::clearProduct()
{
    CopyOrderWindowBase::clearProduct();
    // Follows the base class call because the title depends on the product held at that moment.
    configLotTitle();
    lotView->setList({});
    levelView->setList({});
    // The old product's margin must not reach the confirm area, which reads m_total whenever it is
    // refreshed.
    m_total = Decimal();
    for (WQLabel* figure : {volumeLab, profitLab, freeMarginLab}) figure->setText(QString());
}

// Takes over a product record, new or refreshed; null is ignored. The level list is filled before
// a row is selected in it.
void CopyOrderWindow2::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    applyPmoCommon(pmo);
    configLotTitle();
    levelView->setPmo(pmo);
    levelView->setList(pmo->levelLRList());
    const auto first = pmo->firstSpecs();
    // Only the first product selects level row 0. On a refresh the row stays as the user left it,
    // and only the specs object is exchanged for the new record's.
    if (!m_curSpecs) {
        setCurSpecs(first);
        levelView->setSelectIdx(0);
    } else {
        m_curSpecs = first;
    }
    stopView->setPmo(pmo);
    confirmView->setPrice(sidePrice());
    // The lot itself does not change, but this passes it to the stop editor again and works out
    // all figures from the new record.
    setLot(m_lot);
    OnlykeyManager::insertRTC(pmo->onlyKey());
    if (const auto q = pmo->quoMo()) stockView()->configMO(q);
    configConfirmEnable();
}

// The title names the largest lot of the product record held, as the field's bound does; "300"
// stands while none is known. A record that comes after the window showed re-titles it.
void CopyOrderWindow2::configLotTitle()
{
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo ? m_pmo->maxLot() : QStringLiteral("300")}));
}

// Each change of the lot ends here. m_lot is written before the figures are worked out, since
// these read the member and not the argument.
void CopyOrderWindow2::setLot(double lot)
{
    m_lot = lot;
    stopView->setLot(lot);
    reloadVolumeProfit();
}

// The range and the rows are set up first, because findLotIdx then looks for the remembered lot
// among those rows.
void CopyOrderWindow2::configLotArr()
{
    if (!m_pmo) return;
    OrderFormParts::showLotRange(lotView, *m_pmo);
    reloadVolumeProfit();
    findLotIdx(lotView->list());
}

void CopyOrderWindow2::configLot()
{
    if (!m_pmo) return;
    // The chooser only knows the row; the product translates it into a lot.
    setLot(m_pmo->curLotWithIdx(lotView->selectIdx()));
    reloadVolumeProfit();
}

// Applies the lot remembered for this product. When the helper reports one, it goes through
// setLot, so the stop editor and the figures follow.
void CopyOrderWindow2::findLotIdx(const QVariantList& list)
{
    if (!m_pmo) return;
    OrderFormParts::applyRememberedLot(lotView, *m_pmo, list, [this](double lot) { setLot(lot); });
}

void CopyOrderWindow2::rememberLot(const QString& text) { LTPublicData::sharedData().config_selLot(text, m_code, kSender); }

// ---------------------------------------------------------------- figures

QString CopyOrderWindow2::profitPerPoint(const QString& yk, double lot)
{
    return OrderFormParts::profitPerPoint(yk, lot);
}

// Renews all figures that depend on lot, leverage, direction or price, and then the confirm area.
// Without a product nothing is changed; without specs just the profit line is left out.
void CopyOrderWindow2::reloadVolumeProfit()
{
    if (!m_pmo) return;
    volumeLab->setText(m_pmo->volumeWithLot(m_lot));
    if (m_curSpecs) {
        const QString p = profitPerPoint(m_curSpecs->yk, m_lot);
        const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {p, m_pmo->ykUnit});
        LTTextAttributes base;
        base.foregroundColor = theme().Medium_Title();
        LTAttributedString s(text, base);
        const QString pu = p + m_pmo->ykUnit;
        // The amount and its unit are searched for as one piece in the translated text. In "Each
        // point 5USD" the piece "5USD" is found at 11 and its 4 characters turn green; if a
        // language separates the two, the result is -1 and the line keeps its base colour.
        const qint64 at = text.indexOf(pu);
        if (at >= 0) {
            LTTextAttributes c;
            c.foregroundColor = theme().Green_Title();
            s.addAttributes({at, pu.size()}, c);
        }
        profitLab->setText(text);
        profitLab->setAttributedStringValue(s);
    }
    m_total = m_pmo->marginWithLot(Decimal::fromDouble(m_lot), Decimal::fromString(m_pmo->lever), m_isSell, sidePrice());
    // A margin that could not be calculated is replaced by an empty Decimal, so neither the label
    // nor the confirm area shows a value that is not a number.
    if (m_total.isNaN()) m_total = Decimal();
    freeMarginLab->setText(OrderFormParts::marginText(m_total));
    reloadConfirmView();
}

// Shows the margin last stored in m_total rather than calculating it, so reloadVolumeProfit has to
// run first after a change. The two fee values are passed empty in this mode.
void CopyOrderWindow2::reloadConfirmView()
{
    if (!m_curSpecs) return;
    confirmView->setPrice(sidePrice());
    confirmView->refreshAmount(m_total, Decimal(), Decimal(), false);
    confirmView->setCurMo(m_pmo);
}

// ---------------------------------------------------------------- showing, texts and colours

void CopyOrderWindow2::reloadView()
{
    reqProductInfoMO();
    // The platform title names the window as its title bar does.
    setWindowTitle(lsk("LSK_9_24"));
    configLotArr();
    setIsSell(m_isSell);
    configLotTitle();
    lotView->setNoteTip(lsk("LSK_2_149"));
    lotView->setRightDetailsTitle(lsk("LSK_3_9"));
    levelView->setLeftTitle(lsk("LSK_3_184"));
    levelView->setNoteTip(lsk("LSK_3_195"));
    reloadConfirmView();
}

// The base class fills in what both copy forms share; only the fractional lot is added here.
MarketOrderRoad::Order CopyOrderWindow2::currentOrder() const
{
    MarketOrderRoad::Order o = CopyOrderWindowBase::currentOrder();
    o.lot = m_lot;
    return o;
}

void CopyOrderWindow2::reloadWindowView()
{
    levelView->reloadWindowView();
    lotView->reloadWindowView();
    stopView->reloadWindowView();
}

void CopyOrderWindow2::changeLanguage()
{
    buyTypeTipLab->setText(lsk("LSK_3_41"));
    if (!showing) return;
    dropCachedProduct();
    // The level rows are texts too, so they are read again from the product if one is still held.
    if (m_pmo) levelView->setList(m_pmo->levelLRList());
    reloadView();
}

void CopyOrderWindow2::changeThemeColor()
{
    CopyOrderWindowBase::changeThemeColor();
    volumeLab->setTextColor(theme().Dark_Title());
    freeMarginLab->setTextColor(theme().Dark_Title());
    profitLab->setTextColor(theme().Medium_Title());
    NSView_SaveImg::setLt_bgColor(line, theme().Line_BG());
    codeView->changeThemeColor();
    buyTypeView->changeThemeColor();
    payTypeView->changeThemeColor();
    // The profit line carries its colours inside its attributed text, so setting the label's
    // colour is not enough; the text is built again with the new theme.
    reloadVolumeProfit();
}
