// The voucher card: its state button by status, the used and unused looks, the amount rounded up,
// the expiry line, the hover tip, the "new" mark and its two heights; pictures in both themes.
#include "foundation/Shorthands.h"
#include "support/TestSupport.h"

#include "foundation/CALayer.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListMo.h"
#include "platform/Resources.h"
#include "ui/TolTipButton.h"
#include "wallet/CouponListView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {


// Builds a voucher from a status, with defaults for the rest. The two times are constants rather
// than taken from the clock.
std::shared_ptr<CouponListMo> voucher(qint64 status, const char* amount = "12.341", const char* remark = "Trading credit")
{
    auto mo = std::make_shared<CouponListMo>();
    mo->status = status;
    mo->amount = QString::fromLatin1(amount);
    mo->remark = QString::fromLatin1(remark);
    mo->startTime = 1767225600000.0;
    mo->endTime = 1767830400000.0;
    return mo;
}

// Reads the fill from the button's layer. Without a layer the result is an invalid colour, which
// differs from transparent too, so a missing layer fails the comparison instead of crashing.
QColor fill(const TolTipButton* b)
{
    const CALayer* l = NSView_SaveImg::layer(b);
    return l ? l->backgroundColor().color() : QColor();
}

// Pins the language, as titles and texts depend on it, and starts and ends with the day theme,
// which the tests switch.
class VoucherCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        theme().setIsDay(true);
    }
    void TearDown() override { theme().setIsDay(true); }
};

struct StatusCase {
    qint64 status;
    const char* title;
    // Colours are given as functions so that the theme is asked at the moment of comparison, not
    // when the table is built.
    QColor (*titleColor)();
    QColor (*fillColor)();
};

TEST_F(VoucherCard, TheButtonFollowsTheStatus)
{
    // Several statuses share a look: 2 and 100, and 3 and 6. Statuses 1 and 5 share a title but
    // not their colours; 5 has translucent white on translucent white.
    const StatusCase cases[] = {
        {1, "LSK_7_4", [] { return theme().White_Title(); }, [] { return QColor(0xFF, 0x9C, 0x00); }},
        {2, "LSK_7_5", [] { return theme().Blue_Title(); }, [] { return QColor(Qt::transparent); }},
        {100, "LSK_7_5", [] { return theme().Blue_Title(); }, [] { return QColor(Qt::transparent); }},
        {3, "LSK_3_107", [] { return theme().Light_Title(); }, [] { return QColor(Qt::transparent); }},
        {6, "LSK_3_107", [] { return theme().Light_Title(); }, [] { return QColor(Qt::transparent); }},
        {4, "LSK_7_6", [] { return theme().White_Title(); }, [] { return theme().Blue_Title(); }},
        {5, "LSK_7_4", [] { return QColor::fromRgbF(1, 1, 1, 0.4); }, [] { return QColor::fromRgbF(1, 1, 1, 0.3); }},
    };
    for (const StatusCase& c : cases) {
        // A new card for each row, because a card keeps its last look when a status brings none,
        // and that would hide a missing case.
        CouponListView card(QRectF(0, 0, 300, 60));
        card.setMo(voucher(c.status));
        EXPECT_EQ(card.useBtn()->title(), lsk(c.title)) << c.status;
        EXPECT_EQ(card.useBtn()->contentTintColor(), c.titleColor()) << c.status;
        EXPECT_EQ(fill(card.useBtn()), c.fillColor()) << c.status;
        EXPECT_TRUE(card.useBtn()->isEnabled()) << "every state stays pressable: the host decides";
    }

    // A state without a look keeps the one the card had: the first look, or the last voucher's.
    CouponListView fresh(QRectF(0, 0, 300, 60));
    // Status 7 has no look of its own. On a new card the first look stays, with the title of
    // status 1 and one colour for both text and fill; after status 4 its title and blue fill stay.
    fresh.setMo(voucher(7));
    EXPECT_EQ(fresh.useBtn()->title(), lsk("LSK_7_4"));
    EXPECT_EQ(fresh.useBtn()->contentTintColor(), theme().Light_Title());
    EXPECT_EQ(fill(fresh.useBtn()), theme().Light_Title());
    fresh.setMo(voucher(4));
    fresh.setMo(voucher(7));
    EXPECT_EQ(fresh.useBtn()->title(), lsk("LSK_7_6"));
    EXPECT_EQ(fill(fresh.useBtn()), theme().Blue_Title());
}

