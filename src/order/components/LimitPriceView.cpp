#include "order/components/LimitPriceView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/ProductInfoMO.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

Decimal onePoint(const ProductInfoMO& mo)
{
    return LTDecimalText::value(mo.pointStep) * Decimal::fromDouble(mo.calculatePoint);
}
} // namespace

LimitPriceView::LimitPriceView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    createView();
    changeLanguage();
    changeThemeColor();
}

LimitPriceView::LimitPriceView(const QRectF& frame, QWidget* parent, OneRow) : LTBaseView(frame, parent), m_oneRow(true)
{
    createOneRowView();
    changeLanguage();
    changeThemeColor();
}

void LimitPriceView::createView()
{
    const double w = width();
    const double f = (w - 36) / 2;
    tipLab = new WQLabel(QRectF(0, 0, w, 24), this);
    tipLab->setFont(NSFont_LT::lt_autoFont(16));
    priceTxf = txfF(QRectF(0, 24, f, 24));
    floatingTxf = txfF(QRectF(w - f, 24, f, 24));
    floatingTxf->onlyNumberConfig();
    auto* unit = new QWidget;
    unit->resize(36, 24);
    pipLab = new WQLabel(QRectF(0, 0, 30, 24), unit);
    pipLab->setFont(NSFont_LT::lt_autoFont(14));
    pipLab->setTextAlignment(1);
    floatingTxf->setRightView(unit);
    addsubLab = new WQLabel(QRectF(f, 24, 36, 24), this);
    addsubLab->setFont(NSFont_LT::lt_autoFont(16));
    addsubLab->setTextAlignment(2);
    addsubLab->setText(QStringLiteral("+/-"));
    closeCostLab = new WQLabel(QRectF(0, 52, w, 30), this);
    closeCostLab->setFont(NSFont_LT::lt_autoFont(12));
    for (WQTextField* t : {priceTxf, floatingTxf})
        connect(t, &QLineEdit::textEdited, this, [this, t] { controlTextDidChange(t); });
}

void LimitPriceView::createOneRowView()
{
    const double w = width();
    priceTxf = txfF(QRectF(84, 0, 87, 24));
    floatingTxf = txfF(QRectF(w - 95, 0, 77, 24));
    floatingTxf->onlyNumberConfig();
    auto* unit = new QWidget;
    unit->resize(35, 24);
    pipLab = new WQLabel(QRectF(0, 0, 35, 24), unit);
    pipLab->setFont(NSFont_LT::lt_autoFont(14));
    pipLab->setTextAlignment(1);
    pipLab->adjustsFontSizeToFitWidth = true;
    pipLab->setMaxFS(12);
    floatingTxf->setRightView(unit);
    addsubLab = new WQLabel(QRectF(171, 0, std::max(0.0, w - 95 - 171), 24), this);
    addsubLab->setFont(NSFont_LT::lt_autoFont(14));
    addsubLab->setTextAlignment(2);
    addsubLab->setText(QStringLiteral("+/-"));
    tipLab = new WQLabel(QRectF(0, 0, 84 - 6, 24), this);
    tipLab->setFont(NSFont_LT::lt_autoFont(16));
    tipLab->setTextAlignment(1);
    closeCostLab = new WQLabel(QRectF(84, 26, w - 84 - 18, 30), this);
    closeCostLab->setFont(NSFont_LT::lt_autoFont(12));
    for (WQTextField* t : {priceTxf, floatingTxf})
        connect(t, &QLineEdit::textEdited, this, [this, t] { controlTextDidChange(t); });
}

WQTextField* LimitPriceView::txfF(const QRectF& frame)
{
    auto* t = new WQTextField(frame, this);
    t->setFrame(false);
    t->setFont(m_oneRow ? NSFont_LT::lt_autoMediumFontSize(16) : NSFont_LT::lt_autoBoldFontSize(16));
    auto* left = new QWidget;
    left->resize(m_oneRow ? 3 : 12, 24);
    t->setLeftView(left);
    if (!m_oneRow) {
        auto* right = new QWidget;
        right->resize(6, 24);
        t->setRightView(right);
    }
    return t;
}

