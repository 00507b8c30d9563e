#pragma once
#include "foundation/LTAttributedString.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

// Setters on styled text that change the receiver. The range and sub-text setters replace every
// attribute of their range with the given ones (a colour or font left out is absent afterwards);
// the alignment and spacing setters add a paragraph style. Invalid colours and absent fonts are left out.
namespace NSMutableAttributedString_LT {

// The first occurrence of the sub-text; {0, 0} for a null sub-text, {kNotFound, 0} when absent.
LTRange getSubRangeWithText(const LTAttributedString& receiver, const QString& subText);

void lt_subRange(LTAttributedString& receiver, const LTRange& range, const std::optional<QFont>& font);
void lt_subRange(LTAttributedString& receiver, const LTRange& range, const QColor& color);
void lt_subRange(LTAttributedString& receiver, const LTRange& range, const std::optional<QFont>& font, const QColor& color);
void lt_subRange_underLineColor(LTAttributedString& receiver, const LTRange& range, const QColor& color);
void lt_subRange_deleteLineColor(LTAttributedString& receiver, const LTRange& range, const QColor& color);
// A null link text sets no link.
void lt_subRange(LTAttributedString& receiver, const LTRange& range, const QString& link, const std::optional<QFont>& font,
                 const QColor& color, const QColor& strokeColor);

void lt_subText(LTAttributedString& receiver, const QString& subText, const LTTextAttributes& attributes);
void lt_subText(LTAttributedString& receiver, const QString& subText, const std::optional<QFont>& font);
void lt_subText(LTAttributedString& receiver, const QString& subText, const QColor& color);
void lt_subText(LTAttributedString& receiver, const QString& subText, const std::optional<QFont>& font, const QColor& color);
void lt_subText_underLineColor(LTAttributedString& receiver, const QString& subText, const QColor& color);
void lt_subText_deleteLineColor(LTAttributedString& receiver, const QString& subText, const QColor& color);
void lt_subText(LTAttributedString& receiver, const QString& subText, const QString& link, const std::optional<QFont>& font,
                const QColor& color, const QColor& strokeColor);
void lt_subText(LTAttributedString& receiver, const QString& subText, const QString& link, const std::optional<QFont>& font,
                const QColor& color);

void lt_setFont(LTAttributedString& receiver, const std::optional<QFont>& font, const QColor& color);
void lt_setLineSpacing(LTAttributedString& receiver, double spacing);
void lt_alignment(LTAttributedString& receiver, int alignment);
void lt_alignmentCenter(LTAttributedString& receiver);
void lt_setAlignmentLeftRight(LTAttributedString& receiver);

// Appends (at end) or inserts at 0 an attachment of the image at its own size, raised by imgy.
void lt_addImg(LTAttributedString& receiver, const QImage& image, double imgy, bool isEnd);
void lt_addImgStart(LTAttributedString& receiver, const QImage& image, double imgy);
void lt_addImgEnd(LTAttributedString& receiver, const QImage& image, double imgy);
// A new text: the receiver with the named image after (at end) or before it; the receiver stays.
LTAttributedString lt_addImg(const LTAttributedString& receiver, const QString& imageName, const QRectF& frame, bool isEnd);

} // namespace NSMutableAttributedString_LT
