/*
 * Draws one task row and turns a press on its button into a claim or a jump. bindData stores the
 * task in mo, then fills the row with the button first, since its fitted width decides where the
 * labels end; the progress bar and step list are made on first need and hidden when not wanted. A
 * press reads mo->taskStatus: 0 hands the task to completeTaskAction, while 1 and 3 go through
 * lockGoTask to goTaskWithMo, which opens the link and then calls goTask. The row does not change
 * the task's status itself, so a new one appears only after another bindData.
 */
#include "rewards/TaskViewCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "rewards/TaskMo.h"
#include "rewards/TaskStepListView.h"
#include "rewards/TaskStepView.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QPointer>

#include <algorithm>

using namespace NSView_SaveImg;

// Builds the row with placeholder content that bindData replaces. Positions derive from the card,
// which is 24 narrower than the row: a row 360 wide has a 336 card, with the 60-wide button at
// 267, leaving 9 at its right.
TaskViewCell::TaskViewCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("TaskViewCell");
    setFrame(this, frame);
    const double w = frame.width(), h = frame.height(), cw = w - 24;
    const auto& t = DayNightThemeManager::sharedData();
    m_contentView = new LTBaseView(QRectF(12, 0, cw, h), this);
    setLt_bgColor(m_contentView, QColor(0x22, 0x26, 0x30));
    m_icon = new WQImageView(m_contentView);
    setFrame(m_icon, QRectF(9, 15, 42, 42));
    m_icon->setImage(Resources::image(QStringLiteral("taskIcon"), 2));
    m_titleLab = wq_labF(QRectF(63, 3, cw - 143, 42), NSFont_LT::lt_autoFont(16), t.Dark_Title(), kTextAlignLeft);
    m_creditLab = wq_labF(QRectF(63, 45, cw - 143, 14), NSFont_LT::lt_autoFont(16), t.Blue_Title(), kTextAlignLeft);
    for (WQLabel* l : {m_titleLab, m_creditLab}) {
        l->minH = 0;
        l->setParent(m_contentView);
    }
    QPointer<TaskViewCell> self(this);
    m_rightBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->rightBtnAction(); });
    m_rightBtn->setParent(m_contentView);
    m_rightBtn->setFont(NSFont_LT::lt_autoFont(16));
    setFrame(m_rightBtn, QRectF(cw - 69, 33, 60, 24));
    m_rightBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_11")));
    NSButton_LTInit::lt_setTitleColor(m_rightBtn, t.Blue_Title());
    lt_layerRadius(m_rightBtn, 3, t.Blue_Title(), 1, t.White_MainBG());
}

void TaskViewCell::resizeEvent(QResizeEvent*)
{
    // The card keeps 12 points on each side and the row's full height; what sits at its right edge
    // follows its width (a scroll bar that appears narrows every row).
    const double cw = width() - 24;
    setFrame(m_contentView, QRectF(12, 0, cw, height()));
    setFrame(m_rightBtn, QRectF(cw - 9 - lt_w(m_rightBtn), lt_y(m_rightBtn), lt_w(m_rightBtn), lt_h(m_rightBtn)));
    // Must follow the button's move, because labelW measures up to the button's left edge.
    for (WQLabel* l : {m_titleLab, m_creditLab}) setFrame(l, QRectF(lt_x(l), lt_y(l), labelW(), lt_h(l)));
    if (m_stepView) m_stepView->anchorAt(lt_x(m_rightBtn), lt_w(m_rightBtn));
    if (m_stepListView) setFrame(m_stepListView, QRectF(lt_x(m_stepListView), lt_y(m_stepListView), width(), lt_h(m_stepListView)));
}

// Gives the row height the table needs before any cell is bound. Three sub-steps make 72 + 15 + 3
// * 27 = 168; a null task, or one with no steps to list, gets the plain 72.
double TaskViewCell::cellH(const std::shared_ptr<TaskMo>& task)
{
    if (task && task->showStepList() && !task->combinationList.isEmpty())
        return 72 + 15 + 27.0 * task->combinationList.size();
    return 72;
}

