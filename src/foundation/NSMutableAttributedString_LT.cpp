/*
 * Builds small attribute sets and applies them to a range, to the first match of a sub-text, or to
 * the whole receiver. The helpers in the unnamed namespace fill an LTTextAttributes with just the
 * fields they are given, and the public setters hand it on. Sub-text setters funnel into one
 * overload that finds the range first. Setters going through setAttributes drop what the range
 * had, so their order matters: call them before the ones that use addAttributes. The image
 * functions add an attachment at either end.
 */
#include "foundation/NSMutableAttributedString_LT.h"

#include "foundation/NSAttributedString_LT.h"

namespace {
// Fields left untouched stay unset, so an absent font or invalid colour is missing from the set
// rather than present with a default value.
LTTextAttributes fontColour(const std::optional<QFont>& font, const QColor& color)
{
    LTTextAttributes a;
    if (font) a.font = font;
    if (color.isValid()) a.foregroundColor = color;
    return a;
}

// The style is set whatever the colour, so an invalid colour still gives an underline, only
// without a colour of its own.
LTTextAttributes underline(const QColor& color)
{
    LTTextAttributes a;
    a.underlineStyle = 1;
    if (color.isValid()) a.underlineColor = color;
    return a;
}

// As with the underline, the style does not depend on the colour; the baseline offset is given
// explicitly as 0 along with it.
LTTextAttributes strikethrough(const QColor& color)
{
    LTTextAttributes a;
    a.strikethroughStyle = 1;
    a.baselineOffset = 0.0;
    if (color.isValid()) a.strikethroughColor = color;
    return a;
}

// Starts from the font and colour set and adds to it. Only a null link is skipped: an empty,
// non-null one is still stored.
LTTextAttributes linkAttrs(const QString& link, const std::optional<QFont>& font, const QColor& color, const QColor& stroke)
{
    LTTextAttributes a = fontColour(font, color);
    if (!link.isNull()) a.link = link;
    if (stroke.isValid()) a.strokeColor = stroke;
    return a;
}

LTTextAttributes paragraph(const LTParagraphStyle& p)
{
    LTTextAttributes a;
    a.paragraphStyle = p;
    return a;
}
} // namespace

