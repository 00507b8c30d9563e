/*
 * Keeps a text together with attribute runs that cover it by length, and converts it to and from a
 * QTextDocument for measuring and painting. Edits on a range split runs at its ends, change those
 * between and then join equal neighbours; the text and the run lengths have to change together.
 * Output goes through writeTo, which opens a block per paragraph and inserts each stretch with a
 * format built from its run. Attachments travel as one placeholder character whose format carries
 * the image and bounds to a shared drawing handler. Measuring and drawing build a fresh document,
 * give it a width and then read or paint its lines.
 */
#include "foundation/LTAttributedString.h"

#include "foundation/NSFont_LT.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>

#include <algorithm>
#include <cmath>

namespace {
// writeTo puts this type on the attachment character's format and registers the handler under the
// same number; the layout matches the two to find who draws the character.
constexpr int kAttachmentType = QTextFormat::UserObject + 17;
constexpr int kAttachmentImage = QTextFormat::UserProperty + 17;
constexpr int kAttachmentBounds = QTextFormat::UserProperty + 18;
// A width limit this large, or one of zero or less, counts as no limit in boundingSize.
constexpr qreal kUnlimited = 1.0e7;
constexpr QChar kAttachmentChar = QChar::ObjectReplacementCharacter;

// Draws attachment characters: the image at its bounds' size, moved up by the bounds' y.
class AttachmentHandler final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The layout reserves the bounds' size on the line, so the image's own pixel size plays no
    // part; drawObject scales the image into that space.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        return format.property(kAttachmentBounds).toRectF().size();
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        const QImage image = format.property(kAttachmentImage).value<QImage>();
        const QRectF bounds = format.property(kAttachmentBounds).toRectF();
        if (image.isNull()) return;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter's y grows downward, so subtracting makes a positive bounds y lift the image:
        // y = -3 draws it 3 lower. Only the drawing moves; the space reserved in the line stays
        // where it was.
        painter->drawImage(QRectF(rect.x() + bounds.x(), rect.y() - bounds.y(), rect.width(), rect.height()), image);
        painter->restore();
    }
};

// Registering a handler with a layout does not pass ownership, so one instance can serve many
// documents and must outlive them.
AttachmentHandler* attachmentHandler()
{
    static AttachmentHandler* handler = new AttachmentHandler;  // shared by every document, lives to the end
    return handler;
}

// AlignAbsolute keeps left and right literal; without it Qt swaps the two in right-to-left
// paragraphs. A code not listed here falls back to left.
Qt::Alignment qtAlignment(int code)
{
    switch (code) {
    case kTextAlignRight: return Qt::AlignRight | Qt::AlignAbsolute;
    case kTextAlignCenter: return Qt::AlignHCenter;
    case kTextAlignJustified: return Qt::AlignJustify;
    default: return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

// writeTo starts a new block at each of these, so the line separator U+2028 also ends a paragraph
// there and the text after it gets its own block format.
bool isParagraphBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2029) || c == QChar(0x2028); }

QTextBlockFormat blockFormat(const std::optional<LTParagraphStyle>& style, const LTTextRenderOptions& options)
{
    QTextBlockFormat f;
    // A style, once present, decides the alignment even if its other values are zero; the default
    // from the options applies only to paragraphs without a style.
    f.setAlignment(qtAlignment(style ? style->alignment : options.defaultAlignment));
    if (!style) return f;
    // A block format holds a single line height with one type, so the two settings exclude each
    // other and the minimum height wins when both are positive.
    if (style->minimumLineHeight > 0)
        f.setLineHeight(style->minimumLineHeight, QTextBlockFormat::MinimumHeight);
    else if (style->lineSpacing > 0)
        f.setLineHeight(style->lineSpacing, QTextBlockFormat::LineDistanceHeight);
    f.setLeftMargin(style->headIndent);
    // Qt measures the first line's indent from the left margin, not from the edge. A head indent
    // of 20 with a first line at 5 gives -15, a hanging indent.
    f.setTextIndent(style->firstLineHeadIndent - style->headIndent);
    return f;
}

