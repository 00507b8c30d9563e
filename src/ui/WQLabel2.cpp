#include "ui/WQLabel2.h"

#include "foundation/LTAttributedString.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"

#include <QPainter>
#include <QTextOption>

WQLabel2::WQLabel2(const QRectF& frame, QWidget* parent) : QWidget(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    minH = frame.height();
    maxW = frame.width();
    NSView_SaveImg::setLt_bgColor(this, Qt::transparent);
    setAttribute(Qt::WA_TranslucentBackground);
    m_color = palette().color(QPalette::WindowText);
}

void WQLabel2::setText(const QString& text)
{
    m_text = NSString_LTABStr::lt_notemptyString(text) ? text : QString();
    update();
}

void WQLabel2::setTextAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void WQLabel2::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

void WQLabel2::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty()) return;
    m_cell.font = font();
    const QRectF bounds(0, 0, width(), height());
    const QRectF r = m_cell.adjustedFrameToVerticallyCenterText(bounds, m_cell.drawingTextSize(m_text, font(), width()));
    Qt::Alignment a = Qt::AlignLeft;
    if (m_alignment == kTextAlignRight) a = Qt::AlignRight;
    else if (m_alignment == kTextAlignCenter) a = Qt::AlignHCenter;
    QPainter p(this);
    p.setFont(font());
    p.setPen(m_color);
    p.setClipRect(bounds);
    p.drawText(r, int(a | Qt::AlignTop | Qt::TextWordWrap), m_text);
}
