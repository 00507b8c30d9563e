// The coach marks a trader meets at once in the main window: the dream-plan mark of the quick bar,
// the positions guide of the records bar and the order panel's guide. Where the window is small they
// would stand over each other; as a person sees them, none covers another.
#include "MainWindowFixture.h"
#include "OrderSteps.h"

#include "support/CoachMarkCheck.h"

#include "order/panel/LimitOrderNewView.h"
#include "order/panel/LimitOrderView.h"
#include "order/panel/OrderingView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "rewards/QuickView.h"
#include "ui/WQLabel.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"

#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// What a coach mark draws (its dot, line, arrow and bubble), in window points, as far as the view
// that holds it shows it.
QRegion drawnInWindow(const TaskMaskView* mark, const QWidget* window)
{
    QRegion drawn = mark->mask().isEmpty() ? QRegion(mark->rect()) : mark->mask();
    drawn.translate(mark->mapTo(window, QPoint(0, 0)));
    if (const QWidget* holder = mark->parentWidget())
        drawn &= QRegion(QRect(holder->mapTo(window, QPoint(0, 0)), holder->size()));
    return drawn;
}

QString markName(const TaskMaskView* m) { return QStringLiteral("type %1 \"%2%3\"").arg(m->typ).arg(m->lab()->text(), m->titleLab()->text()); }

struct TogetherCase {
    const char* name;
    QSize size;
};
void PrintTo(const TogetherCase& c, std::ostream* os) { *os << c.name; }

class CoachMarksTrader : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        account = tradeAs(QStringLiteral("20616"), QStringLiteral("tok-20616"));
        // An account that already holds a position, so the records bar points at it.
        const auto* p = peer.market().product(QStringLiteral("EURUSD"));
        ASSERT_TRUE(p);
        const auto opened = peer.trading().open(*account, p->id, QStringLiteral("1"), QStringLiteral("0.1"), QString(), QString(), false,
                                                false, QStringLiteral("100"));
        ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    }
    void TearDown() override
    {
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    // The coach marks on screen in the window.
    QList<TaskMaskView*> visibleMarks() const
    {
        QList<TaskMaskView*> marks;
        for (TaskMaskView* m : vc->findChildren<TaskMaskView*>())
            if (m->showing() && m->isVisible()) marks << m;
        return marks;
    }

    PeerTrading::Account* account = nullptr;
};

class CoachMarksTogether : public CoachMarksTrader, public ::testing::WithParamInterface<TogetherCase> {};

TEST_P(CoachMarksTogether, NoneStandsOverAnother)
{
    const TogetherCase& c = GetParam();
    make(c.size);
    settle();
    RecordHead* bar = vc->midView->records()->recordHead();
    OrderingView* ordering = vc->rightView->orderingView();
    // The quick bar's buttons are in, with the dream plan among them; the hub asks for its mark.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QuickView* quick = vc->findChild<QuickView*>();
        return quick && quick->quickItem_DreamPlan();
    }));
    LTPublicData::sharedData().showDreamPlanBar();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->holdMaskShowing() && ordering->maskView() && ordering->maskView()->showing(); }, 15000));
    settle();
    TestSupport::spin(50);
    screenshot(QStringLiteral("coach_marks_together_%1").arg(QLatin1String(c.name)));

    const QList<TaskMaskView*> marks = visibleMarks();
    ASSERT_FALSE(marks.isEmpty());
    for (int i = 0; i < marks.size(); ++i)
        for (int j = i + 1; j < marks.size(); ++j)
            EXPECT_TRUE(drawnInWindow(marks[i], vc.get()).intersected(drawnInWindow(marks[j], vc.get())).isEmpty())
                << markName(marks[i]).toStdString() << " and " << markName(marks[j]).toStdString() << " overlap";

    // Each mark put away with its close button lets the ones it covered show, each at its target.
    QStringList seen;
    for (int round = 0; round < 6; ++round) {
        const QList<TaskMaskView*> now = visibleMarks();
        if (now.isEmpty()) break;
        for (TaskMaskView* m : now) seen << markName(m);
        for (int i = 0; i < now.size(); ++i)
            for (int j = i + 1; j < now.size(); ++j)
                EXPECT_TRUE(drawnInWindow(now[i], vc.get()).intersected(drawnInWindow(now[j], vc.get())).isEmpty())
                    << markName(now[i]).toStdString() << " and " << markName(now[j]).toStdString() << " overlap";
        now.first()->closeMask();
        TestSupport::spin(20);
    }
    // In a low window the order panel lies below the right column's view: its guide comes with it.
    vc->rightView->rightContentView()->ensureWidgetVisible(ordering->marketBtn());
    TestSupport::spin(20);
    for (TaskMaskView* m : visibleMarks()) seen << markName(m);
    seen.removeDuplicates();
    for (const char* key : {"LSK_15_25", "LSK_8_19", "LSK_8_11"})
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const QString& s) { return s.contains(WQLanguage::ltLocalizedStr(QLatin1String(key))); }))
            << key << " was never shown: " << seen.join(u';').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoachMarksTogether,
                         ::testing::Values(TogetherCase{"Smallest", QSize(860, 481)}, TogetherCase{"Large", QSize(1600, 1000)}),
                         [](const ::testing::TestParamInfo<TogetherCase>& info) { return std::string(info.param.name); });

// The order panel's "Place your first order here" goes once the trader's first order is placed
// (the broker answered it), a market or a limit order of the panel, and stays away at the account's
// next login, in a new window too.
struct FirstOrderCase {
    const char* name;
    bool limit;
};
void PrintTo(const FirstOrderCase& c, std::ostream* os) { *os << c.name; }

