// Dialogs, toasts, the pop-up menu, the tab bar and the form widgets in the day and the night theme.
// The screenshots land in build/screenshots/uikit2_<scene>_<theme>.png.
#include "KitSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "ui/AlertWindow.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTBaseMenuItem.h"
#include "ui/LTFailView.h"
#include "ui/LTLoadingView.h"
#include "ui/LTSuccessView.h"
#include "ui/LTTypeField.h"
#include "ui/NFAlertWindow.h"
#include "ui/PageControlView.h"
#include "ui/LTPushButton.h"
#include "ui/PullDownBtn.h"
#include "ui/PullDownView.h"
#include "ui/WQLabel.h"
#include "ui/TipWindow.h"
#include "ui/WQColorView.h"
#include "ui/WQSearchBar.h"
#include "ui/WQSegmentView.h"
#include "ui/WQSlider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace NSView_SaveImg;

namespace {

// Each scene runs once per theme. SetUp fixes the theme, language and clock before any widget
// exists, and TearDown checks the images and clears away windows, so scenes can leave theirs open.
class KitTwo : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        DayNightThemeManager::sharedData().setIsDay(GetParam());
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        Clock::useManualClock();
        Resources::clearMissedImages();
    }
    void TearDown() override
    {
        // Checked before the windows close, so it covers the scene as built.
        EXPECT_TRUE(Resources::missedImages().isEmpty()) << Resources::missedImages().join(u',').toStdString();
        // Walks a copy, because hiding a window may change winArr during the loop. The QPointer
        // turns null if a window is deleted in the meantime. The qualified call runs BaseWindow's
        // own hideAction and skips overrides in derived classes.
        for (const auto& w : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
            if (w) w->BaseWindow::hideAction();
        TestSupport::spin(20);
        // Widgets released with deleteLater may still be waiting, as deferred deletes are not
        // handled by ordinary event processing outside a running loop. This forces them through
        // for every receiver before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Puts day back for tests that run later in the same process without choosing a theme.
        DayNightThemeManager::sharedData().setIsDay(true);
    }
    // Scene "alert" in the day theme gives uikit2_alert_day. Scene names must differ across the
    // tests, or one picture replaces another.
    QString name(const char* scene) const
    {
        return QStringLiteral("uikit2_%1_%2").arg(QString::fromLatin1(scene), GetParam() ? QStringLiteral("day") : QStringLiteral("night"));
    }
    // The parent owns the returned panel. Widgets placed on it use the panel's coordinates, not
    // those of the board.
    static QWidget* panel(QWidget* parent, const QRect& r)
    {
        auto* p = new QWidget(parent);
        p->setGeometry(r);
        lt_layerRadius(p, 6, DayNightThemeManager::sharedData().White_MainBG());
        return p;
    }
};

TEST_P(KitTwo, AlertAndNoticeWindows)
{
    // The callbacks are null because no button is pressed here. The windows of this test are left
    // open; TearDown hides those listed in winArr.
    AlertWindow* alert = AlertWindow::alertWithTitle(
        QStringLiteral("Close position"),
        QStringLiteral("Close 1.00 lot of EURUSD at the market price? The realised profit is credited to your balance."),
        nullptr);
    TestSupport::spin(30);
    TestSupport::saveScreenshot(alert, name("alert"));
    // Allows less than one unit of overlap: with a message ending at 120, a button at 119.5 passes
    // and one at 119 fails.
    EXPECT_GT(lt_y(alert->cancleBtn), lt_yh(alert->messageLab) - 1) << "message and buttons do not overlap";

    AlertWindow* single = AlertWindow::alertSingleWithTitle(QStringLiteral("Error"), QStringLiteral("The app stopped unexpectedly."),
                                                            QStringLiteral("Restart the App"), nullptr);
    TestSupport::saveScreenshot(single, name("alert_single"));

    // The body is HTML with a bold part and a link, to show rich text. Its host ends in .invalid,
    // a reserved ending that does not resolve.
    NFAlertWindow* popup = NFAlertWindow::alertTitle(
        QStringLiteral("Weekly bonus"),
        QStringLiteral("<p>Deposit this week and receive a <b>$50 trading voucher</b>. <a href=\"https://h5.invalid/bonus\">Read the terms</a></p>"),
        QStringLiteral("Claim"), nullptr, nullptr);
    TestSupport::spin(30);
    TestSupport::saveScreenshot(popup, name("server_popup"));

    TipWindow* tip = TipWindow::showWindow_AddFundFail(QStringLiteral("The demo top-up service is busy. Please try again in a minute."));
    TestSupport::spin(30);
    TestSupport::saveScreenshot(tip, name("tip_window"));
}

TEST_P(KitTwo, Pictures_Toasts)
{
    const auto& t = DayNightThemeManager::sharedData();
    QWidget board;
    board.resize(1060, 220);
    setLt_bgColor(&board, t.Light_BG());
    // Three panels of 340 with gaps of 10 fill the 1060 wide board: they start at 10, 360 and 710,
    // and the last ends at 1050.
    auto* h1 = panel(&board, QRect(10, 10, 340, 200));
    auto* h2 = panel(&board, QRect(360, 10, 340, 200));
    auto* h3 = panel(&board, QRect(710, 10, 340, 200));
    auto* ok = new LTSuccessView(h1);
    // The content is handed over before show(), so the toast appears with its texts in place. The
    // keys are plain strings, so a misspelt one would not be caught by the compiler.
    ok->setCreateDict(QVariantMap{{"title", "Order placed"}, {"code", "GBPUSD"}, {"price", "1.2650"}, {"credit", "5"}, {"isCredit", true}});
    ok->show();
    auto* fail = new LTFailView(h2);
    fail->setMsg(QStringLiteral("Insufficient margin for this order"));
    fail->show();
    auto* loading = new LTLoadingView(h3);
    loading->setDict(QVariantMap{{"title", "Placing order"}, {"msg", "XAUUSD @ 2034.55"}, {"isCredit", true}});
    loading->show();
    board.show();
    TestSupport::spin(30);
    TestSupport::saveScreenshot(&board, name("toasts"));
    board.hide();
}

