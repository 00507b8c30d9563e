/*
 * Paints one pending order, or the header row, as eleven text columns that scroll sideways beneath
 * an optional action column fixed at the right edge. bindData() and configHeaderData() fill
 * m_texts, and m_isTipCell records which of the two the row is. Painting and tooltips both start
 * from those texts and ask seenColumnWidth() how much of a column is uncovered, which decides font
 * size and cutting. An order row also follows its product's quotes, which refresh the margin while
 * it stays bound. The selected order is kept in the hub as selPid_Gd, so rows compare themselves
 * with it instead of storing a flag.
 */
#include "records/GuadanCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "records/RecordCellR.h"
#include "records/RecordColumns.h"
#include "records/RecordKeySwitch.h"
#include "records/RecordToolTips.h"

#include <QDebug>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {
QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }
// Indexes into m_texts and columnWidths(); a change of column order has to be made here, in both
// text-filling methods and in the width list alike.
constexpr int kSymbol = 0, kDirection = 1, kMargin = 4;
} // namespace

const QList<double>& GuadanCell::columnWidths()
{
    // Columns 2 and 3 name two titles, one for each trade mode, so the widths do not depend on the
    // mode. The listed numbers add up to 1062, the row's width as long as no title needs more
    // room.
    static RecordColumns::TitleRoom room{{74, {"LSK_3_39"}}, {93, {"LSK_3_41"}}, {86, {"LSK_3_191", "LSK_3_8"}},
                                         {96, {"LSK_3_184", "LSK_3_6"}}, {98, {"LSK_3_43"}}, {94, {"LSK_3_32"}},
                                         {131, {"LSK_3_65"}}, {72, {"LSK_3_47"}}, {72, {"LSK_3_46"}}, {135, {"LSK_3_62"}},
                                         {111, {"LSK_3_50"}}};
    static QList<double> widths;
    QList<double> now;
    for (int i = 0; i < 11; ++i) now.append(room.width(i));
    // Renewed only when the language changes them, so a caller's reference stays good meanwhile.
    if (now != widths) widths = now;
    return widths;
}

double GuadanCell::columnsWidth()
{
    double w = 0;
    for (double c : columnWidths()) w += c;
    return w;
}

GuadanCell::GuadanCell(QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("GuadanCell");
    setMouseTracking(true);
    m_isNewTradeMode = LTPublicData::sharedData().isNewTradeMode;
    m_bg = theme().White_MainBG();
    // bindData() assigns the texts by index, so all eleven entries must exist before the first
    // order arrives.
    for (int i = 0; i < 11; ++i) m_texts.append(QString());
}

// Creates the action column at most once. It is given the row's present content straight away,
// because an earlier bindData() or configHeaderData() could not reach a column that did not exist
// yet.
void GuadanCell::setHasActionColumn(bool has)
{
    if (has && !m_action) {
        m_action = new RecordCellR(1, this);
        m_action->setGeometry(int(width() - kActionW), 0, int(kActionW), int(kCellH));
        m_action->show();
        if (m_isTipCell) m_action->configHeaderData();
        else if (m_mo) m_action->bindData(QVariant::fromValue(m_mo));
    }
}

// Has an effect only once the action column exists, so setHasActionColumn(true) has to come first.
void GuadanCell::setShowInWindow(bool showInWindow)
{
    if (m_action) {
        m_action->setShowInWindow(showInWindow);
        m_action->setHideFull(showInWindow);
    }
}

void GuadanCell::setOffsetX(double offset)
{
    if (m_offset == offset) return;
    m_offset = offset;
    update();
}

void GuadanCell::resizeEvent(QResizeEvent*)
{
    // The action column is placed from the right edge and ignores m_offset, so it stays put while
    // the other columns scroll.
    if (m_action) m_action->setGeometry(int(width() - kActionW), 0, int(kActionW), int(kCellH));
}

void GuadanCell::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    m_cellw = rect.width();
}

