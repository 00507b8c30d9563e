#include "order/components/StepTextFiled.h"

#include "order/components/StopFieldLook.h"
#include "order/components/UpDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <algorithm>
#include <cstdio>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }

// printf's "%g": six significant digits, trailing zeros dropped.
QString printG(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return QString::fromLatin1(buf);
}
} // namespace

StepTextFiled::StepTextFiled(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double h = height();
    titleLab = StopFieldLook::makeTitleLab(this, m_titleW);
    titleLab->setTextColor(theme().Dark_Title());

    txf = new WQTextField(QRectF(m_titleW + 3, 0, width() - m_titleW - 4, h), this);
    txf->setFont(NSFont_LT::lt_autoFont(14));
    txf->setFrame(false);
    auto* left = new QWidget;
    left->resize(3, int(h - 3));
    txf->setLeftView(left);
    rightView = new QWidget;
    rightView->resize(12, int(h - 3));
    txf->setRightView(rightView);
    txf->setTextColor(theme().Dark_Title());
    NSView_SaveImg::lt_layerRadius(txf, 3, theme().Line_BG());

    updownView = new UpDownView(QRectF(width() - 12, 0, 9, h), this);
    updownView->upDownAction = [this](bool up) { upDownValue(up); };
    layoutSubs();
}

void StepTextFiled::layoutSubs()
{
    titleLab->setGeometry(0, 0, int(m_titleW), height());
    const int x = int(m_titleW + 3);
    txf->setGeometry(x, 2, std::max(0, width() - x - 3), std::max(0, height() - 4));
    updownView->setGeometry(width() - 12, 0, 9, height());
}

void StepTextFiled::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutSubs();
}

void StepTextFiled::setTitle(const QString& title)
{
    m_title = title;
    titleLab->setText(title);
}

void StepTextFiled::setTitleW(double w)
{
    m_titleW = w;
    layoutSubs();
}

void StepTextFiled::setIsOnlyNum(bool onlyNum)
{
    m_isOnlyNum = onlyNum;
    if (onlyNum) txf->onlyNumberConfig();
}

void StepTextFiled::setIsEnable(bool enable)
{
    m_isEnable = enable;
    txf->setEnabled(enable);
    if (!enable) setIsError(false);
    reloadTxfView();
    updownView->setIsEnable(enable);
}

void StepTextFiled::setIsError(bool error)
{
    m_isError = error;
    reloadTxfView();
    updownView->setIsError(error);
}

void StepTextFiled::reloadTxfView()
{
    StopFieldLook::paint(titleLab, txf, m_isEnable, m_isError, theme().Dark_Title(),
                         theme().isDay() ? theme().Line_BG() : theme().Field_BG());
}

void StepTextFiled::upDownValue(bool up)
{
    QString text = txf->text();
    if (NSString_LTABStr::lt_notemptyString(text)) {
        if (!prexString.isEmpty()) text = NSString_LTABStr::lt_replacStr(text, prexString, QStringLiteral(""));
        // Read as the platform reads a float: the leading number at single precision.
        const double v = double(float(NSString_LTABStr::lt_doubleValue(text)));
        double r = up ? v + step : v - step;
        r = std::max(r, minValue);
        r = std::min(maxValue, r);
        txf->setText(printG(r));
    }
    if (updownAction) updownAction(txf);
}

void StepTextFiled::newbieConfig()
{
    updownView->hide();
    rightView->hide();
}

void StepTextFiled::changeThemeColor()
{
    reloadTxfView();
    updownView->changeThemeColor();
    NSView_SaveImg::lt_layerRadius(txf, 3, theme().Line_BG());
    StopFieldLook::paintPlaceholder(txf);
}
