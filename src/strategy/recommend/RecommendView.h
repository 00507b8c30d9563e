#pragma once
#include "ui/LTBaseView.h"

class RecommendLV;
class RecommendMV;
class RecommendRV;

// The Recommend tab: three equal columns, (width − 48) / 3 each, 12 points from the edges and from
// each other: hot categories and products, editors' picks, AI picks and market movements.
class RecommendView final : public LTBaseView {
    Q_OBJECT
public:
    explicit RecommendView(const QRectF& frame, QWidget* parent = nullptr);

    double tbMar = 12;
    double lrMar = 12;
    double mMar = 12;
    bool showing() const { return m_showing; }

    RecommendLV* lv = nullptr;
    RecommendMV* mv = nullptr;
    RecommendRV* rv = nullptr;

    // Shows or hides the tab; showing it makes every column load again.
    void showView(bool show);
    void configSubsFrame() override;
    void changeThemeColor() override;
    void changeColor_Nor();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void placeColumns();

    bool m_showing = false;
};
