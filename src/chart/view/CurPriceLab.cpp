/*
 * Draws the price over a tag picture stretched to the widget. The picture is tinted when the type
 * is set and kept for painting, while the text colour is read from the theme at each paint.
 */
#include "chart/view/CurPriceLab.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "platform/Resources.h"

#include <QPainter>

CurPriceLab::CurPriceLab(const QRectF& frame, QWidget* parent) : LTChartBaseView(frame, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    config_typ();
}

void CurPriceLab::setPrice(const QString& price)
{
    m_price = price;
    update();
}

void CurPriceLab::setTyp(uint type)
{
    m_typ = type;
    config_typ();
}

void CurPriceLab::config_typ()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    if (m_typ == 1) m_tint = QColor(day ? QStringLiteral("#FA2B49") : QStringLiteral("#EA3234"));
    else if (m_typ == 2) m_tint = QColor(day ? QStringLiteral("#00AA65") : QStringLiteral("#00C977"));
    else m_tint = QColor();
    // Loaded afresh on each call because the tinted copy replaces m_image; tinting the kept
    // picture would start from the previous type's colour.
    m_image = Resources::image(QStringLiteral("q_priceBg_bule"), 2.0);
    if (m_tint.isValid() && !m_image.isNull()) m_image = NSImage_LT::lt_changeColor(m_image, m_tint);
    update();
}

void CurPriceLab::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_image.isNull()) p.drawImage(QRectF(rect()), m_image);
    p.setFont(NSFont_LT::lt_autoFont(10));
    p.setPen(DayNightThemeManager::sharedData().White_Title());
    // The text keeps 9 units free at the left and 4 at the right: at width 60 it spans 9 to 56.
    p.drawText(QRectF(9, 0, width() - 13, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_price);
}
