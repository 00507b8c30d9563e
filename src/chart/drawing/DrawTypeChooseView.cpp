/*
 * Paints a list of icon and title rows and turns mouse positions into row indexes. The number of
 * titles sets both the height and the rows that can be hit, so reloadView must run after titles
 * change. Painting and hit testing share the same geometry: a 3 pixel margin, then rows of cellH.
 * A left press goes through rowAt to tapCell, which marks the row and reports it, while moves only
 * change the hover row.
 */
#include "chart/drawing/DrawTypeChooseView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "platform/Resources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

DrawTypeChooseView::DrawTypeChooseView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // Without tracking, move events arrive only while a button is held, and hovering would not
    // highlight rows.
    setMouseTracking(true);
}

void DrawTypeChooseView::bindIcons(const QStringList* newIcons, const QStringList* newTitles)
{
    if (newIcons) icons = *newIcons;
    if (newTitles) titles = *newTitles;
    reloadView();
}

void DrawTypeChooseView::setCurIdx(int idx)
{
    curIdx = idx;
    update();
}

void DrawTypeChooseView::reloadView()
{
    // The 6 is the top and bottom margin together: three titles give 3 * 36 + 6 = 114. An empty
    // list keeps the height of one row, 42.
    resize(width(), int(std::max<qsizetype>(titles.size(), 1) * cellH + 6));
    update();
}

int DrawTypeChooseView::rowAt(const QPointF& p) const
{
    if (titles.isEmpty() || p.x() < 0 || p.x() >= width()) return -1;
    const int row = int((p.y() - 3) / cellH);
    // The cast truncates towards zero, so y = 1 would also give row 0; the test against 3 keeps
    // the top margin out. With three rows, y = 40 gives row 1 and y = 111 gives 3, which is past
    // the end.
    return p.y() >= 3 && row < titles.size() ? row : -1;
}

QFont DrawTypeChooseView::titleFont() { return NSFont_LT::lt_autoFont(14); }

void DrawTypeChooseView::tapCell(int row)
{
    curIdx = row;
    update();
    // Called last, when curIdx already holds the new row, so the closure sees the updated choice.
    if (tapCellAction) tapCellAction(row);
}

void DrawTypeChooseView::paintEvent(QPaintEvent*)
{
    auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half pixel inset centres the 1 pixel outline on whole pixels and keeps it inside the
    // widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.fillPath(shape, theme.Top_BG());
    p.setPen(QPen(theme.Line_BG(), 1));
    p.drawPath(shape);
    p.setFont(titleFont());
    for (int i = 0; i < titles.size(); ++i) {
        const QRectF row(3, 3 + i * cellH, width() - 6, cellH);
        if (i == curIdx || i == m_hoverRow) {
            QPainterPath plate;
            plate.addRoundedRect(row.adjusted(0, 1, 0, -1), 3, 3);
            // The chosen row keeps its own colour even when the pointer is over it.
            p.fillPath(plate, i == curIdx ? theme.AreaBg() : theme.Light_BG());
        }
        // value() gives an empty name when there are fewer icons than titles, where indexing would
        // be out of range.
        const QString icon = icons.value(i);
        // Names with 5-1 or 5-2 are tinted green or red in both themes; other icons keep their own
        // colours by day and are tinted otherwise.
        QImage image = Resources::image(icon, devicePixelRatioF());
        if (icon.contains(QStringLiteral("5-1"))) image = NSImage_LT::lt_changeColor(image, theme.Green_Title());
        else if (icon.contains(QStringLiteral("5-2"))) image = NSImage_LT::lt_changeColor(image, theme.Red_Title());
        else if (!theme.isDay()) image = NSImage_LT::lt_changeColor(image, theme.Dark_Title());
        p.drawImage(QRectF(row.left() + 8, row.top() + 6, 24, 24), image);
        p.setPen(theme.Dark_Title());
        p.drawText(QRectF(row.left() + 40, row.top(), row.width() - 44, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titles[i]);
    }
}

void DrawTypeChooseView::mousePressEvent(QMouseEvent* event)
{
    // Right clicks do nothing.
    if (event->button() != Qt::LeftButton) return;
    const int row = rowAt(event->position());
    if (row >= 0) tapCell(row);
}

void DrawTypeChooseView::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position());
    if (row != m_hoverRow) {
        m_hoverRow = row;
        update();
    }
}

void DrawTypeChooseView::leaveEvent(QEvent*)
{
    m_hoverRow = -1;
    update();
}
