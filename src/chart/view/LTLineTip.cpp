/*
 * Draws one horizontal strip over the chart: a coloured tag, a line and, when expanded, a close
 * button. tipTyp selects the colour, layout and mouse behaviour: 0 and 1 are buy and sell
 * positions or copied orders, 2 and 3 alerts, 4 the current price, 5 and 6 the sell and buy
 * prices. A record setter chooses the type, builds the title and sizes the tag, and the close
 * button and line are placed from its right edge. A click flips showAll, after which configUI lays
 * the strip out and applies the stored record again. Changes reach the screen through refresh,
 * which compares look() with what was last painted.
 */
#include "chart/view/LTLineTip.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/RemindMO.h"
#include "net/TrackManager.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
// Room for the direction icon, used both in measuring the tag and in placing the text after it.
constexpr double kIconW = 10;
QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}
} // namespace

// m_colors is indexed by tipTyp, so the order of its seven entries has to match types 0 to 6.
LTLineTip::LTLineTip(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // Theme colours are read once, when the strip is made.
    m_colors = {theme().GreenA_Title(0.8), theme().RedA_Title(0.8), alpha(QColor(0x5A, 0x44, 0xE5), 0.8),
                alpha(QColor(0xFF, 0x6E, 0x00), 0.8), theme().BlueA_Title(0.6), theme().RedA_Title(0.8),
                theme().GreenA_Title(0.8)};
    m_sellLine = theme().Red_Title();
    m_buyLine = theme().Green_Title();
    setMouseTracking(true);
    showAll = false;
    configUI();
}

// A type beyond the table gives an invalid colour, and paintEvent then draws nothing.
QColor LTLineTip::tagColor() const { return tipTyp < m_colors.size() ? m_colors[tipTyp] : QColor(); }

// Changes the type without a new layout; the tag, close button and line stay where they are until
// a layout method runs.
void LTLineTip::setTipTyp(uint type)
{
    tipTyp = type;
    refresh();
}

void LTLineTip::setHoldMO(const std::shared_ptr<HoldMO>& hold)
{
    holdMO = hold;
    // A null record is stored, but the type, title and layout stay as they were.
    if (!hold) return;
    setTipTyp(hold->isSell() ? 1 : 0);
    if (showAll) {
        const QString caption = lsk(hold->isSell() ? "LSK_3_5" : "LSK_3_4");
        m_title = QStringLiteral("  %1 | %2 | %3").arg(caption, hold->weight + hold->unit, hold->profitLossStr());
        m_icon = true;
        // Icon and text are rounded up together, then padded: a text 70.4 wide gives 81 + 8 = 89.
        configLabW(std::ceil(kIconW + NSString_LTABStr::lt_advance(m_title, NSFont_LT::lt_autoFont(12))) + 8);
    } else {
        // Collapsed, the tag keeps the 18 pixel square set by configUI and shows the icon alone.
        m_title.clear();
        m_icon = true;
    }
    refresh();
}

void LTLineTip::setRemindMO(const std::shared_ptr<RemindMO>& remind)
{
    remindMO = remind;
    if (!remind) return;
    setTipTyp(remind->buyType == 1 ? 3 : 2);
    m_icon = false;
    if (showAll) {
        const QString caption = lsk(remind->buyType == 1 ? "LSK_3_5" : "LSK_3_4");
        m_title = WQLanguage::localizedStr(QStringLiteral("LSK_2_77"), {caption, remind->customizedProfit});
        const QFontMetricsF fm(NSFont_LT::lt_autoFont(12));
        configLabW(std::ceil(fm.horizontalAdvance(m_title)) + 15);
    } else {
        m_title.clear();
        // A collapsed alert has no tag, just its line, which must be placed again because it
        // starts at the tag's right edge.
        m_tag.setWidth(0);
        configLineUI();
    }
    refresh();
}

void LTLineTip::setCmo(const std::shared_ptr<CopyMo>& order)
{
    cmo = order;
    if (!order) return;
    setTipTyp(order->isSellType() ? 1 : 0);
    m_title = QStringLiteral("  %1 %2").arg(lsk(order->isSellType() ? "LSK_3_5" : "LSK_3_4"), order->price);
    m_icon = true;
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(12));
    // A copied order shows its price whether or not showAll is set, and has no close button. As
    // configUI applies the record last, this replaces the expanded layout made there.
    m_tag = QRectF(6, 0, std::ceil(kIconW + fm.horizontalAdvance(m_title)) + 8, 18);
    m_close = QRectF();
    m_line = QRectF(m_tag.right(), (height() - 1) / 2, width() - m_tag.right(), 1);
    refresh();
}

