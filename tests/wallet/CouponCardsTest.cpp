// The gift and package cards the new-user screens host, by direct invocation: the gift card's
// texts and what its button does per gift type, the package entry's end, text cut and countdown.
#include "foundation/Shorthands.h"
#include "support/Hub.h"
#include "wallet/CouponAlert.h"
#include "wallet/CouponListMo3.h"
#include "wallet/CouponListView2.h"
#include "wallet/CouponListView3.h"
#include "wallet/PaywayWindow.h"

#include "support/NetFixture.h"
#include "support/PaintWatch.h"
#include "support/PixelContrast.h"
#include "support/TestSupport.h"

#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListBannerMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/TopBannerMO.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"

#include "ui/LTPushButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <memory>

namespace {


// Drives the gift card, the package card and the coupon terms window directly with hand-built
// models, then reads back their texts, rectangles, fonts and pixels. The two builders fill in
// ordinary values, so a test sets just the fields it is about. Presses on the gift card run on a
// network fixture with a logged-in user, because they can open windows, record tracking events and
// write to the shared hub. The package tests run on a manual clock fixed at one instant and write
// end times as offsets from it, so a count moves when the test advances the clock and not with
// real time.
std::shared_ptr<CouponListBannerMo> gift(qint64 type, const QString& amount, const QString& link = QString())
{
    auto mo = std::make_shared<CouponListBannerMo>();
    mo->type = type;
    mo->amount = amount;
    mo->currencySymbol = QStringLiteral("$");
    mo->title = QStringLiteral("Deposit gift");
    mo->remark = QStringLiteral("Deposit and get more");
    mo->link = link;
    // These last values are not for the card's face: the deposit test looks for them again in the
    // payment window. The 150 differs from every displayed amount used with this builder, so a
    // window opened with the displayed figure would fail that test.
    mo->rechargeAmountSort = QStringLiteral("150");
    mo->rechargeSource = QStringLiteral("newbie_gift");
    mo->packageId = QStringLiteral("pk-9");
    mo->currency = QStringLiteral("USD");
    return mo;
}

TEST(GiftCard, TextsWithAndWithoutAGift)
{
    // Read before any model is set, which pins the placeholders. The empty card shows $0.00, while
    // a gift whose amount is an empty string shows $0.
    CouponListView2 card(QRectF(0, 0, 300, 66));
    EXPECT_EQ(card.titleText(), "-");
    EXPECT_EQ(card.descText(), "-");
    EXPECT_EQ(card.amountText(), "$0.00");
    EXPECT_EQ(card.buttonTitle(), lsk("LSK_7_4"));
    struct Case {
        qint64 type;
        const char* amount;
        const char* shown;
        const char* button;
    };
    // Amounts drop trailing zeros and are rounded to four decimals: 25.50 becomes 25.5 and
    // 12.34567 becomes 12.3457. The type alone picks the button's title; the two rows of type 3
    // share one.
    for (const Case& c : {Case{3, "", "$0", "LSK_5_44"}, Case{3, "25.50", "$25.5", "LSK_5_44"}, Case{1, "12.34567", "$12.3457", "LSK_7_4"},
                          Case{2, "7", "$7", "LSK_7_25"}}) {
        SCOPED_TRACE(c.amount);
        card.setMo(gift(c.type, QLatin1String(c.amount)));
        EXPECT_EQ(card.amountText(), QLatin1String(c.shown));
        EXPECT_EQ(card.buttonTitle(), lsk(c.button));
        EXPECT_EQ(card.titleText(), "Deposit gift");
    }
    // The expected title is the one left by the loop's last row, type 2. Reordering those rows
    // changes what this check has to expect.
    card.setMo(gift(9, QStringLiteral("1")));
    EXPECT_EQ(card.buttonTitle(), lsk("LSK_7_25")) << "a type without a title keeps the current one";
}

TEST(GiftCard, LooksLikeAGiftVoucher)
{
    // Set before the card is built, since the width and wrapping of its texts depend on the
    // language.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    CouponListView2 card(QRectF(0, 0, 300, 66));
    card.setMo(gift(3, QStringLiteral("5")));
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    TestSupport::saveScreenshot(&card, QStringLiteral("gift-card"));
    const QImage shown = card.grab().toImage();
    // Takes card coordinates, rounds them to whole points and then scales to image pixels. At a
    // ratio of 2, (150, 64.5) becomes point (150, 65) and pixel (300, 130); without the scaling
    // the samples would land in the wrong part of the image.
    const auto at = [&](double x, double y) { return shown.pixelColor(QPointF(x, y).toPoint() * shown.devicePixelRatio()).rgb(); };
    // x = 226 lies in the gap between the title's right edge, 18 + 192 = 210, and the amount's
    // left edge, 228, so text kept inside its place cannot colour this sample.
    EXPECT_EQ(at(300 - 74, 30), QColor(0xFF, 0xF9, 0xEA).rgb()) << "the fill";
    EXPECT_EQ(at(1.5, 33), QColor(0xFF, 0xE8, 0xB1).rgb()) << "the border";
    EXPECT_EQ(at(150, 64.5), QColor(0xFF, 0xE8, 0xB1).rgb()) << "the border";
    EXPECT_EQ(at(8, 8), QColor(0xFF, 0xE8, 0xB1).rgb()) << "a corner disc";
    EXPECT_EQ(at(300 - 8, 66 - 8), QColor(0xFF, 0xE8, 0xB1).rgb()) << "a corner disc";
    // One point inside the button's left edge at 228, and at half its height: 39 + 18 / 2 = 48.
    EXPECT_EQ(at(300 - 71, 48), QColor(0xFF, 0x9C, 0x00).rgb()) << "the button";
    // Looks for a single bright pixel, so the check does not depend on glyph shapes. The button's
    // own orange has a lightness of (255 + 0) / 2 = 127, well under 230, and cannot pass for the
    // title.
    bool label = false;
    for (int x = 300 - 70; x < 300 - 20 && !label; ++x)
        for (int y = 40; y < 56 && !label; ++y) label = QColor(at(x, y)).lightness() > 230;
    EXPECT_TRUE(label) << "the button's white title";
    EXPECT_EQ(card.titleRect(), QRectF(18, 12, 300 - 108, 23));
    EXPECT_EQ(card.amountRect(), QRectF(300 - 72, 12, 54, 23));
    EXPECT_EQ(card.buttonRect(), QRectF(300 - 72, 39, 54, 18));
    // Dark title ink inside the title's place.
    bool ink = false;
    // The scan covers the title's rectangle and no more: x from 18 to 209, y from 12 to 34. The
    // fill's lightness is about 244, so a value under 80 has to come from the text.
    for (int x = 18; x < 18 + 192 && !ink; ++x)
        for (int y = 12; y < 35 && !ink; ++y) ink = QColor(at(x, y)).lightness() < 80;
    EXPECT_TRUE(ink);

    // The expected sizes go through the same font helpers, so the comparison holds whatever
    // scaling those helpers apply. A short amount and a short remark keep the larger sizes, 24 and
    // 14.
    EXPECT_EQ(card.amountFont().pixelSize(), NSFont_LT::lt_autoBoldFontSize(24).pixelSize());
    EXPECT_EQ(card.descFont().pixelSize(), NSFont_LT::lt_autoFont(14).pixelSize());
    // The amount has to fit a place 54 wide and the remark is repeated three times, so one model
    // forces both fonts down. The builder's remark is fixed, hence the change on the model before
    // the card receives it.
    auto wide = gift(3, QStringLiteral("123456.789"));
    wide->remark = QStringLiteral("Deposit now and get a gift of credit on every trade you make this week, ").repeated(3);
    card.setMo(wide);
    EXPECT_EQ(card.amountFont().pixelSize(), NSFont_LT::lt_autoBoldFontSize(15).pixelSize()) << "an amount too wide for 24";
    EXPECT_EQ(card.descFont().pixelSize(), NSFont_LT::lt_autoFont(12).pixelSize()) << "a description taller than 30 at 14";
    TestSupport::saveScreenshot(&card, QStringLiteral("gift-card-long"));
}

const QString kUser = QStringLiteral("u-cards-1");
const QString kToken = QStringLiteral("tok-cards-1");

// Gives each test a logged-in user and empty records of opened windows and tracked events, and
// afterwards closes whatever the presses opened.
class GiftCardActions : public NetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines after it use the peer and the login
        // helper that the base provides.
        NetTest::SetUp();
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        WindowCenter::clearOpened();
        // One test compares the whole event list with a single entry, so an event left from
        // earlier would fail it.
        TrackManager::clearTrackedEvents();
        // A banner in the hub can send a deposit gift to the profile page instead of the payment
        // window, so each test starts without one.
        hub().topBannerMO.reset();
    }
    void TearDown() override
    {
        PaywayWindow::shutWindow();
        for (const auto& w : hub().winArr)
            if (w) w->hideAction();
        // Lets the event loop work off the closing of the windows before the hub's fields and the
        // base fixture are taken down.
        TestSupport::spin(50);
        hub().topBannerMO.reset();
        // The profile path of a deposit gift stores its source here, and the hub outlives the
        // test.
        hub().ncgRechargeSource.clear();
        NetTest::TearDown();
    }
};

