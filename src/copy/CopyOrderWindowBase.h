#pragma once
#include "order/panel/MarketOrderRoad.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <memory>

class CopyMo;
class LTChartView;
class MarketBuyTypeView;
class MarketCodeView;
class MarketConfirmView;
class MarketPayTypeView;
class MarketStopView1;
class ProductInfoMO;
class ProductSpecsMO;
class QScrollArea;
class WQLabel;

// What the two copy-order windows share: the published order, its fixed product and direction,
// the order column with its scroll view and confirm bar, the compact chart, the product loading and
// the submission, which runs the market-order road in a copy kind. A follow while an order of the
// window is on its way only raises the window; a window hidden meanwhile goes once the chain ends.
class CopyOrderWindowBase : public BaseWindow {
    Q_OBJECT
public:
    // `pressTrack`: the analytics id of the confirm bar's press.
    CopyOrderWindowBase(const QRectF& contentRect, MarketOrderRoad::Kind kind, const QString& pressTrack);
    ~CopyOrderWindowBase() override;

    // The window of the account's trade mode on the record, the shown one or a new 880 x 608 one:
    // what a card, the detail window and the window centre open, so all share the one record.
    static CopyOrderWindowBase* showWithMo(const std::shared_ptr<CopyMo>& mo);

    // The entry point: the published order to copy.
    void setMo(const std::shared_ptr<CopyMo>& mo);
    const std::shared_ptr<CopyMo>& mo() const { return m_mo; }
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    const QString& code() const { return m_code; }
    bool isSell() const { return m_isSell; }
    // From the press to the end of the order's chain.
    bool isReq() const { return m_road.busy(); }

    virtual void setIsSell(bool isSell);
    virtual void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) = 0;
    void setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs);
    virtual void reloadConfirmView() = 0;
    // The confirm bar's press: the submission.
    void showOrderWindow();

    MarketCodeView* codeView = nullptr;
    WQLabel* buyTypeTipLab = nullptr;
    MarketBuyTypeView* buyTypeView = nullptr;
    MarketStopView1* stopView = nullptr;
    MarketPayTypeView* payTypeView = nullptr;
    MarketConfirmView* confirmView = nullptr;
    QWidget* orderView() const { return m_orderView; }
    QWidget* document() const { return m_document; }
    LTChartView* stockView();

    void showAction() override;
    void hideAction() override;
    void changeThemeColor() override;

protected:
    // The parts of the published order that the window takes over (stops, lot).
    virtual void applyMo() = 0;
    // Another product: forget the old product's record, lot type and lists before the new one loads.
    virtual void clearProduct();
    virtual void reloadView() = 0;
    // The lot rows of the lot type in use.
    virtual void configLotArr() = 0;
    virtual MarketOrderRoad::Order currentOrder() const;
    // The success steps after the create reply (notifications, the record marked, the windows).
    virtual void successExtra() {}
    void chooseCode();
    void reqProductInfoMO();
    // Applies the common part of a product record: row, direction switch, stops, quotes, chart.
    void applyPmoCommon(const std::shared_ptr<ProductInfoMO>& pmo);
    // The confirm bar takes presses only while an order could go: the record and lot type are there.
    void configConfirmEnable();
    QString sidePrice() const;
    void dropCachedProduct();
    void layoutDocument(double bottom);
    void mousePressEvent(QMouseEvent* event) override;

    std::shared_ptr<CopyMo> m_mo;
    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    QString m_code;
    bool m_isSell = true;
    QScrollArea* m_scrollView = nullptr;
    QWidget* m_orderView = nullptr;
    QWidget* m_document = nullptr;
    MarketOrderRoad m_road;

private:
    void copySucceeded(const QVariantMap& data, const QString& code);
    void releaseWhenIdle();

    LTChartView* m_stockView = nullptr;
    ReplyGuard m_productGuard;
    bool m_releasing = false;
};
