#pragma once
#include "foundation/LTAttributedString.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// Styled-text builders on a text and the measuring of styled text. Each builder returns a new
// styled text of the receiver. An invalid colour or an absent font leaves that attribute out.
// "Replace" sets exactly the given attributes over a range; "add" changes only the given ones.
namespace NSString_LTABStr {

LTAttributedString lt_toMABStr(const QString& receiver);
LTAttributedString lt_font(const QString& receiver, const std::optional<QFont>& font);
LTAttributedString lt_color(const QString& receiver, const QColor& color);
// Colour over the range (added).
LTAttributedString lt_color(const QString& receiver, const QColor& color, const LTRange& range);
LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const LTRange& range);
LTAttributedString lt_font(const QString& receiver, const std::optional<QFont>& font, const QColor& color);
LTAttributedString ABStrFont(const QString& receiver, const std::optional<QFont>& font, const QColor& color);
LTAttributedString lt_lineSpacing(const QString& receiver, double spacing);
LTAttributedString ABStrSpacing(const QString& receiver, double spacing);
LTAttributedString lt_underLineColor(const QString& receiver, const QColor& color);
LTAttributedString lt_deleteLineColor(const QString& receiver, const QColor& color);
LTAttributedString lt_alignmentLeftRight(const QString& receiver);
// Colour over the range (added), then the line spacing over the whole text (added).
LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const LTRange& range, double lineSpc);
// Colour and font over the range (replace), then spacing and centred alignment over the whole text (added).
LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const std::optional<QFont>& font,
                              const LTRange& range, double lineSpc);
LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const LTRange& range, const LTRange& range1);
LTAttributedString ABStrFont(const QString& receiver, const std::optional<QFont>& font, const LTRange& range);
LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const std::optional<QFont>& font, const LTRange& range);
LTAttributedString ABStrColor(const QString& receiver, const QColor& color, const std::optional<QFont>& font);
// The placeholder font and colour, with a minimum line height of half the two fonts' line heights.
LTAttributedString ABStrFont(const QString& receiver, const std::optional<QFont>& font,
                             const std::optional<QFont>& placeholderFont, const QColor& color);

// Image attachments. An image shows at its own size in points; a named image is a built-in one.
LTAttributedString lt_addImg(const QString& receiver, const QImage& image, double imgy, bool isEnd);
LTAttributedString lt_addImgStart(const QString& receiver, const QImage& image, double imgy);
LTAttributedString lt_addImgEnd(const QString& receiver, const QImage& image, double imgy);
LTAttributedString ABStrWithImg(const QString& receiver, const QString& imageName, const QRectF& imgFrame, bool isEnd);
LTAttributedString ABStrWithLeftImg(const QString& receiver, const QString& leftImg, const QRectF& leftImgFrame,
                                    const QString& rightImg, const QRectF& rightImgFrame, const QColor& txCor);
// These keep the plain text: the image, font, position and spacing take no part.
LTAttributedString lt_insertImg(const QString& receiver, const QImage& image, const std::optional<QFont>& font, qint64 idx, double span);
LTAttributedString lt_insertImg(const QString& receiver, const QImage& image, const std::optional<QFont>& font, qint64 idx);
LTAttributedString lt_firstIdxInsertImg(const QString& receiver, const QImage& image, const std::optional<QFont>& font);
LTAttributedString lt_lastIdxInsertImg(const QString& receiver, const QImage& image, const std::optional<QFont>& font);
// An empty styled text.
LTAttributedString setText(const QString& text, const std::optional<QFont>& font, const QList<QImage>& images, double imageSpan);

// The height of the text laid out at the width, at least 12.0 (12.0 for no text); not rounded.
qreal contentABSH(const std::optional<LTAttributedString>& abs, qreal contentW);
// The width of the text on unlimited lines (the height takes no part); 0 for no text.
qreal contentABSW(const std::optional<LTAttributedString>& abs, qreal contentH);

// A built-in image for an attachment, sharp on high-density screens; null when missing.
QImage attachmentImage(const QString& imageName);

} // namespace NSString_LTABStr