TEST_F(VoucherCard, UsedAndUnusedLooksInBothThemes)
{
    // Statuses 1 and 5 take the background ending in 1 with a white amount, 2 and 3 the one ending
    // in 0 with a dark amount. The night theme puts "b_" before the name.
    struct Case {
        qint64 status;
        bool day;
        const char* bg;
        bool whiteAmount;
    } cases[] = {
        {1, true, "quan_bg_1", true},   {5, true, "quan_bg_1", true},    {2, true, "quan_bg_0", false},
        {1, false, "b_quan_bg_1", true}, {3, false, "b_quan_bg_0", false},
    };
    for (const Case& c : cases) {
        theme().setIsDay(c.day);
        CouponListView card(QRectF(0, 0, 300, 60));
        card.setMo(voucher(c.status));
        EXPECT_EQ(card.bgImageName(), QLatin1String(c.bg)) << c.status;
        // A matching name is not enough; the picture must exist in the resources as well.
        EXPECT_TRUE(Resources::hasImage(card.bgImageName())) << c.bg;
        EXPECT_EQ(card.amountColor(), c.whiteAmount ? theme().White_Title() : theme().Dark_Title()) << c.status;
    }
}

TEST_F(VoucherCard, AmountExpiryTipMarkAndHeight)
{
    CouponListView card(QRectF(0, 0, 300, 60));
    auto mo = voucher(3, "12.341");
    mo->isNewIcon = true;
    card.setMo(mo);
    // 12.341 lies between 12.34 and 12.35 and goes up, where rounding to the nearest cent would
    // give 12.34.
    EXPECT_EQ(card.amountText(), "$12.35") << "rounded up to two places";
    EXPECT_EQ(card.timeText(), mo->expired_ftm());
    EXPECT_EQ(card.useBtn()->tolTip, mo->tip_ftm()) << "the validity period as the hover tip";
    EXPECT_TRUE(card.newIconShown());
    EXPECT_EQ(card.height(), 60) << "one line of remark";

    // The same card takes a second voucher, so it must undo what the first one set: the tip, the
    // new mark and the height, which goes from 60 to 66.
    auto usable = voucher(1, "5", "A remark long enough to wrap onto a second line of the card's text column");
    card.setMo(usable);
    EXPECT_EQ(card.amountText(), "$5.00");
    EXPECT_EQ(card.useBtn()->tolTip, card.useBtn()->title()) << "no notice of its own: the button's title";
    EXPECT_FALSE(card.newIconShown());
    EXPECT_EQ(card.height(), 66) << "a remark of two lines";
    // QRect::bottom() is the last row inside the button, hence the + 1. The button ends 9 above
    // the card's edge, at 57 on a card of 66.
    EXPECT_EQ(card.useBtn()->geometry().bottom() + 1, card.height() - 9) << "the button keeps to the bottom";

    int pressed = 0;
    // Counts a press only if the callback gets the very voucher the card was given last, not an
    // equal copy.
    card.setCouponWinShowAction([&](const std::shared_ptr<CouponListMo>& v) { pressed += v == usable; });
    card.useBtn()->click();
    EXPECT_EQ(pressed, 1);
}

TEST_F(VoucherCard, Screenshots)
{
    for (bool day : {true, false}) {
        theme().setIsDay(day);
        QWidget host;
        // Room for four cards of the taller height: 66 plus a gap of 10 is 76 each, plus 10 above
        // the first.
        host.resize(340, 4 * 76 + 10);
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, theme().White_MainBG());
        host.setPalette(pal);
        double y = 10;
        for (qint64 status : {1, 2, 4, 5}) {
            // The host owns the cards and deletes them at the end of the round.
            auto* card = new CouponListView(QRectF(10, y, 320, 60), &host);
            auto mo = voucher(status, status == 4 ? "50" : "12.341", status == 2 ? "Loss compensation for your first trade" : "Trading credit");
            mo->isNewIcon = status == 1;
            card->setMo(mo);
            // Read after setMo(), which may have changed the height, so that the next card does
            // not overlap.
            y += card->height() + 10;
        }
        host.show();
        TestSupport::spin(0);
        const QImage shot = host.grab().toImage();
        TestSupport::saveScreenshot(&host, day ? QStringLiteral("voucher_cards_day") : QStringLiteral("voucher_cards_night"));
        // Both points lie in the first card, which starts at (10, 10): one near its right end, one
        // near its left.
        EXPECT_NE(shot.pixelColor(300, 40), shot.pixelColor(50, 40)) << "the right column has its own colour";
    }
}

} // namespace
