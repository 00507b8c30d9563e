// An editor's pick opened from the strategy page of the composed main window, against the simulated
// broker: the article window loads the pick's own page, which carries the article's paragraphs in
// the trader's language, and the page shows them whole inside the window.
#include "MainWindowFixture.h"

#include "NssTrust.h"

#include "foundation/WQLanguage.h"
#include "shell/MainLeftBar.h"
#include "strategy/TacticsView.h"
#include "strategy/recommend/RMVCell.h"
#include "strategy/recommend/RMVWebWindow.h"
#include "strategy/recommend/RecommendMV.h"
#include "strategy/recommend/RecommendView.h"
#include "support/PageText.h"
#include "support/TestSupport.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "web/BaseWebView.h"

#include <QImage>
#include <QTest>
#include <QUrlQuery>
#include <QWebEnginePage>

#include <algorithm>
#include <vector>

namespace {

// Runs one scenario per language: the case names the language, the texts the page must hold and
// the English ones it must not. The fixture prepares certificate trust, sign-in and language
// before the test body builds the window, and undoes the shared settings afterwards. The test
// clicks through to the first pick, then checks the loaded address, the text, the layout and
// finally the drawn pixels. Later checks reuse the paragraph position and zoom measured earlier,
// so they keep this order.
struct ArticleCase {
    const char* language;
    std::vector<const char*> shown;    // each in the page's text
    std::vector<const char*> english;  // none in the page's text
};

// GoogleTest finds this by argument-dependent lookup and prints the language for a failing case,
// not the struct's raw bytes.
void PrintTo(const ArticleCase& c, std::ostream* os) { *os << c.language; }

const std::vector<const char*> kEnglishBody{"Why the editors picked this product", "The trend of the last weeks is intact",
                                            "the first target", "would make them step aside", "not investment advice"};

class EditorPickArticle : public MainWindowPeerFixture, public ::testing::WithParamInterface<ArticleCase> {
protected:
    // The base set-up runs first because the certificate path comes from its peer. The language is
    // set here so that it is already in force when the test calls make().
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        tradeAsKnownUser();
        WQLanguage::setLanguage(QLatin1String(GetParam().language));
    }
    // Language and trade token are set through static calls and outlive the fixture object, so
    // they are reset here or the next case would start with them.
    void TearDown() override
    {
        RMVWebWindow::shutWindow();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
    // Runs a script in the page and gives its value.
    static QVariant evaluate(BaseWebView* web, const QString& script)
    {
        QVariant value;
        bool done = false;
        web->page()->runJavaScript(script, [&](const QVariant& v) {
            value = v;
            done = true;
        });
        TestSupport::waitUntil([&done] { return done; }, 20000);
        return value;
    }
};

TEST_P(EditorPickArticle, ThePicksPageCarriesItsParagraphsInTheTradersLanguageWhole)
{
    const ArticleCase& c = GetParam();
    make(QSize(1600, 1000));
    vc->leftBar->tapIdxBtnWithIdx(2);
    settle();
    vc->tacticsView->btnAction(vc->tacticsView->btnWithIdx(0));
    settle();
    RecommendMV* picks = vc->tacticsView->recommendView->mv;
    // Both conditions matter: row 0 and list().first() must exist and be the same pick, and an
    // answer still pending could change the list between them.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !picks->list().isEmpty() && !picks->requestInFlight(); }, 15000)) << "no picks listed";
    settle();
    auto* row = qobject_cast<RMVCell*>(picks->tableView->rowViewAtRow(0));
    ASSERT_TRUE(row && row->isVisible());
    QTest::mouseClick(row->bgBtn, Qt::LeftButton, {}, row->bgBtn->rect().center());
    RMVWebWindow* w = RMVWebWindow::shownWindow();
    ASSERT_TRUE(w && w->isVisible());

    // The page is the pick's own link, with the page parameters the client adds.
    const QUrl link(picks->list().first()->link);
    const QUrl loaded = w->webView->url();
    EXPECT_EQ(loaded.host(), link.host());
    EXPECT_EQ(loaded.path(), link.path());
    // Only the id is compared, since equality of the whole query would fail on the added
    // parameters.
    EXPECT_EQ(QUrlQuery(loaded).queryItemValue(QStringLiteral("id")), QUrlQuery(link).queryItemValue(QStringLiteral("id")));

    QString text;
    // Each poll reads the text afresh and needs every fragment in that one reading. The last
    // reading stays in text for the checks and messages below.
    const bool allShown = TestSupport::waitUntil([&] {
        text = PageText::of(w->webView);
        for (const char* t : c.shown)
            if (!text.contains(QString::fromUtf8(t))) return false;
        return true;
    }, 20000);
    EXPECT_TRUE(allShown) << text.toStdString();
    // An empty page would pass this loop, so it means something only together with the wait above.
    // For en-US the list is empty and nothing is checked.
    for (const char* t : c.english) EXPECT_FALSE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    EXPECT_GE(text.split(u'\n', Qt::SkipEmptyParts).size(), 5) << "a heading and its paragraphs:\n" << text.toStdString();

    // The web view fills the window below the strip, and the page's last paragraph ends inside it.
    QWidget* content = w->webView->parentWidget();
    const QRect web = w->webView->geometry();
    EXPECT_EQ(web.top(), 30);
    // QRect::bottom() is top + height - 1, so 1 is added to get the edge. With a content height of
    // 700 the edge is 691 and the view is 661 high.
    EXPECT_EQ(web.bottom() + 1, content->height() - 9);
    EXPECT_GT(web.height(), 500);
    // The position is in CSS pixels from the viewport's top, the same unit as innerHeight, so the
    // two compare without zoom. A page without paragraphs gives -1 and fails.
    const double lastBottom = evaluate(w->webView, QStringLiteral("(function () { var p = document.querySelectorAll('p');"
                                                                   " return p.length ? p[p.length - 1].getBoundingClientRect().bottom : -1; })()"))
                                  .toDouble();
    const double viewport = evaluate(w->webView, QStringLiteral("window.innerHeight")).toDouble();
    EXPECT_GT(lastBottom, 0);
    EXPECT_LE(lastBottom, viewport) << "the article's end lies below what the window shows";
    // CSS pixels times zoom give widget pixels; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(viewport * w->webView->zoomFactor(), web.height(), 2.0);

    // The last paragraph is drawn: text darker than the page's day background in its band.
    const double zoom = w->webView->zoomFactor();
    // Takes a new grab on each poll, as drawing can lag behind layout. With lastBottom 400 and
    // zoom 1.25 it scans rows 477 to 501, clamped to the image.
    const auto lastLineDrawn = [&] {
        const QImage shot = w->webView->grab().toImage();
        const int from = std::max(0, int((lastBottom - 18) * zoom));
        const int to = std::min(shot.height(), int(lastBottom * zoom) + 2);
        for (int y = from; y < to; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y).lightness() < 180) return true;
        return false;
    };
    EXPECT_TRUE(TestSupport::waitUntil(lastLineDrawn, 15000)) << "the article's last line is not drawn";
    TestSupport::saveScreenshot(w, QStringLiteral("editor-pick-article-%1").arg(QLatin1String(c.language)));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EditorPickArticle,
    ::testing::Values(ArticleCase{"en-US", kEnglishBody, {}},
                      ArticleCase{"de-DE",
                                  {"Empfehlung der Redaktion", "Warum die Redaktion dieses Produkt gewählt hat",
                                   "Der Trend der letzten Wochen ist intakt", "als erstes Ziel", "zum Rückzug bewegen",
                                   "keine Anlageberatung"},
                                  {"Editor's pick", "Why the editors", "The trend", "first target", "step aside", "investment advice"}},
                      ArticleCase{"zh-CN",
                                  {"编辑精选", "编辑为何选择该产品", "近几周的趋势依然完好", "第一目标", "他们将选择观望", "不构成投资建议"},
                                  {"Editor's pick", "Why the editors", "The trend", "first target", "step aside", "investment advice"}}),
    [](const ::testing::TestParamInfo<ArticleCase>& i) {
        // GoogleTest rejects a hyphen in a parameter name, so "de-DE" becomes "deDE".
        std::string name = i.param.language;
        std::erase(name, '-');
        return name;
    });

} // namespace
