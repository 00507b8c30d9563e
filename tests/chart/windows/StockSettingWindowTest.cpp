/*
 * Drives the settings window against a test peer that answers the fetch and the saving of a user's
 * records. Opening a type takes a snapshot and fetches the server's record; typing and ticking
 * write the store at once and call sureBlock for a redraw. Cancel and close put the snapshot back,
 * while confirm sends the whole record and keeps a mark per title, "1" when the server took it and
 * "0" when it did not. Several tests hold replies back to fix the order in which an edit, a type
 * or language change and an answer meet.
 */
#include "chart/kline/LTStockManager.h"
#include "chart/windows/StockSettingWindow1.h"
#include "chart/windows/WQStockIntroduceView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/Shorthands.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "order/components/StepTextFiled.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/WQColorView.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include "PeerUserValues.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include <QColorDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

const QString kList = QStringLiteral("api/user/value/list");
const QString kAdd = QStringLiteral("api/user/value/add");

QString stockSettingWindowUserKey(const char* base) { return LTStockManager::userStockCountEnableKey(QString::fromLatin1(base)); }

// Builds a record as the server holds it. Values count by position, so the name "x" is enough, and
// a list shorter than the type's parameters leaves the rest alone. The empty styles leave flags
// and colours alone too.
QString recordText(const QString& name, const QStringList& values)
{
    QJsonArray params;
    for (const QString& v : values) params.append(QJsonObject{{"name", "x"}, {"value", v}});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"name", name}, {"OS", "MAC"}, {"params", params}, {"styles", QJsonArray()}})
                                 .toJson());
}

class StockSettingWindowTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The login comes before the window is made and before any key is built, because the keys
        // carry the user's id.
        logIn(QStringLiteral("u42"), QStringLiteral("tok42"));
        window = std::make_unique<StockSettingWindow1>(QRectF(0, 0, 360, 360));
        window->sureBlock = [this] { ++redraws; };
    }
    void TearDown() override
    {
        // The window goes first, so that it does not outlive what the base fixture set up.
        window.reset();
        NetTest::TearDown();
    }

    int requests(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Sets the type and waits until its fetch was answered and applied.
    void open(int type)
    {
        // Counted before setType, because on a window already shown setType sends the fetch
        // itself.
        const int before = requests(kList);
        window->setType(type);
        window->showAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kList) > before; }));
        // The wait above ends when the request reaches the peer; this gives the reply time to come
        // back and be applied.
        TestSupport::spin(150);
    }
    void type(StepTextFiled* field, const QString& text)
    {
        // Clearing from code counts as no edit: it stores nothing and calls no redraw, so only the
        // keys typed below are counted.
        field->txf->clear();
        field->txf->setFocus();
        QTest::keyClicks(field->txf, text);
    }

    std::unique_ptr<StockSettingWindow1> window;
    int redraws = 0;
};

