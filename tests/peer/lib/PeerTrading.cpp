/*
 * Keeps trading accounts in integer arithmetic: money in cents, lots in hundredths, prices in the
 * market's points. A request reaches its account through account(), which checks the token and
 * settles before handing the account over, so later steps see reached orders filled and reached
 * stops applied. open() and placePending() add to the account's lists, settle() turns reached
 * orders into positions and closes positions at their stops, and closeAt() books a result and
 * moves the position to the history. The JSON builders derive their figures from these lists and a
 * market reading; open() takes its free margin from accountJson(), so the figure shown also limits
 * new positions.
 */
#include "PeerTrading.h"

#include "ApiCall.h"
#include "PeerOffers.h"
#include "PeerTexts.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace {

// The product is formed in 128 bits, so a large sum in cents times 10000 does not overflow; only
// the quotient has to fit 64 bits. The division drops the fraction toward zero.
qint64 mulDivDown(__int128 a, __int128 b, __int128 d) { return qint64(a * b / d); }

} // namespace

// Creates the account on first sight and otherwise only replaces its token: balance, positions and
// orders of a known uuid stay as they are.
void PeerTrading::addUser(const QString& uuid, const QString& token)
{
    auto it = m_accounts.find(uuid);
    if (it == m_accounts.end()) {
        it = m_accounts.insert(uuid, Account());
        it->uuid = uuid;
        // Both hooks are optional and are asked only while the account is being created, so a
        // later call with a new token neither resets the balance nor clears the vouchers.
        if (openingBalanceCents) it->balanceCents = openingBalanceCents(uuid);
        if (opensWithoutVouchers && opensWithoutVouchers(uuid)) it->newUserVouchers.clear();
    }
    it->token = token;
}

// Finds the account a call speaks for. An unknown uuid is registered with the token it presents,
// and from then on a different token yields nullptr until addUser() replaces it. The result points
// at the stored entry, not a copy, so changes made through it last.
PeerTrading::Account* PeerTrading::account(const ApiCall& call)
{
    const QString uuid = call.uuid();
    const QString token = call.tradeToken();
    if (uuid.isEmpty() || token.isEmpty()) return nullptr;
    auto it = m_accounts.find(uuid);
    if (it == m_accounts.end()) {
        addUser(uuid, token);
        it = m_accounts.find(uuid);
    }
    if (it->token != token) return nullptr;
    // Settling comes before the account is handed out; otherwise a caller could close or edit
    // something whose stop or limit price the market has already reached.
    settle(*it);
    return &*it;
}

// A plain lookup: unlike account() it neither checks a token, creates an account nor settles, so
// the lists may lag behind the market.
PeerTrading::Account* PeerTrading::accountOf(const QString& uuid)
{
    const auto it = m_accounts.find(uuid);
    return it == m_accounts.end() ? nullptr : &*it;
}

// Positions and pending orders draw from the same counter, so an id is never shared between the
// two kinds. A refused order may still use up a number, which leaves gaps.
QString PeerTrading::nextId() { return QString::number(m_nextId++); }

QString PeerTrading::money(qint64 cents)
{
    const bool negative = cents < 0;
    // The sign is split off first because dividing a small negative amount would lose it: -5 / 100
    // is 0, while this way -5 becomes "-0.05" and -1234 becomes "-12.34".
    const qint64 a = negative ? -cents : cents;
    return QStringLiteral("%1%2.%3").arg(negative ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Reads money with the market's price parser by posing as a product with two digits, so one point
// is one cent. Text the parser rejects comes back as nullopt, which callers here mostly turn into
// 0.
std::optional<qint64> PeerTrading::centsOf(const QString& money)
{
    PeerMarket::Product twoDigits;
    twoDigits.digits = 2;
    return PeerMarket::pointsOf(twoDigits, money);
}

// Only gains get a plus sign; a loss has its minus from money(), and zero stays unsigned.
QString PeerTrading::signedMoney(qint64 cents) { return cents > 0 ? u'+' + money(cents) : money(cents); }

// Accepts one to six digits with at most two decimals, and refuses zero, so a caller that gets a
// value can rely on it being positive.
std::optional<qint64> PeerTrading::hundredthsOf(const QString& lots)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6})(?:\\.(\\d{1,2}))?$"));
    const auto m = form.match(lots.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // The decimals are padded on the right before they are read: "1.5" gives 100 + 50 = 150 and
    // "0.05" gives 5. Without the padding "1.5" would count as 105. A missing fraction pads to
    // "00".
    const qint64 v = m.captured(1).toLongLong() * 100 + m.captured(2).leftJustified(2, u'0').toLongLong();
    if (v <= 0) return std::nullopt;
    return v;
}

