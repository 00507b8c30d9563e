// The page script bridge against the broker's pages: the handlers from a trusted page, nothing from
// an untrusted page or frame, events and translations written into the page in order.
#include "web/WebFixture.h"

#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Workspace.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "web/BaseWebView.h"
#include "web/WebProfile.h"
#include "wallet/RechargeGiftWindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <iostream>
#include <memory>

namespace {

// Drives a BaseWebView the way a page would: script posts to window.webkit.messageHandlers, and
// the effects are read from the view's callbacks, the recorded notifications, WindowCenter and the
// page itself. SetUp logs in u-7 with tok-7 before it builds the view, so a trusted page has an
// identity to receive. A test loads a page with open(), sends bodies with post(), then checks
// closes, wishes and tabs, which the callbacks fill. Googletest makes a new fixture object for
// each test, so these start empty, but the login and the notification centre are shared and
// TearDown must reset them.
class Bridge : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        logIn(QStringLiteral("u-7"), QStringLiteral("tok-7"));
        view = std::make_unique<BaseWebView>(QRectF(0, 0, 640, 420));
        view->closeWeb = [this] { ++closes; };
        view->dontCloseWeb = [this](bool flag) { wishes << flag; };
        view->openNewWebAction = [this](const QString& url) { tabs << url; };
        view->show();
        NotificationCenter::defaultCenter().setRecording(true);
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().setRecording(false);
        // The callbacks write to closes, wishes and tabs, which are declared after view and so
        // would be destroyed before it. Dropping the view here ends it while those members still
        // exist, and before the login goes.
        view.reset();
        logOut();
        WebTest::TearDown();
    }
    bool open(const QString& address) { return loadWith(view.get(), [&] { view->setUrl(address); }); }
    // The body is pasted in as JavaScript source, not as a string, so text needs its own quotes:
    // post("finish", "{}") runs window.webkit.messageHandlers.finish.postMessage({}). Both values
    // go through one arg() call, which fills the places in a single pass, so a "%1" inside the
    // body would stay as it is.
    void post(const QString& handler, const QString& body)
    {
        runInPage(view.get(), QStringLiteral("window.webkit.messageHandlers.%1.postMessage(%2)").arg(handler, body));
    }
    int posted(const QString& name) const { return int(NotificationCenter::defaultCenter().recordedNames().count(name)); }
    // Text that is not a JSON array gives an empty array, so a wait on the number of events goes
    // on instead of failing at once.
    QJsonArray events() const { return QJsonDocument::fromJson(received(view.get()).toUtf8()).array(); }

    std::unique_ptr<BaseWebView> view;
    int closes = 0;
    // Keeps each flag in the order it came. Navigations add entries too, so tests look at the last
    // one or clear the list first.
    QList<bool> wishes;
    QStringList tabs;
};

