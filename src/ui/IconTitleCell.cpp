/*
 * Draws a selectable row with an icon and a title over a rounded plate, and reports taps through
 * tapCellAction. bindData fills in the content, while selection and hovering decide whether the
 * plate shows and in which colour. Leaving the row falls back on isSelect, so hovering never
 * changes the stored selection.
 */
#include "ui/IconTitleCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTTrackingArea.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

IconTitleCell::IconTitleCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setFrame(this, frame);
    setRow(0);
    const auto& t = DayNightThemeManager::sharedData();
    const double w = frame.width(), h = frame.height();
    bgView = wq_viewF(QRectF(6, 6, w - 12, h - 6));
    bgView->setParent(this);
    bgView->hide();
    setPlate(t.Line_BG());
    iconImv = new LTBaseIV(this);
    iconImv->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    // Centres the 18-point icon on the plate, not on the row: in a row 40 high the plate starts at
    // 6 and is 34 high, so the icon sits at 6 + (34 - 18) / 2 = 14.
    setFrame(iconImv, QRectF(12, lt_y(bgView) + (lt_h(bgView) - 18) / 2, 18, 18));
    const double x = lt_xw(iconImv) + 6;
    titleLab = wq_labF(QRectF(x, 6, w - x - 6, lt_h(bgView)), NSFont_LT::lt_autoFont(14), t.Dark_Title());
    titleLab->adjustsFontSizeToFitWidth = true;
    titleLab->setMaxFS(11);
    titleLab->setParent(this);
    // Covers the whole row, so a click on the icon or the title counts as a tap too.
    tapBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapCell(); });
    tapBtn->setParent(this);
    setFrame(tapBtn, QRectF(0, 0, w, h));
    m_area = new LTTrackingArea(this, QRectF(0, 0, w, h),
                                LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
    m_area->entered = [this](const QMouseEvent&) { mouseEntered(); };
    m_area->exited = [this](const QMouseEvent&) { mouseExited(); };
}

void IconTitleCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    setFrame(bgView, QRectF(6, 6, lt_w(this) - 12, lt_h(this) - 6));
    setFrame(tapBtn, QRectF(0, 0, lt_w(this), lt_h(this)));
}

void IconTitleCell::setPlate(const QColor& c)
{
    m_plate = c;
    lt_layerRadius(bgView, 2, c);
}

void IconTitleCell::bindData(const QString& iconName, const QString& title)
{
    const auto& t = DayNightThemeManager::sharedData();
    const bool hidden = NSString_LTABStr::lt_emptyString(iconName);
    iconImv->setVisible(!hidden);
    QImage image = Resources::image(iconName, 2.0);
    // An invalid tint means the image keeps its own colours. The later tests override the earlier
    // ones: a name with "5-1" turns green even in the night theme, and one holding both marks ends
    // up red.
    m_tint = QColor();
    if (!t.isDay()) m_tint = t.Dark_Title();
    if (iconName.contains(QLatin1String("5-1"))) m_tint = t.Green_Title();
    if (iconName.contains(QLatin1String("5-2"))) m_tint = t.Red_Title();
    if (m_tint.isValid()) image = NSImage_LT::lt_changeColor(image, m_tint);
    iconImv->setImage(image);
    titleLab->setTextColor(t.Dark_Title());
    // Without an icon the title moves left to the icon's own x, 12, and its width then runs to the
    // row's right edge.
    const double x = hidden ? lt_x(iconImv) : lt_xw(iconImv) + 6;
    setFrame(titleLab, QRectF(x, lt_y(titleLab), lt_w(this) - x, lt_h(titleLab)));
    titleLab->setText(title);
    configBG();
}

void IconTitleCell::setIsSelect(bool select)
{
    isSelect = select;
    bgView->setVisible(select);
    configBG();
}

void IconTitleCell::configBG()
{
    const auto& t = DayNightThemeManager::sharedData();
    // By day the pair is Line_BG selected and Medium_BG otherwise; by night it is Tol_Bg and
    // Line_BG. Plate and row get the same colour here.
    const QColor c = t.isDay() ? (isSelect ? t.Line_BG() : t.Medium_BG()) : (isSelect ? t.Tol_Bg() : t.Line_BG());
    setPlate(c);
    setLt_bgColor(this, c);
}

void IconTitleCell::tapCell()
{
    // The row number is read at the time of the tap, so a cell given another row reports the new
    // one.
    if (tapCellAction) tapCellAction(row());
}

void IconTitleCell::mouseEntered()
{
    const auto& t = DayNightThemeManager::sharedData();
    bgView->show();
    // Hovering paints the plate in the selected colour but leaves the row's background alone, so
    // the plate stands out on an unselected row.
    setPlate(t.isDay() ? t.Line_BG() : t.Tol_Bg());
}

void IconTitleCell::mouseExited()
{
    bgView->setVisible(isSelect);
    configBG();
}
