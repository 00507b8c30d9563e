// The drawing store: keys, reading back, and the synchronisation with the broker's object store
// and drawing records over loopback, under a manual clock so the upload delays are stepped.
#include "chart/drawing/DrawLineManager.h"
#include "chart/drawing/DrawPCMo.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"
#include "platform/Clock.h"
#include "platform/DefaultsStore.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/DrawFileUploader.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ObjectStore.h"
#include "PeerDrawings.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

namespace {

// Asked for on each use rather than kept in a reference, because resetForTests is called in the
// middle of a test.
DrawLineManager& store() { return DrawLineManager::sharedData(); }

DrawLineMoPtr drawStoreSegment(const QString& code = QStringLiteral("XAUUSD"), const QString& period = QStringLiteral("min15"))
{
    auto mo = std::make_shared<DrawLineMo>(QColor(0xaa, 0x11, 0x22), 1);
    mo->drawType = 31;
    mo->code = code;
    mo->klineType = period;
    mo->goods = 12;
    mo->startTime = 1700000000;
    mo->startPrice = 1.23456789012;
    mo->endTime = 1700000900;
    mo->endPrice = 1.3;
    return mo;
}

// ---------------------------------------------------------------- keys and reading, no network

class DrawStoreLocal : public ::testing::Test {
protected:
    void SetUp() override { NetTest_logIn(QStringLiteral("7")); }
    static void NetTest_logIn(const QString& uuid)
    {
        // The user id is cached, so the stored value and the cache have to change together;
        // without the reset a key could still carry the previous user.
        NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
    }
};

TEST_F(DrawStoreLocal, KeyNamesUserProductAndPeriod)
{
    EXPECT_EQ(DrawLineManager::drawKeyWithCode(QStringLiteral("XAUUSD"), QStringLiteral("min15")), QStringLiteral("drawKey_7_XAUUSD_min15"));
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    EXPECT_EQ(DrawLineManager::drawKeyWithCode(QStringLiteral("XAUUSD"), QStringLiteral("min15")), QStringLiteral("drawKey__XAUUSD_min15"));
}

TEST_F(DrawStoreLocal, FirstSaveStartsTheSetAndChangesKeepItsProduct)
{
    const auto mo = drawStoreSegment();
    store().saveCurDraw(*mo);
    const QString key = DrawLineManager::drawKey(*mo);
    QVariantMap set = store().drawDataWithKey(key);
    EXPECT_EQ(set.value("ver").toString(), QStringLiteral("1"));
    EXPECT_EQ(set.value("checksum").toInt(), 0);
    EXPECT_EQ(set.value("goods").toLongLong(), 12);
    EXPECT_TRUE(store().isDirty(key));
    // The mark is kept in the defaults beside the set, with the product code as its value, and so
    // outlives the upload queue.
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(DrawLineManager::dirtyMarkKey(key)), QStringLiteral("XAUUSD"));

    // Undo and delete are given the code but no product number, so 12 has to come from the stored
    // set; a set rebuilt from the arguments would lose it.
    store().backDrawInfoWithKey(key, mo->code, mo->klineType);
    set = store().drawDataWithKey(key);
    EXPECT_EQ(set.value("goods").toLongLong(), 12);
    EXPECT_EQ(set.value("ver").toString(), QStringLiteral("2"));
    store().deleteDrawInfoWithKey(key, mo->code);
    EXPECT_EQ(store().drawDataWithKey(key).value("goods").toLongLong(), 12);
}

