/*
 * Holds the offer, the chosen option and the flags that carry a make-up attempt from request to
 * answer. The panels and the empty view are created on first need, so their accessors may return
 * null, and the two guards cover the offer request and the answer commit separately.
 */
#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QList>
#include <QPointer>

#include <memory>

class AnswerItemMO;
class AnswerItemView;
class AnswerMO;
class AnswerTaskMO;
class LTPushButton;
class LTSubBase;
class WQLabel;

// Makes up a missed sign-in day: asks the server what is offered and shows either a two-option
// question, answered once (the reply may grant dream numbers), or tasks that lead elsewhere.
class ReSignAnswerWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit ReSignAnswerWindow(const QRectF& contentRect);

    std::shared_ptr<AnswerMO> answerMO;
    std::shared_ptr<AnswerItemMO> itemMO;
    // True while the question is the panel in use, false for tasks; it selects the tip text and
    // the tracking events.
    bool showAnswerTopTip = false;
    // Has meaning only once hasAnswered is true; until then false does not stand for a wrong
    // answer.
    bool answeredRight = false;
    bool hasAnswered = false;
    // createView sets subw to the container's width less both margins.
    double subx = 18, subw = 0;

    void reqSignEndorsementStatus();
    void setAnswerMO(const std::shared_ptr<AnswerMO>& offer);
    void clickAnswerItem(const std::shared_ptr<AnswerItemMO>& option, qint64 idx);
    void showDreamAlert(const QVariantMap& dict);
    void clickTaskAction(const std::shared_ptr<AnswerTaskMO>& task);
    void showEmptyView();
    void loadDataAgain() { reqSignEndorsementStatus(); }
    void configResignTip(const QVariantMap& dict);
    void configResignTip1(const QString& value);
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    WQLabel* topTipLab() const { return m_topTipLab; }
    LTSubBase* answerBox() const { return m_answerBox; }
    WQLabel* questionLab() const { return m_questionLab; }
    AnswerItemView* answerV1() const;
    AnswerItemView* answerV2() const;
    LTSubBase* taskBox() const { return m_taskBox; }
    // Returns null until an offer request has failed; unlike emptyView(), it does not create the
    // button.
    LTPushButton* emptyViewIfMade() const { return m_emptyView; }
    bool committing() const { return m_commit.busy(); }

private:
    void createView();
    void configHeadText();
    void createTopTip();
    void configTopTipText();
    void configSubUI();
    void configAnswersUI();
    void configTaskUI();
    void reqCommitAnswered();
    LTPushButton* emptyView();

    WQLabel* m_topTipLab = nullptr;
    LTSubBase* m_answerBox = nullptr;
    WQLabel* m_questionLab = nullptr;
    // The options are deleted and rebuilt for each question, so tracked pointers are used here;
    // the boxes are kept and reused.
    QPointer<AnswerItemView> m_answerV1;
    QPointer<AnswerItemView> m_answerV2;
    LTSubBase* m_taskBox = nullptr;
    LTPushButton* m_emptyView = nullptr;
    ReplyGuard m_offerGuard;
    BusyGuard m_commit;
};