TEST_F(GiftCardActions, EachTypeDoesItsOwnThingAndALinkComesFirst)
{
    CouponListView2 card(QRectF(0, 0, 300, 66));
    QList<qint64> told;
    // Collects the type passed on each call, so the test sees both whether the host was told and
    // how often.
    card.setUseBtnBlock([&](qint64 type) { told.append(type); });

    card.setMo(gift(2, QStringLiteral("5")));
    card.useAction();
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{QStringLiteral("8_3_6")});
    EXPECT_TRUE(WindowCenter::openedNames().isEmpty());
    EXPECT_TRUE(told.isEmpty()) << "the host hears only of the link path";

    // Same type as before, now with a link. The event count stays at 1, which shows that the link
    // replaces the type's own action instead of being added to it.
    card.setMo(gift(2, QStringLiteral("5"), QStringLiteral("qorvexvantro://myWallet")));
    card.useAction();
    EXPECT_EQ(told, QList<qint64>{2});
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("8_3_6")), 1);

    // Drops what the link press recorded, so the order window found below has to come from the
    // gift of type 1.
    WindowCenter::clearOpened();
    card.setMo(gift(1, QStringLiteral("5")));
    card.useAction();
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("OrderWindow")));
}

TEST_F(GiftCardActions, ADepositGiftOpensThePaymentWindowOrTheProfileFirst)
{
    CouponListView2 card(QRectF(0, 0, 300, 66));
    card.setMo(gift(3, QStringLiteral("20")));
    card.useAction();
    // The window does not have to exist as soon as the press returns, so the test waits for it
    // before reading its fields.
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() != nullptr; }));
    PaywayWindow* pay = PaywayWindow::current();
    // The window gets the gift's recharge amount, 150, and not the 20 shown on the card.
    EXPECT_EQ(pay->amount, "150");
    EXPECT_EQ(pay->rechargeSource, "newbie_gift");
    EXPECT_EQ(pay->packageId, "pk-9");
    EXPECT_EQ(pay->currency, "USD");
    PaywayWindow::shutWindow();
    // The test ends by checking that no payment window exists, so the first one must be gone
    // before the second press.
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() == nullptr; }));

    // The card and its gift stay as they are; only the hub changes. The second press therefore
    // shows that the banner is looked at when the button is pressed, not when the gift is set.
    auto banner = std::make_shared<TopBannerMO>();
    banner->type = 1;
    hub().topBannerMO = banner;
    WindowCenter::clearOpened();
    card.useAction();
    EXPECT_EQ(hub().ncgRechargeSource, "newbie_gift") << "kept for the profile page";
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("WebWindow")));
    EXPECT_EQ(PaywayWindow::current(), nullptr);
}

