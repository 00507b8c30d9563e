/*
 * Paints one row of the pending-order history, either the titles or a record. configHeaderData or
 * bindData fills m_texts, which is indexed by the Column value, while columnOrder decides the
 * order on screen; a change of trade mode therefore reorders columns without moving texts.
 * Painting, pointer tests and tooltips share the same widths and the scroll offset m_offset, so
 * they have to be changed together. The selection is not kept in the row but in LTPublicData, and
 * a click writes it there before announcing a reload.
 */
#include "records/GDHisCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"
#include "model/GDHisMO.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "records/RecordColumns.h"
#include "records/RecordKeySwitch.h"
#include "records/RecordToolTips.h"
#include "ui/NSView_SaveImg_MouseTip.h"

#include <QDebug>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {
// Text of spaces only also becomes a dash; other text is returned untrimmed.
QString orDash(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("-") : text; }
// Zero and negative times count as not set and show a dash.
QString timeText(qint64 t)
{
    return t > 0 ? NSString_LTABStr::stringFMD(QStringLiteral("dd/MM/yyyy HH:mm:ss"), double(t)) : QStringLiteral("-");
}
// The number of texts a row holds. It has to match the Column values, since bindData writes by
// index into a list filled to this length.
constexpr int kColumns = 14;
// The status tooltip shows only while the status column starts left of the last 54 visible points.
constexpr double kTipMargin = 54;
// An icon after a text takes 12 points and one before it.
constexpr double kIconRoom = 14;
} // namespace

// Both modes list the same 14 columns; the new mode moves Lot and TypeLevel ahead of OrderPrice
// and Offset.
QList<GDHisCell::Column> GDHisCell::columnOrder(bool isNewTradeMode)
{
    if (isNewTradeMode)
        return {Symbol, Direction, Lot, TypeLevel, OrderPrice, Offset, Margin, SL, TP, Commission, Expired, OrderID, Status, DealTime};
    return {Symbol, Direction, OrderPrice, Offset, Lot, TypeLevel, Margin, SL, TP, Commission, Expired, OrderID, Status, DealTime};
}

double GDHisCell::columnWidth(Column column)
{
    // Entries are looked up by int(column), so they must stand in the order of the Column values.
    // Two entries name two titles because those captions depend on the trade mode. Being static,
    // the table is built on the first call and shared by the rows.
    static RecordColumns::TitleRoom room{{74, {"LSK_3_39"}}, {93, {"LSK_3_41"}}, {87, {"LSK_3_32"}}, {83, {"LSK_3_99"}},
                                         {72, {"LSK_3_191", "LSK_3_8"}}, {86, {"LSK_3_184", "LSK_3_6"}}, {98, {"LSK_3_43"}},
                                         {72, {"LSK_3_47"}}, {72, {"LSK_3_46"}}, {93, {"LSK_3_49"}}, {150, {"LSK_3_100"}},
                                         {111, {"LSK_3_50"}}, {123, {"LSK_3_101"}}, {145, {"LSK_3_102"}}};
    return room.width(int(column));
}

double GDHisCell::rowWidth(bool isNewTradeMode) { return RecordColumns::rowWidth(columnOrder(isNewTradeMode), &columnWidth); }

// Measured from the start of the unscrolled row; subtract m_offset to get the place on screen.
double GDHisCell::columnX(Column column) const { return RecordColumns::left(columnOrder(m_isNewTradeMode), &columnWidth, column, 0.0); }

GDHisCell::GDHisCell(QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("Record_OrderHistory");
    setMouseTracking(true);
    m_isNewTradeMode = LTPublicData::sharedData().isNewTradeMode;
    // Gives each column an empty text, so the indexed writes in bindData and the reads while
    // painting find an element.
    for (int i = 0; i < kColumns; ++i) m_texts.append(QString());
}