TEST_F(StockSettingWindowTest, TypingIsKeptWithinTheRangeAndRedrawsAtEachKeystroke)
{
    open(200);
    auto* n1 = window->fieldForKey(stockSettingWindowUserKey("UDK_MACD_N1"));
    ASSERT_NE(n1, nullptr);
    struct Case { const char* typed; const char* shown; };
    // The limit applies after each key: 3 and 30 pass, then 301 becomes 300, which makes three
    // redraws for three keys. A lone 0 becomes 1 at once.
    for (const Case& c : {Case{"0", "1"}, Case{"301", "300"}, Case{"45", "45"}}) {
        redraws = 0;
        type(n1, QString::fromLatin1(c.typed));
        EXPECT_EQ(n1->txf->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(LTStockManager::numMACDN1(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(redraws, int(strlen(c.typed))) << c.typed;
    }
    // A cleared field gets the loaded value back when editing ends, and nothing empty is stored.
    n1->txf->clear();
    // Emitted by hand, since clearing from code does not end the editing.
    emit n1->txf->editingFinished();
    // The field goes back to 26, the value loaded at opening, while the store keeps 45, the last
    // number typed.
    EXPECT_EQ(n1->txf->text(), QStringLiteral("26"));
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("45"));
}

TEST_F(StockSettingWindowTest, CancelAndTheCloseButtonPutBackTheLoadedValues)
{
    open(200);
    type(window->fieldForKey(stockSettingWindowUserKey("UDK_MACD_N2")), QStringLiteral("40"));
    // The first argument is the line's index in the table. The flag reaches the store at once,
    // which is why cancel has to undo it.
    window->checkBtnAction(0, false);
    EXPECT_FALSE(LTStockManager::enable_numMACDN1());
    window->cancelAction();
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(LTStockManager::numMACDN2(), QStringLiteral("12"));
    EXPECT_TRUE(LTStockManager::enable_numMACDN1());

    // Opened again to take a fresh snapshot; 41 instead of 40 keeps this edit apart from the first
    // one.
    open(200);
    type(window->fieldForKey(stockSettingWindowUserKey("UDK_MACD_N2")), QStringLiteral("41"));
    window->closeAction();
    EXPECT_EQ(LTStockManager::numMACDN2(), QStringLiteral("12"));
}

TEST_F(StockSettingWindowTest, ResetThenCancelRestoresAndResetThenConfirmSendsTheDefaults)
{
    // Stored before opening, so that the snapshot holds values other than the defaults and a
    // restore can be told from a reset.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("33"), stockSettingWindowUserKey("UDK_BollN"));
    LTStockManager::save_StockColor(QColor(1, 2, 3), stockSettingWindowUserKey("UDK_ENABLE_BOLL_UP"));
    open(102);
    // Reset writes the defaults to the store and the page but leaves the snapshot alone, so the
    // cancel below still finds 33.
    window->resetAction();
    EXPECT_EQ(LTStockManager::numBollN(), QStringLiteral("20"));
    EXPECT_EQ(window->swatch(1)->curCor, LTStockManager::paletteColor(1));
    window->cancelAction();
    EXPECT_EQ(LTStockManager::numBollN(), QStringLiteral("33"));
    EXPECT_EQ(LTStockManager::StockColor_BOLL_UP(), QColor(1, 2, 3));

    open(102);
    window->resetAction();
    window->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kAdd) == 1; }));
    EXPECT_EQ(LTStockManager::numBollN(), QStringLiteral("20"));
    // optData is a text that itself holds JSON, so it has to be parsed a second time.
    const QJsonObject sent = QJsonDocument::fromJson(lastParams(peer, kAdd).value("optData").toString().toUtf8()).object();
    EXPECT_EQ(sent.value("params").toArray().at(0).toObject().value("value").toString(), QStringLiteral("20"));
    EXPECT_EQ(sent.value("styles").toArray().at(1).toObject().value("color").toString(), QStringLiteral("0087ff"));
}

