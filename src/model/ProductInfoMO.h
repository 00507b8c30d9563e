#pragma once
#include "model/LTBaseMO.h"
#include "model/ProductLevelMo.h"
#include "model/ProductSpecsMO.h"

class Decimal;
class QuotationMO;

// The trading parameters of one product as the order forms need them: lot limits and choices,
// lot specs, leverage choices, the margin rule, the pip size and limit-order offsets.
// One pip is calculatePoint × pointStep price units; L lots are L × 100 × weight of the first
// lot spec.
class ProductInfoMO final : public LTModel<ProductInfoMO> {
public:
    static const LTModelFields& fields();

    QString webName;
    QString code;
    QString name;
    QString unit;
    QString ykUnit;
    QString buyRate;        // share of traders buying, per cent
    QString isClosed;       // "2": market closed
    double minMovePoint = 0;
    double calculatePoint = 0;
    QString entrustOffset;     // default distance of a limit price, pips
    QString entrustMinOffset;  // smallest distance of a limit price, pips
    QString pointStep;         // smallest price increment
    QString typeName;
    QString typeId;
    QString mp;
    QString sell;
    QString buy;
    QString margin;            // change against the previous close (not a margin requirement)
    ProductSpecsMO::List specs;
    qint64 visible = 0;
    QString lever;             // leverage of normal orders
    ProductLevelMo::List levers;
    QVariantMap marginFormula; // "marginSymbol", "marginReverse", "marginIsMultiply", "buy", "sell"
    QStringList minNumbers;    // the lot choices of the pick list

    bool isClosed_fmt() const { return isClosed == u"2"; }
    QString showPrice() const;
    QString onlyKey() const;
    std::shared_ptr<QuotationMO> quoMo() const;
    std::shared_ptr<ProductSpecsMO> firstSpecs() const { return specs.isEmpty() ? nullptr : specs.first(); }

    // Lot limits of the first lot spec; "0.01" (new trade mode) or "1" and "10000" without one.
    QString minLot() const;
    QString maxLot() const;
    bool isErrorLot(double lot) const;
    double curLotWithIdx(qsizetype idx) const;
    // "LSK_3_188" filled with the volume and the unit; "" without a lot spec.
    QString volumeWithLot(double lot) const;
    QString curVolumeWithIdx(qsizetype idx) const;
    double curVolumeValueWithIdx(qsizetype idx) const;

    // Pick-list rows {"DKStr_Left", "DKStr_Right"}.
    QVariantList lotsLRList() const;
    QVariantList specsLRList() const;
    QVariantList specsLRList_old() const;
    QVariantList levelLRList() const;
    QVariantList levelLRList_credit() const;

    std::shared_ptr<ProductSpecsMO> specsMoWithProductId(const QString& productId) const;
    qsizetype specsMoIdxWithProductId(const QString& productId) const;
    std::shared_ptr<ProductSpecsMO> specsMoWithPrice(const QString& price) const;
    qsizetype specsMoIdxWithPrice(const QString& price) const;
    // The dearest lot type whose price plus fee the amount covers; the first one otherwise.
    std::shared_ptr<ProductSpecsMO> specsMoWithAmount(const QString& amount) const;

    // The leverage of voucher orders: the stored one, else the chosen or the default choice.
    QString creditLever();
    void setCreditLever(const QString& value) { m_creditLever = value; }
    const QString& storedCreditLever() const { return m_creditLever; }
    qsizetype curLeverWithIdx(const QString& lever) const;
    qsizetype defaultCreditLeverIdx() const;
    QString leverWithIdx(qsizetype idx) const;
    void saveLeverWithIdx(qsizetype idx, bool isCredit);

    // Margin of `lot` lots at `lever`, at the price the order would open at; 0 without a
    // lot spec, at leverage 0 or at a conversion price of 0.
    Decimal marginWithLot(const Decimal& lot, const Decimal& lever, bool isSell, const QString& curPrice) const;
    double marginWithLot(double lot, double lever, bool isSell, const QString& curPrice) const;
    // Margin of the minimum lot at `lever`, as a sell at `sell`.
    Decimal minMargin() const;

    // The stop price `pips` pips from the reference, with as many decimals as `sell` has; the
    // reference itself at 0 pips, "-" for "-", "" for a reference that is no number.
    static QString stopPriceCaculate(const QString& price, const ProductInfoMO& pmo, double stopPoint,
                                     bool isSell, bool isLoss);
    // The pip distance of a stop price from the reference, one decimal; positive on its proper side.
    static double stopPointCaculate(const QString& stopPrice, double curPrice, const ProductInfoMO& pmo,
                                    bool isSell, bool isLoss);

private:
    Decimal convertedMargin(const Decimal& lot, const Decimal& leverage, bool isSell, const QString& curPrice) const;

    QString m_creditLever;
};
