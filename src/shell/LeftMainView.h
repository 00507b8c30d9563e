#pragma once
#include "ui/LTBaseView.h"

class ShellPlaceholderView;

// The left column of the trading view: the product list.
class LeftMainView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LeftMainView(QWidget* parent = nullptr);

    static constexpr double kWidth = 278;

    ShellPlaceholderView* productView() const { return m_productView; }
    void setShowing(bool showing);
    bool showing() const { return m_showing; }

    void configSubsFrame() override;
    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    ShellPlaceholderView* m_productView = nullptr;
    bool m_showing = true;
};
