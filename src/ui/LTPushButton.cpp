/*
 * Lays out, draws and measures a button with an image and a plain or styled title, and sends its
 * action on a click. The base class's text() holds the plain characters of both kinds of title,
 * while m_attributedTitle decides which way they are measured and drawn. layoutContent() is the
 * one source of geometry for painting and for imageRect() and titleRect(). The title's size, the
 * shortened plain text and the laid-out styled text are cached, so a setter that changes the title
 * must drop what depends on it.
 */
#include "ui/LTPushButton.h"

#include "foundation/NSFont_LT.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kImageTitleGap = 3;

// The width of the widest line a laid-out title takes.
double lineWidth(QTextDocument& doc)
{
    // Asked for its effect, not its value: it makes the document lay itself out, so that the
    // blocks have lines to measure.
    doc.documentLayout()->documentSize();
    double w = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (const QTextLayout* layout = block.layout())
            for (int i = 0; i < layout->lineCount(); ++i) w = std::max(w, double(layout->lineAt(i).naturalTextWidth()));
    return w;
}

// The one-line title laid out for `width`: whole where it fits, else its longest start that fits
// with an ellipsis after it.
std::unique_ptr<QTextDocument> layoutCutAtTail(const LTAttributedString& title, double width, const LTTextRenderOptions& o)
{
    auto whole = title.layoutFor(width, o);
    // Half a point of slack keeps rounding from cutting a title that fits.
    if (lineWidth(*whole) <= width + 0.5) return whole;
    const auto cutAt = [&](qint64 n) {
        const QString& text = title.string();
        while (n > 0 && (text.at(n - 1).isSpace() || text.at(n - 1).isHighSurrogate())) --n;
        LTAttributedString cut = title;
        cut.replaceCharacters({n, title.length() - n}, QString(QChar(0x2026)));
        return cut.layoutFor(width, o);
    };
    // Binary search for the most characters that fit. The full length has already failed, so hi
    // starts one below it. Rounding mid up makes the loop end when lo and hi are neighbours; for 8
    // characters the first try is (0 + 7 + 1) / 2 = 4. If nothing fits, lo stays 0 and the
    // ellipsis alone is returned.
    qint64 lo = 0, hi = title.length() - 1;
    while (lo < hi) {
        const qint64 mid = (lo + hi + 1) / 2;
        if (lineWidth(*cutAt(mid)) <= width + 0.5) lo = mid;
        else hi = mid - 1;
    }
    return cutAt(lo);
}
} // namespace

LTPushButton::LTPushButton(QWidget* parent) : QAbstractButton(parent)
{
    setFont(NSFont_LT::lt_fontSize(13));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QAbstractButton::clicked, this, [this] { sendAction(); });
}

LTPushButton::~LTPushButton() = default;

void LTPushButton::setTitle(const QString& title)
{
    // Without a styled title, measuring and painting take the plain path with the button's font.
    m_attributedTitle.reset();
    m_titleDoc.reset();
    setText(title);
    m_titleSizeValid = false;
    update();
}

void LTPushButton::setAttributedTitle(const LTAttributedString& title)
{
    m_attributedTitle = title;
    m_titleDoc.reset();
    setText(title.string());
    // Needed even when the characters stay the same, since new styling can change the size and
    // titleSize() compares only the text.
    m_titleSizeValid = false;
    update();
}

void LTPushButton::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void LTPushButton::setImagePosition(int position)
{
    m_imagePosition = position;
    update();
}

void LTPushButton::setAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void LTPushButton::setLineBreakMode(int mode)
{
    m_lineBreak = mode;
    update();
}

void LTPushButton::setContentTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void LTPushButton::setTarget(QObject* target)
{
    m_target = target;
    // A guarded pointer reads null both when no target was given and when the target has been
    // destroyed. This flag tells them apart: without a target the action still runs, with a
    // destroyed one it is dropped.
    m_hasTarget = target != nullptr;
}

void LTPushButton::sendAction()
{
    if (!m_action || (m_hasTarget && !m_target)) return;
    m_action(this);
}

