#pragma once
#include "platform/BusyGuard.h"
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QVariantMap>

class ExchangeCreditTipView;
class LTBaseIV;
class LTPushButton;
class QScrollArea;
class WalletExchangeField;
class WQLabel;

// The wallet's redeem-code tab: the code input, the redeem button (enabled from twelve characters,
// busy until the reply) and the rules of redeem codes; each reply opens a result panel.
class WalletExchangeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WalletExchangeView(const QRectF& frame, QWidget* parent = nullptr);

    void loadData() {}
    void checkExchangeBtnState();
    void exchangeBtnEnable(bool enable);
    bool exchangeEnabled() const { return m_enabled; }
    void exchangeAction();
    void configRes(const QVariantMap& data);
    void changeLanguage() override;
    void changeThemeColor() override;

    // The last result panel opened, while it lives.
    ExchangeCreditTipView* lastTip() const;
    bool isRedeeming() const { return m_redeemGuard.busy(); }

    QScrollArea* scView = nullptr;
    QWidget* docView = nullptr;
    LTBaseIV* topIV = nullptr;
    WQLabel* tipLab = nullptr;
    WalletExchangeField* field = nullptr;
    LTPushButton* exchangeBtn = nullptr;
    WQLabel* descTipLab = nullptr;
    WQLabel* descLab = nullptr;

private:
    void layoutItems();

    BusyGuard m_redeemGuard;
    QPointer<ExchangeCreditTipView> m_lastTip;
    bool m_enabled = false;
};
