/*
 * Serves the credit wallet, its histories, redeem codes and the deposit endpoints, plus two small
 * web pages that play a payment provider. A request reaches a route set up in install, which looks
 * up the caller's switches; these pick between figures taken from the shared ledger and made-up
 * replies for a client to cope with. The wallet, the totals and the received history hand the
 * limit-credit switch to the ledger before reading from it. A deposit answered with a page leads
 * to the provider page, which moves on by itself to the finished page. Hooks for clock, vouchers
 * and task state are optional and have fallbacks.
 */
#include "PeerWallet.h"

#include "ApiServer.h"
#include "EndpointRules.h"
#include "PeerLedger.h"
#include "PeerOffers.h"
#include "PeerTexts.h"
#include "PeerEndpoints.h"
#include "PeerTrading.h"
#include "StaticSite.h"

#include <QDateTime>
#include <QStringList>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

using EndpointRules::LoggedIn;
using EndpointRules::route;


// Builds the whole wallet reply from the ledger, the account's switches and the values its route
// has looked up beforehand. The site address is joined straight to relative paths, so it has to
// end with a slash. The map in held goes from voucher id to amount, and newUserEndsMs is the one
// end time that the new-user vouchers, the first-trade reward and both deposit rows share.
QJsonObject wallet(const PeerWallet::Switches& s, const QString& site, const QString& uuid, PeerLedger& ledger, const QString& language,
                   qint64 newUserEndsMs, int firstTradeStatus, const QHash<QString, QString>& held)
{
    // Has to come before limitCreditsJson below, which reads the limit credits back from the
    // ledger. The routes for the totals and the received history do the same, so their answers
    // don't depend on the wallet having been opened first.
    ledger.setLimitCredits(uuid, s.limitCredits);
    // The welcome offers run from the day the account's books were opened, not from each request,
    // and end with the new-user window, as every other screen that names them says.
    const qint64 opened = ledger.books(uuid).openedMs;
    const QJsonObject normal = ledger.normalCreditJson(uuid);
    const QJsonArray limits = ledger.limitCreditsJson(uuid, language);
    QJsonArray reg;
    if (s.regVouchers) {
        // The new-user vouchers the account holds and has not used, each as it is: its own id and
        // amount, which pay the guided order. The welcome voucher is among them once it arrived.
        QStringList ids = held.keys();
        // A QHash gives its keys in no fixed order, so without the sort the cards could change
        // places from one run to the next. The order is that of text, which puts "R-10" before
        // "R-2".
        std::sort(ids.begin(), ids.end());
        for (const QString& id : std::as_const(ids)) {
            const QString name = id == PeerOffers::welcomeVoucherId() ? PeerOffers::welcomeVoucherName() : QStringLiteral("New-user voucher");
            // The times are milliseconds stored as JSON numbers; a double holds values of this
            // size exactly, as they are far below 2^53.
            reg.append(QJsonObject{{QStringLiteral("voucherId"), id},
                                   {QStringLiteral("amount"), held.value(id)},
                                   {QStringLiteral("remark"), PeerTexts::translated(name, language)}, {QStringLiteral("status"), 1},
                                   {QStringLiteral("voucherType"), 1}, {QStringLiteral("startTime"), double(opened)},
                                   {QStringLiteral("endTime"), double(newUserEndsMs)},
                                   {QStringLiteral("link"), QStringLiteral("qorvexvantro://myWallet")}});
        }
        // The first-trade reward of the task centre, in the task's state: to be earned by a trade
        // (its card opens the order window), then to be claimed in the task centre, then claimed
        // and in the account's credit.
        QJsonObject firstTrade{{QStringLiteral("voucherId"), QStringLiteral("R-2")},
                               {QStringLiteral("amount"), PeerOffers::wholeDollars(PeerOffers::kFirstTradeRewardCents)},
                               {QStringLiteral("remark"), PeerTexts::text(PeerTexts::Text::TaskFirstTrade, language)},
                               {QStringLiteral("status"), firstTradeStatus == 2 ? 2 : 4},
                               {QStringLiteral("voucherType"), firstTradeStatus == 1 ? 1 : 0}, {QStringLiteral("startTime"), double(opened)},
                               {QStringLiteral("endTime"), double(newUserEndsMs)}};
        // State 0 gives status 4, type 0 and this link; state 1 gives status 4, type 1 and no
        // link; state 2 gives status 2, type 0 and no link. The reward is added whenever
        // regVouchers is on, so the list has this row even for an account that holds no voucher.
        if (firstTradeStatus == 0) firstTrade.insert(QStringLiteral("link"), QStringLiteral("qorvexvantro://mission"));
        reg.append(firstTrade);
    }
    // The first-deposit bonus, until the account has deposited or its new-user window is over:
    // once through the deposit window, once through today's offer page.
    QJsonArray deposits;
    // Both the switch and the ledger have to agree; otherwise the list stays an empty array and
    // its key is still sent.
    if (s.depositCredits && ledger.firstDepositOpen(uuid)) {
        const QString remark = QStringLiteral("+$%1 credit").arg(PeerOffers::wholeDollars(PeerOffers::kFirstDepositBonusCents));
        const QString amount = PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents);
        // The two rows promise the same bonus for the same amount and differ in id, title and
        // link: this one is an app link that carries the amount, the next one a web page. Their
        // expireDate is the end time as text, whereas the vouchers above send endTime as a number.
        deposits.append(QJsonObject{{QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Deposit bonus"), language)}, {QStringLiteral("remark"), remark},
                                    {QStringLiteral("amount"), amount}, {QStringLiteral("expireDate"), QString::number(newUserEndsMs)},
                                    {QStringLiteral("link"), QStringLiteral("qorvexvantro://directGoCashin?amount=%1&rechargeSource=wallet").arg(amount)},
                                    {QStringLiteral("rechargeVoucherId"), 501}, {QStringLiteral("currency"), QStringLiteral("USD")}});
        deposits.append(QJsonObject{{QStringLiteral("title"), QString()}, {QStringLiteral("remark"), remark},
                                    {QStringLiteral("amount"), amount}, {QStringLiteral("expireDate"), QString::number(newUserEndsMs)},
                                    {QStringLiteral("link"), site + QStringLiteral("activity/offer.html")},
                                    {QStringLiteral("rechargeVoucherId"), 502}, {QStringLiteral("currency"), QStringLiteral("USD")}});
    }
    QJsonArray more{QJsonObject{{QStringLiteral("activityName"), PeerTexts::translated(QStringLiteral("Invite a friend and earn more credit"), language)},
                                {QStringLiteral("link"), QStringLiteral("qorvexvantro://myWallet")},
                                {QStringLiteral("backgroundImage"), QString()},
                                {QStringLiteral("backgroundColor"), QStringLiteral("#2E62FF")}}};
    // The newbie flag follows the regVouchers switch and not the vouchers actually held, so an
    // account that has used all of them is still reported as one while the switch is on.
    return {{QStringLiteral("normalCredit"), normal},   {QStringLiteral("regVouchers"), reg},
            {QStringLiteral("limitCredits"), limits},   {QStringLiteral("activityCredits"), deposits},
            {QStringLiteral("moreCredits"), more},      {QStringLiteral("useCreditLink"), site + QStringLiteral("activity/rules.html")},
            {QStringLiteral("isNewbie"), s.regVouchers}};
}

