/*
 * Gives a menu button a hover background and shrinks its font until the title fits.
 * addTrackingArea connects the pointer callbacks to the colour changes; adjustFont works from the
 * current width, title and maxFS.
 */
#include "ui/MenuCellBtn.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTTrackingArea.h"

#include <cmath>

MenuCellBtn::MenuCellBtn(QWidget* parent) : LTPushButton(parent) {}

void MenuCellBtn::addTrackingArea()
{
    // The rectangle is fixed at the size the button has now, so size the button first.
    auto* area = new LTTrackingArea(this, QRectF(0, 0, width(), height()),
                                    LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
    area->entered = [this](const QMouseEvent& e) { mouseEntered(e); };
    area->exited = [this](const QMouseEvent& e) { mouseExited(e); };
}

void MenuCellBtn::mouseEntered(const QMouseEvent&)
{
    NSView_SaveImg::setLt_bgColor(this, DayNightThemeManager::sharedData().Lighter_BG());
}

void MenuCellBtn::mouseExited(const QMouseEvent&)
{
    NSView_SaveImg::setLt_bgColor(this, cor.isValid() ? cor : QColor(Qt::transparent));
}

void MenuCellBtn::adjustFont()
{
    const double w = width(), h = height();
    const double need = NSString_LTABStr::lt_boundingW(title(), h, font());
    if (w > need && curFS <= 6) return;
    // Tries whole sizes downwards: a maxFS of 13.5 starts at 14 and stops at the first that fits.
    // Size 6 is the floor and is taken unmeasured.
    int size = int(std::ceil(maxFS));
    for (; size > 6; --size)
        if (NSString_LTABStr::lt_boundingW(title(), h, NSFont_LT::lt_boldFontSize(size)) <= w) break;
    size = std::max(size, 6);
    curFS = size;
    setFont(NSFont_LT::lt_fontSize(size));
}