void GuadanCell::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for another type, so foreign data leaves the row
    // unchanged instead of throwing.
    if (const auto* order = std::any_cast<std::shared_ptr<GuadanMO>>(&data)) bindData(*order);
}

void GuadanCell::bindData(const std::shared_ptr<GuadanMO>& order)
{
    if (!order) return;
    m_isTipCell = false;
    // Must be set before configDirection() and configIcons(), which read the order from m_mo.
    m_mo = order;
    m_texts[0] = orDash(order->code);
    configDirection();
    m_texts[2] = QStringLiteral("%1%2").arg(order->orderNumber, lsk("LSK_3_9"));
    // The new mode shows the leverage, for example "1:100" for a lever of 100; the other mode
    // shows the unit price followed by a translated word.
    m_texts[3] = m_isNewTradeMode ? QStringLiteral("1:%1").arg(order->lever) : order->unitPrice + lsk("LSK_3_7");
    configIcons();
    m_texts[5] = orDash(order->entrustPrice);
    m_texts[6] = order->entrustTime.isEmpty() ? QStringLiteral("-") : order->entrustTime_ftm();
    m_texts[7] = orDash(order->stopLoss);
    m_texts[8] = orDash(order->stopProfit);
    m_texts[9] = order->expireTime.isEmpty() ? QStringLiteral("-")
                                             : NSString_LTABStr::stringFMD(QStringLiteral("dd/MM/yyyy HH:mm"), order->expireTime.toDouble());
    m_texts[10] = order->orderNum;
    if (m_action) m_action->bindData(QVariant::fromValue(order));
    // A quote updates the shared order object itself, so other holders of the order see the new
    // values too. Of the texts only the margin is then rebuilt, together with the voucher flag;
    // the rest keep what bindData() wrote.
    m_quotes.observe(this, order->code, [this](const std::shared_ptr<QuotationMO>& quote) {
        if (!m_mo || !quote) return;
        m_mo->reloadGuadanMoWithMo(*quote);
        configIcons();
        update();
    });
    checkShowBgColor();
    update();
}

void GuadanCell::configDirection()
{
    m_texts[kDirection] = m_mo->isSell() ? lsk("LSK_3_5") : lsk("LSK_3_4");
}

void GuadanCell::configIcons()
{
    // The two trailing spaces are part of the measured text and leave the gap before the voucher
    // icon, which paintEvent() places without any extra distance.
    m_texts[kMargin] = QStringLiteral("$%1  ").arg(m_mo->buyMoney_ftm());
    m_voucher = m_mo->isJuan != 0;
}

void GuadanCell::configHeaderData()
{
    m_isTipCell = true;
    m_mo = nullptr;
    // A quote arriving later would write a margin over the title in column 4, so the subscription
    // ends along with the order.
    m_quotes.stop();
    m_voucher = false;
    headerTexts();
    if (m_action) m_action->configHeaderData();
    m_bg = theme().White_MainBG();
    update();
}

void GuadanCell::headerTexts()
{
    m_texts = {lsk("LSK_3_39"), lsk("LSK_3_41"), lsk(m_isNewTradeMode ? "LSK_3_191" : "LSK_3_8"),
               lsk(m_isNewTradeMode ? "LSK_3_184" : "LSK_3_6"), lsk("LSK_3_43"), lsk("LSK_3_32"), lsk("LSK_3_65"),
               lsk("LSK_3_47"), lsk("LSK_3_46"), lsk("LSK_3_62"), lsk("LSK_3_50")};
}

void GuadanCell::setIsNewTradeMode(bool isNewTradeMode)
{
    if (m_isNewTradeMode == isNewTradeMode) return;
    m_isNewTradeMode = isNewTradeMode;
    if (m_isTipCell) headerTexts();
    else if (m_mo) bindData(m_mo);
    update();
}

bool GuadanCell::isSelCell() const { return m_mo && LTPublicData::sharedData().selPid_Gd == m_mo->orderId; }

