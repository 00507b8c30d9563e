#include "order/components/StepTextFiled.h"
#include "foundation/Shorthands.h"

#include "order/components/PrintfText.h"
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

StepTextFiled::StepTextFiled(const QRectF& frame, QWidget* parent)
    : StopFieldRow(frame, parent, {.y = 0, .widthCut = 4, .heightCut = 0, .leftW = 3, .rightW = 12, .sideCut = 3})
{
    titleLab->setTextColor(theme().Dark_Title());
    txf->setRightView(rightView);
    txf->setTextColor(theme().Dark_Title());
    NSView_SaveImg::lt_layerRadius(txf, 3, theme().Line_BG());

    updownView = new UpDownView(QRectF(width() - 12, 0, 9, height()), this);
    updownView->upDownAction = [this](bool up) { upDownValue(up); };
    layoutRow();
}

void StepTextFiled::layoutRow()
{
    titleLab->setGeometry(0, 0, int(titleW()), height());
    const int x = int(titleW() + 3);
    txf->setGeometry(x, 2, std::max(0, width() - x - 3), std::max(0, height() - 4));
    updownView->setGeometry(width() - 12, 0, 9, height());
}

void StepTextFiled::enableChanged(bool enable) { updownView->setIsEnable(enable); }
void StepTextFiled::errorChanged(bool error) { updownView->setIsError(error); }
QColor StepTextFiled::enabledTitleColor() const { return theme().Dark_Title(); }
QColor StepTextFiled::fieldColor() const { return theme().isDay() ? theme().Line_BG() : theme().Field_BG(); }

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
        // printf's "%g": six significant digits, trailing zeros dropped.
        txf->setText(PrintfText::number("%g", r));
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
