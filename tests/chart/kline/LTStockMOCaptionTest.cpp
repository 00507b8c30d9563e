// The one-line value captions of the pane headers.
#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "platform/DefaultsStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Piece {
    QString text;
    QColor colour;
};

// The caption's text cut at its colour changes.
std::vector<Piece> pieces(const LTAttributedString& text)
{
    std::vector<Piece> out;
    // A run without a foreground colour yields an invalid QColor, so a missing colour fails the
    // colour checks instead of passing as black.
    text.enumerateRuns([&](const LTRange& r, const LTTextAttributes& a) {
        out.push_back({text.string().mid(r.location, r.length), a.foregroundColor.value_or(QColor())});
    });
    return out;
}

class LTStockMOCaption : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both the stored id and the cached copy are dropped, so an id left by an earlier test
        // cannot carry over into this one.
        DefaultsStore::shared().remove(QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        // Its fraction digits set the decimals of the price-like captions: five here, so an MA5 of
        // 1.084561 shows as 1.08456.
        bar.sell = QStringLiteral("1.08543");
        bar.MA5 = 1.084561;
        bar.MA10 = 1.0839;
        bar.MA20 = 1.08;
        bar.MB = 1.2;
        bar.UP = 1.3;
        bar.DN = 1.1;
        bar.BBI = 1.25;
        bar.SAR = 1.07;
        bar.K = 81.5;
        bar.D = 70.25;
        bar.J = 104;
        bar.ATR = 0.00213;
        bar.CCI = -123.456;
        bar.BIAS_6 = 0.1234;
        bar.BIAS_12 = -0.5;
        bar.BIAS_24 = 0;
        bar.CR = 95.5;
        bar.CR_M1 = 90;
        bar.CR_M2 = 91;
        bar.CR_M3 = 92;
        bar.CR_M4 = 93;
        bar.KC_ML = 1.2;
        bar.KC_UB = 1.3;
        bar.KC_LB = 1.1;
    }
    void setSwitch(const char* baseKey, bool on)
    {
        // The switch is stored under the key that userStockCountEnableKey derives, not under the
        // bare base key, so tests pass the base key only.
        DefaultsStore::shared().setValue(LTStockManager::userStockCountEnableKey(QLatin1String(baseKey)), on);
    }
    LTStockMO bar;
};

TEST_F(LTStockMOCaption, MovingAveragesWithTheDefaultsShowThreeLinesInTheirColours)
{
    const std::vector<Piece> got = pieces(bar.mainTipText(100));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, QStringLiteral("N1(5)=1.08456 "));
    EXPECT_EQ(got[1].text, QStringLiteral("N2(10)=1.08390 "));
    EXPECT_EQ(got[2].text, QStringLiteral("N3(20)=1.08000 "));
    EXPECT_EQ(got[0].colour, QColor("#C0001C"));
    EXPECT_EQ(got[1].colour, QColor("#0087FF"));
    EXPECT_EQ(got[2].colour, QColor("#7AC700"));
    // Any code outside the overlays gives the same caption.
    EXPECT_EQ(bar.mainTipText(99), bar.mainTipText(100));
    EXPECT_EQ(bar.mainTipText(108), bar.mainTipText(100));
}

TEST_F(LTStockMOCaption, EachIndicatorHasItsLayoutAndDigits)
{
    struct Case {
        int typ;
        const char* text;
    };
    const Case cases[] = {
        {102, "UPPER=1.30000 MID=1.20000 LOWER=1.10000"},  // the lower band ends without a blank
        {103, "SAR=1.07000 "},
        {104, "BBI=1.25000"},
        {107, "MID=1.20000 UPPER=1.30000 LOWER=1.10000 "},
        {201, "K(9)=81.50000 D(3)=70.25000 J(3)=104.00000 "},
        {203, "ATR(14)=0.00213"},
        {204, "CCI(14)=-123.46"},  // two decimals whatever the price precision
        {205, "BIAS1(6)=0.123% BIAS2(12)=-0.500% BIAS3(30)=0.000% "},
        {208, "CR=95.50000 M1=90.00000 M2=91.00000 M3=92.00000 M4=93.00000 "},
    };
    for (const Case& c : cases) {
        // Codes below 200 are main-chart captions and come back as plain text. The sub-pane call
        // returns an optional, and value() throws if a code gives none, so a lost caption cannot
        // pass as an empty one.
        const LTAttributedString text = c.typ < 200 ? bar.mainTipText(c.typ) : bar.viceTipText(c.typ).value();
        EXPECT_EQ(text.string(), QString::fromUtf8(c.text)) << c.typ;
    }
}

TEST_F(LTStockMOCaption, WholeNumberPricesRoundUpAndValuesBeforeWarmUpShowZero)
{
    bar.sell = QStringLiteral("43000");
    bar.SAR = 12.1;
    // A price text with no fraction gives no decimals, and the value is rounded up, not to the
    // nearest: 12.1 becomes 13. A SAR of 0 is still printed below rather than left out.
    EXPECT_EQ(bar.mainTipText(103).string(), QStringLiteral("SAR=13 "));
    bar.sell = QStringLiteral("1.08543");
    bar.SAR = 0;
    EXPECT_EQ(bar.mainTipText(103).string(), QStringLiteral("SAR=0.00000 "));
}

TEST_F(LTStockMOCaption, SwitchedOffLinesLeaveTheOthersInTheirOwnColours)
{
    setSwitch("UDK_enable_CDP2", false);
    // Colours belong to lines, not to positions: with one line off, the third piece has #FF9C00,
    // not the #7AC700 that the third moving average gets.
    const std::vector<Piece> got = pieces(bar.mainTipText(106));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].text.startsWith(u"CDP="));
    EXPECT_TRUE(got[1].text.startsWith(u"AH="));
    EXPECT_TRUE(got[2].text.startsWith(u"NH="));
    EXPECT_EQ(got[1].colour, QColor("#0087FF"));
    EXPECT_EQ(got[2].colour, QColor("#FF9C00"));
    EXPECT_EQ(got[3].colour, QColor("#702F00"));

    // A colour changed in the settings shows at the next call.
    LTStockManager::save_StockColor(Qt::black, LTStockManager::userStockCountEnableKey(QStringLiteral("UDK_enable_CDP")));
    EXPECT_EQ(pieces(bar.mainTipText(106))[0].colour, QColor(Qt::black));

    // With every line of an indicator off the caption is empty.
    setSwitch("UDK_ENABLE_numATRN", false);
    // The result still holds a value, only with no text, which keeps an indicator that is switched
    // off apart from a code that is unknown.
    EXPECT_TRUE(bar.viceTipText(203).value().isEmpty());
}

TEST_F(LTStockMOCaption, SubPaneCodesOutsideTheIndicatorsGiveNothing)
{
    EXPECT_FALSE(bar.viceTipText(210).has_value());
    EXPECT_FALSE(bar.viceTipText(199).has_value());
    // 199 and 210 lie just outside the accepted codes, of which 209 is the last.
    EXPECT_TRUE(bar.viceTipText(209).has_value());
}

} // namespace