void GuadanCell::checkShowBgColor()
{
    m_bg = isSelCell() ? theme().Medium_BG2() : theme().White_MainBG();
    update();
}

void GuadanCell::selectCell()
{
    // The id is written before the post, so rows that check themselves in answer to it already
    // compare with the new selection.
    LTPublicData::sharedData().selPid_Gd = m_mo->orderId;
    NotificationCenter::defaultCenter().post(NFCK_RecordReload_Gd);
}

void GuadanCell::clickWithCount(int count)
{
    // Comes before the header check, so a click on the header also marks this list as the last one
    // clicked and hides the open chooser.
    LTPublicData::sharedData().mouseLastClick = 110;
    qInfo().noquote() << "MouseLastClick_Record_Orders";
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    if (m_isTipCell || !m_mo) return;
    selectCell();
    if (count < 2) RecordKeySwitch::changeProduct(m_mo->code, m_mo->buy, m_mo->sell, true);
    else NotificationCenter::defaultCenter().post(NFCK_SW_Change_GD, QVariant::fromValue(m_mo));
}

void GuadanCell::rightClick(const QPoint& globalPos)
{
    if (m_isTipCell || !m_mo) return;
    NotificationCenter::defaultCenter().post(NFCK_ShowRightMenu_GD, QVariant(globalPos), m_mo->objToDict());
}

void GuadanCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) return rightClick(event->globalPosition().toPoint());
    if (event->button() == Qt::LeftButton) clickWithCount(1);
}

// Qt delivers the first press of a double click to mousePressEvent(), so the order is selected and
// its product switched with count 1 before count 2 posts NFCK_SW_Change_GD.
void GuadanCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(2);
}

void GuadanCell::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_bg = theme().Light_BG();
    update();
}

void GuadanCell::leaveEvent(QEvent*)
{
    if (m_isTipCell) return;
    // Leaving must not simply restore the plain background, as the row may be the selected one.
    checkShowBgColor();
}

double GuadanCell::iconRoom(int column) const
{
    if (m_isTipCell || !m_mo) return 0;
    // The arrow needs 14: its 12 pixels and the 2 that paintEvent() puts before it. The voucher
    // needs just 12, as its gap is in the text.
    if (column == kDirection) return 14;   // the arrow
    if (column == kMargin && m_voucher) return 12;
    return 0;
}

double GuadanCell::seenColumnWidth(int column) const
{
    const double w = columnWidths().value(column);
    // A row not laid out yet has no seen part to keep to.
    if (width() <= 0) return w;
    double left = -m_offset;
    for (int i = 0; i < column; ++i) left += columnWidths().at(i);
    // Only the right side counts as covered. With the listed widths, column 4 starts at 74 + 93 +
    // 86 + 96 = 349, so at offset 0 and a clip width of 400 it shows 51 of its 98. A column beyond
    // the clip gives 0, and one scrolled out to the left gives its full width.
    return std::clamp(columnsClipW() - left, 0.0, w);
}

// The metrics must be those of textFont() for the same column; otherwise the cut would not match
// the text as drawn.
QString GuadanCell::shownText(int column, const QFontMetricsF& fm) const
{
    return RecordColumns::fittedBeforeCover(fm, m_texts.value(column), seenColumnWidth(column), columnWidths().value(column), iconRoom(column));
}

QFont GuadanCell::textFont(int column, const QFont& font) const
{
    // A value keeps all its figures: a column the action column covers in part sets it smaller before
    // it is cut (a product code may be cut).
    if (m_isTipCell || column == kSymbol) return font;
    return RecordColumns::fontBeforeCover(font, m_texts.value(column), seenColumnWidth(column), columnWidths().value(column), iconRoom(column));
}

QString GuadanCell::shownText(int column) const
{
    if (m_isTipCell) return RecordColumns::titleShown(NSFont_LT::lt_autoFont(16), m_texts.value(column), columnWidths().value(column), kCellH);
    return shownText(column, QFontMetricsF(textFont(column, NSFont_LT::lt_autoFont(16))));
}

