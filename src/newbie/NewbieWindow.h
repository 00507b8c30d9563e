#pragma once
#include "foundation/Decimal.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "newbie/TaskMaskView.h"
#include "ui/BaseWindow.h"

#include <QPointer>

#include <memory>
#include <optional>

class BuyTypeRateView;
class CouponListMo;
class LTBaseView;
class LTChartView;
class LTPushButton;
class MarketCodeView;
class LTResponse;
class MarketBuyTypeView;
class MarketConfirmView;
class MarketTypeLotView;
class NewbieStopView;
class ProductInfoMO;
class ProductSpecsMO;
class WQLabel;

// The guided first order: a new user places one market order paid with a new-user voucher. The
// voucher sizes the order (lot type, lots and stops follow from it); the user picks the product and
// the direction. On first use a four-step tour explains the form.
class NewbieWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit NewbieWindow(const QRectF& frame = QRectF(0, 0, 720, 581));
    ~NewbieWindow() override;

    // The open guided window, else a new one, given the voucher and shown.
    static NewbieWindow* showWithVoucher(const std::shared_ptr<CouponListMo>& voucher);

    void setMo(const std::shared_ptr<CouponListMo>& mo);
    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    bool isSell() const { return m_isSell; }
    void setIsSell(bool isSell);
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    // The lots for the voucher, 0 when none can be sized (no voucher amount, no lot-type price).
    qint64 lot() const { return m_lot; }
    const QString& code() const { return m_code; }
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    const Decimal& couponAmount() const { return m_couponAmount; }
    // A product picked in the chooser ("" for none).
    void chooseProduct(const QString& code);
    void chooseCode();
    // The confirm button's press: ask-price, then the voucher order.
    void confirm();
    bool submitting() const { return m_submit.busy(); }

    MarketCodeView* codeView() const { return m_codeView; }
    WQLabel* buyTypeTipLab() const { return m_buyTypeTipLab; }
    MarketBuyTypeView* buyTypeView() const { return m_buyTypeView; }
    MarketTypeLotView* kindView() const { return m_kindView; }
    MarketTypeLotView* lotView() const { return m_lotView; }
    NewbieStopView* stopView() const { return m_stopView; }
    MarketConfirmView* confirmView() const { return m_confirmView; }
    TaskMaskView* curMask() const { return m_curMask; }
    TaskMaskView* lastMask() const { return m_lastMask; }
    LTChartView* stockView() const { return m_stockView; }

    // Lots for a voucher amount and a lot-type price: round(amount ÷ price), halves away from zero,
    // clamped to the 200 rows; 0 when either is not positive or the quotient rounds to 0.
    static qint64 lotsForVoucher(const Decimal& amount, const QString& price);

private:
    struct Order;
    void initData();
    void createView();
    void reqProductInfoMO();
    void setLot(qint64 lot);
    void configLotArr();
    void reloadConfirmView();
    void reqAskPrice(const Order& order, BusyGuard::Token token);
    void reqCouponCreate(const Order& order, BusyGuard::Token token);
    void chainEnded();
    void maskConfig();
    void showMaskWithType(quint64 step);
    void maskNext(const QString& step);
    void clearMask();
    void reloadMask();

    bool m_isSell = true;
    std::shared_ptr<CouponListMo> m_mo;
    std::shared_ptr<CouponListMo> m_pendingMo;
    bool m_hasPendingMo = false;
    std::shared_ptr<ProductInfoMO> m_pmo;
    Decimal m_couponAmount = Decimal::fromString(QStringLiteral("200"));
    QString m_chosenCode;
    QString m_code;
    QString m_requestTime;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    qint64 m_lot = 0;
    ReplyGuard m_productGuard;
    BusyGuard m_submit;
    bool m_tourObserved = false;

    LTBaseView* m_orderView = nullptr;
    WQLabel* m_codeTipLab = nullptr;
    WQLabel* m_buyTypeTipLab = nullptr;
    MarketCodeView* m_codeView = nullptr;
    MarketBuyTypeView* m_buyTypeView = nullptr;
    BuyTypeRateView* m_rateView = nullptr;
    MarketTypeLotView* m_kindView = nullptr;
    MarketTypeLotView* m_lotView = nullptr;
    NewbieStopView* m_stopView = nullptr;
    LTBaseView* m_couponTipView = nullptr;
    WQLabel* m_couponTipLab = nullptr;
    MarketConfirmView* m_confirmView = nullptr;
    LTChartView* m_stockView = nullptr;
    QPointer<TaskMaskView> m_lastMask, m_curMask;
};