QString PeerTrading::lotsText(qint64 hundredths)
{
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// The price at which the position could be closed now: a sell is bought back at the ask, a buy is
// sold at the bid. The position's code must be one the market knows, as the product is
// dereferenced directly.
qint64 PeerTrading::closePoints(const Position& p) const
{
    const auto* product = m_market.product(p.code);
    const auto q = m_market.quote(*product);
    return p.sell ? q.ask : q.bid;
}

qint64 PeerTrading::profitCents(const Position& p) const { return profitCentsAt(p, closePoints(p)); }

// Takes the closing price as an argument so that a caller who has already read the market can
// show, test and book the same price instead of reading a second one.
qint64 PeerTrading::profitCentsAt(const Position& p, qint64 close) const
{
    return PeerMarket::profitCents(*m_market.product(p.code), p.sell, p.openPoints, close,
                                   contractHundredths(p.hundredths, p.lotTimes, p.wholeLots));
}

// Based on the open price and on the lot price stored in the position, not on the live quote, so
// the margin of an open position does not drift with the market.
qint64 PeerTrading::marginCents(const Position& p) const
{
    return marginCentsAt(p.code, contractHundredths(p.hundredths, p.lotTimes, p.wholeLots), p.wholeLots, p.lotPriceCents,
                         p.hundredths, p.openPoints, p.lever);
}

qint64 PeerTrading::marginCentsAt(const QString& code, qint64 contract, bool wholeLots, qint64 lotPriceCents,
                                  qint64 hundredths, qint64 pricePoints, int lever) const
{
    // Whole lots cost a fixed price each: 300 hundredths at 2500 cents take 3 * 2500 = 7500. The
    // integer division is exact as long as hundredths is a multiple of 100, which lotsOf() and
    // updatePending() enforce for such orders.
    if (wholeLots) return lotPriceCents * (hundredths / 100);
    return PeerMarket::marginCents(*m_market.product(code), contract, pricePoints, lever);
}

qint64 PeerTrading::feeCents(const PeerMarket::LotType& t, qint64 hundredths) const
{
    const qint64 perLot = centsOf(t.product->feePerLot).value_or(0) * t.times;
    // The divisor 10000 removes two scales of 100, the hundredths of a lot and the percentage.
    // With 700 cents per lot, 150 hundredths and 80 percent: 700 * 150 * 80 / 10000 = 840 cents.
    // Multiplying first keeps the fraction until the end.
    return perLot * hundredths * t.feePercent / 10000;
}

// Applies the limits of each kind of order on top of hundredthsOf(): whole lots up to 200 with no
// fraction, other lots up to 50.00. "3" passes as whole lots, "1.50" does not.
std::optional<qint64> PeerTrading::lotsOf(const QString& lots, Lots kind)
{
    const auto h = hundredthsOf(lots);
    if (!h) return std::nullopt;
    if (kind == Lots::Whole) return *h % 100 == 0 && *h <= 20000 ? h : std::nullopt;
    return *h <= 5000 ? h : std::nullopt;
}

// Returns an empty string when the stops are acceptable. A stop of 0 is not set and is skipped,
// and one equal to the reference counts as the wrong side. With a reference of 1000 a sell needs
// its loss at 1001 or more and its profit at 999 or less.
QString PeerTrading::stopsError(const PeerMarket::Product& p, bool sell, qint64 reference, qint64 stopLoss, qint64 stopProfit) const
{
    Q_UNUSED(p)
    // A buy is valued at the bid: its stop loss lies below, its take profit above; a sell the other way.
    if (stopLoss > 0 && (sell ? stopLoss <= reference : stopLoss >= reference)) return QStringLiteral("stop loss on the wrong side of the price");
    if (stopProfit > 0 && (sell ? stopProfit >= reference : stopProfit <= reference))
        return QStringLiteral("take profit on the wrong side of the price");
    return {};
}

// A sell limit waits above the bid and a buy limit below the ask; one on the other side would fill at once.
QString PeerTrading::limitSideError(const PeerMarket::Product& p, bool sell, qint64 price) const
{
    // A price equal to the bid or ask is refused as well, since settle() would treat it as
    // reached.
    const auto q = m_market.quote(p);
    if (sell && price <= q.bid)
        return QStringLiteral("A sell limit must lie above the bid (%1)").arg(PeerMarket::priceText(p, q.bid));
    if (!sell && price >= q.ask)
        return QStringLiteral("A buy limit must lie below the ask (%1)").arg(PeerMarket::priceText(p, q.ask));
    return {};
}

// Picks the lever in three steps: the one asked for if the product offers it, else the account's
// own setting for that product, else the product's default. An unsupported value is therefore
// replaced, not refused; text that is no number reads as 0.
int PeerTrading::leverFor(const Account& a, const PeerMarket::Product& p, const QString& asked) const
{
    const int wanted = asked.toInt();
    if (p.levers.contains(wanted)) return wanted;
    return a.levers.value(p.code, p.defaultLever);
}

// Opens a position at the market, or at the quote of an earlier moment if pricedAtMs is given. The
// account is not changed until the last check has passed, so a refusal leaves its balance and
// positions as they were.
PeerTrading::Result PeerTrading::open(Account& a, const QString& productId, const QString& type, const QString& lots,
                                      const QString& stopLoss, const QString& stopProfit, bool deferred, bool isJuan,
                                      const QString& lever, Lots kind, std::optional<qint64> pricedAtMs)
{
    const auto lotType = m_market.lotType(productId);
    if (!lotType) return fail(QStringLiteral("30001"), QStringLiteral("unknown product"));
    const auto* product = lotType->product;
    if (type != u"1" && type != u"2") return fail(QStringLiteral("30002"), QStringLiteral("type must be 1 (sell) or 2 (buy)"));
    const auto h = lotsOf(lots, kind);
    if (!h) return fail(QStringLiteral("30003"), QStringLiteral("lots out of range"));
    const bool sell = type == u"1";
    // One reading serves the open price and the stop check. Two readings could differ and refuse a
    // stop that fits the price the trader gets.
    const auto q = pricedAtMs ? m_market.quoteAt(*product, *pricedAtMs) : m_market.quote(*product);
    const qint64 openPoints = sell ? q.bid : q.ask;
    // Distances are turned into prices from the open price, while the check further down compares
    // them with the closing side. For a buy at ask 1002 with bid 1000, a stop one point away lands
    // at 1001, above the bid, and is refused.
    const auto stops = stopsFrom(*product, sell, openPoints, stopLoss, stopProfit);
    if (!stops) return fail(QStringLiteral("30011"), QStringLiteral("stop distance out of range"));
    Position p;
    p.orderId = nextId();
    p.code = product->code;
    p.sell = sell;
    p.hundredths = *h;
    p.openPoints = openPoints;
    // The open time is the present one even when the price comes from an earlier quote.
    p.openMs = m_market.nowMs();
    p.lever = leverFor(a, *product, lever);
    p.stopLoss = stops->loss;
    p.stopProfit = stops->profit;
    p.deferred = deferred;
    p.isJuan = isJuan;
    p.lotTypeId = lotType->id;
    p.lotTimes = lotType->times;
    p.wholeLots = kind == Lots::Whole;
    // Stored with the position so that marginCents() keeps using the lot price of the opening. A
    // lot price that cannot be read counts as 0.
    p.lotPriceCents = centsOf(m_market.lotPrice(*lotType)).value_or(0);
    // An order its vouchers pay carries no commission.
    p.feeCents = isJuan ? 0 : feeCents(*lotType, p.hundredths);
    // The stops are checked against the closing price of the same reading the position opens at.
    if (const QString e = stopsError(*product, p.sell, sell ? q.ask : q.bid, p.stopLoss, p.stopProfit); !e.isEmpty())
        return fail(QStringLiteral("30010"), e);
    // The free margin comes from the account summary, which values the open positions at current
    // prices, so unrealised gains and losses count toward what can be opened.
    QJsonObject summary = accountJson(a);
    const qint64 free = centsOf(summary.value(u"freeMargin").toString()).value_or(0);
    // A voucher pays the margin of its position, which the account does not count as used.
    if (!isJuan && marginCents(p) + p.feeCents > free) return fail(QStringLiteral("30020"), QStringLiteral("not enough free margin"));
    // The commission is paid out of the balance as the position opens.
    a.balanceCents -= p.feeCents;
    // Appended before the hook runs, so that a hook looking up the account by its uuid finds the
    // new position and the reduced balance.
    a.positions.append(p);
    if (positionOpened) positionOpened(a.uuid);
    return {{}, {}, p.orderId};
}

// Turns a request's timestamp into a moment whose quote may still be used. Future times,
// unreadable text and anything older than ten seconds give nullopt: at now = 50000, 40000 is still
// accepted and 39999 is not.
std::optional<qint64> PeerTrading::quotedMoment(const QString& requestTime) const
{
    constexpr qint64 kQuoteValidMs = 10'000;
    bool ok = false;
    const qint64 at = requestTime.toLongLong(&ok);
    const qint64 now = m_market.nowMs();
    if (!ok || at > now || now - at > kQuoteValidMs) return std::nullopt;
    return at;
}

// Closes at the current price. Returning straight from inside the loop matters: closeAt() removes
// the element that p refers to, so the iteration must not go on afterwards.
PeerTrading::Result PeerTrading::close(Account& a, const QString& orderId, int closeType)
{
    for (const Position& p : std::as_const(a.positions))
        if (p.orderId == orderId) return closeAt(a, orderId, closeType, closePoints(p));
    return fail(QStringLiteral("30030"), QStringLiteral("no such position"));
}

// The single path by which a position leaves the open list, shared by close() and the stops in
// settle(). It sends no push of its own; settle() announces the closes it makes.
PeerTrading::Result PeerTrading::closeAt(Account& a, const QString& orderIdIn, int closeType, qint64 closePoints)
{
    // A copy: the caller's may be the position's own, which is taken out of the list below.
    const QString orderId = orderIdIn;
    for (qsizetype i = 0; i < a.positions.size(); ++i) {
        if (a.positions[i].orderId != orderId) continue;
        Closed c;
        // Taking the position out moves it into the record, so from here on c.position is the one
        // to read, and index i already means the next element.
        c.position = a.positions.takeAt(i);
        // The market moves while it is read: the close price and the profit come from one reading.
        c.closePoints = closePoints;
        c.closeMs = m_market.nowMs();
        c.profitCents = profitCentsAt(c.position, closePoints);
        c.closeType = closeType;
        // A voucher-paid position: the trader keeps the profit and the voucher covers the loss, so
        // the balance never pays it. A new-user voucher covers it up to its amount, the credit as
        // far as the account holds credit.
        if (c.position.isJuan && c.profitCents < 0) {
            // Both sources work on a positive amount. With a loss of 5000 and a voucher of 3000
            // the covered part is 3000; with a loss of 2000 it is 2000, never more than was lost.
            const qint64 loss = -c.profitCents;
            if (!c.position.voucherId.isEmpty()) c.voucherCoveredCents = std::min(loss, c.position.voucherCents);
            else if (takeCreditLoss) c.voucherCoveredCents = takeCreditLoss(a.uuid, c, loss);
        }
        // Its commission was paid at the open: the close books the gross profit.
        a.balanceCents += c.bookedCents();
        // The history is kept newest first.
        a.history.prepend(c);
        return {{}, {}, orderId};
    }
    return fail(QStringLiteral("30030"), QStringLiteral("no such position"));
}

// Converts a distance in pips to points. Three results must be kept apart: 0 means no stop is
// wanted, a positive number is the distance, and nullopt means the text was refused.
std::optional<qint64> PeerTrading::stopDistance(const PeerMarket::Product& p, const QString& pips) const
{
    const QString t = pips.trimmed();
    // These spellings of "none" are handled before the range check, which would otherwise judge
    // them as distances.
    if (t.isEmpty() || t == u"0" || t == u"-") return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || d < double(kMinStopPips) || d > double(kMaxStopPips)) return std::nullopt;
    // Rounded, not truncated, because a decimal fraction is seldom exact in a double. 12.5 pips at
    // 10 points per pip give 125 points.
    return qint64(std::llround(d * double(p.pipPoints)));
}

