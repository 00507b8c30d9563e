/*
 * Turns the broker's live state into one JSON object and back, and keeps that object in a file.
 * Capture walks the sessions, registrations, favourites, trading accounts, books and pluggable
 * parts in sorted order; restore puts them back in an order that matters, since later steps rely
 * on what earlier ones loaded. Small pairs of functions, one writing a record and one reading it,
 * share the same keys, and a reader answers nothing for a record it cannot accept, so one bad
 * entry is dropped and the rest survives. Reading checks the version before anything reaches
 * restore, and writing replaces the file in one step. Passwords go into the state as salted
 * digests.
 */
#include "PeerState.h"

#include "PeerAccount.h"
#include "PeerLedger.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "SocketSessions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// Written by capture and demanded by read. Raising it makes read refuse every file written with
// the old number, so a new key that a reader can default does not need a new version.
constexpr int kVersion = 1;
const QString kDigestPrefix = QStringLiteral("sha256$");

// The salt goes in front of the password as text, both encoded as UTF-8, and the result is 64
// lowercase hex digits. Changing the order or the encoding would make every kept digest stop
// matching.
QString hexDigest(const QString& salt, const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The fields of one kept record. A whole number that is missing or is not one spoils the record
// (`ok`); a missing text or flag reads as empty or false.
class Fields {
public:
    // A value that is not an object, a missing one included, leaves an empty object and a failed
    // state, so the reader refuses it even if it asks for no number.
    explicit Fields(const QJsonValue& v) : m_o(v.toObject()), m_ok(v.isObject()) {}
    // Failure sticks: after one bad number every later call answers 0 as well. Readers therefore
    // fetch all their numbers first and look at ok() afterwards. For example 1250 is taken, while
    // 12.5, "1250" as text or a missing key spoils the record.
    qint64 integer(const char* key)
    {
        const QJsonValue v = m_o.value(QLatin1String(key));
        const double d = v.toDouble();
        // Exact in a double up to 2^53: money in cents and epoch milliseconds stay far below.
        if (!v.isDouble() || d != std::floor(d) || std::fabs(d) > 9007199254740992.0) m_ok = false;
        return m_ok ? qint64(d) : 0;
    }
    // A value of another type reads as empty too, so the number 7 gives an empty text; readers
    // that need the text test for emptiness themselves.
    QString text(const char* key) const { return m_o.value(QLatin1String(key)).toString(); }
    bool flag(const char* key) const { return m_o.value(QLatin1String(key)).toBool(); }
    // A missing key or a value that is not an array gives an empty list and does not spoil the
    // record.
    QJsonArray list(const char* key) const { return m_o.value(QLatin1String(key)).toArray(); }
    // The raw value, for nested records and for keys that may be absent without spoiling the
    // record.
    QJsonValue value(const char* key) const { return m_o.value(QLatin1String(key)); }
    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }

private:
    QJsonObject m_o;
    bool m_ok;
};

// Writes the items in list order, which readList keeps when it reads them back.
template <typename T, typename Write>
QJsonArray listOf(const QList<T>& items, Write write)
{
    QJsonArray out;
    for (const T& item : items) out.append(write(item));
    return out;
}

// The records of a list that read back whole; the others are skipped.
template <typename T, typename Read>
QList<T> readList(const QJsonArray& list, Read read)
{
    // T cannot be deduced from the reader, so callers name it. Skipped records leave no gap: three
    // entries with a bad second one give a list of two.
    QList<T> out;
    for (const QJsonValue& v : list)
        if (std::optional<T> item = read(v)) out.append(*item);
    return out;
}

// ---------------------------------------------------------------- trading accounts

QJsonObject positionJson(const PeerTrading::Position& p)
{
    // Amounts and times are stored as JSON numbers through double, the form Fields::integer checks
    // on the way back. A key added here has to be read in positionFrom under the same name.
    return {{QStringLiteral("orderId"), p.orderId},         {QStringLiteral("code"), p.code},
            {QStringLiteral("sell"), p.sell},               {QStringLiteral("hundredths"), double(p.hundredths)},
            {QStringLiteral("openPoints"), double(p.openPoints)}, {QStringLiteral("openMs"), double(p.openMs)},
            {QStringLiteral("lever"), p.lever},             {QStringLiteral("stopLoss"), double(p.stopLoss)},
            {QStringLiteral("stopProfit"), double(p.stopProfit)}, {QStringLiteral("deferred"), p.deferred},
            {QStringLiteral("isJuan"), p.isJuan},           {QStringLiteral("feeCents"), double(p.feeCents)},
            {QStringLiteral("fromEntrust"), p.fromEntrust}, {QStringLiteral("slType"), p.slType},
            {QStringLiteral("copyId"), p.copyId},           {QStringLiteral("lotTypeId"), p.lotTypeId},
            {QStringLiteral("lotTimes"), double(p.lotTimes)}, {QStringLiteral("wholeLots"), p.wholeLots},
            {QStringLiteral("published"), p.published},
            {QStringLiteral("lotPriceCents"), double(p.lotPriceCents)},
            {QStringLiteral("voucherId"), p.voucherId},     {QStringLiteral("voucherCents"), double(p.voucherCents)}};
}

