#pragma once
#include "platform/ReplyGuard.h"
#include "strategy/AnalysisMo.h"
#include "strategy/NewsBannerMo.h"
#include "ui/LTBaseView.h"

class BannerView;
class BaseWebView;
class LTPushButton;
class LTSubBase;
class LTTableView;

// The expert-analysis tab: banners over a paged list of analyses on the left, the analysis opened
// last in a web view on the right.
//
// loadData (creation, every show and hide, reload) and "more" ask for the banners and the page after
// the last one received, which is appended, never while a list request is in flight; a language
// change asks for page 1, which replaces the list. The selection follows the opened analysis by its
// id; the first analysis opens by itself only while none was opened, and a refresh does not reload
// the pane, while a change of language or theme loads it again in the new ones. A logout empties the list and the pane and starts the paging again.
class NewsView final : public LTBaseView {
    Q_OBJECT
public:
    explicit NewsView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr qint64 pageSize = 20;
    double topBgH = 12;
    double leftW = 345;

    bool isReq() const { return m_isReq; }
    const AnalysisMo::List& list() const { return m_list; }
    const NewsBannerMo::List& banerList() const { return m_banerList; }
    // The row of the analysis in the pane, -1 when it is not in the list.
    qint64 curIdx() const;
    // The last page received, 0 before the first.
    qint64 page() const { return m_page; }
    const QString& openedId() const { return m_openedId; }
    bool footerShown() const { return m_footerShown; }

    BannerView* banner = nullptr;
    LTSubBase* topBgColorView = nullptr;
    LTTableView* table = nullptr;
    QWidget* footerView = nullptr;
    LTPushButton* moreBtn = nullptr;
    LTBaseView* webBG = nullptr;
    BaseWebView* webView = nullptr;

    void showView(bool show);
    void loadData();
    void reqNewsBanner();
    void reqNewsMore();
    void tapCellWithRow(qint64 row);
    void configBanner();
    void configSubsFrame() override;
    void bannerClicked(qint64 index);

    // Forgets the user's list, paging, opened analysis and page.
    void clearUserData();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reqNewsList(qint64 page);
    void moreLayoutConstraints();
    // Loads the opened analysis again in the present language and theme.
    void reloadPane();

    bool m_isReq = false;
    bool m_footerShown = true;
    bool m_laidOut = false;
    qint64 m_page = 0;
    QString m_openedId;
    AnalysisMo::List m_list;
    NewsBannerMo::List m_banerList;
    ReplyGuard m_listGuard;
    ReplyGuard m_bannerGuard;
};