// Places both stops around the reference price and leaves 0 for one that is not set. For a buy at
// 10000 with distances of 125 and 200 points, side is -1, so the loss lies at 10000 - 125 = 9875
// and the profit at 10000 + 200 = 10200.
std::optional<PeerTrading::StopPrices> PeerTrading::stopsFrom(const PeerMarket::Product& p, bool sell, qint64 reference,
                                                              const QString& lossPips, const QString& profitPips) const
{
    const auto sl = stopDistance(p, lossPips);
    const auto sp = stopDistance(p, profitPips);
    if (!sl || !sp) return std::nullopt;
    const qint64 side = sell ? 1 : -1;   // a buy's stop loss lies below, a sell's above
    const StopPrices at{*sl > 0 ? reference + side * *sl : 0, *sp > 0 ? reference - side * *sp : 0};
    // A stop at or below zero would read as no stop at all.
    if ((*sl > 0 && at.loss <= 0) || (*sp > 0 && at.profit <= 0)) return std::nullopt;
    return at;
}

// Replaces both stops together: an empty or zero distance removes the stop that was there. The new
// prices are held in locals and stored only after the checks, so a refused change leaves the old
// stops in force.
PeerTrading::Result PeerTrading::updateStops(Account& a, const QString& orderId, const QString& stopLoss,
                                             const QString& stopProfit, const QString& deferred, int slType,
                                             const QString& stopLossPrice)
{
    for (Position& p : a.positions) {
        if (p.orderId != orderId) continue;
        const auto* product = m_market.product(p.code);
        const auto sl = stopDistance(*product, stopLoss);
        const auto sp = stopDistance(*product, stopProfit);
        if (!sl || !sp) return fail(QStringLiteral("30011"), QStringLiteral("stop distance out of range"));
        if (slType != 1 && slType != 2 && slType != 3) return fail(QStringLiteral("30012"), QStringLiteral("unknown stop type"));
        const qint64 side = p.sell ? 1 : -1;   // a buy's stop loss lies below, a sell's above
        const qint64 closeNow = closePoints(p);   // one reading for the stop and its check
        qint64 lossAt = 0;
        // slType selects where the loss stop is measured from: 1 the open price, 2 the current
        // closing price, 3 a price given outright. For type 3 the distance must still be valid and
        // above zero, or the given price is ignored and the stop is cleared.
        if (*sl > 0) {
            if (slType == 1) lossAt = p.openPoints + side * *sl;
            else if (slType == 2) lossAt = closeNow + side * *sl;
            else {
                const auto given = PeerMarket::pointsOf(*product, stopLossPrice);
                if (!given || *given <= 0) return fail(QStringLiteral("30004"), QStringLiteral("stop price is not a price"));
                lossAt = *given;
            }
        }
        // The take profit is measured from the open price whichever slType applies.
        const qint64 profitAt = *sp > 0 ? p.openPoints - side * *sp : 0;
        if (const QString e = stopsError(*product, p.sell, closeNow, lossAt, profitAt); !e.isEmpty())
            return fail(QStringLiteral("30010"), e);
        p.stopLoss = lossAt;
        p.stopProfit = profitAt;
        p.slType = slType;
        // Empty text leaves the flag alone; any text other than "1" or "true" switches it off.
        if (!deferred.isEmpty()) p.deferred = deferred == u"1" || deferred == u"true";
        return {{}, {}, orderId};
    }
    return fail(QStringLiteral("30030"), QStringLiteral("no such position"));
}