// All steps share one page load, so the counters carry over from step to step: closes stays 0
// through webReady and the bad body, then goes to 1 and 2. A step inserted in between must keep
// these totals right.
TEST_F(Bridge, TrustedPageGetsIdentityAndItsHandlersDispatch)
{
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    EXPECT_TRUE(view->realURL().contains(QStringLiteral("&uuid=u-7&tradeToken=tok-7&theme=")));
    EXPECT_TRUE(evaluate(view.get(), QStringLiteral("localStorage.getItem('VantroAPP_userinfo')"))
                    .toString().contains(QStringLiteral("&uuid=u-7&tradeToken=tok-7")));
    // The number of handlers is fixed here and again in the untrusted page test, so adding or
    // removing a handler means changing both. openNewTab is not among them; it arrives as a type
    // inside emit.
    EXPECT_EQ(evaluate(view.get(), QStringLiteral("Object.keys(window.webkit.messageHandlers).length")).toInt(), 18);
    EXPECT_EQ(evaluate(view.get(), QStringLiteral("typeof window.webkit.messageHandlers.openNewTab")).toString(), "undefined");

    post("emit", "{type: 'webReady'}");
    EXPECT_TRUE(view->jsReady);
    EXPECT_EQ(closes, 0);
    post("finish", "'not an object'");
    EXPECT_EQ(closes, 0) << "a body that is not an object is ignored";
    post("emit", "{type: 'finish', data: {id: 7}}");
    EXPECT_EQ(view->emit_id, "7");
    EXPECT_EQ(closes, 1);
    // The spelling "finsh" is accepted as a type of its own and closes as "finish" does, taking
    // closes from 1 to 2.
    post("emit", "{type: 'finsh', data: {}}");
    EXPECT_EQ(closes, 2);
    // closeWindow does not close anything itself: it passes its flag to dontCloseWeb, so closes
    // stays at 2 and the flag turns up in wishes.
    post("closeWindow", "{close: true}");
    ASSERT_FALSE(wishes.isEmpty());
    EXPECT_TRUE(wishes.last());
    post("emit", "{type: 'openNewTab', data: {url: 'https://127.0.0.1/h5/news/1.html'}}");
    // Without a url no tab is asked for, so tabs still holds just the address from the post
    // before.
    post("emit", "{type: 'openNewTab', data: {}}");
    EXPECT_EQ(tabs, QStringList{"https://127.0.0.1/h5/news/1.html"});
    post("daywelfarereviced", "{}");
    EXPECT_EQ(posted(NFCK_WelfareDayReviced), 1);
    post("isShowTitle", "{show: true}");
    post("share", "{}");
    EXPECT_EQ(view->emit_name, "share");

    // The questionnaire's deposit gift needs an amount.
    WindowCenter::clearOpened();
    post("showDialog", "{name: 'AY'}");
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
    // The page sends the amount as a number, and the window receives it as the text "50".
    post("showDialog", "{name: 'AY', amount: 50}");
    ASSERT_EQ(WindowCenter::openedNames(), QStringList{"RechargeGiftWindow"});
    EXPECT_EQ(WindowCenter::opened()[0].args.value("bounty").toString(), "50");
    RechargeGiftWindow::shutWindow();
    post("showDialog", "{name: 'ND2'}");
    EXPECT_EQ(posted(NFCK_ShutAY_PreWin), 1);

    // The browser takes web addresses only; "finish" hides the view, not its window.
    const qsizetype before = Workspace::openedUrls().size();
    post("showDialog", "{name: 'openSystemBrowser', url: 'file:///etc/passwd'}");
    // The handler of this name opens nothing, even for a web address; the browser is reached
    // through showDialog with this name, as the next post shows. One check after both posts covers
    // the file address and this one.
    post("openSystemBrowser", "{url: 'https://127.0.0.1/h5/index.html'}");
    EXPECT_EQ(Workspace::openedUrls().size(), before);
    post("showDialog", "{name: 'openSystemBrowser', url: 'https://127.0.0.1/h5/index.html', finish: true}");
    ASSERT_EQ(Workspace::openedUrls().size(), before + 1);
    EXPECT_EQ(Workspace::openedUrls().last(), "https://127.0.0.1/h5/index.html");
    EXPECT_TRUE(view->isHidden());
}

// The fault: a renderer process may run the bridge script of a page gone before in a later page of
// that process, ahead of the page's own; the page then spoke with the earlier page's key, its
// messages were all refused and it never counted as ready.
TEST_F(Bridge, APageRunningTheBridgeScriptOfAnEarlierPageStillReachesItsView)
{
    // A second view supplies a bridge script made for another page. It stays alive through the
    // test, and its script is held as a copy in left.
    const auto earlier = std::make_unique<BaseWebView>(QRectF(0, 0, 100, 100));
    const QList<QWebEngineScript> left = earlier->page()->scripts().find(QStringLiteral("vantro-bridge"));
    QList<QWebEngineScript> own = view->page()->scripts().find(QStringLiteral("vantro-bridge"));
    ASSERT_EQ(left.size(), 1);
    ASSERT_EQ(own.size(), 1);
    // As the renderer ran them: the earlier page's script first, then the page's own.
    view->page()->scripts().remove(own.first());
    // The page's own script was taken out first so that it can go in again behind the foreign one;
    // adding the foreign one alone would leave the page's own script ahead.
    view->page()->scripts().insert(left.first());
    view->page()->scripts().insert(own.first());
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    post("emit", "{type: 'webReady'}");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view->jsReady; }, 5000));
    post("emit", "{type: 'finish', data: {id: 9}}");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return closes == 1; }, 5000));
    EXPECT_EQ(view->emit_id, "9");
}

