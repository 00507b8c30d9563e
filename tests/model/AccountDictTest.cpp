// The account's position list after live passes: each entry stays equal to its record's
// dictionary whatever changed on the record between passes, copies taken by readers keep what they
// held, and the account's figures equal a fold of the list from scratch.
#include "model/AccountInfoMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QuotationMO quoteAt(const char* sell, const char* buy)
{
    QuotationMO q;
    q.excode = QStringLiteral("QORVEX");
    q.code = QStringLiteral("EURUSD");
    q.sell = QLatin1String(sell);
    q.buy = QLatin1String(buy);
    q.margin = QStringLiteral("0.0010");
    q.mp = QStringLiteral("0.09");
    return q;
}

std::shared_ptr<HoldMO> position(int i)
{
    auto h = std::make_shared<HoldMO>();
    h->orderId = QString::number(100 + i);
    h->code = QStringLiteral("EURUSD");
    h->excode = QStringLiteral("QORVEX");
    h->type = i % 2 ? QStringLiteral("1") : QStringLiteral("0");
    h->createPrice = QStringLiteral("1.10000");
    h->orderNumber = QStringLiteral("0.5");
    h->yk = QStringLiteral("1");
    h->calculatePoint = 10;
    h->pointStep = 0.00001;
    h->fee = QStringLiteral("0.75");
    h->deferred = QStringLiteral("-0.10");
    h->buyMoney = QStringLiteral("54.00");
    h->stopProfitPoint = QStringLiteral("40");
    h->slType = 1;
    return h;
}

class AccountDict : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto symbol = std::make_shared<ProductCodeMO>();
        symbol->code = QStringLiteral("EURUSD");
        LTPublicData::sharedData().codeSysbolCache.insert(symbol->code, symbol);
        for (int i = 0; i < 3; ++i) holds.append(position(i));
        account = accountOf(holds);
    }

    static std::shared_ptr<AccountInfoMO> accountOf(const QList<std::shared_ptr<HoldMO>>& list)
    {
        QVariantList entries;
        for (const auto& h : list) entries.append(h->objToDict());
        return AccountInfoMO::objWithDict(QVariantMap{{"balance", "1000"}, {"holdList", entries}});
    }

    // One live pass: every record takes the quote, then the account folds them all.
    void pass(AccountInfoMO& acc, const QList<std::shared_ptr<HoldMO>>& list)
    {
        const QuotationMO q = (m_passes++ % 2) ? quoteAt("1.10130", "1.10142") : quoteAt("1.10210", "1.10225");
        for (const auto& h : list) h->reloadHoldMoWithMo(q);
        acc.reloadPLWithHoldMos(list);
    }

    static void expectEntriesAreTheRecords(const AccountInfoMO& acc, const QList<std::shared_ptr<HoldMO>>& list,
                                           const std::string& when)
    {
        ASSERT_EQ(acc.holdList().size(), list.size()) << when;
        for (qsizetype i = 0; i < list.size(); ++i)
            EXPECT_EQ(acc.holdList().at(i).toMap(), list.at(i)->objToDict()) << when << ", entry " << i;
    }

    static void expectFiguresOfAFreshFold(const AccountInfoMO& acc, const std::string& when)
    {
        const auto fresh = AccountInfoMO::objWithDict(QVariantMap{{"balance", "1000"}, {"holdList", acc.holdList()}});
        fresh->reloadPLWithHoldMo(HoldMO());
        EXPECT_EQ(acc.plAmount, fresh->plAmount) << when;
        EXPECT_EQ(acc.plFeeAmount, fresh->plFeeAmount) << when;
        EXPECT_EQ(acc.useMargin, fresh->useMargin) << when;
        EXPECT_EQ(acc.equity, fresh->equity) << when;
        EXPECT_EQ(acc.freeMargin, fresh->freeMargin) << when;
        EXPECT_EQ(acc.marginRatio, fresh->marginRatio) << when;
    }

    QList<std::shared_ptr<HoldMO>> holds;
    std::shared_ptr<AccountInfoMO> account;

private:
    int m_passes = 0;
};

struct Change {
    const char* what;
    std::function<void(HoldMO&)> apply;
};

} // namespace

