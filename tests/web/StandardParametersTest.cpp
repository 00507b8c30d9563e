// The standard parameters every page address gets, and who gets the user's identity.
#include "web/WebFixture.h"

#include "foundation/DayNightThemeManager.h"
#include "model/LTUtils.h"
#include "web/BaseWebView.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// The address with its time parameter replaced by "T", so cases can state the rest exactly.
QString withoutTime(const QString& address)
{
    QString out = address;
    out.replace(QRegularExpression(QStringLiteral("&t=[0-9]{13}(?=&)")), QStringLiteral("&t=T"));
    return out;
}

QString standardTail()
{
    return QStringLiteral("&device=4&sourceId=10&market=pc_website&exchangeId=7&v=%1&timeZoneOffset=%2&t=T")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(appVersionString())))
        .arg(QDateTime::currentDateTime().offsetFromUtc());
}

struct ParamCase {
    const char* name;
    const char* address;   // "@" stands for the broker's trusted web site
    bool loggedIn;
    const char* expectedTail;  // after the address; {std} stands for the standard tail
};

class StandardParameters : public WebTest, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(StandardParameters, AreAppendedInOrderWithIdentityOnlyForTrustedPages)
{
    const ParamCase& c = GetParam();
    DayNightThemeManager::sharedData().setIsDay(true);
    if (c.loggedIn) logIn(QStringLiteral("u 9+1"), QStringLiteral("tok+/=&x"));
    const QString address = QString::fromLatin1(c.address).replace(QStringLiteral("@"), peer.staticSiteUrl());
    QString expected = address + QString::fromLatin1(c.expectedTail);
    expected.replace(QStringLiteral("{std}"), standardTail());
    EXPECT_EQ(withoutTime(BaseWebView::addDefaultParameters(address)), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Web, StandardParameters,
    ::testing::Values(
        ParamCase{"no query, logged out", "@rules.html", false, "?language=en-US{std}&theme=0"},
        ParamCase{"query present", "@rules.html?x=1", false, "&language=en-US{std}&theme=0"},
        ParamCase{"logged in, trusted: every value percent-encoded", "@rules.html", true,
                  "?language=en-US{std}&uuid=u%209%2B1&tradeToken=tok%2B%2F%3D%26x&theme=0"},
        ParamCase{"logged in, untrusted https host", "https://pay.example.net/checkout", true, "?language=en-US{std}&theme=0"},
        ParamCase{"logged in, http on a trusted host", "http://127.0.0.1/h5/a", true, "?language=en-US{std}&theme=0"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(WebTest, PresentParametersAreKeptAndOnlyTheirAbsenceIsTestedAsText)
{
    DayNightThemeManager::sharedData().setIsDay(false);
    const QString site = peer.staticSiteUrl();
    const QString kept = withoutTime(BaseWebView::addDefaultParameters(site + QStringLiteral("a?x=1&device=2&version=3")));
    EXPECT_EQ(kept.count(QStringLiteral("device=")), 1);
    EXPECT_FALSE(kept.contains(QStringLiteral("&v="))) << "\"&version\" counts as \"&v\"";
    EXPECT_TRUE(kept.endsWith(QStringLiteral("&t=T&theme=1")));
    const QString leading = BaseWebView::addDefaultParameters(site + QStringLiteral("a?device=2"));
    EXPECT_EQ(leading.count(QStringLiteral("device=")), 2) << "only \"&device\" counts";
    const QString again = BaseWebView::addDefaultParameters(site + QStringLiteral("a?t=1&theme=0"));
    EXPECT_TRUE(again.contains(QStringLiteral("?t=1&theme=0&language=")));
    EXPECT_TRUE(again.endsWith(QStringLiteral("&theme=1")));
    EXPECT_TRUE(BaseWebView::addDefaultParameters(QString(), false).startsWith(QStringLiteral("?language=")));

    logIn(QStringLiteral("u-1"));
    const QString noToken = BaseWebView::addDefaultParameters(site + QStringLiteral("a"));
    EXPECT_TRUE(noToken.contains(QStringLiteral("&uuid=u-1&theme=1")));
    EXPECT_FALSE(noToken.contains(QStringLiteral("tradeToken")));
}

TEST_F(WebTest, EmptyAddressLoadsNothingAndOtherSchemesAreRefused)
{
    BaseWebView view(QRectF(0, 0, 300, 200));
    view.jsReady = true;
    EXPECT_FALSE(view.setUrl(QString()));
    EXPECT_TRUE(view.jsReady) << "an empty address leaves the ready flag";
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x", "data:text/html,hi"})
        EXPECT_FALSE(view.setRealURL(QLatin1String(refused))) << refused;
    // Spaces and letters outside ASCII are escaped; an escape already there stays as it is.
    ASSERT_TRUE(loadRaw(&view, trustedPage(QStringLiteral("news/1.html?q=a b&r=é%20"))));
    EXPECT_TRUE(view.page()->url().toString(QUrl::FullyEncoded).endsWith(QStringLiteral("q=a%20b&r=%C3%A9%20")))
        << view.page()->url().toString(QUrl::FullyEncoded).toStdString();
}

} // namespace

namespace {

// The broker's pages take the client's theme parameter: a single-page route gets its parameters after
// the hash, where the page must look for it too.
TEST_F(WebTest, TheBrokersPagesTakeTheThemeFromTheQueryOrTheHash)
{
    BaseWebView view(QRectF(0, 0, 480, 320));
    view.show();
    for (bool day : {false, true}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        // The route first: the look the last page left in local storage must not decide it.
        for (const char* path : {"vantropcstatic/pcfund/index.html#/deposit", "vantropcstatic/withdraw.html"}) {
            ASSERT_TRUE(loadWith(&view, [&] { view.setUrl(trustedPage(QLatin1String(path))); })) << path;
            EXPECT_EQ(evaluate(&view, QStringLiteral("document.documentElement.className")).toString(),
                      day ? QStringLiteral("day") : QStringLiteral("night"))
                << path;
        }
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
