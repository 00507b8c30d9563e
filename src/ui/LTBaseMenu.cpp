/*
 * Lays out, colours and runs a drop-down list inside a layer that also catches clicks beside it.
 * The owner first places the list with configContentRect, then configDatas builds one tagged row
 * per entry and settles the final size, and show(true) brings the layer up. A row click passes
 * through selectItem, which marks the row, reports it and closes; a click on the backing button
 * only closes. Rows hold their own copies of the menu's colours, so a restyle has to be pushed to
 * them.
 */
#include "ui/LTBaseMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSArray_SafeObject.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/LTBaseMenuItem.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"

#include <QPointer>
#include <QScrollArea>

#include <algorithm>

using namespace NSView_SaveImg;

LTBaseMenu::LTBaseMenu(QWidget* parent) : LTBaseView(parent) { createView(); }

void LTBaseMenu::createView()
{
    QWidget::hide();
    lt_defaultShadow(this);
    // The callbacks hold a guarded pointer, so a click delivered after the menu is gone does
    // nothing.
    QPointer<LTBaseMenu> self(this);
    bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->shut(); });
    bgBtn->setParent(this);
    bgBtn->setTitle(QString());
    const auto& t = DayNightThemeManager::sharedData();
    selColor = t.Lighter_BG();
    mouseColor = t.Lighter_BG();
    // With the defaults this is 3 * (27 + 4) + 8 = 101.
    maxH = maxCount * (itemH + 2 * itemTBMar) + topMar + btmMar;
    scView = new QScrollArea(this);
    LTThemeScrollBar::install(scView);
    scView->setFrameShape(QFrame::NoFrame);
    scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list scrolls by wheel and keeps its full width for the rows.
    scView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scView->setWidgetResizable(false);
    docView = new LTSubBase;
    scView->setWidget(docView);
    scView->setAutoFillBackground(false);
    scView->viewport()->setAutoFillBackground(false);
    // Comes last because setBgColor paints through scView and docView, which must exist by then.
    setBgColor(t.Line_BG());
}

void LTBaseMenu::configSubsFrame() { setFrame(bgBtn, QRectF(0, 0, lt_w(this), lt_h(this))); }

// Call this before configDatas, which takes the list's left edge, top and smallest width from this
// frame.
void LTBaseMenu::configContentRect(const QRectF& rect)
{
    setFrame(scView, rect);
    setFrame(docView, QRectF(0, 0, rect.width(), rect.height()));
}

QRectF LTBaseMenu::listFrame() const { return frame(scView); }

// Rows are found by tag, not by position among the children: row 2 carries 6690.
QWidget* LTBaseMenu::rowView(qint64 idx) const { return viewWithATag(docView, kRowTagBase + idx); }

void LTBaseMenu::configDatas(const QVariantList& rows)
{
    datas = rows;
    configSubsFrame();
    // Old rows go first because the new ones reuse the same tags, and rowView must find the
    // current row.
    lt_removeAllSubViewWithClass<LTBaseMenuItem>(docView);
    const double p = itemH + 2 * itemTBMar;
    const double m = topMar + btmMar;
    // Computed again because the row count and margins are public and may have changed since
    // construction.
    maxH = maxCount * p + m;
    // Five default rows need 5 * 31 + 8 = 163, so the visible list is capped at 101 and the rest
    // scrolls.
    const double H = double(datas.size()) * p + m;
    QRectF list = frame(scView);
    list.setHeight(std::min(maxH, H));
    // The row width starts from the current frame and only grows to fit the widest text. A
    // repeated call starts from the widened frame, so set the rectangle again to let the list
    // become narrower.
    double w = list.width() - 2 * itemLRMar;
    for (const QVariant& row : datas) {
        double measured = 0;
        if (row.canConvert<LTAttributedString>() && row.metaType() == QMetaType::fromType<LTAttributedString>())
            measured = NSString_LTABStr::contentABSW(row.value<LTAttributedString>(), 36);
        else
            measured = NSString_LTABStr::lt_boundingW(row.toString(), 20, NSFont_LT::lt_autoFont(16));
        w = std::max(w, measured + 12);
    }
    // A selection past the end falls back to the first row; a negative one is kept and marks no
    // row.
    if (selIdx >= datas.size()) selIdx = 0;
    QPointer<LTBaseMenu> self(this);
    for (qsizetype i = 0; i < datas.size(); ++i) {
        auto* item = new LTBaseMenuItem(QRectF(itemLRMar, double(i) * p + topMar + itemTBMar, w, itemH), docView);
        item->setTagIdx(i);
        setATag(item, kRowTagBase + i);
        // The colours must be in place before setIsSelected, which paints the plate from them.
        item->bgColor = bgColor;
        item->selColor = selColor;
        item->mouseColor = mouseColor;
        const QVariant& row = datas.at(i);
        if (row.metaType() == QMetaType::fromType<LTAttributedString>()) item->setAbs(row.value<LTAttributedString>());
        else item->setText(row.toString());
        item->setIsSelected(i == selIdx);
        item->menuItemBlock = [self](qint64 idx) { if (self) self->selectItem(idx); };
        item->show();
    }
    list.setWidth(w + 2 * itemLRMar);
    // Near the owner's bottom edge the list opens above its anchor.
    if (list.bottom() - lt_h(this) > 6) list.moveTop(list.top() - list.height());
    // The scroll area gets the capped height and the document the full one. As an example of the
    // move above, a list at top 380 and 101 high in a menu 400 high would end at 481, so its top
    // becomes 279.
    setFrame(scView, list);
    setFrame(docView, QRectF(0, 0, list.width(), H));
}