TEST_F(DrawStoreLocal, ReadingBackKeepsPricesTimesFlagsAndFallsBackOnBadFields)
{
    const QString key = DrawLineManager::drawKeyWithCode(QStringLiteral("XAUUSD"), QStringLiteral("min15"));
    const QVariantList records{
        QVariantMap{{"ID", "1"}, {"dt", 31}, {"lineWidth", 0}, {"isHide", true}, {"isLock", 1}, {"lineColor", ""},
                    {"points", QVariantList{QVariantMap{{"p", "1.23456789012"}, {"t", "1700000000000"}}, QVariantMap{{"p", 2.5}, {"t", 1700000900}}}}},
        QVariantMap{{"ID", "2"}, {"dt", 62}, {"text", "ignored"}, {"lineColor", "#00ff00"},
                    {"points", QVariantList{QVariantMap{{"p", 1.5}, {"t", "1700000000000"}}, QVariantMap{{"p", "1.6"}, {"t", 1700000900}}}}},
        QVariant(QStringLiteral("not a record")),
        QVariantMap{{"ID", "3"}, {"dt", 12},
                    {"points", QVariantList{QVariantMap{{"p", 1}, {"t", 1}}, QVariantMap{{"p", 2}, {"t", 2}}, QVariantMap{{"p", 3}, {"t", 3}}}}},
    };
    NSUserDefaults_LT::lt_setObj(QVariantMap{{"ver", "4"}, {"tools", QVariantMap{{"min15", records}}}}, key);

    const DrawLineMoList list = store().drawInfosForCode(QStringLiteral("XAUUSD"), QStringLiteral("min15"));
    ASSERT_EQ(list.size(), 3) << "a record that is not a dictionary is skipped";
    EXPECT_EQ(list[0]->lineWidth, 0.5);
    EXPECT_FALSE(list[0]->isHide) << "a drawing hidden before is shown again after a reload";
    EXPECT_TRUE(list[0]->isLock);
    EXPECT_DOUBLE_EQ(list[0]->startPrice, 1.23456789012) << "prices keep double precision";
    EXPECT_EQ(list[0]->startTime, 1700000000000.0) << "a segment keeps its milliseconds";
    // With two points the second is the end; with three, as in the last record, the second is the
    // middle and the third the end.
    EXPECT_EQ(list[0]->endPrice, 2.5);
    EXPECT_EQ(list[0]->code, QStringLiteral("XAUUSD"));
    EXPECT_TRUE(list[0]->lineColor.isValid());
    ASSERT_EQ(list[1]->tpDatas.size(), 2);
    // Waves differ from segments here: 1700000000000 milliseconds are cut to 1700000000 seconds,
    // and the price comes back as text.
    EXPECT_EQ(list[1]->tpDatas[0].toMap().value("t").toString(), QStringLiteral("1700000000"));
    EXPECT_EQ(list[1]->tpDatas[0].toMap().value("p").toString(), QStringLiteral("1.5"));
    EXPECT_EQ(list[1]->lineColor, QColor(0, 255, 0));
    EXPECT_EQ(list[2]->midPrice, 2);
    EXPECT_EQ(list[2]->endTime, 3);
}

TEST_F(DrawStoreLocal, AKeyThatCannotNameAFileStaysInTheDefaultsOnly)
{
    // The slash ends up in the key and would split a file name made from it into a directory and a
    // file. The set is therefore saved in the defaults without the mark for an upload.
    auto mo = drawStoreSegment(QStringLiteral("BAD/CODE"));
    store().saveCurDraw(*mo);
    const QString key = DrawLineManager::drawKey(*mo);
    EXPECT_EQ(store().drawDataWithKey(key).value("ver").toString(), QStringLiteral("1"));
    EXPECT_FALSE(store().isDirty(key));
    store().saveReqDataForDrawKey(key, QStringLiteral(R"({"ver":"9","tools":{}})"));
    EXPECT_EQ(store().drawDataWithKey(key).value("ver").toString(), QStringLiteral("1")) << "refused again";
}

// ---------------------------------------------------------------- against the broker

