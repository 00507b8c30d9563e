/*
 * Paints one row of the closed-position list, either a bound record or the column titles, and
 * answers clicks and tip lookups on it. Binding turns the record into seventeen ready texts, a P/L
 * color and icon flags, and painting, tips and cut-text lookups then work from these. The texts
 * are stored by enum value while columnOrder decides their place on screen, so the trade mode has
 * to be set before binding. The selected order lives in the shared hub and is compared at paint
 * time. Column positions come from the summed widths less the sideways offset, and painting and
 * hit testing must agree on them.
 */
#include "records/HoldHisCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "records/RecordColumns.h"
#include "records/RecordKeySwitch.h"
#include "settings/SettingWindow.h"
#include "ui/NSView_SaveImg_MouseTip.h"

#include <QDebug>
#include <cmath>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {
// For texts where empty means no value, such as a stop loss that was never set.
QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }
QString timeText(double ms)
{
    return ms > 0 ? NSString_LTABStr::stringFMD(QStringLiteral("dd/MM/yyyy HH:mm:ss"), ms) : QStringLiteral("-");
}
constexpr int kColumns = 17;
// Room after the direction word for its arrow and the copy mark.
constexpr double kDirectionIcons = 29;

// The direction column: its own width, or wider where the language's longer direction word would
// not hold whole before the arrow and the copy mark. Measured once per language and font size.
double directionWidth(double base)
{
    // One cache serves all rows, since the width is asked for several times per paint. The key
    // holds language and font size but not base, so callers have to pass the same base each time.
    static QString measuredFor;
    static double width = 0;
    const QFont font = NSFont_LT::lt_autoFont(16);
    const QString key = WQLanguage::curLanguage() + u'/' + QString::number(font.pixelSize());
    if (key != measuredFor) {
        const QFontMetricsF fm(font);
        // The wider of the two direction words counts, so the column keeps one width whichever
        // direction a row has.
        const double word = std::max(fm.horizontalAdvance(lsk("LSK_3_4")), fm.horizontalAdvance(lsk("LSK_3_5")));
        // With a base of 93, a word 70.2 points wide needs 99.2 plus the gap and widens the
        // column; a 30 point word needs 59 plus the gap. Rounding up keeps the word from losing a
        // fraction of a point.
        width = std::max(base, std::ceil(word + kDirectionIcons + RecordColumns::kGap));
        measuredFor = key;
    }
    return width;
}
} // namespace

QList<HoldHisCell::Column> HoldHisCell::columnOrder(bool isNewTradeMode)
{
    // Both lists hold each of the seventeen columns once, so the modes differ in order and not in
    // total width. A new column has to go into both lists, the enum, the width table and the
    // header titles.
    if (isNewTradeMode)
        return {Symbol, Direction, Lot, TypeLevel, PL, OpenPrice, ClosePrice, OpenTime, CloseTime, TP, SL, Commission, SwapDay,
                Swap, Volume, UsedMargin, OrderID};
    return {Symbol, Direction, PL, OpenPrice, ClosePrice, OpenTime, CloseTime, TP, SL, Swap, Commission, Volume, Lot, TypeLevel,
            UsedMargin, OrderID, SwapDay};
}

double HoldHisCell::columnWidth(Column column)
{
    // The entries stand in enum order, not screen order, because int(column) picks them. Columns
    // whose title changes carry both title keys, so their width does not depend on which title is
    // showing.
    static RecordColumns::TitleRoom room{{74, {"LSK_3_39"}}, {93, {"LSK_3_41"}}, {121, {"LSK_10_19", "LSK_3_80"}}, {85, {"LSK_3_44"}},
                                         {94, {"LSK_3_76"}}, {146, {"LSK_3_45"}}, {142, {"LSK_3_77"}}, {72, {"LSK_3_47"}},
                                         {72, {"LSK_3_46"}}, {60, {"LSK_3_48"}}, {93, {"LSK_3_49"}}, {86, {"LSK_3_42"}},
                                         {95, {"LSK_3_191", "LSK_3_8"}}, {96, {"LSK_3_184", "LSK_3_6"}}, {98, {"LSK_3_43"}},
                                         {111, {"LSK_3_50"}}, {105, {"LSK_3_192"}}};
    if (column == Direction) return std::max(room.width(int(column)), directionWidth(room.baseWidth(int(column))));
    return room.width(int(column));
}

