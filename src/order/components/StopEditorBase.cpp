#include "order/components/StopEditorBase.h"
#include "foundation/Shorthands.h"

#include "order/components/StopArithmetic.h"
#include "order/components/StopFieldRow.h"

#include "foundation/DayNightThemeManager.h"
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

#include <QFocusEvent>
#include <QFontMetricsF>

#include <cmath>

namespace {


// Switch analytics: {on, off} ids by host kind and trade mode, loss side first.
struct SwitchIds { uint type; bool newMode; const char* lossOn; const char* lossOff; const char* profitOn; const char* profitOff; };
constexpr SwitchIds kSwitchIds[] = {
    {0, true, "2_12_6", "2_12_7", "2_12_8", "2_12_9"},   {0, false, "2_1_10", "2_1_11", "2_1_18", "2_1_19"},
    {3, true, "2_14_6", "2_14_7", "2_14_8", "2_14_9"},   {3, false, "2_4_12", "2_4_12", "2_4_20", "2_4_20"},
    {6, true, "11_9_5", "11_9_6", "11_9_7", "11_9_8"},   {6, false, "11_8_4", "11_8_5", "11_8_12", "11_8_13"},
    {17, true, "2_13_6", "2_13_7", "2_13_8", "2_13_9"},  {17, false, "2_6_10", "2_6_11", "2_6_18", "2_6_19"},
    {18, true, "2_15_6", "2_15_7", "2_15_8", "2_15_9"},  {18, false, "2_7_12", "2_7_13", "2_7_20", "2_7_21"},
};

} // namespace

StopEditorBase::StopEditorBase(const QRectF& frame, QWidget* parent, double focusRadius)
    : LTBaseView(frame, parent), m_focusRadius(focusRadius)
{
    m_loss.isLoss = true;
    m_profit.isLoss = false;
}

StopEditorBase::Side& StopEditorBase::sideOf(const StopFieldRow* field)
{
    return NSView_SaveImg::aTag(field) >= 200 ? m_profit : m_loss;
}

bool StopEditorBase::isOn(const Side& side) const { return side.toggle->isChecked(); }

QString StopEditorBase::prefix(const Side& side) const { return StopArithmetic::prefix(side.isLoss); }

QString StopEditorBase::stopPrice(const Side& side, const Decimal& points) const
{
    return StopArithmetic::stopPrice(m_curPrice, m_pmo.get(), points, m_isSell, side.isLoss);
}

QString StopEditorBase::amountText(const Side& side, const Decimal& points) const
{
    return StopArithmetic::amountText(prefix(side), points, m_oneTakeStep);
}

// ---------------------------------------------------------------- inputs

bool StopEditorBase::takePmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    m_pmo = pmo;
    if (!pmo) {
        m_quotes.stop();
        return false;
    }
    m_quotes.observe(this, pmo->code, [this](const std::shared_ptr<QuotationMO>& q) { quoteArrived(q); });
    if (type == 0 || type == 6 || type == 17) m_curPrice = m_isSell ? pmo->sell : pmo->buy;
    return true;
}

void StopEditorBase::setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specsmo)
{
    m_specsmo = specsmo;
    specsTaken();
    configStopLossValue();
}

void StopEditorBase::setLot(double lot)
{
    m_lot = Decimal::fromDouble(lot);
    configStopLossValue();
}

void StopEditorBase::setIsSell(bool isSell)
{
    m_isSell = isSell;
    if (m_pmo && (type == 0 || type == 17)) m_curPrice = isSell ? m_pmo->sell : m_pmo->buy;
    configStopLossValue();
}

void StopEditorBase::setStopLoss(const QString& points)
{
    m_loss.defaultsDue = false;
    m_loss.result = points;
    m_loss.fields[0]->txf->setText(points);
    configSideTxf(m_loss);
}

void StopEditorBase::setStopProfit(const QString& points)
{
    m_profit.defaultsDue = false;
    m_profit.result = points;
    m_profit.fields[0]->txf->setText(points);
    configSideTxf(m_profit);
}

