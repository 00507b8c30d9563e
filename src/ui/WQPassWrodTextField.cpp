#include "ui/WQPassWrodTextField.h"

#include "foundation/NSView_SaveImg.h"

#include <QMouseEvent>
#include <QPointer>

WQPassWrodTextField::WQPassWrodTextField(const QRectF& frame, QWidget* parent) : QLineEdit(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    setEchoMode(QLineEdit::Password);
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    NSView_SaveImg::setLt_bgColor(this, Qt::transparent);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhHiddenText);
    update();
}

void WQPassWrodTextField::mousePressEvent(QMouseEvent* event)
{
    if (!hasFocus() && tapTxfAction) {
        QPointer<WQPassWrodTextField> self(this);
        tapTxfAction(this);
        if (!self) return;
    }
    QLineEdit::mousePressEvent(event);
}
