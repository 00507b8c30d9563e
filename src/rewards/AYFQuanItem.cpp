/*
 * Lays out and fills one reward tile. The constructor builds the empty labels over a background
 * picture, and bindMO later colours them, writes the texts and fits the note's height. Theme and
 * language are read while binding, so a change of either needs a new bind.
 */
#include "rewards/AYFQuanItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AYFinishMO.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <cmath>

using namespace NSView_SaveImg;

AYFQuanItem::AYFQuanItem(const QRectF& frame, QWidget* parent) : LTSubBase(parent)
{
    setFrame(this, frame);
    const double w = frame.width(), h = frame.height();
    m_labw = w - 2 * m_labx;
    m_bgIV = imgF(QRectF(0, 0, w, h), QString());
    m_bgIV->setParent(this);
    m_titLab = NSButton_LTInit::lt_labFont(NSFont_LT::baseFontAuto(14, QFont::DemiBold), kTextAlignCenter);
    m_titLab->setParent(this);
    setFrame(m_titLab, QRectF(m_labx, 20, m_labw, 18));
    m_subLab = wq_labF(QRectF(m_labx, lt_yh(m_titLab) + 12, m_labw, 15), NSFont_LT::baseFontAuto(14, QFont::Normal), kTextAlignCenter);
    m_subLab->minH = 0;
    m_subLab->setParent(this);
}

void AYFQuanItem::bindMO(const std::shared_ptr<AYFinishMO>& mo)
{
    m_mo = mo;
    // A null reward is stored, but the texts, colours and amount of the previous bind stay as they
    // were.
    if (!mo) return;
    setLt_bgColor(this, DayNightThemeManager::sharedData().isDay() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x26, 0x28, 0x2D));
    const bool amount = mo->giftType == 2;
    const QColor accent = amount ? QColor(0xF1, 0x81, 0x00) : QColor(0x1B, 0x85, 0xDB);
    m_bgIV->setImage(Resources::image(amount ? QStringLiteral("AYF_QuanBg") : QStringLiteral("AYF_QuanBg1"), 2));
    QString line, note;
    if (amount) {
        m_amountText = QStringLiteral("+") + mo->currencySymbol + NSString_LTABStr::fmtStr_ceil_s2(mo->amount);
        // The two-argument arg() fills both places in one pass, so a percent sign inside the
        // amount or the caption is not taken for a placeholder.
        line = QStringLiteral("%1  %2").arg(m_amountText, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_12")));
        note = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_34"));
    } else {
        m_amountText = mo->currencySymbol + NSString_LTABStr::fmtStr_round_s2(mo->amount);
        line = QStringLiteral("%1  %2").arg(m_amountText, WQLanguage::localizedStr(QStringLiteral("LSK_7_31"), {mo->productName}));
        note = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_32"));
    }
    LTTextAttributes whole;
    whole.font = NSFont_LT::baseFontAuto(14, QFont::DemiBold);
    whole.foregroundColor = accent;
    LTAttributedString abs(line, whole);
    LTTextAttributes big;
    big.font = NSFont_LT::baseFontAuto(24, QFont::Bold);
    // The larger font covers the amount alone. The range is found by searching the line, so
    // m_amountText must be exactly the string put into it.
    abs.addAttributes({line.indexOf(m_amountText), m_amountText.size()}, big);
    m_titLab->setAttributedTitle(abs);
    m_subLab->setTextColor(accent);
    m_subLab->setText(note);
    // The note gets at most 34 points, two lines of 15 plus 4: a measured height of 16.2 becomes
    // 17, and 50 is cut to 34.
    const double h = std::min(2 * 15.0 + 4, std::ceil(NSString_LTABStr::lt_boundingH(note, m_labw, m_subLab->font())));
    // A note lower than 15 points sits 8 below the title, a higher one only 3, which leaves more
    // of the tile to a wrapped note.
    setFrame(m_subLab, QRectF(m_labx, lt_yh(m_titLab) + (h < 15 ? 8 : 3), m_labw, h));
}