class DrawSync : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Starts from the real time and not from a fixed number, then stands still until it is
        // stepped.
        Clock::useManualClock(QDateTime::currentMSecsSinceEpoch());
        logIn(QStringLiteral("7"), QStringLiteral("token-7"));
        DrawFileUploader::sharedInstance().setupOSSClient();
        DrawLineManager::resetForTests();
        bucket = peer.keys().ossBucketName;
        // The key contains the user id, so it has to be built after the login above.
        key = DrawLineManager::drawKeyWithCode(QStringLiteral("XAUUSD"), QStringLiteral("min15"));
    }
    void TearDown() override
    {
        Clock::useSystemClock();
        NetTest::TearDown();
    }
    // Attempts are counted, refused ones included, which lets the retry tests see an upload that
    // stored nothing.
    int puts() const
    {
        int n = 0;
        for (const auto& a : const_cast<Peer&>(peer).objectStore().attempts())
            if (a.method == u"PUT") ++n;
        return n;
    }
    int adds() const { return int(const_cast<Peer&>(peer).api().requestsTo(QStringLiteral("api/drawtool/add")).size()); }
    QByteArray stored() { return peer.objectStore().object(bucket, QStringLiteral("drawTool/%1.json").arg(key)); }
    QString storedVer() { return QJsonDocument::fromJson(stored()).object().value("ver").toString(); }
    // Steps the clock and lets the upload it starts finish.
    bool stepAndSettle(double seconds)
    {
        // The jump ends the pending delay and the upload starts, but it runs over a real
        // connection, so its end has to be waited for.
        Clock::advanceSeconds(seconds);
        // The store client's own short pauses between attempts run on the same clock.
        const bool settled = TestSupport::waitUntil([&] {
            // This also holds at once when the step started no upload, so a test that expects none
            // has to check puts() as well.
            if (!store().isUploading(key)) return true;
            Clock::advance(50);
            return false;
        }, 8000);
        TestSupport::spin(20);
        return settled;
    }
    // What the chart does to load the drawings: list, compare the reply's key, hand it to the store.
    void loadFromServer()
    {
        bool done = false;
        RequestCenter::reqKLineDrawListWithDrawKey(key, QStringLiteral("XAUUSD"), [&](const LTResponse& r) {
            done = true;
            // done is set before the checks, so a failed or empty reply ends the wait too and
            // simply hands nothing to the store.
            if (!r.success() || r.resArr().isEmpty()) return;
            const QVariantMap first = r.resArr().first().toMap();
            if (first.value("drawKey").toString() != key) return;
            // drawData is either the address of a stored object or the set itself as text; the
            // store tells them apart.
            store().saveReqDataForDrawKey(key, first.value("drawData").toString());
        });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }, 8000));
    }
    int reloads() const
    {
        int n = 0;
        for (const auto& p : NotificationCenter::defaultCenter().recorded())
            if (p.name == NFCK_ReloadDrawLineInfos) ++n;
        return n;
    }
    bool waitForReload(int count) { return TestSupport::waitUntil([&] { return reloads() >= count; }, 8000); }

    QString bucket;
    QString key;
};

TEST_F(DrawSync, ChangesWithinAPauseUploadOnceAndClearTheMark)
{
    auto mo = drawStoreSegment();
    for (int i = 0; i < 12; ++i) {   // typing or dragging: a save per step
        mo->text = QString(i + 1, u'x');
        store().saveCurDraw(*mo);
        // The 200 ms between saves is shorter than the delay, and a save starts the delay anew:
        // 2.4 seconds pass in the loop without an upload.
        Clock::advance(200);
    }
    EXPECT_EQ(puts(), 0) << "nothing goes while changes keep coming";
    ASSERT_TRUE(stepAndSettle(1.0));
    EXPECT_EQ(puts(), 1);
    EXPECT_EQ(adds(), 1);
    EXPECT_EQ(storedVer(), QStringLiteral("12")) << "the newest set";
    EXPECT_FALSE(store().isDirty(key));
    EXPECT_EQ(peer.drawings().registered(QStringLiteral("7"), key),
              peer.endpoints().objectStoreEndpoint() + u'/' + bucket + QStringLiteral("/drawTool/%1.json").arg(key));
}

TEST_F(DrawSync, AChangeDuringAnUploadIsSentOnceTheRunningOneEnds)
{
    auto mo = drawStoreSegment();
    store().saveCurDraw(*mo);
    // The clock is moved without settling, which leaves the first upload running for the change
    // below.
    Clock::advanceSeconds(1.0);
    ASSERT_TRUE(store().isUploading(key));
    mo->lineWidth = 3;
    store().saveCurDraw(*mo);
    Clock::advanceSeconds(1.0);   // its delay ends while the first upload runs
    // Two registrations mean that the second set went out by itself after the first: its delay had
    // already ended, and the clock is not stepped again here.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return adds() == 2 && !store().isUploading(key); }, 8000));
    EXPECT_EQ(storedVer(), QStringLiteral("2"));
    EXPECT_FALSE(store().isDirty(key));
}

