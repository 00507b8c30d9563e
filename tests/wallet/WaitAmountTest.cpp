// The pending cash: its records, the goal card, the overview, the history, the after-login pop-up and the tab against the
// broker (claims, summaries in flight, logout).
#include "foundation/Shorthands.h"
#include "wallet/WaitAmoutView.h"
#include "wallet/WaitAmountHisView.h"
#include "wallet/WaitAmountNorView.h"
#include "wallet/WaitAmountPersonalView.h"
#include "wallet/WaitAmountProssCardView.h"
#include "wallet/WaitLoginAlertView.h"
#include "wallet/WaitRecordCell.h"
#include "wallet/WaitRecordView.h"

#include "support/NetFixture.h"
#include "support/PlacedTexts.h"
#include "support/TestSupport.h"

#include "PeerWallet.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/WaitAmountInfoMO.h"
#include "model/WaitRecordMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/LTTipView.h"
#include "ui/ReqFailedWindow.h"
#include "ui/WQLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QGraphicsEffect>
#include <QTimeZone>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include <memory>

namespace {

using TestSupport::tipText;

const QString kSummary = QStringLiteral("api/welfare/select/regular/index");
const QString kClaim = QStringLiteral("api/welfare/regular/receive/amount");
const QString kRecords = QStringLiteral("api/welfare/regular/record");


// Builds the record from the broker's JSON with objWithDict(), so views tested without a request
// still get data that went through the parser.
std::shared_ptr<WaitAmountInfoMO> summaryOf(const QJsonObject& o) { return WaitAmountInfoMO::objWithDict(o.toVariantMap()); }

// ---------------------------------------------------------------- records

TEST(WaitAmountRecords, ClaimNeedsOneDollarAndTradeNeedsPendingCashOutsideAProgramme)
{
    // The limit includes 1 itself: "1" and "1.00" can be claimed, "0.99" cannot. Missing, empty
    // and non-numeric values count as not claimable. QVariant lets a row pass text, a number or
    // nothing.
    struct Case { QVariant claimed; bool can; } claims[] = {
        {"1", true}, {"1.00", true}, {20, true}, {"0.99", false}, {"0", false}, {"", false}, {QVariant(), false}, {"abc", false}};
    for (const Case& c : claims) {
        QVariantMap d;
        // An invalid value stands for a reply without the key, which is a different case from an
        // empty text.
        if (c.claimed.isValid()) d.insert("claimedAmount", c.claimed);
        EXPECT_EQ(WaitAmountInfoMO::objWithDict(d)->canClaimed(), c.can) << c.claimed.toString().toStdString();
    }
    // Trading is offered when the pending amount is above zero and no programme id is present; the
    // last of these four has 5 pending and is still refused because of its id.
    EXPECT_FALSE(WaitAmountInfoMO::objWithDict(QVariantMap{{"pendingActiveAmount", "0"}})->showTrade());
    EXPECT_FALSE(WaitAmountInfoMO::objWithDict(QVariantMap{{"pendingActiveAmount", ""}})->showTrade());
    EXPECT_TRUE(WaitAmountInfoMO::objWithDict(QVariantMap{{"pendingActiveAmount", "5"}})->showTrade());
    EXPECT_FALSE(WaitAmountInfoMO::objWithDict(QVariantMap{{"pendingActiveAmount", "5"}, {"specialWelfareId", "p1"}})->showTrade());
    EXPECT_TRUE(WaitAmountInfoMO::objWithDict(QVariantMap{{"tabType", 1}})->tabSpecial());
    EXPECT_FALSE(WaitAmountInfoMO::objWithDict(QVariantMap{{"tabType", 2}})->tabSpecial());
    EXPECT_FALSE(WaitAmountInfoMO::objWithDict(QVariantMap{})->tabSpecial());
    // The list holds one map and the number 3. The number cannot become a goal and is skipped,
    // which leaves one item.
    const auto mo = WaitAmountInfoMO::objWithDict(QVariantMap{{"claimedAmount", 12.5}, {"itemList", QVariantList{QVariantMap{{"title", "a"}}, 3}}});
    EXPECT_EQ(mo->claimedAmount, QString("12.5")) << "a number is kept as its text";
    ASSERT_EQ(mo->itemList.size(), 1);
    EXPECT_TRUE(WaitAmountInfoMO::objWithDict(QVariantMap{})->itemList.isEmpty());
}

TEST(WaitAmountRecords, ProgressRateIsZeroUnlessTheGoalIsAPositiveNumber)
{
    // The language is shared between tests, so it is remembered here and put back at the end.
    const QString before = WQLanguage::curLanguage();
    WQLanguage::setLanguage(QStringLiteral("en"));
    // 500 of 1000 gives 0.5, and 1500 of 1000 gives 1.5, as the rate itself has no upper limit. An
    // empty, zero, negative or non-numeric goal gives 0, so nothing is divided by zero.
    struct Case { const char* traded; const char* goal; double rate; } cases[] = {
        {"500", "1000", 0.5}, {"1500", "1000", 1.5}, {"500", "", 0}, {"500", "0", 0}, {"500", "-5", 0}, {"500", "abc", 0}, {"", "1000", 0}};
    for (const Case& c : cases) {
        WaitAmountMoreMO goal;
        goal.tradeAmount = QString::fromLatin1(c.traded);
        goal.taskTradeAmount = QString::fromLatin1(c.goal);
        EXPECT_DOUBLE_EQ(goal.taskCompleRate(), c.rate) << c.traded << "/" << c.goal;
    }
    WaitAmountMoreMO empty;
    // In a record without values both amounts of the progress text fall back to "$0", which is why
    // the sign and zero are counted twice.
    EXPECT_TRUE(empty.taskProssAbs().string().contains("$0"));
    EXPECT_EQ(empty.taskProssAbs().string().count("$0"), 2) << empty.taskProssAbs().string().toStdString();
    EXPECT_FALSE(empty.tradeSendAmount_ftm().contains('$')) << "empty values carry no dollar sign";
    WQLanguage::setLanguage(before);
}

TEST(WaitAmountRecords, RecordTimeFollowsTheLanguagesDatePattern)
{
    // A fixed moment in UTC. The expected text is worked out in the local zone, so the test passes
    // wherever it runs.
    const double ms = double(QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), QTimeZone::utc()).toMSecsSinceEpoch());
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(qint64(ms)).toLocalTime();
    WaitRecordMO record;
    record.createTime = ms;
    const QString before = WQLanguage::curLanguage();
    WQLanguage::setLanguage(QStringLiteral("zh-Hans"));
    EXPECT_EQ(record.createTime_fmt(), local.toString("yyyy/MM/dd HH:mm:ss"));
    // The literal holds only where local time equals UTC at that moment. It guards against the
    // expected text and the code being wrong in the same way.
    if (local.offsetFromUtc() == 0) {
        EXPECT_EQ(record.createTime_fmt(), QString("2023/11/14 22:13:20"));
    }
    // Chinese puts the year first, English the day: 2023/11/14 against 14/11/2023 for the same
    // record in UTC.
    WQLanguage::setLanguage(QStringLiteral("en"));
    EXPECT_EQ(record.createTime_fmt(), local.toString("dd/MM/yyyy HH:mm:ss"));
    WQLanguage::setLanguage(before);
}

