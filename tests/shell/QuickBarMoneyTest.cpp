// The quick tab's top bar and its account menu write every sum of money one way, "$" before the
// figure, in each language: the demo account's caption beside its balance as much as the figures.
#include "MainWindowFixture.h"

#include "quick/QuickDealView.h"
#include "quick/SwithAccountMenu.h"
#include "quick/SwithAccountMenuItem.h"
#include "quick/TopView_Q.h"
#include "shell/MainLeftBar.h"
#include "support/ShownTexts.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

struct LanguageCase {
    const char* name;
    const char* language;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.language; }

class QuickBarMoney : public MainWindowPeerFixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    TopView_Q* topBar() const { return vc->quickView->topView(); }
};

// A figure followed by a currency sign or word: the other way of writing money.
const QRegularExpression kSignAfter(QStringLiteral("\\d\\s*(\\$|美元|USD)"));
const QRegularExpression kSignBefore(QStringLiteral("\\$\\d"));

TEST_P(QuickBarMoney, TheDemoAccountShowsEverySumWithTheSignFirst)
{
    tradeAsKnownUser();
    WQLanguage::setLanguage(QLatin1String(GetParam().language));
    make(QSize(1600, 1000));
    vc->leftBar->tapIdxBtnWithIdx(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_Option_TypeRefresh) >= 1; }, 10000)) << unfinishedReplies();
    settle();
    ASSERT_TRUE(MainLeftBar::locShowOpionDemo()) << "the broker offers the demo account";

    // The trader picks the demo account in the menu, and opens the menu again.
    topBar()->showMenu();
    SwithAccountMenu* menu = topBar()->accountMenu();
    ASSERT_TRUE(menu->showing());
    const int demoRow = int(topBar()->typesArr().indexOf(1));
    ASSERT_GE(demoRow, 0);
    QTest::mouseClick(menu->row(demoRow), Qt::LeftButton, {}, menu->row(demoRow)->rect().center());
    ASSERT_EQ(topBar()->selMenuIdx(), 1);
    settle();
    topBar()->showMenu();
    ASSERT_TRUE(menu->showing());

    QStringList shown = ShownTexts::within(topBar());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != vc.get()) shown += ShownTexts::within(top);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_bar_money_%1").arg(QLatin1String(GetParam().name)));
    const QString demoCaption = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_13_5"));
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const QString& s) { return s.contains(demoCaption); }))
        << "the demo caption is not shown: " << shown.join(" | ").toStdString();
    int sums = 0;
    for (const QString& text : shown) {
        EXPECT_FALSE(kSignAfter.match(text).hasMatch()) << text.toStdString();
        sums += int(text.count(kSignBefore));
    }
    // The caption's sum, the balance and the margin on the bar at least.
    EXPECT_GE(sums, 3) << shown.join(" | ").toStdString();
}

const LanguageCase kLanguages[] = {
    {"English", "en-US"}, {"German", "de-DE"}, {"French", "fr-FR"}, {"Italian", "it-IT"}, {"Spanish", "es-ES"},
    {"Portuguese", "pt-PT"}, {"Vietnamese", "vi-VN"}, {"SimplifiedChinese", "zh-CN"}, {"TraditionalChinese", "zh-TW"},
};

INSTANTIATE_TEST_SUITE_P(Languages, QuickBarMoney, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
