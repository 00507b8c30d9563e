/*
 * Turns an order, a type number and a highlight flag into two rectangles, a text and a colour,
 * which paintEvent then draws. Text changes run changeLanguage, configUI and configLineUI in that
 * order, because the line starts where the tag ends and the tag is as wide as its text. A
 * highlight change or a new frame needs just the last step.
 */
#include "quick/LineTip_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "platform/Resources.h"
#include "quick/HoldPoint_Q.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double kTipH = 15;
}

LineTip_Q::LineTip_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_colors = QuickMarkStyle::colors();
    setCursor(Qt::PointingHandCursor);
    setTipTyp(0);
    configUI();
}

// Types past the palette take its last colour: with 5 colours, type 7 reads index 4.
QColor LineTip_Q::color() const { return m_colors[std::min<size_t>(m_tipTyp, m_colors.size() - 1)]; }

void LineTip_Q::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    configLineUI();
}

void LineTip_Q::setTipTyp(uint type)
{
    m_tipTyp = type;
    const QString name = QuickMarkStyle::imgNames()[std::min<size_t>(type, 4)];
    // A theme change also comes through here, so the pixmap is loaded again only if the name
    // differs or none is loaded yet.
    if (name != m_lineImage || m_pattern.isNull()) {
        m_lineImage = name;
        m_pattern = Resources::pixmap(name);
    }
    update();
}

void LineTip_Q::setHoldMO(const std::shared_ptr<HoldMO>& hold)
{
    m_hold = hold;
    // The text is chosen here and not in setTipTyp, so set the type before the order.
    changeLanguage();
}

void LineTip_Q::changeLanguage()
{
    m_text = m_tipTyp == 0   ? WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_46"))
             : m_tipTyp == 1 ? WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_47"))
                             : QString();
    configUI();
}

void LineTip_Q::configUI()
{
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(12));
    const double labelW = std::ceil(fm.horizontalAdvance(m_text)) + 15;
    m_tipBg = QRectF(6, 0, labelW, kTipH);
    configLineUI();
}

void LineTip_Q::configLineUI()
{
    const double t = m_highlight ? 2 : 1;
    // Centred vertically: in a strip 15 high the line starts at 7, or at 6.5 when highlighted. The
    // width stops at 0 if the tag fills the strip.
    m_line = QRectF(m_tipBg.right(), (height() - t) / 2, std::max(0.0, width() - m_tipBg.right()), t);
    update();
}

void LineTip_Q::setShowHighlight(bool highlight)
{
    m_highlight = highlight;
    configLineUI();
}

void LineTip_Q::clickBg()
{
    setShowHighlight(!m_highlight);
    if (m_clickBlock && m_hold) m_clickBlock(m_highlight, m_hold, m_tipTyp);
}

void LineTip_Q::changeThemeColor()
{
    m_colors = QuickMarkStyle::colors();
    setTipTyp(m_tipTyp);
}

void LineTip_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_highlight ? 1.0 : 0.8);
    if (!m_pattern.isNull()) p.fillRect(m_line, QBrush(m_pattern));
    else p.fillRect(m_line, color());
    QPainterPath tag;
    tag.addRoundedRect(m_tipBg, 3, 3);
    p.fillPath(tag, color());
    p.setFont(NSFont_LT::lt_autoFont(12));
    p.setPen(DayNightThemeManager::sharedData().White_Title());
    p.drawText(m_tipBg, Qt::AlignCenter, m_text);
}

// Accepting the press makes Qt send the matching release to this widget.
void LineTip_Q::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LineTip_Q::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clickBg();
}
