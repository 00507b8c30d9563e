#pragma once
#include "model/QuoteObserver.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTPushButton;
class ProductInfoMO;

// The sell/buy switch of the order forms: two buttons, the chosen one in its direction colour; the
// market kinds show each side's live price under its caption.
class MarketBuyTypeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketBuyTypeView(const QRectF& frame, QWidget* parent = nullptr);

    uint type() const { return m_type; }
    void setType(uint type);
    bool isSell() const { return m_isSell; }
    void setIsSell(bool isSell);
    bool isNoDeal() const { return m_isNoDeal; }
    void setIsNoDeal(bool isNoDeal);
    const std::shared_ptr<ProductInfoMO>& curMo() const { return m_curMo; }
    void setCurMo(const std::shared_ptr<ProductInfoMO>& mo);

    std::function<void(bool isSell)> typeChangeAction;

    QWidget* continerView = nullptr;
    LTPushButton* sellBtn = nullptr;
    LTPushButton* buyBtn = nullptr;

    void changeType(LTPushButton* sender);
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadBtns();
    void layoutBtns();

    uint m_type = 0;
    bool m_isSell = true;
    bool m_isNoDeal = false;
    std::shared_ptr<ProductInfoMO> m_curMo;
    QuoteObserver m_quotes;
};
