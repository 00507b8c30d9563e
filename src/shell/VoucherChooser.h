#pragma once
#include "foundation/Decimal.h"

#include <QStringList>

#include <functional>
#include <memory>

class ProductInfoMO;
class QWidget;

// What an order form's payment choice uses of its voucher chooser window; the window centre makes
// the window, so the forms need no wallet header.
class VoucherChooser {
public:
    virtual ~VoucherChooser() = default;

    virtual QWidget* chooserWindow() = 0;
    virtual void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) = 0;
    virtual void setConfirmWalletAction(std::function<void()> action) = 0;
    virtual void showAction() = 0;
    // Whether the chooser's content shows (it is hidden from creation until shown and after closing).
    virtual bool isShowingContent() const = 0;
    virtual bool isConfirm() const = 0;
    virtual void setIsConfirm(bool confirm) = 0;
    virtual QStringList& creditIds() = 0;
    virtual void configList() = 0;
    // Sums of the ticked usable credits, and of the default choice; exact.
    virtual Decimal creditAmounts() const = 0;
    virtual Decimal creditDefaultAmounts() const = 0;
    virtual QStringList creditIdsAll() const = 0;
};
