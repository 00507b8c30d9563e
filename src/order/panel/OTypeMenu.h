#pragma once
#include "ui/LTBaseView.h"

// The lot-type drop-down over the right column: a list box of lot types; a pick is announced with
// NFCK_ChangeOrder_SelType and a click outside the box closes it. The column shows and fills it.
class OTypeMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit OTypeMenu(QWidget* parent = nullptr);

    static constexpr double kRowPitch = 36, kRowH = 27, kInset = 8, kTop = 4.5;

    void configContentRect(const QRectF& rect);
    const QRectF& contentRect() const { return m_rect; }
    void configDatas(const QVariantList& datas);
    const QVariantList& datas() const { return m_datas; }
    qint64 idx() const { return m_idx; }
    void setIdx(qint64 idx);
    void show(bool shown);
    void shutAction() { show(false); }
    // The row's title as shown ("%@ %@" of its two texts).
    QString rowTitle(qint64 row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qint64 rowAt(const QPointF& p) const;

    QRectF m_rect;
    bool m_rectSet = false;
    QVariantList m_datas;
    qint64 m_idx = -1;
    qint64 m_hover = -1;
    double m_offset = 0;
};
