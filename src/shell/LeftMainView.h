/*
 * Declares a column that holds one ProductView as its child and keeps it kWidth wide and as tall
 * as the column.
 */
#pragma once
#include "ui/LTBaseView.h"

class ProductView;

// The left column of the trading view: the product list.
class LeftMainView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LeftMainView(QWidget* parent = nullptr);

    static constexpr double kWidth = 278;

    ProductView* productView() const { return m_productView; }
    void setShowing(bool showing);
    bool showing() const { return m_showing; }

    void configSubsFrame() override;
    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    ProductView* m_productView = nullptr;
    // Starts as true without setShowing() having run, so the product list is told a state only at
    // the first call.
    bool m_showing = true;
};
