// The two stop panels of the position window: switching a side, the stop-loss kinds and their
// saved points, the driving field of each side, the recomputation, the range check and sliders.
#include "records/modify/HoldModifyWindow2.h"

#include "records/modify/ModifyLook.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "model/HoldMO.h"
#include "model/LTDecimalText.h"
#include "model/LTUtils.h"
#include "net/TrackManager.h"
#include "order/components/StopTextFiled.h"
#include "ui/LTPushButton.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QFocusEvent>

#include <array>

using ModifyLook::lsk;
using ModifyLook::theme;

namespace {

QString text(const Decimal& value) { return LTDecimalText::text(value); }

// Money at a stop as the order forms write it: cut to four decimals.
QString money(const Decimal& amount) { return NSString_LTABStr::lt_float4Length(text(amount)); }

// The loss side's amount: a loss reads "-$", a gain "+$".
QString lossAmountText(const Decimal& amount)
{
    // Zero counts as a loss of nothing and takes the "-$" branch. A positive amount is a loss, so
    // 12.5 reads "-$12.5", while -3 is turned round and reads "+$3".
    return amount.isNegative() ? QStringLiteral("+$") + money(-amount) : QStringLiteral("-$") + money(amount);
}

// A typed amount in whole points of `oneTake`, halves away from zero; 0 without a point value.
Decimal wholePoints(const Decimal& amount, const Decimal& oneTake)
{
    // The result may hold no quotient, so it is tested before use. With 10 per point, an amount of
    // 254 gives 25.4 and so 25 points; 255 gives 25.5 and so 26.
    const auto n = amount.dividedBy(oneTake);
    if (!n || n->isNaN()) return Decimal();
    return n->rounded(0, Decimal::RoundingMode::Plain);
}

// The stop price `pip` points from its base, as the position places it, but with the points as
// written: points worked out from a price carry a tenth, and whole points would move that price.
QString stopPriceAt(const HoldMO& mo, qint64 stopType, const QString& curPrice, const QString& pip, bool isLoss)
{
    // The position places the whole points and the remainder is added by hand. For 12.3 points it
    // places 12 and 0.3 of a price step is added; for 12.7 it places 13 and the remainder is -0.3,
    // which moves the price back towards the base.
    const Decimal points = LTDecimalText::value(pip);
    const Decimal whole = points.rounded(0, Decimal::RoundingMode::Plain);
    const QString atWhole = mo.stopPriceWithStopType(stopType, curPrice, text(whole), isLoss);
    // Whole points need no correction, and a result that is not a number is handed on unchanged
    // because there is nothing to add to.
    if (points == whole || !LTDecimalText::isNumber(atWhole)) return atWhole;
    const Decimal rest = (points - whole) * mo.onePriceStep();
    const bool below = mo.isSell() != isLoss;  // a buy's stop loss, a sell's take profit
    const Decimal at = LTDecimalText::value(atWhole);
    return LTUtils::decimalFormat((below ? at - rest : at + rest).toDouble(), mo.sell);
}

// The digits of a points text before any decimal point, as a number (toward zero).
double integerPart(const QString& points)
{
    // The sign is taken off before rounding and put back after, so both signs go toward zero: 3.7
    // gives 3 and -3.7 gives -3.
    const Decimal d = LTDecimalText::value(points);
    const Decimal whole = d.isNegative() ? -((-d).rounded(0, Decimal::RoundingMode::Down)) : d.rounded(0, Decimal::RoundingMode::Down);
    return whole.toDouble();
}

} // namespace

// ---------------------------------------------------------------- switching a side

void HoldModifyWindow2::setFieldsEnabled(bool isLoss, bool on)
{
    const std::array<StopTextFiled*, 3> fields = isLoss ? std::array<StopTextFiled*, 3>{loss_pipstxf, loss_pricetxf, loss_taketxf}
                                                        : std::array<StopTextFiled*, 3>{profit_pipstxf, profit_pricetxf, profit_taketxf};
    for (StopTextFiled* f : fields) f->setIsEnable(on);
}

