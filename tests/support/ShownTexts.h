#pragma once
// What the visible widgets of the open windows show as text: the texts they hold (labels, our
// buttons' titles, read-only fields, placeholders of empty fields) and every text their own
// painting draws, caught by painting each window onto a device that keeps the drawn text items
// of each widget. Web pages are left out: their texts are the server's.
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsEffect>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTransform>
#include <QWidget>

#include <cmath>
#include <vector>

namespace ShownTexts {

// One widget's texts: what it holds, and what it draws in the order it draws them.
struct WidgetTexts {
    QWidget* widget = nullptr;
    QStringList held;
    QStringList drawn;
};

namespace detail {

// Keeps each drawn text item with where it lands, and reads consecutive items back as the texts
// they were drawn from: pieces of one line side by side, and lines of one wrapped text each one
// line further down in the same font.
class TextEngine final : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform) m_transform = s.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty() || !m_widget) return;
        QStringList& texts = m_texts[m_widget];
        const QPointF at = m_transform.map(p);
        const double lineH = item.ascent() + item.descent();
        if (m_hasLast && !texts.isEmpty()) {
            const bool sameLine = std::abs(at.y() - m_last.y()) < 0.5 && std::abs(at.x() - m_lastEnd) < 2;
            const double down = at.y() - m_last.y();
            const bool nextLine = item.font() == m_lastFont && down > 0.7 * lineH && down < 1.6 * lineH;
            if (sameLine) texts.last() += text;
            else if (nextLine) texts.last() += u' ' + text;
            else texts.append(text);
        } else {
            texts.append(text);
        }
        m_hasLast = true;
        m_last = at;
        m_lastEnd = at.x() + item.width();
        m_lastFont = item.font();
    }
    // The widget whose painting runs now: what is drawn from here on is its.
    void setWidget(QWidget* w)
    {
        m_widget = w;
        m_hasLast = false;
    }
    QStringList textsOf(QWidget* w) const { return m_texts.value(w); }
    Type type() const override { return QPaintEngine::User; }

private:
    QHash<QWidget*, QStringList> m_texts;
    QWidget* m_widget = nullptr;
    QTransform m_transform;
    bool m_hasLast = false;
    QPointF m_last;
    double m_lastEnd = 0;
    QFont m_lastFont;
};

// A paint device of a widget's size and resolution that keeps the text its painting draws.
class TextDevice final : public QPaintDevice {
public:
    explicit TextDevice(const QWidget* w) : m_size(w->size()), m_dpiX(w->logicalDpiX()), m_dpiY(w->logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    TextEngine& engine() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / (10 * m_dpiX);
        case PdmHeightMM: return m_size.height() * 254 / (10 * m_dpiY);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_dpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    QSize m_size;
    int m_dpiX, m_dpiY;
    mutable TextEngine m_engine;
};

inline bool isWebView(const QWidget* w)
{
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
        if (QByteArray(m->className()).startsWith("QWebEngine") || QByteArray(m->className()).startsWith("QtWebEngine")) return true;
    return false;
}

inline QString plain(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

inline QStringList heldTexts(QWidget* w)
{
    QStringList out;
    if (auto* l = qobject_cast<QLabel*>(w)) out << plain(l->text(), l->textFormat());
    if (auto* b = qobject_cast<LTPushButton*>(w)) {
        out << b->title();
        if (b->attributedTitle()) out << b->attributedTitle()->string();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        out << b->text();
    }
    if (auto* l = qobject_cast<WQLabel*>(w)) {
        out << l->text();
        if (l->attributedStringValue()) out << l->attributedStringValue()->string();
    }
    if (auto* l = qobject_cast<WQLabel2*>(w)) out << l->text();
    if (auto* f = qobject_cast<QLineEdit*>(w)) {
        if (f->text().isEmpty()) out << f->placeholderText();
        else if (f->isReadOnly()) out << f->text();
    }
    out.removeIf([](const QString& t) { return t.trimmed().isEmpty(); });
    return out;
}

// Tells the engine whose paint event runs, as the window paints its children one by one.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(TextEngine& engine) : m_engine(engine) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) m_engine.setWidget(static_cast<QWidget*>(watched));
        return false;
    }

private:
    TextEngine& m_engine;
};

inline void walk(QWidget* w, const TextEngine& drawn, std::vector<WidgetTexts>& out)
{
    if (!w->isVisible() || isWebView(w)) return;
    WidgetTexts t{w, heldTexts(w), drawn.textsOf(w)};
    if (!t.held.isEmpty() || !t.drawn.isEmpty()) out.push_back(std::move(t));
    for (QObject* c : w->children())
        if (auto* cw = qobject_cast<QWidget*>(c); cw && !cw->isWindow()) walk(cw, drawn, out);
}

// Paints the window once with its children onto the text device. An effect paints its widget
// into a picture of its own first, so effects are off meanwhile and the text reaches the device.
inline void readWindow(QWidget* top, std::vector<WidgetTexts>& out)
{
    QList<QGraphicsEffect*> effects;
    for (QWidget* w : top->findChildren<QWidget*>())
        if (QGraphicsEffect* e = w->graphicsEffect(); e && e->isEnabled()) effects << e;
    if (QGraphicsEffect* e = top->graphicsEffect(); e && e->isEnabled()) effects << e;
    for (QGraphicsEffect* e : effects) e->setEnabled(false);
    TextDevice device(top);
    {
        PaintWatch watch(device.engine());
        top->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    for (QGraphicsEffect* e : effects) e->setEnabled(true);
    walk(top, device.engine(), out);
}

} // namespace detail