void LTLineTip::setTipText(const QString& text)
{
    tipText = text;
    m_title = text;
    m_icon = false;
    // A bid or ask tag widens to its price, so a five-decimal price is not cut.
    if (tipTyp == 5 || tipTyp == 6) {
        const QFontMetricsF fm(NSFont_LT::lt_autoFont(12));
        // Text 30 wide would need 38 and gets the minimum of 45; text 42 wide gets 50.
        m_tag.setWidth(std::max(45.0, std::ceil(fm.horizontalAdvance(text)) + 8));
        m_tag.setHeight(18);
        configLineUI();
    }
    refresh();
}

void LTLineTip::configFrame(const QRectF& frame)
{
    NSView_SaveImg::setFrame(this, frame);
    // The type 4 tag hangs on the right edge and moves with the width. The others start at the
    // left, so only the line is stretched; configUI would put a bid or ask tag back to 45 and lose
    // its measured width.
    if (tipTyp == 4) configUI();
    else configLineUI();
    refresh();
}

void LTLineTip::configUI()
{
    const double w = width(), h = height();
    m_close = QRectF();
    if (tipTyp == 5 || tipTyp == 6) {
        m_tag = QRectF(0, 0, 45, 18);
        // The line of these two types is placed by configLineUI, not here.
        return;
    }
    if (tipTyp == 4) {
        m_tag = QRectF(w - 60, 0, 60, 18);
        m_line = QRectF(0, (h - 1) / 2, w - 60, 1);
        return;
    }
    if (!showAll) {
        m_tag = QRectF(6, 0, 18, 18);
        if (tipTyp == 2 || tipTyp == 3) m_tag.setWidth(0);
        m_line = QRectF(m_tag.right(), (h - 1) / 2, w - m_tag.right(), 1);
    } else {
        // The 120 is a first width, replaced once applyRecord measures a title.
        m_tag = QRectF(6, 0, 120, 18);
        m_close = QRectF(m_tag.right() + 3, (h - 12) / 2, 12, 12);
        m_line = QRectF(m_close.right(), (h - 2) / 2, w - m_close.right(), 2);
    }
    applyRecord();
    refresh();
}

// One record is applied, a position before an alert before a copied order. The setters lay out
// through configLabW and configLineUI, not configUI, so this does not loop.
void LTLineTip::applyRecord()
{
    if (holdMO) setHoldMO(holdMO);
    else if (remindMO) setRemindMO(remindMO);
    else if (cmo) setCmo(cmo);
}

void LTLineTip::configLineUI()
{
    const double w = width(), h = height();
    // Expanded, the line starts after the close button, otherwise after the tag. Type 4 is left as
    // configUI placed it.
    if (tipTyp <= 3 && showAll) m_line = QRectF(m_close.right(), (h - 2) / 2, w - m_close.right(), 2);
    else if (tipTyp == 5 || tipTyp == 6) m_line = QRectF(m_tag.right(), (h - 1) / 2, w - m_tag.right(), 1);
    else if (tipTyp != 4) m_line = QRectF(m_tag.right(), (h - 1) / 2, w - m_tag.right(), 1);
}

void LTLineTip::configLabW(double wTag)
{
    const double w = width(), h = height();
    // The order matters, as each part starts from the one before: a tag at 6 with width 89 ends at
    // 95, the button spans 98 to 110 and the line starts at 110.
    m_tag.setWidth(wTag);
    m_close = QRectF(m_tag.right() + 3, (h - 12) / 2, 12, 12);
    m_line = QRectF(m_close.right(), (h - 2) / 2, w - m_close.right(), 2);
}

void LTLineTip::showNormal()
{
    showAll = false;
    configUI();
    QToolTip::hideText();
}

void LTLineTip::clickBg()
{
    if (tipTyp >= 4) return;
    if (remindMO) TrackManager::track(QStringLiteral("1_25_3"));
    else if (holdMO) TrackManager::track(QStringLiteral("1_25_1"));
    showAll = !showAll;
    // Rebuilds the title as well as the layout, since configUI applies the record again.
    configUI();
    QToolTip::hideText();
}

void LTLineTip::closeAction()
{
    // The owner's chain may open a notice or a confirmation and spin an event loop: a second press
    // meanwhile does nothing.
    if (m_closing) return;
    m_closing = true;
    // The strip has to outlive this callback, because its members are still used afterwards.
    if ((tipTyp == 0 || tipTyp == 1) && holdMO && closeHoldBlock) closeHoldBlock(holdMO);
    else if ((tipTyp == 2 || tipTyp == 3) && remindMO && closeRemindBlock) closeRemindBlock(remindMO);
    if (remindMO) TrackManager::track(QStringLiteral("1_25_4"));
    else if (holdMO) TrackManager::track(QStringLiteral("1_25_2"));
    m_closing = false;
}

