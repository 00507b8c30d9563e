/*
 * Shows one button record in a cell and reports clicks on it. The constructor fixes the layout
 * from the frame, setMo fills in title and picture, and the badge is switched by setRedTip and
 * hiddenRedTip independently of the record. A button covering the whole cell takes the clicks, and
 * its tag carries the position that clickAction hands to the block.
 */
#include "rewards/QuickItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "rewards/QuickItemMO.h"
#include "ui/LTBaseIV.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSImageView_Init.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QEnterEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace NSView_SaveImg;

QuickItem::QuickItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width(), h = frame.height();
    const auto& t = DayNightThemeManager::sharedData();
    m_iv = NSImageView_Init::lt_IV();
    m_iv->setParent(this);
    // The picture is centred vertically: in a cell 60 high it starts at 12.
    setFrame(m_iv, QRectF(12, (h - 36) / 2, 36, 36));
    m_lab = wq_labF(QRectF(54, lt_y(m_iv), w - 60, 36), NSFont_LT::lt_autoFont(16), t.Medium2_Title(), kTextAlignLeft);
    m_lab->minH = 0;
    m_lab->setParent(this);
    // The badge stands on the picture's top edge and overlaps its right end by 5.
    m_redTipLab = wq_labF(QRectF(lt_xw(m_iv) - 5, lt_y(m_iv) - 16, 38, 16), NSFont_LT::lt_autoFont(14), t.White_Title(), kTextAlignCenter);
    m_redTipLab->minH = 0;
    m_redTipLab->setParent(this);
    m_redTipLab->hide();
    QPointer<QuickItem> self(this);
    m_bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->clickAction(); });
    m_bgBtn->setParent(this);
    m_bgBtn->setImagePosition(LTPushButton::NoImage);
    setFrame(m_bgBtn, QRectF(0, 0, w, h));
    // Needs m_bgBtn, since the tag is written to the button as well.
    setIdx(m_idx);
    changeThemeColor();
}

void QuickItem::setMo(const std::shared_ptr<QuickItemMO>& mo)
{
    m_mo = mo;
    if (!mo) {
        m_lab->setText(QString());
        m_iv->setImage(QImage());
        return;
    }
    m_lab->setText(mo->title);
    const double textH = std::ceil(NSString_LTABStr::lt_boundingH(mo->title, lt_w(m_lab), m_lab->font()));
    const double labH = std::min(lt_h(this), textH);
    // Centres the title on the picture: with the picture at 12 and a text 40 high, the label
    // starts at 12 + (36 - 40) / 2 = 10.
    setFrame(m_lab, QRectF(lt_x(m_lab), lt_y(m_iv) + (lt_h(m_iv) - labH) / 2, lt_w(m_lab), labH));
    // Clears the former record's picture while the new one loads.
    m_iv->setImage(QImage());
    const QString address = mo->icon.trimmed();
    QPointer<QuickItem> self(this);
    // Holding mo in the handler keeps that record alive, so a newer one cannot get the same
    // address and pass the comparison by chance.
    LTImageCache::shared().load(address, this, [self, mo](const QImage& image) {
        // A newer record may have taken the cell meanwhile.
        if (self && self->m_mo == mo) self->m_iv->setImage(image);
    });
}

void QuickItem::setIdx(long long idx)
{
    m_idx = idx;
    setATag(this, idx);
    setATag(m_bgBtn, idx);
}

void QuickItem::clickAction()
{
    // Turns the tag back into a position: 668 gives 2. An empty cell reports a null record.
    if (m_clickBlock) m_clickBlock(aTag(m_bgBtn) - kTagBase, m_mo);
}

void QuickItem::setRedTip(const QString& text)
{
    m_redTip = text;
    m_redTipLab->setText(text);
    // The extra 15 leaves room for the round ends: a text 20.4 wide gives 21 + 15 = 36.
    const double w = std::ceil(NSString_LTABStr::lt_boundingW(text, 12, m_redTipLab->font())) + 15;
    setLt_w(m_redTipLab, w);
    lt_layerRadius(m_redTipLab, lt_h(m_redTipLab) / 2, DayNightThemeManager::sharedData().Red_BG());
    m_redTipLab->show();
    m_redTipLab->raise();
    // The button goes back above the badge, so that a click on the badge still counts as a click
    // on the cell.
    m_bgBtn->raise();
}

void QuickItem::hiddenRedTip() { m_redTipLab->hide(); }

void QuickItem::enterEvent(QEnterEvent* event)
{
    // Decided at each entry, because setMo may have put another kind of record into the cell.
    if (m_mo && m_mo->isFeeRuleItem()) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
    LTBaseView::enterEvent(event);
}

void QuickItem::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    m_lab->setTextColor(t.Medium2_Title());
    setLt_bgColor(m_lab, t.White_MainBG());
    lt_layerRadius(m_redTipLab, lt_h(m_redTipLab) / 2, t.Red_BG());
    m_redTipLab->setTextColor(t.White_Title());
}
