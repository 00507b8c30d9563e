#pragma once
#include "foundation/LTAttributedString.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Operations that make a new styled text from one, and its measuring.
namespace NSAttributedString_LT {

// A copy with a paragraph style of the alignment (and spacing) added over the whole text.
LTAttributedString configAlignment(const LTAttributedString& receiver, int alignment);
LTAttributedString configAlignment(const LTAttributedString& receiver, int alignment, double lineSpacing);
// The receiver then the named image (at end), or the image then the receiver.
LTAttributedString addImg(const LTAttributedString& receiver, const QString& imageName, const QRectF& imgFrame, bool isEnd);
// The receiver's text (not its styles) centred with the spacing and the font.
LTAttributedString ABStrCenterSpacing(const LTAttributedString& receiver, double spacing, const std::optional<QFont>& font);
// The receiver's text with the spacing, first-line indent and font (replace).
LTAttributedString ABStrSpacing(const LTAttributedString& receiver, double spacing, double firstLineHeadIndent,
                                const std::optional<QFont>& font);
LTAttributedString testParagraphStyle();

QSizeF lt_boundingSize(const LTAttributedString& receiver, const QSizeF& limit);
// Unlimited height; the height as a 32-bit float rounded up to a whole point.
qreal lt_boundingH(const LTAttributedString& receiver, qreal width);
// Unlimited width; the width as a 32-bit float rounded up.
qreal lt_boundingW(const LTAttributedString& receiver, qreal height);

// A copy in which each stretch from one marker to the next (first and second, third and fourth, ...)
// is in the link colour; the markers stay.
LTAttributedString blueRangeConfigWithString(const LTAttributedString& receiver, const QString& marker);

} // namespace NSAttributedString_LT
