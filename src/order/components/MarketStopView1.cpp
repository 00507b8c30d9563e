#include "order/components/MarketStopView1.h"

#include "order/components/StopArithmetic.h"
#include "order/components/StopTextFiled.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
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

DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }

constexpr double kFieldH = 26;
constexpr double kRowGap = 35;

using StopArithmetic::pointsOf;

QString pointsText(const Decimal& points) { return LTDecimalText::text(points); }

// Switch analytics: {on, off} ids by host kind and trade mode, loss side first.
struct SwitchIds { uint type; bool newMode; const char* lossOn; const char* lossOff; const char* profitOn; const char* profitOff; };
constexpr SwitchIds kSwitchIds[] = {
    {0, true, "2_12_6", "2_12_7", "2_12_8", "2_12_9"},   {0, false, "2_1_10", "2_1_11", "2_1_18", "2_1_19"},
    {3, true, "2_14_6", "2_14_7", "2_14_8", "2_14_9"},   {3, false, "2_4_12", "2_4_12", "2_4_20", "2_4_20"},
    {6, true, "11_9_5", "11_9_6", "11_9_7", "11_9_8"},   {6, false, "11_8_4", "11_8_5", "11_8_12", "11_8_13"},
    {17, true, "2_13_6", "2_13_7", "2_13_8", "2_13_9"},  {17, false, "2_6_10", "2_6_11", "2_6_18", "2_6_19"},
    {18, true, "2_15_6", "2_15_7", "2_15_8", "2_15_9"},  {18, false, "2_7_12", "2_7_13", "2_7_20", "2_7_21"},
};

QString switchImage(bool on)
{
    const bool day = theme().isDay();
    if (on) return day ? QStringLiteral("switch1") : QStringLiteral("b_switch1");
    return day ? QStringLiteral("switch") : QStringLiteral("b_switch");
}

} // namespace

MarketStopView1::MarketStopView1(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_lot = LTPublicData::sharedData().isNewTradeMode ? Decimal(1) : *Decimal(1).dividedBy(Decimal(100));
    m_loss.isLoss = true;
    m_profit.isLoss = false;
    createView();
    changeLanguage();
    changeThemeColor();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_HideChooseAction,
                                                    [this](const Notification&) { hideChooseAction(); });
}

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
    m_loss.switchBtn = lossSwitchBtn;
    m_profit.switchBtn = profitSwitchBtn;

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

MarketStopView1::Side& MarketStopView1::sideOf(const StopTextFiled* field)
{
    return NSView_SaveImg::aTag(field) >= 200 ? m_profit : m_loss;
}

bool MarketStopView1::isOn(const Side& side) const { return side.switchBtn->isChecked(); }

QString MarketStopView1::prefix(const Side& side) const { return StopArithmetic::prefix(side.isLoss); }

QString MarketStopView1::stopPrice(const Side& side, const Decimal& points) const
{
    return StopArithmetic::stopPrice(m_curPrice, m_pmo.get(), points, m_isSell, side.isLoss);
}

QString MarketStopView1::amountText(const Side& side, const Decimal& points) const
{
    return StopArithmetic::amountText(prefix(side), points, m_oneTakeStep);
}

// ---------------------------------------------------------------- inputs

void MarketStopView1::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (m_pmo && pmo && m_pmo->code != pmo->code) {
        sideNil(m_loss);
        sideNil(m_profit);
    }
    m_pmo = pmo;
    if (!pmo) {
        m_quotes.stop();
        return;
    }
    m_quotes.observe(this, pmo->code, [this](const std::shared_ptr<QuotationMO>& q) { quoteArrived(q); });
    if (type == 0 || type == 6 || type == 17) m_curPrice = m_isSell ? pmo->sell : pmo->buy;
    if (LTPublicData::sharedData().isNewTradeMode) setSpecsmo(pmo->firstSpecs());
    else configStopLossValue();
}

void MarketStopView1::setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specsmo)
{
    m_specsmo = specsmo;
    reloadMaxMinValue();
    configStopLossValue();
}

void MarketStopView1::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    reloadMaxMinValue();
    configStopLossValue();
}

void MarketStopView1::setLot(double lot)
{
    m_lot = Decimal::fromDouble(lot);
    configStopLossValue();
}

void MarketStopView1::setIsSell(bool isSell)
{
    m_isSell = isSell;
    if (m_pmo && (type == 0 || type == 17)) m_curPrice = isSell ? m_pmo->sell : m_pmo->buy;
    configStopLossValue();
}

void MarketStopView1::setCurPrice(const QString& price)
{
    m_curPrice = price;
    if (m_gmo) m_gmo->entrustPrice = price;
    configStopLossValue();
}