QTextCharFormat charFormat(const LTTextAttributes& a, const LTTextRenderOptions& options)
{
    QTextCharFormat f;
    const QFont font = a.font.value_or(options.defaultFont);
    f.setFont(font, QTextCharFormat::FontPropertiesAll);
    f.setForeground(a.foregroundColor.value_or(options.defaultColor));
    if (a.underlineStyle.value_or(0) != 0) {
        f.setFontUnderline(true);
        if (a.underlineColor) f.setUnderlineColor(*a.underlineColor);
    }
    if (a.strikethroughStyle.value_or(0) != 0) f.setFontStrikeOut(true);
    // Qt takes the offset as a percentage of the font's height, so the distance is converted: 3 in
    // a font 15 high becomes 20. The height check avoids dividing by zero.
    if (a.baselineOffset && *a.baselineOffset != 0) {
        const qreal h = QFontMetricsF(font).height();
        if (h > 0) f.setBaselineOffset(*a.baselineOffset / h * 100.0);
    }
    // This has to come after the colour and underline above, because a link colour in the options
    // overrides both. Without one, the link keeps its run's own look.
    if (a.link) {
        f.setAnchor(true);
        f.setAnchorHref(*a.link);
        if (options.linkColor) {
            f.setForeground(*options.linkColor);
            f.setFontUnderline(false);
        }
    }
    return f;
}
} // namespace

// ---- attributes

bool LTTextAttributes::isEmpty() const
{
    // Tests whether a value is present, not whether it shows: an underline style of 0 still counts
    // as set, although charFormat draws no line for it.
    return !font && !foregroundColor && !paragraphStyle && !underlineStyle && !underlineColor && !strikethroughStyle
        && !strikethroughColor && !baselineOffset && !link && !strokeColor && !attachment;
}

bool LTTextAttributes::has(Key key) const
{
    switch (key) {
    case Font: return font.has_value();
    case ForegroundColor: return foregroundColor.has_value();
    case ParagraphStyle: return paragraphStyle.has_value();
    case UnderlineStyle: return underlineStyle.has_value();
    case UnderlineColor: return underlineColor.has_value();
    case StrikethroughStyle: return strikethroughStyle.has_value();
    case StrikethroughColor: return strikethroughColor.has_value();
    case BaselineOffset: return baselineOffset.has_value();
    case Link: return link.has_value();
    case StrokeColor: return strokeColor.has_value();
    case Attachment: return attachment != nullptr;
    }
    return false;
}

void LTTextAttributes::remove(Key key)
{
    switch (key) {
    case Font: font.reset(); break;
    case ForegroundColor: foregroundColor.reset(); break;
    case ParagraphStyle: paragraphStyle.reset(); break;
    case UnderlineStyle: underlineStyle.reset(); break;
    case UnderlineColor: underlineColor.reset(); break;
    case StrikethroughStyle: strikethroughStyle.reset(); break;
    case StrikethroughColor: strikethroughColor.reset(); break;
    case BaselineOffset: baselineOffset.reset(); break;
    case Link: link.reset(); break;
    case StrokeColor: strokeColor.reset(); break;
    case Attachment: attachment.reset(); break;
    }
}

// Only values present in the argument overwrite, so a merge can never clear anything; remove does
// that. A paragraph style is replaced as a whole, not member by member.
void LTTextAttributes::merge(const LTTextAttributes& o)
{
    if (o.font) font = o.font;
    if (o.foregroundColor) foregroundColor = o.foregroundColor;
    if (o.paragraphStyle) paragraphStyle = o.paragraphStyle;
    if (o.underlineStyle) underlineStyle = o.underlineStyle;
    if (o.underlineColor) underlineColor = o.underlineColor;
    if (o.strikethroughStyle) strikethroughStyle = o.strikethroughStyle;
    if (o.strikethroughColor) strikethroughColor = o.strikethroughColor;
    if (o.baselineOffset) baselineOffset = o.baselineOffset;
    if (o.link) link = o.link;
    if (o.strokeColor) strokeColor = o.strokeColor;
    if (o.attachment) attachment = o.attachment;
}

