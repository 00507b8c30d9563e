/*
 * Keeps the account's profit, margin and equity texts in step with its open positions without
 * summing the whole list on each quote. Each holdList entry has a row holding its share of four
 * decimal sums; a reload swaps one row's share and publishFold turns the sums into texts.
 * setHoldList drops this index, and the next reload or removeHolds builds it again. A single
 * reload updates the entry at once, while a batch parks its records in the rows. Reading holdList
 * or copying the account settles them into the dictionaries first.
 */
#include "model/AccountInfoMO.h"

#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ZeroSpreadMo.h"
#include "foundation/NSString_LTABStr.h"
#include "platform/DisplaySettings.h"

using LTDecimalText::valueWithoutGrouping;
using Mode = Decimal::RoundingMode;

namespace {

// Blank text counts as zero here, so an account without figures shows "0.00".
QString formatted(const QString& amount, Mode mode)
{
    if (amount.trimmed().isEmpty()) return QStringLiteral("0.00");
    return LTDecimalText::twoPlaces(valueWithoutGrouping(amount), mode);
}

// "$12.50", or "-$12.50" for a negative amount.
QString moneyText(const QString& amount)
{
    // The sign is taken out wherever it stands and put before the dollar: "-12.50" becomes
    // "-$12.50".
    if (amount.contains(u'-')) return QStringLiteral("-$") + QString(amount).remove(u'-');
    return u'$' + QString(amount).remove(u'+');
}

// The money text on its own line above a label in the scaled font of size 12.
LTAttributedString amountOverLabel(const QString& money, const char* labelKey)
{
    LTTextAttributes small;
    small.font = NSFont_LT::lt_autoFont(12);
    LTAttributedString text(money + u'\n');
    text.append(LTAttributedString(WQLanguage::ltLocalizedStr(QLatin1String(labelKey)), small));
    return text;
}

QString entryText(const QVariantMap& entry, const char* key)
{
    return LTModelValue::text(entry.value(QLatin1String(key)));
}

} // namespace

const LTModelFields& AccountInfoMO::fields()
{
    using SetZeroSpread = void (AccountInfoMO::*)(const QVariant&);
    // zeroSpread and holdList go through their setters, so filling the model also updates the hub
    // and resets the position index. The cast picks the setZeroSpread overload that takes a
    // QVariant.
    static const LTModelFields table{
        LT_FIELD(AccountInfoMO, balance),       LT_FIELD(AccountInfoMO, canPubCopy),
        LT_FIELD(AccountInfoMO, aCopyLimit),    LT_FIELD(AccountInfoMO, cowType),
        LT_FIELD(AccountInfoMO, cowTime),       LT_FIELD(AccountInfoMO, equity),
        LT_FIELD(AccountInfoMO, freeMargin),    LT_FIELD(AccountInfoMO, marginRatio),
        LT_FIELD(AccountInfoMO, marginRatioWarn), LT_FIELD(AccountInfoMO, masterVoucher),
        LT_FIELD(AccountInfoMO, plAmount),      LT_FIELD(AccountInfoMO, plFeeAmount),
        LT_FIELD(AccountInfoMO, quickMargin),   LT_FIELD(AccountInfoMO, useMargin),
        LT_FIELD(AccountInfoMO, voucherAmount), LT_FIELD(AccountInfoMO, voucherProfit),
        LTFieldMaker::accessor<&AccountInfoMO::zeroSpread,
                               static_cast<SetZeroSpread>(&AccountInfoMO::setZeroSpread)>("zeroSpread"),
        LTFieldMaker::accessor<&AccountInfoMO::holdList, &AccountInfoMO::setHoldList>("holdList"),
    };
    return table;
}

// A null record clears this account's own pointer but leaves the hub's record as it was.
void AccountInfoMO::setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo)
{
    m_zeroSpread = std::move(mo);
    if (m_zeroSpread) LTPublicData::sharedData().setZeroSpread(m_zeroSpread);
}

