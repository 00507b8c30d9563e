// The records confirmation window: texts and picture of every kind, the live closing price, confirm
// once per showing, cancel before hiding, and the owner tags of the window centre.
#include "foundation/DayNightThemeManager.h"
#include "foundation/Shorthands.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "records/ConfirmOrderWindow.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"
#include "ui/LTBaseView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {


// Needs no simulated broker, as the records are built by hand. English is set before each test
// because the expected texts are looked up in the current language too.
class RecordsConfirm : public ::testing::Test {
protected:
    void SetUp() override { WQLanguage::setLanguage(QStringLiteral("en-US")); }
};

// Type "1" is a sell and "2" a buy. The two prices differ so that a test can tell which side is
// used: a sell closes at the buy price 1.10020, a buy at the sell price 1.10000.
std::shared_ptr<HoldMO> position(bool sell)
{
    auto h = std::make_shared<HoldMO>();
    h->orderId = QStringLiteral("501");
    h->orderNum = QStringLiteral("P501");
    h->code = QStringLiteral("EURUSD");
    h->type = sell ? QStringLiteral("1") : QStringLiteral("2");
    h->buy = QStringLiteral("1.10020");
    h->sell = QStringLiteral("1.10000");
    return h;
}

std::shared_ptr<GuadanMO> pending()
{
    auto g = std::make_shared<GuadanMO>();
    g->orderId = QStringLiteral("77");
    g->orderNum = QStringLiteral("E77");
    g->code = QStringLiteral("XAUUSD");
    g->type = QStringLiteral("2");
    return g;
}

TEST_F(RecordsConfirm, KindsShowTheirTitleLinesAndPicture)
{
    struct Case { uint type; QVariant record; QString title, first, second, third; bool up; const char* picture; };
    // Kind 1 appears twice to cover both directions. It is the one kind here with a price line,
    // and the one where the third line is not moved up. Kinds 15 and 16 alone fill that third
    // line.
    const Case cases[] = {
        {1, QVariant::fromValue(position(true)), lsk("LSK_3_52") + " P501",
         WQLanguage::localizedStr("LSK_3_53", {"EURUSD"}), "@1.10020", "", false, "win_close"},
        {1, QVariant::fromValue(position(false)), lsk("LSK_3_52") + " P501",
         WQLanguage::localizedStr("LSK_3_53", {"EURUSD"}), "@1.10000", "", false, "win_close"},
        {2, {}, lsk("LSK_3_55"), lsk("LSK_3_55"), "", "", true, "win_close"},
        {3, QVariant::fromValue(pending()), lsk("LSK_3_66") + " E77 ", WQLanguage::localizedStr("LSK_3_64", {"XAUUSD"}), "", "", true,
         "win_delete"},
        {4, {}, lsk("LSK_3_66"), lsk("LSK_3_63"), "", "", true, "win_delete"},
        {14, {}, lsk("LSK_2_36"), lsk("LSK_2_36"), "", "", true, "win_order"},
        {15, {}, lsk("LSK_2_78"), lsk("LSK_2_78"), "", lsk("LSK_3_29"), true, "win_close"},
        {16, {}, lsk("LSK_2_76"), lsk("LSK_2_76"), "", lsk("LSK_3_29"), true, "win_close"},
    };
    for (const Case& c : cases) {
        // The kinds tagged holdConfirm share one window, so each pass also checks that texts and
        // picture of the kind before it have been replaced. Kind 14 is shown without a tag.
        ConfirmOrderWindow* w = WindowCenter::showRecordsConfirm(c.type == 14 ? QString() : QStringLiteral("holdConfirm"), c.type, c.record,
                                                                 nullptr, nullptr);
        EXPECT_EQ(w->winTitle, c.title) << c.type;
        EXPECT_EQ(w->typeCodeText(), c.first) << c.type;
        EXPECT_EQ(w->lotPriceText(), c.second) << c.type;
        EXPECT_EQ(w->sureText(), c.third) << c.type;
        EXPECT_EQ(w->sureMovedUp(), c.up) << c.type;
        EXPECT_EQ(w->pictureName(), QString::fromLatin1(c.picture)) << c.type;
        // If a translation were empty on both sides, the comparisons above would still pass; this
        // catches it.
        EXPECT_FALSE(c.first.isEmpty()) << c.type;
        EXPECT_EQ(w->confirmTitle(), lsk("LSK_5_14"));
        EXPECT_EQ(w->cancelTitle(), lsk("LSK_5_13"));
        w->hideAction();
    }
}