// Rebuilds an open position and refuses it whole when any needed number is missing or out of
// range. It also serves closedFrom, so the same conditions hold for the position inside a history
// entry.
std::optional<PeerTrading::Position> positionFrom(const QJsonValue& v, const PeerMarket& market)
{
    Fields f(v);
    PeerTrading::Position p;
    p.orderId = f.text("orderId");
    p.code = f.text("code");
    p.sell = f.flag("sell");
    p.hundredths = f.integer("hundredths");
    p.openPoints = f.integer("openPoints");
    p.openMs = f.integer("openMs");
    p.lever = int(f.integer("lever"));
    p.stopLoss = f.integer("stopLoss");
    p.stopProfit = f.integer("stopProfit");
    p.deferred = f.flag("deferred");
    p.isJuan = f.flag("isJuan");
    p.feeCents = f.integer("feeCents");
    p.fromEntrust = f.flag("fromEntrust");
    p.slType = int(f.integer("slType"));
    p.copyId = f.text("copyId");
    p.lotTypeId = f.text("lotTypeId");
    p.lotTimes = f.integer("lotTimes");
    p.wholeLots = f.flag("wholeLots");
    p.published = f.flag("published");
    p.lotPriceCents = f.integer("lotPriceCents");
    // Kept since voucher orders kept their voucher; a file from before holds none.
    p.voucherId = f.text("voucherId");
    // Read past Fields::integer on purpose of the missing key: an absent amount becomes 0 here,
    // where integer() would spoil the whole position.
    p.voucherCents = f.value("voucherCents").toInteger();
    // Only what the broker could have opened: a listed product, a lot type of it, a size and a price.
    const auto* product = market.product(p.code);
    // An empty lot type id is allowed and skips the lot type check below. An id that is given must
    // be known to the market.
    const auto lotType = p.lotTypeId.isEmpty() ? std::nullopt : market.lotType(p.lotTypeId);
    // The lot type's product is compared by address with the one looked up by code, so a lot type
    // belonging to another product is refused. Zero is refused for size, open price, leverage and
    // lot times, but accepted for stop loss, stop profit and fee.
    if (!f.ok() || p.orderId.isEmpty() || !product || (!p.lotTypeId.isEmpty() && (!lotType || lotType->product != product)) || p.hundredths <= 0
        || p.openPoints <= 0 || p.lever <= 0 || p.lotTimes <= 0 || p.stopLoss < 0 || p.stopProfit < 0 || p.feeCents < 0)
        return std::nullopt;
    return p;
}

// Serves both the waiting orders and the ended ones in the pending history, which is why the
// status, the end time and the reason are written too.
QJsonObject pendingJson(const PeerTrading::Pending& o)
{
    return {{QStringLiteral("orderId"), o.orderId},       {QStringLiteral("code"), o.code},
            {QStringLiteral("sell"), o.sell},             {QStringLiteral("hundredths"), double(o.hundredths)},
            {QStringLiteral("pricePoints"), double(o.pricePoints)}, {QStringLiteral("fillsAbove"), o.fillsAbove},
            {QStringLiteral("lever"), o.lever},           {QStringLiteral("stopLoss"), double(o.stopLoss)},
            {QStringLiteral("stopProfit"), double(o.stopProfit)}, {QStringLiteral("createMs"), double(o.createMs)},
            {QStringLiteral("status"), o.status},         {QStringLiteral("endMs"), double(o.endMs)},
            {QStringLiteral("reason"), o.reason},         {QStringLiteral("statusStr"), o.statusStr},
            {QStringLiteral("modelType"), o.modelType},   {QStringLiteral("specId"), o.specId},
            {QStringLiteral("wholeLots"), o.wholeLots}, {QStringLiteral("published"), o.published}};
}