// Whatever a record's owner changes between two passes reaches the entry, be it a field the pass
// recomputes or not, a key that appears or one that goes away.
TEST_F(AccountDict, EachEntryFollowsItsRecordAcrossPasses)
{
    const Change changes[] = {
        {"nothing", [](HoldMO&) {}},
        {"the window flag", [](HoldMO& h) { h.showInWindow = true; }},
        {"a stop loss set (its price key appears)", [](HoldMO& h) { h.stopLossPoint = QStringLiteral("25"); }},
        {"the stop price dropped (its key goes away)",
         [](HoldMO& h) {
             h.stopProfitPoint = QString();
             h.stopProfitPrice = QString();
         }},
        {"a text key that appears", [](HoldMO& h) { h.couponMoney = QStringLiteral("5"); }},
        {"the same text in a new copy", [](HoldMO& h) { h.fee = QString(QStringLiteral("0.75")).append(u""); }},
        {"the margin", [](HoldMO& h) { h.buyMoney = QStringLiteral("70.50"); }},
        {"the overnight charge", [](HoldMO& h) { h.deferred = QStringLiteral("-3.25"); }},
        {"paid with a voucher", [](HoldMO& h) { h.isJuan = true; }},
        {"the lots", [](HoldMO& h) { h.orderNumber = QStringLiteral("2"); }},
        {"the side (and the derived flag)", [](HoldMO& h) { h.type = h.isSell() ? QStringLiteral("0") : QStringLiteral("1"); }},
        {"the pip size", [](HoldMO& h) { h.pointStep = 0.0001; }},
        {"a recomputed text set by hand", [](HoldMO& h) { h.realTimeProfitLoss = QStringLiteral("-99.99"); }},
        {"the net profit set by hand, grouped", [](HoldMO& h) { h.plFeeAmount = QStringLiteral("1,234.56"); }},
        {"the gross profit, the same text in a new copy",
         [](HoldMO& h) { h.realTimeProfitLoss = QString(h.realTimeProfitLoss.constData(), h.realTimeProfitLoss.size()); }},
        {"a recomputed text emptied by hand", [](HoldMO& h) { h.changePoint = QString(); }},
        {"the copy id (and the derived flag)", [](HoldMO& h) { h.copyId = 7; }},
    };
    pass(*account, holds);
    expectEntriesAreTheRecords(*account, holds, "first pass");
    int k = 0;
    for (const Change& c : changes) {
        c.apply(*holds[k++ % holds.size()]);
        pass(*account, holds);
        expectEntriesAreTheRecords(*account, holds, std::string("after ") + c.what);
        expectFiguresOfAFreshFold(*account, std::string("after ") + c.what);
        // Changed by hand after the pass: the next pass must write it too.
        c.apply(*holds[k % holds.size()]);
        account->reloadPLWithHoldMos(holds);
        expectEntriesAreTheRecords(*account, holds, std::string("folded again after ") + c.what);
        expectFiguresOfAFreshFold(*account, std::string("folded again after ") + c.what);
    }
}

// A reader's copy of the list, or of one entry, is a snapshot: later passes do not write into it.
TEST_F(AccountDict, CopiesTakenByReadersKeepWhatTheyHeld)
{
    pass(*account, holds);
    pass(*account, holds);
    const QVariantList listBefore = account->holdList();
    const QVariantMap entryBefore = account->holdList().at(1).toMap();
    const QVariantMap expectedEntry = holds.at(1)->objToDict();
    QList<QVariantMap> expectedList;
    for (const auto& h : holds) expectedList.append(h->objToDict());

    for (int n = 0; n < 3; ++n) {
        pass(*account, holds);
        expectEntriesAreTheRecords(*account, holds, "pass " + std::to_string(n));
    }
    EXPECT_EQ(entryBefore, expectedEntry);
    ASSERT_EQ(listBefore.size(), expectedList.size());
    for (qsizetype i = 0; i < listBefore.size(); ++i) EXPECT_EQ(listBefore.at(i).toMap(), expectedList.at(i)) << i;
    EXPECT_NE(account->holdList().at(1).toMap(), entryBefore) << "the passes moved the prices on";
}