TEST_P(KitTwo, Pictures_PopupMenuAndTabBar)
{
    const auto& t = DayNightThemeManager::sharedData();
    QWidget board;
    board.resize(760, 300);
    setLt_bgColor(&board, t.Light_BG());
    auto* owner = panel(&board, QRect(10, 10, 320, 280));
    auto* field = new PullDownView(QRectF(16, 16, 216, 48), owner);
    field->setLeftText(QStringLiteral("Price type"));
    field->setRightText(QStringLiteral("Spread 1.2"));
    field->setP_leftText(QStringLiteral("Limit"));
    field->pullDownBtn->changeThemeColor();
    // The menu covers the whole panel, and its list is placed inside it. configSubsFrame comes
    // after the size is set, as in the menu tests.
    auto* menu = new LTBaseMenu(owner);
    setFrame(menu, QRectF(0, 0, 320, 280));
    menu->configSubsFrame();
    // Index 1 is "Limit", matching the text in the field above. It is set before the rows arrive,
    // because configDatas resets an index beyond them to 0.
    menu->selIdx = 1;
    // The height of 0 is filled in from the rows. Four rows need 8 + 4 * 31 = 132 units, but the
    // list stops at 101 and scrolls. It starts at 66, just below the field that ends at 64.
    menu->configContentRect(QRectF(16, 66, 216, 0));
    menu->configDatas(QVariantList{QStringLiteral("Market"), QStringLiteral("Limit"), QStringLiteral("Stop"),
                                   QStringLiteral("Stop limit")});
    menu->show(true);
    // Calls the hover handler directly, so the picture shows "Stop" hovered and "Limit" selected
    // without a real pointer.
    qobject_cast<LTBaseMenuItem*>(menu->rowView(2))->mouseEntered();

    auto* bars = panel(&board, QRect(340, 10, 410, 280));
    auto* tabs = new WQSegmentView(QRectF(10, 10, 390, 40), bars);
    tabs->changeThemeColor();
    tabs->setMoveLineSize(QSizeF(26, 2));
    tabs->setTitles(QStringList{QStringLiteral("Positions"), QStringLiteral("Pending orders"), QStringLiteral("History")});
    auto* red = new QWidget(tabs->continerView);
    // The tag ties the point to tab 1. Its x of 0 is provisional: the setTitle call below lays the
    // tabs out again and moves the point to its tab, even though the title stays the same.
    setTag(red, WQSegmentView::kRedPointTagBase + 1);
    lt_layerRadius(red, 2.5, t.Red_BG());
    setFrame(red, QRectF(0, 9, 5, 5));
    tabs->setTitle(QStringLiteral("Pending orders"), 1);
    tabs->moveToIdx(1);
    auto* equal = new WQSegmentView(QRectF(10, 60, 390, 36), bars);
    equal->changeThemeColor();
    // Both flags are set before setTitles, which does the layout that depends on them.
    equal->oneScreenShow = true;
    equal->moveLineFit = true;
    equal->setMoveLineBottomSpac(0);
    equal->setTitles(QStringList{QStringLiteral("Deposits"), QStringLiteral("Withdrawals")});

    auto* search = new WQSearchBar(QRectF(10, 110, 240, 30), bars);
    search->setText(QStringLiteral("EURUSD"));
    auto* code = new LTTypeField(QRectF(10, 152, 300, 36), bars);
    code->setFieldType(1);
    code->changeThemeColor();
    code->setSendBtnEnable(true);
    code->configABSPlaceholder(QStringLiteral("Verification code"));
    auto* pwd = new LTTypeField(QRectF(10, 196, 300, 36), bars);
    pwd->setFieldType(2);
    pwd->changeThemeColor();
    pwd->setStringValue(QStringLiteral("secret"));
    // Turns on the error look so that it is part of the picture.
    pwd->showError(true);
    auto* swatch = new WQColorView(QRectF(320, 152, 60, 24), bars);
    swatch->setCurCor(t.Blue_Title());
    swatch->corBGIntroduceConfig();
    auto* slider = new WQSlider(QRectF(10, 244, 200, 20), bars);
    // The range goes first, so that 350 lies inside it when it is set; the handle ends up 35
    // percent along.
    slider->setRange(0, 1000);
    slider->setValue(350);
    auto* dots = new PageControlView(QRectF(220, 244, 180, 20), bars);
    dots->setAllPage(4);
    dots->setCurPage(1);

    board.show();
    TestSupport::spin(30);
    // Saved while the board is still shown; hiding comes afterwards.
    TestSupport::saveScreenshot(&board, name("menu_tabs"));
    board.hide();
}

INSTANTIATE_TEST_SUITE_P(Themes, KitTwo, ::testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "Day" : "Night");
});

} // namespace
