/*
 * Keeps price alerts as JSON records per user and takes them out once they expire or the market
 * reaches them. Requests are turned into records by add() and update(), which share
 * copySettings(). takeFired() compares each record's target with the current quote and with the
 * price remembered from the watch before, so it depends on being called repeatedly. kept() and
 * restoreKept() carry the records and the id counter over a restart, but not the remembered
 * prices.
 */
#include "PeerAlerts.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const QString kCode = QStringLiteral("productCode");
} // namespace

// Reading through value() gives an unknown user an empty array without creating an entry for them.
QJsonArray PeerAlerts::list(const QString& uuid, const QString& code) const
{
    QJsonArray out;
    for (const QJsonObject& r : m_records.value(uuid))
        if (code.isEmpty() || r.value(kCode).toString() == code) out.append(r);
    return out;
}

// Touches just the keys the request carries, so an update that sends one setting leaves the others
// standing. "code" and "excode" are renamed on the way into the record.
void PeerAlerts::copySettings(const QJsonObject& request, QJsonObject& record)
{
    if (request.contains(u"code")) record.insert(kCode, request.value(u"code"));
    if (request.contains(u"excode")) record.insert(QStringLiteral("productExcode"), request.value(u"excode"));
    for (const char* k : {"buyType", "cycleType", "floatPoint", "customizedProfit"})
        if (request.contains(QLatin1String(k))) record.insert(QLatin1String(k), request.value(QLatin1String(k)));
    // The server keeps the chosen tolerance as its upper band, in the form it was sent.
    if (request.contains(u"floatPoint")) {
        // takeFired() reads its tolerance from "floatUpProfit", so a changed "floatPoint" must be
        // copied here to have an effect on the watch.
        record.insert(QStringLiteral("floatUpProfit"), request.value(u"floatPoint"));
        record.insert(QStringLiteral("floatDownProfit"), request.value(u"floatPoint"));
    }
}

std::optional<QJsonObject> PeerAlerts::add(const QString& uuid, const QJsonObject& request, const QString& productName, qint64 nowMs)
{
    const QString code = request.value(u"code").toString();
    // The limit counts this product's alerts alone, and the check comes before an id is taken:
    // with a limit of 10 the eleventh add is refused and uses up no number.
    if (list(uuid, code).size() >= limitFor(code)) return std::nullopt;
    // Going through QVariant reads 2 and "2" alike. spanMs() treats whatever is not 2 as one day,
    // a missing key included.
    const int cycle = request.value(u"cycleType").toVariant().toInt();
    QJsonObject record{{QStringLiteral("pid"), QString::number(m_nextPid++)},
                       {QStringLiteral("createTime"), double(nowMs)},
                       {QStringLiteral("expirationTime"), double(nowMs + spanMs(cycle))}};
    if (!productName.isEmpty()) record.insert(QStringLiteral("productName"), productName);
    copySettings(request, record);
    m_records[uuid].append(record);
    return record;
}

std::optional<QJsonObject> PeerAlerts::update(const QString& uuid, const QString& pid, const QJsonObject& request, qint64 nowMs)
{
    for (QJsonObject& r : m_records[uuid]) {
        if (r.value(u"pid").toString() != pid) continue;
        copySettings(request, r);
        // The expiry choice counts from the alert's creation, so a change of its price or tolerance
        // leaves its expiry where it was.
        if (request.contains(u"cycleType")) {
            // An alert created on Monday and switched to "cycleType" 2 on Wednesday expires the
            // next Monday, not the next Wednesday.
            const double created = r.value(u"createTime").toDouble();
            const qint64 from = created > 0 ? qint64(created) : nowMs;
            r.insert(QStringLiteral("expirationTime"), double(from + spanMs(request.value(u"cycleType").toVariant().toInt())));
        }
        // A changed target is watched afresh from the next price.
        m_lastPrice[uuid].remove(pid);
        return r;
    }
    return std::nullopt;
}

