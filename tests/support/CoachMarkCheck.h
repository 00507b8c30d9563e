#pragma once
#include "newbie/TaskMaskView.h"
#include "ui/LTSubBase.h"
#include "ui/LTLottieView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPoint>
#include <QWidget>

// The coach mark of that guide type the window shows, if any.
inline TaskMaskView* shownCoachMarkOfType(const QWidget* window, quint64 type)
{
    for (TaskMaskView* m : window->findChildren<TaskMaskView*>())
        if (m->typ == type && m->showing()) return m;
    return nullptr;
}

// Where the coach mark's pulsing dot stands from the middle of the target's edge that faces the
// pop-over (the right edge for a left arrow, the left edge for a right arrow, the bottom for an
// up arrow, the top for a down arrow), in window points. It stays the same while the mark follows
// its target.
inline QPoint coachMarkTipFromTarget(const TaskMaskView* mask, const QWidget* target)
{
    const QWidget* win = target->window();
    const QRect t(target->mapTo(win, QPoint(0, 0)), target->size());
    const QPoint dot = mask->breathingImg()->mapTo(win, mask->breathingImg()->rect().center());
    QPoint edge;
    switch (mask->arrowTyp()) {
    case 1: edge = QPoint(t.left(), t.center().y()); break;
    case 2: edge = QPoint(t.center().x(), t.bottom()); break;
    case 3: edge = QPoint(t.center().x(), t.top()); break;
    default: edge = QPoint(t.right(), t.center().y()); break;
    }
    return dot - edge;
}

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

// Closes, as a person closes a bubble in the way, every coach mark that lies over `inWindow` (a
// point of `window`), once the events due are in: a guide may come up late (the net-profit guide
// two seconds after a login) and closing one may bring up the next of its series. Nothing runs
// after the last look, so what the caller clicks or reads next is what was looked at.
inline void closeCoachMarksOver(QWidget* window, QPoint inWindow)
{
    for (int round = 0; round < 10; ++round) {
        TestSupport::spin(20);
        bool closed = false;
        for (TaskMaskView* mark : window->findChildren<TaskMaskView*>())
            if (mark->isVisible() && QRect(mark->mapTo(window, QPoint(0, 0)), mark->size()).contains(inWindow)) {
                mark->closeMask();
                closed = true;
            }
        if (!closed) return;
    }
}