double HoldHisCell::rowWidth(bool isNewTradeMode) { return RecordColumns::rowWidth(columnOrder(isNewTradeMode), &columnWidth); }

// HoldHisView asks the table for reusable rows under this same identifier, so the two texts must
// stay equal.
HoldHisCell::HoldHisCell(QWidget* parent) : RecordHoldCellBase(kColumns, PL, parent) { identifier = QStringLiteral("Record_HoldHis"); }

void HoldHisCell::configHeaderData()
{
    // Color and icon fields of an earlier record are not cleared here; the code that reads them
    // tests m_isTipCell or m_mo first.
    m_isTipCell = true;
    m_mo = nullptr;
    // Titles are listed in enum order. Two of them depend on the trade mode, so the mode has to be
    // set before this runs. The P/L title is left empty in the list, and updatePLTip follows the
    // assignment because that replaces all the texts.
    m_texts = {lsk("LSK_3_39"), lsk("LSK_3_41"), QString(), lsk("LSK_3_44"), lsk("LSK_3_76"), lsk("LSK_3_45"), lsk("LSK_3_77"),
               lsk("LSK_3_47"), lsk("LSK_3_46"), lsk("LSK_3_48"), lsk("LSK_3_49"), lsk("LSK_3_42"),
               lsk(m_isNewTradeMode ? "LSK_3_191" : "LSK_3_8"), lsk(m_isNewTradeMode ? "LSK_3_184" : "LSK_3_6"), lsk("LSK_3_43"),
               lsk("LSK_3_50"), lsk("LSK_3_192")};
    updatePLTip();
}

void HoldHisCell::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a value
    // that is not exactly this shared_ptr type is ignored.
    if (const auto* record = std::any_cast<std::shared_ptr<HoldHisMO>>(&data)) bindData(*record);
}

void HoldHisCell::bindData(const std::shared_ptr<HoldHisMO>& r)
{
    // A null record changes nothing: the cell keeps its former texts and its header or record
    // state.
    if (!r) return;
    m_isTipCell = false;
    m_mo = r;
    m_plColor = r->profitCor();
    // The net value setting chooses which amount decides the neutral color and the tip below.
    const Decimal f = Decimal::fromString(SettingWindow::isNetValue() ? r->plFeeAmount : r->profitLoss);
    // A voucher position's loss is drawn neutral: the voucher bore it.
    if (r->useJuan() && f.isNegative()) m_plColor = theme().Dark_Title2();
    // The P/L tip and its icon belong to a result of exactly zero: "0.00" shows them, "-0.01" does
    // not. The NaN test keeps them off a value that is no number.
    m_canShowPLTip = !f.isNaN() && f.isZero();
    // With copyId 0 and isSelf unset, a voucher gives OV_Icon0 and no voucher gives no icon. An
    // empty name also takes away the icon's room, its painting and its tip.
    if (r->copyId < 1 && !r->isSelf) m_cyIcon = r->useJuan() ? QStringLiteral("OV_Icon0") : QString();
    else m_cyIcon = r->copyIconStr();
    m_texts[Symbol] = orDash(r->productName);
    m_texts[Direction] = r->isSell() ? lsk("LSK_3_5") : lsk("LSK_3_4");
    // The two trailing spaces count in the measured text width and hold the zero-result icon,
    // drawn right at the text's end, away from the figures.
    m_texts[PL] = r->profitLossStr().isEmpty() ? QStringLiteral("-  ") : r->profitLossStr() + QStringLiteral("  ");
    m_texts[OpenPrice] = orDash(r->createPrice);
    m_texts[ClosePrice] = orDash(r->closePrice);
    m_texts[OpenTime] = timeText(r->createTime.toDouble());
    m_texts[CloseTime] = timeText(r->closeTime);
    m_texts[SL] = orDash(r->stopLoss);
    m_texts[TP] = orDash(r->stopProfit);
    m_texts[Swap] = r->deferred_ftm();
    m_texts[Commission] = r->fee.isEmpty() ? QStringLiteral("$0.00") : u'$' + r->fee;
    m_texts[Volume] = r->weight + r->unit;
    m_texts[Lot] = r->orderNumber + lsk("LSK_3_9");
    // A lever of 100 reads 1:100 in the new mode. The text is fixed at binding, so a mode change
    // needs the record bound again.
    m_texts[TypeLevel] = m_isNewTradeMode ? QStringLiteral("1:%1").arg(r->lever) : r->productPrice + lsk("LSK_3_7");
    m_texts[UsedMargin] = r->amount.isEmpty() ? QStringLiteral("-  ") : QStringLiteral("$%1  ").arg(r->amount_ftm());
    m_texts[OrderID] = orDash(r->orderNum);
    m_texts[SwapDay] = r->days;
    update();
}

