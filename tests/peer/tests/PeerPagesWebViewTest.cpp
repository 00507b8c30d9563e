// The broker's pages in Qt WebEngine, as a trader uses them: a deposit needs a payment method and
// a confirmation, a withdrawal a confirmation; each is sent once and clears its form; money is
// written as the client writes it; the pages take the client's day or night look and language.
#include "HandEnvelope.h"
#include "NssTrust.h"
#include "PeerHttp.h"

#include "Peer.h"
#include "PeerLedger.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

const QString kPeerPagesWebViewUser = QStringLiteral("u-money-pages");
const QString kPeerPagesWebViewToken = QStringLiteral("tok-money-pages");

class PagesInTheWebView : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        peer.setAccountPushes(false);
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), "qvpeer", QString(), &error)) << error.toStdString();
        // The user's account, opened by a first request of theirs.
        const QJsonObject defaults = clientDefaults();
        const QByteArray key = defaults.value(u"bodyKey").toString().toUtf8();
        const QByteArray iv = defaults.value(u"bodyIv").toString().toUtf8();
        PeerHttp http({peer.caCertificate()});
        const QJsonObject p{{"device", 4}, {"sourceId", 10}, {"language", "en-US"}, {"market", "pc_website"}, {"v", "1.0.0"},
                            {"deviceId", "dev-money"}, {"uuid", kPeerPagesWebViewUser}, {"tradeToken", kPeerPagesWebViewToken}};
        http.post(peer.apiBaseUrl() + QStringLiteral("api/trade/positions/hold/list/v2"), QJsonDocument(HandEnvelope::build(p, key, iv)).toJson());
        account = peer.trading().accountOf(kPeerPagesWebViewUser);
        ASSERT_NE(account, nullptr);
        view.resize(520, 720);
        view.show();
    }

    // The page with the identity and look the client gives it; single-page routes carry them after the hash.
    bool load(const QString& file, const QString& route = QString())
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("uuid"), kPeerPagesWebViewUser);
        q.addQueryItem(QStringLiteral("tradeToken"), kPeerPagesWebViewToken);
        q.addQueryItem(QStringLiteral("language"), language);
        q.addQueryItem(QStringLiteral("theme"), QLatin1String(GetParam()));
        const QString query = q.toString(QUrl::FullyEncoded);
        bool finished = false, ok = false;
        auto c = QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool good) { finished = true; ok = good; });
        view.load(QUrl(peer.staticSiteUrl() + file + (route.isEmpty() ? u'?' + query : u'#' + route + u'?' + query)));
        TestSupport::waitUntil([&] { return finished; }, 30000);
        QObject::disconnect(c);
        return ok && TestSupport::waitUntil([&] { return js("document.readyState") == u"complete"; }, 10000);
    }
    QString js(const QString& script)
    {
        QString result;
        bool done = false;
        view.page()->runJavaScript(script, [&](const QVariant& v) { result = v.toString(); done = true; });
        TestSupport::waitUntil([&done] { return done; }, 10000);
        return result;
    }
    QString text(const char* id) { return js(QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id))); }
    bool shown(const char* id) { return js(QStringLiteral("String(!document.getElementById('%1').hidden)").arg(QLatin1String(id))) == u"true"; }
    void click(const QString& selector) { js(QStringLiteral("document.querySelector(\"%1\").click()").arg(selector)); }
    void type(const char* id, const char* value)
    {
        js(QStringLiteral("(function(){var f=document.getElementById('%1');f.value='%2';f.dispatchEvent(new Event('input'));})()")
               .arg(QLatin1String(id), QLatin1String(value)));
    }
    bool night() const { return QLatin1String(GetParam()) == u"1"; }
    void checkLook(const QString& name)
    {
        EXPECT_EQ(js("getComputedStyle(document.body).backgroundColor"), night() ? u"rgb(30, 31, 35)" : u"rgb(255, 255, 255)");
        TestSupport::spin(200);
        TestSupport::saveScreenshot(&view, QStringLiteral("%1_%2").arg(name, night() ? "night" : "day"));
    }
    qsizetype deposits() { return peer.ledger().books(kPeerPagesWebViewUser).deposits.size(); }
    qsizetype withdrawals() { return peer.ledger().books(kPeerPagesWebViewUser).withdrawals.size(); }

    Peer peer;
    QString language = QStringLiteral("en-US");
    PeerTrading::Account* account = nullptr;
    QWebEngineView view;
};

