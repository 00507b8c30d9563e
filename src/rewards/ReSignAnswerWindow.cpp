/*
 * Requests the make-up offer on construction and turns the reply into one of two panels that share
 * a tip label and a window height. The reply goes through setAnswerMO to configSubUI, which builds
 * either the task rows or the question with its two options. A click on an option marks both,
 * locks them and commits the answer; the commit's reply goes to showDreamAlert, which opens the
 * follow-up alert and hides this window. A failed offer request shows a full-size button that asks
 * again.
 */
#include "rewards/ReSignAnswerWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/SnatchDreamMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "rewards/AnswerItemTaskView.h"
#include "rewards/AnswerItemView.h"
#include "rewards/AnswerMO.h"
#include "rewards/DPNAlertView.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <cmath>

using namespace NSView_SaveImg;

namespace {

void track(const char* id) { TrackManager::track(QLatin1String(id)); }
// Measures with the font that the tip and the question labels use; if their font changes, this one
// must change too, or their heights will be wrong.
double textH(const QString& text, double width) { return std::ceil(NSString_LTABStr::lt_boundingH(text, width, NSFont_LT::lt_autoFont(16))); }

} // namespace

ReSignAnswerWindow::ReSignAnswerWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    changeTitleBarH(24);
    createView();
}

void ReSignAnswerWindow::createView()
{
    setLt_bgColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
    // The side margins and the width must be set before createTopTip, which already uses them: 18
    // on each side makes the 36 taken off.
    subx = 18;
    subw = lt_w(continerView) - 36;
    showAnswerTopTip = false;
    // Reloading the offer does not clear this, so once an option has been chosen the window takes
    // no second answer, even after a language change.
    hasAnswered = false;
    createTopTip();
    reqSignEndorsementStatus();
    configHeadText();
}

AnswerItemView* ReSignAnswerWindow::answerV1() const { return m_answerV1.data(); }
AnswerItemView* ReSignAnswerWindow::answerV2() const { return m_answerV2.data(); }

void ReSignAnswerWindow::configHeadText() { setCenterTitle(lsk("LSK_12_5")); }

void ReSignAnswerWindow::changeLanguage()
{
    configHeadText();
    // The question and the tasks come from the server, so they have to be requested again; the
    // reply also refreshes the tip text through configSubUI.
    reqSignEndorsementStatus();
}

void ReSignAnswerWindow::createTopTip()
{
    m_topTipLab = wq_labF(QRectF(subx, 16, subw, 33), NSFont_LT::lt_autoFont(16), DayNightThemeManager::sharedData().Dark_Title(),
                          kTextAlignLeft);
    m_topTipLab->minH = 0;
    m_topTipLab->setParent(continerView);
}

void ReSignAnswerWindow::reqSignEndorsementStatus()
{
    showLoadingView(continerView);
    const auto ticket = m_offerGuard.next(this);
    RequestCenter::reqSignEndorsementStatus(ticket.wrap([this](const LTResponse& r) {
        // Done before the result is checked, so both success and failure remove the loading view.
        hideLoadingView(continerView);
        if (!r.success()) {
            showEmptyView();
            lt_showTips(continerView, r.message());
            return;
        }
        setAnswerMO(AnswerMO::objWithDict(r.resDict()));
    }));
}

void ReSignAnswerWindow::setAnswerMO(const std::shared_ptr<AnswerMO>& offer)
{
    answerMO = offer;
    // Undoes showEmptyView after a successful retry; the tip label and the boxes it hid are shown
    // again by the panel that gets built.
    if (m_emptyView) m_emptyView->hide();
    configSubUI();
}

void ReSignAnswerWindow::configSubUI()
{
    // Tasks take precedence: if the offer holds both tasks and options, the question is not shown.
    // With both lists empty no panel is built. The flag is set before configTopTipText, which
    // reads it, and the tip is sized before the panel, which is placed below it.
    if (!answerMO) return;
    if (!answerMO->frameList.isEmpty()) {
        track("17_3_1");
        showAnswerTopTip = false;
        configTopTipText();
        configTaskUI();
    } else if (!answerMO->modelList.isEmpty()) {
        track("17_2_1");
        showAnswerTopTip = true;
        configTopTipText();
        configAnswersUI();
    }
}

void ReSignAnswerWindow::configTopTipText()
{
    const QString text = showAnswerTopTip ? lsk("LSK_12_13") : lsk("LSK_12_14");
    m_topTipLab->setText(text);
    // Both boxes start 18 below this label, so its height must be final before either is placed.
    setLt_h(m_topTipLab, textH(text, subw) + 5);
}

