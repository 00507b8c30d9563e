#pragma once
#include "ui/BaseWindow.h"

class LTTypeField;
class QLabel;
class QPushButton;

// The frame of the profile's small edit windows: released when closed, the title on the left, the
// content 30 points in from each side; showing and hiding keep the `showing` flag and clear the
// pointer's tip, and the window repaints when the theme changes.
class AccountEditWindow : public BaseWindow {
    Q_OBJECT
public:
    void showAction() override;
    void hideAction() override;

protected:
    explicit AccountEditWindow(const QRectF& contentRect);

    static constexpr double kCvx = 30;

    // The content background and, with `titleColor`, the title's colour of the theme.
    void changeFrameColors(bool titleColor = true);
    // The label at `y` across the content, as high as its text plus `extra` (at least `minimum`);
    // returns the y under it.
    int placeLabel(QLabel* label, int y, int extra, int minimum = 0);
    // The error line right under `field`, as wide as the field; returns the y under it.
    int placeErrorLine(QLabel* line, LTTypeField* field);
    // Cancel and confirm side by side at `y`; the window's height ends below them.
    void placeButtons(QPushButton* cancel, QPushButton* sure, int y);

    double m_cvw = 0;
};
