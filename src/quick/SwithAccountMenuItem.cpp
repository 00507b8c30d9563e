/*
 * Paints one row of the account menu from a map of texts and reports a left press by the row's
 * index. The menu first calls columnsFor over all its maps, then gives the same widths to each row
 * through setColumns, so the texts line up from row to row. The setters only store a value and ask
 * for a repaint; paintEvent reads the map and the widths afresh.
 */
#include "quick/SwithAccountMenuItem.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
QString textOf(const QVariantMap& d, const char* key) { return d.value(QLatin1String(key)).toString(); }
QFont textFont() { return NSFont_LT::lt_autoFont(16); }
// The space between the row's button and its right end.
constexpr double kBtnRightMar = 12;
} // namespace

// The defaults give 6 + 120 + 6 + 188 + 6 + 0 + 6 + 96 + 12 = 440.
double SwithAccountMenuItem::Columns::rowWidth() const { return mar + account + mar + price + mar + invest + mar + button + kBtnRightMar; }

// Starts from the default widths and only lets them grow. A name 130.2 wide makes its column 131 +
// 1 = 132, while one of 100 leaves it at 120; a button title 90.5 wide makes the button 91 + 12 =
// 103. The spare 1 keeps a text that just fits from being shortened when painted. The texts must
// be joined and set in the same font as in paintEvent, or the widths no longer match.
SwithAccountMenuItem::Columns SwithAccountMenuItem::columnsFor(const QVariantList& datas, const QFont& buttonFont, const QStringList& buttonTitles)
{
    Columns c;
    const QFontMetricsF fm(textFont());
    auto fit = [&](double& column, const QString& text) { column = std::max(column, std::ceil(fm.horizontalAdvance(text)) + 1); };
    for (const QVariant& v : datas) {
        const QVariantMap d = v.toMap();
        fit(c.account, textOf(d, "accountTip"));
        fit(c.price, textOf(d, "priceTip") + QStringLiteral("  ") + textOf(d, "price"));
        fit(c.invest, textOf(d, "investTip") + QStringLiteral("  ") + textOf(d, "invest"));
    }
    // A longer title keeps 6 points of room on each side.
    const QFontMetricsF bm(buttonFont);
    for (const QString& title : buttonTitles) c.button = std::max(c.button, std::ceil(bm.horizontalAdvance(title)) + 12);
    return c;
}

void SwithAccountMenuItem::setColumns(const Columns& columns)
{
    m_columns = columns;
    update();
}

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

// Hovering wins over selection, and selection over the plain background.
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
    // Accepting the press keeps it from reaching the menu behind, where a press closes the menu
    // without a choice.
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

// Lays the texts out from left to right with x as the running position, which pair moves on by its
// column and one margin. The balance must therefore be drawn before the stake margin.
void SwithAccountMenuItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(currentBG());
    p.drawRoundedRect(QRectF(rect()), 3, 3);
    const auto& t = theme();
    const QFont font = textFont();
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double h = height();
    double x = mar;
    p.setPen(t.Medium2_Title());
    p.drawText(QRectF(x, 0, m_columns.account, h), Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(accountText(), Qt::ElideRight, m_columns.account));
    x += m_columns.account + mar;
    // Caption, two blanks and the value; the caption in its own colour and shortened first.
    auto pair = [&](double w, const QString& tip, const QString& value, const QColor& tipColour) {
        // The value takes its room first and the caption gets the rest: in a column of 188, a
        // value 80 wide leaves 108 for the caption. Only a value wider than the whole column is
        // shortened itself.
        const double valueW = std::min(w, fm.horizontalAdvance(value));
        const double leadW = std::max(0.0, w - valueW);
        const QString lead = fm.elidedText(tip + QStringLiteral("  "), Qt::ElideRight, leadW);
        p.setPen(tipColour);
        p.drawText(QRectF(x, 0, leadW, h), Qt::AlignLeft | Qt::AlignVCenter, lead);
        const double lw = std::min(leadW, fm.horizontalAdvance(lead));
        p.setPen(t.Medium2_Title());
        // The value starts where the possibly shortened caption really ends, so a short caption
        // leaves no gap.
        p.drawText(QRectF(x + lw, 0, std::max(0.0, w - lw), h), Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(value, Qt::ElideRight, std::max(0.0, w - lw)));
        x += w + mar;
    };
    pair(m_columns.price, textOf(m_dict, "priceTip"), textOf(m_dict, "price"), t.Medium_Title());
    const bool demo = m_dict.value(QStringLiteral("typ")).toLongLong() == 1;
    // The row's button sits at its right end; the margin text stops short of it.
    const double investW = std::clamp(width() - x - m_columns.button - kBtnRightMar - mar, 0.0, std::max(kInvestW, m_columns.invest));
    // In a row 581 wide with default columns x is 326 by now, and 581 - 326 - 96 - 12 - 6 leaves
    // 141 for this text. The lower limit of 0 covers a row too narrow for it, and the upper one
    // never falls below kInvestW, which keeps the clamp's limits in order.
    pair(investW, textOf(m_dict, "investTip"), textOf(m_dict, "invest"), demo ? QColor(255, 118, 0) : t.Blue_Title());
}