void ReSignAnswerWindow::configAnswersUI()
{
    const auto& t = DayNightThemeManager::sharedData();
    const double iw = subw - 24;
    // The box and the question label are made once and reused for later offers, while the two
    // options are made anew each time.
    if (!m_answerBox) {
        m_answerBox = LTSubBase::subBase(t.Light_BG());
        m_answerBox->setParent(continerView);
        lt_layerRadius(m_answerBox, 3, QColor(0xE0, 0xE3, 0xEC), 1, t.Light_BG());
    }
    if (m_taskBox) m_taskBox->hide();
    // The height stays 0 until the options are placed. With a question label 25 high, the label
    // ends at 43, the options span 55 to 79 and 84 to 108, and the box becomes 125 high.
    setFrame(m_answerBox, QRectF(subx, lt_yh(m_topTipLab) + 18, subw, 0));
    m_answerBox->show();
    m_topTipLab->show();
    if (!m_questionLab) {
        m_questionLab = wq_labF(QRectF(12, 18, iw, 0), NSFont_LT::lt_autoFont(16), t.Dark_Title(), kTextAlignLeft);
        m_questionLab->minH = 0;
        m_questionLab->setParent(m_answerBox);
    }
    const QString question = answerMO->question;
    m_questionLab->setText(question);
    setFrame(m_questionLab, QRectF(12, 18, iw, textH(question, iw) + 5));
    m_questionLab->show();
    // Deleting the old options drops their marks along with them; the QPointers turn null by
    // themselves, so a first run with nothing to delete is fine too.
    delete m_answerV1.data();
    delete m_answerV2.data();
    const auto& options = answerMO->modelList;
    QPointer<ReSignAnswerWindow> self(this);
    auto press = [self](const std::shared_ptr<AnswerItemMO>& option, qint64 idx) {
        if (self) self->clickAnswerItem(option, idx);
    };
    m_answerV1 = new AnswerItemView(QRectF(12, lt_yh(m_questionLab) + 12, iw, 24), m_answerBox);
    // clickAnswerItem uses this number to find the view again: 1 is the first option, anything
    // else the second.
    m_answerV1->idx = 1;
    // value() gives a null pointer when the list is too short, and clickAnswerItem ignores a null
    // option.
    m_answerV1->setMo(options.value(0));
    m_answerV1->clickItemBlock = press;
    m_answerV2 = new AnswerItemView(QRectF(12, lt_yh(m_answerV1) + 5, iw, 24), m_answerBox);
    m_answerV2->idx = 2;
    m_answerV2->setMo(options.value(1));
    m_answerV2->clickItemBlock = press;
    m_answerV1->show();
    m_answerV2->show();
    setLt_h(m_answerBox, lt_yh(m_answerV2) + 17);
    changeWindowH(lt_yh(m_answerBox) + 48);
}

void ReSignAnswerWindow::clickAnswerItem(const std::shared_ptr<AnswerItemMO>& option, qint64 idx)
{
    if (hasAnswered || !option) return;
    itemMO = option;
    // Status 0 marks the right option; the result is known here before the server has replied.
    answeredRight = option->status == 0;
    track("17_2_2");
    AnswerItemView* chosen = idx == 1 ? m_answerV1.data() : m_answerV2.data();
    AnswerItemView* other = idx == 1 ? m_answerV2.data() : m_answerV1.data();
    // State 1 goes to the right option and 2 to a wrong choice. If the second option is chosen and
    // its status is 1, the second view gets 2 and the first gets 1; had it been right, they would
    // get 1 and 0.
    if (chosen) chosen->setItemState(answeredRight ? 1 : 2);
    // A wrong choice also shows which one was right.
    if (other) other->setItemState(answeredRight ? 0 : 1);
    // Set before the request goes out, so further clicks are refused while it runs and also after
    // it has failed.
    hasAnswered = true;
    reqCommitAnswered();
}

void ReSignAnswerWindow::reqCommitAnswered()
{
    // A commit still in progress makes the token test false, so the answer is not sent twice.
    auto token = m_commit.begin();
    if (!token || !itemMO || !answerMO) return;
    showLoadingView(continerView);
    QPointer<ReSignAnswerWindow> self(this);
    RequestCenter::reqSignInsertAnswer(itemMO->no, answerMO->sort, [self, token](const LTResponse& r) mutable {
        // Finished before the window check, so the token is released even if the window has gone
        // in the meantime.
        token.finish();
        if (!self) return;
        hideLoadingView(self->continerView);
        if (!r.success()) {
            // The options stay marked and locked: the right one already shows.
            if (!LTResponse::isSilentCode(r.code())) WindowCenter::errorReqWindow(r, QString());
            return;
        }
        self->showDreamAlert(r.resDict());
    });
}

