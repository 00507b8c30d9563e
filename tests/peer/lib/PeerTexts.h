#pragma once
#include <QString>

// The broker's own texts (task names, sign-in buttons, trade messages) in the language a request
// names in its "language" parameter ("de-DE", "zh-TW", ...); English for any other language.
namespace PeerTexts {

enum class Text {
    TabNewUser, TabDaily, TabTrading, TabDeposit, TabMain,
    TaskProfile, TaskFirstDeposit, TaskFirstTrade, TaskStopLoss, TaskSignIn3Days, TaskPriceAlert, TaskReadAnalysis,
    TaskCopyOrder, TaskTradeLots, TaskGetStarted, StepVerifyEmail, StepDeposit, StepTrade,
    SignedIn, ComeBackTomorrow, ButtonOffer, ButtonDeposit, ButtonGuide,
    ClosedAtTakeProfit, ClosedAtStopLoss,
};

// The text in the request's language; %1, %2 ... and the HTML tags are the same in every language.
QString text(Text which, const QString& language);

} // namespace PeerTexts
