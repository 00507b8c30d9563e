/*
 * Fills a row of closed quick orders from a HoldHisMO and handles its tips and clicks. The values
 * are final, so unlike an open order's row it observes no quotes and changes only when bound
 * again. bindData() derives the result's colour, the voucher tip and the mark icon together, and
 * tipAtX() later relies on the flags and positions it left. A click writes the order's ID and its
 * product to QPublicData and announces each with a notification.
 */
#include "quick/HoldHisCell_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QPublicData.h"

#include <QMouseEvent>

namespace {
QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

// A time the order lacks shows "-", not the first day of 1970.
QString timeText(double value)
{
    // Written as a negated test so that NaN is caught as well as zero and negative times.
    if (!(value > 0)) return QStringLiteral("-");
    return NSString_LTABStr::stringFMD(QStringLiteral("dd/MM/yyyy HH:mm:ss"), value);
}
} // namespace

namespace {
const QList<RecordRow_Q::Column>& baseColumns()
{
    // Pairs of x and width in the order of Col, each x being the sum of the widths before it (90 +
    // 74 = 164); the last column ends at 1258 + 111 = 1369.
    static const QList<RecordRow_Q::Column> cols{{0, 90},    {90, 74},  {164, 93},  {257, 99},  {356, 85},  {441, 94},  {535, 146},
                                                 {681, 142}, {823, 94}, {917, 122}, {1039, 72}, {1111, 72}, {1183, 75}, {1258, 111}};
    return cols;
}

QStringList headerTitles()
{
    // One title for each Col value, in the same order; a new column needs an entry here, in the
    // enum and in baseColumns().
    return {lsk("LSK_3_6"),  lsk("LSK_3_39"), lsk("LSK_3_41"), lsk("LSK_3_80"),  lsk("LSK_3_44"), lsk("LSK_3_76"), lsk("LSK_3_45"),
            lsk("LSK_3_77"), lsk("LSK_3_49"), lsk("LSK_13_26"), lsk("LSK_3_46"), lsk("LSK_3_47"), lsk("LSK_13_24"), lsk("LSK_3_50")};
}
} // namespace

namespace {
RecordRow_Q::FittedColumns& fitted()
{
    static RecordRow_Q::FittedColumns columns(baseColumns(), HoldHisCell_Q::minRowW,
                                              [] { return RecordRow_Q::withAccountKinds(headerTitles(), HoldHisCell_Q::Typ); });
    return columns;
}
} // namespace

QList<RecordRow_Q::Column> HoldHisCell_Q::columns() { return fitted().columns(); }

double HoldHisCell_Q::rowW() { return fitted().rowW(); }

HoldHisCell_Q::HoldHisCell_Q(QWidget* parent) : RecordRow_Q(columns(), rowW(), parent)
{
    // The table's row callback asks for reusable rows by this exact text, so both places must
    // change together.
    identifier = QStringLiteral("Record_HoldHis");
}

void HoldHisCell_Q::configHeaderData()
{
    m_mo = nullptr;
    setColumns(columns(), rowW());
    setHeaderTexts(headerTitles());
}

void HoldHisCell_Q::bindData(const std::any& data)
{
    if (const auto* record = std::any_cast<std::shared_ptr<HoldHisMO>>(&data)) bindData(*record);
}

