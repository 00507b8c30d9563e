#pragma once
#include "ui/VerticalTextFieldCell.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

// A plain label with WQLabel's centring and no resizing, font fitting or click handling.
class WQLabel2 : public QWidget {
    Q_OBJECT
public:
    explicit WQLabel2(const QRectF& frame, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    int textAlignment() const { return m_alignment; }
    void setTextAlignment(int alignment);
    QColor textColor() const { return m_color; }
    void setTextColor(const QColor& color);

    double minH = 0;
    double maxW = 0;
    double curfs = 0;
    QString lastStr;
    bool errorStatus = false;
    double minimumScaleFactor = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_alignment = 0;
    QColor m_color;
    VerticalTextFieldCell m_cell;
};