bool LTTextAttributes::operator==(const LTTextAttributes& o) const
{
    // Attachments are compared by pointer first and then by content, so two separately created but
    // equal ones match and do not keep runs apart.
    const bool sameAttachment = attachment == o.attachment || (attachment && o.attachment && *attachment == *o.attachment);
    return font == o.font && foregroundColor == o.foregroundColor && paragraphStyle == o.paragraphStyle
        && underlineStyle == o.underlineStyle && underlineColor == o.underlineColor
        && strikethroughStyle == o.strikethroughStyle && strikethroughColor == o.strikethroughColor
        && baselineOffset == o.baselineOffset && link == o.link && strokeColor == o.strokeColor && sameAttachment;
}

// ---- the string

LTAttributedString::LTAttributedString(const QString& text, const LTTextAttributes& attributes) : m_text(text)
{
    // An empty text gets no run, which keeps the run lengths adding up to the text's length
    // without runs of length zero.
    if (!m_text.isEmpty()) m_runs.append({m_text.size(), attributes});
}

LTAttributedString LTAttributedString::withAttachment(const LTTextAttachment& attachment)
{
    LTTextAttributes a;
    a.attachment = std::make_shared<const LTTextAttachment>(attachment);
    return LTAttributedString(QString(kAttachmentChar), a);
}

// The end is computed from the location as given, before it is clamped. In a text of 10, location
// -2 with length 5 gives 0 to 3, and location 8 with length 5 gives 8 to 10. A negative length
// counts as zero.
LTRange LTAttributedString::clamp(const LTRange& range) const
{
    const qint64 start = std::clamp<qint64>(range.location, 0, length());
    const qint64 end = std::clamp<qint64>(range.location + std::max<qint64>(0, range.length), start, length());
    return {start, end - start};
}

// Makes the position a run boundary without changing how the text looks: a run of 10 split at 4
// becomes 4 and 6 with the same attributes. A position already on a boundary or outside the text
// changes nothing. Callers join the pieces again with coalesce.
void LTAttributedString::splitAt(qint64 position)
{
    qint64 start = 0;
    for (int i = 0; i < m_runs.size(); ++i) {
        const qint64 end = start + m_runs[i].length;
        if (position > start && position < end) {
            Run tail{end - position, m_runs[i].attributes};
            m_runs[i].length = position - start;
            m_runs.insert(i + 1, tail);
            return;
        }
        if (position <= start) return;
        start = end;
    }
}

// Joins neighbours with equal attributes and drops empty runs. Equality compares run by run, so
// leftover splits would make strings that look alike compare unequal.
void LTAttributedString::coalesce()
{
    QList<Run> out;
    out.reserve(m_runs.size());
    for (const Run& r : m_runs) {
        if (r.length <= 0) continue;
        if (!out.isEmpty() && out.last().attributes == r.attributes)
            out.last().length += r.length;
        else
            out.append(r);
    }
    m_runs = out;
}

// Calls fn with a modifiable reference to the attributes of each run in the range. fn must not
// touch the run list itself, since the loop is walking it.
template <class Fn>
void LTAttributedString::forRunsIn(const LTRange& range, Fn&& fn)
{
    const LTRange r = clamp(range);
    if (r.length == 0) return;
    splitAt(r.location);
    splitAt(r.location + r.length);
    qint64 start = 0;
    for (Run& run : m_runs) {
        // After the two splits no run crosses an edge of the range, so a run is either wholly
        // inside or wholly outside. With one run of 10 and the range 3 to 7, the runs are 3, 4 and
        // 3 long and only the middle one matches.
        if (start >= r.location && start + run.length <= r.location + r.length) fn(run.attributes);
        start += run.length;
    }
    coalesce();
}

void LTAttributedString::setAttributes(const LTRange& range, const LTTextAttributes& attributes)
{
    forRunsIn(range, [&](LTTextAttributes& a) {
        // An attachment is the character itself, not a style, so replacing styles keeps it.
        auto attachment = a.attachment;
        // The assignment overwrites the whole set, which is why the attachment is copied out
        // first. An attachment in the new attributes takes precedence over the old one.
        a = attributes;
        if (!a.attachment) a.attachment = attachment;
    });
}