// ---------------------------------------------------------------- the goal card

TEST(WaitAmountCard, FillFollowsTheRateWithinItsTrack)
{
    // The record's rate may exceed 1, but the fill may not leave its track: 1500 of 1000 is 1.5
    // and fills it exactly. An empty goal shows "$-", whereas a goal of "0" shows "$0"; both leave
    // the track empty.
    struct Case { const char* traded; const char* goal; double part; const char* amount; } cases[] = {
        {"500", "1000", 0.5, "$1000"}, {"1500", "1000", 1.0, "$1000"}, {"500", "", 0, "$-"}, {"500", "0", 0, "$0"}};
    for (const Case& c : cases) {
        WaitAmountProssCardView card(QRectF(0, 0, 288, 118));
        auto goal = std::make_shared<WaitAmountMoreMO>();
        goal->tradeAmount = QString::fromLatin1(c.traded);
        goal->taskTradeAmount = QString::fromLatin1(c.goal);
        card.bindMo(goal);
        // The expected width is a share of the card's own track, so the check holds if the track
        // is laid out differently.
        EXPECT_DOUBLE_EQ(card.fillWidth, card.trackRect.width() * c.part) << c.traded << "/" << c.goal;
        EXPECT_LE(card.fillWidth, card.trackRect.width());
        EXPECT_EQ(card.amountText, QString(c.amount));
    }
}

TEST(WaitAmountCard, TradeAreaAddsItsHeight)
{
    auto goal = std::make_shared<WaitAmountMoreMO>();
    goal->tradeAmount = "1";
    goal->taskTradeAmount = "2";
    WaitAmountProssCardView plain(QRectF(0, 0, 288, 118));
    plain.bindMo(goal);
    // Without the trade area the card ends 18 below the progress part.
    EXPECT_DOUBLE_EQ(plain.height(), plain.prossRect.bottom() + 18);
    WaitAmountProssCardView trade(QRectF(0, 0, 288, 118));
    trade.setNeedTrade(true);
    trade.bindMo(goal);
    // Two cards with the same goal are compared, so the difference of 12 + 33 = 45 comes from the
    // trade area alone.
    EXPECT_DOUBLE_EQ(trade.height(), plain.height() + 12 + 33);
    EXPECT_FALSE(trade.tradeBtn->isHidden());
}

