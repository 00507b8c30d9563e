#pragma once
#include "ui/LTBaseView.h"

#include <QRectF>

// The part the lot-count and the product drop-downs share: the list rectangle the column gives,
// the row under the mouse, the wheel offset, and painting the rows of OrderMenuRows. A press
// outside the list closes the menu; a press on a row picks it.
class OrderDropMenu : public LTBaseView {
    Q_OBJECT
public:
    static constexpr double btnx = 8, btny = 4.5, btnh = 27, menuh = 36;

    void configContentRect(const QRectF& rect);
    const QRectF& contentRect() const { return m_rect; }
    bool hasConfigRect() const { return m_hasConfigRect; }
    double btnw() const { return m_btnw; }
    // The rows as built: empty until the list has a width.
    int rowCount() const { return m_rows; }
    virtual QString rowTitle(int row) const = 0;
    virtual void show(bool shown) = 0;
    void shutAction() { show(false); }
    virtual void selAction(int row) = 0;

protected:
    explicit OrderDropMenu(const QString& name, QWidget* parent);

    // The rows kept from before the list had a width are built now.
    virtual void rectConfigured() = 0;
    // The row with a resting colour of its own (-1 for none), that colour, and the font cap.
    virtual int restingRow() const = 0;
    virtual QColor restingColor() const = 0;
    virtual double maxFontSize() const { return 0; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    int rowAt(const QPointF& p) const;

    QRectF m_rect;
    int m_rows = 0;
    int m_hover = -1;
    double m_offset = 0;

private:
    bool m_hasConfigRect = false;
    double m_btnw = 0;
};
