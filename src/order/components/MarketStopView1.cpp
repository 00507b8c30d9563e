/*
 * Runs the slider form of the stop editor: loss and profit stand one above the other, each with a
 * switch and three rows for the same distance as points, price and amount. Slider moves go
 * straight to applyPip and recomputes by the base come through configSideTxf; applyPip remembers
 * the points, checks the limits and then fills the other rows or marks an error. configSliderShow
 * closes the slider opened last before it opens another and disables the field below it, which
 * m_curEnableTxf remembers. A switch changes the layout and the view's height in reloadShowStop.
 */
#include "order/components/MarketStopView1.h"
#include "foundation/Shorthands.h"

#include "order/components/StopArithmetic.h"
#include "order/components/StopTextFiled.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QFontMetricsF>
#include <QMouseEvent>

namespace {


constexpr double kFieldH = 26;
// With fields 26 high, a distance of 35 leaves 9 between rows.
constexpr double kRowGap = 35;

using StopArithmetic::pointsOf;

QString pointsText(const Decimal& points) { return LTDecimalText::text(points); }

// The name depends on the theme as well as the state, so changeThemeColor sets the switch images
// again.
QString switchImage(bool on)
{
    const bool day = theme().isDay();
    if (on) return day ? QStringLiteral("switch1") : QStringLiteral("b_switch1");
    return day ? QStringLiteral("switch") : QStringLiteral("b_switch");
}

} // namespace

MarketStopView1::MarketStopView1(const QRectF& frame, QWidget* parent) : StopEditorBase(frame, parent, 2)
{
    // The starting lot is 1 in the new trade mode and 0.01 otherwise. The quotient can be
    // dereferenced unchecked because the divisor is the constant 100.
    m_lot = LTPublicData::sharedData().isNewTradeMode ? Decimal(1) : *Decimal(1).dividedBy(Decimal(100));
    // The widgets have to exist before the language and theme passes, which use them without null
    // checks.
    createView();
    changeLanguage();
    changeThemeColor();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_HideChooseAction,
                                                    [this](const Notification&) { hideChooseAction(); });
}

// The hundreds of the tag give the side and the last two digits the row, which configSliderShow
// decodes. Fields start hidden and disabled until their switch is turned on. The textEdited signal
// is not emitted for setText, so values written by code do not count as typing.
StopTextFiled* MarketStopView1::makeField(const QString& titleKey, long long tag, double y)
{
    auto* f = new StopTextFiled(QRectF(0, y, width(), kFieldH), this);
    f->setTitleW(42);
    f->titleLab->setTextAlignment(0);
    NSView_SaveImg::setATag(f, tag);
    f->setTitle(WQLanguage::ltLocalizedStr(titleKey));
    f->setIsEnable(false);
    f->hide();
    if (tag % 100 == 0) f->setIsOnlyNum(true);
    else {
        f->txf->adjustsFontSizeToFitWidth = true;
        f->txf->setMaxFS(11);
    }
    f->txf->tapTxfAction = [this, f](WQTextField*) { tapField(f); };
    f->arrowBtnAction = [this](long long t, bool shown) { configSliderShow(t, shown); };
    f->sliderAction = [this, f](WQTextField*, double v) { sliderMoved(f, v); };
    connect(f->txf, &QLineEdit::textEdited, this, [this, f] { textChanged(f); });
    return f;
}

