#pragma once
#include <QFont>
#include <QString>

// The font fitting of the kit's fields and labels: the largest size from maxFS down at which a text
// set by the program fits the width. Once the size is down to 7 points and a longer text still does
// not fit, the fitting enters its error state and the text last fitted stays on display until a
// shorter one arrives.
struct LTFontFit {
    double maxFS = 32;
    double curfs = 32;
    bool errorStatus = false;
    QString lastStr;
    double maxW = 0;

    // Returns the font to use after fitting `text` in `current` at `height`; `bold` picks the face
    // the result ends with (the search always measures in bold, which leaves room for the regular face).
    QFont adjustFont(const QString& text, const QFont& current, double height, bool bold);
    QFont resetFont(const QString& text, double height, bool bold);
};
