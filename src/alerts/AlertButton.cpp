#include "alerts/AlertButton.h"

#include "foundation/NSFont_LT.h"
#include "platform/Resources.h"

#include <QPainter>
#include <QPainterPath>

AlertButton::AlertButton(QWidget* parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }

void AlertButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, 3, 3);
    if (fill.isValid()) p.fillPath(path, fill);
    if (border.isValid()) {
        p.setPen(QPen(border, 1));
        p.drawPath(path);
    }
    if (!imageName.isEmpty()) {
        p.drawPixmap(rect(), Resources::pixmap(imageName));
        return;
    }
    p.setFont(bold ? NSFont_LT::lt_autoBoldFontSize(fontSize) : NSFont_LT::lt_autoFont(fontSize));
    p.setPen(titleColor);
    p.drawText(rect(), int(align) | Qt::AlignVCenter, text());
}