QStringList HoldHisCell::columnTexts() const { return RecordColumns::texts(columnOrder(m_isNewTradeMode), m_texts); }

void HoldHisCell::clickWithCount(int)
{
    auto& hub = LTPublicData::sharedData();
    // HoldHisView gives its RecordKeySwitch the same 111; the two numbers have to match.
    hub.mouseLastClick = 111;
    qInfo().noquote() << "MouseLastClick_Record_HoldHistory";
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    // The header row stops here, after it has recorded the click and posted the hide notification.
    if (m_isTipCell || !m_mo) return;
    // The selection is stored before the reload is posted, because rows compare their order id
    // with it when they paint.
    hub.selPid_CzHis = m_mo->orderId;
    NotificationCenter::defaultCenter().post(NFCK_RecordReload_CzHis);
    // History records carry no prices: the hub's record keeps its own until the next quote.
    RecordKeySwitch::changeProduct(m_mo->code, QString(), QString(), true);
}

void HoldHisCell::mousePressEvent(QMouseEvent* event)
{
    // The event stays accepted, so a press on a row does not go on to HoldHisView's own
    // mousePressEvent. That is why the click records mouseLastClick itself.
    if (event->button() == Qt::LeftButton) clickWithCount(1);
}

// In the older order P/L starts at 74 + 93 = 167, so an offset of 200 puts its left edge at -33.
double HoldHisCell::columnX(Column column) const { return RecordColumns::left(columnOrder(m_isNewTradeMode), &columnWidth, column, -m_offset); }

double HoldHisCell::iconRoom(Column column) const
{
    if (m_isTipCell || !m_mo) return 0;
    // These figures mirror paintEvent: the arrow covers 2 to 14 points past the text, the copy
    // icon 17 to 29. Change both together.
    if (column == Direction) return m_cyIcon.isEmpty() ? 14 : kDirectionIcons;   // the arrow, then the copy icon
    if (column == PL && m_canShowPLTip) return 12;
    return 0;
}

double HoldHisCell::seenColumnWidth(Column column) const
{
    const double w = columnWidth(column);
    // A row not laid out yet has no seen part to keep to.
    if (width() <= 0) return w;
    // In a row 800 wide, a 121 point column starting at 760 has 40 seen points. A column hidden to
    // the left still counts as whole, since only the right edge limits it.
    return std::clamp(width() - columnX(column), 0.0, w);
}

bool HoldHisCell::cutByEdge(Column column) const { return RecordColumns::cutByEdge(seenColumnWidth(column), columnWidth(column)); }

QString HoldHisCell::shownText(Column column, const QFontMetricsF& fm) const
{
    // A column the view's edge cuts through shows no part of a text: whole columns only, in one size.
    if (cutByEdge(column)) return QString();
    return RecordColumns::fitted(fm, m_texts[column], columnWidth(column), iconRoom(column));
}

QString HoldHisCell::shownText(Column column) const
{
    if (cutByEdge(column)) return QString();
    // Titles are fitted by their own rule, which also takes the row height; record texts use the
    // same fitting as paintEvent, so lookups match what is drawn.
    if (m_isTipCell) return RecordColumns::titleShown(NSFont_LT::lt_autoFont(16), m_texts[column], columnWidth(column), kCellH);
    return shownText(column, QFontMetricsF(NSFont_LT::lt_autoFont(16)));
}

QString HoldHisCell::cutTextAt(double x) const
{
    return RecordColumns::cutTextAt(columnOrder(m_isNewTradeMode), &columnWidth, m_texts, [this](Column c) { return shownText(c); },
                                    -m_offset, x, width());
}