// The fault: one press deposited with no payment method chosen and nothing to confirm.
TEST_P(PagesInTheWebView, ADepositNeedsAMethodAndAConfirmationAndThenClearsItsForm)
{
    ASSERT_TRUE(load(QStringLiteral("vantropcstatic/pcfund/index.html"), QStringLiteral("/deposit")));
    EXPECT_TRUE(text("offer").contains(QStringLiteral("Deposit $100 or more and get $20 trading credit.")));
    EXPECT_EQ(text("deposit-button"), QStringLiteral("Deposit $100.00"));
    EXPECT_EQ(js("document.querySelector('.chip[data-dollars=\"1000\"]').textContent"), QStringLiteral("$1000")) << "no thousands separator";

    click(QStringLiteral("#deposit-button"));
    EXPECT_EQ(text("deposit-status"), QStringLiteral("Choose a payment method."));
    EXPECT_FALSE(shown("deposit-confirm"));
    EXPECT_EQ(deposits(), 0);

    click(QStringLiteral(".method[data-method='E-wallet']"));
    EXPECT_FALSE(shown("deposit-status")) << "the method chosen answers the error that asked for it";
    click(QStringLiteral("#deposit-button"));
    ASSERT_TRUE(shown("deposit-confirm"));
    EXPECT_EQ(text("confirm-amount"), QStringLiteral("$100.00"));
    EXPECT_EQ(text("confirm-method"), QStringLiteral("E-wallet"));
    EXPECT_EQ(deposits(), 0) << "nothing is sent before the confirmation";
    checkLook(QStringLiteral("peer_deposit_confirm"));

    click(QStringLiteral("#confirm-button"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return text("deposit-status").contains(QStringLiteral("has arrived")); }, 15000));
    EXPECT_EQ(deposits(), 1);
    EXPECT_EQ(peer.ledger().books(kPeerPagesWebViewUser).deposits.last().method, QStringLiteral("E-wallet"));
    EXPECT_FALSE(shown("deposit-confirm"));
    EXPECT_EQ(js("String(document.querySelectorAll('.method.chosen').length)"), QStringLiteral("0")) << "the form starts again";

    // Pressing again sends nothing: no method is chosen, and the confirmation is gone.
    click(QStringLiteral("#confirm-button"));
    click(QStringLiteral("#deposit-button"));
    TestSupport::spin(300);
    EXPECT_EQ(deposits(), 1);
    EXPECT_EQ(text("deposit-status"), QStringLiteral("Choose a payment method."));
}

// The fault: after a first deposit the deposit page still offered its first-deposit bonus, and
// today's offer page still promised it.
TEST_P(PagesInTheWebView, TheFirstDepositOfferLeavesThePagesOnceTheAccountHasDeposited)
{
    const QString offer = QStringLiteral("Deposit $100 or more and get $20 trading credit.");
    auto offerState = [&] { return js("document.getElementById('offer').getAttribute('data-offer') || ''"); };
    ASSERT_TRUE(load(QStringLiteral("vantropcstatic/pcfund/index.html"), QStringLiteral("/deposit")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return offerState() == u"open"; }, 15000));
    EXPECT_TRUE(shown("offer"));
    EXPECT_TRUE(js("document.body.innerText").contains(offer));

    click(QStringLiteral(".method[data-method='Bank card']"));
    click(QStringLiteral("#deposit-button"));
    click(QStringLiteral("#confirm-button"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return text("deposit-status").contains(QStringLiteral("has arrived")); }, 15000));
    EXPECT_EQ(offerState(), QStringLiteral("ended")) << "the deposit's answer ends the offer at once";
    EXPECT_FALSE(shown("offer"));
    EXPECT_FALSE(js("document.body.innerText").contains(offer));
    checkLook(QStringLiteral("peer_deposit_offer_spent"));

    // Opened again, the page offers nothing; today's offer page says the offer ended.
    ASSERT_TRUE(load(QStringLiteral("vantropcstatic/pcfund/index.html"), QStringLiteral("/deposit")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return offerState() == u"ended"; }, 15000));
    EXPECT_FALSE(shown("offer"));
    EXPECT_FALSE(js("document.body.innerText").contains(offer));
    ASSERT_TRUE(load(QStringLiteral("activity/offer.html")));
    EXPECT_FALSE(js("document.body.innerText").contains(offer));
    EXPECT_TRUE(js("document.body.innerText").contains(QStringLiteral("This offer has ended.")));
    checkLook(QStringLiteral("peer_page_offer_ended"));
    language = QStringLiteral("de-DE");
    ASSERT_TRUE(load(QStringLiteral("activity/offer.html")));
    EXPECT_TRUE(js("document.body.innerText").contains(QStringLiteral("Dieses Angebot ist beendet."))) << js("document.body.innerText").toStdString();
}

