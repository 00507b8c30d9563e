/*
 * Answers the sign-in, task, gift, quick-button and login-prize endpoints from settable members,
 * callbacks into the user's books and in-memory fallbacks. The sign-in state sits in plain members
 * that belong to one user at a time, so the sign-in and daily gift handlers first call
 * `holdSignInOf` to swap the caller's state in. Task state is worked out afresh on each request:
 * `listOf` builds a tab for the user, and the red points and the claim route read that same
 * result. Dream numbers earned by claims or answers are later announced by `loginPrize`.
 */
#include "PeerRewards.h"

#include <QRegularExpression>

#include "ApiServer.h"
#include "EndpointRules.h"
#include "PeerOffers.h"
#include "PeerTexts.h"
#include "StaticSite.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QDateTime>
#include <QTimeZone>

namespace {

using EndpointRules::LoggedIn;
using EndpointRules::route;

// The product is worked out as an int and only then widened; 86,400,000 fits, but a further factor
// of 25 would not.
constexpr qint64 kDayMs = 24 * 3600 * 1000;

// A reward line: the daily credit first, then trading vouchers.
QJsonObject reward(int i, const QString& credit, const QString& language)
{
    // The template is translated first and filled in afterwards, so the lookup key stays one fixed
    // text whatever the amount is.
    const QString text = i == 0 ? PeerTexts::translated(QStringLiteral("<b>$%1</b> credit"), language).arg(credit)
                                : PeerTexts::translated(QStringLiteral("Trading voucher %1"), language).arg(i);
    return {{QStringLiteral("icon"), QString()}, {QStringLiteral("rewardText"), text},
            {QStringLiteral("width"), 27}, {QStringLiteral("height"), 27}};
}

using PeerTexts::Text;

// One task of the pool: its name, its code, its reward and how the reward is paid. A task is one
// record wherever a tab lists it: the same name, reward, link and state on every tab.
struct PoolTask {
    Text name;
    // Becomes the row's `taskCode`, which `isDone` tests and under which a claim is stored.
    const char* code;
    qint64 reward;      // whole dollars of credit, or dream numbers
    int receiveType;    // 1: paid in dream numbers
    const char* link;
};

// The tasks of a tab's four plain rows come from this pool, each tab starting two further on.
constexpr PoolTask kTaskPool[] = {
    {Text::TaskProfile, "profile", PeerOffers::kProfileRewardCents / 100, 0, "zelmar://profileMain"},
    {Text::TaskFirstDeposit, "first-deposit", 2, 1, "zelmar://cashin"},
    {Text::TaskFirstTrade, "first-trade", PeerOffers::kFirstTradeRewardCents / 100, 0, "qorvexvantro://trade"},
    {Text::TaskStopLoss, "stop-loss", 4, 0, "qorvexvantro://trade"},
    {Text::TaskSignIn3Days, "sign-in-3-days", 3, 0, "qorvexvantro://sign"},
    {Text::TaskPriceAlert, "price-alert", 2, 0, "qorvexvantro://trade"},
    {Text::TaskReadAnalysis, "read-analysis", 1, 0, "qorvexvantro://trade"},
    {Text::TaskCopyOrder, "copy-order", 3, 0, "qorvexvantro://trade"},
};
// The pool divides cents by 100 as integers, which would drop any odd cents without notice.
static_assert(PeerOffers::kProfileRewardCents % 100 == 0 && PeerOffers::kFirstTradeRewardCents % 100 == 0, "task rewards are whole dollars");

// An unknown code gives the first entry, so the reference is valid for any argument, but a
// misspelt code would quietly yield the profile task.
const PoolTask& poolTaskOf(const char* code)
{
    for (const PoolTask& t : kTaskPool)
        if (qstrcmp(t.code, code) == 0) return t;
    return kTaskPool[0];
}

const PoolTask& poolTask(const QString& tab, int i)
{
    // Text that is not a number, or a negative one, counts as tab 0. Tab "3" starts at entry 6, so
    // its four rows are entries 6, 7, 0 and 1; tab "4" starts at 8 and wraps round to the same
    // tasks as tab "0".
    const int start = std::max(0, tab.toInt()) * 2;
    return kTaskPool[std::size_t(start + i) % std::size(kTaskPool)];
}

// These texts must equal the codes in the pool. Claims are stored under them as well, so a changed
// text would no longer match a claim already kept.
const QString kProfileCode = QStringLiteral("profile");
const QString kFirstTradeCode = QStringLiteral("first-trade");
const QString kStopLossCode = QStringLiteral("stop-loss");
const QString kTradeLotsCode = QStringLiteral("trade-lots");
const QString kFirstDepositCode = QStringLiteral("first-deposit");
const QString kSignIn3DaysCode = QStringLiteral("sign-in-3-days");
const QString kGetStartedCode = QStringLiteral("get-started");
// The steps of "Get started", each done once the account's records say so.
const QString kCreateAccountStep = QStringLiteral("create-account");
// A double, because the progress measured against it can be a fraction of a lot.
constexpr double kTradeLotsTarget = 5;
constexpr int kSignInDaysTarget = 3;

// Whether a row's code is a task of the pool or the lots task: a task whose state the user's own
// records decide, claimed by its code.
bool isBookCode(const QString& code)
{
    // These two are the rows every default tab has beyond the pool. The create-account step is not
    // counted here, so `listOf` has to name it separately.
    if (code == kTradeLotsCode || code == kGetStartedCode) return true;
    return std::any_of(std::begin(kTaskPool), std::end(kTaskPool), [&code](const PoolTask& t) { return code == QLatin1String(t.code); });
}

// Whether the id is one of a sub-step of a row of the list.
bool isStepId(const QJsonObject& list, const QString& taskId)
{
    // Looks only at the steps inside rows, so the id of a row itself gives false.
    for (const QJsonValue& v : list.value(u"infoList").toArray())
        for (const QJsonValue& step : v.toObject().value(u"combinationList").toArray())
            if (step.toObject().value(u"id").toString() == taskId) return true;
    return false;
}

// Fills every key with a neutral value first and lets the branches below overwrite what differs.
// The `status` argument survives only in a row that gets no book code.
QJsonObject task(const QString& tab, int i, int status, const QString& language)
{
    QJsonObject t{{QStringLiteral("id"), QStringLiteral("t%1-%2").arg(tab).arg(i)},
            {QStringLiteral("type"), tab.toInt()},
            {QStringLiteral("taskStatus"), status},
            {QStringLiteral("taskName"), QString()},
            {QStringLiteral("rewardValue"), QStringLiteral("%1").arg(i + 1)},
            {QStringLiteral("receiveType"), 0},
            {QStringLiteral("receiveBuryingPoint"), QStringLiteral("16_5_%1").arg(i)},
            {QStringLiteral("clickBuryingPoint"), QStringLiteral("16_6_%1").arg(i)},
            {QStringLiteral("pcLinkUrl"), QStringLiteral("zelmar://deposit")},
            {QStringLiteral("h5Title"), QString()},
            {QStringLiteral("iconImages"), QString()},
            {QStringLiteral("completeValue"), 0},
            {QStringLiteral("completedValue"), 0},
            {QStringLiteral("showBarFlag"), false},
            {QStringLiteral("showType"), 0},
            {QStringLiteral("combinationList"), QJsonArray()},
            {QStringLiteral("linkUrl"), QString()},
            {QStringLiteral("linkType"), 0},
            {QStringLiteral("taskCategory"), 0},
            {QStringLiteral("taskCode"), QStringLiteral("code%1").arg(i)},
            {QStringLiteral("lastLevelFlag"), false}};
    QString code;
    // Rows 0 to 3 come from the pool, 4 is the lots task and 5 the combined one. Any higher index,
    // such as those `defaultList` uses for steps, leaves `code` empty and keeps the neutral
    // values.
    if (i < 4) {
        const PoolTask& p = poolTask(tab, i);
        code = QLatin1String(p.code);
        t.insert(QStringLiteral("taskName"), PeerTexts::text(p.name, language));
        t.insert(QStringLiteral("rewardValue"), QString::number(p.reward));
        t.insert(QStringLiteral("receiveType"), p.receiveType);
        t.insert(QStringLiteral("pcLinkUrl"), QLatin1String(p.link));
    } else if (i == 4) {
        // The reward stays at the neutral `i + 1`, so this task pays 5 in credit.
        code = kTradeLotsCode;
        t.insert(QStringLiteral("taskName"), PeerTexts::text(Text::TaskTradeLots, language));
        t.insert(QStringLiteral("pcLinkUrl"), QStringLiteral("qorvexvantro://trade"));
    } else if (i == 5) {
        code = kGetStartedCode;
        t.insert(QStringLiteral("taskName"), PeerTexts::text(Text::TaskGetStarted, language));
        t.insert(QStringLiteral("rewardValue"), PeerOffers::wholeDollars(PeerOffers::kGetStartedRewardCents));
    }
    // A task the user's records decide: in progress until they say otherwise (the list route sets
    // its state and progress).
    if (!code.isEmpty()) {
        // Tab "1", row 0 gives "t1-0-first-trade". The claim route reads the tab back out of the
        // "t1-" part, so the form of the id and that pattern have to change together.
        t.insert(QStringLiteral("id"), QStringLiteral("t%1-%2-").arg(tab).arg(i) + code);
        t.insert(QStringLiteral("taskStatus"), 1);
        t.insert(QStringLiteral("taskCode"), code);
    }
    return t;
}

} // namespace

