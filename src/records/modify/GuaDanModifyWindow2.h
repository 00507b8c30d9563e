#pragma once
#include "foundation/Decimal.h"
#include "records/modify/GuaDanModifyBase.h"

class LotLevelView;

// The pending-order window of the new trade mode: direction, limit price and offset, lot,
// leverage, stops, with the volume, the value of one point and the margin of the changed order.
// The order's lot stays until the user picks or types one here.
class GuaDanModifyWindow2 final : public GuaDanModifyBase {
    Q_OBJECT
public:
    explicit GuaDanModifyWindow2(const QRectF& frame);

    double lot() const { return m_lot; }
    const Decimal& total() const { return m_total; }
    QVariantMap updateParams() const override;

    void setLot(double lot);
    // The user's pick of a lot row, a typed lot.
    void configLot();
    void lotTyped(const QString& text);

    void hideChooseAction() override;
    void reloadWindowView() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;
    WQLabel* volumeLab = nullptr;
    WQLabel* profitLab = nullptr;
    WQLabel* freeMarginLab = nullptr;

protected:
    void fillLots() override;
    void fillDone() override;
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void refreshFigures() override;
    void quoteChanged() override { refreshFigures(); }
    bool lotAllowsSending() override;
    void sendBody(const QVariantMap& body, std::function<void(const LTResponse&)> finish) override;
    QString className() const override { return QStringLiteral("GuaDanModifyWindow2"); }

private:
    void createView();
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void configLotArr();
    void reloadVolumeProfit();
    void reloadConfirmView();
    void layoutParts();

    double m_lot = 0.01;
    Decimal m_total;
};
