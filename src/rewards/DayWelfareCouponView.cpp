/*
 * Draws one gift card from a WelfareDayMo. The constructor sets up the picture and two labels
 * without content, and setMo stores the gift and calls reloadView, which picks the layout by the
 * gift's type. Each branch sets the fonts and frames it needs, so a card can be given a different
 * gift later.
 */
#include "rewards/DayWelfareCouponView.h"

#include "foundation/LTAttributedString.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "rewards/WelfareDayMo.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

namespace {

const QColor kVoucherCor(0xF1, 0x81, 0x00);
const QColor kRechargeCor(0xEA, 0x59, 0x92);

} // namespace

DayWelfareCouponView::DayWelfareCouponView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width(), h = frame.height();
    m_titleCor = kVoucherCor;
    // Starts without a picture, since the right one depends on the gift's type.
    m_bgImg = imgF(QRectF(0, 0, w, h), QString());
    m_bgImg->setParent(this);
    m_topLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(28), kTextAlignCenter);
    m_topLab->setParent(this);
    setFrame(m_topLab, QRectF(0, m_spc, w, 24));
    // Placed from the bottom edge: on a card 84 high it spans 39 to 69.
    m_bottomLab = wq_labF(QRectF(m_spc, h - 45, w - 2 * m_spc, 30), NSFont_LT::lt_autoFont(16), m_titleCor, kTextAlignCenter);
    m_bottomLab->minH = 0;
    m_bottomLab->setParent(this);
}

// The gift is shared, not copied, and changes made to it later show only after another setMo.
void DayWelfareCouponView::setMo(const std::shared_ptr<WelfareDayMo>& mo)
{
    m_mo = mo;
    reloadView();
}

void DayWelfareCouponView::reloadView()
{
    // Without a gift the card keeps what it showed before.
    if (!m_mo) return;
    // Type 0 is the deposit card; every other type is drawn as a voucher.
    m_isRecharge = m_mo->type == 0;
    m_bgImg->setImage(Resources::image(m_isRecharge ? QStringLiteral("welfare_bg1") : QStringLiteral("welfare_bg"), 2));
    m_titleCor = m_isRecharge ? kRechargeCor : kVoucherCor;
    NSButton_LTInit::lt_setTitleColor(m_topLab, m_titleCor);
    m_bottomLab->setTextColor(m_titleCor);
    const double w = lt_w(this);
    if (m_isRecharge) {
        m_topLab->setFont(NSFont_LT::lt_autoFont(15));
        setFrame(m_topLab, QRectF(0, 16, w, 24));
        // "Deposit $100": the word and the amount apart, the symbol on the amount.
        m_topLab->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44")).trimmed() + u' ' + m_mo->currency + m_mo->rechargeAmount);
        // Without a bonus amount the whole text stays empty, so no lone "+" and currency sign
        // appear.
        const QString gift = m_mo->giveAmount.isEmpty() ? QString() : QStringLiteral("+") + m_mo->currency + m_mo->giveAmount;
        const QString line = WQLanguage::localizedStr(QStringLiteral("LSK_14_15"), {gift});
        LTTextAttributes big;
        big.font = NSFont_LT::lt_autoFont(28);
        big.foregroundColor = m_titleCor;
        LTAttributedString abs(line, big);
        // The words after the amount (and its separator) are set smaller.
        const qint64 from = gift.size() + 1;
        // The offset assumes that the line begins with the gift text followed by one separator.
        // For "+$20 bonus" the gift is 4 characters, so the small font starts at 5. The check
        // avoids an empty or negative range when nothing follows.
        if (from < abs.length()) {
            LTTextAttributes small;
            small.font = NSFont_LT::lt_autoFont(15);
            abs.addAttributes({from, abs.length() - from}, small);
        }
        m_bottomLab->setAttributedStringValue(NSAttributedString_LT::configAlignment(abs, kTextAlignCenter));
    } else {
        // Restores the large font and the lower position, which a deposit gift shown earlier would
        // have changed.
        m_topLab->setFont(NSFont_LT::lt_autoFont(28));
        setFrame(m_topLab, QRectF(0, m_spc, w, 24));
        m_topLab->setTitle(m_mo->currency + m_mo->giveAmount);
        m_bottomLab->setFont(NSFont_LT::lt_autoFont(16));
        m_bottomLab->setText(m_mo->voucherName);
    }
}
