#include "copy/CopyFeeView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "settings/SettingWindow.h"
#include "ui/WQLabel.h"

namespace {
constexpr double kW = 192, kH = 65, kRowH = (kH - 8) / 3, kHalf = (kW - 12) / 2;

WQLabel* label(QWidget* parent, double x, double y, int alignment)
{
    auto* l = new WQLabel(QRectF(x, y, kHalf, kRowH), parent);
    l->setFont(NSFont_LT::lt_autoFont(14));
    l->minH = kRowH;
    l->setTextAlignment(alignment);
    return l;
}
} // namespace

CopyFeeView::CopyFeeView(QWidget* parent) : LTBaseView(QRectF(0, 0, kW, kH), parent)
{
    setObjectName(QStringLiteral("CopyFeeView"));
    const double ys[3] = {4, 4 + kRowH, 4 + 2 * kRowH};
    plTip = label(this, 6, ys[0], kTextAlignLeft);
    commissionTip = label(this, 6, ys[1], kTextAlignLeft);
    swapTip = label(this, 6, ys[2], kTextAlignLeft);
    plLab = label(this, 6 + kHalf, ys[0], kTextAlignRight);
    commissionLab = label(this, 6 + kHalf, ys[1], kTextAlignRight);
    swapLab = label(this, 6 + kHalf, ys[2], kTextAlignRight);
    for (WQLabel* l : {plLab, commissionLab, swapLab}) l->setText(QStringLiteral("-"));
    changeLanguage();
    changeThemeColor();
}

void CopyFeeView::setMo(const std::shared_ptr<CopyMo>& mo)
{
    m_mo = mo;
    changeLanguage();
    if (!mo) return;
    plLab->setText(SettingWindow::isNetValue() ? mo->profitNet_Fmt() : mo->profit_Fmt());
    commissionLab->setText(mo->fee_Fmt());
    swapLab->setText(mo->deferred_ftm());
    for (WQLabel* l : {plLab, commissionLab, swapLab}) l->setTextColor(theme().Dark_Title());
}

void CopyFeeView::setMousePoint(const QPointF& point)
{
    m_mousePoint = point;
    move(point.toPoint());
}

void CopyFeeView::changeLanguage()
{
    plTip->setText(SettingWindow::isNetValue() ? lsk("LSK_10_19") : lsk("LSK_3_80"));
    commissionTip->setText(lsk("LSK_3_49"));
    swapTip->setText(lsk("LSK_3_48"));
}

void CopyFeeView::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(this, 3, theme().Lighter_Alert());
    NSView_SaveImg::lt_defaultShadow(this);
    for (WQLabel* l : {plTip, commissionTip, swapTip, plLab, commissionLab, swapLab}) l->setTextColor(theme().Dark_Title());
}