TEST_F(StockSettingWindowTest, ConfirmSendsTheRecordOfTheTypeAndKeepsTheValues)
{
    open(206);
    type(window->fieldForKey(stockSettingWindowUserKey("UDK_numWRN")), QStringLiteral("14"));
    window->checkBtnAction(1, false);
    window->confirmAction();
    EXPECT_FALSE(window->shown());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kAdd) == 1; }));
    const QString title = lsk("LSK_2_106");
    const QJsonObject params = lastParams(peer, kAdd);
    EXPECT_EQ(params.value("optKey").toString(), title);
    // The record holds each row, not just the edited ones: 14 was typed and 24 is the untouched
    // default. Objects compare without regard to key order, but the order of rows in the arrays
    // counts.
    const QJsonObject expected{
        {"name", title},
        {"OS", "MAC"},
        {"params", QJsonArray{QJsonObject{{"name", lsk("LSK_2_107")}, {"value", "14"}}, QJsonObject{{"name", lsk("LSK_2_108")}, {"value", "24"}}}},
        {"styles", QJsonArray{QJsonObject{{"name", lsk("LSK_2_107")}, {"enable", true}, {"color", "c0001c"}},
                              QJsonObject{{"name", lsk("LSK_2_108")}, {"enable", false}, {"color", "0087ff"}}}}};
    EXPECT_EQ(QJsonDocument::fromJson(params.value("optData").toString().toUtf8()).object(), expected);
    EXPECT_TRUE(params.value("optData").toString().contains(u'\n')) << "written pretty-printed";
    // The mark is written when the answer arrives, later than the request counted above, so it has
    // to be waited for.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NSUserDefaults_LT::lt_stringFoKey(StockSettingWindow1::userTypeKey(title)) == u"1"; }));
    EXPECT_EQ(LTStockManager::numWRN(), QStringLiteral("14"));
    EXPECT_FALSE(LTStockManager::enable_numWRN2());
    EXPECT_EQ(peer.userValues().value("u42", title), params.value("optData").toString());
}

// A confirmed record that the server did not take must not be undone by the older server copy the
// next opening fetches: the window sends the local values again instead.
TEST_F(StockSettingWindowTest, ARecordTheServerRefusedSurvivesTheNextOpening)
{
    const QString title = lsk("LSK_2_19");
    peer.userValues().put("u42", title, recordText(title, {"30", "15", "5"}));
    // Fails only the saving; fetches are still answered, so the opening below gets 30, 15 and 5.
    peer.userValues().setFailAdds(true);
    open(200);
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("30")) << "the server copy applies while nothing is pending";
    type(window->fieldForKey(stockSettingWindowUserKey("UDK_MACD_N1")), QStringLiteral("50"));
    window->confirmAction();
    // "0" marks a record still to be sent. It tells the next opening to keep the local values.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NSUserDefaults_LT::lt_stringFoKey(StockSettingWindow1::userTypeKey(title)) == u"0"; }));

    peer.userValues().setFailAdds(false);
    // The peer still holds 30 here, so applying its copy would lose the confirmed 50.
    open(200);
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("50"));
    EXPECT_EQ(window->fieldForKey(stockSettingWindowUserKey("UDK_MACD_N1"))->txf->text(), QStringLiteral("50"));
    // The first request was the refused one; the second is sent by the opening itself, without
    // another confirm.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kAdd) == 2; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NSUserDefaults_LT::lt_stringFoKey(StockSettingWindow1::userTypeKey(title)) == u"1"; }));
    const QJsonObject held = QJsonDocument::fromJson(peer.userValues().value("u42", title).toUtf8()).object();
    EXPECT_EQ(held.value("params").toArray().at(0).toObject().value("value").toString(), QStringLiteral("50"));
    // The second sending carries the whole record, including the 15 that came from the server at
    // the first opening.
    EXPECT_EQ(held.value("params").toArray().at(1).toObject().value("value").toString(), QStringLiteral("15"));
}

// The snapshot is the state loaded with the type, moved to the server's values for the rows the
// record set: a cancel after the reply still drops the edits typed before it.
TEST_F(StockSettingWindowTest, EditsTypedBeforeTheFetchedRecordAreStillRevertedByCancel)
{
    const QString title = lsk("LSK_2_19");
    // Only the first parameter is in the record, so the second has no server value and must fall
    // back to the loaded 12.
    peer.userValues().put("u42", title, recordText(title, {"30"}));
    peer.api().holdPath(kList, true);
    window->setType(200);
    window->showAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Typed while the reply is held, so the edit is in the store but not in the snapshot.
    type(window->fieldForKey(stockSettingWindowUserKey("UDK_MACD_N2")), QStringLiteral("40"));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTStockManager::numMACDN1() == u"30"; }));
    // The store is written first; this lets the page catch up before its field is read.
    TestSupport::spin(50);
    EXPECT_EQ(window->fieldForKey(stockSettingWindowUserKey("UDK_MACD_N1"))->txf->text(), QStringLiteral("30")) << "the page shows the record";
    window->cancelAction();
    // The snapshot's first row moved from 26 to the server's 30, and the second stayed at 12, so
    // cancel drops the 40 but not the record.
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("30"));
    EXPECT_EQ(LTStockManager::numMACDN2(), QStringLiteral("12"));
}

