/*
 * Stacks a value and its name in two centred labels and fills both from the statistic given to
 * bindMO, which also picks the day or night colours, so a cell needs a new bind to follow a theme
 * change.
 */
#include "chart/windows/ItemPK.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/WQLabel.h"

namespace {
const QColor kNameColour(0x90, 0x96, 0xBB);
}

ItemPK::ItemPK(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width();
    m_conLab = new WQLabel(QRectF(5, 9, w - 10, 23), this);
    m_conLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    m_conLab->minH = 23;
    m_conLab->adjustsFontSizeToFitWidth = true;
    m_conLab->setMaxFS(16);
    m_conLab->setTextAlignment(kTextAlignCenter);
    // The name starts at 34: the top margin of 9, the value's 23 and a gap of 2.
    m_tipLab = new WQLabel(QRectF(5, 9 + 23 + 2, w - 10, 23), this);
    m_tipLab->setFont(NSFont_LT::lt_autoFont(14));
    m_tipLab->minH = 23;
    m_tipLab->adjustsFontSizeToFitWidth = true;
    m_tipLab->setMaxFS(14);
    m_tipLab->setTextAlignment(kTextAlignCenter);
    m_vline = new QWidget(this);
    // Centred on the right edge: in a cell 63 high the line runs from 20 to 43. It stays hidden
    // until setShowVLine.
    NSView_SaveImg::setFrame(m_vline, QRectF(w - 1, (frame.height() - 23) / 2, 1, 23));
    m_vline->hide();
}

void ItemPK::bindMO(const StockPKMO::Ptr& mo)
{
    m_mo = mo;
    const bool day = DayNightThemeManager::sharedData().isDay();
    // A null statistic empties both texts, so a reused cell shows nothing old.
    m_conLab->setText(mo ? mo->value : QString());
    m_tipLab->setText(mo ? mo->lable : QString());
    m_conLab->setTextColor(day ? QColor(0x0C, 0x14, 0x2C) : QColor(0xF2, 0xF4, 0xF7));
    m_tipLab->setTextColor(kNameColour);
    NSView_SaveImg::setLt_bgColor(m_vline, day ? QColor(0xE0, 0xE2, 0xF0) : QColor(0x2E, 0x33, 0x38));
    // The fitted labels keep their frames: a long server text shrinks instead of growing the cell.
    m_conLab->setGeometry(5, 9, width() - 10, 23);
    m_tipLab->setGeometry(5, 9 + 23 + 2, width() - 10, 23);
}

void ItemPK::setShowVLine(bool show)
{
    m_showVLine = show;
    m_vline->setVisible(show);
}
