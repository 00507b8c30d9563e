// The published-order success window: what each kind of order shows, the reason's 500-character
// cut, the checks before sending and the reason reaching the broker.
#include "support/CaseNames.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "order/window/CopySuccessWindow.h"
#include "shell/WindowCenter.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>
#include <memory>

namespace {

// Looks the key up in the language set at the moment of the call, so it belongs after setLanguage
// in the fixture.
QString text(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }

// Sizes count UTF-16 units, as QString does, so a character outside the basic plane counts as two.
struct CutCase { QString in; qsizetype outSize; };
class ReasonCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ReasonCut, KeepsAtMostFiveHundredCharactersAndNeverHalfAPair)
{
    const CutCase c = GetParam();
    const QString out = CopySuccessWindow::cutReason(c.in);
    EXPECT_EQ(out.size(), c.outSize);
    // The result must be the beginning of the input: cutting may drop the tail but not change or
    // insert anything.
    EXPECT_TRUE(c.in.startsWith(out));
    // back() must not be called on an empty string, hence the check before it.
    if (!out.isEmpty()) {
        // A high surrogate at the end would be the first half of a pair whose second half was cut
        // off.
        EXPECT_FALSE(out.back().isHighSurrogate());
    }
}
// The four-byte character takes two units. After 499 letters it would fill units 500 and 501, so a
// plain cut at 500 would split it, and the whole character is dropped, leaving 499. After 498
// letters it ends exactly at 500 and stays.
INSTANTIATE_TEST_SUITE_P(Reasons, ReasonCut, ::testing::Values(
    CutCase{QString(600, QLatin1Char('a')), 500}, CutCase{QString(500, QLatin1Char('a')), 500},
    CutCase{QString(499, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("bb"), 499},
    CutCase{QString(498, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("bb"), 500}), TestSupport::CaseByFields());

class CopySuccess : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        peer.trading().addUser(QStringLiteral("u-copysuc"), QStringLiteral("tok-copysuc"));
        logIn(QStringLiteral("u-copysuc"), QStringLiteral("tok-copysuc"));
        root = std::make_unique<QWidget>();
        // The hub holds plain pointers to this widget, so they must be set back to null in
        // TearDown before the widget is destroyed.
        hub().rootView = root.get();
        hub().keyWindow = root.get();
        hub().accountInfo = std::make_shared<AccountInfoMO>();
        window = new CopySuccessWindow(QRectF(0, 0, 360, 251));
    }
    void TearDown() override
    {
        // The QPointer becomes null if the window has already been destroyed, and deleting null
        // does nothing, so this line suits both outcomes. It runs while the root widget and the
        // connection still exist.
        delete window.data();
        hub().accountInfo.reset();
        hub().rootView = nullptr;
        hub().keyWindow = nullptr;
        root.reset();
        NetTest::TearDown();
    }
    std::unique_ptr<QWidget> root;
    QPointer<CopySuccessWindow> window;
};

// The second line is the message when there is one, otherwise the code and price joined by "@ ".
// The credit line appears only for type 0 with a credit value; type 3 hides it even when a credit
// is given.
TEST_F(CopySuccess, EachKindShowsItsLines)
{
    struct Case { uint type; QVariantMap dict; QString second; bool credit; };
    const Case cases[] = {
        {0, {{"title", "Filled"}, {"code", "EURUSD"}, {"price", "1.1"}, {"credit", "5"}, {"orderId", "1"}}, "EURUSD@ 1.1", true},
        {0, {{"title", "Filled"}, {"code", "EURUSD"}, {"price", "1.1"}, {"orderId", "2"}}, "EURUSD@ 1.1", false},
        {3, {{"title", "Placed"}, {"msg", "Waits at 1.2"}, {"credit", "5"}, {"orderId", "3"}}, "Waits at 1.2", false},
        {3, {{"title", "Placed"}, {"code", "EURUSD"}, {"price", "1.2"}, {"credit", "5"}, {"orderId", "4"}}, "EURUSD@ 1.2", false},
    };
    for (const Case& c : cases) {
        // One window serves all cases, so each order must also clear what the one before it left.
        // The second case would fail if the credit line of the first stayed visible.
        window->setType(c.type);
        window->setCreateDict(c.dict);
        EXPECT_EQ(window->successLab->text(), c.dict.value("title").toString());
        EXPECT_EQ(window->codePriceLab->text(), c.second) << c.dict.value("orderId").toString().toStdString();
        // The window is not shown here, so isVisible() would be false for every label.
        // isVisibleTo() asks whether the label would be visible if the window were.
        EXPECT_EQ(window->creditLab->isVisibleTo(window), c.credit);
        EXPECT_EQ(window->winTitle, text(c.type == 3 ? "LSK_3_89" : "LSK_3_23"));
    }
}