// Turns the stop-loss side on or off and brings fields, layout, captions and the confirm button
// into line. Switching off empties the three fields through reloadStopLossTxf, which is what lets
// firstLossTxfConfig fill them afresh the next time the side is switched on.
void HoldModifyWindow2::setIsSetLoss(bool on)
{
    isSetLoss = on;
    stopLossBtn->setFont(on ? NSFont_LT::lt_autoBoldFontSize(16) : NSFont_LT::lt_autoFont(16));
    if (lossNoteBtn) configNote();  // the info icon follows the caption's width in its new font
    lossSwitchBtn->setChecked(on);
    setFieldsEnabled(true, on);
    // The starting values must be in place before the reload below, which derives the other fields
    // from the driving one and marks empty points as an error.
    if (on) firstLossTxfConfig();
    reloadStopLossBtnView();
    reloadFrame();
    // Needed when switching off: reloadStopLossTxf then returns after clearing the fields without
    // a range check, so the confirm state would still reflect the side that was just dropped.
    checkConfirmBtn();
    configStopType();
    configBtn_Swith();
}

// Works as setIsSetLoss does, but with a single kind: profit is measured from the open price, so
// its one option button is shown and checked exactly while the side is on.
void HoldModifyWindow2::setIsSetProfit(bool on)
{
    isSetProfit = on;
    stopProfitBtn->setFont(on ? NSFont_LT::lt_autoBoldFontSize(16) : NSFont_LT::lt_autoFont(16));
    if (lossNoteBtn) configNote();  // the info icon follows the caption's width in its new font
    profitSwitchBtn->setChecked(on);
    setFieldsEnabled(false, on);
    // Runs before reloadStopProfitTxf for the same reason as on the loss side: the reload starts
    // from what the fields hold.
    if (on) firstProfitConfig();
    profitCreatePriceBtn->setVisible(on);
    profitCreatePriceBtn->setChecked(on);
    reloadStopProfitTxf();
    reloadFrame();
    checkConfirmBtn();
    configStopType();
    configBtn_Swith();
    configBtn_Box();
}

void HoldModifyWindow2::firstLossTxfConfig()
{
    // Filled points mean the side already has values, and these are kept. Without a position there
    // is nothing to start from.
    if (!m_mo || !loss_pipstxf->txf->text().isEmpty()) return;
    const QString c = currentPrice();
    if (stopLossType == 1) {
        if (curLossTxf != loss_pricetxf->txf) curTxfConfig(loss_pricetxf->txf);
        // setFocus() without an argument reports OtherFocusReason, which eventFilter does not take
        // for a keyboard entry. The current field and isEdit_lossPrice are therefore set here
        // directly, so that the price drives the side.
        loss_pricetxf->txf->setFocus();
        isEdit_lossPrice = true;
        // A position without stop loss has none to start from.
        const QString price = m_mo->stopLoss == u"-" ? QString() : m_mo->stopLoss;
        loss_pricetxf->txf->setText(price);
        loss_pipstxf->txf->setText(m_mo->stopPipWithPrice_isLoss(c, price, true));
    } else {
        // Starts from the position's own points unless they do not exceed the minimum. With a
        // minimum of 50, 80 stays 80 and 30 becomes 50; a text that is not a number reads as 0 and
        // so also gives way to 50.
        const QString points = m_mo->stopLossPoint.toFloat() > m_mo->minStopLoss.toFloat() ? m_mo->stopLossPoint : m_mo->minStopLoss;
        loss_pipstxf->txf->setText(points);
        // The position numbers the stop kinds from 1 and this window from 0, hence the + 1: open
        // price is 1, current price 2, trailing 3.
        loss_pricetxf->txf->setText(stopPriceAt(*m_mo, stopLossType + 1, c, points, true));
        loss_taketxf->txf->setText(m_mo->stopTakeMoneyWithStopType(stopLossType + 1, points, true));
    }
    // Remembers the starting points under the present kind, so lastPipSaveWithNextType can bring
    // them back after a visit to another kind.
    setStopLossText(loss_pipstxf->txf->text(), stopLossType);
}

