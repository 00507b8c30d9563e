/*
 * Draws a task row with an icon, a title and a button that grows with its own title. The row is
 * filled by setTaskmo or setMo; both write the texts first and then call fitButton, which shares
 * the width out again and reapplies the theme. A click passes the stored object to the matching
 * callback.
 */
#include "rewards/AnswerItemTaskView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "rewards/CheckInListNewMO.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

const LTModelFields& AnswerTaskMO::fields()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const LTModelFields table{LT_FIELD(AnswerTaskMO, type), LT_FIELD(AnswerTaskMO, protocol)};
    return table;
}

AnswerItemTaskView::AnswerItemTaskView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width(), h = frame.height();
    m_iconIV = new LTBaseIV(this);
    setFrame(m_iconIV, QRectF(lrmar, (h - iconwh) / 2, iconwh, iconwh));
    QPointer<AnswerItemTaskView> self(this);
    m_taskBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->taskAction(); });
    m_taskBtn->setParent(this);
    m_taskBtn->setFont(NSFont_LT::lt_autoFont(16));
    setFrame(m_taskBtn, QRectF(w - lrmar - 66, (h - 24) / 2, 66, 24));
    const double labX = lt_right(m_iconIV) + 6;
    // The title takes what lies between icon and button, less a gap of 6 on the left and 9 on the
    // right.
    m_titleLab = wq_labF(QRectF(labX, 0, lt_x(m_taskBtn) - labX - 9, h), NSFont_LT::lt_autoFont(16),
                         DayNightThemeManager::sharedData().Dark_Title(), kTextAlignLeft);
    m_titleLab->setParent(this);
    changeThemeColor();
}

void AnswerItemTaskView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    lt_layerRadius(this, 3, t.Line_BG(), 1, t.Light_BG());
    lt_layerRadius(m_taskBtn, 1, t.Blue_Title());
    NSButton_LTInit::lt_setTitleColor(m_taskBtn, t.White_Title());
    m_titleLab->setTextColor(t.Dark_Title());
}

// Keeps the button's right edge at the margin and lets it grow to the left. Call it after each
// change of the button's title, since the width is measured from that text.
void AnswerItemTaskView::fitButton()
{
    // A title measured at 50.2 points gives 51 + 39 = 90.
    const double bw = std::ceil(NSString_LTABStr::lt_boundingW(m_taskBtn->title(), 15, m_taskBtn->font())) + 39;
    const QRectF b = frame(m_taskBtn);
    setFrame(m_taskBtn, QRectF(width() - lrmar - bw, b.y(), bw, b.height()));
    const QRectF l = frame(m_titleLab);
    // Reads the button's new left edge, so it has to follow the button's setFrame. The lower bound
    // of 0 keeps a very wide button from giving the title a negative width.
    setFrame(m_titleLab, QRectF(l.x(), l.y(), std::max(0.0, lt_x(m_taskBtn) - l.x() - 9), l.height()));
    changeThemeColor();
}

void AnswerItemTaskView::setTaskmo(const std::shared_ptr<CheckInBtnsMo>& button)
{
    taskmo = button;
    // Types 4 and 5 show their text as the row's title beside an icon, with a fixed caption on the
    // button. For other types the text goes on the button itself, and icon and title are emptied,
    // which also removes what an earlier fill left. A null button empties all three.
    const bool trade = button && (button->buttonType == 4 || button->buttonType == 5);
    if (trade) {
        m_iconIV->setImage(Resources::image(QStringLiteral("resign_trade"), 2));
        m_titleLab->setText(button->buttonText);
        m_taskBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_88")));
    } else {
        m_iconIV->setImage(QImage());
        m_titleLab->setText(QString());
        m_taskBtn->setTitle(button ? button->buttonText : QString());
    }
    // Takes the row's current height, which may differ from the one at construction.
    setFrame(m_titleLab, QRectF(lt_x(m_titleLab), 0, lt_w(m_titleLab), height()));
    fitButton();
}

void AnswerItemTaskView::setMo(const std::shared_ptr<AnswerTaskMO>& task)
{
    mo = task;
    m_taskBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_11")));
    // A null task gets the same look as a type other than 1.
    const bool trade = task && task->type == 1;
    m_iconIV->setImage(Resources::image(trade ? QStringLiteral("resign_trade") : QStringLiteral("resign_recharge"), 2));
    m_titleLab->setText(WQLanguage::ltLocalizedStr(trade ? QStringLiteral("LSK_12_19") : QStringLiteral("LSK_12_18")));
    setFrame(m_titleLab, QRectF(lt_x(m_titleLab), 0, lt_w(m_titleLab), height()));
    fitButton();
}

void AnswerItemTaskView::taskAction()
{
    // taskmo takes precedence: while it is set, clickItemBlock is not called, even if
    // clickItemBlock1 is empty. setMo does not reset it, so a row that was given both reports
    // taskmo.
    if (taskmo) {
        if (clickItemBlock1) clickItemBlock1(taskmo);
        return;
    }
    // mo is passed on unchecked, so the receiver has to expect null when no task was set.
    if (clickItemBlock) clickItemBlock(mo);
}
