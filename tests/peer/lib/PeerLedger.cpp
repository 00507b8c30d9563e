/*
 * Keeps each user's money books beside the trading account: pending cash, deposits, withdrawals,
 * vouchers and contest entry. The books are seeded when a user is first looked up, and the amounts
 * shown to the client are computed from their entries on request. The balance itself belongs to
 * PeerTrading's account, so claims, deposits and withdrawals write an entry, change that balance
 * and then announce it. Amounts are whole cents until they are written as text. The page handlers
 * installed at the end first settle whose page it is, then go through the same methods.
 */
#include "PeerLedger.h"
#include "PeerAccount.h"

#include "PeerMarket.h"
#include "PeerOffers.h"
#include "PeerRewards.h"
#include "PeerTexts.h"
#include "PeerTrading.h"
#include "StaticSite.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>
#include <QUrlQuery>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr qint64 kDayMs = 86'400'000;

// Wall-clock time, which stamps the entries of the books. The new-user window is judged by the
// market's clock instead, so the two must not be swapped.
qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

// Whole dollars without decimals ("20"), else two ("12.50"); the pending cash's amounts are
// shown as served.
QString amount(qint64 cents)
{
    return cents % 100 == 0 ? QString::number(cents / 100) : PeerTrading::money(cents);
}

// The sign goes before the dollar sign and both parts are taken from the absolute value, so the
// remainder cannot bring a second minus: -1250 gives "-$12.50", and 5 gives "$0.05" through the
// zero padding.
QString dollars(qint64 cents)
{
    // As the client writes money: no thousands separator ("$10000.00").
    return QStringLiteral("%1$%2.%3").arg(cents < 0 ? QStringLiteral("-") : QString()).arg(std::llabs(cents) / 100)
        .arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// A goal's amount as its card writes it: whole dollars ("$1000"), else with the cents ("$12.50");
// the pending cash's amounts carry no thousands separator.
QString goalDollars(qint64 cents)
{
    return u'$' + amount(cents);
}

// Target and release are in cents: trading $1000 releases $10, trading $5000 releases $25. A goal
// is known by its position in this list, which releasedGoals stores, so reordering the list
// changes which goal a stored mark means.
QList<PeerLedger::Goal> defaultGoals()
{
    return {{100'000, 1000, QString()}, {500'000, 2500, QStringLiteral("qorvexvantro://cashin")}};
}

// Indexed by the type of a cash entry: 0 released, 1 claimed, 2 expired. The order has to follow
// those numbers.
const char* const kCashDesc[3] = {"Released by trading", "Claimed into the account", "Expired unreleased"};

} // namespace