void MarketStopView1::createView()
{
    const double w = width();
    auto title = [this](double y) {
        LTPushButton* b = NSButton_LTInit::lt_lab();
        b->setParent(this);
        b->setFont(NSFont_LT::lt_autoFont(16));
        b->setGeometry(0, int(y), 108, 18);
        return b;
    };
    stopLossBtn = title(0);
    stopProfitBtn = title(30);
    lossNoteBtn = TolTipButton::wq_noteBtnF(QRectF(0, 3, 12, 12), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_150")));
    profitNoteBtn = TolTipButton::wq_noteBtnF(QRectF(0, 33, 12, 12), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_151")));
    for (TolTipButton* n : {lossNoteBtn, profitNoteBtn}) {
        n->setParent(this);
        n->leftAlignment = true;
        const bool loss = n == lossNoteBtn;
        // The side is copied into the lambda because the loop variable is gone when the pointer
        // enters. Leaving is not tracked, and kinds other than 0, 3 and 6 send nothing.
        n->enterBlock = [this, loss](bool entered, const QMouseEvent&) {
            if (!entered) return;
            if (type == 0) TrackManager::track(loss ? QStringLiteral("2_1_37") : QStringLiteral("2_1_38"));
            else if (type == 3) TrackManager::track(loss ? QStringLiteral("2_4_36") : QStringLiteral("2_4_37"));
            else if (type == 6) TrackManager::track(loss ? QStringLiteral("11_8_23") : QStringLiteral("11_8_24"));
        };
    }
    auto makeSwitch = [this, w](double y) {
        LTPushButton* b = NSButton_LTInit::lt_btnWithTarget(this, nullptr);
        b->setParent(this);
        b->setCheckable(true);
        b->setGeometry(int(w - 30), int(y), 30, 18);
        b->setAction([this](QWidget* sender) { imgTitleBtnAction(static_cast<LTPushButton*>(sender)); });
        return b;
    };
    lossSwitchBtn = makeSwitch(0);
    profitSwitchBtn = makeSwitch(30);
    m_loss.toggle = lossSwitchBtn;
    m_profit.toggle = profitSwitchBtn;

    // The first row starts 9 below the switch of its side: 0 + 18 + 9 for loss and 30 + 18 + 9 for
    // profit. The profit rows are placed anew by each reloadShowStop.
    loss_pipstxf = makeField(QStringLiteral("LSK_3_13"), 100, 27);
    loss_pricetxf = makeField(QStringLiteral("LSK_3_14"), 101, 27 + kRowGap);
    loss_taketxf = makeField(QStringLiteral("LSK_3_15"), 102, 27 + 2 * kRowGap);
    profit_pipstxf = makeField(QStringLiteral("LSK_3_13"), 200, 57);
    profit_pricetxf = makeField(QStringLiteral("LSK_3_14"), 201, 57 + kRowGap);
    profit_taketxf = makeField(QStringLiteral("LSK_3_15"), 202, 57 + 2 * kRowGap);
    m_loss.fields[0] = loss_pipstxf;
    m_loss.fields[1] = loss_pricetxf;
    m_loss.fields[2] = loss_taketxf;
    m_profit.fields[0] = profit_pipstxf;
    m_profit.fields[1] = profit_pricetxf;
    m_profit.fields[2] = profit_taketxf;
}

StopTextFiled* MarketStopView1::field(const Side& side, int idx) const
{
    // The cast holds because createView fills these slots with nothing but StopTextFiled objects.
    return static_cast<StopTextFiled*>(side.fields[idx]);
}

// ---------------------------------------------------------------- inputs

void MarketStopView1::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    // Compared before takePmo, while m_pmo is still the old product. Values of one product make no
    // sense for another, so both sides are cleared; the same code again keeps them.
    if (m_pmo && pmo && m_pmo->code != pmo->code) {
        sideNil(m_loss);
        sideNil(m_profit);
    }
    if (!takePmo(pmo)) return;
    // In the new trade mode the limits come with the product, as its first specs. Otherwise the
    // values are just recomputed here.
    if (LTPublicData::sharedData().isNewTradeMode) setSpecsmo(pmo->firstSpecs());
    else configStopLossValue();
}

// The slider ranges are built from the specs, so they have to be set again when the specs change.
void MarketStopView1::specsTaken() { reloadMaxMinValue(); }

void MarketStopView1::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    // Paying with vouchers has its own limits, so the slider ranges change before the values are
    // recomputed.
    reloadMaxMinValue();
    configStopLossValue();
}

void MarketStopView1::setCurPrice(const QString& price)
{
    m_curPrice = price;
    // A pending order held by the view is given the same price, so that the two do not drift
    // apart.
    if (m_gmo) m_gmo->entrustPrice = price;
    configStopLossValue();
}

void MarketStopView1::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    if (isNoDeal) reset();
    for (LTPushButton* b : {lossSwitchBtn, profitSwitchBtn}) {
        b->setEnabled(!isNoDeal);
        // The switch images are set here just on the way back to dealing, from the check states at
        // that moment.
        if (!isNoDeal) NSButton_LTInit::lt_setImageName(b, switchImage(b->isChecked()));
    }
}

// ---------------------------------------------------------------- switching and layout

