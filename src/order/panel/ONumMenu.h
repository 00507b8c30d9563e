#pragma once
#include "ui/LTBaseView.h"

// The lot-count drop-down over the right column: rows of two texts as the host gives them; a pick
// is announced with NFCK_ChangeOrder_SelNum (the row and its index) and a click outside the list
// closes it. The column places, fills and opens it.
class ONumMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit ONumMenu(QWidget* parent = nullptr);

    static constexpr double btnx = 8, btny = 4.5, btnh = 27, menuh = 36, btnTag = 5000;

    void configContentRect(const QRectF& rect);
    const QRectF& contentRect() const { return m_rect; }
    bool hasConfigRect() const { return m_hasConfigRect; }
    double btnw() const { return m_btnw; }
    void configDatas(const QVariantList& datas);
    const QVariantList& datas() const { return m_datas; }
    // The rows as built: empty until the list has a width.
    int rowCount() const { return m_rows; }
    QString rowTitle(int row) const;
    qint64 idx() const { return m_idx; }
    void setIdx(qint64 idx);
    void show(bool shown);
    void shutAction() { show(false); }
    // A click on the row: selects it and closes the menu.
    void selAction(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildRows();
    int rowAt(const QPointF& p) const;

    QRectF m_rect;
    bool m_hasConfigRect = false;
    double m_btnw = 0;
    QVariantList m_datas;
    int m_rows = 0;
    qint64 m_idx = 0;
    int m_hover = -1;
    double m_offset = 0;
};
