#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class BaseWebView;
class LTPushButton;
class WQImageView;

// The welfare banner at the top of the right column: the banner page over a local picture that
// leads to the welfare tab, with a close button that hides it until the next login or launch.
class WelfareView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WelfareView(const QRectF& frame, QWidget* parent = nullptr);

    // Whether the banner may show: a user is logged in, has not closed it and has welfare offers.
    static bool showWelfareView();
    // Remembers a close by the logged-in user until the next login.
    static void welfareClose();

    void setCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }
    void reloadView();
    void show();
    void closeBannerAction();

    BaseWebView* web() const { return m_web; }
    WQImageView* bannerView() const { return m_bannerView; }
    LTPushButton* closeBannerBtn() const { return m_closeBannerBtn; }

    void changeLanguage() override { reloadView(); }
    void changeThemeColor() override { configBtnsImg(); }

private:
    void configBtnsImg();

    std::function<void()> m_closeAction;
    BaseWebView* m_web = nullptr;
    WQImageView* m_bannerView = nullptr;
    LTPushButton* m_closeBannerBtn = nullptr;
};