// Puts the clock in manual mode at a known instant, from which the helpers below compute end
// times.
class PackageCard : public ::testing::Test {
protected:
    void SetUp() override { Clock::useManualClock(kNow); }
    // The clock is shared by the process, so tests of other suites would run on frozen time
    // without this.
    void TearDown() override { Clock::useSystemClock(); }
    static constexpr qint64 kNow = 1700000000000;
    // Both ends are strings of milliseconds, and an empty string stands for no end. The content is
    // a short text that tests on cutting or wrapping replace.
    static std::shared_ptr<CouponListMo3> entry(const QString& addEnd, const QString& expiry, bool limited = false)
    {
        auto mo = std::make_shared<CouponListMo3>();
        mo->addAmountEndTime = addEnd;
        mo->pcNewPackageExpireDate = expiry;
        mo->limited = limited;
        mo->content = QStringLiteral("Trade with a bonus");
        return mo;
    }
    // An end time relative to the fixed instant: at(1500) gives "1700000001500".
    static QString at(qint64 offsetMs) { return QString::number(kNow + offsetMs); }
};

TEST_F(PackageCard, CountDownSecondsFromTheEarlierEnd)
{
    struct Case {
        QString addEnd, expiry;
        qint64 seconds;
    };
    // Milliseconds are cut toward zero, not rounded down: 1500 gives 1, -500 gives 0 and -2500
    // gives -2. With two ends the earlier added-amount end wins, 10 s against 99 s. No end at all,
    // or text that is no number, counts as 0.
    for (const Case& c : {Case{"", at(1500), 1}, Case{"", at(-500), 0}, Case{"", at(-2500), -2}, Case{at(10000), at(99000), 10},
                          Case{"", "", 0}, Case{"soon", "", 0}}) {
        SCOPED_TRACE(c.expiry.toStdString());
        EXPECT_EQ(entry(c.addEnd, c.expiry)->countDownSecNum(), c.seconds);
    }
    // The same rule after parsing from a dictionary: ends 5 s and 3 s away give 3.
    const auto parsed = CouponListMo3::objWithDict(QVariantMap{{"content", "x"}, {"btnLink", "qorvexvantro://deposit"}, {"limited", true},
                                                              {"pcNewPackageExpireDate", at(5000)}, {"addAmountEndTime", at(3000)}});
    EXPECT_EQ(parsed->btnLink, "qorvexvantro://deposit");
    EXPECT_TRUE(parsed->limited);
    EXPECT_EQ(parsed->countDownSecNum(), 3);
}

