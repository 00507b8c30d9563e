/*
 * Paints one row of the open-positions table, or its header, straight from an array of texts
 * indexed by column. configHeaderData or bindData fills the texts, colours and icon flags;
 * paintEvent then walks columnOrder from the left, shifted by the sideways offset, and stops at
 * the action column, a child widget fixed at the right edge. Painting and the tips share
 * columnWidth, columnX and shownText, so that what is hit matches what is drawn. The trade mode
 * picks the column order and some texts, so it has to be set before the texts are filled. Clicks
 * leave the row as shared selection state and notifications.
 */
#include "records/HoldCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "records/RecordCellR.h"
#include "records/RecordColumns.h"
#include "records/RecordKeySwitch.h"
#include "settings/SettingWindow.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QFontMetricsF>

#include <algorithm>

namespace {
QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }
// Has to equal the number of columns that columnOrder lists, as the base class is given it along
// with the profit column.
constexpr int kColumns = 17;
} // namespace

// Both modes show the same seventeen columns in a different order. Texts are stored by column and
// not by position, so the order matters just where columns are laid out or listed.
QList<HoldCell::Column> HoldCell::columnOrder(bool isNewTradeMode)
{
    if (isNewTradeMode)
        return {Symbol, Direction, PL, Pips, Lot, TypeLevel, UsedMargin, OpenPrice, CurrentPrice, OpenTime, OrderID, TP, SL,
                Commission, SwapDay, Swap, Volume};
    return {Symbol, Direction, PL, Pips, OpenPrice, CurrentPrice, OpenTime, TP, SL, SwapDay, Swap, Commission, Volume, Lot,
            TypeLevel, UsedMargin, OrderID};
}

double HoldCell::columnWidth(Column column)
{
    // Built once and looked up by the column's number, so the entries must stand in the order of
    // the Column values. An entry with two titles serves a column whose title can change: the lot
    // column names both trade modes' titles and so has one width in either mode.
    static RecordColumns::TitleRoom room{{75, {"LSK_3_39"}}, {93, {"LSK_3_41"}}, {99, {"LSK_10_19", "LSK_3_80"}}, {81, {"LSK_3_13"}},
                                         {85, {"LSK_3_44"}}, {94, {"LSK_3_114"}}, {141, {"LSK_3_45"}}, {94, {"LSK_3_47"}},
                                         {94, {"LSK_3_46"}}, {95, {"LSK_3_48"}}, {93, {"LSK_3_49"}}, {86, {"LSK_3_42"}},
                                         {102, {"LSK_3_191", "LSK_3_8"}}, {96, {"LSK_3_184", "LSK_3_6"}}, {98, {"LSK_3_43"}},
                                         {126, {"LSK_3_50"}}, {105, {"LSK_3_192"}}};
    return room.width(int(column));
}

double HoldCell::rowWidth(bool isNewTradeMode) { return RecordColumns::rowWidth(columnOrder(isNewTradeMode), &columnWidth); }

HoldCell::HoldCell(QWidget* parent) : RecordHoldCellBase(kColumns, PL, parent)
{
    identifier = QStringLiteral("Record_Hold");
    m_plColor = theme().Dark_Title2();
    m_action = new RecordCellR(0, this);
}

// The action column keeps to the right edge whatever the sideways offset; the other columns slide
// and are clipped where it begins.
void HoldCell::resizeEvent(QResizeEvent*) { m_action->setGeometry(int(width() - kActionW), 0, int(kActionW), int(kCellH)); }

void HoldCell::setShowInWindow(bool showInWindow) { m_action->setShowInWindow(showInWindow); }
void HoldCell::setHideFull(bool hideFull) { m_action->setHideFull(hideFull); }

