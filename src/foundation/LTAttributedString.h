#pragma once
#include "foundation/LTRange.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QTextDocument;

// Alignment codes of styled text and of the kit's controls: 0 left, 1 right, 2 centre, 3 justified, 4 natural.
enum LTTextAlignment : int { kTextAlignLeft = 0, kTextAlignRight = 1, kTextAlignCenter = 2, kTextAlignJustified = 3, kTextAlignNatural = 4 };

// Line spacing, alignment and indents of the paragraphs of a range; unset settings keep their defaults.
struct LTParagraphStyle {
    double lineSpacing = 0;
    int alignment = kTextAlignNatural;
    double minimumLineHeight = 0;
    double headIndent = 0;
    double firstLineHeadIndent = 0;
    bool operator==(const LTParagraphStyle&) const = default;
};

// One character that shows an image at `bounds` (origin x, y: y moves it up from the baseline).
struct LTTextAttachment {
    QImage image;
    QRectF bounds;
    bool operator==(const LTTextAttachment& o) const { return image.cacheKey() == o.image.cacheKey() && bounds == o.bounds; }
};

// The attributes a range of styled text can carry; an unset member is absent.
struct LTTextAttributes {
    std::optional<QFont> font;
    std::optional<QColor> foregroundColor;
    std::optional<LTParagraphStyle> paragraphStyle;
    std::optional<int> underlineStyle;
    std::optional<QColor> underlineColor;
    std::optional<int> strikethroughStyle;
    std::optional<QColor> strikethroughColor;
    std::optional<double> baselineOffset;
    std::optional<QString> link;   // the address exactly as given (a parsed URL would lowercase a host)
    std::optional<QColor> strokeColor;
    std::shared_ptr<const LTTextAttachment> attachment;

    enum Key { Font, ForegroundColor, ParagraphStyle, UnderlineStyle, UnderlineColor, StrikethroughStyle,
               StrikethroughColor, BaselineOffset, Link, StrokeColor, Attachment };

    bool isEmpty() const;
    bool has(Key key) const;
    void remove(Key key);
    // Every attribute set in `other` replaces ours; the rest stay.
    void merge(const LTTextAttributes& other);
    bool operator==(const LTTextAttributes& o) const;
};

// How a view shows styled text: what absent attributes mean and how links look.
struct LTTextRenderOptions {
    QFont defaultFont;
    QColor defaultColor = Qt::black;
    int defaultAlignment = kTextAlignNatural;
    // When set, links show in this colour and without underline, whatever their own attributes.
    std::optional<QColor> linkColor;
    bool wrap = true;
};

// A text whose ranges of UTF-16 code units carry attributes (the platform's attributed string).
// A value type; runs cover the whole text and neighbours with equal attributes are joined.
class LTAttributedString {
public:
    LTAttributedString() = default;
    explicit LTAttributedString(const QString& text, const LTTextAttributes& attributes = {});
    // One attachment character.
    static LTAttributedString withAttachment(const LTTextAttachment& attachment);

    const QString& string() const { return m_text; }
    qint64 length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }
    LTRange fullRange() const { return {0, length()}; }

    // Replace: the range carries exactly these attributes.
    void setAttributes(const LTRange& range, const LTTextAttributes& attributes);
    // Add: the attributes set in `attributes` replace those keys only.
    void addAttributes(const LTRange& range, const LTTextAttributes& attributes);
    void removeAttribute(const LTRange& range, LTTextAttributes::Key key);

    LTTextAttributes attributesAt(qint64 index, LTRange* effectiveRange = nullptr) const;
    // Calls fn for every run in order.
    void enumerateRuns(const std::function<void(const LTRange&, const LTTextAttributes&)>& fn) const;

    void append(const LTAttributedString& other);
    void insert(qint64 position, const LTAttributedString& other);
    void replaceCharacters(const LTRange& range, const QString& text);

    bool operator==(const LTAttributedString& o) const;

    // The text as a rich-text document for showing and measuring.
    void writeTo(QTextDocument* document, const LTTextRenderOptions& options) const;
    std::unique_ptr<QTextDocument> toTextDocument(const LTTextRenderOptions& options) const;
    // The styled text of a rich-text document: fonts, colours, underline, strike-through, links and
    // paragraph alignment; blocks joined by line feeds; images are left out.
    static LTAttributedString fromTextDocument(const QTextDocument& document);
    // The size laid out within the limit: lines from the line-fragment origin, the fonts' leading
    // included, lines whose bottom passes the height limit dropped (the first always counts).
    QSizeF boundingSize(const QSizeF& limit) const;
    // Draws the text wrapped in `rect`, top-aligned.
    void draw(QPainter& painter, const QRectF& rect, const LTTextRenderOptions& options) const;
    // The same in two steps, for text drawn again and again: laid out once for a width, then drawn
    // in a rectangle of that width.
    std::unique_ptr<QTextDocument> layoutFor(double width, const LTTextRenderOptions& options) const;
    static void drawLaidOut(QPainter& painter, QTextDocument& document, const QRectF& rect);

    // The font of text that carries none.
    static QFont defaultFont();

private:
    struct Run {
        qint64 length;
        LTTextAttributes attributes;
    };
    void splitAt(qint64 position);
    void coalesce();
    LTRange clamp(const LTRange& range) const;
    template <class Fn> void forRunsIn(const LTRange& range, Fn&& fn);

    QString m_text;
    QList<Run> m_runs;
};