TEST_F(PackageCard, TextImageAndButton)
{
    CouponListView3 card(QRectF(0, 0, 300, 74));
    auto mo = entry(QString(), at(60000));
    // Exactly at the limit: 50 characters are shown whole, without dots.
    mo->content = QString(50, QLatin1Char('a'));
    card.setMo(mo);
    EXPECT_EQ(card.shownText(), QString(50, QLatin1Char('a')));
    EXPECT_EQ(card.imageName(), "coupon3_2");
    mo = entry(at(60000), at(90000));
    // Two characters past the limit: the first 50 stay and three dots follow, so the shown text is
    // 53 long.
    mo->content = QString(50, QLatin1Char('a')) + QStringLiteral("bc");
    card.setMo(mo);
    EXPECT_EQ(card.shownText(), QString(50, QLatin1Char('a')) + QStringLiteral("..."));
    EXPECT_EQ(card.imageName(), "coupon3_1") << "an added-amount end";

    TrackManager::clearTrackedEvents();
    // The limited flag picks the event that a press records. The list is compared in order, so the
    // limited entry has to be pressed first.
    card.setMo(entry(QString(), at(60000), true));
    card.btnAction();
    card.setMo(entry(QString(), at(60000), false));
    card.btnAction();
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{QStringLiteral("8_14_2"), QStringLiteral("8_14_1")}));
}

TEST_F(PackageCard, TheButtonSitsOnTheCountAndTheLineIsInsetSix)
{
    CouponListView3 card(QRectF(0, 0, 300, 74));
    card.setMo(entry(QString(), at(60000)));
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    const QRectF b = card.buttonRect();
    EXPECT_EQ(b.height(), 18);
    EXPECT_GE(b.width(), 48);
    // QRectF's right edge is left plus width, with no one-pixel offset as in QRect, so an exact
    // 288 can be asked for.
    EXPECT_EQ(b.right(), 300 - 12);
    EXPECT_EQ(b.center().y(), card.countDownRect().center().y());
    TestSupport::saveScreenshot(&card, QStringLiteral("package-card"));
    const QImage shown = card.grab().toImage();
    const auto at = [&](int x, int y) { return shown.pixelColor(QPoint(x, y) * shown.devicePixelRatio()); };
    const QColor background = DayNightThemeManager::sharedData().White_MainBG2();
    // Row 73 is the last row of a card 74 high; x = 8 is past the inset of 6 and x = 3 is inside
    // it. Only a difference from the background is asked for, since a line half a point high can
    // come out blended at one pixel per point.
    EXPECT_NE(at(8, 73), background) << "the line starts 6 in";
    EXPECT_EQ(at(3, 73), background);
    EXPECT_EQ(at(b.left() + 2, b.center().y()), DayNightThemeManager::sharedData().Blue_Title());
}

