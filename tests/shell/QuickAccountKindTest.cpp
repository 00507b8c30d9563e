// The account a quick order goes to, in the composed main window against the simulated broker:
// the demo account chosen in the quick tab's account menu stays chosen across a language change
// (whose refresh of the server's switches must not move trading onto the real account), on screen
// and on the wire; the bar writes every sum of money one way in each language; and every row of
// the account menu is drawn whole in each language.
#include "MainWindowFixture.h"

#include "quick/CreateOrderView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickDealView.h"
#include "quick/SwithAccountMenu.h"
#include "quick/SwithAccountMenuItem.h"
#include "quick/TopView_Q.h"
#include "settings/SettingWindow.h"
#include "shell/MainLeftBar.h"
#include "support/ShownTexts.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

const QString kCreate = QStringLiteral("api/option/order/create");

class QuickAccountKind : public MainWindowPeerFixture {
protected:
    void TearDown() override
    {
        NSView_SaveImg::lt_hideLoadingView();
        MainWindowPeerFixture::TearDown();
    }
    TopView_Q* topBar() const { return vc->quickView->topView(); }
    CreateOrderView_Q* panel() const { return vc->quickView->midView()->createOrderView(); }
    QStringList barTexts() const { return ShownTexts::within(topBar()); }
    static QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

    // A known user's quick tab in the language, once the server's switches are in.
    void openQuickTabIn(const char* language)
    {
        tradeAsKnownUser();
        WQLanguage::setLanguage(QLatin1String(language));
        make(QSize(1600, 1000));
        vc->leftBar->tapIdxBtnWithIdx(1);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_Option_TypeRefresh) >= 1; }, 10000)) << unfinishedReplies();
        settle();
    }

    // The trader opens the account menu and picks the demo row.
    void pickDemoInMenu()
    {
        topBar()->showMenu();
        SwithAccountMenu* menu = topBar()->accountMenu();
        ASSERT_TRUE(menu->showing());
        const int demoRow = int(topBar()->typesArr().indexOf(1));
        ASSERT_GE(demoRow, 0);
        QTest::mouseClick(menu->row(demoRow), Qt::LeftButton, {}, menu->row(demoRow)->rect().center());
        ASSERT_EQ(topBar()->selMenuIdx(), 1);
    }
};

TEST_F(QuickAccountKind, TheDemoAccountChosenStaysChosenAcrossALanguageChange)
{
    tradeAsKnownUser();
    // The one-click notice was answered before, so a press orders at once.
    SettingWindow::setShowed_yjjy_kj(true);
    SettingWindow::setYjjy_kj(true);
    make(QSize(1400, 900));
    vc->leftBar->tapIdxBtnWithIdx(1);
    auto& hub = QPublicData::sharedData();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return posted(NFCK_Option_TypeRefresh) >= 1 && hub.selProductMO_Q && !panel()->selPrice().isEmpty();
    }, 10000)) << unfinishedReplies();
    ASSERT_TRUE(MainLeftBar::locShowOpion() && MainLeftBar::locShowOpionDemo()) << "the broker offers both accounts";

    ASSERT_NO_FATAL_FAILURE(pickDemoInMenu());
    ASSERT_TRUE(hub.demoAccount());

    // The language changes; the left bar asks for the server's switches again.
    const int refreshes = posted(NFCK_Option_TypeRefresh);
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    post(NFCK_MeLanguageChange);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_Option_TypeRefresh) > refreshes; }, 10000)) << unfinishedReplies();
    TestSupport::spin(20);
    EXPECT_EQ(topBar()->selMenuIdx(), 1);
    EXPECT_TRUE(hub.demoAccount());
    vc->quickView->update();
    const QStringList shown = barTexts();
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_account_kind_after_language_change"));
    EXPECT_TRUE(shown.contains(lsk("LSK_13_3"))) << "the bar shows the demo account: " << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.contains(lsk("LSK_13_2"))) << shown.join(" | ").toStdString();

    // A quick order now goes to the demo account.
    const int before = requestsTo(kCreate);
    QTest::mouseClick(panel(), Qt::LeftButton, {}, panel()->buyBtnRect().center().toPoint());
    ASSERT_TRUE(waitForRequestsTo(kCreate, before + 1)) << unfinishedReplies();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel()->busy(); }));
    const RecordedRequest& sent = peer.api().requestsTo(kCreate).back();
    EXPECT_EQ(sent.params.value("simulation").toBool(), true) << "the order went to the real account";
    EXPECT_EQ(sent.params.value("type").toInt(), 2);
    EXPECT_EQ(sent.replyCode.toString(), QStringLiteral("0")) << "the broker refused the order";
}

// The bar and its account menu write every sum of money one way, "$" before the figure, in each
// language: the demo account's caption beside its balance as much as the figures.
struct LanguageCase {
    const char* name;
    const char* language;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.language; }