void MarketStopView1::imgTitleBtnAction(LTPushButton* sender)
{
    // The switch has already toggled when this runs; a sender other than the loss switch counts as
    // profit.
    Side& side = sender == lossSwitchBtn ? m_loss : m_profit;
    NSButton_LTInit::lt_setImageName(sender, switchImage(sender->isChecked()));
    // Comes before the fields are enabled, because it closes the sliders and that may set the
    // enabled state of a field too.
    reloadShowStop();
    const bool on = isOn(side);
    for (StopFieldRow* f : side.fields) f->setIsEnable(on);
    // The defaults go in before configStopLossValue below, so that the recompute finds them.
    if (on) fillDefaults(side);
    trackSwitch(side, LTPublicData::sharedData().isNewTradeMode);
    configStopLossValue();
    if (checkError) checkError();
    // Passes 1 for switching off as well, unlike MarketStopView, which passes 0 when both sides
    // are off.
    if (showStopAction) showStopAction(1);
}

void MarketStopView1::closeSliders()
{
    for (Side* s : {&m_loss, &m_profit})
        for (int i = 0; i < 3; ++i) field(*s, i)->hideSlider();
    if (m_curEnableTxf) {
        // The field goes back to what its switch says and is not simply enabled, since the switch
        // may have been turned off while the slider was open.
        m_curEnableTxf->setIsEnable(isOn(sideOf(m_curEnableTxf)));
        m_curEnableTxf = nullptr;
    }
}

// Stacks the view from top to bottom, each part placed from the one above. With loss on and fields
// 26 high, the last loss row starts at 97 and the profit switch at 97 + 26 + 16 = 139. With loss
// off the profit switch moves up to 0 + 18 + 9 = 27.
void MarketStopView1::reloadShowStop()
{
    closeSliders();
    const bool lossOn = isOn(m_loss);
    const bool profitOn = isOn(m_profit);
    for (StopFieldRow* f : m_loss.fields) f->setVisible(lossOn);
    const int profitY = lossOn ? loss_taketxf->y() + loss_taketxf->height() + 16
                               : lossSwitchBtn->y() + lossSwitchBtn->height() + 9;
    stopProfitBtn->move(0, profitY);
    profitSwitchBtn->move(profitSwitchBtn->x(), profitY);
    // The note is 12 high and the row 18, so 3 centres it.
    profitNoteBtn->move(profitNoteBtn->x(), profitY + 3);
    int y = profitY + profitSwitchBtn->height() + 9;
    for (StopFieldRow* f : m_profit.fields) {
        f->move(0, y);
        f->setVisible(profitOn);
        y += int(kRowGap);
    }
    // With both sides on the profit rows start at 166, 201 and 236, and the height is 236 + 26 +
    // 30 = 292. With both off it is 27 + 18 + 18 = 63.
    const int h = profitOn ? profit_taketxf->y() + profit_taketxf->height() + 30
                           : profitSwitchBtn->y() + profitSwitchBtn->height() + 18;
    resize(width(), h);
}

void MarketStopView1::layoutSides() { reloadShowStop(); }

// ---------------------------------------------------------------- recomputing

void MarketStopView1::configSideTxf(Side& side)
{
    // Without a product there is nothing to convert between points, price and amount.
    if (!m_pmo) return;
    applyPip(side, readEdited(side));
}

bool MarketStopView1::pipIsError(const Side& side, const std::optional<Decimal>& points) const
{
    // Without specs there are no limits to break, so no value counts as an error yet.
    if (!m_specsmo) return false;
    return StopArithmetic::outOfRange(points, *m_specsmo, side.isLoss, true);
}

// The points are remembered before the range check, bad ones included, because revalidate needs
// them to mark the side again. A missing value leaves the old lastPip in place and just clears
// lastPipValid. An error leaves the linked rows as they were.
void MarketStopView1::applyPip(Side& side, const std::optional<Decimal>& points)
{
    side.lastPipValid = points.has_value();
    if (points) side.lastPip = *points;
    if (pipIsError(side, points)) {
        showError(side);
    } else {
        // An edited price or amount that gives no points (no point size or value yet) has nothing to
        // write into the other fields.
        if (points) writeLinked(side, *points);
        clearError(side);
    }
    keepResult(side);
}

