/*
 * Declares a popup menu widget with two fixed-size items, which holds a product and a copy of its
 * order count.
 */
#pragma once
#include "ui/LTBaseView.h"

#include <memory>

class ProductCellMenuItem;
class ProductMO;

// The quick product row's menu: select the product, or show its open orders. A click outside the
// panel closes it.
class ProductCellMenu_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit ProductCellMenu_Q(QWidget* parent = nullptr);

    static constexpr double cvw = 123;
    // Two items of cellH each: 2 × 36 = 72.
    static constexpr double cvh = 72;
    static constexpr double cellH = 36;

    void configContentRect(const QRectF& rect);
    void configMO(const std::shared_ptr<ProductMO>& mo);
    // Hides the inherited QWidget::show(), so calls on this type must pass the flag.
    void show(bool show);
    void showChartAction();
    void toHoldAction();
    void shutAction();

    qint64 num() const { return m_num; }
    QRectF panelRect() const { return m_panel; }
    ProductCellMenuItem* showChartBtn() const { return m_showChartBtn; }
    ProductCellMenuItem* holdBtn() const { return m_holdBtn; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void configPositions();
    void select();

    // Taken from the product in configMO and not refreshed by show().
    qint64 m_num = 0;
    std::shared_ptr<ProductMO> m_mo;
    // In this widget's coordinates; empty until configContentRect runs, and nothing is painted
    // while it is empty.
    QRectF m_panel;
    ProductCellMenuItem* m_showChartBtn = nullptr;
    ProductCellMenuItem* m_holdBtn = nullptr;
};
