// The settings window against the broker: showing its panes changes nothing and sends nothing; a
// click on a row stores its switch and sends one record; the P/L choice follows the server's answer;
// language and theme changes repaint it at once.
#include "foundation/Shorthands.h"
#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/PixelContrast.h"
#include "support/TextFit.h"

#include "NssTrust.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/DefaultsStore.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "settings/AboutAppWindow.h"
#include "settings/SettingConfirmView.h"
#include "settings/SettingWindow.h"
#include "shell/LeftItemView.h"
#include "support/TestSupport.h"
#include "ui/ChooseStringView.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQIconTitleView.h"
#include "ui/WQLabel.h"
#include "web/BaseWebView.h"
#include "web/WebWindow.h"

#include <QPointer>
#include <QUrlQuery>

namespace {

// A label shows `text`, a text of the tables, and draws it whole inside itself.
void expectShownWhole(WQLabel* lab, const QString& text)
{
    // Comes first, because if a lookup hands back the key itself, the label and the expected text
    // would still agree with each other.
    EXPECT_FALSE(text.contains(QStringLiteral("LSK_"))) << "the table has the key";
    EXPECT_EQ(lab->text(), text);
    QString drawn;
    // The pieces really drawn are collected in order and each must end inside the label. Half a
    // point is allowed for fractional text positions.
    for (const PlacedTextEngine::Placed& p : PixelContrast::drawnBy(lab)) {
        drawn += p.text;
        EXPECT_LE(p.box.right(), lab->width() + 0.5) << p.text.toStdString();
        EXPECT_LE(p.box.bottom(), lab->height() + 0.5) << p.text.toStdString();
    }
    // Spaces are left out on both sides, as one at a line break need not be drawn. A shortened
    // text still differs.
    EXPECT_EQ(drawn.remove(u' '), QString(text).remove(u' ')) << "drawn whole";
}

// The requests of the Trade pane: this one reports a one-click change with openType and mode, the
// next one the net or gross choice as profitOption.
const QString kRecord = QStringLiteral("api/trade/insert/one/click/trade/record");
const QString kSetup = QStringLiteral("api/trade/update/trade/setup");


// Each test starts with the plain main window as key window, user u77 logged in, the old trade
// mode and no other window open. The window pointer is filled by open(), so tests call open() or
// openTrade() before they use it.
class SettingWindowTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(NssTrust::importCa(peer.caFile()));
        main.resize(1000, 700);
        main.show();
        LTPublicData::sharedData().keyWindow = &main;
        // The mode lives in the shared hub and decides which notice and which texts appear, so it
        // is fixed here and again in TearDown.
        LTPublicData::sharedData().isNewTradeMode = false;
        logIn(QStringLiteral("u77"), QStringLiteral("tt-77"));
        closeAll();
    }
    // Windows an earlier test left open (an error window, a page) would stand in front.
    static void closeAll()
    {
        // A copy, so that windows leaving winArr as they close do not upset the loop.
        const auto open = LTPublicData::sharedData().winArr;
        for (const auto& w : open)
            if (w && w->showing) w->hideAction();
        TestSupport::spin(0);
    }
    void TearDown() override
    {
        // The sheet goes first, while the window it lies in is still open and in front, where
        // getTipWindow can find it.
        if (SettingConfirmView* sheet = SettingConfirmView::getTipWindow()) sheet->hideAction();
        closeAll();
        LTPublicData::sharedData().keyWindow = nullptr;
        LTPublicData::sharedData().isNewTradeMode = false;
        // TearDown also runs after a failed assertion, so a test that stops at night does not hand
        // the dark theme to the next one.
        DayNightThemeManager::sharedData().setIsDay(true);
        NetTest::TearDown();
    }

    SettingWindow* open()
    {
        // Kept in a QPointer, which turns null when the window is deleted, so a test can close the
        // window and open another.
        window = SettingWindow::showView();
        return window;
    }
    void openTrade()
    {
        open();
        // 11 is the tag of the Trade tab and 10 that of the General tab. A failed assertion here
        // leaves only this helper, and the calling test goes on.
        window->tradeItem->tapAction(11);
        ASSERT_NE(window->tradeSettingView, nullptr);
    }
    qsizetype records() { return peer.api().requestsTo(kRecord).size(); }
    QJsonObject lastRecord() const { return lastParams(peer, kRecord); }
    // Every earlier request has reached the broker once a later one has.
    void settle()
    {
        // The region question goes to another path, so waiting for it does not add to the number
        // of records being checked.
        const qsizetype before = peer.api().requestsTo(QStringLiteral("api/dict/is/uk")).size();
        LTPublicData::sharedData().reqIsUK();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(QStringLiteral("api/dict/is/uk")).size() > before; }));
    }
    // Both halves are looked at, so a pair with both rows or neither row selected fails whichever
    // way round it is asked.
    static bool selected(WQIconTitleView* yes, WQIconTitleView* no) { return yes->isSelect && !no->isSelect; }

    QWidget main;
    QPointer<SettingWindow> window;
};