// The next-step lines stand left of the trade button in every language: none runs under the button
// or out beside it, and each is drawn (the German "Nächster Schritt: $1640 handeln" ran under "Handel").
TEST(WaitAmountCard, NextStepLinesStayLeftOfTheTradeButton)
{
    const QString before = WQLanguage::curLanguage();
    for (const char* code : {"de-DE", "en-US", "fr-FR", "vi-VN", "pt-PT"}) {
        WQLanguage::setLanguage(QLatin1String(code));
        auto goal = std::make_shared<WaitAmountMoreMO>();
        goal->tradeAmount = "3360";
        goal->taskTradeAmount = "5000";
        // A long amount, to make the next-step lines as likely as possible to reach the button.
        goal->nowTradeAmount = "16400.50";
        goal->nowGetAmount = "2500";
        WaitAmountProssCardView card(QRectF(0, 0, 288, 118));
        card.setNeedTrade(true);
        card.bindMo(goal);
        card.show();
        QCoreApplication::processEvents();
        const QImage shot = card.grab().toImage();
        // The picture is in device pixels while the card's geometry is in logical points, so every
        // point is multiplied by this ratio before a pixel is read.
        const double r = shot.devicePixelRatio();
        const QRect btn = card.tradeBtn->geometry();
        // Taken at x = 10, left of the area from 18 on where the lines are looked for, and level
        // with the button, so it is plain background.
        const QColor bg = shot.pixelColor(QPoint(10, btn.center().y()) * r);
        // Tells whether a rectangle, edges included, holds a pixel unlike the background. The
        // differences of the three channels are added and must exceed 60: 20 + 20 + 20 still
        // counts as background, 21 + 20 + 20 as ink. Slight shading therefore does not count.
        auto inkIn = [&](int x0, int x1, int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const QColor c = shot.pixelColor(QPoint(x, y) * r);
                    if (std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) + std::abs(c.blue() - bg.blue()) > 60) return true;
                }
            return false;
        };
        // The bottom of a QRectF is the edge itself, so the last row inside lies one above it.
        const int top = int(card.tradeRect.top()), bottom = int(card.tradeRect.bottom()) - 1;
        // Five columns just left of the button have to stay empty, so a line must end before them.
        EXPECT_FALSE(inkIn(btn.left() - 5, btn.left() - 1, top, bottom)) << code << ": a line runs up to the button";
        // Starts two past the button and stops short of the card's right edge, so that neither
        // outline is taken for text.
        EXPECT_FALSE(inkIn(btn.right() + 2, card.width() - 3, top, bottom)) << code << ": a line shows beside the button";
        // The area is split into an upper half for the prompt and a lower one for the release.
        // Each must show ink, since a line that was not drawn at all would pass the two checks
        // above.
        const int half = int(card.tradeRect.height() / 2);
        EXPECT_TRUE(inkIn(18, btn.left() - 6, top, top + half - 1)) << code << ": the prompt is drawn";
        EXPECT_TRUE(inkIn(18, btn.left() - 6, top + half, bottom)) << code << ": the release is drawn";
        TestSupport::saveScreenshot(&card, QStringLiteral("wallet-wait-card-next-step-%1").arg(QLatin1String(code)));
    }
    WQLanguage::setLanguage(before);
}

// ---------------------------------------------------------------- the overview

TEST(WaitAmountOverview, GoalsGoTwoPerRowAndTheBoxClosesUnderWhatItShows)
{
    const QString before = WQLanguage::curLanguage();
    WQLanguage::setLanguage(QStringLiteral("en"));
    WaitAmountNorView view(QRectF(0, 0, 700, 600));
    QJsonArray goals;
    // Three goals give one full row and one started row, which covers the step to the right as
    // well as the step down.
    for (int i = 0; i < 3; ++i) goals.append(PeerPendingCash::goal(QStringLiteral("Goal %1").arg(i), "500", "1000"));
    view.setMo(summaryOf(PeerPendingCash::summary("100", "20", goals)));
    ASSERT_EQ(view.cards.size(), 3);
    // Measured from the top of the view: 42, then 66 more before the first row of goals. In a
    // programme the second part shrinks to 18, as checked further down.
    EXPECT_EQ(view.cards[0]->geometry().topLeft(), QPoint(18, 42 + 66));
    EXPECT_EQ(view.cards[1]->x(), 324);
    EXPECT_EQ(view.cards[2]->x(), 18);
    // QRect::bottom() is the last row inside the card, so + 1 gives its lower edge; the next row,
    // and likewise the end of the box, comes 18 below.
    EXPECT_EQ(view.cards[2]->y(), view.cards[0]->geometry().bottom() + 1 + 18);
    EXPECT_EQ(view.btmBGView->height(), view.cards[2]->geometry().bottom() + 1 + 18);
    EXPECT_FALSE(view.cards[0]->tradeBtn->isHidden()) << "pending cash outside a programme shows the trade area";

    // The same view takes a summary without goals, so the three cards made before must go and the
    // box must shrink.
    view.setMo(summaryOf(PeerPendingCash::summary("100", "20")));
    EXPECT_TRUE(view.cards.isEmpty());
    EXPECT_EQ(view.btmBGView->height(), 111) << "18 below the description";
    QJsonObject special = PeerPendingCash::summary("100", "20", QJsonArray{PeerPendingCash::goal("g", "1", "2")});
    // A programme id changes the layout: the tip band shows, the deposit button, the description
    // and the trade areas go, and the cards move up from 108 to 42 + 18 = 60.
    special.insert("specialWelfareId", "prog-7");
    view.setMo(summaryOf(special));
    EXPECT_TRUE(view.tipShown);
    EXPECT_TRUE(view.rechargeBtn->isHidden());
    EXPECT_TRUE(view.descRect().isNull());
    ASSERT_EQ(view.cards.size(), 1);
    EXPECT_EQ(view.cards[0]->y(), 42 + 18);
    EXPECT_TRUE(view.cards[0]->tradeBtn->isHidden());
    special.insert("itemList", QJsonArray());
    view.setMo(summaryOf(special));
    EXPECT_EQ(view.btmBGView->height(), 60) << "18 below the band";

    // With no summary the texts go back to "$-" instead of keeping the last amounts, which is also
    // what the tab shows after logout.
    view.setMo(nullptr);
    EXPECT_EQ(view.totalText, QString("$-"));
    EXPECT_EQ(view.claimableText, QString("$-"));
    EXPECT_TRUE(view.waitAmountBtn->title().contains("$-"));
    WQLanguage::setLanguage(before);
}

// The texts a button's own painting draws, with their boxes in the button (its rounded-corner
// effect, which hands the painting on as an image, set aside meanwhile).
std::vector<PlacedTextEngine::Placed> drawnBy(QWidget* w)
{
    // The effect can be missing, and it may have been off before. Its earlier state is therefore
    // remembered and put back, rather than simply switched on again.
    QGraphicsEffect* effect = w->graphicsEffect();
    const bool enabled = effect && effect->isEnabled();
    if (effect) effect->setEnabled(false);
    // This device records each text and its box instead of pixels, so titles can be compared as
    // text.
    PlacedTextDevice device(w->size());
    w->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    if (effect) effect->setEnabled(enabled);
    return device.engine.placed;
}