QString TaskViewCell::webLinkWithDialogType(const QString& link)
{
    // The query has to stand before the fragment, so the link is split at the first '#' and joined
    // again at the end: "page?a=1#top" becomes "page?a=1&dialogtype=6#top", and "page?" gets no
    // second separator.
    const qsizetype hash = link.indexOf(u'#');
    const QString base = hash < 0 ? link : link.left(hash);
    const QString fragment = hash < 0 ? QString() : link.mid(hash);
    QString out = base;
    if (!base.contains(u'?')) out += u'?';
    else if (!base.endsWith(u'?') && !base.endsWith(u'&')) out += u'&';
    return out + QStringLiteral("dialogtype=6") + fragment;
}

// Made on the first call and placed over the button's column. The explicit show is needed because
// Qt keeps a child hidden when it is added to a parent that is already visible.
TaskStepView* TaskViewCell::stepView()
{
    if (!m_stepView) {
        m_stepView = new TaskStepView(QRectF(lt_x(m_rightBtn), 15, lt_w(m_rightBtn), 18), m_contentView);
        m_stepView->show();
    }
    return m_stepView;
}

TaskStepListView* TaskViewCell::stepListView()
{
    if (!m_stepListView) {
        m_stepListView = new TaskStepListView(QRectF(0, 72, width(), 72), m_contentView);
        m_stepListView->show();
    }
    return m_stepListView;
}

void TaskViewCell::bindData(const std::any& data)
{
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so data
    // holding anything but exactly this shared_ptr type leaves the row as it was.
    if (const auto* task = std::any_cast<std::shared_ptr<TaskMo>>(&data)) bindData(*task);
}

void TaskViewCell::bindData(const std::shared_ptr<TaskMo>& task)
{
    if (!task) return;
    mo = task;
    const auto& t = DayNightThemeManager::sharedData();
    // Back to the stock icon first, so the previous task's picture does not stay while the new one
    // loads or when loading fails.
    m_icon->setImage(Resources::image(QStringLiteral("taskIcon"), 2));
    if (!task->iconImages.isEmpty()) {
        QPointer<TaskViewCell> self(this);
        const std::shared_ptr<TaskMo> bound = task;
        LTImageCache::shared().load(task->iconImages, this, [self, bound](const QImage& image) {
            // The image may arrive after the cell is gone or bound to another task; comparing mo
            // with the captured task drops such a late picture.
            if (self && self->mo == bound && !image.isNull()) self->m_icon->setImage(image);
        });
    }
    m_titleLab->setText(task->taskName);
    m_creditLab->setText(task->creditFtm());
    m_creditLab->setTextColor(task->taskStatus == 2 ? t.Light_Title() : t.Blue_Title());
    m_titleLab->setTextColor(t.Dark_Title());
    setLt_bgColor(m_contentView, t.isDay() ? t.White_MainBG() : QColor(0x2B, 0x30, 0x3B));
    // Has to come before the two label frames below: fitBtn may move the button's left edge, from
    // which labelW is worked out.
    configBtn();
    setFrame(m_titleLab, QRectF(63, 3, labelW(), 42));
    setFrame(m_creditLab, QRectF(63, 45, labelW(), 14));
    configStep();
    configStepList();
}

void TaskViewCell::configBtn()
{
    if (!mo) return;
    const auto& t = DayNightThemeManager::sharedData();
    const QColor plain = t.isDay() ? t.White_MainBG() : QColor(Qt::transparent);
    m_rightBtn->setAlignment(kTextAlignCenter);
    // Only status 2 has an image, so it is cleared here; otherwise a row bound earlier to a
    // finished task would keep its check mark.
    m_rightBtn->setImage(QImage());
    m_rightBtn->setImagePosition(LTPushButton::NoImage);
    switch (mo->taskStatus) {
    case 0:
        m_rightBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_9")));
        NSButton_LTInit::lt_setTitleColor(m_rightBtn, t.White_Title());
        lt_layerRadius(m_rightBtn, 3, t.Blue_Title(), 1, t.Blue_Title());
        break;
    case 1:
    case 3:
        m_rightBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_11")));
        NSButton_LTInit::lt_setTitleColor(m_rightBtn, t.Blue_Title());
        lt_layerRadius(m_rightBtn, 3, t.Blue_Title(), 1, plain);
        break;
    case 2:
        m_rightBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_10")));
        NSButton_LTInit::lt_setTitleColor(m_rightBtn, t.Medium_Title());
        m_rightBtn->setAlignment(kTextAlignRight);
        m_rightBtn->setImage(Resources::image(QStringLiteral("task_check"), 2));
        m_rightBtn->setImagePosition(LTPushButton::ImageLeft);
        lt_layerRadius(m_rightBtn, 3, plain, 1, plain);
        break;
    default: break;
    }
    // Last, because the fit measures the title and the image position chosen above.
    fitBtn();
}

