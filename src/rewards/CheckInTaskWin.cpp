/*
 * Turns a sign-in result into a message above a stack of task rows, one per follow-up button.
 * setMo stores the result and runs configSubUI, which measures the message, puts the box under it,
 * rebuilds the rows and fits the window height last. A click travels from the row through its
 * callback to clickTaskAction, which passes the link on and closes the window.
 */
#include "rewards/CheckInTaskWin.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/AnswerItemTaskView.h"
#include "rewards/CheckInListNewMO.h"
#include "shell/SchemeCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTSubBase.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

namespace {
// Base of the row tags, used both when rows are made and when row() looks them up: row 2 has tag
// 890.
constexpr long long kRowTag = 888;
}

CheckInTaskWin::CheckInTaskWin(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    changeTitleBarH(24);
    // Leaves 18 points on both sides, matching subx: a content width of 330 gives 294.
    subw = lt_w(continerView) - 36;
    topTipLab = wq_labF(QRectF(subx, 16, subw, 33), NSFont_LT::lt_autoFont(16), DayNightThemeManager::sharedData().Dark_Title(),
                        kTextAlignLeft);
    topTipLab->setParent(continerView);
    setCenterTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_55")));
    QPointer<CheckInTaskWin> self(this);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_MeLanguageChange, [self](const Notification&) {
        if (self) self->setCenterTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_55")));
    });
    changeThemeColor();
}

void CheckInTaskWin::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    setLt_bgColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
    topTipLab->setTextColor(DayNightThemeManager::sharedData().Dark_Title());
}

AnswerItemTaskView* CheckInTaskWin::row(int i) const
{
    // Null until the first setMo, which creates the box, and for an index without a row.
    return taskBox ? qobject_cast<AnswerItemTaskView*>(viewWithTag(taskBox, kRowTag + i)) : nullptr;
}

void CheckInTaskWin::setMo(const std::shared_ptr<CheckInResultNewMo>& result)
{
    mo = result;
    configSubUI();
}

void CheckInTaskWin::configSubUI()
{
    TrackManager::track(QStringLiteral("17_3_1"));
    const QString text = mo ? mo->middleText : QString();
    topTipLab->setText(text);
    setFrame(topTipLab, QRectF(subx, 16, subw, std::ceil(NSString_LTABStr::lt_boundingH(text, subw, topTipLab->font())) + 5));
    if (!taskBox) {
        taskBox = new LTSubBase(continerView);
        setLt_bgColor(taskBox, Qt::transparent);
    }
    // The width must be right here because the rows copy it; the height of 60 is replaced once the
    // rows are placed.
    setFrame(taskBox, QRectF(subx, lt_yh(topTipLab) + 18, subw, 60));
    taskBox->show();
    topTipLab->show();
    // Old rows go first, or two rows would share a tag and row() could find the outdated one.
    for (QWidget* child : taskBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    const auto buttons = mo ? mo->buttonList : QList<std::shared_ptr<CheckInBtnsMo>>();
    QPointer<CheckInTaskWin> self(this);
    double bottom = 0;
    for (int i = 0; i < buttons.size(); ++i) {
        auto* r = new AnswerItemTaskView(QRectF(0, 66.0 * i, lt_w(taskBox), 60), taskBox);
        r->setTaskmo(buttons.at(i));
        setTag(r, kRowTag + i);
        r->clickItemBlock1 = [self](const std::shared_ptr<CheckInBtnsMo>& b) { if (self) self->clickTaskAction(b); };
        r->show();
        bottom = lt_yh(r);
    }
    // Two rows end at 126, so the box keeps its minimum of 153; three end at 192 and stretch it.
    setLt_h(taskBox, std::max(153.0, bottom));
    changeWindowH(titleBarH + lt_yh(taskBox) + 24);
}

void CheckInTaskWin::clickTaskAction(const std::shared_ptr<CheckInBtnsMo>& button)
{
    // A null button passes an empty link, and the window closes all the same.
    SchemeCenter::schemeWithStr(button ? button->protocol : QString());
    hideAction();
}