void HoldModifyWindow2::firstProfitConfig()
{
    // The price field is the one tested here; once it holds a text, the side keeps its values.
    if (!m_mo || !profit_pricetxf->txf->text().isEmpty()) return;
    const QString points =
        m_mo->stopProfitPoint.toFloat() > m_mo->minStopProfit.toFloat() ? m_mo->stopProfitPoint : m_mo->minStopProfit;
    profit_pipstxf->txf->setText(points);
    profit_pricetxf->txf->setText(stopPriceAt(*m_mo, 1, currentPrice(), points, false));
    profit_taketxf->txf->setText(m_mo->stopTakeMoneyWithStopType(stopLossType + 1, points, false));
}

// Handles the clicks on both switches and on the kind buttons. The side's slider is hidden in each
// case, since the layout or the values under it may change.
void HoldModifyWindow2::imgTitleBtnAction(LTPushButton* sender)
{
    if (sender == lossSwitchBtn) {
        const bool on = !isSetLoss;
        TrackManager::track(QStringLiteral("3_4_5"));
        if (!on) TrackManager::track(QStringLiteral("3_4_6"));
        hideLossSlider();
        setIsSetLoss(on);
        setFieldsEnabled(true, on);
        return;
    }
    if (sender == profitSwitchBtn) {
        const bool on = !isSetProfit;
        TrackManager::track(QStringLiteral("3_4_16"));
        if (!on) TrackManager::track(QStringLiteral("3_4_17"));
        hideProfitSlider();
        setIsSetProfit(on);
        setFieldsEnabled(false, on);
        return;
    }
    if (sender == profitCreatePriceBtn) {
        // The mark follows the switch and not the click, so the only profit kind cannot be
        // unchecked while the side is on.
        profitCreatePriceBtn->setChecked(isSetProfit);
        hideProfitSlider();
        configStopType();
        configBtn_Box();
        return;
    }
    // A sender that is neither of the first two kind buttons counts as trailing, so a new button
    // needs its own case above this line.
    const qint64 kind = sender == lossCreatePriceBtn ? 0 : sender == lossCurrentPriceBtn ? 1 : 2;
    if (isSetLoss) {
        // Must come before setStopLossType: it files the points under stopLossType, which has to
        // be the kind being left.
        lastPipSaveWithNextType(kind);
        setStopLossType(kind);
        TrackManager::track(QStringLiteral("3_4_%1").arg(7 + kind));
    }
    // With the side off no kind was chosen, and this reload unchecks the button that was clicked.
    reloadStopLossBtnView();
    hideLossSlider();
    configStopType();
}

// ---------------------------------------------------------------- stop-loss kinds

void HoldModifyWindow2::setStopLossType(qint64 kind)
{
    // The clamp keeps the value usable as an index into the three kind buttons, as configStopType
    // does.
    stopLossType = std::clamp<qint64>(kind, 0, 2);
    reloadStopLossBtnView();
    reloadFrame();
}

// Stacks the three kind buttons and puts the fields directly under the chosen one, pushing the
// later buttons down. It ends by recomputing the loss fields, so a caller gets fresh values as
// well as a fresh layout.
void HoldModifyWindow2::reloadStopLossBtnView()
{
    LTPushButton* buttons[] = {lossCreatePriceBtn, lossCurrentPriceBtn, lossTrailingPriceBtn};
    // The first button sits at 45. With kind 0 the fields start at 45 + 15 + 6 = 66 and are 84
    // high, which puts the second button at 162 and the third at 189. With kind 2 the buttons are
    // at 45, 72 and 99, and the fields, now only 24 high, start at 120.
    double y = 15 + 18 + 12;
    for (int i = 0; i < 3; ++i) {
        LTPushButton* b = buttons[i];
        b->setVisible(isSetLoss);
        b->setChecked(isSetLoss && i == stopLossType);
        b->setGeometry(36, int(y), int(lfW - 36), 15);
        y += 15;
        if (i == stopLossType) {
            const int h = stopLossType == 2 ? 24 : 84;
            lossTxfView->setGeometry(0, int(y + 6), int(lfW), h);
            y += 6 + h;
        }
        y += 12;
    }
    lossTxfView->setVisible(isSetLoss);
    for (LTPushButton* b : buttons) ModifyLook::applyToggleTitle(b);
    configBtn_Box();
    reloadStopLossTxf();
}