// SetUp has already logged in, so the test logs out first; otherwise hasLogin() would be true
// before any post. The two incomplete bodies, one without userinfo and one without a tradeToken,
// must change nothing, and the complete one then logs in, notifies once and closes once.
TEST_F(Bridge, AccountLoginNeedsAUserIdAndATokenFromATrustedPage)
{
    logOut();
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    post("oauthLogin", "{}");
    post("oauthLogin", "{userinfo: {uuid: 'u-9'}}");
    EXPECT_EQ(posted(NFCK_LoginSuccess), 0);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(LTUser::hasLogin());
    post("oauthLogin", "{userinfo: {uuid: 'u-9', tradeToken: 'tok-9', nickName: 'Ann'}}");
    EXPECT_EQ(posted(NFCK_LoginSuccess), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(LTUser::userId(), "u-9");
    EXPECT_EQ(LTUser::tradeToken(), "tok-9");
}

// Five entries are expected, in the order they were caused: first, second, finish, sign and the
// translation. The calls mix events sent by the client with answers to page messages, so the order
// holds across both kinds.
TEST_F(Bridge, EventsSignInsAndTranslationsReachThePageInOrder)
{
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    view->commonOCToJS(QStringLiteral("first"), QVariantMap{{QStringLiteral("n"), 1}});
    // Called without data, the event has no "data" key at all, whereas finish and sign below carry
    // an empty object.
    view->commonOCToJS(QStringLiteral("second"));
    view->closeWebAction();
    // A call without a name falls back on the stored id, so the id is emptied to reach the case
    // where neither exists.
    view->emit_id.clear();
    view->commonOCToJS(QString());  // no name and no stored id: nothing is sent
    post("sign", "{}");
    post("sign", "{}");
    EXPECT_EQ(posted(NFCK_ShowView_CheckIn), 2);
    NotificationCenter::defaultCenter().post(NFCK_CheckInSuccess);
    // The C++ escape leaves \n in the script, so the message holds a real line break as well as an
    // apostrophe. Both would end a carelessly quoted string when the answer is written back into
    // the page. The index 3 returns as the text "3".
    post("translate", "{index: 3, msg: \"It's\\nfine\"}");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return events().size() >= 5; }, 10000)) << received(view.get()).toStdString();
    // The wait ends at five entries; this pause gives a surplus sixth time to arrive, so the exact
    // count after it means something.
    TestSupport::spin(200);
    const QJsonArray got = events();
    ASSERT_EQ(got.size(), 5) << received(view.get()).toStdString();
    EXPECT_EQ(got[0].toObject()["emit"].toObject(), (QJsonObject{{"event", "first"}, {"data", QJsonObject{{"n", 1}}}}));
    EXPECT_EQ(got[1].toObject()["emit"].toObject(), (QJsonObject{{"event", "second"}}));
    EXPECT_EQ(got[2].toObject()["emit"].toObject(), (QJsonObject{{"event", "finish"}, {"data", QJsonObject{}}}));
    EXPECT_EQ(got[3].toObject()["emit"].toObject(), (QJsonObject{{"event", "sign"}, {"data", QJsonObject{}}}))
        << "two sign-in requests, one event per success";
    EXPECT_EQ(got[4].toObject()["pos"].toString(), "3");
    EXPECT_TRUE(got[4].toObject()["translate"].toString().contains(QStringLiteral("It's"))) << received(view.get()).toStdString();
}

// The page posts to the handlers by itself while loading. The 18 in postedOnLoad proves that it
// did so, without which the zero counts below would also pass for a page that never tried.
TEST_F(Bridge, UntrustedPageGetsNoIdentityNoHandOverAndNoAnswer)
{
    ASSERT_TRUE(open(untrustedPage(QStringLiteral("bridge/all.html?auto=1"))));
    EXPECT_FALSE(view->realURL().contains(QStringLiteral("uuid")));
    EXPECT_FALSE(view->realURL().contains(QStringLiteral("tok-7")));
    EXPECT_TRUE(view->realURL().contains(QStringLiteral("&language=en-US&device=4")));
    EXPECT_FALSE(view->isTrustedPage());
    EXPECT_EQ(evaluate(view.get(), QStringLiteral("window.postedOnLoad")).toInt(), 18);
    EXPECT_TRUE(evaluate(view.get(), QStringLiteral("localStorage.getItem('VantroAPP_userinfo')")).isNull());
    TestSupport::spin(500);
    EXPECT_EQ(closes, 0);
    // A false entry is allowed because an ordinary navigation reports false; a true one could only
    // stem from the page's closeWindow message.
    EXPECT_TRUE(wishes.isEmpty() || !wishes.contains(true));
    EXPECT_TRUE(tabs.isEmpty());
    EXPECT_TRUE(view->emit_name.isEmpty());
    EXPECT_EQ(LTUser::userId(), "u-7");
    // Counts cannot be negative, so a sum of 0 means that each of the three is 0.
    EXPECT_EQ(posted(NFCK_ShowView_CheckIn) + posted(NFCK_WelfareDayReviced) + posted(NFCK_LoginSuccess), 0);
}