TEST_F(CopySuccess, AnEmptyMasterVoucherShowsZero)
{
    struct Case { const char* voucher; const char* shown; };
    for (const Case c : {Case{"", "0"}, Case{"12.5", "12.5"}}) {
        hub().accountInfo->masterVoucher = QString::fromLatin1(c.voucher);
        // Changing the voucher does not touch the label by itself; this call builds the tip text
        // again from the current account.
        window->changeLanguage();
        EXPECT_EQ(window->tipLab->text(), WQLanguage::localizedStr(QStringLiteral("LSK_9_6"), {QString::fromLatin1(c.shown)}));
    }
}

TEST_F(CopySuccess, BlankReasonsSendNothingAndAnotherOrderStartsClean)
{
    window->setCreateDict({{"title", "Filled"}, {"orderId", "7"}});
    window->showAction();
    // Nothing at all, spaces only and the literal text "(null)" all count as blank. Each marks the
    // field and sends no request.
    for (const char* blank : {"", "   ", "(null)"}) {
        window->reasonTxf->setText(QString::fromLatin1(blank));
        window->shareAction();
        EXPECT_TRUE(window->reasonErrorShown()) << blank;
    }
    // Gives a request sent by mistake time to reach the broker before the list is found empty.
    TestSupport::spin(100);
    EXPECT_TRUE(peer.api().requestsTo("api/trade/copyorder/update/reason").isEmpty());
    window->reasonTxf->setText(QStringLiteral("x"));
    // The handler for edited text is called directly. It takes the error mark away as soon as the
    // field has something in it.
    window->controlTextDidChange();
    EXPECT_FALSE(window->reasonErrorShown());
    window->shareAction();  // not sent yet: another order replaces it first
    window->setCreateDict({{"title", "Other"}, {"orderId", "8"}, {"msg", "second"}});
    // This order has no message, code or price, so the second line must end up empty instead of
    // keeping "second". The typed reason and the error mark must not carry over either.
    window->setCreateDict({{"title", "Another"}, {"orderId", "9"}});
    EXPECT_TRUE(window->reasonTxf->text().isEmpty());
    EXPECT_FALSE(window->reasonErrorShown());
    EXPECT_TRUE(window->codePriceLab->text().isEmpty());
}

// The type decides both the address and the name of the id field: type 0 sends orderId, type 3
// sends the same value as entrustId. The window is given it under "orderId" in both cases.
TEST_F(CopySuccess, AReasonReachesTheBrokerCutToFiveHundred)
{
    struct Case { uint type; const char* path; const char* idKey; };
    for (const Case c : {Case{0, "api/trade/copyorder/update/reason", "orderId"}, Case{3, "api/trade/entrust/update/reason", "entrustId"}}) {
        auto* w = new CopySuccessWindow(QRectF(0, 0, 360, 251));
        // Tracks the window through its closing, so the delete at the end of the loop does nothing
        // if it is already gone.
        const QPointer<CopySuccessWindow> guard(w);
        w->setType(c.type);
        w->setCreateDict({{"title", "Done"}, {"orderId", "42"}});
        w->showAction();
        w->reasonTxf->setText(QString(600, QLatin1Char('r')));
        w->shareAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !peer.api().requestsTo(QString::fromLatin1(c.path)).isEmpty(); }));
        const QJsonObject body = lastParams(peer, QString::fromLatin1(c.path));
        // 600 characters were typed and 500 arrive, so the cut is applied to the text that is sent
        // and not just in the helper tested above.
        EXPECT_EQ(body.value("reason").toString().size(), 500);
        // Going through a variant lets the id match whether it was sent as a number or as text.
        EXPECT_EQ(body.value(QLatin1String(c.idKey)).toVariant().toString(), "42");
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->showing; }));
        delete guard.data();
    }
}

TEST_F(CopySuccess, AFailedReasonKeepsTheTextAndMarksTheField)
{
    // With the reply held back, the first request is certain to be still open when the button is
    // pressed again.
    peer.api().holdPath("api/trade/copyorder/update/reason", true);
    window->setCreateDict({{"title", "Done"}, {"orderId", "5"}});
    window->showAction();
    window->reasonTxf->setText(QStringLiteral("because"));
    window->shareAction();
    window->shareAction();  // one request per press while it is on its way
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Leaves time for a second request to show up, so the count of one below means that the second
    // press was ignored.
    TestSupport::spin(100);
    EXPECT_EQ(peer.api().requestsTo("api/trade/copyorder/update/reason").size(), 1);
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::error(QStringLiteral("500"), QStringLiteral("down"))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->reasonErrorShown(); }));
    // After a failure the window stays open with the text in place, so the user can press again
    // without typing the reason anew.
    EXPECT_TRUE(window->showing);
    EXPECT_EQ(window->reasonTxf->text(), "because");
    peer.api().holdPath("api/trade/copyorder/update/reason", false);
}