// Made-up rows for the received history, used when the switches ask for a number of pages instead
// of the books. The page number goes into the times and names, so rows of different pages can be
// told apart.
QJsonArray received(int count, qint64 page)
{
    QJsonArray out;
    // Each row begins one hour before the previous one, and each page starts 100 hours further
    // back: row 3 of page 2 lies 203 hours ago. Pages therefore don't overlap as long as a page
    // has at most 100 rows. The status runs through 1, 2, 3, 4 and starts again.
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{QStringLiteral("beginTime"), double(QDateTime::currentMSecsSinceEpoch() - (page * 100 + i) * 3600000LL)},
                               {QStringLiteral("endTime"), double(QDateTime::currentMSecsSinceEpoch() + 86400000LL)},
                               {QStringLiteral("availableAmount"), QStringLiteral("1.5")},
                               {QStringLiteral("amount"), QString::number(i + 1)},
                               {QStringLiteral("expireAmount"), QStringLiteral("0")},
                               {QStringLiteral("type"), QStringLiteral("Trading voucher p%1 #%2").arg(page).arg(i + 1)},
                               {QStringLiteral("status"), i % 4 + 1}});
    return out;
}

// Made-up rows for the used history, spaced in time like the received ones.
QJsonArray used(int count, qint64 page)
{
    QJsonArray out;
    // Even rows are XAUUSD buys and odd rows EURUSD sells. Rows 0, 3, 6 and so on carry "-" in
    // place of a profit figure, so a client meets both a number and a text that is none.
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{QStringLiteral("contactCode"), i % 2 ? QStringLiteral("EURUSD") : QStringLiteral("XAUUSD")},
                               {QStringLiteral("productPrice"), QStringLiteral("2400.10")},
                               {QStringLiteral("usedAmount"), QString::number(i + 1)},
                               {QStringLiteral("useTime"), double(QDateTime::currentMSecsSinceEpoch() - (page * 100 + i) * 3600000LL)},
                               {QStringLiteral("pl"), i % 3 == 0 ? QStringLiteral("-") : QStringLiteral("2.5")},
                               {QStringLiteral("buyType"), i % 2 ? QStringLiteral("Sell") : QStringLiteral("Buy")}});
    return out;
}

} // namespace