// Records a limit order without touching the balance; the commission is taken when settle() fills
// it.
PeerTrading::Result PeerTrading::placePending(Account& a, const QString& productId, const QString& type, const QString& lots,
                                              const QString& price, const QString& stopLoss, const QString& stopProfit,
                                              const QString& lever, Lots kind)
{
    const auto* product = m_market.productWithId(productId);
    if (!product) return fail(QStringLiteral("30001"), QStringLiteral("unknown product"));
    if (type != u"1" && type != u"2") return fail(QStringLiteral("30002"), QStringLiteral("type must be 1 (sell) or 2 (buy)"));
    const auto h = lotsOf(lots, kind);
    const auto at = PeerMarket::pointsOf(*product, price);
    if (!h) return fail(QStringLiteral("30003"), QStringLiteral("lots out of range"));
    if (!at || *at <= 0) return fail(QStringLiteral("30005"), QStringLiteral("price is not a price"));
    const bool sell = type == u"1";
    // The stops are measured from the limit price, since that is where the position will open, not
    // from today's market.
    const auto stops = stopsFrom(*product, sell, *at, stopLoss, stopProfit);
    if (!stops) return fail(QStringLiteral("30011"), QStringLiteral("stop distance out of range"));
    Pending o;
    o.orderId = nextId();
    o.code = product->code;
    // Keeps the id the order was placed with, from which settle() and pendingJson() later look up
    // the lot type.
    o.specId = productId;
    o.wholeLots = kind == Lots::Whole;
    o.sell = sell;
    o.hundredths = *h;
    o.pricePoints = *at;
    if (const QString e = limitSideError(*product, o.sell, o.pricePoints); !e.isEmpty()) return fail(QStringLiteral("30006"), e);
    const auto q = m_market.quote(*product);
    // Remembers from which side the market has to come. A sell limit above the bid waits for a
    // rise, a buy limit below the ask for a fall; settle() reads this flag to choose its
    // comparison.
    o.fillsAbove = o.pricePoints > (o.sell ? q.bid : q.ask);
    o.lever = leverFor(a, *product, lever);
    o.stopLoss = stops->loss;
    o.stopProfit = stops->profit;
    o.createMs = m_market.nowMs();
    if (const QString e = stopsError(*product, o.sell, o.pricePoints, o.stopLoss, o.stopProfit); !e.isEmpty())
        return fail(QStringLiteral("30010"), e);
    a.pending.append(o);
    return {{}, {}, o.orderId};
}

