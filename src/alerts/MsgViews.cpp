/*
 * Implements the five tabs on top of the paged list. Templates keep the typed records and build
 * the card rows of the market, trade and system tabs, while the notices and mail tabs share a pane
 * with a title list at the left and the selected record's page at the right. Replies reach the
 * records through takePage, and the table then asks for rows through viewOfRecord, which fills a
 * reused or new cell. Clicks come back through each cell's bgBlock: a system message acts by its
 * type, a pane row becomes the selection. The pane selects its first row by itself once records
 * have come.
 */
#include "alerts/MsgViews.h"
#include "foundation/Shorthands.h"

#include "alerts/MsgCardCell.h"
#include "alerts/MsgMoMail.h"
#include "alerts/MsgMoMarket.h"
#include "alerts/MsgMoMessage.h"
#include "alerts/MsgMoNotice.h"
#include "alerts/MsgMoTrade.h"
#include "alerts/MsgWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/EmptyCell.h"
#include "ui/LTTableView.h"
#include "web/BaseWebView.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
QString css(const QColor& c) { return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF()); }

// A row of the notices and mail lists: title, time and the selected or hovered card colour.
class MsgPaneCell final : public LTBaseTableRow {
public:
    explicit MsgPaneCell(QWidget* parent = nullptr) : LTBaseTableRow(parent)
    {
        identifier = QStringLiteral("MsgPaneCell");
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }
    // Measures the wrapped title with the font, width and wrapping that paintEvent draws it with;
    // if one changes alone, rows cut their titles or leave gaps. The very tall rectangle leaves
    // the number of lines open.
    static double titleH(const QString& title)
    {
        const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
        return std::ceil(fm.boundingRect(QRectF(0, 0, 156, 1e6), Qt::TextWordWrap, title).height());
    }
    // 10 above the title, 6 between title and time, 14 for the time and 8 below: a title 20 high
    // makes a row of 58.
    static double cellH(const QString& title) { return titleH(title) + 10 + 6 + 14 + 8; }

    QString title, time;
    bool sel = false;
    bool hover = false;
    std::function<void(qint64)> bgBlock;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool day = theme().isDay();
        const QColor normal = day ? theme().Medium_BG() : theme().White_MainBG();
        const QColor selected = day ? theme().White_MainBG() : QColor(0x26, 0x28, 0x2D);
        p.fillRect(rect(), sel || hover ? selected : normal);
        p.setFont(NSFont_LT::lt_autoFont(16));
        p.setPen(theme().Dark_Title());
        const double h = titleH(title);
        p.drawText(QRectF(12, 10, 156, h), Qt::TextWordWrap, title);
        p.setPen(theme().Light_Title());
        // The box is 4 higher than the 14 that cellH counts and takes them from the 8 below: with
        // a title 20 high it runs from 36 to 54 in a row of 58.
        p.drawText(QRectF(12, 10 + h + 6, 156, 14 + 4), Qt::AlignLeft | Qt::AlignVCenter, time);
        p.fillRect(QRectF(0, height() - 1, width(), 1), theme().Line_BG());
    }
    void enterEvent(QEnterEvent*) override
    {
        hover = true;
        update();
    }
    void leaveEvent(QEvent*) override
    {
        hover = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Passes the row the cell holds at the moment of the click, so no index has to be stored
        // when the cell is filled.
        if (event->button() == Qt::LeftButton && bgBlock) bgBlock(row());
    }
};
} // namespace

// ---------------------------------------------------------------- shared

template <class Record, class Base>
qsizetype MsgRecordsView<Record, Base>::takePage(const QVariantList& list, bool first)
{
    if (first) m_list.clear();
    const auto page = Record::objsWithList(list);
    m_list.append(page);
    // The base counts rows from its own number, so it has to follow every change of m_list. The
    // this-> is required because Base is a template parameter, and unqualified names are not
    // looked up in it.
    this->setCount(m_list.size());
    // The size of this page, not of the whole list: configDatas compares it with the page size to
    // see whether more may follow.
    return page.size();
}

template <class Record, class Cell>
MsgCardsView<Record, Cell>::MsgCardsView(const QRectF& frame, QWidget* parent, const QString& tableName, const QString& cellId)
    : MsgRecordsView<Record, MsgListView>(frame, parent), m_cellId(cellId)
{
    this->createTable(QRectF(0, 0, frame.width(), frame.height()));
    this->m_table->setObjectName(tableName);
}

template <class Record, class Cell>
double MsgCardsView<Record, Cell>::heightOfRecord(int row) const
{
    // Needs a row that is already in m_list, which holds because configDatas measures only after
    // takePage has appended the records.
    return Cell::cellH(*this->m_list.at(row));
}