TEST_F(StockSettingWindowTest, AReplyForATypeNoLongerShownWritesTheStoreOnly)
{
    const QString macd = lsk("LSK_2_19");
    peer.userValues().put("u42", macd, recordText(macd, {"31"}));
    peer.api().holdPath(kList, true);
    window->setType(200);
    window->showAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Changing the type on the shown window sends a second fetch while the one for MACD is still
    // open.
    window->setType(201);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    type(window->fieldForKey(stockSettingWindowUserKey("UDK_KDJ_N1")), QStringLiteral("12"));
    // Held requests are numbered by arrival, so 0 is the fetch for MACD, although the window now
    // shows KDJ.
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTStockManager::numMACDN1() == u"31"; }));
    TestSupport::spin(50);
    EXPECT_EQ(window->type(), 201);
    EXPECT_EQ(window->keys.first(), stockSettingWindowUserKey("UDK_KDJ_N1"));
    // The typed 12 is not stored on the server yet; refreshing the page for the late reply would
    // have overwritten it.
    EXPECT_EQ(window->fieldForKey(stockSettingWindowUserKey("UDK_KDJ_N1"))->txf->text(), QStringLiteral("12"));
    window->cancelAction();
    EXPECT_EQ(LTStockManager::numKDJN1(), QStringLiteral("9")) << "the KDJ snapshot is untouched";
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("31"));
    peer.api().dropHeld();
}

// The start-up chain fetches the titles read when the window was made; a language change while it
// runs must not turn a record into MA's.
TEST_F(StockSettingWindowTest, ALanguageChangeDuringTheStartUpChainWritesNothingToMA)
{
    window.reset();
    // Fixes the German titles, so that the language change below is sure to give EMA another
    // title. The window is made again after this because it reads its titles then.
    WQLanguage::overrideTable(QStringLiteral("de"), {{"LSK_2_137", "EMA-Linie"}, {"LSK_2_20", "GD"}});
    window = std::make_unique<StockSettingWindow1>(QRectF(0, 0, 360, 360));
    const QString ema = lsk("LSK_2_137");
    peer.userValues().put("u42", ema, recordText(ema, {"7", "8"}));
    EXPECT_EQ(window->loadTypes().size(), 16);
    peer.api().holdPath(kList, true);
    window->loadAllSetting();
    // Only one request is held: the chain sends the next fetch after the answer to the one before.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));  // MA: nothing stored
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kList) == 2 && peer.api().heldCount() == 1; }));
    EXPECT_EQ(lastParams(peer, kList).value("optKey").toString(), ema);
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    ASSERT_NE(lsk("LSK_2_137"), ema);
    // The reply names EMA by its old title. Looked up among the German titles it would be unknown
    // and so count as MA, putting 7 and 8 over MA's 5 and 10.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTStockManager::numEMAN1() == u"7"; }));
    EXPECT_EQ(LTStockManager::numEMAN2(), QStringLiteral("8"));
    EXPECT_EQ(LTStockManager::numMAN1(), QStringLiteral("5"));
    EXPECT_EQ(LTStockManager::numMAN2(), QStringLiteral("10"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kList) == 3 && peer.api().heldCount() == 1; })) << "the chain goes on";
    logOut();
    // The third fetch was sent before the logout; its answer must not start a fourth.
    ASSERT_TRUE(peer.api().releaseHeld(2));
    TestSupport::spin(200);
    EXPECT_EQ(requests(kList), 3) << "after a logout the chain stops";
    peer.api().dropHeld();
    // The language is shared by the whole process, so it is put back for the tests that follow.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST_F(StockSettingWindowTest, NobodyLoggedInFetchesNothingAtStartUp)
{
    logOut();
    window->loadAllSetting();
    // A request that must not come cannot be waited for, so the test allows it some time and then
    // counts.
    TestSupport::spin(200);
    EXPECT_EQ(requests(kList), 0);
}