// A value that is neither a map nor a hash, such as a missing one, ends as a null record.
void AccountInfoMO::setZeroSpread(const QVariant& dictOrNothing)
{
    const int t = dictOrNothing.typeId();
    const bool isDict = t == QMetaType::QVariantMap || t == QMetaType::QVariantHash;
    setZeroSpread(isDict ? ZeroSpreadMo::objWithDict(dictOrNothing) : nullptr);
}

// The source is settled before copying, so pending need not be copied: no row still holds a record
// and no writer's text waits on a listed row. Settling alters the source despite the const, which
// suits m_positions because it is mutable.
AccountInfoMO::Positions::Positions(const Positions& other)
{
    const_cast<Positions&>(other).settle();
    list = other.list;
    rows = other.rows;
    writers = other.writers;
}

AccountInfoMO::Positions& AccountInfoMO::Positions::operator=(const Positions& other)
{
    if (this != &other) {
        const_cast<Positions&>(other).settle();
        list = other.list;
        rows = other.rows;
        writers = other.writers;
        // These indexes were for the replaced list; the copied rows come from a settled source and
        // are not listed.
        pending.clear();
    }
    return *this;
}

// The flag keeps a row from being queued again on every quote, so pending does not grow with the
// number of passes between two reads.
void AccountInfoMO::Positions::listPending(qsizetype i)
{
    FoldRow& row = rows[size_t(i)];
    if (row.pendingListed) return;
    row.pendingListed = true;
    pending.push_back(i);
}

void AccountInfoMO::Positions::writeEntry(qsizetype i, const HoldMO& hold)
{
    HoldDictWriter& writer = writers[size_t(i)];
    // The entry becomes the position's dictionary, rewritten in place (indexed entries are dictionaries).
    QVariant& entry = list[i];
    // A hash entry is replaced by an empty map, and the writer must then drop what it remembers of
    // the old one. The write below relies on the type, since it casts the variant's data to
    // QVariantMap without a further check.
    if (entry.typeId() != QMetaType::QVariantMap) {
        entry = QVariantMap();
        writer.forget();
    }
    writer.write(hold, *static_cast<QVariantMap*>(entry.data()));
    // The writer may hold some texts back; queuing the row lets settle apply them before the list
    // is read.
    if (writer.hasPending()) listPending(i);
}

void AccountInfoMO::Positions::settle()
{
    // The loop goes by index and reads the size each turn because writeEntry can append to pending
    // while it runs, which would invalidate iterators.
    for (size_t k = 0; k < pending.size(); ++k) {
        if (k + 4 < pending.size()) writers[size_t(pending[k + 4])].prefetchSlots();
        const qsizetype i = pending[k];
        FoldRow& row = rows[size_t(i)];
        row.pendingListed = false;
        if (row.record) {
            // Moving the record out gives up the row's share of it and keeps a second visit to
            // this row from writing it again.
            const std::shared_ptr<const HoldMO> record = std::move(row.record);
            writeEntry(i, *record);
            // writeEntry may have listed the row once more. Its texts are applied just below, so
            // the flag is taken back; the extra index is visited later without a record.
            row.pendingListed = false;
        }
        QVariant& entry = list[i];
        if (entry.typeId() == QMetaType::QVariantMap) writers[size_t(i)].apply(*static_cast<QVariantMap*>(entry.data()));
    }
    pending.clear();
}

// Reading is what brings the dictionaries up to date, so a const call may write to the list. Code
// in this class that uses m_positions.list directly must settle first if it needs the live
// figures.
const QVariantList& AccountInfoMO::holdList() const
{
    m_positions.settle();
    return m_positions.list;
}

