/*
 * Fills a row from its model and keeps it laid out and coloured. bindData stores the model, starts
 * the image load, sets the titles and then calls layoutRow, which measures those titles, so they
 * must be set first. Resizing runs layoutRow again with the same titles. The image arrives later
 * through a callback that checks the row still shows the same model.
 */
#include "rewards/RDNCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/DreamPlanMO.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"

#include <QFontMetricsF>
#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

namespace {

LTPushButton* labelButton(QWidget* parent, const QFont& font)
{
    // A push button serves as a text label here; being transparent for the mouse, it lets clicks
    // go to what lies under it.
    auto* b = new LTPushButton(parent);
    b->setImagePosition(LTPushButton::NoImage);
    b->setAlignment(kTextAlignLeft);
    b->setFont(font);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

// Rounds up and adds two pixels so the text is not clipped: an advance of 40.3 gives 43.
double textW(const QString& text, const QFont& font) { return std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + 2; }

} // namespace

RDNCell::RDNCell(QWidget* parent) : LTSubBase(parent)
{
    m_jpIV = new LTBaseIV(this);
    m_jpIV->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    m_amountLab = labelButton(this, NSFont_LT::baseFontAuto(16, QFont::DemiBold));
    m_timeLab = labelButton(this, NSFont_LT::baseFontAuto(14, QFont::Normal));
    QPointer<RDNCell> self(this);
    m_detailBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->detailAction(); });
    m_detailBtn->setFont(NSFont_LT::baseFontAuto(14, QFont::Normal));
    m_detailBtn->setParent(this);
    m_detailBtn->hide();
    changeThemeColor();
}

QString RDNCell::pid() const { return mo ? mo->pid : QString(); }

void RDNCell::bindData(const std::shared_ptr<RDNCellMO>& row)
{
    mo = row;
    // Cleared at once, so a row bound again does not show the previous period's picture while the
    // new one loads.
    m_jpIV->setImage(QImage());
    const QString address = row ? row->image.trimmed() : QString();
    if (!address.isEmpty()) {
        QPointer<LTBaseIV> iv(m_jpIV);
        const std::shared_ptr<RDNCellMO> bound = row;
        QPointer<RDNCell> self(this);
        // The row may be gone or bound to another model when the image arrives; comparing mo with
        // the captured model drops such a late image.
        LTImageCache::shared().load(address, this, [self, iv, bound](const QImage& image) {
            if (self && iv && self->mo == bound) iv->setImage(image);
        });
    }
    m_amountLab->setTitle(row ? row->name : QString());
    m_timeLab->setTitle(row ? row->time_fmt() : QString());
    if (showDetail) m_detailBtn->setTitle(QStringLiteral("%1>").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_111"))));
    else m_detailBtn->setTitle(QString());
    m_detailBtn->setVisible(showDetail);
    layoutRow();
}

void RDNCell::resizeEvent(QResizeEvent*) { layoutRow(); }

void RDNCell::layoutRow()
{
    // With a width of 306 and the default margins, left is 48. Without the details button right is
    // 294, leaving the name at most 246; a button 60 wide starts at 234, moves right to 228 and
    // leaves 180.
    const double w = width(), h = height();
    setFrame(m_jpIV, QRectF(subx, (h - 30) / 2, 30, 30));
    const double left = subx + 30 + mar;
    double right = w - subx;
    if (showDetail) {
        const double dw = textW(m_detailBtn->title(), m_detailBtn->font());
        setFrame(m_detailBtn, QRectF(w - subx - dw, (h - 17) / 2, dw, 17));
        right = w - subx - dw - mar;  // the details button keeps its width; the name gives way
    }
    const double nameW = std::min(textW(m_amountLab->title(), m_amountLab->font()), std::max(0.0, right - left));
    setFrame(m_amountLab, QRectF(left, 8, nameW, 15));
    setFrame(m_timeLab, QRectF(left, 8 + 15 + 2, nameW > 0 ? std::max(nameW, right - left) : right - left, 15));
}

void RDNCell::changeThemeColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    setLt_bgColor(this, day ? QColor(0xF9, 0xFA, 0xFD) : QColor(0x29, 0x2D, 0x36));
    NSButton_LTInit::lt_setTitleColor(m_amountLab, day ? QColor(0x25, 0x2C, 0x58) : QColor(0xFF, 0xFF, 0xFF));
    NSButton_LTInit::lt_setTitleColor(m_timeLab, day ? QColor(0xF7, 0x22, 0x51) : QColor(0xFF, 0x00, 0x25));
    NSButton_LTInit::lt_setTitleColor(m_detailBtn, QColor(0x00, 0x8C, 0xFF));
}

// An unbound row passes an empty id, because pid() checks mo first.
void RDNCell::detailAction() { WindowCenter::showDreamNumDetails(pid()); }