// The count stands 6 under the text, however many lines the text takes, and reaches 12 from the
// right edge; the line at the bottom is half a point high.
TEST_F(PackageCard, TheCountStandsSixUnderTheTextAndTheLineIsHalfAPoint)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    struct Case { const char* name; QString text; };
    for (const Case& c : {Case{"one line", QStringLiteral("Trade with a bonus")},
                          Case{"two lines", QStringLiteral("Deposit in the first week and trade with a bonus of fifty")}}) {
        SCOPED_TRACE(c.name);
        // At 78 the card is taller than the 74 used elsewhere, and the pixel rows checked at the
        // end are computed from this height.
        CouponListView3 card(QRectF(0, 0, 300, 78));
        auto mo = entry(QString(), at(60000));
        mo->content = c.text;
        card.setMo(mo);
        card.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
        TestSupport::saveScreenshot(&card, QStringLiteral("package-card-%1").arg(QString::fromLatin1(c.name).replace(u' ', u'-')));
        const auto drawn = PixelContrast::drawnBy(&card);
        // A value still at -1 after the loop means that text was never drawn; the two asserts
        // below catch it before any distance is computed.
        double textBottom = -1, countTop = -1, countLeft = -1;
        int textLines = 0;
        for (const auto& d : drawn) {
            // Drawn texts are told apart by content: the count, the button's title, and otherwise
            // a line of the entry's text. Taking the largest bottom leaves the lowest line, which
            // is the one the count must clear.
            if (d.text == card.countdownText()) {
                countTop = d.box.top();
                countLeft = d.box.left();
            } else if (d.text != WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44"))) {
                textBottom = std::max(textBottom, d.box.bottom());
                ++textLines;
            }
        }
        ASSERT_GE(textBottom, 0);
        ASSERT_GE(countTop, 0);
        // The texts are 18 and 57 characters long, so a limit of 30 separates the case of one line
        // from that of two.
        EXPECT_EQ(textLines, c.text.size() > 30 ? 2 : 1);
        // Boxes of drawn glyphs get a tolerance of 2; the layout rectangles compared below must
        // agree to 0.01.
        EXPECT_NEAR(countTop - textBottom, 6, 2);
        EXPECT_NEAR(countLeft, 66, 1);
        EXPECT_NEAR(card.countDownRect().top(), card.textRect().bottom() + 6, 0.01);
        EXPECT_EQ(card.countDownRect().right(), 300 - 12);
        EXPECT_LE(card.countDownRect().bottom(), card.height() - 1) << "the count stays inside the card";
        EXPECT_EQ(card.buttonRect().center().y(), card.countDownRect().center().y());
        // At twice the pixels the line takes the last row alone.
        QImage sharp(card.size() * 2, QImage::Format_ARGB32);
        // Set before rendering, so the card's 78 points spread over 156 rows and half a point is
        // exactly one row: the line in row 155, plain background in row 154.
        sharp.setDevicePixelRatio(2);
        card.render(&sharp);
        const auto& theme = DayNightThemeManager::sharedData();
        EXPECT_EQ(sharp.pixelColor(40, 2 * 78 - 1).rgb(), theme.Line_BG().rgb());
        EXPECT_EQ(sharp.pixelColor(40, 2 * 78 - 2).rgb(), theme.White_MainBG2().rgb());
        EXPECT_EQ(sharp.pixelColor(2 * 3, 2 * 78 - 1).rgb(), theme.White_MainBG2().rgb()) << "6 in from the left";
    }
}

