#pragma once
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

class LTBaseView;
class LTPushButton;
class WindowTitltBar;

// Base of every secondary window: a frameless window with our own 24-point title bar and a container
// for the content, rounded corners, shown as a free window, a sheet on the main window or a child
// window of the front window over a mask that takes the parent's clicks. Every window is a transient
// child of its parent window (so the desktop keeps it above and places it), follows the open-window
// registry of LTPublicData and hides on NFCK_Logout. A subclass calls the base constructor and builds
// its content inside continerView; a subclass with Q_OBJECT is found by windowWithClass.
class BaseWindow : public QWidget {
    Q_OBJECT
public:
    // initWithFrame: follows the language.
    explicit BaseWindow(const QRectF& contentRect);
    // initResizeWithFrame: resizable, no language handler.
    struct Resizable {};
    BaseWindow(const QRectF& contentRect, Resizable);
    ~BaseWindow() override;

    bool showing = false;
    WindowTitltBar* titleBar = nullptr;
    double titleBarH = 24.0;
    LTBaseView* continerView = nullptr;
    QString winTitle;
    QString centerTitle;
    std::function<void()> sureBlock;
    std::function<void()> cancelBlock;
    QString stringTag;
    // How the window was last shown: 0 free window, 1 sheet, 2 child window.
    uint showType = 0;
    double contentH = 0;
    QPointer<QWidget> closeBtn;
    // A window that only the registry holds (alerts, one-instance notices) is released when hidden.
    bool releasedWhenClosed = false;

    // The rounded view holding the title bar and the container.
    QWidget* contentView() const { return m_contentView; }
    static constexpr double kContentRadius = 6;
    LTPushButton* maskBG() const;
    QWidget* parentWindow() const { return m_parentWindow; }
    bool isResizable() const { return m_resizable; }

    void setWinTitle(const QString& title);
    void setCenterTitle(const QString& title);
    void leftTileConfig();
    void centerTitleConfig();
    void showSimpleType();
    void emptyTitleConfig();
    void changeTitleBarH(double height);
    void changeTitleBarH32();
    void changeWinBarBgColor(const QColor& color);
    void changeWindowH(double height);
    void changeWindowH(double height, double width);

    bool canMove() const { return m_canMove; }
    void setCanMove(bool canMove) { m_canMove = canMove; }
    static constexpr bool canBecomeKeyWindow() { return true; }
    void changeToDocModal() { m_docModal = true; }
    void changeVisualEffectView() {}

    virtual void reloadWindowView() {}
    virtual void bgAction() {}
    virtual void closeAction();
    virtual void changeLanguage() {}
    virtual void changeThemeColor();

    void addMaskBG();
    void config_maskBGColor();
    void clear_maskBG();
    void removeMaskBG();

    virtual void showAction();
    // For a free window shown over the main window: centred on the main window and kept within its
    // frame, now and each time the main window changes its size or place while this window shows.
    // With `shrinkToFit`, one larger than the main window also takes the main window's size, and
    // grows back to the size it opened at, or was last given by the user, as the main window grows.
    void followMainWindow(bool shrinkToFit = false);
    // From now on Escape closes this window as its close button does while it is the top window,
    // whether the key is typed in it or in the main window under it.
    void closeOnEscape();
    virtual void showSheetAction();
    virtual void showChildWindow();
    virtual void showChildWindowNoneBG();
    virtual void hideAction();
    void removeSheetWindow();
    void removeChildWindow();

protected:
    void initDatas();
    void createSubViews();
    void reloadContentView();
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construct(const QRectF& contentRect, bool resizable);
    void showChild(bool withMask);
    void attachTo(QWidget* parentWindow);
    void detach();
    void orderFrontAndMakeKey(QWidget* window);
    void bringLastWindowForward();
    void finishHide();
    void placeCentredOn(QWidget* reference);
    void placeOnScreenCentre();
    void placeOnMainWindow(bool centred = true);
    void fitToMainWindow(QSize room);

    QWidget* m_contentView = nullptr;
    QList<QWidget*> m_corners;
    QWidget* m_outline = nullptr;
    QPointer<LTPushButton> m_maskBG;
    QPointer<QWidget> m_parentWindow;
    QPointer<QWidget> m_followed;   // the main window this window keeps to
    QPointer<QObject> m_mainWatch;  // what hears its resizes and moves
    QPointer<QObject> m_escapeWatch;
    // For a window shrunk to fit the main window: the size and the least size it would have with room
    // enough, the size it was last fitted to, and whether it is being fitted now.
    bool m_shrinkToMain = false;
    QSize m_wantedSize, m_ownMinimum, m_fittedSize;
    bool m_fitting = false;
    bool m_canMove = true;
    bool m_resizable = false;
    bool m_docModal = false;
};