void AccountInfoMO::setHoldList(const QVariantList& list)
{
    // Main thread only, as every model.
    static quint64 lastVersion = 0;
    // The counter is shared by all accounts and starts at 1, so version 0 means that no list was
    // ever set.
    m_holdListVersion = ++lastVersion;
    // Waiting records go with the old list, since their row indexes mean nothing in the new one.
    m_positions = Positions();
    m_positions.list = list;
    // The sums are now stale, but the published texts stay until the next reload builds the fold.
    m_foldBuilt = false;
    m_rowsByOrderId.clear();
    m_nextRow = 0;
}

bool AccountInfoMO::removeHolds(const QSet<QString>& orderIds)
{
    // The kept entries carry the latest live figures into the new list only if these are written
    // first.
    m_positions.settle();
    QVariantList kept;
    const QVariantList& all = m_positions.list;
    kept.reserve(all.size());
    for (const QVariant& v : all) {
        const int t = v.typeId();
        const bool isDict = t == QMetaType::QVariantMap || t == QMetaType::QVariantHash;
        // Entries that are not dictionaries have no order id to match and are kept.
        if (isDict && orderIds.contains(entryText(LTModelValue::mapValue(v), "orderId"))) continue;
        kept.append(v);
    }
    // Without a match the version and the index stay as they were.
    if (kept.size() == all.size()) return false;
    setHoldList(kept);
    // setHoldList has just dropped the index, so the sums must be built before they are published.
    buildFold();
    publishFold();
    return true;
}

// Reads a row's share from the dictionary's texts. marginKnown stays false, so the first record
// folded into the row reads its margin and overnight charge afresh.
AccountInfoMO::FoldRow AccountInfoMO::rowOf(const QVariantMap& entry)
{
    FoldRow row;
    row.orderId = entryText(entry, "orderId");
    row.gross = valueWithoutGrouping(entryText(entry, "realTimeProfitLoss"));
    row.net = valueWithoutGrouping(entryText(entry, "plFeeAmount"));
    // A voucher position's margin and overnight charge are not the account's.
    if (!LTModelValue::flag(entry.value(QStringLiteral("isJuan")))) {
        row.margin = valueWithoutGrouping(entryText(entry, "buyMoney"));
        row.overnight = valueWithoutGrouping(entryText(entry, "deferred"));
    }
    return row;
}

// Subtracting must happen while the row still holds the values that were added; changing the row
// first would leave the difference in the sums for good.
void AccountInfoMO::addRow(const FoldRow& row, bool subtract)
{
    if (subtract) {
        m_gross = m_gross - row.gross;
        m_net = m_net - row.net;
        m_margin = m_margin - row.margin;
        m_overnight = m_overnight - row.overnight;
    } else {
        m_gross = m_gross + row.gross;
        m_net = m_net + row.net;
        m_margin = m_margin + row.margin;
        m_overnight = m_overnight + row.overnight;
    }
}

// The sums of the whole list, kept from then on by replacing one row's share at a time;
// decimal sums are exact, so this equals summing the list again.
void AccountInfoMO::buildFold()
{
    // Clearing the rows below would lose records that have not reached the list yet.
    m_positions.settle();
    const QVariantList& list = m_positions.list;
    std::vector<FoldRow>& rows = m_positions.rows;
    rows.clear();
    m_positions.writers.clear();
    m_positions.writers.resize(size_t(list.size()));
    m_rowsByOrderId.clear();
    m_gross = m_net = m_margin = m_overnight = Decimal();
    rows.reserve(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QVariant& v = list.at(i);
        const int t = v.typeId();
        const bool isDict = t == QMetaType::QVariantMap || t == QMetaType::QVariantHash;
        // An entry that is no dictionary still gets an empty row, so row, writer and list indexes
        // stay equal.
        rows.push_back(isDict ? rowOf(LTModelValue::mapValue(v)) : FoldRow());
        if (isDict) m_rowsByOrderId[rows.back().orderId].append(i);
        addRow(rows.back(), false);
    }
    // Only a row whose id occurs once may be taken by the m_nextRow shortcut; with duplicates the
    // shortcut would update one entry and miss the others.
    for (const QList<qsizetype>& indexes : std::as_const(m_rowsByOrderId))
        if (indexes.size() == 1) rows[size_t(indexes.constFirst())].onlyEntryOfItsId = true;
    m_nextRow = 0;
    m_foldBuilt = true;
}