// The user info handed to trusted pages (with the trade token) stays with the login: after the
// logout no page of that site reads it from its local storage, and nothing of it is kept on disk.
TEST_F(Bridge, TheHandedOverUserInfoIsGoneFromTheLocalStorageAtLogout)
{
    const QString address = trustedPage(QStringLiteral("bridge/events.html"));
    ASSERT_TRUE(open(address));
    const QString stored = QStringLiteral("localStorage.getItem('VantroAPP_userinfo')");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return evaluate(view.get(), stored).toString().contains(QStringLiteral("tok-7")); }));
    EXPECT_TRUE(view->page()->profile()->isOffTheRecord()) << "the pages' storage is never written to disk";

    // The test posts the logout notification itself, while the user is still logged in, then ends
    // the login and leaves a short time before the storage is read again.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    logOut();
    TestSupport::spin(100);

    // A page of the same site that the client hands nothing to, as a script of the site's own
    // would read it on load.
    QWebEngineView reader;
    // The page uses the shared profile, hence the same local storage as the view, but sits in a
    // plain QWebEngineView, so BaseWebView's hand-over plays no part in what it reads.
    auto* page = new QWebEnginePage(WebProfile::shared(), &reader);
    WebProfile::keepFor(page);
    reader.setPage(page);
    reader.resize(320, 200);
    reader.show();
    ASSERT_TRUE(loadWith(&reader, [&] { reader.load(QUrl(address)); }));
    // Local storage belongs to a site, so a null read from another host would prove nothing.
    EXPECT_EQ(reader.url().host(), QUrl(address).host());
    // String() turns a missing entry into the text "null", which differs from the empty result of
    // a script that gave no value.
    EXPECT_EQ(evaluate(&reader, QStringLiteral("String(%1)").arg(stored)).toString(), QStringLiteral("null"));

    // The view that showed the user's page also starts again without it.
    ASSERT_TRUE(open(address));
    const QString after = evaluate(view.get(), stored).toString();
    EXPECT_FALSE(after.contains(QStringLiteral("tok-7"))) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("uuid="))) << after.toStdString();
}

TEST_F(Bridge, FrameOfAnotherSiteInATrustedPageCannotPost)
{
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/frame.html"))));
    // The double negation makes a report not yet set read as false, so the wait goes on until the
    // frame's findings have reached the top page.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return evaluate(view.get(), QStringLiteral("!!window.frameReport")).toBool(); },
                                       15000));
    const QString report = evaluate(view.get(), QStringLiteral("JSON.stringify(window.frameReport)")).toString();
    EXPECT_TRUE(report.contains(QStringLiteral("\"handlers\":false"))) << report.toStdString();
    std::cout << "frame report: " << report.toStdString() << std::endl;
    TestSupport::spin(500);
    EXPECT_EQ(closes, 0) << report.toStdString();
    EXPECT_EQ(LTUser::userId(), "u-7") << report.toStdString();
    EXPECT_EQ(posted(NFCK_LoginSuccess), 0);
}

// The same page is served from both hosts, so only the host differs. The move is made by the
// page's own script, not by setUrl(), and the trust given to the first address must not survive
// it.
TEST_F(Bridge, TrustIsDecidedAgainWhenThePageMovesToAnotherHost)
{
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    const QString next = untrustedPage(QStringLiteral("bridge/events.html"));
    ASSERT_TRUE(loadWith(view.get(), [&] { evaluate(view.get(), QStringLiteral("location.href = '%1'").arg(next)); }));
    EXPECT_FALSE(view->isTrustedPage());
    // The event carries the trade token, so the empty list read below also shows that the token
    // did not reach the page.
    view->commonOCToJS(QStringLiteral("loginIn"), QVariantMap{{QStringLiteral("tradeToken"), LTUser::tradeToken()}});
    TestSupport::spin(300);
    EXPECT_EQ(received(view.get()), "[]") << "nothing is written into an untrusted page";
    EXPECT_TRUE(evaluate(view.get(), QStringLiteral("localStorage.getItem('VantroAPP_userinfo')")).isNull());
    post("finish", "{}");
    EXPECT_EQ(closes, 0);
}

