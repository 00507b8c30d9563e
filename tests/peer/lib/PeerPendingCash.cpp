/*
 * Answers four endpoints about a user's pending cash, from that user's `Switches` first and from
 * the ledger otherwise. An empty `summary` with a ledger set sends both the summary route and the
 * claim route to the books; a summary set by a test is served and then changed in place by a
 * claim. Histories make the same choice for each record type. The handlers look users up with
 * `operator[]`, so a first request creates a default entry, and they capture `this`, so the object
 * has to outlive the routes it installs.
 */
#include "PeerPendingCash.h"

#include "ApiServer.h"
#include "EndpointRules.h"
#include "PeerLedger.h"

#include <QDateTime>
#include <QTimeZone>

namespace {
using EndpointRules::LoggedIn;
using EndpointRules::Open;
using EndpointRules::route;

// Indexed by the record type, 0 to 2; the record route turns other types away before it reads this
// array.
const char* const kDesc[3] = {"Released by trading", "Claimed into the account", "Expired unreleased"};
} // namespace

QJsonObject PeerPendingCash::summary(const QString& pending, const QString& claimable, const QJsonArray& goals)
{
    return {{QStringLiteral("pendingActiveAmount"), pending},
            {QStringLiteral("claimedAmount"), claimable},
            {QStringLiteral("receivedAmount"), QStringLiteral("12")},
            {QStringLiteral("expiredAmount"), QStringLiteral("3")},
            {QStringLiteral("specialWelfareId"), QString()},
            {QStringLiteral("moreDesc"), QStringLiteral("Trade to release your pending cash step by step.")},
            {QStringLiteral("rechargeAgreement"), QStringLiteral("pc_wait_amount")},
            {QStringLiteral("buryPointKey"), QStringLiteral("wait")},
            {QStringLiteral("specialWelfareUrl"), QString()},
            {QStringLiteral("itemList"), goals},
            {QStringLiteral("tabType"), 0}};
}

// Both `askTradeAmount` and `taskTradeAmount` carry the target, while the step amounts stay fixed,
// so tests steer a goal by its title, progress, target and link.
QJsonObject PeerPendingCash::goal(const QString& title, const QString& traded, const QString& target, const QString& link)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("askTradeAmount"), target},
            {QStringLiteral("askSendAmount"), QStringLiteral("10")},
            {QStringLiteral("tradeAmount"), traded},
            {QStringLiteral("taskTradeAmount"), target},
            {QStringLiteral("sendAmount"), QStringLiteral("5")},
            {QStringLiteral("completedCount"), QStringLiteral("1")},
            {QStringLiteral("nowTradeAmount"), QStringLiteral("100")},
            {QStringLiteral("nowGetAmount"), QStringLiteral("1")},
            {QStringLiteral("link"), link}};
}

QJsonObject PeerPendingCash::defaultSummary()
{
    return summary(QStringLiteral("35"), QStringLiteral("20"),
                   QJsonArray{goal(QStringLiteral("Trade $1000"), QStringLiteral("500"), QStringLiteral("1000")),
                              goal(QStringLiteral("Trade $5000"), QStringLiteral("1500"), QStringLiteral("5000"), QStringLiteral("qorvexvantro://cashin"))});
}

