#pragma once
#include <QLineEdit>
#include <QRectF>

#include <functional>

// The password input: a transparent, borderless secure field; a press reports through tapTxfAction.
class WQPassWrodTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit WQPassWrodTextField(const QRectF& frame, QWidget* parent = nullptr);

    std::function<void(WQPassWrodTextField*)> tapTxfAction;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