// The counterpart of pendingJson, for waiting and ended orders alike. Every number has to be
// present, the end time included, even for an order that has not ended.
std::optional<PeerTrading::Pending> pendingFrom(const QJsonValue& v, const PeerMarket& market)
{
    Fields f(v);
    PeerTrading::Pending o;
    o.orderId = f.text("orderId");
    o.code = f.text("code");
    o.sell = f.flag("sell");
    o.hundredths = f.integer("hundredths");
    o.pricePoints = f.integer("pricePoints");
    o.fillsAbove = f.flag("fillsAbove");
    o.lever = int(f.integer("lever"));
    o.stopLoss = f.integer("stopLoss");
    o.stopProfit = f.integer("stopProfit");
    o.createMs = f.integer("createMs");
    o.status = int(f.integer("status"));
    o.endMs = f.integer("endMs");
    o.reason = f.text("reason");
    o.statusStr = f.text("statusStr");
    o.modelType = int(f.integer("modelType"));
    o.specId = f.text("specId");
    o.wholeLots = f.flag("wholeLots");
    o.published = f.flag("published");
    const auto* product = market.product(o.code);
    const auto lotType = o.specId.isEmpty() ? std::nullopt : market.lotType(o.specId);
    // The same product and lot type conditions as for a position, with specId as the lot type. The
    // status must lie in 0 to 5, so a new status value needs this range widened or its orders
    // vanish on the next restore.
    if (!f.ok() || o.orderId.isEmpty() || !product || (!o.specId.isEmpty() && (!lotType || lotType->product != product))
        || o.hundredths <= 0 || o.pricePoints <= 0 || o.lever <= 0 || o.stopLoss < 0 || o.stopProfit < 0 || o.status < 0 || o.status > 5)
        return std::nullopt;
    return o;
}

// The position is nested as a full record of its own, so whatever positionJson gains is kept in
// the history as well.
QJsonObject closedJson(const PeerTrading::Closed& c)
{
    return {{QStringLiteral("position"), positionJson(c.position)}, {QStringLiteral("closePoints"), double(c.closePoints)},
            {QStringLiteral("closeMs"), double(c.closeMs)},        {QStringLiteral("profitCents"), double(c.profitCents)},
            {QStringLiteral("closeType"), c.closeType},            {QStringLiteral("voucherCoveredCents"), double(c.voucherCoveredCents)}};
}

std::optional<PeerTrading::Closed> closedFrom(const QJsonValue& v, const PeerMarket& market)
{
    Fields f(v);
    // A missing or refused position gives nothing here, and the check below then drops the whole
    // history entry.
    const auto position = positionFrom(f.value("position"), market);
    PeerTrading::Closed c;
    c.closePoints = f.integer("closePoints");
    c.closeMs = f.integer("closeMs");
    c.profitCents = f.integer("profitCents");
    c.closeType = int(f.integer("closeType"));
    // A missing amount reads as 0 and a negative one is raised to 0, so -300 becomes 0, and
    // neither spoils the entry.
    c.voucherCoveredCents = std::max<qint64>(0, f.value("voucherCoveredCents").toInteger());
    // The profit is not range checked, because a loss is a negative number of cents.
    if (!f.ok() || !position || c.closePoints <= 0) return std::nullopt;
    c.position = *position;
    return c;
}

QJsonObject accountJson(const PeerTrading::Account& a)
{
    // The insertion order does not matter for these two maps: QJsonObject keeps its keys sorted.
    QJsonObject levers;
    for (auto it = a.levers.cbegin(); it != a.levers.cend(); ++it) levers.insert(it.key(), it.value());
    QJsonObject vouchers;
    for (auto it = a.newUserVouchers.cbegin(); it != a.newUserVouchers.cend(); ++it) vouchers.insert(it.key(), it.value());
    return {{QStringLiteral("uuid"), a.uuid},
            {QStringLiteral("token"), a.token},
            {QStringLiteral("balanceCents"), double(a.balanceCents)},
            {QStringLiteral("quickMarginCents"), double(a.quickMarginCents)},
            {QStringLiteral("positions"), listOf(a.positions, positionJson)},
            {QStringLiteral("pending"), listOf(a.pending, pendingJson)},
            {QStringLiteral("history"), listOf(a.history, closedJson)},
            {QStringLiteral("pendingHistory"), listOf(a.pendingHistory, pendingJson)},
            {QStringLiteral("levers"), levers},
            {QStringLiteral("newUserVouchers"), vouchers},
            {QStringLiteral("newUserPackagesFromMs"), double(a.newUserPackagesFromMs)},
            {QStringLiteral("welcomeVoucherGiven"), a.welcomeVoucherGiven}};
}