QString LimitPriceView::priceText(const Decimal& value) const
{
    const QString sample = m_curMo ? m_curMo->sell : QString();
    const int places = NSString_LTABStr::floatStringLength(sample);
    // The half-to-even rounding of the platform's number formatter, done exactly.
    if (places > 0) return LTDecimalText::places(value, places, Decimal::RoundingMode::Bankers);
    return LTDecimalText::text(value.rounded(0, Decimal::RoundingMode::Up));
}

void LimitPriceView::setIsSell(bool isSell)
{
    m_isSell = isSell;
    refreshTxf();
}

void LimitPriceView::setCurMo(const std::shared_ptr<ProductInfoMO>& mo)
{
    if (!m_isPanelForm && m_curMo && mo && m_curMo->code == mo->code) return;
    m_curMo = mo;
    // A loaded order keeps its price and offset; its band is measured in the product's points.
    if (m_gmo) changeWaveText();
    else refreshTxf();
}

void LimitPriceView::setGmo(const std::shared_ptr<GuadanMO>& gmo)
{
    m_gmo = gmo;
    if (!gmo) return;
    // The record of another product must not measure this order's band.
    if (m_curMo && !gmo->code.isEmpty() && m_curMo->code != gmo->code) m_curMo.reset();
    setIsSell(gmo->isSell());
    setPriceStr(gmo->entrustPrice);
    setPipsStr(QString::number(gmo->offset));
    // The band under the fields is the loaded order's at once, not the one they showed before
    // (a default of the other side, or another order's); the one-row layout also runs its checks.
    if (m_oneRow) textFieldDidChange(floatingTxf);
    else changeWaveText();
}

void LimitPriceView::setPriceStr(const QString& text)
{
    m_showsDefault = false;
    priceStr = text;
    priceTxf->setText(text);
}

void LimitPriceView::setPipsStr(const QString& text)
{
    m_showsDefault = false;
    pipsStr = text;
    floatingTxf->setText(text);
}

void LimitPriceView::forgetProduct()
{
    m_curMo.reset();
    m_gmo.reset();
    isErrorMinOffset = false;
    setPriceStr(QString());
    setPipsStr(QString());
    changeWaveText();
}

void LimitPriceView::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    if (!isNoDeal) return;
    priceStr = QStringLiteral("");
    pipsStr = QStringLiteral("");
    priceTxf->setText(QString());
    floatingTxf->setText(QString());
}

QString LimitPriceView::defaultPrice(const ProductInfoMO& mo) const
{
    const Decimal base = LTDecimalText::value(m_isSell ? mo.sell : mo.buy);
    const Decimal d = onePoint(mo) * Decimal(20);
    return priceText(m_isSell ? base + d : base - d);
}

void LimitPriceView::refreshTxf()
{
    // A product that cannot be dealt now keeps both fields empty until it can.
    if (!m_curMo || m_gmo || m_isNoDeal) return;
    priceTxf->setText(defaultPrice(*m_curMo));
    QString offset = m_curMo->entrustOffset;
    const QString& minOffset = m_curMo->entrustMinOffset;
    if (!offset.isEmpty() && !minOffset.isEmpty()
        && LTDecimalText::value(minOffset).compare(LTDecimalText::value(offset)) == 1)
        offset = minOffset;
    floatingTxf->setText(offset);
    textFieldDidChange(priceTxf);
    m_showsDefault = true;
}

void LimitPriceView::refreshDefault()
{
    if (m_showsDefault) refreshTxf();
}

void LimitPriceView::controlTextDidChange(WQTextField* field)
{
    if (field != priceTxf && field != floatingTxf) return;
    m_showsDefault = false;
    if (!m_oneRow) {
        const QString cleaned = NSString_LTABStr::numberString(field->text());
        if (cleaned != field->text()) field->setText(cleaned);
    }
    textFieldDidChange(field);
}

