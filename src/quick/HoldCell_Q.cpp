/*
 * Fills a row of open quick orders with an order's texts, colours and icons, and keeps it current
 * as quotes arrive. bindData() writes the whole row from a HoldMO and observes its contract; a
 * quote then goes through updateMO(), which stores the new pips and price in that same HoldMO and
 * binds it again. The sign of the pips decides the result column, and the stop check decides the
 * clock icon and the coloured cells. A click stores the order's ID in QPublicData and posts
 * notifications, so the selection lives outside the row and survives its reuse.
 */
#include "quick/HoldCell_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QPublicData.h"

#include <QMouseEvent>

namespace {
QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

// "$12.50" for a value that is not negative, "-$12.50" for a negative one.
QString money_fmt(const QString& text)
{
    if (text.startsWith(u'-')) return QStringLiteral("-$") + text.mid(1);
    return u'$' + text;
}
} // namespace

namespace {
const QList<RecordRow_Q::Column>& baseColumns()
{
    // Pairs of x and width, indexed by Col and laid end to end (0 + 90 = 90, 90 + 75 = 165): a
    // changed width shifts every x after it.
    static const QList<RecordRow_Q::Column> cols{{0, 90},   {90, 75},  {165, 93},  {258, 87},  {345, 80},  {425, 94},
                                                 {519, 94}, {613, 117}, {730, 122}, {852, 141}, {993, 92}, {1085, 111}};
    return cols;
}

QStringList headerTitles()
{
    // The order must match Col. The titles are looked up at each call, so they follow the language
    // in force.
    return {lsk("LSK_3_6"),  lsk("LSK_3_39"),  lsk("LSK_3_41"), lsk("LSK_13_23"), lsk("LSK_3_13"),  lsk("LSK_3_46"),
            lsk("LSK_3_47"), lsk("LSK_3_114"), lsk("LSK_3_44"), lsk("LSK_3_45"),  lsk("LSK_13_24"), lsk("LSK_3_50")};
}
} // namespace

namespace {
RecordRow_Q::FittedColumns& fitted()
{
    // One set of columns serves the header and the rows, which keeps them aligned. The titles go
    // in as a function because they depend on the language.
    static RecordRow_Q::FittedColumns columns(baseColumns(), HoldCell_Q::minRowW,
                                              [] { return RecordRow_Q::withAccountKinds(headerTitles(), HoldCell_Q::Typ); });
    return columns;
}
} // namespace

QList<RecordRow_Q::Column> HoldCell_Q::columns() { return fitted().columns(); }

double HoldCell_Q::rowW() { return fitted().rowW(); }

HoldCell_Q::HoldCell_Q(QWidget* parent) : RecordRow_Q(columns(), rowW(), parent)
{
    identifier = QStringLiteral("Record_Hold_Q");
}

void HoldCell_Q::configHeaderData()
{
    m_mo = nullptr;
    m_quotes.stop();
    setColumns(columns(), rowW());
    setHeaderTexts(headerTitles());
}

void HoldCell_Q::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for another type, so other data leaves the row as it
    // was.
    if (const auto* hold = std::any_cast<std::shared_ptr<HoldMO>>(&data)) bindData(*hold);
}