// Reads an account in two stages. Its own numbers and user id decide whether it exists at all;
// after that the lists are read record by record, so a position the market no longer lists is
// dropped while the account and its balance stay.
std::optional<PeerTrading::Account> accountFrom(const QJsonValue& v, const PeerMarket& market)
{
    Fields f(v);
    PeerTrading::Account a;
    a.uuid = f.text("uuid");
    a.token = f.text("token");
    a.balanceCents = f.integer("balanceCents");
    a.quickMarginCents = f.integer("quickMarginCents");
    a.newUserPackagesFromMs = f.integer("newUserPackagesFromMs");
    a.welcomeVoucherGiven = f.flag("welcomeVoucherGiven");
    // An empty token is accepted, since restore replaces it with the session's token when there is
    // one.
    if (!f.ok() || a.uuid.isEmpty()) return std::nullopt;
    // The record readers need the market, while readList calls its reader with the value alone, so
    // these lambdas bind it.
    const auto position = [&market](const QJsonValue& p) { return positionFrom(p, market); };
    const auto pending = [&market](const QJsonValue& p) { return pendingFrom(p, market); };
    const auto closed = [&market](const QJsonValue& p) { return closedFrom(p, market); };
    a.positions = readList<PeerTrading::Position>(f.list("positions"), position);
    a.pending = readList<PeerTrading::Pending>(f.list("pending"), pending);
    a.history = readList<PeerTrading::Closed>(f.list("history"), closed);
    a.pendingHistory = readList<PeerTrading::Pending>(f.list("pendingHistory"), pending);
    const QJsonObject levers = f.value("levers").toObject();
    // An entry is kept only for a listed product and a whole number above 0. A value that is not a
    // whole number reads as 0 through toInt and is left out.
    for (auto it = levers.constBegin(); it != levers.constEnd(); ++it)
        if (market.product(it.key()) && it.value().toInt() > 0) a.levers.insert(it.key(), it.value().toInt());
    // The vouchers a user has not used yet; one used is gone for good.
    if (f.value("newUserVouchers").isObject()) {
        // Whatever a new Account starts with must go first, or a used voucher would come back. An
        // empty object in the file therefore means none are left, while a file without the key
        // leaves the starting vouchers in place.
        a.newUserVouchers.clear();
        const QJsonObject vouchers = f.value("newUserVouchers").toObject();
        for (auto it = vouchers.constBegin(); it != vouchers.constEnd(); ++it)
            if (it.value().isString()) a.newUserVouchers.insert(it.key(), it.value().toString());
    }
    return a;
}

// ---------------------------------------------------------------- books

using Books = PeerLedger::Books;

QJsonObject cashJson(const PeerLedger::CashEntry& e)
{
    return {{QStringLiteral("type"), e.type}, {QStringLiteral("cents"), double(e.cents)}, {QStringLiteral("ms"), double(e.ms)}};
}

// The type must be 0, 1 or 2 and the amount must not be negative. Zero cents is accepted.
std::optional<PeerLedger::CashEntry> cashFrom(const QJsonValue& v)
{
    Fields f(v);
    // The braces fill the members by position, so reordering the members of CashEntry would swap
    // values without a compile error when their types fit.
    const PeerLedger::CashEntry e{int(f.integer("type")), f.integer("cents"), f.integer("ms")};
    if (!f.ok() || e.type < 0 || e.type > 2 || e.cents < 0) return std::nullopt;
    return e;
}

QJsonObject goalJson(const PeerLedger::Goal& g)
{
    return {{QStringLiteral("targetCents"), double(g.targetCents)}, {QStringLiteral("releaseCents"), double(g.releaseCents)},
            {QStringLiteral("link"), g.link}};
}

// A goal needs both amounts, each 0 or more; the link may be empty.
std::optional<PeerLedger::Goal> goalFrom(const QJsonValue& v)
{
    Fields f(v);
    const PeerLedger::Goal g{f.integer("targetCents"), f.integer("releaseCents"), f.text("link")};
    if (!f.ok() || g.targetCents < 0 || g.releaseCents < 0) return std::nullopt;
    return g;
}

QJsonObject creditJson(const PeerLedger::Credit& c)
{
    return {{QStringLiteral("id"), c.id},
            {QStringLiteral("title"), c.title},
            {QStringLiteral("cents"), double(c.cents)},
            {QStringLiteral("usedCents"), double(c.usedCents)},
            {QStringLiteral("receivedMs"), double(c.receivedMs)},
            {QStringLiteral("contracts"), c.contracts},
            {QStringLiteral("inUse"), c.inUse},
            {QStringLiteral("source"), c.source}};
}

