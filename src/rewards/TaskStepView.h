#pragma once
#include "ui/LTBaseView.h"

class LTSubBase;
class WQLabel;

// The small progress bar of a counted task: a 24-point track with its fill and the count "c/a";
// its right edge stays where it was made.
class TaskStepView final : public LTBaseView {
    Q_OBJECT
public:
    explicit TaskStepView(const QRectF& frame, QWidget* parent = nullptr);

    double oldx = 0, oldw = 0;
    LTSubBase* allView = nullptr;
    LTSubBase* rateView = nullptr;
    WQLabel* rateLab = nullptr;

    void configCurStep(double curStep, double allStep);
    // Moves the view's right edge to x + w and lays the count out again from there.
    void anchorAt(double x, double w);
    // The count as shown: each number in its shortest form ("3/5", "2.5/5").
    static QString stepText(double curStep, double allStep);

private:
    double m_curStep = 0, m_allStep = 1;
};
