/*
 * Derives new styled texts from a given one and measures them. The editing functions work on a
 * copy, or on a text rebuilt from the plain string, so the receiver keeps its content. Paragraph
 * settings are wrapped into an attribute set by one helper and then applied over the full range,
 * with a font joining the same set where one is given.
 */
#include "foundation/NSAttributedString_LT.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"

#include <cmath>

namespace {
LTTextAttributes paragraph(const LTParagraphStyle& p)
{
    LTTextAttributes a;
    a.paragraphStyle = p;
    return a;
}
} // namespace

namespace NSAttributedString_LT {

LTAttributedString configAlignment(const LTAttributedString& receiver, int alignment)
{
    LTAttributedString s = receiver;
    LTParagraphStyle p;
    // The style is built fresh rather than read from the receiver, so its other fields carry the
    // LTParagraphStyle defaults.
    p.alignment = alignment;
    s.addAttributes(s.fullRange(), paragraph(p));
    return s;
}

LTAttributedString configAlignment(const LTAttributedString& receiver, int alignment, double lineSpacing)
{
    LTAttributedString s = receiver;
    LTParagraphStyle p;
    p.alignment = alignment;
    p.lineSpacing = lineSpacing;
    s.addAttributes(s.fullRange(), paragraph(p));
    return s;
}

LTAttributedString addImg(const LTAttributedString& receiver, const QString& imageName, const QRectF& imgFrame, bool isEnd)
{
    const LTAttributedString att = LTAttributedString::withAttachment({NSString_LTABStr::attachmentImage(imageName), imgFrame});
    LTAttributedString s = receiver;
    if (isEnd) s.append(att); else s.insert(0, att);
    return s;
}

LTAttributedString ABStrCenterSpacing(const LTAttributedString& receiver, double spacing, const std::optional<QFont>& font)
{
    LTAttributedString s(receiver.string());
    LTParagraphStyle p;
    p.lineSpacing = spacing;
    p.alignment = kTextAlignCenter;
    LTTextAttributes a = paragraph(p);
    if (font) a.font = font;
    s.addAttributes(s.fullRange(), a);
    return s;
}

LTAttributedString ABStrSpacing(const LTAttributedString& receiver, double spacing, double firstLineHeadIndent,
                                const std::optional<QFont>& font)
{
    LTAttributedString s(receiver.string());
    LTParagraphStyle p;
    p.lineSpacing = spacing;
    p.firstLineHeadIndent = firstLineHeadIndent;
    LTTextAttributes a = paragraph(p);
    if (font) a.font = font;
    s.setAttributes(s.fullRange(), a);
    return s;
}

LTAttributedString testParagraphStyle()
{
    LTParagraphStyle p;
    p.headIndent = 15;
    p.firstLineHeadIndent = 15;
    p.lineSpacing = 7;
    LTTextAttributes a = paragraph(p);
    a.font = NSFont_LT::lt_fontSize(20);
    return LTAttributedString(QStringLiteral("Hello World over many lines!"), a);
}

QSizeF lt_boundingSize(const LTAttributedString& receiver, const QSizeF& limit) { return receiver.boundingSize(limit); }

qreal lt_boundingH(const LTAttributedString& receiver, qreal width)
{
    // Narrowing to float before rounding up drops tiny double residue: 20.0000001 becomes 20 and
    // stays 20, where a double would round up to 21.
    return std::ceil(float(lt_boundingSize(receiver, QSizeF(width, 1.0e7)).height()));
}

qreal lt_boundingW(const LTAttributedString& receiver, qreal height)
{
    return std::ceil(float(lt_boundingSize(receiver, QSizeF(1.0e7, height)).width()));
}

LTAttributedString blueRangeConfigWithString(const LTAttributedString& receiver, const QString& marker)
{
    LTAttributedString s = receiver;
    // An empty marker matches at every position and would advance the search below by zero, so the
    // loop would not end.
    if (marker.isEmpty()) return s;
    QList<qsizetype> at;
    // The search resumes after the whole marker, so matches cannot overlap: "aa" in "aaa" is found
    // once, at 0.
    for (qsizetype i = s.string().indexOf(marker); i >= 0; i = s.string().indexOf(marker, i + marker.size())) at << i;
    LTTextAttributes blue;
    blue.foregroundColor = DayNightThemeManager::sharedData().Blue_Title();
    // Positions are taken in pairs and an odd last one stays uncoloured. With "#" in "a#b#c#d"
    // they are 1, 3 and 5: the range starts at 1 with length 3 + 1 - 1 = 3, covering "#b#".
    for (int k = 0; k + 1 < at.size(); k += 2)
        if (at[k + 1] > at[k]) s.addAttributes({at[k], at[k + 1] + marker.size() - at[k]}, blue);
    return s;
}

} // namespace NSAttributedString_LT