// Each kind keeps its own points. Going from kind 0 with "80" to kind 1 files "80" under 0 and
// shows what was kept under 1. Unless the price drives the side, the reload in setStopLossType
// then works out price and amount from those points.
void HoldModifyWindow2::lastPipSaveWithNextType(qint64 kind)
{
    // Clicking the present kind again must not replace what is in the field.
    if (kind == stopLossType) return;
    setStopLossText(loss_pipstxf->txf->text(), stopLossType);
    loss_pipstxf->txf->setText(pipTextWithType(kind));
}

// Sets the kept points of all three kinds to the position's minimum, or to an empty text without a
// position.
void HoldModifyWindow2::resetPipData()
{
    const QString min = m_mo ? m_mo->minStopLoss : QString();
    for (int k = 0; k < 3; ++k) m_stopLossPipData.insert(QString::number(k), min);
}

void HoldModifyWindow2::setStopLossText(const QString& points, qint64 kind)
{
    m_stopLossPipData.insert(QString::number(kind), points.isEmpty() ? QStringLiteral("") : points);
}

// A kind with nothing kept gives an empty text, which pipIsError treats as out of range.
QString HoldModifyWindow2::pipTextWithType(qint64 kind) const
{
    const auto it = m_stopLossPipData.constFind(QString::number(kind));
    return it == m_stopLossPipData.constEnd() ? QString() : it->toString();
}

void HoldModifyWindow2::configStopType()
{
    LTPushButton* buttons[] = {lossCreatePriceBtn, lossCurrentPriceBtn, lossTrailingPriceBtn};
    // Old captions are cleared first so that only the chosen kind carries a price; the properties
    // take effect when applyToggleTitle reads them below.
    for (LTPushButton* b : buttons) b->setProperty("altTitle", QString());
    if (isSetLoss) {
        QString alt;
        if (stopLossType == 0) alt = QStringLiteral(" %1(%2)").arg(lsk("LSK_3_56"), openPriceStr());
        else if (stopLossType == 1) alt = QStringLiteral(" %1(%2)").arg(lsk("LSK_3_57"), currentPriceStr());
        else alt = QStringLiteral(" %1").arg(lsk("LSK_3_58"));
        buttons[stopLossType]->setProperty("altTitle", alt);
    }
    for (LTPushButton* b : buttons) ModifyLook::applyToggleTitle(b);
    if (isSetProfit) {
        const QString both = QStringLiteral(" %1(%2)").arg(lsk("LSK_3_56"), openPriceStr());
        // Both captions get the same text, so the open price stays readable whether or not the
        // button is checked.
        profitCreatePriceBtn->setProperty("plainTitle", both);
        profitCreatePriceBtn->setProperty("altTitle", both);
    }
    ModifyLook::applyToggleTitle(profitCreatePriceBtn);
}

// ---------------------------------------------------------------- focusing and typing

StopTextFiled* HoldModifyWindow2::fieldOf(const WQTextField* txf) const
{
    // Finds the row that owns a text field. Null means the field belongs to neither stop panel,
    // and callers then do nothing.
    for (StopTextFiled* f : {loss_pipstxf, loss_pricetxf, loss_taketxf, profit_pipstxf, profit_pricetxf, profit_taketxf})
        if (f->txf == txf) return f;
    return nullptr;
}

StopTextFiled* HoldModifyWindow2::fieldWithTag(long long tag) const
{
    // Loss rows have tags from 100 and profit rows from 200. A tag that no row carries gives null,
    // which configSliderShow relies on when it asks for the row after the last.
    for (StopTextFiled* f : {loss_pipstxf, loss_pricetxf, loss_taketxf, profit_pipstxf, profit_pricetxf, profit_taketxf})
        if (NSView_SaveImg::aTag(f) == tag) return f;
    return nullptr;
}