TEST_F(StockSettingWindowTest, ASwitchedOffLineDimsItsSwatchAndTakesNoColour)
{
    open(201);
    window->changePage(StockSettingWindow1::StylePage);
    window->chooseColor(21);
    ASSERT_NE(window->colorPanel(), nullptr);
    window->changeColor(QColor(9, 9, 9));
    EXPECT_EQ(LTStockManager::StockColor_KDJ_D(), QColor(9, 9, 9));
    // Switched off while the colour panel is still open for this line, so a late pick has to be
    // dropped in changeColor itself.
    window->checkBtnAction(1, false);
    EXPECT_FALSE(window->swatch(1)->enable);
    EXPECT_LT(window->swatch(1)->swatchOpacity(), 1.0);
    window->changeColor(QColor(8, 8, 8));
    EXPECT_EQ(LTStockManager::StockColor_KDJ_D(), QColor(9, 9, 9)) << "a colour picked for a switched-off line is dropped";
    // Choosing the swatch again does not help while the line is off; the colour stays at 9, 9, 9.
    window->chooseColor(21);
    window->changeColor(QColor(7, 7, 7));
    EXPECT_EQ(LTStockManager::StockColor_KDJ_D(), QColor(9, 9, 9));
    window->checkBtnAction(1, true);
    EXPECT_TRUE(window->swatch(1)->enable);
    window->confirmAction();
}

TEST_F(StockSettingWindowTest, TheUpArrowStepsWithoutStoringUntilConfirm)
{
    open(202);
    auto* field = window->fieldForKey(stockSettingWindowUserKey("UDK_RSI_N1"));
    type(field, QStringLiteral("300"));
    // At the upper limit a step up changes nothing; the step down then gives 299.
    field->upDownValue(true);
    EXPECT_EQ(field->txf->text(), QStringLiteral("300"));
    field->upDownValue(false);
    EXPECT_EQ(field->txf->text(), QStringLiteral("299"));
    // Unlike typing, the arrows change only the field, so the store still holds the typed 300
    // until confirm reads the fields.
    EXPECT_EQ(LTStockManager::numRSIN1(), QStringLiteral("300"));
    window->confirmAction();
    EXPECT_EQ(LTStockManager::numRSIN1(), QStringLiteral("299"));
}

TEST_F(StockSettingWindowTest, PagesInBothThemes)
{
    open(100);
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
        window->changeThemeColor();
        const char* names[] = {"parameters", "style", "introduction"};
        for (int page = 0; page < 3; ++page) {
            window->changePage(page);
            TestSupport::spin(30);
            TestSupport::saveScreenshot(window.get(), QStringLiteral("stock-setting-%1-%2").arg(QLatin1String(names[page]), QLatin1String(day ? "day" : "night")));
        }
    }
    EXPECT_EQ(window->introduceView()->titleText(), WQStockIntroduceView::helpTable(100).value("en-US").toMap().value("title").toString());
    // Type 106 has lines but no parameters, so its first page shows the label for an empty page
    // instead of fields.
    window->setType(106);
    window->changePage(0);
    EXPECT_TRUE(window->emptyLab()->isVisible());
    TestSupport::saveScreenshot(window.get(), QStringLiteral("stock-setting-cdp-night"));
    // The theme object is shared, so the day theme is put back for later tests.
    theme.changeTheme(true);
}

} // namespace
