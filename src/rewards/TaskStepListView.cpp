/*
 * Builds and refreshes the rows that show the sub-steps of a task. setMo takes the task, drops the
 * rows that are too many and has reloadView fill the rest; each row is found again by its tag, so
 * a second task reuses the widgets of the first. The view sets its own height from the rows, and
 * an empty list brings it down to 0.
 */
#include "rewards/TaskStepListView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "platform/Resources.h"
#include "rewards/TaskMo.h"
#include "ui/LTBaseIV.h"
#include "ui/LTSubBase.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

namespace {
// Row i carries tag 110 + i, without gaps; removeTaskSubView and markNameOfRow count on that.
constexpr long long kRowTag = 110;
constexpr long long kMarkTag = 10;
constexpr long long kTitleTag = 11;
const char* kMarkName = "markName";
} // namespace

TaskStepListView::TaskStepListView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

void TaskStepListView::setMo(const std::shared_ptr<TaskMo>& task)
{
    mo = task;
    const auto steps = task ? task->combinationList : QList<std::shared_ptr<TaskMo>>();
    // The surplus goes first, because reloadView only visits the rows of the new list and returns
    // at once when that is empty.
    removeTaskSubView(steps.size());
    stepTaskList = steps;
    reloadView();
}

void TaskStepListView::removeTaskSubView(qsizetype newCount)
{
    // Going from 5 rows to 3 deletes tags 113 and 114 and stops at 115, which has no row. The rows
    // are deleted outright, so none is left for a later lookup to find.
    for (qsizetype i = newCount;; ++i) {
        QWidget* row = viewWithTag(this, kRowTag + i);
        if (!row) break;
        delete row;
    }
}

void TaskStepListView::reloadView()
{
    if (stepTaskList.isEmpty()) {
        setLt_h(this, 0);
        return;
    }
    const bool claimed = mo && mo->taskStatus == 2;
    double y = 8;
    for (int i = 0; i < stepTaskList.size(); ++i) {
        const auto& step = stepTaskList.at(i);
        const qint64 st = step ? step->taskStatus : 1;
        QWidget* row = subViewWithY(y, st == 0 || st == 2, st == 3, step ? step->taskName : QString(), kRowTag + i);
        // subViewWithY sets the mark anew on each pass, so the picture of a claimed task has to be
        // put in after it.
        if (claimed) {
            if (auto* mark = qobject_cast<LTBaseIV*>(viewWithTag(row, kMarkTag))) {
                mark->setImage(Resources::image(QStringLiteral("task_sub_complete"), 2));
                mark->setProperty(kMarkName, QStringLiteral("task_sub_complete"));
            }
        }
        // Three rows end at 8 + 3 * 27 = 89.
        y = lt_yh(row);
    }
    // The list is as tall as its rows, so the row under it sizes to them.
    setLt_h(this, y);
}

QWidget* TaskStepListView::subViewWithY(double y, bool isCheck, bool isGray, const QString& taskTitle, long long tag)
{
    const auto& t = DayNightThemeManager::sharedData();
    QWidget* row = viewWithTag(this, tag);
    if (!row) {
        row = new LTSubBase(this);
        setTag(row, tag);
        row->show();
    }
    setFrame(row, QRectF(0, y, width(), 27));
    setLt_bgColor(row, t.White_MainBG());
    auto* mark = qobject_cast<LTBaseIV*>(viewWithTag(row, kMarkTag));
    if (!mark) {
        mark = new LTBaseIV(row);
        setTag(mark, kMarkTag);
        setFrame(mark, QRectF(39, 8, 12, 12));
        mark->show();
    }
    const QString markName = isCheck ? QStringLiteral("task_sub_check") : QStringLiteral("P_CBox_Circle");
    mark->setImage(Resources::image(markName, 2));
    // The name is kept beside the image for markNameOfRow to read.
    mark->setProperty(kMarkName, markName);
    auto* title = qobject_cast<WQLabel*>(viewWithTag(row, kTitleTag));
    if (!title) {
        title = wq_labF(QRectF(63, 0, width() - 72, 27), NSFont_LT::lt_autoFont(16), t.Dark_Title(), kTextAlignLeft);
        title->minH = 27;
        title->setParent(row);
        setTag(title, kTitleTag);
        title->show();
    }
    title->setTextColor(isGray ? t.Light_Title() : t.Dark_Title());
    title->setText(taskTitle);
    setFrame(title, QRectF(63, 0, width() - 72, 27));
    return row;
}

QString TaskStepListView::markNameOfRow(int i) const
{
    QWidget* row = viewWithTag(const_cast<TaskStepListView*>(this), kRowTag + i);
    QWidget* mark = row ? viewWithTag(row, kMarkTag) : nullptr;
    return mark ? mark->property(kMarkName).toString() : QString();
}
