#pragma once
#include "platform/ReplyGuard.h"
#include "rewards/CheckInBaseView.h"

#include <QPointer>

#include <memory>

class AnswerMO;
class CheckInListMO;
class CheckInResultMo;
class ReSignAnswerWindow;
class SignIconsView;

// The seven-day sign-in panel in its older form: a card with the heading, the consecutive days,
// the day icons, a note and one button. A showing that finds today unsigned signs in by itself and
// opens the result window; a missed day leads through the make-up status to the make-up quiz.
class CheckInView final : public CheckInBaseView {
    Q_OBJECT
public:
    explicit CheckInView(const QRectF& frame, QWidget* parent = nullptr);
    ~CheckInView() override;

    // A hidden panel as large as the content view (the main window's by default); its card at (0, 0, 348, 248).
    static CheckInView* createView(QWidget* content = nullptr);

    std::shared_ptr<CheckInListMO> listMO;
    std::shared_ptr<AnswerMO> answerMO;
    QPointer<ReSignAnswerWindow> answerWindow;

    void reqSignEndorsementStatus();
    void configAnswerMO(const QVariantMap& dict);
    void checkAction() override;
    void showAnswerWindow();
    void hideAnswerWindow();
    // The button as an amount: "+$<amount> " with an arrow right of the title.
    void configCheckBtnMoney(const QString& amount, bool enable);
    void changeLanguage() override;
    void changeThemeColor() override;

    SignIconsView* signIconsView() const { return m_signIconsView; }

protected:
    bool hasList() const override { return listMO != nullptr; }
    QString signRuleProtocol() const override;
    QString signReceiveType() const override;
    void applyList(const QVariantMap& dict, bool firstOfShowing) override;
    void signedIn(const QVariantMap& dict) override;

private:
    void createContentSubViews();
    void configList();
    void configAllText();
    void configCheckBtnTitle(const QString& title);
    void configCheckBtnEnable(bool enable, bool isBQ);
    void resetCheckBtnEnable();
    void showCheckInResultWin(const std::shared_ptr<CheckInResultMo>& result);

    SignIconsView* m_signIconsView = nullptr;
    ReplyGuard m_statusGuard;
};
