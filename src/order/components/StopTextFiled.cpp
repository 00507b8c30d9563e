/*
 * Adds a drop-down slider to the shared title-and-field row. The arrow button flips m_showSlider
 * through setShowSlider, which shows or hides the slider and changes the arrow's image. The slider
 * is made on first need and lives in the row's parent, so the row places it in the parent's
 * coordinates and tracks it through a QPointer. A value change goes through sliderValueChange to
 * the host's sliderAction.
 */
#include "order/components/StopTextFiled.h"
#include "foundation/Shorthands.h"

#include "order/components/StopFieldLook.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/WQLabel.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <cmath>

StopTextFiled::StopTextFiled(const QRectF& frame, QWidget* parent)
    : StopFieldRow(frame, parent, {.y = 1, .widthCut = 5, .heightCut = 2, .leftW = 12, .rightW = 24, .sideCut = 2})
{
    titleLab->setAction([this](QWidget*) { hideSlider(); });
    arrowBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { arrowAction(); }, QStringLiteral("RV_Sub"));
    arrowBtn->setParent(rightView);
    arrowBtn->setGeometry(0, 0, 18, int(height() - 2));
    txf->setRightView(rightView);
    NSView_SaveImg::lt_layerRadius(txf, 2);
    layoutTxf();
    changeThemeColor();
}

void StopTextFiled::layoutTxf()
{
    const double x = titleW() + 3;
    // With the default title of 33 the field starts at 36; a row 200 wide leaves it 162, the same
    // as the constructor's widthCut of 5 gives. The max keeps a very narrow row from asking for a
    // negative size.
    const double right = m_newbie ? 3 : 2;
    txf->setGeometry(int(x), 1, std::max(0, int(width() - x - right)), std::max(0, height() - 2));
}

void StopTextFiled::layoutRow()
{
    titleLab->setGeometry(0, 0, int(titleW()), height());
    layoutTxf();
}

void StopTextFiled::enableChanged(bool enable) { arrowBtn->setEnabled(enable); }
QColor StopTextFiled::enabledTitleColor() const { return theme().Dark_Title2(); }
QColor StopTextFiled::fieldColor() const { return theme().Line_BG(); }

void StopTextFiled::configArrowImg()
{
    // An open slider at night gives B_RV_Add, a closed one by day RV_Sub.
    QString name = m_showSlider ? QStringLiteral("RV_Add") : QStringLiteral("RV_Sub");
    if (!theme().isDay()) name.prepend(QStringLiteral("B_"));
    NSButton_LTInit::lt_setImageName(arrowBtn, name);
}

WQSlider* StopTextFiled::slider()
{
    if (!m_slider) {
        // Without a parent the row hosts the slider itself.
        QWidget* host = parentWidget() ? parentWidget() : this;
        const QRect f = geometry();
        m_slider = new WQSlider(QRectF(f.x() + txf->x() + 5, f.y() + f.height(), txf->width() - 3, 30), host);
        m_slider->setRange(0, 1000);
        m_slider->hide();
        connect(m_slider, &QSlider::valueChanged, this, [this] { sliderValueChange(); });
    }
    return m_slider;
}

void StopTextFiled::setSliderRange(int min, int max)
{
    // A new range clamps the value, which must not write the points field behind the user's back.
    WQSlider* s = slider();
    const QSignalBlocker block(s);
    s->setRange(min, max);
}

void StopTextFiled::setSliderValue(int value)
{
    WQSlider* s = slider();
    const QSignalBlocker block(s);
    s->setValue(value);
}

void StopTextFiled::setShowSlider(bool show)
{
    m_showSlider = show;
    // With canShowSlider off the flag and the arrow still change, but no slider is made or
    // touched.
    if (canShowSlider) {
        WQSlider* s = slider();
        s->setVisible(show);
        if (show) s->raise();
    }
    configArrowImg();
}

void StopTextFiled::hideSlider()
{
    if (m_showSlider) setShowSlider(false);
}

void StopTextFiled::arrowAction()
{
    setShowSlider(!m_showSlider);
    if (m_showSlider) txf->setFocus();
    if (arrowBtnAction) arrowBtnAction(NSView_SaveImg::aTag(this), m_showSlider);
    // The row may have moved since the slider was made, so its top is set again. QRect's bottom is
    // y + height - 1: a row at y 40, 24 high, puts the slider at 64.
    if (m_slider) m_slider->move(m_slider->x(), geometry().bottom() + 1);
}

void StopTextFiled::sliderValueChange()
{
    if (!sliderAction || !m_slider) return;
    // The slider holds whole steps; a fractional value is cut toward zero.
    sliderAction(txf, std::trunc(double(m_slider->value())));
}

void StopTextFiled::newbieConfig()
{
    m_newbie = true;
    rightView->hide();
    layoutTxf();
}

void StopTextFiled::changeThemeColor()
{
    titleLab->setTextColor(theme().Dark_Title2());
    txf->setPlaceholderText(QString());
    StopFieldLook::paintPlaceholder(txf);
    setIsError(false);
    configArrowImg();
    // The test keeps a mere theme change, and the constructor's call, from making a slider nobody
    // has opened.
    if (m_slider || m_showSlider) setShowSlider(m_showSlider);
    if (m_slider) m_slider->changeThemeColor();
}