TEST_F(SettingWindowTest, OneWindowOfItsSizeWithTheTradeTabOnlyForALoggedInUser)
{
    SettingWindow* w = open();
    EXPECT_EQ(w->size(), QSize(660, 513));
    EXPECT_EQ(w->tabbarView->width(), 102);
    EXPECT_EQ(w->centerTitle, lsk("LSK_5_43"));
    EXPECT_EQ(w->parentWindow(), &main) << "a transient child of the main window";
    EXPECT_TRUE(w->tradeItem->isVisibleTo(w));
    EXPECT_EQ(SettingWindow::showView(), w) << "a second opening shows the same window";
    EXPECT_EQ(w->curIdx, 0);

    w->hideAction();
    TestSupport::spin(0);
    // The search goes by the window's string tag, which must no longer lead to the closed window
    // once pending events have run.
    EXPECT_EQ(LTPublicData::sharedData().windowWithStringTag(QStringLiteral("SettingWindow")), nullptr)
        << "a closed settings window is not found again";
    logOut();
    open();
    EXPECT_FALSE(window->tradeItem->isVisibleTo(window));
    // Calls the tab action directly, as the hidden item cannot be clicked: the pane has to be
    // refused by the action too.
    window->tapTabrItemAction(11);
    EXPECT_EQ(window->tradeSettingView, nullptr) << "no Trade pane for nobody";
}

// Showing a pane, opening the Trade tab again and again and the notice's answer arriving from
// elsewhere only select rows: nothing is stored and no record goes out.
TEST_F(SettingWindowTest, ViewingTheTradeTabStoresNothingAndSendsNoRecord)
{
    // The quick switch is stored and the normal one is not, so the two pairs below must show
    // opposite sides.
    SettingWindow::setYjjy_kj(true);
    // The value "1" under "option" offers the quick tab, and the quick section of the Trade pane
    // appears with it.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
    for (int i = 0; i < 3; ++i) {
        openTrade();
        window->tapTabrItemAction(10);
        window->tapTabrItemAction(11);
    }
    EXPECT_TRUE(selected(window->jdBtn_R, window->jdBtn_L)) << "normal entry confirms first";
    EXPECT_TRUE(selected(window->kjBtn_L, window->kjBtn_R)) << "quick one-click as stored";
    // Posted by the test itself, so that the row changes without a click and without a write to
    // the store.
    NotificationCenter::defaultCenter().post(NFCK_SetYjjy_jd, QVariant(true));
    EXPECT_TRUE(selected(window->jdBtn_L, window->jdBtn_R)) << "the notification selects the row";
    // A stray record could still be on its way, and a count taken at once would miss it.
    settle();
    EXPECT_EQ(records(), 0);
    // Asks the store itself, because yjjy_jd() is false both for a stored "1" and for nothing
    // stored.
    EXPECT_FALSE(DefaultsStore::shared().value(SettingWindow::Key_YJJY_JD()).isValid()) << "nothing stored for the normal entry";
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
}