// A name's place in the array is the tab's value, which `poolTask` and `listOf` later read back.
// The new-user tab must stay first, because the tab route writes the user's own end date into the
// first element.
QJsonArray PeerRewards::defaultTabs(const QString& language)
{
    const Text names[] = {Text::TabNewUser, Text::TabDaily, Text::TabTrading, Text::TabDeposit, Text::TabMain};
    QJsonArray out;
    for (int v = 0; v < 5; ++v)
        out.append(QJsonObject{{QStringLiteral("tabName"), PeerTexts::text(names[v], language)},
                               {QStringLiteral("tabValue"), QString::number(v)},
                               {QStringLiteral("expireDate"), v == 0 ? 1893456000000.0 : 0.0},
                               {QStringLiteral("isRed"), false},
                               {QStringLiteral("rechargeStatus"), false},
                               {QStringLiteral("reminder"), false},
                               {QStringLiteral("frameMark"), false}});
    return out;
}

// Builds a tab as it looks before anything is done, with no user in it; `listOf` then writes the
// user's state over it.
QJsonObject PeerRewards::defaultList(const QString& tabValue, const QString& language)
{
    QJsonArray rows;
    for (int i = 0; i < 4; ++i) rows.append(task(tabValue, i, 1, language));
    // A counted task and a combined task, both in progress.
    QJsonObject counted = task(tabValue, 4, 1, language);
    // The progress bar is switched on for this row only; `listOf` fills in the lots actually
    // traded.
    counted.insert(QStringLiteral("showBarFlag"), true);
    counted.insert(QStringLiteral("completeValue"), kTradeLotsTarget);
    counted.insert(QStringLiteral("completedValue"), 0);
    rows.append(counted);
    QJsonObject combined = task(tabValue, 5, 1, language);
    combined.insert(QStringLiteral("showType"), 2);
    // Its steps, in the order a new account takes them; each in progress until `listOf` gives it
    // the user's state. A step has no reward of its own: the task's is for all of them.
    struct Step {
        Text name;
        QString code;
        const char* link;
    };
    // The last three steps carry the codes and links of the plain tasks they match, so a single
    // deposit moves both the deposit step and the deposit task. The order matters too, since
    // `listOf` opens the steps one after another.
    const Step stepsOf[] = {{Text::StepCreateAccount, kCreateAccountStep, ""},
                            {Text::TaskProfile, kProfileCode, poolTaskOf("profile").link},
                            {Text::StepDeposit, kFirstDepositCode, poolTaskOf("first-deposit").link},
                            {Text::StepTrade, kFirstTradeCode, poolTaskOf("first-trade").link}};
    QJsonArray steps;
    for (const Step& st : stepsOf) {
        // An index from 50 up makes `task` return a plain row without a code; the id, name, code,
        // reward and link are then set here.
        QJsonObject step = task(tabValue, 50 + int(steps.size()), 1, language);
        // For the profile step on tab "0" this gives "t0-5-get-started-profile", an id that
        // differs from the plain profile task's "t0-0-profile".
        step.insert(QStringLiteral("id"), combined.value(u"id").toString() + u'-' + st.code);
        step.insert(QStringLiteral("taskName"), PeerTexts::text(st.name, language));
        step.insert(QStringLiteral("taskCode"), st.code);
        step.insert(QStringLiteral("rewardValue"), QString());
        step.insert(QStringLiteral("pcLinkUrl"), QLatin1String(st.link));
        steps.append(step);
    }
    combined.insert(QStringLiteral("combinationList"), steps);
    rows.append(combined);
    // The fixed "$25" and end date matter only to a direct caller: for tab "0" `listOf` replaces
    // the amount, and the date too when `newUserEndsMs` is set.
    return {{QStringLiteral("type"), tabValue.toInt()},
            {QStringLiteral("taskType"), tabValue.toInt()},
            {QStringLiteral("expireDate"), 1893456000000.0},
            {QStringLiteral("creditAmount"), tabValue == u"0" ? QStringLiteral("$25") : QString()},
            {QStringLiteral("infoList"), rows}};
}

// Lays the days out around today, the first day not yet signed. With `signedDays` 2 the third cell
// is dated `nowMs`, the first two lie one and two days before it and the rest follow a day apart.
QJsonObject PeerRewards::calendar(qint64 nowMs, const QString& language) const
{
    QJsonArray records;
    // Held to the last cell once the streak fills the calendar. With no days at all it is 0 and
    // the loop does not run.
    const int today = std::min(signedDays, std::max(0, days - 1));
    for (int d = 0; d < days; ++d) {
        QJsonArray detail{reward(0, dailyCredit, language)};
        // `otherStateDay` goes ahead of the other rules and shows 3. Signed days then show 1,
        // today 2 and later days 0; when every day is signed, today's own cell shows 1 and none
        // shows 2.
        records.append(QJsonObject{{QStringLiteral("credit"), dailyCredit},
                                   {QStringLiteral("date"), double(nowMs + qint64(d - today) * kDayMs)},
                                   {QStringLiteral("day"), d + 1},
                                   {QStringLiteral("signStatus"), d == otherStateDay ? 3 : d < signedDays ? 1 : (d == today ? 2 : 0)},
                                   {QStringLiteral("icon"), dayIconBase.isEmpty() ? QString() : dayIconBase + QStringLiteral("sign_day_%1.png").arg(d + 1)},
                                   {QStringLiteral("detailModelList"), detail}});
    }
    // `recordId` counts one past the signed days, so it changes with each sign-in. A `toDayText`
    // set by a test is served untranslated; otherwise the text is made from `dailyCredit`.
    return {{QStringLiteral("signRuleProtocol"), signRuleProtocol},
            {QStringLiteral("downloadLink"), downloadLink},
            {QStringLiteral("signRecordList"), records},
            {QStringLiteral("is7Days"), days == 7},
            {QStringLiteral("recordId"), QStringLiteral("rec-%1").arg(signedDays + 1)},
            {QStringLiteral("signStatus"), signStatus},
            {QStringLiteral("title"), PeerTexts::translated(title, language)},
            {QStringLiteral("toDayText"), !toDayText.isEmpty() ? toDayText
                                                                : PeerTexts::translated(QStringLiteral("Tomorrow: <b>$%1</b> credit"), language).arg(dailyCredit)}};
}

