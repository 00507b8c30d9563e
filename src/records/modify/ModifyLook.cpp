/*
 * Chooses the switch picture and dresses toggle buttons for the current theme. The theme and the
 * checked state are read at the time of the call and not watched, so both functions have to be
 * called again after either changes.
 */
#include "records/modify/ModifyLook.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"

#include <QFontMetricsF>

#include <algorithm>

namespace ModifyLook {

QString switchImage(bool on)
{
    const bool day = theme().isDay();
    if (on) return day ? QStringLiteral("switch1") : QStringLiteral("b_switch1");
    return day ? QStringLiteral("switch") : QStringLiteral("b_switch");
}

void applyToggleTitle(LTPushButton* button)
{
    const bool on = button->isChecked();
    const QString alt = button->property("altTitle").toString();
    const QString plain = button->property("plainTitle").toString();
    const QString title = on && !alt.isEmpty() ? alt : plain;
    // The check image is square and no taller than the button; the button keeps 3 points between it and the title.
    const double room = button->width() - std::max(button->imageRect().width(), double(button->height())) - 3;
    // A button 100 wide and 24 high with a 16 wide image leaves 100 - 24 - 3 = 73 points for the
    // title.
    button->setFont(NSFont_LT::steppedToFit(on ? NSFont_LT::lt_autoBoldFontSize(16) : NSFont_LT::lt_autoFont(16), title, room));
    button->setTitle(title);
    NSButton_LTInit::lt_setTitleColor(button, theme().Dark_Title());
}

} // namespace ModifyLook
