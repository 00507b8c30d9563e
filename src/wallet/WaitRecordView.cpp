/*
 * Fills a table from a list of records through callbacks and asks its owner for more rows near the
 * end of the list. The callbacks read the current list and type each time, so changing either
 * shows in the rows only after the table reloads. Scrolling and resizing both run the same end
 * check, which starts a single-shot timer; the owner's callback runs when that timer fires.
 */
#include "wallet/WaitRecordView.h"
#include "foundation/Shorthands.h"

#include "wallet/WaitRecordCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/WaitRecordMO.h"
#include "ui/EmptyCell.h"
#include "ui/LTTableView.h"
#include "ui/WQLabel.h"

#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {
// Heading keys indexed by the list type, 0 to 2.
const char* const kTitles[3] = {"LSK_18_21", "LSK_18_22", "LSK_18_23"};
} // namespace

WaitRecordView::WaitRecordView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    topView = new QWidget(this);
    titleLab = new WQLabel(QRectF(18, 0, frame.width() - 24, 30), topView);
    titleLab->setFont(NSFont_LT::lt_autoFont(18));
    titleLab->minH = 30;
    table = new LTTableView(this);
    table->setHeaderView(nullptr);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An empty list still reports one row, which carries the empty message. The height and view
    // callbacks must test for the same case, as list.at(row) would be out of range there.
    table->numberOfRows = [this] { return list.isEmpty() ? 1 : int(list.size()); };
    table->heightOfRow = [this](int) {
        // The empty row fills the viewport less 2, which keeps it from needing a scroll bar, and
        // is at least 1 high while the viewport has no size yet.
        return list.isEmpty() ? std::max(1.0, double(table->viewport()->height()) - 2) : WaitRecordCell::cellH();
    };
    table->viewForRow = [this](LTTableView* t, int row) -> LTBaseTableRow* {
        const double w = t->viewport()->width();
        if (list.isEmpty()) {
            auto* empty = qobject_cast<EmptyCell*>(t->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
            if (!empty) {
                empty = new EmptyCell(QRectF(0, 0, w, t->viewport()->height()));
                empty->identifier = QStringLiteral("EmptyCell");
            }
            empty->setMsg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_18_26")));
            empty->setTextColor(theme().Light_Title());
            empty->setIcon(theme().isDay() ? QStringLiteral("p_hold_empty") : QStringLiteral("p_hold_empty_b"));
            return empty;
        }
        auto* cell = qobject_cast<WaitRecordCell*>(t->makeViewWithIdentifier(QStringLiteral("WaitRecordCell")));
        if (!cell) cell = new WaitRecordCell;
        // Set before bindData, which picks the status text by type.
        cell->type = m_type;
        cell->bindData(list.at(row));
        return cell;
    };
    m_loadMore = new QTimer(this);
    m_loadMore->setSingleShot(true);
    m_loadMore->setInterval(kLoadMoreDelayMs);
    connect(m_loadMore, &QTimer::timeout, this, [this] { if (loadMoreAction) loadMoreAction(); });
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { visibleRectChanged(); });
    configSubsFrame();
    setType(0);
    changeThemeColor();
}

// A type outside 0 to 2 is stored and tagged but leaves the heading as it was. The rows are not
// bound again here, so they take a new type at the next reload, such as the one in setList.
void WaitRecordView::setType(qint64 type)
{
    m_type = type;
    if (type >= 0 && type < 3) titleLab->setText(WQLanguage::ltLocalizedStr(QLatin1String(kTitles[type])));
    NSView_SaveImg::setStringTag(table->viewport(), QStringLiteral("WaitRecordView_%1_SC").arg(type));
}

void WaitRecordView::setList(const QList<std::shared_ptr<WaitRecordMO>>& rows)
{
    list = rows;
    setType(m_type);
    table->reloadData();
}

bool WaitRecordView::loadMorePending() const { return m_loadMore->isActive(); }

// Treats the end as reached when at most about one row is left below the view. With a viewport 360
// high scrolled to 720, first is 10 and last is 10 + 5 + 1 = 16: a list of 20 rows does nothing,
// one of 16 starts the timer. A list short enough to fit also counts as being at its end.
void WaitRecordView::visibleRectChanged()
{
    const double y = table->verticalScrollBar()->value();
    const double h = table->viewport()->height();
    const qsizetype rows = list.size();
    const qsizetype first = std::max<qsizetype>(0, qsizetype(y / WaitRecordCell::cellH()));
    const qsizetype last = first + qsizetype(std::ceil(h / WaitRecordCell::cellH()) + 1);
    if (last < rows) return;
    // An empty list has no end to reach, so it never asks for more.
    if (rows - first <= 0) return;
    m_loadMore->start();  // restarting drops the pending call
}

// The heading takes the top 30 and the table the rest; sizes are held at 0 or above for a view
// smaller than that.
void WaitRecordView::configSubsFrame()
{
    const double w = width(), h = height();
    NSView_SaveImg::setFrame(topView, QRectF(0, 0, w, 30));
    NSView_SaveImg::setFrame(titleLab, QRectF(18, 0, std::max(0.0, w - 24), 30));
    NSView_SaveImg::setFrame(table, QRectF(0, 30, w, std::max(0.0, h - 30)));
}

void WaitRecordView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configSubsFrame();
    visibleRectChanged();
}

void WaitRecordView::changeLanguage()
{
    setType(m_type);
    // The rows are worded at binding: bound again now, not only when the records come again.
    table->reloadData();
}

void WaitRecordView::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(this, 4, theme().Line_BG(), 1);
    NSView_SaveImg::setLt_layerColor(topView, theme().isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x10, 0x11, 0x13));
    titleLab->setTextColor(theme().Dark_Title());
    NSView_SaveImg::setLt_layerColor(table, theme().White_MainBG());
    // The empty row gets its icon and text colour when it is built, so it has to be made again for
    // the new theme.
    table->reloadData();
}