void LimitPriceView::textFieldDidChange(WQTextField* field)
{
    int places = 1;
    if (field == priceTxf) {
        // A pending order's price keeps the decimals of its own sell text; a new one in the order
        // panel those of the product's, in the order window five.
        QString sample;
        if (m_gmo) sample = m_gmo->sell;
        else if (m_isPanelForm && m_curMo) sample = m_curMo->sell;
        places = sample.isEmpty() ? 5 : NSString_LTABStr::floatStringLength(sample);
    }
    const QString cut = NSString_LTABStr::onlyFloatStringWithLength(field->text(), places);
    if (cut != field->text()) field->setText(cut);
    changeWaveText();
    if (entrustPriceChangeAction) entrustPriceChangeAction(priceTxf->text());
    pipsStr = floatingTxf->text();
    if (m_curMo && !m_curMo->entrustMinOffset.isEmpty()) {
        isErrorMinOffset = LTDecimalText::value(m_curMo->entrustMinOffset).compare(LTDecimalText::value(pipsStr)) == 1;
    } else {
        // A product without a minimum offset accepts any offset; an error of an earlier product goes.
        isErrorMinOffset = false;
    }
    if (entrustPipChangeAction) entrustPipChangeAction();
}

void LimitPriceView::changeWaveText()
{
    priceStr = priceTxf->text();
    if (m_gmo && !m_curMo) {
        // A loaded order's band waits for its product's point size.
        closeCostLab->setText(QString());
        return;
    }
    Decimal low, high;
    if (!priceStr.isEmpty() && m_curMo) {
        const Decimal price = LTDecimalText::value(priceStr);
        const Decimal d = onePoint(*m_curMo) * LTDecimalText::value(floatingTxf->text());
        low = price - d;
        high = price + d;
    }
    closeCostLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_3_33"), {priceText(low), priceText(high)}));
    // The label's own height is its lines alone (at most two), so the text starts right under the
    // fields instead of sitting in a padded box that the row below cuts off.
    const QFontMetricsF fm(closeCostLab->font());
    const double lines = fm.horizontalAdvance(closeCostLab->text()) <= closeCostLab->width() ? 1 : 2;
    NSView_SaveImg::setLt_h(closeCostLab, std::ceil(fm.lineSpacing() * lines));
}

void LimitPriceView::changeLanguage()
{
    const QString unit = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_13"));
    pipLab->setText(unit);
    if (!m_oneRow) {
        // The unit view widens to a longer unit word so it stays on one line, 6 points from the edge.
        const double uw = std::ceil(QFontMetricsF(pipLab->font()).horizontalAdvance(unit)) + 1;
        pipLab->resize(int(std::max(30.0, uw)), pipLab->height());
        if (QWidget* rv = floatingTxf->rightView()) {
            rv->resize(pipLab->width() + 6, rv->height());
            floatingTxf->setRightView(rv);
        }
    } else {
        // The unit view follows its text, so the field's right margin does too.
        const double uw = std::ceil(QFontMetricsF(floatingTxf->font()).horizontalAdvance(unit));
        pipLab->resize(int(uw + 1), pipLab->height());
        if (QWidget* rv = floatingTxf->rightView()) {
            rv->resize(int(uw + 3), rv->height());
            floatingTxf->setRightView(rv);
        }
    }
    tipLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_32")));
    changeWaveText();
}

void LimitPriceView::changeThemeColor()
{
    tipLab->setTextColor(m_oneRow ? theme().Dark_Title() : theme().Light_Title());
    for (WQTextField* t : {priceTxf, floatingTxf}) {
        t->setTextColor(theme().Dark_Title());
        if (m_oneRow) t->configBgColor(theme().Line_BG());
        NSView_SaveImg::lt_layerRadius(t, 3, theme().Line_BG());
    }
    pipLab->setTextColor(theme().Dark_Title());
    addsubLab->setTextColor(theme().Dark_Title());
    closeCostLab->setTextColor(theme().Medium_Title());
}
