// A person's click on a result of the top bar's search, through the window while the search field
// has the keyboard: the product is chosen, the chart and the order panel follow, and neither the
// click nor the second press of a double click reaches what lies under the list. Closing the user
// menu leaves the field and its clear button agreeing.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderingView.h"
#include "account/UserInfoView.h"
#include "foundation/DayNightThemeManager.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// Counts the mouse presses the application delivers to widgets outside the result list and its backdrop.
class PressesBeside final : public QObject {
public:
    explicit PressesBeside(SearchResultView* list) : m_list(list) { qApp->installEventFilter(this); }
    ~PressesBeside() override { qApp->removeEventFilter(this); }

    QStringList reached;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !m_list) return false;
        const bool ours = w == m_list || m_list->isAncestorOf(w) || w == m_list->hideBG();
        if (!ours) reached << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        return false;
    }

private:
    QPointer<SearchResultView> m_list;
};

struct ClickCase {
    const char* typed;
    const char* code;   // the first result
    bool doubleClick;
};

class TopSearchClick : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
    }

    QWindow* window() const { return vc->windowHandle(); }
    // A click in the top bar's search field and `typed` typed into it: its list open with `first`
    // as its first result.
    void typeIntoSearch(const QString& typed, const QString& first)
    {
        WQSearchBar* bar = vc->adminView->searchField();
        clickAt(bar->txf, QPoint(20, bar->txf->height() / 2));
        ASSERT_TRUE(bar->txf->hasFocus());
        QTest::keyClicks(bar->txf, typed);
        SearchResultView* list = vc->adminView->searchResultView();
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); })) << "results for " << list->searchTxt().toStdString();
        ASSERT_EQ(list->resultList.first()->code, first);
    }
    void clickAt(QWidget* w, QPoint local) { QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, w->mapTo(vc.get(), local)); }

    // The window logged in on EURUSD, with the keyboard, the windows the login opens by themselves
    // (the deposit offer, which takes the keyboard when it comes) in and closed.
    void openWindow(ProductSwitchSteps& steps)
    {
        steps.startFrom(QStringLiteral("EURUSD"));
        ASSERT_TRUE(TestSupport::waitUntil([] { return repliesIn(); }, 10000)) << unfinishedReplies();
        TestSupport::spin(200);
        const QList<QPointer<BaseWindow>> opened = LTPublicData::sharedData().winArr;
        for (const auto& w : opened)
            if (w) w->hideAction();
        vc->activateWindow();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isActiveWindow(); })) << "the window takes the keyboard";
    }
};

} // namespace

TEST_F(TopSearchClick, AClickedResultIsChosenAndNothingUnderTheListTakesThePress)
{
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    openWindow(steps);
    if (HasFatalFailure()) return;
    WQSearchBar* bar = vc->adminView->searchField();

    for (const ClickCase& c : {ClickCase{"eth", "ETHUSD", false}, ClickCase{"aud", "AUDUSD", true}}) {
        SCOPED_TRACE(c.code);
        clickAt(bar->txf, QPoint(20, bar->txf->height() / 2));
        ASSERT_TRUE(bar->txf->hasFocus()) << "a click in the field gives it the keyboard";
        bar->txf->selectAll();
        QTest::keyClicks(bar->txf, QString::fromLatin1(c.typed));
        SearchResultView* list = vc->adminView->searchResultView();
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); }))
            << "results for " << list->searchTxt().toStdString();
        ASSERT_EQ(list->resultList.first()->code, QString::fromLatin1(c.code));
        QWidget* row = list->table()->rowViewAtRow(0);
        ASSERT_TRUE(row);
        const QPoint at = row->mapTo(vc.get(), QPoint(row->width() / 3, row->height() / 2));
        ASSERT_TRUE(vc->childAt(at) == row || row->isAncestorOf(vc->childAt(at))) << "the row is on top at the pointer";

        WindowCenter::clearOpened();
        PressesBeside beside(list);
        if (c.doubleClick) QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, at);
        else QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();

        EXPECT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(QString::fromLatin1(c.code)); }, 5000))
            << ProductSwitchSteps::describe(steps.shown());
        EXPECT_FALSE(list->isVisible()) << "the list closes with the choice";
        EXPECT_EQ(bar->text.toStdString(), c.code) << "the field shows the chosen product";
        EXPECT_EQ(beside.reached.join(u", ").toStdString(), "") << "the presses stay on the list";
        EXPECT_EQ(WindowCenter::openedNames().join(u", ").toStdString(), "");
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("top-search-click-%1").arg(QString::fromLatin1(c.code)));

        // Once a double click's time has passed, a click reaches the window again.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !list->hideBG()->isVisible(); }));
    }
}

