/*
 * Builds styled text from a plain text plus colours, fonts, spacing and images, and measures the
 * result. Small helpers turn a single value into an attribute set; the builders either construct
 * the styled text with that set, or make a plain one first and apply sets by range. Where both a
 * range and the whole text are styled, the range goes first and the paragraph style is added over
 * everything, so the range keeps its look. Image builders wrap a picture as an attachment and join
 * it to the front or back of the text.
 */
#include "foundation/NSString_LTABStr_Attributed.h"

#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "platform/Resources.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
// A default-built QColor is invalid, so a caller can pass QColor() for "no colour" and gets a set
// in which the foreground colour was never assigned.
LTTextAttributes colourAttr(const QColor& c)
{
    LTTextAttributes a;
    if (c.isValid()) a.foregroundColor = c;
    return a;
}

LTTextAttributes fontAttr(const std::optional<QFont>& f)
{
    LTTextAttributes a;
    if (f) a.font = f;
    return a;
}

LTTextAttributes paragraph(const LTParagraphStyle& style)
{
    LTTextAttributes a;
    a.paragraphStyle = style;
    return a;
}

// Only the spacing is set; the other fields keep their defaults, and a caller that needs more,
// such as the centred ABStrColor, changes the returned copy before wrapping it.
LTParagraphStyle spacingStyle(double spacing)
{
    LTParagraphStyle p;
    p.lineSpacing = spacing;
    return p;
}

LTAttributedString attachmentString(const QImage& image, const QRectF& bounds)
{
    return LTAttributedString::withAttachment({image, bounds});
}
} // namespace

namespace NSString_LTABStr {

LTAttributedString lt_toMABStr(const QString& receiver) { return LTAttributedString(receiver); }

LTAttributedString lt_font(const QString& receiver, const std::optional<QFont>& font)
{
    return LTAttributedString(receiver, fontAttr(font));
}

LTAttributedString lt_color(const QString& receiver, const QColor& color) { return LTAttributedString(receiver, colourAttr(color)); }

LTAttributedString lt_color(const QString& receiver, const QColor& color, const LTRange& range)
{
    LTAttributedString s(receiver);
    s.addAttributes(range, colourAttr(color));
    return s;
}

LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const LTRange& range)
{
    return lt_color(receiver, color, range);
}

LTAttributedString lt_font(const QString& receiver, const std::optional<QFont>& font, const QColor& color)
{
    // The two sets never assign the same field, so merging loses neither the font nor the colour.
    LTTextAttributes a = fontAttr(font);
    a.merge(colourAttr(color));
    return LTAttributedString(receiver, a);
}

LTAttributedString ABStrFont(const QString& receiver, const std::optional<QFont>& font, const QColor& color)
{
    return lt_font(receiver, font, color);
}

LTAttributedString lt_lineSpacing(const QString& receiver, double spacing)
{
    return LTAttributedString(receiver, paragraph(spacingStyle(spacing)));
}

// Gives the spacing of lt_lineSpacing, but adds it over the full range of a plain text instead of
// constructing the text with it.
LTAttributedString ABStrSpacing(const QString& receiver, double spacing)
{
    LTAttributedString s(receiver);
    s.addAttributes(s.fullRange(), paragraph(spacingStyle(spacing)));
    return s;
}

LTAttributedString lt_underLineColor(const QString& receiver, const QColor& color)
{
    LTTextAttributes a;
    a.underlineStyle = 1;
    // The line is drawn with or without a valid colour; an invalid one only leaves the line's own
    // colour out, and the text colour is not touched in either case.
    if (color.isValid()) a.underlineColor = color;
    return LTAttributedString(receiver, a);
}

LTAttributedString lt_deleteLineColor(const QString& receiver, const QColor& color)
{
    LTTextAttributes a;
    a.strikethroughStyle = 1;
    // Assigned as an explicit zero rather than left unset, so the attribute is part of the set.
    a.baselineOffset = 0.0;
    if (color.isValid()) a.strikethroughColor = color;
    return LTAttributedString(receiver, a);
}

LTAttributedString lt_alignmentLeftRight(const QString& receiver)
{
    LTParagraphStyle p;
    p.alignment = kTextAlignJustified;
    LTTextAttributes a = paragraph(p);
    a.underlineStyle = 0;
    return LTAttributedString(receiver, a);
}

LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const LTRange& range, double lineSpc)
{
    LTAttributedString s(receiver);
    // With "12.5 USD" and the range {0, 4}, "12.5" gets the colour and all eight characters get
    // the spacing.
    s.addAttributes(range, colourAttr(color));
    s.addAttributes(s.fullRange(), paragraph(spacingStyle(lineSpc)));
    return s;
}

LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const std::optional<QFont>& font,
                              const LTRange& range, double lineSpc)
{
    LTAttributedString s(receiver);
    LTTextAttributes a = colourAttr(color);
    a.merge(fontAttr(font));
    // The replace must come before the add: setAttributes leaves exactly the given set on the
    // range, so in the other order it would wipe the spacing and centring from those characters.
    s.setAttributes(range, a);
    LTParagraphStyle p = spacingStyle(lineSpc);
    p.alignment = kTextAlignCenter;
    s.addAttributes(s.fullRange(), paragraph(p));
    return s;
}

LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const LTRange& range, const LTRange& range1)
{
    LTAttributedString s(receiver);
    // The ranges may overlap or come in either order, as both receive the same colour.
    s.addAttributes(range, colourAttr(color));
    s.addAttributes(range1, colourAttr(color));
    return s;
}