TEST_F(RecordsConfirm, OwnersKeepTheirWindowAtTheirSize)
{
    // A window belongs to its tag: two tags give two windows, and hiding one by its tag leaves the
    // other visible.
    ConfirmOrderWindow* hold = WindowCenter::showRecordsConfirm("holdConfirm", 2, {}, nullptr, nullptr);
    ConfirmOrderWindow* order = WindowCenter::showRecordsConfirm("guadanConfirm", 4, {}, nullptr, nullptr);
    ConfirmOrderWindow* chart = WindowCenter::showRecordsConfirm(QString(), 14, {}, nullptr, nullptr);
    EXPECT_NE(hold, order);
    EXPECT_EQ(hold->stringTag, QStringLiteral("holdConfirm"));
    EXPECT_EQ(hold->continerView->width(), 276);
    EXPECT_EQ(chart->continerView->width(), 368);
    // The container's height leaves out the title bar, so both are added to reach the full 224.
    EXPECT_EQ(chart->continerView->height() + int(chart->titleBarH), 224);
    WindowCenter::hideRecordsConfirm("holdConfirm");
    EXPECT_FALSE(hold->isVisible());
    EXPECT_TRUE(order->isVisible());
    // Showing a hidden tag again hands back the same object, so pointers kept by an owner stay
    // usable across showings.
    EXPECT_EQ(WindowCenter::showRecordsConfirm("holdConfirm", 2, {}, nullptr, nullptr), hold);
    WindowCenter::hideRecordsConfirm("holdConfirm");
    WindowCenter::hideRecordsConfirm("guadanConfirm");
    // This window has no tag to be hidden by, so it is closed directly.
    chart->hideAction();
}

