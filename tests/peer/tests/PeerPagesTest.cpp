// The pages the client opens on the broker's web hosts: the fixed addresses it builds and every page
// a reply names answer with a page in the client's looks; the switch reply's activity tabs.
#include "HandEnvelope.h"
#include "PeerHttp.h"

#include "Peer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace {

class PeerPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        const QJsonObject defaults = clientDefaults();
        key = defaults.value(u"bodyKey").toString().toUtf8();
        iv = defaults.value(u"bodyIv").toString().toUtf8();
        http = std::make_unique<PeerHttp>(QList<QSslCertificate>{peer.caCertificate()});
    }

    // The reply's "data" of an open endpoint.
    QJsonValue call(const QString& path, const QJsonObject& extra = {})
    {
        QJsonObject params{{"device", 4}, {"sourceId", 10}, {"language", "en-US"}, {"market", "pc_website"}, {"v", "1.0.0"}};
        for (auto it = extra.begin(); it != extra.end(); ++it) params.insert(it.key(), it.value());
        const PeerHttp::Result r = http->post(peer.apiBaseUrl() + path,
                                              QJsonDocument(HandEnvelope::build(params, key, iv)).toJson(QJsonDocument::Compact));
        const QByteArray plain = HandEnvelope::decipher(r.json().value(u"data").toString().toLatin1(), key, iv);
        return QJsonDocument::fromJson(plain).object().value(u"data");
    }

    Peer peer;
    QByteArray key, iv;
    std::unique_ptr<PeerHttp> http;
};

TEST_F(PeerPages, EveryPageTheClientOpensAnswersWithAThemedPage)
{
    const QString site = peer.staticSiteUrl();
    QStringList pages;
    // Addresses the client builds itself, below the web site and the static host.
    for (const char* path : {"vantropcstatic/withdraw.html", "vantropcstatic/vip.html",
                             "vantropcstatic/pc_rule/quick_rules.html?language=en-US",
                             "vantropcstatic/pc_activity/tradeloot/index.html#/", "commentsandsuggestions",
                             "vantropcstatic/rechargebanner/master_trader.html", "vantropcstatic/rechargebanner/learn.html",
                             "vantropcstatic/welfare_center/banner.html?language=en-US", "activity/welfare/daily.html",
                             "activity/welfare/tasks.html", "activity/welfare/invite.html"})
        pages << site + QLatin1String(path);
    for (const char* path : {"activity/withdraw/banner/Asset_guarantee.html", "activity/withdraw/banner/cash_introduction.html"})
        pages << peer.staticHostUrl() + QLatin1String(path);

    // Addresses the replies name.
    const QJsonObject startup = call("api/startup/init").toObject();
    pages << startup.value(u"feedbackUrl").toString() << startup.value(u"profileUrl").toString();
    for (const QJsonValue notice : call("api/notice/list").toArray())
        if (!notice[u"link"].toString().isEmpty()) pages << notice[u"link"].toString();
    const QJsonObject chat = call("api/helpline/click/V2", {{"uuid", ""}, {"source", "menu"}}).toObject();
    pages << chat.value(u"url").toString() << chat.value(u"directUrl").toString();
    for (const QJsonValue banner : call("api/activity/banner/list", {{"callType", 1}}).toArray())
        if (banner[u"url"].toString().startsWith(u"http")) pages << banner[u"url"].toString();
    pages << call("api/information/analysis", {{"page", 1}, {"pageSize", 20}}).toObject().value(u"list").toArray().first()[u"url"].toString();
    pages << call("api/strategy/editor/recommend/list", {{"page", 1}, {"pageSize", 20}}).toArray().first()[u"link"].toString();
    pages << peer.staticHostUrl() + QStringLiteral("vantropcstatic/pc_activity/ranklist/index.html");
    for (const QJsonValue tab : call("api/startup/switch").toObject().value(u"tabs").toArray())
        pages << tab[u"link"].toString();

    for (const QString& page : pages) {
        ASSERT_TRUE(page.startsWith(site) || page.startsWith(peer.staticHostUrl())) << page.toStdString();
        // As the client opens them: with the standard parameters, the theme among them.
        const QString address = page.section(u'#', 0, 0) + (page.contains(u'?') ? u'&' : u'?') + QStringLiteral("theme=1");
        const PeerHttp::Result r = http->get(address);
        EXPECT_EQ(r.status, 200) << address.toStdString();
        EXPECT_TRUE(r.body.contains("<link rel=\"stylesheet\" href=\"/h5/page.css\">")) << address.toStdString();
        EXPECT_TRUE(r.body.contains("<script src=\"/h5/page.js\"></script>")) << address.toStdString();
        EXPECT_FALSE(r.body.contains("http")) << "no outside resources: " << address.toStdString();
    }

    // The shared look has both themes, in the client's page and text colours.
    const PeerHttp::Result css = http->get(site + QStringLiteral("page.css"));
    ASSERT_EQ(css.status, 200);
    EXPECT_TRUE(css.body.contains("html.day { --bg: #FFFFFF;"));
    EXPECT_TRUE(css.body.contains("html.night { --bg: #1E1F23;"));
    EXPECT_EQ(http->get(site + QStringLiteral("page.js")).status, 200);
}

