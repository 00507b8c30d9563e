/*
 * These free functions keep no state: each works on the widgets passed in, which belong to the Qt
 * parent given at creation. Lines and label start hidden, and the chart then shows them with
 * showParts, picks a tip with showTip and fills tips and label with showBar.
 */
#include "chart/view/CrossHairParts.h"

#include "chart/kline/LTStockMO.h"
#include "chart/view/CrossTipView2.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/WQLabel.h"

namespace CrossHairParts {

QWidget* dotLine(QWidget* parent, const char* image)
{
    auto* line = new QWidget(parent);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    NSView_SaveImg::lt_setBgImgName(line, QString::fromLatin1(image));
    // Without an explicit hide the line would appear as soon as its parent is shown.
    line->hide();
    return line;
}

WQLabel* timeLabel(QWidget* parent)
{
    auto* label = new WQLabel(parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(NSFont_LT::lt_autoFont(10));
    label->setTextAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

void themeTimeLabel(WQLabel* label)
{
    const auto& t = DayNightThemeManager::sharedData();
    label->setTextColor(t.Dark_Title());
    NSView_SaveImg::lt_layerRadius(label, 2, t.isDay() ? t.Blue_Title() : t.CrossTime_BG(), 1, t.CrossTime_BG());
}

void showParts(std::initializer_list<QWidget*> parts, bool show)
{
    for (QWidget* part : parts) {
        part->setVisible(show);
        // Each part is raised in turn, so where parts overlap a later one in the list lies above
        // an earlier one.
        if (show) part->raise();
    }
}

void showTip(QDCrossTipView* box, CrossTipView2* strip, qint64 type, bool show)
{
    if (!show) {
        box->hide();
        strip->hide();
    } else if (type == 0) {
        box->show();
        box->raise();
        strip->hide();
    } else if (type == 1) {
        box->hide();
        strip->show();
        strip->raise();
    }
}

void showBar(QDCrossTipView* box, CrossTipView2* strip, WQLabel* timeLab, const std::shared_ptr<LTStockMO>& bar,
             const QString& period)
{
    box->configMO(bar);
    strip->configMO(bar);
    // Without a bar both tips are still given the null pointer, while the time label and the tips'
    // time texts are not touched.
    if (!bar) return;
    const QString time = LTStockMO::fmtCrossTime(double(bar->timeSec), period);
    // The time is formatted once, so the label and both tips show the same text.
    timeLab->setText(time);
    box->setTimeText(time);
    strip->setTimeText(time);
}

} // namespace CrossHairParts
