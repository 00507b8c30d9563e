#pragma once
#include <QPointer>
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <functional>

class LTBaseIV;
class QLabel;
class TaskMaskView;
class QPushButton;
class TolTipButton;

// The profile drop-down under the top bar's avatar: avatar, nickname and VIP badge, the account
// number with a copy button, the e-mail and phone rows (each opens the window that adds, verifies
// or changes it), the level, the verification status with its red point and the logout button.
class UserInfoView final : public LTBaseView {
    Q_OBJECT
public:
    explicit UserInfoView(const QRectF& frame, QWidget* parent = nullptr);

    std::function<void()> hideInfoAction;
    // Opens the profile page of the status row; the web window of the window centre by default.
    std::function<void(const QString& url)> openPageBlock;

    // "vipInfoStatus_" and the user id: where the first verification status the user saw is kept.
    static QString statusKey();
    // The remembered status, or -1 when none is.
    static qint64 userLastVipStatus();
    // The status is new to the user: nothing remembered while logged in, or it differs.
    static bool showRedPoint();

    void showInfoView();
    void hideView();
    void hideChooseAction();
    void configDatas();
    void reqAccountExp();
    void reloadVipView();
    void showVIP(bool show);

    void clickHeadIcon();
    void changeNickAction();
    void showBuyVip();
    void tpCopyAction();
    void emailAction();
    void verifyEmailAction();
    void mobileAction();
    void verStatusAction();
    void logoutAction();
    bool emailHasVerify() const;
    void showAYMask();
    void closeAYMask();

    QPushButton* logoutBtn() const { return m_logoutBtn; }
    QLabel* nickLab() const { return m_nickLab; }
    QLabel* emailTipLab() const { return m_emailTipLab; }
    TolTipButton* emailLab() const { return m_emailLab; }
    TolTipButton* emailLabNotVer() const { return m_emailLabNotVer; }
    TolTipButton* mobileLab() const { return m_mobileLab; }
    QLabel* tpLab() const { return m_tpLab; }
    QLabel* levelLab() const { return m_levelLab; }
    QPushButton* verStatusLab() const { return m_verStatusLab; }
    QWidget* verStatusRedPoint() const { return m_verStatusRedPoint; }
    QPushButton* headIconMask() const { return m_headIconMask; }
    TaskMaskView* ayMask() const;
    QColor emailColor() const { return m_emailColor; }
    QColor mobileColor() const { return m_mobileColor; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void createSub_Head();
    void createSub_Mid();
    void createSubs_State();
    void createSub_Btm();
    void configText();
    void config_verStatusText();
    void configRedPoint();
    void configEmailLab(bool hover);
    void configMobileLab(bool hover);
    void toltipLab(TolTipButton* lab, bool showBlue, QColor* remembered);
    void layoutStatus();
    void setHeadImage(const QImage& image);
    void updateMask();

    double m_infow = 255;
    double m_x = 12;
    double m_w = 231;
    double m_labx = 110;
    double m_labw = 133;
    static constexpr double kArrowWH = 6;
    static constexpr double kTipLabw = 90;
    static constexpr double kLabh = 20;

    QPushButton* m_bg = nullptr;
    QPushButton* m_headInfoIcon = nullptr;
    QPushButton* m_headIconMask = nullptr;
    QLabel* m_nickLab = nullptr;
    LTBaseIV* m_vipIcon = nullptr;
    QPushButton* m_vipTipLab = nullptr;
    QLabel* m_tpTipLab = nullptr;
    QLabel* m_tpLab = nullptr;
    QPushButton* m_tpCopyBtn = nullptr;
    QLabel* m_emailTipLab = nullptr;
    TolTipButton* m_emailLab = nullptr;
    TolTipButton* m_emailLabNotVer = nullptr;
    LTBaseIV* m_emailArrow = nullptr;
    QString m_emailStr;
    QLabel* m_mobileTipLab = nullptr;
    TolTipButton* m_mobileLab = nullptr;
    LTBaseIV* m_mobileArrow = nullptr;
    QLabel* m_levelTipLab = nullptr;
    QLabel* m_levelLab = nullptr;
    QWidget* m_line = nullptr;
    QLabel* m_verTipLab = nullptr;
    QPushButton* m_verStatusLab = nullptr;
    LTBaseIV* m_verArrow = nullptr;
    QWidget* m_verStatusRedPoint = nullptr;
    QPushButton* m_logoutBtn = nullptr;
    QPointer<TaskMaskView> m_ayMask;
    QColor m_emailColor;
    QColor m_mobileColor;
    QColor m_nickColor;
    QImage m_head;
    ReplyGuard m_headGuard;
    ReplyGuard m_expGuard;
};