GDHisCell::~GDHisCell()
{
    // The mouse tip is run by static calls and does not belong to this widget, so a row destroyed
    // while showing it has to take it down.
    if (m_showTip) NSView_SaveImg::hideMouseTip();
}

// Only the title row makes its texts again. A record row is repainted in the new order but keeps
// the TypeLevel text from its last binding; bindData produces the other form.
void GDHisCell::setIsNewTradeMode(bool isNewTradeMode)
{
    m_isNewTradeMode = isNewTradeMode;
    if (m_isTipCell) configHeaderData();
    update();
}

void GDHisCell::setOffsetX(double offset)
{
    if (m_offset == offset) return;
    m_offset = offset;
    update();
}

void GDHisCell::configHeaderData()
{
    m_isTipCell = true;
    // Dropping the record turns off selection, icons and the status tip for a row that showed an
    // entry before.
    m_mo = nullptr;
    m_canShowStatusTip = false;
    m_texts = {lsk("LSK_3_39"), lsk("LSK_3_41"), lsk("LSK_3_32"), lsk("LSK_3_99"),
               lsk(m_isNewTradeMode ? "LSK_3_191" : "LSK_3_8"), lsk(m_isNewTradeMode ? "LSK_3_184" : "LSK_3_6"),
               lsk("LSK_3_43"), lsk("LSK_3_47"), lsk("LSK_3_46"), lsk("LSK_3_49"), lsk("LSK_3_100"), lsk("LSK_3_50"),
               lsk("LSK_3_101"), lsk("LSK_3_102")};
    update();
}

void GDHisCell::bindData(const std::any& data)
{
    m_isTipCell = false;
    m_canShowStatusTip = false;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The content must
    // be exactly a shared_ptr to GDHisMO; anything else leaves the former record and texts.
    if (const auto* record = std::any_cast<std::shared_ptr<GDHisMO>>(&data)) bindData(*record);
}

void GDHisCell::bindData(const std::shared_ptr<GDHisMO>& r)
{
    m_isTipCell = false;
    m_canShowStatusTip = false;
    // An open tip tells the failure of the former record and must go before the row is reused.
    if (m_showTip) showStatusTip(false);
    // A null record keeps the former texts and record, with the status tip switched off.
    if (!r) return;
    m_mo = r;
    m_texts[Symbol] = orDash(r->productName);
    m_texts[Direction] = r->isSell() ? lsk("LSK_3_5") : lsk("LSK_3_4");
    m_texts[OrderPrice] = r->entrustPrice;
    m_texts[Offset] = r->offset + u' ' + lsk("LSK_3_13");
    m_texts[Lot] = r->orderNumber + lsk("LSK_3_9");
    // In the new mode the column shows leverage, so a lever of 100 reads "1:100"; otherwise it
    // shows the unit price followed by its unit.
    m_texts[TypeLevel] = m_isNewTradeMode ? QStringLiteral("1:%1").arg(r->lever) : r->unitPrice + lsk("LSK_3_7");
    const QString margin = r->buyMoney_ftm();
    m_texts[Margin] = margin.isEmpty() ? QStringLiteral("-  ") : QStringLiteral("$%1  ").arg(margin);
    m_texts[SL] = orDash(r->stopLoss);
    m_texts[TP] = orDash(r->stopProfit);
    m_texts[Commission] = r->fee.trimmed().isEmpty() ? QStringLiteral("$0.00") : u'$' + r->fee;
    m_texts[Expired] = timeText(r->expireTime);
    m_texts[OrderID] = orDash(r->orderNum);
    m_texts[Status] = r->statusStr.trimmed().isEmpty() ? QStringLiteral("-  ") : r->statusStr + QStringLiteral("  ");
    m_texts[DealTime] = timeText(r->entrustTime);
    // Only a failed entry gets the status tooltip; a row reused from a failed one has it cleared above.
    m_canShowStatusTip = r->isFailed();
    update();
}

QStringList GDHisCell::columnTexts() const { return RecordColumns::texts(columnOrder(m_isNewTradeMode), m_texts); }

