/*
 * Compares two text helpers that keep their last result with the Qt calls they must match.
 * LTTextLine has to paint the same pixels as QPainter::drawText over a grid of flags, fonts, texts
 * and rectangles, and LTElidedLine has to cut text as QFontMetrics does. Both are also reused
 * after a change of text, font or room, where a stale result would show as a wrong width or cut.
 * Qt works out the expected values in the same run, so no font-dependent numbers are written down.
 */
#include "support/CaseNames.h"
#include "foundation/NSFont_LT.h"
#include "ui/LTTextLine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// A kept line draws what QPainter::drawText draws, pixel for pixel, at its first paint and after.
struct FlagsCase {
    const char* name;
    int flags;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of FlagsCase.
void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.name; }
class KeptLine : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(KeptLine, DrawsExactlyWhatDrawTextDraws)
{
    // The newline matters because Qt::TextSingleLine treats it as a space, while the flags without
    // it break the line there.
    const char* const texts[] = {"EURUSD", "1.08452", "Gold vs US Dollar", "S&P 500", "  lead", "trail  ",
                                 "\u00d1and\u00fa \u4e2d\u6587", "a text far too long for the rectangle it is given", "Tab\tstop", "two\nlines"};
    const QRectF rects[] = {QRectF(2, 3, 140, 22), QRectF(1.5, 0.25, 97.5, 17), QRectF(0, 0, 60, 12)};
    int compared = 0;
    for (int px : {12, 14, 16, 24}) {
        QFont font = NSFont_LT::lt_autoFont(px);
        for (bool bold : {false, true}) {
            font.setBold(bold);
            for (const char* t : texts) {
                for (const QRectF& r : rects) {
                    const QString text = QString::fromUtf8(t);
                    auto paint = [&](auto draw) {
                        QImage image(160, 30, QImage::Format_RGB32);
                        image.fill(Qt::white);
                        QPainter p(&image);
                        p.setFont(font);
                        p.setPen(QColor(0x0C, 0x14, 0x2C));
                        draw(p);
                        return image;
                    };
                    const QImage expected = paint([&](QPainter& p) { p.drawText(r, GetParam().flags, text); });
                    // A new line for each combination, so the first draw has nothing kept and the
                    // second must reuse what the first left.
                    LTTextLine line;
                    EXPECT_EQ(paint([&](QPainter& p) { line.draw(p, r, GetParam().flags, text); }), expected) << t << " " << px;
                    EXPECT_EQ(paint([&](QPainter& p) { line.draw(p, r, GetParam().flags, text); }), expected) << "kept: " << t;
                    ++compared;
                }
            }
        }
    }
    // Fails if the loops ever run empty; now they compare 4 sizes x 2 weights x 10 texts x 3
    // rectangles = 240 times.
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, KeptLine, ::testing::Values(
    FlagsCase{"LeftTop", Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine},
    FlagsCase{"LeftVCenter", Qt::AlignLeft | Qt::AlignVCenter},
    FlagsCase{"CentreCentre", Qt::AlignCenter},
    FlagsCase{"RightBottom", Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine},
    FlagsCase{"RightAbsoluteVCenter", Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter},
    FlagsCase{"JustifyTop", Qt::AlignJustify | Qt::AlignTop | Qt::TextSingleLine},
    FlagsCase{"CentreUnclipped", Qt::AlignCenter | Qt::TextDontClip}), TestSupport::CaseByName());

TEST(KeptLineShape, ANewTextOrFontIsShapedAgain)
{
    LTTextLine line;
    QImage image(160, 30, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(NSFont_LT::lt_autoFont(14));
    const double first = line.width(p, QStringLiteral("1.08452"));
    // The same object measures again, so a width kept from the longer text would equal first and
    // fail.
    EXPECT_LT(line.width(p, QStringLiteral("1.0845")), first);
    QFont big = NSFont_LT::lt_autoFont(20);
    p.setFont(big);
    EXPECT_GT(line.width(p, QStringLiteral("1.0845")), first);
}

// A kept cut is the cut QFontMetrics makes, also at the width where the text just fits, and it
// follows a new text, room or font.
TEST(KeptCut, FitsAsElidedTextCutsAndFollowsChanges)
{
    QImage image(200, 30, QImage::Format_RGB32);
    QPainter p(&image);
    LTElidedLine line;
    for (int px : {12, 16}) {
        p.setFont(NSFont_LT::lt_autoFont(px));
        for (const char* t : {"1.08452", "Gold vs US Dollar", "Positions", ""}) {
            const QString text = QString::fromUtf8(t);
            const int natural = p.fontMetrics().horizontalAdvance(text);
            // The whole text fits at natural and is cut one pixel below it. For the empty text
            // natural is 0, so natural - 1 also tries a negative room.
            for (int room : {natural + 1, natural, natural - 1, 20, 0}) {
                const QString expected = p.fontMetrics().elidedText(text, Qt::ElideRight, room);
                EXPECT_EQ(line.fit(p, text, room), expected) << t << " in " << room << " at " << px;
                EXPECT_EQ(line.fittedWidth(p), p.fontMetrics().horizontalAdvance(expected)) << t << " in " << room;
            }
        }
    }
}

} // namespace
