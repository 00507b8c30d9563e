#include "alerts/MarketAlertCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/WQLanguage.h"
#include "model/RemindMO.h"
#include "platform/Resources.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
QString themed(const QString& name) { return theme().isDay() ? name : QStringLiteral("B_") + name; }

// The side's picture in the side's colour, made once per picture and colour.
QPixmap sideMark(const QString& name, const QColor& color)
{
    static QHash<QString, QPixmap> made;
    const QString key = name + QLatin1Char('|') + color.name(QColor::HexArgb);
    auto it = made.find(key);
    if (it == made.end()) {
        const QPixmap plain = Resources::pixmap(name);
        QPixmap tinted = QPixmap::fromImage(NSImage_LT::lt_changeColor(plain.toImage(), color));
        tinted.setDevicePixelRatio(plain.devicePixelRatio());
        it = made.insert(key, tinted);
    }
    return *it;
}
} // namespace

MarketAlertCell::MarketAlertCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setGeometry(frame.toRect());
    identifier = QStringLiteral("MarketAlertCell");
    setMouseTracking(true);
}

void MarketAlertCell::bindData(const std::any& data)
{
    if (const auto* mo = std::any_cast<std::shared_ptr<RemindMO>>(&data)) bindData(*mo, row());
}

void MarketAlertCell::bindData(const std::shared_ptr<RemindMO>& mo, qint64 idx)
{
    m_mo = mo;
    m_idx = idx;
    update();
}

void MarketAlertCell::setBtnDisable(bool disable)
{
    m_disable = disable;
    update();
}

QString MarketAlertCell::sideText() const { return m_mo && m_mo->isSell() ? lsk("LSK_3_5") : lsk("LSK_3_4"); }
QString MarketAlertCell::priceText() const
{
    return QStringLiteral("%1    %2").arg(lsk("LSK_2_68"), m_mo ? m_mo->customizedProfit : QString());
}
QString MarketAlertCell::toleranceText() const
{
    return QStringLiteral("%1 %2 %3").arg(lsk("LSK_2_71"), m_mo ? m_mo->floatUpProfit : QString(), lsk("LSK_3_13"));
}
QString MarketAlertCell::expiryText() const
{
    return QStringLiteral("%1 %2").arg(lsk("LSK_3_62"), m_mo ? m_mo->expirationTime_ftm() : QString());
}
QRectF MarketAlertCell::expiryRect() const
{
    const double w = QFontMetricsF(NSFont_LT::lt_autoFont(15)).horizontalAdvance(expiryText()) + 9;
    return QRectF(width() - kLrMar - w, 28, w, 20);
}
QString MarketAlertCell::changeImage() const { return themed(m_disable ? QStringLiteral("MA_Change0") : QStringLiteral("MA_Change")); }
QString MarketAlertCell::deleteImage() const { return themed(m_disable ? QStringLiteral("MA_Delete0") : QStringLiteral("MA_Delete")); }

void MarketAlertCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().White_MainBG6());
    if (!m_mo) return;
    const QFont f16 = NSFont_LT::lt_autoFont(16), f15 = NSFont_LT::lt_autoFont(15);
    const QFontMetricsF fm16(f16);
    const bool sell = m_mo->isSell();
    const QColor sideColor = sell ? theme().Red_Title() : theme().Green_Title();
    const QString side = sideText();
    const double sideTextW = fm16.horizontalAdvance(side);
    p.setFont(f16);
    p.setPen(sideColor);
    p.drawText(QRectF(kLrMar, 8, sideTextW + 2, 20), Qt::AlignLeft | Qt::AlignVCenter, side);
    const QRectF mark(kLrMar + sideTextW + 2, 12, 12, 12);
    p.drawPixmap(mark.toRect(), sideMark(sell ? QStringLiteral("MA_Sell") : QStringLiteral("MA_Buy"), sideColor));
    const double sideW = sideTextW + 12 + 8;
    p.setPen(theme().Dark_Title());
    const QString price = priceText();
    p.drawText(QRectF(kLrMar + sideW + 8, 8, fm16.horizontalAdvance(price) + 15, 20), Qt::AlignLeft | Qt::AlignVCenter, price);
    p.setFont(f15);
    p.setPen(theme().Medium_Title());
    // The tolerance ends where the expiry begins, so the expiry's 9 points of lead stay between the
    // two: a longer text is drawn a step smaller, and what still does not fit is cut with "…".
    const QRectF expiry = expiryRect();
    const QRectF tolerance(kLrMar, 28, std::clamp(expiry.x() - kLrMar, 0.0, 173.0), 20);
    const QFont toleranceFont = NSFont_LT::steppedToFit(f15, toleranceText(), tolerance.width());
    p.setFont(toleranceFont);
    p.drawText(tolerance, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(toleranceFont).elidedText(toleranceText(), Qt::ElideRight, tolerance.width()));
    p.setFont(f15);
    p.drawText(expiry, Qt::AlignRight | Qt::AlignVCenter, expiryText());
    p.drawPixmap(changeRect().toRect(), Resources::pixmap(changeImage()));
    p.drawPixmap(deleteRect().toRect(), Resources::pixmap(deleteImage()));
    p.fillRect(QRectF(6, 53, width() - 12, 1), theme().Line_BG());
}

void MarketAlertCell::mouseMoveEvent(QMouseEvent* event)
{
    const bool over = !m_disable && (changeRect().adjusted(-3, -3, 3, 3).contains(event->position()) ||
                                     deleteRect().adjusted(-3, -3, 3, 3).contains(event->position()));
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MarketAlertCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_disable || !m_mo) return;
    if (changeRect().adjusted(-3, -3, 3, 3).contains(event->position())) {
        if (changeBlock) changeBlock(m_mo, m_idx);
    } else if (deleteRect().adjusted(-3, -3, 3, 3).contains(event->position())) {
        if (deleteBlock) deleteBlock(m_mo, m_idx);
    }
}