// The fault: after a withdrawal its amount stayed in the field and the button stayed active, so a
// second press withdrew again; the page wrote "$10,000.00" where the client writes "$10000.00".
TEST_P(PagesInTheWebView, AWithdrawalIsConfirmedSentOnceAndClearsItsField)
{
    account->balanceCents = 1'000'000;
    ASSERT_TRUE(load(QStringLiteral("vantropcstatic/withdraw.html")));
    EXPECT_EQ(text("withdrawable"), QStringLiteral("$10000.00"));
    EXPECT_EQ(js("String(document.getElementById('withdraw-button').disabled)"), QStringLiteral("true")) << "nothing typed yet";

    type("withdraw-amount", "1500");
    click(QStringLiteral("#withdraw-button"));
    ASSERT_TRUE(shown("withdraw-confirm"));
    EXPECT_EQ(text("confirm-amount"), QStringLiteral("$1500.00"));
    EXPECT_EQ(withdrawals(), 0) << "nothing is sent before the confirmation";
    checkLook(QStringLiteral("peer_withdraw_confirm"));

    click(QStringLiteral("#confirm-button"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return text("withdraw-status").contains(QStringLiteral("on its way")); }, 15000));
    EXPECT_EQ(withdrawals(), 1);
    EXPECT_EQ(text("withdrawable"), QStringLiteral("$8500.00"));
    EXPECT_EQ(text("withdraw-status"), QStringLiteral("Your withdrawal of $1500.00 is on its way."));
    EXPECT_EQ(js("document.getElementById('withdraw-amount').value"), QString());
    EXPECT_EQ(js("String(document.getElementById('withdraw-button').disabled)"), QStringLiteral("true"));
    EXPECT_FALSE(shown("withdraw-confirm"));

    click(QStringLiteral("#withdraw-button"));
    click(QStringLiteral("#confirm-button"));
    TestSupport::spin(300);
    EXPECT_EQ(withdrawals(), 1) << "a second press withdraws nothing";
    EXPECT_EQ(account->balanceCents, 850'000);
}

// The fault: a withdrawal of more than could be withdrawn was offered for confirmation and
// refused only after Confirm.
TEST_P(PagesInTheWebView, AWithdrawalBeyondWhatCanBeWithdrawnIsRefusedBeforeItsConfirmation)
{
    account->balanceCents = 9000;
    ASSERT_TRUE(load(QStringLiteral("vantropcstatic/withdraw.html")));
    ASSERT_EQ(text("withdrawable"), QStringLiteral("$90.00"));
    struct Typed { const char* amount; const char* refusal; };
    for (const Typed& t : {Typed{"12345", "You can withdraw at most $90.00."}, Typed{"90.01", "You can withdraw at most $90.00."},
                           Typed{"0", "Enter the amount to withdraw."}}) {
        SCOPED_TRACE(t.amount);
        type("withdraw-amount", t.amount);
        click(QStringLiteral("#withdraw-button"));
        EXPECT_FALSE(shown("withdraw-confirm")) << "nothing to confirm";
        EXPECT_EQ(text("withdraw-status"), QLatin1String(t.refusal));
        EXPECT_EQ(js("document.getElementById('withdraw-status').className"), QStringLiteral("error"));
    }
    checkLook(QStringLiteral("peer_withdraw_too_much"));
    EXPECT_EQ(withdrawals(), 0);

    // All of it can be withdrawn; what is left is then nothing, and the page says so at once.
    type("withdraw-amount", "90");
    click(QStringLiteral("#withdraw-button"));
    ASSERT_TRUE(shown("withdraw-confirm"));
    EXPECT_FALSE(shown("withdraw-status"));
    click(QStringLiteral("#confirm-button"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return text("withdraw-status").contains(QStringLiteral("on its way")); }, 15000));
    EXPECT_EQ(text("withdrawable"), QStringLiteral("$0.00"));
    type("withdraw-amount", "1");
    click(QStringLiteral("#withdraw-button"));
    EXPECT_FALSE(shown("withdraw-confirm"));
    EXPECT_EQ(text("withdraw-status"), QStringLiteral("You can withdraw at most $0.00."));
    EXPECT_EQ(withdrawals(), 1);
}

