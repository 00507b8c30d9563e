#pragma once
#include "ui/BaseWindow.h"

#include <QPointer>

class BaseWebView;
class LeftItemView;
class WalletExchangeView;
class WalletHisView;
class WalletListView;

// The user's wallet: a tab bar on the left with the credit list, the credit history, the credit
// rules page and the redeem-code tab. Found by its tag "WalletInfoWindow"; a closed one is not reused.
class WalletDetailsWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit WalletDetailsWindow(const QRectF& contentRect);
    ~WalletDetailsWindow() override;

    static constexpr qint64 exchangeIdx = 3;
    static inline const QString kTag = QStringLiteral("WalletInfoWindow");

    void tapAction(long long tag);
    void setCurIdx(qint64 idx);
    qint64 curIdx() const { return m_curIdx; }
    void showExchangeView();
    void exchangeSuccessAndUse();
    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    QWidget* tabbarView = nullptr;
    QList<LeftItemView*> items;
    WalletListView* myWalletView = nullptr;
    WalletHisView* hisView = nullptr;
    WalletExchangeView* exchangeView = nullptr;
    // Made when the rules tab is first shown: a web view is heavy.
    BaseWebView* ruleView() const;
    QWidget* ruleHost = nullptr;

private:
    void configShowView();
    void configCenterTitle();
    void hide();

    qint64 m_curIdx = 0;
    QPointer<BaseWebView> m_ruleView;
};