LTAttributedString ABStrFont(const QString& receiver, const std::optional<QFont>& font, const LTRange& range)
{
    LTAttributedString s(receiver);
    // The text was just made and carries no attributes yet, so replacing over the range has
    // nothing to remove.
    s.setAttributes(range, fontAttr(font));
    return s;
}

LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const std::optional<QFont>& font, const LTRange& range)
{
    LTAttributedString s(receiver);
    LTTextAttributes a = colourAttr(color);
    a.merge(fontAttr(font));
    s.setAttributes(range, a);
    return s;
}

LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const std::optional<QFont>& font)
{
    // The whole text as a range is counted in UTF-16 code units, as QString::size does; an emoji
    // outside the basic plane takes two.
    return ABStrColor(receiver, color, font, LTRange{0, receiver.size()});
}

LTAttributedString ABStrFont(const QString& receiver, const std::optional<QFont>& font,
                             const std::optional<QFont>& placeholderFont, const QColor& color)
{
    LTTextAttributes a = fontAttr(placeholderFont);
    a.merge(colourAttr(color));
    // Line heights of 20 and 14 give a minimum of (20 + 14) / 2 = 17. An absent font counts as 0
    // while the divisor stays 2. The first font matters only here; the text itself is set in the
    // placeholder font.
    const double lh = (font ? NSFont_LT::lineHeight(*font) : 0) + (placeholderFont ? NSFont_LT::lineHeight(*placeholderFont) : 0);
    LTParagraphStyle p;
    p.minimumLineHeight = lh / 2.0;
    a.paragraphStyle = p;
    return LTAttributedString(receiver, a);
}

QImage attachmentImage(const QString& imageName)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Asks for at least the double-density picture: a ratio of 1 is lifted to 2, a ratio of 3
    // stays 3, and without a primary screen the scale is 2.
    const qreal scale = std::max<qreal>(2.0, screen ? screen->devicePixelRatio() : 1.0);
    return Resources::image(imageName, scale);
}

LTAttributedString lt_addImg(const QString& receiver, const QImage& image, double imgy, bool isEnd)
{
    LTAttributedString s(receiver);
    // The size is the pixel size divided by the image's own ratio, so 48 x 48 pixels at ratio 2
    // take 24 x 24. The caller controls only the vertical offset.
    const LTAttributedString att = attachmentString(image, QRectF(QPointF(0, imgy), image.deviceIndependentSize()));
    // Inserting at 0 moves the whole text back, so ranges worked out on the receiver no longer fit
    // the result; appending leaves them valid.
    if (isEnd) s.append(att); else s.insert(0, att);
    return s;
}

LTAttributedString lt_addImgStart(const QString& receiver, const QImage& image, double imgy) { return lt_addImg(receiver, image, imgy, false); }
LTAttributedString lt_addImgEnd(const QString& receiver, const QImage& image, double imgy) { return lt_addImg(receiver, image, imgy, true); }

LTAttributedString ABStrWithImg(const QString& receiver, const QString& imageName, const QRectF& imgFrame, bool isEnd)
{
    return NSAttributedString_LT::addImg(LTAttributedString(receiver), imageName, imgFrame, isEnd);
}

LTAttributedString ABStrWithLeftImg(const QString& receiver, const QString& leftImg, const QRectF& leftImgFrame,
                                    const QString& rightImg, const QRectF& rightImgFrame, const QColor& txCor)
{
    // Assembled from left to right. The text is coloured before it is appended, so the colour
    // covers the text alone. The frames are used as given, and the images' own sizes take no part.
    LTAttributedString s = attachmentString(attachmentImage(leftImg), leftImgFrame);
    s.append(lt_color(receiver, txCor));
    s.append(attachmentString(attachmentImage(rightImg), rightImgFrame));
    return s;
}

LTAttributedString lt_insertImg(const QString& receiver, const QImage&, const std::optional<QFont>&, qint64, double)
{
    return lt_toMABStr(receiver);
}
LTAttributedString lt_insertImg(const QString& receiver, const QImage& image, const std::optional<QFont>& font, qint64 idx)
{
    return lt_insertImg(receiver, image, font, idx, 0);
}
LTAttributedString lt_firstIdxInsertImg(const QString& receiver, const QImage& image, const std::optional<QFont>& font)
{
    return lt_insertImg(receiver, image, font, 0, 0);
}
LTAttributedString lt_lastIdxInsertImg(const QString& receiver, const QImage& image, const std::optional<QFont>& font)
{
    return lt_insertImg(receiver, image, font, receiver.size(), 0);
}

LTAttributedString setText(const QString&, const std::optional<QFont>&, const QList<QImage>&, double) { return {}; }

qreal contentABSH(const std::optional<LTAttributedString>& abs, qreal contentW)
{
    if (!abs) return 12.0;
    // The limit of 1.0e7 stands for unlimited height, so only contentW wraps the text. The minimum
    // also applies to real text: a layout 9.5 high reports 12.0.
    return std::max<qreal>(12.0, abs->boundingSize(QSizeF(contentW, 1.0e7)).height());
}

qreal contentABSW(const std::optional<LTAttributedString>& abs, qreal)
{
    if (!abs) return 0;
    // With both limits this large, lines end only where the text itself breaks, and the result is
    // the width of the widest one. Unlike the height, it has no minimum.
    return abs->boundingSize(QSizeF(1.0e7, 1.0e7)).width();
}

} // namespace NSString_LTABStr