// The deposit button and each goal's trade button show their titles whole, inside the button, in
// every language; the deposit button keeps clear of the description and the box's right margin,
// the trade button of its card's.
TEST(WaitAmountOverview, DepositAndTradeButtonsShowTheirTitlesWholeInEveryLanguage)
{
    const QString before = WQLanguage::curLanguage();
    for (const char* code : {"en-US", "de-DE", "fr-FR", "it-IT", "es-ES", "pt-PT", "vi-VN", "zh-CN", "zh-TW"}) {
        SCOPED_TRACE(code);
        WQLanguage::setLanguage(QLatin1String(code));
        WaitAmountNorView view(QRectF(0, 0, 700, 600));
        QJsonObject summary = PeerPendingCash::summary("100", "20", QJsonArray{PeerPendingCash::goal("g", "500", "1000")});
        summary.insert("moreDesc", "Trade to release your pending cash step by step.");
        view.setMo(summaryOf(summary));
        // The buttons are asked for isVisible() below, which is false as long as the view around
        // them is not shown.
        view.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(view.cards.size(), 1);
        struct Button {
            LTPushButton* button;
            const char* key;
            // The furthest right the button may reach, in its parent's coordinates: 18 inside the
            // box for the deposit button, 18 inside the card for the trade button.
            double rightEdge;
        };
        WaitAmountProssCardView* card = view.cards[0];
        for (const Button& b : {Button{view.rechargeBtn, "LSK_11_29", view.btmBGView->width() - 18.0},
                                Button{card->tradeBtn, "LSK_2_88", card->width() - 18.0}}) {
            ASSERT_TRUE(b.button->isVisible()) << b.key;
            QString drawn;
            // One title may be drawn in several pieces, so they are joined before the comparison.
            // A shortened title would stay inside the button but differ from the full text.
            for (const auto& item : drawnBy(b.button)) {
                drawn += item.text;
                EXPECT_TRUE(QRectF(0, 0, b.button->width(), b.button->height()).contains(item.box))
                    << b.key << ": " << item.text.toStdString() << " runs out of its button";
            }
            EXPECT_EQ(drawn.toStdString(), lsk(b.key).toStdString()) << b.key;
            EXPECT_LE(b.button->geometry().right() + 1, b.rightEdge) << b.key;
        }
        // The description's rectangle is a QRectF, whose right() is the true edge, so no + 1 is
        // needed here, unlike for the buttons. At least 18 must lie between the two.
        EXPECT_LE(view.descRect().right() + 18, view.rechargeBtn->x()) << "the description runs up to the deposit button";
        // An empty description rectangle would pass the check above, so it must also have a width.
        EXPECT_GT(view.descRect().width(), 0);
        TestSupport::saveScreenshot(&view, QStringLiteral("wallet-wait-buttons-%1").arg(QLatin1String(code)));
    }
    WQLanguage::setLanguage(before);
}

TEST(WaitAmountOverview, PauseNoticeKeyKeepsOnlySafeCharacters)
{
    // Traced through: "/", the space and "?" are dropped, while letters, digits, ".", "_" and "-"
    // stay, so "../p 7/x?y_z.-" becomes "..p7xy_z.-". The user id goes in front of it, so each
    // user has a separate key.
    EXPECT_EQ(WaitAmountNorView::pauseAlertKey("u1", "../p 7/x?y_z.-"), QString("canShowLimitPauseAletkey_u1_..p7xy_z.-"));
}

// ---------------------------------------------------------------- against the broker

class PendingCash : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Clears the broker's state for pending cash, so switches set for a user and the claims
        // counted by an earlier test do not carry over.
        peer.wallet().pendingCash().reset();
        // These flags are stored per user and would outlast the test. They are removed before a
        // tab exists that could read them.
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("red_Personal_Key_") + kUser);
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("RuleWebWindowShow_") + kUser);
        logIn(kUser, QStringLiteral("tok-wait-1"));
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // The tab goes first, so that it is not there to react while the windows close and the
        // session ends.
        view.reset();
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (w) w->hideAction();
        TestSupport::spin(50);
        logOut();
        NetTest::TearDown();
    }
    // A reference to the broker's switches for this user; a summary or a claim result set here
    // applies to later requests.
    PeerPendingCash::Switches& user() { return peer.wallet().pendingCash().user(kUser); }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Makes the tab (which asks for the summary at once) and waits for the summary.
    void make()
    {
        // Stored before the tab is made, so the tab finds the flag already set. Tests that build
        // the tab themselves go without it.
        NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("RuleWebWindowShow_") + kUser);
        view = std::make_unique<WaitAmoutView>(QRectF(0, 0, 1000, 700));
        // Both conditions are needed: the record shows that a reply came, and isReq that the
        // request is finished, as reqWaitInfo() during a request would not send at once.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return view->mo != nullptr && !view->isReq; }));
    }
    // Counts requests that reached the broker in the whole test, including the one made by make().
    // The reply may still be on its way, so callers go on to wait for isReq or the record.
    bool waitForSummaries(int n) { return TestSupport::waitUntil([&] { return requestsTo(kSummary) >= n; }); }

    static inline const QString kUser = QStringLiteral("u-wait-1");
    std::unique_ptr<WaitAmoutView> view;
};

