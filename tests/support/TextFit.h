#pragma once
// Helpers of the layout tests: the language whose text of a key runs widest, and whether a text
// shown in a box of fixed width is whole or cut with an ellipsis that its tooltip makes good.
#include "foundation/WQLanguage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace TextFit {

// The codes of every language the client ships.
inline const QStringList& languages()
{
    static const QStringList codes{"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"};
    return codes;
}

// The language code ("de-DE" ...) in which the key's text, filled with `values`, is widest in `font`.
inline QString widestLanguage(const QString& key, const QStringList& values, const QFont& font)
{
    const QString before = WQLanguage::curLanguage();
    QString widest;
    double widestW = -1;
    for (const QString& code : languages()) {
        WQLanguage::setLanguage(code);
        const double w = QFontMetricsF(font).horizontalAdvance(WQLanguage::localizedStr(key, values));
        if (w > widestW) { widestW = w; widest = code; }
    }
    WQLanguage::setLanguage(before);
    return widest;
}

// Empty when `shown` is `full` and fits `width`, or is `full` cut with "…" and `toolTip` holds
// `full`; otherwise what is wrong.
inline QString wholeOrCutWithTip(const QString& full, const QString& shown, const QString& toolTip, const QFont& font, double width)
{
    const double w = QFontMetricsF(font).horizontalAdvance(shown);
    if (w > width + 0.5) return QStringLiteral("\"%1\" is %2 wide in a box of %3").arg(shown).arg(w).arg(width);
    if (shown == full) return QString();
    if (!shown.endsWith(QChar(0x2026))) return QStringLiteral("\"%1\" is cut without an ellipsis").arg(shown);
    if (!full.startsWith(shown.chopped(1))) return QStringLiteral("\"%1\" is not the start of \"%2\"").arg(shown, full);
    if (toolTip != full) return QStringLiteral("\"%1\" is cut and its tooltip is \"%2\"").arg(shown, toolTip);
    return QString();
}

} // namespace TextFit