template <class Record, class Cell>
Cell* MsgCardsView<Record, Cell>::cardOf(LTTableView* t, int row)
{
    auto* cell = dynamic_cast<Cell*>(t->makeViewWithIdentifier(m_cellId));
    if (!cell) {
        cell = new Cell(QRectF(0, 0, t->viewport()->width(), heightOfRecord(row)));
        // A new cell is given the id it is looked up by above; without it a later lookup by
        // m_cellId could not match this cell.
        cell->identifier = m_cellId;
    }
    // Done for new and reused cells alike, since a reused one still holds the record of another
    // row.
    cell->bindData(this->m_list.at(row));
    return cell;
}

template <class Record, class Cell>
LTBaseTableRow* MsgCardsView<Record, Cell>::viewOfRecord(LTTableView* t, int row)
{
    return cardOf(t, row);
}

template <class Record>
QString MsgPaneRecords<Record>::titleAt(int row) const
{
    // value() gives a null pointer for a row outside the list, so such a row yields an empty
    // title, where at() alone would need a valid index.
    return this->m_list.value(row) ? this->m_list.at(row)->title : QString();
}

template <class Record>
QString MsgPaneRecords<Record>::timeAt(int row) const
{
    return this->m_list.value(row) ? this->m_list.at(row)->time_fmt() : QString();
}

// The template bodies stand in this source file, so each combination used elsewhere has to be
// instantiated here; a new record type without its lines fails at link time.
template class MsgRecordsView<MsgMoMarket, MsgListView>;
template class MsgRecordsView<MsgMoTrade, MsgListView>;
template class MsgRecordsView<MsgMoMessage, MsgListView>;
template class MsgRecordsView<MsgMoNotice, MsgPaneView>;
template class MsgRecordsView<MsgMoMail, MsgPaneView>;
template class MsgCardsView<MsgMoMarket, MsgCellMarket>;
template class MsgCardsView<MsgMoTrade, MsgCellTrade>;
template class MsgCardsView<MsgMoMessage, MsgCellMessage>;
template class MsgPaneRecords<MsgMoNotice>;
template class MsgPaneRecords<MsgMoMail>;

// ---------------------------------------------------------------- market

MsgViewMarket::MsgViewMarket(const QRectF& frame, QWidget* parent)
    : MsgCardsView(frame, parent, QStringLiteral("MsgViewMarket_SC"), QStringLiteral("MsgCellMarket"))
{
}

void MsgViewMarket::request(qint64 page, std::function<void(const LTResponse&)> done) { RequestCenter::reqMsgListMarket(page, std::move(done)); }

// ---------------------------------------------------------------- trade

MsgViewTrade::MsgViewTrade(const QRectF& frame, QWidget* parent)
    : MsgCardsView(frame, parent, QStringLiteral("MsgViewTrade_SC"), QStringLiteral("MsgCellTrade"))
{
}

void MsgViewTrade::request(qint64 page, std::function<void(const LTResponse&)> done) { RequestCenter::reqMsgListTrade(page, std::move(done)); }

// ---------------------------------------------------------------- system

MsgViewMessage::MsgViewMessage(const QRectF& frame, QWidget* parent)
    : MsgCardsView(frame, parent, QStringLiteral("MsgViewMessage_SC"), QStringLiteral("MsgCellMessage"))
{
}

void MsgViewMessage::request(qint64 page, std::function<void(const LTResponse&)> done) { RequestCenter::reqMsgListMessage(page, std::move(done)); }
LTBaseTableRow* MsgViewMessage::viewOfRecord(LTTableView* t, int row)
{
    auto* cell = cardOf(t, row);
    // Set on every fill, because a reused cell would otherwise report the row it had before.
    cell->setIdx(row);
    QPointer<MsgListView> self(this);
    // The cell may outlive the view, so the callback holds a guarded pointer that turns null when
    // the view is destroyed. The downcast holds because the pointer was made from this very class.
    cell->bgBlock = [self](qint64 idx) {
        auto* view = static_cast<MsgViewMessage*>(self.data());
        // The list may have become shorter since the cell was filled: if a reload leaves 7
        // records, a click that still carries index 12 is ignored.
        if (view && idx >= 0 && idx < view->list().size()) view->clickCell(view->list().at(idx), idx);
    };
    return cell;
}