// The first switch to one-click shows the notice and keeps the confirm-first row until it is
// answered; the answer stores the switch and sends one record.
TEST_F(SettingWindowTest, FirstSwitchToOneClickWaitsForTheNoticesAnswer)
{
    struct Case {
        const char* name;
        bool newMode;
        bool quick;
        // The answer is a pointer to a member function, so one loop can run confirm, cancel and
        // close.
        void (SettingConfirmView::*answer)();
        int openType;
        int mode;
        int noticeType;
    };
    // Only confirm gives openType 1. The mode sent is 0 for the normal entry in the old trade
    // mode, 2 in the new one and 1 for quick. In the second row, for example, closing the notice
    // of type 2 sends openType 0 with mode 2.
    const Case cases[] = {
        {"normal, old mode, confirm", false, false, &SettingConfirmView::sureAction_, 1, 0, 0},
        {"normal, new mode, close", true, false, &SettingConfirmView::closeAction, 0, 2, 2},
        {"normal, old mode, cancel", false, false, &SettingConfirmView::cancelAction_, 0, 0, 0},
        {"quick, confirm", false, true, &SettingConfirmView::sureAction_, 1, 1, 1},
        {"quick, close", false, true, &SettingConfirmView::closeAction, 0, 1, 1},
    };
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the mark is cleared, because the normal notice keeps one mark for each trade
        // mode.
        LTPublicData::sharedData().isNewTradeMode = c.newMode;
        if (c.quick) SettingWindow::setShowed_yjjy_kj(false);
        else SettingWindow::setShowed_yjjy_jd(false);
        openTrade();
        WQIconTitleView* on = c.quick ? window->kjBtn_L : window->jdBtn_L;
        WQIconTitleView* off = c.quick ? window->kjBtn_R : window->jdBtn_R;
        // Starting from confirm-first sends a record of its own: wait for it, since requests on
        // separate connections need not reach the broker in the order they were sent.
        const qsizetype start = records();
        if (c.quick) window->setIsOpen_kj(false);
        else window->setIsOpen_jd(false);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return records() == start + 1; }));
        // Counted after the record of the set-up has arrived, so that only records sent from the
        // click onward raise it.
        const qsizetype before = records();

        // Clicks the button inside the row, the way a person does, and not the setter used above.
        on->bgBtn->click();
        EXPECT_TRUE(selected(off, on)) << "the confirm-first row stays until the answer";
        SettingConfirmView* sheet = SettingConfirmView::getTipWindow();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(int(sheet->typ), c.noticeType);
        // Gives a record sent too early time to reach the broker before the count is compared.
        settle();
        EXPECT_EQ(records(), before) << "nothing sent before the answer";

        (sheet->*c.answer)();
        const bool oneClick = c.openType == 1;
        EXPECT_EQ(on->isSelect, oneClick);
        EXPECT_EQ(off->isSelect, !oneClick);
        EXPECT_EQ(c.quick ? SettingWindow::yjjy_kj() : SettingWindow::yjjy_jd(), oneClick);
        // The wait ends at the first record. The settle after it leaves time for a second one,
        // which would then break the count.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return records() == before + 1; }));
        settle();
        EXPECT_EQ(records(), before + 1) << "one record per answer";
        // A number is expected, so true or false in its place would not match.
        EXPECT_EQ(lastRecord().value(QStringLiteral("openType")), QJsonValue(c.openType));
        EXPECT_EQ(lastRecord().value(QStringLiteral("mode")), QJsonValue(c.mode));
    }
    // With the notice shown once, a click switches at once with one record.
    const qsizetype before = records();
    // The last rounds left the old trade mode on, its normal notice already shown and the normal
    // entry on confirm-first, so this click is a real change with nothing left to ask.
    window->jdBtn_L->bgBtn->click();
    EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr);
    EXPECT_TRUE(SettingWindow::yjjy_jd());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return records() == before + 1; }));
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
}

