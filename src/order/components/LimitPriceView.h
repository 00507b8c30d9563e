#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class GuadanMO;
class ProductInfoMO;
class WQLabel;
class WQTextField;

// The entrust price and the offset in points of a pending order, with the price band the two give
// under them. A new order starts 20 points off the market; a loaded pending order keeps its own.
class LimitPriceView : public LTBaseView {
    Q_OBJECT
public:
    explicit LimitPriceView(const QRectF& frame, QWidget* parent = nullptr);

    bool isSell() const { return m_isSell; }
    void setIsSell(bool isSell);
    const std::shared_ptr<ProductInfoMO>& curMo() const { return m_curMo; }
    void setCurMo(const std::shared_ptr<ProductInfoMO>& mo);
    void setGmo(const std::shared_ptr<GuadanMO>& gmo);
    void setIsNoDeal(bool isNoDeal);
    bool isNoDeal() const { return m_isNoDeal; }
    void setPriceStr(const QString& text);
    void setPipsStr(const QString& text);
    // The host is a limit form of the order panel: every record it is given (the same product's
    // too) fills the defaults again, and a typed price keeps the product's decimals. The order
    // window's panels keep a typed price over a record of the same product and cut it to five.
    void setIsPanelForm(bool isPanelForm) { m_isPanelForm = isPanelForm; }
    // The record and both entries go, as at a logout: nothing is filled until the next record.
    void forgetProduct();

    bool isErrorMinOffset = false;
    QString priceStr;
    QString pipsStr;
    std::function<void(const QString&)> entrustPriceChangeAction;
    std::function<void()> entrustPipChangeAction;

    WQTextField* priceTxf = nullptr;
    WQTextField* floatingTxf = nullptr;
    WQLabel* tipLab = nullptr;
    WQLabel* pipLab = nullptr;
    WQLabel* addsubLab = nullptr;
    WQLabel* closeCostLab = nullptr;

    void refreshTxf();
    // The default price and offset figured again from the product's prices of now, unless the
    // trader has typed in a field since they were last filled.
    void refreshDefault();
    // The text of the field changed by typing.
    void controlTextDidChange(WQTextField* field);
    void textFieldDidChange(WQTextField* field);
    void changeWaveText();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    // The one-row layout of the older pending-order window (LimitPriceView_Old).
    struct OneRow {};
    LimitPriceView(const QRectF& frame, QWidget* parent, OneRow);

private:
    void createView();
    void createOneRowView();
    WQTextField* txfF(const QRectF& frame);
    QString priceText(const class Decimal& value) const;
    // 20 points off the product's present price of the order's side.
    QString defaultPrice(const ProductInfoMO& mo) const;

    bool m_oneRow = false;
    bool m_isPanelForm = false;
    bool m_isSell = true;
    bool m_showsDefault = false;   // the fields hold the default, not what the trader typed
    bool m_isNoDeal = false;
    std::shared_ptr<ProductInfoMO> m_curMo;
    std::shared_ptr<GuadanMO> m_gmo;
};
