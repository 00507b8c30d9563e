/*
 * Lays out the stepper form of the stop editor and supplies StopEditorBase with its fields and
 * overrides. The state of the two sides, m_loss and m_profit, is shared with the base, whose
 * helpers read the edited field and write the linked ones. The checks meet in configSideTxf: it
 * turns the edited field into points, tests them against the product's limits, and then either
 * marks an error or fills the other fields. After a tick, a step or typing the host is called
 * through checkError.
 */
#include "order/components/MarketStopView.h"
#include "foundation/Shorthands.h"

#include "order/components/StepTextFiled.h"
#include "order/components/StopArithmetic.h"
#include "order/components/UpDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

namespace {
// Rows stand 30 apart, so a height of 24 leaves 6 between them.
constexpr double kRowH = 24;
} // namespace

MarketStopView::MarketStopView(const QRectF& frame, QWidget* parent) : StopEditorBase(frame, parent, 3)
{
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
    m_loss.toggle = stopLossBtn;
    m_profit.toggle = stopProfitBtn;
    // The two columns leave a gap of 3: a width of 303 gives columns of 150, the right one
    // starting at 153.
    const double colW = (w - 3) / 2;
    const char* keys[3] = {"LSK_3_13", "LSK_3_14", "LSK_3_15"};
    StepTextFiled* loss[3];
    StepTextFiled* profit[3];
    // Tags run from 100 to 102 for loss and from 200 to 202 for profit. The last two digits are
    // the index into the side's fields, and stepped relies on that.
    for (int i = 0; i < 3; ++i) {
        loss[i] = makeField(QString::fromLatin1(keys[i]), 100 + i, 0, 30 + 30 * i, colW);
        profit[i] = makeField(QString::fromLatin1(keys[i]), 200 + i, w - colW, 30 + 30 * i, colW);
        m_loss.fields[i] = loss[i];
        m_profit.fields[i] = profit[i];
    }
    loss_pipstxf = loss[0];
    loss_pricetxf = loss[1];
    loss_taketxf = loss[2];
    profit_pipstxf = profit[0];
    profit_pricetxf = profit[1];
    profit_taketxf = profit[2];
    loss_taketxf->prexString = QStringLiteral("-$");
    profit_taketxf->prexString = QStringLiteral("+$");
    configBoxImages();
    changeLanguage();
    // Starts at the height of the check boxes alone, since makeField leaves the fields hidden.
    resize(width(), 27);
}

// A field starts hidden and disabled, and is wired for clicks, steps and typing. Qt emits
// textEdited for the user's edits and not for setText, so filling a linked field from code does
// not come back here as typing.
StepTextFiled* MarketStopView::makeField(const QString& titleKey, long long tag, double x, double y, double w)
{
    auto* f = new StepTextFiled(QRectF(x, y, w, kRowH), this);
    NSView_SaveImg::setATag(f, tag);
    f->setTitle(WQLanguage::ltLocalizedStr(titleKey));
    f->setIsEnable(false);
    f->hide();
    // Tags 100 and 200 are the points fields: digits only, one point a step. The price and amount
    // fields shrink long text instead.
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

void MarketStopView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (takePmo(pmo)) configStopLossValue();
}

void MarketStopView::setCurPrice(const QString& price)
{
    m_curPrice = price;
    configStopLossValue();
}

void MarketStopView::configBoxImages()
{
    for (LTPushButton* b : {stopLossBtn, stopProfitBtn}) {
        // The no-deal image wins over the check state, while the bold font still follows the
        // check.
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
    // The images are drawn last because they depend on both the flag and the check states.
    configBoxImages();
}

// Both columns appear together even if one box is ticked; the other column's fields are then
// visible but stay disabled.
void MarketStopView::reloadShowStop(bool shown)
{
    for (Side* s : {&m_loss, &m_profit})
        for (StopFieldRow* f : s->fields) f->setVisible(shown);
    // 114 is the bottom of the last row: 30 for the first row's top, two steps of 30, and 24 for
    // its height. 27 is the height of the check boxes.
    resize(width(), shown ? 114 : 27);
}

void MarketStopView::layoutSides() { reloadShowStop(isOn(m_loss) || isOn(m_profit)); }

// The box has already toggled when this runs, so isOn gives the new state.
void MarketStopView::imgTitleBtnAction(LTPushButton* sender)
{
    Side& side = sender == stopLossBtn ? m_loss : m_profit;
    const bool shown = isOn(m_loss) || isOn(m_profit);
    configBoxImages();
    reloadShowStop(shown);
    for (StopFieldRow* f : side.fields) f->setIsEnable(isOn(side));
    trackSwitch(side, false);
    configStopLossValue();
    if (checkError) checkError();
    // The host gets 1 while at least one side is on and 0 when both are off.
    if (showStopAction) showStopAction(shown ? 1 : 0);
}

void MarketStopView::configSideTxf(Side& side)
{
    if (!m_pmo) return;
    const std::optional<Decimal> p = readEdited(side);
    const bool error = m_specsmo && StopArithmetic::outOfRange(p, *m_specsmo, side.isLoss, false);
    // The arrows stop at the limits. With a range of 10 to 100, up is disabled at 100 and down at
    // 10. The three rows get the same state, because they express the same points.
    if (m_specsmo && p) {
        const Decimal max = LTDecimalText::value(StopArithmetic::maxPoints(*m_specsmo, side.isLoss));
        const Decimal min = LTDecimalText::value(StopArithmetic::minPoints(*m_specsmo, side.isLoss));
        for (StopFieldRow* f : side.fields) {
            UpDownView* updown = static_cast<StepTextFiled*>(f)->updownView;
            updown->setIsUpEnable(p->compare(max) == -1);
            updown->setIsDownEnable(p->compare(min) == 1);
        }
    }
    // Out-of-range points are marked and not spread to the linked fields. An edit that gives no
    // points and no error writes nothing, and keepResult runs in each of these cases.
    if (error) showError(side);
    else if (p) applyPip(side, p);
    keepResult(side);
}

// The points must hold a value, as they are dereferenced unchecked; configSideTxf tests that
// before the call.
void MarketStopView::applyPip(Side& side, const std::optional<Decimal>& points)
{
    writeLinked(side, *points);
    // Back in range the error marks go too, so the host no longer blocks the order.
    for (StopFieldRow* f : side.fields) f->setIsError(false);
    if (side.cur) curTxfConfig(side, side.cur);
}

QColor MarketStopView::focusColor() const { return theme().Medium_Title(); }

void MarketStopView::tapField(StepTextFiled* field) { focusField(field); }

void MarketStopView::stepped(StepTextFiled* field)
{
    Side& side = sideOf(field);
    field->txf->setFocus();
    // The stepped field becomes the edited one before the recompute, so that the side is worked
    // out from it. Tag 201 gives index 1, the price.
    side.editIdx = int(NSView_SaveImg::aTag(field) % 100);
    curTxfConfig(side, field);
    configSideTxf(side);
    if (checkError) checkError();
}

void MarketStopView::textChanged(StepTextFiled* field)
{
    retype(field);
    if (checkError) checkError();
}

void MarketStopView::mousePressEvent(QMouseEvent* event)
{
    LTBaseView::mousePressEvent(event);
    // A click on the view's free area ends editing, but focus held by a widget outside this view
    // is left alone.
    if (QWidget* focus = window()->focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
}

void MarketStopView::changeLanguage() { titleSides(); }
