#include "order/components/MarketStopView.h"

#include "order/components/StepTextFiled.h"
#include "order/components/StopArithmetic.h"
#include "order/components/UpDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

#include <QFontMetricsF>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
constexpr double kRowH = 24;

// The old trade mode's switch events, sent by this editor in both trade modes: {on, off} per side.
struct SwitchIds { uint type; const char* lossOn; const char* lossOff; const char* profitOn; const char* profitOff; };
constexpr SwitchIds kSwitchIds[] = {
    {0, "2_1_10", "2_1_11", "2_1_18", "2_1_19"},  {3, "2_4_12", "2_4_12", "2_4_20", "2_4_20"},
    {6, "11_8_4", "11_8_5", "11_8_12", "11_8_13"}, {17, "2_6_10", "2_6_11", "2_6_18", "2_6_19"},
    {18, "2_7_12", "2_7_13", "2_7_20", "2_7_21"},
};
} // namespace

MarketStopView::MarketStopView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_loss.isLoss = true;
    m_profit.isLoss = false;
    const double w = width();
    auto box = [this](double x) {
        LTPushButton* b = NSButton_LTInit::lt_btnWithTarget(this, nullptr);
        b->setParent(this);
        b->setCheckable(true);
        b->setImagePosition(LTPushButton::ImageLeft);
        b->setFont(NSFont_LT::lt_autoFont(16));
        b->setGeometry(int(x), 0, 100, 27);
        b->setAction([this](QWidget* s) { imgTitleBtnAction(static_cast<LTPushButton*>(s)); });
        return b;
    };
    stopLossBtn = box(0);
    stopProfitBtn = box(120);
    m_loss.box = stopLossBtn;
    m_profit.box = stopProfitBtn;
    const double colW = (w - 3) / 2;
    const char* keys[3] = {"LSK_3_13", "LSK_3_14", "LSK_3_15"};
    for (int i = 0; i < 3; ++i) {
        m_loss.fields[i] = makeField(QString::fromLatin1(keys[i]), 100 + i, 0, 30 + 30 * i, colW);
        m_profit.fields[i] = makeField(QString::fromLatin1(keys[i]), 200 + i, w - colW, 30 + 30 * i, colW);
    }
    loss_pipstxf = m_loss.fields[0];
    loss_pricetxf = m_loss.fields[1];
    loss_taketxf = m_loss.fields[2];
    profit_pipstxf = m_profit.fields[0];
    profit_pricetxf = m_profit.fields[1];
    profit_taketxf = m_profit.fields[2];
    loss_taketxf->prexString = QStringLiteral("-$");
    profit_taketxf->prexString = QStringLiteral("+$");
    configBoxImages();
    changeLanguage();
    resize(width(), 27);
}

StepTextFiled* MarketStopView::makeField(const QString& titleKey, long long tag, double x, double y, double w)
{
    auto* f = new StepTextFiled(QRectF(x, y, w, kRowH), this);
    NSView_SaveImg::setATag(f, tag);
    f->setTitle(WQLanguage::ltLocalizedStr(titleKey));
    f->setIsEnable(false);
    f->hide();
    if (tag % 100 == 0) {
        f->setIsOnlyNum(true);
        f->step = 1;
    } else {
        f->txf->adjustsFontSizeToFitWidth = true;
        f->txf->setMaxFS(11);
    }
    f->txf->tapTxfAction = [this, f](WQTextField*) { tapField(f); };
    f->updownAction = [this, f](WQTextField*) { stepped(f); };
    connect(f->txf, &QLineEdit::textEdited, this, [this, f] { textChanged(f); });
    return f;
}

MarketStopView::Side& MarketStopView::sideOf(const StepTextFiled* field)
{
    return NSView_SaveImg::aTag(field) >= 200 ? m_profit : m_loss;
}

bool MarketStopView::isOn(const Side& side) const { return side.box->isChecked(); }
QString MarketStopView::prefix(const Side& side) const { return StopArithmetic::prefix(side.isLoss); }

QString MarketStopView::stopPrice(const Side& side, const Decimal& points) const
{
    return StopArithmetic::stopPrice(m_curPrice, m_pmo.get(), points, m_isSell, side.isLoss);
}

void MarketStopView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    m_pmo = pmo;
    if (!pmo) {
        m_quotes.stop();
        return;
    }
    m_quotes.observe(this, pmo->code, [this](const std::shared_ptr<QuotationMO>& q) { quoteArrived(q); });
    if (type == 0 || type == 6 || type == 17) m_curPrice = m_isSell ? pmo->sell : pmo->buy;
    configStopLossValue();
}

void MarketStopView::setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specsmo)
{
    m_specsmo = specsmo;
    configStopLossValue();
}

void MarketStopView::setCurPrice(const QString& price)
{
    m_curPrice = price;
    configStopLossValue();
}

void MarketStopView::setLot(double lot)
{
    m_lot = Decimal::fromDouble(lot);
    configStopLossValue();
}

void MarketStopView::setIsSell(bool isSell)
{
    m_isSell = isSell;
    if (m_pmo && (type == 0 || type == 17)) m_curPrice = isSell ? m_pmo->sell : m_pmo->buy;
    configStopLossValue();
}