TEST_F(CopySuccess, Screenshots)
{
    hub().accountInfo->masterVoucher = QStringLiteral("12.5");
    window->setType(0);
    window->setCreateDict({{"title", "Order filled"}, {"code", "EURUSD"}, {"price", "1.08565"}, {"credit", "5"}, {"orderId", "1"}});
    window->showAction();
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        // Applies the colours of the theme just chosen to this window before it is pictured.
        window->changeThemeColor();
        TestSupport::spin(50);
        TestSupport::saveScreenshot(window, day ? QStringLiteral("copysuccess-day") : QStringLiteral("copysuccess-night"));
        // The reason field is clear over its box in both themes (not a white field at night), and
        // the empty reason shows its placeholder in the theme's light title colour.
        const QImage shot = window->grab().toImage();
        // A point 4 pixels from the right edge and 3 from the top, away from the placeholder, so
        // that the pixel shows background and not text.
        const QPoint inField = window->reasonTxf->mapTo(window.data(), QPoint(window->reasonTxf->width() - 4, 3));
        const QColor box = DayNightThemeManager::sharedData().Medium_BG();
        // The widget position is in logical pixels but the image is in device pixels. On a screen
        // with ratio 2 the point (100, 20) is read at (200, 40).
        const QColor seen = shot.pixelColor(int(inField.x() * shot.devicePixelRatio()), int(inField.y() * shot.devicePixelRatio()));
        // Adds up the differences of the three channels. 12 allows for slight blending, while a
        // white field over a dark box would be off by hundreds.
        EXPECT_LE(std::abs(seen.red() - box.red()) + std::abs(seen.green() - box.green()) + std::abs(seen.blue() - box.blue()), 12)
            << (day ? "day " : "night ") << seen.name().toStdString() << " vs " << box.name().toStdString();
        // The check sits on its green disc: the disc's edge, away from the check, is green.
        const QPoint disc = window->successIcon->mapTo(window.data(), QPoint(18, 3));
        const QColor green = DayNightThemeManager::sharedData().Green_BG();
        const QColor onDisc = shot.pixelColor(int(disc.x() * shot.devicePixelRatio()), int(disc.y() * shot.devicePixelRatio()));
        // The allowance is wider than for the field, because pixels near the disc's edge may be
        // blended with what lies behind it.
        EXPECT_LE(std::abs(onDisc.red() - green.red()) + std::abs(onDisc.green() - green.green()) + std::abs(onDisc.blue() - green.blue()), 40)
            << onDisc.name().toStdString() << " vs " << green.name().toStdString();
        // Neither widget may carry a style sheet; the text colours are checked through the palette
        // below.
        EXPECT_TRUE(window->reasonTxf->styleSheet().isEmpty());
        EXPECT_TRUE(window->reasonTxfBG->styleSheet().isEmpty());
        // bottom() is the last row of the tip, so adding 1 gives the first free row and 6 more is
        // the gap. The position follows the tip's real height, so a longer tip pushes the box
        // down.
        EXPECT_EQ(window->reasonTxfBG->y(), window->tipLab->geometry().bottom() + 1 + 6) << "the box is under the whole tip";
        EXPECT_LT(window->reasonTxfBG->geometry().bottom(), window->shareBtn->y());
        EXPECT_EQ(window->reasonTxf->palette().color(QPalette::PlaceholderText), DayNightThemeManager::sharedData().Light_Title());
        EXPECT_EQ(window->reasonTxf->palette().color(QPalette::Text), DayNightThemeManager::sharedData().Dark_Title());
    }
    // The theme is shared with other tests, and the last picture is meant to be a day one too.
    DayNightThemeManager::sharedData().setIsDay(true);
    window->setType(3);
    window->setCreateDict({{"title", "Pending order placed"}, {"msg", "Sell EURUSD at 1.08950"}, {"orderId", "2"}});
    window->reasonTxf->setText(QString());
    // Pressed with an empty reason to bring up the error mark, so the picture shows the
    // pending-order form in that state. No request is sent for a blank reason.
    window->shareAction();
    window->changeThemeColor();
    TestSupport::saveScreenshot(window, QStringLiteral("copysuccess-pending-day"));
}

} // namespace
