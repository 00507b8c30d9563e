#include "KitSupport.h"

#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseControl.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTBaseView.h"
#include "ui/LTChartBaseView.h"
#include "ui/LTSubBase.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

struct HookCount {
    int language = 0;
    int theme = 0;
};

template <class Base>
class Counting : public Base {
public:
    template <class... A>
    explicit Counting(HookCount* c, A&&... a) : Base(std::forward<A>(a)...), m_c(c) {}
    void changeLanguage() override { ++m_c->language; }
    void changeThemeColor() override { ++m_c->theme; }

private:
    HookCount* m_c;
};

struct HookCase {
    const char* name;
    std::function<QObject*(HookCount*)> make;
    bool language;
    bool theme;
};
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

class ThemeAndLanguageHooks : public ::testing::TestWithParam<HookCase> {};

// Only LTBaseView follows both; chart views and plain windows only the language; a resizable
// window, containers, controls and rows neither.
TEST_P(ThemeAndLanguageHooks, ReachExactlyTheClassesThatObserve)
{
    HookCount count;
    std::unique_ptr<QObject> view(GetParam().make(&count));
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_MeLanguageChange);
    nc.post(NFCK_ThemeChage);
    nc.post(NFCK_ThemeChage);
    EXPECT_EQ(count.language, GetParam().language ? 1 : 0);
    EXPECT_EQ(count.theme, GetParam().theme ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, ThemeAndLanguageHooks, ::testing::Values(
    HookCase{"LTBaseView", [](HookCount* c) { return new Counting<LTBaseView>(c, QRectF(0, 0, 10, 10)); }, true, true},
    HookCase{"LTChartBaseView", [](HookCount* c) { return new Counting<LTChartBaseView>(c, QRectF(0, 0, 10, 10)); }, true, false},
    HookCase{"LTSubBase", [](HookCount* c) { return new Counting<LTSubBase>(c); }, false, false},
    HookCase{"LTBaseControl", [](HookCount* c) { return new Counting<LTBaseControl>(c); }, false, false},
    HookCase{"BaseWindow", [](HookCount* c) { return new Counting<BaseWindow>(c, QRectF(0, 0, 300, 200)); }, true, false},
    HookCase{"BaseWindowResizable", [](HookCount* c) {
        return new Counting<BaseWindow>(c, QRectF(0, 0, 300, 200), BaseWindow::Resizable{}); }, false, false}));

class RowHooks : public LTBaseTableRow {
public:
    int bound = 0;
    void bindData(const std::any&) override { ++bound; }
};

TEST(ThemeAndLanguageHooks, TableRowsObserveNothing)
{
    const int before = NotificationCenter::defaultCenter().observerCount(NFCK_ThemeChage);
    RowHooks row;
    EXPECT_EQ(NotificationCenter::defaultCenter().observerCount(NFCK_ThemeChage), before);
    EXPECT_DOUBLE_EQ(LTBaseTableRow::cellH(), 0.01);
    EXPECT_DOUBLE_EQ(LTBaseTableRow::cellH(std::any()), 0.01);
    EXPECT_DOUBLE_EQ(LTBaseTableCell::cellH(std::any()), 0.0);
}

TEST(BaseViewLifetime, NoHookRunsAfterTheViewIsDestroyed)
{
    HookCount count;
    // App-wide services (the data hub) observe logout for the whole run; only the views' observers go.
    LTPublicData::sharedData();
    const int logoutObserversBefore = NotificationCenter::defaultCenter().observerCount(NFCK_Logout);
    auto* parent = new QWidget;
    new Counting<LTBaseView>(&count, QRectF(0, 0, 10, 10), parent);
    new Counting<LTChartBaseView>(&count, QRectF(0, 0, 10, 10), parent);
    auto* window = new Counting<BaseWindow>(&count, QRectF(0, 0, 200, 100));
    delete parent;
    delete window;
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_MeLanguageChange);
    nc.post(NFCK_ThemeChage);
    nc.post(NFCK_Logout);
    EXPECT_EQ(count.language, 0);
    EXPECT_EQ(count.theme, 0);
    EXPECT_EQ(nc.observerCount(NFCK_ThemeChage), 0);
    EXPECT_EQ(nc.observerCount(NFCK_Logout), logoutObserversBefore);
}

TEST(BaseViews, SubBaseOfASubclassIsAPlainSubBaseAndChartSpacingIsSix)
{
    std::unique_ptr<LTSubBase> s(LTSubBase::subBase(Qt::red));
    EXPECT_STREQ(s->metaObject()->className(), "LTSubBase");
    EXPECT_EQ(NSView_SaveImg::frame(s.get()), QRectF());
    LTChartBaseView chart;
    EXPECT_DOUBLE_EQ(chart.spx, 6.0);
    EXPECT_DOUBLE_EQ(chart.spy, 6.0);
}

} // namespace
