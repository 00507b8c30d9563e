#pragma once
#include "ui/BaseWindow.h"

#include <functional>

class BaseWebView;
class LTBaseIV;
class LTPushButton;

// A small window with a rules or introduction page and, when switched on, a wide button at the
// bottom that closes it. A page cannot hold it open: "closeWindow" has no effect, "finish" closes it.
class RuleWebWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit RuleWebWindow(const QRectF& contentRect);

    void setUrl(const QString& url);
    void setRealUrl(const QString& realUrl);
    void setCallBack(const QString& callBack);
    std::function<void()> callBackBlock;
    void setCallBackBlock(std::function<void()> block) { callBackBlock = std::move(block); }
    void setIsReloadWeb(bool isReloadWeb);
    // Read once, when the web view is made.
    void setPageZoom(double zoom) { if (zoom > 0) m_pageZoom = zoom; }
    double pageZoom() const { return m_pageZoom; }
    QString url() const { return m_url; }

    BaseWebView* detailsWeb();
    LTBaseIV* loadImg();
    LTPushButton* getBtn();

    // Shows the bottom button and makes room for it.
    void showGetBtnConfig();
    void getAction() { hideAction(); }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    BaseWebView* m_detailsWeb = nullptr;
    LTBaseIV* m_loadImg = nullptr;
    LTPushButton* m_getBtn = nullptr;
    QString m_url;
    QString m_realUrl;
    QString m_callBack;
    double m_pageZoom = 0.75;
    bool m_showsGetBtn = false;
};