// Compared with the shared selection on each call, so selecting another entry unselects this row
// at its next repaint.
bool GDHisCell::isSelCell() const { return m_mo && LTPublicData::sharedData().selPid_GdHis == m_mo->orderId; }

void GDHisCell::clickWithCount(int)
{
    auto& hub = LTPublicData::sharedData();
    hub.mouseLastClick = 112;
    // This and the click mark above it also happen for the title row; only the selection and
    // product change need a record.
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    if (m_isTipCell || !m_mo) return;
    hub.selPid_GdHis = m_mo->orderId;
    // Posted after the selection is stored, so rows that repaint in answer already see the new
    // one.
    NotificationCenter::defaultCenter().post(NFCK_RecordReload_GdHis);
    // History entries carry no prices: the hub's record keeps its own until the next quote.
    RecordKeySwitch::changeProduct(m_mo->code, QString(), QString(), true);
}

// Takes x in the row's own coordinates. With Status at 1200, an offset of 900 and a row 350 wide,
// the column starts at 300 on screen, beyond 350 - 54 = 296, so no tip shows; scrolled on to 910
// it starts at 290 and the tip can show.
void GDHisCell::mouseAtX(double x, const QPointF& mousePoint)
{
    if (m_isTipCell || !m_mo) return;
    const double left = columnX(Status) - m_offset;
    const bool inStatus = x > left && x < left + columnWidth(Status);
    const bool want = inStatus && m_mo->isFailed() && m_canShowStatusTip && left < width() - kTipMargin;
    if (want) showStatusTip(true, mousePoint);
    else if (m_showTip) showStatusTip(false);
}

void GDHisCell::showStatusTip(bool show, const QPointF& mousePoint)
{
    // Remembers that this row put up the tip, so that leaving, rebinding and destruction take down
    // only a tip of their own.
    m_showTip = show;
    if (show && m_mo) NSView_SaveImg::showMouseTip(m_mo->failReason, mousePoint);
    else NSView_SaveImg::hideMouseTip();
}

void GDHisCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(1);
}

void GDHisCell::mouseMoveEvent(QMouseEvent* event)
{
    // Rows without a failed entry stop here and never touch the mouse tip.
    if (m_isTipCell || !m_mo || !m_canShowStatusTip) return;
    mouseAtX(event->position().x(), NSView_SaveImg::mousePointWithEvent(*event));
}

void GDHisCell::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_hover = true;
    update();
}

void GDHisCell::leaveEvent(QEvent*)
{
    m_hover = false;
    if (m_showTip) showStatusTip(false);
    update();
}

// An empty name means no icon. shownText also asks this to reserve room beside the text, so a new
// icon here narrows its column's text as well.
QString GDHisCell::iconOf(Column c) const
{
    if (m_isTipCell || !m_mo) return QString();
    if (c == Direction) return QString::fromLatin1(m_mo->isSell() ? "OV_Sell" : "OV_Buy");
    if (c == Margin && m_mo->useJuan()) return QStringLiteral("OV_Icon0");
    if (c == Status && m_mo->isFailed()) return QStringLiteral("OV_Icon1");
    return QString();
}

double GDHisCell::seenColumnWidth(Column c) const
{
    const double w = columnWidth(c);
    // A row not laid out yet has no seen part to keep to.
    if (width() <= 0) return w;
    // Only the right edge counts. In a row 500 wide, a column of 98 starting at 450 on screen has
    // 50 points seen and one starting at 520 has none, while one starting at -60 still reports its
    // full 98.
    return std::clamp(width() - (columnX(c) - m_offset), 0.0, w);
}

bool GDHisCell::cutByEdge(Column c) const { return RecordColumns::cutByEdge(seenColumnWidth(c), columnWidth(c)); }

