#include "ServiceRoutes.h"

#include "EndpointRules.h"
#include "PeerAccount.h"
#include "PeerCopyFeed.h"
#include "PeerEndpoints.h"
#include "PeerMarket.h"
#include "PeerRewards.h"
#include "PeerOffers.h"
#include "PeerTexts.h"
#include "PeerTrading.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

using EndpointRules::LoggedIn;
using EndpointRules::Open;
using EndpointRules::page;

QString text(const ApiCall& c, const char* key) { return c.text(QLatin1String(key)); }

// The welfare centre's tabs with their titles in the request's language.
QJsonArray welfareTitles(const QJsonArray& tabs, const QString& language)
{
    QJsonArray out;
    for (const QJsonValue& v : tabs) {
        QJsonObject tab = v.toObject();
        tab.insert(QStringLiteral("title"), PeerTexts::translated(tab.value(u"title").toString(), language));
        out.append(tab);
    }
    return out;
}

// A quick trade: a fixed amount on the price rising (2) or falling (1), open until the sell price
// reaches its take profit or its stop loss.
struct OptionOrder {
    QString id;
    QString contract;
    int buyType = 2;
    bool simulation = true;
    qint64 amountCents = 0;
    qint64 openPoints = 0;
    qint64 openMs = 0;
    qint64 checkedMs = 0;       // the price path is read up to here
    qint64 closePoints = 0;
    qint64 closeMs = 0;
    qint64 payoutCents = 0;
    bool settled = false;
    bool noticeShown = false;
    QString compensateAmount;   // "" when the order is not compensated
};

struct UserState {
    QString nickName;
    QString email;
    QString phone;
    QString profitOption = QStringLiteral("1");
    bool oneClick = false;
    QString pushToken;
    QStringList acceptedPopups;
    int signDays = 0;
    qint64 demoCents = 1'000'000;
    QList<OptionOrder> options;
    QHash<QString, QString> copyReasons;
};

struct State {
    QHash<QString, UserState> users;
    qint64 nextId = 40001;
};

// A quick order as the state file keeps it, and read back: nothing for one that is not a quick
// order of a listed product.
QJsonObject keptOption(const OptionOrder& o)
{
    return {{QStringLiteral("id"), o.id},
            {QStringLiteral("contract"), o.contract},
            {QStringLiteral("buyType"), o.buyType},
            {QStringLiteral("simulation"), o.simulation},
            {QStringLiteral("amountCents"), double(o.amountCents)},
            {QStringLiteral("openPoints"), double(o.openPoints)},
            {QStringLiteral("openMs"), double(o.openMs)},
            {QStringLiteral("checkedMs"), double(o.checkedMs)},
            {QStringLiteral("closePoints"), double(o.closePoints)},
            {QStringLiteral("closeMs"), double(o.closeMs)},
            {QStringLiteral("payoutCents"), double(o.payoutCents)},
            {QStringLiteral("settled"), o.settled},
            {QStringLiteral("noticeShown"), o.noticeShown},
            {QStringLiteral("compensateAmount"), o.compensateAmount}};
}

std::optional<OptionOrder> optionFromKept(const QJsonObject& j, const PeerMarket& market)
{
    OptionOrder o;
    bool whole = true;
    auto integer = [&j, &whole](const char* key) {
        const QJsonValue v = j.value(QLatin1String(key));
        whole = whole && v.isDouble() && v.toDouble() == std::floor(v.toDouble());
        return whole ? qint64(v.toDouble()) : 0;
    };
    o.id = j.value(u"id").toString();
    o.contract = j.value(u"contract").toString();
    o.buyType = int(integer("buyType"));
    o.simulation = j.value(u"simulation").toBool();
    o.amountCents = integer("amountCents");
    o.openPoints = integer("openPoints");
    o.openMs = integer("openMs");
    o.checkedMs = integer("checkedMs");
    o.closePoints = integer("closePoints");
    o.closeMs = integer("closeMs");
    o.payoutCents = integer("payoutCents");
    o.settled = j.value(u"settled").toBool();
    o.noticeShown = j.value(u"noticeShown").toBool();
    o.compensateAmount = j.value(u"compensateAmount").toString();
    if (!whole || o.id.isEmpty() || !market.product(o.contract) || (o.buyType != 1 && o.buyType != 2) || o.amountCents <= 0 || o.openPoints <= 0)
        return std::nullopt;
    return o;
}

constexpr int kPushQuickClosed = 102;
constexpr qint64 kOptionPayoutPercent = 85;
// The fixed stops of a quick order as the product list serves them: 100 pips of profit and 50 of
// loss from the open price.
constexpr qint64 kOptionProfitPips = 100;
constexpr qint64 kOptionLossPips = 50;
// How far ahead the end of the open quick orders is looked for.
constexpr qint64 kOptionLookAheadMs = 30LL * 86'400'000;

struct OptionStops {
    qint64 profit = 0;
    qint64 loss = 0;
};

OptionStops optionStops(const PeerMarket::Product& p, const OptionOrder& o)
{
    const qint64 up = o.buyType == 2 ? 1 : -1;
    return {o.openPoints + up * kOptionProfitPips * p.pipPoints, o.openPoints - up * kOptionLossPips * p.pipPoints};
}

// The first moment after `fromMs`, up to `untilMs`, at which the order's sell price reaches one of
// its stops.
std::optional<qint64> optionEndMs(const PeerMarket& market, const PeerMarket::Product& p, const OptionOrder& o, qint64 fromMs,
                                  qint64 untilMs)
{
    const OptionStops s = optionStops(p, o);
    return market.firstBidOutside(p, std::max(fromMs, o.openMs), untilMs, std::min(s.profit, s.loss), std::max(s.profit, s.loss));
}

// One published order of the copy feed, in the keys of the copy-order record: a master trader's
// position with its live price and profit. Order i was opened i × 10 minutes before the feed was
// published (`publishedMs`) at the price of that moment, which it keeps; only the current price and
// the profit follow the market. Its lots are lots of the product's first lot type as the broker's
// accounts trade them (a lot is a hundred hundredths), valued as the broker values positions.
// Every fourth made-up order (3, 7, 11) is cancelled; the caller has copied it ("isCopy" 1) while the
// caller's account holds a position that copies it, and is then one of its copiers: once, however many
// positions copy it, and only in what the caller is served (the feed's other copiers are made up).
// The orders the broker's own accounts published are served before these (publishedCard).
QJsonObject copyOrder(const PeerMarket& market, const PeerMarket::Product& p, int i, qint64 publishedMs, const PeerTrading::Account* account)
{
    const QString orderId = QString::number(8000 + i);
    const bool copied = account && std::any_of(account->positions.cbegin(), account->positions.cend(),
                                               [&orderId](const PeerTrading::Position& held) { return held.copyId == orderId; });
    const qint64 openMs = publishedMs - qint64(i) * 600'000;
    const auto then = market.quoteAt(p, openMs);
    const auto q = market.quote(p);
    const bool sell = i % 2 == 1;
    const qint64 open = sell ? then.bid : then.ask;
    const qint64 now = sell ? q.ask : q.bid;
    const qint64 lots = i % 3 + 1;
    const qint64 contract = lots * 100;
    const qint64 profit = PeerMarket::profitCents(p, sell, open, now, contract);
    const qint64 margin = PeerMarket::marginCents(p, contract, open, p.defaultLever);
    const qint64 fee = PeerTrading::centsOf(p.feePerLot).value_or(0) * lots;
    const qint64 net = profit - fee;
    const QString netRate = margin > 0 ? QString::number(double(net) * 100.0 / double(margin), 'f', 2) : QStringLiteral("0");
    return {{QStringLiteral("orderId"), orderId},
            {QStringLiteral("uuid"), QStringLiteral("cow-%1").arg(i % 3)},
            {QStringLiteral("nickName"), QStringLiteral("Trader %1").arg(i % 3 + 1)},
            {QStringLiteral("avatarPic"), QString()},
            {QStringLiteral("code"), p.code},
            {QStringLiteral("productName"), p.name},
            {QStringLiteral("productId"), p.id},
            {QStringLiteral("buyType"), sell ? 1 : 2},
            {QStringLiteral("price"), PeerMarket::priceText(p, open)},
            {QStringLiteral("currentPrice"), PeerMarket::priceText(p, now)},
            {QStringLiteral("buy"), PeerMarket::priceText(p, q.ask)},
            {QStringLiteral("sell"), PeerMarket::priceText(p, q.bid)},
            {QStringLiteral("realTimeProfitLoss"), PeerTrading::money(profit)},
            {QStringLiteral("orderProfitNoFee"), PeerTrading::money(net)},
            {QStringLiteral("orderNetProfit"), netRate},
            {QStringLiteral("margin"), PeerTrading::money(margin)},
            {QStringLiteral("fee"), PeerTrading::money(fee)},
            {QStringLiteral("deferredFee"), i % 2 ? QStringLiteral("0.12") : QString()},
            {QStringLiteral("orderNumber"), QString::number(lots)},
            {QStringLiteral("lever"), QString::number(p.defaultLever)},
            {QStringLiteral("weight"), QString::number(p.weight)},
            {QStringLiteral("unit"), p.unit},
            {QStringLiteral("stopLoss"), QString()},
            {QStringLiteral("stopProfit"), QString()},
            {QStringLiteral("status"), i % 4 == 3 ? 3 : 1},
            {QStringLiteral("isCopy"), copied ? 1 : 0},
            {QStringLiteral("copyCount"), 3 + i + (copied ? 1 : 0)},
            {QStringLiteral("weekProfit"), 12.5 - i},
            {QStringLiteral("levelNum"), i % 4},
            {QStringLiteral("vipType"), i % 6 == 0 ? 1 : 0},
            {QStringLiteral("reason"), QStringLiteral("Trend continuation")},
            {QStringLiteral("createTime"), QString::number(openMs)}};
}