// The keys of the older sign-in form, in which the reward grows by one each day: the first cell
// gives "1" and announces "$2" for tomorrow.
QJsonObject PeerRewards::olderCalendarKeys() const
{
    QJsonArray records;
    const int today = std::min(signedDays, std::max(0, olderDays - 1));
    for (int d = 0; d < olderDays; ++d) {
        // With a day to make up, the day before today was missed.
        const bool missed = olderStatus == 2 && d == today - 1;
        // The missed day lies within the signed days, so it has to be tested first. With
        // `signedDays` 3 and `olderStatus` 2, cells 0 and 1 show 1, cell 2 shows 2 and later cells
        // 0. With no day signed there is no cell before today and none is missed.
        const int status = missed ? 2 : d < signedDays ? 1 : 0;
        records.append(QJsonObject{{QStringLiteral("sort"), d + 1},
                                   {QStringLiteral("day"), QStringLiteral("Day %1").arg(d + 1)},
                                   {QStringLiteral("credit"), QStringLiteral("%1").arg(d + 1)},
                                   {QStringLiteral("type"), d == olderDays - 1 ? 2 : 0},
                                   {QStringLiteral("status"), status},
                                   {QStringLiteral("todaySign"), d == today},
                                   {QStringLiteral("tomorrowMessage"), QStringLiteral("Tomorrow: <b>$%1</b> credit").arg(d + 2)},
                                   {QStringLiteral("rewardJson"), QJsonArray{QJsonObject{{QStringLiteral("rewardType"), 0},
                                                                                         {QStringLiteral("rewardValue"), QStringLiteral("%1").arg(d + 1)}}}}});
    }
    return {{QStringLiteral("status"), olderStatus},
            {QStringLiteral("continuousDay"), signedDays},
            {QStringLiteral("signType"), olderSignType},
            {QStringLiteral("modelList"), records}};
}

// The reply to a successful sign-in on the newer form. It reads settings and changes nothing, so
// the handler updates the streak itself before calling it.
QJsonObject PeerRewards::signResult(const QString& language) const
{
    const Text texts[] = {Text::ButtonOffer, Text::ButtonDeposit, Text::ButtonGuide};
    QJsonArray list;
    // The third is of a scheme the client drops; it is served only when a test asks for three buttons.
    const QString protocols[] = {site + QStringLiteral("activity/offer.html"), QStringLiteral("zelmar://deposit"),
                                 QStringLiteral("ftp://127.0.0.1/file")};
    // `texts`, `protocols` and `types` are matched by position, and the loop's upper bound of 3 is
    // their common length, so a further button needs an entry in each and a higher bound.
    const int types[] = {4, 5, 1};
    for (int i = 0; i < std::clamp(buttons, 0, 3); ++i)
        list.append(QJsonObject{{QStringLiteral("buttonText"), PeerTexts::text(texts[i], language)},
                                {QStringLiteral("buttonType"), types[i]},
                                {QStringLiteral("protocol"), protocols[i]}});
    QJsonArray detail;
    // With `rewards` at 2 the lines are the daily credit and "Trading voucher 1"; with 0 the list
    // is empty and `isReward` becomes false.
    for (int i = 0; i < std::clamp(rewards, 0, 3); ++i) detail.append(reward(i, dailyCredit, language));
    return {{QStringLiteral("buttonList"), list},
            {QStringLiteral("detailModelList"), detail},
            {QStringLiteral("isReward"), !detail.isEmpty()},
            {QStringLiteral("title"), PeerTexts::text(Text::SignedIn, language)},
            {QStringLiteral("middleText"), middleText},
            {QStringLiteral("toDayText"), PeerTexts::text(Text::ComeBackTomorrow, language)}};
}

// The reply to a claim, whether it paid credit or numbers. A credit claim passes no numbers and
// gets the two stock ones, with `claimKind` as its type.
QJsonObject PeerRewards::claimResult(const QString& taskId, const QStringList& numbers) const
{
    const QJsonArray list = numbers.isEmpty() ? QJsonArray{QStringLiteral("1234567890"), QStringLiteral("12345678")}
                                              : QJsonArray::fromStringList(numbers);
    const QString planName = loginDreamPlan.value(u"prizeName").toString();
    const QString planTime = loginDreamPlan.value(u"lotteryTime").toString();
    const QString planPeriod = loginDreamPlan.value(u"periodId").toString();
    // Each empty field of the plan falls back on its own, so a plan with only a name still gets a
    // draw time and a period id, the latter made from the task id.
    QJsonArray periods{QJsonObject{{QStringLiteral("periodImage"), loginDreamPlan.value(u"image").toString()},
                                   {QStringLiteral("name"), !planName.isEmpty() ? planName : QStringLiteral("Gold bar draw")},
                                   {QStringLiteral("drawTime"), !planTime.isEmpty() ? planTime : QStringLiteral("1893456000000")},
                                   {QStringLiteral("periodId"), !planPeriod.isEmpty() ? planPeriod : QStringLiteral("p-") + taskId}}};
    // Numbers given are shown as dream numbers (kind 2) unless a test asks for another kind.
    const int kind = !numbers.isEmpty() && claimKind == 0 ? 2 : claimKind;
    return {{QStringLiteral("type"), kind},
            {QStringLiteral("totalNumber"), QString::number(list.size())},
            {QStringLiteral("message"), kind == 3 ? QStringLiteral("Deposit to get more numbers") : QString()},
            {QStringLiteral("limitAmount"), QStringLiteral("500")},
            {QStringLiteral("numberList"), list},
            {QStringLiteral("lotteryTicketList"), periods}};
}

// Lists what the user can still take today. The first gift is the deposit bonus and the others are
// vouchers, whose value is 5 times their place.
QJsonObject PeerRewards::dayGiftOffer(const QString& uuid, const QString& language) const
{
    QJsonArray gifts;
    // Once today's gift is taken the list is empty, but the reply keeps its other keys.
    for (int i = 0; i < (dayGiftTaken ? 0 : dayGifts); ++i) {
        const bool bonus = i == 0;
        // The deposit bonus is the first deposit's; once the account has deposited, or its new-user
        // window is over, it is not offered.
        if (bonus && firstDepositOpen && !firstDepositOpen(uuid)) continue;
        // Asked only when no `firstDepositOpen` is set; with neither callback the bonus is
        // offered. Ids and amounts come from `i`, not from the place in the list, so leaving the
        // bonus out does not renumber the vouchers.
        if (bonus && !firstDepositOpen && hasDeposited && hasDeposited(uuid)) continue;
        // Gift 2 has id "62" and amount "10"; the claim route subtracts the same 60 to get back to
        // the place.
        gifts.append(QJsonObject{{QStringLiteral("id"), QString::number(60 + i)},
                                 {QStringLiteral("type"), bonus ? 0 : 1},
                                 {QStringLiteral("rechargeAmount"), bonus ? PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents) : QString()},
                                 {QStringLiteral("giveAmount"), bonus ? PeerOffers::wholeDollars(PeerOffers::kFirstDepositBonusCents) : QString::number(5 * i)},
                                 {QStringLiteral("currency"), QStringLiteral("$")},
                                 {QStringLiteral("voucherName"), bonus ? QString() : PeerTexts::translated(QStringLiteral("Trading voucher %1"), language).arg(i)},
                                 {QStringLiteral("protocolUrl"), QString()}});
    }
    // The client has to send this key back, and the claim route compares it with one built from
    // the caller's own id.
    return {{QStringLiteral("welfareKey"), QStringLiteral("day-") + uuid},
            {QStringLiteral("selectType"), dayGiftSelectAll},
            {QStringLiteral("rewardList"), gifts}};
}