bool HoldModifyWindow2::eventFilter(QObject* watched, QEvent* event)
{
    // A price field reached by the keyboard counts as a click into it, so a typed price drives its
    // side. Passing through the points or amount field changes nothing until it is typed in: the
    // price just typed would otherwise be rewritten from its rounded amount.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            if (auto* txf = qobject_cast<WQTextField*>(watched); txf && (txf == loss_pricetxf->txf || txf == profit_pricetxf->txf))
                textFieldShouldBeginEditing(txf);
    }
    // The event is passed on in every case; the check above only adds to normal focus handling.
    return BaseWindow::eventFilter(watched, event);
}

// Records whether the price drives a side. The flag alone does not tell points from amount: with
// it false, the reload looks at curLossTxf or curProfitTxf, so this and curTxfConfig belong
// together.
void HoldModifyWindow2::curTxfEditConfig(WQTextField* field)
{
    if (field == loss_pricetxf->txf) isEdit_lossPrice = true;
    else if (field == loss_pipstxf->txf || field == loss_taketxf->txf) isEdit_lossPrice = false;
    else if (field == profit_pricetxf->txf) isEdit_profitPrice = true;
    else if (field == profit_pipstxf->txf || field == profit_taketxf->txf) isEdit_profitPrice = false;
}

// Makes a field the current one of its side and moves the coloured border to it. It is also called
// again with the same field after a range check, to repaint the border in the error or normal
// colour.
void HoldModifyWindow2::curTxfConfig(WQTextField* field)
{
    StopTextFiled* row = fieldOf(field);
    if (!row) return;
    const bool loss = NSView_SaveImg::aTag(row) < 200;
    // A reference to the member pointer, so the assignment at the end updates the right side's
    // current field.
    WQTextField*& cur = loss ? curLossTxf : curProfitTxf;
    if (cur && cur != field) NSView_SaveImg::lt_layerRadius(cur, 3, QColor(Qt::transparent), 1.0);
    NSView_SaveImg::lt_layerRadius(field, 3, row->isError() ? theme().Red_BG() : theme().Blue_Title(), 1.0);
    cur = field;
}

// The driving field has to be settled by the first two calls before the values are recomputed from
// it.
void HoldModifyWindow2::textFieldShouldBeginEditing(WQTextField* field)
{
    curTxfEditConfig(field);
    curTxfConfig(field);
    configStopLossValue();
}

void HoldModifyWindow2::controlTextDidChange(WQTextField* field)
{
    StopTextFiled* row = fieldOf(field);
    if (!row) return;
    // The field typed in drives its side, however it got the keyboard.
    curTxfEditConfig(field);
    // The price text is cleaned before the reload because the points are worked out from it.
    if (row == loss_pricetxf || row == profit_pricetxf) {
        const QString cleaned = NSString_LTABStr::numberString(field->text());
        if (cleaned != field->text()) field->setText(cleaned);
    }
    curTxfConfig(field);
    const bool loss = NSView_SaveImg::aTag(row) < 200;
    if (loss) {
        // Typing takes over from the slider, so it is closed once the side has been recomputed.
        reloadStopLossTxf();
        hideLossSlider();
    } else {
        reloadStopProfitTxf();
        hideProfitSlider();
    }
    row->setShowSlider(false);
}

// Refreshes both sides, not just the one being edited; a side that is off is emptied.
void HoldModifyWindow2::configStopLossValue()
{
    if (!isSetLoss && !isSetProfit) {
        lossNil();
        profitNil();
        return;
    }
    if (isSetLoss) reloadStopLossTxf();
    else lossNil();
    if (isSetProfit) reloadStopProfitTxf();
    else profitNil();
}

void HoldModifyWindow2::lossNil()
{
    for (StopTextFiled* f : {loss_pipstxf, loss_pricetxf, loss_taketxf}) f->txf->setText(QString());
    if (curLossTxf) curTxfConfig(curLossTxf);
}

void HoldModifyWindow2::profitNil()
{
    for (StopTextFiled* f : {profit_pipstxf, profit_pricetxf, profit_taketxf}) f->txf->setText(QString());
    if (curProfitTxf) curTxfConfig(curProfitTxf);
}

// ---------------------------------------------------------------- recomputing

