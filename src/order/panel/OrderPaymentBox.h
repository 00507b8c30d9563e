#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class Decimal;
class LTPushButton;
class ProductInfoMO;
class VoucherChooser;

// The payment switch of the order panel's forms: the caption, a radio row for the balance, one for
// vouchers and the button that opens the voucher chooser. The box keeps the chooser (made on first
// use) and fills both rows from the account and the chooser.
class OrderPaymentBox final : public LTBaseView {
    Q_OBJECT
public:
    // `leadingSpace`: the new-mode form writes a blank before each row's text.
    OrderPaymentBox(const QRectF& frame, bool leadingSpace, QWidget* parent = nullptr);
    ~OrderPaymentBox() override;

    bool isQuan() const { return m_isQuan; }
    // Radio images only; the form runs its own payment step.
    void setIsQuan(bool isQuan);
    void setEnabledRows(bool enabled);

    std::function<void()> balanceAction;   // the balance row
    std::function<void()> voucherAction;   // the voucher row
    std::function<void()> moreAction;      // the button beside the voucher row

    // The chooser, made on first use with the product; its confirmed choice goes to creditIds.
    VoucherChooser* counponWindow();
    bool hasChooser() const { return m_chooser != nullptr; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const QStringList& creditIds() const { return m_creditIds; }
    void setCreditIds(const QStringList& ids) { m_creditIds = ids; }

    // Fills the two rows from the account, or "0.00" while logged out.
    void configPayment();
    QString balanceText() const;
    QString voucherText() const;

    LTPushButton* payment1 = nullptr;
    LTPushButton* payment2 = nullptr;
    LTPushButton* p2more = nullptr;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void configBtnsImg();

    bool m_leadingSpace = false;
    bool m_isQuan = false;
    LTPushButton* m_tip = nullptr;
    std::unique_ptr<VoucherChooser> m_chooser;
    std::shared_ptr<ProductInfoMO> m_pmo;
    QStringList m_creditIds;
};
