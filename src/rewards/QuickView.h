#pragma once
#include "ui/LTBaseView.h"

#include <functional>

// The quick-access activity bar under the product lists. It stands in until the activities are
// built: a 278 x 191 box naming itself, whose height its host reads back whenever the bar calls
// its top-show action.
class QuickView final : public LTBaseView {
    Q_OBJECT
public:
    explicit QuickView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kDefaultH = 191;

    // Called whenever the bar changes its own height, so its host lays out again.
    void setTopShowAction(std::function<void()> action) { m_topShowAction = std::move(action); }
    double viewHeight() const { return m_height; }
    void setViewHeight(double height);
    void configSubsFrame() override {}
    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_topShowAction;
    double m_height = kDefaultH;
};