TEST_F(PendingCash, TabsFollowTheProgrammePageAndTheRedDotStaysGoneOnceOpened)
{
    make();
    EXPECT_TRUE(view->personalBtn->isHidden()) << "no programme page";
    // The history tab takes the place of the hidden programme tab: 162 here, and 324 once that tab
    // is shown.
    EXPECT_EQ(view->hisBtn->x(), 162);
    EXPECT_FALSE(view->redPointShown());

    QJsonObject s = PeerPendingCash::defaultSummary();
    // The page's address brings the tab into being; it is also what the programme view is given to
    // load.
    s.insert("specialWelfareUrl", peer.staticSiteUrl() + "news/1.html");
    s.insert("specialWelfareId", "prog-1");
    user().summary = s;
    view->reqWaitInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->mo && view->mo->showSpecialWelfare(); }));
    EXPECT_FALSE(view->personalBtn->isHidden());
    EXPECT_EQ(view->hisBtn->x(), 324);
    EXPECT_TRUE(view->redPointShown());
    EXPECT_EQ(view->personalView->url, peer.staticSiteUrl() + "news/1.html");

    // Opening the programme tab removes the dot and stores "1" under the user's key, and the next
    // summary is checked against that.
    view->btnAction(1);
    EXPECT_FALSE(view->redPointShown());
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("red_Personal_Key_") + kUser), QString("1"));
    view->reqWaitInfo();
    // The third request: one from make(), one for the programme page and this one. The reply still
    // carries the page, so without the stored flag the dot would come back.
    ASSERT_TRUE(waitForSummaries(3));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->isReq; }));
    EXPECT_FALSE(view->redPointShown());
}

TEST_F(PendingCash, TheSelectedTabsArtworkCoversItsButtonInOnePiece)
{
    make();
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        view->setSelIdx(0);
        // The picture is in device pixels, so the points below are scaled by its ratio.
        const QImage bar = view->btns.at(0)->grab().toImage();
        const double r = bar.devicePixelRatio();
        // The artwork is one tab shape as wide as the button, filled all along beside the title;
        // repeated at its own width (113 points) it left a gap of bar colour at 113 to 126.
        QList<QColor> seen;
        // The points are spread along the button, on both sides of where the gap used to be, and
        // keep off the title. Each is compared with the first, so no colour has to be named here.
        for (const QPoint p : {QPoint(81, 8), QPoint(20, 18), QPoint(118, 18), QPoint(140, 18), QPoint(118, 24)})
            seen << bar.pixelColor(p * r);
        for (qsizetype i = 1; i < seen.size(); ++i) EXPECT_EQ(seen.at(i), seen.at(0)) << (day ? "day " : "night ") << i;
        TestSupport::saveScreenshot(view->topView, day ? QStringLiteral("pending-tabs-day") : QStringLiteral("pending-tabs-night"));
    }
    DayNightThemeManager::sharedData().changeTheme(true);
}

TEST_F(PendingCash, TabTypeOneSelectsTheProgrammeOnTheFirstReplyAndAtEachShowing)
{
    QJsonObject s = PeerPendingCash::defaultSummary();
    s.insert("tabType", 1);
    // Set before make(), because the first reply is the one that picks the tab.
    user().summary = s;
    make();
    EXPECT_EQ(view->selIdx(), 1) << "first reply after creation";
    // Plays the user going back to the overview; the second summary again has tabType 1 and must
    // not move them away.
    view->setSelIdx(0);
    view->reqWaitInfo();
    ASSERT_TRUE(waitForSummaries(2));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->isReq; }));
    EXPECT_EQ(view->selIdx(), 0) << "later replies leave the user where they are";
    // Showing the tab applies the tabType of the record it already has, so the selection changes
    // without waiting for a reply.
    view->showView(true);
    EXPECT_EQ(view->selIdx(), 1) << "each showing";
    view->showView(false);
}

TEST_F(PendingCash, ATriggerDuringASummaryRequestAsksOnceMoreAfterItsReply)
{
    // The path is held before the tab is made, as the tab asks during its creation. make() cannot
    // be used here, since it waits for a reply that is being held back.
    peer.api().holdPath(kSummary, true);
    view = std::make_unique<WaitAmoutView>(QRectF(0, 0, 1000, 700));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Two pushes during one request are remembered as a single wish, not queued: the total below
    // is 2 requests, not 3.
    NotificationCenter::defaultCenter().post(NFCK_Update_RecreditModule);
    NotificationCenter::defaultCenter().post(NFCK_Update_RecreditModule);
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kSummary), 1) << "one request at a time";
    // The hold is lifted before the reply is let go; otherwise the request that follows would be
    // held as well.
    peer.api().holdPath(kSummary, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(waitForSummaries(2)) << "the push during the request gives one more";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->isReq && view->mo; }));
    // Leaves time for a surplus request to arrive, so the exact count means something.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kSummary), 2);
}