// Turns the sums into texts; the later figures build on the rounded ones. With balance 1000, gross
// profit 50, overnight -3 and margin 200, equity is 1047, free margin 847 and the ratio 1047 / 200
// * 100 = 523.50. Equity takes the gross profit, not the net one, and the overnight sum unrounded.
void AccountInfoMO::publishFold()
{
    plAmount = LTDecimalText::twoPlaces(m_gross, Mode::Plain);
    plFeeAmount = LTDecimalText::twoPlaces(m_net, Mode::Plain);
    useMargin = LTDecimalText::twoPlaces(m_margin, Mode::Down);
    const Decimal used = LTDecimalText::value(useMargin);
    const Decimal eq = valueWithoutGrouping(balance) + LTDecimalText::value(plAmount) + m_overnight;
    equity = LTDecimalText::text(eq);
    const Decimal free = LTDecimalText::value(equity) - used;
    freeMargin = LTDecimalText::text(free);
    const auto ratio = LTDecimalText::value(equity).dividedBy(used);
    // Zero or negative margin, a comparison without a result and a failed division all end in
    // "--".
    if (used.compare(Decimal()).value_or(0) > 0 && ratio && !ratio->isNaN())
        marginRatio = LTDecimalText::places(*ratio * Decimal(100), 2, Mode::Plain);
    else
        marginRatio = QStringLiteral("--");
}

void AccountInfoMO::replaceRow(qsizetype i, const HoldMO& hold, const std::shared_ptr<HoldMO>* record)
{
    FoldRow& row = m_positions.rows[size_t(i)];
    // With a record the dictionary work is put off until the list is read; without one the entry
    // is written now.
    if (record) {
        // The entry is written when the list is read.
        if (row.record.get() != record->get()) row.record = *record;
        m_positions.listPending(i);
    } else {
        // A record parked by an earlier batch is older than hold, and a later settle would write
        // it over the new values.
        row.record.reset();
        m_positions.writeEntry(i, hold);
    }
    // The old share leaves the sums before the row changes, and the new one is added at the end. A
    // profit going from 5 to 7 moves the gross sum by -5, then +7.
    addRow(row, true);
    row.gross = hold.realTimeProfitLossValue();
    row.net = hold.plFeeAmountValue();
    // Margin and overnight charge are read again only when their texts or the voucher flag changed.
    using NSString_LTABStr::lt_sameText;
    if (!row.marginKnown || row.juan != hold.isJuan || !lt_sameText(row.marginText, hold.buyMoney)
        || !lt_sameText(row.overnightText, hold.deferred)) {
        // A voucher position's margin and overnight charge are not the account's.
        row.margin = hold.isJuan ? Decimal() : valueWithoutGrouping(hold.buyMoney);
        row.overnight = hold.isJuan ? Decimal() : valueWithoutGrouping(hold.deferred);
        row.marginText = hold.buyMoney;
        row.overnightText = hold.deferred;
        row.juan = hold.isJuan;
        row.marginKnown = true;
    }
    addRow(row, false);
}

// Tries the row after the last one folded, then looks the id up. After a full batch over three
// rows m_nextRow is 3, past the end, so the next batch's first record goes through the lookup and
// sets it back to 1.
void AccountInfoMO::replaceRows(const HoldMO& hold, const std::shared_ptr<HoldMO>* record)
{
    const std::vector<FoldRow>& rows = m_positions.rows;
    const qsizetype next = m_nextRow;
    if (next < qsizetype(rows.size()) && rows[size_t(next)].onlyEntryOfItsId
        && NSString_LTABStr::lt_sameText(rows[size_t(next)].orderId, hold.orderId)) {
        replaceRow(next, hold, record);
        m_nextRow = next + 1;
        return;
    }
    const auto it = m_rowsByOrderId.constFind(hold.orderId);
    // A position that is not in the list changes nothing.
    if (it == m_rowsByOrderId.cend()) return;
    // Every entry with a duplicated id takes the same values and counts in the sums separately.
    for (qsizetype i : it.value()) replaceRow(i, hold, record);
    m_nextRow = it.value().constLast() + 1;
}

