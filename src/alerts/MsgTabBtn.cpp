/*
 * Draws a tab button by hand from its own state: the setters store a value and ask for a repaint,
 * and paintEvent lays out highlight, icon, text and badge. Selection and hover share one look, so
 * the selected icon and colour also appear under the mouse. The badge is decided by the number
 * parsed in setUnRead but shows the string as received.
 */
#include "alerts/MsgTabBtn.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "platform/Resources.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace {
constexpr double kIcon = 18, kIconY = 10, kBadgeH = 12;
} // namespace

MsgTabBtn::MsgTabBtn(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void MsgTabBtn::setText(const QString& text)
{
    // Kept in a member of its own; the base class's text is not set by this call.
    m_text = text;
    update();
}

void MsgTabBtn::setUnRead(const QString& count)
{
    m_unRead = count;
    // The leading digits count ("99+" reads as 99); anything else shows no badge.
    static const QRegularExpression kLeading(QStringLiteral("^\\s*(\\d+)"));
    const auto m = kLeading.match(count);
    // Nine digits at most are read, so the conversion cannot overflow, and the result is capped at
    // a million.
    m_badge = m.hasMatch() ? int(std::min<qint64>(m.captured(1).left(9).toLongLong(), 1'000'000)) : 0;
    update();
}

void MsgTabBtn::setSeled(bool selected)
{
    seled = selected;
    update();
}

QRectF MsgTabBtn::badgeRect() const
{
    // The same icon rectangle as in paintEvent; the two must change together or the badge leaves
    // the icon's corner. In a button 80 wide the icon spans 31 to 49 and the badge starts at x 44,
    // y 5.
    const QRectF icon((width() - kIcon) / 2, kIconY, kIcon, kIcon);
    double w = kBadgeH;
    // Measured from the received string, so "99+" gets room for its plus sign.
    if (m_badge >= 10) w = QFontMetricsF(NSFont_LT::lt_autoFont(9)).horizontalAdvance(m_unRead) + 9;
    return QRectF(icon.right() - 5, icon.top() - 5, w, kBadgeH);
}

void MsgTabBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool look = seled || m_hover;
    if (look) {
        QPainterPath hl;
        hl.addRoundedRect(QRectF(rect()).adjusted(6, 1, -6, -1), 2, 2);
        p.fillPath(hl, QColor(255, 255, 255, 26));
    }
    const QRectF icon((width() - kIcon) / 2, kIconY, kIcon, kIcon);
    p.drawPixmap(icon.toRect(), Resources::pixmap(look ? imgName_sel : imgName));
    p.setFont(NSFont_LT::lt_autoBoldFontSize(13));
    p.setPen(look ? textColor_sel : textColor);
    p.drawText(QRectF(6, icon.bottom() + 6, width() - 12, 27), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_text);
    if (m_badge < 1) return;
    const QRectF badge = badgeRect();
    QPainterPath pill;
    pill.addRoundedRect(badge, kBadgeH / 2, kBadgeH / 2);
    p.fillPath(pill, theme().Red_BG());
    p.setFont(NSFont_LT::lt_autoFont(9));
    p.setPen(theme().White_Title());
    p.drawText(badge, Qt::AlignCenter, m_unRead);
}

void MsgTabBtn::enterEvent(QEnterEvent*)
{
    m_hover = true;
    update();
}

void MsgTabBtn::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}
