/*
 * Shows one string as a list row and reports clicks on it with the row number. Selection and hover
 * share one highlight view: hovering paints it for the moment, and leaving rebuilds its state from
 * isSelect. The table fills a row through bindData, and a click anywhere on it ends in
 * tapCellAction.
 */
#include "ui/StringCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTTrackingArea.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

StringCell::StringCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("StringCell");
    setFrame(this, frame);
    setRow(0);
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(this, t.AreaBg());
    const double h = frame.height();
    bgView = wq_viewF(QRectF(3, 3, 192, h - 3), t.Line_BG());
    bgView->setParent(this);
    bgView->hide();
    setHighlight(t.Line_BG());
    codeLab = wq_labF(QRectF(6, 3, 180, h - 3), NSFont_LT::lt_autoFont(16), t.Dark_Title());
    codeLab->adjustsFontSizeToFitWidth = true;
    codeLab->setMaxFS(12);
    codeLab->setParent(this);
    // The button is parented after the highlight and the label, so it lies above both and takes
    // clicks over the whole row.
    tapBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapCell(); });
    tapBtn->setParent(this);
    m_area = new LTTrackingArea(this, QRectF(0, 0, frame.width(), h),
                                LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
    m_area->entered = [this](const QMouseEvent&) { mouseEntered(); };
    m_area->exited = [this](const QMouseEvent&) { mouseExited(); };
    // A null event means layout only: the highlight and button get their frames now, and the base
    // handler is skipped.
    resizeEvent(nullptr);
}

void StringCell::resizeEvent(QResizeEvent* event)
{
    if (event) LTBaseTableRow::resizeEvent(event);
    const double w = lt_w(this), h = lt_h(this);
    // In a row 200 wide and 27 high the highlight is 194 by 24, with a gap of 3 above it and none
    // below.
    setFrame(bgView, QRectF(3, 3, w - 6, h - 3));
    setFrame(tapBtn, QRectF(0, 0, w, h));
}

void StringCell::setHighlight(const QColor& colour)
{
    m_highlight = colour;
    lt_layerRadius(bgView, 2, colour);
}

void StringCell::setIsSelect(bool select)
{
    isSelect = select;
    bgView->setVisible(select);
    configBG();
}

void StringCell::configBG()
{
    const auto& t = DayNightThemeManager::sharedData();
    // By day selected and unselected rows share one colour; by night a selected row is lighter.
    if (t.isDay()) setHighlight(t.Line_BG());
    else setHighlight(isSelect ? t.Lighter_BG() : t.Line_BG());
}

void StringCell::setIsSmall(bool small)
{
    isSmall = small;
    codeLab->setFont(NSFont_LT::lt_autoFont(small ? 16 : 12));
}

void StringCell::tapCell()
{
    if (tapCellAction) tapCellAction(row());
}

void StringCell::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for an empty value or another type, and the row then
    // keeps its old text.
    const auto* text = std::any_cast<QString>(&data);
    if (!text) return;
    setSW(codeLab, lt_w(this) - 12);
    codeLab->setText(*text);
}

void StringCell::mouseEntered()
{
    bgView->show();
    setHighlight(DayNightThemeManager::sharedData().Lighter_BG());
}

void StringCell::mouseExited()
{
    // The highlight stays only if the row is selected, and configBG then takes back the hover
    // colour.
    bgView->setVisible(isSelect);
    configBG();
}
