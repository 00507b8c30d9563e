/*
 * Draws one selectable payment method and reports clicks through selItemBlock, without changing
 * its own selection. The owner answers by calling setCurSel, which repaints the border.
 */
#include "wallet/PaywayItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/PaywayMO.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/WQLabel.h"

PaywayItem::PaywayItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width();
    titLab = new WQLabel(QRectF(18, 6, w - 36, 21), this);
    titLab->setFont(NSFont_LT::lt_autoFont(18));
    subLab = new WQLabel(QRectF(18, 27, w - 36, 20), this);
    subLab->setFont(NSFont_LT::lt_autoFont(16));
    // Created after the labels, the button lies above them and so receives clicks anywhere on the
    // row.
    bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { bgAction(); });
    bgBtn->setParent(this);
    bgBtn->setGeometry(rect());
    changeThemeColor();
}

// A null method empties both texts.
void PaywayItem::setMo(const std::shared_ptr<PaywayMO>& mo)
{
    m_mo = mo;
    titLab->setText(mo ? mo->payName : QString());
    subLab->setText(mo ? mo->prompt : QString());
}

void PaywayItem::setCurSel(bool sel)
{
    m_curSel = sel;
    changeThemeColor();
}

void PaywayItem::bgAction()
{
    // The index passed on is the one last given to setIdx.
    if (selItemBlock) selItemBlock(m_mo, m_idx);
}

void PaywayItem::changeThemeColor()
{
    auto& t = DayNightThemeManager::sharedData();
    // The selection shows only in the border colour, so setCurSel repaints through here.
    NSView_SaveImg::lt_layerRadius(this, 3, m_curSel ? t.aBlue_BG() : t.Line_BG(), 1, t.White_MainBG());
    titLab->setTextColor(t.Dark_Title());
    subLab->setTextColor(t.Light_Title());
}