QString GDHisCell::shownText(Column c, const QFontMetricsF& fm) const
{
    // A column the view's edge cuts through shows no part of a text: whole columns only, in one size.
    if (cutByEdge(c)) return QString();
    return RecordColumns::fitted(fm, m_texts[c], columnWidth(c), iconOf(c).isEmpty() ? 0 : kIconRoom);
}

// Has to give the same text as painting, because cutTextAt uses it to tell which texts were cut.
QString GDHisCell::shownText(Column c) const
{
    if (cutByEdge(c)) return QString();
    if (m_isTipCell) return RecordColumns::titleShown(NSFont_LT::lt_autoFont(16), m_texts[c], columnWidth(c), kCellH);
    return shownText(c, QFontMetricsF(NSFont_LT::lt_autoFont(16)));
}

QString GDHisCell::cutTextAt(double x) const
{
    // Starting at -m_offset puts the columns where paintEvent draws them, so the pointer finds the
    // text it is really over.
    return RecordColumns::cutTextAt(columnOrder(m_isNewTradeMode), &columnWidth, m_texts, [this](Column c) { return shownText(c); },
                                    -m_offset, x, width());
}

// Events the tooltip helper does not take go on to the base row. While the status tip is up it is
// given an empty text, so the two do not compete.
bool GDHisCell::event(QEvent* event)
{
    // Over a failed entry's status the mouse tooltip tells the reason.
    return RecordToolTips::handle(this, event, [this](const QPointF& at) { return m_showTip ? QString() : cutTextAt(at.x()); })
           || LTBaseTableRow::event(event);
}

void GDHisCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool selected = !m_isTipCell && isSelCell();
    // The title colour wins over selection, and selection over hover.
    p.fillRect(rect(), m_isTipCell ? theme().White_MainBG() : selected ? theme().Medium_BG2() : m_hover ? theme().Light_BG() : theme().White_MainBG());
    p.setFont(NSFont_LT::lt_autoFont(16));
    const QFontMetricsF fm(p.font());
    const QString night = theme().isDay() ? QString() : QStringLiteral("B_");
    const QFont titleFont = !m_isTipCell ? p.font() : RecordColumns::rowTitleFont(p.font(), kCellH, [this](auto take) {
        for (Column c : columnOrder(m_isNewTradeMode)) take(m_texts[c], columnWidth(c));
    });
    double x = -m_offset;
    for (Column c : columnOrder(m_isNewTradeMode)) {
        const double w = columnWidth(c);
        // Columns wholly outside the row are skipped, yet x still advances below so that later
        // ones land in place.
        if (x + w > 0 && x < width() && !cutByEdge(c)) {
            const QRectF r(x, (kCellH - kLabH) / 2, w, kLabH);
            p.setPen(m_isTipCell ? theme().Medium_Title() : theme().Dark_Title2());
            const double seen = seenColumnWidth(c);
            if (m_isTipCell) {
                RecordColumns::drawTitle(p, titleFont, m_texts[c], x, w, kCellH, kLabH, titleFont.pixelSize());
                // The continue skips the step at the end of the loop, so x has to advance here or
                // the next title would be drawn over this one.
                x += w;
                continue;
            }
            const QString icon = iconOf(c);
            const double lower = c == Direction ? 3 : c == Margin ? 2 : 1;
            const QString shown = shownText(c, fm);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shown);
            if (!icon.isEmpty() && !shown.isEmpty()) {
                // The icon sits one point after the text, but is held back far enough from the
                // right end of the seen column that a long text cannot push it out.
                const double ix = x + std::min(fm.horizontalAdvance(shown) + 1, seen - RecordColumns::kGap - kIconRoom);
                p.drawPixmap(QRectF(ix, r.center().y() - 6 + lower / 2, 12, 12).toRect(), Resources::pixmap(night + icon));
            }
        }
        x += w;
    }
    p.fillRect(QRectF(0, height() - 1, width(), 1), theme().Line_BG());
    if (m_isTipCell) p.fillRect(QRectF(0, 0, width(), 1), theme().Line_BG());
}