void MarketStopView::setStopLoss(const QString& points)
{
    m_loss.result = points;
    loss_pipstxf->txf->setText(points);
    configSideTxf(m_loss);
}

void MarketStopView::setStopProfit(const QString& points)
{
    m_profit.result = points;
    profit_pipstxf->txf->setText(points);
    configSideTxf(m_profit);
}

void MarketStopView::configBoxImages()
{
    for (LTPushButton* b : {stopLossBtn, stopProfitBtn}) {
        const QString image = m_isNoDeal ? QStringLiteral("P_CBox_Rect")
                                         : b->isChecked() ? QStringLiteral("P_CBox_Rect1") : QStringLiteral("P_CBox_Rect2");
        NSButton_LTInit::lt_setImageName(b, image);
        b->setFont(b->isChecked() ? NSFont_LT::lt_autoBoldFontSize(16) : NSFont_LT::lt_autoFont(16));
        NSButton_LTInit::lt_setTitleColor(b, theme().Dark_Title());
    }
}

void MarketStopView::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    if (isNoDeal) reset();
    stopLossBtn->setEnabled(!isNoDeal);
    stopProfitBtn->setEnabled(!isNoDeal);
    configBoxImages();
}

void MarketStopView::setGmo(const std::shared_ptr<GuadanMO>& gmo)
{
    m_gmo = gmo;
    if (!gmo) return;
    type = 3;
    if (m_pmo) m_specsmo = m_pmo->specsMoWithProductId(gmo->productId);
    m_lot = LTDecimalText::value(gmo->orderNumber);
    m_isSell = gmo->isSell();
    m_curPrice = gmo->entrustPrice;
    auto load = [this](Side& side, int points) {
        if (points != 0) {
            side.editIdx = 0;
            curTxfConfig(side, side.fields[0]);
            if (side.isLoss) setStopLoss(QString::number(points));
            else setStopProfit(QString::number(points));
            side.box->setChecked(true);
            imgTitleBtnAction(side.box);
        } else {
            side.box->setChecked(false);
            sideNil(side);
        }
    };
    load(m_loss, gmo->stopLossPoint);
    load(m_profit, gmo->stopProfitPoint);
    if (!isOn(m_loss) && !isOn(m_profit)) reloadShowStop(false);
}

bool MarketStopView::isErrorStop() const
{
    for (const Side* s : {&m_loss, &m_profit})
        for (StepTextFiled* f : s->fields)
            if (f->isError()) return true;
    return false;
}

void MarketStopView::reloadShowStop(bool shown)
{
    for (Side* s : {&m_loss, &m_profit})
        for (StepTextFiled* f : s->fields) f->setVisible(shown);
    resize(width(), shown ? 114 : 27);
}

void MarketStopView::imgTitleBtnAction(LTPushButton* sender)
{
    Side& side = sender == stopLossBtn ? m_loss : m_profit;
    const bool shown = isOn(m_loss) || isOn(m_profit);
    configBoxImages();
    reloadShowStop(shown);
    for (StepTextFiled* f : side.fields) f->setIsEnable(isOn(side));
    for (const SwitchIds& ids : kSwitchIds) {
        if (ids.type != type) continue;
        const bool on = isOn(side);
        TrackManager::track(QString::fromLatin1(side.isLoss ? (on ? ids.lossOn : ids.lossOff) : (on ? ids.profitOn : ids.profitOff)));
    }
    configStopLossValue();
    if (checkError) checkError();
    if (showStopAction) showStopAction(shown ? 1 : 0);
}

void MarketStopView::reset()
{
    for (Side* s : {&m_loss, &m_profit}) {
        if (!isOn(*s)) continue;
        s->box->setChecked(false);
        imgTitleBtnAction(s->box);
    }
}

void MarketStopView::configStopLossValue()
{
    if (!isOn(m_loss) && !isOn(m_profit)) {
        sideNil(m_loss);
        sideNil(m_profit);
        return;
    }
    if (!m_pmo || !m_specsmo) return;
    for (Side* s : {&m_loss, &m_profit}) {
        if (!isOn(*s)) {
            sideNil(*s);
            continue;
        }
        if (s->fields[0]->txf->text().isEmpty()) {
            const QString min = StopArithmetic::minPoints(*m_specsmo, s->isLoss);
            s->fields[0]->txf->setText(min);
            s->fields[1]->txf->setText(stopPrice(*s, LTDecimalText::value(min)));
        }
        configSideTxf(*s);
    }
}

void MarketStopView::sideNil(Side& side)
{
    if (side.cur) NSView_SaveImg::lt_layerBorderColor(side.cur->txf, Qt::transparent, 0);
    side.cur = nullptr;
    side.editIdx = 0;
    side.result = QStringLiteral("0");
    for (StepTextFiled* f : side.fields) {
        f->txf->setText(QString());
        f->setIsError(false);
    }
}