void LTPushButton::changeEvent(QEvent* event)
{
    // The cached size was measured with the old font.
    if (event->type() == QEvent::FontChange) m_titleSizeValid = false;
    QAbstractButton::changeEvent(event);
}

QSizeF LTPushButton::titleSize() const
{
    // Comparing the text also catches a title changed through the base class's setText(), which
    // does not clear the flag.
    if (!m_titleSizeValid || m_titleSizeText != text()) {
        m_titleSizeText = text();
        if (text().isEmpty())
            m_titleSize = {};
        else if (m_attributedTitle)
            m_titleSize = m_attributedTitle->boundingSize(QSizeF(1.0e7, 1.0e7));
        else
            m_titleSize = QSizeF(QFontMetricsF(font()).horizontalAdvance(text()), QFontMetricsF(font()).height());
        m_titleSizeValid = true;
    }
    return m_titleSize;
}

// Works in coordinates that start inside the margins and shifts both results at the end. In a 100
// by 20 button, a 16 by 16 image and a 40 by 14 title form a group 16 + 3 + 40 = 59 wide. Centred,
// it starts at 20.5: with ImageLeft the title starts at 39.5, with ImageRight the title comes
// first and the image starts at 63.5. A part that is not shown yields a null rectangle.
void LTPushButton::layoutContent(QRectF* imageOut, QRectF* titleOut) const
{
    // Inside the contents margins (none unless an owner keeps room clear, as for a badge).
    const QMargins m = contentsMargins();
    const QRectF bounds(0, 0, std::max(0, width() - m.left() - m.right()), std::max(0, height() - m.top() - m.bottom()));
    const bool hasImage = !m_image.isNull() && m_imagePosition != NoImage;
    // ImageOnly is the initial position, so once an image is set the title stays out until another
    // position is chosen.
    const bool hasTitle = !text().isEmpty() && !(hasImage && m_imagePosition == ImageOnly);
    QSizeF imageSize = hasImage ? m_image.deviceIndependentSize() : QSizeF();
    // Larger images shrink with their aspect kept; smaller ones are not enlarged.
    if (imageSize.width() > bounds.width() || imageSize.height() > bounds.height())
        imageSize = imageSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    const QSizeF t = hasTitle ? titleSize() : QSizeF();
    const bool sideBySide = hasImage && hasTitle && (m_imagePosition == ImageLeft || m_imagePosition == ImageRight);
    const double gap = sideBySide ? kImageTitleGap : 0;
    // The title gives way, not the image: beside a 16-wide image in 100 points it gets at most 81,
    // and never less than 0.
    const double titleWidth = std::max(0.0, std::min(t.width(), bounds.width() - (sideBySide ? imageSize.width() + gap : 0)));
    const double groupWidth = sideBySide ? imageSize.width() + gap + titleWidth : hasTitle ? titleWidth : imageSize.width();
    double x = 0;
    // An image without a title is centred whatever the alignment.
    if (!hasTitle || m_alignment == kTextAlignCenter) x = (bounds.width() - groupWidth) / 2;
    else if (m_alignment == kTextAlignRight) x = bounds.width() - groupWidth;
    QRectF image, title;
    if (hasImage) {
        double ix = x;
        if (sideBySide && m_imagePosition == ImageRight) ix = x + titleWidth + gap;
        else if (!sideBySide) ix = (bounds.width() - imageSize.width()) / 2;
        image = QRectF(ix, (bounds.height() - imageSize.height()) / 2, imageSize.width(), imageSize.height());
    }
    if (hasTitle) {
        const double tx = sideBySide && m_imagePosition == ImageLeft ? x + imageSize.width() + gap : x;
        title = QRectF(tx, (bounds.height() - t.height()) / 2, titleWidth, t.height());
    }
    if (imageOut) *imageOut = image.translated(m.left(), m.top());
    if (titleOut) *titleOut = title.translated(m.left(), m.top());
}

QRectF LTPushButton::imageRect() const
{
    QRectF r;
    layoutContent(&r, nullptr);
    return r;
}

QRectF LTPushButton::titleRect() const
{
    QRectF r;
    layoutContent(nullptr, &r);
    return r;
}

