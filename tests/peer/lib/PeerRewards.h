#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class ApiServer;
class QUrlQuery;
class StaticSite;

// The broker's side of the daily sign-in and the task centre: the user's calendar and what signing
// in gives, the task tabs, the lists of each tab and the claims of their rewards. Tests set the
// switches before the client asks.
class PeerRewards final {
public:
    // ---- sign-in calendar ("api/user/sign/select/v3")
    int signStatus = 2;             // 2 open, 3 nothing to do, 4 done through the download page
    int days = 7;                   // days of the cycle; the first day not signed is today
    QString signRuleProtocol;       // empty: the client's own rules page
    QString downloadLink;           // empty: the client's own download page
    QString title = QStringLiteral("Sign in every day for a bigger reward");
    // Empty: "Tomorrow:" with the daily credit.
    QString toDayText;
    // What each day's sign-in credits, in dollars: the calendar's days, the sign-in's reward, the
    // tile's unclaimed sign-in credit and the rewards page show this one figure.
    QString dailyCredit = QStringLiteral("0.50");
    // Keeps answering state 2 after a sign-in, as a server that has not caught up would.
    bool keepOpenAfterSign = false;
    QString dayIconBase;            // prefix of the day pictures ("sign_day_<day>.png"); empty: no pictures
    int otherStateDay = -1;         // index of a day in a state other than 0 to 2 (3); -1: none

    // ---- the older sign-in form: the calendar's "status", "continuousDay", "signType" and
    // "modelList", and the make-up of a missed day
    int olderStatus = -1;           // 0 not signed today, 1 signed, 2 a missed day to make up; -1: no older keys
    int olderDays = 7;              // 7 or 8 day records; the last is a gift box
    int olderSignType = 1;
    bool makeUpClosed = false;      // "api/user/sign/endorsement/dream/info" answers status 100 with "msg"
    bool makeUpTasks = false;       // "api/user/sign/endorsement/status" offers tasks in place of a question
    bool makeUpFails = false;
    bool answerFails = false;       // "api/user/sign/insert/answer/v3"
    bool answerGrantsNumbers = true; // a right answer's reply carries "tickerNos" and "periodModels"
    QJsonObject olderCalendarKeys() const;

    // ---- sign-in ("api/user/sign/insert/v3")
    bool signFails = false;
    QString middleText;             // empty: the plain result window
    int buttons = 1;                // 0 to 3: "buttonType" 4, 5, then 1; "protocol" https, in-app, another scheme
    int rewards = 1;                // 0 to 3 reward lines
    int signedDays = 0;             // days signed in this cycle
    // Told of each sign-in with the credit it gave, in dollars ("0.50"), for the account's books.
    std::function<void(const QString& uuid, const QString& dollars)> signInCredited;

    // ---- tasks
    QJsonArray tabs;                // "api/user/task/taskNewTab"; the default tabs when empty
    bool tabsFail = false;
    // The root of a tab's list; a tab without an entry gets the default rows.
    QJsonObject lists;
    bool listsFail = false;
    int claimKind = 0;              // the "type" of a claim's answer: 0 to 3
    // Told of each claimed task whose reward is credit, with its reward in dollars ("4"), for the
    // account's books.
    std::function<void(const QString& uuid, const QString& dollars)> taskCredited;
    bool claimFails = false;

    // ---- the daily gift ("api/welfare/select/every/day/gift", "api/welfare/receive/every/day/reward")
    int dayGifts = 3;               // 0 to 3 gifts: a deposit bonus, then vouchers
    bool dayGiftSelectAll = false;  // "selectType": all gifts claimed with one button
    bool dayGiftFails = false;
    enum class DayClaim { Accept, Refuse, Unreadable };
    DayClaim dayClaim = DayClaim::Accept;  // Unreadable: a body that is not JSON
    bool dayGiftTaken = false;      // an accepted claim empties the offer
    // Told of each trading voucher an accepted claim gives, in dollars ("5"), for the account's books;
    // the deposit bonus is given with a deposit, not by the claim.
    std::function<void(const QString& uuid, const QString& dollars)> dayVoucherClaimed;

    // ---- whose sign-in and daily gift the fields above hold
    // `signedDays`, `signStatus`, `olderStatus` and `dayGiftTaken` are one user's: the first user who
    // asks takes them as the tests set them; every other user starts with nothing signed and the gift
    // untaken, and keeps their own from then on. The sign-in and gift routes call this first.
    void holdSignInOf(const QString& uuid);
    // The days a user has signed in this cycle, and whether they have signed in today.
    int signedDaysOf(const QString& uuid) const;
    bool signedTodayOf(const QString& uuid) const;
    // The clock the day of a sign-in or a gift is read from (ms since 1970, UTC days); unset, the system's.
    std::function<qint64()> nowMs;
    // Every user's sign-in and daily gift, for the state file, and put back from it: a day's sign-in
    // and gift stay taken after a restart the same day; a later day opens them again and keeps the
    // streak. Entries that are not what `kept` writes are skipped.
    QJsonObject kept() const;
    void restoreKept(const QJsonObject& kept);