void MarketStopView1::clearError(Side& side)
{
    bool wasError = false;
    for (StopFieldRow* f : side.fields) wasError = wasError || f->isError();
    // A side without a mark is left untouched, so an ordinary recompute does not draw a border
    // round its current field.
    if (!wasError) return;
    // The current field gets the blue focus border back in place of the error look.
    if (side.cur) NSView_SaveImg::lt_layerRadius(side.cur->txf, 2, theme().Blue_Title(), 1);
    for (StopFieldRow* f : side.fields) {
        f->setIsError(false);
        f->txf->setTextColor(theme().Dark_Title());
    }
}

// The fields' own theme pass clears their error marks; an out-of-range side is marked again so that
// the host keeps blocking the order until the value is corrected.
void MarketStopView1::revalidate()
{
    for (Side* s : {&m_loss, &m_profit}) {
        if (!isOn(*s) || !m_specsmo) continue;
        // Works from the remembered points and not from the text, so the result is the same as at
        // the last applyPip.
        const std::optional<Decimal> p = s->lastPipValid ? std::optional<Decimal>(s->lastPip) : std::nullopt;
        if (!pipIsError(*s, p)) continue;
        // The mark goes on the row that was edited last, the one the user has to correct.
        s->fields[s->editIdx]->setIsError(true);
        if (s->cur) curTxfConfig(*s, s->cur);
    }
}

// ---------------------------------------------------------------- focus, typing, sliders

QColor MarketStopView1::focusColor() const { return theme().Blue_Title(); }

void MarketStopView1::tapField(StopTextFiled* field)
{
    focusField(field);
    // A click into the text closes the slider of this row, or the one opened last if it belongs to
    // another row.
    configSliderShow(NSView_SaveImg::aTag(field), false);
}

void MarketStopView1::textChanged(StopTextFiled* field)
{
    retype(field);
    // The slider's position is set when it opens, so it would no longer match the typed value.
    field->hideSlider();
    if (checkError) checkError();
}

// Opens or closes the slider of one row. Tag 202 means profit, row 2; a tag that ends in more than
// 02 is ignored.
void MarketStopView1::configSliderShow(long long tag, bool isShow)
{
    Side& side = tag >= 200 ? m_profit : m_loss;
    const int idx = int(tag % 100);
    if (idx < 0 || idx > 2) return;
    StopTextFiled* shown = field(side, idx);
    // On moving to another row, the previous slider is closed and the field it had disabled is
    // given back first, because m_curEnableTxf can remember one field at a time.
    if (m_sliderTxfTag != tag) {
        Side& last = m_sliderTxfTag >= 200 ? m_profit : m_loss;
        const int lastIdx = int(m_sliderTxfTag % 100);
        if (lastIdx >= 0 && lastIdx <= 2) field(last, lastIdx)->hideSlider();
        if (m_curEnableTxf) {
            m_curEnableTxf->setIsEnable(isOn(sideOf(m_curEnableTxf)));
            m_curEnableTxf = nullptr;
        }
        m_sliderTxfTag = tag;
    }
    focusField(shown);
    if (isShow) {
        // The slider works in points on each row, so its position comes from the points field even
        // when it opens under the price or the amount. Text that is not a whole number makes toInt
        // return 0.
        shown->setSliderValue(pointsOf(side.fields[0]->txf->text()).toString().toInt());
    }
    if (shown->showSlider() != isShow) shown->setShowSlider(isShow);
    // The field below an open slider is disabled until it closes. The last row has none below it.
    if (idx < 2) {
        StopTextFiled* below = field(side, idx + 1);
        if (isShow) {
            below->setIsEnable(false);
            // Remembered so that closeSliders can restore the field if the slider is closed by
            // another route.
            m_curEnableTxf = below;
        } else if (m_curEnableTxf == below) {
            below->setIsEnable(isOn(side));
            m_curEnableTxf = nullptr;
        }
    }
    const bool newMode = LTPublicData::sharedData().isNewTradeMode;
    const int a = (newMode && isShow) ? 9 : 8;
    // The last number moves by two for each row. Opening a loss slider in the new trade mode with
    // editIdx 2 gives 11 + 4 = 15; closing one there uses the other series, as in the old mode: 25
    // + 4 = 29.
    const int base = a == 9 ? (side.isLoss ? 11 : 17) : (side.isLoss ? 25 : 31);
    TrackManager::track(11, a, base + 2 * side.editIdx);
}