namespace NSMutableAttributedString_LT {

LTRange getSubRangeWithText(const LTAttributedString& receiver, const QString& subText)
{
    if (subText.isNull()) return {0, 0};
    // indexOf finds an empty text at position 0, so the empty sub-text is sent to the not-found
    // branch by hand. In "abcabc" the sub-text "bc" gives {1, 2}; the later match at 4 is not
    // reported.
    const qsizetype at = subText.isEmpty() ? -1 : receiver.string().indexOf(subText);
    if (at < 0) return {LTRange::kNotFound, 0};
    return {at, subText.size()};
}

void lt_subRange(LTAttributedString& r, const LTRange& range, const std::optional<QFont>& font)
{
    r.setAttributes(range, fontColour(font, QColor()));
}

void lt_subRange(LTAttributedString& r, const LTRange& range, const QColor& color)
{
    r.setAttributes(range, fontColour(std::nullopt, color));
}

void lt_subRange(LTAttributedString& r, const LTRange& range, const std::optional<QFont>& font, const QColor& color)
{
    r.setAttributes(range, fontColour(font, color));
}

void lt_subRange_underLineColor(LTAttributedString& r, const LTRange& range, const QColor& color)
{
    r.setAttributes(range, underline(color));
}

void lt_subRange_deleteLineColor(LTAttributedString& r, const LTRange& range, const QColor& color)
{
    r.setAttributes(range, strikethrough(color));
}

void lt_subRange(LTAttributedString& r, const LTRange& range, const QString& link, const std::optional<QFont>& font,
                 const QColor& color, const QColor& strokeColor)
{
    r.setAttributes(range, linkAttrs(link, font, color, strokeColor));
}

// The other sub-text setters end here. Only the first occurrence is changed, and a range that is
// not found leaves the receiver as it was.
void lt_subText(LTAttributedString& r, const QString& subText, const LTTextAttributes& attributes)
{
    const LTRange range = getSubRangeWithText(r, subText);
    if (range.found()) r.setAttributes(range, attributes);
}

void lt_subText(LTAttributedString& r, const QString& subText, const std::optional<QFont>& font)
{
    lt_subText(r, subText, fontColour(font, QColor()));
}

void lt_subText(LTAttributedString& r, const QString& subText, const QColor& color)
{
    lt_subText(r, subText, fontColour(std::nullopt, color));
}

void lt_subText(LTAttributedString& r, const QString& subText, const std::optional<QFont>& font, const QColor& color)
{
    lt_subText(r, subText, fontColour(font, color));
}

void lt_subText_underLineColor(LTAttributedString& r, const QString& subText, const QColor& color)
{
    lt_subText(r, subText, underline(color));
}

void lt_subText_deleteLineColor(LTAttributedString& r, const QString& subText, const QColor& color)
{
    lt_subText(r, subText, strikethrough(color));
}

void lt_subText(LTAttributedString& r, const QString& subText, const QString& link, const std::optional<QFont>& font,
                const QColor& color, const QColor& strokeColor)
{
    lt_subText(r, subText, linkAttrs(link, font, color, strokeColor));
}

void lt_subText(LTAttributedString& r, const QString& subText, const QString& link, const std::optional<QFont>& font,
                const QColor& color)
{
    // The invalid stroke colour makes linkAttrs leave strokeColor unset.
    lt_subText(r, subText, link, font, color, QColor());
}

void lt_setFont(LTAttributedString& r, const std::optional<QFont>& font, const QColor& color)
{
    // This replaces the attributes of the whole text, so links, underlines and paragraph styles
    // set earlier are lost; call it first.
    lt_subRange(r, r.fullRange(), font, color);
}

void lt_setLineSpacing(LTAttributedString& r, double spacing)
{
    // A fresh style in which only the spacing is set; its other fields keep their defaults.
    LTParagraphStyle p;
    p.lineSpacing = spacing;
    // addAttributes, unlike setAttributes, is used here so that fonts and colours set before stay.
    r.addAttributes(r.fullRange(), paragraph(p));
}

void lt_alignment(LTAttributedString& r, int alignment)
{
    LTParagraphStyle p;
    p.alignment = alignment;
    r.addAttributes(r.fullRange(), paragraph(p));
}

void lt_alignmentCenter(LTAttributedString& r) { lt_alignment(r, kTextAlignCenter); }

// Unlike lt_alignment this goes through setAttributes, so the justified style and the underline
// style 0 are all that remains on the text. Fonts and colours have to be set after it.
void lt_setAlignmentLeftRight(LTAttributedString& r)
{
    LTParagraphStyle p;
    p.alignment = kTextAlignJustified;
    LTTextAttributes a = paragraph(p);
    a.underlineStyle = 0;
    r.setAttributes(r.fullRange(), a);
}

void lt_addImg(LTAttributedString& r, const QImage& image, double imgy, bool isEnd)
{
    // The size is in device-independent units: an image of 60 by 40 pixels with a device pixel
    // ratio of 2 gets the frame (0, imgy, 30, 20).
    const LTAttributedString att = LTAttributedString::withAttachment({image, QRectF(QPointF(0, imgy), image.deviceIndependentSize())});
    if (isEnd) r.append(att); else r.insert(0, att);
}

void lt_addImgStart(LTAttributedString& r, const QImage& image, double imgy) { lt_addImg(r, image, imgy, false); }
void lt_addImgEnd(LTAttributedString& r, const QImage& image, double imgy) { lt_addImg(r, image, imgy, true); }

LTAttributedString lt_addImg(const LTAttributedString& r, const QString& imageName, const QRectF& frame, bool isEnd)
{
    return NSAttributedString_LT::addImg(r, imageName, frame, isEnd);
}

} // namespace NSMutableAttributedString_LT
