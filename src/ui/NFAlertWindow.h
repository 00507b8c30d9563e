#pragma once
#include "ui/ServerAlertWindow.h"

class QTextBrowser;
class QUrl;
class WebWindow;

// The notice written by the server: an optional title, an HTML message with links and one button
// whose meaning the caller decides. One is shown at a time (or one per tag); a second call updates it.
class NFAlertWindow final : public ServerAlertWindow {
    Q_OBJECT
public:
    explicit NFAlertWindow(const QRectF& contentRect);

    QTextBrowser* msgLab = nullptr;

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

    void configMO() override;
    // The message view's link click.
    void clickedOnLink(const QUrl& link);

    // The message area's height for the last configured message (0 when empty).
    double messageHeight() const { return m_msgH; }

protected:
    void configTitleAndMessage() override;

private:
    void config_htmlText();
    double m_msgH = 0;
};
