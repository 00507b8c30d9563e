#pragma once
#include <QString>

// The broker's own texts (task names, sign-in buttons, trade messages, categories, voucher names,
// pending-cash lines) in the language a request names in its "language" parameter ("de-DE",
// "zh-TW", ...); English for any other language.
namespace PeerTexts {

enum class Text {
    TabNewUser, TabDaily, TabTrading, TabDeposit, TabMain,
    TaskProfile, TaskFirstDeposit, TaskFirstTrade, TaskStopLoss, TaskSignIn3Days, TaskPriceAlert, TaskReadAnalysis,
    TaskCopyOrder, TaskTradeLots, TaskGetStarted, StepCreateAccount, StepDeposit, StepTrade,
    SignedIn, ComeBackTomorrow, ButtonOffer, ButtonDeposit, ButtonGuide,
    ClosedAtTakeProfit, ClosedAtStopLoss,
};

// The text in the request's language; %1, %2 ... and the HTML tags are the same in every language.
QString text(Text which, const QString& language);

// A text the broker serves as it stands in English (a category, a tab title, a voucher name, a
// pending-cash line, a message) in the request's language; the English text itself when the
// language is English or the text has no translation. Placeholders %1, %2 ... are kept.
QString translated(const QString& english, const QString& language);

} // namespace PeerTexts