// The texts of every visible widget of every open window.
inline std::vector<WidgetTexts> ofOpenWindows()
{
    std::vector<WidgetTexts> out;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) detail::readWindow(top, out);
    return out;
}

// What the visible widgets of `root` (itself included) hold and draw, in the open windows.
inline QStringList within(const QWidget* root)
{
    QStringList texts;
    for (const WidgetTexts& shown : ofOpenWindows())
        if (shown.widget && shown.widget->isVisible() && (shown.widget == root || root->isAncestorOf(shown.widget)))
            texts << shown.drawn << shown.held;
    return texts;
}

// The chain of classes and object names from the window down to the widget, for a failure message.
inline QString pathOf(const QWidget* w)
{
    QStringList parts;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        QString part = QString::fromLatin1(p->metaObject()->className());
        if (!p->objectName().isEmpty()) part += u'#' + p->objectName();
        parts.prepend(part);
    }
    return parts.join(QStringLiteral(" > "));
}

// The texts of one language that no text of a second language equals: a widget that shows one
// of them after a switch to the second language was not re-titled. Values with inserted parts
// ("&value&", "{0}") match as patterns whose parts are filled by one or two numbers or codes
// ("12.5", "$100", "EURUSD"), so a server's wording ("Welcome voucher") is not taken for one.
// Texts the server sent are shown as they came and are let through.
class StaleTexts {
public:
    StaleTexts(const QString& fromFolder, const QString& toFolder)
    {
        const QHash<QString, QString> from = Resources::stringTable(fromFolder);
        const QHash<QString, QString> to = Resources::stringTable(toFolder);
        QSet<QString> toValues;
        for (auto it = to.cbegin(); it != to.cend(); ++it) toValues.insert(squeezed(it.value()));
        static const QRegularExpression placeholder(QStringLiteral("&value\\d*&|\\{\\d\\}"));
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        for (auto it = from.cbegin(); it != from.cend(); ++it) {
            const QString value = it.value().simplified();
            if (value.isEmpty() || toValues.contains(squeezed(value))) continue;
            if (to.value(it.key()).isEmpty()) continue;  // no text of the second language to show instead
            if (!value.contains(placeholder)) {
                m_plain.insert(squeezed(value), it.key());
                continue;
            }
            // A pattern only when its own words are long enough to tell it from a server's text.
            if (QString(value).remove(placeholder).count(letter) < 4) continue;
            QString pattern;
            qsizetype at = 0;
            for (auto m = placeholder.globalMatch(value); m.hasNext();) {
                const auto hit = m.next();
                pattern += QRegularExpression::escape(value.mid(at, hit.capturedStart() - at)) + kValue;
                at = hit.capturedEnd();
            }
            pattern += QRegularExpression::escape(value.mid(at));
            QString longest;
            for (const QString& piece : value.split(placeholder))
                if (piece.size() > longest.size()) longest = piece;
            m_patterns.push_back({QRegularExpression(QRegularExpression::anchoredPattern(pattern)), it.key(), longest});
        }
    }

    // A text the server sent: shown as it came, whatever the language.
    void allow(const QString& text) { m_allowed.insert(squeezed(text)); }

    // The key whose text of the first language `shown` is, or empty.
    QString keyOf(const QString& shown) const
    {
        const QString squeezedShown = squeezed(shown);
        if (m_allowed.contains(squeezedShown)) return QString();
        if (auto it = m_plain.constFind(squeezedShown); it != m_plain.cend()) return it.value();
        const QString s = shown.simplified();
        for (const auto& p : m_patterns)
            if (s.contains(p.words) && p.re.match(s).hasMatch()) return p.key;
        return QString();
    }

    // Every stale text a widget holds or draws, as "text (key)".
    QStringList staleIn(const WidgetTexts& t) const
    {
        QStringList found;
        for (const QStringList* texts : {&t.held, &t.drawn})
            for (const QString& text : *texts) {
                const QString key = keyOf(text);
                const QString entry = QStringLiteral("\"%1\" (%2)").arg(text.simplified(), key);
                if (!key.isEmpty() && !found.contains(entry)) found << entry;
            }
        return found;
    }

    bool isEmpty() const { return m_plain.isEmpty(); }

private:
    // Spaces carry no meaning for a whole text: one wrapped over lines is read back with a space
    // at each line's end, where its table text may have had none.
    static QString squeezed(const QString& text)
    {
        QString s;
        s.reserve(text.size());
        for (QChar ch : text)
            if (!ch.isSpace()) s.append(ch);
        return s;
    }

    static inline const QString kValue = QStringLiteral("(?:\\S*\\d\\S*|[\\p{Lu}\\d._/|-]{2,})(?: (?:\\S*\\d\\S*|[\\p{Lu}\\d._/|-]{2,}))?");

    struct Pattern {
        QRegularExpression re;
        QString key;
        QString words;  // its longest piece between the inserted parts, looked for first
    };
    QHash<QString, QString> m_plain;
    std::vector<Pattern> m_patterns;
    QSet<QString> m_allowed;
};

// The count a tab title drawn under `root` carries after its name, as in "Price alerts(2)"; -1 when
// no title with that name and a count is drawn.
inline qint64 countAfter(const QWidget* root, const QString& name)
{
    static const QRegularExpression counted(QStringLiteral("\\((\\d+)\\)\\s*$"));
    for (const QString& t : within(root))
        if (t.contains(name))
            if (const auto m = counted.match(t); m.hasMatch()) return m.captured(1).toLongLong();
    return -1;
}

} // namespace ShownTexts
