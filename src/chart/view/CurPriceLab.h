#pragma once
#include "ui/LTChartBaseView.h"

#include <QColor>
#include <QImage>
#include <QString>

// A price marker on the price axis: a tag picture with the price in it. Type 1 is the sell price
// (the fall hue), type 2 the buy price (the rise hue); any other type shows the picture as it is.
class CurPriceLab final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit CurPriceLab(const QRectF& frame, QWidget* parent = nullptr);

    void setPrice(const QString& price);
    QString price() const { return m_price; }
    // Sets the type and tints the picture for the current theme; called again after a theme change.
    void setTyp(uint type);
    uint typ() const { return m_typ; }
    // The tint of the picture; invalid when it is shown untinted.
    QColor tint() const { return m_tint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void config_typ();

    QString m_price;
    uint m_typ = 0;
    QColor m_tint;
    QImage m_image;
};
