/*
 * Checks the two views that show a product's sell and buy price: AskBidView, a box, and
 * AskBidView2, a one-line row. Prices arrive either as a quote through setMo, which also settles
 * the colour from the day's change and the closing times, or as bare texts through updateSell and
 * resetSell. Texts, colours and rectangles are read back from the views, and where that is not
 * enough the painted pixels or placed texts are examined. The product cache, theme and language
 * are shared, so tests that change them restore them before they end.
 */
#include "ChartViewTestUtil.h"

#include "chart/view/AskBidView.h"
#include "chart/view/AskBidView2.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/Shorthands.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "platform/Clock.h"
#include "shell/WindowCenter.h"
#include "foundation/WQLanguage.h"
#include "support/CaseNames.h"
#include "support/PlacedTexts.h"
#include "support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {


// Puts a record into the shared product cache whose closing period runs from one hour (3,600,000
// ms) before now to one hour after, so the product counts as closed for the whole test. The caller
// has to clear the cache afterwards.
void markClosed(const QString& code)
{
    auto record = std::make_shared<ProductCodeMO>();
    record->code = code;
    const qint64 now = Clock::nowMs();
    record->closeTimes = QVariantList{QVariantMap{{"start", now - 3'600'000}, {"end", now + 3'600'000}}};
    LTPublicData::sharedData().codeSysbolCache.insert(code, record);
}

} // namespace

struct ColourCase {
    const char* margin;
    bool closed;
    // A getter rather than a colour, so the value is taken from the theme in force when the test
    // runs, not when the table is built.
    QColor (DayNightThemeManager::*colour)() const;
};
class PriceColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PriceColour, BothPricesTakeTheDaysChangeOrGreyWhenClosed)
{
    const auto& c = GetParam();
    auto mo = product();
    mo->margin = QString::fromLatin1(c.margin);
    // The record has to be in the cache before setMo below, because the views work out their
    // colours from the quote they are given.
    if (c.closed) markClosed(mo->code);
    AskBidView box(QRectF(0, 0, 120, 36));
    AskBidView2 row(QRectF(0, 0, 360, 20));
    box.setMo(mo);
    row.setMo(mo);
    const QColor expected = (theme().*c.colour)();
    EXPECT_EQ(box.sellColor(), expected) << c.margin;
    EXPECT_EQ(box.buyColor(), expected) << c.margin;
    EXPECT_EQ(row.sellColor(), expected) << c.margin;
    EXPECT_EQ(row.buyColor(), expected) << c.margin;
    EXPECT_EQ(box.sell(), mo->sell);
    EXPECT_EQ(box.buy(), mo->buy);
    // Other tests use the same EURUSD code and would find it closed if the record stayed.
    LTPublicData::sharedData().codeSysbolCache.clear();
}
// The last two rows share the margin 0.3 and differ only in `closed`, which shows that a closed
// market outranks the sign of the change.
INSTANTIATE_TEST_SUITE_P(Chart, PriceColour, ::testing::Values(
    ColourCase{"0.00", false, &DayNightThemeManager::Dark_Title},
    ColourCase{"-0.5", false, &DayNightThemeManager::Red_Title},
    ColourCase{"0.3", false, &DayNightThemeManager::Green_Title},
    ColourCase{"0.3", true, &DayNightThemeManager::Light_Title}), TestSupport::CaseByFields());

TEST(PriceButtons, ThemeChangeRecoloursAndKeepsTheTexts)
{
    auto mo = product();
    mo->margin = QStringLiteral("0.3");
    AskBidView box(QRectF(0, 0, 120, 36));
    box.setMo(mo);
    theme().changeTheme(false);
    // The view is told of the new theme by hand; the colour must then be the new theme's green,
    // with the quote's text untouched.
    box.changeThemeColor();
    EXPECT_EQ(box.sellColor(), theme().Green_Title());
    EXPECT_EQ(box.sell(), mo->sell);
    theme().changeTheme(true);
}

TEST(PriceButtons, AHalfOpensTheOrderWindowOnItsSideOnlyWhenClickable)
{
    AskBidView box(QRectF(0, 0, 120, 36));
    box.setMo(product());
    // Clicks do nothing until setCanClick(true), so this one must leave the list of opened windows
    // empty and the two after it must give exactly two entries.
    box.clickAction(AskBidView::kSellTag);
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
    box.setCanClick(true);
    box.clickAction(AskBidView::kSellTag);
    box.clickAction(AskBidView::kBuyTag);
    ASSERT_EQ(WindowCenter::opened().size(), 2);
    EXPECT_EQ(WindowCenter::opened()[0].name, QStringLiteral("OrderWindow"));
    EXPECT_EQ(WindowCenter::opened()[0].args.value("isSell"), true);
    EXPECT_EQ(WindowCenter::opened()[0].args.value("code"), QStringLiteral("EURUSD"));
    EXPECT_EQ(WindowCenter::opened()[1].args.value("isSell"), false);
}

