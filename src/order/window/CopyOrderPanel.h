#pragma once
#include "foundation/Decimal.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class CopyPubView;
class CreditMo;
class LimitPriceView;
class LotLevelView;
class MarketBuyTypeView;
class MarketCodeView;
class MarketConfirmView;
class MarketPayTypeView;
class MarketStopView1;
class ProductInfoMO;
class ProductSpecsMO;
class WQLabel;

// What the order window holds of its trade panels, and what the four panels share: the product
// row, the direction switch, the stops, the payment row, the publish box, the window's confirm bar
// and the product loading. A panel tells the window of another product through changeCodeAction.
class CopyOrderPanel : public LTBaseView {
    Q_OBJECT
public:
    CopyOrderPanel(const QRectF& frame, QWidget* parent);
    ~CopyOrderPanel() override;

    // ---- what the window calls
    virtual void setConfirmView(MarketConfirmView* confirmView) = 0;
    virtual void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) = 0;
    virtual void setIsSell(bool isSell) = 0;
    virtual void setType(const QString& type) { m_type = type; }
    virtual void checkPubView() = 0;
    virtual void reloadWindowView() = 0;
    virtual void hideChooseAction();
    // Market panels only: the voucher settings.
    virtual void setIsQuan(bool) {}
    virtual void setCreditMo(const std::shared_ptr<CreditMo>&) {}
    virtual void setLimit_contracts(const QString&) {}
    // Limit panels only: the price editor, a preset entrust price and the first layout.
    virtual LimitPriceView* limitPriceView() const { return nullptr; }
    virtual void setGdPrice(const QString&) {}
    virtual void reloadLayoutConstraints() {}
    // Whether an order of this panel is on its way (from the press to the chain's end).
    virtual bool busy() const = 0;

    std::function<void(const QString& code)> changeCodeAction;
    // Runs when an order chain of the panel ends.
    std::function<void()> idleAction;

    const QString& code() const { return m_code; }
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    bool isSell() const { return m_isSell; }
    const QString& type() const { return m_type; }
    MarketConfirmView* confirmView() const { return m_confirmView; }
    // The product the panel loads next, as the product row chose it.
    void chooseCode();

    MarketCodeView* codeView = nullptr;
    MarketBuyTypeView* buyTypeView = nullptr;
    MarketStopView1* stopView = nullptr;
    MarketPayTypeView* payTypeView = nullptr;
    CopyPubView* pubView = nullptr;

protected:
    // Loads `m_code`: from the product cache at once, else from the server; a reply applies only
    // while the code is still the panel's.
    void reqProductInfoMO();
    // Whether the record is for another product than the one held (also the first product).
    bool isOtherProduct(const std::shared_ptr<ProductInfoMO>& pmo) const;
    // New trade mode: takes the record (another product unticks the publish box), lets `reload` fill
    // the parts from it, then tells the window of another product.
    void takePmoAndReload(const std::shared_ptr<ProductInfoMO>& pmo, const std::function<void()>& reload);
    // The publish rule for the amount, the box hidden and unticked while the account may not publish;
    // returns whether the box shows.
    bool applyPublishRule(bool isQuan, const Decimal& amount);
    CopyPubView* ensurePubView(double y, uint type);
    // Puts the publish box at `top`; the panel ends below the box when it shows, else at `top`,
    // `extra` lower still.
    void layoutPubView(bool shown, int top, int extra = 0);
    // Takes the side and shows it in the direction switch, the stops and the confirm bar.
    void showSide(bool isSell);
    // The divider line in its colour.
    static void fillLine(QWidget* line);
    // New trade mode: the lot field at `frame`. A choice takes the row's lot and remembers it for the
    // product, typing takes the typed lot and its end remembers that too, each under `sender`;
    // `chooseTrack`, when not empty, is tracked on a choice.
    LotLevelView* createLotField(const QRectF& frame, uint type, const QString& sender, const QString& chooseTrack,
                                 std::function<void(double)> setLot, std::function<double()> lot);
    // The share line: 100 − buyRate for a sell, buyRate for a buy; 50 when the product has none.
    QString configRateLab(WQLabel* label) const;
    // The value of one point for the lot, value and unit in the rise colour; returns the text.
    QString configProfitLab(WQLabel* label, double lot) const;
    QString sidePrice() const;
    // Old trade mode: the 200 rows of the lot-count list for the lot type (empty without one).
    QVariantList lotCountList() const;
    // Old trade mode: the lot type the account's free margin covers (the last one, else the first).
    std::shared_ptr<ProductSpecsMO> specsForFreeMargin() const;
    // Old trade mode: the lot type priced `price`, or null when none is.
    std::shared_ptr<ProductSpecsMO> specsForPrice(const QString& price) const;
    // Old trade mode: takes a lot type and selects its row in the lot-type list.
    virtual void selectSpecs(const std::shared_ptr<ProductSpecsMO>&) {}
    // Old trade mode: the lot type of the preset price (the free-margin one when none matches), used
    // once; without a preset, the free-margin choice, told to the window when `tellWindow`.
    void applyTypeOrFreeMargin(bool tellWindow);
    // NFCK_CloseOrderWindow with the panel's own window, so only that window hides.
    void postCloseOrderWindow();
    void chainEnded();

    QString m_code;
    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    bool m_isSell = true;
    QString m_type;
    MarketConfirmView* m_confirmView = nullptr;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ReplyGuard m_productGuard;
};