TEST_F(PendingCash, ASummaryAnsweredAfterLogoutIsDropped)
{
    make();
    peer.api().holdPath(kSummary, true);
    view->reqWaitInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // The tab clears its record on this notification at once, so the checks below need no wait.
    // The request sent before it is still unanswered.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    logOut();
    EXPECT_EQ(view->mo, nullptr);
    EXPECT_EQ(view->norView->totalText, QString("$-"));
    peer.api().holdPath(kSummary, false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // The late reply has had time to arrive. It belongs to the ended session, so neither the
    // record nor the texts may come back.
    TestSupport::spin(300);
    EXPECT_EQ(view->mo, nullptr);
    EXPECT_EQ(view->norView->totalText, QString("$-"));
}

// A failed summary is reported even while the tab is hidden (the request at start-up, a push), and
// the summary before it stays; an answer that ends the session opens no error window over the
// login window that follows.
struct FailedSummaryCase {
    const char* name;
    const char* code;   // the broker's answer
    // Whether the error window is expected for this answer.
    bool errorWindow;
};
// GoogleTest finds this function by its name and prints the case's name with it, instead of the
// bytes of the struct.
void PrintTo(const FailedSummaryCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the fixture, so each answer runs with its own login, tab and broker state.
class PendingCashFailedSummary : public PendingCash, public ::testing::WithParamInterface<FailedSummaryCase> {};

TEST_P(PendingCashFailedSummary, OpensTheErrorWindowWhileHiddenUnlessTheSessionIsLost)
{
    const FailedSummaryCase& c = GetParam();
    make();
    // The point of the test depends on this: the tab exists but has never been shown.
    ASSERT_FALSE(view->showing);
    const QString code = QString::fromLatin1(c.code);
    const QString message = QStringLiteral("The pending cash is not available now.");
    // Replaces the broker's answer after make() has received a good summary, so there is an
    // earlier record that has to survive. The handler captures its texts by value and stays valid
    // wherever it is called.
    peer.api().route(kSummary, [code, message](const ApiCall&) { return ApiReply::error(code, message); });
    WindowCenter::clearOpened();
    view->reqWaitInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->isReq; }));
    TestSupport::spin(50);

    // The window is searched for on screen as well as in the log of opened names, so a window that
    // was logged but never became visible fails the test.
    ReqFailedWindow* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ReqFailedWindow*>(w); window && window->isVisible()) shown = window;
    EXPECT_EQ(WindowCenter::openedNames().contains("ErrorReqWindow"), c.errorWindow) << WindowCenter::openedNames().join(u' ').toStdString();
    if (c.errorWindow) {
        ASSERT_NE(shown, nullptr) << "the error window is on screen";
        EXPECT_EQ(shown->errorCode, code);
        EXPECT_EQ(shown->msg, message);
        EXPECT_TRUE(shown->msgLab->text().contains(message)) << shown->msgLab->text().toStdString();
        TestSupport::saveScreenshot(shown, QStringLiteral("pending_cash_summary_failed_hidden"));
    } else {
        EXPECT_EQ(shown, nullptr);
    }
    // A failure leaves the record alone. 20 is the claimable amount that make() received.
    ASSERT_NE(view->mo, nullptr) << "the summary before the failure stays";
    EXPECT_EQ(view->mo->claimedAmount, QString("20"));
}

// "500" stands for an ordinary failure; the other two codes end the session and must stay silent
// here. The last argument builds the test names, which have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, PendingCashFailedSummary,
                         ::testing::Values(FailedSummaryCase{"server_error", "500", true},
                                           FailedSummaryCase{"session_expired", "00019", false},
                                           FailedSummaryCase{"logged_in_elsewhere", "00020", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendingCash, AClaimSendsOnceAndEndsWithTheSummaryItTriggers)
{
    make();
    ASSERT_EQ(view->mo->claimedAmount, QString("20"));
    const int summaries = requestsTo(kSummary);
    // The second press comes before the first has been answered and must be dropped; the broker
    // counts one claim below.
    view->norView->waitReciveAction();
    view->norView->waitReciveAction();
    EXPECT_TRUE(view->norView->claimBusy());
    // The claim counts as busy until the summary it triggers has arrived, not just until its own
    // reply. That is why the amounts can be read right after this wait.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->norView->claimBusy(); }));
    EXPECT_EQ(peer.wallet().pendingCash().claims(), 1);
    EXPECT_GT(requestsTo(kSummary), summaries);
    EXPECT_EQ(view->mo->claimedAmount, QString("0")) << "the next summary shows the claim";
    EXPECT_EQ(view->norView->claimableText, QString("$0"));

    user().claim = PeerPendingCash::Claim::Fail;
    // The successful claim left 0 to claim, which would give a tip and send nothing. A new default
    // summary makes a claim possible again, so that the failure is really reached.
    QJsonObject s = PeerPendingCash::defaultSummary();
    user().summary = s;
    view->reqWaitInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->isReq && view->mo && view->mo->canClaimed(); }));
    WindowCenter::clearOpened();
    view->norView->waitReciveAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->norView->claimBusy(); }));
    // The failed claim is counted too: it was sent and refused, and the button is free again
    // afterwards.
    EXPECT_EQ(peer.wallet().pendingCash().claims(), 2);
    EXPECT_TRUE(WindowCenter::openedNames().contains("ErrorReqWindow"));
}

TEST_F(PendingCash, ClaimingLessThanADollarTipsAndSendsNothing)
{
    user().summary = PeerPendingCash::summary("10", "0.5");
    make();
    EXPECT_EQ(view->norView->claimableText, QString("$0.5"));
    EXPECT_TRUE(view->norView->waitAmountBtn->title().contains("$0.5"));
    view->norView->waitReciveAction();
    // The tip is up as soon as the call returns, since no request is involved. The pause that
    // follows is there for the claim that must not arrive.
    EXPECT_EQ(tipText(), lsk("LSK_18_10"));
    TestSupport::spin(100);
    EXPECT_EQ(peer.wallet().pendingCash().claims(), 0);
}

