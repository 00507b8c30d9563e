#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QPointer>

#include <memory>

class AnswerMO;
class CheckInListMO;
class CheckInResultMo;
class LTPushButton;
class LTSubBase;
class ReSignAnswerWindow;
class SignIconsView;
class WQLabel;
class WebWindow;

// The seven-day sign-in panel in its older form: a card with the heading, the consecutive days,
// the day icons, a note and one button. A showing that finds today unsigned signs in by itself and
// opens the result window; a missed day leads through the make-up status to the make-up quiz.
class CheckInView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CheckInView(const QRectF& frame, QWidget* parent = nullptr);
    ~CheckInView() override;

    // A hidden panel as large as the content view (the main window's by default); its card at (0, 0, 348, 248).
    static CheckInView* createView(QWidget* content = nullptr);

    // The marker of a web page that asked for the panel: null until one asks, "" once posted.
    QString emit_Id;
    void setEmit_Id(const QString& marker) { emit_Id = marker.isNull() ? QStringLiteral("") : marker; }
    std::shared_ptr<CheckInListMO> listMO;
    std::shared_ptr<AnswerMO> answerMO;
    QPointer<ReSignAnswerWindow> answerWindow;
    QPointer<WebWindow> tipWeb;

    // The card's right edge at x, its top 12 below y.
    void configViewPoint(const QPointF& point);
    void show();
    void hide();
    void reqSignSelect();
    void reqSignInsert();
    void reqSignEndorsementStatus();
    void configAnswerMO(const QVariantMap& dict);
    void checkAction();
    void showITip();
    void showAnswerWindow();
    void hideAnswerWindow();
    // The button as an amount: "+$<amount> " with an arrow right of the title.
    void configCheckBtnMoney(const QString& amount, bool enable);
    void changeLanguage() override;
    void changeThemeColor() override;

    LTSubBase* contentView() const { return m_contentView; }
    LTPushButton* iBtn() const { return m_iBtn; }
    WQLabel* titleLab() const { return m_titleLab; }
    WQLabel* subLab() const { return m_subLab; }
    SignIconsView* signIconsView() const { return m_signIconsView; }
    WQLabel* descLab() const { return m_descLab; }
    LTPushButton* checkBtn() const { return m_checkBtn; }
    bool signing() const { return m_signGuard.busy(); }

private:
    void createContentSubViews();
    void load(bool fromShow);
    void configList();
    void configAllText();
    void configCheckBtnTitle(const QString& title);
    void configCheckBtnEnable(bool enable, bool isBQ);
    void resetCheckBtnEnable();
    void showCheckInResultWin(const std::shared_ptr<CheckInResultMo>& result);
    QString rulesUrl() const;

    LTSubBase* m_contentView = nullptr;
    LTPushButton* m_iBtn = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQLabel* m_subLab = nullptr;
    SignIconsView* m_signIconsView = nullptr;
    WQLabel* m_descLab = nullptr;
    LTPushButton* m_checkBtn = nullptr;
    ReplyGuard m_loadGuard;
    ReplyGuard m_statusGuard;
    BusyGuard m_signGuard;
    // Set by a showing, spent by the first state of that showing: only it may sign in unasked.
    bool m_autoSignArmed = false;
};