void MarketStopView1::setStopLoss(const QString& points)
{
    m_loss.result = points;
    loss_pipstxf->txf->setText(points);
    configSideTxf(m_loss);
}

void MarketStopView1::setStopProfit(const QString& points)
{
    m_profit.result = points;
    profit_pipstxf->txf->setText(points);
    configSideTxf(m_profit);
}

void MarketStopView1::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    if (isNoDeal) reset();
    for (LTPushButton* b : {lossSwitchBtn, profitSwitchBtn}) {
        b->setEnabled(!isNoDeal);
        if (!isNoDeal) NSButton_LTInit::lt_setImageName(b, switchImage(b->isChecked()));
    }
}

void MarketStopView1::setGmo(const std::shared_ptr<GuadanMO>& gmo)
{
    m_gmo = gmo;
    if (!gmo) return;
    type = 3;
    if (m_pmo) m_specsmo = m_pmo->specsMoWithProductId(gmo->productId);
    reloadMaxMinValue();
    m_lot = LTDecimalText::value(gmo->orderNumber);
    m_isSell = gmo->isSell();
    m_curPrice = gmo->entrustPrice;
    auto load = [this](Side& side, int points) {
        if (points != 0) {
            side.editIdx = 0;
            curTxfConfig(side, side.fields[0]);
            if (side.isLoss) setStopLoss(QString::number(points));
            else setStopProfit(QString::number(points));
            side.switchBtn->setChecked(true);
            imgTitleBtnAction(side.switchBtn);
        } else {
            side.switchBtn->setChecked(false);
            sideNil(side);
        }
    };
    load(m_loss, gmo->stopLossPoint);
    load(m_profit, gmo->stopProfitPoint);
    if (!isOn(m_loss) && !isOn(m_profit)) reloadShowStop();
}

bool MarketStopView1::isErrorStop() const
{
    for (const Side* s : {&m_loss, &m_profit})
        for (StopTextFiled* f : s->fields)
            if (f->isError()) return true;
    return false;
}

// ---------------------------------------------------------------- switching and layout

void MarketStopView1::imgTitleBtnAction(LTPushButton* sender)
{
    Side& side = sender == lossSwitchBtn ? m_loss : m_profit;
    NSButton_LTInit::lt_setImageName(sender, switchImage(sender->isChecked()));
    reloadShowStop();
    const bool on = isOn(side);
    for (StopTextFiled* f : side.fields) f->setIsEnable(on);
    if (on) fillDefaults(side);
    trackSwitch(side);
    configStopLossValue();
    if (checkError) checkError();
    if (showStopAction) showStopAction(1);
}

void MarketStopView1::trackSwitch(const Side& side)
{
    const bool newMode = LTPublicData::sharedData().isNewTradeMode;
    const bool on = isOn(side);
    for (const SwitchIds& ids : kSwitchIds) {
        if (ids.type != type || ids.newMode != newMode) continue;
        const char* id = side.isLoss ? (on ? ids.lossOn : ids.lossOff) : (on ? ids.profitOn : ids.profitOff);
        TrackManager::track(QString::fromLatin1(id));
        return;
    }
}

void MarketStopView1::closeSliders()
{
    for (Side* s : {&m_loss, &m_profit})
        for (StopTextFiled* f : s->fields) f->hideSlider();
    if (m_curEnableTxf) {
        m_curEnableTxf->setIsEnable(isOn(sideOf(m_curEnableTxf)));
        m_curEnableTxf = nullptr;
    }
}

void MarketStopView1::reloadShowStop()
{
    closeSliders();
    const bool lossOn = isOn(m_loss);
    const bool profitOn = isOn(m_profit);
    for (StopTextFiled* f : m_loss.fields) f->setVisible(lossOn);
    const int profitY = lossOn ? loss_taketxf->y() + loss_taketxf->height() + 16
                               : lossSwitchBtn->y() + lossSwitchBtn->height() + 9;
    stopProfitBtn->move(0, profitY);
    profitSwitchBtn->move(profitSwitchBtn->x(), profitY);
    profitNoteBtn->move(profitNoteBtn->x(), profitY + 3);
    int y = profitY + profitSwitchBtn->height() + 9;
    for (StopTextFiled* f : m_profit.fields) {
        f->move(0, y);
        f->setVisible(profitOn);
        y += int(kRowGap);
    }
    const int h = profitOn ? profit_taketxf->y() + profit_taketxf->height() + 30
                           : profitSwitchBtn->y() + profitSwitchBtn->height() + 18;
    resize(width(), h);
}

void MarketStopView1::reset()
{
    for (Side* s : {&m_loss, &m_profit}) {
        if (!isOn(*s)) continue;
        s->switchBtn->setChecked(false);
        imgTitleBtnAction(s->switchBtn);
    }
}