void MarketStopView::configSideTxf(Side& side)
{
    if (!m_pmo) return;
    const Decimal oneTake = StopArithmetic::onePipTake(*m_pmo, m_specsmo.get(), m_lot, m_isSell);
    const Decimal onePrice = StopArithmetic::onePriceStep(*m_pmo);
    const std::optional<Decimal> p = StopArithmetic::editedPoints(side.fields[side.editIdx]->txf, side.editIdx, m_curPrice,
                                                                  *m_pmo, m_isSell, side.isLoss, oneTake);
    side.fields[1]->step = onePrice.toDouble();
    side.fields[2]->step = oneTake.toDouble();

    const bool error = m_specsmo && StopArithmetic::outOfRange(p, *m_specsmo, side.isLoss, false);
    if (m_specsmo && p) {
        const Decimal max = LTDecimalText::value(StopArithmetic::maxPoints(*m_specsmo, side.isLoss));
        const Decimal min = LTDecimalText::value(StopArithmetic::minPoints(*m_specsmo, side.isLoss));
        for (StepTextFiled* f : side.fields) {
            f->updownView->setIsUpEnable(p->compare(max) == -1);
            f->updownView->setIsDownEnable(p->compare(min) == 1);
        }
    }
    if (error) {
        for (int i = 0; i < 3; ++i) {
            if (i == side.editIdx) side.fields[i]->setIsError(true);
            else side.fields[i]->txf->setText(QString());
        }
        if (side.cur) curTxfConfig(side, side.cur);
    } else if (p) {
        applyPip(side, p);
    }
    const QString text = side.fields[0]->txf->text();
    side.result = text.isEmpty() ? QStringLiteral("0") : text;
}

void MarketStopView::applyPip(Side& side, const std::optional<Decimal>& points)
{
    const Decimal oneTake = StopArithmetic::onePipTake(*m_pmo, m_specsmo.get(), m_lot, m_isSell);
    WQTextField* const txfs[3] = {side.fields[0]->txf, side.fields[1]->txf, side.fields[2]->txf};
    StopArithmetic::writeLinked(
        txfs, side.editIdx, *points, [&](const Decimal& v) { return stopPrice(side, v); },
        [&](const Decimal& v) { return StopArithmetic::amountText(prefix(side), v, oneTake); });
    // Back in range the error marks go too, so the host no longer blocks the order.
    for (StepTextFiled* f : side.fields) f->setIsError(false);
    if (side.cur) curTxfConfig(side, side.cur);
}

void MarketStopView::curTxfConfig(Side& side, StepTextFiled* field)
{
    if (side.cur && side.cur != field) NSView_SaveImg::lt_layerBorderColor(side.cur->txf, Qt::transparent, 0);
    side.cur = field;
    NSView_SaveImg::lt_layerRadius(field->txf, 3, field->isError() ? theme().Red_BG() : theme().Medium_Title(), 1);
}

void MarketStopView::tapField(StepTextFiled* field)
{
    Side& side = sideOf(field);
    side.editIdx = int(NSView_SaveImg::aTag(field) % 100);
    curTxfConfig(side, field);
    configStopLossValue();
}

void MarketStopView::stepped(StepTextFiled* field)
{
    Side& side = sideOf(field);
    field->txf->setFocus();
    side.editIdx = int(NSView_SaveImg::aTag(field) % 100);
    curTxfConfig(side, field);
    configSideTxf(side);
    if (checkError) checkError();
}

void MarketStopView::textChanged(StepTextFiled* field)
{
    const QString cleaned = NSString_LTABStr::numberString(field->txf->text());
    if (cleaned != field->txf->text()) field->txf->setText(cleaned);
    Side& side = sideOf(field);
    curTxfConfig(side, field);
    configSideTxf(side);
    if (checkError) checkError();
}

void MarketStopView::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !m_pmo || quote->code != m_pmo->code) return;
    StopArithmetic::takeQuote(*m_pmo, *quote);
    m_curPrice = StopArithmetic::referencePrice(type, m_isSell, *m_pmo, m_gmo.get(), m_curPrice);
    for (Side* s : {&m_loss, &m_profit})
        if (isOn(*s)) configSideTxf(*s);
}

void MarketStopView::mousePressEvent(QMouseEvent* event)
{
    LTBaseView::mousePressEvent(event);
    if (QWidget* focus = window()->focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
}

void MarketStopView::changeLanguage()
{
    const double maxW = width() / 2 - 19;
    for (auto [b, key] : {std::pair{stopLossBtn, "LSK_3_11"}, std::pair{stopProfitBtn, "LSK_3_12"}}) {
        b->setTitle(WQLanguage::ltLocalizedStr(QString::fromLatin1(key)));
        const double tw = std::min(QFontMetricsF(NSFont_LT::lt_autoBoldFontSize(16)).horizontalAdvance(b->title()), maxW);
        b->resize(int(std::ceil(tw + 19)), b->height());
    }
    const char* keys[3] = {"LSK_3_13", "LSK_3_14", "LSK_3_15"};
    for (Side* s : {&m_loss, &m_profit})
        for (int i = 0; i < 3; ++i) s->fields[i]->setTitle(WQLanguage::ltLocalizedStr(QString::fromLatin1(keys[i])));
}
