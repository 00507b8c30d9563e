/*
 * Draws one reusable lot row whose content, index and rebate are swapped as its list scrolls. The
 * owner sets the row index and the rebate first and then calls bindData, which fills the labels
 * and places the pill from the stored rebate. Clicks go through a transparent button on top to
 * tapCellAction, which reports the index the row holds at that moment. Shading follows m_isSelect,
 * with hover laid over it for a while.
 */
#include "order/panel/LotListItem.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "order/components/RebateMo.h"
#include "ui/NSButton_LTInit.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPushButton>
#include <QVariantMap>

LotListItem::LotListItem(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setGeometry(frame.toRect());
    setRow(0);
    const double w = frame.width();
    // Created first so that it lies under the labels, and closed to the mouse because it is there
    // to carry the shade.
    bgView = new QWidget(this);
    bgView->setAttribute(Qt::WA_TransparentForMouseEvents);
    leftLab = new WQLabel(QRectF(12, 9, w - 24, 15), this);
    leftLab->setFont(NSFont_LT::lt_autoFont(16));
    leftLab->adjustsFontSizeToFitWidth = true;
    leftLab->setMaxFS(12);
    rightLab = new WQLabel(QRectF(12, 27, w - 24, 12), this);
    rightLab->setFont(NSFont_LT::lt_autoFont(14));
    rightLab->adjustsFontSizeToFitWidth = true;
    rightLab->setMaxFS(11);
    rebateView = new LTPushButton(this);
    rebateView->setObjectName(QStringLiteral("rebateView"));
    rebateView->setBordered(false);
    rebateView->setImagePosition(LTPushButton::ImageLeft);
    rebateView->setFont(NSFont_LT::lt_autoFont(14));
    rebateView->setAction([this](QWidget*) { tapCellAction(); });
    rebateView->hide();
    // Over the whole row, so a click anywhere chooses it.
    tapBtn = new QPushButton(this);
    tapBtn->setObjectName(QStringLiteral("tapBtn"));
    tapBtn->setFlat(true);
    tapBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    tapBtn->setCursor(Qt::PointingHandCursor);
    connect(tapBtn, &QPushButton::clicked, this, [this] { tapCellAction(); });
    changeThemeColor();
    // Places the background and the click button right away instead of waiting for Qt's first
    // resize event. Null is fine here because the handler doesn't read its argument.
    resizeEvent(nullptr);
}

void LotListItem::resizeEvent(QResizeEvent*)
{
    // Inset by 6 at the left, right and top but not at the bottom, which leaves a gap between the
    // shades of neighbouring rows. A row 44 high gets a shade 38 high; max keeps tiny sizes from
    // going negative.
    bgView->setGeometry(6, 6, std::max(0, width() - 12), std::max(0, height() - 6));
    tapBtn->setGeometry(rect());
    tapBtn->raise();
}

void LotListItem::changeThemeColor()
{
    leftLab->setTextColor(theme().Dark_Title());
    rightLab->setTextColor(theme().Medium_Title());
    NSButton_LTInit::lt_setTitleColor(rebateView, theme().Red_Title());
    shade(m_isSelect);
}

// Paints without touching m_isSelect, so hover can shade a row and leaveEvent can restore the true
// state.
void LotListItem::shade(bool on) { NSView_SaveImg::lt_layerRadius(bgView, 2, on ? theme().Lighter_BG() : QColor(Qt::transparent)); }

void LotListItem::setIsSelect(bool isSelect)
{
    m_isSelect = isSelect;
    shade(isSelect);
}

// Call setRmo before this, because storing a rebate doesn't redraw the pill and the last step here
// does.
void LotListItem::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The any must
    // hold a QVariantMap itself, not a QVariant wrapping one.
    const QVariantMap* dict = std::any_cast<QVariantMap>(&data);
    if (!dict) return;
    const QString left = dict->value(QStringLiteral("DKStr_Left")).toString();
    const QString right = dict->value(QStringLiteral("DKStr_Right")).toString();
    leftLab->setText(left);
    rightLab->setText(right);
    rightLab->setVisible(!right.isEmpty());
    // Without a second line the lot stands in the middle of the row, 3 points low.
    const int leftY = right.isEmpty() ? int((kCellH - leftLab->height()) / 2 + 3) : 9;
    // For a label 15 high the single-line position is (44 - 15) / 2 + 3 = 17.5, cut to 17. The
    // two-line case sets 9 again, since a reused row may have been moved before.
    leftLab->move(leftLab->x(), leftY);
    configRebateView();
}

void LotListItem::configRebateView()
{
    // Hiding matters as much as showing, because a reused row may still carry the pill of its
    // previous lot.
    if (!m_rmo || m_rmo->text.isEmpty()) {
        rebateView->hide();
        return;
    }
    rebateView->setImage(Resources::image(QStringLiteral("rebate"), 2.0));
    rebateView->setTitle(m_rmo->text);
    const double limit = leftLab->width();
    const double textW = std::min(NSString_LTABStr::lt_boundingW(leftLab->text(), 15, NSFont_LT::lt_autoFont(16)), limit);
    const double pillW = std::min(NSString_LTABStr::lt_boundingW(m_rmo->text, 15, NSFont_LT::lt_autoFont(14)), limit) + 24;
    // The label starts at 12, so textW + 24 leaves 12 between lot and pill. A lot text 40 wide
    // ends at 52 and the pill starts at 64; a rebate text 30 wide makes it 54 wide with the
    // picture and padding.
    rebateView->setGeometry(int(textW + 24), leftLab->y(), int(pillW), leftLab->height());
    rebateView->show();
    // Keeps the click button above the pill, so the whole row behaves as one target.
    tapBtn->raise();
}

void LotListItem::tapCellAction()
{
    if (tapCell) tapCell(row());
}

void LotListItem::enterEvent(QEnterEvent*) { shade(true); }

void LotListItem::leaveEvent(QEvent*) { shade(m_isSelect); }