TEST_F(PendingCash, HistoryPagesAdvanceOnRowsAndAReloadDropsPagesInFlight)
{
    // Rows the broker has for the three lists: more than one page of 20 in the first two, nothing
    // in the third.
    user().records = {25, 23, 0};
    make();
    WaitAmountHisView* his = view->hisView;
    his->loadData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReq(0) && !his->isReq(1) && !his->isReq(2); }));
    EXPECT_EQ(his->listOf(0).size(), 20);
    // This is the number of the page to ask for next, so it is 2 after the first 20 rows.
    EXPECT_EQ(his->pageOf(0), 2);
    EXPECT_EQ(his->listOf(1).size(), 20);
    EXPECT_EQ(his->listOf(2).size(), 0);
    EXPECT_EQ(his->pageOf(2), 1) << "an empty page leaves the page number";
    // Page 2 brings the remaining 5 rows, which makes 25 and moves the number to 3. The request
    // after it finds page 3 empty and changes neither the rows nor the number.
    his->reqWaitRecordWithType(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReq(0); }));
    EXPECT_EQ(his->listOf(0).size(), 25);
    his->reqWaitRecordWithType(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReq(0); }));
    EXPECT_EQ(his->listOf(0).size(), 25);
    EXPECT_EQ(his->pageOf(0), 3);

    // A page in flight when the lists reload belongs to the old generation.
    peer.api().holdPath(kRecords, true);
    // The number of replies held so far is also the index the next one will get, which is what
    // releaseHeld() is given further down.
    const int held = peer.api().heldCount();
    his->reqWaitRecordWithType(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == held + 1; }));
    // New requests pass again while the old page 2 stays held, so the reload is answered first and
    // the old page arrives last.
    peer.api().holdPath(kRecords, false);
    his->loadData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReq(0) && !his->isReq(1) && !his->isReq(2); }));
    ASSERT_TRUE(peer.api().releaseHeld(held));
    TestSupport::spin(300);
    // Appending the late page would have given 23 rows and moved the number to 3.
    EXPECT_EQ(his->listOf(1).size(), 20) << "the late page 2 is not appended";
    EXPECT_EQ(his->pageOf(1), 2);

    NotificationCenter::defaultCenter().post(NFCK_Logout);
    logOut();
    // Lists and the view showing them are emptied on logout, so the next user does not see these
    // rows.
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(his->listOf(t).isEmpty()) << t;
    EXPECT_TRUE(his->incomeView->list.isEmpty());
}

TEST_F(PendingCash, TheEndOfAListAsksForMoreAfterHalfASecondOfQuiet)
{
    // Exactly two full pages, so the list still has something to load at the end of the first.
    user().records = {40, 0, 0};
    make();
    WaitAmountHisView* his = view->hisView;
    // The history has to be shown and selected for its table to be laid out and have a range to
    // scroll.
    view->show();
    view->setSelIdx(2);
    his->loadData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReq(0) && his->listOf(0).size() == 20; }));
    WaitRecordView* list = his->incomeView;
    const int before = requestsTo(kRecords);
    // Setting a scroll bar to the value it already has emits no signal, so the check of the
    // visible part is called by hand here. The jump to the end below changes the value and sets it
    // off by itself.
    list->table->verticalScrollBar()->setValue(0);
    list->visibleRectChanged();
    EXPECT_FALSE(list->loadMorePending()) << "the end is not in sight";
    list->table->verticalScrollBar()->setValue(list->table->verticalScrollBar()->maximum());
    EXPECT_TRUE(list->loadMorePending());
    EXPECT_EQ(requestsTo(kRecords), before) << "nothing before the quiet";
    // The pending request goes out after the quiet time without further help, and the second 20
    // rows are added to the first.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return his->listOf(0).size() == 40; }));
    EXPECT_EQ(his->pageOf(0), 3);
}

TEST_F(PendingCash, AGoalWithoutALinkOpensTheOrderWindowOnTheDefaultProduct)
{
    WaitAmountProssCardView card(QRectF(0, 0, 288, 118));
    card.setNeedTrade(true);
    // An empty goal has no link, so the press falls back to the order window instead of following
    // one.
    card.bindMo(std::make_shared<WaitAmountMoreMO>());
    card.tradeBtn->sendAction();
    bool found = false;
    // Searches the log instead of expecting a single entry, as other windows may have been opened
    // too; the code passed to the order window is what counts.
    for (const auto& o : WindowCenter::opened())
        if (o.name == QStringLiteral("OrderWindow")) found = o.args.value("code").toString() == QStringLiteral("XAUUSD");
    EXPECT_TRUE(found) << WindowCenter::openedNames().join(',').toStdString();
}

TEST_F(PendingCash, RowsShowTheirAmountByList)
{
    WaitRecordCell income;
    income.resize(300, 72);
    auto record = WaitRecordMO::objWithDict(QVariantMap{{"amount", "3"}});
    // The type is set before the data is bound, so the cell knows its list when it works out the
    // amount, colour and position.
    income.type = 0;
    income.bindData(record);
    EXPECT_EQ(income.amount, QString("+$3"));
    // The record has no title, and a dash takes its place.
    EXPECT_EQ(income.title, QString("-"));
    EXPECT_EQ(income.amountColor(), DayNightThemeManager::sharedData().Green_Title());
    EXPECT_DOUBLE_EQ(income.amountRect().y(), 27);
    WaitRecordCell expired;
    expired.resize(300, 72);
    expired.type = 2;
    expired.bindData(record);
    EXPECT_EQ(expired.amountColor(), DayNightThemeManager::sharedData().Medium_Title());
    // In the expired list the amount sits 12 higher than in the income list, 15 against 27, and
    // the row carries a status text as well.
    EXPECT_DOUBLE_EQ(expired.amountRect().y(), 15);
    EXPECT_EQ(expired.status, lsk("LSK_18_7"));
}