TEST_F(SettingWindowTest, TheNoticeOverTheSettingsWindowBlocksTheMainWindowToo)
{
    openTrade();
    window->jdBtn_L->bgBtn->click();
    SettingConfirmView* sheet = SettingConfirmView::getTipWindow();
    ASSERT_NE(sheet, nullptr);
    // The sheet belongs to the settings window it was asked from, while a second cover lies over
    // the content of the main window.
    EXPECT_EQ(sheet->parentWidget(), LTPublicData::contentViewOf(window));
    ASSERT_TRUE(sheet->clearBgBtn2);
    EXPECT_EQ(sheet->clearBgBtn2->parentWidget(), LTPublicData::contentViewOf(&main));
    EXPECT_TRUE(sheet->clearBgBtn2->isVisible());
    // The cover has to fill the whole content, or the strip left free would still take clicks.
    EXPECT_EQ(sheet->clearBgBtn2->geometry(), LTPublicData::contentViewOf(&main)->rect());
    // Neither cover may dismiss the notice, whichever window is clicked.
    sheet->clearBgBtn2->click();
    sheet->clearBgBtn->click();
    EXPECT_TRUE(sheet->showing) << "clicks beside the card do nothing";
    // The page is waited for so that the picture shows its text.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet->msgLab->isVisibleTo(sheet); }, 20000)) << "the terms page loads";
    TestSupport::spin(300);
    TestSupport::saveScreenshot(window, QStringLiteral("settings_notice_over_settings"));
    sheet->closeAction();
    // Closing counts as a refusal, so one-click stays off.
    EXPECT_FALSE(SettingWindow::yjjy_jd());
}

// A notice lying in a window that is no longer in front is reached through NFCK_Shut_SettingConfirmView.
TEST_F(SettingWindowTest, ShutWindowReachesANoticeBehindTheFrontWindow)
{
    // All three actions raise the same counter, so 0 at the end proves that none of them ran.
    int actions = 0;
    QPointer<SettingConfirmView> behind = SettingConfirmView::alertTitle(1, [&] { ++actions; }, [&] { ++actions; }, [&] { ++actions; });
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->parentWidget(), LTPublicData::contentViewOf(&main));
    // The settings window comes to the front, and getTipWindow then looks there and no longer in
    // the main window.
    open();
    EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr) << "none in the settings window";
    SettingConfirmView::shutWindow();
    TestSupport::spin(0);
    // The sheet may be deleted or merely hidden at this point, and either will do.
    EXPECT_TRUE(!behind || !behind->showing);
    EXPECT_EQ(actions, 0) << "shutting runs none of the actions";
}

TEST_F(SettingWindowTest, NetOrGrossFollowsTheServersAnswer)
{
    openTrade();
    auto& hub = LTPublicData::sharedData();
    EXPECT_TRUE(selected(window->floatingPLBtn, window->netPLBtn)) << "gross on a fresh install";

    // Net: the choice holds at once and the server is told "2"; gross: "1".
    struct Case { WQIconTitleView* row; bool net; const char* option; };
    // Net comes first because gross is the state at the start, so each round is a real change.
    for (const Case& c : {Case{window->netPLBtn, true, "2"}, Case{window->floatingPLBtn, false, "1"}}) {
        const qsizetype before = peer.api().requestsTo(kSetup).size();
        c.row->bgBtn->click();
        // Read before the server has answered: the row, the stored value and the hub all change
        // with the click.
        EXPECT_EQ(window->isNet, c.net);
        EXPECT_EQ(SettingWindow::isNetValue(), c.net);
        EXPECT_EQ(hub.isNet, c.net);
        // Both conditions are needed: the request must have reached the broker and its answer must
        // have been dealt with, or the next click would fall into the busy time.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(kSetup).size() == before + 1 && !window->plRequestBusy(); }));
        EXPECT_EQ(lastParams(peer, kSetup).value(QStringLiteral("profitOption")).toString(), QLatin1String(c.option));
        EXPECT_EQ(SettingWindow::isNetValue(), c.net) << "a success keeps it";
    }

    // While the request is in flight the pair ignores clicks; a refusal puts everything back.
    peer.api().route(kSetup, [](const ApiCall&) { return ApiReply::error(QStringLiteral("10002"), QStringLiteral("not now")); });
    // With the path held, the broker takes the request but keeps back the answer, which gives the
    // test a lasting moment in flight.
    peer.api().holdPath(kSetup, true);
    auto& centre = NotificationCenter::defaultCenter();
    window->netPLBtn->bgBtn->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // This would choose gross. Since the pair is busy, net has to stay selected and stored.
    window->floatingPLBtn->bgBtn->click();
    EXPECT_TRUE(selected(window->netPLBtn, window->floatingPLBtn)) << "a click meanwhile changes nothing";
    EXPECT_TRUE(SettingWindow::isNetValue());
    // Recording begins only now, so the notification found below comes from the refusal and not
    // from the click.
    centre.setRecording(true);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !window->plRequestBusy(); }));
    // The choice returns to gross, which is what was in force before the refused click.
    EXPECT_TRUE(selected(window->floatingPLBtn, window->netPLBtn));
    EXPECT_FALSE(SettingWindow::isNetValue());
    EXPECT_FALSE(hub.isNet);
    EXPECT_TRUE(centre.recordedNames().contains(QString(NFCK_UpdatePLValue))) << "the P/L views redraw";
    centre.setRecording(false);
    peer.api().holdPath(kSetup, false);
    // Two clicks in the loop and the one refused make 3. The click made while busy must have sent
    // nothing.
    EXPECT_EQ(peer.api().requestsTo(kSetup).size(), 3) << "one request per accepted click";
}