double LTPushButton::fitTitle(const QFont& base, double width, double padding)
{
    // Set the title first, as the current text is what gets fitted. With width 80 and padding 6
    // the text has 68; if the chosen font still needs 75.2, the result is 76 + 12 = 88.
    const QFont fitted = NSFont_LT::steppedToFit(base, text(), width - 2 * padding);
    setFont(fitted);
    return std::max(width, std::ceil(QFontMetricsF(fitted).horizontalAdvance(text())) + 2 * padding);
}

QSize LTPushButton::sizeHint() const
{
    const QSizeF t = text().isEmpty() ? QSizeF() : titleSize();
    const QSizeF i = m_image.isNull() ? QSizeF() : m_image.deviceIndependentSize();
    // Counts image and title side by side whatever the image position: a 40 by 14 title and a 16
    // by 16 image give 67 by 20.
    return QSize(int(std::ceil(t.width() + i.width() + (t.isEmpty() || i.isEmpty() ? 0 : kImageTitleGap))) + 8,
                 int(std::ceil(std::max(t.height(), i.height()))) + 4);
}

void LTPushButton::paintEvent(QPaintEvent*)
{
    QRectF imageRect, titleRect;
    layoutContent(&imageRect, &titleRect);
    QPainter p(this);
    // Disabled takes precedence over pressed, and the opacity covers image and title alike.
    if (!isEnabled()) p.setOpacity(0.5);
    else if (isDown()) p.setOpacity(0.7);
    if (!imageRect.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(imageRect, m_image);
    }
    if (titleRect.isNull()) return;
    const QColor colour = m_tint.isValid() ? m_tint : palette().color(QPalette::ButtonText);
    if (m_attributedTitle) {
        LTTextRenderOptions o;
        o.defaultFont = font();
        o.defaultColor = colour;
        o.wrap = false;
        p.setClipRect(QRectF(0, 0, width(), height()));
        if (m_attributedTitle->isEmpty()) return;
        // Laid out again only when the title, its width, the font or the colour changed.
        if (!m_titleDoc || m_titleDocWidth != titleRect.width() || m_titleDocFont != o.defaultFont || m_titleDocColour != colour) {
            // Only tail truncation shortens a styled title; with the other modes it is laid out
            // whole and the clip set above bounds it.
            m_titleDoc = m_lineBreak == LineBreakTruncatingTail ? layoutCutAtTail(*m_attributedTitle, titleRect.width(), o)
                                                                : m_attributedTitle->layoutFor(titleRect.width(), o);
            m_titleDocWidth = titleRect.width();
            m_titleDocFont = o.defaultFont;
            m_titleDocColour = colour;
        }
        LTAttributedString::drawLaidOut(p, *m_titleDoc, titleRect);
        return;
    }
    // Clipping keeps this value, so the whole text is then handed to the drawing call.
    Qt::TextElideMode mode = Qt::ElideNone;
    if (m_lineBreak == LineBreakTruncatingTail) mode = Qt::ElideRight;
    else if (m_lineBreak == LineBreakTruncatingMiddle) mode = Qt::ElideMiddle;
    else if (m_lineBreak == LineBreakTruncatingHead) mode = Qt::ElideLeft;
    // Cut again only when the title, the room, the cut or the font changed.
    if (text() != m_cutFor || titleRect.width() != m_cutWidth || int(mode) != m_cutMode || font() != m_cutFont) {
        m_cutFor = text();
        m_cutWidth = titleRect.width();
        m_cutMode = int(mode);
        m_cutFont = font();
        // The title's room is often exactly its measured width, so the half point stops rounding
        // from shortening a title that fits.
        m_cut = mode == Qt::ElideNone ? text() : QFontMetricsF(font()).elidedText(text(), mode, titleRect.width() + 0.5);
    }
    p.setFont(font());
    p.setPen(colour);
    // Drawn from the left because the rectangle already reflects the button's alignment; the extra
    // point on the right leaves room for rounding.
    m_titleLine.draw(p, titleRect.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_cut);
}