// The id is required and the amounts must not be negative. The used part is not compared with the
// whole amount here.
std::optional<PeerLedger::Credit> creditFrom(const QJsonValue& v)
{
    Fields f(v);
    PeerLedger::Credit c;
    c.id = f.text("id");
    c.title = f.text("title");
    c.cents = f.integer("cents");
    c.usedCents = f.integer("usedCents");
    c.receivedMs = f.integer("receivedMs");
    c.contracts = f.text("contracts");
    c.inUse = f.flag("inUse");
    c.source = int(f.integer("source"));
    if (!f.ok() || c.id.isEmpty() || c.cents < 0 || c.usedCents < 0) return std::nullopt;
    return c;
}

QJsonObject useJson(const PeerLedger::Use& u)
{
    return {{QStringLiteral("code"), u.code}, {QStringLiteral("side"), u.side}, {QStringLiteral("price"), u.price},
            {QStringLiteral("cents"), double(u.cents)}, {QStringLiteral("ms"), double(u.ms)}};
}

// Code, side and price are texts and may be empty; only the two numbers can spoil the record, or
// an amount below 0.
std::optional<PeerLedger::Use> useFrom(const QJsonValue& v)
{
    Fields f(v);
    const PeerLedger::Use u{f.text("code"), f.text("side"), f.text("price"), f.integer("cents"), f.integer("ms")};
    if (!f.ok() || u.cents < 0) return std::nullopt;
    return u;
}

QJsonObject transferJson(const Books::Transfer& t)
{
    return {{QStringLiteral("ms"), double(t.ms)}, {QStringLiteral("method"), t.method}, {QStringLiteral("cents"), double(t.cents)}};
}

// Unlike a cash entry, a transfer of 0 cents is refused.
std::optional<Books::Transfer> transferFrom(const QJsonValue& v)
{
    Fields f(v);
    const Books::Transfer t{f.integer("ms"), f.text("method"), f.integer("cents")};
    if (!f.ok() || t.cents <= 0) return std::nullopt;
    return t;
}

// A QSet has no order to rely on, so its items are sorted to make equal sets give equal lists.
// Numbers are sorted as text, so 10 would come before 2.
template <typename T>
QStringList sortedTexts(const QSet<T>& set)
{
    QStringList out;
    for (const T& item : set) {
        if constexpr (std::is_same_v<T, QString>) out << item;
        else out << QString::number(item);
    }
    std::sort(out.begin(), out.end());
    return out;
}

QJsonObject booksJson(const QString& uuid, const Books& b)
{
    QJsonArray released;
    // Sorted as numbers rather than through sortedTexts, and written as numbers, which is what
    // booksFrom expects of each entry.
    QList<int> goals(b.releasedGoals.cbegin(), b.releasedGoals.cend());
    std::sort(goals.begin(), goals.end());
    for (int g : goals) released.append(g);
    // The dream numbers, the told ones and the transfers keep their own order, because they are
    // lists; only the sets are sorted.
    return {{QStringLiteral("uuid"), uuid},
            {QStringLiteral("openedMs"), double(b.openedMs)},
            {QStringLiteral("cash"), listOf(b.cash, cashJson)},
            {QStringLiteral("goals"), listOf(b.goals, goalJson)},
            {QStringLiteral("releasedGoals"), released},
            {QStringLiteral("waitingCreditCents"), double(b.waitingCreditCents)},
            {QStringLiteral("normal"), listOf(b.normal, creditJson)},
            {QStringLiteral("limited"), listOf(b.limited, creditJson)},
            {QStringLiteral("uses"), listOf(b.uses, useJson)},
            {QStringLiteral("claimedTasks"), QJsonArray::fromStringList(sortedTexts(b.claimedTasks))},
            {QStringLiteral("inContest"), b.inContest},
            {QStringLiteral("profileComplete"), b.profileComplete},
            {QStringLiteral("dreamNumbers"), QJsonArray::fromStringList(b.dreamNumbers)},
            {QStringLiteral("toldDreamNumbers"), QJsonArray::fromStringList(b.toldDreamNumbers)},
            {QStringLiteral("deposits"), listOf(b.deposits, transferJson)},
            {QStringLiteral("withdrawals"), listOf(b.withdrawals, transferJson)},
            {QStringLiteral("holdingDeposit"), b.holdingDeposit},
            {QStringLiteral("holdingRewarded"), b.holdingRewarded}};
}

