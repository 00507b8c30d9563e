#pragma once
#include <QString>
#include <QtGlobal>

// The broker's offers, each held once: every reply and page that names an offer reads its amounts,
// conditions and deadline from here, so that none contradicts another.
namespace PeerOffers {

// The first-deposit bonus: a first deposit of at least $100 gives $20 trading credit with it.
constexpr qint64 kFirstDepositCents = 10'000;
constexpr qint64 kFirstDepositBonusCents = 2'000;

// The holding reward: $20 for a first deposit of $100 and 1 lot traded within 7 days.
constexpr qint64 kHoldingRewardCents = 2'000;
constexpr int kHoldingLots = 1;
constexpr int kHoldingDays = 7;

// The first-trade reward: $5 of trading credit for the account's first trade, claimed in the task
// centre. The task centre, the wallet's new-user vouchers and the gift grid name this one reward.
constexpr qint64 kFirstTradeRewardCents = 500;
// The profile reward: $1 of trading credit for a completed profile ("Complete your profile").
constexpr qint64 kProfileRewardCents = 100;
// The questionnaire reward: $5 for the About You questionnaire, as its pop-ups name it.
constexpr qint64 kQuestionnaireRewardCents = 500;
// The "Get started" reward: $6 of trading credit once every step of it is done.
constexpr qint64 kGetStartedRewardCents = 600;

// The master voucher: the most a published order earns its trader in master vouchers from the
// followers who copy it, as the publish box and the published order's window name it.
constexpr qint64 kMasterVoucherCents = 5'000;

// The new-user window: the new-user packages, the new-user tasks tab and its coach mark all end
// this long after the account's first offer.
constexpr qint64 kNewUserWindowMs = 7 * 86'400'000LL;

// The welcome voucher of a new account: $50 of trading credit for the new-user window. The gift
// grid, the new-user packages and the wallet name this one offer, with this one end.
constexpr qint64 kWelcomeCreditCents = 5'000;
constexpr int kWelcomeDays = 7;
static_assert(kWelcomeDays * 86'400'000LL == kNewUserWindowMs, "the welcome voucher lasts the new-user window");
static_assert(kHoldingDays * 86'400'000LL == kNewUserWindowMs, "the holding reward's trading days are the new-user window");

// The welcome voucher's id among the user's new-user vouchers: it arrives with the account's first
// deposit of at least kFirstDepositCents within the new-user window, and pays one guided order.
inline QString welcomeVoucherId() { return QStringLiteral("R-1"); }

// Whole dollars of an amount in cents ("100"), as the offers' replies carry them.
inline QString wholeDollars(qint64 cents) { return QString::number(cents / 100); }

// The first-deposit bonus in English, as the deposit page and today's offer write it.
inline QString firstDepositText()
{
    return QStringLiteral("Deposit $%1 or more and get $%2 trading credit.")
        .arg(wholeDollars(kFirstDepositCents), wholeDollars(kFirstDepositBonusCents));
}
// The new-user window is open until its end: every offer of the window ends then, as every screen
// counts down to it.
inline bool newUserWindowOpen(qint64 nowMs, qint64 newUserEndsMs) { return nowMs < newUserEndsMs; }
// The first-deposit bonus stands until the account's first deposit, whatever its amount, and no
// longer than the new-user window: after either, no page or reply offers it again, a deposit brings
// no bonus, and a page that names it says it ended.
inline bool firstDepositOpen(bool hasDeposited, bool inNewUserWindow) { return !hasDeposited && inNewUserWindow; }
// The package a deposit made for the first-deposit bonus names.
inline QString firstDepositPackageId() { return QStringLiteral("first-deposit"); }
inline QString firstDepositEndedText() { return QStringLiteral("This offer has ended."); }
// The same, as a new-user package names it.
inline QString firstDepositPackageText()
{
    return QStringLiteral("Deposit $%1, get $%2 trading credit").arg(wholeDollars(kFirstDepositCents), wholeDollars(kFirstDepositBonusCents));
}

// The holding reward's task, its reward and its credit, as the trading tasks page, the gift grid
// and the credit history write them.
inline QString holdingTaskText()
{
    return QStringLiteral("Deposit $%1 and trade %2 lot within %3 days").arg(wholeDollars(kFirstDepositCents)).arg(kHoldingLots).arg(kHoldingDays);
}
inline QString holdingRewardText() { return QStringLiteral("$%1 holding reward").arg(wholeDollars(kHoldingRewardCents)); }
inline QString holdingRewardName() { return QStringLiteral("Holding reward"); }

// The welcome voucher as a new-user package names it.
inline QString welcomePackageText()
{
    return QStringLiteral("$%1 trading credit for %2 days").arg(wholeDollars(kWelcomeCreditCents)).arg(kWelcomeDays);
}
// Its name, as the gift grid and the wallet write it after its amount.
inline QString welcomeVoucherName() { return QStringLiteral("Welcome voucher"); }

} // namespace PeerOffers
