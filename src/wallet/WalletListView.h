#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QVariantList>

#include <memory>

class CouponAlert;
class CouponListMo;
class LTBaseMO;
class LTPushButton;
class QScrollArea;
class TolTipButton;
class WalletMo;
class WQLabel;

// The wallet's first tab: the usable and the to-be-activated normal credit with its next expiry,
// then five segments, one per credit group, each a two-column grid of cards.
class WalletListView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WalletListView(const QRectF& frame, QWidget* parent = nullptr);
    ~WalletListView() override;

    static constexpr double kCardH = 90;

    void loadData();
    void reqWalletInfo();
    void reloadView();
    void reloadTopView();
    void reloadBtnsView();
    void reloadScroll();
    void selectBtnWithIdx(qint64 idx);
    void segBtnAction(qint64 idx);
    // The records of a group (0 registration vouchers as dictionaries, 1 limited, 2 normal,
    // 3 deposit, 4 campaigns); empty without a wallet or for another index.
    QList<std::shared_ptr<LTBaseMO>> walletListWithIdx(qint64 idx) const;
    QList<std::shared_ptr<CouponListMo>> regVouchers() const;
    void getAction();
    void bindWindow() {}
    void moveRechargeWallet();
    void changeLanguage() override;
    void changeThemeColor() override;

    // The new-user receive flow of a registration voucher.
    void voucherAction(const std::shared_ptr<CouponListMo>& voucher);
    bool receiveNewbie() const;
    void hasReceiveNewbie();
    void reqNewbieAgreement(bool fromCard);
    void agreementAction();
    void showNewbieWin(const std::shared_ptr<CouponListMo>& voucher);
    CouponAlert* couponAlertView() const;

    std::shared_ptr<WalletMo> mo;
    std::shared_ptr<CouponListMo> newbieMo;
    QString content;
    qint64 curSegIdx = 0;
    bool needLoadScroll = false;

    WQLabel* useTipLab = nullptr;
    WQLabel* useAmountLab = nullptr;
    LTPushButton* expireLab = nullptr;
    WQLabel* activateTipLab = nullptr;
    WQLabel* activateAmountLab = nullptr;
    LTPushButton* getBtn = nullptr;
    QWidget* vline = nullptr;
    QWidget* detailsView = nullptr;
    QList<TolTipButton*> segBtns;
    QScrollArea* scroll = nullptr;
    QWidget* scrollContinerView = nullptr;
    LTPushButton* emptyView = nullptr;

private:
    void layoutDetails(double top);
    QWidget* voucherCard(const std::shared_ptr<CouponListMo>& voucher, const QRectF& frame, QWidget* parent);
    CouponAlert* alertView();

    QPointer<CouponAlert> m_couponAlert;
    bool m_reqAgreement = false;
};
