#pragma once
#include "platform/BusyGuard.h"
#include "ui/BaseWindow.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class ChooseStringView;
class LeftItemView;
class LTBaseView;
class LTPushButton;
class WQIconTitleView;
class WQLabel;
class WebWindow;

// The settings window (General: language, theme, rise colour; Trade, for a logged-in user: one-click
// trading for the normal and the quick entry, net or gross P/L), and, as its class operations, the
// per-user display and trading switches that the whole client reads while it trades and draws.
// Every switch is a value in the defaults store under a key holding the logged-in user's id
// (an empty id while logged out, so that state keeps a set of its own). Main thread only.
//
// The confirmation keys hold "0" for one-click (no confirmation) and "1" for confirm first; the
// one-click accessors (yjjy_*) speak of one-click being on, the confirmation accessors
// (*DealConfirm*) of confirmation being on.
class SettingWindow final : public BaseWindow {
    Q_OBJECT
public:
    // Rise colour: "1" under "redUpKey_<user id>" means red is up. Posts nothing; the caller posts
    // NFCK_ThemeChage.
    static QString redUpKey();
    static bool redUpValue();
    static void setRedUpValue(bool redUp);

    // Normal order entry: "norDealConfirmKey_<user id>" (also named Key_YJJY_JD).
    static QString norDealConfirmKey();
    static QString Key_YJJY_JD() { return norDealConfirmKey(); }
    static void setNorDealConfirmValue(bool confirm);
    static bool norDealConfirmSwitch();
    static void setYjjy_jd(bool on);
    static bool yjjy_jd();

    // Quick trading tab: "quickDealConfirmKey_<user id>" (also named Key_YJJY_KJ).
    static QString quickDealConfirmKey();
    static QString Key_YJJY_KJ() { return quickDealConfirmKey(); }
    static void setQuickDealConfirmValue(bool confirm);
    static bool quickDealConfirmSwitch();
    static void setYjjy_kj(bool on);
    static bool yjjy_kj();

    // The once-only one-click notices: per trade mode and user for the normal entry, per user for
    // the quick tab.
    static QString Key_Showed_YJJY_JD();
    static bool showed_yjjy_jd();
    static void setShowed_yjjy_jd(bool showed);
    static QString Key_Showed_YJJY_KJ();
    static bool showed_yjjy_kj();
    static void setShowed_yjjy_kj(bool showed);

    // The gates a trading action passes first: true when the action may go on; false when the
    // one-click notice was opened instead (the flag is set before it shows, so it shows once) and
    // the user's answer there sets the switch.
    static bool checkShowAlert_jd();
    static bool checkShowAlert_kj();

    // Net or gross profit: "1" under "SettingPLKey_<user id>" means net. setIsNetValue sets the
    // hub's flag, stores the value and posts NFCK_UpdatePLValue; it does not talk to the server.
    static QString PLKey();
    static bool isNetValue();
    static void setIsNetValue(bool isNet);

    // Records a one-click change on the server (mode 0 normal entry in the old trade mode, 1 quick
    // tab, 2 normal entry in the new trade mode); the reply is not looked at.
    static void reqSetYJJY(bool open, int mode);

    // Opens the one-click notice sheet over the front window (type 0 normal entry in the old trade
    // mode, 1 quick tab, 2 normal entry in the new trade mode); exactly one action is called.
    using Action = std::function<void()>;
    static void showConfirmView(int type, Action confirm, Action cancel, Action close);

    // ---- the window
    // The open settings window (registered under "SettingWindow"), else a new one; shown on General.
    static SettingWindow* showView();
    // The one-click explanation page in a window of its own, one per address.
    static WebWindow* showURLWindow(const QString& url);

    explicit SettingWindow(const QRectF& contentRect);
    ~SettingWindow() override;

    int curIdx = 0;
    bool isDay = true;
    bool isRedUp = false;
    bool isOpen_jd = false;
    bool isOpen_kj = false;
    bool isNet = false;
    QStringList languageNames;
    QStringList languageCodes;
    QFont tipFont;
    QFont descFont;

    LTBaseView* tabbarView = nullptr;
    LeftItemView* commenItem = nullptr;
    LeftItemView* tradeItem = nullptr;
    LTBaseView* commenSettingView = nullptr;
    LTBaseView* tradeSettingView = nullptr;

    LTPushButton* languageTipLab = nullptr;
    LTPushButton* themeTipLab = nullptr;
    LTPushButton* upDownTipLab = nullptr;
    WQIconTitleView* languageBtn = nullptr;
    ChooseStringView* chooseView = nullptr;
    LTPushButton* hideChooseBG = nullptr;
    WQIconTitleView* themeDayBtn = nullptr;
    WQIconTitleView* themeNightBtn = nullptr;
    WQIconTitleView* redUpBtn = nullptr;
    WQIconTitleView* greenUpBtn = nullptr;

    LTPushButton* tradeTipLab = nullptr;
    LTPushButton* jd_TipLab = nullptr;
    LTPushButton* kj_TipLab = nullptr;
    LTPushButton* plTipLab = nullptr;
    WQIconTitleView* jdBtn_L = nullptr;
    WQIconTitleView* jdBtn_R = nullptr;
    WQIconTitleView* kjBtn_L = nullptr;
    WQIconTitleView* kjBtn_R = nullptr;
    WQIconTitleView* floatingPLBtn = nullptr;
    WQIconTitleView* netPLBtn = nullptr;
    WQLabel* jd_descLab_L = nullptr;
    WQLabel* jd_descLab_R = nullptr;
    WQLabel* kj_descLab_L = nullptr;
    WQLabel* kj_descLab_R = nullptr;
    WQLabel* plFormulaTipLab = nullptr;
    WQLabel* plNetFormulaTipLab = nullptr;

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    void setCurIdx(int idx);
    void tapTabrItemAction(long long tag);
    void setIsDay(bool day);
    void setIsRedUp(bool redUp);
    void setIsNet(bool net);
    // Stores the normal entry's one-click switch, selects its pair and sends the server record.
    void setIsOpen_jd(bool on);
    void setIsOpen_kj(bool on);
    // The clicks of the one-click pairs: the first switch to one-click shows the notice instead.
    void config_isOpen_jd(bool on);
    void config_isOpen_kj(bool on);
    // The clicks of the P/L pair: the server keeps the choice; a refusal puts the old one back.
    void config_isNet(bool net);
    void showTip_yjjy(bool on);
    void showLanguageChooseView();
    void chooseAction();
    void hideChoose();
    void jdTipAction();
    void kjTipAction();
    void showWeb(int code);
    // The terms page of a notice or page code (0 normal entry in the old trade mode: "mode=2").
    static QString explanationUrl(int code);
    bool plRequestBusy() const { return m_plGuard.busy(); }

private:
    void createView();
    void createTabBar();
    void createCommentSettingView();
    void createTradeSettingView();
    void configShowView();
    void reloadCommentSettingView();
    void reloadTradeSettingView();
    void selectPair(WQIconTitleView* yes, WQIconTitleView* no, bool value);
    void configFrame_TradeSetting();
    void configText_jd();
    void configText_kj();
    void configText_yk();
    void configRadioIcons();

    BusyGuard m_plGuard;
};