void MsgViewMessage::clickCell(const std::shared_ptr<MsgMoMessage>& mo, qint64)
{
    if (!mo) return;
    // Types 5 and 9 are decided before the url is looked at, so a link in such a message is not
    // opened. Types 1 and 2 have no branch of their own and follow their url like the rest.
    if (mo->type == 5) {
        WindowCenter::showWalletInfoWindow();
    } else if (mo->type == 9) {
        NotificationCenter::defaultCenter().post(NFCK_ShowTabQuickDeal);
    } else if (NSString_LTABStr::lt_notemptyString(mo->url)) {
        const QString url = mo->url.trimmed();
        // In-app links go to the link handler; anything else opens only as an http or https page.
        if (SchemeCenter::isZMScheme(url)) SchemeCenter::schemeWithStr(url);
        else WindowCenter::webWindowWithUrl(url, QString());
    }
    // Comes last, after the action has been started, and applies to every type, even to a message
    // with no link.
    if (mo->closeDialog) MsgWindow::shutWindow();
}

// ---------------------------------------------------------------- panes

MsgPaneView::MsgPaneView(const QRectF& frame, QWidget* parent) : MsgListView(frame, parent)
{
    setAutoFillBackground(true);
    // The object is already a MsgPaneView here, so the virtual tableBackground() called inside
    // gives the pane's own colour.
    createTable(QRectF(0, 0, kListW, frame.height()));
    m_webBox = new QWidget(this);
    m_webBox->setObjectName(QStringLiteral("MsgWebBox"));
    m_webBox->setAttribute(Qt::WA_StyledBackground);
    m_webTitLab = new QLabel(m_webBox);
    m_webTitLab->setWordWrap(true);
    m_webTitLab->setFont(NSFont_LT::lt_autoMediumFontSize(20));
    m_line = new QWidget(m_webBox);
    m_line->setAttribute(Qt::WA_StyledBackground);
    // The size is a placeholder; layoutPane at the end of the constructor sets the real one.
    m_webView = new BaseWebView(QRectF(12, 0, 10, 10), m_webBox);
    // Must come after the box, title and line exist, since it styles all three.
    configWebTheme();
    layoutPane();
}

void MsgPaneView::configWebTheme()
{
    // By day the pane is white around the page; at night the page is dark (it is told the theme),
    // so the tab and the pane take the night background around it rather than framing it in white.
    const bool day = theme().isDay();
    const QColor bg = day ? QColor(Qt::white) : theme().White_MainBG();
    const QColor border = day ? QColor(0xDE, 0xE2, 0xEB) : theme().Line_BG();
    const QColor title = day ? QColor(0x0C, 0x14, 0x2C) : theme().Dark_Title();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bg);
    setPalette(pal);
    // The selector ties the border to the box by its object name; without it the child widgets
    // would take the border as well. The name must match the one set in the constructor.
    m_webBox->setStyleSheet(QStringLiteral("#MsgWebBox { background: %1; border: 1px solid %2; border-radius: 3px; }").arg(css(bg), css(border)));
    m_webTitLab->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(css(title), css(bg)));
    m_line->setStyleSheet(QStringLiteral("background: %1;").arg(css(border)));
}

void MsgPaneView::resizeEvent(QResizeEvent* event)
{
    MsgListView::resizeEvent(event);
    // The list keeps its fixed width, so a resize changes only its height and the pane beside it.
    m_table->setGeometry(QRectF(0, 0, kListW, height()).toRect());
    layoutPane();
}

void MsgPaneView::layoutPane()
{
    // The box keeps 12 free on every side of the area right of the list: a view kListW + 500 wide
    // gives a box of 476 and texts of 452. The lower bound of 0 keeps a very small view from
    // producing negative sizes.
    const QRectF box(kListW + 12, 12, std::max(0.0, width() - kListW - 24), std::max(0.0, height() - 24.0));
    m_webBox->setGeometry(box.toRect());
    const double tw = std::max(0.0, box.width() - 24);
    const QFontMetricsF fm(m_webTitLab->font());
    // The title's height decides where the line and the page go, so this layout has to run again
    // whenever the title changes.
    const double th = std::ceil(fm.boundingRect(QRectF(0, 0, tw, 1e6), Qt::TextWordWrap, m_webTitLab->text()).height());
    m_webTitLab->setGeometry(QRectF(12, 14, tw, th).toRect());
    m_line->setGeometry(QRectF(12, 14 + th + 13, tw, 1).toRect());
    // Directly below the line: a title 24 high puts the line at 51 and the page at 52.
    const double webY = 14 + th + 14;
    m_webView->setGeometry(QRectF(12, webY, tw, std::max(0.0, box.height() - webY)).toRect());
    if (m_emptyBig) m_emptyBig->setGeometry(rect());
}

double MsgPaneView::heightOfRecord(int row) const { return MsgPaneCell::cellH(titleAt(row)); }