TEST_F(PendingCash, Screenshots)
{
    // One goal half reached, one beyond its target and with a link, and one without numbers, so
    // the picture shows a part-filled, a full and an empty track.
    QJsonArray goals;
    goals.append(PeerPendingCash::goal("Trade $1,000", "500", "1000"));
    goals.append(PeerPendingCash::goal("Trade $5,000", "1500", "1000", "qorvexvantro://cashin"));
    goals.append(PeerPendingCash::goal("Trade $10,000", "", ""));
    user().summary = PeerPendingCash::summary("120.5", "20", goals);
    make();
    view->showView(true);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        view->changeThemeColor();
        view->setSelIdx(0);
        TestSupport::spin(100);
        TestSupport::saveScreenshot(view.get(), day ? QStringLiteral("wallet-wait-overview-day") : QStringLiteral("wallet-wait-overview-night"));
        view->setSelIdx(2);
        // An idle list alone would also be true before a request has started, so rows are required
        // as well.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->hisView->isReq(0) && !view->hisView->listOf(0).isEmpty(); }));
        TestSupport::spin(100);
        TestSupport::saveScreenshot(view.get(), day ? QStringLiteral("wallet-wait-history-day") : QStringLiteral("wallet-wait-history-night"));
    }
    QJsonObject special = PeerPendingCash::summary("80", "0.5", QJsonArray{goals[0]});
    special.insert("specialWelfareId", "prog-9");
    // Given straight to the overview, past the broker, so the tab's own record stays the earlier
    // one.
    view->norView->setMo(summaryOf(special));
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        view->changeThemeColor();
        view->setSelIdx(0);
        TestSupport::spin(100);
        TestSupport::saveScreenshot(view.get(), day ? QStringLiteral("wallet-wait-special-day") : QStringLiteral("wallet-wait-special-night"));
    }
    DayNightThemeManager::sharedData().setIsDay(true);
    view->showView(false);
}

// ---------------------------------------------------------------- the after-login pop-up

TEST_F(PendingCash, TheAfterLoginPopUpShowsOncePerUserAndOpensTheTab)
{
    QWidget main;
    main.resize(900, 600);
    // The flag is stored and could be left from an earlier run, in which case the pop-up would not
    // show at all.
    NSUserDefaults_LT::lt_removeObjFoKey(WaitLoginAlertView::flagKey());
    ASSERT_TRUE(WaitLoginAlertView::canShow());
    WaitLoginAlertView* alert = WaitLoginAlertView::showWithMo({{"type", "1"}}, &main);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->geometry(), main.rect()) << "it covers the whole content";
    EXPECT_TRUE(alert->message.string().contains("$")) << "no amount: the dollar sign alone";
    EXPECT_EQ(alert->contentView->height(), 255);
    // Showing the pop-up has already set the flag, before any button is pressed.
    EXPECT_FALSE(WaitLoginAlertView::canShow());
    EXPECT_EQ(WaitLoginAlertView::showWithMo({{"type", "1"}}, &main), nullptr) << "once per user";

    bool opened = false;
    // Bound to main, which allows it to be removed by that object at the end. The callback writes
    // to a local variable and must not be called after the test.
    NotificationCenter::defaultCenter().addObserver(&main, NFCK_ShowWaitAmoutView, [&opened](const Notification&) { opened = true; });
    // The member function refills the pop-up that is open, so the once-per-user flag does not
    // stand in the way.
    alert->showWithMo(QVariantMap{{"sendAmount", 30}});
    EXPECT_TRUE(alert->message.string().contains("$30")) << alert->message.string().toStdString();
    // The press releases the pop-up, after which the plain pointer may dangle; the checks go
    // through this one.
    const QPointer<WaitLoginAlertView> watched(alert);
    alert->lookBtn->sendAction();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(watched.isNull() || watched->isHidden());
    // The release is deferred, so it is carried out here before the pointer is expected to be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "released";

    // Another user sees it once; a long message grows the panel and moves the buttons.
    logIn(QStringLiteral("u-wait-2"), QStringLiteral("tok-wait-2"));
    // The key is asked for again after the login, so it is the one that applies to the second
    // user.
    NSUserDefaults_LT::lt_removeObjFoKey(WaitLoginAlertView::flagKey());
    // 60 repeats of six characters make an amount of 360, enough to wrap over many lines and push
    // the panel beyond its usual 255.
    alert = WaitLoginAlertView::showWithMo({{"type", "1"}, {"sendAmount", QStringLiteral("12345 ").repeated(60)}}, &main);
    ASSERT_NE(alert, nullptr);
    EXPECT_GT(alert->contentView->height(), 255);
    // The buttons move down with the panel and keep 24 between them and its lower edge.
    EXPECT_EQ(alert->lookBtn->geometry().bottom() + 1, alert->contentView->height() - 24);
    alert->laterAction();
    NotificationCenter::defaultCenter().removeObserver(&main);
}

TEST_F(PendingCash, PopUpScreenshots)
{
    QWidget main;
    main.resize(700, 500);
    NSUserDefaults_LT::lt_removeObjFoKey(WaitLoginAlertView::flagKey());
    WaitLoginAlertView* alert = WaitLoginAlertView::showWithMo({{"type", "1"}, {"sendAmount", "30"}}, &main);
    ASSERT_NE(alert, nullptr);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        // The pop-up covers main, so main gets the theme's background first and the picture shows
        // the pop-up over a fitting colour.
        NSView_SaveImg::setLt_bgColor(&main, DayNightThemeManager::sharedData().Top_BG());
        alert->changeThemeColor();
        TestSupport::saveScreenshot(&main, day ? QStringLiteral("wallet-wait-popup-day") : QStringLiteral("wallet-wait-popup-night"));
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