TEST_F(RecordsConfirm, ConfirmActsOncePerShowingAndOnTheRecordJustShown)
{
    auto first = position(true), second = position(false);
    second->orderId = QStringLiteral("502");
    QStringList closed;
    // The inner closure keeps its own shared pointer to the position but refers to the list, so
    // the recorded id tells whose callback ran, whichever record was shown last.
    auto closer = [&](const std::shared_ptr<HoldMO>& h) { return [&closed, h] { closed.append(h->orderId); }; };
    ConfirmOrderWindow* w = WindowCenter::showRecordsConfirm("holdConfirm", 1, QVariant::fromValue(first), closer(first), nullptr);
    // A second owner of the shared tag shows it for its own position: confirming acts on that one.
    WindowCenter::showRecordsConfirm("holdConfirm", 1, QVariant::fromValue(second), closer(second), nullptr);
    w->confirmAction();
    // The second press in the same showing must do nothing, or the position would be closed twice;
    // the list holds a single "502".
    w->confirmAction();
    EXPECT_EQ(closed, QStringList{"502"});
    EXPECT_TRUE(w->isVisible());   // kinds other than 14 wait for their owner
    w->hideAction();
    // Showing the window again makes confirm work once more, now with the first position's
    // callback, which adds "501".
    WindowCenter::showRecordsConfirm("holdConfirm", 1, QVariant::fromValue(first), closer(first), nullptr);
    w->confirmAction();
    EXPECT_EQ(closed, (QStringList{"502", "501"}));
    w->hideAction();

    int deleted = 0;
    ConfirmOrderWindow* chart = WindowCenter::showRecordsConfirm(QString(), 14, {}, [&] { ++deleted; }, nullptr);
    // Kind 14 hides itself on confirm, whereas the kind 1 window above stayed visible until
    // hideAction was called.
    chart->confirmAction();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(RecordsConfirm, CancelRunsItsCallbackBeforeHiding)
{
    bool visibleInCallback = false;
    ConfirmOrderWindow* w = nullptr;
    // The callback captures w by reference because the window is not known until this call
    // returns. By the time cancel runs, w is set and its visibility can be read from inside the
    // callback.
    w = WindowCenter::showRecordsConfirm("guadanConfirm", 4, {}, nullptr, [&] { visibleInCallback = w->isVisible(); });
    w->cancleBtnAction();
    EXPECT_TRUE(visibleInCallback);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(RecordsConfirm, ClosingPriceFollowsQuotesOfItsProductOnly)
{
    auto sell = position(true);
    ConfirmOrderWindow* w = WindowCenter::showRecordsConfirm("holdConfirm", 1, QVariant::fromValue(sell), nullptr, nullptr);
    auto other = std::make_shared<QuotationMO>();
    other->code = QStringLiteral("GBPUSD");
    other->buy = QStringLiteral("9.9");
    other->sell = QStringLiteral("9.8");
    // A quote for another product must leave the price alone: the line still shows 1.10020 and not
    // 9.9.
    LTPublicData::sharedData().deliverQuote(other);
    EXPECT_EQ(w->lotPriceText(), QStringLiteral("@1.10020"));
    auto quote = std::make_shared<QuotationMO>();
    quote->code = QStringLiteral("EURUSD");
    quote->buy = QStringLiteral("1.10111");
    quote->sell = QStringLiteral("1.10090");
    LTPublicData::sharedData().deliverQuote(quote);
    // The position is a sell, so the line takes the quote's buy price 1.10111 and not its sell
    // price 1.10090. It is read without a wait, so the update has to happen within deliverQuote.
    EXPECT_EQ(w->lotPriceText(), QStringLiteral("@1.10111"));
    EXPECT_EQ(sell->buy, QStringLiteral("1.10111"));   // the owner's own record follows too
    w->hideAction();
}

TEST_F(RecordsConfirm, EveryLineIsWholeAboveTheButtonsInEveryLanguage)
{
    auto eurPending = pending();
    // The helper's product is XAUUSD. Using EURUSD here lets one expected argument serve each case
    // in the loop.
    eurPending->code = QStringLiteral("EURUSD");
    struct Case { uint type; const char* owner; const char* key; QVariant record; };
    const Case cases[] = {{1, "holdConfirm", "LSK_3_53", QVariant::fromValue(position(true))},
                          {2, "holdConfirm", "LSK_3_55", {}},
                          {3, "guadanConfirm", "LSK_3_64", QVariant::fromValue(eurPending)},
                          {4, "guadanConfirm", "LSK_3_63", {}},
                          {15, "remindConfirm", "LSK_2_78", {}},
                          {16, "remindConfirm", "LSK_2_76", {}}};
    for (const QString& code : TextFit::languages()) {
        // Set before the window is shown, so that its lines are filled in this language.
        WQLanguage::setLanguage(code);
        for (const Case& c : cases) {
            ConfirmOrderWindow* w = WindowCenter::showRecordsConfirm(QLatin1String(c.owner), c.type, c.record, nullptr, nullptr);
            const QString full = w->typeCodeText();
            EXPECT_EQ(full, WQLanguage::localizedStr(QLatin1String(c.key), {QStringLiteral("EURUSD")}));
            // The shown text equals the full one and there is no tooltip, so nothing has been
            // shortened.
            EXPECT_EQ(w->typeCodeShown(), full) << c.key << " in " << code.toStdString();
            EXPECT_TRUE(w->typeCodeToolTip().isEmpty()) << c.key << " in " << code.toStdString();
            const QRectF box = w->typeCodeRect();
            // Wraps the text at the real box width but with a height of 1000, so the result is the
            // height the text needs and not one limited by the box.
            const QRectF drawn = QFontMetricsF(w->linesFont()).boundingRect(QRectF(0, 0, box.width(), 1000), Qt::TextWordWrap, full);
            // Half a unit is allowed for fractional font metrics.
            EXPECT_LE(drawn.width(), box.width() + 0.5) << c.key << " in " << code.toStdString();
            EXPECT_LE(drawn.height(), box.height()) << c.key << " in " << code.toStdString();
            // The right 90 units of the container are kept for the picture: at a width of 276 the
            // text has to end by 186.
            EXPECT_LE(box.right(), w->continerView->width() - 90) << "clear of the picture";
            EXPECT_LE(w->linesBottom(), w->buttonsTop()) << c.key << " in " << code.toStdString();
            // Pictures are saved for the two kinds whose line names the product.
            if (c.type == 1 || c.type == 3)
                TestSupport::saveScreenshot(w, QStringLiteral("confirm_%1_kind%2").arg(code).arg(c.type));
            w->hideAction();
        }
    }
    // The last language of the loop would otherwise stay active for tests whose fixture does not
    // set one.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST_F(RecordsConfirm, Pictures_Screenshots)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        // The theme changes before the window is shown, so each picture is taken from a fresh
        // showing in that theme.
        theme.changeTheme(day);
        ConfirmOrderWindow* w = WindowCenter::showRecordsConfirm("holdConfirm", 1, QVariant::fromValue(position(true)), nullptr, nullptr);
        TestSupport::saveScreenshot(w, QStringLiteral("confirm_kind1_%1").arg(day ? "day" : "night"));
        w->hideAction();
        w = WindowCenter::showRecordsConfirm("guadanConfirm", 4, {}, nullptr, nullptr);
        TestSupport::saveScreenshot(w, QStringLiteral("confirm_kind4_%1").arg(day ? "day" : "night"));
        w->hideAction();
    }
    // The fixture resets the language but not the theme, so the day theme is restored for the
    // tests that follow.
    theme.changeTheme(true);
}

} // namespace
