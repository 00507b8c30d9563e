#pragma once
#include "foundation/Decimal.h"
#include "model/LTBaseMO.h"

class QuotationMO;

// A product of the server's symbol list: names, the symbol that converts its profit into the
// account currency, its trading sessions and its market-closed intervals.
class ProductCodeMO final : public LTModel<ProductCodeMO> {
public:
    static const LTModelFields& fields();

    QString webName;
    QString code;
    QString name;
    QString plSymbol;      // converts profit; empty or equal to code when no second quote is needed
    qint64 reverse = 0;    // non-zero: multiply by the conversion price, 0: divide by it
    QString onePip;
    QString startTime;
    QString endTime;
    QVariantList times;       // {"startTime", "endTime"} in epoch milliseconds
    QVariantList closeTimes;  // {"start", "end"} in epoch milliseconds, ascending
    double close_startTime = 0;  // the closed interval last found to hold "now"
    double close_endTime = 0;

    bool isSameCode() const { return plSymbol.isEmpty() || plSymbol == code; }

    // Money value of one pip for `lot` lots: yk × lot × (100 in the new trade mode, else 1),
    // converted through `price` unless no conversion applies. A zero or missing price gives 0.
    Decimal onePipTakeAmount(const QString& price, const Decimal& yk, const Decimal& lot) const;
    double onePipTakeAmountWithPrice(const QString& price, double yk, double lot) const;
    // The same with the conversion quote taken from the hub's quote cache (the ask for a sell,
    // the bid for a buy); 0 for an unknown code.
    static Decimal onePipTakeAmount(const QString& code, const Decimal& yk, const Decimal& lot, bool isSell);
    // What a pip value was worked out from: the record, its conversion quote and the texts and
    // numbers read from them. While all are the same the value is the same.
    struct PipTakeMemo {
        const ProductCodeMO* record = nullptr;
        const QuotationMO* quote = nullptr;
        QString code, recordCode, plSymbol, price;
        Decimal yk, lot, result;
        qint64 reverse = 0;
        bool isSell = false, newTradeMode = false, known = false;
    };
    // The same, answered from `memo` when nothing it was worked out from has changed since.
    static Decimal onePipTakeAmount(const QString& code, const Decimal& yk, const Decimal& lot, bool isSell,
                                    PipTakeMemo& memo);
    static double onePipTakeAmountWithCode(const QString& code, double yk, double lot, bool isSell);

    // Whether the market is closed now; remembers the closed interval found.
    bool isClosed_fmt();
    // When the current closed interval ends, "dd/MM/yyyy HH:mm"; " " outside any.
    QString closeOpenTimeStr() const;
    // "HH:mm~HH:mm" per session, joined by ","; "" without sessions.
    QString tradeTimeStr() const;
    // The hub's quote of this code, else a new closed-or-open record of it.
    std::shared_ptr<QuotationMO> quoMo();
};
