#include "quick/SwithAccountMenuItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString textOf(const QVariantMap& d, const char* key) { return d.value(QLatin1String(key)).toString(); }
constexpr double kAccountW = 120, kPriceW = 188, kInvestW = 173;
} // namespace

SwithAccountMenuItem::SwithAccountMenuItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    bgColor = theme().Line_BG();
    selColor = theme().Light_BG();
    mouseColor = theme().Light_BG();
    setAttribute(Qt::WA_Hover);
}

void SwithAccountMenuItem::setIsSelected(bool selected)
{
    m_isSelected = selected;
    update();
}

void SwithAccountMenuItem::setDict(const QVariantMap& dict)
{
    m_dict = dict;
    update();
}

QColor SwithAccountMenuItem::currentBG() const { return m_hovered ? mouseColor : (m_isSelected ? selColor : bgColor); }

QString SwithAccountMenuItem::accountText() const { return textOf(m_dict, "accountTip"); }
QString SwithAccountMenuItem::priceText() const { return textOf(m_dict, "priceTip") + QStringLiteral("  ") + textOf(m_dict, "price"); }
QString SwithAccountMenuItem::investText() const { return textOf(m_dict, "investTip") + QStringLiteral("  ") + textOf(m_dict, "invest"); }

void SwithAccountMenuItem::changeThemeColor()
{
    bgColor = theme().Line_BG();
    selColor = theme().Light_BG();
    mouseColor = theme().Light_BG();
    update();
}

void SwithAccountMenuItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    event->accept();
    // The menu may rebuild its rows from the callback: nothing of this row is used after it.
    if (const auto block = menuItemBlock) block(m_tagIdx);
}

void SwithAccountMenuItem::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void SwithAccountMenuItem::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

void SwithAccountMenuItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(currentBG());
    p.drawRoundedRect(QRectF(rect()), 3, 3);
    const auto& t = theme();
    const QFont font = NSFont_LT::lt_autoFont(16);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double h = height();
    double x = mar;
    p.setPen(t.Medium2_Title());
    p.drawText(QRectF(x, 0, kAccountW, h), Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(accountText(), Qt::ElideRight, kAccountW));
    x += kAccountW + mar;
    // Caption, two blanks and the value; the caption in its own colour.
    // Caption, two blanks and the value; the caption in its own colour and shortened first.
    auto pair = [&](double w, const QString& tip, const QString& value, const QColor& tipColour) {
        const double valueW = std::min(w, fm.horizontalAdvance(value));
        const double leadW = std::max(0.0, w - valueW);
        const QString lead = fm.elidedText(tip + QStringLiteral("  "), Qt::ElideRight, leadW);
        p.setPen(tipColour);
        p.drawText(QRectF(x, 0, leadW, h), Qt::AlignLeft | Qt::AlignVCenter, lead);
        const double lw = std::min(leadW, fm.horizontalAdvance(lead));
        p.setPen(t.Medium2_Title());
        p.drawText(QRectF(x + lw, 0, std::max(0.0, w - lw), h), Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(value, Qt::ElideRight, std::max(0.0, w - lw)));
        x += w + mar;
    };
    pair(kPriceW, textOf(m_dict, "priceTip"), textOf(m_dict, "price"), t.Medium_Title());
    const bool demo = m_dict.value(QStringLiteral("typ")).toLongLong() == 1;
    // The row's button sits at its right end; the margin text stops short of it.
    const double investW = std::clamp(width() - x - 96 - 12 - mar, 0.0, kInvestW);
    pair(investW, textOf(m_dict, "investTip"), textOf(m_dict, "invest"), demo ? QColor(255, 118, 0) : t.Blue_Title());
}