void ReSignAnswerWindow::showDreamAlert(const QVariantMap& dict)
{
    // A reply with at least one period counts as a grant and opens the number alert for it.
    // Without one, a message from the reply is shown instead, with a button leading to the
    // recharge window; without a message no alert opens.
    const auto result = SnatchDreamMo::objWithDict(dict);
    const auto period = result->periodModels.isEmpty() ? nullptr : result->periodModels.first();
    if (period) {
        const bool limit = result->numLimit_fmt();
        track(limit ? "17_4_16" : "17_4_1");
        // Copied out because the callbacks run after this function has returned, and this window
        // may be gone by then; they capture values and never this window.
        const QString periodId = period->periodId;
        ReceiveDreamNumAlert::showWindow(
            result,
            [periodId, limit] {
                WindowCenter::showDreamNumDetails(periodId);
                ReceiveDreamNumAlert::shutWindow();
                track(limit ? "17_4_19" : "17_4_2");
            },
            [limit] { track(limit ? "17_4_16" : "17_4_4"); });
    } else {
        // Falls back to the raw reply when the model carries no message.
        const QString text = !result->message.isEmpty() ? result->message : NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("message"));
        if (!text.isEmpty()) {
            DPNAlertView::alertTitle(
                QString(), text, lsk("LSK_5_44"),
                [] {
                    WindowCenter::showRechargeWindow(QStringLiteral("check_more500_deposit"));
                    DPNAlertView::shutWindow();
                },
                [] {});
        }
    }
    // An empty reply leaves the window open with its options marked; any other closes it once the
    // alert is up.
    if (!dict.isEmpty()) hideAction();
}

void ReSignAnswerWindow::configTaskUI()
{
    if (!m_taskBox) {
        m_taskBox = LTSubBase::subBase();
        m_taskBox->setParent(continerView);
    }
    if (m_answerBox) m_answerBox->hide();
    setFrame(m_taskBox, QRectF(subx, lt_yh(m_topTipLab) + 18, subw, 60));
    m_taskBox->show();
    m_topTipLab->show();
    // Rows of an earlier offer are deleted at once. Only direct children are listed, since each
    // row deletes its own children and a nested one would otherwise be deleted twice.
    for (QWidget* row : m_taskBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete row;
    double bottom = 0;
    QPointer<ReSignAnswerWindow> self(this);
    const auto& tasks = answerMO->frameList;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        // Rows are 60 high and 66 apart, leaving gaps of 6.
        auto* row = new AnswerItemTaskView(QRectF(0, 66 * i, lt_w(m_taskBox), 60), m_taskBox);
        row->setMo(tasks.at(i));
        setATag(row, 888 + i);
        row->clickItemBlock = [self](const std::shared_ptr<AnswerTaskMO>& task) {
            if (self) self->clickTaskAction(task);
        };
        row->show();
        bottom = lt_yh(row);
    }
    // One or two rows end at 60 or 126, so the minimum of 153 applies; three end at 192 and set
    // the height themselves.
    setLt_h(m_taskBox, std::max(153.0, bottom));
    changeWindowH(lt_yh(m_taskBox) + 24);
}

void ReSignAnswerWindow::clickTaskAction(const std::shared_ptr<AnswerTaskMO>& task)
{
    if (!task) return;
    // The type affects only which event is tracked; the link alone decides where the task leads.
    track(task->type == 1 ? "17_3_4" : "17_3_3");
    // In-app links only: a task opens a screen of the client.
    SchemeCenter::handleLink(task->protocol);
    hideAction();
}

void ReSignAnswerWindow::hideAction()
{
    BaseWindow::hideAction();
    // The tip flag doubles as the record of which panel was built last, and so picks the event for
    // closing it.
    track(showAnswerTopTip ? "17_2_3" : "17_3_2");
}

LTPushButton* ReSignAnswerWindow::emptyView()
{
    if (!m_emptyView) {
        QPointer<ReSignAnswerWindow> self(this);
        m_emptyView = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->loadDataAgain(); });
        m_emptyView->setParent(continerView);
        m_emptyView->setImagePosition(LTPushButton::ImageOnly);
        m_emptyView->setBordered(false);
        m_emptyView->setImage(Resources::image(QStringLiteral("cy_empty"), 2));
    }
    // Fitted on every call, not just when made, because the window's height changes with the panel
    // shown.
    m_emptyView->setGeometry(continerView->rect());
    return m_emptyView;
}

void ReSignAnswerWindow::showEmptyView()
{
    m_topTipLab->hide();
    if (m_answerBox) m_answerBox->hide();
    if (m_taskBox) m_taskBox->hide();
    emptyView()->show();
    m_emptyView->raise();
}

// Shows the server's own text, while configResignTip1 builds a localized one around a value; both
// then post the same notification.
void ReSignAnswerWindow::configResignTip(const QVariantMap& dict)
{
    lt_showTips(continerView, NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("msg")));
    NotificationCenter::defaultCenter().post(NFCK_AnsweredFinish);
}

void ReSignAnswerWindow::configResignTip1(const QString& value)
{
    // The wording depends on answeredRight, so the answer must have been judged by clickAnswerItem
    // before this runs.
    lt_showTips(continerView, WQLanguage::localizedStr(answeredRight ? QStringLiteral("LSK_12_15") : QStringLiteral("LSK_12_16"), {value}));
    NotificationCenter::defaultCenter().post(NFCK_AnsweredFinish);
}

void ReSignAnswerWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    // Applied after the base class has set its colours, so the task box ends up transparent and
    // the container shows between the rows.
    if (m_taskBox) setLt_bgColor(m_taskBox, Qt::transparent);
}
