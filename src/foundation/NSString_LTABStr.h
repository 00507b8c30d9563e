#pragma once
#include "foundation/LTRange.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QUrl;

// Text operations used by every screen and model. The operations of one topic live in their own
// header, included at the end of this one.
namespace NSString_LTABStr {

// The client's one rule of an empty value: null, "(null)", "<null>" and blank-only texts are empty;
// any other value is judged by its printed text, so a number is never empty.
bool lt_notemptyString(const QVariant& value);
bool lt_emptyString(const QVariant& value);

// Case-sensitive containment; false for a null or empty sub-text.
bool lt_contains(const QString& receiver, const QString& sub);
// The first occurrence; {0, 0} for a null or empty sub-text, {kNotFound, 0} when absent.
LTRange lt_rangeOfStr(const QString& receiver, const QString& sub);
// Equal texts; a text kept from an earlier copy of the same one is equal without reading its
// characters (the checks on every quote compare kept texts this way).
inline bool lt_sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
// Equal after lower-casing; false when the other is null.
bool lt_equalsIgnoreCase(const QString& receiver, const QString& other);
// The pieces between the separators (empty pieces kept) when the separator occurs; otherwise empty.
QStringList splitWithStr(const QString& receiver, const QString& separator);
// The same pieces when the separator occurs; otherwise a list holding only the receiver.
QStringList lt_splitWithStr(const QString& receiver, const QString& separator);
// Every occurrence of `from` replaced; the receiver unchanged when either text is null or `from` is empty.
QString lt_replacStr(const QString& receiver, const QString& from, const QString& to);
// "" when the receiver equals the sub-text, else every occurrence removed; a null sub-text changes nothing.
QString lt_removeSubStr(const QString& receiver, const QString& sub);
// Without the last code unit; "" for an empty receiver.
QString lt_removeLastStr(const QString& receiver);
// Without leading and trailing blanks and line breaks; a null text stays null.
QString trim(const QString& receiver);
QString lt_trim(const QString& receiver);
// Without any space or line feed.
QString lt_filterSpaceStr(const QString& receiver);
// Without ASCII punctuation and symbols, space, line feed, carriage return and 36 common
// full-width and typographic marks.
QString lt_filterSpecialString(const QString& receiver);
// One whole 32-bit integer (or real number) with only blanks and line breaks around it.
bool lt_isPureInt(const QString& receiver);
bool lt_isPureFloat(const QString& receiver);
// True when any character is a pictograph (emoji, keycaps, dingbats, arrows and the like).
bool lt_stringContainsEmoji(const QString& receiver);
// Puts the text on the clipboard as plain text (main thread).
void lt_copy2Pasteboard(const QString& receiver);
// The built-in image of that name; a null image when there is none.
QImage lt_toImage(const QString& receiver);
// The application folder joined with the receiver as one file name; a null text when the receiver
// is empty, "." or "..", or holds a path separator.
QString lt_toFilePath(const QString& receiver);
QUrl lt_toFileURL(const QString& receiver);
QString lt_stringWithCString(const char* utf8);
// The UTF-8 bytes read back as ISO Latin-1, one character per byte.
QString ISOLatin1StringEncoding(const QString& receiver);

// Measuring in a font, in pixels. No font gives a zero size.
// The receiver laid out within the limits: lines of the font's line spacing (leading included),
// lines below the height limit dropped.
QSizeF lt_boundingSize(const QString& receiver, const QSizeF& limit, const std::optional<QFont>& font);
qreal lt_boundingH(const QString& receiver, qreal width, const std::optional<QFont>& font);
qreal lt_boundingW(const QString& receiver, qreal height, const std::optional<QFont>& font);
// QFontMetricsF(font).horizontalAdvance(receiver), the same figure, kept for texts measured again
// (labels and captions measured at each paint): a text is shaped once per font.
qreal lt_advance(const QString& receiver, const QFont& font);
// The width in the system font of `size` pixels (rounded down), rounded up.
qreal lt_autoFitW(const QString& receiver, qreal size);
// Wrapped at a width, lines without leading, height unlimited; not rounded.
qreal wq_labwidthWithFont(const QString& receiver, const std::optional<QFont>& font, qreal maxW);
qreal wq_labheightWidth(const QString& receiver, qreal width, const std::optional<QFont>& font);
qreal wq_labheightWidth(const QString& receiver, qreal width, const std::optional<QFont>& font, qreal lineSpc);

// The text read as a plain number ("-12", "12.5", ".5"; "." is the point): whole numbers that fit
// stay exact 64-bit integers, others become doubles. Any other text, the empty one included, gives
// an invalid value.
QVariant lt_toNumber(const QString& text);

} // namespace NSString_LTABStr

#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/NSString_LTABStr_Crypto.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/NSString_LTABStr_Url.h"