// The terms a new-user voucher is accepted with, as the guided order and the voucher note apply them.
QString voucherTerms()
{
    return QStringLiteral("1. A new-user voucher pays one market order of the lots it covers; its stop loss and take profit are set for you.\n"
                          "2. You keep the profit; the voucher covers the loss, so your balance never pays it.\n"
                          "3. The voucher is used by the order it pays and cannot be used again.\n"
                          "4. A voucher not used by the end of your new-user period ends with it.");
}

// Which of the new account's gifts that can end are still offered to it.
struct GiftsOffered {
    bool holdingReward = true;       // neither received nor ended
    bool firstDepositBonus = true;   // no deposit yet, within the new-user window
};

// An open position its owner published for copying, as the copy-order record shows it: the lots,
// open price and open time it was placed with, under its owner's name (`nick`), its live price and
// profit as the owner's positions list has them, and as many copiers as positions of the broker's
// accounts copy it; "isCopy" 1 while the caller's account (`caller`) holds one of them.
QJsonObject publishedCard(const PeerMarket& market, const PeerTrading& trading, const PeerTrading::Account& owner,
                          const PeerTrading::Position& position, const QString& nick, const QString& reason, const PeerTrading::Account* caller)
{
    const PeerMarket::Product* p = market.product(position.code);
    const QJsonObject held = trading.positionJson(position);
    auto copies = [&position](const PeerTrading::Account& a) {
        return std::count_if(a.positions.cbegin(), a.positions.cend(), [&position](const PeerTrading::Position& q) { return q.copyId == position.orderId; });
    };
    qint64 copiers = 0;
    for (const PeerTrading::Account& a : trading.accounts()) copiers += copies(a) > 0 ? 1 : 0;
    const qint64 margin = PeerTrading::centsOf(held.value(u"buyMoney").toVariant().toString()).value_or(0);
    const qint64 net = PeerTrading::centsOf(held.value(u"realTimeProfitLoss").toVariant().toString()).value_or(0);
    const QString netRate = margin > 0 ? QString::number(double(net) * 100.0 / double(margin), 'f', 2) : QStringLiteral("0");
    const auto q = market.quote(*p);
    return {{QStringLiteral("orderId"), position.orderId},
            {QStringLiteral("uuid"), owner.uuid},
            {QStringLiteral("nickName"), nick},
            {QStringLiteral("avatarPic"), QString()},
            {QStringLiteral("code"), p->code},
            {QStringLiteral("productName"), p->name},
            {QStringLiteral("productId"), p->id},
            {QStringLiteral("buyType"), position.sell ? 1 : 2},
            {QStringLiteral("price"), PeerMarket::priceText(*p, position.openPoints)},
            {QStringLiteral("currentPrice"), held.value(u"currentPrice")},
            {QStringLiteral("buy"), PeerMarket::priceText(*p, q.ask)},
            {QStringLiteral("sell"), PeerMarket::priceText(*p, q.bid)},
            {QStringLiteral("realTimeProfitLoss"), held.value(u"realTimeProfitLoss")},
            {QStringLiteral("orderProfitNoFee"), held.value(u"realTimeProfitLoss")},
            {QStringLiteral("orderNetProfit"), netRate},
            {QStringLiteral("margin"), PeerTrading::money(margin)},
            {QStringLiteral("fee"), PeerTrading::money(position.feeCents)},
            {QStringLiteral("deferredFee"), QString()},
            {QStringLiteral("orderNumber"), held.value(u"orderNumber")},
            {QStringLiteral("lever"), QString::number(position.lever)},
            {QStringLiteral("weight"), QString::number(p->weight)},
            {QStringLiteral("unit"), p->unit},
            {QStringLiteral("stopLoss"), QString()},
            {QStringLiteral("stopProfit"), QString()},
            {QStringLiteral("status"), 1},
            {QStringLiteral("isCopy"), caller && copies(*caller) > 0 ? 1 : 0},
            {QStringLiteral("copyCount"), copiers},
            {QStringLiteral("weekProfit"), 0},
            {QStringLiteral("levelNum"), 0},
            {QStringLiteral("vipType"), 0},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("createTime"), QString::number(position.openMs)}};
}

} // namespace

namespace ServiceRoutes {

// The gifts of a new account, one per kind (1 to 7), each one of the broker's offers with its
// amount and what it asks of the user. A gift of the new-user window says so and counts down to
// the window's end; a gift without an end says so and asks nothing with a deadline. A gift no
// longer `offered` is left out.
QJsonArray registrationGifts(int count, qint64 newUserEndsMs, const QString& language, const GiftsOffered& offered)
{
    using PeerTexts::Text;
    struct Gift {
        QString title;            // English
        qint64 cents;
        bool ofNewUserWindow;
        QStringList conditions;   // English; served in the request's language
    };
    const QString firstDeposit = QStringLiteral("Make a first deposit of $%1").arg(PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents));
    const Gift gifts[] = {
        {PeerOffers::welcomeVoucherName(), PeerOffers::kWelcomeCreditCents, true, {QStringLiteral("Trade with it within 7 days")}},
        {QStringLiteral("holding reward"), PeerOffers::kHoldingRewardCents, true,
         {firstDeposit, QStringLiteral("Trade %1 lot within %2 days").arg(PeerOffers::kHoldingLots).arg(PeerOffers::kHoldingDays)}},
        {QStringLiteral("deposit bonus"), PeerOffers::kFirstDepositBonusCents, true, {firstDeposit}},
        {QStringLiteral("profile reward"), PeerOffers::kProfileRewardCents, false, {PeerTexts::text(Text::TaskProfile, QString())}},
        {QStringLiteral("questionnaire reward"), PeerOffers::kQuestionnaireRewardCents, false, {QStringLiteral("Complete the About You questionnaire")}},
        {QStringLiteral("trading credit"), PeerOffers::kFirstTradeRewardCents, false, {PeerTexts::text(Text::TaskFirstTrade, QString())}},
        // The "Get started" task: its steps after the account's creation.
        {QStringLiteral("welcome gift"), PeerOffers::kGetStartedRewardCents, false,
         {PeerTexts::text(Text::TaskProfile, QString()), PeerTexts::text(Text::StepDeposit, QString()), PeerTexts::text(Text::StepTrade, QString())}},
    };
    QJsonArray list;
    for (int i = 0; i < std::clamp(count, 0, int(std::size(gifts))); ++i) {
        const Gift& g = gifts[i];
        const int type = i + 1;
        // A gift received or ended is no longer offered; the others keep their kinds.
        if ((type == 2 && !offered.holdingReward) || (type == 3 && !offered.firstDepositBonus)) continue;
        QJsonArray desc;
        for (const QString& line : g.conditions) desc.append(PeerTexts::translated(line, language));
        const QString remark = g.ofNewUserWindow ? QStringLiteral("Yours for %1 days").arg(PeerOffers::kWelcomeDays) : QStringLiteral("Yours with no time limit");
        list.append(QJsonObject{{QStringLiteral("type"), type},
                                {QStringLiteral("amount"), PeerOffers::wholeDollars(g.cents)},
                                {QStringLiteral("currencySymbol"), QStringLiteral("$")},
                                {QStringLiteral("currency"), QStringLiteral("USD")},
                                {QStringLiteral("title"), PeerTexts::translated(g.title, language)},
                                {QStringLiteral("remark"), PeerTexts::translated(remark, language)},
                                {QStringLiteral("giftCountdownTime"), g.ofNewUserWindow ? QString::number(newUserEndsMs) : QString()},
                                {QStringLiteral("descList"), desc},
                                {QStringLiteral("rechargeSource"), QStringLiteral("reg_gift_%1").arg(type)},
                                {QStringLiteral("rechargeAmountSort"), QString::number(i)},
                                {QStringLiteral("packageId"), type == 3 ? PeerOffers::firstDepositPackageId() : QStringLiteral("pkg-%1").arg(type)},
                                {QStringLiteral("link"), QString()},
                                {QStringLiteral("status"), QStringLiteral("0")}});
    }
    return list;
}

