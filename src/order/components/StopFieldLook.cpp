#include "order/components/StopFieldLook.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QPalette>

namespace {
const QColor kErrorFieldBg(254, 213, 219);
} // namespace

namespace StopFieldLook {

WQLabel* makeTitleLab(QWidget* row, double titleW)
{
    auto* lab = new WQLabel(QRectF(0, 0, titleW, row->height()), row);
    lab->setFont(NSFont_LT::lt_autoFont(14));
    lab->setTextAlignment(1);
    lab->adjustsFontSizeToFitWidth = true;
    lab->setMaxFS(11);
    return lab;
}

void paint(WQLabel* titleLab, WQTextField* txf, bool isEnable, bool isError, const QColor& titleColor, const QColor& fieldBg)
{
    titleLab->setTextColor(isEnable ? titleColor : theme().Light_Title());
    if (isError) {
        if (!isEnable) return;
        txf->configBgColor(kErrorFieldBg);
        txf->setTextColor(theme().Red_BG());
        return;
    }
    txf->configBgColor(fieldBg);
    txf->setTextColor(isEnable ? theme().Dark_Title() : theme().Light_Title());
}

void paintPlaceholder(WQTextField* txf)
{
    QPalette pal = txf->palette();
    pal.setColor(QPalette::PlaceholderText, theme().Light_Title());
    txf->setPalette(pal);
}

} // namespace StopFieldLook
