// Whole bars in a scroll offset, at the zoom factors the zoom steps reach, whose bar pitches are not
// exact in binary.
#include "chart/view/ChartScroll.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct OffsetCase {
    const char* name;
    int tenths;  // zoom steps of 0.1 from 1.0, added one by one as the zoom adds them
    int bars;
};
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class WholeBars : public ::testing::TestWithParam<OffsetCase> {
protected:
    double pitch() const
    {
        double scale = 1.0;
        for (int i = 0; i < std::abs(GetParam().tenths); ++i) scale += GetParam().tenths > 0 ? 0.1 : -0.1;
        return 8 * scale;
    }
};

TEST_P(WholeBars, AnOffsetSummedFromPitchesCountsEveryPitch)
{
    const double w = pitch();
    double summed = 0;
    for (int i = 0; i < GetParam().bars; ++i) summed += w;
    EXPECT_EQ(ChartScroll::wholeBars(summed, w), GetParam().bars);
    EXPECT_EQ(ChartScroll::wholeBars(GetParam().bars * w, w), GetParam().bars);
}

TEST_P(WholeBars, APartOfAPitchIsNotABar)
{
    const double w = pitch();
    const int k = GetParam().bars;
    EXPECT_EQ(ChartScroll::wholeBars(k * w - w / 100, w), k - 1);
    EXPECT_EQ(ChartScroll::wholeBars(k * w + w * 0.99, w), k);
    EXPECT_EQ(ChartScroll::wholeBars(0, w), 0);
}

// Sums and products that come out a hair short of the whole pitches they hold.
INSTANTIATE_TEST_SUITE_P(Zooms, WholeBars,
                         ::testing::Values(OffsetCase{"zoom_0_7_13_bars", -3, 13}, OffsetCase{"zoom_1_3_29_bars", 3, 29},
                                           OffsetCase{"zoom_1_3_13_bars", 3, 13}, OffsetCase{"zoom_1_5_6_bars", 5, 6},
                                           OffsetCase{"zoom_1_7_3_bars", 7, 3}, OffsetCase{"zoom_2_3_15_bars", 13, 15},
                                           OffsetCase{"zoom_2_6_25_bars", 16, 25}),
                         [](const ::testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

} // namespace