void install(ApiServer& api, const PeerEndpoints& endpoints, PeerMarket& market, PeerTrading& trading, const PeerRewards& rewards)
{
    auto state = std::make_shared<State>();
    using EndpointRules::route;
    auto ok = [](const ApiCall&) { return ApiReply::ok(); };
    auto user = [state](const ApiCall& c) -> UserState& { return state->users[c.uuid()]; };
    const QString site = endpoints.staticSiteUrl();

    // ---- Registration switch and outside-account providers (registration itself: SessionRoutes)
    route(api, QStringLiteral("api/user/register/emailEnable"), "", Open,
          [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("emailEnable"), true}}); });
    // Google, Facebook and Apple, without their own page: the client opens its built-in login page.
    route(api, QStringLiteral("api/startup/oauth/list"), "", Open, [](const ApiCall&) {
        QJsonArray list;
        for (int type : {1, 2, 3}) list.append(QJsonObject{{QStringLiteral("loginType"), type}, {QStringLiteral("link"), QString()}});
        return ApiReply::ok(list);
    });

    // ---- Profile changes
    route(api, QStringLiteral("api/user/info/update/nick"), "nickName:t!", LoggedIn, [user](const ApiCall& c) {
        const QString nick = text(c, "nickName").trimmed();
        if (nick.isEmpty() || nick.size() > 20) return ApiReply::error(QStringLiteral("10059"), QStringLiteral("nickname must be 1 to 20 characters"));
        user(c).nickName = nick;
        return ApiReply::ok();
    });
    route(api, QStringLiteral("api/user/info/update/avatar"), "baseStr:t!", LoggedIn, [site](const ApiCall& c) {
        if (QByteArray::fromBase64(text(c, "baseStr").toLatin1()).isEmpty())
            return ApiReply::error(QStringLiteral("10060"), QStringLiteral("the image is not Base64"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("avatar"), site + QStringLiteral("avatar/") + c.uuid() + QStringLiteral(".png")}});
    });
    // A number of 5 to 15 digits gets a code; voice codes are offered for the calling code 49.
    auto smsCode = [](const ApiCall& c) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{5,15}$"));
        if (!digits.match(text(c, "mobile")).hasMatch()) return ApiReply::error(QStringLiteral("10006"), QStringLiteral("not a phone number"));
        const bool voice = c.params.value(u"smsType").toInt() == 2;
        return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), voice ? QStringLiteral("We are calling you") : QStringLiteral("Code sent")},
                                        {QStringLiteral("supportVoice"), text(c, "telCode") == u"49"}});
    };
    route(api, QStringLiteral("api/user/info/smscode"), "telCode:t! mobile:t! type:n! smsType:n", LoggedIn, smsCode);
    auto setPhone = [user](const ApiCall& c) {
        if (text(c, "code") != u"1234") return ApiReply::error(QStringLiteral("10036"), QStringLiteral("wrong verification code"));
        user(c).phone = text(c, "telCode") + u' ' + text(c, "mobile");
        return ApiReply::ok();
    };
    route(api, QStringLiteral("api/user/info/bind/phone"), "telCode:t! mobile:t! code:t!", LoggedIn, setPhone);
    route(api, QStringLiteral("api/user/info/update/phone"), "telCode:t! mobile:t! code:t! password:t!", LoggedIn, setPhone);
    route(api, QStringLiteral("api/user/info/bind/email/vali"), "email:t!", LoggedIn, [](const ApiCall& c) {
        if (!text(c, "email").contains(u'@')) return ApiReply::error(QStringLiteral("10041"), QStringLiteral("not an e-mail address"));
        return ApiReply::ok();
    });
    auto setEmail = [user](const ApiCall& c) {
        if (!text(c, "email").contains(u'@')) return ApiReply::error(QStringLiteral("10041"), QStringLiteral("not an e-mail address"));
        user(c).email = text(c, "email");
        return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), QStringLiteral("E-mail updated")}});
    };
    route(api, QStringLiteral("api/user/info/bind/email"), "email:t!", LoggedIn, setEmail);
    route(api, QStringLiteral("api/user/info/update/email"), "email:t! password:t!", LoggedIn, setEmail);
    route(api, QStringLiteral("api/user/linkEmail/sendCode"), "email:t! type:n!", LoggedIn, [](const ApiCall& c) {
        if (!text(c, "email").contains(u'@')) return ApiReply::error(QStringLiteral("10041"), QStringLiteral("not an e-mail address"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), QStringLiteral("Code sent")}});
    });
    route(api, QStringLiteral("api/user/linkEmail/update"), "email:t! code:t! password:t type:n!", LoggedIn, [setEmail](const ApiCall& c) {
        if (text(c, "code") != u"1234") return ApiReply::error(QStringLiteral("10036"), QStringLiteral("wrong verification code"));
        return setEmail(c);
    });

    // ---- Settings kept on the server
    route(api, QStringLiteral("api/trade/update/trade/setup"), "profitOption:t!", LoggedIn, [user](const ApiCall& c) {
        const QString option = text(c, "profitOption");
        if (option != u"1" && option != u"2") return ApiReply::error(QStringLiteral("10002"), QStringLiteral("profitOption is 1 or 2"));
        user(c).profitOption = option;
        return ApiReply::ok();
    });
    // The display the user chose is the one read back; gross until one is chosen.
    route(api, QStringLiteral("api/trade/select/trade/setup"), "", LoggedIn,
          [user](const ApiCall& c) { return ApiReply::ok(QJsonObject{{QStringLiteral("profitOption"), user(c).profitOption}}); });
    route(api, QStringLiteral("api/trade/insert/one/click/trade/record"), "openType:n! mode:n!", LoggedIn, [user](const ApiCall& c) {
        const int open = c.params.value(u"openType").toInt(-1);
        if (open != 0 && open != 1) return ApiReply::error(QStringLiteral("10002"), QStringLiteral("openType is 0 or 1"));
        user(c).oneClick = open == 1;
        return ApiReply::ok();
    });
    // The per-user key-value store ("api/user/value/..."): PeerUserValues.

    // ---- Push token and the voucher-terms pop-up
    route(api, QStringLiteral("api/push/insert/token"), "pushToken:t!", LoggedIn, [user](const ApiCall& c) {
        user(c).pushToken = text(c, "pushToken");
        return ApiReply::ok();
    });
    route(api, QStringLiteral("api/user/voucher/popup"), "", LoggedIn, [user](const ApiCall& c) {
        const bool accepted = user(c).acceptedPopups.contains(QStringLiteral("terms-1"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("code"), QStringLiteral("terms-1")},
                                        {QStringLiteral("content"), accepted ? QString() : PeerTexts::translated(voucherTerms(), c.language())},
                                        {QStringLiteral("receive"), accepted}});
    });
    // Also carries the new-feature notice's acknowledgement ("type" "14").
    EndpointRules::routeIfFree(api, QStringLiteral("api/user/voucher/popup/insert"), "code:t! type:t", LoggedIn, [user](const ApiCall& c) {
        user(c).acceptedPopups.append(text(c, "code"));
        return ApiReply::ok();
    });

    // ---- Lists, tabs, news, activity buttons
    route(api, QStringLiteral("api/trade/product/buyRate"), "code:s!", Open, [](const ApiCall& c) {
        QJsonArray list;
        for (const QString& code : text(c, "code").split(u',', Qt::SkipEmptyParts))
            list.append(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("buyRate"), QStringLiteral("55")}});
        return ApiReply::ok(list);
    });
    // The switches are texts ("1" on); the activity tabs are {title, icon, iconSelect, link}, the icons
    // named from the client's own images and the links pages of the web site.
    route(api, QStringLiteral("api/startup/switch"), "", Open, [site, &rewards](const ApiCall& c) {
        auto tab = [&site, &c](const char* title, const char* icon, const char* page) {
            return QJsonObject{{QStringLiteral("title"), PeerTexts::translated(QLatin1String(title), c.language())}, {QStringLiteral("icon"), QLatin1String(icon)},
                               {QStringLiteral("iconSelect"), QString()}, {QStringLiteral("link"), site + QLatin1String(page)}};
        };
        const QJsonArray tabs{tab("Contest", "TCB_Icon2", "activity/contest.html"),
                              tab("Ranking", "TCB_Icon4", "activity/ranking.html")};
        return ApiReply::ok(QJsonObject{{QStringLiteral("tabs"), tabs}, {QStringLiteral("noWelfareFlag"), QStringLiteral("0")},
                                        {QStringLiteral("regularFlag"), QStringLiteral("1")}, {QStringLiteral("option"), QStringLiteral("1")},
                                        {QStringLiteral("optionDemo"), QStringLiteral("1")}, {QStringLiteral("welfareArea"), QStringLiteral("1")},
                                        {QStringLiteral("welfareTitleList"), welfareTitles(rewards.welfareTitles, c.language())}});
    });
    // The analysis banners and the expert analyses are PeerStrategy's.
    // "api/startup/select/buttons": PeerRewards

    // ---- Copy trading
    PeerCopyFeed::reset(market);
    route(api, QStringLiteral("api/trade/copyorder/banner"), "", Open, [&market](const ApiCall&) {
        const PeerCopyFeed& feed = PeerCopyFeed::of(market);
        return ApiReply::ok(QJsonObject{{QStringLiteral("cow"), feed.cow}, {QStringLiteral("cowTime"), QString::number(feed.cowTimeMs)}});
    });
    auto copyFeed = [&market, &trading, state](const ApiCall& c) {
        PeerCopyFeed& feed = PeerCopyFeed::of(market);
        if (feed.publishedMs == 0) feed.publishedMs = market.nowMs();
        const PeerTrading::Account* account = c.tradeToken().isEmpty() ? nullptr : trading.account(c);
        // A trader's name: the one chosen in the profile, else the demo account's, else one made of the id.
        auto nickOf = [state](const QString& uuid) {
            const QString chosen = state->users.value(uuid).nickName;
            return !chosen.isEmpty()                     ? chosen
                   : uuid == PeerAccount::kDemoUuid      ? PeerAccount::kDemoNickName
                                                         : QStringLiteral("Trader %1").arg(uuid.right(4));
        };
        // The orders the accounts published, newest first, then the made-up masters'.
        QList<std::pair<const PeerTrading::Account*, const PeerTrading::Position*>> published;
        for (const PeerTrading::Account& a : trading.accounts())
            for (const PeerTrading::Position& p : a.positions)
                if (p.published && market.product(p.code)) published.append({&a, &p});
        std::sort(published.begin(), published.end(), [](const auto& x, const auto& y) {
            return x.second->openMs != y.second->openMs ? x.second->openMs > y.second->openMs : x.second->orderId.toLongLong() > y.second->orderId.toLongLong();
        });
        QJsonArray all;
        for (const auto& [owner, position] : published)
            all.append(publishedCard(market, trading, *owner, *position, nickOf(owner->uuid),
                                     state->users.value(owner->uuid).copyReasons.value(position->orderId), account));
        for (int i = 0; i < 12; ++i)
            all.append(copyOrder(market, market.products().at(i % market.products().size()), i, feed.publishedMs, account));
        return all;
    };
    // The feed's publishing moment and the names chosen in the profiles (the caller's own card is
    // under that name) are kept, so a broker started again serves the same cards and figures.
    trading.keptParts.insert(QStringLiteral("copyFeed"), {[state, &market] {
        QJsonObject nicks, reasons;
        for (auto it = state->users.cbegin(); it != state->users.cend(); ++it) {
            if (!it->nickName.isEmpty()) nicks.insert(it.key(), it->nickName);
            QJsonObject own;
            for (auto r = it->copyReasons.cbegin(); r != it->copyReasons.cend(); ++r) own.insert(r.key(), r.value());
            if (!own.isEmpty()) reasons.insert(it.key(), own);
        }
        return QJsonValue(QJsonObject{{QStringLiteral("publishedMs"), double(PeerCopyFeed::of(market).publishedMs)},
                                      {QStringLiteral("nickNames"), nicks}, {QStringLiteral("reasons"), reasons}});
    }, [state, &market](const QJsonValue& kept) {
        const QJsonObject j = kept.toObject();
        const QJsonValue published = j.value(u"publishedMs");
        if (published.isDouble() && published.toDouble() >= 0 && published.toDouble() == std::floor(published.toDouble()))
            PeerCopyFeed::of(market).publishedMs = qint64(published.toDouble());
        const QJsonObject nicks = j.value(u"nickNames").toObject();
        for (auto it = nicks.constBegin(); it != nicks.constEnd(); ++it) {
            const QString nick = it.value().toString().trimmed();
            if (!it.key().isEmpty() && !nick.isEmpty() && nick.size() <= 20) state->users[it.key()].nickName = nick;
        }
        // The reasons the traders gave for their published orders.
        const QJsonObject reasons = j.value(u"reasons").toObject();
        for (auto it = reasons.constBegin(); it != reasons.constEnd(); ++it) {
            const QJsonObject own = it.value().toObject();
            for (auto r = own.constBegin(); r != own.constEnd(); ++r)
                if (!it.key().isEmpty() && !r.key().isEmpty() && r.value().isString()) state->users[it.key()].copyReasons.insert(r.key(), r.value().toString());
        }
    }});
    route(api, QStringLiteral("api/trade/copyorder/list"), "page:n! pageSize:n! contract:t cowUserId:t filterType:n sortType:n status:n", Open,
          [copyFeed](const ApiCall& c) {
              QJsonArray all;
              for (const QJsonValue v : copyFeed(c)) {
                  const QJsonObject o = v.toObject();
                  if (c.params.contains(u"contract") && o.value(u"code").toString() != text(c, "contract")) continue;
                  if (c.params.contains(u"cowUserId") && o.value(u"uuid").toString() != text(c, "cowUserId")) continue;
                  // Status 0 is the filter's "all".
                  const qint64 status = c.params.value(u"status").toInteger();
                  if (status != 0 && o.value(u"status").toInteger() != status) continue;
                  all.append(o);
              }
              return ApiReply::ok(QJsonObject{{QStringLiteral("list"), page(all, c.params.value(u"page").toInteger(), c.params.value(u"pageSize").toInteger())}});
          });
    route(api, QStringLiteral("api/trade/copyorder/list/ids"), "ids:s!", Open, [copyFeed](const ApiCall& c) {
        const QStringList ids = text(c, "ids").split(u',', Qt::SkipEmptyParts);
        QJsonArray out;
        for (const QJsonValue v : copyFeed(c))
            if (ids.contains(v.toObject().value(u"orderId").toString())) out.append(v);
        return ApiReply::ok(out);
    });
    route(api, QStringLiteral("api/trade/copyorder/latest/check"), "contract:t cowUserId:t status:n productType:n orderLastTime:s", Open,
          [&market](const ApiCall&) { return ApiReply::ok(QJsonValue(PeerCopyFeed::of(market).latest)); });
    route(api, QStringLiteral("api/trade/copyorder/select/cowuser"), "key:t!", Open, [](const ApiCall& c) {
        QJsonArray out;
        for (int i = 0; i < 3; ++i) {
            const QString nick = QStringLiteral("Trader %1").arg(i + 1);
            if (nick.contains(text(c, "key"), Qt::CaseInsensitive))
                out.append(QJsonObject{{QStringLiteral("cowUserId"), QStringLiteral("cow-%1").arg(i)}, {QStringLiteral("nick"), nick},
                                       {QStringLiteral("nickName"), nick}});
        }
        return ApiReply::ok(out);
    });
    auto reason = [user](const char* idKey) {
        return [user, idKey](const ApiCall& c) {
            user(c).copyReasons.insert(c.text(QLatin1String(idKey)), text(c, "reason"));
            return ApiReply::ok();
        };
    };
    route(api, QStringLiteral("api/trade/entrust/update/reason"), "reason:t! entrustId:s!", LoggedIn, reason("entrustId"));
    route(api, QStringLiteral("api/trade/copyorder/update/reason"), "reason:t! orderId:s!", LoggedIn, reason("orderId"));
    route(api, QStringLiteral("api/trade/cowuser/select/redpoint"), "", LoggedIn,
          [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("redPoint"), false}}); });
    route(api, QStringLiteral("trade/copyorder/banner/v2"), "", LoggedIn,
          [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("isCowUser"), false}}); });

    // ---- Daily check-in and welfare
    route(api, QStringLiteral("api/user/sign/insert/answer/v3"), "sort:s! answer:s!", LoggedIn,
          [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("right"), true}, {QStringLiteral("credit"), QStringLiteral("2")}}); });
    route(api, QStringLiteral("api/user/sign/endorsement/status"), "", LoggedIn,
          [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("status"), 0}, {QStringLiteral("question"), QStringLiteral("Which way did gold move today?")}}); });
    route(api, QStringLiteral("api/user/sign/endorsement/dream/info"), "", LoggedIn,
          [](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("status"), 0}}); });
    // The daily gift and its claim: PeerRewards

    // ---- Message centre: AccountRoutes, with the users' unread counts

    // ---- Deposits
    constexpr const char* kDepositQuery = "amount:s currency:t countryId:s uuid:s versionNo:n!";
    route(api, QStringLiteral("api/recharge/type/list"), kDepositQuery, LoggedIn, [](const ApiCall&) {
        QJsonArray methods;
        for (int i = 1; i <= 3; ++i)
            methods.append(QJsonObject{{QStringLiteral("methodId"), QString::number(i)}, {QStringLiteral("name"), QStringLiteral("Method %1").arg(i)},
                                       {QStringLiteral("minAmount"), QStringLiteral("10")}, {QStringLiteral("maxAmount"), QStringLiteral("10000")}});
        return ApiReply::ok(methods);
    });
    route(api, QStringLiteral("api/recharge/type/before/check"), "", LoggedIn, ok);
    route(api, QStringLiteral("api/recharge/pay"), "amount:s! methodId:s! currency:t packageId:s rechargeSource:t rechargeVersionNo:n!", LoggedIn,
          [site, state](const ApiCall& c) {
              if (text(c, "amount").toDouble() < 10) return ApiReply::error(QStringLiteral("80043"), QStringLiteral("amount below the minimum"));
              const QString orderNo = QStringLiteral("R%1").arg(state->nextId++);
              return ApiReply::ok(QJsonObject{{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("payUrl"), site + QStringLiteral("pay/") + orderNo}});
          });
    // The deposit gift and the second-deposit click report: PeerWallet

    // ---- Vouchers and new-user gifts
    // Three new-user packages, the second one limited to the first deposit.
    // The gifts of a new account; one gift for a user the trading side does not know yet.
    // The end of a user's new-user window: the welcome voucher, the new-user packages and the
    // new-user tasks all end then, whichever screen names them.
    auto newUserEndsMs = [&trading, &market, &rewards](const QString& uuid) -> qint64 {
        if (rewards.newUserEndsMs) return rewards.newUserEndsMs(uuid);
        PeerTrading::Account* a = trading.accountOf(uuid);
        if (!a) return market.nowMs() + PeerOffers::kNewUserWindowMs;
        if (a->newUserPackagesFromMs == 0) a->newUserPackagesFromMs = market.nowMs();
        return a->newUserPackagesFromMs + PeerOffers::kNewUserWindowMs;
    };
    // Whether the first-deposit bonus stands for the user: until a deposit, within the new-user window.
    auto firstDepositOpen = [&market, &rewards, newUserEndsMs](const QString& uuid) {
        if (rewards.firstDepositOpen) return rewards.firstDepositOpen(uuid);
        const bool deposited = rewards.hasDeposited && rewards.hasDeposited(uuid);
        return PeerOffers::firstDepositOpen(deposited, PeerOffers::newUserWindowOpen(market.nowMs(), newUserEndsMs(uuid)));
    };
    route(api, QStringLiteral("api/user/voucher/list/v3"), "", Open, [&api, &trading, &rewards, newUserEndsMs, firstDepositOpen](const ApiCall& c) {
        if (auto lost = api.lostSession(c)) return *lost;
        if (!c.loggedIn()) return ApiReply::error(EndpointRules::kNotLoggedIn, QStringLiteral("please log in"));
        const auto* a = trading.accountOf(c.uuid());
        const GiftsOffered offered{!rewards.holdingRewardOffered || rewards.holdingRewardOffered(c.uuid()), firstDepositOpen(c.uuid())};
        return ApiReply::ok(registrationGifts(a ? a->regGiftCount : 1, newUserEndsMs(c.uuid()), c.language(), offered));
    });
    route(api, QStringLiteral("api/trade/main/new/package"), "", LoggedIn, [&trading, &market, newUserEndsMs, firstDepositOpen](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return ApiReply::error(EndpointRules::kNotLoggedIn, QStringLiteral("please log in"));
        QJsonArray packages;
        // An account past its new-user window is offered none.
        if (market.nowMs() >= newUserEndsMs(c.uuid())) return ApiReply::ok(packages);
        const QString texts[] = {PeerOffers::welcomePackageText(), PeerOffers::firstDepositPackageText(),
                                 QStringLiteral("A week without fees")};
        // Every package ends with the new-user window, so every screen counts down to one end.
        const QString ends = QString::number(newUserEndsMs(c.uuid()));
        // The first-deposit bonus is offered until the account's first deposit or the window's end.
        const bool open = firstDepositOpen(c.uuid());
        for (int i = 0; i < std::min(a->newUserPackages, 3); ++i) {
            if (i == 1 && !open) continue;
            // The welcome voucher's offer leaves once the voucher arrived.
            if (i == 0 && a->welcomeVoucherGiven) continue;
            QJsonObject o{{QStringLiteral("content"), PeerTexts::translated(texts[i], c.language())},
                          {QStringLiteral("btnLink"), QStringLiteral("qorvexvantro://deposit")},
                          {QStringLiteral("limited"), i == 1},
                          {QStringLiteral("pcNewPackageExpireDate"), ends}};
            // The limited entry's added amount is the first-deposit bonus, offered as long as the window.
            if (i == 1) o.insert(QStringLiteral("addAmountEndTime"), ends);
            packages.append(o);
        }
        return ApiReply::ok(packages);
    });
    route(api, QStringLiteral("api/trade/positions/regvoucher/create"),
          "orderNumber:n! productId:s! type:n! stopProfit:t stopLoss:t deferred:n price:t requestTime:t isJuan:n voucherIds:t! voucherType:n",
          LoggedIn, [&trading, &market, newUserEndsMs](const ApiCall& c) {
              auto* a = trading.account(c);
              if (!a) return ApiReply::error(EndpointRules::kNotLoggedIn, QStringLiteral("please log in"));
              // The voucher must be the user's own and unused, within the new-user window it ends
              // with, and cover the lots at the lot type's price (rounded to the nearest lot, as the
              // client sizes the order).
              const QString voucherId = text(c, "voucherIds");
              if (!a->newUserVouchers.contains(voucherId))
                  return ApiReply::error(QStringLiteral("40010"), QStringLiteral("voucher not found"));
              if (market.nowMs() >= newUserEndsMs(c.uuid()))
                  return ApiReply::error(QStringLiteral("40012"), PeerTexts::translated(QStringLiteral("This voucher ended with your new-user period."), c.language()));
              const auto* product = market.productWithId(text(c, "productId"));
              const double price = product ? market.specPrice(*product).toDouble() : 0;
              const double covered = price > 0 ? std::floor(a->newUserVouchers.value(voucherId).toDouble() / price + 0.5) : 0;
              const double lots = c.params.value(u"orderNumber").toDouble();
              if (lots < 1 || lots > covered || lots != std::floor(lots))
                  return ApiReply::error(QStringLiteral("40011"), QStringLiteral("the voucher does not cover these lots"));
              // The stops come as distances in points from the opening price, as for any market order.
              const qint64 type = c.params.value(u"type").toInteger();
              // A lot of the order is the lot type's contract, whose pip value ("yk") the form shows:
              // as many hundredths of a lot of the product as the type has times its contract.
              const auto lotType = market.lotType(text(c, "productId"));
              const qint64 hundredths = qint64(lots) * (lotType ? lotType->times : 1);
              const auto r = trading.open(*a, text(c, "productId"), QString::number(type), PeerTrading::lotsText(hundredths),
                                          text(c, "stopLoss"), text(c, "stopProfit"), false, true, QString());
              if (!r.ok()) return ApiReply::error(r.errorCode, r.error);
              a->positions.last().voucherId = voucherId;
              a->positions.last().voucherCents = PeerTrading::centsOf(a->newUserVouchers.value(voucherId)).value_or(0);
              a->newUserVouchers.remove(voucherId);
              const QJsonObject held = trading.positionJson(a->positions.last());
              return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), PeerTexts::translated(QStringLiteral("Order placed"), c.language())}, {QStringLiteral("createPrice"), held.value(u"createPrice")},
                                              {QStringLiteral("code"), held.value(u"code")}, {QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Voucher order"), c.language())},
                                              {QStringLiteral("price"), held.value(u"createPrice")}});
          });
    // One rebate line per lot type of the product: its code, the lot type's price, the rebate and
    // the badge's text.
    route(api, QStringLiteral("api/trade/product/select/rebate"), "code:t!", Open, [&market](const ApiCall& c) {
        QJsonArray lines;
        for (const auto& p : market.products()) {
            if (p.code != c.text(QStringLiteral("code"))) continue;
            const QJsonArray specs = market.productInfo(p, p.defaultLever).value(u"specs").toArray();
            for (const auto& s : specs)
                lines.append(QJsonObject{{QStringLiteral("code"), p.code}, {QStringLiteral("price"), s.toObject().value(u"price")},
                                         {QStringLiteral("rebate"), QStringLiteral("0.5")}, {QStringLiteral("text"), QStringLiteral("Rebate 0.5")}});
        }
        return ApiReply::ok(lines);
    });
    route(api, QStringLiteral("api/user/profile/flow/path"), "", LoggedIn, [](const ApiCall&) { return ApiReply::ok(QJsonObject()); });

    // The sign-in and task routes are PeerRewards'.
    route(api, QStringLiteral("api/information/watch"), "id:s!", Open, ok);

    // Pending cash and the after-login frame reply are PeerPendingCash's.

    // ---- Notices and banners
    route(api, QStringLiteral("api/notice/list"), "", Open, [](const ApiCall&) {
        return ApiReply::ok(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("n1")}, {QStringLiteral("title"), QStringLiteral("Markets close early on Friday")}}});
    });
    // The profile-task banner of the top bar: none (type 0) unless the account is given type 1 or 2.
    route(api, QStringLiteral("api/user/get/profile/banner"), "", Open, [&trading](const ApiCall& c) {
        const auto* a = c.loggedIn() ? trading.accountOf(c.uuid()) : nullptr;
        const int type = a ? a->profileBannerType : 0;
        return ApiReply::ok(QJsonObject{{QStringLiteral("type"), type},
                                        {QStringLiteral("title"), type ? QStringLiteral("Complete your profile for a reward") : QString()},
                                        {QStringLiteral("link"), type ? QStringLiteral("qorvexvantro://profile") : QString()}});
    });

    // ---- Quick trading: fixed-amount up/down trades on a demo or the real balance, each closed
    // at its take profit (paying the stake and its payout) or at its stop loss (the stake lost), at
    // the stop's price.
    auto settleOptions = [&market, &trading](UserState& u, PeerTrading::Account* real, const QString& uuid) {
        bool ended = false, paidReal = false;
        const qint64 now = market.nowMs();
        for (OptionOrder& o : u.options) {
            if (o.settled) continue;
            const auto* p = market.product(o.contract);
            const auto end = optionEndMs(market, *p, o, o.checkedMs, now);
            o.checkedMs = std::max(o.checkedMs, now);
            if (!end) continue;
            const OptionStops stops = optionStops(*p, o);
            const qint64 bid = market.quoteAt(*p, *end).bid;
            const bool won = o.buyType == 2 ? bid >= stops.profit : bid <= stops.profit;
            o.closePoints = won ? stops.profit : stops.loss;
            o.closeMs = *end;
            o.payoutCents = won ? o.amountCents + o.amountCents * kOptionPayoutPercent / 100 : 0;
            o.settled = true;
            o.compensateAmount = trading.quick.compensateAmount;
            if (o.simulation) u.demoCents += o.payoutCents;
            else if (real) {
                real->balanceCents += o.payoutCents;
                real->quickMarginCents = std::max<qint64>(0, real->quickMarginCents - o.amountCents);
            }
            ended = true;
            paidReal = paidReal || (!o.simulation && real);
        }
        // The push of a quick order that ended, and of the balance it paid into.
        if (ended && trading.announce) trading.announce(uuid, kPushQuickClosed);
        if (paidReal && trading.announce) trading.announce(uuid, PeerTrading::kPushBalance);
    };
    // The broker ends quick orders on its own pass too, not only when the user asks.
    // The quick orders and the demo balances are the ledger's too: the state file keeps them.
    trading.keptParts.insert(QStringLiteral("quickOrders"), {[state] {
        QJsonArray users;
        QStringList ids = state->users.keys();
        std::sort(ids.begin(), ids.end());
        for (const QString& uuid : std::as_const(ids)) {
            const UserState& u = state->users.value(uuid);
            QJsonArray options;
            for (const OptionOrder& o : u.options) options.append(keptOption(o));
            users.append(QJsonObject{{QStringLiteral("uuid"), uuid}, {QStringLiteral("demoCents"), double(u.demoCents)}, {QStringLiteral("options"), options}});
        }
        return QJsonValue(QJsonObject{{QStringLiteral("users"), users}, {QStringLiteral("nextId"), double(state->nextId)}});
    }, [state, &market](const QJsonValue& kept) {
        for (const QJsonValue& v : kept.toObject().value(u"users").toArray()) {
            const QJsonObject j = v.toObject();
            const QString uuid = j.value(u"uuid").toString();
            const QJsonValue demo = j.value(u"demoCents");
            if (uuid.isEmpty() || !demo.isDouble() || demo.toDouble() != std::floor(demo.toDouble())) continue;
            UserState& u = state->users[uuid];
            u.demoCents = qint64(demo.toDouble());
            u.options.clear();
            for (const QJsonValue& o : j.value(u"options").toArray())
                if (const auto order = optionFromKept(o.toObject(), market)) u.options.append(*order);
        }
        state->nextId = std::max(state->nextId, qint64(kept.toObject().value(u"nextId").toDouble()));
    }});
    trading.settlePasses.append([state, settleOptions, &trading] {
        for (auto it = state->users.begin(); it != state->users.end(); ++it)
            settleOptions(it.value(), trading.accountOf(it.key()), it.key());
    });
    trading.quickTrades = [state, settleOptions, &trading](const QString& uuid) {
        QList<PeerTrading::QuickTrade> out;
        const auto it = state->users.find(uuid);
        if (it == state->users.end()) return out;
        settleOptions(it.value(), trading.accountOf(uuid), uuid);
        for (const OptionOrder& o : std::as_const(it->options))
            out.append({o.id, o.contract, o.buyType == 2, o.simulation, o.amountCents, o.openPoints, o.openMs, o.settled,
                        o.closePoints, o.closeMs, o.payoutCents - o.amountCents});
        return out;
    };
    trading.quickOrdersEndMs = [state, &market](const QString& uuid) -> std::optional<qint64> {
        const qint64 now = market.nowMs();
        std::optional<qint64> last;
        for (const OptionOrder& o : state->users.value(uuid).options) {
            if (o.settled) continue;
            const auto end = optionEndMs(market, *market.product(o.contract), o, now, now + kOptionLookAheadMs);
            if (!end) return std::nullopt;
            last = std::max(last.value_or(*end), *end);
        }
        return last;
    };
    auto optionJson = [&market](const OptionOrder& o) {
        const auto* p = market.product(o.contract);
        QJsonObject j{{QStringLiteral("id"), o.id}, {QStringLiteral("orderId"), o.id}, {QStringLiteral("contract"), o.contract},
                      {QStringLiteral("code"), p->code}, {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                      {QStringLiteral("buyType"), o.buyType}, {QStringLiteral("isTest"), o.simulation ? 1 : 0},
                      {QStringLiteral("amount"), PeerTrading::money(o.amountCents)},
                      {QStringLiteral("isJuan"), false}, {QStringLiteral("fee"), QStringLiteral("0.00")},
                      {QStringLiteral("compensateStatus"), !o.compensateAmount.isEmpty()},
                      {QStringLiteral("compensateAmount"), o.compensateAmount},
                      {QStringLiteral("createPrice"), PeerMarket::priceText(*p, o.openPoints)},
                      {QStringLiteral("stopProfitPrice"), PeerMarket::priceText(*p, optionStops(*p, o).profit)},
                      {QStringLiteral("stopLossPrice"), PeerMarket::priceText(*p, optionStops(*p, o).loss)},
                      {QStringLiteral("createTime"), QString::number(o.openMs)},
                      {QStringLiteral("orderNum"), o.id.mid(1)},
                      {QStringLiteral("stopProfitAmount"), PeerTrading::money(o.amountCents * kOptionPayoutPercent / 100)},
                      {QStringLiteral("stopLossAmount"), PeerTrading::signedMoney(-o.amountCents)}};
        if (o.settled) {
            j.insert(QStringLiteral("closePrice"), PeerMarket::priceText(*p, o.closePoints));
            j.insert(QStringLiteral("profitLoss"), PeerTrading::signedMoney(o.payoutCents - o.amountCents));
            // Closed at its take profit (4) or its stop loss (5).
            j.insert(QStringLiteral("closeType"), o.payoutCents > 0 ? 4 : 5);
            j.insert(QStringLiteral("closeTime"), double(o.closeMs));
        }
        return j;
    };
    // The demo account: balance, margin in open demo orders, and whether it has traded.
    auto simulationJson = [&trading](const UserState& u) {
        qint64 margin = 0;
        for (const OptionOrder& o : u.options)
            if (o.simulation && !o.settled) margin += o.amountCents;
        return QJsonObject{{QStringLiteral("balance"), PeerTrading::money(u.demoCents)}, {QStringLiteral("margin"), PeerTrading::money(margin)},
                           {QStringLiteral("simulationTrade"), trading.quick.simulationTrade}};
    };
    route(api, QStringLiteral("api/option/init"), "", Open, [user, settleOptions, simulationJson, &trading](const ApiCall& c) {
        const auto& q = trading.quick;
        if (q.initFails) return ApiReply::error(QStringLiteral("30040"), QStringLiteral("quick trading is not available"));
        QJsonObject reply{{QStringLiteral("amounts"), QJsonArray{10, 50, 100, 500}},
                          {QStringLiteral("payoutRate"), QString::number(kOptionPayoutPercent)}};
        if (!q.periodMissing) reply.insert(QStringLiteral("period"), q.period);
        if (!c.uuid().isEmpty()) {
            UserState& u = user(c);
            settleOptions(u, trading.account(c), c.uuid());
            reply.insert(QStringLiteral("simulation"), simulationJson(u));
        }
        return ApiReply::ok(reply);
    });
    route(api, QStringLiteral("api/option/user/simulation"), "", LoggedIn, [user, settleOptions, simulationJson, &trading](const ApiCall& c) {
        UserState& u = user(c);
        settleOptions(u, trading.account(c), c.uuid());
        return ApiReply::ok(simulationJson(u));
    });
    route(api, QStringLiteral("api/option/product/list"), "", Open, [&market](const ApiCall&) {
        QJsonArray list;
        for (const auto& p : market.products()) {
            QJsonObject r = market.quotationRecord(p);
            r.insert(QStringLiteral("contract"), p.code);
            r.insert(QStringLiteral("fullName"), p.name);
            // The stakes offered, the default one, the payout and the fixed stop distances in points.
            r.insert(QStringLiteral("amounts"), QJsonArray{QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100")});
            r.insert(QStringLiteral("defaultAmount"), QStringLiteral("50"));
            r.insert(QStringLiteral("profitRate"), QString::number(kOptionPayoutPercent / 100.0, 'f', 2));
            r.insert(QStringLiteral("calculatePoint"), QString::number(p.pipPoints));
            r.insert(QStringLiteral("pointStep"), PeerMarket::pointsText(1, p.digits));
            r.insert(QStringLiteral("stopProfitPoint"), QString::number(kOptionProfitPips));
            r.insert(QStringLiteral("stopLossPoint"), QString::number(kOptionLossPips));
            list.append(r);
        }
        return ApiReply::ok(list);
    });
    route(api, QStringLiteral("api/option/hold/list"), "contract:t", LoggedIn, [user, settleOptions, optionJson, &trading](const ApiCall& c) {
        UserState& u = user(c);
        settleOptions(u, trading.account(c), c.uuid());
        QJsonArray list;
        for (const OptionOrder& o : u.options)
            if (!o.settled && (!c.params.contains(u"contract") || o.contract == text(c, "contract"))) list.append(optionJson(o));
        return ApiReply::ok(list);
    });
    route(api, QStringLiteral("api/option/create/order/before"), "", LoggedIn,
          [&trading](const ApiCall&) { return ApiReply::ok(QJsonObject{{QStringLiteral("content"), trading.quick.beforeContent}}); });
    // "simulation" is a boolean on the wire; "1" is taken as true too.
    route(api, QStringLiteral("api/option/order/create"), "contract:t! type:s! simulation:a! amount:s! isJuan:a", LoggedIn,
          [user, state, &market, &trading](const ApiCall& c) {
              if (!trading.quick.createErrorCode.isEmpty())
                  return ApiReply::error(trading.quick.createErrorCode, trading.quick.createErrorMessage);
              UserState& u = user(c);
              const auto* p = market.product(text(c, "contract"));
              if (!p) return ApiReply::error(QStringLiteral("30001"), QStringLiteral("unknown product"));
              const int buyType = text(c, "type").toInt();
              if (buyType != 1 && buyType != 2) return ApiReply::error(QStringLiteral("30002"), QStringLiteral("type is 1 (down) or 2 (up)"));
              const auto amount = PeerTrading::centsOf(text(c, "amount"));
              if (!amount || *amount <= 0) return ApiReply::error(QStringLiteral("30003"), QStringLiteral("amount must be positive"));
              const QJsonValue sim = c.params.value(u"simulation");
              const bool demo = sim.isBool() ? sim.toBool() : sim.toVariant().toString() == u"1";
              auto* real = demo ? nullptr : trading.account(c);
              qint64& funds = demo ? u.demoCents : (real ? real->balanceCents : u.demoCents);
              if (!demo && !real) return ApiReply::error(EndpointRules::kNotLoggedIn, QStringLiteral("please log in"));
              if (*amount > funds) return ApiReply::error(QStringLiteral("30026"), QStringLiteral("insufficient balance"));
              funds -= *amount;
              if (real) real->quickMarginCents += *amount;
              OptionOrder o;
              o.id = QStringLiteral("Q%1").arg(state->nextId++);
              o.contract = p->code;
              o.buyType = buyType;
              o.simulation = demo;
              o.amountCents = *amount;
              o.openPoints = market.quote(*p).bid;
              o.openMs = market.nowMs();
              u.options.append(o);
              if (real) trading.announceTo(*real, PeerTrading::kPushBalance);   // the stake left the real balance
              return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), PeerTexts::translated(QStringLiteral("Order placed"), c.language())}, {QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Quick trade"), c.language())},
                                              {QStringLiteral("code"), p->code}, {QStringLiteral("price"), PeerMarket::priceText(*p, o.openPoints)},
                                              {QStringLiteral("createPrice"), PeerMarket::priceText(*p, o.openPoints)},
                                              // A quick order gives no credit, and the reply names none.
                                              {QStringLiteral("credit"), QString()}, {QStringLiteral("isCredit"), false},
                                              {QStringLiteral("id"), o.id}, {QStringLiteral("orderId"), o.id}});
          });
    // Closed order i of a made-up history: products in turn, up and down in turn, won and lost in turn,
    // each closed at its stop one a minute back from now, a minute after it opened.
    auto madeUpClosedOrder = [&market](int i, bool demo) {
        const auto& products = market.products();
        const auto& p = products.at(i % products.size());
        OptionOrder o;
        o.buyType = i % 3 == 0 ? 1 : 2;
        o.openPoints = market.quote(p).bid;
        const OptionStops stops = optionStops(p, o);
        const qint64 closeMs = market.nowMs() - qint64(i) * 60'000;
        const bool won = i % 2 == 0;
        const QString id = QStringLiteral("H%1").arg(i + 1);
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("orderId"), id}, {QStringLiteral("orderNum"), id.mid(1)},
                           {QStringLiteral("contract"), p.code}, {QStringLiteral("code"), p.code}, {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                           {QStringLiteral("buyType"), o.buyType}, {QStringLiteral("isTest"), demo ? 1 : 0},
                           {QStringLiteral("amount"), PeerTrading::money(1000)}, {QStringLiteral("isJuan"), false},
                           {QStringLiteral("fee"), QStringLiteral("0.00")},
                           {QStringLiteral("createPrice"), PeerMarket::priceText(p, o.openPoints)},
                           {QStringLiteral("closePrice"), PeerMarket::priceText(p, won ? stops.profit : stops.loss)},
                           {QStringLiteral("stopProfitPrice"), PeerMarket::priceText(p, stops.profit)},
                           {QStringLiteral("stopLossPrice"), PeerMarket::priceText(p, stops.loss)},
                           {QStringLiteral("createTime"), QString::number(closeMs - 60'000)},
                           {QStringLiteral("closeTime"), double(closeMs)},
                           {QStringLiteral("profitLoss"), PeerTrading::signedMoney(won ? 1000 * kOptionPayoutPercent / 100 : -1000)},
                           {QStringLiteral("closeType"), won ? 4 : 5}};
    };
    route(api, QStringLiteral("api/option/history/list"), "contract:t startType:s startId:s simulation:s lastTime:s page:n! pageSize:n!", LoggedIn,
          [user, settleOptions, optionJson, madeUpClosedOrder, &trading](const ApiCall& c) {
              UserState& u = user(c);
              settleOptions(u, trading.account(c), c.uuid());
              // An empty contract asks for every product.
              const QString contract = text(c, "contract");
              if (trading.quick.historyOrders > 0) {
                  const bool demo = text(c, "simulation") == u"1";
                  QJsonArray orders;
                  for (int i = 0; i < trading.quick.historyOrders; ++i) {
                      QJsonObject o = madeUpClosedOrder(i, demo);
                      if (contract.isEmpty() || o.value(u"contract").toString() == contract) orders.append(o);
                  }
                  return ApiReply::ok(QJsonObject{{QStringLiteral("orders"), orders}});
              }
              QJsonArray all;
              for (auto it = u.options.crbegin(); it != u.options.crend(); ++it)
                  if (it->settled && (contract.isEmpty() || it->contract == contract)) all.append(optionJson(*it));
              return ApiReply::ok(QJsonObject{{QStringLiteral("orders"), page(all, c.params.value(u"page").toInteger(), c.params.value(u"pageSize").toInteger())}});
          });
    route(api, QStringLiteral("api/option/notify/list"), "", LoggedIn, [user, settleOptions, optionJson, &trading](const ApiCall& c) {
        UserState& u = user(c);
        settleOptions(u, trading.account(c), c.uuid());
        QJsonArray list;
        for (const OptionOrder& o : u.options)
            if (o.settled && !o.noticeShown) {
                QJsonObject notice = optionJson(o);
                if (trading.quick.noticeWithoutId) {
                    notice.remove(QStringLiteral("id"));
                    trading.quick.noticeWithoutId = false;
                }
                list.append(notice);
            }
        return ApiReply::ok(list);
    });
    route(api, QStringLiteral("api/option/notify/show"), "orderId:s!", LoggedIn, [user, &trading](const ApiCall& c) {
        if (trading.quick.notifyShowFails) return ApiReply::error(QStringLiteral("30031"), QStringLiteral("notice not recorded"));
        for (OptionOrder& o : user(c).options)
            if (o.id == text(c, "orderId")) {
                o.noticeShown = true;
                return ApiReply::ok();
            }
        return ApiReply::error(QStringLiteral("30030"), QStringLiteral("no such quick trade"));
    });
    route(api, QStringLiteral("api/option/voucher"), "contract:t!", LoggedIn, [&trading](const ApiCall& c) {
        const auto& q = trading.quick;
        // The credit a quick order may use is the wallet's normal credit, as the quick tab's header shows it.
        const QString credit = !q.creditAmt.isEmpty()      ? q.creditAmt
                               : trading.normalCreditCents ? PeerTrading::money(trading.normalCreditCents(c.uuid()))
                                                           : QStringLiteral("0.00");
        return ApiReply::ok(QJsonObject{{QStringLiteral("contract"), text(c, "contract")}, {QStringLiteral("creditMaxTradeAmt"), q.creditMaxTradeAmt},
                                        {QStringLiteral("creditAmt"), credit}, {QStringLiteral("creditShowStatus"), q.creditShowStatus}});
    });
    route(api, QStringLiteral("api/option/sim/balance/list"), "", LoggedIn, [&trading](const ApiCall&) {
        const auto& q = trading.quick;
        QJsonArray amounts;
        for (qint64 a : q.amountList) amounts.append(a);
        return ApiReply::ok(QJsonObject{{QStringLiteral("minAmount"), q.minAmount}, {QStringLiteral("maxAmount"), q.maxAmount},
                                        {QStringLiteral("amountList"), amounts}});
    });
    route(api, QStringLiteral("api/option/add/sim/balance"), "amount:s! simulation:n!", LoggedIn, [user](const ApiCall& c) {
        const auto amount = PeerTrading::centsOf(text(c, "amount"));
        if (!amount || *amount < 10'000 || *amount > 10'000'000)
            return ApiReply::error(QStringLiteral("30027"), QStringLiteral("top-up must be 100 to 100000"));
        user(c).demoCents += *amount;
        return ApiReply::ok();
    });

    // The strategy page's lists are PeerStrategy's.
}

} // namespace ServiceRoutes