// The slider's value is in points, so the points row is written on each move. The row being edited
// is written here too, because applyPip fills the other rows and does so just for points within
// the limits.
void MarketStopView1::sliderMoved(StopTextFiled* field, double value)
{
    Side& side = sideOf(field);
    field->txf->setFocus();
    const Decimal v = Decimal::fromDouble(value);
    side.fields[0]->txf->setText(pointsText(v));
    if (side.editIdx == 1) side.fields[1]->txf->setText(stopPrice(side, v));
    else if (side.editIdx == 2) side.fields[2]->txf->setText(amountText(side, v));
    applyPip(side, v);
    if (checkError) checkError();
}

// The three sliders of a side share one range because they all move in points. With vouchers it
// runs from 0 to vmsl or vmsp, otherwise from the product's minimum to its maximum. Until there
// are specs the ranges stay as they are.
void MarketStopView1::reloadMaxMinValue()
{
    if (!m_specsmo) return;
    auto range = [](StopTextFiled* f, const QString& min, const QString& max) {
        f->setSliderRange(pointsOf(min).toString().toInt(), pointsOf(max).toString().toInt());
    };
    for (int i = 0; i < 3; ++i)
        range(field(m_loss, i), m_isQuan ? QStringLiteral("0") : m_specsmo->minSl, m_isQuan ? m_specsmo->vmsl : m_specsmo->maxSl);
    for (int i = 0; i < 3; ++i)
        range(field(m_profit, i), m_isQuan ? QStringLiteral("0") : m_specsmo->minSp, m_isQuan ? m_specsmo->vmsp : m_specsmo->maxSp);
}

// ---------------------------------------------------------------- quotes and chooser closing

void MarketStopView1::resetChoose()
{
    // Removes the border and nothing else: the side keeps its current field and its values.
    for (Side* s : {&m_loss, &m_profit})
        if (s->cur) NSView_SaveImg::lt_layerBorderColor(s->cur->txf, Qt::transparent, 0);
}

void MarketStopView1::reloadWindowView()
{
    // The window is read at the time of the call, so this has to run again if the view moves to
    // another window.
    for (TolTipButton* n : {lossNoteBtn, profitNoteBtn}) n->windowView = window();
}

void MarketStopView1::hideChooseAction()
{
    closeSliders();
    // Focus is dropped if it lies inside this view, so typing elsewhere in the window is not
    // interrupted.
    if (QWidget* focus = window()->focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
}

void MarketStopView1::mousePressEvent(QMouseEvent* event)
{
    LTBaseView::mousePressEvent(event);
    // The click is posted and not handled directly, so that other listeners close their choosers
    // too. This view closes its own sliders through the observer set in the constructor.
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

// ---------------------------------------------------------------- language and theme

void MarketStopView1::configNotes()
{
    const QFont font = NSFont_LT::lt_autoFont(16);
    const QFontMetricsF fm(font);
    // Both notes stand 3 to the right of the longer title, so that they line up: titles 60 and 72
    // wide put them at 75. The font has to match the one createView gives the titles, or the
    // measured widths would be wrong.
    const double x = std::max(fm.horizontalAdvance(stopLossBtn->title()), fm.horizontalAdvance(stopProfitBtn->title())) + 3;
    lossNoteBtn->move(int(x), stopLossBtn->y() + 3);
    profitNoteBtn->move(int(x), stopProfitBtn->y() + 3);
}

void MarketStopView1::changeLanguage()
{
    titleSides();
    lossNoteBtn->setTolTip(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_150")));
    profitNoteBtn->setTolTip(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_151")));
    // Runs after titleSides, because the notes are placed by the width of the new titles.
    configNotes();
}

void MarketStopView1::changeThemeColor()
{
    const QImage note = NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("note")), theme().Light_Title());
    for (TolTipButton* n : {lossNoteBtn, profitNoteBtn}) {
        n->img_tolNor = note;
        n->setImage(note);
    }
    for (LTPushButton* b : {stopLossBtn, stopProfitBtn}) NSButton_LTInit::lt_setTitleColor(b, theme().Dark_Title());
    for (Side* s : {&m_loss, &m_profit})
        for (StopFieldRow* f : s->fields) f->changeThemeColor();
    for (LTPushButton* b : {lossSwitchBtn, profitSwitchBtn}) NSButton_LTInit::lt_setImageName(b, switchImage(b->isChecked()));
    // Has to stay after the loop over the fields, whose theme pass removes the marks this puts
    // back.
    revalidate();
}