TEST_F(DrawSync, FailedUploadsKeepTheLocalSetThroughReloadsAndARestartThenGoOut)
{
    // The server holds an older set.
    auto mo = drawStoreSegment();
    store().saveCurDraw(*mo);
    ASSERT_TRUE(stepAndSettle(1.0));
    ASSERT_EQ(adds(), 1);

    // Far more failures than the retries will use up, so no attempt gets through until the count
    // is set to 0 below.
    peer.objectStore().failNextPuts(1000);
    mo->endPrice = 1.4;
    store().saveCurDraw(*mo);
    ASSERT_TRUE(stepAndSettle(1.0));
    EXPECT_TRUE(store().isDirty(key));
    // The server still has ver 1 while the marked local set has ver 2. The marked set must win, or
    // the edit that failed to upload would be lost with the next load.
    loadFromServer();                                // a reload of the product and period
    TestSupport::spin(200);
    EXPECT_EQ(store().drawDataWithKey(key).value("ver").toString(), QStringLiteral("2")) << "the server's older set did not win";
    EXPECT_EQ(reloads(), 0);

    // Three retries, after 5, 30 and 120 seconds. The 600 seconds that follow are longer than any
    // of these delays, so a fourth retry on a similar scale would have shown.
    for (double delay : {5.0, 30.0, 120.0}) ASSERT_TRUE(stepAndSettle(delay));
    const int tried = puts();
    ASSERT_TRUE(stepAndSettle(600));
    EXPECT_EQ(puts(), tried) << "after three retries it waits for a change, a login or a start";

    // A restart: the queue is new, the mark and the set are still stored.
    DrawLineManager::resetForTests();
    peer.objectStore().failNextPuts(0);
    // The new queue knows of no pending change; resuming finds the key by its stored mark and
    // starts the upload again.
    store().resumeUploads();
    ASSERT_TRUE(stepAndSettle(1.0));
    EXPECT_EQ(storedVer(), QStringLiteral("2"));
    EXPECT_FALSE(store().isDirty(key));
    EXPECT_EQ(store().drawInfosForCode(QStringLiteral("XAUUSD"), QStringLiteral("min15")).first()->endPrice, 1.4);
}

TEST_F(DrawSync, ARefusedRegistrationKeepsTheMarkAndRetries)
{
    peer.drawings().setRefuseAdds(true);
    store().saveCurDraw(*drawStoreSegment());
    ASSERT_TRUE(stepAndSettle(1.0));
    // The object reached the store, but a set is found through its registration when drawings are
    // loaded, so the upload counts as done after both steps.
    EXPECT_EQ(puts(), 1);
    EXPECT_TRUE(store().isDirty(key)) << "stored but not registered is no success";
    peer.drawings().setRefuseAdds(false);
    ASSERT_TRUE(stepAndSettle(5.0));
    EXPECT_FALSE(store().isDirty(key));
}

TEST_F(DrawSync, AServerSetIsDownloadedStoredAndAnnounced)
{
    NotificationCenter::defaultCenter().setRecording(true);
    store().saveCurDraw(*drawStoreSegment());
    // This upload also clears the mark. A marked set would refuse the server's version.
    ASSERT_TRUE(stepAndSettle(1.0));
    // Another device changed the set.
    QJsonObject other = QJsonDocument::fromJson(stored()).object();
    other["ver"] = QStringLiteral("50");
    peer.objectStore().putDirect(bucket, QStringLiteral("drawTool/%1.json").arg(key), QJsonDocument(other).toJson());
    loadFromServer();
    ASSERT_TRUE(waitForReload(1));
    EXPECT_EQ(store().drawDataWithKey(key).value("ver").toString(), QStringLiteral("50"));
    EXPECT_TRUE(QFile::exists(DrawFileUploader::oss_dirName() + QStringLiteral("/%1_download.json").arg(key)));
}