class CoachMarksFirstOrder : public CoachMarksTrader, public ::testing::WithParamInterface<FirstOrderCase> {};

TEST_P(CoachMarksFirstOrder, TheFirstOrderGuideGoesOnceAnOrderIsPlaced)
{
    const FirstOrderCase& c = GetParam();
    make(QSize(1600, 1000));
    settle();
    OrderingView* ordering = vc->rightView->orderingView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ordering->maskView() && ordering->maskView()->showing(); }, 15000));
    EXPECT_TRUE(coachMarkPointsAt(ordering->maskView(), ordering->marketBtn(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_8_11"))));
    const qsizetype positions = account->positions.size(), pending = account->pending.size();

    QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
    settle();
    if (c.limit) {
        ordering->limitAction();
        if (LTPublicData::sharedData().isNewTradeMode) OrderSteps::buyWith(qobject_cast<LimitOrderNewView*>(ordering->limitView_new()));
        else OrderSteps::buyWith(qobject_cast<LimitOrderView*>(ordering->limitView()));
    } else {
        OrderSteps::panelMarketBuy(vc.get());
    }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() + account->pending.size() == positions + pending + 1; }, 15000))
        << "the broker took the order";
    settle();
    screenshot(QStringLiteral("coach_mark_order_after_first_%1_order").arg(QLatin1String(c.name)));
    EXPECT_FALSE(ordering->maskView() && ordering->maskView()->isVisible()) << "the guide stays after the first order";
    EXPECT_EQ(shownCoachMarkOfType(vc.get(), 6), nullptr);

    // The same account's next login, in a new window: its account figures come in, no guide.
    vc.reset();
    logOut();
    post(NFCK_Logout);
    logIn(account->uuid);
    LTUser::setTradeToken(account->token);
    make(QSize(1600, 1000));
    settle();
    post(NFCK_Login);
    settle();
    TestSupport::spin(50);
    EXPECT_EQ(shownCoachMarkOfType(vc.get(), 6), nullptr) << "the guide came back at the next login";
}

INSTANTIATE_TEST_SUITE_P(Orders, CoachMarksFirstOrder,
                         ::testing::Values(FirstOrderCase{"Market", false}, FirstOrderCase{"Limit", true}),
                         [](const ::testing::TestParamInfo<FirstOrderCase>& info) { return std::string(info.param.name); });

// The order panel's guide while the trader scrolls the right column by the wheel: it stays on its
// button while the button is in the column's view, is away while the button is scrolled out of it
// (never standing at the window's edge over the top bar), and comes back with the button.
class CoachMarksScrolled : public CoachMarksTrader, public ::testing::WithParamInterface<TogetherCase> {};

TEST_P(CoachMarksScrolled, TheOrderGuideGoesAndComesWithItsButton)
{
    const TogetherCase& c = GetParam();
    make(c.size);
    settle();
    OrderingView* ordering = vc->rightView->orderingView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ordering->maskView() && ordering->maskView()->showing(); }, 15000));
    settle();
    TestSupport::spin(50);
    // The other marks put away, so only the scrolling decides whether the guide shows.
    for (TaskMaskView* m : visibleMarks())
        if (m != ordering->maskView()) m->closeMask();
    TestSupport::spin(20);
    TaskMaskView* mark = ordering->maskView();
    QWidget* button = ordering->marketBtn();
    const QString text = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_8_11"));

    QScrollArea* column = vc->rightView->rightContentView();
    QWidget* viewport = column->viewport();
    QScrollBar* scroller = column->verticalScrollBar();
    // Where the mark's dot points: the middle of the button's left edge.
    const auto buttonInView = [&] {
        const QPoint edge = button->mapTo(viewport, QPoint(0, button->height() / 2));
        return viewport->rect().contains(edge);
    };
    bool seenInView = false, seenOutOfView = false;
    // What a person sees at each place of the column.
    const auto check = [&](const char* way) {
        if (buttonInView()) {
            seenInView = true;
            EXPECT_TRUE(coachMarkPointsAt(mark, button, text)) << way << ", scrolled to " << scroller->value();
        } else {
            if (!seenOutOfView) screenshot(QStringLiteral("coach_mark_order_scrolled_away_%1").arg(QLatin1String(c.name)));
            seenOutOfView = true;
            EXPECT_TRUE(mark->showing());
            EXPECT_FALSE(mark->isVisible()) << way << ": the guide stands at " << mark->mapTo(vc.get(), QPoint(0, 0)).y()
                                            << " with its button out of the column's view, scrolled to " << scroller->value();
        }
    };
    const auto wheel = [&](int notches) {
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &e);
        TestSupport::spin(20);
    };
    check("at the head");
    // Down through the column a notch at a time, then back up to its head.
    for (int guard = 0; scroller->value() < scroller->maximum() && guard < 60; ++guard) {
        wheel(-1);
        check("down");
    }
    screenshot(QStringLiteral("coach_mark_order_scrolled_down_%1").arg(QLatin1String(c.name)));
    for (int guard = 0; scroller->value() > 0 && guard < 60; ++guard) {
        wheel(1);
        check("up");
    }
    EXPECT_TRUE(seenInView) << "the button never came into the column's view";
    if (c.size.height() < 700) {
        EXPECT_TRUE(seenOutOfView) << "the button never left the column's view";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoachMarksScrolled,
                         ::testing::Values(TogetherCase{"Smallest", QSize(860, 481)}, TogetherCase{"Large", QSize(1600, 1000)}),
                         [](const ::testing::TestParamInfo<TogetherCase>& info) { return std::string(info.param.name); });

} // namespace
