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
    // Where the pip value of a product comes from, as the kept lookups of the pip value have it:
    // the record codeMoWitCode gives, its conversion quote and a stamp. While the stamp stays the
    // same, so do the record, the quote, the texts and numbers of theirs the pip value reads and
    // the trade mode; no two states share a stamp. `code` is the lookups' own copy of the code
    // (null without a record), which positions of the product may share.
    struct PipTakeSource {
        const ProductCodeMO* record = nullptr;
        const QuotationMO* quote = nullptr;
        const QString* code = nullptr;
        quint64 stamp = 0;
    };
    static PipTakeSource pipTakeSource(const QString& code);
    // The pip value onePipTakeAmount(code, yk, lot, isSell) gives, for the code `source` was found for.
    static Decimal onePipTakeAmount(const PipTakeSource& source, const Decimal& yk, const Decimal& lot, bool isSell);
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