// The button is 60 wide, or wider for a longer title up to 84; a title longer still is cut with an
// ellipsis and shown whole as the button's tooltip. Its right edge stays 9 from the card's.
void TaskViewCell::fitBtn()
{
    constexpr double kMinW = 60, kMaxW = 84, kPad = 12, kImageW = 16;
    // Reads the full text back from the button, so this must run after a fresh setTitle; on an
    // already cut title it would take the cut text for the whole and drop the tooltip.
    const QString full = m_rightBtn->title();
    const double extra = kPad + (m_rightBtn->imagePosition() == LTPushButton::NoImage ? 0 : kImageW);
    const QFontMetricsF fm(m_rightBtn->font());
    const double needed = fm.horizontalAdvance(full) + extra;
    // With the check image, extra is 28: a title 50 wide needs 78 and gets it, while one 60 wide
    // needs 88, is held to 84 and is cut to fit 56.
    const double w = std::clamp(needed, kMinW, kMaxW);
    if (needed > kMaxW) {
        m_rightBtn->setTitle(fm.elidedText(full, Qt::ElideRight, kMaxW - extra));
        m_rightBtn->setToolTip(full);
    } else {
        m_rightBtn->setToolTip(QString());
    }
    // On a 336 card a 78-wide button starts at 336 - 9 - 78 = 249, and the labels then get 249 - 8
    // - 63 = 178.
    setFrame(m_rightBtn, QRectF(lt_w(m_contentView) - 9 - w, lt_y(m_rightBtn), w, lt_h(m_rightBtn)));
    if (m_stepView) m_stepView->anchorAt(lt_x(m_rightBtn), w);
}

// The title and credit lines end 8 before the button.
double TaskViewCell::labelW() const { return std::max(0.0, lt_x(m_rightBtn) - 8 - 63); }

void TaskViewCell::configStep()
{
    if (mo && mo->showStep()) {
        stepView()->setVisible(true);
        m_stepView->configCurStep(mo->completedValue, mo->completeValue);
    } else if (m_stepView) {
        m_stepView->hide();
    }
}

void TaskViewCell::configStepList()
{
    if (mo && mo->showStepList()) {
        stepListView()->setVisible(true);
        // The list begins at 72, the height cellH gives a row without steps; the two numbers must
        // change together.
        setFrame(m_stepListView, QRectF(0, 72, lt_w(m_contentView), lt_h(m_stepListView)));
        m_stepListView->setMo(mo);
    } else if (m_stepListView) {
        m_stepListView->hide();
    }
}

// Status 2 and unknown values do nothing. A claim is only passed on through completeTaskAction; no
// request is sent from here.
void TaskViewCell::rightBtnAction()
{
    if (!mo) return;
    switch (mo->taskStatus) {
    case 0:
        TrackManager::track(mo->receiveBuryingPoint);
        if (completeTaskAction) completeTaskAction(mo);
        break;
    case 1:
    case 3: lockGoTask(); break;
    default: break;
    }
}

// A combined task has no jump of its own here: the first sub-step with status 1 is followed. With
// step statuses 2, 1, 1 that is the second; if no step has status 1, the press has no effect.
void TaskViewCell::lockGoTask()
{
    if (!mo) return;
    if (mo->combinationList.isEmpty()) {
        goTaskWithMo(mo);
        return;
    }
    for (const auto& step : mo->combinationList) {
        if (step && step->taskStatus == 1) {
            goTaskWithMo(step);
            return;
        }
    }
}

void TaskViewCell::goTaskWithMo(const std::shared_ptr<TaskMo>& task)
{
    if (!task) return;
    TrackManager::track(task->clickBuryingPoint);
    const QString name = task->taskName;
    const QString link = task->pcLinkUrl;
    if (SchemeCenter::isZMScheme(link)) SchemeCenter::schemeWithStr(link, name);
    else if (!link.isEmpty()) WindowCenter::webWindowWithUrl(webLinkWithDialogType(link), task->h5Title.isEmpty() ? name : task->h5Title);
    // Calling a local copy keeps the function object alive even if the callback replaces goTask or
    // deletes this cell.
    const auto go = goTask;
    if (go) go();
}
