/*
 * Tests the row that holds a lot size or a leverage, first as a local control and then against a
 * test server. The first fixture feeds it text and lists and records whether the host hears of an
 * edit or of an end of editing. The second logs a user in, starts a leverage change and waits
 * until the row is no longer busy. An accepted change must reach the product record, the shared
 * cache, a notification and the row, in so far as the row still shows that product. The other
 * outcomes must leave the old leverage in place.
 */
#include "OrderFixture.h"
#include "support/NetFixture.h"
#include "PeerTrading.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/LotTypeCell.h"
#include "order/components/TipCell.h"

#include "foundation/QtPrinters.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/WQTextField.h"
#include "ui/WQLabel.h"

#include "support/TestSupport.h"

#include <QJsonObject>

namespace {

QVariantList rows(std::initializer_list<const char*> lefts)
{
    QVariantList out;
    for (const char* l : lefts) out.append(QVariantMap{{"DKStr_Left", QString::fromUtf8(l)}, {"DKStr_Right", QString()}});
    return out;
}

// Position matters here: indexes 0 to 4 are 50, 100, 200, 400 and 500, and the tests pick by
// index. The current leverage is 100, while the default is 200.
const char* kLevers = R"({"code":"EURUSD","lever":"100","levers":[{"lever":"50"},{"lever":"100","isDefault":false},
    {"lever":"200","isDefault":true},{"lever":"400"},{"lever":"500"}]})";

class LotRow : public OrderTest {
protected:
    QWidget host;
    // The host widget is the Qt parent and deletes the row, so the fixture must not delete it as
    // well.
    LotLevelView* row = new LotLevelView(QRectF(0, 0, 216, 48), &host);
    QStringList edits, ends;
    void SetUp() override
    {
        OrderTest::SetUp();
        row->editTxfAction = [this](const QString& t) { edits << t; };
        row->endTxfAction = [this](const QString& t) { ends << t; };
    }
    // Ends the editing by a direct call, so no test here needs keyboard focus or a visible window.
    void endWith(const QString& text)
    {
        row->details_leftLab->setText(text);
        row->controlTextDidEndEditing();
    }
};

} // namespace

TEST_F(LotRow, TypingKeepsTwoDecimals)
{
    row->details_leftLab->setText(QStringLiteral("1.234"));
    row->controlTextDidChange();
    EXPECT_EQ(row->details_leftLab->text(), "1.23");
    row->details_leftLab->setText(QStringLiteral(".5"));
    row->controlTextDidChange();
    EXPECT_EQ(row->details_leftLab->text(), "");
    // The emptied field is reported too; the host would otherwise go on using 1.23.
    EXPECT_EQ(edits, (QStringList{"1.23", ""}));
}

TEST_F(LotRow, EndingOutsideTheBoundsTakesTheBound)
{
    // As a double, 0.01f is slightly below 0.01. A typed 0.01 must still pass as within the
    // bounds, and the corrected text must read "0.01" without the stray digits.
    row->minValue = double(0.01f);
    row->maxValue = double(10000.0f);
    // A corrected entry is reported as an edit and not as an end; an accepted one is the reverse.
    // Empty text is treated like a value under the minimum.
    struct { const char* typed; const char* shown; bool corrected; } cases[] = {
        {"0.00", "0.01", true}, {"20000", "10000", true}, {"5", "5", false}, {"0.01", "0.01", false}, {"", "0.01", true}};
    for (const auto& c : cases) {
        edits.clear();
        ends.clear();
        endWith(QString::fromUtf8(c.typed));
        EXPECT_EQ(row->details_leftLab->text(), c.shown) << c.typed;
        EXPECT_EQ(edits.size(), c.corrected ? 1 : 0) << c.typed;
        EXPECT_EQ(ends.size(), c.corrected ? 0 : 1) << c.typed;
    }
}

TEST_F(LotRow, WithoutBoundsAnEmptyFieldEnds)
{
    // With no bounds set there is nothing to correct to, so the empty text ends the editing as it
    // stands.
    endWith(QString());
    EXPECT_EQ(ends, QStringList{""});
}

TEST_F(LotRow, APresetPickShowsTheLotAndTellsTheHost)
{
    int picks = 0;
    row->chooseIdxAction = [&] { ++picks; };
    row->setList(rows({"0.01", "0.1", "1"}));
    // Loading a list shows its first entry. The handler is already attached, so the single pick
    // counted at the end proves that loading is not reported as one.
    EXPECT_EQ(row->details_leftLab->text(), "0.01");
    row->moreAction();
    ASSERT_FALSE(row->chooseView()->isHidden());
    // Three rows of 42 and 9 more make 135.
    EXPECT_EQ(row->chooseView()->height(), 42 * 3 + 9);
    row->chooseView()->selectCellIdx(2);
    EXPECT_EQ(row->selectIdx(), 2);
    EXPECT_EQ(row->details_leftLab->text(), "1");
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(row->chooseView()->isHidden());
}

