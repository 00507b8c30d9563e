#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class BaseWindow;
class NetInfoManager;
class ProductCodeMO;
class ProductInfoMO;
class QWidget;
class QuotationMO;
class ZeroSpreadMo;

// The application-wide data hub: market data, the user's trading data and shared interface state.
// Everything here is read and written on the main thread.
class LTPublicData final : public QObject {
public:
    static LTPublicData& sharedData();

    // Products, quotes and symbol records
    QList<std::shared_ptr<QuotationMO>> products;
    // Code to the very record the product lists show, so patching one updates every list.
    QHash<QString, std::shared_ptr<QuotationMO>> quoCache;
    QList<std::shared_ptr<ProductCodeMO>> codeSysbols;
    QHash<QString, std::shared_ptr<ProductCodeMO>> codeSysbolCache;
    // Code to the product's trading parameters.
    QHash<QString, std::shared_ptr<ProductInfoMO>> pmoCache;
    // Code to "may only be closed".
    QHash<QString, bool> closeOnlyDict;
    // Comma-terminated quote keys of all listed stock products.
    QString stockOnlykeys;

    // Account and settings
    bool isNewTradeMode = false;
    // Charts and price cells show the buy price (true) or the sell price (false).
    bool buyLineTyp = false;
    std::shared_ptr<ZeroSpreadMo> zeroSpread;

    void setProducts(const QList<std::shared_ptr<QuotationMO>>& list);
    // The first product of `products` with the code; null when none has it.
    std::shared_ptr<QuotationMO> productFromCode(const QString& code) const;
    // The symbol record of a code; null for an empty code or one without a record.
    std::shared_ptr<ProductCodeMO> codeMoWitCode(const QString& code) const;
    // Whether the market of the product is closed now; false without a symbol record.
    bool isClosedWitCode(const QString& code) const;

    void setCloseOnly(bool closeOnly, const QString& code);
    bool closeOnly_code(const QString& code) const;

    void setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo);

    // ---- live quotes
    // Connection state of the quote feed: 0 connected, 1 disconnected or failed, 2 connecting.
    uint socketNetState = 1;
    // Connection state of the trade connection, set from reachability only (same values).
    uint pushNetState = 0;
    // Patches the cached record of the quote's product; the quote feeds call it on the main thread
    // for every parsed quote, before they post NFCK_SocketUpdateQuotations with the same quote.
    void updateQuoMo(const std::shared_ptr<QuotationMO>& quote);

    // ---- window registry and network state
    // The shown secondary windows, oldest first; a window shown twice without hiding is here twice.
    // Entries are weak: a window that only the registry holds is released by BaseWindow when it hides.
    QList<QPointer<BaseWindow>> winArr;
    // The client's main window, stored by the main window's controller at start-up.
    QPointer<QWidget> keyWindow;
    // Main content of the main window: 0 trading view, 1 quick trading, 2 strategy page.
    uint mainTabType = 0;
    // The reachability monitor, kept for the whole run.
    NetInfoManager* netInfo = nullptr;
    // The tag of the profile-questionnaire prompt shown last; null until set.
    QString AYPreWin_StringTag;

    // Removes every entry of the window (nothing when it is not registered).
    void removeWin(QWidget* window);
    // The last registered window; the main window when none is registered.
    QWidget* lastWindow() const;
    // The main window when it is key; else the first registered window that is key; else the last
    // registered one; else the main window.
    QWidget* frontWin() const;
    // The content view of frontWin; null when there is no such window.
    QWidget* frontWinView() const;
    // The container view of frontWin when it is a BaseWindow, else its content view.
    QWidget* frontWinContinerView() const;
    // The first registered window whose class name (or, for a window without a class of its own,
    // whose object name) equals the text; null when none.
    BaseWindow* windowWithClass(const QString& className) const;
    BaseWindow* windowWithStringTag(const QString& stringTag) const;
    // The view windows of the client put their content in: a BaseWindow's content view, a main
    // window's central widget, else the window itself.
    static QWidget* contentViewOf(QWidget* window);

    // The logical key window: set by the client when it makes a window key and when the user
    // activates one of its windows, so it does not depend on what the window manager reports.
    void makeKeyWindow(QWidget* window);
    // Clears the key window when it is this one.
    void resignKeyWindow(QWidget* window);
    QWidget* currentKeyWindow() const;
    // Whether the window is key; every window counts as key while the client has no key window.
    bool isKeyWindow(const QWidget* window) const;

    // ---- main window: sizes, layout marks and interface state kept for other views
    double sw = 0;                       // size of the main window's root view at its last layout
    double sh = 0;
    QPointer<QWidget> rootView;          // the root view of the main window
    QPointer<QWidget> productView;       // the content box holding the three columns
    bool hideRightView = false;          // the chart asked to hide the right column
    bool fullChartView = false;          // the chart fills the content box
    int mouseLastClick = 0;              // code of the area that took the last click (99 background, 100 left bar...)
    int showProductIdx = 0;              // list shown by the product panel: 0 favourites, 1 held, 2 all
    double mainMidBtmY = 0;              // top of the records box in the centre column
    double mainMidBtmW = 0;              // width of the centre column
    double righSelCodeY = 0;             // y of the order panel's product selector in the right column
    int curTabIdx = 0;                   // the left bar's chosen tab
    bool selRechargeTab = false;         // the deposit tab was chosen last
    bool showConnect = false;            // the reconnect banner reports a lost quote feed
    bool isNoWelfare = false;            // the user has no welfare offers
    bool showUserInfo = false;           // the user menu of the top bar is open
    bool showRedPoint_Sign = false;      // the daily sign-in has something new
    bool showRedPoint_Task = false;      // the task centre has something new

private:
    LTPublicData();
    bool isRegistered(const QWidget* window) const;
    void followActivation();
    QPointer<QWidget> m_keyWin;

    ~LTPublicData() override;
};
