#pragma once
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"

#include <QPointer>

// A minimal pull-down arrow button: one inner button with the owner's target and action, a
// 12-point title and the "P_ShowMenu" arrow right of it. The owner lays out `btn`.
class LTPullDownMenuButton : public LTBaseView {
    Q_OBJECT
public:
    LTPullDownMenuButton(QObject* target, LTPushButton::Action action, QWidget* parent = nullptr);

    QPointer<QObject> target;
    LTPushButton::Action action;
    LTPushButton* btn = nullptr;
    double btny = 0;

protected:
    virtual void createView();
};
