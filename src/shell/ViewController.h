#pragma once
#include "platform/ReplyGuard.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class BaseWindow;
class BottomNetSateView;
class LTResponse;
class LTSubBase;
class LeftMainView;
class MainBottomBar;
class MainLeftBar;
class MainTopBar;
class MidMainView;
class QLabel;
class QuickDealView;
class QPushButton;
class RightMainView;
class RecordMenu;
class RechargeMainView;
class WaitAmoutView;
class NCGiftWinow;
class TacticsView;
class TopContentBar;
class TopUserAdminView;
class WelfareMainView;

// The client's main window and its controller: a frameless window with its own 36-point top bar
// and window buttons, the 42-point left bar, the bottom status bar, the banner bar and the content box
// with its three columns, plus the full-size panels that replace the content box. It lays everything
// out on each resize, switches the panels on the left bar's notifications, follows login and logout
// (with nobody logged in it closes and the application's login window stays), hosts the pop-up menus' click
// catchers and the reconnect banner, and sends the first requests of the run.
class ViewController final : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    // Keeps every pane's size positive: 42 + 278 + 240 plus a centre column, and with the banner bar
    // shown 36 + 35 + 24 plus a column that holds the 338-point chart and the records' 36-point tab bar.
    static constexpr int kMinWidth = 860;
    static constexpr int kMinHeight = 36 + 35 + 24 + 6 + 338 + 6 + 36;
    static constexpr double LBW = 42;
    static constexpr double LVW = 278;
    static constexpr double RVW = 240;

    // ---- views (the names other views and tests reach them by)
    LTSubBase* mainView = nullptr;
    MainTopBar* topBar = nullptr;
    TopUserAdminView* adminView = nullptr;
    QWidget* topLine = nullptr;
    MainLeftBar* leftBar = nullptr;
    MainBottomBar* btmBar = nullptr;
    LTSubBase* contentBox = nullptr;
    LeftMainView* leftView = nullptr;
    MidMainView* midView = nullptr;
    RightMainView* rightView = nullptr;
    QuickDealView* quickView = nullptr;
    TacticsView* tacticsView = nullptr;
    WaitAmoutView* waitAmountView = nullptr;
    QWidget* netConnectView = nullptr;
    QLabel* loadIcon = nullptr;
    QLabel* loadLab = nullptr;
    QPushButton* reconectBtn = nullptr;

    // Lazily made views.
    TopContentBar* topContentBar();
    WelfareMainView* welfareView();
    LTSubBase* activityView();
    RechargeMainView* rechargeView();
    RecordMenu* recordMenu();
    BottomNetSateView* netSateView();
    QPushButton* productCellMenuBg();
    QPushButton* OPNMenuBg();
    QPushButton* OTypeMenuBg();
    QPushButton* ONumMenuBg();
    QWidget* giftWindowBg() const { return m_giftWindowBg.data(); }
    NCGiftWinow* giftWindow() const;

    double vw = 0, vh = 0, contentY = 0, contentH = 0;
    bool hideRightView = false;
    bool topBannerUpdate = false;
    bool showTCB = false;
    double cornerRadius() const { return m_radius; }
    // How many reconnect attempts are waiting (at most one).
    int pendingReconnects() const;
    bool netConnectHideScheduled() const;

    // ---- layout passes
    void configSubViewsFrame();
    void topContent_changeFrame();
    void configMidAndRight();

    // ---- panels
    void showProduct();
    void showQuick();
    void showTactics();
    void showWelfare();
    void showWaitAmount();
    void showRechargeView(const QVariant& info);
    void nfc_activityTab(const QVariant& tab);
    void hide_contentBox(bool hide);

    // ---- banner bar
    void reqTopBanner();
    void configTopBanner(const QVariantMap& dict);
    // The new-user credit offer of a flow reply: shown unless it is the recharge dialog.
    void configNewbie3Alert(const QVariantMap& dict);
    void showTopContentBar(bool show);

    // ---- reconnect banner and network pop-up
    void showConnectView();
    void hideConnectView();
    void reConnectNet();
    void hideAnimate();
    void show_netSateView();
    void refresh_netSateView();
    // Without network: the feed-lost steps, then one reconnect attempt; with network nothing.
    void reloadConnectView();

    // ---- menus
    void configRecordMenuRect(const QVariantMap& request, int type);
    QPointF realMenuPoint(const QVariantMap& request) const;
    void resizeShutAllMenu();
    // The records filter menu back on its first entry.
    void reseMenuIdx();
    // A plain 400 x 300 secondary window titled "baseWindow", shown.
    static BaseWindow* showWindow();
    // A green, 30 % opaque button over the whole window that hides itself when clicked.
    QPushButton* createMaskBg();
    void fitGiftWindowBg();
    void maskBgAction();

    // ---- session
    void checkLogin();
    void loginAction();
    void logOutAction();
    void otherLogin();
    void nfc_ShowRegGiftWin();
    void showNewcomerGiftView(const QVariantList& gifts);
    void show_giftWindowBg();
    void shut_giftWindowBg();
    void reqLoginStartAlert();

    // ---- window
    void viewDidAppear();
    void toggleFullScreen();
    void changeThemeColor();
    void reloadActivityPages();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void viewDidLoad();
    void appStartConfig();
    void startReqs();
    void addObservers();
    void configNetConnectView();
    void applyRadius(double radius);
    void placePanels();
    QPushButton* makeCatcher(QPointer<QPushButton>& slot, const QString& name, const QString& postName);
    void showCatcher(QPushButton* button, const QRectF& frame);
    QRectF menuBg_rightRect() const;
    void nfc_FullChartView(bool full);
    void nfc_FullChartView_Q(bool full);
    void mouseDownOnBackground();
    Qt::Edges edgesAt(const QPoint& windowPos) const;

    QPointer<TopContentBar> m_topContentBar;
    QPointer<WelfareMainView> m_welfareView;
    QPointer<LTSubBase> m_activityView;
    QPointer<RechargeMainView> m_rechargeView;
    QPointer<RecordMenu> m_recordMenu;
    QPointer<BottomNetSateView> m_netSateView;
    QPointer<QPushButton> m_productCellMenuBg;
    QPointer<QPushButton> m_OPNMenuBg;
    QPointer<QPushButton> m_OTypeMenuBg;
    QPointer<QPushButton> m_ONumMenuBg;
    QPointer<QWidget> m_giftWindowBg;
    QPointer<QPushButton> m_maskBg;
    QPointer<NCGiftWinow> m_giftWindow;
    bool m_welfarePinned = false;
    bool m_rechargePinned = false;
    bool m_activityPinned = false;
    bool m_wasFullScreen = false;
    double m_radius = 6;
    ReplyGuard m_bannerGuard;
    ReplyGuard m_alertGuard;
    quint64 m_reconnectId = 0;   // the pending reconnect attempt
    quint64 m_hideId = 0;        // the pending hide of the reconnect banner
};
