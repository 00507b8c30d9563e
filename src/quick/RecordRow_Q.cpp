/*
 * Paints a records row from a list of columns and a parallel list of cells, both in unscrolled
 * coordinates. The scroll offset is applied when painting and added back to the pointer's x when a
 * tip is looked up, so subclasses need not know about scrolling in either case. Column widths are
 * measured from the header titles in the row's font and cached per language and font. Whether a
 * column is drawn at all depends on the offset and the visible width.
 */
#include "quick/RecordRow_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "ui/NSView_SaveImg_MouseTip.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
QString themed(const QString& day) { return theme().isDay() ? day : QStringLiteral("B_") + day; }
} // namespace

RecordRow_Q::RecordRow_Q(QList<Column> columns, double lineW, QWidget* parent)
    : LTBaseTableRow(parent), m_columns(std::move(columns)), m_lineW(lineW)
{
    // Without tracking, Qt sends move events only while a button is held, and tips would not
    // follow a hovering pointer.
    setMouseTracking(true);
    resetCells();
}

// Keeps one cell per column, which paintEvent relies on when it indexes both lists with the same
// number. The default colour is read from the theme at this moment.
void RecordRow_Q::resetCells()
{
    m_cells = QList<Cell>(m_columns.size(), Cell{QString(), theme().Dark_Title2(), QString(), 0});
    m_cyIcon = Icon{};
    m_pipIcon = Icon{};
}

// Turns the row into a header. Surplus titles are dropped and columns without a title stay blank.
// Mouse events pass through to the widget beneath.
void RecordRow_Q::setHeaderTexts(const QStringList& titles)
{
    m_isTipCell = true;
    resetCells();
    for (qsizetype i = 0; i < m_cells.size() && i < titles.size(); ++i) {
        m_cells[i].text = titles.at(i);
        m_cells[i].color = theme().Medium_Title();
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    update();
}

void RecordRow_Q::setOffsetX(double offset)
{
    if (m_offset == offset) return;
    m_offset = offset;
    update();
}

// The early return matters because the table passes the same width again on each scroll step and
// layout, which would otherwise repaint the header.
void RecordRow_Q::setVisibleWidth(double width)
{
    if (m_visibleW == width) return;
    m_visibleW = width;
    update();
}

bool RecordRow_Q::columnShown(int column) const
{
    if (column < 0 || column >= m_columns.size()) return false;
    const Column& c = m_columns.at(column);
    const double visible = m_visibleW > 0 ? std::min(m_visibleW, double(width())) : width();
    // A column wider than the whole view can never be shown whole: it scrolls as it is.
    if (c.w > visible) return c.x + c.w > m_offset && c.x < m_offset + visible;
    // With offset 100 and 300 visible, a column from 320 to 400 is shown and one starting at 90 is
    // not. The half point of slack keeps a column flush with an edge from vanishing over a
    // fraction.
    return c.x >= m_offset - 0.5 && c.x + c.w <= m_offset + visible + 0.5;
}

double RecordRow_Q::textWidth(const QString& text) const { return QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(text); }

QFont RecordRow_Q::cellFont(int) const { return NSFont_LT::lt_autoFont(16); }

// Columns are never narrowed, and one without a title keeps its base width. With base columns (0,
// 50) and (60, 40), a first title 51.2 wide needs ceil(57.2) = 58, so the columns become (0, 58)
// and (68, 40).
QList<RecordRow_Q::Column> RecordRow_Q::fittedToTitles(const QList<Column>& base, const QStringList& titles)
{
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    QList<Column> fitted;
    fitted.reserve(base.size());
    double shift = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const Column& c = base.at(i);
        const double need = i < titles.size() ? std::ceil(fm.horizontalAdvance(titles.at(i)) + kTitleGap) : 0;
        const double w = std::max(c.w, need);
        fitted.append(Column{c.x + shift, w});
        shift += w - c.w;
    }
    return fitted;
}

QStringList RecordRow_Q::withAccountKinds(QStringList titles, int column)
{
    if (column < 0 || column >= titles.size()) return titles;
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    // Each pass compares with the title as already replaced, so the widest of the three texts
    // remains.
    for (const char* key : {"LSK_13_3", "LSK_13_2"}) {
        const QString kind = WQLanguage::ltLocalizedStr(QString::fromLatin1(key));
        if (fm.horizontalAdvance(kind) > fm.horizontalAdvance(titles.at(column))) titles[column] = kind;
    }
    return titles;
}

// Comparing the right ends of the last columns is enough, since each widening shifts the columns
// after it. Lists that are empty or differ in length give 0.
double RecordRow_Q::grownBy(const QList<Column>& base, const QList<Column>& fitted)
{
    if (base.isEmpty() || fitted.size() != base.size()) return 0;
    return (fitted.last().x + fitted.last().w) - (base.last().x + base.last().w);
}