TEST_F(PeerPages, SwitchReplyGivesTextSwitchesAndActivityTabsWithTitleIconAndLink)
{
    const QJsonObject d = call("api/startup/switch").toObject();
    for (const char* key : {"noWelfareFlag", "regularFlag", "option", "optionDemo", "welfareArea"})
        EXPECT_TRUE(d.value(QLatin1String(key)).isString()) << key;
    EXPECT_EQ(d.value(u"welfareArea").toString(), QStringLiteral("1"));
    const QJsonArray tabs = d.value(u"tabs").toArray();
    ASSERT_FALSE(tabs.isEmpty());
    for (const QJsonValue v : tabs) {
        const QJsonObject tab = v.toObject();
        EXPECT_FALSE(tab.value(u"title").toString().isEmpty());
        EXPECT_FALSE(tab.value(u"icon").toString().isEmpty());
        EXPECT_TRUE(tab.value(u"iconSelect").isString());
        EXPECT_TRUE(tab.value(u"link").toString().startsWith(peer.staticSiteUrl()));
        EXPECT_FALSE(tab.contains(u"type"));
        EXPECT_FALSE(tab.contains(u"isShow"));
    }
}

// The pages' shared texts: an English text named twice in the table would have its second row
// silently replace the first, and a row short of a language would show nothing in it.
TEST_F(PeerPages, PageTextsNameEachEnglishTextOnceWithOneTextPerLanguage)
{
    const PeerHttp::Result js = http->get(peer.staticSiteUrl() + QStringLiteral("page.js"));
    ASSERT_EQ(js.status, 200);
    const QString body = QString::fromUtf8(js.body);
    const qsizetype start = body.indexOf(QStringLiteral("var TEXTS = {"));
    const qsizetype end = body.indexOf(QStringLiteral("\n  };"), start);
    ASSERT_TRUE(start >= 0 && end > start) << "the page script has no text table";
    // One row a line: 'English': ['de', 'fr', 'it', 'es', 'pt', 'vi', 'zh-CN', 'zh-TW'],
    static const QRegularExpression quoted(QStringLiteral(R"('(?:[^'\\]|\\.)*'|"(?:[^"\\]|\\.)*")"));
    QSet<QString> seen;
    for (const QString& line : body.mid(start, end - start).split(u'\n').mid(1)) {
        if (line.trimmed().isEmpty()) continue;
        QStringList texts;
        for (auto it = quoted.globalMatch(line); it.hasNext();) texts << it.next().captured().mid(1).chopped(1);
        ASSERT_FALSE(texts.isEmpty()) << line.toStdString();
        EXPECT_FALSE(seen.contains(texts.first())) << texts.first().toStdString() << " is named twice";
        seen.insert(texts.first());
        EXPECT_EQ(texts.size(), 9) << texts.first().toStdString() << " has not one text for each of the eight languages";
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("Trade and win")));
}

} // namespace
