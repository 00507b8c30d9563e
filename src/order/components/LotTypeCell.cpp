/*
 * Draws one entry of the chooser and reports clicks on it by row number. The setters for the
 * limit, the lot suffix and the rebate only store their values; bindData turns them into text,
 * colours and the badge, so they have to be called before it. The selected background is separate
 * and applied at once by setIsSelect.
 */
#include "order/components/LotTypeCell.h"
#include "foundation/Shorthands.h"

#include "order/components/RebateMo.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>

namespace {
}

LotTypeCell::LotTypeCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    identifier = QStringLiteral("LotTypeCell");
    setRow(0);
    const double w = frame.width();
    bgView = new QWidget(this);
    bgView->setGeometry(6, 6, int(w - 12), int(frame.height() - 6));
    NSView_SaveImg::lt_layerRadius(bgView, 2);
    leftLab = new WQLabel(QRectF(12, 9, w - 24, 15), this);
    leftLab->setFont(NSFont_LT::lt_autoFont(16));
    leftLab->adjustsFontSizeToFitWidth = true;
    leftLab->setMaxFS(12);
    rightLab = new WQLabel(QRectF(12, 27, w - 24, 12), this);
    rightLab->setFont(NSFont_LT::lt_autoFont(14));
    rightLab->adjustsFontSizeToFitWidth = true;
    rightLab->setMaxFS(11);
    rebateView = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapCellAction(); });
    rebateView->setParent(this);
    rebateView->setFont(NSFont_LT::lt_autoFont(14));
    rebateView->setImagePosition(LTPushButton::ImageLeft);
    rebateView->hide();
    // Covers the whole cell, so a click anywhere reaches tapCellAction. The badge lies above it
    // once raised and therefore has the same action.
    tapBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapCellAction(); });
    tapBtn->setParent(this);
    tapBtn->setGeometry(rect());
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void LotTypeCell::bindData(const QVariant& item)
{
    if (item.typeId() != QMetaType::QVariantMap) {
        leftLab->setText(QString());
        rightLab->setText(QString());
        // An earlier entry without a second line may have moved the caption down, so its place is
        // reset along with the text.
        leftLab->move(12, 9);
        rebateView->hide();
        return;
    }
    const QVariantMap dict = item.toMap();
    QString left = NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("DKStr_Left"));
    if (m_needLot) left += WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_9"));
    const QString right = NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("DKStr_Right"));
    leftLab->setText(left);
    rightLab->setText(right);
    // Without a second line the caption moves towards the middle: in a cell 42 high with a label
    // 15 high, (42 - 15) * 0.5 + 3 is 16.5, cut to 16.
    leftLab->move(12, right.isEmpty() ? int((height() - leftLab->height()) * 0.5 + 3) : 9);
    // Has to follow the caption's text and move, because the badge is placed from both.
    configRebateView();
    leftLab->setTextColor(m_isLimit ? theme().Light_Title() : theme().Dark_Title());
    rightLab->setTextColor(theme().Medium_Title());
}

void LotTypeCell::configRebateView()
{
    if (!m_rmo || m_rmo->text.isEmpty()) {
        rebateView->hide();
        return;
    }
    NSButton_LTInit::lt_setImageName(rebateView, QStringLiteral("rebate"));
    rebateView->setTitle(m_rmo->text);
    NSButton_LTInit::lt_setTitleColor(rebateView, theme().Red_Title());
    // 24 is the caption's left inset of 12 plus a gap of 12. The text is measured at the full 16
    // point size.
    const double x = 24 + QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(leftLab->text());
    // The extra 24 leaves room for the image left of the text; a text 60.5 wide gives 84.5,
    // rounded up to 85.
    const double w = QFontMetricsF(NSFont_LT::lt_autoFont(14)).horizontalAdvance(m_rmo->text) + 24;
    rebateView->setGeometry(int(x), leftLab->y(), int(std::ceil(w)), leftLab->height());
    rebateView->show();
    rebateView->raise();
}

void LotTypeCell::setIsSelect(bool select)
{
    m_isSelect = select;
    NSView_SaveImg::setLt_bgColor(bgView, select ? theme().Lighter_BG() : QColor(Qt::transparent));
}

void LotTypeCell::tapCellAction()
{
    // Both buttons stay enabled on a limited entry; this check is what stops their clicks.
    if (m_isLimit) return;
    if (tapCell) tapCell(row());
}

void LotTypeCell::enterEvent(QEnterEvent* event)
{
    LTBaseTableRow::enterEvent(event);
    // Hovering paints the selected background but leaves m_isSelect alone, so leaveEvent can
    // restore the real state from it.
    NSView_SaveImg::setLt_bgColor(bgView, theme().Lighter_BG());
}

void LotTypeCell::leaveEvent(QEvent* event)
{
    LTBaseTableRow::leaveEvent(event);
    setIsSelect(m_isSelect);
}