void HoldModifyWindow2::reloadStopLossTxf()
{
    if (!isSetLoss || !m_mo) {
        lossNil();
        return;
    }
    const QString c = currentPrice();
    const QString open = m_mo->createPrice;
    const Decimal oneTake = m_mo->oneTakeStep();
    WQTextField* pips = loss_pipstxf->txf;
    WQTextField* price = loss_pricetxf->txf;
    WQTextField* take = loss_taketxf->txf;
    // The amount drives when the price does not and the current field is not the points field.
    // With no current field yet, the points drive.
    const bool amountDrives = !isEdit_lossPrice && curLossTxf && curLossTxf != pips;
    if (isEdit_lossPrice) {
        // For kind 1 the points count from the current price, for the other kinds from the open
        // price.
        pips->setText(stopLossType == 1 ? m_mo->stopPipWithPrice_isLoss(c, price->text(), true)
                                        : m_mo->stopPipWithPrice_isLoss(open, price->text(), true));
    } else if (amountDrives) {
        QString typed = take->text();
        typed.remove(QStringLiteral("-$")).remove(QStringLiteral("+$"));
        const Decimal n = wholePoints(LTDecimalText::value(typed), oneTake);
        // An amount is always counted from the open price, but the points of kind 1 from the
        // current one. So the stop price is first placed n points from the open price, using the
        // position's kind 1, and the points are then measured back from the current price.
        if (stopLossType == 1) {
            const QString p = stopPriceAt(*m_mo, 1, c, text(n), true);
            price->setText(p);
            pips->setText(m_mo->stopPipWithPrice_isLoss(c, p, true));
        } else {
            pips->setText(text(n));
            price->setText(stopPriceAt(*m_mo, stopLossType + 1, c, pips->text(), true));
        }
    } else if (!pips->text().isEmpty()) {
        // Empty points leave the price as it is.
        price->setText(stopPriceAt(*m_mo, stopLossType + 1, c, pips->text(), true));
    }
    loss_pricetxf->step = m_mo->onePriceStep().toDouble();
    Decimal f = LTDecimalText::value(pips->text());
    // Adds the stretch from open to current price, so that f counts from the open price as the
    // amount does. If that stretch is -50 points and the stop lies 20 from the current price, f is
    // -30 and the amount reads "+$", a gain kept even at the stop.
    if (stopLossType == 1) f = LTDecimalText::value(m_mo->stopPipWithPrice_isLoss(open, c, true)) + f;
    // A typed amount is replaced by that of the whole points it came to: at 10 per point with kind
    // 0, 254 becomes 25 points and is shown as a loss of 250.
    take->setText(lossAmountText(oneTake * f));
    checkLossPip();
}

// The profit counterpart of reloadStopLossTxf. It is simpler because points, price and amount all
// count from the open price, whatever the stop-loss kind.
void HoldModifyWindow2::reloadStopProfitTxf()
{
    profitTxfView->setVisible(isSetProfit);
    if (!isSetProfit || !m_mo) {
        profitNil();
        return;
    }
    const QString c = currentPrice();
    const Decimal oneTake = m_mo->oneTakeStep();
    WQTextField* pips = profit_pipstxf->txf;
    WQTextField* price = profit_pricetxf->txf;
    WQTextField* take = profit_taketxf->txf;
    const bool amountDrives = !isEdit_profitPrice && curProfitTxf && curProfitTxf != pips;
    if (isEdit_profitPrice) {
        pips->setText(m_mo->stopPipWithPrice_isLoss(m_mo->createPrice, price->text(), false));
    } else {
        if (amountDrives) {
            QString typed = take->text();
            typed.remove(QStringLiteral("+$"));
            pips->setText(text(wholePoints(LTDecimalText::value(typed), oneTake)));
        }
        // A typed amount places the price even if it came to 0 points; points that are driving but
        // empty leave the price alone.
        if (amountDrives || !pips->text().isEmpty()) price->setText(stopPriceAt(*m_mo, 1, c, pips->text(), false));
    }
    profit_pricetxf->step = m_mo->onePriceStep().toDouble();
    take->setText(QStringLiteral("+$") + money(LTDecimalText::value(pips->text()) * oneTake));
    checkProfitPip();
}

// ---------------------------------------------------------------- range check