void HoldCell::configHeaderData()
{
    // The flag and the empty order together make the row a header: clicks select nothing, and no
    // tips, icons or hover colour appear.
    m_isTipCell = true;
    m_mo = nullptr;
    m_texts[Symbol] = lsk("LSK_3_39");
    m_texts[Direction] = lsk("LSK_3_41");
    m_texts[Pips] = lsk("LSK_3_13");
    m_texts[OpenPrice] = lsk("LSK_3_44");
    m_texts[CurrentPrice] = lsk("LSK_3_114");
    m_texts[OpenTime] = lsk("LSK_3_45");
    m_texts[SL] = lsk("LSK_3_47");
    m_texts[TP] = lsk("LSK_3_46");
    m_texts[Swap] = lsk("LSK_3_48");
    m_texts[Commission] = lsk("LSK_3_49");
    m_texts[Volume] = lsk("LSK_3_42");
    // Two titles depend on the trade mode, so a change of mode needs this method to run again.
    m_texts[Lot] = lsk(m_isNewTradeMode ? "LSK_3_191" : "LSK_3_8");
    m_texts[TypeLevel] = lsk(m_isNewTradeMode ? "LSK_3_184" : "LSK_3_6");
    m_texts[UsedMargin] = lsk("LSK_3_43");
    m_texts[OrderID] = lsk("LSK_3_50");
    m_texts[SwapDay] = lsk("LSK_3_192");
    updatePLTip();
    m_action->configHeaderData();
}

void HoldCell::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for any other content, so a wrong type is ignored
    // instead of throwing.
    if (const auto* hold = std::any_cast<std::shared_ptr<HoldMO>>(&data)) bindData(*hold);
}

void HoldCell::bindData(const std::shared_ptr<HoldMO>& hold)
{
    // A null position leaves the row showing what it showed before.
    if (!hold) return;
    m_isTipCell = false;
    m_mo = hold;
    const Decimal pl = hold->profitLossValue();
    // An unreadable profit counts as sign 0 for the colour but keeps its own text further down,
    // while a true zero becomes a dash. So -3.2 is red, 5 is green, and 0 is a dash in the plain
    // colour.
    const int sign = pl.isNaN() ? 0 : pl.compare(Decimal::fromString(QStringLiteral("0"))).value_or(0);
    m_plColor = sign < 0 ? theme().Red_Title() : sign > 0 ? theme().Green_Title() : theme().Dark_Title2();
    m_texts[Symbol] = orDash(hold->code);
    m_texts[Direction] = hold->isSell() ? lsk("LSK_3_5") : lsk("LSK_3_4");
    m_texts[PL] = sign == 0 && !pl.isNaN() ? QStringLiteral("-") : hold->profitLossStr();
    m_texts[Pips] = hold->changePoint;
    m_texts[OpenPrice] = orDash(hold->createPrice);
    // A position closes on the opposite side: a sell is bought back, so it shows the buy price,
    // and a buy shows the sell price.
    m_texts[CurrentPrice] = hold->isSell() ? hold->buy : hold->sell;
    m_texts[OpenTime] = orDash(hold->createTime_fmt());
    m_texts[SL] = orDash(hold->stopLoss);
    m_texts[TP] = orDash(hold->stopProfit);
    // The trailing spaces are part of the measured text and make the gap before the icon that
    // paintEvent draws at its end. The margin column and a voucher's loss do the same.
    m_texts[Swap] = hold->deferred_ftm() + QStringLiteral("  ");
    // A voucher position never shows its loss: "$0.00" with an information icon and tip instead.
    const bool showLossMore = hold->isJuan && sign < 0;
    if (showLossMore) {
        // Takes back the red chosen by the sign above. The pips column is painted in this colour
        // too, so it does not give the loss away either.
        m_plColor = theme().Dark_Title2();
        m_texts[PL] += QStringLiteral("  ");
    }
    m_canShowPLTip = showLossMore;
    m_canShowSwapTip = !hold->isDeferred;
    // The order of the tests decides: a position that is neither copied nor the user's own and is
    // both isEntrust and isJuan gets cy_gd here. Its voucher mark still follows the used margin,
    // as iconRoom and paintEvent test isJuan there separately.
    if (hold->copyId < 1 && !hold->isSelf) m_cyIcon = hold->isEntrust != 0 ? QStringLiteral("cy_gd") : hold->isJuan ? QStringLiteral("OV_Icon0") : QString();
    else m_cyIcon = hold->copyIconStr();
    m_canShowCYTip = !m_cyIcon.isEmpty();
    // An empty fee reads "$0.00"; a fee of 1.5 reads "$1.5".
    m_texts[Commission] = hold->fee.isEmpty() ? QStringLiteral("$0.00") : u'$' + hold->fee;
    m_texts[Volume] = hold->weight + hold->unit;
    m_texts[Lot] = hold->orderNumber + lsk("LSK_3_9");
    // In the new trade mode a lever of 100 reads "1:100"; otherwise the unit price is shown with a
    // translated suffix.
    m_texts[TypeLevel] = m_isNewTradeMode ? QStringLiteral("1:%1").arg(hold->lever) : hold->unitPrice + lsk("LSK_3_7");
    m_texts[UsedMargin] = QStringLiteral("$%1  ").arg(hold->buyMoney_ftm());
    m_texts[OrderID] = hold->orderNum;
    m_texts[SwapDay] = hold->days;
    m_action->bindData(QVariant::fromValue(hold));
    update();
}