    // ---- the activity bar's buttons ("api/startup/select/buttons")
    // The first buttons of: sign-in "11", tasks "1", collect-card "14", dream plan "16", fee rules
    // "20", then an ordinary web link without "code".
    int quickButtonCount = 6;
    bool quickButtonsFail = false;
    QString quickIconBase;          // prefix of the button pictures; empty: no pictures
    QJsonArray quickButtons(const QString& language = QString()) const;

    // ---- unclaimed credits ("api/user/task/unReceive/credit")
    QString taskAmount = QStringLiteral("0");
    QString signAmount;             // empty: the daily credit, while today is not signed
    QString collectCardAmount = QStringLiteral("2.5");   // an older customer's; a new account has collected none
    // The card credit a user has to claim: none for an account signed up here, whose records
    // earned none, else `collectCardAmount`.
    QString collectCardAmountOf(const QString& uuid) const;
    // The user a page's address names with their own trade token; unset or empty: nobody.
    std::function<QString(const QUrlQuery& query)> pageOwner;
    int signRewradType = 0;         // 0: the sign-in reward is money; 1 or more: a reward that is not money
    // 1: today is signed for every user, so no sign-in badge; a user who signed in today is answered 1 in any case.
    int todaySign = 0;
    QJsonObject unReceiveCredit(const QString& uuid = QString()) const;

    // ---- what the account's books complete: every task of the task centre is one record wherever a
    // tab lists it, with one reward; it is in progress until the user's records say it is done
    // ("Place your first trade", "Set a stop loss on a trade", "Trade 5 lots", "Make your first
    // deposit", "Complete your profile", "Sign in for 3 days"), then done, then claimed once its
    // reward is. A task nothing here follows stays in progress. The lots task counts the lots traded.
    // "Get started" is done once each of its steps is (the account created, the profile complete,
    // a deposit, a trade); its steps show the same records.
    std::function<bool(const QString& uuid)> hasTraded;
    std::function<bool(const QString& uuid)> hasSetStopLoss;
    std::function<double(const QString& uuid)> tradedLots;
    // "Make your first deposit" is done once the account has deposited.
    std::function<bool(const QString& uuid)> hasDeposited;
    // Whether the first-deposit bonus stands for the account (today's gift offers it only then);
    // unset, until the account has deposited.
    std::function<bool(const QString& uuid)> firstDepositOpen;
    // Whether the holding reward is still offered to the account (neither received nor ended);
    // unset, it is.
    std::function<bool(const QString& uuid)> holdingRewardOffered;
    // "Complete your profile" is done once the account's profile is complete; unset, it never is.
    std::function<bool(const QString& uuid)> hasCompletedProfile;
    // When the user's new-user window ends (ms since 1970): the new-user tab and its coach mark
    // name this end; unset: the tab's own.
    std::function<qint64(const QString& uuid)> newUserEndsMs;
    // Where each user's claimed tasks are kept (a book task by its code, any other row by its id):
    // the account's books, so that the state file keeps them; unset, the broker's own list.
    std::function<QSet<QString>*(const QString& uuid)> claimsOf;
    QSet<QString> claimedTasksOf(const QString& uuid) const;
    int taskStatus(const QString& uuid, const QString& code) const;
    // Whether the user's records say the task or step of that code is done, claimed or not.
    bool isDone(const QString& uuid, const QString& code) const;
    double taskProgress(const QString& uuid, const QString& code) const;
    int firstTradeStatus(const QString& uuid) const;
    // A tab's list as the user has it: each row in the user's state; the new-user tab's coach mark
    // with what its tasks still give in credit.
    QJsonObject listOf(const QString& uuid, const QString& type, const QString& language) const;
    // Whether a row of that tab's list, as the user has it, is done and not yet claimed.
    bool hasUnclaimedTask(const QString& uuid, const QString& tabValue) const;
    // The row or sub-step of a list with that id; empty when there is none.
    static QJsonObject rowOf(const QJsonObject& list, const QString& taskId);

    // ---- the welfare centre's tabs: "welfareTitleList" of "api/startup/switch", each
    // {"title", "jumpLink", "canClose"}; empty: the centre shows no tabs
    QJsonArray welfareTitles;