// ---------------------------------------------------------------- recomputing

void MarketStopView1::configStopLossValue()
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

void MarketStopView1::fillDefaults(Side& side)
{
    if (!m_pmo || !m_specsmo || !side.fields[0]->txf->text().isEmpty()) return;
    const QString min = StopArithmetic::minPoints(*m_specsmo, side.isLoss);
    side.fields[0]->txf->setText(min);
    side.fields[1]->txf->setText(stopPrice(side, LTDecimalText::value(min)));
}

void MarketStopView1::sideNil(Side& side)
{
    if (side.cur) NSView_SaveImg::lt_layerBorderColor(side.cur->txf, Qt::transparent, 0);
    side.cur = nullptr;
    side.editIdx = 0;
    side.result = QStringLiteral("0");
    for (StopTextFiled* f : side.fields) {
        f->txf->setText(QString());
        f->setIsError(false);
    }
}

void MarketStopView1::configSideTxf(Side& side)
{
    if (!m_pmo) return;
    m_oneTakeStep = StopArithmetic::onePipTake(*m_pmo, m_specsmo.get(), m_lot, m_isSell);
    m_onePriceStep = StopArithmetic::onePriceStep(*m_pmo);
    const std::optional<Decimal> p = StopArithmetic::editedPoints(side.fields[side.editIdx]->txf, side.editIdx, m_curPrice,
                                                                  *m_pmo, m_isSell, side.isLoss, m_oneTakeStep);
    side.fields[1]->step = m_onePriceStep.toDouble();
    side.fields[2]->step = m_oneTakeStep.toDouble();
    applyPip(side, p);
}

bool MarketStopView1::pipIsError(const Side& side, const std::optional<Decimal>& points) const
{
    if (!m_specsmo) return false;
    return StopArithmetic::outOfRange(points, *m_specsmo, side.isLoss, true);
}

void MarketStopView1::applyPip(Side& side, const std::optional<Decimal>& points)
{
    side.lastPipValid = points.has_value();
    if (points) side.lastPip = *points;
    if (pipIsError(side, points)) {
        showError(side);
    } else {
        WQTextField* const txfs[3] = {side.fields[0]->txf, side.fields[1]->txf, side.fields[2]->txf};
        StopArithmetic::writeLinked(
            txfs, side.editIdx, *points, [&](const Decimal& v) { return stopPrice(side, v); },
            [&](const Decimal& v) { return amountText(side, v); });
        clearError(side);
    }
    const QString text = side.fields[0]->txf->text();
    side.result = text.isEmpty() ? QStringLiteral("0") : text;
}

void MarketStopView1::showError(Side& side)
{
    for (int i = 0; i < 3; ++i) {
        if (i == side.editIdx) side.fields[i]->setIsError(true);
        else side.fields[i]->txf->setText(QString());
    }
    if (side.cur) curTxfConfig(side, side.cur);
}

void MarketStopView1::clearError(Side& side)
{
    bool wasError = false;
    for (StopTextFiled* f : side.fields) wasError = wasError || f->isError();
    if (!wasError) return;
    if (side.cur) NSView_SaveImg::lt_layerRadius(side.cur->txf, 2, theme().Blue_Title(), 1);
    for (StopTextFiled* f : side.fields) {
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
        const std::optional<Decimal> p = s->lastPipValid ? std::optional<Decimal>(s->lastPip) : std::nullopt;
        if (!pipIsError(*s, p)) continue;
        s->fields[s->editIdx]->setIsError(true);
        if (s->cur) curTxfConfig(*s, s->cur);
    }
}

// ---------------------------------------------------------------- focus, typing, sliders

void MarketStopView1::curTxfConfig(Side& side, StopTextFiled* field)
{
    if (side.cur && side.cur != field) NSView_SaveImg::lt_layerBorderColor(side.cur->txf, Qt::transparent, 0);
    side.cur = field;
    NSView_SaveImg::lt_layerRadius(field->txf, 2, field->isError() ? theme().Red_BG() : theme().Blue_Title(), 1);
}

void MarketStopView1::focusField(StopTextFiled* field)
{
    Side& side = sideOf(field);
    side.editIdx = int(NSView_SaveImg::aTag(field) % 100);
    curTxfConfig(side, field);
    configStopLossValue();
}

void MarketStopView1::tapField(StopTextFiled* field)
{
    focusField(field);
    configSliderShow(NSView_SaveImg::aTag(field), false);
}

void MarketStopView1::textChanged(StopTextFiled* field)
{
    const QString cleaned = NSString_LTABStr::numberString(field->txf->text());
    if (cleaned != field->txf->text()) field->txf->setText(cleaned);
    Side& side = sideOf(field);
    curTxfConfig(side, field);
    configSideTxf(side);
    field->hideSlider();
    if (checkError) checkError();
}

