#pragma once
#include "newbie/TaskMaskView.h"
#include "ui/LTSubBase.h"
#include "ui/LTLottieView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

// What a person sees of a coach mark: the pop-over is on screen inside the target's window, its
// bubble lies inside that window with its text, and its pulsing dot sits on the target (within
// `slack` points of the target's frame, for the mark's own distance).
inline ::testing::AssertionResult coachMarkPointsAt(const TaskMaskView* mask, const QWidget* target, const QString& text,
                                                    int slack = 14)
{
    if (!mask) return ::testing::AssertionFailure() << "no coach mark";
    if (!target) return ::testing::AssertionFailure() << "no target";
    if (!mask->isVisible() || !mask->showing()) return ::testing::AssertionFailure() << "the coach mark is not on screen";
    const QWidget* win = target->window();
    if (mask->window() != win) return ::testing::AssertionFailure() << "the coach mark is not in the target's window";
    const QRect bubble(mask->bubble()->mapTo(win, QPoint(0, 0)), mask->bubble()->size());
    if (!win->rect().contains(bubble))
        return ::testing::AssertionFailure() << "the bubble leaves the window: " << bubble.x() << "," << bubble.y() << " "
                                             << bubble.width() << "x" << bubble.height();
    if (mask->lab()->text() != text && mask->titleLab()->text() != text)
        return ::testing::AssertionFailure() << "the bubble reads \"" << mask->lab()->text().toStdString() << "\"";
    const QPoint dot = mask->breathingImg()->mapTo(win, mask->breathingImg()->rect().center());
    const QRect at = QRect(target->mapTo(win, QPoint(0, 0)), target->size()).adjusted(-slack, -slack, slack, slack);
    if (!at.contains(dot))
        return ::testing::AssertionFailure() << "the dot at " << dot.x() << "," << dot.y() << " is off the target at " << at.x() << ","
                                             << at.y() << " " << at.width() << "x" << at.height();
    return ::testing::AssertionSuccess();
}