// Gives the first `quickButtonCount` buttons in the fixed order below; a count beyond the table
// gives them all, and zero or less gives none.
QJsonArray PeerRewards::quickButtons(const QString& language) const
{
    struct Button { const char* code; const char* title; QString link; };
    // The dream plan is the prize-draw page of the welfare centre, as the client's own links to it.
    const QString dreamPlan = QStringLiteral("qorvexvantro://welfareCenter?url=") + site + QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html#/");
    const Button all[] = {
        {"11", "Daily sign-in", QStringLiteral("qorvexvantro://sign")},
        {"1", "Task centre", QStringLiteral("qorvexvantro://mission")},
        {"14", "Collect cards", QStringLiteral("activity/cards.html")},
        {"16", "Dream plan", dreamPlan},
        {"20", "Fee rules", QStringLiteral("activity/fees.html")},
        {nullptr, "Weekly contest", QStringLiteral("activity/contest.html")},
    };
    QJsonArray out;
    for (int i = 0; i < std::min<int>(quickButtonCount, int(std::size(all))); ++i) {
        // A page's address is the broker's own web site's.
        const QString& link = all[i].link;
        QJsonObject b{{QStringLiteral("title"), PeerTexts::translated(QLatin1String(all[i].title), language)},
                      {QStringLiteral("link"), link.contains(u':') ? link : site + link},
                      {QStringLiteral("icon"), quickIconBase.isEmpty() ? QString() : quickIconBase + QStringLiteral("quick_%1.png").arg(i)}};
        // A button without a code leaves the key out altogether instead of sending it empty.
        if (all[i].code) b.insert(QStringLiteral("code"), QLatin1String(all[i].code));
        out.append(b);
    }
    return out;
}

QJsonObject PeerRewards::ayFrameList() const
{
    const QJsonObject all[] = {
        {{QStringLiteral("giftType"), 2}, {QStringLiteral("amount"), QStringLiteral("5")}, {QStringLiteral("currencySymbol"), QStringLiteral("$")}},
        {{QStringLiteral("giftType"), 1}, {QStringLiteral("amount"), QStringLiteral("5.001")}, {QStringLiteral("currencySymbol"), QStringLiteral("$")},
         {QStringLiteral("productName"), QStringLiteral("Gold")}},
        {{QStringLiteral("giftType"), 2}, {QStringLiteral("amount"), QStringLiteral("5.001")}, {QStringLiteral("currencySymbol"), QStringLiteral("$")}},
    };
    QJsonArray frames;
    // The upper bound is the length of `all`, so a frame added to the array needs a higher bound
    // here as well.
    for (int i = 0; i < std::clamp(ayFrames, 0, 3); ++i) frames.append(all[i]);
    return {{QStringLiteral("limitCountry"), ayLimitCountry}, {QStringLiteral("frameList"), frames}};
}

