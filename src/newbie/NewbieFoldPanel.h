#pragma once
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"

#include <functional>

class LTBaseIV;
class TolTipButton;

// The frame of the new-user panels of the right column: a 30-high head with a title and a fold
// arrow over a body that folds away. The panel is 0 high while it has nothing to show or nobody is
// logged in, and tells its host after every height change.
class NewbieFoldPanel : public LTBaseView {
    Q_OBJECT
public:
    std::function<void()> reloadCouponAction;
    bool hasCoupon() const { return m_hasCoupon; }
    bool isExpend() const { return m_isExpend; }
    void setIsExpend(bool isExpend);
    // Folds or unfolds while there is something to show; otherwise folds to nothing.
    void expendAction();
    void reloadH();

protected:
    static constexpr double kFoldHeadH = 30;

    // How a panel's head differs: the title's left edge, image side and cut of a long text, a hairline
    // drawn by the head itself, a hand cursor on the arrow, and what a click on the title does.
    struct HeadStyle {
        double titleX = 12;
        int titleImagePosition = LTPushButton::NoImage;
        int titleLineBreak = LTPushButton::LineBreakTruncatingTail;
        bool bottomLine = true;
        bool handOnArrow = false;
        std::function<void()> titleAction;  // empty: the title folds like the arrow
    };

    NewbieFoldPanel(const QRectF& frame, QWidget* parent, bool isExpend);

    void createHead(const HeadStyle& style);
    void createBody(double h);
    void configUpDownImg();
    // The colours of the head, the body and the panel itself.
    void changeFrameColor();
    // Called as an unfolded panel with something to show folds.
    virtual void willFold() {}

    QWidget* m_headView = nullptr;
    TolTipButton* m_titleLab = nullptr;
    LTBaseIV* m_expendBtn = nullptr;
    LTBaseView* m_bottomView = nullptr;
    bool m_hasCoupon = false;
    bool m_isExpend;
};