TEST_F(DrawSync, BadServerAnswersChangeNothing)
{
    NotificationCenter::defaultCenter().setRecording(true);
    store().saveCurDraw(*drawStoreSegment());
    ASSERT_TRUE(stepAndSettle(1.0));
    const QVariantMap before = store().drawDataWithKey(key);
    using A = PeerDrawings::ListAnswer;
    struct Case { const char* name; A answer; const char* text; };
    // The rows fail at different points: the key is compared in loadFromServer, the missing object
    // fails in the download, and the last row is proper JSON whose tools are a list where an
    // object is needed.
    const Case cases[] = {{"another key", A::OtherKey, ""},
                          {"a missing object", A::MissingObject, ""},
                          {"a body that is not JSON", A::NonJsonBody, ""},
                          {"a JSON array", A::JsonArray, ""},
                          {"a text that is not a set", A::SetText, "{\"tools\":[1]}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.drawings().setListAnswer(c.answer, QString::fromLatin1(c.text));
        loadFromServer();
        // Nothing signals that an answer was ignored, so the test gives a late change a fixed time
        // to appear.
        TestSupport::spin(300);
        EXPECT_EQ(store().drawDataWithKey(key), before);
        EXPECT_EQ(reloads(), 0);
    }
}

TEST_F(DrawSync, ASetSentAsTextIsStoredAndAnnounced)
{
    NotificationCenter::defaultCenter().setRecording(true);
    store().saveCurDraw(*drawStoreSegment());
    ASSERT_TRUE(stepAndSettle(1.0));
    // The text is the set itself, so there is no object to download; ver 77 replaces the local 1.
    peer.drawings().setListAnswer(PeerDrawings::ListAnswer::SetText, QStringLiteral(R"({"checksum":0,"goods":12,"tools":{"min15":[]},"ver":"77"})"));
    loadFromServer();
    ASSERT_TRUE(waitForReload(1));
    EXPECT_EQ(store().drawDataWithKey(key).value("ver").toString(), QStringLiteral("77"));
}

TEST_F(DrawSync, AHeldDownloadDoesNotOverwriteAnEditMadeMeanwhile)
{
    NotificationCenter::defaultCenter().setRecording(true);
    auto mo = drawStoreSegment();
    store().saveCurDraw(*mo);
    ASSERT_TRUE(stepAndSettle(1.0));
    peer.objectStore().setHoldGets(true);
    loadFromServer();
    // One held request means the download has begun, which it could do because the local set was
    // still unmarked.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.objectStore().heldGetCount() == 1; }, 8000));

    mo->endPrice = 1.45;   // edited while the download is held
    store().saveCurDraw(*mo);
    // The download finishes now, after the edit. The store therefore has to look at the local set
    // again when the data arrives, and not just when the download begins.
    peer.objectStore().releaseHeldGets();
    peer.objectStore().setHoldGets(false);
    TestSupport::spin(300);
    EXPECT_EQ(reloads(), 0);
    EXPECT_EQ(store().drawInfosForCode(QStringLiteral("XAUUSD"), QStringLiteral("min15")).first()->endPrice, 1.45);
    ASSERT_TRUE(stepAndSettle(1.0));
    EXPECT_FALSE(store().isDirty(key));
    EXPECT_EQ(storedVer(), QStringLiteral("2"));
}

TEST_F(DrawSync, NothingGoesOutWhileLoggedOutAndALoginResumesThatUsersKeys)
{
    auto mo = drawStoreSegment();
    store().saveCurDraw(*mo);
    // The logout comes before the upload delay has ended, so the save is still waiting and its
    // mark is set.
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    ASSERT_TRUE(stepAndSettle(5.0));
    EXPECT_EQ(puts(), 0);
    // An address given while logged out is not fetched: the list of attempts has no entry at all,
    // neither PUT nor GET.
    store().saveReqDataForDrawKey(key, QStringLiteral("https://example.invalid/x.json"));
    TestSupport::spin(100);
    EXPECT_TRUE(peer.objectStore().attempts().isEmpty());

    logIn(QStringLiteral("7"), QStringLiteral("token-7"));
    // The login notification is enough to resume: no new save is made, and the mark left by the
    // one before the logout brings the set out.
    NotificationCenter::defaultCenter().post(NFCK_Login);
    ASSERT_TRUE(stepAndSettle(1.0));
    EXPECT_EQ(puts(), 1);
    EXPECT_FALSE(store().isDirty(key));
}

} // namespace