void StopEditorBase::setGmo(const std::shared_ptr<GuadanMO>& gmo)
{
    m_gmo = gmo;
    if (!gmo) return;
    type = 3;
    if (m_pmo) m_specsmo = m_pmo->specsMoWithProductId(gmo->productId);
    specsTaken();
    m_lot = LTDecimalText::value(gmo->orderNumber);
    m_isSell = gmo->isSell();
    m_curPrice = gmo->entrustPrice;
    auto load = [this](Side& side, int points) {
        if (points != 0) {
            side.editIdx = 0;
            curTxfConfig(side, side.fields[0]);
            if (side.isLoss) setStopLoss(QString::number(points));
            else setStopProfit(QString::number(points));
            side.toggle->setChecked(true);
            imgTitleBtnAction(side.toggle);
        } else {
            side.toggle->setChecked(false);
            sideNil(side);
        }
    };
    load(m_loss, gmo->stopLossPoint);
    load(m_profit, gmo->stopProfitPoint);
    if (!isOn(m_loss) && !isOn(m_profit)) layoutSides();
}

bool StopEditorBase::isErrorStop() const
{
    for (const Side* s : {&m_loss, &m_profit})
        for (StopFieldRow* f : s->fields)
            if (f->isError()) return true;
    return false;
}

void StopEditorBase::reset(bool report)
{
    const bool reported = m_reportSwitches;
    m_reportSwitches = report;
    for (Side* s : {&m_loss, &m_profit}) {
        if (!isOn(*s)) continue;
        s->toggle->setChecked(false);
        imgTitleBtnAction(s->toggle);
    }
    m_reportSwitches = reported;
}

// ---------------------------------------------------------------- recomputing

void StopEditorBase::configStopLossValue()
{
    if (!isOn(m_loss) && !isOn(m_profit)) {
        sideNil(m_loss);
        sideNil(m_profit);
        return;
    }
    if (!m_pmo || !m_specsmo) return;
    for (Side* s : {&m_loss, &m_profit}) {
        if (isOn(*s)) {
            fillDefaults(*s);
            configSideTxf(*s);
        } else {
            sideNil(*s);
        }
    }
}

void StopEditorBase::fillDefaults(Side& side)
{
    // Points emptied by an error stay empty: the typed price or amount is kept, and so is its mark.
    if (!side.defaultsDue || !m_pmo || !m_specsmo) return;
    side.defaultsDue = false;
    if (!side.fields[0]->txf->text().isEmpty()) return;
    const QString min = StopArithmetic::minPoints(*m_specsmo, side.isLoss);
    side.fields[0]->txf->setText(min);
    side.fields[1]->txf->setText(stopPrice(side, LTDecimalText::value(min)));
}

void StopEditorBase::sideNil(Side& side)
{
    if (side.cur) NSView_SaveImg::lt_layerBorderColor(side.cur->txf, Qt::transparent, 0);
    side.cur = nullptr;
    side.editIdx = 0;
    side.result = QStringLiteral("0");
    side.defaultsDue = true;
    for (StopFieldRow* f : side.fields) {
        f->txf->setText(QString());
        f->setIsError(false);
    }
}

std::optional<Decimal> StopEditorBase::readEdited(Side& side)
{
    m_oneTakeStep = StopArithmetic::onePipTake(*m_pmo, m_specsmo.get(), m_lot, m_isSell);
    m_onePriceStep = StopArithmetic::onePriceStep(*m_pmo);
    const std::optional<Decimal> p = StopArithmetic::editedPoints(side.fields[side.editIdx]->txf, side.editIdx, m_curPrice,
                                                                  *m_pmo, m_isSell, side.isLoss, m_oneTakeStep);
    side.fields[1]->step = m_onePriceStep.toDouble();
    side.fields[2]->step = m_oneTakeStep.toDouble();
    return p;
}

void StopEditorBase::showError(Side& side)
{
    for (int i = 0; i < 3; ++i) {
        if (i == side.editIdx) side.fields[i]->setIsError(true);
        else side.fields[i]->txf->setText(QString());
    }
    if (side.cur) curTxfConfig(side, side.cur);
}