void AccountInfoMO::reloadPLWithHoldMo(const HoldMO& hold)
{
    // With no positions the figures stay as received instead of being recomputed to zero.
    if (m_positions.list.isEmpty()) return;
    if (!m_foldBuilt) buildFold();
    replaceRows(hold, nullptr);
    publishFold();
}

void AccountInfoMO::reloadPLWithHoldMos(const QList<std::shared_ptr<HoldMO>>& holds)
{
    if (m_positions.list.isEmpty() || holds.isEmpty()) return;
    if (!m_foldBuilt) buildFold();
    // The records and rows a few positions ahead are asked for while one is folded: a batch
    // usually comes in list order.
    constexpr qsizetype kAhead = 4;
    const qsizetype n = holds.size();
    const std::vector<FoldRow>& rows = m_positions.rows;
    for (qsizetype i = 0; i < n; ++i) {
        if (i + kAhead < n && holds[i + kAhead]) holds[i + kAhead]->prefetchFigures();
        // The prefetches only warm the cache, 64 bytes at a time, and have no effect on the
        // result.
        if (const size_t r = size_t(m_nextRow + kAhead); r < rows.size()) {
            const char* row = reinterpret_cast<const char*>(&rows[r]);
            for (size_t off = 0; off < sizeof(FoldRow); off += 64) __builtin_prefetch(row + off);
        }
        if (!holds[i]) continue;
        // The next pass over these positions asks for each one's successor while it works.
        holds[i]->setNextInPass(i + 1 < n ? holds[i + 1].get() : nullptr);
        // Passing the pointer lets the row keep the record alive and write it later, so changes
        // made to it before the next read reach the dictionary too.
        replaceRows(*holds[i], &holds[i]);
    }
    // The texts are worked out once, after the last row; the running sums do not depend on them.
    publishFold();
}

bool AccountInfoMO::hasRedTip_fmt() const
{
    const Decimal ratio = Decimal::fromString(marginRatio);
    if (ratio.isNaN() || ratio.isZero()) return false;
    // The limit itself does not warn: "79.99" does, "80.00" does not.
    return ratio.compare(Decimal(80)).value_or(0) < 0;
}

// The display setting chooses between net and gross profit; both are kept up to date by
// publishFold.
QString AccountInfoMO::plAmount_Str() const
{
    return formatted(DisplaySettings::isNetValue() ? plFeeAmount : plAmount, Mode::Plain);
}

// Balances round up and margins down, so "10.001" shows as 10.01 here but as 10.00 for a margin.
QString AccountInfoMO::balance_ftm() const { return formatted(balance, Mode::Up); }
QString AccountInfoMO::voucherAmount_ftm() const { return formatted(voucherAmount, Mode::Up); }
QString AccountInfoMO::useMargin_ftm() const { return formatted(useMargin, Mode::Down); }
QString AccountInfoMO::freeMargin_ftm() const { return formatted(freeMargin, Mode::Down); }
QString AccountInfoMO::quickMargin_ftm() const { return formatted(quickMargin, Mode::Down); }

// The amount is rounded before the sign is moved, so "-12.5" gives "-$12.50" above the label.
LTAttributedString AccountInfoMO::freeMargin_abs() const
{
    return amountOverLabel(moneyText(freeMargin_ftm()), "LSK_3_247");
}

LTAttributedString AccountInfoMO::voucherAmount_abs() const
{
    return amountOverLabel(moneyText(voucherAmount_ftm()), "LSK_3_248");
}