// Describes the draw of the current UTC month. On 15 December 2024 the draw time is the start of 1
// January 2025, the ticket "2024121805" and the period "P-2024-12".
QJsonObject PeerRewards::monthlyDraw(qint64 nowMs, const QString& image)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc()).date();
    // Taken from the first of the month, so that adding a month cannot be cut short by a shorter
    // month, and December rolls over into the next year.
    const QDate firstOfNext = QDate(today.year(), today.month(), 1).addMonths(1);
    const QString month = QStringLiteral("%1%2").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'));
    return {{QStringLiteral("image"), image},
            {QStringLiteral("prizeName"), QStringLiteral("Monthly gold draw")},
            {QStringLiteral("lotteryTime"), QString::number(firstOfNext.startOfDay(QTimeZone::utc()).toMSecsSinceEpoch())},
            {QStringLiteral("tickerNo"), month + QStringLiteral("1805")},
            {QStringLiteral("periodId"), QStringLiteral("P-%1-%2").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'))}};
}

// The user's ticket for the plan, empty when the plan has none, for an empty id and for a new
// account. One user holds the plan's own ticket and the others get one made from it.
QString PeerRewards::planTicketOf(const QString& uuid) const
{
    const QString ticket = loginDreamPlan.value(QStringLiteral("tickerNo")).toString();
    if (ticket.isEmpty() || uuid.isEmpty() || (isNewAccount && isNewAccount(uuid))) return QString();
    // The first user who gets this far becomes the holder, even though the method is const, so the
    // order in which users ask decides who has the plan's ticket.
    if (m_ticketHolder.isEmpty()) m_ticketHolder = uuid;
    if (uuid == m_ticketHolder) return ticket;
    const QString own = QString(uuid).remove(QRegularExpression(QStringLiteral("\\D")));
    // Keeps the ticket's first four characters and fills the rest with the digits of the user id.
    // For "2024121805" and an id with the digits 1234 the result is "2024001234". An id with more
    // than six digits is not cut, and the ticket grows longer.
    return ticket.left(4) + own.rightJustified(std::max<qsizetype>(ticket.size() - 4, own.size()), u'0');
}

// The plan's ticket comes first and the earned numbers follow in the order they were granted;
// `loginPrize` announces them in this order.
QStringList PeerRewards::dreamNumbersHeldBy(const QString& uuid) const
{
    QStringList held;
    if (const QString ticket = planTicketOf(uuid); !ticket.isEmpty()) held << ticket;
    if (dreamNumbersOf) {
        // A null list from the callback adds nothing, so only the ticket remains.
        if (const QStringList* earned = dreamNumbersOf(uuid)) held << *earned;
    } else {
        held << m_dreamNumbers.value(uuid);
    }
    return held;
}

// Gives the stored list itself, not a copy, so that an append by the caller is remembered. An
// empty user id has no list and gets null.
QStringList* PeerRewards::toldNumbersOf(const QString& uuid)
{
    if (uuid.isEmpty()) return nullptr;
    return toldDreamNumbersOf ? toldDreamNumbersOf(uuid) : &m_toldNumbers[uuid];
}

// Adds up to `count` new numbers to the user's earned ones and returns just the new ones. They are
// not marked as told, so a later login can announce them.
QStringList PeerRewards::grantDreamNumbers(const QString& uuid, int count)
{
    QStringList* earned = dreamNumbersOf ? dreamNumbersOf(uuid) : &m_dreamNumbers[uuid];
    // Without a list to append to, nothing is granted, so that no number is shown that the user
    // would not hold.
    if (!earned) return {};
    // The user's own digits and the number's place among their earned numbers: no two users, and
    // no two numbers of a user, share one.
    const QString own = QString(uuid).remove(QRegularExpression(QStringLiteral("\\D"))).rightJustified(8, u'0');
    QStringList granted;
    // A user's earned numbers stop at 99, as the place is written with two digits; a grant near
    // the limit returns fewer than asked for, possibly none.
    for (int i = 0; i < std::clamp(count, 0, 99 - int(earned->size())); ++i) {
        // With the digits 1234 and two numbers already earned, the next one is "0000123403". The
        // place is taken from the list's size before the append, so the two steps cannot change
        // places.
        granted << own + QStringLiteral("%1").arg(earned->size() + 1, 2, 10, QLatin1Char('0'));
        earned->append(granted.last());
    }
    return granted;
}

// Makes the login pop-up and records what it told, so a call has an effect. A user with a ticket
// and one earned number hears of the ticket in the first session, of the earned number in the
// second, and gets an empty object in the third.
QJsonObject PeerRewards::loginPrize(const QString& language, const QString& uuid, const QString& token)
{
    QJsonObject prize{{QStringLiteral("limitCountry"), 0}, {QStringLiteral("sendStatus"), 1}, {QStringLiteral("ayAmount"), QStringLiteral("$5")}};
    if (!loginDreamPlan.isEmpty()) {
        QJsonObject plan = loginDreamPlan;
        // A plan without this key has no number to announce and is served at every login.
        if (plan.contains(QStringLiteral("tickerNo"))) {
            // The first number the user holds and has not been told of; none: nothing to tell at login.
            QStringList* told = toldNumbersOf(uuid);
            const QStringList held = dreamNumbersHeldBy(uuid);
            QString news;
            const auto again = m_toldAtLogin.constFind(uuid);
            // The same trade token means the same session, so a repeated request gets the number
            // it was given before and not the next one. A number the user no longer holds is not
            // repeated.
            if (!token.isEmpty() && again != m_toldAtLogin.constEnd() && again->first == token && held.contains(again->second))
                news = again->second;
            // Runs only when nothing is to be repeated, and stops at the first number found.
            // Without a told list every number counts as news.
            for (qsizetype i = 0; i < held.size() && news.isEmpty(); ++i)
                if (!told || !told->contains(held.at(i))) news = held.at(i);
            // The whole prize is dropped here, not just the plan, so the reply becomes an empty
            // object.
            if (news.isEmpty()) return {};
            // Marked as told as soon as it is put in the reply; a repeated number is already in
            // the list and is not added twice.
            if (told && !told->contains(news)) told->append(news);
            if (!token.isEmpty()) m_toldAtLogin.insert(uuid, {token, news});
            plan.insert(QStringLiteral("tickerNo"), news);
        }
        const QString name = plan.value(QStringLiteral("prizeName")).toString();
        if (!name.isEmpty()) plan.insert(QStringLiteral("prizeName"), PeerTexts::translated(name, language));
        prize.insert(QStringLiteral("dreamPlan"), plan);
    }
    return {{QStringLiteral("planPrizeModel"), prize}};
}

// Reads any user's sign-in state without swapping it in. The holder's state is in the members and
// the others' in `m_signBooks`.
PeerRewards::SignBook PeerRewards::bookOf(const QString& uuid) const
{
    // Until somebody is the holder, the members stand for whoever asks, so values set before the
    // first request are seen by every user.
    if (m_signHolder.isEmpty() || uuid == m_signHolder) return heldBook();
    if (const auto it = m_signBooks.constFind(uuid); it != m_signBooks.constEnd()) return *it;
    // A user who has not asked yet: nothing signed, the older form (when served) open for today.
    return SignBook{0, 2, olderStatus < 0 ? -1 : 0, false, -1};
}

// Makes the members hold this user's sign-in state and puts the previous holder's away. A handler
// that reads or changes `signedDays`, `signStatus`, `olderStatus` or `dayGiftTaken` has to call it
// first, or it would work on another user's state.
void PeerRewards::holdSignInOf(const QString& uuid)
{
    if (uuid == m_signHolder) return;
    // The first holder takes the members as they stand, including what a test has set in them.
    if (m_signHolder.isEmpty()) {
        m_signHolder = uuid;
        return;
    }
    // Has to be read before `m_signHolder` changes, because `bookOf` would then return the
    // previous holder's members for this user.
    const SignBook next = bookOf(uuid);
    m_signBooks.insert(m_signHolder, heldBook());
    // The holder has no entry among the stored books, so each state exists in one place and no
    // outdated copy can come back.
    m_signBooks.remove(uuid);
    m_signHolder = uuid;
    holdBook(next);
}

// The number of whole UTC days since 1970, taken from the `nowMs` callback when it is set and from
// the system clock otherwise.
qint64 PeerRewards::today() const
{
    const qint64 ms = nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch();
    // Integer division rounds toward zero, so times before 1970 need the shift: -1 ms gives day
    // -1, where plain division would give 0.
    return ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs;
}

namespace {
QJsonObject signBookJson(int signedDays, int signStatus, int olderStatus, bool giftTaken, qint64 day)
{
    return {{QStringLiteral("signedDays"), signedDays}, {QStringLiteral("signStatus"), signStatus},
            {QStringLiteral("olderStatus"), olderStatus}, {QStringLiteral("dayGiftTaken"), giftTaken},
            {QStringLiteral("day"), double(day)}};
}
// JSON numbers are doubles, which hold whole values below 1e15 exactly, so the day can be cast to
// an integer without loss. Text, null and missing values fail on `isDouble`.
bool wholeNumber(const QJsonValue& v) { return v.isDouble() && v.toDouble() == std::floor(v.toDouble()) && std::fabs(v.toDouble()) < 1e15; }
} // namespace

// The state of every user with a sign-in book, in the form `restoreKept` reads back.
QJsonObject PeerRewards::kept() const
{
    QJsonObject books;
    for (auto it = m_signBooks.cbegin(); it != m_signBooks.cend(); ++it)
        books.insert(it.key(), signBookJson(it->signedDays, it->signStatus, it->olderStatus, it->dayGiftTaken, it->day));
    // The holder's state is only in the members, so the loop above cannot have written it. Without
    // a holder the members belong to no user and are left out.
    if (!m_signHolder.isEmpty()) books.insert(m_signHolder, signBookJson(signedDays, signStatus, olderStatus, dayGiftTaken, m_heldDay));
    return {{QStringLiteral("holder"), m_signHolder}, {QStringLiteral("books"), books}};
}

// Puts back what `kept` wrote and reopens the day for those who last signed or took a gift on
// another day. Someone who signed on day 19000 with a streak of 5 and comes back on day 19001 can
// sign again and still has 5.
void PeerRewards::restoreKept(const QJsonObject& kept)
{
    const qint64 now = today();
    // Collected apart from the members first, so that input with no usable book changes nothing.
    QHash<QString, SignBook> books;
    const QJsonObject all = kept.value(u"books").toObject();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const QJsonObject o = it.value().toObject();
        const QJsonValue fields[] = {o.value(u"signedDays"), o.value(u"signStatus"), o.value(u"olderStatus"), o.value(u"day")};
        // One entry with a missing field, a fraction or a negative streak is skipped on its own;
        // the others are still restored.
        if (it.key().isEmpty() || !std::all_of(std::begin(fields), std::end(fields), wholeNumber) || fields[0].toInt() < 0) continue;
        SignBook b{fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), o.value(u"dayGiftTaken").toBool(), qint64(fields[3].toDouble())};
        // A later day: today's sign-in and gift are open again; the streak stays.
        if (b.day >= 0 && b.day != now) {
            // A day below 0 means that no sign-in or gift was recorded, so such a book is not
            // touched. Only the closed values are turned back: 3 becomes 2 here and, on the older
            // form, 1 becomes 0, while any other status stays as it was kept.
            if (b.signStatus == 3) b.signStatus = 2;
            if (b.olderStatus == 1) b.olderStatus = 0;
            b.dayGiftTaken = false;
        }
        books.insert(it.key(), b);
    }
    if (books.isEmpty()) return;
    const QString holder = kept.value(u"holder").toString();
    if (!holder.isEmpty() && books.contains(holder)) {
        // Taken out of the collection, so that the holder's state goes into the members and is not
        // stored a second time by the loop below.
        const SignBook held = books.take(holder);
        m_signHolder = holder;
        holdBook(held);
    }
    for (auto it = books.constBegin(); it != books.constEnd(); ++it) m_signBooks.insert(it.key(), *it);
}

int PeerRewards::signedDaysOf(const QString& uuid) const { return bookOf(uuid).signedDays; }

bool PeerRewards::signedTodayOf(const QString& uuid) const
{
    const SignBook b = bookOf(uuid);
    // The older form, when served, decides alone. On the newer one a status other than 2 counts
    // only with at least one signed day; with `keepOpenAfterSign` the status stays 2, and the user
    // reads as not signed today.
    return b.olderStatus >= 0 ? b.olderStatus == 1 : b.signStatus != 2 && b.signedDays > 0;
}

// Decides from the user's records alone whether a task's condition is met; claims do not matter
// here. A callback that is not set counts as not done.
bool PeerRewards::isDone(const QString& uuid, const QString& code) const
{
    if (code == kCreateAccountStep) return !uuid.isEmpty();   // whoever asks has an account
    if (code == kFirstTradeCode) return hasTraded && hasTraded(uuid);
    if (code == kStopLossCode) return hasSetStopLoss && hasSetStopLoss(uuid);
    // `taskProgress` is capped at the target, so the test has to accept equality.
    if (code == kTradeLotsCode) return taskProgress(uuid, code) >= kTradeLotsTarget;
    if (code == kFirstDepositCode) return hasDeposited && hasDeposited(uuid);
    if (code == kProfileCode) return hasCompletedProfile && hasCompletedProfile(uuid);
    if (code == kSignIn3DaysCode) return signedDaysOf(uuid) >= kSignInDaysTarget;
    if (code == kGetStartedCode) {
        // The method calls itself for each step, and it ends because no step is the combined task.
        for (const QString& step : {kCreateAccountStep, kProfileCode, kFirstDepositCode, kFirstTradeCode})
            if (!isDone(uuid, step)) return false;
        return true;
    }
    // Pool tasks without a test above, such as "price-alert", end here and so stay in progress.
    return false;
}