void StopEditorBase::writeLinked(Side& side, const Decimal& points)
{
    WQTextField* const txfs[3] = {side.fields[0]->txf, side.fields[1]->txf, side.fields[2]->txf};
    StopArithmetic::writeLinked(
        txfs, side.editIdx, points, [&](const Decimal& v) { return stopPrice(side, v); },
        [&](const Decimal& v) { return amountText(side, v); });
}

void StopEditorBase::keepResult(Side& side)
{
    const QString text = side.fields[0]->txf->text();
    side.result = text.isEmpty() ? QStringLiteral("0") : text;
}

// ---------------------------------------------------------------- focus and typing

void StopEditorBase::curTxfConfig(Side& side, StopFieldRow* field)
{
    if (side.cur && side.cur != field) NSView_SaveImg::lt_layerBorderColor(side.cur->txf, Qt::transparent, 0);
    side.cur = field;
    NSView_SaveImg::lt_layerRadius(field->txf, m_focusRadius, field->isError() ? theme().Red_BG() : focusColor(), 1);
}

void StopEditorBase::focusField(StopFieldRow* field)
{
    Side& side = sideOf(field);
    side.editIdx = int(NSView_SaveImg::aTag(field) % 100);
    curTxfConfig(side, field);
    configStopLossValue();
}

void StopEditorBase::retype(StopFieldRow* field)
{
    const QString cleaned = NSString_LTABStr::numberString(field->txf->text());
    if (cleaned != field->txf->text()) field->txf->setText(cleaned);
    Side& side = sideOf(field);
    // The field typed in is the one the side is figured from, whichever way it got the keyboard
    // (a press gives the focus before the field sees the press, a tab or a slider gives it too).
    side.editIdx = int(NSView_SaveImg::aTag(field) % 100);
    side.defaultsDue = false;
    curTxfConfig(side, field);
    configSideTxf(side);
}

void StopEditorBase::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !m_pmo || quote->code != m_pmo->code) return;
    StopArithmetic::takeQuote(*m_pmo, *quote);
    referenceChanged();
}

void StopEditorBase::referenceChanged()
{
    if (!m_pmo) return;
    m_curPrice = StopArithmetic::referencePrice(type, m_isSell, *m_pmo, m_gmo.get(), m_curPrice);
    for (Side* s : {&m_loss, &m_profit})
        if (isOn(*s)) configSideTxf(*s);
}

// ---------------------------------------------------------------- analytics and titles

void StopEditorBase::trackSwitch(const Side& side, bool newMode)
{
    if (!m_reportSwitches) return;
    const bool on = isOn(side);
    for (const SwitchIds& ids : kSwitchIds) {
        if (ids.type != type || ids.newMode != newMode) continue;
        const char* id = side.isLoss ? (on ? ids.lossOn : ids.lossOff) : (on ? ids.profitOn : ids.profitOff);
        TrackManager::track(QString::fromLatin1(id));
        return;
    }
}

void StopEditorBase::titleSides()
{
    const QFont bold = NSFont_LT::lt_autoBoldFontSize(16);
    const double maxW = width() / 2 - 19;
    for (auto [btn, key] : {std::pair{stopLossBtn, "LSK_3_11"}, std::pair{stopProfitBtn, "LSK_3_12"}}) {
        btn->setTitle(WQLanguage::ltLocalizedStr(QString::fromLatin1(key)));
        const double w = std::min(QFontMetricsF(bold).horizontalAdvance(btn->title()), maxW) + 19;
        btn->resize(int(std::ceil(w)), btn->height());
    }
    const char* keys[3] = {"LSK_3_13", "LSK_3_14", "LSK_3_15"};
    for (Side* s : {&m_loss, &m_profit})
        for (int i = 0; i < 3; ++i) s->fields[i]->setTitle(WQLanguage::ltLocalizedStr(QString::fromLatin1(keys[i])));
}