RecordRow_Q::FittedColumns::FittedColumns(QList<Column> base, double minRowW, std::function<QStringList()> titles)
    : m_base(std::move(base)), m_minRowW(minRowW), m_titles(std::move(titles))
{
}

// The title closure is called here, not in the constructor, so the titles are fetched in the
// language then in force. The returned reference is to a member whose contents change at the next
// measuring.
const RecordRow_Q::FittedColumns::Measured& RecordRow_Q::FittedColumns::refreshed()
{
    const QString key = WQLanguage::curLanguage() + u'|' + NSFont_LT::lt_autoFont(16).key();
    if (key != m_measuredFor || m_measured.columns.isEmpty()) {
        m_measured.columns = fittedToTitles(m_base, m_titles());
        m_measured.rowW = m_minRowW + grownBy(m_base, m_measured.columns);
        m_measuredFor = key;
    }
    return m_measured;
}

void RecordRow_Q::setColumns(QList<Column> columns, double lineW)
{
    m_columns = std::move(columns);
    m_lineW = lineW;
    // With an unchanged column count the cells keep their texts and colours; otherwise they are
    // cleared and must be filled again.
    if (m_cells.size() != m_columns.size()) resetCells();
}

QString RecordRow_Q::shownText(int column) const
{
    if (column < 0 || column >= m_cells.size()) return QString();
    return QFontMetricsF(cellFont(column)).elidedText(m_cells.at(column).text, Qt::ElideRight, m_columns.at(column).w);
}

void RecordRow_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor bg = m_isTipCell ? theme().White_MainBG() : isSelectedRow() ? theme().Medium_BG2() : m_hover ? theme().Light_BG() : theme().White_MainBG();
    p.fillRect(rect(), bg);
    // From here to resetTransform drawing uses column coordinates; the background above and the
    // lines below use the widget's own.
    p.translate(-m_offset, 0);
    p.setFont(NSFont_LT::lt_autoFont(16));
    const QFontMetricsF fm(p.font());
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns.at(i);
        const Cell& cell = m_cells.at(i);
        if (!columnShown(int(i))) continue;
        const QRectF r(c.x, laby, c.w, labh);
        p.setPen(cell.color);
        if (m_isTipCell) p.setFont(cellFont(int(i)));
        const QString shown = shownText(int(i));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shown);
        if (!cell.imageAfter.isEmpty()) {
            // Placed after the text as drawn, so a shortened text pulls its image along.
            const double ix = c.x + fm.horizontalAdvance(shown);
            p.drawPixmap(QRectF(ix, r.center().y() - 6 + cell.imageDy, 12, 12).toRect(), Resources::pixmap(themed(cell.imageAfter)));
        }
    }
    for (const Icon* icon : {&m_cyIcon, &m_pipIcon}) {
        if (!icon->shown || icon->image.isEmpty()) continue;
        // An icon with column -1 is tied to no column and is drawn regardless of which ones are
        // shown.
        if (icon->column >= 0 && !columnShown(icon->column)) continue;
        // The voucher mark has one image for both themes.
        const QString name = icon->image == u"OV_Icon0" ? icon->image : themed(icon->image);
        p.drawPixmap(QRectF(icon->x + 3, laby + 3, 12, 12).toRect(), Resources::pixmap(name));
    }
    p.resetTransform();
    // The line ends where the scrolled row ends but at least fills the widget: 900 wide at offset
    // 200 leaves 700.
    const double lineW = std::max(m_lineW - m_offset, double(width()));
    p.fillRect(QRectF(0, height() - 1, lineW, 1), theme().Line_BG());
    if (m_isTipCell) p.fillRect(QRectF(0, 0, lineW, 1), theme().Line_BG());
}

void RecordRow_Q::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_hover = true;
    update();
}

void RecordRow_Q::leaveEvent(QEvent*)
{
    m_hover = false;
    m_tip.hide();
    update();
}

void RecordRow_Q::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isTipCell) return;
    // A tip only while the pointer is inside the view that holds the row (the table's width).
    const QWidget* holder = parentWidget();
    // The row can be wider than its parent, so the pointer is checked in the parent's coordinates.
    // Outside it, an empty tip is passed on.
    const double inHolder = holder ? holder->mapFromGlobal(event->globalPosition()).x() : event->position().x();
    const QString tip = holder && (inHolder < 0 || inHolder >= holder->width()) ? QString() : tipAtX(event->position().x() + m_offset);
    m_tip.follow(tip, *event);
}
