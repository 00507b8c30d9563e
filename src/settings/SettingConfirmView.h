#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>

class BaseWebView;
class LTPushButton;
class QLabel;

// The notice that explains one-click trading before it is turned on: a card over the whole content
// of the front window (and a clear blocker over the main window when the front window is another)
// with one or two headlines, the terms page and cancel and confirm buttons. Exactly one of its
// three actions runs per showing, then the sheet goes away.
class SettingConfirmView final : public LTBaseView {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    // Type 0 normal entry in the old trade mode, 1 the quick tab, 2 normal entry in the new mode.
    static SettingConfirmView* alertTitle(uint typ, Action canceBlock, Action btnBlock, Action shutBlock);
    static SettingConfirmView* alertTitle(uint typ, Action btnBlock);
    // The sheet lying in the front window, or none.
    static SettingConfirmView* getTipWindow();
    // Hides the front window's sheet, or tells every sheet to hide.
    static void shutWindow();
    // The terms page of the notice type.
    static QString pageUrl(uint typ);

    SettingConfirmView();
    ~SettingConfirmView() override;

    QString tit, tit2, msg, canceTit, btnTit;
    Action canceBlock, btnBlock, shutBlock;
    uint typ = 0;
    bool showing = false;

    static constexpr double vw = 375, cvx = 12, cvw = vw - 24, titx = 41, titw = vw - 82;

    LTBaseView* cv = nullptr;
    QLabel* titLab = nullptr;
    QLabel* titLab2 = nullptr;
    BaseWebView* msgLab = nullptr;
    LTPushButton* closeBtn = nullptr;
    LTPushButton* cancelBtn = nullptr;
    LTPushButton* sureBtn = nullptr;
    LTPushButton* clearBgBtn = nullptr;
    QPointer<LTPushButton> clearBgBtn2;

    void configText();
    void configMO();
    void configTitleAndMessage();
    void configConstraints();
    void showAction();
    void hideAction();
    void closeAction();
    void cancelAction_();
    void sureAction_();
    static QString closeImageName();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void finish(const Action& action);

    QWidget* m_topView = nullptr;
    QLabel* m_topTit = nullptr;
    QWidget* m_msgBg = nullptr;
    QString m_loadedUrl;
};