    // ---- the prize-draw plan after a login ("api/activity/pcTreasure/share/login/after/pop")
    // The plan's own record ("image", "prizeName", "lotteryTime", "tickerNo", "periodId"); empty:
    // the reply carries no "dreamPlan".
    QJsonObject loginDreamPlan;
    // The month's gold draw of `nowMs` (UTC): drawn when the next month begins, its period named by
    // the month, and the ticket its older customers hold.
    static QJsonObject monthlyDraw(qint64 nowMs, const QString& image);
    // The pop-up names the user's own first number: an account older than this broker holds one
    // ticket of the plan (the plan's "tickerNo" is the first such user's; every other one keeps its
    // first four digits, the year, and ends in their own id), and a user earns more by claiming a
    // task paid in dream numbers. The pop-up tells of a number once: it names the first number the
    // user holds and has not been told of; a user with no such number gets no plan, and so no pop-up.
    // The same login (`token`) asking again, as after a change of language, is answered the same.
    QJsonObject loginPrize(const QString& language = QString(), const QString& uuid = QString(), const QString& token = QString());
    // Every number the user holds for the plan's draw, the plan's ticket first.
    QStringList dreamNumbersHeldBy(const QString& uuid) const;
    // Whether an account signed up on this broker (it holds no ticket of the plan to begin with).
    std::function<bool(const QString& uuid)> isNewAccount;
    // Where each user's earned numbers are kept: the account's books; unset, the broker's own list.
    std::function<QStringList*(const QString& uuid)> dreamNumbersOf;
    // The numbers a login pop-up has told the user of, kept beside them; unset, the broker's own
    // list. The pop-up names each number the user holds once.
    std::function<QStringList*(const QString& uuid)> toldDreamNumbersOf;
    // Gives the user `count` new numbers of their own and answers them.
    QStringList grantDreamNumbers(const QString& uuid, int count);

    // ---- the questionnaire's rewards ("api/user/voucher/select/about/you/frame")
    int ayFrames = 1;               // 0 to 3: an amount of 5, a product reward of 5.001, an amount of 5.001
    bool ayLimitCountry = false;
    QJsonObject ayFrameList() const;

    // The broker's texts in these are in `language`, the request's "language" ("de-DE" ...).
    static QJsonArray defaultTabs(const QString& language = QString());
    // The default root of a tab: four tasks of the pool, one counted and one combined, each in
    // progress until `listOf` gives it the user's state.
    static QJsonObject defaultList(const QString& tabValue, const QString& language = QString());
    QJsonObject calendar(qint64 nowMs, const QString& language = QString()) const;
    QJsonObject signResult(const QString& language = QString()) const;
    // A claim's answer; `numbers` are the dream numbers it gave (none: the fixed numbers of a test's
    // claim kind). Its draw is the plan's when one is set.
    QJsonObject claimResult(const QString& taskId, const QStringList& numbers = {}) const;
    QJsonObject dayGiftOffer(const QString& uuid, const QString& language = QString()) const;

    // The broker's web site (ends in "/"): the pages the buttons and results link to are its own.
    QString site;

    void install(ApiServer& api);
    // The pages of the activity bar the broker serves itself: the collect-card page with the
    // user's card credit, the fee rules and today's offer.
    void installPages(StaticSite& site);

private:
    struct SignBook {
        int signedDays = 0;
        int signStatus = 2;
        int olderStatus = -1;
        bool dayGiftTaken = false;
        qint64 day = -1;            // the UTC day (days since 1970) of the last sign-in or gift; -1 none
    };
    SignBook heldBook() const { return {signedDays, signStatus, olderStatus, dayGiftTaken, m_heldDay}; }
    // Takes `b` as the held user's book.
    void holdBook(const SignBook& b)
    {
        signedDays = b.signedDays;
        signStatus = b.signStatus;
        olderStatus = b.olderStatus;
        dayGiftTaken = b.dayGiftTaken;
        m_heldDay = b.day;
    }
    qint64 today() const;
    QStringList* toldNumbersOf(const QString& uuid);
    qint64 m_heldDay = -1;                // the day of the public fields' book
    SignBook bookOf(const QString& uuid) const;
    QString planTicketOf(const QString& uuid) const;
    mutable QString m_ticketHolder;       // the user who holds the plan's own ticket
    QString m_signHolder;                 // whose book the public fields hold; empty: nobody asked yet
    QHash<QString, SignBook> m_signBooks; // the books of the other users who asked
    QHash<QString, QSet<QString>> m_claims; // the claimed tasks when no books keep them
    QHash<QString, QStringList> m_dreamNumbers; // the earned numbers when no books keep them
    QHash<QString, QStringList> m_toldNumbers;  // the numbers told when no books keep them
    QHash<QString, std::pair<QString, QString>> m_toldAtLogin; // each user's last login token and the number it was told
};