// Answers the user id together with the books, as Books itself does not carry the id in what is
// read here. Only a missing id or one of the two amounts read first refuses the whole record; a
// bad entry further down costs just itself.
std::optional<std::pair<QString, Books>> booksFrom(const QJsonValue& v)
{
    Fields f(v);
    const QString uuid = f.text("uuid");
    Books b;
    b.openedMs = f.integer("openedMs");
    b.waitingCreditCents = f.integer("waitingCreditCents");
    if (!f.ok() || uuid.isEmpty()) return std::nullopt;
    b.cash = readList<PeerLedger::CashEntry>(f.list("cash"), cashFrom);
    b.goals = readList<PeerLedger::Goal>(f.list("goals"), goalFrom);
    // Released goals are indexes into the goals, so the goals have to be read first. With two
    // goals, 1 is kept and 2 is dropped.
    for (const QJsonValue& g : f.list("releasedGoals"))
        if (g.isDouble() && g.toInt() >= 0 && g.toInt() < b.goals.size()) b.releasedGoals.insert(g.toInt());
    b.normal = readList<PeerLedger::Credit>(f.list("normal"), creditFrom);
    b.limited = readList<PeerLedger::Credit>(f.list("limited"), creditFrom);
    b.uses = readList<PeerLedger::Use>(f.list("uses"), useFrom);
    // Entries that are not text, or are empty, are passed over; the set absorbs duplicates.
    for (const QJsonValue& t : f.list("claimedTasks"))
        if (t.isString() && !t.toString().isEmpty()) b.claimedTasks.insert(t.toString());
    b.inContest = f.flag("inContest");
    b.profileComplete = f.flag("profileComplete");
    // The order is kept and duplicates are not removed.
    for (const QJsonValue& n : f.list("dreamNumbers"))
        if (n.isString() && !n.toString().isEmpty()) b.dreamNumbers.append(n.toString());
    for (const QJsonValue& n : f.list("toldDreamNumbers"))
        if (n.isString() && !n.toString().isEmpty()) b.toldDreamNumbers.append(n.toString());
    b.deposits = readList<Books::Transfer>(f.list("deposits"), transferFrom);
    b.withdrawals = readList<Books::Transfer>(f.list("withdrawals"), transferFrom);
    // Kept since the holding reward is credited; a file from before holds neither.
    b.holdingDeposit = f.flag("holdingDeposit");
    b.holdingRewarded = f.flag("holdingRewarded");
    return std::pair{uuid, b};
}

} // namespace

namespace PeerState {

// Builds the whole state from the broker without changing it. Each top-level key here has its
// counterpart in restore, and the lists are sorted by user so that two states can be compared as
// text.
QJsonObject capture(const Broker& broker)
{
    const SocketSessions& sessions = broker.sessions;
    const PeerAccount& account = broker.account;
    QStringList users = sessions.all().keys();
    std::sort(users.begin(), users.end());
    QJsonArray sessionList;
    // One token is written per user, the one tokenOf answers.
    for (const QString& uuid : users)
        sessionList.append(QJsonObject{{QStringLiteral("uuid"), uuid}, {QStringLiteral("token"), sessions.tokenOf(uuid)}});

    QStringList keys = account.registered.keys();
    std::sort(keys.begin(), keys.end());
    QJsonArray registered;
    // The key holds the dialling code and the user name with a space between. It is split at the
    // first space only, so "49 a b" gives "49" and "a b" and a name with spaces survives.
    for (const QString& key : keys) {
        const PeerAccount::Registered& r = account.registered.value(key);
        // A password that already is a digest is written as it stands. Digesting it again would
        // make the typed password stop matching after the next restore.
        registered.append(QJsonObject{
            {QStringLiteral("telCode"), key.section(u' ', 0, 0)},
            {QStringLiteral("userName"), key.section(u' ', 1)},
            {QStringLiteral("uuid"), r.uuid},
            {QStringLiteral("password"), isPasswordDigest(r.password) ? r.password : passwordDigest(r.password)},
        });
    }
    QJsonObject favorites;
    for (auto it = account.savedFavorites.cbegin(); it != account.savedFavorites.cend(); ++it)
        favorites.insert(it.key(), QJsonArray::fromStringList(it.value()));

    // In the order of their user ids, so an unchanged ledger writes the same file.
    QStringList accountIds = broker.trading.accounts().keys();
    std::sort(accountIds.begin(), accountIds.end());
    QJsonArray accounts;
    for (const QString& uuid : accountIds) accounts.append(accountJson(broker.trading.accounts().value(uuid)));
    QStringList bookIds = broker.ledger.allBooks().keys();
    std::sort(bookIds.begin(), bookIds.end());
    QJsonArray books;
    for (const QString& uuid : bookIds) books.append(booksJson(uuid, broker.ledger.allBooks().value(uuid)));
    // Parts are pieces of state that others register by name with a capture and a restore
    // function. A part without a capture function is left out of the file.
    QJsonObject parts;
    for (auto it = broker.trading.keptParts.cbegin(); it != broker.trading.keptParts.cend(); ++it)
        if (it->capture) parts.insert(it.key(), it->capture());
    return QJsonObject{
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("sessions"), sessionList},
        {QStringLiteral("favoritesByUser"), favorites},
        {QStringLiteral("registered"), registered},
        {QStringLiteral("nextUserId"), double(account.nextUserId)},
        {QStringLiteral("accounts"), accounts},
        {QStringLiteral("nextOrderId"), double(broker.trading.nextOrderId())},
        {QStringLiteral("books"), books},
        {QStringLiteral("parts"), parts},
    };
}