// A copy of the account shares the list until one of them writes; each then keeps its own.
TEST_F(AccountDict, ACopiedAccountAndItsOriginalKeepTheirOwnLists)
{
    pass(*account, holds);
    pass(*account, holds);
    auto copy = std::make_shared<AccountInfoMO>(*account);
    QList<std::shared_ptr<HoldMO>> copyHolds;
    for (const auto& h : holds) copyHolds.append(std::make_shared<HoldMO>(*h));
    copyHolds[0]->stopLossPoint = QStringLiteral("30");

    pass(*copy, copyHolds);
    expectEntriesAreTheRecords(*copy, copyHolds, "the copy after its pass");
    for (const auto& h : holds) h->showInWindow = true;
    pass(*account, holds);
    expectEntriesAreTheRecords(*account, holds, "the original after its pass");
    expectEntriesAreTheRecords(*copy, copyHolds, "the copy after the original's pass");

    account.reset();
    pass(*copy, copyHolds);
    expectEntriesAreTheRecords(*copy, copyHolds, "the copy after the original is gone");
    expectFiguresOfAFreshFold(*copy, "the copy after the original is gone");
}

// Two entries of one order both become the record, and both count in the fold.
TEST_F(AccountDict, EntriesSharingAnOrderIdBothFollowTheRecord)
{
    QVariantList entries{holds.at(0)->objToDict(), holds.at(1)->objToDict(), holds.at(0)->objToDict(),
                         QStringLiteral("not a position")};
    const auto acc = AccountInfoMO::objWithDict(QVariantMap{{"balance", "1000"}, {"holdList", entries}});
    const QList<std::shared_ptr<HoldMO>> list{holds.at(0), holds.at(1)};
    for (int n = 0; n < 3; ++n) {
        if (n == 2) holds.at(0)->buyMoney = QStringLiteral("10");
        pass(*acc, list);
        EXPECT_EQ(acc->holdList().at(0).toMap(), holds.at(0)->objToDict()) << n;
        EXPECT_EQ(acc->holdList().at(1).toMap(), holds.at(1)->objToDict()) << n;
        EXPECT_EQ(acc->holdList().at(2).toMap(), holds.at(0)->objToDict()) << n;
        EXPECT_EQ(acc->holdList().at(3).toString(), QStringLiteral("not a position")) << n;
        expectFiguresOfAFreshFold(*acc, "pass " + std::to_string(n));
    }
    EXPECT_EQ(acc->useMargin, "74.00") << "10 twice and 54 once";
}

// Closed positions taken out of the account (after live passes or before any): the list keeps the
// others in order, the figures are those of a fold of what is left, the list's version changes
// only when an entry went, and the live passes go on over the rest.
TEST_F(AccountDict, ClosedPositionsLeaveTheListAndTheFigures)
{
    struct Case { int passesBefore; QSet<QString> closed; QStringList left; };
    const Case cases[] = {{0, {"101"}, {"100", "102"}}, {2, {"100", "102"}, {"101"}}, {1, {"999"}, {"100", "101", "102"}},
                          {1, {"100", "101", "102"}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.join(u',').toStdString());
        QList<std::shared_ptr<HoldMO>> list;
        for (int i = 0; i < 3; ++i) list.append(position(i));
        auto acc = accountOf(list);
        for (int p = 0; p < c.passesBefore; ++p) pass(*acc, list);
        const quint64 version = acc->holdListVersion();
        EXPECT_EQ(acc->removeHolds(c.closed), c.left.size() != 3);
        EXPECT_EQ(acc->holdListVersion() != version, c.left.size() != 3);
        QStringList ids;
        for (const QVariant& v : acc->holdList()) ids.append(v.toMap().value("orderId").toString());
        EXPECT_EQ(ids, c.left);
        if (c.left.isEmpty()) {
            // Nothing open: no profit, no margin, the equity is the balance.
            EXPECT_EQ(acc->plAmount, "0.00");
            EXPECT_EQ(acc->useMargin, "0.00");
            EXPECT_EQ(acc->equity, "1000");
            EXPECT_EQ(acc->marginRatio, "--");
            continue;
        }
        expectFiguresOfAFreshFold(*acc, "after the close");
        list.removeIf([&](const auto& h) { return c.closed.contains(h->orderId); });
        pass(*acc, list);
        expectEntriesAreTheRecords(*acc, list, "a pass after the close");
        expectFiguresOfAFreshFold(*acc, "a pass after the close");
    }
}

