#pragma once
#include "ui/BaseWindow.h"

#include <functional>

class LTPushButton;
class QTextBrowser;
class WebWindow;
class WQLabel;

// The notice written by the server: an optional title, an HTML message with links and one button
// whose meaning the caller decides. One is shown at a time (or one per tag); a second call updates it.
class NFAlertWindow final : public BaseWindow {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit NFAlertWindow(const QRectF& contentRect);

    double vw = 330;
    double cvx = 30;
    double cvw = 270;
    bool empty_tit = true;
    bool empty_msg = true;
    WQLabel* titLab = nullptr;
    QTextBrowser* msgLab = nullptr;
    LTPushButton* sureBtn = nullptr;
    Callback btnBlock;
    Callback shutBlock;
    QString tit;
    QString msg;
    QString btnTit;

    static NFAlertWindow* alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btnBlock,
                                     Callback shutBlock);
    static NFAlertWindow* alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btnBlock,
                                     Callback shutBlock, const QString& stringTag);
    static NFAlertWindow* getTipWindow();
    static NFAlertWindow* getTipWindow(const QString& stringTag);
    static void shutWindow();
    static void shutWindow(const QString& stringTag);
    // Opens a link of the message: in-app links go to the scheme centre; a trusted https page opens
    // in a web window with identity and bridge, any other http or https page in one without; other
    // schemes are dropped. Returns the web window shown, if any.
    static WebWindow* showURLWindow(const QString& link);

    void configMO();
    void closeAction() override;
    void sureAction();
    void hideAction() override;
    void showAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;
    // The message view's link click.
    void clickedOnLink(const QUrl& link);

    // The message area's height for the last configured message (0 when empty).
    double messageHeight() const { return m_msgH; }

private:
    void configTitleAndMessage();
    void config_htmlText();
    QColor textColour() const;
    static NFAlertWindow* present(NFAlertWindow* window, const QString& title, const QString& message,
                                  const QString& btnTitle, Callback btnBlock, Callback shutBlock);
    double m_msgH = 0;
};
