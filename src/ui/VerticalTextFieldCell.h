#pragma once
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Where a field or label draws and edits its text: vertically centred, inside left and right margins.
// The owner keeps `title` and `font` equal to its own.
class VerticalTextFieldCell {
public:
    double leftMar = 0;
    double rightMar = 0;
    bool adjustsFontSizeToFitWidth = false;  // stored only
    QString title;
    QFont font;

    // Centred on the title's height at the rectangle's width (0 when the text is taller).
    QRectF adjustedFrameToVerticallyCenterText(const QRectF& rect) const;
    // Centred on textFrame's height, without the lower bound; used for drawing.
    QRectF adjustedFrameToVerticallyCenterText(const QRectF& rect, const QSizeF& textFrame) const;
    // The text size adjustedFrameToVerticallyCenterText(rect, size) is drawn with: the text laid out
    // at the view's width, rounded up, plus 2.
    QSizeF drawingTextSize(const QString& text, const QFont& viewFont, double viewWidth) const;
    // The bounds cut to one line of the font, centred.
    QRectF drawingRectForBounds(const QRectF& bounds) const;

    // Light grey by day, Blue_Title at night.
    static QColor controlAccentColor();
};

// The centring cell of LTTextField: the font's height centred, 2 points in from each side.
class AdjustedVTextFieldCell {
public:
    QFont font;
    bool hasFont = true;
    QRectF adjustedFrameToVerticallyCenterText(const QRectF& rect) const;
    QRectF drawingRectForBounds(const QRectF& bounds) const;
};

// A centring by ascender and descender; nothing uses it at present.
class LTTextFieldCell {
public:
    QFont font;
    QRectF adjustedFrameToVerticallyCenterText(const QRectF& rect) const;
};
