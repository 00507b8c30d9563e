/*
 * Prepares two captioned values and their rectangles in updateText() and draws them in
 * paintEvent(). A new product, a language change and a theme change all pass through updateText(),
 * so the stored texts, colour and rectangles change together and are followed by a repaint.
 */
#include "quick/AskBidView2_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
QFont captionFont() { return NSFont_LT::lt_autoFont(15); }
QFont valueFont() { return NSFont_LT::lt_autoFont(20); }
// A caption, two blanks and the value, as wide as that text plus 9.
double labelWidth(const QString& caption, const QString& value)
{
    return NSString_LTABStr::lt_advance(caption + QStringLiteral("  "), captionFont()) + NSString_LTABStr::lt_advance(value, valueFont()) + 9;
}
} // namespace

AskBidView2_Q::AskBidView2_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    changeLanguage();
    changeThemeColor();
}

void AskBidView2_Q::setMo(const std::shared_ptr<ProductMO>& mo)
{
    m_mo = mo;
    updateText();
}

void AskBidView2_Q::changeLanguage()
{
    m_sellCaption = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_114"));
    m_changeCaption = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_2"));
    updateText();
}

// The colour is stored rather than read while painting, so a new theme requires it to be worked
// out again.
void AskBidView2_Q::changeThemeColor() { updateText(); }

void AskBidView2_Q::updateText()
{
    m_sellValue.clear();
    m_changeValue.clear();
    m_sellRect = m_changeRect = {};
    if (m_mo) {
        // The margin set against 0 decides the colour of both values, unless the product is
        // reported closed.
        m_color = NSString_LTABStr::priceTxtColorWithLastCloesPrice(m_mo->margin, QStringLiteral("0"));
        if (LTPublicData::sharedData().isClosedWitCode(m_mo->contract)) m_color = theme().Light_Title();
        m_sellValue = m_mo->sell;
        m_changeValue = m_mo->change_fmt();
        m_sellRect = QRectF(5, 0, labelWidth(m_sellCaption, m_sellValue), 17);
        // Starts where the first pair ends, so a longer price pushes the change to the right.
        m_changeRect = QRectF(m_sellRect.right(), 0, labelWidth(m_changeCaption, m_changeValue), 17);
    }
    update();
}

void AskBidView2_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
    if (!m_mo) return;
    const QFont caption = captionFont(), value = valueFont();
    // Both font sizes hang on the bigger font's ascent; the caption is then drawn one point higher
    // than the value.
    const double baseline = QFontMetricsF(value).ascent() + 1;
    auto draw = [&](const QRectF& r, const QString& cap, const QString& val) {
        const QString lead = cap + QStringLiteral("  ");
        p.setFont(caption);
        p.setPen(theme().Dark_Title());
        p.drawText(QPointF(r.x(), baseline - 1), lead);
        p.setFont(value);
        p.setPen(m_color);
        p.drawText(QPointF(r.x() + NSString_LTABStr::lt_advance(lead, caption), baseline), val);
    };
    draw(m_sellRect, m_sellCaption, m_sellValue);
    draw(m_changeRect, m_changeCaption, m_changeValue);
}