TEST_F(PackageCard, CountdownShowsEachSecondThenAsksForThePackagesOnce)
{
    int reloads = 0;
    // Identifies the registration, so that it can be removed again at the end.
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(&observer, NFCK_ReloadCoupons, [&](const Notification&) { ++reloads; });
    {
        CouponListView3 card(QRectF(0, 0, 300, 74));
        // An end 3 s away: setting the entry shows the first step without any advance of the
        // clock.
        card.setMo(entry(QString(), at(3000)));
        EXPECT_EQ(card.countdownText(), "00:00:03") << "the first step at once";
        Clock::advance(1000);
        EXPECT_EQ(card.countdownText(), "00:00:02");
        Clock::advance(1000);
        EXPECT_EQ(card.countdownText(), "00:00:01");
        EXPECT_EQ(reloads, 0);
        // The third second reaches the end. The card posts the reload request instead of writing
        // 00:00:00.
        Clock::advance(1000);
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(card.countdownText(), "00:00:01") << "the label keeps its last text";
        EXPECT_FALSE(card.counting());
        Clock::advance(5000);
        EXPECT_EQ(reloads, 1);

        // By now the clock stands 8 s past the fixture's instant, 3 x 1000 + 5000 ms, so ends are
        // taken from the current time and not from at().
        card.setMo(entry(QString(), QString::number(Clock::nowMs() - 1000)));
        EXPECT_FALSE(card.counting()) << "an end already passed";
        EXPECT_EQ(reloads, 1) << "posts nothing";

        // 90000 s are 25 hours; the hours run past 24 instead of turning into days.
        card.setMo(entry(QString(), QString::number(Clock::nowMs() + 90000LL * 1000)));
        EXPECT_EQ(card.countdownText(), "25:00:00");
        // A card its host removes stops counting.
    }
    // 200000 s go well past the 90000 s that were left, so a count that outlived its card would
    // post a second request here.
    Clock::advance(200000000);
    EXPECT_EQ(reloads, 1);
    // The callback holds a reference to a local counter and must not stay registered after the
    // test returns.
    NotificationCenter::defaultCenter().removeObserver(&observer);
}

// A second of the count repaints the count alone, and the card shows what a whole repaint shows.
TEST_F(PackageCard, EachSecondRepaintsOnlyTheCount)
{
    // Declared before the card, so it is destroyed after the widget it filters.
    TestSupport::PaintRegions watch;
    CouponListView3 card(QRectF(0, 0, 300, 74));
    // An hour is left, so the count cannot end while its repaints are watched.
    card.setMo(entry(QString(), at(3600 * 1000)));
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    // Paints that follow the first showing are let through before the filter goes in; otherwise
    // they would be counted as repaints of the first second.
    QTest::qWait(50);
    card.installEventFilter(&watch);
    for (int second = 0; second < 2; ++second) {
        watch.painted = QRegion();
        Clock::advance(1000);
        // Advancing the clock only schedules the repaint. The event loop delivers it, so the
        // region is empty until then.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.painted.isEmpty(); }, 2000));
        const QRect bounds = watch.painted.boundingRect();
        EXPECT_GE(bounds.top(), card.textRect().bottom()) << "the text above the count is not painted again";
        EXPECT_LT(bounds.right(), card.width() - 72) << "nor the button";
        // The pixels after the partial repaint are compared with those after a forced full one. A
        // difference would mean that the smaller region left something stale on screen.
        const QImage counted = TestSupport::flushedPixels(card);
        card.repaint();
        EXPECT_EQ(counted, TestSupport::flushedPixels(card)) << "second " << second;
    }
    card.removeEventFilter(&watch);
}

TEST(TermsWindow, BuiltInTermsAndAHeightThatFollowsTheText)
{
    CouponAlert alert;
    // Two blanks count as no text, so the built-in terms appear.
    alert.showAlert(false, QStringLiteral("  "));
    const QStringList lines = alert.textLab()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6) << "an empty text shows the built-in terms";
    // The strings here repeat the built-in wording character for character, including the leading
    // blank of the second line and the trailing blank of the fourth.
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8("Condiftions refer to \u2018Test our App Coupon\u2019")));
    EXPECT_TRUE(lines[1].startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("Take Profit*T/P). ")));
    EXPECT_EQ(alert.button()->title(), lsk("LSK_7_17"));
    const int builtInH = alert.height();

    // One piece is 40 + 11 = 51 characters, and twelve of them make 612, enough to need more lines
    // than the built-in terms.
    alert.showAlert(true, QString(40, QLatin1Char('x')).append(QStringLiteral(" more words")).repeated(12));
    EXPECT_GT(alert.height(), builtInH) << "a longer text, a taller window";
    EXPECT_EQ(alert.button()->title(), lsk("LSK_5_46"));
    // The same window is used a third time, so its height has to shrink again and not merely grow
    // with the longest text so far.
    alert.showAlert(true, QStringLiteral("Short terms."));
    EXPECT_LT(alert.height(), builtInH);
    EXPECT_GE(alert.button()->geometry().top(), alert.textLab()->geometry().bottom()) << "the button sits under the text";
    alert.btnAction();
    EXPECT_FALSE(alert.showing) << "in information mode the button only closes";
}

} // namespace