// A gain is positive for either direction, and a fall is a gain when buyType is 1. With a step of
// 0.0001, an open price of 1.1000 and a sell of 1.1012 the result is "+12.0", or "-12.0" for
// buyType 1.
QString HoldCell_Q::changePoint(const HoldMO& hold, const QString& sell)
{
    const auto product = QPublicData::sharedData().productFromCode(hold.contract);
    if (!product) return QStringLiteral("-");
    const Decimal step = Decimal::fromString(product->calculatePoint) * Decimal::fromString(product->pointStep);
    const Decimal open = Decimal::fromString(hold.createPrice), current = Decimal::fromString(sell);
    // The step is the divisor below, so it must be above 0; a comparison without a result counts
    // as 0 and also ends in "-".
    if (step.isNaN() || open.isNaN() || current.isNaN() || step.compare(Decimal()).value_or(0) <= 0) return QStringLiteral("-");
    const auto diff = (hold.buyType == 1 ? open - current : current - open).dividedBy(step);
    if (!diff || diff->isNaN()) return QStringLiteral("-");
    // One decimal, ties toward zero.
    const Decimal mag = diff->isNegative() ? -*diff : *diff;
    // Plain rounding takes a tie up, and a difference of exactly 0.05 reveals it: 0.25 becomes
    // 0.3, then 0.2 by rounding down. 0.26 also becomes 0.3 but differs by 0.04 and stays.
    Decimal r = mag.rounded(1, Decimal::RoundingMode::Plain);
    if ((r - mag) == Decimal::fromString(u"0.05")) r = mag.rounded(1, Decimal::RoundingMode::Down);
    const Decimal shownMag = r.rounded(1, Decimal::RoundingMode::Plain);
    QString digits = shownMag.toString();
    if (!digits.contains(u'.')) digits += QStringLiteral(".0");
    if (!diff->isNegative()) return u'+' + digits;
    // A loss too small to show drops its sign: -0.04 gives "0.0", which bindData() counts as
    // gaining.
    return shownMag.isZero() ? digits : u'-' + digits;
}

void HoldCell_Q::updateMO(const QuotationMO& quote)
{
    if (!m_mo || quote.code != m_mo->contract) return;
    // Both values must be in the HoldMO before it is bound again, because bindData() reads them
    // from there.
    m_mo->changePoint = changePoint(*m_mo, quote.sell);
    m_mo->currentPrice = quote.sell;
    bindData(m_mo);
}

void HoldCell_Q::bindData(const std::shared_ptr<HoldMO>& hold)
{
    if (!hold) return;
    m_isTipCell = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setColumns(columns(), rowW());
    resetCells();
    m_canShowTip_cy = m_canShowTip_pip = false;
    m_isShowLossMore = false;
    // Binding the same order again, as a quote does, keeps the running observation; another order
    // or contract starts a new one. The test needs the previous m_mo, so it comes before the
    // assignment.
    if (m_mo != hold || m_quotes.code() != hold->contract)
        m_quotes.observe(this, hold->contract, [this](const std::shared_ptr<QuotationMO>& q) {
            if (q) updateMO(*q);
        });
    m_mo = hold;
    const Decimal c = Decimal::fromString(hold->changePoint.isEmpty() || hold->changePoint == u"-" ? QStringLiteral("0") : hold->changePoint);
    // Zero, an empty text, "-" and a text that is not a number all count as gaining; only a value
    // below 0 is a loss.
    const bool gaining = c.isNaN() || !c.isNegative() || c.isZero();
    m_cells[Typ].text = lsk(hold->accountDemo() ? "LSK_13_3" : "LSK_13_2");
    m_cells[Symbol].text = hold->contract.isEmpty() ? hold->code : hold->contract;
    const bool down = hold->buyType == 1;
    m_cells[Direction].text = lsk(down ? "LSK_3_5" : "LSK_3_4");
    m_cells[Direction].imageAfter = down ? QStringLiteral("OV_Sell") : QStringLiteral("OV_Buy");
    m_cells[Direction].imageDy = 3;
    // The mark icon: a copy mark wins over the pending-order mark, which wins over the voucher mark.
    m_cyIcon.x = m_columns.at(Direction).x + textWidth(m_cells[Direction].text) + 12;
    if (hold->copyId >= 1 || hold->isSelf) m_cyIcon = Icon{hold->copyIconStr(), m_cyIcon.x, true, Direction};
    else if (hold->isEntrust != 0) m_cyIcon = Icon{QStringLiteral("cy_gd"), m_cyIcon.x, true, Direction};
    else m_cyIcon = Icon{QStringLiteral("OV_Icon0"), m_cyIcon.x, hold->isJuan, Direction};
    m_canShowTip_cy = m_cyIcon.shown;
    if (gaining) {
        // The amount is fixed by the order and does not grow with the pips: "+0.1" and "+50.0"
        // show the same sum.
        m_cells[PL].text = money_fmt(hold->stopProfitAmount);
        m_cells[PL].color = theme().Green_Title();
    } else if (hold->isJuan) {
        // A voucher order never loses money of its own: "$0.00" and the voucher-loss tip.
        m_isShowLossMore = true;
        m_cells[PL].text = QStringLiteral("$0.00  ");
        m_cells[PL].imageAfter = QStringLiteral("OV_Icon1");
        m_cells[PL].imageDy = 1;
        m_cells[PL].color = theme().Dark_Title();
    } else {
        m_cells[PL].text = money_fmt(hold->stopLossAmount);
        m_cells[PL].color = theme().Red_Title();
    }
    m_cells[TP].text = orDash(hold->stopProfitPrice);
    m_cells[SL].text = orDash(hold->stopLossPrice);
    m_cells[CurrentPrice].text = orDash(hold->currentPrice);
    m_cells[OpenPrice].text = orDash(hold->createPrice);
    m_cells[OpenTime].text = orDash(hold->createTime_fmt());
    m_cells[Investment].text = u'$' + hold->amount;
    m_cells[OrderID].text = orDash(hold->orderNum);
    // Reads m_mo, so it has to run after the assignment above.
    config_PipAndCloseIcon(gaining);
    update();
}