void LTBaseMenu::show(bool shown)
{
    if (shown) {
        QWidget::show();
        raise();
        // Paints the highlight again, since the rows or colours may have changed while the menu
        // was hidden.
        setSelIdx(selIdx);
        return;
    }
    QWidget::hide();
    // Runs on every show(false), even when the menu was already hidden.
    if (menuHideBlock) menuHideBlock();
}

void LTBaseMenu::selectItem(qint64 idx)
{
    setSelIdx(idx);
    const QVariant row = NSArray_SafeObject::objectAtIdx(datas, idx);
    const QString text = row.metaType() == QMetaType::fromType<QString>() ? row.toString() : QString();
    // The choice is reported while the menu is still up, so menuItemBlock runs before
    // menuHideBlock.
    if (menuItemBlock) menuItemBlock(idx, text);
    show(false);
}

void LTBaseMenu::setSelIdx(qint64 idx)
{
    // The old row is cleared before the new one is marked, so choosing the same index again leaves
    // it marked.
    if (QWidget* previous = rowView(selIdx)) lt_layerRadius(previous, 3, QColor(Qt::transparent));
    selIdx = idx;
    if (QWidget* current = rowView(idx)) lt_layerRadius(current, 3, selColor);
}

void LTBaseMenu::btnIdx(qint64 idx, bool enable)
{
    // An index without a row is ignored, since the cast of a null pointer gives null.
    if (auto* item = qobject_cast<LTBaseMenuItem*>(rowView(idx))) item->btn->setEnabled(enable);
}

// Colours the list area only; existing rows keep their old bgColor until applyRowColours runs.
void LTBaseMenu::setBgColor(const QColor& color)
{
    bgColor = color;
    // The visible list is rounded through its viewport and document view.
    lt_layerRadius(scView->viewport(), 3, color);
    lt_layerRadius(docView, 3, color);
}

void LTBaseMenu::changeStyle_RightMenu()
{
    const auto& t = DayNightThemeManager::sharedData();
    setBgColor(t.White_MainBG());
    selColor = t.White_MainBG();
    mouseColor = t.Medium_BG();
    applyRowColours();
}

void LTBaseMenu::changeStyle_Quick()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    setBgColor(day ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x2E, 0x33, 0x3D));
    selColor = day ? QColor(0xF8, 0xF9, 0xFB) : QColor(0x52, 0x5A, 0x65);
    mouseColor = selColor;
    applyRowColours();
}

void LTBaseMenu::applyRowColours()
{
    for (qsizetype i = 0; i < datas.size(); ++i) {
        if (auto* item = qobject_cast<LTBaseMenuItem*>(rowView(i))) {
            item->bgColor = bgColor;
            item->selColor = selColor;
            item->mouseColor = mouseColor;
            // Makes the row repaint its plate from the colours just copied.
            item->changeThemeColor();
        }
    }
}

// Returns to the default palette, so a menu given another style needs its changeStyle call again
// after a theme change.
void LTBaseMenu::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    selColor = t.Lighter_BG();
    mouseColor = t.Lighter_BG();
    setBgColor(t.Line_BG());
    applyRowColours();
}