TEST_F(SettingWindowTest, GeneralRowsStoreAndAnnounceTheirChoice)
{
    open();
    auto& centre = NotificationCenter::defaultCenter();
    EXPECT_TRUE(selected(window->greenUpBtn, window->redUpBtn)) << "green up on a fresh install";
    centre.setRecording(true);
    window->redUpBtn->bgBtn->click();
    EXPECT_TRUE(SettingWindow::redUpValue());
    EXPECT_TRUE(selected(window->redUpBtn, window->greenUpBtn));
    // The colour choice is announced as a theme change, which is how open views learn that they
    // have to repaint.
    EXPECT_TRUE(centre.recordedNames().contains(QString(NFCK_ThemeChage)));
    window->greenUpBtn->bgBtn->click();
    EXPECT_FALSE(SettingWindow::redUpValue());

    // Night: every radio row, the language arrow and the other open windows take the night look.
    QPointer<AboutAppWindow> about = AboutAppWindow::showView();
    // The about window was opened before this click, so it is among the windows that live through
    // the change.
    window->themeNightBtn->bgBtn->click();
    EXPECT_FALSE(DayNightThemeManager::sharedData().isDay());
    EXPECT_TRUE(selected(window->themeNightBtn, window->themeDayBtn));
    // The night pictures carry the prefix B_. Comparing with the resource itself shows that the
    // row really took the other picture.
    EXPECT_EQ(window->redUpBtn->rightNorImg, Resources::image(QStringLiteral("B_P_CBox_Circle"), 2));
    EXPECT_EQ(window->themeNightBtn->rightSelImg, Resources::image(QStringLiteral("B_P_CBox_Circle1"), 2));
    EXPECT_NE(window->languageBtn->rightNorImg, Resources::image(QStringLiteral("DL_Down_Black"), 2)) << "tinted at night";
    window->themeDayBtn->bgBtn->click();
    EXPECT_TRUE(DayNightThemeManager::sharedData().isDay());
    // Back in daylight the plain picture returns, so the change works in both directions within
    // one window.
    EXPECT_EQ(window->redUpBtn->rightNorImg, Resources::image(QStringLiteral("P_CBox_Circle"), 2));
    centre.setRecording(false);
    if (about) about->hideAction();
}