void LTAttributedString::addAttributes(const LTRange& range, const LTTextAttributes& attributes)
{
    forRunsIn(range, [&](LTTextAttributes& a) { a.merge(attributes); });
}

// Removing the attachment key leaves its placeholder character in the text; writeTo then skips
// that character because the run has no image to show.
void LTAttributedString::removeAttribute(const LTRange& range, LTTextAttributes::Key key)
{
    forRunsIn(range, [&](LTTextAttributes& a) { a.remove(key); });
}

// Walks the runs from the start, so the cost grows with their number. An index below zero or at or
// past the end gives empty attributes and a range at kNotFound, so callers can tell it from an
// unstyled run.
LTTextAttributes LTAttributedString::attributesAt(qint64 index, LTRange* effectiveRange) const
{
    qint64 start = 0;
    for (const Run& r : m_runs) {
        if (index >= start && index < start + r.length) {
            if (effectiveRange) *effectiveRange = {start, r.length};
            return r.attributes;
        }
        start += r.length;
    }
    if (effectiveRange) *effectiveRange = {LTRange::kNotFound, 0};
    return {};
}

// Runs arrive in text order with ranges that follow on from each other. The callback must not edit
// this string, as that would change the list being walked.
void LTAttributedString::enumerateRuns(const std::function<void(const LTRange&, const LTTextAttributes&)>& fn) const
{
    qint64 start = 0;
    for (const Run& r : m_runs) {
        fn({start, r.length}, r.attributes);
        start += r.length;
    }
}

void LTAttributedString::append(const LTAttributedString& other) { insert(length(), other); }

// The inserted part keeps its own attributes and takes nothing from its surroundings;
// replaceCharacters is the one that inherits a style.
void LTAttributedString::insert(qint64 position, const LTAttributedString& other)
{
    const qint64 pos = std::clamp<qint64>(position, 0, length());
    if (other.isEmpty()) return;
    splitAt(pos);
    int index = 0;
    // Finds the run that begins at the position, which the split guarantees to exist unless it is
    // the end. With runs of 4 and 6 and position 4, the loop stops at index 1, between them.
    for (qint64 start = 0; index < m_runs.size() && start < pos; ++index) start += m_runs[index].length;
    for (int k = 0; k < other.m_runs.size(); ++k) m_runs.insert(index + k, other.m_runs[k]);
    m_text.insert(pos, other.m_text);
    coalesce();
}

// The new text takes the style of the first replaced character or, for a pure insertion, of the
// character before it. An insertion at position 0 has neither and gets no attributes.
void LTAttributedString::replaceCharacters(const LTRange& range, const QString& text)
{
    const LTRange r = clamp(range);
    LTTextAttributes attrs;
    if (r.length > 0)
        attrs = attributesAt(r.location);
    else if (r.location > 0)
        attrs = attributesAt(r.location - 1);
    // Without this, text replacing an image or typed after one would carry the image as an
    // attribute of ordinary letters.
    attrs.attachment.reset();
    if (r.length > 0) {
        splitAt(r.location);
        splitAt(r.location + r.length);
        qint64 start = 0;
        QList<Run> kept;
        for (const Run& run : m_runs) {
            // Both ends were split first, so dropping whole runs removes exactly r.length
            // characters, matching the removal from the text below.
            if (!(start >= r.location && start + run.length <= r.location + r.length)) kept.append(run);
            start += run.length;
        }
        m_runs = kept;
        m_text.remove(r.location, r.length);
    }
    insert(r.location, LTAttributedString(text, attrs));
}

bool LTAttributedString::operator==(const LTAttributedString& o) const
{
    if (m_text != o.m_text || m_runs.size() != o.m_runs.size()) return false;
    for (int i = 0; i < m_runs.size(); ++i)
        if (m_runs[i].length != o.m_runs[i].length || !(m_runs[i].attributes == o.m_runs[i].attributes)) return false;
    return true;
}

QFont LTAttributedString::defaultFont() { return NSFont_LT::lt_fontSize(12); }