// The fault: the withdrawal page offered "Bank transfer" though the money came by bank card, and
// the page says withdrawals go back where they came from.
TEST_P(PagesInTheWebView, AWithdrawalGoesBackByTheMethodOfTheLatestDeposit)
{
    account->balanceCents = 0;
    ASSERT_EQ(peer.ledger().deposit(kPeerPagesWebViewUser, 10000, QStringLiteral("E-wallet")), QString());
    ASSERT_EQ(peer.ledger().deposit(kPeerPagesWebViewUser, 10000, QStringLiteral("Bank card")), QString());
    ASSERT_TRUE(load(QStringLiteral("vantropcstatic/withdraw.html")));
    EXPECT_EQ(text("withdraw-method"), QStringLiteral("Bank card"));
    EXPECT_FALSE(js("document.body.innerText").contains(QStringLiteral("Bank transfer")));
    type("withdraw-amount", "10");
    click(QStringLiteral("#withdraw-button"));
    ASSERT_TRUE(shown("withdraw-confirm"));
    EXPECT_EQ(text("confirm-method"), QStringLiteral("Bank card"));
    checkLook(QStringLiteral("peer_withdraw_method"));
    click(QStringLiteral("#confirm-button"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return withdrawals() == 1; }, 15000));
    EXPECT_EQ(peer.ledger().books(kPeerPagesWebViewUser).withdrawals.last().method, QStringLiteral("Bank card"));
}

// The fault: "Complete your profile" was a plain text with nothing behind it, so no profile could
// be completed; and the page called the trading account a demo account.
TEST_P(PagesInTheWebView, TheProfileFormCompletesTheProfile)
{
    ASSERT_TRUE(load(QStringLiteral("profile")));
    EXPECT_TRUE(js("document.body.innerText").contains(QStringLiteral("Live · USD")));
    EXPECT_FALSE(js("document.body.innerText").contains(QStringLiteral("Demo account")));
    EXPECT_EQ(text("identity-status"), QStringLiteral("Not verified"));
    ASSERT_TRUE(shown("profile-start"));
    EXPECT_FALSE(shown("profile-form"));
    click(QStringLiteral("#profile-start"));
    ASSERT_TRUE(shown("profile-form"));
    auto fill = [&](const char* name, const char* birth, const char* country, const char* document) {
        for (const auto& [id, value] : {std::pair{"profile-name", name}, std::pair{"profile-birth", birth},
                                        std::pair{"profile-country", country}, std::pair{"profile-document", document}})
            type(id, value);
    };
    const QString adult = QDate::currentDate().addYears(-30).toString(Qt::ISODate);
    const QString minor = QDate::currentDate().addYears(-17).toString(Qt::ISODate);
    struct Refused { const char* what; QString birth; const char* name; const char* document; const char* says; };
    for (const Refused& r : {Refused{"no name", adult, "", "X1234567", "Enter your full name."},
                             Refused{"under age", minor, "Ada Lovelace", "X1234567", "You must be 18 or older to open a real account."},
                             Refused{"no document", adult, "Ada Lovelace", "", "Enter the number of your passport or ID card."}}) {
        SCOPED_TRACE(r.what);
        fill(r.name, r.birth.toLatin1().constData(), "Germany", r.document);
        click(QStringLiteral("#profile-send"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return text("profile-status") == QLatin1String(r.says); }, 15000)) << text("profile-status").toStdString();
        EXPECT_FALSE(peer.ledger().books(kPeerPagesWebViewUser).profileComplete);
    }
    fill("Ada Lovelace", adult.toLatin1().constData(), "Germany", "X1234567");
    click(QStringLiteral("#profile-send"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown("profile-done"); }, 15000)) << text("profile-status").toStdString();
    EXPECT_TRUE(peer.ledger().books(kPeerPagesWebViewUser).profileComplete);
    EXPECT_FALSE(shown("profile-form"));
    EXPECT_EQ(text("identity-status"), QStringLiteral("Verified"));
    EXPECT_EQ(text("documents-status"), QStringLiteral("Uploaded"));
    checkLook(QStringLiteral("peer_profile_complete"));

    // Opened again, the page says it is complete and offers no form; in the client's language.
    language = QStringLiteral("de-DE");
    ASSERT_TRUE(load(QStringLiteral("profile")));
    EXPECT_FALSE(shown("profile-start"));
    EXPECT_TRUE(shown("profile-done"));
    EXPECT_EQ(text("identity-status"), QStringLiteral("Verifiziert"));
    EXPECT_TRUE(js("document.body.innerText").contains(QStringLiteral("Echtgeld · USD")));
}