// One pass over the whole store. For each alert the expiry is checked first, then the target and
// price are worked out, and the alert either fires and leaves or has its price remembered for the
// next pass.
QList<PeerAlerts::Fired> PeerAlerts::takeFired(const PeerMarket& market)
{
    QList<Fired> fired;
    // The set describes a single watch, so changedUsers() has to be read before the next one
    // starts.
    m_changed.clear();
    const qint64 now = market.nowMs();
    for (auto user = m_records.begin(); user != m_records.end(); ++user) {
        QHash<QString, qint64>& last = m_lastPrice[user.key()];
        QList<QJsonObject>& records = user.value();
        // Walking from the end keeps the indexes still to be visited valid after removeAt(). It
        // also means that one user's fired alerts are answered newest first.
        for (qsizetype i = records.size() - 1; i >= 0; --i) {
            const QJsonObject r = records.at(i);
            const QString pid = r.value(u"pid").toString();
            const double expires = r.value(u"expirationTime").toDouble();
            // Expiry goes before the price check, so an alert past its time is dropped without
            // firing even if the price is on target. A missing or zero time never expires.
            if (expires > 0 && expires <= double(now)) {
                records.removeAt(i);
                last.remove(pid);
                m_changed.insert(user.key());
                continue;
            }
            const auto* product = market.product(r.value(kCode).toString());
            // An alert whose product the market doesn't know, or whose target can't be read as a
            // price, stays in the store unfired until it expires.
            if (!product) continue;
            const auto target = PeerMarket::pointsOf(*product, r.value(u"customizedProfit").toString());
            if (!target) continue;
            const auto q = market.quote(*product);
            const qint64 price = r.value(u"buyType").toVariant().toInt() == 1 ? q.bid : q.ask;
            bool ok = false;
            const double tolerancePips = r.value(u"floatUpProfit").toVariant().toString().toDouble(&ok);
            // Converts pips to the integer points prices are compared in: 10 pips at 10 points per
            // pip allow 100 points either way. Unreadable, zero or negative tolerances become 0,
            // which needs an exact hit or a crossing.
            const qint64 tolerance = ok && tolerancePips > 0 ? qint64(std::llround(tolerancePips * double(product->pipPoints))) : 0;
            const auto before = last.constFind(pid);
            // The product is negative when the two prices lie on opposite sides of the target and
            // zero when either is on it. With target 110000, a move from 109990 to 110020 gives
            // -10 * 20 = -200, so the alert fires although neither price equals the target. On an
            // alert's first watch there is no earlier price and the tolerance alone decides.
            const bool crossed = before != last.cend() && (*before - *target) * (price - *target) <= 0;
            if (!crossed && std::llabs(price - *target) > tolerance) {
                last.insert(pid, price);
                continue;
            }
            fired.append({user.key(), r, PeerMarket::priceText(*product, price)});
            records.removeAt(i);
            last.remove(pid);
            m_changed.insert(user.key());
        }
    }
    return fired;
}

QJsonObject PeerAlerts::kept() const
{
    // In the order of the user ids, so an unchanged store writes the same file.
    QStringList users = m_records.keys();
    std::sort(users.begin(), users.end());
    QJsonArray out;
    for (const QString& uuid : std::as_const(users)) {
        QJsonArray records;
        for (const QJsonObject& r : m_records.value(uuid)) records.append(r);
        out.append(QJsonObject{{QStringLiteral("uuid"), uuid}, {QStringLiteral("records"), records}});
    }
    return {{QStringLiteral("users"), out}, {QStringLiteral("nextPid"), double(m_nextPid)}};
}

void PeerAlerts::restoreKept(const QJsonObject& kept)
{
    m_records.clear();
    m_lastPrice.clear();
    // The counter can rise but not fall here, so ids already handed out by this store are not
    // given out again.
    qint64 next = m_nextPid;
    const QJsonValue keptNext = kept.value(u"nextPid");
    if (keptNext.isDouble() && keptNext.toDouble() == std::floor(keptNext.toDouble())) next = std::max(next, qint64(keptNext.toDouble()));
    for (const QJsonValue& v : kept.value(u"users").toArray()) {
        const QJsonObject user = v.toObject();
        const QString uuid = user.value(u"uuid").toString();
        if (uuid.isEmpty()) continue;
        QList<QJsonObject>& records = m_records[uuid];
        QSet<QString> pids;
        for (const QJsonValue& r : user.value(u"records").toArray()) {
            const QJsonObject record = r.toObject();
            const QString pid = record.value(u"pid").toString();
            // Within one user's list the first record with an id wins and later duplicates are
            // dropped, since update() and remove() find an alert by its id.
            if (pid.isEmpty() || record.value(kCode).toString().isEmpty() || pids.contains(pid)) continue;
            pids.insert(pid);
            records.append(record);
            // A new alert never takes the id of a kept one.
            bool number = false;
            // A kept "507" beside a "nextPid" of 505 moves the counter to 508. An id that isn't a
            // number is kept but has no say in it.
            const qint64 id = pid.toLongLong(&number);
            if (number) next = std::max(next, id + 1);
        }
    }
    m_nextPid = next;
}

bool PeerAlerts::remove(const QString& uuid, const QString& pid)
{
    auto& list = m_records[uuid];
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).value(u"pid").toString() == pid) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

// Goes past limitFor() on purpose of volume, appending directly. Targets run "1.1000", "1.1001"
// and so on, sides alternate between 1 and 2, and expiries lie one minute apart, so the records
// can be told apart.
void PeerAlerts::fill(const QString& uuid, const QString& code, int count)
{
    for (int i = 0; i < count; ++i)
        m_records[uuid].append(QJsonObject{{QStringLiteral("pid"), QString::number(m_nextPid++)},
                                           {kCode, code},
                                           {QStringLiteral("productExcode"), QStringLiteral("QORVEX")},
                                           {QStringLiteral("customizedProfit"), QStringLiteral("1.%1").arg(1000 + i)},
                                           {QStringLiteral("floatUpProfit"), QStringLiteral("10")},
                                           {QStringLiteral("buyType"), 1 + i % 2},
                                           {QStringLiteral("cycleType"), 1},
                                           {QStringLiteral("expirationTime"), double(1'765'000'000'000LL + i * 60'000LL)}});
}
