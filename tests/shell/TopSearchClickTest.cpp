// A person's click on a result of the top bar's search, through the window while the search field
// has the keyboard: the product is chosen, the chart and the order panel follow, and neither the
// click nor the second press of a double click reaches what lies under the list.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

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
    WQSearchBar* bar = vc->adminView->searchField();
    clickAt(bar->txf, QPoint(20, bar->txf->height() / 2));
    ASSERT_TRUE(bar->txf->hasFocus());
    QTest::keyClicks(bar->txf, QStringLiteral("gbp"));
    SearchResultView* list = vc->adminView->searchResultView();
    ASSERT_TRUE(list && list->isVisible());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); })) << "results for " << list->searchTxt().toStdString();
    ASSERT_EQ(list->resultList.first()->code, QStringLiteral("GBPUSD"));

    QTest::keyClick(window(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(QStringLiteral("GBPUSD")); }, 5000))
        << ProductSwitchSteps::describe(steps.shown());
    EXPECT_FALSE(list->isVisible()) << "the list closes with the choice";
    EXPECT_EQ(bar->text.toStdString(), "GBPUSD") << "the field shows the chosen product";
    EXPECT_EQ(bar->txf->text().toStdString(), "GBPUSD") << "as drawn in the field";
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("top-search-return-GBPUSD"));
}