// Passes whose list nobody reads in between: the list read afterwards holds the records as the last
// pass left them, for the account and for a copy taken between the passes, and whatever a reader
// copied earlier stays as it was.
TEST_F(AccountDict, PassesNobodyReadReachTheListWhenItIsRead)
{
    struct Case {
        const char* what;
        int passesBeforeCopy;  // unread passes before the account is copied (-1: no copy)
        int passesAfterCopy;
        bool readerKeepsAnEntry;
    };
    const Case cases[] = {
        {"three unread passes", -1, 3, false},
        {"copied after unread passes, the original goes on", 2, 2, false},
        {"copied at once, the original goes on", 0, 1, false},
        {"a reader's entry held across unread passes", -1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<std::shared_ptr<HoldMO>> list;
        for (int i = 0; i < 3; ++i) list.append(position(i));
        auto acc = accountOf(list);
        pass(*acc, list);
        expectEntriesAreTheRecords(*acc, list, "first pass, read");
        const QVariantMap kept = acc->holdList().at(2).toMap();
        const QVariantMap keptExpected = list.at(2)->objToDict();

        std::shared_ptr<AccountInfoMO> copy;
        QList<QVariantMap> copyExpected;
        for (int p = 0; p < c.passesBeforeCopy; ++p) pass(*acc, list);
        if (c.passesBeforeCopy >= 0) {
            copy = std::make_shared<AccountInfoMO>(*acc);
            for (const auto& h : list) copyExpected.append(h->objToDict());
        }
        for (int p = 0; p < c.passesAfterCopy; ++p) pass(*acc, list);

        if (copy) {
            // The copy is read first: the original's list must not take its older texts.
            ASSERT_EQ(copy->holdList().size(), copyExpected.size());
            for (qsizetype i = 0; i < copyExpected.size(); ++i)
                EXPECT_EQ(copy->holdList().at(i).toMap(), copyExpected.at(i)) << "the copy, entry " << i;
            expectFiguresOfAFreshFold(*copy, "the copy");
        }
        expectEntriesAreTheRecords(*acc, list, "the original, read at last");
        expectFiguresOfAFreshFold(*acc, "the original");
        if (c.readerKeepsAnEntry) {
            EXPECT_EQ(kept, keptExpected);
        }
        if (copy) {
            // And the copy goes on by itself once the original is gone.
            acc.reset();
            pass(*copy, list);
            pass(*copy, list);
            expectEntriesAreTheRecords(*copy, list, "the copy after its own passes");
        }
    }
}

// The records a pass folded stay the account's until the list is read: dropped by their owner in
// between, they still reach the list as the pass left them; one reloaded by itself afterwards
// reaches it as reloaded; an account assigned from one with unread passes takes its list as a read
// would have found it, whatever the records do later.
TEST_F(AccountDict, UnreadPassesKeepTheirRecordsForTheList)
{
    enum class After { OwnerDropsRecords, OneReloadedAlone, AssignedThenChanged };
    struct Case {
        const char* what;
        After after;
    };
    const Case cases[] = {
        {"the owner drops its records", After::OwnerDropsRecords},
        {"one record reloaded by itself, as another copy", After::OneReloadedAlone},
        {"an account assigned from it, the records changed afterwards", After::AssignedThenChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holds.clear();
        for (int i = 0; i < 3; ++i) holds.append(position(i));
        account = accountOf(holds);
        pass(*account, holds);
        pass(*account, holds);
        QList<QVariantMap> expected;
        for (const auto& h : holds) expected.append(h->objToDict());
        std::shared_ptr<AccountInfoMO> readFrom = account;
        switch (c.after) {
        case After::OwnerDropsRecords:
            holds.clear();
            break;
        case After::OneReloadedAlone: {
            HoldMO alone = *holds.at(1);
            alone.showInWindow = true;
            alone.fee = QStringLiteral("2.25");
            account->reloadPLWithHoldMo(alone);
            expected[1] = alone.objToDict();
            break;
        }
        case After::AssignedThenChanged:
            readFrom = std::make_shared<AccountInfoMO>();
            *readFrom = *account;
            for (const auto& h : holds) h->stopLossPoint = QStringLiteral("15");
            pass(*account, holds);
            break;
        }
        ASSERT_EQ(readFrom->holdList().size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(readFrom->holdList().at(i).toMap(), expected.at(i)) << "entry " << i;
        expectFiguresOfAFreshFold(*readFrom, c.what);
    }
}