// Edits a waiting order in place and keeps its id. Empty lots, price, type or product id mean
// "unchanged", but empty stop distances clear the stops. As in updateStops(), the order is written
// to only after the checks have passed.
PeerTrading::Result PeerTrading::updatePending(Account& a, const QString& orderId, const QString& lots, const QString& price,
                                               const QString& stopLoss, const QString& stopProfit, const QString& type,
                                               const QString& productId)
{
    for (Pending& o : a.pending) {
        if (o.orderId != orderId) continue;
        // The order stays with this product. The lot type check compares addresses, so it relies
        // on both lookups returning the same product object.
        const auto* product = m_market.product(o.code);
        // A lot type of another product would move the order to that product.
        if (!productId.isEmpty() && m_market.productWithId(productId) != product)
            return fail(QStringLiteral("30001"), QStringLiteral("lot type of another product"));
        const auto h = lots.isEmpty() ? std::optional<qint64>(o.hundredths) : hundredthsOf(lots);
        const auto at = price.isEmpty() ? std::optional<qint64>(o.pricePoints) : PeerMarket::pointsOf(*product, price);
        if (!h || *h <= 0 || *h > 500000 || (o.wholeLots && *h % 100 != 0))
            return fail(QStringLiteral("30003"), QStringLiteral("The lot must be above 0 and within the product's range"));
        if (!at || *at <= 0) return fail(QStringLiteral("30005"), QStringLiteral("The price must be a positive number"));
        if (!type.isEmpty() && type != u"1" && type != u"2") return fail(QStringLiteral("30002"), QStringLiteral("type must be 1 (sell) or 2 (buy)"));
        const bool sell = type.isEmpty() ? o.sell : type == u"1";
        // The distances are applied anew to the resulting side and price, so moving the price also
        // moves the stops that are sent along.
        const auto stops = stopsFrom(*product, sell, *at, stopLoss, stopProfit);
        if (!stops) return fail(QStringLiteral("30011"), QStringLiteral("stop distance out of range"));
        const qint64 lossAt = stops->loss, profitAt = stops->profit;
        if (const QString e = limitSideError(*product, sell, *at); !e.isEmpty()) return fail(QStringLiteral("30006"), e);
        if (const QString e = stopsError(*product, sell, *at, lossAt, profitAt); !e.isEmpty()) return fail(QStringLiteral("30010"), e);
        const auto q = m_market.quote(*product);
        o.sell = sell;
        if (!productId.isEmpty()) o.specId = productId;
        o.hundredths = *h;
        o.pricePoints = *at;
        // Recomputed because a changed side or price can reverse the direction the order waits
        // for; a stale flag would make settle() fill it at once or wait for the wrong move.
        o.fillsAbove = o.pricePoints > (o.sell ? q.bid : q.ask);
        o.stopLoss = lossAt;
        o.stopProfit = profitAt;
        return {{}, {}, orderId};
    }
    return fail(QStringLiteral("30031"), QStringLiteral("no such pending order"));
}

// Moves a waiting order to the front of the pending history with its end time and reason. Orders
// already filled or cancelled are no longer in the list and report 30031.
PeerTrading::Result PeerTrading::cancelPending(Account& a, const QString& orderId, const QString& reason)
{
    for (qsizetype i = 0; i < a.pending.size(); ++i) {
        if (a.pending[i].orderId != orderId) continue;
        Pending o = a.pending.takeAt(i);
        o.status = 2;
        // The wording is set explicitly because pendingJson() would otherwise name status 2 from
        // its table, where that entry reads "Failed".
        o.statusStr = QStringLiteral("Cancelled");
        o.endMs = m_market.nowMs();
        o.reason = reason;
        a.pendingHistory.prepend(o);
        return {{}, {}, orderId};
    }
    return fail(QStringLiteral("30031"), QStringLiteral("no such pending order"));
}

// Accounts are settled before the extra passes run, so a pass sees the fills and stop closes of
// this round.
void PeerTrading::settleAll()
{
    for (Account& a : m_accounts) settle(a);
    for (const auto& pass : settlePasses) pass();
}