TEST_F(Bridge, InAppLinksAreTakenFromTrustedPagesOnlyAndOtherSchemesDropped)
{
    int ends = 0;
    view->endLoadAction = [&ends] { ++ends; };
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    const QString shown = view->page()->url().toString();
    WindowCenter::clearOpened();
    // Loading the page may already have called endLoadAction, so the click is measured against
    // this count and not against 0.
    const int endsBefore = ends;
    runInPage(view.get(), QStringLiteral("document.getElementById('inapp').click()"));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("WebWindow"))) << "the withdrawal page opened";
    EXPECT_GT(ends, endsBefore);
    EXPECT_EQ(view->page()->url().toString(), shown) << "the page never left";
    runInPage(view.get(), QStringLiteral("document.getElementById('other').click()"));
    EXPECT_FALSE(view->page()->url().toString().startsWith(QStringLiteral("ftp"))) << "no other scheme loads";

    ASSERT_TRUE(open(untrustedPage(QStringLiteral("bridge/events.html"))));
    // The list still holds the window opened from the trusted page; without clearing it the check
    // below would fail for the wrong reason.
    WindowCenter::clearOpened();
    runInPage(view.get(), QStringLiteral("document.getElementById('inapp').click()"));
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
}

TEST_F(Bridge, NavigationsReachTheCallBackAndNewWindowLinksLoadInTheView)
{
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    int callBacks = 0;
    // Set after the first page has loaded, so the single call counted below comes from the
    // navigation to this address.
    view->callBack = trustedPage(QStringLiteral("bridge/index.html"));
    view->callBackBlock = [&callBacks] { ++callBacks; };
    wishes.clear();
    ASSERT_TRUE(loadWith(view.get(), [&] { evaluate(view.get(), QStringLiteral("location.href = document.getElementById('next').href")); }));
    EXPECT_EQ(callBacks, 1);
    ASSERT_FALSE(wishes.isEmpty());
    EXPECT_FALSE(wishes.last()) << "an ordinary navigation clears the wish to be asked";

    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    ASSERT_TRUE(loadWith(view.get(), [&] { evaluate(view.get(), QStringLiteral("document.getElementById('blank').click()")); }));
    EXPECT_TRUE(view->page()->url().toString().endsWith(QStringLiteral("index.html?opened=blank")));
    TestSupport::spin(100);
    EXPECT_TRUE(view->childViews().isEmpty());

    // A popup window a script opens is a child view over the page until it closes itself.
    runInPage(view.get(), QStringLiteral("window.popup = window.open('%1', 'pay', 'width=400,height=300')")
                              .arg(trustedPage(QStringLiteral("index.html"))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->childViews().size() == 1; }));
    // The script asked for 400 by 300, but the child view takes the whole area of its parent.
    EXPECT_EQ(view->childViews()[0]->geometry(), view->rect());
    runInPage(view.get(), QStringLiteral("window.popup.close()"));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view->childViews().isEmpty(); }));
}

// Four uploads leave two files: the empty and the file address save nothing, and the repeated
// image becomes chart-1.webp beside chart.webp. The closing count relies on the downloads folder
// being empty at the start.
TEST_F(Bridge, UploadSavesTheImageUnderItsNameWithoutReplacingAnother)
{
    ASSERT_TRUE(open(trustedPage(QStringLiteral("bridge/events.html"))));
    post("upload", "{url: ''}");
    post("upload", QStringLiteral("{url: '%1'}").arg(trustedPage(QStringLiteral("bridge/chart.webp"))));
    const QString saved = QDir(TestSupport::downloadsDir()).filePath(QStringLiteral("chart.webp"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QFile::exists(saved); }, 10000));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG")) << "a webp name keeps PNG data";
    post("upload", QStringLiteral("{url: '%1'}").arg(trustedPage(QStringLiteral("bridge/chart.webp"))));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return QFile::exists(QDir(TestSupport::downloadsDir()).filePath("chart-1.webp")); }, 10000));
    post("upload", "{url: 'file:///etc/hostname'}");
    TestSupport::spin(300);
    EXPECT_EQ(QDir(TestSupport::downloadsDir()).entryList(QDir::Files).size(), 2);
}

} // namespace
