#include "support/CaseNames.h"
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
#include "ui/LTBaseCoView.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTBaseSplitView.h"
#include "ui/LTTextField.h"
#include "ui/MenuCellBtn.h"
#include "ui/TolTipButton.h"
#include "ui/TolTipTextField.h"
#include "ui/TolTipView.h"
#include "ui/WQButton.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"
#include "ui/WQPassWrodTextField.h"
#include "ui/WQTextField.h"
#include "ui/WindowTitltBar.h"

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

// LTBaseView follows both; chart views only the language; windows follow the theme (a window
// repaints in the new colours), plain ones the language too; containers, controls and rows neither.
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
    HookCase{"BaseWindow", [](HookCount* c) { return new Counting<BaseWindow>(c, QRectF(0, 0, 300, 200)); }, true, true},
    HookCase{"BaseWindowResizable", [](HookCount* c) {
        return new Counting<BaseWindow>(c, QRectF(0, 0, 300, 200), BaseWindow::Resizable{}); }, false, true}), TestSupport::CaseByName());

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

// The widgets built on Qt's own controls, and the title bar, register for neither change: their
// owners re-colour them.
TEST(ThemeAndLanguageHooks, WidgetsOnPlainControlsObserveNothing)
{
    auto& nc = NotificationCenter::defaultCenter();
    const int theme = nc.observerCount(NFCK_ThemeChage);
    const int language = nc.observerCount(NFCK_MeLanguageChange);
    QWidget host;
    const std::vector<QWidget*> made = {
        new WQLabel(QRectF(0, 0, 50, 20)), new WQLabel2(QRectF(0, 0, 50, 20)), new WQTextField(QRectF(0, 0, 80, 20)),
        new WQPassWrodTextField(QRectF(0, 0, 80, 20)), new LTTextField, new TolTipView, new TolTipTextField,
        TolTipButton::lt_labCenter(), new WQButton(QRectF(0, 0, 20, 20)), new WQImageView, new MenuCellBtn,
        new LTBaseIV, new LTBaseScView, new LTBaseCoView, new LTBaseSplitView, new LTBaseScroller(Qt::Vertical),
        new WindowTitltBar(QRectF(0, 0, 200, 24)),
    };
    for (QWidget* w : made) w->setParent(&host);
    EXPECT_EQ(nc.observerCount(NFCK_ThemeChage), theme);
    EXPECT_EQ(nc.observerCount(NFCK_MeLanguageChange), language);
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

// A button's action reaches its target only while the target lives.
TEST(BaseViewLifetime, AButtonWhoseTargetIsGoneSendsNothing)
{
    int sent = 0;
    auto target = std::make_unique<QObject>();
    std::unique_ptr<TolTipButton> button(TolTipButton::lt_btnWithTarget(target.get(), [&](QWidget*) { ++sent; }));
    button->click();
    EXPECT_EQ(sent, 1);
    target.reset();
    button->click();
    button->sendAction();
    EXPECT_EQ(sent, 1);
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