// Loads a captured state into the broker and answers the ids of the users whose trading accounts
// were put back. Missing keys read as empty, and bad entries are skipped without a report. The
// references held by Broker let this change the broker although it is passed as const.
QSet<QString> restore(const QJsonObject& state, const Broker& broker)
{
    SocketSessions& sessions = broker.sessions;
    PeerAccount& account = broker.account;
    PeerTrading& trading = broker.trading;
    // The registered accounts first: a session of one opens its trading account as theirs.
    for (const QJsonValue& v : state.value(u"registered").toArray()) {
        const QJsonObject r = v.toObject();
        const QString userName = r.value(u"userName").toString();
        const QString uuid = r.value(u"uuid").toString();
        const QString password = r.value(u"password").toString();
        // A password that is not in digest form is refused, so a registration edited by hand to
        // hold a plain password is not loaded. The dialling code may be empty.
        if (userName.isEmpty() || uuid.isEmpty() || !isPasswordDigest(password)) continue;
        account.registered.insert(PeerAccount::accountKey(r.value(u"telCode").toString(), userName), {password, uuid});
    }
    // Never below an id already handed out, so a new registration cannot take a kept user's id.
    const qint64 next = qint64(state.value(u"nextUserId").toDouble());
    account.nextUserId = std::max(account.nextUserId, next);
    // The counter in the file may lag behind the registrations in it. With a counter of 105 and a
    // registered id of 120 the next id becomes 121. An id that is not a number counts as 0 and
    // cannot lower the counter.
    for (const PeerAccount::Registered& r : std::as_const(account.registered))
        account.nextUserId = std::max(account.nextUserId, r.uuid.toLongLong() + 1);

    // The books before the accounts: an account opened here opens with what its books say it paid in.
    for (const QJsonValue& v : state.value(u"books").toArray())
        if (const auto kept = booksFrom(v)) broker.ledger.keepBooks(kept->first, kept->second);

    // Runs after the registrations and the books, since addUser opens trading accounts that depend
    // on both.
    for (const QJsonValue& v : state.value(u"sessions").toArray()) {
        const QString uuid = v.toObject().value(u"uuid").toString();
        const QString token = v.toObject().value(u"token").toString();
        if (uuid.isEmpty() || token.isEmpty()) continue;
        sessions.add(uuid, token);
        trading.addUser(uuid, token);
        // The demo user's tokens are also kept in a set of the account side, so a restored demo
        // session has to be entered there as well.
        if (uuid == PeerAccount::kDemoUuid) account.tokens.insert(token);
    }
    const QJsonObject favorites = state.value(u"favoritesByUser").toObject();
    for (auto it = favorites.constBegin(); it != favorites.constEnd(); ++it) {
        // A user with an empty array is still entered, so a list the user has emptied stays empty.
        if (it.key().isEmpty() || !it.value().isArray()) continue;
        QStringList codes;
        for (const QJsonValue& code : it.value().toArray())
            if (code.isString() && !code.toString().isEmpty()) codes << code.toString();
        account.savedFavorites.insert(it.key(), codes);
    }

    QSet<QString> kept;
    qint64 highestId = 0;
    // Collects the highest order id in all four lists of each account, ended orders included. An
    // id that is not a number counts as 0.
    auto noteId = [&highestId](const QString& id) { highestId = std::max(highestId, id.toLongLong()); };
    for (const QJsonValue& v : state.value(u"accounts").toArray()) {
        std::optional<PeerTrading::Account> a = accountFrom(v, trading.market());
        if (!a) continue;
        // The session kept with it is the one the account answers to.
        const QString token = sessions.tokenOf(a->uuid);
        // Without a session the token stored with the account stays.
        if (!token.isEmpty()) a->token = token;
        for (const auto& p : std::as_const(a->positions)) noteId(p.orderId);
        for (const auto& o : std::as_const(a->pending)) noteId(o.orderId);
        for (const auto& c : std::as_const(a->history)) noteId(c.position.orderId);
        for (const auto& o : std::as_const(a->pendingHistory)) noteId(o.orderId);
        kept.insert(a->uuid);
        // Comes after the sessions, so that the kept account is handed over once addUser has run
        // for its user.
        trading.keepAccount(*a);
    }
    // New orders must not reuse a kept id. With 10 in the file and a highest kept order of 14, the
    // next id is 15; with 20 in the file it stays 20.
    trading.setNextOrderId(std::max<qint64>(qint64(state.value(u"nextOrderId").toDouble()), highestId + 1));
    const QJsonObject parts = state.value(u"parts").toObject();
    // Goes by the parts registered now, not by those in the file: a name nobody registered is
    // ignored, and a part the file does not know is not called and keeps its present state.
    for (auto it = trading.keptParts.cbegin(); it != trading.keptParts.cend(); ++it)
        if (it->restore && parts.contains(it.key())) it->restore(parts.value(it.key()));
    return kept;
}

