#pragma once
#include "order/panel/LotListView.h"
#include "order/panel/MarketOrderRoad.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class LotListView;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;

// The bar at the top of the main chart with the live sell and buy prices. In the new trade mode
// with one-click trading on, pointing at it unfolds a second row (sell, lot box, buy) and a press
// places a market order at once; otherwise a press opens the order window with the side preset.
class BuySellView final : public LTBaseView {
    Q_OBJECT
public:
    explicit BuySellView(const QRectF& frame, QWidget* parent = nullptr);

    // The chart's quote, on every product change and live quote.
    void configMO(const std::shared_ptr<QuotationMO>& mo);

    const std::shared_ptr<QuotationMO>& qmo() const { return m_qmo; }
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    const QString& lot() const { return m_lot; }
    bool selBuy() const { return m_selBuy; }
    bool isReq() const { return m_road.busy(); }
    bool showBtmView() const { return m_showBtmView; }
    bool showLotView() const { return m_showLotView; }
    LotListView* lotListView() const { return m_lotListView; }
    // Product requests sent since creation (one in flight per code, none while backing off).
    int productRequests() const { return m_productRequests; }

    void sellAction();
    void buyAction();
    void showList();
    // Pointer events of the bar, x in the bar's coordinates.
    void pointerEntered(double x);
    void pointerMoved(double x);
    void pointerExited();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void press(bool buy);
    void config_lot(const QString& lot);
    void config_VH_CheckTrackArea();
    void updateHighlight(double x);
    void setListShown(bool shown);
    void fold();
    void reqProduct(const QString& code);
    void forgetProduct();
    QColor sideColor(bool sell) const;
    QRectF lotBoxRect() const;

    std::shared_ptr<QuotationMO> m_qmo;
    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    QString m_lot = QStringLiteral("0.01");
    bool m_selBuy = false;
    bool m_showBtmView = false;
    bool m_showLotView = false;
    bool m_mouseInSell = false;
    bool m_mouseInBuy = false;
    bool m_mouseInHigh = false;
    QPointer<LotListView> m_lotListView;
    QString m_sellText, m_buyText;

    MarketOrderRoad m_road{MarketOrderRoad::Kind::ChartBar};
    ReplyGuard m_productGuard;
    QString m_reqCode;            // the code whose product request is in flight
    QString m_failedCode;         // the code whose last product request failed
    QElapsedTimer m_failedAt;
    qint64 m_backoffMs = 0;
    int m_productRequests = 0;
};