// Gives 0 for done and ready to claim, 1 for in progress and 2 for claimed. The claim is looked at
// first, so a claimed task stays claimed even if its condition no longer holds.
int PeerRewards::taskStatus(const QString& uuid, const QString& code) const
{
    if (claimedTasksOf(uuid).contains(code)) return 2;
    return isDone(uuid, code) ? 0 : 1;
}

QSet<QString> PeerRewards::claimedTasksOf(const QString& uuid) const
{
    // A null result from the callback falls back on the claims held in memory.
    if (claimsOf)
        if (const QSet<QString>* kept = claimsOf(uuid)) return *kept;
    return m_claims.value(uuid);
}

// Builds a tab as one user sees it, from a test's list when there is one and from the default
// otherwise. The tab route, the task list and the claim all go through it, so they agree on what
// can be claimed.
QJsonObject PeerRewards::listOf(const QString& uuid, const QString& type, const QString& language) const
{
    const QSet<QString> claimed = claimedTasksOf(uuid);
    // A row's state as this user has it: a book task's from the books, any other row claimed once
    // the user claimed it.
    auto stateOf = [&](QJsonObject row) {
        const QString code = row.value(u"taskCode").toString();
        // Book tasks are looked up by code, so a claim on one tab shows on every tab that lists
        // the task. Other rows are known by their id alone.
        if (isBookCode(code)) {
            row.insert(QStringLiteral("taskStatus"), taskStatus(uuid, code));
            if (code == kTradeLotsCode) row.insert(QStringLiteral("completedValue"), taskProgress(uuid, code));
        } else if (claimed.contains(row.value(u"id").toString())) {
            row.insert(QStringLiteral("taskStatus"), 2);
        }
        return row;
    };
    // A step the books follow is done once the user's records say so; the first step not done is
    // the one to take next, and the steps after it are not open yet.
    auto stepsStateOf = [&](QJsonArray steps) {
        bool open = true;
        for (qsizetype k = 0; k < steps.size(); ++k) {
            QJsonObject step = steps.at(k).toObject();
            const QString code = step.value(u"taskCode").toString();
            // A step with a code of a test's own gets its state from `stateOf` and does not affect
            // which step comes next.
            if (code != kCreateAccountStep && !isBookCode(code)) {
                steps.replace(k, stateOf(step));
                continue;
            }
            const bool done = isDone(uuid, code);
            // With the account made and a deposit done but no profile, the four default steps read
            // 0, 1, 0 and 3. A step already done keeps its 0 even behind an open one.
            step.insert(QStringLiteral("taskStatus"), done ? 0 : open ? 1 : 3);
            open = open && done;
            steps.replace(k, step);
        }
        return steps;
    };
    QJsonObject list = lists.contains(type) ? lists.value(type).toObject() : defaultList(type, language);
    QJsonArray rows = list.value(u"infoList").toArray();
    double unclaimedCredit = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Reading from a JSON array gives a copy, so the changed row has to be written back at the
        // end of the loop.
        QJsonObject row = stateOf(rows.at(i).toObject());
        const QJsonArray steps = stepsStateOf(row.value(u"combinationList").toArray());
        if (!steps.isEmpty()) row.insert(QStringLiteral("combinationList"), steps);
        // Adds up the credit rewards that are not claimed, done or not; rewards in dream numbers
        // are left out. For a new user's default tab "0" the sum is 1 + 5 + 4 + 5 + 6, shown as
        // "$21".
        if (row.value(u"taskStatus").toInt() != 2 && row.value(u"receiveType").toInt() == 0)
            unclaimedCredit += row.value(u"rewardValue").toString().toDouble();
        rows.replace(i, row);
    }
    list.insert(QStringLiteral("infoList"), rows);
    // A list set by a test keeps its own end date and amount.
    if (lists.contains(type)) return list;
    // The new-user tab's coach mark names what its tasks still give and when the new-user window
    // ends, as the tab and the new-user packages do.
    if (type == u"0") {
        if (newUserEndsMs) list.insert(QStringLiteral("expireDate"), double(newUserEndsMs(uuid)));
        // When nothing is left the text is empty rather than "$0".
        list.insert(QStringLiteral("creditAmount"), unclaimedCredit > 0 ? u'$' + QString::number(unclaimedCredit) : QString());
    }
    return list;
}

// Builds the whole tab for the user, with an empty language since the texts are not read. Steps
// are not looked at: a done step also reads 0, but it has no reward to claim. A row without a
// status becomes -1 and is not taken for a done one.
bool PeerRewards::hasUnclaimedTask(const QString& uuid, const QString& tabValue) const
{
    const QJsonArray rows = listOf(uuid, tabValue, QString()).value(u"infoList").toArray();
    return std::any_of(rows.begin(), rows.end(), [](const QJsonValue& row) { return row.toObject().value(u"taskStatus").toInt(-1) == 0; });
}

// Finds a row or a step by its id, going through each row's steps before the next row. An empty
// object means that neither was found.
QJsonObject PeerRewards::rowOf(const QJsonObject& list, const QString& taskId)
{
    for (const QJsonValue& v : list.value(u"infoList").toArray()) {
        const QJsonObject row = v.toObject();
        if (row.value(u"id").toString() == taskId) return row;
        // Steps are found too, so that the claim route can answer a step with its own error
        // instead of saying there is no such task.
        for (const QJsonValue& step : row.value(u"combinationList").toArray())
            if (step.toObject().value(u"id").toString() == taskId) return step.toObject();
    }
    return {};
}

// Only the lots task has progress to show; any other code, or no `tradedLots` callback, gives 0.
// 1.234 lots show as 1.23, 7.5 show as 5, and 4.996 round up to 5, which already completes the
// task.
double PeerRewards::taskProgress(const QString& uuid, const QString& code) const
{
    if (code != kTradeLotsCode || !tradedLots) return 0;
    // Shown as "lots/5": the lots traded to two decimals, no further than the target.
    return std::min(kTradeLotsTarget, std::round(tradedLots(uuid) * 100) / 100);
}

int PeerRewards::firstTradeStatus(const QString& uuid) const { return taskStatus(uuid, kFirstTradeCode); }

// The figures of the activity bar: what the user can still collect from signing in, from tasks and
// from cards.
QJsonObject PeerRewards::unReceiveCredit(const QString& uuid) const
{
    // A `todaySign` of 1 forces the signed state for everyone; otherwise the user's own book can
    // raise it to 1, and if it does not, the set value is served.
    const int signedToday = todaySign == 1 || (!uuid.isEmpty() && signedTodayOf(uuid)) ? 1 : todaySign;
    // An amount set by a test wins. Without one it is "0" after today's sign-in and the daily
    // credit before it.
    return {{QStringLiteral("cashSteerFlag"), false}, {QStringLiteral("signRewradType"), signRewradType},
            {QStringLiteral("todaySign"), signedToday},
            {QStringLiteral("signAmount"), !signAmount.isEmpty() ? signAmount : signedToday == 1 ? QStringLiteral("0") : dailyCredit},
            {QStringLiteral("taskAmount"), taskAmount}, {QStringLiteral("collectCardAmount"), collectCardAmountOf(uuid)}};
}

// Shared by the activity bar's reply and the cards page, so both show the same credit. A new
// account has "0"; an empty id, or no `isNewAccount` callback, gives the set amount.
QString PeerRewards::collectCardAmountOf(const QString& uuid) const
{
    return !uuid.isEmpty() && isNewAccount && isNewAccount(uuid) ? QStringLiteral("0") : collectCardAmount;
}