double HoldHisCell::copyIconX() const
{
    // The band starts 3 points before the icon. With the column at 74 and a 30 point word, the
    // icon covers 121 to 133 and the tip band 118 to 136.
    return columnX(Direction) + QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(shownText(Direction)) + 14;
}

QString HoldHisCell::tipAtX(double x) const
{
    if (m_isTipCell || !m_mo || x >= width()) return QString();
    const double pl = columnX(PL);
    // The whole P/L column answers, not just its icon.
    if (m_canShowPLTip && x > pl && x < pl + columnWidth(PL)) return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_115"));
    const double cy = copyIconX();
    if (!m_cyIcon.isEmpty() && x > cy && x < cy + 18) return m_mo->copyIconTip();
    return QString();
}

void HoldHisCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool selected = !m_isTipCell && m_mo && LTPublicData::sharedData().selPid_CzHis == m_mo->orderId;
    p.fillRect(rect(), m_isTipCell ? theme().White_MainBG() : selected ? theme().Medium_BG2() : m_hover ? theme().Light_BG() : theme().White_MainBG());
    p.setFont(NSFont_LT::lt_autoFont(16));
    const QFontMetricsF fm(p.font());
    const bool day = theme().isDay();
    // One title font is worked out from all columns, including those scrolled out of view, so
    // titles share a size.
    const QFont titleFont = !m_isTipCell ? p.font() : RecordColumns::rowTitleFont(p.font(), kCellH, [this](auto take) {
        for (Column c : columnOrder(m_isNewTradeMode)) take(m_texts[c], columnWidth(c));
    });
    double x = -m_offset;
    for (Column c : columnOrder(m_isNewTradeMode)) {
        const double w = columnWidth(c);
        // A column partly hidden at the left is still painted; one cut by the right edge is
        // skipped, though x still moves past it.
        if (x + w > 0 && x < width() && !cutByEdge(c)) {
            const double seen = seenColumnWidth(c);
            if (m_isTipCell) {
                p.setPen(theme().Medium_Title());
                RecordColumns::drawTitle(p, titleFont, m_texts[c], x, w, kCellH, 18, titleFont.pixelSize());
                // Each early continue has to advance x itself, or the columns after it would be
                // drawn on top of this one.
                x += w;
                continue;
            }
            const QRectF r(x, (kCellH - 18) / 2, w, 18);
            p.setPen(m_isTipCell ? theme().Medium_Title() : c == PL ? m_plColor : theme().Dark_Title2());
            const QString shown = shownText(c, fm);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shown);
            // A column with no room before the view's edge shows neither its text nor its icon.
            if (shown.isEmpty()) {
                x += w;
                continue;
            }
            // An icon follows the text, inside the column's room for it.
            const double after = x + std::min(fm.horizontalAdvance(shown), seen - RecordColumns::kGap - iconRoom(c));
            if (!m_isTipCell && m_mo && c == Direction) {
                const QString img = QString::fromLatin1(m_mo->isSell() ? "OV_Sell" : "OV_Buy");
                p.drawPixmap(QRectF(after + 2, r.center().y() - 6, 12, 12).toRect(), Resources::pixmap(day ? img : QStringLiteral("B_") + img));
                if (!m_cyIcon.isEmpty()) {
                    // OV_Icon0 keeps its name in both themes; other icons take the B_ prefix at
                    // night.
                    const QString icon = day || m_cyIcon == u"OV_Icon0" ? m_cyIcon : QStringLiteral("B_") + m_cyIcon;
                    p.drawPixmap(QRectF(after + 17, r.center().y() - 6, 12, 12).toRect(), Resources::pixmap(icon));
                }
            }
            if (!m_isTipCell && m_mo && c == PL && m_canShowPLTip)
                p.drawPixmap(QRectF(after, r.center().y() - 5.5, 12, 12).toRect(),
                             Resources::pixmap(day ? QStringLiteral("OV_Icon1") : QStringLiteral("B_OV_Icon1")));
        }
        x += w;
    }
    p.fillRect(QRectF(0, height() - 1, width(), 1), theme().Line_BG());
    if (m_isTipCell) p.fillRect(QRectF(0, 0, width(), 1), theme().Line_BG());
}