QStringList HoldCell::columnTexts() const { return RecordColumns::texts(columnOrder(m_isNewTradeMode), m_texts); }

// A click on the header still records where the last click fell and hides the open chooser; the
// selection and what follows need a position.
void HoldCell::clickWithCount(int count)
{
    auto& hub = LTPublicData::sharedData();
    hub.mouseLastClick = 109;
    qInfo().noquote() << "MouseLastClick_Record_Hold";
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    if (m_isTipCell || !m_mo) return;
    // The selection is one order number in the shared hub. It is stored before the notification,
    // so that rows reacting to it read the new value and the previously selected row loses its
    // colour.
    hub.selPid_Cz = m_mo->orderId;
    NotificationCenter::defaultCenter().post(NFCK_RecordReload_Cz);
    if (count < 2) RecordKeySwitch::changeProduct(m_mo->code, m_mo->buy, m_mo->sell, true);
    // A registration-gift position cannot be modified: a tip says so instead of the window.
    else if (m_mo->isRegHold()) NSView_SaveImg::lt_showTips(hub.rootView, lsk("LSK_8_18"));
    else NotificationCenter::defaultCenter().post(NFCK_SW_Change_CZ, QVariant::fromValue(m_mo));
}

void HoldCell::rightClickAt(const QPoint& globalPos)
{
    if (m_isTipCell || !m_mo) return;
    // No menu while the product's market is in a closing period.
    const auto codeMo = LTPublicData::sharedData().codeMoWitCode(m_mo->code);
    if (codeMo && codeMo->isClosed_fmt()) return;
    // The position travels as a dictionary, so the receiver gets its values and not this row's
    // object.
    NotificationCenter::defaultCenter().post(NFCK_ShowRightMenu_CZ, QVariant(globalPos), m_mo->objToDict());
}

void HoldCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        rightClickAt(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) clickWithCount(1);
}

// Qt delivers a plain press before the double click, so clickWithCount(1) has already selected the
// row and switched the product when this runs.
void HoldCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(2);
}

// The offset moves the starting point to the left: scrolled by 50, the first column starts at -50
// and, with that column 75 wide, the second at 25.
double HoldCell::columnX(Column column) const { return RecordColumns::left(columnOrder(m_isNewTradeMode), &columnWidth, column, -m_offset); }

double HoldCell::iconRoom(Column column) const
{
    if (m_isTipCell || !m_mo) return 0;
    switch (column) {
    // The numbers follow from the drawing: the arrow starts 2 after the text and is 12 wide, which
    // makes 14; the copy icon starts 17 after it and is 12 wide, which makes 29.
    case Direction: return m_cyIcon.isEmpty() ? 14 : 29;   // the arrow, then the copy icon
    case PL: return m_canShowPLTip ? 12 : 0;
    case Swap: return m_canShowSwapTip ? 12 : 0;
    case UsedMargin: return m_mo->isJuan ? 12 : 0;
    default: return 0;
    }
}