bool HoldModifyWindow2::pipIsError(const QString& points, bool isLoss) const
{
    // Empty points are an error even without a position, so this test comes first.
    if (points.isEmpty()) return true;
    if (!m_mo) return false;
    // Only the whole part is compared, and both limits are allowed. With limits of 50 and 500,
    // 500.7 counts as 500 and passes, while 49.9 counts as 49 and fails.
    const double n = integerPart(points);
    const float max = float(isLoss ? m_mo->maxStopLoss : m_mo->maxStopProfit);
    const float min = (isLoss ? m_mo->minStopLoss : m_mo->minStopProfit).toFloat();
    return n > double(max) || n < double(min);
}

void HoldModifyWindow2::checkLossPip()
{
    const bool error = pipIsError(loss_pipstxf->txf->text(), true);
    // The three fields describe one stop, so they share the error state. It must be set before
    // curTxfConfig, which picks the border colour from it, and before checkConfirmBtn, which reads
    // it from the points field.
    for (StopTextFiled* f : {loss_pipstxf, loss_pricetxf, loss_taketxf}) f->setIsError(error);
    if (curLossTxf) curTxfConfig(curLossTxf);
    checkConfirmBtn();
}

void HoldModifyWindow2::checkProfitPip()
{
    const bool error = pipIsError(profit_pipstxf->txf->text(), false);
    for (StopTextFiled* f : {profit_pipstxf, profit_pricetxf, profit_taketxf}) f->setIsError(error);
    if (curProfitTxf) curTxfConfig(curProfitTxf);
    checkConfirmBtn();
}

void HoldModifyWindow2::checkConfirmBtn()
{
    // A side that is off cannot block confirming, whatever error it still carries; with both sides
    // off the change can be confirmed.
    m_canConfirm = (!isSetLoss || !loss_pipstxf->isError()) && (!isSetProfit || !profit_pipstxf->isError());
    configConfirmLook();
}

// ---------------------------------------------------------------- sliders

bool HoldModifyWindow2::lossSliderShown() const { return m_lossSlider && !m_lossSlider->isHidden(); }
// isHidden() reads the slider's own state, so the answer does not depend on the window being on
// screen, as isVisible() would.
bool HoldModifyWindow2::profitSliderShown() const { return m_profitSlider && !m_profitSlider->isHidden(); }

// Creates the slider on first use, as a child of lossView, which owns it. The QPointer turns null
// if the slider is destroyed, and the next call then makes a new one.
WQSlider* HoldModifyWindow2::lossSlider()
{
    if (!m_lossSlider) {
        const double x = loss_pipstxf->x() + loss_pipstxf->titleW() - 2;
        m_lossSlider = new WQSlider(QRectF(x, 0, loss_pipstxf->txf->width() - 1, 30), lossView);
        m_lossSlider->hide();
        // Value changes count only while the slider is visible, so setting up a hidden slider does
        // not alter the fields.
        connect(m_lossSlider, &QSlider::valueChanged, this, [this] {
            if (m_lossSlider->isVisible()) changeLossSlider();
        });
    }
    return m_lossSlider;
}

WQSlider* HoldModifyWindow2::profitSlider()
{
    if (!m_profitSlider) {
        const double x = profit_pipstxf->x() + profit_pipstxf->titleW() - 2;
        m_profitSlider = new WQSlider(QRectF(x, 0, profit_pipstxf->txf->width() - 1, 30), profitView);
        m_profitSlider->hide();
        connect(m_profitSlider, &QSlider::valueChanged, this, [this] {
            if (m_profitSlider->isVisible()) changeProfitSlider();
        });
    }
    return m_profitSlider;
}