void HoldCell_Q::config_PipAndCloseIcon(bool gaining)
{
    m_cells[Pips].text = orDash(m_mo->changePoint);
    m_pipIcon = Icon{QStringLiteral("QD_Time"), m_columns.at(Pips).x + textWidth(m_cells[Pips].text) + 3, false, Pips};
    const bool closing = HoldMO::willClose(m_mo->currentPrice, *m_mo);
    m_pipIcon.shown = closing;
    m_canShowTip_pip = closing;
    const QColor plain = theme().Dark_Title2();
    // All three cells go back to plain first, so a mark from an earlier quote does not stay once
    // the order is no longer about to close.
    m_cells[Pips].color = m_cells[TP].color = m_cells[SL].color = plain;
    if (!closing) return;
    const QColor mark = gaining ? theme().Green_Title() : theme().Red_Title();
    m_cells[Pips].color = mark;
    // The stop being approached is marked along with the pips: take profit when gaining, stop loss
    // otherwise.
    m_cells[gaining ? TP : SL].color = mark;
}

QString HoldCell_Q::tipAtX(double x) const
{
    if (m_isTipCell || !m_mo) return QString();
    // A column left out at the list's edge shows no tip either.
    if (m_canShowTip_pip && columnShown(Pips) && insideX(x, m_pipIcon.x, 18)) return lsk("LSK_13_12");
    if (m_canShowTip_cy && columnShown(Direction) && insideX(x, m_cyIcon.x, 18)) return m_mo->copyIconTip();
    // The voucher tip answers over the whole result column, while the two icons answer only over
    // their own 18 points.
    if (m_isShowLossMore && columnShown(PL) && insideX(x, m_columns.at(PL).x, m_columns.at(PL).w)) return lsk("LSK_3_115");
    return QString();
}

bool HoldCell_Q::isSelectedRow() const { return m_mo && !m_isTipCell && QPublicData::sharedData().selPid_Cz == m_mo->ID; }

void HoldCell_Q::clickWithCount(int count)
{
    LTPublicData::sharedData().mouseLastClick = 116;
    if (m_isTipCell || !m_mo) return;
    QPublicData& hub = QPublicData::sharedData();
    hub.selPid_Cz = m_mo->ID;
    // Holding the pointer locally also keeps the order alive for the rest of the click.
    const auto hold = m_mo;   // the reload below may bind this row to another order
    NotificationCenter::defaultCenter().post(NFCK_RecordReload_Cz_Q);
    // Qt sends a plain press before the double click, so the first press has already switched the
    // product.
    if (count >= 2) return;
    auto product = hub.productFromCode(hold->contract);
    if (!product) {
        product = std::make_shared<ProductMO>();
        product->name = hold->contract;
        product->contract = hold->contract;
    }
    // The product takes the row's price, including a product found in the hub, whose own sell is
    // overwritten.
    product->sell = hold->currentPrice;
    // Stored before the notification goes out, so an observer that reads the hub finds the new
    // product.
    hub.selProductMO_Q = product;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO_Q, QVariant::fromValue(product));
}

void HoldCell_Q::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(1);
}

void HoldCell_Q::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(2);
}
