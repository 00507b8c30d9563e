#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

class BaseWebView;
class LTBaseIV;

// The ranking list of the static site in a web view, loaded when the view is built, on every language
// change and on every showView(true) in the old trade mode (the only case in which it shows).
class RankingView final : public LTBaseView {
    Q_OBJECT
public:
    explicit RankingView(const QRectF& frame, QWidget* parent = nullptr);

    double webx = 0;
    double weby = 0;

    QString aUrl() const { return m_aUrl; }
    BaseWebView* webView() const;
    LTBaseIV* loadImg();

    void showView(bool show);
    void loadWeb();

    void changeLanguage() override;
    void changeThemeColor() override {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createWebView();

    QString m_aUrl;
    QPointer<BaseWebView> m_webView;
    QPointer<LTBaseIV> m_loadImg;
};
