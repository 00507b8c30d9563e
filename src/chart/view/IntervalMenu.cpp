/*
 * Stacks two buttons in a panel whose size follows from the margin, the button size and the longer
 * of a fixed width and the measured statistics title. Each button carries its index in a tag,
 * which btnAction turns back into the index for itemClickBlock.
 */
#include "chart/view/IntervalMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"

IntervalMenu::IntervalMenu(QWidget* parent) : LTBaseView(parent)
{
    // These sizes come first because viewH and btn compute with them: two items give (30 + 6) * 2
    // + 6 = 78, one gives 42.
    mar = 6;
    btnh = 30;
    btnw = 113 - 2 * mar;
    NSView_SaveImg::setFrame(this, QRectF(0, 0, 113, viewH(2)));
    createView();
}

void IntervalMenu::createView()
{
    zoomBtn = btn(0);
    tjBtn = btn(1);
    configText();
    configColor();
}

// Item 0 sits at y 6 and item 1 at y 42. The tag offset of 300 must match the one btnAction
// subtracts.
TolTipButton* IntervalMenu::btn(int i)
{
    auto* b = new TolTipButton(this);
    b->setAction([this](QWidget* sender) { btnAction(sender); });
    b->setFrame(QRectF(mar, (mar + btnh) * i + mar, btnw, btnh));
    b->setProperty("tag", 300 + i);
    b->setBordered(false);
    b->setFont(NSFont_LT::lt_autoFont(16));
    return b;
}

void IntervalMenu::btnAction(QWidget* sender)
{
    if (itemClickBlock && sender) itemClickBlock(sender->property("tag").toInt() - 300);
}

void IntervalMenu::configText()
{
    zoomBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_97")));
    const QString tj = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_157"));
    tjBtn->setTitle(tj);
    configVW(tj);
}

// A measured title of 100 gives a panel of 100 + 16 + 12 = 128 and buttons of 116; anything that
// comes out below 113 keeps 113. The measurement uses the button's font, so btn has to set that
// beforehand.
void IntervalMenu::configVW(const QString& title)
{
    const double W = std::max(113.0, NSString_LTABStr::lt_boundingW(title, 18, tjBtn->font()) + 16 + 2 * mar);
    btnw = W - 2 * mar;
    NSView_SaveImg::setLt_w(this, W);
    for (TolTipButton* b : {zoomBtn, tjBtn}) b->setFrame(QRectF(b->x(), b->y(), btnw, btnh));
}

void IntervalMenu::setOnlyZoom(bool only)
{
    m_onlyZoom = only;
    configTitleCount();
}

void IntervalMenu::configTitleCount()
{
    tjBtn->setVisible(!m_onlyZoom);
    NSView_SaveImg::setLt_h(this, viewH(m_onlyZoom ? 1 : 2));
}

void IntervalMenu::configColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    NSView_SaveImg::setLt_bgColor(this, day ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x2E, 0x33, 0x3D));
    for (TolTipButton* b : {zoomBtn, tjBtn}) {
        b->setTolBgColor(day ? QColor(0xF8, 0xF9, 0xFB) : QColor(0x52, 0x5A, 0x65));
        NSButton_LTInit::lt_setTitleColor(b, day ? QColor(0x0C, 0x14, 0x2C) : QColor(0xCF, 0xD4, 0xDD));
    }
    if (!day) NSView_SaveImg::lt_defaultShadow(this);
}