// Finds a user's books, or makes them with their starting entries. The caller gets a reference to
// the stored books, so what it changes there stays. Nearly every method comes through here, so
// even a plain question about a user creates the books; withdrawalMethod is an exception and looks
// without creating.
PeerLedger::Books& PeerLedger::books(const QString& uuid)
{
    auto it = m_books.find(uuid);
    if (it != m_books.end()) return *it;
    Books b;
    b.openedMs = now();
    // A new account has earned no pending cash: no programme, so nothing held or to release.
    if (isNewAccount && isNewAccount(uuid)) return *m_books.insert(uuid, b);
    // In the entries below, released cash is 1200 + 2000 and claimed cash 1200, which leaves 2000
    // cents to claim, or $20. The expired 300 counts in expiredCents alone, and the two goals
    // still hold 1000 + 2500 = 3500 cents.
    b.goals = defaultGoals();
    const qint64 t = b.openedMs;
    // A welcome programme: two releases, one of them claimed, a part that expired, and the cash
    // of the two goals still held.
    b.cash = {{2, 300, t - 6 * kDayMs}, {0, 1200, t - 4 * kDayMs}, {1, 1200, t - 3 * kDayMs}, {0, 2000, t - kDayMs}};
    // The normal credit: two vouchers received, 3.50 of the first used by two orders.
    b.waitingCreditCents = 750;
    // Each part keeps what is left and what was used apart: the first has 650 left and 350 used of
    // its original 1000 cents. The 350 must equal the sum of the uses below, 200 + 150, since the
    // used total is added up from those. The parts stand oldest first, the order in which they are
    // spent.
    b.normal = {{QStringLiteral("N1-") + uuid, QStringLiteral("Trading voucher %1"), 650, 350, t - 10 * kDayMs, {}, true},
                {QStringLiteral("N2-") + uuid, QStringLiteral("Trading voucher %1"), 600, 0, t - 2 * kDayMs, {}, true}};
    b.uses = {{QStringLiteral("XAUUSD"), QStringLiteral("Buy"), QStringLiteral("2400.10"), 200, t - 5 * kDayMs},
              {QStringLiteral("EURUSD"), QStringLiteral("Sell"), QStringLiteral("1.08500"), 150, t - 4 * kDayMs}};
    // The demo account's deposits, which with the pending cash it claimed make its standing
    // balance (openingBalanceCents); a new account has made none.
    if (uuid == PeerAccount::kDemoUuid) {
        // The trailing "Z" makes these moments UTC, so they do not shift with the time zone of the
        // machine. The three deposits make 998'800 cents, and openingBalanceCents adds the 1200
        // claimed above to reach 1'000'000, or $10000.00. Changing one of these amounts changes
        // the demo account's opening balance.
        auto at = [](const char* when) { return QDateTime::fromString(QLatin1String(when), Qt::ISODate).toMSecsSinceEpoch(); };
        b.deposits = {{at("2026-11-21T11:05:00Z"), QStringLiteral("Bank transfer"), 500'000},
                      {at("2026-12-02T18:40:00Z"), QStringLiteral("E-wallet"), 250'000},
                      {at("2026-12-18T09:12:00Z"), QStringLiteral("Bank card"), 248'800}};
    }
    return *m_books.insert(uuid, b);
}

void PeerLedger::setLimitCredits(const QString& uuid, bool on)
{
    // Switching on while credits are present changes nothing, so what was already spent of them
    // stays spent. Switching off drops them, and the next switch on starts again with full
    // amounts.
    Books& b = books(uuid);
    if (!on) {
        b.limited.clear();
        return;
    }
    if (!b.limited.isEmpty()) return;
    const qint64 t = now();
    // An empty contract list means any product; otherwise the codes are separated by commas and
    // must have no spaces, as takeCreditLoss compares them whole. The third credit is not in use
    // yet, so no loss is taken from it.
    b.limited = {{QStringLiteral("L-1"), QStringLiteral("Any product"), 300, 0, t - kDayMs, QString(), true, Trading},
                 {QStringLiteral("L-2"), QStringLiteral("Gold and euro"), 425, 0, t - kDayMs, QStringLiteral("XAUUSD,EURUSD"), true, Trading},
                 {QStringLiteral("L-3"), QStringLiteral("Aussie next week"), 600, 0, t - kDayMs, QStringLiteral("AUDUSD"), false, Trading}};
}

// ---------------------------------------------------------------- pending cash

void PeerLedger::sync(const QString& uuid, Books& b)
{
    // Goals are not released at the moment of a trade: this catches up whenever an amount or
    // record that depends on them is asked for. Methods that read releases or goal marks therefore
    // have to run it first.
    const qint64 traded = tradedCents(uuid);
    for (int i = 0; i < int(b.goals.size()); ++i) {
        // With 120'000 cents traded, the goal of 100'000 is released and the one of 500'000 is
        // passed over. The mark set next keeps a later call from crediting the same goal again,
        // and it stays even if the traded sum were to fall.
        if (b.releasedGoals.contains(i) || traded < b.goals.at(i).targetCents) continue;
        b.releasedGoals.insert(i);
        b.cash.append({0, b.goals.at(i).releaseCents, now()});
    }
}

// Adds up what was released and takes off what was claimed, after releasing any goal reached since
// the last look. Nothing stores this total, so a new cash entry is enough to change it.
qint64 PeerLedger::claimableCents(const QString& uuid)
{
    Books& b = books(uuid);
    sync(uuid, b);
    qint64 sum = 0;
    // Expired entries (type 2) count as zero here, since they were never part of the released sum.
    for (const CashEntry& e : std::as_const(b.cash)) sum += e.type == 0 ? e.cents : e.type == 1 ? -e.cents : 0;
    return sum;
}

// What the goals not yet released would still pay. A released goal leaves this sum in the same
// sync that adds its cash entry, so its money moves from here to the claimable amount and is not
// counted in both.
qint64 PeerLedger::unreleasedCents(const QString& uuid)
{
    Books& b = books(uuid);
    sync(uuid, b);
    qint64 sum = 0;
    for (int i = 0; i < int(b.goals.size()); ++i)
        if (!b.releasedGoals.contains(i)) sum += b.goals.at(i).releaseCents;
    return sum;
}

// No sync is needed here: it adds entries of type 0, and this sums those of type 1, which
// claimPending writes.
qint64 PeerLedger::receivedCents(const QString& uuid)
{
    qint64 sum = 0;
    for (const CashEntry& e : std::as_const(books(uuid).cash)) sum += e.type == 1 ? e.cents : 0;
    return sum;
}

qint64 PeerLedger::expiredCents(const QString& uuid)
{
    qint64 sum = 0;
    for (const CashEntry& e : std::as_const(books(uuid).cash)) sum += e.type == 2 ? e.cents : 0;
    return sum;
}

QJsonObject PeerLedger::pendingSummary(const QString& uuid, const QString& language)
{
    // Asked for first because it syncs: the goal marks read in the loop below are then up to date
    // and agree with the totals.
    const qint64 claimable = claimableCents(uuid);
    const Books& b = books(uuid);
    const qint64 traded = tradedCents(uuid);
    QJsonArray goals;
    for (int i = 0; i < int(b.goals.size()); ++i) {
        const Goal& g = b.goals.at(i);
        const bool done = b.releasedGoals.contains(i);
        // Capped at the target, so a goal passed long ago shows as just full and the amount still
        // to trade never goes below zero. With 40'000 traded towards 100'000, the card gets "400"
        // reached and "600" to go; with 120'000 traded it gets "1000" and "0".
        const qint64 reached = std::min(traded, g.targetCents);
        goals.append(QJsonObject{
            // The goal's amount as the summary's amounts are written: "$1000", in every language.
            {QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Trade %1"), language).arg(u'$' + amount(g.targetCents))},
            {QStringLiteral("askTradeAmount"), amount(g.targetCents)},
            {QStringLiteral("askSendAmount"), amount(g.releaseCents)},
            {QStringLiteral("tradeAmount"), amount(reached)},
            {QStringLiteral("taskTradeAmount"), amount(g.targetCents)},
            {QStringLiteral("sendAmount"), amount(done ? g.releaseCents : 0)},
            {QStringLiteral("completedCount"), done ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("nowTradeAmount"), amount(g.targetCents - reached)},
            {QStringLiteral("nowGetAmount"), amount(done ? 0 : g.releaseCents)},
            {QStringLiteral("link"), g.link}});
    }
    // "pendingActiveAmount" is the sum of the goals' "nowGetAmount", as both follow the same
    // release marks. An account without goals gets an empty "itemList" and "0" for the four
    // amounts as long as it has no cash entries.
    return {{QStringLiteral("pendingActiveAmount"), amount(unreleasedCents(uuid))},
            {QStringLiteral("claimedAmount"), amount(claimable)},
            {QStringLiteral("receivedAmount"), amount(receivedCents(uuid))},
            {QStringLiteral("expiredAmount"), amount(expiredCents(uuid))},
            {QStringLiteral("specialWelfareId"), QString()},
            {QStringLiteral("moreDesc"), PeerTexts::translated(QStringLiteral("Trade to release your pending cash step by step."), language)},
            {QStringLiteral("rechargeAgreement"), QStringLiteral("pc_wait_amount")},
            {QStringLiteral("buryPointKey"), QStringLiteral("wait")},
            {QStringLiteral("specialWelfareUrl"), QString()},
            {QStringLiteral("itemList"), goals},
            {QStringLiteral("tabType"), 0}};
}

// Lists the entries of one type, newest first by walking the list backwards, since entries are
// appended as they happen.
QJsonArray PeerLedger::pendingRecords(const QString& uuid, int type, const QString& language)
{
    Books& b = books(uuid);
    sync(uuid, b);
    QJsonArray out;
    // The clamp protects the lookup of the description and does not change the filter below: a
    // type of 5 reads the last description but matches no entry, and the answer is an empty array.
    const QString desc = PeerTexts::translated(QLatin1String(kCashDesc[std::clamp(type, 0, 2)]), language);
    for (auto it = b.cash.crbegin(); it != b.cash.crend(); ++it)
        if (it->type == type)
            out.append(QJsonObject{{QStringLiteral("desc"), desc}, {QStringLiteral("amount"), amount(it->cents)},
                                   {QStringLiteral("createTime"), double(it->ms)}});
    return out;
}

// Claims the whole claimable sum at once; there is no partial claim. False means there was nothing
// to claim, and then neither an entry nor a push is made.
bool PeerLedger::claimPending(const QString& uuid)
{
    const qint64 claimable = claimableCents(uuid);
    if (claimable <= 0) return false;
    // This entry is what brings the claimable sum to zero: with 3200 released and 1200 claimed
    // before, another 2000 claimed leaves nothing, and a second call returns false.
    books(uuid).cash.append({1, claimable, now()});
    // Claimed cash is the account's money.
    if (PeerTrading::Account* a = m_trading.accountOf(uuid)) {
        // The balance is raised before the announcement, so that what is announced already
        // includes the claim.
        a->balanceCents += claimable;
        m_trading.announceTo(*a, PeerTrading::kPushBalance);
    }
    return true;
}

// ---------------------------------------------------------------- trading

qint64 PeerLedger::tradedCents(const QString& uuid)
{
    // Open and closed positions both count, so closing one does not take back progress towards a
    // goal. A margin of 5000 cents at a leverage of 100 counts as 500'000 cents, or $5000, which
    // is enough for both default goals. Quick trades are not part of this sum.
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return 0;
    qint64 sum = 0;
    // A position's value is its margin times its leverage.
    for (const auto& p : a->positions) sum += m_trading.marginCents(p) * p.lever;
    for (const auto& c : a->history) sum += m_trading.marginCents(c.position) * c.position.lever;
    return sum;
}

// Open and closed positions answer this; quick trades, which live outside the account's two lists,
// do not count.
bool PeerLedger::hasTraded(const QString& uuid)
{
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    return a && (!a->positions.isEmpty() || !a->history.isEmpty());
}

// A stop loss above zero counts as set. The history is searched as well, so the answer does not
// turn back to false when the position that carried the stop is closed.
bool PeerLedger::hasSetStopLoss(const QString& uuid)
{
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return false;
    return std::any_of(a->positions.cbegin(), a->positions.cend(), [](const auto& p) { return p.stopLoss > 0; })
        || std::any_of(a->history.cbegin(), a->history.cend(), [](const auto& c) { return c.position.stopLoss > 0; });
}

// Adds whole hundredths of a lot and divides once at the end, so no rounding errors build up: 25
// and 150 hundredths give 1.75 lots.
double PeerLedger::tradedLots(const QString& uuid)
{
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return 0;
    qint64 hundredths = 0;
    for (const auto& p : a->positions) hundredths += p.hundredths;
    for (const auto& c : a->history) hundredths += c.position.hundredths;
    return double(hundredths) / 100;
}

// Builds the user's trade messages anew on each call from positions, history and quick trades. The
// ids are made from the order ids with a prefix for the event, so the same event keeps its id from
// one call to the next. An unknown user gets an empty list.
QJsonArray PeerLedger::tradeMessages(const QString& uuid, const QString& language)
{
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return {};
    const PeerMarket& market = m_trading.market();
    struct Entry { qint64 ms; QJsonObject message; };
    QList<Entry> entries;
    // The fields that opening and closing messages share. A product the market does not know is
    // shown by its code, and its price text is left empty where the sentences below need one. The
    // order type is "1" for a sell and "2" for a buy.
    auto base = [&](const PeerTrading::Position& p, const QString& id, qint64 ms) {
        const auto* product = market.product(p.code);
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("createTime"), double(ms)},
                           {QStringLiteral("userId"), uuid},
                           {QStringLiteral("productCode"), p.code},
                           {QStringLiteral("productName"), product ? product->name : p.code},
                           {QStringLiteral("orderId"), p.orderId},
                           {QStringLiteral("orderType"), p.sell ? QStringLiteral("1") : QStringLiteral("2")},
                           {QStringLiteral("excode"), QStringLiteral("QORVEX")}};
    };
    auto opened = [&](const PeerTrading::Position& p) {
        const auto* product = market.product(p.code);
        QJsonObject m = base(p, QStringLiteral("open-") + p.orderId, p.openMs);
        m.insert(QStringLiteral("content"), PeerTexts::translated(QStringLiteral("Your %1 position %2 of %3 lots was opened at %4."), language)
                                                .arg(p.code, p.orderId, PeerTrading::lotsText(p.hundredths),
                                                     product ? PeerMarket::priceText(*product, p.openPoints) : QString()));
        entries.append({p.openMs, m});
    };
    for (const auto& p : a->positions) opened(p);
    for (const auto& c : a->history) {
        // A closed position gives two messages, its opening and its close, so moving from the open
        // list to the history does not lose the first one.
        opened(c.position);
        const auto* product = market.product(c.position.code);
        QJsonObject m = base(c.position, QStringLiteral("close-") + c.position.orderId, c.closeMs);
        // What the close booked to the balance: the commission was paid at the open, and a voucher
        // position's loss is its voucher's, as its row and the history show it.
        m.insert(QStringLiteral("profitLoss"), PeerTrading::money(c.bookedCents()));
        const QString price = product ? PeerMarket::priceText(*product, c.closePoints) : QString();
        QString content;
        // A stop becomes a market order once the price reaches it and fills at the price then, which
        // the message names, as the history and the balance have it.
        if (c.closeType == 2) content = PeerTexts::text(PeerTexts::Text::ClosedAtStopLoss, language).arg(c.position.code, c.position.orderId, price);
        else if (c.closeType == 3) content = PeerTexts::text(PeerTexts::Text::ClosedAtTakeProfit, language).arg(c.position.code, c.position.orderId, price);
        else content = PeerTexts::translated(QStringLiteral("Your %1 position %2 was closed at %3."), language).arg(c.position.code, c.position.orderId, price);
        // The two sums differ when a voucher took the loss instead of the balance. The profit is
        // negative then, so it is negated for the sentence: -1250 reads "Your voucher covered its
        // loss of $12.50."
        if (c.bookedCents() != c.profitCents)
            content += u' ' + PeerTexts::translated(QStringLiteral("Your voucher covered its loss of %1."), language).arg(dollars(-c.profitCents));
        m.insert(QStringLiteral("content"), content);
        entries.append({c.closeMs, m});
    }
    // Quick orders are the user's trades too: placed, and ended with what they paid.
    const QList<PeerTrading::QuickTrade> quick = m_trading.quickTrades ? m_trading.quickTrades(uuid) : QList<PeerTrading::QuickTrade>();
    for (const PeerTrading::QuickTrade& q : quick) {
        const auto* product = market.product(q.code);
        // The same fields as for a position, with the direction in place of the side: up is "2",
        // like a buy, and down is "1", like a sell.
        auto message = [&](const QString& id, qint64 ms) {
            return QJsonObject{{QStringLiteral("id"), id},
                               {QStringLiteral("createTime"), double(ms)},
                               {QStringLiteral("userId"), uuid},
                               {QStringLiteral("productCode"), q.code},
                               {QStringLiteral("productName"), product ? product->name : q.code},
                               {QStringLiteral("orderId"), q.id},
                               {QStringLiteral("orderType"), q.up ? QStringLiteral("2") : QStringLiteral("1")},
                               {QStringLiteral("excode"), QStringLiteral("QORVEX")}};
        };
        auto price = [&](qint64 points) { return product ? PeerMarket::priceText(*product, points) : QString(); };
        QJsonObject placed = message(QStringLiteral("quick-open-") + q.id, q.openMs);
        placed.insert(QStringLiteral("content"),
                      PeerTexts::translated(q.demo ? QStringLiteral("Your %1 demo quick trade %2 of $%3 was placed at %4.")
                                                   : QStringLiteral("Your %1 quick trade %2 of $%3 was placed at %4."), language)
                          .arg(q.code, q.id, PeerTrading::money(q.amountCents), price(q.openPoints)));
        entries.append({q.openMs, placed});
        // A quick trade still running has its placing message and no result yet.
        if (!q.ended) continue;
        QJsonObject ended = message(QStringLiteral("quick-close-") + q.id, q.closeMs);
        ended.insert(QStringLiteral("profitLoss"), PeerTrading::signedMoney(q.profitCents));
        // The sign stands before the dollar sign, so the amount is written from its absolute
        // value: -1250 gives "-$12.50". A result of exactly zero reads with a plus.
        const QString result = (q.profitCents < 0 ? QStringLiteral("-$") : QStringLiteral("+$")) + PeerTrading::money(std::llabs(q.profitCents));
        ended.insert(QStringLiteral("content"),
                     PeerTexts::translated(q.demo ? QStringLiteral("Your %1 demo quick trade %2 ended at %3 with %4.")
                                                  : QStringLiteral("Your %1 quick trade %2 ended at %3 with %4."), language)
                         .arg(q.code, q.id, price(q.closePoints), result));
        entries.append({q.closeMs, ended});
    }
    // Newest first. The sort is stable, so events of the same millisecond stay in the order they
    // were added, which puts an opening before its own close.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.ms > y.ms; });
    QJsonArray out;
    for (const Entry& e : std::as_const(entries)) out.append(e.message);
    return out;
}

// An absent value means there is no such account, which callers can tell from a balance of zero.
std::optional<qint64> PeerLedger::balanceCents(const QString& uuid)
{
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return std::nullopt;
    return a->balanceCents;
}

// The lower of balance and free margin, and at least zero: a balance of 100'000 with 60'000 free
// gives 60'000, and a negative free margin gives 0. An absent value means no account.
std::optional<qint64> PeerLedger::withdrawableCents(const QString& uuid)
{
    PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return std::nullopt;
    const QJsonObject summary = m_trading.accountJson(*a);
    // The free margin is read back from the account's own summary, so the limit agrees with the
    // figure shown there. Text that cannot be read as money counts as 0, which allows no
    // withdrawal.
    const qint64 free = PeerTrading::centsOf(summary.value(u"freeMargin").toString()).value_or(0);
    return std::max<qint64>(0, std::min(a->balanceCents, free));
}

// ---------------------------------------------------------------- the new-user offers

bool PeerLedger::inNewUserWindow(const QString& uuid)
{
    // Without a callback for the window's end there is no limit, and the window counts as open for
    // everybody.
    return !newUserEndsMs || PeerOffers::newUserWindowOpen(m_trading.market().nowMs(), newUserEndsMs(uuid));
}

bool PeerLedger::firstDepositOpen(const QString& uuid)
{
    return PeerOffers::firstDepositOpen(hasDeposited(uuid), inNewUserWindow(uuid));
}

double PeerLedger::lotsTradedInNewUserWindow(const QString& uuid)
{
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return 0;
    // With a known end, the window reaches back kNewUserWindowMs from it. Without one, the widest
    // limits are taken directly rather than subtracting from the largest value, so every opening
    // time falls inside.
    const qint64 ends = newUserEndsMs ? newUserEndsMs(uuid) : std::numeric_limits<qint64>::max();
    const qint64 starts = newUserEndsMs ? ends - PeerOffers::kNewUserWindowMs : std::numeric_limits<qint64>::min();
    // The start is included and the end is not. The opening time decides: a position opened inside
    // the window counts with all its lots even if it is closed after the end.
    auto within = [&](const PeerTrading::Position& p) { return p.openMs >= starts && p.openMs < ends; };
    qint64 hundredths = 0;
    for (const auto& p : a->positions) hundredths += within(p) ? p.hundredths : 0;
    for (const auto& c : a->history) hundredths += within(c.position) ? c.position.hundredths : 0;
    return double(hundredths) / 100;
}

PeerLedger::Holding PeerLedger::holdingReward(const QString& uuid)
{
    const Books& b = books(uuid);
    // This has to come first, so that a reward already credited still reads as received after the
    // window has closed.
    if (b.holdingRewarded) return Holding::Received;
    // A first deposit made without it, or a window over, leaves nothing to earn it by.
    if ((hasDeposited(uuid) && !b.holdingDeposit) || !inNewUserWindow(uuid)) return Holding::Ended;
    return Holding::Offered;
}

void PeerLedger::creditHoldingRewardIfEarned(const QString& uuid)
{
    Books& b = books(uuid);
    // All three conditions must hold before the lots are counted: not rewarded yet, a qualifying
    // first deposit, and the window still open. Lots reached after the window's end therefore earn
    // nothing.
    if (b.holdingRewarded || !b.holdingDeposit || !inNewUserWindow(uuid)) return;
    if (lotsTradedInNewUserWindow(uuid) < PeerOffers::kHoldingLots) return;
    // The mark makes every later call return at the first check, so the credit is added once per
    // user.
    b.holdingRewarded = true;
    addVoucherCredit(uuid, PeerOffers::kHoldingRewardCents, NewUser, PeerOffers::holdingRewardName());
}

// ---------------------------------------------------------------- deposits and withdrawals

qint64 PeerLedger::openingBalanceCents(const QString& uuid)
{
    // Two kinds of account start from their records: the demo account and new ones, whose books
    // start empty and so give 0. The others start with a fixed sum that their records do not
    // explain.
    const bool fromRecords = uuid == PeerAccount::kDemoUuid || (isNewAccount && isNewAccount(uuid));
    if (!fromRecords) return PeerTrading::kStartBalanceCents;
    // What the records say went in: deposits less withdrawals, and the pending cash claimed.
    const Books& b = books(uuid);
    // For the demo account's starting books this is 1200 claimed plus 998'800 deposited, or
    // 1'000'000 cents. Later transfers change the result too, because it reads the records as they
    // stand at the call.
    qint64 paidIn = receivedCents(uuid);
    for (const Books::Transfer& t : b.deposits) paidIn += t.cents;
    for (const Books::Transfer& t : b.withdrawals) paidIn -= t.cents;
    return paidIn;
}

// Returns an empty string on success and otherwise the sentence to show the user; a refusal leaves
// books and balance as they were.
QString PeerLedger::deposit(const QString& uuid, qint64 cents, const QString& method)
{
    PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a) return QStringLiteral("Please log in to deposit.");
    if (cents < kMinDepositCents) return QStringLiteral("The minimum deposit is %1.").arg(dollars(kMinDepositCents));
    // Has to be read before the append below, after which the list is no longer empty and no
    // deposit would count as the first.
    const bool first = books(uuid).deposits.isEmpty();
    books(uuid).deposits.append({now(), method.isEmpty() ? QStringLiteral("Bank card") : method, cents});
    // Only the first deposit can qualify for the holding reward, and it must be large enough and
    // inside the window. A small first deposit is not made up for by a larger second one.
    if (first && cents >= PeerOffers::kFirstDepositCents && inNewUserWindow(uuid)) books(uuid).holdingDeposit = true;
    a->balanceCents += cents;
    m_trading.announceTo(*a, PeerTrading::kPushBalance);
    // The callback runs once the entry and the balance are in place, and learns whether this was
    // the first deposit.
    if (deposited) deposited(uuid, cents, first);
    // Comes after holdingDeposit is set, because lots traded earlier in the window count as well:
    // the deposit itself can be the step that completes the reward.
    creditHoldingRewardIfEarned(uuid);
    return QString();
}

// Like deposit, returns an empty string on success and a sentence on refusal. The limit is worked
// out afresh for each request, so money tied up by positions since the page was loaded is
// respected: with 60'000 free, asking for 60'001 answers "You can withdraw at most $600.00."
QString PeerLedger::withdraw(const QString& uuid, qint64 cents)
{
    const std::optional<qint64> free = withdrawableCents(uuid);
    PeerTrading::Account* a = m_trading.accountOf(uuid);
    if (!a || !free) return QStringLiteral("Please log in to withdraw.");
    if (cents <= 0) return QStringLiteral("Enter the amount to withdraw.");
    if (cents > *free) return QStringLiteral("You can withdraw at most %1.").arg(dollars(*free));
    // The amount is stored as a positive number; being in this list is what makes it money going
    // out.
    books(uuid).withdrawals.append({now(), withdrawalMethod(uuid), cents});
    a->balanceCents -= cents;
    m_trading.announceTo(*a, PeerTrading::kPushBalance);
    return QString();
}

QString PeerLedger::withdrawalMethod(const QString& uuid)
{
    // Looks without creating books, because the withdrawal page also calls this with an empty uuid
    // when nobody is logged in. Money goes back the way of the latest deposit, or by bank transfer
    // when there is none.
    const auto it = m_books.constFind(uuid);
    return it == m_books.constEnd() || it->deposits.isEmpty() ? QStringLiteral("Bank transfer") : it->deposits.last().method;
}

namespace {
// Both lists hold positive amounts, so the sign comes from the direction: 500'000 cents read
// "+$5000.00" as a deposit and "-$5000.00" as a withdrawal.
QJsonObject transferRecord(const PeerLedger::Books::Transfer& t, bool in)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(t.ms, QTimeZone::utc());
    // "time" as English writes it; "at" the same moment for a page that writes it in its own language.
    return QJsonObject{{QStringLiteral("time"), when.toString(QStringLiteral("dd MMM yyyy HH:mm"))},
                       {QStringLiteral("at"), when.toString(Qt::ISODate)},
                       {QStringLiteral("kind"), in ? QStringLiteral("Deposit") : QStringLiteral("Withdrawal")},
                       {QStringLiteral("method"), t.method},
                       {QStringLiteral("amount"), (in ? u'+' : u'-') + dollars(t.cents)},
                       {QStringLiteral("status"), in ? QStringLiteral("Completed") : QStringLiteral("Processing")}};
}
} // namespace

QJsonArray PeerLedger::depositRecords(const QString& uuid)
{
    QJsonArray out;
    const auto& deposits = books(uuid).deposits;
    for (auto it = deposits.crbegin(); it != deposits.crend(); ++it) out.append(transferRecord(*it, true));
    return out;
}

QJsonArray PeerLedger::moneyRecords(const QString& uuid)
{
    const Books& b = books(uuid);
    // Both lists are oldest first: merged from their ends, the later of two first, a withdrawal
    // before a deposit of the same moment (it was asked for after).
    QJsonArray out;
    auto d = b.deposits.crbegin();
    auto w = b.withdrawals.crbegin();
    while (d != b.deposits.crend() || w != b.withdrawals.crend()) {
        // An exhausted list must be ruled out before its time is read. Deposits at 10 and 30 with
        // withdrawals at 20 and 30 come out as withdrawal 30, deposit 30, withdrawal 20, deposit
        // 10.
        if (w != b.withdrawals.crend() && (d == b.deposits.crend() || w->ms >= d->ms)) out.append(transferRecord(*w++, false));
        else out.append(transferRecord(*d++, true));
    }
    return out;
}

// ---------------------------------------------------------------- vouchers

qint64 PeerLedger::normalCreditCents(const QString& uuid)
{
    // What is left in the normal parts, 650 + 600 = 1250 cents in the starting books. Credit still
    // waiting to be activated is kept in waitingCreditCents and is not included.
    qint64 sum = 0;
    for (const Credit& c : std::as_const(books(uuid).normal)) sum += c.cents;
    return sum;
}

void PeerLedger::addVoucherCredit(const QString& uuid, qint64 cents, Source source, const QString& title)
{
    if (cents <= 0) return;
    Books& b = books(uuid);
    // The id takes its number from the length of the list, so the first one added to the two
    // starting vouchers is "V3-" and the uuid. Used-up parts stay in the list at zero; removing
    // them would let a number come up twice.
    b.normal.append({QStringLiteral("V%1-").arg(b.normal.size() + 1) + uuid, title, cents, 0, now(), {}, true, source});
    if (const PeerTrading::Account* a = m_trading.accountOf(uuid)) m_trading.announceTo(*a, PeerTrading::kPushBalance);
}

// Pays as much of a loss as the vouchers can and returns that part, which may be less than the
// loss or 0. With 650 and 600 left, a loss of 900 takes 650 and then 250; a loss of 2000 gets 1250
// when there are no limited credits.
qint64 PeerLedger::takeCreditLoss(const QString& uuid, const QString& code, bool sell, const QString& price, qint64 cents)
{
    if (cents <= 0) return 0;
    Books& b = books(uuid);
    qint64 taken = 0;
    // The oldest part with money left pays first, as it runs out first.
    auto takeFrom = [&](Credit& c) {
        // The part is 0 when this credit is empty or the loss is already covered, so the loops
        // below can run over all credits without stopping early.
        const qint64 part = std::min(c.cents, cents - taken);
        if (part <= 0) return;
        c.cents -= part;
        c.usedCents += part;
        taken += part;
    };
    // Normal parts pay before limited ones. A limited credit has to be in use and cover the
    // product, and its codes are compared whole after splitting, so a code that is merely part of
    // another does not match.
    for (Credit& c : b.normal) takeFrom(c);
    for (Credit& c : b.limited)
        if (c.inUse && (c.contracts.isEmpty() || c.contracts.split(u',').contains(code))) takeFrom(c);
    // One loss makes one use, however many parts paid for it. A loss that no voucher could cover
    // leaves no record and sends no push.
    if (taken > 0) {
        b.uses.append({code, sell ? QStringLiteral("Sell") : QStringLiteral("Buy"), price, taken, now()});
        if (const PeerTrading::Account* a = m_trading.accountOf(uuid)) m_trading.announceTo(*a, PeerTrading::kPushBalance);
    }
    return taken;
}

qint64 PeerLedger::activeCreditCents(const QString& uuid)
{
    // With the limited credits switched on over the starting books this is 1250 + 300 + 425 + 600
    // = 2575 cents.
    qint64 sum = normalCreditCents(uuid);
    for (const Credit& c : std::as_const(books(uuid).limited)) sum += c.cents;
    return sum;
}

// Added up from the uses. It matches the used amounts kept in the credits as long as both are
// written together, as takeCreditLoss does.
qint64 PeerLedger::usedCreditCents(const QString& uuid)
{
    qint64 sum = 0;
    for (const Use& u : std::as_const(books(uuid).uses)) sum += u.cents;
    return sum;
}

QJsonObject PeerLedger::normalCreditJson(const QString& uuid)
{
    const Books& b = books(uuid);
    const qint64 usable = normalCreditCents(uuid);
    // The oldest part with money left runs out first.
    QString expiring;
    // Stands when no part has money left: the expiry is then counted from the opening of the books
    // and the expiring amount stays empty.
    qint64 expiresMs = b.openedMs + kCreditLifeMs;
    for (const Credit& c : b.normal)
        if (c.cents > 0) {
            expiring = PeerTrading::money(c.cents);
            expiresMs = c.receivedMs + kCreditLifeMs;
            break;
        }
    return {{QStringLiteral("voucherId"), QStringLiteral("N-") + uuid},
            // The usable total the wallet shows at its top is the credit the account holds, as the
            // account's voucher amount; what is still to be activated is not usable yet.
            {QStringLiteral("amount"), PeerTrading::money(activeCreditCents(uuid))},
            {QStringLiteral("normalAmount"), usable == 0 ? QStringLiteral("0") : PeerTrading::money(usable)},
            {QStringLiteral("waitReceiveAmount"), PeerTrading::money(b.waitingCreditCents)},
            {QStringLiteral("recentExpireAmount"), expiring},
            {QStringLiteral("recentExpire"), QString::number(expiresMs)}};
}

QJsonArray PeerLedger::limitCreditsJson(const QString& uuid, const QString& language)
{
    QJsonArray out;
    for (const Credit& c : std::as_const(books(uuid).limited)) {
        // Received a day before it is usable; the one of next week starts a week after that.
        const qint64 t = c.receivedMs + kDayMs;
        const QString remark = c.inUse ? QStringLiteral("Trading credit") : QStringLiteral("Usable from next week");
        // Credits switched on at a moment T were stored as received a day earlier, which makes t
        // equal to T. Those in use run from one day before T to ten days after it, and the other
        // one from seven to fourteen days after T.
        out.append(QJsonObject{{QStringLiteral("voucherId"), c.id},
                               {QStringLiteral("amount"), amount(c.cents)},
                               {QStringLiteral("inUseTime"), c.inUse ? 1 : 0},
                               {QStringLiteral("contracts"), c.contracts},
                               {QStringLiteral("title"), PeerTexts::translated(c.title, language)},
                               {QStringLiteral("remark"), PeerTexts::translated(remark, language)},
                               {QStringLiteral("recentExpireAmount"), amount(c.cents)},
                               {QStringLiteral("beginDate"), QString::number(c.inUse ? t - kDayMs : t + 7 * kDayMs)},
                               {QStringLiteral("expireDate"), QString::number(c.inUse ? t + 10 * kDayMs : t + 14 * kDayMs)}});
    }
    return out;
}

QJsonArray PeerLedger::receivedCreditsJson(const QString& uuid, const QString& language, int source)
{
    const Books& b = books(uuid);
    // A row points at a credit inside the books instead of copying it, so the lists must not be
    // changed while the rows are in use.
    struct Row { const Credit* credit; QString name; };
    QList<Row> all;
    // The parts of the normal credit are numbered in the order they came.
    for (qsizetype i = 0; i < b.normal.size(); ++i) {
        // A title with a "%1" gets the part's position, counted from 1, and the numbering happens
        // before the sort, so "Trading voucher 1" stays the oldest one. Titles without the mark
        // are used as they are.
        const QString title = PeerTexts::translated(b.normal.at(i).title, language);
        all.append({&b.normal.at(i), title.contains(QLatin1String("%1")) ? title.arg(i + 1) : title});
    }
    for (const Credit& c : b.limited) all.append({&c, PeerTexts::translated(c.title, language)});
    std::stable_sort(all.begin(), all.end(), [](const Row& x, const Row& y) { return x.credit->receivedMs > y.credit->receivedMs; });
    // A kind that names no source lists them all.
    const bool filtered = source == NewUser || source == Trading || source == Activity || source == TaskCentre;
    QJsonArray out;
    for (const Row& r : std::as_const(all)) {
        const Credit& c = *r.credit;
        if (filtered && c.source != source) continue;
        // "amount" is the voucher's original value, rebuilt from what is left and what was used:
        // 650 + 350 shows as "10.00" beside 6.50 available.
        out.append(QJsonObject{{QStringLiteral("beginTime"), double(c.receivedMs)},
                               {QStringLiteral("endTime"), double(c.receivedMs + kCreditLifeMs)},
                               {QStringLiteral("availableAmount"), PeerTrading::money(c.cents)},
                               {QStringLiteral("amount"), PeerTrading::money(c.cents + c.usedCents)},
                               {QStringLiteral("expireAmount"), QStringLiteral("0")},
                               {QStringLiteral("type"), r.name},
                               // In use while money is left of it, used up once orders took it all.
                               {QStringLiteral("status"), c.cents > 0 ? 2 : 3}});
    }
    return out;
}

QJsonArray PeerLedger::usedCreditsJson(const QString& uuid)
{
    QJsonArray out;
    const QList<Use>& uses = books(uuid).uses;
    for (auto it = uses.crbegin(); it != uses.crend(); ++it)
        out.append(QJsonObject{{QStringLiteral("contactCode"), it->code},
                               {QStringLiteral("productPrice"), it->price},
                               {QStringLiteral("usedAmount"), PeerTrading::money(it->cents)},
                               {QStringLiteral("useTime"), double(it->ms)},
                               {QStringLiteral("pl"), QStringLiteral("-")},
                               {QStringLiteral("buyType"), it->side}});
    return out;
}

// ---------------------------------------------------------------- contest

QString PeerLedger::joinContest(const QString& uuid, const QString& language)
{
    // Checked before books is called, so a request without a valid account creates no books. An
    // empty string means the user has joined; joining again changes nothing and is answered with a
    // sentence.
    if (uuid.isEmpty() || !m_trading.accountOf(uuid)) return PeerTexts::translated(QStringLiteral("Please log in to join the contest."), language);
    Books& b = books(uuid);
    if (b.inContest) return PeerTexts::translated(QStringLiteral("You have already joined this contest."), language);
    b.inContest = true;
    return QString();
}

// ---------------------------------------------------------------- pages

QString PeerLedger::pageOwner(const QUrlQuery& q) const
{
    // The user named in a page's address counts as its owner when the account exists and the token
    // matches. An empty token is refused by itself, so it cannot match an account whose own token
    // is empty. Handlers take an empty result as nobody being logged in.
    const QString uuid = q.queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded);
    const QString token = q.queryItemValue(QStringLiteral("tradeToken"), QUrl::FullyDecoded);
    const PeerTrading::Account* a = m_trading.accountOf(uuid);
    return a && !token.isEmpty() && a->token == token ? uuid : QString();
}

