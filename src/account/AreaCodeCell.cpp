/*
 * Draws one row of the calling-code list from values prepared beforehand. bindData stores the
 * record, its two texts and the match positions; selectConfig then compares that record with the
 * current choice, so it has to run after bindData. The list reuses rows, so both calls are
 * repeated whenever a row is filled. Entering and leaving with the pointer change just the box,
 * and painting reads the stored state.
 */
#include "account/AreaCodeCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/AreaMo.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kInset = 6;
constexpr double kBoxH = 30;
qsizetype firstMatch(const QString& text, const QString& search)
{
    // indexOf would report an empty search as found at 0; -1 keeps such a row uncoloured.
    if (search.isEmpty()) return -1;
    return text.indexOf(search, 0, Qt::CaseSensitive);
}
} // namespace

AreaCodeCell::AreaCodeCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setGeometry(frame.toRect());
    setRow(0);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    m_boxColor = DayNightThemeManager::sharedData().Lighter_BG();
}

void AreaCodeCell::bindData(const std::shared_ptr<AreaMo>& mo, const QString& searchText)
{
    m_mo = mo;
    m_search = searchText;
    // The match is looked up in the text with its "+", so "86" in "+86" is found at 1. Without a
    // code the text stays empty and no lone "+" is drawn.
    m_code = mo && !mo->telCode.isEmpty() ? QStringLiteral("+%1").arg(mo->telCode) : QString();
    m_city = mo ? mo->countryName : QString();
    m_codeMatch = firstMatch(m_code, m_search);
    m_cityMatch = firstMatch(m_city, m_search);
    update();
}

void AreaCodeCell::selectConfig(const std::shared_ptr<AreaMo>& current)
{
    // Compared by id and not by pointer, so the choice stays marked when the list has been loaded
    // again with new records.
    m_isSelect = current && m_mo && current->countryId == m_mo->countryId;
    const auto& t = DayNightThemeManager::sharedData();
    m_boxShown = m_isSelect;
    m_boxColor = m_isSelect ? t.Lighter_BG() : t.Line_BG();
    update();
}

void AreaCodeCell::tapAction()
{
    if (m_mo && tapCellAction) tapCellAction(m_mo);
}

void AreaCodeCell::enterEvent(QEnterEvent*)
{
    const auto& t = DayNightThemeManager::sharedData();
    m_boxShown = true;
    m_boxColor = t.isDay() && !m_isSelect ? t.Light_BG() : t.Lighter_BG();
    update();
}

void AreaCodeCell::leaveEvent(QEvent*)
{
    // The current choice keeps its box when the pointer leaves; other rows lose it.
    m_boxShown = m_isSelect;
    m_boxColor = DayNightThemeManager::sharedData().Lighter_BG();
    update();
}

void AreaCodeCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->position().y() <= kBoxH) tapAction();
}

// Draws up to three pieces, moving x on by the width of each. For "+86" with match 1 and search
// "86" that is a dark "+", a blue "86" and an empty rest. Right alignment measures the whole text
// first and then draws from left to right as well.
void AreaCodeCell::drawText(QPainter& p, const QRectF& r, const QString& text, qsizetype match, Qt::Alignment align)
{
    const auto& t = DayNightThemeManager::sharedData();
    const QFontMetricsF fm(p.font());
    double x = r.x();
    if (align & Qt::AlignRight) x = r.right() - fm.horizontalAdvance(text);
    // Centres the text's height in the rectangle: y 6, height 30, ascent 13 and descent 3 give a
    // baseline of 26.
    const double baseline = r.y() + (r.height() + fm.ascent() - fm.descent()) / 2;
    auto part = [&](const QString& s, const QColor& c) {
        p.setPen(c);
        p.drawText(QPointF(x, baseline), s);
        x += fm.horizontalAdvance(s);
    };
    if (match < 0) {
        part(text, t.Dark_Title());
        return;
    }
    part(text.left(match), t.Dark_Title());
    part(text.mid(match, m_search.size()), t.Blue_Title());
    part(text.mid(match + m_search.size()), t.Dark_Title());
}

void AreaCodeCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_boxShown) {
        QPainterPath box;
        box.addRoundedRect(QRectF(kInset, kInset, width() - 18, kBoxH), 3, 3);
        p.fillPath(box, m_boxColor);
    }
    // Set before drawText, which measures with the painter's font.
    p.setFont(NSFont_LT::lt_autoFont(14));
    drawText(p, QRectF(12, kInset, width() - 18, kBoxH), m_code, m_codeMatch, Qt::AlignLeft);
    // Ends at width - 18, which is 6 inside the box's right edge, just as the code starts 6 inside
    // its left edge.
    drawText(p, QRectF(48, kInset, width() - 66, kBoxH), m_city, m_cityMatch, Qt::AlignRight);
}
