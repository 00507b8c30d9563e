#include "ui/WQLabel.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

namespace {
Qt::Alignment horizontal(int code)
{
    switch (code) {
    case kTextAlignRight: return Qt::AlignRight | Qt::AlignAbsolute;
    case kTextAlignCenter: return Qt::AlignHCenter;
    case kTextAlignJustified: return Qt::AlignJustify;
    default: return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}
} // namespace

WQLabel::WQLabel(QWidget* parent) : QWidget(parent)
{
    minH = 14;
    m_fit.maxW = 150;
    configure();
}

WQLabel::WQLabel(const QRectF& frame, QWidget* parent) : QWidget(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    minH = frame.height();
    m_fit.maxW = frame.width();
    configure();
}

WQLabel::~WQLabel() = default;

void WQLabel::configure()
{
    NSView_SaveImg::setLt_bgColor(this, Qt::transparent);
    // Text over the layer's background: a rounded label needs no cut of its drawing.
    NSView_SaveImg::lt_setDrawsInsideCorners(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    m_color = palette().color(QPalette::WindowText);
    customCell.font = font();
    m_metrics.emplace(font());
}

bool WQLabel::isSingleLine(const QString& text) const
{
    // Texts of one line that leave room are the common case (prices, codes): no line layout needed.
    for (QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029)) return false;
    return NSString_LTABStr::lt_advance(text, font()) <= width() - 1;
}

double WQLabel::textHeight(const QString& text) const
{
    if (text.isEmpty()) return 0;
    if (isSingleLine(text)) return std::ceil(m_metrics->lineSpacing());
    return NSString_LTABStr::lt_boundingH(text, width(), font());
}

void WQLabel::invalidate()
{
    m_layoutValid = false;
    update();
}

void WQLabel::setText(const QString& t)
{
    const bool present = NSString_LTABStr::lt_notemptyString(t);
    QString shown = present ? t : QStringLiteral("");
    // Dropping a styled value always lays out again, even for the same characters.
    const bool droppedStyled = m_attributed.has_value();
    m_attributed.reset();
    if (adjustsFontSizeToFitWidth && present) {
        adjustFont(t);
        if (m_fit.errorStatus && t.size() > m_fit.lastStr.size()) shown = m_fit.lastStr;
    } else {
        ++m_measureCount;
        const double h = textHeight(shown) + 2;
        NSView_SaveImg::setLt_h(this, h > minH ? h + 3 : minH);
    }
    if (shown == m_text && m_layoutValid && !droppedStyled) return;
    m_text = shown;
    customCell.title = m_text;
    invalidate();
}

void WQLabel::setAttributedStringValue(const LTAttributedString& text)
{
    // Figures set again as they were (with each quote) keep their laid-out text.
    if (m_attributed && m_layoutValid && *m_attributed == text) return;
    m_attributed = text;
    m_text = text.string();
    customCell.title = m_text;
    invalidate();
}

void WQLabel::setMaxFS(double size)
{
    m_fit.maxFS = size;
    m_fit.curfs = size;
}

void WQLabel::adjustFont(const QString& text)
{
    m_fit.maxW = width();
    if (text == m_fit.lastStr) return;
    ++m_measureCount;
    const QFont f = m_fit.adjustFont(text, font(), height(), isBold);
    if (f != font()) setFont(f);
}

void WQLabel::resetFont(const QString& text)
{
    m_fit.maxW = width();
    ++m_measureCount;
    setFont(m_fit.resetFont(text, height(), isBold));
}

void WQLabel::setTextAlignment(int alignment)
{
    m_alignment = alignment;
    invalidate();
}

void WQLabel::setTextColor(const QColor& color)
{
    if (m_color == color) return;
    m_color = color;
    m_document.reset();  // styled text takes the colour where it names none
    update();
}

void WQLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        customCell.font = font();
        m_metrics.emplace(font());
        invalidate();
    }
    QWidget::changeEvent(event);
}

void WQLabel::resizeEvent(QResizeEvent* event)
{
    m_layoutValid = false;
    QWidget::resizeEvent(event);
}

void WQLabel::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty()) return;
    QPainter p(this);
    const QRectF bounds(0, 0, width(), height());
    if (m_attributed) {
        // Laid out once as LTAttributedString::draw lays it out, not at every paint.
        if (!m_layoutValid || !m_document) {
            const QSizeF s = m_attributed->boundingSize(QSizeF(width(), 1.0e7));
            m_drawRect = customCell.adjustedFrameToVerticallyCenterText(bounds, QSizeF(s.width(), std::ceil(s.height()) + 2));
            LTTextRenderOptions o;
            o.defaultFont = font();
            o.defaultColor = m_color;
            o.defaultAlignment = m_alignment;
            m_document = m_attributed->layoutFor(m_drawRect.width(), o);
            m_layoutValid = true;
        }
        if (!m_attributed->isEmpty()) LTAttributedString::drawLaidOut(p, *m_document, m_drawRect);
        return;
    }
    if (!m_layoutValid && isSingleLine(m_text)) {
        m_drawRect = customCell.adjustedFrameToVerticallyCenterText(bounds, QSizeF(0, std::ceil(m_metrics->lineSpacing()) + 2));
        m_singleLine = true;
        m_layoutValid = true;
    } else if (!m_layoutValid) {
        m_singleLine = false;
        m_drawRect = customCell.adjustedFrameToVerticallyCenterText(bounds, customCell.drawingTextSize(m_text, font(), width()));
        QTextOption option(horizontal(m_alignment));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The static text lays plain text out as one paragraph; a line separator keeps each line break.
        QString lines = m_text;
        lines.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
        lines.replace(u'\n', QChar::LineSeparator).replace(u'\r', QChar::LineSeparator);
        m_static = QStaticText(lines);
        m_static.setTextFormat(Qt::PlainText);
        m_static.setTextOption(option);
        m_static.setTextWidth(std::max(1.0, m_drawRect.width()));
        m_static.prepare(QTransform(), font());
        m_layoutValid = true;
    }
    p.setFont(font());
    p.setPen(m_color);
    p.setClipRect(bounds);
    if (m_singleLine) {
        // Shaped once, not at every paint (a label under an animation is painted many times a second).
        m_line.draw(p, m_drawRect, int(horizontal(m_alignment) | Qt::AlignTop | Qt::TextSingleLine), m_text);
        return;
    }
    p.drawStaticText(m_drawRect.topLeft(), m_static);
}

void WQLabel::mousePressEvent(QMouseEvent* event)
{
    if (sp_need_mousedown || !m_action) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (!isEnabled()) return;
    mouseDownEvent.reset(event->clone());
    if (m_hasTarget && !m_target) return;
    QPointer<WQLabel> self(this);
    m_action(this);
    if (self) event->accept();
}
