/*
 * Draws one credit as a coupon with a tick box and passes taps on to its owner. Binding sets the
 * texts and whether the credit is usable, while the tick is set separately; both end in one
 * restyling step. A tap flips the tick, stores it in the shared credit and then calls the owner,
 * so the owner already finds the new state in the credit.
 */
#include "wallet/WalletChooseCell.h"

#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CreditMo.h"
#include "ui/WQLabel.h"

#include <algorithm>

namespace {
const QColor kTitle(12, 20, 44);
const QColor kCouponLine(127, 212, 178);
const QColor kDisabled(174, 184, 203);
const QColor kCouponLineDisabled(222, 226, 235);
const QColor kExpired(0, 170, 101);
} // namespace

WalletChooseCell::WalletChooseCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    selectIcon = NSButton_LTInit::lt_btnWithTarget(this, nullptr, QStringLiteral("P_CBox_Rect"));
    selectIcon->setParent(this);
    selectIcon->setGeometry(12, 24, 12, 12);
    couponBGImg = new QWidget(this);
    // The coupon is 6 shorter than the row, which makes the gap between rows. In a row 80 high it
    // is 74 high and its strip starts at 56, ending exactly at the coupon's bottom.
    couponBGImg->setGeometry(33, 0, 210, int(frame.height() - 6));
    amountLab = new WQLabel(QRectF(12, 6, 90, 24), couponBGImg);
    amountLab->setFont(NSFont_LT::lt_autoMediumFontSize(20));
    nameLab = new WQLabel(QRectF(108, 6, 96, 24), couponBGImg);
    nameLab->setFont(NSFont_LT::lt_autoFont(12));
    descLab = new WQLabel(QRectF(12, 30, 192, 14), couponBGImg);
    descLab->setFont(NSFont_LT::lt_autoFont(12));
    const int stripY = int(frame.height() - 6 - 18);
    bottomLine = new QWidget(couponBGImg);
    bottomLine->setGeometry(0, stripY, 210, 18);
    expiredLab = new WQLabel(QRectF(12, 0, 198, 18), bottomLine);
    expiredLab->setFont(NSFont_LT::lt_autoFont(12));
    // Created last so that it lies above the other children and covers the whole row: a click on
    // the box or on the coupon does the same thing.
    tapBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapCell(); });
    tapBtn->setParent(this);
    tapBtn->setGeometry(rect());
}

double WalletChooseCell::cellH(const CreditMo& mo)
{
    return mo.cellH();
}

// Does not read the credit's isCheck; the owner passes the tick through setIsSelect. A null credit
// leaves the row unchanged.
void WalletChooseCell::bindData(const std::shared_ptr<CreditMo>& mo)
{
    if (!mo) return;
    m_mo = mo;
    setCanUse(mo->canUse);
    amountLab->setText(QStringLiteral("$") + mo->payAmount());
    nameLab->setText(mo->isNormal ? WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_25")) : mo->title);
    descLab->setText(mo->remark);
    // The expiry text is also shown for an unusable credit whose inUseTime is not 0, for instance
    // one that does not cover the product. Only an unusable credit with inUseTime 0 shows timeStr.
    expiredLab->setText(mo->canUse || mo->inUseTime != 0 ? mo->expiredTimeStr() : mo->timeStr());
}

void WalletChooseCell::setIsSelect(bool select)
{
    m_isSelect = select;
    applyState();
}

void WalletChooseCell::setCanUse(bool canUse)
{
    m_canUse = canUse;
    applyState();
}

// The ticked image needs both flags, so a selected credit that becomes unusable looks unticked,
// though isSelect() still returns true.
void WalletChooseCell::applyState()
{
    NSButton_LTInit::lt_setImageName(selectIcon, m_canUse && m_isSelect ? QStringLiteral("P_CBox_Rect1") : QStringLiteral("P_CBox_Rect"));
    NSView_SaveImg::lt_layerRadius(couponBGImg, 3, m_canUse ? kCouponLine : kCouponLineDisabled, 1, QColor(Qt::white));
    for (WQLabel* l : {amountLab, nameLab, descLab}) l->setTextColor(m_canUse ? kTitle : kDisabled);
    NSView_SaveImg::lt_layerRadius(bottomLine, 3, m_canUse ? kCouponLine : kCouponLineDisabled);
    expiredLab->setTextColor(m_canUse ? kExpired : kDisabled);
}

// Does nothing on an unusable or unbound row. setIsSelect changes only the cell, so the credit is
// updated here, before the callback reads it.
void WalletChooseCell::tapCell()
{
    if (!m_canUse || !m_mo) return;
    setIsSelect(!m_isSelect);
    m_mo->isCheck = m_isSelect;
    if (clickCellAction) clickCellAction(m_mo, m_isSelect);
}
