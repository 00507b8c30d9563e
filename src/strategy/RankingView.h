#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

class BaseWebView;
class LTBaseIV;

// The ranking list of the static site in a web view. The web view (a renderer process) is made and
// loaded at the first showView(true) in the old trade mode, not while the page stays hidden; once
// made it loads again on every such show and on language changes.
class RankingView final : public LTBaseView {
    Q_OBJECT
public:
    explicit RankingView(const QRectF& frame, QWidget* parent = nullptr);

    double webx = 0;
    double weby = 0;

    QString aUrl() const { return m_aUrl; }
    // Null until the page was first shown.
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
