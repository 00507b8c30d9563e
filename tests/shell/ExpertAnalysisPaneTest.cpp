// The expert-analysis tab in the composed main window against the simulated broker: the pane on
// the right shows the analysis picked in the list (its product and that product's levels), and
// after a change of language or theme it shows the same analysis in the new language and colours.
#include "MainWindowFixture.h"

#include "NssTrust.h"
#include "PeerMarket.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationNames.h"
#include "shell/MainLeftBar.h"
#include "strategy/AnalysisMo.h"
#include "strategy/NewsView.h"
#include "strategy/TacticsView.h"
#include "support/PageText.h"
#include "support/TestSupport.h"
#include "ui/LTPushButton.h"
#include "web/BaseWebView.h"

#include <QImage>
#include <QRegularExpression>

namespace {

class ExpertAnalysisPane : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        openAtNightWithBrokerPages();
        vc->leftBar->tapIdxBtnWithIdx(2);
        settle();
        vc->tacticsView->btnAction(vc->tacticsView->btnWithIdx(2));
        settle();
    }
    void TearDown() override
    {
        DayNightThemeManager::sharedData().changeTheme(true);
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    NewsView* news() const { return vc->tacticsView->newsView; }

    // The text the pane's page shows once loaded; empty while it loads.
    QString paneText() const { return PageText::of(news()->webView); }
    // Waits until the pane shows every one of the texts; returns what it shows last.
    QString waitForPane(const QStringList& texts) const
    {
        QString shown;
        TestSupport::waitUntil([&] {
            shown = paneText();
            for (const QString& t : texts)
                if (!shown.contains(t)) return false;
            return true;
        }, 20000);
        return shown;
    }
    qint64 rowOf(const QString& code) const
    {
        for (qint64 i = 0; i < news()->list().size(); ++i)
            if (news()->list().at(i)->code == code) return i;
        return -1;
    }
    // The level the pane shows after its name ("Support\t1.0820").
    static double level(const QString& shown, const QString& name)
    {
        const auto m = QRegularExpression(name + QStringLiteral("\\s+([0-9.]+)")).match(shown);
        return m.hasMatch() ? m.captured(1).toDouble() : -1;
    }
};

TEST_F(ExpertAnalysisPane, ThePaneShowsThePickedAnalysisInTheLanguageAndThemeShown)
{
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rowOf(QStringLiteral("XAUUSD")) > 0; }, 15000)) << "no gold analysis listed";
    const QString first = news()->list().at(0)->code;
    waitForPane({first, QStringLiteral("Support")});

    news()->tapCellWithRow(rowOf(QStringLiteral("XAUUSD")));
    const QString gold = waitForPane({QStringLiteral("XAUUSD"), QStringLiteral("Support")});
    EXPECT_TRUE(gold.contains(QStringLiteral("XAUUSD"))) << gold.toStdString();
    const double bid = PeerMarket::priceText(*peer.market().product(QStringLiteral("XAUUSD")),
                                             peer.market().quote(*peer.market().product(QStringLiteral("XAUUSD"))).bid)
                           .toDouble();
    const double support = level(gold, QStringLiteral("Support"));
    const double resistance = level(gold, QStringLiteral("Resistance"));
    EXPECT_GT(support, bid * 0.98) << gold.toStdString();
    EXPECT_LT(support, bid) << gold.toStdString();
    EXPECT_GT(resistance, bid) << gold.toStdString();
    EXPECT_LT(resistance, bid * 1.02) << gold.toStdString();

    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    post(NFCK_MeLanguageChange);
    settle();
    const QString german = waitForPane({QStringLiteral("Expertenanalyse"), QStringLiteral("Unterstützung"), QStringLiteral("XAUUSD")});
    for (const char* t : {"Expertenanalyse", "Unterstützung", "Widerstand", "XAUUSD"})
        EXPECT_TRUE(german.contains(QString::fromUtf8(t))) << t << "\n" << german.toStdString();
    for (const char* t : {"Support", "Resistance", "Expert analysis"})
        EXPECT_FALSE(german.contains(QString::fromUtf8(t))) << t << "\n" << german.toStdString();

    // The page's background, drawn in the pane, follows the theme.
    auto paneBackground = [&] {
        BaseWebView* web = news()->webView;
        const QImage shot = web->grab().toImage();
        return shot.isNull() ? QColor() : shot.pixelColor(shot.width() - 4, shot.height() - 4);
    };
    EXPECT_TRUE(TestSupport::waitUntil([&] { return paneBackground().lightness() < 80; }, 15000)) << "night: " << paneBackground().name().toStdString();
    DayNightThemeManager::sharedData().changeTheme(true);
    settle();
    const bool light = TestSupport::waitUntil([&] { return paneBackground().lightness() > 200; }, 15000);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("expert-analysis-day"));
    EXPECT_TRUE(light) << "day: " << paneBackground().name().toStdString();
    EXPECT_TRUE(waitForPane({QStringLiteral("Unterstützung"), QStringLiteral("XAUUSD")}).contains(QStringLiteral("XAUUSD")));
}

} // namespace
