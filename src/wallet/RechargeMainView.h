#pragma once
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class BaseWebView;
class LTSubBase;
class ZMWebTab;

// The deposit panel of the main window: a row of page tabs over embedded pages of the web servers.
// Three tabs are fixed (deposit, deposit records, deposit and withdrawal information); in-app links
// open further pages as closable tabs. The deposit page is told where the visit came from.
class RechargeMainView final : public LTBaseView {
    Q_OBJECT
public:
    explicit RechargeMainView(const QRectF& frame, QWidget* parent = nullptr);
    ~RechargeMainView() override;

    static constexpr int defCount = 3;
    static constexpr double topH = 30, btnY = 5, btnW = 162, btnH = 26;
    // Inset of the pages from the left, top and right of the page area.
    static constexpr double kInset = 12;

    bool showing = false;
    QString rechargeSource() const { return m_rechargeSource; }
    // Stores the tag and hands it to the deposit page: an event to a ready page, else a reload.
    void setRechargeSource(const QString& source);
    uint typ() const { return m_typ; }
    // Selects that tab; values above 99 are ignored.
    void setTyp(uint typ);
    void showView(bool show);

    int selIdx() const { return m_selIdx; }
    void setSelIdx(int idx);
    void shutTabWithIdx(int idx);
    void nfc_RechargeOpenTabUrl(const QString& address);
    void nfc_login();
    void nfc_logout();
    void noWelfareRefresh();

    // The tab index whose address before its first "?" equals the address's part before its
    // first "?", fixed tabs first; -1 for none or an empty part.
    int checkTabHasUrl(const QString& address) const;

    QStringList defUrls;
    QStringList tits;
    QStringList urls;
    QStringList addTits;
    QStringList addUrls;
    QList<ZMWebTab*> tabItemList;
    QList<BaseWebView*> addWebViews;
    LTSubBase* topView = nullptr;
    LTSubBase* cv = nullptr;
    BaseWebView* webView_CZ = nullptr;
    BaseWebView* webView_Record = nullptr;
    BaseWebView* webView_QA = nullptr;

    // The web view of a tab index, null when there is none.
    BaseWebView* webViewOfTab(int idx) const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void configDefualUrl();
    void configTitles();
    void configTopView();
    void createWebs();
    BaseWebView* createAWebView(bool ignoreCache);
    void adNewWebView(int idx);
    void showContentView(int idx);
    void config_webView_url();
    void reload_cz_url();
    void configUrls();
    void reloadAllUrl();
    void changeColor_Nor();
    void layoutWebs();
    void dropWebViews();

    QString m_rechargeSource;
    uint m_typ = 0;
    int m_selIdx = 0;
    // Pages stay unloaded between a logout and the next login.
    bool m_unloaded = false;
};
