#pragma once
#include "foundation/Decimal.h"
#include "foundation/LTAttributedString.h"
#include "model/HoldDictWriter.h"
#include "model/LTBaseMO.h"

#include <QSet>

#include <memory>

#include <vector>

class HoldMO;
class ZeroSpreadMo;

// The logged-in trading account: balance, voucher balances, copy rights and the open positions,
// plus the figures recomputed on every quote. Money rounds in one way per figure: balances up,
// margins down, profits to nearest (halves away from zero), all to two decimals.
class AccountInfoMO final : public LTModel<AccountInfoMO> {
public:
    static const LTModelFields& fields();

    QString balance;
    bool canPubCopy = false;
    QString aCopyLimit;      // JSON "copyLimit"
    qint64 cowType = 0;
    QString cowTime;
    QString equity;          // recomputed
    QString freeMargin;      // recomputed
    QString marginRatio;     // per cent, two decimals, or "--" without used margin (recomputed)
    QString marginRatioWarn;
    QString masterVoucher;
    QString plAmount;        // gross profit of all positions (recomputed)
    QString plFeeAmount;     // net profit of all positions (recomputed)
    QString quickMargin;
    QString useMargin;       // margin of the positions not paid with a voucher (recomputed)
    QString voucherAmount;
    QString voucherProfit;

    const std::shared_ptr<ZeroSpreadMo>& zeroSpread() const { return m_zeroSpread; }
    // Also hands a present record to the hub, which keeps it per user.
    void setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo);
    void setZeroSpread(const QVariant& dictOrNothing);

    // The open positions as the server's dictionaries, with the last recomputed figures.
    const QVariantList& holdList() const;
    void setHoldList(const QVariantList& list);
    // Changes whenever holdList is replaced or loses entries (never for the live figures written
    // into it), and is never the same for two lists of a run: records built from holdList stay
    // the positions while it holds.
    quint64 holdListVersion() const { return m_holdListVersion; }
    // Takes the positions with these order ids out of holdList and works the figures out again
    // (balance aside); whether any was there.
    bool removeHolds(const QSet<QString>& orderIds);

    // Writes the position's new values into its entry of holdList and folds the account again.
    void reloadPLWithHoldMo(const HoldMO& hold);
    // The same for several positions, with the account's figures worked out once at the end. The
    // account keeps the records: holdList, when next read, holds each one's dictionary as the
    // record then stands. The figures equal one reloadPLWithHoldMo per position in list order.
    void reloadPLWithHoldMos(const QList<std::shared_ptr<HoldMO>>& holds);

    QString marginRatio_fmt() const { return marginRatio + u'%'; }
    // The margin warning: a ratio that is a number other than 0 and below 80.
    bool hasRedTip_fmt() const;
    QString plAmount_Str() const;
    QString balance_ftm() const;
    QString voucherAmount_ftm() const;
    QString useMargin_ftm() const;
    QString freeMargin_ftm() const;
    QString quickMargin_ftm() const;
    // Two lines: the free-margin money text, then the "LSK_3_247" label in the scaled font of
    // size 12; the first line carries no attributes, so it takes the view's own font.
    LTAttributedString freeMargin_abs() const;
    LTAttributedString voucherAmount_abs() const;

private:
    // One position's share of the fold; rows lie side by side, so a pass reads a few lines of each.
    struct FoldRow {
        QString orderId;
        // The record a live pass took: the entry becomes its dictionary when the list is read.
        std::shared_ptr<const HoldMO> record;
        bool juan = false;
        bool marginKnown = false;
        bool onlyEntryOfItsId = false;
        bool pendingListed = false;
        Decimal gross, net, margin, overnight;
        // The texts and the voucher flag margin and overnight were last read from: they are read
        // again only when one of them changed.
        QString marginText, overnightText;
    };
    // The position list with what live passes have not yet written into it. A copy takes the list
    // as a read would find it.
    struct Positions {
        QVariantList list;
        std::vector<FoldRow> rows;
        std::vector<HoldDictWriter> writers;  // what keeps each row's entry of the list up to date
        std::vector<qsizetype> pending;  // rows whose entry waits for a record or texts

        Positions() = default;
        Positions(const Positions& other);
        Positions& operator=(const Positions& other);
        Positions(Positions&&) = default;
        Positions& operator=(Positions&&) = default;

        // Writes every waiting record and text into its entry.
        void settle();
        // Brings the entry of row i up to the record (the texts may wait in the row's writer).
        void writeEntry(qsizetype i, const HoldMO& hold);
        void listPending(qsizetype i);
    };
    void buildFold();
    static FoldRow rowOf(const QVariantMap& entry);
    void replaceRows(const HoldMO& hold, const std::shared_ptr<HoldMO>* record);
    void replaceRow(qsizetype i, const HoldMO& hold, const std::shared_ptr<HoldMO>* record);
    void addRow(const FoldRow& row, bool subtract);
    void publishFold();

    std::shared_ptr<ZeroSpreadMo> m_zeroSpread;
    // A live pass keeps each position's record (or its new texts) in its row; they reach holdList
    // when it is read (mutable for that), so a pass touches no dictionary and no field of a record
    // it does not fold.
    mutable Positions m_positions;
    quint64 m_holdListVersion = 0;
    bool m_foldBuilt = false;
    QHash<QString, QList<qsizetype>> m_rowsByOrderId;
    qsizetype m_nextRow = 0;  // a batch usually comes in list order: the row to try first
    Decimal m_gross, m_net, m_margin, m_overnight;
};
