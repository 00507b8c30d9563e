#pragma once
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <memory>

class CouponListBannerMo;
class CouponListMo;
class LTPushButton;
class LTSubBase;
class NewbieAgreement;
class QScrollArea;
class WQLabel;

// The new-user gift sheet: a background picture, a headline, a tip and a column of gift cards from
// the hub's coupon summary. A deposit-gift card leads on through its own button; a voucher card
// follows its link or hands the voucher on for the terms step.
class NewbieGiftWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit NewbieGiftWindow(const QRectF& frame = QRectF(0, 0, 360, 491));
    ~NewbieGiftWindow() override;

    void showSheetAction() override;
    void closeAction() override;
    void reqCouponList();
    void reloadScroll();
    void changeLanguage() override;

    NewbieAgreement* agreement() const { return m_agreement; }
    QWidget* docView() const;
    WQLabel* msgLab() const { return m_msgLab; }

    void bannerHandler(qint64 kind);
    void voucherHandler(const std::shared_ptr<CouponListMo>& voucher);

private:
    void createView();

    WQLabel* m_msgLab = nullptr;
    WQLabel* m_tipLab = nullptr;
    LTPushButton* m_closeBtn = nullptr;
    QScrollArea* m_scroll = nullptr;
    LTSubBase* m_doc = nullptr;
    NewbieAgreement* m_agreement = nullptr;
    ReplyGuard m_listGuard;
    bool m_closed = false;
};
