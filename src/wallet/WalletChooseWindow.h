#pragma once
#include "shell/VoucherChooser.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QPointer>

#include <memory>

class CreditMo;
class LTPushButton;
class ProductInfoMO;
class QScrollArea;
class WalletMo;
class WQLabel;

// The window in which the user ticks the credits that pay for an order: the usable credits of the
// wallet for the form's product (ticked until the user chooses), then the ones that cannot pay,
// greyed. The ticked usable rows are the choice: their ids are sent and their sum is shown.
class WalletChooseWindow final : public BaseWindow, public VoucherChooser {
    Q_OBJECT
public:
    explicit WalletChooseWindow(const QRectF& contentRect);
    ~WalletChooseWindow() override;

    // The hub's wallet record of the last successful reload.
    std::shared_ptr<WalletMo> mo;
    bool m_walletFetched = false;  // a wallet reply has come since the chooser was made
    const QList<std::shared_ptr<CreditMo>>& list() const { return m_list; }

    QWidget* chooserWindow() override { return this; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setConfirmWalletAction(std::function<void()> action) override { m_confirmWalletAction = std::move(action); }
    void showAction() override;
    void hideAction() override;
    bool isShowingContent() const override;
    bool isConfirm() const override { return m_isConfirm; }
    void setIsConfirm(bool confirm) override { m_isConfirm = confirm; }
    // The user ticked, unticked or confirmed since the last reset (product, order, logout).
    bool choiceMade() const { return m_choiceMade || m_isConfirm; }
    QStringList& creditIds() override { return m_creditIds; }
    void configList() override;
    Decimal creditAmounts() const override;
    Decimal creditDefaultAmounts() const override;
    QStringList creditIdsAll() const override;

    // The user ticked or unticked a usable row.
    void tickCredit(const std::shared_ptr<CreditMo>& credit, bool ticked);
    void confirmAction();
    void reqCouponList();
    void changeLanguage() override;
    void changeThemeColor() override;

    QScrollArea* scrollView = nullptr;
    QWidget* table = nullptr;
    QWidget* bottomView = nullptr;
    LTPushButton* confirmBtn = nullptr;
    WQLabel* emptyLab = nullptr;

private:
    void reloadTable();
    void syncCreditIds();
    void resetChoice();
    void creditOrderSuccess();
    void logoutAciton();

    std::shared_ptr<ProductInfoMO> m_pmo;
    QList<std::shared_ptr<CreditMo>> m_list;
    QStringList m_creditIds;
    bool m_isConfirm = false;
    bool m_choiceMade = false;
    std::function<void()> m_confirmWalletAction;
    ReplyGuard m_walletReply;
};