class QuickBarMoney : public QuickAccountKind, public ::testing::WithParamInterface<LanguageCase> {};

// A figure followed by a currency sign or word: the other way of writing money.
const QRegularExpression kSignAfter(QStringLiteral("\\d\\s*(\\$|美元|USD)"));
// A sum as the bar writes its figures: "$", the digits without grouping, the decimals after a point.
const QRegularExpression kSum(QStringLiteral("\\$\\d[\\d,.]*"));
const QRegularExpression kSumWritten(QStringLiteral("^\\$\\d+(\\.\\d+)?$"));

TEST_P(QuickBarMoney, TheDemoAccountShowsEverySumWithTheSignFirst)
{
    ASSERT_NO_FATAL_FAILURE(openQuickTabIn(GetParam().language));
    ASSERT_TRUE(MainLeftBar::locShowOpionDemo()) << "the broker offers the demo account";

    // The trader picks the demo account in the menu, and opens the menu again.
    ASSERT_NO_FATAL_FAILURE(pickDemoInMenu());
    settle();
    topBar()->showMenu();
    ASSERT_TRUE(topBar()->accountMenu()->showing());

    QStringList shown = barTexts();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != vc.get()) shown += ShownTexts::within(top);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_bar_money_%1").arg(QLatin1String(GetParam().name)));
    const QString demoCaption = lsk("LSK_13_5");
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const QString& s) { return s.contains(demoCaption); }))
        << "the demo caption is not shown: " << shown.join(" | ").toStdString();
    int sums = 0;
    for (const QString& text : shown) {
        EXPECT_FALSE(kSignAfter.match(text).hasMatch()) << text.toStdString();
        for (auto it = kSum.globalMatch(text); it.hasNext(); ++sums) {
            const QString sum = it.next().captured();
            EXPECT_TRUE(kSumWritten.match(sum).hasMatch()) << sum.toStdString() << " in " << text.toStdString();
        }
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

// Every row of the account menu, the demo row's long caption and the buttons' titles included,
// is drawn whole in each language, and the menu stays inside the window.
class QuickAccountMenuFit : public QuickAccountKind, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(QuickAccountMenuFit, EveryRowIsDrawnWhole)
{
    ASSERT_NO_FATAL_FAILURE(openQuickTabIn(GetParam().language));
    ASSERT_TRUE(MainLeftBar::locShowOpion() && MainLeftBar::locShowOpionDemo()) << "the broker offers both accounts";
    topBar()->showMenu();
    SwithAccountMenu* menu = topBar()->accountMenu();
    ASSERT_TRUE(menu->showing());
    ASSERT_NE(menu->row(1), nullptr);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_account_menu_%1").arg(QLatin1String(GetParam().name)));

    const QRect list = QRect(menu->mapTo(vc.get(), menu->listFrame().topLeft().toPoint()), menu->listFrame().size().toSize());
    EXPECT_TRUE(vc->rect().contains(list)) << "the menu leaves the window";
    for (qint64 n : {0, 1}) {
        SwithAccountMenuItem* row = menu->row(n);
        const QStringList drawn = ShownTexts::within(row);
        // A caption and its value are drawn apart, one after the other on the row.
        const QString line = drawn.join(u' ').simplified();
        for (const QString& whole : {row->accountText(), row->priceText(), row->investText()})
            EXPECT_TRUE(line.contains(whole.simplified())) << "row " << n << " does not draw \"" << whole.toStdString() << "\" whole: " << drawn.join(" | ").toStdString();
        for (const QString& s : drawn) EXPECT_FALSE(s.contains(QChar(0x2026))) << "row " << n << " cut: " << s.toStdString();
    }
    for (LTPushButton* btn : {menu->rechargeBtn(), menu->customerBtn()}) {
        ASSERT_TRUE(btn->isVisibleTo(menu));
        EXPECT_LE(QFontMetricsF(btn->font()).horizontalAdvance(btn->title()), btn->titleRect().width() + 0.5) << btn->title().toStdString();
        EXPECT_TRUE(btn->parentWidget()->rect().contains(btn->geometry())) << btn->title().toStdString();
        EXPECT_TRUE(ShownTexts::within(btn).contains(btn->title())) << btn->title().toStdString();
    }

    // In the smallest window the widened menu still lies inside it.
    menu->shut();
    vc->resize(ViewController::kMinWidth, ViewController::kMinHeight);
    settle();
    topBar()->showMenu();
    ASSERT_TRUE(menu->showing());
    const QRect small = QRect(menu->mapTo(vc.get(), menu->listFrame().topLeft().toPoint()), menu->listFrame().size().toSize());
    EXPECT_TRUE(vc->rect().contains(small)) << "the menu leaves the smallest window: " << small.x() << "+" << small.width();
}

INSTANTIATE_TEST_SUITE_P(Languages, QuickAccountMenuFit, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