// Return in the field chooses the first result as a click on it does, and leaves the field showing
// the chosen product as the click leaves it.
TEST_F(TopSearchClick, ReturnChoosesTheFirstResultAndTheFieldShowsItAsAfterAClick)
{
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    openWindow(steps);
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(typeIntoSearch(QStringLiteral("gbp"), QStringLiteral("GBPUSD")));
    WQSearchBar* bar = vc->adminView->searchField();
    SearchResultView* list = vc->adminView->searchResultView();

    QTest::keyClick(window(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(QStringLiteral("GBPUSD")); }, 5000))
        << ProductSwitchSteps::describe(steps.shown());
    EXPECT_FALSE(list->isVisible()) << "the list closes with the choice";
    EXPECT_EQ(bar->text.toStdString(), "GBPUSD") << "the field shows the chosen product";
    EXPECT_EQ(bar->txf->text().toStdString(), "GBPUSD") << "as drawn in the field";
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("top-search-return-GBPUSD"));
}

// After a choice made with Return the window is the trader's again: the next click on the order
// panel's lot field gives that field the keyboard, so what is typed goes there and not into the
// search, and the clear button in the field empties it while its list is open.
TEST_F(TopSearchClick, AfterAChoiceByReturnTheNextClickReachesItsTargetAndTheClearButtonEmptiesTheField)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("isTraditionModel"));
    LTPublicData::sharedData().isNewTradeMode = true;
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    openWindow(steps);
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(typeIntoSearch(QStringLiteral("USDJPY"), QStringLiteral("USDJPY")));
    WQSearchBar* bar = vc->adminView->searchField();
    SearchResultView* list = vc->adminView->searchResultView();

    QTest::keyClick(window(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(QStringLiteral("USDJPY")); }, 5000))
        << ProductSwitchSteps::describe(steps.shown());
    ASSERT_FALSE(list->isVisible());
    EXPECT_FALSE(list->hideBG()->isVisible()) << "nothing is left over the window to catch the next click";

    MarketOrderNewView* market = vc->rightView->orderingView()->marketView_new();
    ASSERT_TRUE(market && market->lotView);
    // A click on the side not chosen chooses it at once, the panel scrolled anywhere.
    QScrollArea* panel = vc->rightView->rightContentView();
    panel->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    BuyBtn* other = market->selBuy() ? market->pv_sell : market->pv_buy;
    const bool wantBuy = !market->selBuy();
    panel->ensureWidgetVisible(other);
    QCoreApplication::processEvents();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, other->mapTo(vc.get(), other->rect().center()));
    QCoreApplication::processEvents();
    EXPECT_EQ(market->selBuy(), wantBuy) << "the click on " << (wantBuy ? "Buy" : "Sell") << " chose it";
    EXPECT_TRUE(other->isSelected());
    WQTextField* lots = market->lotView->details_leftLab;
    vc->rightView->rightContentView()->ensureWidgetVisible(lots);
    QCoreApplication::processEvents();
    const QPoint at = lots->mapTo(vc.get(), QPoint(10, lots->height() / 2));
    ASSERT_TRUE(vc->childAt(at) == lots || lots->isAncestorOf(vc->childAt(at)))
        << "the lot field is on top at the pointer: " << (vc->childAt(at) ? vc->childAt(at)->metaObject()->className() : "nothing");
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_TRUE(lots->hasFocus()) << "the click gives the lot field the keyboard";
    lots->selectAll();
    QTest::keyClick(window(), Qt::Key_1);
    QCoreApplication::processEvents();
    EXPECT_EQ(lots->text().toStdString(), "1") << "the typed digit reaches the lot field";
    EXPECT_EQ(bar->txf->text().toStdString(), "USDJPY") << "and not the search";
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("top-search-return-then-lots"));

    // Typed into the field again, its list open: the clear button empties the field and closes the list.
    clickAt(bar->txf, QPoint(20, bar->txf->height() / 2));
    ASSERT_TRUE(bar->txf->hasFocus());
    bar->txf->end(false);
    QTest::keyClicks(bar->txf, QStringLiteral("11"));
    ASSERT_EQ(bar->txf->text().toStdString(), "USDJPY11");
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(bar->searchClearBtn->isVisible());
    const QPoint clear = bar->searchClearBtn->mapTo(vc.get(), bar->searchClearBtn->rect().center());
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, clear);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->txf->text().toStdString(), "") << "the clear button empties the field";
    EXPECT_FALSE(list->isVisible());
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("top-search-cleared"));
}

namespace {

// The pixels of the search bar's clear button place, as the window draws them, that are not the
// bar's own background: none when no button is drawn there. The place ends inside the bar's border.
int clearButtonPixels(QWidget* window, WQSearchBar* bar)
{
    const QImage shot = window->grab().toImage();
    const double scale = double(shot.width()) / window->width();
    const QRect button(bar->searchClearBtn->mapTo(window, QPoint(0, 0)), bar->searchClearBtn->size());
    const QRect inside = button.intersected(QRect(bar->mapTo(window, QPoint(0, 0)), bar->size()).adjusted(2, 2, -2, -2));
    const QRect place(inside.topLeft() * scale, inside.size() * scale);
    const QColor background = DayNightThemeManager::sharedData().White_MainBG();
    int n = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) + std::abs(c.blue() - background.blue()) > 48) ++n;
        }
    return n;
}

struct MenuCloseCase {
    const char* name;
    std::function<void(QWindow*, UserInfoView*)> close;
    const char* fieldAfter;   // what the search field holds once the menu has closed
};

} // namespace

