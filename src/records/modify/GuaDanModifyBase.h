#pragma once
#include "model/QuoteObserver.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QVariantMap>

#include <functional>
#include <memory>

class GuadanMO;
class LTPushButton;
class LTResponse;
class LimitPriceView;
class MarketBuyTypeView;
class MarketConfirmView;
class MarketPayTypeView;
class MarketStopView1;
class ProductInfoMO;
class ProductSpecsMO;
class QScrollArea;
class WQLabel;

// What the two pending-order modification windows share: the order (a copy, so edits show in the
// pending-orders list only once the server took them), the product record of its code, direction,
// limit price, stops, the footer buttons and the one change on its way at a time.
class GuaDanModifyBase : public BaseWindow {
    Q_OBJECT
public:
    std::function<void()> cancleAction;

    // Loads an order; ignored while a change is being sent.
    void setMo(const std::shared_ptr<GuadanMO>& order);
    // The window's own copy of the order.
    const std::shared_ptr<GuadanMO>& mo() const { return m_mo; }
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    bool isSell() const { return m_isSell; }
    bool isSending() const { return m_sendGuard.busy(); }

    void setIsSell(bool isSell);
    void confirmAction();
    void cancleBtnAction();
    // The request body for the window's present state.
    virtual QVariantMap updateParams() const = 0;

    void showAction() override;
    void hideAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;
    virtual void hideChooseAction();
    void resetChoose();

    QScrollArea* scrollView = nullptr;
    QWidget* scrollContent = nullptr;
    WQLabel* codeLab = nullptr;
    MarketBuyTypeView* buyTypeView = nullptr;
    LimitPriceView* limitPriceView = nullptr;
    MarketPayTypeView* payTypeView = nullptr;
    QWidget* line = nullptr;
    MarketStopView1* stopView = nullptr;
    MarketConfirmView* confirmView = nullptr;
    LTPushButton* confirmBtn = nullptr;
    LTPushButton* cancleBtn = nullptr;

protected:
    explicit GuaDanModifyBase(const QRectF& frame);
    // The parts both windows have, unplaced; the limit-price editor comes from the subclass.
    void createCommonParts(LimitPriceView* priceView);
    void mousePressEvent(QMouseEvent* event) override;

    // The body for the present state; the two windows name the lot differently and count it in whole
    // lots or in hundredths.
    QVariantMap updateParamsWithLot(const QString& lotKey, const QVariant& lot) const;
    // Filling from the order between the product record and the limit-price editor.
    virtual void fillLots() = 0;
    // After the order's limit price and stops are loaded.
    virtual void fillDone() {}
    virtual void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) = 0;
    // The labels and the confirm bar after a change of direction, price, lot or product record.
    virtual void refreshFigures() = 0;
    virtual void quoteChanged() {}
    // Checks of the window's own before the body goes; false: nothing is sent.
    virtual bool lotAllowsSending() = 0;
    virtual void sendBody(const QVariantMap& body, std::function<void(const LTResponse&)> finish) = 0;
    virtual QString className() const = 0;

    std::shared_ptr<GuadanMO> m_mo;
    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    QString m_code;
    bool m_isSell = true;

private:
    void reqProductInfoMO();
    void updateReply(const LTResponse& response);
    void configConfirmLook();

    QuoteObserver m_quotes;
    BusyGuard m_sendGuard;
    ReplyGuard m_sendReply;
    ReplyGuard m_productReply;
};