TEST(PriceButtons, NilTextsShowEmptyAndResetIgnoresEmptyTexts)
{
    AskBidView box(QRectF(0, 0, 120, 36));
    // Before any quote the sell text is "0", not empty.
    EXPECT_EQ(box.sell(), QStringLiteral("0"));
    box.updateSell(QString(), QStringLiteral("1.2"));
    EXPECT_TRUE(box.sell().isEmpty());
    // A null text is stored as an empty, non-null one, which Qt tells apart through isNull.
    EXPECT_FALSE(box.sell().isNull());
    box.resetSell(QStringLiteral(""), QStringLiteral("1.3"));
    EXPECT_EQ(box.buy(), QStringLiteral("1.3"));
    // The sell side stands in red although the reset gave it no text. The header row behaves
    // differently and colours only a side that got one.
    EXPECT_EQ(box.sellColor(), theme().Red_Title());
    EXPECT_EQ(box.buyColor(), theme().Green_Title());
}

TEST(PriceButtons, LongerSellPricePushesTheBuyButtonRight)
{
    AskBidView2 row(QRectF(0, 0, 360, 20));
    row.updateSell(QStringLiteral("1.1"), QStringLiteral("1.2"));
    const QRectF shortSell = row.sellRect();
    const QRectF buyAfterShort = row.buyRect();
    row.updateSell(QStringLiteral("1.123456789"), QStringLiteral("1.2"));
    EXPECT_GT(row.sellRect().width(), shortSell.width());
    EXPECT_GT(row.buyRect().x(), buyAfterShort.x());
    // The buy half begins exactly where the sell half ends, so a longer sell price moves it
    // without a gap or an overlap.
    EXPECT_EQ(row.buyRect().x(), row.sellRect().right());
    EXPECT_EQ(row.sellRect().x(), 5);
    for (const QRectF& r : {row.sellRect(), row.buyRect()}) {
        EXPECT_EQ(r.y(), 0);
        EXPECT_EQ(r.height(), 17);
    }
}

// A row narrower than its titles sets them smaller, and where even the smallest do not fit it keeps
// both prices whole and leaves the captions out; each drawn text stays inside the row.
TEST(PriceButtons, ANarrowRowShrinksItsTitlesAndThenDropsTheCaptions)
{
    struct Case {
        int width;
        bool captions;
    };
    // At 240 points the captions still fit in a smaller size; at 180 only the two prices are left.
    const Case cases[] = {{360, true}, {240, true}, {180, false}};
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    const QString sell = QStringLiteral("64321.50"), buy = QStringLiteral("64356.50");
    for (const Case& c : cases) {
        AskBidView2 row(QRectF(0, 0, c.width, 20));
        row.updateSell(sell, buy);
        // Rendering to this device records each text with the box it was placed in, so the fit is
        // checked on text rather than on pixels.
        PlacedTextDevice device(row.size());
        row.render(&device);
        QStringList drawn;
        for (const auto& t : device.engine.placed) {
            drawn << t.text.trimmed();
            EXPECT_LE(t.box.right(), c.width + 0.5) << c.width << " \"" << t.text.toStdString() << '"';
        }
        EXPECT_TRUE(drawn.contains(sell) && drawn.contains(buy)) << c.width << ": " << drawn.join(u'|').toStdString();
        const QString caption = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_5"));
        EXPECT_EQ(drawn.contains(caption), c.captions) << c.width << ": " << drawn.join(u'|').toStdString();
        EXPECT_LE(row.buyRect().right(), c.width) << c.width;
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

namespace {
// Whether the view paints any pixel of that colour inside the rectangle.
bool paints(QWidget& view, const QRectF& r, const QColor& colour)
{
    // RGB32 makes every pixel opaque, so it can be compared directly with colour.rgb(). The match
    // is exact: an edge pixel blended with the background does not count.
    const QImage img = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = img.devicePixelRatio();
    // The rectangle is scaled to device pixels, widened to whole ones and clipped to the image, so
    // the loops never read outside it.
    const QRect area = QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect() & img.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour.rgb()) return true;
    return false;
}
} // namespace

// The fixed colours of a reset go only to the side whose text was given; the other side keeps its
// text and the colour of the day's change.
TEST(PriceButtons, HeaderRowResetColoursOnlyTheSidesGiven)
{
    auto mo = product();
    // A change of zero gives the dark colour, which differs from both fixed colours and so shows
    // which side the reset touched.
    mo->margin = QStringLiteral("0.00");
    AskBidView2 row(QRectF(0, 0, 360, 20));
    row.setMo(mo);
    row.resetSell(QString(), QStringLiteral("1.30000"));
    EXPECT_EQ(row.sell(), mo->sell);
    EXPECT_EQ(row.buy(), QStringLiteral("1.30000"));
    EXPECT_EQ(row.sellColor(), theme().Dark_Title());
    EXPECT_EQ(row.buyColor(), theme().Green_Title());
    EXPECT_TRUE(paints(row, row.buyRect(), theme().Green_Title()));
    EXPECT_TRUE(paints(row, row.sellRect(), theme().Dark_Title()));
    EXPECT_FALSE(paints(row, row.sellRect(), theme().Red_Title()));
    EXPECT_FALSE(paints(row, row.sellRect(), theme().Green_Title()));
    TestSupport::saveScreenshot(&row, QStringLiteral("askbid2_reset_buy"));

    // The buy side gets no text this time and keeps the green of the first reset; it does not fall
    // back to the day's colour.
    row.resetSell(QStringLiteral("1.20000"), QString());
    EXPECT_EQ(row.sell(), QStringLiteral("1.20000"));
    EXPECT_EQ(row.sellColor(), theme().Red_Title());
    EXPECT_EQ(row.buyColor(), theme().Green_Title());
    EXPECT_TRUE(paints(row, row.sellRect(), theme().Red_Title()));
}