TEST_F(SettingWindowTest, ALanguageChosenInTheListRetitlesTheOpenWindows)
{
    open();
    QPointer<AboutAppWindow> about = AboutAppWindow::showView();
    window->languageBtn->bgBtn->click();
    ASSERT_TRUE(window->chooseView && window->chooseView->isVisibleTo(window));
    EXPECT_TRUE(window->hideChooseBG->isVisibleTo(window));
    // The list is an optional, and value_or turns one that was never set into an empty list, which
    // fails the comparison.
    ASSERT_EQ(window->chooseView->list.value_or(QStringList()), WQLanguage::locLanguagesNames());
    EXPECT_EQ(window->languageNames.size(), 9);
    // The cover around the list takes the click beside it and closes the list without choosing.
    window->hideChooseBG->click();
    EXPECT_FALSE(window->chooseView->isVisibleTo(window)) << "a click beside the list closes it";

    // Codes and names are parallel lists, so the position found among the codes is also the row in
    // the list of names.
    const qsizetype de = WQLanguage::locLanguagesCodes().indexOf(QStringLiteral("de-DE"));
    ASSERT_GE(de, 0);
    window->languageBtn->bgBtn->click();
    window->chooseView->tapCellWithRow(de);
    EXPECT_EQ(WQLanguage::curLanguage(), QStringLiteral("de-DE"));
    EXPECT_FALSE(window->chooseView->isVisibleTo(window));
    EXPECT_EQ(window->languageBtn->title, WQLanguage::locLanguagesNames().at(de));
    // Written out in German and not looked up, because a lookup that stayed English would agree
    // with a window that stayed English.
    EXPECT_EQ(window->centerTitle, QStringLiteral("Einstellungen"));
    EXPECT_EQ(window->commenItem->title(), QStringLiteral("Allgemein"));
    EXPECT_EQ(window->themeDayBtn->title, QStringLiteral("Helles Design"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // setLanguage is followed by the notification, on which the open windows take their titles
    // again. The language is shared, so English must be back for the next test.
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    EXPECT_EQ(window->centerTitle, lsk("LSK_5_43"));
    if (about) about->hideAction();
}

TEST_F(SettingWindowTest, TheQuickSectionShowsOnlyWhileTheQuickTabIsOffered)
{
    for (const bool offered : {false, true}) {
        // Set before the window opens, as the pane is laid out according to it.
        NSUserDefaults_LT::lt_setObj(offered ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("option"));
        openTrade();
        EXPECT_EQ(window->kjBtn_L->isVisibleTo(window), offered);
        EXPECT_EQ(window->kj_TipLab->isVisibleTo(window), offered);
        // The P/L section follows the quick texts when they are there and the normal ones
        // otherwise, so no gap is left for a hidden section.
        const double above = offered ? window->kj_descLab_L->geometry().bottom() : window->jd_descLab_L->geometry().bottom();
        // QRect::bottom() is the last row inside, one less than top plus height. A label ending at
        // 199 with a gap of 16 puts the next top at 216, while 199 + 16 is 215; the tolerance of
        // 1.5 covers that one.
        EXPECT_NEAR(window->plTipLab->geometry().top(), above + 16, 1.5) << "the P/L section follows the section above it";
        // With equal heights, the bottom of the left column also stands for the right one.
        EXPECT_EQ(window->jd_descLab_L->height(), window->jd_descLab_R->height());
        // Closed after each round, because showView would otherwise bring back the window built
        // for the other value.
        window->hideAction();
        TestSupport::spin(0);
    }
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
}

TEST_F(SettingWindowTest, TheTipIconsOpenTheExplanationPageOnePerAddress)
{
    openTrade();
    window->jd_TipLab->click();
    // The fixture set the old trade mode, type 0, whose page carries mode 2, as in the notice.
    const QString oldMode = SettingWindow::explanationUrl(0);
    EXPECT_EQ(QUrlQuery(QUrl(oldMode)).queryItemValue(QStringLiteral("mode")), QStringLiteral("2"));
    // The address itself is the tag of the page window, and so one address leads to one window.
    QPointer<WebWindow> page = qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(oldMode));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), QSize(720, 450));
    window->jd_TipLab->click();
    EXPECT_EQ(LTPublicData::sharedData().windowWithStringTag(oldMode), page.data()) << "the same address reuses its window";
    // An empty address opens nothing and gives null.
    EXPECT_EQ(SettingWindow::showURLWindow(QString()), nullptr);
    page->hideAction();
}