// Opens or closes the slider under one row. The row that last had it is reset first, opening it on
// one side closes it on the other, and the row it would cover is locked against typing meanwhile.
void HoldModifyWindow2::configSliderShow(long long tag, bool isShow)
{
    const bool profit = tag > 199;
    long long& lastTag = profit ? sliderTxfTag_profit : sliderTxfTag_loss;
    if (StopTextFiled* last = fieldWithTag(lastTag)) last->setShowSlider(false);
    StopTextFiled* field = fieldWithTag(tag);
    if (!field) return;
    field->setShowSlider(isShow);
    WQSlider* slider = profit ? profitSlider() : lossSlider();
    QWidget* holder = profit ? profitTxfView : lossTxfView;
    // The slider's parent is the panel, so the field view's offset is added to the row's. bottom()
    // is the last pixel inside the row, hence the + 1: a row at 0 with height 24 ends at 23 and
    // the slider starts at 24.
    slider->move(slider->x(), holder->y() + field->geometry().bottom() + 1);
    if (isShow) {
        if (profit) hideLossSlider();
        else hideProfitSlider();
        const QString points = (profit ? profit_pipstxf : loss_pipstxf)->txf->text();
        // When the slider is already visible under another row, setting its value would run the
        // change handler and cut points such as 12.3 to 12. Blocking its signals keeps the fields
        // as they are.
        const QSignalBlocker block(slider);
        slider->setValue(int(integerPart(points)));
    }
    slider->setVisible(isShow);
    if (isShow) slider->raise();
    lastTag = tag;
    // Loss tags 100 to 102 give 28, 30 and 32, profit tags 200 to 202 give 34, 36 and 38.
    TrackManager::track(QStringLiteral("3_4_%1").arg(profit ? 2 * tag - 366 : 2 * tag - 172));
    // The row locked earlier must be released before the pointer is cleared, or it would stay
    // read-only.
    curEnableTxfWithEnable(true);
    curEnableTxf = nullptr;
    if (isShow) {
        // The remainder test leaves out the row after the third: 102 + 1 gives 3, so nothing is
        // locked under the last row.
        if (StopTextFiled* covered = fieldWithTag(tag + 1); covered && (tag + 1) % 100 < 3) {
            curEnableTxf = covered;
            curEnableTxfWithEnable(false);
        }
    }
}

void HoldModifyWindow2::curEnableTxfWithEnable(bool enable)
{
    if (curEnableTxf) curEnableTxf->txf->setReadOnly(!enable);
}

// Also releases the locked row. curEnableTxf is shared by both sides, which works because only one
// slider is open at a time.
void HoldModifyWindow2::hideLossSlider()
{
    if (m_lossSlider) m_lossSlider->hide();
    for (StopTextFiled* f : {loss_pipstxf, loss_pricetxf, loss_taketxf}) f->setShowSlider(false);
    curEnableTxfWithEnable(true);
}

void HoldModifyWindow2::hideProfitSlider()
{
    if (m_profitSlider) m_profitSlider->hide();
    for (StopTextFiled* f : {profit_pipstxf, profit_pricetxf, profit_taketxf}) f->setShowSlider(false);
    curEnableTxfWithEnable(true);
}

// Writes the slider's value into the points and into the driving field, then lets the reload
// settle the rest.
void HoldModifyWindow2::changeLossSlider()
{
    if (!m_mo) return;
    const int v = lossSlider()->value();
    const QString points = QString::number(v);
    loss_pipstxf->txf->setText(points);
    // If the price drives, the reload takes the points from it; with the old price still in place
    // the slider's value would be overwritten.
    if (isEdit_lossPrice)
        loss_pricetxf->txf->setText(stopPriceAt(*m_mo, stopLossType + 1, currentPrice(), points, true));
    if (curLossTxf == loss_taketxf->txf) loss_taketxf->txf->setText(lossAmountText(m_mo->oneTakeStep() * Decimal(v)));
    reloadStopLossTxf();
}

void HoldModifyWindow2::changeProfitSlider()
{
    if (!m_mo) return;
    const int v = profitSlider()->value();
    const QString points = QString::number(v);
    profit_pipstxf->txf->setText(points);
    if (isEdit_profitPrice) profit_pricetxf->txf->setText(stopPriceAt(*m_mo, 1, currentPrice(), points, false));
    // The reload reads the amount when it is the driving field, so it has to match the slider
    // first. At 2 per point, 30 writes "+$60", which the reload turns back into 30 points.
    if (curProfitTxf == profit_taketxf->txf)
        profit_taketxf->txf->setText(QStringLiteral("+$") + money(m_mo->oneTakeStep() * Decimal(v)));
    reloadStopProfitTxf();
}