TEST_F(LotRow, AOneEntryListOrHostEightNeverOpens)
{
    row->setVType(1);
    row->setPmo(productFromJson(R"({"code":"EURUSD","lever":"100"})"));
    row->setList(rows({"1 : 100"}));
    row->moreAction();
    EXPECT_TRUE(row->chooseView()->isHidden());
    // Two entries would be enough to open the list, so here the host type alone keeps it closed.
    row->setList(rows({"1 : 100", "1 : 200"}));
    row->type = 8;
    row->moreAction();
    EXPECT_TRUE(row->chooseView()->isHidden());
}

TEST_F(LotRow, TheVoucherLimitGreysTheHigherLeveragesAndAddsTheNote)
{
    auto pmo = productFromJson(kLevers);
    row->setVType(1);
    row->setPmo(pmo);
    row->setIsQuan(true);
    row->setList(pmo->levelLRList_credit());
    row->moreAction();
    ChooseLotTypeView* list = row->chooseView();
    // Five rows by the sum used for the presets take 42 * 5 + 9 = 219; the list is 18 higher with
    // the note.
    EXPECT_EQ(list->height(), 237);
    ASSERT_EQ(list->numberOfRows(), 6);
    for (int i = 0; i < 5; ++i) {
        auto* cell = qobject_cast<LotTypeCell*>(list->rowView(i));
        ASSERT_NE(cell, nullptr);
        // Indexes 3 and 4, the leverages 400 and 500, lie above the 200 marked as default and are
        // greyed; 200 itself can still be chosen.
        EXPECT_EQ(cell->isLimit(), i > 2) << i;
    }
    EXPECT_NE(qobject_cast<TipCell*>(list->rowView(5)), nullptr);
    int picks = 0;
    list->chooseAction = [&] { ++picks; };
    // A tap on the greyed 400 must neither report a pick nor close the list.
    qobject_cast<LotTypeCell*>(list->rowView(3))->tapCellAction();
    EXPECT_EQ(picks, 0);
    EXPECT_FALSE(list->isHidden());
}

// Nothing is compared here; the test draws a lot row and a leverage row together and saves one
// picture for each theme.
TEST_F(LotRow, Pictures_ScreenshotsInBothThemes)
{
    host.resize(240, 140);
    row->move(12, 12);
    auto pmo = productFromJson(kLevers);
    row->setVType(0);
    row->setLeftTitle(QStringLiteral("Lots"));
    row->setRightDetailsTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_9")));
    row->setList(rows({"0.01", "0.1", "1"}));
    auto* lever = new LotLevelView(QRectF(12, 70, 216, 48), &host);
    lever->setVType(1);
    lever->setLeftTitle(QStringLiteral("Leverage"));
    lever->setPmo(pmo);
    lever->setList(pmo->levelLRList());
    for (bool day : {true, false}) {
        // The shared theme has to change before the rows take their colours again, or the picture
        // would show the previous one.
        DayNightThemeManager::sharedData().setIsDay(day);
        row->changeThemeColor();
        lever->changeThemeColor();
        showOnThemeBackground(host);
        TestSupport::saveScreenshot(&host, day ? "order_lot_lever_day" : "order_lot_lever_night");
    }
}

// ---------------------------------------------------------------- the leverage change against the broker

namespace {
const QString kUser = QStringLiteral("u-lever");
const QString kToken = QStringLiteral("tt-lever");
const QString kPath = QStringLiteral("api/trade/product/lever/change");
} // namespace

class LeverChange : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The list of opened windows is shared by the whole process, and later checks read it, so
        // each test starts with it empty.
        WindowCenter::clearOpened();
        // The server has to know the user and token before the login uses them.
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        pmo = productFromJson(R"({"code":"EURUSD","lever":"100","levers":[{"lever":"50"},{"lever":"100","choosed":true},
            {"lever":"200","isDefault":true},{"lever":"300"}]})");
        row->setVType(1);
        row->setPmo(pmo);
        row->setList(pmo->levelLRList());
        row->chooseIdxAction = [this] { ++picks; };
        // Keeps each announced record, so a test can check how many there were and that it is the
        // same object and not a copy.
        NotificationCenter::defaultCenter().addObserver(&host, NFCK_UpdateLever, [this](const Notification& n) {
            posted.append(n.object.value<std::shared_ptr<ProductInfoMO>>());
        });
    }
    void TearDown() override
    {
        // The cache outlives the test. A EURUSD record left at 200 would otherwise be there for
        // the next one.
        LTPublicData::sharedData().pmoCache.clear();
        logOut();
        NetTest::TearDown();
    }
    // Gives false if the row is still busy after 8 seconds, which stops the calling test at its
    // assertion.
    bool settled() { return TestSupport::waitUntil([this] { return !row->isChangingLever(); }, 8000); }

    QWidget host;
    LotLevelView* row = new LotLevelView(QRectF(0, 0, 216, 48), &host);
    std::shared_ptr<ProductInfoMO> pmo;
    QList<std::shared_ptr<ProductInfoMO>> posted;
    int picks = 0;
};