// The width left for the scrolling columns, shared by painting, cutting and tooltips so that all
// three agree on where the cover begins.
double GuadanCell::columnsClipW() const { return m_action ? width() - kActionW : width(); }

QString GuadanCell::cutTextAt(double x) const
{
    QList<int> order(m_texts.size());
    // The columns are drawn in the order they are stored, so the order list is simply 0 to 10.
    std::iota(order.begin(), order.end(), 0);
    return RecordColumns::cutTextAt(order, [](int c) { return columnWidths().value(c); }, m_texts,
                                    [this](int c) { return shownText(c); }, -m_offset, x, columnsClipW());
}

bool GuadanCell::event(QEvent* event)
{
    return RecordToolTips::handle(this, event, [this](const QPointF& at) { return cutTextAt(at.x()); }) || LTBaseTableRow::event(event);
}

void GuadanCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_bg);
    p.setFont(NSFont_LT::lt_autoFont(16));
    const QFontMetricsF fm(p.font());
    p.setPen(m_isTipCell ? theme().Medium_Title() : theme().Dark_Title2());
    const bool day = theme().isDay();
    const double clipW = columnsClipW();
    p.setClipRect(QRectF(0, 0, clipW, height()));
    // One font is worked out from all eleven titles together, so a long title does not end up
    // smaller than its neighbours.
    const QFont titleFont = !m_isTipCell ? p.font() : RecordColumns::rowTitleFont(p.font(), kCellH, [this](auto take) {
        for (int i = 0; i < 11; ++i) take(m_texts.value(i), columnWidths().at(i));
    });
    double x = -m_offset;
    for (int i = 0; i < 11; ++i) {
        const double w = columnWidths().at(i);
        if (m_isTipCell) {
            // A title the action column covers in part takes the part that shows as its room: smaller
            // or on two lines there before it is cut, so it never runs on under the icons.
            if (const double seen = seenColumnWidth(i); RecordColumns::roomBeforeCover(fm, seen, w))
                RecordColumns::drawTitle(p, titleFont, m_texts.value(i), x, seen, kCellH, 18, seen < w ? 0 : titleFont.pixelSize());
            x += w;
            continue;
        }
        const QRectF r(x, (kCellH - 18) / 2, w, 18);
        const QFont rowFont = p.font();
        p.setFont(textFont(i, rowFont));
        const QFontMetricsF textFm(p.font());
        const QString shown = shownText(i, textFm);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shown);
        // textFont() may have made this value smaller; without the reset the next column would
        // start from the reduced font.
        p.setFont(rowFont);
        if (!m_isTipCell && m_mo && !shown.isEmpty() && (i == kDirection || (i == kMargin && m_voucher))) {
            // The icon follows the text, inside the column's room for it.
            const double after = std::min(textFm.horizontalAdvance(shown), seenColumnWidth(i) - RecordColumns::kGap - iconRoom(i));
            const double tx = x + after + (i == kDirection ? 2 : 0);
            const QString img = i == kMargin ? QStringLiteral("OV_Icon0")
                                             : QString::fromLatin1(m_mo->isSell() ? "OV_Sell" : "OV_Buy");
            // At night the arrows come from the images prefixed "B_", while the voucher uses the
            // same image day and night.
            p.drawPixmap(QRectF(tx, r.center().y() - 6, 12, 12).toRect(), Resources::pixmap(day || i == kMargin ? img : QStringLiteral("B_") + img));
        }
        x += w;
    }
    p.setClipping(false);
    // Clipping is off by now, so the line is given clipW as its width and still ends where the
    // action column begins.
    p.fillRect(QRectF(0, height() - 1, clipW, 1), theme().Line_BG());
    if (m_isTipCell) p.fillRect(QRectF(0, 0, clipW, 1), theme().Line_BG());
}