// Brings one account up to the market: first fills, then stops. In that order a position filled in
// this call is already tested against its own stops. Both loops run backwards because they remove
// elements, and removing at i leaves the lower indexes valid.
void PeerTrading::settle(Account& a)
{
    bool filled = false, closed = false;
    // Pending orders whose price the market has reached become positions at that price.
    for (qsizetype i = a.pending.size() - 1; i >= 0; --i) {
        Pending& o = a.pending[i];
        const auto* product = m_market.product(o.code);
        const auto q = m_market.quote(*product);
        const qint64 market = o.sell ? q.bid : q.ask;
        // Skips orders whose price is not reached; equality counts as reached. A sell limit at
        // 1010 waits while the bid is 1009 and fills at 1010 or higher, a buy limit at 990 once
        // the ask is 990 or lower.
        if (o.fillsAbove ? market < o.pricePoints : market > o.pricePoints) continue;
        Position p;
        p.orderId = nextId();
        p.code = o.code;
        p.sell = o.sell;
        p.hundredths = o.hundredths;
        // The fill takes the order's own price even if the market has gone past it: a sell limit
        // of 1010 opens at 1010 with the bid at 1015.
        p.openPoints = o.pricePoints;
        p.openMs = m_market.nowMs();
        p.lever = o.lever;
        p.stopLoss = o.stopLoss;
        p.stopProfit = o.stopProfit;
        p.fromEntrust = true;
        p.published = o.published;
        // An order without a specId uses the product's own id, and an id that finds nothing falls
        // back to the product's first lot type. That fallback is evaluated each time, so a product
        // must have at least one lot type.
        const auto lotType = m_market.lotType(o.specId.isEmpty() ? product->id : o.specId).value_or(m_market.lotTypes(*product).first());
        p.lotTypeId = lotType.id;
        p.lotTimes = lotType.times;
        p.wholeLots = o.wholeLots;
        p.lotPriceCents = centsOf(m_market.lotPrice(lotType)).value_or(0);
        p.feeCents = feeCents(lotType, p.hundredths);
        a.balanceCents -= p.feeCents;
        a.positions.append(p);
        // takeAt() ends the life of the element o refers to, so the position has to be filled in
        // completely before this and o must not be used after it.
        Pending done = a.pending.takeAt(i);
        done.status = 1;
        // The order ends at the very moment the position opens, so the two records agree.
        done.endMs = p.openMs;
        a.pendingHistory.prepend(done);
        filled = true;
    }
    // Stops that the closing price has reached close their positions.
    for (qsizetype i = a.positions.size() - 1; i >= 0; --i) {
        const Position& p = a.positions[i];
        // One reading both decides and prices the close. A buy with its stop at 9875 and a bid of
        // 9870 closes at 9870, not at the stop price.
        const qint64 price = closePoints(p);
        const bool lossHit = p.stopLoss > 0 && (p.sell ? price >= p.stopLoss : price <= p.stopLoss);
        const bool profitHit = p.stopProfit > 0 && (p.sell ? price <= p.stopProfit : price >= p.stopProfit);
        if (lossHit || profitHit) {
            // Close type 2 stands for the stop loss and 3 for the take profit; if both tests held,
            // the loss wins. p refers into the list and is gone once this call returns.
            closeAt(a, p.orderId, lossHit ? 2 : 3, price);
            closed = true;
        }
    }
    // Hook and pushes come after both loops, when the lists are final, and each goes out at most
    // once however many orders filled or stops closed.
    if (filled && positionOpened) positionOpened(a.uuid);
    if (filled) announceTo(a, kPushPending);
    if (filled || closed) announceTo(a, kPushPositions);
    if (closed) announceTo(a, kPushBalance);
}

QJsonObject PeerTrading::positionJson(const Position& p) const { return positionJsonAt(p, m_market.quote(*m_market.product(p.code))); }

