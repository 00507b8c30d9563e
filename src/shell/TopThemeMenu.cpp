/*
 * Draws a short list in a box on an otherwise empty view and turns clicks into row numbers. The
 * box is worked out afresh in contentRect from the titles, the row limit and the given rectangle,
 * and painting, hovering and clicking all start from that result, so they agree on where the rows
 * lie. A click inside the box goes through choose, which hides the menu before it calls
 * chooseAction; a click outside just hides it.
 */
#include "shell/TopThemeMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QFontMetricsF>
#include <QMouseEvent>

#include <cmath>
#include <QPainter>

TopThemeMenu::TopThemeMenu(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("TopThemeMenu"));
    // Without tracking, Qt sends moves only while a button is held, and the hover mark would not
    // follow the pointer.
    setMouseTracking(true);
    hide();
}

void TopThemeMenu::setDatas(const QStringList& titles)
{
    m_titles = titles;
    update();
}

void TopThemeMenu::configContentRect(const QRectF& rect)
{
    m_box = rect;
    update();
}

QRectF TopThemeMenu::contentRect() const
{
    const int rows = int(std::min<qsizetype>(m_titles.size(), m_maxCount));
    // At least the given width; wider for longer entries, growing to the left so the right edge stays.
    const QFontMetricsF fm(NSFont_LT::lt_fontSize(12));
    double textW = 0;
    for (const QString& t : m_titles) textW = std::max(textW, fm.horizontalAdvance(t));
    const double w = std::max(m_box.width(), std::ceil(textW) + 28);
    // Two rows give 2 * 32 + 8 = 72 points: 4 points of padding above and below the rows.
    return QRectF(m_box.right() - w, m_box.top(), w, rows * kRowH + 8);
}

void TopThemeMenu::show(bool show)
{
    setVisible(show);
    if (show) raise();
}

void TopThemeMenu::choose(int i)
{
    show(false);
    // A missing callback or a number outside the list closes the menu and does nothing more.
    if (chooseAction && i >= 0 && i < m_titles.size()) chooseAction(i);
}

void TopThemeMenu::paintEvent(QPaintEvent*)
{
    const auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = contentRect();
    for (int i = 3; i > 0; --i) {
        p.setPen(Qt::NoPen);
        // The largest ring comes first and is the faintest (alpha 14, then 28, then 42), so the
        // overlaps darken toward the box like a soft shadow.
        p.setBrush(QColor(0, 0, 0, 14 * (4 - i)));
        p.drawRoundedRect(box.adjusted(-i, -i + 2, i, i + 2), 6 + i, 6 + i);
    }
    p.setBrush(theme.White_MainBG());
    p.setPen(QPen(theme.MenuBorder(), 1));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setFont(NSFont_LT::lt_fontSize(12));
    for (int i = 0; i < std::min<qsizetype>(m_titles.size(), m_maxCount); ++i) {
        const QRectF row(box.left() + 4, box.top() + 4 + i * kRowH, box.width() - 8, kRowH);
        if (i == m_hover) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme.Light_BG());
            p.drawRoundedRect(row, 4, 4);
        }
        p.setPen(theme.Dark_Title());
        p.drawText(row.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, m_titles.at(i));
    }
}

void TopThemeMenu::mousePressEvent(QMouseEvent* event)
{
    const QRectF box = contentRect();
    if (!box.contains(event->position())) {
        show(false);
        return;
    }
    // A press 50 points below the top of the box gives (50 - 4) / 32, cut to row 1.
    choose(int((event->position().y() - box.top() - 4) / kRowH));
}

void TopThemeMenu::mouseMoveEvent(QMouseEvent* event)
{
    const QRectF box = contentRect();
    const int row = box.contains(event->position()) ? int((event->position().y() - box.top() - 4) / kRowH) : -1;
    if (row != m_hover) {
        m_hover = row;
        update();
    }
}
