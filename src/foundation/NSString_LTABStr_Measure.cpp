#include "foundation/NSString_LTABStr.h"

#include "foundation/NSFont_LT.h"
#include "platform/Scheduler.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {
// Widths beyond this count as unlimited.
constexpr qreal kUnlimited = 1.0e7;

struct Layout {
    qreal width = 0;
    qreal height = 0;
};

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }

// The pieces between line and paragraph breaks, empty ones kept; a text without one is one piece.
QStringList paragraphsOf(const QString& text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i))) continue;
        out.append(text.sliced(start, i - start));
        start = i + 1;
    }
    out.append(start == 0 ? text : text.sliced(start));
    return out;
}

// The text broken into lines at `maxWidth` (words first, then anywhere) and at its line breaks.
// Lines whose bottom passes `maxHeight` are dropped, but the first line always counts. A line whose
// glyphs come from a taller font than the text's own (Chinese characters in a Latin font are drawn
// from a fallback font) is as high as the drawing makes it, so the text measured is the text drawn.
Layout layOut(const QString& text, const QFont& font, qreal maxWidth, qreal maxHeight, bool withLeading, qreal lineGap)
{
    Layout out;
    if (text.isEmpty()) return out;
    const QFontMetricsF fm(font);
    const qreal lineHeight = withLeading ? fm.lineSpacing() : fm.height();
    const qreal extra = lineHeight - fm.height();
    const qreal width = std::min(maxWidth, kUnlimited);

    QString normalised = text;
    if (normalised.contains(u'\r')) normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragraphs = paragraphsOf(normalised);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const qreal glyphs = line.ascent() + line.descent();
            const qreal h = glyphs > fm.height() + 0.01 ? std::ceil(glyphs) + extra : lineHeight;
            const qreal bottom = out.height + (lines > 0 ? lineGap : 0) + h;
            if (lines > 0 && bottom > maxHeight) break;
            out.width = std::max(out.width, line.naturalTextWidth());
            out.height = bottom;
            ++lines;
        }
        layout.endLayout();
    }
    return out;
}
// Widths of texts in fonts measured on the main thread. Emptied when full: most texts measured
// again are captions and the figures of the moment.
class Advances {
public:
    qreal of(const QString& text, const QFont& font)
    {
        const Key key{font, text};
        if (const auto it = m_widths.constFind(key); it != m_widths.cend()) return it.value();
        const qreal w = QFontMetricsF(font).horizontalAdvance(text);
        if (m_widths.size() >= kCapacity) m_widths.clear();
        m_widths.insert(key, w);
        return w;
    }

private:
    static constexpr qsizetype kCapacity = 4096;
    struct Key {
        QFont font;
        QString text;
        bool operator==(const Key& o) const { return text == o.text && font == o.font; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.text, k.font); }
    QHash<Key, qreal> m_widths;
};
} // namespace

namespace NSString_LTABStr {

qreal lt_advance(const QString& receiver, const QFont& font)
{
    if (!MainQueue::isMainThread()) return QFontMetricsF(font).horizontalAdvance(receiver);
    // Kept for the life of the process: fonts must not outlive the font system at exit.
    static auto* advances = new Advances;
    return advances->of(receiver, font);
}

QSizeF lt_boundingSize(const QString& receiver, const QSizeF& limit, const std::optional<QFont>& font)
{
    if (!font) return {};
    const Layout l = layOut(receiver, *font, limit.width(), limit.height(), true, 0);
    return {l.width, l.height};
}

qreal lt_boundingH(const QString& receiver, qreal width, const std::optional<QFont>& font)
{
    if (!font) return 0;
    return std::ceil(lt_boundingSize(receiver, QSizeF(width, kUnlimited), font).height());
}

qreal lt_boundingW(const QString& receiver, qreal height, const std::optional<QFont>& font)
{
    if (!font) return 0;
    return std::ceil(lt_boundingSize(receiver, QSizeF(kUnlimited, height), font).width());
}

qreal lt_autoFitW(const QString& receiver, qreal size)
{
    return std::ceil(lt_boundingW(receiver, size, NSFont_LT::lt_fontSize(size)));
}

qreal wq_labwidthWithFont(const QString& receiver, const std::optional<QFont>& font, qreal maxW)
{
    if (!font) return 0;
    return layOut(receiver, *font, maxW, kUnlimited, false, 0).width;
}

qreal wq_labheightWidth(const QString& receiver, qreal width, const std::optional<QFont>& font)
{
    return wq_labheightWidth(receiver, width, font, 0);
}

qreal wq_labheightWidth(const QString& receiver, qreal width, const std::optional<QFont>& font, qreal lineSpc)
{
    if (!font) return 0;
    return layOut(receiver, *font, width, kUnlimited, false, lineSpc).height;
}

} // namespace NSString_LTABStr