void PeerLedger::installPages(StaticSite& site, const PeerRewards& rewards)
{
    // The handlers run later, when a page is asked for, so the helpers here are captured by value.
    // The ledger and the rewards are held by pointer and by reference and must outlive their use
    // by the site.
    auto owner = [this](const QUrlQuery& q) { return pageOwner(q); };
    const QByteArray html = "text/html; charset=utf-8";
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/withdraw.html"), [this, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        // Without an owner the page still opens, with "$-" for the limit and an empty amount.
        const auto free = uuid.isEmpty() ? std::optional<qint64>() : withdrawableCents(uuid);
        return StaticSite::pageWith(QStringLiteral("vantropcstatic/withdraw.html"),
                                    {{QStringLiteral("withdrawable"), free ? dollars(*free) : QStringLiteral("$-")},
                                     {QStringLiteral("withdrawableAmount"), free ? PeerTrading::money(*free) : QString()},
                                     {QStringLiteral("method"), withdrawalMethod(uuid)}});
    }, html);
    // What the wallet's pages ask for and do, as JSON: the user's deposits, a deposit and a
    // withdrawal. Each answers {"error"} when it did nothing, else what the page shows.
    const QByteArray json = "application/json";
    auto reply = [](const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
    // A value as a page's form sends it: "+" for a space, "%2B" for a plus.
    auto formValue = [](const QUrlQuery& q, const char* key) {
        // Read in its encoded form because decoding first would turn "%2B" into the same "+" that
        // stands for a space. "Bank+card" becomes "Bank%20card" and then "Bank card".
        QString raw = q.queryItemValue(QLatin1String(key), QUrl::FullyEncoded);
        return QUrl::fromPercentEncoding(raw.replace(u'+', QStringLiteral("%20")).toUtf8());
    };
    // An amount that cannot be read becomes 0, which withdraw refuses as nothing to withdraw.
    auto cents = [formValue](const QUrlQuery& q) { return PeerTrading::centsOf(formValue(q, "amount").trimmed()).value_or(0); };
    auto refused = [reply] { return reply({{QStringLiteral("error"), QStringLiteral("Please log in again.")}}); };
    // The first-deposit bonus as the account's books have it: its sentence while it stands, nothing
    // once the account has deposited or its new-user window is over.
    auto offerFor = [this](const QString& uuid) {
        return firstDepositOpen(uuid) ? PeerOffers::firstDepositText() : QString();
    };
    // The deposit page is one for everybody: its identity follows its route, after the "#", which
    // the page's address does not carry to the broker; the page asks for the offer itself.
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/pcfund/index.html"), [](const QUrlQuery&) {
        return StaticSite::pageWith(QStringLiteral("vantropcstatic/pcfund/index.html"),
                                    {{QStringLiteral("firstDepositOffer"), PeerOffers::firstDepositText()}});
    }, html);
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/pcfund/offer.json"), [owner, reply, refused, offerFor](const QUrlQuery& q) {
        const QString uuid = owner(q);
        if (uuid.isEmpty()) return refused();
        return reply({{QStringLiteral("offer"), offerFor(uuid)}});
    }, json);
    // Today's offer: the bonus while it stands for the page's user, else that it ended.
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("activity/offer.html"), [this, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        // A visitor who is not logged in sees the offer as open, since there are no books to judge
        // it by.
        const bool open = uuid.isEmpty() || firstDepositOpen(uuid);
        return StaticSite::pageWith(QStringLiteral("activity/offer.html"),
                                    {{QStringLiteral("firstDepositOffer"), open ? PeerOffers::firstDepositText() : PeerOffers::firstDepositEndedText()},
                                     {QStringLiteral("offerNote"), open ? QStringLiteral("The credit is added to your account with the deposit.") : QString()}});
    }, html);
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/pcfund/records.json"), [this, owner, reply, refused](const QUrlQuery& q) {
        const QString uuid = owner(q);
        if (uuid.isEmpty()) return refused();
        return reply({{QStringLiteral("records"), depositRecords(uuid)}});
    }, json);
    // The deposits and withdrawals page is the static storage host's.
    site.setDynamicPage(StaticSite::kHostPrefix + QStringLiteral("activity/deposit_withdrawal/records.json"), [this, owner, reply, refused](const QUrlQuery& q) {
        const QString uuid = owner(q);
        if (uuid.isEmpty()) return refused();
        return reply({{QStringLiteral("records"), moneyRecords(uuid)}});
    }, json);
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/pcfund/deposit.json"), [this, owner, reply, refused, cents, formValue, offerFor](const QUrlQuery& q) {
        const QString uuid = owner(q);
        if (uuid.isEmpty()) return refused();
        const qint64 asked = cents(q);
        const QString error = deposit(uuid, asked, formValue(q, "method"));
        if (!error.isEmpty()) return reply({{QStringLiteral("error"), error}});
        // Records and offer are read again after the deposit, so the page can show the new entry
        // and drop the first-deposit offer from this one answer.
        return reply({{QStringLiteral("message"), QStringLiteral("Your deposit of %1 has arrived.").arg(dollars(asked))},
                      {QStringLiteral("records"), depositRecords(uuid)},
                      {QStringLiteral("offer"), offerFor(uuid)}});
    }, json);
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/withdraw.json"), [this, owner, reply, refused, cents](const QUrlQuery& q) {
        const QString uuid = owner(q);
        if (uuid.isEmpty()) return refused();
        const qint64 asked = cents(q);
        const QString error = withdraw(uuid, asked);
        if (!error.isEmpty()) return reply({{QStringLiteral("error"), error}});
        // Asked again because the withdrawal has just changed the balance the earlier limit came
        // from.
        const auto free = withdrawableCents(uuid);
        return reply({{QStringLiteral("message"), QStringLiteral("Your withdrawal of %1 is on its way.").arg(dollars(asked))},
                      {QStringLiteral("withdrawable"), free ? dollars(*free) : QStringLiteral("$-")},
                      {QStringLiteral("withdrawableAmount"), free ? PeerTrading::money(*free) : QString()}});
    }, json);
    // The pending cash's rules: what each trading goal asks and releases, the owner's own goals
    // (a new account's for anyone else), in the page's language.
    site.setDynamicPage(StaticSite::kHostPrefix + QStringLiteral("activity/withdraw/banner/cash_introduction.html"), [this, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        const QString language = q.queryItemValue(QStringLiteral("language"), QUrl::FullyDecoded);
        // Without an owner the default goals are listed and no books are created; the first
        // sentence is then "Trade $1000 to release $10." An owner whose books hold no goals gets
        // an empty text.
        const QList<Goal> goals = uuid.isEmpty() ? defaultGoals() : books(uuid).goals;
        QStringList lines;
        for (const Goal& g : goals)
            lines << PeerTexts::translated(QStringLiteral("Trade %1 to release %2."), language).arg(goalDollars(g.targetCents), goalDollars(g.releaseCents));
        return StaticSite::pageWith(QStringLiteral("activity/withdraw/banner/cash_introduction.html"), {{QStringLiteral("goals"), lines.join(u' ')}});
    }, html);
    // The trading contest: a contestant's page says so and its button reads "Joined", resting;
    // "Join" enters the page's user, and a refusal says when they are in already.
    auto joined = [](const QString& language) { return PeerTexts::translated(QStringLiteral("You have joined the trading contest."), language); };
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("activity/contest.html"), [this, owner, joined](const QUrlQuery& q) {
        const QString uuid = owner(q);
        // The check for an owner comes first, which keeps a visitor's page from creating books
        // under an empty uuid.
        const bool in = !uuid.isEmpty() && books(uuid).inContest;
        const QString language = q.queryItemValue(QStringLiteral("language"), QUrl::FullyDecoded);
        return StaticSite::pageWith(QStringLiteral("activity/contest.html"),
                                    {{QStringLiteral("status"), in ? joined(language) : QString()},
                                     {QStringLiteral("statusHidden"), in ? QString() : QStringLiteral("hidden")},
                                     {QStringLiteral("joinTitle"), in ? QStringLiteral("Joined") : QStringLiteral("Join")},
                                     {QStringLiteral("joinDisabled"), in ? QStringLiteral("disabled") : QString()}});
    }, html);
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("activity/contest/join.json"), [this, owner, reply, joined](const QUrlQuery& q) {
        const QString language = q.queryItemValue(QStringLiteral("language"), QUrl::FullyDecoded);
        const QString uuid = owner(q);
        const QString error = joinContest(uuid, language);
        if (!error.isEmpty()) {
            // Tells the two refusals apart for the button: a user who is in already gets the
            // sentence with "joined" true, a visitor gets it with false.
            const bool in = !uuid.isEmpty() && books(uuid).inContest;
            return reply({{QStringLiteral("error"), error}, {QStringLiteral("joined"), in}});
        }
        return reply({{QStringLiteral("message"), joined(language)}, {QStringLiteral("joined"), true}});
    }, json);
    // The page's user: their own streak, and the day's credit once they have signed in today.
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("activity/welfare/daily.html"), [&rewards, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        // A visitor has a streak of 0. One day reads "day"; every other count, 0 included, reads
        // "days".
        const int streak = uuid.isEmpty() ? 0 : rewards.signedDaysOf(uuid);
        const bool today = !uuid.isEmpty() && rewards.signedTodayOf(uuid);
        return StaticSite::pageWith(QStringLiteral("activity/welfare/daily.html"),
                        {{QStringLiteral("streak"), QString::number(streak)},
                         {QStringLiteral("streakUnit"), streak == 1 ? QStringLiteral("day") : QStringLiteral("days")},
                         {QStringLiteral("creditToday"), today ? u'$' + rewards.dailyCredit : QStringLiteral("$0.00")}});
    }, html);
    // The prize-draw page: the draw of the login pop-up and the numbers the page's user holds for it.
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html"), [&rewards, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        const QString language = q.queryItemValue(QStringLiteral("language"), QUrl::FullyDecoded);
        const QJsonObject& plan = rewards.loginDreamPlan;
        const QStringList held = uuid.isEmpty() ? QStringList() : rewards.dreamNumbersHeldBy(uuid);
        bool isTime = false;
        // The draw time is milliseconds held as text. Missing, unreadable or non-positive text
        // shows as "-" instead of a date in 1970.
        const qint64 drawMs = plan.value(u"lotteryTime").toString().toLongLong(&isTime);
        const QString drawTime = isTime && drawMs > 0 ? QDateTime::fromMSecsSinceEpoch(drawMs, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"))
                                                      : QStringLiteral("-");
        const QString name = plan.value(u"prizeName").toString();
        // The period is the month under way, in English: the page writes it in its own language.
        const QString period = QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(now(), QTimeZone::utc()).date(), QStringLiteral("MMMM yyyy"));
        // The list and the hint exclude each other: "noneHidden" is empty while no numbers are
        // held, so the hint shows, and "hidden" once there is one.
        return StaticSite::pageWith(QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html"),
                        {{QStringLiteral("period"), period},
                         {QStringLiteral("drawTitle"), PeerTexts::translated(QStringLiteral("Draw"), language)},
                         {QStringLiteral("drawName"), name.isEmpty() ? QStringLiteral("-") : PeerTexts::translated(name, language)},
                         {QStringLiteral("drawTimeTitle"), PeerTexts::translated(QStringLiteral("Draw time"), language)},
                         {QStringLiteral("drawTime"), drawTime},
                         {QStringLiteral("numberCount"), QString::number(held.size())},
                         {QStringLiteral("numbers"), held.join(QStringLiteral(" · "))},
                         {QStringLiteral("none"), PeerTexts::translated(QStringLiteral("No numbers yet: claim a task paid in dream numbers to take part."), language)},
                         {QStringLiteral("noneHidden"), held.isEmpty() ? QString() : QStringLiteral("hidden")}});
    }, html);
    // The same numbers for the page whose identity follows its route, after the "#".
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/pc_activity/tradeloot/numbers.json"), [&rewards, owner, reply, refused](const QUrlQuery& q) {
        const QString uuid = owner(q);
        if (uuid.isEmpty()) return refused();
        return reply({{QStringLiteral("numbers"), QJsonArray::fromStringList(rewards.dreamNumbersHeldBy(uuid))}});
    }, json);
    // The trading tasks: each task's reward from its offer, and the page's user's state of it.
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("activity/welfare/tasks.html"), [this, &rewards, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        // A visitor is given status 1, which falls through to "In progress" below, as does any
        // status other than 2 (claimed) and 0 (done).
        const int status = uuid.isEmpty() ? 1 : rewards.firstTradeStatus(uuid);
        // A visitor is shown the task as still on offer, which avoids creating books for an empty
        // uuid.
        const Holding holding = uuid.isEmpty() ? Holding::Offered : holdingReward(uuid);
        return StaticSite::pageWith(QStringLiteral("activity/welfare/tasks.html"),
                        {{QStringLiteral("firstTradeReward"), QStringLiteral("$%1 credit").arg(PeerOffers::wholeDollars(PeerOffers::kFirstTradeRewardCents))},
                         {QStringLiteral("firstTrade"), status == 2   ? QStringLiteral("Claimed")
                                                        : status == 0 ? QStringLiteral("Done")
                                                                      : QStringLiteral("In progress")},
                         {QStringLiteral("holdingTask"), PeerOffers::holdingTaskText()},
                         {QStringLiteral("holdingReward"), PeerOffers::holdingRewardText()},
                         {QStringLiteral("holding"), holding == Holding::Received ? QStringLiteral("Received")
                                                     : holding == Holding::Ended  ? QStringLiteral("Ended")
                                                                                  : QStringLiteral("In progress")}});
    }, html);
}