void PeerPendingCash::install(ApiServer& api)
{
    route(api, QStringLiteral("api/welfare/select/regular/index"), "", LoggedIn, [this](const ApiCall& c) {
        const Switches& s = m_users[c.uuid()];
        if (s.summaryFails) return ApiReply::error(QStringLiteral("500"), QStringLiteral("The pending cash is not available now."));
        // The books answer only while the user has no summary of their own; with neither, the
        // fixed default is served.
        if (s.summary.isEmpty() && m_ledger) return ApiReply::ok(m_ledger->pendingSummary(c.uuid(), c.language()));
        return ApiReply::ok(s.summary.isEmpty() ? defaultSummary() : s.summary);
    });
    route(api, QStringLiteral("api/welfare/regular/receive/amount"), "", LoggedIn, [this](const ApiCall& c) {
        Switches& s = m_users[c.uuid()];
        // Counted before the outcome is known, so a refused claim counts too. The count runs over
        // all users, and `reset()` leaves it as it is.
        ++m_claims;
        if (s.claim == Claim::Fail) return ApiReply::error(QStringLiteral("80101"), QStringLiteral("The claim did not go through."));
        // The same choice of source as in the summary route, so that a claim changes the very
        // figures that route shows next.
        if (s.summary.isEmpty() && m_ledger) {
            if (!m_ledger->claimPending(c.uuid())) return ApiReply::error(QStringLiteral("80102"), QStringLiteral("Nothing to claim."));
            return ApiReply::ok(QJsonValue());
        }
        // The default has to be stored before it is changed, otherwise the next summary would show
        // the old amounts again.
        if (s.summary.isEmpty()) s.summary = defaultSummary();
        // What was claimable is now received.
        const double claimed = s.summary.value(u"claimedAmount").toString().toDouble();
        const double received = s.summary.value(u"receivedAmount").toString().toDouble();
        // With the default summary, 20 claimable and 12 received become "32" received and "0"
        // claimable. A second claim then adds 0 and still succeeds.
        s.summary.insert(QStringLiteral("receivedAmount"), QString::number(claimed + received));
        s.summary.insert(QStringLiteral("claimedAmount"), QStringLiteral("0"));
        return ApiReply::ok(QJsonValue());
    });
    route(api, QStringLiteral("api/welfare/regular/record"), "type:n! page:n!", LoggedIn, [this](const ApiCall& c) {
        const Switches& s = m_users[c.uuid()];
        // A value that is not a whole number turns into -1 and fails the range check, which must
        // run before `records.at(type)` is reached.
        const qint64 type = c.params.value(u"type").toInteger(-1);
        if (type < 0 || type > 2) return ApiReply::error(QStringLiteral("9006"), QStringLiteral("unknown record type"));
        const qint64 page = c.params.value(u"page").toInteger();
        // -1 picks the ledger's entries. A count of 0 or more picks made-up rows even with a
        // ledger, so 0 gives an empty history; -1 without a ledger does too, as the loop then
        // never runs.
        if (s.records.at(type) < 0 && m_ledger)
            return ApiReply::ok(EndpointRules::page(m_ledger->pendingRecords(c.uuid(), int(type), c.language()), page, s.pageLength));
        QJsonArray all;
        // A fixed instant keeps the made-up rows the same on every run. Each row is an hour older
        // than the one before, and amounts cycle from 1 to 5, so the sixth row is worth 1 again.
        const qint64 base = QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), QTimeZone::utc()).toMSecsSinceEpoch();
        for (int i = 0; i < s.records.at(type); ++i)
            all.append(QJsonObject{{QStringLiteral("desc"), QStringLiteral("%1 %2").arg(QLatin1String(kDesc[type])).arg(i + 1)},
                                   {QStringLiteral("amount"), QString::number(1 + i % 5)},
                                   {QStringLiteral("createTime"), double(base - i * 3600000LL)}});
        return ApiReply::ok(EndpointRules::page(all, page, s.pageLength));
    });
    route(api, QStringLiteral("api/startup/home/frame"), "", Open, [this](const ApiCall& c) {
        const Switches& s = m_users[c.uuid()];
        // Undefined means that no test set an amount; a null set on purpose is not undefined and
        // is served as it stands. This route is open, so a caller who is not logged in gets "0"
        // and the books are not asked.
        QJsonValue amount = s.frameSendAmount;
        if (amount.isUndefined())
            amount = m_ledger && c.loggedIn() ? m_ledger->pendingSummary(c.uuid(), c.language()).value(u"claimedAmount") : QJsonValue(QStringLiteral("0"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("type"), s.frameType}, {QStringLiteral("sendAmount"), amount}});
    });
}