// Relies on the site address that install works out, so it gives a usable address only after
// install. The order number goes into the query unescaped, which is fine for the "P" and digits
// that the pay route makes.
QString PeerWallet::payPageUrl(const QString& orderNo) const
{
    return m_untrustedSite + QStringLiteral("pay/provider.html?order=") + orderNo;
}

// The handlers capture this, so the wallet has to outlive the server's use of them, and most of
// them dereference m_ledger, which must be set before the first such request. Switches are looked
// up on each call, so a change made between two requests shows in the next reply. The endpoints
// object is needed only during the call, as its site address is copied into the handlers.
void PeerWallet::install(ApiServer& api, const PeerEndpoints& endpoints, StaticSite& site)
{
    m_pendingCash.install(api);
    const QString trustedSite = endpoints.staticSiteUrl();
    m_untrustedSite = QString(trustedSite).replace(QStringLiteral("127.0.0.1"), QStringLiteral("untrusted.localhost"));
    // The finished address as the provider knows it; its page asks for it percent-encoded.
    m_callback = m_untrustedSite + QStringLiteral("pay/done.html?state=paid|ok");
    // The same address as m_callback with "|" written as %7C. The two have to be changed together,
    // or the page would end at an address other than the one the pay reply names.
    const QString encodedCallback = m_untrustedSite + QStringLiteral("pay/done.html?state=paid%7Cok");
    // The path has to match the one in payPageUrl. The page ignores the order number in its query
    // and goes to the finished address 300 ms after its script runs, with no input from the user.
    site.setDynamicFile(StaticSite::kSitePrefix + QStringLiteral("pay/provider.html"), [encodedCallback] {
        // The address contains %7C, and QString::arg would read its %7 as a place marker. It
        // therefore has to be filled in by the last arg call; another one chained after it would
        // damage the address.
        return QStringLiteral("<!doctype html><html><head><title>Provider</title></head><body><p>Paying...</p>"
                              "<script>setTimeout(function(){location.href='%1';},300);</script></body></html>")
            .arg(encodedCallback)
            .toUtf8();
    }, "text/html");
    // Answers with the same text whatever the query says, so the state in the address matters only
    // to whoever watches the navigation.
    site.setDynamicFile(StaticSite::kSitePrefix + QStringLiteral("pay/done.html"), [] {
        return QByteArray("<!doctype html><html><head><title>Paid</title></head><body><p>Paid.</p></body></html>");
    }, "text/html");

    route(api, QStringLiteral("api/user/voucher/wallet/v2"), "", LoggedIn, [this, trustedSite](const ApiCall& c) {
        // The fallback is the same sum as in the second-offer route below. Keep the two in step,
        // so that the end date in the wallet and the countdown of the pop-up name the same moment.
        const qint64 ends = newUserEndsMs ? newUserEndsMs(c.uuid()) : m_ledger->books(c.uuid()).openedMs + PeerOffers::kNewUserWindowMs;
        // Without the hook the reward is shown in state 1, and without the next one the account
        // counts as holding no new-user voucher.
        const int firstTrade = firstTradeStatus ? firstTradeStatus(c.uuid()) : 1;
        const QHash<QString, QString> held = heldNewUserVouchers ? heldNewUserVouchers(c.uuid()) : QHash<QString, QString>();
        return ApiReply::ok(wallet(switchesOf(c.uuid()), trustedSite, c.uuid(), *m_ledger, c.language(), ends, firstTrade, held));
    });
    // The totals are the books' own: what the credits hold now and what orders took of them.
    route(api, QStringLiteral("api/user/voucher/amounts"), "exchangeId:n!", LoggedIn, [this](const ApiCall& c) {
        const Switches s = switchesOf(c.uuid());
        // A non-empty object replaces the whole reply and is not merged with the computed totals,
        // so it has to bring every key the client should see.
        if (!s.amounts.isEmpty()) return ApiReply::ok(s.amounts);
        m_ledger->setLimitCredits(c.uuid(), s.limitCredits);
        return ApiReply::ok(QJsonObject{{QStringLiteral("active"), PeerTrading::money(m_ledger->activeCreditCents(c.uuid()))},
                                        {QStringLiteral("used"), PeerTrading::money(m_ledger->usedCreditCents(c.uuid()))},
                                        {QStringLiteral("expire"), QString()}});
    });
    route(api, QStringLiteral("api/user/voucher/receive/history"), "page:n! type:n exchangeId:n! pageSize:n!", LoggedIn,
          [this](const ApiCall& c) {
              const qint64 page = c.text(QStringLiteral("page")).toLongLong();
              const Switches s = switchesOf(c.uuid());
              const int pages = s.receivedPages;
              // Zero pages means the real books. They are cut into pages of 20 whatever pageSize
              // the request names.
              if (pages == 0) {
                  m_ledger->setLimitCredits(c.uuid(), s.limitCredits);
                  // The kind asked for: every credit (0 or none), else those of one source.
                  const int kind = c.text(QStringLiteral("type")).toInt();
                  return ApiReply::ok(EndpointRules::page(m_ledger->receivedCreditsJson(c.uuid(), c.language(), kind), page, 20));
              }
              // With 3 pages set, page 1 has 20 rows, pages 2 and 3 have 19, and page 4 is empty.
              // With a single page set it has 19. A page below 1, which is also what an unreadable
              // number becomes, is empty.
              const int count = page > pages || page < 1 ? 0 : (page == 1 && pages > 1 ? 20 : 19);
              return ApiReply::ok(received(count, page));
          });
    route(api, QStringLiteral("api/user/voucher/used/history"), "page:n! exchangeId:n! pageSize:n!", LoggedIn, [this](const ApiCall& c) {
        const qint64 page = c.text(QStringLiteral("page")).toLongLong();
        const int pages = switchesOf(c.uuid()).usedPages;
        // As with the received history, zero stands for the books in pages of 20.
        if (pages == 0) return ApiReply::ok(EndpointRules::page(m_ledger->usedCreditsJson(c.uuid()), page, 20));
        // Here each page within the range has 19 rows, the first one included.
        return ApiReply::ok(used(page >= 1 && page <= pages ? 19 : 0, page));
    });
    route(api, QStringLiteral("api/activity/redeem/code/set"), "code:t!", LoggedIn, [this](const ApiCall& c) {
        const QString code = c.text(QStringLiteral("code"));
        // Only the length and the absence of a space are checked, so any other 12 characters pass.
        // What a passing code leads to is decided by the account's switch and not by the code.
        if (code.size() != 12 || code.contains(u' ')) return ApiReply::error(QStringLiteral("70001"), QStringLiteral("not a redeem code"));
        // Both button keys go out with every outcome below, the refusals included. Those are
        // successful replies with a status inside, unlike the error for a malformed code. Nothing
        // is booked in the ledger, so sending the same code again gives the same answer.
        QJsonObject reply{{QStringLiteral("btnOneMsg"), QStringLiteral("Use it now")}, {QStringLiteral("btnUrl"), QStringLiteral("qorvexvantro://myWallet")}};
        switch (switchesOf(c.uuid()).redeem) {
        case Redeem::Status0:
            reply.insert(QStringLiteral("status"), 0);
            reply.insert(QStringLiteral("amount"), QStringLiteral("10"));
            reply.insert(QStringLiteral("creditType"), 1);
            break;
        case Redeem::Status3: reply.insert(QStringLiteral("status"), 3); reply.insert(QStringLiteral("content"), QStringLiteral("This code was used already.")); break;
        case Redeem::Status4: reply.insert(QStringLiteral("status"), 4); reply.insert(QStringLiteral("content"), QStringLiteral("This code has expired.")); break;
        case Redeem::Status5: reply.insert(QStringLiteral("status"), 5); reply.insert(QStringLiteral("content"), QStringLiteral("This code is not for your region.")); break;
        // Leaves the status key out altogether, so the client has to manage with the content
        // alone.
        case Redeem::NoStatus: reply.insert(QStringLiteral("content"), QStringLiteral("Try again later.")); break;
        }
        return ApiReply::ok(reply);
    });

    route(api, QStringLiteral("api/recharge/type/list"), "amount:s currency:t countryId:s uuid:s type:s versionNo:n!", LoggedIn,
          [this](const ApiCall& c) {
              QJsonArray methods;
              // Methods are numbered from 1, and the count comes from the switch; 0 gives an empty
              // list. Method 3 promises 15 minutes. The default is the second method, so a list of
              // one has no default at all.
              for (int i = 1; i <= switchesOf(c.uuid()).methods; ++i)
                  methods.append(QJsonObject{{QStringLiteral("methodId"), QStringLiteral("M%1").arg(i)},
                                             {QStringLiteral("payName"), QStringLiteral("Method %1").arg(i)},
                                             {QStringLiteral("pic"), QString()},
                                             {QStringLiteral("prompt"), QStringLiteral("Arrives within %1 minutes").arg(i * 5)},
                                             {QStringLiteral("isDefault"), i == 2}});
              return ApiReply::ok(methods);
          });
    route(api, QStringLiteral("api/recharge/type/before/check"), "", LoggedIn, [this, trustedSite](const ApiCall& c) {
        // The cases have no default label, which lets the compiler warn when a new enumerator is
        // not handled. The return after the switch answers any other value like Empty.
        switch (switchesOf(c.uuid()).preCheck) {
        case PreCheck::Empty: return ApiReply::ok(QJsonObject());
        case PreCheck::Status1: return ApiReply::ok(QJsonObject{{QStringLiteral("status"), 1}, {QStringLiteral("url"), trustedSite + QStringLiteral("profile.html")}});
        case PreCheck::Status2:
            return ApiReply::ok(QJsonObject{{QStringLiteral("status"), 2}, {QStringLiteral("msg"), QStringLiteral("Verify your identity before depositing.")},
                                            {QStringLiteral("btnName"), QStringLiteral("Verify")}, {QStringLiteral("url"), QStringLiteral("qorvexvantro://myWallet")}});
        case PreCheck::Failure: return ApiReply::error(QStringLiteral("80100"), QStringLiteral("Deposits are paused."));
        }
        return ApiReply::ok(QJsonObject());
    });
    route(api, QStringLiteral("api/recharge/pay"), "amount:s methodId:s currency:t packageId:s rechargeSource:t rechargeVersionNo:n!", LoggedIn,
          [this, trustedSite](const ApiCall& c) {
              // The number is taken before the outcome is chosen, so refused requests use one up
              // too. With m_nextOrder at 7, a refusal takes P7 and the next page is for P8. The
              // counter is shared by all users.
              const QString orderNo = QStringLiteral("P%1").arg(m_nextOrder++);
              // A refusal built here is a successful API reply whose body carries the code as
              // text, so the client has to look inside it. The url key is left out when there is
              // none, not sent empty.
              auto refused = [](const char* code, const char* message, const QString& url = QString()) {
                  QJsonObject o{{QStringLiteral("code"), QString::fromLatin1(code)}, {QStringLiteral("message"), QString::fromLatin1(message)}};
                  if (!url.isEmpty()) o.insert(QStringLiteral("url"), url);
                  return ApiReply::ok(o);
              };
              switch (switchesOf(c.uuid()).pay) {
              case Pay::Page:
                  // The callback is sent with a plain "|", while the provider's page navigates to
                  // the %7C spelling, so recognising the finished address has to work across both
                  // forms.
                  return ApiReply::ok(QJsonObject{{QStringLiteral("code"), QStringLiteral("0")}, {QStringLiteral("message"), QString()},
                                                  {QStringLiteral("url"), payPageUrl(orderNo)}, {QStringLiteral("callback"), m_callback}});
              case Pay::Code80007: return refused("80007", "The payment method is closed.");
              case Pay::Code80004: return refused("80004", "Complete your profile first.", payPageUrl(orderNo));
              case Pay::Code80012: return refused("80012", "Your profile is incomplete.");
              case Pay::Code80043: return refused("80043", "The offer has ended.");
              case Pay::Code80099: return refused("80099", "Deposit limit reached.", QStringLiteral("qorvexvantro://myWallet"));
              // This and the next two are malformed successes: a page without a code, a code that
              // is not a number, and code 0 without a page to open.
              case Pay::MissingCode: return ApiReply::ok(QJsonObject{{QStringLiteral("url"), payPageUrl(orderNo)}});
              case Pay::NotANumber: return ApiReply::ok(QJsonObject{{QStringLiteral("code"), QStringLiteral("abc")}, {QStringLiteral("url"), payPageUrl(orderNo)}});
              case Pay::ZeroWithoutUrl: return ApiReply::ok(QJsonObject{{QStringLiteral("code"), QStringLiteral("0")}});
              // The same number as Code80043 above, but as an error of the call itself instead of
              // a code in the body, so the two take different paths in a client.
              case Pay::Refused: return ApiReply::error(QStringLiteral("80043"), QStringLiteral("amount below the minimum"));
              }
              return ApiReply::ok(QJsonObject());
          });
    // The gift for the amount asked (an About You offer names its own deposit amount).
    route(api, QStringLiteral("api/recharge/pop/gift"), "type:s! amount:s currency:t countryId:s versionNo:n!", LoggedIn,
          [this](const ApiCall& c) {
              const Switches s = switchesOf(c.uuid());
              if (s.gift == Gift::Failure) return ApiReply::error(QStringLiteral("80200"), QStringLiteral("No gift for you right now."));
              const QString asked = c.text(QStringLiteral("amount"));
              // A request for "250" gets "250" back unchanged; an empty amount or the AboutYou
              // gift gets "100". The amount given comes straight from the switch and is not worked
              // out from the 20% rate, so a test that needs the two to agree has to set it
              // accordingly. Rate and credit stay in the reply as empty texts for the gifts that
              // don't have them.
              QJsonObject o{{QStringLiteral("rechargeType"), s.gift == Gift::LaterDeposit ? 2 : 1},
                            {QStringLiteral("rechargeAmount"), s.gift == Gift::AboutYou || asked.isEmpty() ? QStringLiteral("100") : asked},
                            {QStringLiteral("giveAmount"), s.giveAmount},
                            {QStringLiteral("currency"), QStringLiteral("USD")},
                            {QStringLiteral("currencySymbol"), QStringLiteral("$")},
                            {QStringLiteral("giveRate"), s.gift == Gift::LaterDeposit ? QStringLiteral("20%") : QString()},
                            {QStringLiteral("packageId"), QStringLiteral("gift-pk-1")},
                            {QStringLiteral("credit"), s.gift == Gift::AboutYou ? QStringLiteral("5") : QString()}};
              // Unlike those texts, an unset expiry drops its key from the reply.
              if (!s.expireTime.isEmpty()) o.insert(QStringLiteral("expireTime"), s.expireTime);
              return ApiReply::ok(o);
          });
    route(api, QStringLiteral("api/startup/select/recharge/v2"), "rechargeSource:t!", LoggedIn, [this](const ApiCall& c) {
        const Switches s = switchesOf(c.uuid());
        if (s.second == SecondOffer::Empty) return ApiReply::ok(QJsonObject());
        if (s.second == SecondOffer::FromBooks) {
            // The account's standing deposit offer is the first-deposit bonus; once the account has
            // deposited none stands, and the pop-up is told so.
            if (!m_ledger || !m_ledger->firstDepositOpen(c.uuid()))
                return ApiReply::ok(QJsonObject{{QStringLiteral("recharge"), true}, {QStringLiteral("aboutu"), s.secondAboutu}});
            // The nowMs hook lets the countdown follow a clock other than the system's; it should
            // be the clock that the end time is measured on, or the difference means nothing.
            const qint64 now = nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch();
            const qint64 ends = newUserEndsMs ? newUserEndsMs(c.uuid()) : m_ledger->books(c.uuid()).openedMs + PeerOffers::kNewUserWindowMs;
            // The countdown is the remaining time in milliseconds, sent as text: an end 90 seconds
            // ahead gives "90000", and one already past gives "0" instead of a negative number.
            // The type is spelled out for std::max because the int 0 and the 64-bit difference
            // would not deduce to one type.
            return ApiReply::ok(QJsonObject{{QStringLiteral("recharge"), false},
                                            {QStringLiteral("aboutu"), s.secondAboutu},
                                            {QStringLiteral("rechargeAmount"), PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents)},
                                            {QStringLiteral("giveAmount"), PeerOffers::wholeDollars(PeerOffers::kFirstDepositBonusCents)},
                                            {QStringLiteral("countdown"), QString::number(std::max<qint64>(0, ends - now))},
                                            {QStringLiteral("packageId"), PeerOffers::firstDepositPackageId()},
                                            {QStringLiteral("currencySymbol"), QStringLiteral("$")},
                                            {QStringLiteral("currency"), QStringLiteral("USD")}});
        }
        // The remaining variants share one made-up offer with a fixed countdown of an hour.
        // Deposited sets the recharge flag but still sends the amounts, unlike the answer from the
        // books above; ZeroAmount changes only the deposit amount.
        return ApiReply::ok(QJsonObject{{QStringLiteral("recharge"), s.second == SecondOffer::Deposited},
                                        {QStringLiteral("aboutu"), s.secondAboutu},
                                        {QStringLiteral("rechargeAmount"), s.second == SecondOffer::ZeroAmount ? QStringLiteral("0") : QStringLiteral("500")},
                                        {QStringLiteral("giveAmount"), s.secondGive},
                                        {QStringLiteral("countdown"), QStringLiteral("3600000")},
                                        {QStringLiteral("packageId"), QStringLiteral("second-pk-1")},
                                        {QStringLiteral("currencySymbol"), s.secondSymbol},
                                        {QStringLiteral("currency"), QStringLiteral("USD")}});
    });
    route(api, QStringLiteral("api/recharge/pop/second/dlg/btnclick"), "", LoggedIn, [this](const ApiCall& c) {
        // The click changes neither the ledger nor the offer, so the route above goes on answering
        // as before, and repeated clicks get the same reply until the switch is changed.
        switch (switchesOf(c.uuid()).secondClick) {
        case SecondClick::Ok: return ApiReply::ok(QJsonObject());
        case SecondClick::Code80043: return ApiReply::error(QStringLiteral("80043"), QStringLiteral("The offer has ended."));
        case SecondClick::Failure: return ApiReply::error(QStringLiteral("80300"), QStringLiteral("Please try again later."));
        }
        return ApiReply::ok(QJsonObject());
    });
}
