#pragma once
#include <QAbstractButton>
#include <QColor>

// A flat button of the alert screens: a rounded fill or a one-point border, a centred title or an
// image; the dimmed form when disabled.
class AlertButton final : public QAbstractButton {
public:
    explicit AlertButton(QWidget* parent = nullptr);

    QColor fill;          // invalid: none
    QColor border;        // invalid: none
    QColor titleColor;
    QString imageName;    // drawn centred, at its own size or the button's
    double fontSize = 16;
    bool bold = false;
    Qt::Alignment align = Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent* event) override;
};
