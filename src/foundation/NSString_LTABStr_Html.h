#pragma once
#include "foundation/LTAttributedString.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Styled text from HTML and from agreement sentences with bracketed link parts. HTML is read
// offline: no image or other resource is fetched, and nothing here opens a link.
namespace NSString_LTABStr {

// The text (HTML from the server) in a span of the colour (six hex digits, "0x" or "#" allowed;
// any other colour text is left out), line feeds as breaks, single quotes removed, empty link
// targets pointed at the web site; links in the theme's link colour; spacing 3 and the font.
LTAttributedString absHtmlStr(const QString& text, const QString& colorText, const std::optional<QFont>& font);
// The HTML read, centred with the spacing and font; links optionally in their own font, without underline.
LTAttributedString lt_ABStrFromHtml(const QString& html, double lineSpacing, const std::optional<QFont>& font,
                                    const std::optional<QFont>& linkFont, bool deleteUnderline);
LTAttributedString ABStrFromHtml(const QString& html);
LTAttributedString ABStrFromHtml(const QString& html, const std::optional<QFont>& font);

// The sentence with every "[" and "]" shown as a space and its bracketed parts linked to `links`
// in order, in the link colour, underlined (the NoLine forms without underline).
LTAttributedString absStrWithAgreementArr(const QString& receiver, const QStringList& links, const std::optional<QFont>& font);
LTAttributedString absStrWithAgreementArr(const QString& receiver, const QStringList& links);
LTAttributedString absStrNoLineWithAgreementArr(const QString& receiver, const QStringList& links, const std::optional<QFont>& font);
LTAttributedString absStrNoLineWithAgreementArr(const QString& receiver, const QStringList& links);
// The ranges of the bracketed parts, brackets included.
QList<LTRange> rangeOfAgreement(const QString& receiver);
// Every occurrence of the sub-text, overlapping ones included; none for an empty sub-text.
QList<LTRange> rangeOfSubString(const QString& receiver, const QString& subText);

// The HTML of a text as the reader of this file gets it; exposed for tests.
QString absHtmlMarkup(const QString& text, const QString& colorText);

} // namespace NSString_LTABStr