// Tells three outcomes apart: a state, an empty object when there is no file yet, and nothing,
// with the reason in error, when a file exists but cannot be used. Callers should not treat the
// last two alike.
std::optional<QJsonObject> read(const QString& path, QString* error)
{
    QFile file(path);
    // Returned before the version check, which an empty object would fail.
    if (!file.exists()) return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!doc.isObject()) {
        // Valid JSON can still be an array at its root. The parser then reports no error, so the
        // reason has to be given here.
        if (error) *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    // A missing version reads as 0 and is refused like any other number than kVersion.
    if (doc.object().value(u"version").toInt() != kVersion) {
        if (error) *error = QStringLiteral("not a state of this broker (version %1)").arg(kVersion);
        return std::nullopt;
    }
    return doc.object();
}

// Indented, so that the file can be read and compared line by line.
bool write(const QString& path, const QJsonObject& state, QString* error)
{
    return writePrivate(path, QJsonDocument(state).toJson(QJsonDocument::Indented), error);
}

// Writes any content to a file that only its owner may read or write, creating the folder when
// needed. On failure it answers false, with the reason in error if the caller passed one, and a
// file already at the path keeps its old content.
bool writePrivate(const QString& path, const QByteArray& content, QString* error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    // QSaveFile writes to a temporary file beside the target and renames it on commit, so an
    // interrupted write does not leave half a state behind.
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    // Before any byte is written: the temporary file becomes the kept file.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error) *error = QStringLiteral("cannot make it private: %1").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    // The result is not looked at here because QSaveFile remembers a failed write and commit then
    // answers false.
    file.write(content);
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

// Gives the prefix, a salt of 16 hex digits, a dollar sign and the digest. The salt is drawn anew
// on each call, so two digests of one password differ; compare with digestMatches, not as texts.
QString passwordDigest(const QString& password)
{
    // Padded with zeros to 16 digits, so a drawn value of 255 becomes 00000000000000ff.
    const QString salt = QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    return kDigestPrefix + salt + u'$' + hexDigest(salt, password);
}

// Looks at the form only: the prefix and exactly two dollar signs, one in the prefix and one after
// the salt. The lengths and the hex digits are not checked.
bool isPasswordDigest(const QString& text) { return text.startsWith(kDigestPrefix) && text.count(u'$') == 2; }

// Takes the salt out of the kept digest, digests the typed password with it and compares the
// results. A text not in digest form matches nothing, not even itself.
bool digestMatches(const QString& digest, const QString& typed)
{
    if (!isPasswordDigest(digest)) return false;
    // Split at the dollar signs, section 0 is the name of the hash, 1 the salt and 2 the digest.
    const QString salt = digest.section(u'$', 1, 1);
    return digest.section(u'$', 2, 2) == hexDigest(salt, typed);
}

} // namespace PeerState