LTBaseTableRow* MsgPaneView::viewOfRecord(LTTableView* t, int row)
{
    auto* cell = dynamic_cast<MsgPaneCell*>(t->makeViewWithIdentifier(QStringLiteral("MsgPaneCell")));
    if (!cell) cell = new MsgPaneCell;
    // Resized on every fill, because a reused cell may come from a title with a different number
    // of lines. The height is a whole number already, so the cast loses nothing.
    cell->resize(int(kListW), int(heightOfRecord(row)));
    cell->title = titleAt(row);
    cell->time = timeAt(row);
    cell->sel = m_hasCur && row == m_curIdx;
    QPointer<MsgListView> self(this);
    cell->bgBlock = [self](qint64 idx) {
        if (self) static_cast<MsgPaneView*>(self.data())->configSelIdx(idx);
    };
    cell->update();
    return cell;
}

void MsgPaneView::configSelIdx(qint64 idx)
{
    // Also covers an empty list, where no index is valid.
    if (idx < 0 || idx >= count()) return;
    m_curIdx = idx;
    m_hasCur = true;
    m_webTitLab->setText(titleAt(int(idx)));
    // Only after setText, since the layout measures the label's current text.
    layoutPane();
    m_shownUrl = urlAt(int(idx));
    m_webView->setUrl(m_shownUrl);
    // Moves the highlight: the rows are filled again, and viewOfRecord compares each with the new
    // m_curIdx.
    m_table->reloadData();
}

QString MsgPaneView::shownTitle() const { return m_webTitLab->text(); }

void MsgPaneView::afterReply()
{
    // Opens the first record once. Afterwards m_hasCur is set, so the reply for page 2 leaves the
    // reader's page open.
    if (!m_hasCur && count() > 0) configSelIdx(0);
    configEmptyCell();
}

// isHidden() tells whether the cell itself was hidden; isVisible() would also be false while the
// whole tab is not on screen.
bool MsgPaneView::emptyShown() const { return m_emptyBig && !m_emptyBig->isHidden(); }

// Made on first need and brought up to date after each reply and theme change. It covers the list
// and the page pane together, unlike the empty row inside the table.
void MsgPaneView::configEmptyCell()
{
    if (!m_emptyBig) {
        m_emptyBig = new EmptyCell(QRectF(0, 0, width(), height()), this);
        m_emptyBig->setAutoFillBackground(true);
    }
    QPalette pal = m_emptyBig->palette();
    pal.setColor(QPalette::Window, theme().White_MainBG());
    m_emptyBig->setPalette(pal);
    m_emptyBig->setGeometry(rect());
    m_emptyBig->setIcon(theme().isDay() ? QStringLiteral("cy_empty") : QStringLiteral("b_cy_empty"));
    m_emptyBig->setMsg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")));
    // The count decides, not the success of the reply, so a first load that fails shows the empty
    // cell too.
    m_emptyBig->setVisible(count() == 0);
    // Puts it above the table and the web box, which are its siblings.
    m_emptyBig->raise();
}

QColor MsgPaneView::tableBackground() const { return theme().isDay() ? QColor(0xEE, 0xF0, 0xF5) : QColor(0x1E, 0x1F, 0x23); }

void MsgPaneView::changeThemeColor()
{
    MsgListView::changeThemeColor();
    configWebTheme();
    // Only when a reply has already made it: creating it here would announce an empty list before
    // anything was loaded.
    if (m_emptyBig) configEmptyCell();
}

MsgViewNotice::MsgViewNotice(const QRectF& frame, QWidget* parent) : MsgPaneRecords(frame, parent)
{
    // The table exists by now, because the MsgPaneView constructor has created it.
    m_table->setObjectName(QStringLiteral("MsgViewNotice_SC"));
}
void MsgViewNotice::request(qint64 page, std::function<void(const LTResponse&)> done) { RequestCenter::reqMsgListNotice(page, std::move(done)); }
QString MsgViewNotice::urlAt(int row) const { return m_list.value(row) ? m_list.at(row)->link : QString(); }

MsgViewMail::MsgViewMail(const QRectF& frame, QWidget* parent) : MsgPaneRecords(frame, parent)
{
    m_table->setObjectName(QStringLiteral("MsgViewMail_SC"));
}
void MsgViewMail::request(qint64 page, std::function<void(const LTResponse&)> done) { RequestCenter::reqMsgListMail(page, std::move(done)); }
// The only difference in content from the notices tab: a mail's page address is in url, a notice's
// in link. A row outside the list gives an empty string.
QString MsgViewMail::urlAt(int row) const { return m_list.value(row) ? m_list.at(row)->url : QString(); }