double HoldCell::seenColumnWidth(Column column) const
{
    const double w = columnWidth(column);
    // A row not laid out yet has no seen part to keep to.
    if (width() <= 0) return w;
    // For a column 94 wide and columns seen up to 700: starting at 650 it shows 50, at 720
    // nothing, at 300 all 94. Just the right side counts; a column that has slid out on the left
    // keeps its full width.
    return std::clamp(columnsClipW() - columnX(column), 0.0, w);
}

// The metrics must belong to the font textFont gives for this column, or the cut would not match
// the drawn text.
QString HoldCell::shownText(Column column, const QFontMetricsF& fm) const
{
    // Cut before the action column where it covers the column in part, its icon's room kept before it.
    return RecordColumns::fittedBeforeCover(fm, m_texts[column], seenColumnWidth(column), columnWidth(column), iconRoom(column));
}

QFont HoldCell::textFont(Column column, const QFont& font) const
{
    // A value keeps all its figures: a column the action column covers in part sets it smaller before
    // it is cut (a product code may be cut).
    if (m_isTipCell || column == Symbol) return font;
    return RecordColumns::fontBeforeCover(font, m_texts[column], seenColumnWidth(column), columnWidth(column), iconRoom(column));
}

// Repeats the choice of font that paintEvent makes, so cutTextAt offers a tip for texts that are
// really shown cut.
QString HoldCell::shownText(Column column) const
{
    if (m_isTipCell) return RecordColumns::titleShown(NSFont_LT::lt_autoFont(16), m_texts[column], columnWidth(column), kCellH);
    return shownText(column, QFontMetricsF(textFont(column, NSFont_LT::lt_autoFont(16))));
}

QString HoldCell::cutTextAt(double x) const
{
    return RecordColumns::cutTextAt(columnOrder(m_isNewTradeMode), &columnWidth, m_texts, [this](Column c) { return shownText(c); },
                                    -m_offset, x, columnsClipW());
}

double HoldCell::copyIconX() const
{
    const double textW = NSString_LTABStr::lt_advance(shownText(Direction), NSFont_LT::lt_autoFont(16));
    // The icon is drawn from 17 to 29 after the text. Starting at 14, with the width of 18 that
    // tipAtX tests, the sensitive strip reaches to 32, which leaves 3 on either side.
    return columnX(Direction) + textW + 14;
}

QString HoldCell::tipAtX(double x) const
{
    if (m_isTipCell || !m_mo || x >= width() - kActionW) return QString();
    auto inside = [x](double left, double w) { return x > left && x < left + w; };
    // The swap and profit tips answer over the whole column, the copy tip just around its icon.
    // The action column is ruled out above, since columns may lie hidden beneath it.
    if (m_canShowSwapTip && inside(columnX(Swap), columnWidth(Swap))) return lsk("LSK_3_60");
    if (m_canShowPLTip && inside(columnX(PL), columnWidth(PL))) return lsk("LSK_3_115");
    if (m_canShowCYTip && inside(copyIconX(), 18)) return m_mo->copyIconTip();
    return QString();
}

void HoldCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool selected = !m_isTipCell && m_mo && LTPublicData::sharedData().selPid_Cz == m_mo->orderId;
    // The header keeps the plain colour even under the pointer, and the selection wins over
    // hovering.
    const QColor bg = m_isTipCell ? theme().White_MainBG() : selected ? theme().Medium_BG2() : m_hover ? theme().Light_BG() : theme().White_MainBG();
    p.fillRect(rect(), bg);
    const double clipW = width() - kActionW;
    // Keeps texts and icons from running under the action column.
    p.setClipRect(QRectF(0, 0, clipW, height()));
    p.setFont(NSFont_LT::lt_autoFont(16));
    const QFontMetricsF fm(p.font());
    const bool day = theme().isDay();
    // One font is worked out from all the titles and their widths together, so that the header is
    // set in a single size.
    const QFont titleFont = !m_isTipCell ? p.font() : RecordColumns::rowTitleFont(p.font(), kCellH, [this](auto take) {
        for (Column c : columnOrder(m_isNewTradeMode)) take(m_texts[c], columnWidth(c));
    });
    double x = -m_offset;
    for (Column c : columnOrder(m_isNewTradeMode)) {
        const double w = columnWidth(c);
        // A column wholly outside the seen part is not drawn, but x still moves on by its width,
        // so the columns after it keep their places.
        if (x + w > 0 && x < clipW) {
            if (m_isTipCell) {
                p.setPen(theme().Medium_Title());
                // A title the action column covers in part takes the part that shows as its room: smaller
                // or on two lines there before it is cut, so it never runs on under the icons.
                if (const double seen = seenColumnWidth(c); RecordColumns::roomBeforeCover(fm, seen, w))
                    RecordColumns::drawTitle(p, titleFont, m_texts[c], x, seen, kCellH, 18, seen < w ? 0 : titleFont.pixelSize());
                x += w;
                continue;
            }
            const QRectF r(x, (kCellH - 18) / 2, w, 18);
            QColor color = m_isTipCell ? theme().Medium_Title() : theme().Dark_Title2();
            if (!m_isTipCell && (c == PL || c == Pips)) color = m_plColor;
            p.setPen(color);
            // textFont may give a smaller font for this column. The row's font is kept and put
            // back after drawing, so that the next column starts from the full size again.
            const QFont rowFont = p.font();
            p.setFont(textFont(c, rowFont));
            const QFontMetricsF textFm(p.font());
            const QString shown = shownText(c, textFm);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shown);
            p.setFont(rowFont);
            // A column with no room before the action column shows neither its text nor its icon.
            if (shown.isEmpty()) {
                x += w;
                continue;
            }
            // An icon follows the text, inside the room the column shows for it.
            const double after = x + std::min(textFm.horizontalAdvance(shown), seenColumnWidth(c) - RecordColumns::kGap - iconRoom(c));
            if (!m_isTipCell && m_mo && c == Direction) {
                const QString img = QString::fromLatin1(m_mo->isSell() ? "OV_Sell" : "OV_Buy");
                p.drawPixmap(QRectF(after + 2, r.center().y() - 6, 12, 12).toRect(), Resources::pixmap(day ? img : QStringLiteral("B_") + img));
            }
            if (!m_isTipCell && m_mo && ((c == PL && m_canShowPLTip) || (c == Swap && m_canShowSwapTip))) {
                p.drawPixmap(QRectF(after, r.center().y() - 6 + (c == PL ? 0.5 : 0), 12, 12).toRect(),
                             Resources::pixmap(day ? QStringLiteral("OV_Icon1") : QStringLiteral("B_OV_Icon1")));
            }
            if (!m_isTipCell && m_mo && c == Direction && !m_cyIcon.isEmpty()) {
                // Night images carry the prefix B_, while OV_Icon0 is the same picture day and
                // night.
                const QString icon = day || m_cyIcon == u"OV_Icon0" ? m_cyIcon : QStringLiteral("B_") + m_cyIcon;
                p.drawPixmap(QRectF(after + 17, r.center().y() - 6, 12, 12).toRect(), Resources::pixmap(icon));
            }
            if (!m_isTipCell && m_mo && c == UsedMargin && m_mo->isJuan) {
                p.drawPixmap(QRectF(after, r.center().y() - 6, 12, 12).toRect(), Resources::pixmap(QStringLiteral("OV_Icon0")));
            }
        }
        x += w;
    }
    // The lines are drawn after the columns and end where the action column begins. The header has
    // one at the top as well as at the bottom.
    p.setClipping(false);
    p.fillRect(QRectF(0, height() - 1, clipW, 1), theme().Line_BG());
    if (m_isTipCell) p.fillRect(QRectF(0, 0, clipW, 1), theme().Line_BG());
}