// Every figure of the row from one reading of the market, so its prices and its profit agree.
QJsonObject PeerTrading::positionJsonAt(const Position& p, const PeerMarket::Quote& q) const
{
    const auto* product = m_market.product(p.code);
    const qint64 close = p.sell ? q.ask : q.bid;
    const qint64 profit = profitCentsAt(p, close);
    // Counted so that a move in the position's favour is positive on either side: a sell opened at
    // 1010 and closing at 1000 gives 10, a buy with the same prices -10.
    const qint64 diff = p.sell ? p.openPoints - close : close - p.openPoints;
    const double pips = double(diff) / double(product->pipPoints);
    auto stop = [&](qint64 points) { return points > 0 ? PeerMarket::priceText(*product, points) : QString(); };
    // A stop's distance from the open price in pips, one decimal at most; "" when not set.
    auto pipsFromOpen = [&](qint64 points) {
        if (points <= 0) return QString();
        // Works in tenths of a pip to stay in integers, cutting off anything finer. At 10 points
        // per pip a stop 125 points away gives 125 tenths, shown as "12.5"; 120 points give "12"
        // without a decimal.
        const qint64 tenths = std::llabs(points - p.openPoints) * 10 / product->pipPoints;
        return tenths % 10 == 0 ? QString::number(tenths / 10) : QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    };
    // realTimeProfitLoss is the gross profit and plFeeAmount the same less the commission.
    // buyMoney shows the margin of voucher-paid positions too, although accountJson() leaves it
    // out of the used margin.
    return {{QStringLiteral("orderId"), p.orderId},
            {QStringLiteral("orderNum"), p.orderId},
            {QStringLiteral("exchangeId"), 7},
            {QStringLiteral("exchangeName"), QStringLiteral("QORVEX")},
            {QStringLiteral("excode"), QStringLiteral("QORVEX")},
            {QStringLiteral("code"), p.code},
            // The records name a product by its symbol, as the lists show it and the history filters ask for it.
            {QStringLiteral("productName"), p.code},
            {QStringLiteral("productId"), p.lotTypeId.isEmpty() ? product->id : p.lotTypeId},
            {QStringLiteral("type"), p.sell ? QStringLiteral("1") : QStringLiteral("2")},
            {QStringLiteral("typeName"), p.sell ? QStringLiteral("Sell") : QStringLiteral("Buy")},
            {QStringLiteral("copyId"), p.copyId.isEmpty() ? 0 : p.copyId.toLongLong()},
            {QStringLiteral("orderNumber"), lotsText(p.hundredths)},
            {QStringLiteral("createPrice"), PeerMarket::priceText(*product, p.openPoints)},
            {QStringLiteral("createTime"), QString::number(p.openMs)},
            {QStringLiteral("realTimePrice"), PeerMarket::priceText(*product, close)},
            {QStringLiteral("currentPrice"), PeerMarket::priceText(*product, close)},
            {QStringLiteral("buy"), PeerMarket::priceText(*product, q.ask)},
            {QStringLiteral("sell"), PeerMarket::priceText(*product, q.bid)},
            {QStringLiteral("realTimeProfitLoss"), money(profit)},
            {QStringLiteral("plFeeAmount"), money(profit - p.feeCents)},
            {QStringLiteral("fee"), money(p.feeCents)},
            {QStringLiteral("buyMoney"), money(marginCents(p))},
            {QStringLiteral("lever"), QString::number(p.lever)},
            {QStringLiteral("stopLoss"), stop(p.stopLoss)},
            {QStringLiteral("stopProfit"), stop(p.stopProfit)},
            {QStringLiteral("unit"), product->unit},
            // The quantity the position trades, which the records show with the unit.
            {QStringLiteral("weight"), QString::number(product->weight * contractHundredths(p.hundredths, p.lotTimes, p.wholeLots))},
            {QStringLiteral("yk"), PeerMarket::ykText(*product, p.lotTimes)},
            {QStringLiteral("ykUnit"), PeerMarket::ykUnit(*product)},
            {QStringLiteral("calculatePoint"), double(product->pipPoints)},
            {QStringLiteral("pointStep"), PeerMarket::priceText(*product, 1).toDouble()},
            {QStringLiteral("changePoint"), pips > 0 ? QStringLiteral("+%1").arg(pips, 0, 'f', 1) : QString::number(pips, 'f', 1)},
            {QStringLiteral("isDeferred"), p.deferred},
            {QStringLiteral("deferred"), QStringLiteral("0.00")},
            {QStringLiteral("days"), QStringLiteral("0")},
            {QStringLiteral("isJuan"), p.isJuan},
            {QStringLiteral("isEntrust"), p.fromEntrust ? 1 : 0},
            {QStringLiteral("isClosed"), QStringLiteral("1")},
            {QStringLiteral("slType"), p.slType},
            {QStringLiteral("stopLossPoint"), pipsFromOpen(p.stopLoss)},
            {QStringLiteral("stopProfitPoint"), pipsFromOpen(p.stopProfit)},
            {QStringLiteral("minStopLoss"), QString::number(kMinStopPips)},
            {QStringLiteral("maxStopLoss"), double(kMaxStopPips)},
            {QStringLiteral("minStopProfit"), QString::number(kMinStopPips)},
            {QStringLiteral("maxStopProfit"), double(kMaxStopPips)},
            // "1": paid with a new-user voucher; "0": from the balance or the credit.
            {QStringLiteral("regVoucher"), p.voucherId.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")}};
}

QJsonObject PeerTrading::closedJson(const Closed& c) const
{
    const auto* product = m_market.product(c.position.code);
    // Starts from the open row to share its fixed fields. That row is priced at the current quote,
    // so the figures that depend on it must be removed or overwritten, or a closed trade would
    // keep changing.
    QJsonObject o = positionJson(c.position);
    // A new quote-dependent key in positionJsonAt() has to be listed here or replaced below.
    for (const char* live : {"realTimePrice", "currentPrice", "buy", "sell", "realTimeProfitLoss", "changePoint"}) o.remove(QLatin1String(live));
    o.insert(QStringLiteral("closePrice"), PeerMarket::priceText(*product, c.closePoints));
    o.insert(QStringLiteral("closeTime"), QString::number(c.closeMs));
    o.insert(QStringLiteral("profitLoss"), money(c.profitCents));
    // Overwrites the live value that came with the row, using the profit booked at the close.
    o.insert(QStringLiteral("plFeeAmount"), money(c.profitCents - c.position.feeCents));
    o.insert(QStringLiteral("closeType"), c.closeType);
    return o;
}

// Builds the row of a waiting order and of one in the pending history; the latter gets the closing
// fields at the end. Stop distances are in whole pips here, with the rest cut off: 125 points at
// 10 per pip show as 12.
QJsonObject PeerTrading::pendingJson(const Pending& o, const QString& language) const
{
    const auto* product = m_market.product(o.code);
    auto stop = [&](qint64 points) { return points > 0 ? PeerMarket::priceText(*product, points) : QString(); };
    // The same lookup with the same fallbacks as in settle(), so the fee shown is figured from the
    // lot type the fill will use.
    const auto lotType = m_market.lotType(o.specId.isEmpty() ? product->id : o.specId).value_or(m_market.lotTypes(*product).first());
    const qint64 contract = contractHundredths(o.hundredths, lotType.times, o.wholeLots);
    // Valued at the limit price, where the position would open, so the figure does not follow the
    // quote while the order waits.
    const qint64 margin = marginCentsAt(o.code, contract, o.wholeLots,
                                        centsOf(m_market.lotPrice(lotType)).value_or(0), o.hundredths, o.pricePoints, o.lever);
    // The commission is charged when the order fills: a waiting order shows what it will cost, a
    // filled one what it cost, and one cancelled, failed or expired none.
    const qint64 fee = o.status == 0 || o.status == 1 ? feeCents(lotType, o.hundredths) : 0;
    QJsonObject j{{QStringLiteral("orderId"), o.orderId},
                  {QStringLiteral("productId"), o.specId.isEmpty() ? product->id : o.specId},
                  {QStringLiteral("productName"), o.code},
                  {QStringLiteral("code"), o.code},
                  {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                  {QStringLiteral("type"), o.sell ? QStringLiteral("1") : QStringLiteral("2")},
                  {QStringLiteral("orderNumber"), lotsText(o.hundredths)},
                  {QStringLiteral("entrustPrice"), PeerMarket::priceText(*product, o.pricePoints)},
                  {QStringLiteral("stopLoss"), stop(o.stopLoss)},
                  {QStringLiteral("stopProfit"), stop(o.stopProfit)},
                  {QStringLiteral("buyMoney"), money(margin)},
                  {QStringLiteral("fee"), money(fee)},
                  {QStringLiteral("unit"), product->unit},
                  {QStringLiteral("weight"), QString::number(product->weight * contract)},   // the quantity it will trade
                  {QStringLiteral("lever"), QString::number(o.lever)},
                  {QStringLiteral("createTime"), QString::number(o.createMs)},
                  {QStringLiteral("orderNum"), QStringLiteral("E") + o.orderId},
                  {QStringLiteral("entrustTime"), QString::number(o.createMs)},
                  {QStringLiteral("expireTime"), QString::number(o.createMs + 7 * 24 * 3600 * 1000LL)},
                  {QStringLiteral("offset"), 20},
                  {QStringLiteral("stopLossPoint"), qint64(o.stopLoss > 0 ? std::llabs(o.pricePoints - o.stopLoss) / product->pipPoints : 0)},
                  {QStringLiteral("stopProfitPoint"), qint64(o.stopProfit > 0 ? std::llabs(o.stopProfit - o.pricePoints) / product->pipPoints : 0)},
                  {QStringLiteral("minStopLoss"), kMinStopPips},
                  {QStringLiteral("maxStopLoss"), kMaxStopPips},
                  {QStringLiteral("minStopProfit"), kMinStopPips},
                  {QStringLiteral("maxStopProfit"), kMaxStopPips},
                  {QStringLiteral("ykUnit"), PeerMarket::ykUnit(*product)},
                  {QStringLiteral("isJuan"), 0},
                  {QStringLiteral("unitPrice"), product->feePerLot}};
    // Status 0 is a waiting order, whose row carries none of these keys.
    if (o.status != 0) {
        j.insert(QStringLiteral("status"), o.status);
        j.insert(QStringLiteral("endTime"), QString::number(o.endMs));
        j.insert(QStringLiteral("reason"), o.reason);
        static const char* const words[] = {"Pending", "Filled", "Failed", "Cancelled", "Expired", "Deleted"};
        // A stored wording takes precedence over the table. The range test guards the array index,
        // and a status outside 0 to 5 gives an empty text.
        const QString state = !o.statusStr.isEmpty() ? o.statusStr
                              : o.status >= 0 && o.status <= 5 ? QString::fromLatin1(words[o.status])
                                                              : QString();
        j.insert(QStringLiteral("statusStr"), PeerTexts::translated(state, language));
        j.insert(QStringLiteral("failReason"), o.reason);
        if (o.modelType != 0) j.insert(QStringLiteral("modelType"), o.modelType);
    }
    return j;
}

// Sums the account from its open positions at current prices. With a balance of 99300 left after a
// 700 commission and a gross profit of 1500, the equity is 100800 and the net profit 800;
// subtracting the commission from the equity as well would charge it twice.
QJsonObject PeerTrading::accountJson(Account& a)
{
    qint64 profit = 0;
    qint64 net = 0;
    qint64 margin = 0;
    QJsonArray holds;
    for (const Position& p : a.positions) {
        // The sums take each position's profit at the price its row shows.
        const auto q = m_market.quote(*m_market.product(p.code));
        const qint64 pl = profitCentsAt(p, p.sell ? q.ask : q.bid);
        profit += pl;
        net += pl - p.feeCents;
        // A voucher pays this margin, so counting it would lower the free margin by money the
        // account has not put up.
        if (!p.isJuan) margin += marginCents(p);
        holds.append(positionJsonAt(p, q));
    }
    // The balance has paid every open position's commission already: the equity takes their gross
    // profit, and the net one is what each has made after its commission.
    const qint64 equity = a.balanceCents + profit;
    // A percentage with two decimals, made by scaling to hundredths of a percent and printing them
    // as cents: equity 150000 over margin 50000 gives 30000, shown as "300.00". Without margin
    // there is nothing to divide by, hence the dashes.
    const QString ratio = margin > 0 ? money(mulDivDown(equity, 10000, margin)) : QStringLiteral("--");
    QJsonObject j{{QStringLiteral("balance"), money(a.balanceCents)},
            {QStringLiteral("equity"), money(equity)},
            {QStringLiteral("useMargin"), money(margin)},
            {QStringLiteral("freeMargin"), money(equity - margin)},
            {QStringLiteral("marginRatio"), ratio},
            {QStringLiteral("marginRatioWarn"), QStringLiteral("50")},
            {QStringLiteral("plAmount"), money(profit)},
            {QStringLiteral("plFeeAmount"), money(net)},
            {QStringLiteral("voucherAmount"), money(heldCreditCents ? heldCreditCents(a.uuid) : 0)},
            {QStringLiteral("voucherProfit"), QStringLiteral("0.00")},
            {QStringLiteral("masterVoucher"), money(PeerOffers::kMasterVoucherCents)},
            {QStringLiteral("quickMargin"), money(a.quickMarginCents)},
            {QStringLiteral("canPubCopy"), true},
            {QStringLiteral("copyLimit"), QStringLiteral("10")},
            {QStringLiteral("zeroSpread"), QJsonObject{{QStringLiteral("type"), 0}, {QStringLiteral("tradeSpreadStatus"), false},
                                                       {QStringLiteral("specialCodes"), QString()},
                                                       {QStringLiteral("excludeCodes"), QString()}}},
            {QStringLiteral("holdList"), holds}};
    // Added last so that an account's own figures replace computed ones of the same key. This
    // reaches beyond display: open() reads freeMargin from this object, so a figure set under that
    // key also decides what can be opened.
    for (auto it = a.accountFigures.constBegin(); it != a.accountFigures.constEnd(); ++it) j.insert(it.key(), it.value());
    return j;
}