// The pages the activity bar, a sign-in result and the wallet link to.
TEST_P(PagesInTheWebView, TheActivityPagesShowTheirFiguresInTheClientsLook)
{
    peer.rewards().collectCardAmount = QStringLiteral("2.5");
    struct Page { const char* file; const char* title; const char* shows; };
    for (const Page& p : {Page{"activity/cards.html", "Collect cards", "$2.50"},
                          Page{"activity/offer.html", "Today's offer", "Deposit $100 or more and get $20 trading credit."},
                          Page{"activity/fees.html", "Fee rules", "Paid when a position opens"},
                          Page{"activity/rules.html", "Credit rules", "Each credit lasts 30 days"},
                          Page{"activity/welfare/tasks.html", "Trading tasks", "$20 holding reward"}}) {
        SCOPED_TRACE(p.file);
        ASSERT_TRUE(load(QLatin1String(p.file)));
        EXPECT_EQ(view.title(), QLatin1String(p.title));
        EXPECT_TRUE(js("document.body.innerText").contains(QLatin1String(p.shows)));
        checkLook(QStringLiteral("peer_page_") + QString::fromLatin1(p.file).section(u'/', -1).section(u'.', 0, 0));
    }
}

// The fault: the client gives the prize-draw page its identity after the hash, which the page's
// address does not carry to the broker, so the page said "Your numbers 0" to a user holding numbers.
TEST_P(PagesInTheWebView, TheDrawPageShowsTheNumbersTheUserHolds)
{
    peer.rewards().loginDreamPlan = PeerRewards::monthlyDraw(peer.market().nowMs(), QString());
    const QStringList earned = peer.rewards().grantDreamNumbers(kPeerPagesWebViewUser, 2);
    const QStringList held = peer.rewards().dreamNumbersHeldBy(kPeerPagesWebViewUser);
    ASSERT_EQ(held.size(), 3) << "the plan's ticket and the two earned";
    ASSERT_TRUE(load(QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html"), QStringLiteral("/")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return js("document.body.getAttribute('data-numbers') || ''") == u"loaded"; }, 15000));
    EXPECT_EQ(text("number-count"), QStringLiteral("3"));
    for (const QString& n : held) EXPECT_TRUE(text("numbers").contains(n)) << n.toStdString();
    EXPECT_FALSE(shown("none"));
    checkLook(QStringLiteral("peer_draw_numbers"));
}

// In the client's language.
TEST_P(PagesInTheWebView, TheCollectCardsPageSpeaksTheClientsLanguage)
{
    language = QStringLiteral("de-DE");
    ASSERT_TRUE(load(QStringLiteral("activity/cards.html")));
    EXPECT_EQ(view.title(), QStringLiteral("Karten sammeln"));
    EXPECT_TRUE(js("document.body.innerText").contains(QStringLiteral("Einzulösendes Kartenguthaben")));
}

INSTANTIATE_TEST_SUITE_P(Looks, PagesInTheWebView, ::testing::Values("0", "1"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param[0] == '1' ? "Night" : "Day"); });

} // namespace