// Replaces whatever the document held, including its margin, default font and wrap mode; a null
// document is ignored.
void LTAttributedString::writeTo(QTextDocument* document, const LTTextRenderOptions& options) const
{
    if (!document) return;
    document->clear();
    document->setDocumentMargin(0);
    document->setDefaultFont(options.defaultFont);
    QTextOption textOption = document->defaultTextOption();
    textOption.setWrapMode(options.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document->setDefaultTextOption(textOption);
    // Handlers belong to the document's layout object, so this must be done for each document;
    // without it the attachment characters would have nothing to size or draw them.
    document->documentLayout()->registerHandler(kAttachmentType, attachmentHandler());

    QTextCursor cursor(document);
    // Groups the insertions into one edit, so the layout is told of the change once at the end and
    // not after every piece.
    cursor.beginEditBlock();
    bool firstBlock = true;
    qint64 paragraphStart = 0;
    auto startBlock = [&](qint64 at) {
        // A paragraph takes its style from its first character. After a final break there is none,
        // so the index is held to the last character: for "abcd" plus a newline, 5 becomes 4 and
        // the empty last paragraph gets the newline's style.
        const LTTextAttributes a = attributesAt(std::min(at, std::max<qint64>(0, length() - 1)));
        const QTextBlockFormat f = blockFormat(a.paragraphStyle, options);
        // A cleared document already has one empty block. The first paragraph reuses it, since
        // inserting another would leave a blank line at the top.
        if (firstBlock) cursor.setBlockFormat(f); else cursor.insertBlock(f);
        firstBlock = false;
    };
    startBlock(0);
    enumerateRuns([&](const LTRange& run, const LTTextAttributes& a) {
        const QTextCharFormat f = charFormat(a, options);
        qint64 i = run.location;
        const qint64 end = run.location + run.length;
        while (i < end) {
            // Advances j to the next break or placeholder, or to the run's end, so plain text goes
            // in as one piece and only the special characters are handled singly.
            qint64 j = i;
            while (j < end && !isParagraphBreak(m_text.at(j)) && m_text.at(j) != kAttachmentChar) ++j;
            if (j > i) cursor.insertText(m_text.mid(i, j - i), f);
            if (j >= end) break;
            if (m_text.at(j) == kAttachmentChar) {
                if (a.attachment) {
                    QTextCharFormat object = f;
                    object.setObjectType(kAttachmentType);
                    object.setProperty(kAttachmentImage, a.attachment->image);
                    object.setProperty(kAttachmentBounds, a.attachment->bounds);
                    cursor.insertText(QString(kAttachmentChar), object);
                }
            } else {
                // "\r\n" is one break.
                if (m_text.at(j) == u'\r' && j + 1 < length() && m_text.at(j + 1) == u'\n') ++j;
                paragraphStart = j + 1;
                startBlock(paragraphStart);
            }
            i = j + 1;
        }
    });
    cursor.endEditBlock();
}

std::unique_ptr<QTextDocument> LTAttributedString::toTextDocument(const LTTextRenderOptions& options) const
{
    auto doc = std::make_unique<QTextDocument>();
    writeTo(doc.get(), options);
    return doc;
}

// Reads back less than writeTo puts in: images and other objects are skipped, and of the paragraph
// settings only the alignment returns. Blocks are joined with a newline that has no attributes.
LTAttributedString LTAttributedString::fromTextDocument(const QTextDocument& document)
{
    LTAttributedString out;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) out.append(LTAttributedString(QStringLiteral("\n")));
        std::optional<LTParagraphStyle> style;
        const QTextBlockFormat bf = block.blockFormat();
        // Only an alignment set explicitly creates a style; otherwise it stays absent and the
        // default of the later render options can apply.
        if (bf.hasProperty(QTextFormat::BlockAlignment)) {
            LTParagraphStyle p;
            const Qt::Alignment al = bf.alignment();
            p.alignment = al & Qt::AlignHCenter ? kTextAlignCenter
                : al & Qt::AlignRight           ? kTextAlignRight
                : al & Qt::AlignJustify         ? kTextAlignJustified
                                                : kTextAlignLeft;
            style = p;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            if (cf.isImageFormat() || cf.objectType() != QTextFormat::NoObject) continue;
            LTTextAttributes a;
            // The font is recorded only if the fragment sets some part of it, so other text still
            // follows the default font when rendered. Parts the fragment leaves open are filled
            // from the document's default font.
            if (cf.hasProperty(QTextFormat::FontFamilies) || cf.hasProperty(QTextFormat::FontPointSize)
                || cf.hasProperty(QTextFormat::FontPixelSize) || cf.hasProperty(QTextFormat::FontWeight)
                || cf.hasProperty(QTextFormat::FontItalic))
                a.font = cf.font().resolve(base);
            if (cf.hasProperty(QTextFormat::ForegroundBrush)) a.foregroundColor = cf.foreground().color();
            if (cf.fontUnderline()) {
                a.underlineStyle = 1;
                if (cf.hasProperty(QTextFormat::TextUnderlineColor)) a.underlineColor = cf.underlineColor();
            }
            if (cf.fontStrikeOut()) a.strikethroughStyle = 1;
            if (cf.isAnchor() && !cf.anchorHref().isEmpty()) a.link = cf.anchorHref();
            a.paragraphStyle = style;
            QString text = fragment.text();
            // Qt keeps a soft break inside a block as a line separator. As a newline it becomes a
            // paragraph break when the string is written to a document again.
            text.replace(QChar::LineSeparator, u'\n');
            out.append(LTAttributedString(text, a));
        }
    }
    return out;
}