void HoldHisCell_Q::bindData(const std::shared_ptr<HoldHisMO>& record)
{
    // A null record leaves the row showing what it was last bound to.
    if (!record) return;
    m_isTipCell = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setColumns(columns(), rowW());
    // Rows are reused, so images and colours of the previous order have to go before the new ones
    // are set.
    resetCells();
    m_mo = record;
    const HoldHisMO& h = *record;
    m_cells[Typ].text = lsk(h.accountDemo() ? "LSK_13_3" : "LSK_13_2");
    m_cells[Symbol].text = orDash(h.contract);
    const bool down = h.buyType == 1;
    m_cells[Direction].text = lsk(down ? "LSK_3_5" : "LSK_3_4");
    m_cells[Direction].imageAfter = down ? QStringLiteral("OV_Sell") : QStringLiteral("OV_Buy");
    m_cells[Direction].imageDy = 3;

    const Decimal p = Decimal::fromString(h.profitLoss.isEmpty() ? QStringLiteral("0") : h.profitLoss);
    // An empty, zero or unreadable result has sign 0 and is drawn in the neutral colour.
    const int sign = p.isNaN() ? 0 : p.compare(Decimal()).value_or(0);
    // A voucher order that did not win counts here, a result of exactly 0 included. For "-5" the
    // colour is neutral instead of red and the tip is on; for "5" it is green with no tip.
    const bool voucherLoss = sign <= 0 && h.useJuan();
    m_cells[PL].color = voucherLoss || sign == 0 ? theme().Dark_Title2() : sign > 0 ? theme().Green_Title() : theme().Red_Title();
    const QString pl = h.profitLoss_fmt();
    m_cells[PL].text = (pl.isEmpty() ? QStringLiteral("$0.00") : pl) + QStringLiteral("  ");
    m_canShowPLTip = voucherLoss;
    if (voucherLoss) {
        m_cells[PL].imageAfter = QStringLiteral("OV_Icon1");
        m_cells[PL].imageDy = 1;
    }
    const double iconX = m_columns.at(Direction).x + textWidth(m_cells[Direction].text) + 15;
    // The first match wins: copy mark, then pending-order mark, then voucher mark. The last branch
    // sets an icon in any case but shows it only for a voucher order, and the tip flag follows
    // that.
    if (h.copyId >= 1 || h.isSelf) m_cyIcon = Icon{h.copyIconStr(), iconX, true, Direction};
    else if (h.isEntrust != 0) m_cyIcon = Icon{QStringLiteral("cy_gd"), iconX, true, Direction};
    else m_cyIcon = Icon{QStringLiteral("OV_Icon0"), iconX, h.useJuan(), Direction};
    m_canShowTip_cy = m_cyIcon.shown;

    m_cells[OpenPrice].text = orDash(h.createPrice);
    m_cells[ClosePrice].text = orDash(h.closePrice);
    // The open time is kept as text; one that does not convert becomes 0 and therefore shows "-".
    m_cells[OpenTime].text = timeText(h.createTime.toDouble());
    m_cells[CloseTime].text = timeText(h.closeTime);
    m_cells[Commission].text = h.fee.isEmpty() ? QStringLiteral("$0.00") : u'$' + h.fee;
    m_cells[CloseType].text = h.closeType_fmt();
    m_cells[TP].text = orDash(h.stopProfitPrice);
    m_cells[SL].text = orDash(h.stopLossPrice);
    m_cells[Investment].text = u'$' + h.amount;
    m_cells[OrderID].text = orDash(h.orderNum);
    update();
}

QString HoldHisCell_Q::tipAtX(double x) const
{
    if (m_isTipCell || !m_mo) return QString();
    // A column left out at the list's edge shows no tip either.
    if (m_canShowPLTip && columnShown(PL) && insideX(x, m_columns.at(PL).x, m_columns.at(PL).w)) return lsk("LSK_3_115");
    // The tip area starts at the icon's left edge, which bindData() placed 15 points after the
    // direction text.
    if (m_canShowTip_cy && columnShown(Direction) && insideX(x, m_cyIcon.x, 12)) return m_mo->copyIconTip();
    return QString();
}

// Closed orders have a selected ID of their own, so selecting one leaves the selection among the
// open orders alone.
bool HoldHisCell_Q::isSelectedRow() const { return m_mo && !m_isTipCell && QPublicData::sharedData().selPid_CzHis == m_mo->ID; }

// The count is ignored: a double click repeats the selection and the product switch of its first
// press.
void HoldHisCell_Q::clickWithCount(int)
{
    LTPublicData::sharedData().mouseLastClick = 117;
    if (m_isTipCell || !m_mo) return;
    QPublicData& hub = QPublicData::sharedData();
    hub.selPid_CzHis = m_mo->ID;
    // Copied before the post, because the reload it sets off can bind this row to another order
    // and change m_mo.
    const QString contract = m_mo->contract;
    NotificationCenter::defaultCenter().post(NFCK_RecordReload_CzHis_Q);
    auto product = hub.productFromCode(contract);
    if (!product) {
        // An unknown product is replaced by a bare one that carries only the contract, as name and
        // as code; no price is set.
        product = std::make_shared<ProductMO>();
        product->name = contract;
        product->contract = contract;
    }
    hub.selProductMO_Q = product;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO_Q, QVariant::fromValue(product));
}

void HoldHisCell_Q::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(1);
}

void HoldHisCell_Q::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(2);
}
