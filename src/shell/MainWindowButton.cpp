#include "shell/MainWindowButton.h"

#include <QPainter>
#include <QPainterPath>

MainWindowButton::MainWindowButton(Kind kind, QWidget* parent) : QAbstractButton(parent), m_kind(kind)
{
    resize(12, 12);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    static const char* const names[] = {"closeButton", "minimiseButton", "zoomButton"};
    setObjectName(QLatin1String(names[kind]));
}

void MainWindowButton::setShowSymbol(bool show)
{
    m_symbol = show;
    update();
}

void MainWindowButton::enterEvent(QEnterEvent*) { setShowSymbol(true); }
void MainWindowButton::leaveEvent(QEvent*) { setShowSymbol(false); }

void MainWindowButton::paintEvent(QPaintEvent*)
{
    static const QColor fills[] = {QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E), QColor(0x28, 0xC8, 0x40)};
    static const QColor rims[] = {QColor(0xE0, 0x44, 0x3E), QColor(0xDE, 0xA1, 0x23), QColor(0x1A, 0xAB, 0x29)};
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(rims[m_kind], 0.8));
    p.setBrush(isDown() ? fills[m_kind].darker(115) : fills[m_kind]);
    p.drawEllipse(disc);
    if (!m_symbol) return;
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disc.center();
    switch (m_kind) {
    case Close:
        p.drawLine(c + QPointF(-2.5, -2.5), c + QPointF(2.5, 2.5));
        p.drawLine(c + QPointF(-2.5, 2.5), c + QPointF(2.5, -2.5));
        break;
    case Minimise:
        p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
        break;
    case Zoom:
        p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
        p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
        break;
    }
}