bool LTLineTip::takesClicksAt(const QPointF& at) const
{
    // Current, sell and buy price lines take clicks only on their tag.
    if (tipTyp >= 4) return m_tag.contains(at);
    return true;
}

void LTLineTip::mousePressEvent(QMouseEvent* event)
{
    // A right click on a strip stays here and never reaches the chart under it.
    if (event->button() == Qt::RightButton) return event->accept();
    // An ignored press goes on to the parent widget, so the chart can take it beside a price tag.
    if (event->button() != Qt::LeftButton || !takesClicksAt(event->position())) return event->ignore();
    event->accept();
    // The hit area is 2 pixels larger on each side than the 12 pixel button. A press there is just
    // remembered; a press elsewhere toggles the strip at once.
    m_pressOnClose = showAll && !m_close.isEmpty() && m_close.adjusted(-2, -2, 2, 2).contains(event->position());
    if (!m_pressOnClose) clickBg();
}

void LTLineTip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    event->accept();
    // One press of the close button, one close: the release ends it, on the button.
    const bool onClose = m_pressOnClose && m_close.adjusted(-2, -2, 2, 2).contains(event->position());
    // Cleared before closeAction, which may run an event loop and let further mouse events in.
    m_pressOnClose = false;
    if (onClose) closeAction();
}

void LTLineTip::mouseMoveEvent(QMouseEvent* event)
{
    if ((tipTyp == 0 || tipTyp == 1) && showAll && m_close.contains(event->position()))
        QToolTip::showText(event->globalPosition().toPoint(), lsk("LSK_3_52"), this, m_close.toRect(), 10000);
    else QToolTip::hideText();
    // The crosshair under the strip keeps following the pointer.
    event->ignore();
}

void LTLineTip::leaveEvent(QEvent*) { QToolTip::hideText(); }

void LTLineTip::refresh()
{
    // Skips the repaint when the look is unchanged. Anything new that paintEvent draws from has to
    // be part of look(), or changing it will not request a repaint.
    if (!m_painted || *m_painted != look()) update();
}

void LTLineTip::paintEvent(QPaintEvent*)
{
    m_painted = look();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = tagColor();
    // The line: dotted for positions, alerts and the current price; solid for the sell and buy lines.
    if (!m_line.isEmpty() && color.isValid()) {
        QColor lineColor = tipTyp == 5 ? m_sellLine : tipTyp == 6 ? m_buyLine : color;
        // The tag colours are translucent; the line uses the same colour at full opacity.
        if (tipTyp < 5) lineColor.setAlphaF(1);
        QPen pen(lineColor, m_line.height());
        // Dash lengths count in pen widths: 3 pixels on a 1 pixel line, 6 on the 2 pixel line of
        // an expanded strip.
        if (tipTyp < 5) pen.setDashPattern({3, 3});
        p.setPen(pen);
        const double y = m_line.center().y();
        p.drawLine(QPointF(m_line.left(), y), QPointF(m_line.right(), y));
    }
    if (m_tag.width() > 0 && color.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(m_tag, 3, 3);
        double x = m_tag.left() + 4;
        if (m_icon) {
            // The direction icon: a triangle up for buy, down for sell.
            const bool down = tipTyp == 1;
            const double cx = m_title.isEmpty() ? m_tag.center().x() : x + kIconW / 2, cy = m_tag.center().y();
            QPainterPath tri;
            tri.moveTo(cx - 4, down ? cy - 2.5 : cy + 2.5);
            tri.lineTo(cx + 4, down ? cy - 2.5 : cy + 2.5);
            tri.lineTo(cx, down ? cy + 3 : cy - 3);
            tri.closeSubpath();
            p.setBrush(theme().White_Title());
            p.drawPath(tri);
            x += kIconW;
        }
        if (!m_title.isEmpty()) {
            p.setFont(NSFont_LT::lt_autoFont(12));
            p.setPen(theme().White_Title());
            const Qt::Alignment align = tipTyp >= 4 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
            // For a position tag from 6 to 95 the text starts at 20, after padding and icon, and
            // gets 73 pixels, enough for the 70.4 measured above.
            const QRectF text = tipTyp >= 4 ? m_tag : QRectF(x, 0, m_tag.right() - x - 2, m_tag.height());
            p.drawText(text, align | Qt::TextSingleLine, m_title);
        }
    }
    if (!m_close.isEmpty() && color.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(m_close);
        p.setPen(QPen(theme().White_Title(), 1.2, Qt::SolidLine, Qt::RoundCap));
        // An inset of 3.5 leaves a cross 5 pixels wide inside the 12 pixel circle.
        const QRectF c = m_close.adjusted(3.5, 3.5, -3.5, -3.5);
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
    }
}