void MarketStopView1::configSliderShow(long long tag, bool isShow)
{
    Side& side = tag >= 200 ? m_profit : m_loss;
    const int idx = int(tag % 100);
    if (idx < 0 || idx > 2) return;
    StopTextFiled* field = side.fields[idx];
    if (m_sliderTxfTag != tag) {
        Side& last = m_sliderTxfTag >= 200 ? m_profit : m_loss;
        const int lastIdx = int(m_sliderTxfTag % 100);
        if (lastIdx >= 0 && lastIdx <= 2) last.fields[lastIdx]->hideSlider();
        if (m_curEnableTxf) {
            m_curEnableTxf->setIsEnable(isOn(sideOf(m_curEnableTxf)));
            m_curEnableTxf = nullptr;
        }
        m_sliderTxfTag = tag;
    }
    focusField(field);
    if (isShow) {
        WQSlider* s = field->slider();
        const QSignalBlocker block(s);
        s->setValue(pointsOf(side.fields[0]->txf->text()).toString().toInt());
    }
    if (field->showSlider() != isShow) field->setShowSlider(isShow);
    if (idx < 2) {
        StopTextFiled* below = side.fields[idx + 1];
        if (isShow) {
            below->setIsEnable(false);
            m_curEnableTxf = below;
        } else if (m_curEnableTxf == below) {
            below->setIsEnable(isOn(side));
            m_curEnableTxf = nullptr;
        }
    }
    const bool newMode = LTPublicData::sharedData().isNewTradeMode;
    const int a = (newMode && isShow) ? 9 : 8;
    const int base = a == 9 ? (side.isLoss ? 11 : 17) : (side.isLoss ? 25 : 31);
    TrackManager::track(11, a, base + 2 * side.editIdx);
}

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

void MarketStopView1::reloadMaxMinValue()
{
    if (!m_specsmo) return;
    auto range = [](StopTextFiled* f, const QString& min, const QString& max) {
        f->slider()->setRange(pointsOf(min).toString().toInt(), pointsOf(max).toString().toInt());
    };
    for (StopTextFiled* f : m_loss.fields)
        range(f, m_isQuan ? QStringLiteral("0") : m_specsmo->minSl, m_isQuan ? m_specsmo->vmsl : m_specsmo->maxSl);
    for (StopTextFiled* f : m_profit.fields)
        range(f, m_isQuan ? QStringLiteral("0") : m_specsmo->minSp, m_isQuan ? m_specsmo->vmsp : m_specsmo->maxSp);
}

// ---------------------------------------------------------------- quotes and chooser closing

void MarketStopView1::reloadCurPrice()
{
    if (!m_pmo) return;
    m_curPrice = StopArithmetic::referencePrice(type, m_isSell, *m_pmo, m_gmo.get(), m_curPrice);
}

void MarketStopView1::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !m_pmo || quote->code != m_pmo->code) return;
    StopArithmetic::takeQuote(*m_pmo, *quote);
    reloadCurPrice();
    for (Side* s : {&m_loss, &m_profit})
        if (isOn(*s)) configSideTxf(*s);
}

void MarketStopView1::resetChoose()
{
    for (Side* s : {&m_loss, &m_profit})
        if (s->cur) NSView_SaveImg::lt_layerBorderColor(s->cur->txf, Qt::transparent, 0);
}

void MarketStopView1::reloadWindowView()
{
    for (TolTipButton* n : {lossNoteBtn, profitNoteBtn}) n->windowView = window();
}

void MarketStopView1::hideChooseAction()
{
    closeSliders();
    if (QWidget* focus = window()->focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
}

void MarketStopView1::mousePressEvent(QMouseEvent* event)
{
    LTBaseView::mousePressEvent(event);
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

// ---------------------------------------------------------------- language and theme

void MarketStopView1::configNotes()
{
    const QFont font = NSFont_LT::lt_autoFont(16);
    const QFontMetricsF fm(font);
    const double x = std::max(fm.horizontalAdvance(stopLossBtn->title()), fm.horizontalAdvance(stopProfitBtn->title())) + 3;
    lossNoteBtn->move(int(x), stopLossBtn->y() + 3);
    profitNoteBtn->move(int(x), stopProfitBtn->y() + 3);
}

void MarketStopView1::changeLanguage()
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
    lossNoteBtn->setTolTip(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_150")));
    profitNoteBtn->setTolTip(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_151")));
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
        for (StopTextFiled* f : s->fields) f->changeThemeColor();
    for (LTPushButton* b : {lossSwitchBtn, profitSwitchBtn}) NSButton_LTInit::lt_setImageName(b, switchImage(b->isChecked()));
    revalidate();
}
