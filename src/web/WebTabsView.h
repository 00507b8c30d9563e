#pragma once
#include "ui/LTBaseView.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class BaseWebView;
class WebTabItem;
class WebTabsMo;

// A small tabbed browser: a row of tab buttons over one BaseWebView per tab, only the selected one
// shown. The tabs are the data hub's welfareTitleList (tabs opened or closed here change it); pages
// open further, closable tabs through "openNewTab" or NFCK_WelfareViewTabUrl, and a page already
// open in a tab selects that tab instead. Tab t has the button view tag 1000 + t and the page 2000 + t.
class WebTabsView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WebTabsView(const QRectF& frame, QWidget* parent = nullptr);
    ~WebTabsView() override;

    // The tabs in display order (the data hub's list).
    const QList<std::shared_ptr<WebTabsMo>>& welfareTitleList() const;
    void setWelfareTitleList(const QList<std::shared_ptr<WebTabsMo>>& list);
    const QList<long long>& btnTagsList() const { return m_btnTagsList; }
    const QStringList& urlArr() const { return m_urlArr; }
    long long maxTag() const { return m_maxTag; }
    long long curIdx() const { return m_curIdx; }
    // Marks the tab selected without telling the tab callback; the next rebuild shows it.
    void setCurIdx(long long idx) { m_curIdx = idx; }

    std::function<void(long long tag)> tapTabBlock;
    void setTapTabBlock(std::function<void(long long)> block) { tapTabBlock = std::move(block); }

    // Opens a closable tab for the address, or selects the tab that already shows it.
    void openNewTabWithUrl(const QString& url, long long webTag = 0);
    void removeWebWithTag(long long buttonViewTag);
    void reloadTitleWithTitle(const QString& title, long long pageViewTag);
    bool canAddTab(const QString& url) const;
    int checkIdx(const QString& url) const;
    void reloadView();
    void configTags();
    void chooseTab(long long tag);

    void clearAllWeb();
    void reloadTabView();
    void openNewTab(const QString& url);

    WebTabItem* buttonOfTag(long long tag) const;
    BaseWebView* pageOfTag(long long tag) const;

    void changeLanguage() override;
    void changeThemeColor() override;

    QWidget* btnsView = nullptr;
    QWidget* websView = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<std::shared_ptr<WebTabsMo>>& list();
    // The tabs draw their titles in one size, the one the tightest title needs.
    void matchTitleSizes();

    QList<long long> m_btnTagsList;
    long long m_maxTag = 0;
    long long m_curIdx = 0;
    QStringList m_urlArr;
    bool m_reloadUrl = false;
};
