#pragma once
#include "strategy/recommend/RMVMO.h"
#include "ui/BaseWindow.h"

class BaseWebView;
class LTBaseView;
class WQLabel;

// The article of an editor recommendation: the product and its price line on top, the article page
// under it. One window serves every article while it is shown; it is released when closed.
class RMVWebWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit RMVWebWindow(const QRectF& contentRect);

    static RMVWebWindow* showWindow(const RMVMO::Ptr& mo);
    static void shutWindow();
    static RMVWebWindow* shownWindow();

    double vw = 0;
    double vh = 0;
    double webx = 9;
    double weby = 9;
    LTBaseView* codeView = nullptr;
    WQLabel* codeLab = nullptr;
    BaseWebView* webView = nullptr;
    const RMVMO::Ptr& mo() const { return m_mo; }
    QString aUrl() const { return m_aUrl; }

    void setMo(const RMVMO::Ptr& mo);
    void setAUrl(const QString& url);
    void reloadCodeAbs();

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    RMVMO::Ptr m_mo;
    QString m_aUrl;
};
