/*
 * Builds styled texts with the setters and builders and reads the attributes back by character
 * index, since a style counts only where its range lies. The setters under test change the text
 * passed to them, while the builders and the image-first call return a new one. Later tests
 * measure such texts and turn them into a QTextDocument or show them in a QTextEdit, where the
 * styles must survive as block and character formats. Each test makes its own texts, so the order
 * of the tests does not matter.
 */
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSMutableAttributedString_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSTextView_LT.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

using namespace NSString_LTABStr;
namespace M = NSMutableAttributedString_LT;
namespace A = NSAttributedString_LT;

namespace {

// Expected fonts come from a fresh call, so the comparisons rely on equal sizes giving equal QFont
// values.
QFont f14() { return NSFont_LT::lt_autoFont(14); }

TEST(AttributedSetters, EachSubTextSetterReplacesTheAttributesOfItsRange)
{
    LTAttributedString s = lt_toMABStr(QStringLiteral("Buy 1.2 lots"));
    // "1.2" starts at index 4 and is three characters long, so indexes 4 to 6 are styled and index
    // 0 stays bare.
    M::lt_subText(s, QStringLiteral("1.2"), f14());
    M::lt_subText(s, QStringLiteral("1.2"), QColor(Qt::red));
    const LTTextAttributes a = s.attributesAt(4);
    // The colour-only call drops the font set just before. Styles do not add up over calls, so a
    // caller who wants both must pass both at once, as the next call does.
    EXPECT_FALSE(a.font.has_value());
    EXPECT_EQ(a.foregroundColor, QColor(Qt::red));
    M::lt_subText(s, QStringLiteral("1.2"), f14(), QColor(Qt::blue));
    const LTTextAttributes b = s.attributesAt(5);
    EXPECT_EQ(b.font, f14());
    EXPECT_EQ(b.foregroundColor, QColor(Qt::blue));
    EXPECT_TRUE(s.attributesAt(0).isEmpty());
}

TEST(AttributedSetters, OnlyTheFirstOccurrenceAndMissingTextsChangeNothing)
{
    LTAttributedString s(QStringLiteral("USD/USD"));
    M::lt_subText(s, QStringLiteral("USD"), QColor(Qt::green));
    // The first "USD" covers 0 to 2 and the second starts at 4, which has to stay uncoloured.
    EXPECT_EQ(s.attributesAt(0).foregroundColor, QColor(Qt::green));
    EXPECT_FALSE(s.attributesAt(4).foregroundColor.has_value());
    const LTAttributedString before = s;
    M::lt_subText(s, QStringLiteral("JPY"), QColor(Qt::red));
    M::lt_subText(s, QString(), QColor(Qt::red));
    EXPECT_EQ(s, before);
    // An empty search text yields the empty range at 0, whereas an absent one yields a range that
    // reports itself as not found. Neither may alter the text.
    EXPECT_EQ(M::getSubRangeWithText(s, QString()), (LTRange{0, 0}));
    EXPECT_FALSE(M::getSubRangeWithText(s, QStringLiteral("EUR")).found());
}

TEST(AttributedBuilders, ColourOfARangeAndSpacingOverTheWholeText)
{
    // The range is a start and a length: {7, 5} covers 7 to 11, the digits of "12.50". The spacing
    // ignores it and reaches index 0 too.
    const LTAttributedString s = ABStrColor(QStringLiteral("Margin 12.50"), QColor(Qt::red), LTRange{7, 5}, 4.0);
    EXPECT_EQ(s.attributesAt(8).foregroundColor, QColor(Qt::red));
    EXPECT_FALSE(s.attributesAt(0).foregroundColor.has_value());
    for (qint64 i : {0, 8})
        EXPECT_DOUBLE_EQ(s.attributesAt(i).paragraphStyle->lineSpacing, 4.0);
}

TEST(AttributedBuilders, AddingAParagraphStyleResetsItsOtherSettings)
{
    LTAttributedString s = ABStrColor(QStringLiteral("Centred"), QColor(Qt::red), f14(), LTRange{0, 7}, 2.0);
    EXPECT_EQ(s.attributesAt(0).paragraphStyle->alignment, kTextAlignCenter);
    // A new paragraph style takes the place of the centred one, so the alignment falls back to
    // natural. The font is a separate attribute and stays, unlike with lt_subText.
    M::lt_setLineSpacing(s, 5);
    EXPECT_EQ(s.attributesAt(0).paragraphStyle->alignment, kTextAlignNatural);
    EXPECT_EQ(s.attributesAt(0).font, f14());
}

TEST(AttributedBuilders, StrikeAndPlaceholderStyles)
{
    const LTAttributedString old = lt_deleteLineColor(QStringLiteral("1.0850"), QColor(Qt::gray));
    EXPECT_EQ(old.attributesAt(0).strikethroughStyle, 1);
    EXPECT_EQ(old.attributesAt(0).baselineOffset, 0.0);
    const QFont big = NSFont_LT::lt_autoFont(24), small = NSFont_LT::lt_autoFont(12);
    const LTAttributedString ph = ABStrFont(QStringLiteral("Amount"), big, small, QColor(Qt::gray));
    EXPECT_EQ(ph.attributesAt(0).font, small);
    // The minimum line height is the mean of the two fonts' heights: 30 and 14, say, would give
    // 22.
    EXPECT_DOUBLE_EQ(ph.attributesAt(0).paragraphStyle->minimumLineHeight, (NSFont_LT::lineHeight(big) + NSFont_LT::lineHeight(small)) / 2);
    EXPECT_FALSE(lt_color(QStringLiteral("x"), QColor()).attributesAt(0).foregroundColor.has_value());
}

TEST(AttributedImages, ImageFirstMakesANewTextAndKeepsTheReceiver)
{
    const LTAttributedString receiver(QStringLiteral("Gift"));
    const LTAttributedString out = M::lt_addImg(receiver, QStringLiteral("note"), QRectF(0, -3, 14, 14), false);
    EXPECT_EQ(receiver.string(), QStringLiteral("Gift"));
    // The image takes up one character, so four letters become five and the text moves on to index
    // 1.
    ASSERT_EQ(out.length(), 5);
    // Asserted rather than expected, because the next lines dereference the attachment.
    ASSERT_NE(out.attributesAt(0).attachment, nullptr);
    EXPECT_EQ(out.attributesAt(0).attachment->bounds, QRectF(0, -3, 14, 14));
    EXPECT_FALSE(out.attributesAt(0).attachment->image.isNull());
    EXPECT_EQ(out.string().mid(1), QStringLiteral("Gift"));
    LTAttributedString end(QStringLiteral("Go"));
    QImage img(10, 8, QImage::Format_ARGB32);
    M::lt_addImgEnd(end, img, 2);
    // Without explicit bounds the size is the image's own, 10 by 8, and the argument 2 becomes the
    // vertical offset.
    EXPECT_EQ(end.attributesAt(2).attachment->bounds, QRectF(0, 2, 10, 8));
}

TEST(AttributedMeasure, HeightIsAtLeastTwelveAndBoundingHeightIsWhole)
{
    const LTAttributedString one = lt_font(QStringLiteral("1"), NSFont_LT::lt_fontSize(10));
    EXPECT_GE(contentABSH(one, 200), 12.0);
    EXPECT_DOUBLE_EQ(contentABSH(std::nullopt, 200), 12.0);
    EXPECT_DOUBLE_EQ(contentABSW(std::nullopt, 20), 0);
    const LTAttributedString text = lt_font(QStringLiteral("Take profit is the price at which the position closes with a gain"), f14());
    const qreal h = A::lt_boundingH(text, 120);
    EXPECT_EQ(h, std::ceil(h));
    EXPECT_GT(h, A::lt_boundingH(lt_font(QStringLiteral("Take"), f14()), 120));
    const qreal w = A::lt_boundingW(text, 20);
    EXPECT_EQ(w, std::ceil(w));
    // The second argument is not a width limit: the sentence must come out wider than 200 and
    // therefore unwrapped.
    EXPECT_GT(w, 200);
}

TEST(AttributedText, TextWithoutStylesKeepsItsTextAndNewlinesBecomeBlocks)
{
    const LTAttributedString s = A::ABStrCenterSpacing(lt_color(QStringLiteral("Line one\nLine two"), QColor(Qt::red)), 4, f14());
    EXPECT_EQ(s.string(), QStringLiteral("Line one\nLine two"));
    // Only the characters of the coloured input are taken over, and its red is lost.
    EXPECT_FALSE(s.attributesAt(0).foregroundColor.has_value());
    LTTextRenderOptions o;
    o.defaultFont = f14();
    auto doc = s.toTextDocument(o);
    EXPECT_EQ(doc->blockCount(), 2);
    EXPECT_EQ(doc->begin().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

TEST(AttributedText, TextViewShowsLinksInItsLinkColour)
{
    // QTextEdit is a widget, so a QApplication must exist before this test runs.
    QTextEdit view;
    LTAttributedString s(QStringLiteral("Read the terms"));
    M::lt_subText(s, QStringLiteral("terms"), QStringLiteral("https://h5.example/terms"), f14(), QColor(Qt::black));
    NSTextView_LT::lt_showABStr(&view, s, QColor(Qt::red));
    QTextCursor c(view.document());
    // "terms" covers 9 to 13. A cursor reports the format of the character before it, so position
    // 11 reads index 10, inside the link.
    c.setPosition(11);
    EXPECT_EQ(c.charFormat().anchorHref(), QStringLiteral("https://h5.example/terms"));
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(c.charFormat().fontUnderline());
    // An invalid colour keeps the look chosen before.
    NSTextView_LT::lt_showABStr(&view, s, QColor());
    QTextCursor again(view.document());
    again.setPosition(11);
    EXPECT_EQ(again.charFormat().foreground().color(), QColor(Qt::red));
}

} // namespace