// Measures the lines that fit the limit. The first line counts even if it is taller than the
// limit, so a non-empty string does not measure as nothing. An empty one returns a default QSizeF,
// which Qt treats as invalid rather than 0 by 0.
QSizeF LTAttributedString::boundingSize(const QSizeF& limit) const
{
    if (isEmpty()) return {};
    LTTextRenderOptions options;
    options.defaultFont = defaultFont();
    const bool unlimitedWidth = limit.width() >= kUnlimited || limit.width() <= 0;
    options.wrap = !unlimitedWidth;
    auto doc = toTextDocument(options);
    // A text width of -1 tells Qt to set no fixed width, so lines keep their natural length.
    doc->setTextWidth(unlimitedWidth ? -1 : limit.width());
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    qreal width = 0, height = 0;
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Asking for the rectangle also makes the layout reach this block, so it comes before the
        // block's lines are read.
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* tl = block.layout();
        const qreal indent = block.blockFormat().leftMargin();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const qreal bottom = blockRect.top() + line.y() + line.height();
            if (lines > 0 && bottom > limit.height()) return {width, height};
            // Uses the text's natural width, so a right-aligned or centred line does not report
            // the whole layout width. The first line's indent is added to the margin, so 20 and
            // -15 start it at 5.
            width = std::max(width, indent + (i == 0 ? block.blockFormat().textIndent() : 0) + line.naturalTextWidth());
            height = bottom;
            ++lines;
        }
    }
    return {width, height};
}

void LTAttributedString::draw(QPainter& painter, const QRectF& rect, const LTTextRenderOptions& options) const
{
    if (isEmpty()) return;
    // The temporary document lives until the end of this statement, long enough for the drawing.
    // Callers who paint the same text repeatedly can keep the result of layoutFor and call
    // drawLaidOut themselves.
    drawLaidOut(painter, *layoutFor(rect.width(), options), rect);
}

std::unique_ptr<QTextDocument> LTAttributedString::layoutFor(double width, const LTTextRenderOptions& options) const
{
    auto doc = toTextDocument(options);
    // Without wrapping the lines still align within the rectangle's width.
    doc->setTextWidth(width);
    return doc;
}

// Expects a document already laid out for the rectangle's width, as layoutFor returns it; the
// width is not set again here.
void LTAttributedString::drawLaidOut(QPainter& painter, QTextDocument& document, const QRectF& rect)
{
    painter.save();
    painter.translate(rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext ctx;
    // The layout uses this only to skip what lies outside. It does not clip the painter, so a line
    // partly inside the rectangle can still paint beyond its edge.
    ctx.clip = QRectF(0, 0, rect.width(), rect.height());
    document.documentLayout()->draw(&painter, ctx);
    painter.restore();
}

#include "LTAttributedString.moc"
