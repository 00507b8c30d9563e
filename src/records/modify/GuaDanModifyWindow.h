#pragma once
#include "records/modify/GuaDanModifyBase.h"

class MarketTypeLotView_Old;

// The pending-order window of the old trade mode: direction, limit price, lot type and a whole
// lot count (1 to 200 rows), stops, and the amount and fee of the changed order.
class GuaDanModifyWindow final : public GuaDanModifyBase {
    Q_OBJECT
public:
    explicit GuaDanModifyWindow(const QRectF& frame);

    qint64 lot() const { return m_lot; }
    QVariantMap updateParams() const override;
    void setLot(qint64 lot);

    void hideChooseAction() override;
    void reloadWindowView() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    MarketTypeLotView_Old* kindView = nullptr;
    MarketTypeLotView_Old* lotView = nullptr;

protected:
    void fillLots() override;
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void refreshFigures() override { reloadConfirmView(); }
    bool lotAllowsSending() override;
    void sendBody(const QVariantMap& body, std::function<void(const LTResponse&)> finish) override;
    QString className() const override { return QStringLiteral("GuaDanModifyWindow"); }

private:
    void createView();
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    void configLotArr();
    void reloadConfirmView();

    qint64 m_lot = 1;
};
