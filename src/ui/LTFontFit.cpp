/*
 * Finds a font size for a text by measuring it at whole sizes from the largest down, and remembers
 * the text and size it settled on. Those two values decide whether the next text is fitted or
 * refused.
 */
#include "ui/LTFontFit.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"

#include <QDebug>

#include <cmath>

QFont LTFontFit::adjustFont(const QString& text, const QFont& current, double height, bool bold)
{
    // Only the text is compared, so refitting the same text after a change of maxW takes a call to
    // resetFont.
    if (text == lastStr) return current;
    // Shorter means fewer characters, not a smaller measured width.
    if (errorStatus && text.size() < lastStr.size()) {
        qDebug().noquote() << QStringLiteral("reset font *********text=%1 _lastStr=%2").arg(text, lastStr);
        return resetFont(text, height, bold);
    }
    const double need = NSString_LTABStr::lt_boundingW(text, height, current);
    if (need > maxW && curfs <= 7) {
        errorStatus = true;
        qDebug().noquote() << QStringLiteral("error font ********* _lastStr=%1").arg(lastStr);
        return current;
    }
    return resetFont(text, height, bold);
}

QFont LTFontFit::resetFont(const QString& text, double height, bool bold)
{
    errorStatus = false;
    // A maxFS of 13.5 starts at 14. Sizes down to 5 are measured; 4 is the floor, taken even if
    // the text is still too wide.
    int size = int(std::ceil(maxFS));
    for (; size > 4; --size)
        if (NSString_LTABStr::lt_boundingW(text, height, NSFont_LT::lt_boldFontSize(size)) <= maxW) break;
    size = std::max(size, 4);
    lastStr = text;
    curfs = size;
    return bold ? NSFont_LT::lt_boldFontSize(size) : NSFont_LT::lt_fontSize(size);
}