// What the "off" side of one-click trading says is what it does: order forms still send on the
// press, closes and cancels ask first, the chart's buttons open the order window; under the quick
// section, each quick order opens its confirmation window first. In every language each text is
// drawn whole in its column, clear of the section under it.
class OneClickOffText : public SettingWindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(OneClickOffText, SaysWhatTheSettingDoesAndIsShownWhole)
{
    // The quick texts are checked as well, so the quick section has to be offered.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
    const QString language = QString::fromStdString(GetParam());
    WQLanguage::setLanguage(language);
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    openTrade();
    // Taken before the checks, so there is a picture to look at when one of them fails.
    TestSupport::saveScreenshot(window, QStringLiteral("settings_one_click_off_") + language);
    const std::pair<WQLabel*, QString> lines[] = {{window->jd_descLab_R, lsk("LSK_3_218")}, {window->kj_descLab_R, lsk("LSK_3_901")}};
    EXPECT_NE(lines[0].second, lines[1].second) << "the quick section has a text of its own";
    for (const auto& [lab, text] : lines) expectShownWhole(lab, text);
    // The right column must end above the heading that follows it, as a long translation could
    // otherwise run into it.
    EXPECT_LE(window->jd_descLab_R->geometry().bottom(), window->kj_TipLab->geometry().top());
    EXPECT_LE(window->kj_descLab_R->geometry().bottom(), window->plTipLab->geometry().top());
    // These lie deeper in the pane, so their lower edge is mapped into window coordinates before
    // it is compared with the window's height.
    for (QWidget* last : std::initializer_list<QWidget*>{window->plFormulaTipLab, window->plNetFormulaTipLab})
        EXPECT_LE(last->mapTo(window, QPoint(0, last->height())).y(), window->height()) << "the P/L section stays in the window";
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
}
// Turns the language list into std::string, which the parameterised tests here use as their value.
std::vector<std::string> languageCodes()
{
    std::vector<std::string> codes;
    for (const QString& code : TextFit::languages()) codes.push_back(code.toStdString());
    return codes;
}
// Test names may hold only letters, digits and underscores, so de-DE becomes de_DE.
INSTANTIATE_TEST_SUITE_P(Languages, OneClickOffText, ::testing::ValuesIn(languageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return QString::fromStdString(info.param).replace(u'-', u'_').toStdString(); });