TEST_F(LeverChange, AnAcceptedChangeSendsTheBodyAndIsAnnouncedOnce)
{
    row->reqUpdateLeverWithIdx(2);
    ASSERT_TRUE(settled());
    const QJsonObject sent = lastParams(peer, kPath);
    // JSON values compare by type as well, so the leverage must be sent as a string and isJuan as
    // a real boolean.
    EXPECT_EQ(sent.value("lever"), QJsonValue("200"));
    EXPECT_EQ(sent.value("productCode"), QJsonValue("EURUSD"));
    EXPECT_EQ(sent.value("isJuan"), QJsonValue(false));
    ASSERT_EQ(posted.size(), 1);
    // The pointers are equal: the row's own record was updated in place and then announced.
    EXPECT_EQ(posted.first(), pmo);
    EXPECT_EQ(pmo->lever, "200");
    EXPECT_EQ(LTPublicData::sharedData().pmoCache.value(QStringLiteral("EURUSD")), pmo);
    EXPECT_EQ(row->details_leftLab->text(), "1 : 200");
    EXPECT_EQ(row->selectIdx(), 2);
    EXPECT_EQ(picks, 1);
}

TEST_F(LeverChange, ARefusedChangeKeepsTheOldLeverage)
{
    row->reqUpdateLeverWithIdx(3);  // 300 is not offered by the broker: data false
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastParams(peer, kPath).value("lever").toString(), "300");
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(pmo->lever, "100");
    EXPECT_EQ(row->details_leftLab->text(), "1 : 100");
    EXPECT_EQ(picks, 0);
    // A refusal is a valid answer and opens no error window, unlike the failed request in the next
    // test.
    EXPECT_TRUE(WindowCenter::openedNames().isEmpty());
}

TEST_F(LeverChange, AFailedChangeShowsTheErrorWindow)
{
    // The code changes after the list is loaded, so index 2 is still a valid pick but the server
    // does not know the product.
    pmo->code = QStringLiteral("NOSUCH");
    row->reqUpdateLeverWithIdx(2);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(pmo->lever, "100");
    EXPECT_FALSE(WindowCenter::openedNames().isEmpty()) << WindowCenter::openedNames().join(u',').toStdString();
}

TEST_F(LeverChange, ASecondPickWhileOneRunsSendsNothing)
{
    row->reqUpdateLeverWithIdx(2);
    // No events run between the two calls, so the first request is still open and this pick of 50
    // must be dropped, not queued.
    row->reqUpdateLeverWithIdx(0);
    ASSERT_TRUE(settled());
    // The extra wait gives a wrongly delayed second request time to show up before counting.
    TestSupport::spin(100);
    EXPECT_EQ(peer.api().requestsTo(kPath).size(), 1);
    EXPECT_EQ(pmo->lever, "200");
}

// The server took the change: the record it was asked for holds it and is announced, while the
// row that went on to another product is left as it is.
TEST_F(LeverChange, AReplyAfterTheProductChangedSavesItsRecordAndLeavesTheRowAlone)
{
    row->reqUpdateLeverWithIdx(2);
    auto other = productFromJson(R"({"code":"XAUUSD","lever":"50","levers":[{"lever":"20"},{"lever":"50"}]})");
    // The row moves on before the reply can be handled, so the reply must go to the record it was
    // requested for and not to the one now shown.
    row->setPmo(other);
    row->setList(other->levelLRList());
    ASSERT_TRUE(settled());
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first(), pmo);
    EXPECT_EQ(pmo->lever, "200");
    EXPECT_EQ(LTPublicData::sharedData().pmoCache.value(QStringLiteral("EURUSD")), pmo);
    EXPECT_EQ(other->lever, "50");
    EXPECT_EQ(row->details_leftLab->text(), "1 : 50");
    EXPECT_EQ(row->pmo(), other);
    // The host of the row is not told, as nothing was picked for the product it now shows.
    EXPECT_EQ(picks, 0);
}

TEST_F(LeverChange, AnIndexWithoutLeverageSendsNothing)
{
    row->reqUpdateLeverWithIdx(9);
    // The product has four leverages, so index 9 finds none. The busy state must not be set, since
    // no reply would come to clear it.
    EXPECT_FALSE(row->isChangingLever());
    TestSupport::spin(50);
    EXPECT_TRUE(peer.api().requestsTo(kPath).isEmpty());
}