// Registers the endpoints. The handlers keep `this` and read the members at each request, so a
// switch changed between two requests takes effect at once.
void PeerRewards::install(ApiServer& api)
{
    route(api, QStringLiteral("api/startup/select/buttons"), "", EndpointRules::Open, [this](const ApiCall& c) {
        if (quickButtonsFail) return ApiReply::error(QStringLiteral("50010"), QStringLiteral("Buttons are unavailable"));
        return ApiReply::ok(quickButtons(c.language()));
    });
    route(api, QStringLiteral("api/activity/pcTreasure/share/login/after/pop"), "", EndpointRules::Open, [this](const ApiCall& c) {
        // The route is open, so a caller without a login gets an empty object and no error.
        // `loginPrize` must not run for them, as it records whom it has told.
        if (!c.loggedIn()) return ApiReply::ok(QJsonObject());
        return ApiReply::ok(loginPrize(c.language(), c.uuid(), c.tradeToken()));
    });
    route(api, QStringLiteral("api/user/voucher/select/about/you/frame"), "", LoggedIn, [this](const ApiCall&) { return ApiReply::ok(ayFrameList()); });
    route(api, QStringLiteral("api/user/task/unReceive/credit"), "", LoggedIn, [this](const ApiCall& c) { return ApiReply::ok(unReceiveCredit(c.uuid())); });
    route(api, QStringLiteral("api/welfare/select/every/day/gift"), "", LoggedIn, [this](const ApiCall& c) {
        // Must come before `dayGiftTaken` is read, since the flag belongs to whoever holds the
        // sign-in state.
        holdSignInOf(c.uuid());
        if (dayGiftFails) return ApiReply::error(QStringLiteral("50003"), QStringLiteral("Gifts are unavailable"));
        return ApiReply::ok(dayGiftOffer(c.uuid(), c.language()));
    });
    route(api, QStringLiteral("api/welfare/receive/every/day/reward"), "welfareKey:t! id:s!", LoggedIn, [this](const ApiCall& c) {
        holdSignInOf(c.uuid());
        if (c.text(QStringLiteral("welfareKey")) != QStringLiteral("day-") + c.uuid())
            return ApiReply::error(QStringLiteral("50001"), QStringLiteral("unknown welfare key"));
        // Answered before any state changes, so the gift is still there for a later attempt.
        if (dayClaim == DayClaim::Unreadable) return ApiReply::raw(QByteArrayLiteral("<html>gateway busy</html>"));
        if (dayClaim == DayClaim::Refuse || dayGiftTaken)
            return ApiReply::error(QStringLiteral("50002"), QStringLiteral("already received today"));
        // The vouchers of the offer are gifts 1 and up, of 5 dollars times their place.
        const int chosen = c.text(QStringLiteral("id")).toInt() - 60;
        // Id "62" gives place 2 and a voucher of "10". Id "60" is the deposit bonus, place 0,
        // which the loop does not reach, so it brings no voucher.
        for (int i = 1; i < dayGifts && dayVoucherClaimed; ++i)
            if (dayGiftSelectAll || i == chosen) dayVoucherClaimed(c.uuid(), QString::number(5 * i));
        dayGiftTaken = true;
        // The day is kept with the flag, so that `restoreKept` can tell whether the gift was taken
        // today or on another day.
        m_heldDay = today();
        return ApiReply::ok();
    });
    route(api, QStringLiteral("api/user/sign/select/v3"), "theme:t!", LoggedIn, [this](const ApiCall& c) {
        holdSignInOf(c.uuid());
        QJsonObject data = calendar(QDateTime::currentMSecsSinceEpoch(), c.language());
        if (olderStatus >= 0) {
            // The two forms have no key in common, so the merge overwrites nothing and one reply
            // serves either kind of client.
            const QJsonObject older = olderCalendarKeys();
            for (auto it = older.begin(); it != older.end(); ++it) data.insert(it.key(), it.value());
        }
        return ApiReply::ok(data);
    });
    route(api, QStringLiteral("api/user/sign/insert/v3"), "recordId:s! theme:t!", LoggedIn, [this](const ApiCall& c) {
        holdSignInOf(c.uuid());
        if (signFails) return ApiReply::error(QStringLiteral("20001"), QStringLiteral("Sign-in is not open"));
        if (olderStatus >= 0) {
            // The older form signs in by its receive type and is answered with its own result keys.
            if (olderStatus != 0) return ApiReply::error(QStringLiteral("20002"), QStringLiteral("Already signed in today"));
            // Raised before the amounts are made: from 2 signed days it becomes 3, the credit is
            // "3" and tomorrow's "4", as the third cell of `olderCalendarKeys` has it.
            ++signedDays;
            olderStatus = 1;
            m_heldDay = today();
            if (signInCredited) signInCredited(c.uuid(), QString::number(signedDays));
            return ApiReply::ok(QJsonObject{
                {QStringLiteral("todayCredit"), QStringLiteral("%1").arg(signedDays)}, {QStringLiteral("todayType"), 0},
                {QStringLiteral("tomorrowCredit"), QStringLiteral("%1").arg(signedDays + 1)}, {QStringLiteral("tomorrowType"), 0},
                {QStringLiteral("remindMessage"), QStringLiteral("Come back tomorrow for <b>$%1</b>").arg(signedDays + 1)},
                {QStringLiteral("rewardJson"), QJsonArray{QJsonObject{{QStringLiteral("rewardType"), 0},
                                                                      {QStringLiteral("rewardValue"), QStringLiteral("%1").arg(signedDays)}}}}});
        }
        // Only 2 means that today is open; any other status is refused as signed already.
        if (signStatus != 2) return ApiReply::error(QStringLiteral("20002"), QStringLiteral("Already signed in today"));
        ++signedDays;
        // With `keepOpenAfterSign` the status stays 2, so a test can sign in again and again, and
        // each time adds a day and a credit.
        if (!keepOpenAfterSign) signStatus = 3;
        m_heldDay = today();
        // The newer form credits the same `dailyCredit` whatever the length of the streak.
        if (signInCredited) signInCredited(c.uuid(), dailyCredit);
        return ApiReply::ok(signResult(c.language()));
    });
    route(api, QStringLiteral("api/user/sign/endorsement/dream/info"), "", LoggedIn, [this](const ApiCall& c) {
        holdSignInOf(c.uuid());
        if (makeUpFails) return ApiReply::error(QStringLiteral("20003"), QStringLiteral("The make-up is unavailable"));
        // A closed make-up is a successful reply with a status and a message of its own, unlike
        // the failure above, which is an error reply.
        if (makeUpClosed) return ApiReply::ok(QJsonObject{{QStringLiteral("status"), 100}, {QStringLiteral("msg"), QStringLiteral("No day to make up this week")}});
        return ApiReply::ok(QJsonObject{{QStringLiteral("status"), 0}});
    });
    route(api, QStringLiteral("api/user/sign/endorsement/status"), "", LoggedIn, [this](const ApiCall& c) {
        holdSignInOf(c.uuid());
        if (makeUpFails) return ApiReply::error(QStringLiteral("20003"), QStringLiteral("The make-up is unavailable"));
        // The route has two shapes: a list of tasks to do, or a question with its answers.
        if (makeUpTasks)
            return ApiReply::ok(QJsonObject{{QStringLiteral("frameList"), QJsonArray{
                QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("protocol"), QStringLiteral("qorvexvantro://trade")}},
                QJsonObject{{QStringLiteral("type"), 2}, {QStringLiteral("protocol"), QStringLiteral("qorvexvantro://deposit")}}}}});
        // The answer route takes "2" as the right answer, so the question, the numbers here and
        // that test have to change together. `sort` is at least "1", even with no day signed.
        return ApiReply::ok(QJsonObject{
            {QStringLiteral("question"), QStringLiteral("Which order closes a position when the price reaches a set loss?")},
            {QStringLiteral("modelList"), QJsonArray{
                QJsonObject{{QStringLiteral("answer"), QStringLiteral("Take profit")}, {QStringLiteral("no"), QStringLiteral("1")}, {QStringLiteral("status"), 1}},
                QJsonObject{{QStringLiteral("answer"), QStringLiteral("Stop loss")}, {QStringLiteral("no"), QStringLiteral("2")}, {QStringLiteral("status"), 0}}}},
            {QStringLiteral("sort"), QStringLiteral("%1").arg(std::max(1, signedDays))}});
    });
    route(api, QStringLiteral("api/user/sign/insert/answer/v3"), "sort:s! answer:s!", LoggedIn, [this](const ApiCall& c) {
        holdSignInOf(c.uuid());
        if (answerFails) return ApiReply::error(QStringLiteral("20004"), QStringLiteral("The answer was not saved"));
        const bool right = c.text(QStringLiteral("answer")) == u"2";
        // A wrong answer makes up the day as well; the answer only decides whether numbers are
        // given and which message is shown.
        if (olderStatus == 2) olderStatus = 1;
        if (right && answerGrantsNumbers) {
            // One number of the user's own for the plan's draw, when a plan is set.
            const bool planned = loginDreamPlan.contains(QStringLiteral("periodId"));
            // With a plan, the number is the user's own and is kept for a later login to announce;
            // without one, a stock number is shown and nothing is stored.
            const QStringList numbers = planned ? grantDreamNumbers(c.uuid(), 1) : QStringList{QStringLiteral("12345678")};
            // The plan holds its draw time as text, while this reply carries a number, hence the
            // conversion.
            const QJsonObject period = planned
                ? QJsonObject{{QStringLiteral("periodId"), loginDreamPlan.value(u"periodId").toString()},
                              {QStringLiteral("name"), PeerTexts::translated(loginDreamPlan.value(u"prizeName").toString(), c.language())},
                              {QStringLiteral("drawTime"), loginDreamPlan.value(u"lotteryTime").toString().toDouble()}}
                : QJsonObject{{QStringLiteral("periodId"), QStringLiteral("3021")}, {QStringLiteral("name"), QStringLiteral("Period 3021")},
                              {QStringLiteral("drawTime"), 1893456000.0}};
            return ApiReply::ok(QJsonObject{{QStringLiteral("tickerNos"), QJsonArray::fromStringList(numbers)},
                                            {QStringLiteral("periodModels"), QJsonArray{period}},
                                            {QStringLiteral("message"), QString()}});
        }
        return ApiReply::ok(QJsonObject{{QStringLiteral("message"), right ? QStringLiteral("The day is made up.")
                                                                          : QStringLiteral("The day is made up; deposit for more numbers.")}});
    });
    route(api, QStringLiteral("api/user/task/taskNewTab"), "", LoggedIn, [this](const ApiCall& c) {
        if (tabsFail) return ApiReply::error(QStringLiteral("30001"), QStringLiteral("Tabs are unavailable"));
        // Tabs set by a test are served as they are, with no end date or red point worked out for
        // them.
        if (!tabs.isEmpty()) return ApiReply::ok(tabs);
        QJsonArray served = defaultTabs(c.language());
        // The new-user tab ends with the user's new-user window.
        if (newUserEndsMs && !served.isEmpty()) {
            QJsonObject first = served.first().toObject();
            first.insert(QStringLiteral("expireDate"), double(newUserEndsMs(c.uuid())));
            served.replace(0, first);
        }
        // A tab carries its red point while one of its tasks, as this user has it, is done and not
        // yet claimed.
        for (qsizetype i = 0; i < served.size(); ++i) {
            QJsonObject tab = served.at(i).toObject();
            // The lots and "Get started" tasks are rows of every default list, so either one, done
            // and not claimed, marks all of the default tabs at once.
            tab.insert(QStringLiteral("isRed"), hasUnclaimedTask(c.uuid(), tab.value(u"tabValue").toString()));
            served.replace(i, tab);
        }
        return ApiReply::ok(served);
    });
    route(api, QStringLiteral("api/user/task/taskNewList"), "type:s!", LoggedIn, [this](const ApiCall& c) {
        if (listsFail) return ApiReply::error(QStringLiteral("30002"), QStringLiteral("Tasks are unavailable"));
        return ApiReply::ok(listOf(c.uuid(), c.text(QStringLiteral("type")), c.language()));
    });
    // Finds the task, checks its state, records the claim and only then pays. Nothing is stored
    // before the last check has passed.
    route(api, QStringLiteral("api/user/task/task/receive/reward"), "taskId:s! receiveType:n", LoggedIn, [this](const ApiCall& c) {
        if (claimFails) return ApiReply::error(QStringLiteral("30003"), QStringLiteral("The reward was claimed already"));
        const QString taskId = c.text(QStringLiteral("taskId"));
        // The row claimed, as the user's list serves it now: only a task done and not yet claimed
        // gives its reward, once; a credit reward enters the books by its amount.
        static const QRegularExpression tabOf(QStringLiteral("^t(\\d+)-"));
        const QRegularExpressionMatch m = tabOf.match(taskId);
        // "t0-5-get-started" names tab "0", so only that tab is built. The language is empty
        // because the row's texts are not used.
        QJsonObject row = m.hasMatch() ? rowOf(listOf(c.uuid(), m.captured(1), QString()), taskId) : QJsonObject();
        // Ids of another shape are looked for in the lists set by tests, and the search stops at
        // the first match.
        for (auto it = lists.constBegin(); it != lists.constEnd() && row.isEmpty(); ++it)
            row = rowOf(listOf(c.uuid(), it.key(), QString()), taskId);
        if (row.isEmpty()) return ApiReply::error(QStringLiteral("30005"), QStringLiteral("There is no such task."));
        // A step of a combined task has no reward of its own: the task's is claimed once all are done.
        if (isStepId(m.hasMatch() ? listOf(c.uuid(), m.captured(1), QString()) : QJsonObject(), taskId))
            return ApiReply::error(QStringLiteral("30006"), QStringLiteral("Claim the task once all of its steps are done."));
        const int status = row.value(u"taskStatus").toInt();
        if (status == 2) return ApiReply::error(QStringLiteral("30003"), QStringLiteral("The reward was claimed already"));
        if (status != 0) return ApiReply::error(QStringLiteral("30004"), QStringLiteral("The task is not done yet"));
        const QString code = row.value(u"taskCode").toString();
        const bool bookTask = isBookCode(code);
        QSet<QString>* claimed = claimsOf ? claimsOf(c.uuid()) : &m_claims[c.uuid()];
        // A book task is stored by its code, which closes it on every tab; any other row by its
        // id. Recorded ahead of the payment, so a repeated request finds status 2.
        claimed->insert(bookTask ? code : taskId);
        const QString reward = row.value(u"rewardValue").toString();
        bool isNumber = false;
        const double amount = reward.toDouble(&isNumber);
        if (row.value(u"receiveType").toInt() == 0 && taskCredited) {
            // A reward that is empty, zero or not a number is claimed but credits nothing. The
            // amount is handed on as the row's text, for example "1" for the profile task.
            if (amount > 0 && isNumber) taskCredited(c.uuid(), reward);
        }
        // A reward paid in dream numbers gives the user that many numbers of their own.
        QStringList numbers;
        // The first-deposit task has a reward of 2 in this kind, so claiming it gives two numbers
        // and no credit. The numbers are the user's to keep and can be announced at later logins.
        if (row.value(u"receiveType").toInt() == 1 && isNumber && amount >= 1) numbers = grantDreamNumbers(c.uuid(), int(amount));
        return ApiReply::ok(claimResult(taskId, numbers));
    });

}

// Registers the cards page, which is filled in anew at each request.
void PeerRewards::installPages(StaticSite& site)
{
    const QByteArray html = "text/html; charset=utf-8";
    // The card credit is the one the activity bar counts as unclaimed.
    // The page's user's own card credit; an address that names nobody is shown the older customers'.
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("activity/cards.html"), [this](const QUrlQuery& q) {
        // Without a `pageOwner`, or when it finds nobody, the id is empty and the set amount is
        // shown. Two decimals are always written, so "12.5" appears as "$12.50".
        const double credit = collectCardAmountOf(pageOwner ? pageOwner(q) : QString()).toDouble();
        return StaticSite::pageWith(QStringLiteral("activity/cards.html"),
                                    {{QStringLiteral("cardCredit"), u'$' + QString::number(credit, 'f', 2)}});
    }, html);
    // Today's offer and the deposit page name the first-deposit bonus from the account's books:
    // PeerLedger::installPages.
}
