#include "order/components/StopTextFiled.h"

#include "order/components/StopFieldLook.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/WQLabel.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <cmath>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
} // namespace

StopTextFiled::StopTextFiled(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    createView();
    changeThemeColor();
}

void StopTextFiled::createView()
{
    const double h = height();
    titleLab = StopFieldLook::makeTitleLab(this, m_titleW);
    titleLab->setAction([this](QWidget*) { hideSlider(); });

    txf = new WQTextField(QRectF(m_titleW + 3, 1, width() - m_titleW - 5, h - 2), this);
    txf->setFont(NSFont_LT::lt_autoFont(14));
    txf->setFrame(false);
    auto* left = new QWidget;
    left->resize(12, int(h - 2));
    txf->setLeftView(left);
    rightView = new QWidget;
    rightView->resize(24, int(h - 2));
    arrowBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { arrowAction(); }, QStringLiteral("RV_Sub"));
    arrowBtn->setParent(rightView);
    arrowBtn->setGeometry(0, 0, 18, int(h - 2));
    txf->setRightView(rightView);
    NSView_SaveImg::lt_layerRadius(txf, 2);
    layoutTxf();
}

void StopTextFiled::layoutTxf()
{
    const double x = m_titleW + 3;
    const double right = m_newbie ? 3 : 2;
    txf->setGeometry(int(x), 1, std::max(0, int(width() - x - right)), std::max(0, height() - 2));
}

void StopTextFiled::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    titleLab->setGeometry(0, 0, int(m_titleW), height());
    layoutTxf();
}

void StopTextFiled::setTitle(const QString& title)
{
    m_title = title;
    titleLab->setText(title);
}

void StopTextFiled::setTitleW(double w)
{
    m_titleW = w;
    titleLab->setGeometry(0, 0, int(w), height());
    layoutTxf();
}

void StopTextFiled::setIsOnlyNum(bool onlyNum)
{
    m_isOnlyNum = onlyNum;
    if (onlyNum) txf->onlyNumberConfig();
}

void StopTextFiled::setIsEnable(bool enable)
{
    m_isEnable = enable;
    txf->setEnabled(enable);
    if (!enable) setIsError(false);
    reloadTxfView();
    arrowBtn->setEnabled(enable);
}

void StopTextFiled::setIsError(bool error)
{
    m_isError = error;
    reloadTxfView();
}

void StopTextFiled::reloadTxfView()
{
    StopFieldLook::paint(titleLab, txf, m_isEnable, m_isError, theme().Dark_Title2(), theme().Line_BG());
}

void StopTextFiled::configArrowImg()
{
    QString name = m_showSlider ? QStringLiteral("RV_Add") : QStringLiteral("RV_Sub");
    if (!theme().isDay()) name.prepend(QStringLiteral("B_"));
    NSButton_LTInit::lt_setImageName(arrowBtn, name);
}

WQSlider* StopTextFiled::slider()
{
    if (!m_slider) {
        QWidget* host = parentWidget() ? parentWidget() : this;
        const QRect f = geometry();
        m_slider = new WQSlider(QRectF(f.x() + txf->x() + 5, f.y() + f.height(), txf->width() - 3, 30), host);
        m_slider->setRange(0, 1000);
        m_slider->hide();
        connect(m_slider, &QSlider::valueChanged, this, [this] { sliderValueChange(); });
    }
    return m_slider;
}

void StopTextFiled::setShowSlider(bool show)
{
    m_showSlider = show;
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
    if (m_slider || m_showSlider) setShowSlider(m_showSlider);
    if (m_slider) m_slider->changeThemeColor();
}