TEST_F(SettingWindowTest, TheOneClickOffTextNamesWhatStillSendsAndWhatAsks)
{
    // The old wording promised a confirmation of every order, which the order forms never show.
    const QString text = lsk("LSK_3_218");
    EXPECT_FALSE(text.contains(QStringLiteral("Every order"), Qt::CaseInsensitive)) << text.toStdString();
    // The phrases are English, so this relies on the tests above having set the language back.
    for (const char* part : {"send on the press", "confirm", "order window"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << " in " << text.toStdString();
}

TEST_F(SettingWindowTest, TheQuickOffLineSaysEachQuickOrderIsConfirmedFirst)
{
    // Under the quick section the order forms' text misled: there, off means each quick order
    // opens its confirmation window before it goes.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
    openTrade();
    // Stops here if the quick section is not shown, as its text would then prove nothing about
    // what a person reads.
    ASSERT_TRUE(window->kj_descLab_R->isVisible());
    const QString text = window->kj_descLab_R->text();
    // Tells the quick text from that of the order forms, which is used for the normal section.
    EXPECT_NE(text, lsk("LSK_3_218"));
    for (const char* part : {"quick order", "confirmation window", "before"})
        EXPECT_TRUE(text.contains(QLatin1String(part), Qt::CaseInsensitive)) << part << " in " << text.toStdString();
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
}

// What the "on" side of one-click trading says is what it does, in either trade mode: closes and
// cancels go at once (and, in the new trade mode, the chart's buy and sell order at once), not only
// the notice's "turn on". In every language each text is drawn whole in its column.
struct OnTextCase {
    // Made up of the language code and the mode, for example "de-DE new trade mode".
    std::string name;
    std::string language;
    bool newMode;
};
class OneClickOnText : public SettingWindowTest, public ::testing::WithParamInterface<OnTextCase> {};

TEST_P(OneClickOnText, SaysWhatTheSettingDoesAndIsShownWhole)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
    const QString language = QString::fromStdString(GetParam().language);
    WQLanguage::setLanguage(language);
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    // After the language change, which reads the trade mode again.
    LTPublicData::sharedData().isNewTradeMode = GetParam().newMode;
    openTrade();
    TestSupport::saveScreenshot(window, QStringLiteral("settings_one_click_on_%1_%2").arg(language, QLatin1String(GetParam().newMode ? "new" : "old")));
    // The normal text depends on the trade mode, with the same keys as the headlines of notice
    // types 2 and 0. The quick text is the same in both modes.
    const std::pair<WQLabel*, QString> lines[] = {{window->jd_descLab_L, lsk(GetParam().newMode ? "LSK_3_198" : "LSK_3_199")},
                                                  {window->kj_descLab_L, lsk("LSK_3_221")}};
    for (const auto& [lab, text] : lines) expectShownWhole(lab, text);
    EXPECT_LE(window->jd_descLab_L->geometry().bottom(), window->kj_TipLab->geometry().top());
    EXPECT_LE(window->kj_descLab_L->geometry().bottom(), window->plTipLab->geometry().top());
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
}
// GoogleTest finds this through the namespace of the type and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const OnTextCase& c, std::ostream* os) { *os << c.name; }
std::vector<OnTextCase> onTextCases()
{
    std::vector<OnTextCase> cases;
    // Two cases for each language, the old trade mode first and then the new one.
    for (const std::string& code : languageCodes())
        for (bool newMode : {false, true}) cases.push_back({code + (newMode ? " new trade mode" : " old trade mode"), code, newMode});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Languages, OneClickOnText, ::testing::ValuesIn(onTextCases()), TestSupport::CaseByName{});

TEST_F(SettingWindowTest, TheOneClickOnTextNamesWhatGoesAtOnceInEitherTradeMode)
{
    // The old wording was the notice's headline, "Turn on one-click trading", which says nothing
    // of what the choice does.
    struct Case { bool newMode; std::vector<const char*> parts; };
    // The new trade mode must also name orders, since there the chart's buy and sell go out at the
    // first press too.
    const Case cases[] = {{false, {"closes and cancels", "first press", "without a confirmation"}},
                          {true, {"orders, closes and cancels", "first press", "without a confirmation"}}};
    for (const Case& c : cases) {
        LTPublicData::sharedData().isNewTradeMode = c.newMode;
        openTrade();
        const QString text = window->jd_descLab_L->text();
        for (const char* part : c.parts)
            EXPECT_TRUE(text.contains(QLatin1String(part))) << part << " in " << text.toStdString() << (c.newMode ? " (new trade mode)" : " (old trade mode)");
        // The window is closed so that the next round builds its text for the other mode.
        window->hideAction();
    }
}

// Screenshots of what a person sees, in two languages and both themes.
TEST_F(SettingWindowTest, Pictures_Screenshots)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
    auto& theme = DayNightThemeManager::sharedData();
    // Two languages by two themes give four rounds of four pictures each: general, language list,
    // and the Trade pane in the old and new modes. With the one after the loop that makes 17.
    for (const char* language : {"en-US", "de-DE"}) {
        for (const bool day : {true, false}) {
            WQLanguage::setLanguage(QLatin1String(language));
            NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
            // Called on the theme manager directly and before the window opens, so the window is
            // pictured as it first appears in that theme.
            theme.changeTheme(day);
            // For example de-DE_night; the suffix keeps the rounds from writing over each other's
            // pictures.
            const QString suffix = QStringLiteral("%1_%2").arg(QLatin1String(language), day ? QStringLiteral("day") : QStringLiteral("night"));
            open();
            TestSupport::saveScreenshot(window, QStringLiteral("settings_general_") + suffix);
            window->languageBtn->bgBtn->click();
            TestSupport::saveScreenshot(window, QStringLiteral("settings_languages_") + suffix);
            // The list is closed first, or it would lie over the Trade pictures.
            window->hideChoose();
            for (const bool newMode : {false, true}) {
                LTPublicData::sharedData().isNewTradeMode = newMode;
                // Tapped again after each change of mode, so that the pane can take up the texts
                // of the mode just set.
                window->tapTabrItemAction(11);
                TestSupport::saveScreenshot(window, QStringLiteral("settings_trade_%1_%2").arg(newMode ? QStringLiteral("new") : QStringLiteral("old"), suffix));
            }
            window->hideAction();
            TestSupport::spin(0);
        }
    }
    // The rounds above all showed the quick section; this last picture is of the pane without it.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("option"));
    openTrade();
    TestSupport::saveScreenshot(window, QStringLiteral("settings_trade_no_quick"));
    // The option, the language and the theme are shared with other tests, so all three are put
    // back.
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    theme.changeTheme(true);
}

} // namespace