// A product chosen in the search, then the user menu opened from the avatar and closed: Escape
// closes it as a click beside it does and leaves the search as it was; the menu's own hide (after a
// choice in it) empties the field, and the clear button goes with the text.
TEST_F(TopSearchClick, ClosingTheUserMenuLeavesTheFieldAndItsClearButtonAgreeing)
{
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    openWindow(steps);
    if (HasFatalFailure()) return;
    WQSearchBar* bar = vc->adminView->searchField();
    TopUserAdminView* admin = vc->adminView;

    const MenuCloseCase cases[] = {
        {"escape", [](QWindow* w, UserInfoView*) { QTest::keyClick(w, Qt::Key_Escape); }, "ETHUSD"},
        {"menu's own hide", [](QWindow*, UserInfoView* menu) { menu->hideChooseAction(); }, ""},
    };
    for (const MenuCloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        clickAt(bar->txf, QPoint(20, bar->txf->height() / 2));
        ASSERT_TRUE(bar->txf->hasFocus());
        bar->txf->selectAll();
        QTest::keyClicks(bar->txf, QStringLiteral("eth"));
        SearchResultView* list = vc->adminView->searchResultView();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); }));
        QTest::keyClick(window(), Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(bar->txf->text().toStdString(), "ETHUSD");
        ASSERT_FALSE(list->isVisible());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->hideBG()->isVisible(); }));
        ASSERT_GT(clearButtonPixels(vc.get(), bar), 0) << "the clear button shows beside the chosen product";

        clickAt(admin, admin->avatarRect().center().toPoint());
        UserInfoView* menu = admin->infoView();
        ASSERT_TRUE(menu && menu->isVisible());
        c.close(window(), menu);
        QCoreApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("top-search-after-menu-%1").arg(QString::fromLatin1(c.name).replace(u' ', u'-').remove(u'\'')));

        const bool empty = !*c.fieldAfter;
        EXPECT_EQ(bar->txf->text().toStdString(), c.fieldAfter);
        EXPECT_EQ(bar->searchClearBtn->isVisible(), !empty);
        if (empty) EXPECT_EQ(clearButtonPixels(vc.get(), bar), 0) << "no clear button over an empty field";
        else EXPECT_GT(clearButtonPixels(vc.get(), bar), 0) << "the clear button stays beside the product";
        EXPECT_FALSE(vc->adminView->searchResultView()->isVisible()) << "no result list opens";
    }
}

// The field keeps the chosen product after a choice, by a click on the result or by Return; the next
// click in the field and what is typed then start a new search instead of adding to the product's name.
TEST_F(TopSearchClick, TypingAfterAChoiceStartsANewSearch)
{
    make(QSize(1600, 1000));
    ProductSwitchSteps steps(vc.get());
    openWindow(steps);
    if (HasFatalFailure()) return;
    WQSearchBar* bar = vc->adminView->searchField();

    struct Choice { const char* name; bool byReturn; };
    for (const Choice& c : {Choice{"click", false}, Choice{"return", true}}) {
        SCOPED_TRACE(c.name);
        clickAt(bar->txf, QPoint(20, bar->txf->height() / 2));
        ASSERT_TRUE(bar->txf->hasFocus());
        QTest::keyClicks(bar->txf, QStringLiteral("gbp"));
        SearchResultView* list = vc->adminView->searchResultView();
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty() && list->searchTxt() == u"GBP"; }))
            << "results for " << list->searchTxt().toStdString();
        ASSERT_EQ(list->resultList.first()->code, QStringLiteral("GBPUSD"));
        if (c.byReturn) {
            QTest::keyClick(window(), Qt::Key_Return);
        } else {
            QWidget* row = list->table()->rowViewAtRow(0);
            ASSERT_TRUE(row);
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, row->mapTo(vc.get(), QPoint(row->width() / 3, row->height() / 2)));
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(QStringLiteral("GBPUSD")); }, 5000))
            << ProductSwitchSteps::describe(steps.shown());
        ASSERT_EQ(bar->txf->text().toStdString(), "GBPUSD") << "the field keeps the chosen product";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->hideBG()->isVisible(); }));

        // The trader clicks in the middle of the product's name and types the next search.
        clickAt(bar->txf, QPoint(bar->txf->fontMetrics().horizontalAdvance(QStringLiteral("GBP")), bar->txf->height() / 2));
        ASSERT_TRUE(bar->txf->hasFocus());
        for (char key : {'x', 'a', 'u'}) QTest::keyClick(window(), key);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->txf->text().toStdString(), "xau") << "the typed text replaces the chosen product";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); })) << "results for " << list->searchTxt().toStdString();
        EXPECT_EQ(list->searchTxt().toStdString(), "XAU");
        EXPECT_EQ(list->resultList.first()->code.toStdString(), "XAUUSD");
        EXPECT_TRUE(list->isVisible());
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("top-search-new-search-after-%1").arg(QLatin1String(c.name)));

        // Leave the search empty for the next case.
        bar->txf->selectAll();
        QTest::keyClick(window(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        QCoreApplication::processEvents();
    }
}
