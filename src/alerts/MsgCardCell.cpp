/*
 * Draws the message cards of three kinds on a common base, which paints the card, places the time
 * column and reports clicks. A row is measured by the static cellH of its kind before it is
 * painted, so the font sizes and offsets in cellH and paintEvent have to change together, or text
 * is cut off. bindData keeps a shared pointer and asks for a repaint; a cell without a message
 * paints just the empty card.
 */
#include "alerts/MsgCardCell.h"
#include "foundation/Shorthands.h"

#include "alerts/MsgMoMarket.h"
#include "alerts/MsgMoMessage.h"
#include "alerts/MsgMoTrade.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The height of a text wrapped at the width, in the font.
double textH(const QString& text, double size, double width = MsgCardCell::kTextW)
{
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(size));
    // The height of 1e6 leaves the width as the only limit, so the text wraps freely. Rounding up,
    // 43.2 to 44 for example, keeps the last line from being clipped.
    return std::ceil(fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height());
}
} // namespace

MsgCardCell::MsgCardCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent) { setGeometry(frame.toRect()); }

// y counts from the card's top, not the row's. The column ends 18 points inside the card's right
// edge, and the cash-out amount borrows its x.
QRectF MsgCardCell::timeRect(double y) const
{
    const QRectF card = cardRect();
    return QRectF(card.right() - 18 - kTimeW, card.y() + y, kTimeW, 20);
}

void MsgCardCell::paintCard(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    // The whole row is filled first, because the card's rounded corners and margins leave parts of
    // it uncovered.
    p.fillRect(rect(), theme().White_MainBG());
    QPainterPath card;
    card.addRoundedRect(cardRect().adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (theme().isDay()) {
        p.fillPath(card, Qt::white);
        p.setPen(QPen(theme().Line_BG(), 1));
        p.drawPath(card);
    } else {
        p.fillPath(card, QColor(0x26, 0x28, 0x2D));
    }
}

void MsgCardCell::mouseReleaseEvent(QMouseEvent* event)
{
    // An unset std::function throws when called, hence the test.
    if (event->button() == Qt::LeftButton && bgBlock) bgBlock(m_idx);
}

// ---------------------------------------------------------------- market

double MsgCellMarket::cellH(const MsgMoMarket& mo) { return textH(mo.content, 18) + 12 + 14 + 12; }

void MsgCellMarket::bindData(const std::shared_ptr<MsgMoMarket>& mo)
{
    m_mo = mo;
    update();
}

void MsgCellMarket::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCard(p);
    if (!m_mo) return;
    const QRectF card = cardRect();
    p.setFont(NSFont_LT::lt_autoFont(18));
    p.setPen(theme().Dark_Title());
    // The 12 above the text is the first term cellH adds: a text 50 tall gives a row of 50 + 12 +
    // 14 + 12 = 88.
    p.drawText(QRectF(card.x() + kLabx, card.y() + 12, kTextW, textH(m_mo->content, 18)), Qt::TextWordWrap, m_mo->content);
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.setPen(theme().Light_Title());
    p.drawText(timeRect(14), Qt::AlignRight | Qt::AlignVCenter, m_mo->time_fmt());
}

// ---------------------------------------------------------------- trade

double MsgCellTrade::cellH(const MsgMoTrade& mo) { return textH(mo.content, 16) + 42 + 14 + 12; }

void MsgCellTrade::bindData(const std::shared_ptr<MsgMoTrade>& mo)
{
    m_mo = mo;
    update();
}

// Without a message the colour is green, the same as for a result that isn't a loss.
QColor MsgCellTrade::plColor() const { return m_mo && m_mo->isLoss() ? theme().Red_Title() : theme().Green_Title(); }

void MsgCellTrade::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCard(p);
    if (!m_mo) return;
    const QRectF card = cardRect();
    const QFont f18 = NSFont_LT::lt_autoFont(18);
    p.setFont(f18);
    p.setPen(theme().Dark_Title());
    // The result starts right after the code, whatever its length: a code 60 wide puts it 72
    // points from the text's left edge.
    const double codeW = QFontMetricsF(f18).horizontalAdvance(m_mo->productCode) + 12;
    p.drawText(QRectF(card.x() + kLabx, card.y() + 15, codeW, 15 + 6), Qt::AlignLeft | Qt::AlignVCenter, m_mo->productCode);
    p.setPen(plColor());
    p.drawText(QRectF(card.x() + kLabx + codeW, card.y() + 15, 260, 15 + 6), Qt::AlignLeft | Qt::AlignVCenter, m_mo->pl_fmt());
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.setPen(theme().Light_Title());
    p.drawText(timeRect(17), Qt::AlignRight | Qt::AlignVCenter, m_mo->time_fmt());
    p.setPen(theme().Dark_Title());
    p.drawText(QRectF(card.x() + kLabx, card.y() + 42, kTextW, textH(m_mo->content, 16)), Qt::TextWordWrap, m_mo->content);
}

// ---------------------------------------------------------------- system

double MsgCellMessage::cellH(const MsgMoMessage& mo)
{
    // A cash-out row holds two texts: with content 24 tall and a cash-out line of 20 it is 24 + 9
    // + 8 + 20 + 8 + 12 = 81. Another message with the same content gets 24 + 64 = 88.
    if (mo.cashOutType()) return textH(mo.content, 18) + 9 + 8 + textH(mo.cashOutStr_fmt(), 16) + 8 + 12;
    return textH(mo.content, 18) + 26 + 26 + 12;
}

void MsgCellMessage::bindData(const std::shared_ptr<MsgMoMessage>& mo)
{
    m_mo = mo;
    setCursor(Qt::PointingHandCursor);
    update();
}

void MsgCellMessage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCard(p);
    if (!m_mo) return;
    const QRectF card = cardRect();
    const double contentY = m_mo->cashOutType() ? 9 : 26;
    const double contentH = textH(m_mo->content, 18);
    p.setFont(NSFont_LT::lt_autoFont(18));
    p.setPen(theme().Dark_Title());
    p.drawText(QRectF(card.x() + kLabx, card.y() + contentY, kTextW, contentH), Qt::TextWordWrap, m_mo->content);
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.setPen(theme().Light_Title());
    // The time sits on the content's first line: a cash-out message's content starts higher, and the
    // amount takes the place under the time.
    p.drawText(timeRect(contentY + 2), Qt::AlignRight | Qt::AlignVCenter, m_mo->time_fmt());
    if (!m_mo->cashOutType()) return;
    // Starts 8 points below the content, matching the second term in cellH: 9 + 24 + 8 puts it 41
    // below the card's top. Font and light pen are still those of the time.
    const double lineY = card.y() + contentY + contentH + 8;
    p.drawText(QRectF(card.x() + kLabx, lineY, kTextW, textH(m_mo->cashOutStr_fmt(), 16)), Qt::TextWordWrap, m_mo->cashOutStr_fmt());
    p.setPen(theme().Blue_Title());
    const QRectF amount(timeRect(0).x(), lineY, kTimeW, 20);
    p.drawText(amount, Qt::AlignRight | Qt::AlignVCenter, m_mo->cashOutAmount);
}
