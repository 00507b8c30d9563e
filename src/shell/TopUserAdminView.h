#pragma once
#include "ui/LTBaseView.h"

#include "platform/ReplyGuard.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

#include "products/SearchResultView.h"
class WQSearchBar;

class CheckInNewView;
class TaskView;
class UserInfoView;
#include "ui/LTBaseMenu.h"
class QAbstractButton;

// The user area at the right end of the main window's top bar, from right to left: the avatar (user
// menu), the theme button (day or night), customer service, the task centre, the daily sign-in, and a
// product search field that also catches typing anywhere in the main window.
class TopUserAdminView final : public LTBaseView {
    Q_OBJECT
public:
    explicit TopUserAdminView(const QRectF& frame, QWidget* parent = nullptr);
    ~TopUserAdminView() override;

    static constexpr double kIconWH = 24.0;

    // The element frames, laid out from the right edge.
    QRectF avatarRect() const;
    QRectF themeRect() const;
    QRectF customerRect() const;
    QRectF taskRect() const;
    QRectF checkInRect() const;
    WQSearchBar* searchField() const { return m_search; }

    // Actions of the elements.
    void showInfoView();
    void hideInfoView();
    void changeThemeAction();
    void showCustomer();
    void showView_Task(const QString& taskType = QString());
    void showView_CheckIn(const QVariant& emitId = QVariant());
    void showSearchWithText(const QString& text);
    void showView();
    void configNoWelfareRefresh();
    // Loads the avatar of the account record, else of the stored user; the stand-in head shows while
    // it loads, when there is none and when it cannot be had.
    void configHeadIcon();
    QString headIconAddress() const { return m_headAddress; }
    // The loaded avatar; null while the stand-in head shows.
    QImage headImage() const { return m_headImage; }

    bool isShowInfo() const { return m_isShowInfo; }
    LTBaseMenu* themeMenu() const { return m_themeMenu; }
    UserInfoView* infoView() const;
    SearchResultView* searchResultView() const { return m_searchResult; }
    CheckInNewView* checkInView() const;
    TaskView* taskView() const;
    bool avatarDotShown() const { return m_avatarDot; }
    bool checkInDotShown() const { return m_checkInDot; }
    bool taskDotShown() const { return m_taskDot; }
    bool welfareButtonsShown() const { return m_welfareButtons; }
    void nfc_Sign_Update();
    void nfc_Task_Update();
    QString themeImageName() const;

    // The type-ahead: a key press that may start a product search.
    bool keyDown(const class QKeyEvent& event);

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* contentView() const;
    void createInfoView();
    void placeInfoView();
    // Where a panel opened from a top-bar button hangs: the button's bottom-right corner in `content`.
    QPointF panelAnchor(const QRectF& button, QWidget* content) const;
    void placeRewardPanels();
    // The avatar dot: shown while the panel is closed and the verification status is new to the user.
    void configRedPoint();
    void createSearchResult();
    QString tipAt(const QPointF& pos) const;

    bool m_isShowInfo = false;
    bool m_avatarDot = false;
    bool m_welfareButtons = true;
    bool m_checkInDot = false;
    bool m_taskDot = false;
    QString m_headAddress;
    QImage m_headImage;
    ReplyGuard m_headGuard;
    WQSearchBar* m_search = nullptr;
    QPointer<UserInfoView> m_infoView;
    QPointer<QAbstractButton> m_bgView;
    QPointer<LTBaseMenu> m_themeMenu;
    QPointer<SearchResultView> m_searchResult;
    QPointer<CheckInNewView> m_checkIn;
    QPointer<TaskView> m_task;
};
