#pragma once
#include "foundation/Decimal.h"
#include "model/QuoteObserver.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class BuyBtn;
class CopyPubView;
class LTAttributedString;
class LTPushButton;
class LotLevelView;
class MarketCodeView;
class MarketStopView1;
class MarketTypeLotView;
class OrderPaymentBox;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;
class WQLabel;
struct LTParagraphStyle;

// What the four order forms of the panel share: the product they are set to and its live prices,
// the side buttons, the product request, the amount line and the fee lines, the publish box's
// place, the confirm button, and the form's height that follows its last row.
class OrderFormView : public LTBaseView {
    Q_OBJECT
public:
    ~OrderFormView() override;

    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    virtual void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) = 0;
    const QString& selCode() const { return m_selCode; }
    const std::shared_ptr<ProductSpecsMO>& curSpecs() const { return m_curSpecs; }
    bool selBuy() const { return m_selBuy; }
    double lot() const { return m_lot; }

    // Selects a side; `pressSide` is a press of a side button.
    virtual void buyAction(bool buy) = 0;
    void pressSide(bool buy);
    virtual void sureAction() = 0;
    void logout();

    MarketCodeView* codeView = nullptr;
    BuyBtn* pv_sell = nullptr;
    BuyBtn* pv_buy = nullptr;
    OrderPaymentBox* pv_payment = nullptr;
    CopyPubView* pubView = nullptr;
    QWidget* pv_bottom = nullptr;
    LTPushButton* sureBtn = nullptr;

protected:
    // A money amount rounded to two decimals, "0.00" for none.
    static QString money2(const Decimal& amount);
    // A money amount cut down (never rounded up) to two decimals.
    static QString floor2(const Decimal& amount);

    OrderFormView(const QRectF& frame, QWidget* parent, const QString& name, double lot);

    // The product the form follows changed elsewhere; its live quotes arrive here.
    virtual void nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote) = 0;
    virtual void quoteArrived(const std::shared_ptr<QuotationMO>& quote) = 0;
    // The rows follow whether the product `m_selCode` can be dealt.
    virtual void configCode(bool canDeal) = 0;
    // The lots go back to where the form starts, for the next user. The forms of the new trade mode
    // keep theirs: they take the next user's remembered lot when the login brings the product's terms.
    virtual void startLots() {}
    // What the user typed into the form's own entries, and the record they were filled from, go.
    virtual void forgetEntries() {}

    // Construction. The side buttons sit on a strip 216 wide at (12, 48), each half of it.
    QWidget* createSides(int height, bool isLimit, bool rounded, bool named);
    LTPushButton* createSureBtn(QWidget* parent, int y);
    // The amount line and, in the lot-type forms, the fee line with the struck full fee beside it.
    void createFeeLines(QWidget* parent);
    static LTPushButton* textLabel(QWidget* parent, const QRectF& r, const QFont& font, int align);
    void observeProductChanges();
    void watchQuotes(const QString& code);
    // A product chosen in another form is taken here too (the form's own post changes nothing).
    void followChosenCode();
    // The code of the code row (or of the product, while the row has none) is chosen and announced.
    void takeChosenCode();
    // The product selected in the app when the form opens; none counts as dealable.
    void changeProduct_first(bool setCodeFirst);

    // The product: from the cache, else asked for; a reply for another code than the one asked
    // for, or for a code the form has left, is dropped.
    void reqProductInfoMO();
    void reqProductListWithCode();
    // Takes the record of the form's product; a new product clears the user's untick of the
    // publish box. False, and nothing taken, for another product's record.
    bool adoptPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    // Takes a live quote for the form's product (`bySelCode`: only while it is the chosen one).
    bool takeQuote(const std::shared_ptr<QuotationMO>& quote, bool bySelCode);
    void showPrices();
    // Code, side buttons and dealability; the rows each form adds itself.
    void markDealable(bool canDeal);

    QColor directionColor() const;
    // The lot-type forms' rows: the lot types and the lot counts 1 to 200 with their pip values.
    void nameTypeRows(MarketTypeLotView* kinds, MarketTypeLotView* lots);
    void fillLotCounts(MarketTypeLotView* lots) const;
    // The lot forms' rows: the lot with its limit, the leverage; the lots of the product.
    void nameLotRows(LotLevelView* lots, LotLevelView* levels);
    static qint64 rowWithLeft(const QVariantList& list, const QString& left);
    // `text` in `base`, with `size` letters from `at` (none when -1) in `colour`.
    static LTAttributedString colouredPart(const QString& text, qint64 at, qint64 size, const QColor& base,
                                           const QColor& colour, const LTParagraphStyle* paragraph);
    // `part` coloured where it last occurs in `text`, the whole aligned by `align`.
    static LTAttributedString colouredLast(const QString& text, const QString& part, const QColor& base, const QColor& colour,
                                           int align);

    // Shows the share-of-traders line in `label`, fitted to it (OrderFormParts::showShareLine).
    static void showShareLine(WQLabel* label, LTAttributedString line);

    QString totalLine(const QString& amount) const;
    void showTotal(const QString& amount);
    QString feeLine(const Decimal& fee) const;
    QString fullFeeLine(bool isQuan, const Decimal& allfee) const;
    void showFees(const QString& fee, const QString& full);
    // The publish box, shown while the account may publish, between `top` and the `below` widget.
    void placePubView(QWidget* host, int top, int boxHeight, int type, bool isQuan, const Decimal& amount, QWidget* below);
    // The form ends with pv_bottom; the panel is told when that changes the height.
    void fitToBottom();
    void enableSureBtn(bool enabled);
    // Dealable, not sending, and stops without error; the order's own checks come after.
    bool mayConfirm(bool sending) const;
    // What every order takes from the form: product, lot type, code, side, lot and stops.
    template <class Order>
    Order orderFromForm() const
    {
        Order o;
        o.pmo = m_pmo;
        o.curSpecs = m_curSpecs;
        o.selCode = m_selCode;
        o.selBuy = m_selBuy;
        o.lot = m_lot;
        o.stopLoss = stopLoss();
        o.stopProfit = stopProfit();
        return o;
    }
    QString stopLoss() const;
    QString stopProfit() const;
    // The stops figured again from the form's record, for an order priced after the press; false
    // when the form is gone or its stops are then out of range.
    std::function<bool(QString& stopLoss, QString& stopProfit)> stopsAtPrice() const;

    void mousePressEvent(QMouseEvent* event) override;
    // The form's ground and the shaded bottom box as their layers' colours, from the theme hook:
    // rounded rows over plain colours get their corners drawn by an overlay instead of being
    // drawn as a picture of the whole row on every change.
    void colourBackground();

    std::shared_ptr<ProductInfoMO> m_pmo;
    QString m_selCode;
    std::shared_ptr<ProductSpecsMO> m_curSpecs;
    double m_lot = 1;
    bool m_selBuy = false;
    bool m_canDeal = true;
    bool m_shadeBottom = false;

    MarketStopView1* m_stops = nullptr;  // the form's stop-loss and take-profit rows
    LTPushButton* m_totalLab = nullptr;
    LTPushButton* m_feeLab = nullptr;
    LTPushButton* m_feeLab0 = nullptr;

    ReplyGuard m_productGuard;
    QuoteObserver m_quotes;
};
