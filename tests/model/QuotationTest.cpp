/*
 * Follows a quote from wire text to what the client shows. A comma-separated line or a socket
 * dictionary becomes a QuotationMO, whose texts, flags and list order are then read back. The line
 * tests run a reader per transport, since TCP and WebSocket treat empty fields differently, and
 * check its counters as well as the returned record. Stock, list and subscription-key tests go
 * through the LTPublicData hub, one shared object that outlives a test, so they set the hub fields
 * they depend on first.
 */
#include "support/CaseNames.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "model/QuoteLineReader.h"
#include "model/ZeroSpreadMo.h"
#include "platform/Clock.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <ostream>

using Transport = QuoteLineReader::Transport;

TEST(QuoteLine, FieldsLandInTheirProperties)
{
    // A complete line must give the same record on both transports; they part only over empty or
    // null pieces.
    for (Transport t : {Transport::Tcp, Transport::WebSocket}) {
        QuoteLineReader reader(t);
        // Eleven pieces in fixed order: excode, code, sell, open, last close, high, low, margin,
        // mp, update time, buy. The two prices are not neighbours: sell is the third piece and buy
        // the last.
        const auto mo = reader.read(
            QStringView(u"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853"));
        ASSERT_NE(mo, nullptr);
        EXPECT_EQ(mo->excode, "QORVEX");
        EXPECT_EQ(mo->code, "EURUSD");
        EXPECT_EQ(mo->sell, "1.0851");
        EXPECT_EQ(mo->open, "1.0840");
        EXPECT_EQ(mo->lastclose, "1.0838");
        EXPECT_EQ(mo->high, "1.0860");
        EXPECT_EQ(mo->low, "1.0830");
        EXPECT_EQ(mo->margin, "0.0013");
        EXPECT_EQ(mo->mp, "0.12%");
        EXPECT_EQ(mo->updatetime, "1700000000000");
        EXPECT_EQ(mo->buy, "1.0853");
        // The line has no piece for the name, so it stays empty.
        EXPECT_TRUE(mo->name.isEmpty());
        EXPECT_EQ(mo->onlyKey(), "QORVEX|EURUSD");
        EXPECT_EQ(reader.malformedLines(), 0u);
    }
}

namespace {
// Transports have separate record flags but share the malformed one. A row of false, true, false
// is therefore a line that TCP drops without counting it as malformed.
struct LineCase {
    const char* line;
    bool tcpRecord;      // a record over TCP
    bool wsRecord;       // a record over WebSocket
    bool malformed;      // counted as malformed on both
};
// GoogleTest prints a failing parameter through this operator, found because it sits in the same
// namespace as the struct.
std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.line; }
} // namespace

class QuoteLineRules : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuoteLineRules, EachTransportKeepsOrDropsTheWholeLine)
{
    const LineCase& c = GetParam();
    // New readers for each case start their counters at zero, so one line can leave only 0 or 1
    // there.
    QuoteLineReader tcp(Transport::Tcp), ws(Transport::WebSocket);
    const QByteArray bytes(c.line);
    EXPECT_EQ(tcp.read(QByteArrayView(bytes)) != nullptr, c.tcpRecord);
    EXPECT_EQ(ws.read(QByteArrayView(bytes)) != nullptr, c.wsRecord);
    EXPECT_EQ(tcp.malformedLines(), c.malformed ? 1u : 0u);
    EXPECT_EQ(ws.malformedLines(), c.malformed ? 1u : 0u);
}

// Ten pieces, or a twelfth made by a trailing comma, are malformed. A high that is empty, blank or
// a null text costs TCP the record while WebSocket keeps it. A sell or buy such as abc, 1.08.53,
// inf or -1. is malformed on both, yet an open of "(nulls" passes, so that piece is not held to
// being a number. Blanks around 1.0860 and a closing CR LF do no harm.
INSTANTIATE_TEST_SUITE_P(Feed, QuoteLineRules, ::testing::Values(
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853", true, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853\r\n", true, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000", false, false, true},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853,", false, false, true},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,,1.0830,0.0013,0.12%,1700000000000,1.0853", false, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838, ,1.0830,0.0013,0.12%,1700000000000,1.0853", false, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,(null),1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853", false, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,<null>,1700000000000,1.0853", false, true, false},
    LineCase{"QORVEX,EURUSD,abc,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853", false, false, true},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.08.53", false, false, true},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,inf", false, false, true},
    LineCase{"QORVEX,EURUSD,-1.,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853", false, false, true},
    // Only the exact null texts, and only whitespace, make a field empty.
    LineCase{"QORVEX,EURUSD,1.0851,(nulls,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853", true, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,<NULL>,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853", true, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,(null,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853", true, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,\t,1.0830,0.0013,0.12%,1700000000000,1.0853", false, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838,\xc2\xa0\t,1.0830,0.0013,0.12%,1700000000000,1.0853", false, true, false},
    LineCase{"QORVEX,EURUSD,1.0851,1.0840,1.0838, 1.0860 ,1.0830,0.0013,0.12%,1700000000000,1.0853", true, true, false},
    LineCase{"", false, false, true},
    LineCase{"-1", false, false, true}), TestSupport::CaseByFields());

// The same empty sell is refused for different reasons. TCP counts it as a null field, while
// WebSocket lets empty pieces through but still needs a number for the price, so there the line
// counts as malformed.
TEST(QuoteLine, AnEmptyPriceIsDroppedOnBothTransports)
{
    QuoteLineReader tcp(Transport::Tcp), ws(Transport::WebSocket);
    const QStringView line(u"QORVEX,EURUSD,,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853");
    EXPECT_EQ(tcp.read(line), nullptr);
    EXPECT_EQ(tcp.nullFieldLines(), 1u);
    EXPECT_EQ(ws.read(line), nullptr);
    EXPECT_EQ(ws.malformedLines(), 1u);
}

TEST(QuoteLine, WebSocketKeepsEmptyPiecesAsEmptyTexts)
{
    QuoteLineReader ws(Transport::WebSocket);
    const auto mo = ws.read(QStringView(u"QORVEX,EURUSD,1.0851,1.0840,1.0838,,1.0830,0.0013,(null),1700000000000,1.0853"));
    ASSERT_NE(mo, nullptr);
    EXPECT_TRUE(mo->high.isEmpty());
    // WebSocket hands the null text on as received: mp holds these six characters, not an empty
    // string.
    EXPECT_EQ(mo->mp, "(null)");
}

// The fields of one line share one buffer: each must still read as its own terminated text, outlive
// the record, and change without touching its neighbours or the next line's fields.
TEST(QuoteLine, FieldTextsAreIndependentTexts)
{
    QuoteLineReader reader(Transport::Tcp);
    // Two leading blanks and the closing CR LF must not end up in the first and last fields, which
    // the excode and buy checks below would show.
    const QByteArray bytes("  QORVEX,EURUSD,1.0851,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,1700000000000,1.0853\r\n");
    QString sell, code, buy;
    {
        // The record lives only in this block, so afterwards the copied strings alone keep the
        // text alive.
        const auto mo = reader.read(QByteArrayView(bytes));
        ASSERT_NE(mo, nullptr);
        sell = mo->sell;
        code = mo->code;
        buy = mo->buy;
        // Terminated where the field ends, as the C functions reading utf16() expect.
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(mo->open.utf16())), "1.0840");
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(mo->excode.utf16())), "QORVEX");
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(mo->buy.utf16())), "1.0853");
        // High and low are neighbours in the line and margin follows them. Growing 1.0860 by two
        // characters or overwriting the first one of low would show up in the next field if the
        // write went into the shared text.
        mo->high += QStringLiteral("99");
        mo->low[0] = u'7';
        EXPECT_EQ(mo->high, "1.086099");
        EXPECT_EQ(mo->low, "7.0830");
        EXPECT_EQ(mo->margin, "0.0013");
        EXPECT_EQ(mo->sell, "1.0851");
    }
    EXPECT_EQ(sell, "1.0851");
    EXPECT_EQ(code, "EURUSD");
    // Appending in place would write over the start of the open field, which followed sell in the
    // line. The strings copied earlier must keep their text.
    sell.append(u'5');
    EXPECT_EQ(sell, "1.08515");
    EXPECT_EQ(code, "EURUSD");
    EXPECT_EQ(buy, "1.0853");
    // A field kept alone owns the buffer and may grow in place over what were its neighbours.
    QString mp = reader.read(QByteArrayView(bytes))->mp;
    mp.append(QStringLiteral(" of the close, and more text than the line held"));
    EXPECT_EQ(mp, "0.12% of the close, and more text than the line held");
    // The same reader and bytes are used again, so edits to earlier fields must not leak into a
    // new record.
    const auto next = reader.read(QByteArrayView(bytes));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->sell, "1.0851");
    EXPECT_EQ(next->updatetime.toLongLong(), 1700000000000LL);
}

// A number is turned into text, so 2000.5 reads as "2000.5", while a null or a nested object gives
// an empty text instead of failing the record.
TEST(QuotationMO, SocketDictionaryReadsOnlyTheQuoteKeys)
{
    const auto mo = QuotationMO::objWithSockeDict(QJsonDocument::fromJson(
        R"({"code":"XAUUSD","sell":2000.5,"buy":"2000.9","high":null,"tradeFlag":1,"name":{"x":1}})")
                                                      .toVariant().toMap());
    EXPECT_EQ(mo->code, "XAUUSD");
    EXPECT_EQ(mo->sell, "2000.5");
    EXPECT_EQ(mo->buy, "2000.9");
    EXPECT_EQ(mo->high, "");
    EXPECT_EQ(mo->name, "");
    // The dictionary carries 1 for tradeFlag, but a socket update does not set it, so the field
    // keeps 0.
    EXPECT_EQ(mo->tradeFlag, 0);
}

// Margin and mp each get a plus sign when positive, even with a percent sign behind the number; a
// negative value keeps its own sign and zero gets none. The second format puts the sell price in
// front.
TEST(QuotationMO, ChangeTexts)
{
    struct { const char* margin; const char* mp; const char* fmt; const char* fmt2; } cases[] = {
        {"0.0013", "0.12%", "+0.0013(+0.12%)", "1.0851 (+0.0013 +0.12%)"},
        {"-0.5", "-0.3", "-0.5(-0.3)", "1.0851 (-0.5 -0.3)"},
        {"0", "0", "0(0)", "1.0851 (0 0)"},
    };
    for (const auto& c : cases) {
        QuotationMO mo;
        mo.sell = "1.0851";
        mo.margin = QString::fromLatin1(c.margin);
        mo.mp = QString::fromLatin1(c.mp);
        EXPECT_EQ(mo.change_fmt(), c.fmt);
        EXPECT_EQ(mo.change_fmt2(), c.fmt2);
    }
}

TEST(QuotationMO, DisplayFlags)
{
    // The type name is translated, so the language is fixed before the English text is compared.
    WQLanguage::setLanguage("en-US");
    QuotationMO mo;
    // Types without a name give an empty text, including one below and one above the known range
    // tried here.
    for (qint64 t : {0, 4, -1}) {
        mo.subType = t;
        EXPECT_EQ(mo.subStockTypeName(), "") << t;
    }
    mo.subType = 1;
    EXPECT_EQ(mo.subStockTypeName(), "US stocks");
    mo.isClosed = "1";
    EXPECT_FALSE(mo.isClosed_fmt());
    // The closed flag is a text: an unset one counts as open, just like "1", and "2" means closed.
    mo.isClosed = QString();
    EXPECT_FALSE(mo.isClosed_fmt());
    mo.isClosed = "2";
    EXPECT_TRUE(mo.isClosed_fmt());
    mo.tradeFlag = 1;
    // The quote is still marked closed here, so canDeal() does not take the closed flag into
    // account.
    EXPECT_TRUE(mo.canDeal());
}

TEST(QuotationMO, StockTestComparesWholeKeys)
{
    // The list holds whole excode|code keys. AAPL is the start of AAPLX and TSL the start of TSLA,
    // so a plain substring search would wrongly accept both. The trailing comma must not disturb
    // the matching.
    LTPublicData::sharedData().stockOnlykeys = "QORVEX|AAPLX,QORVEX|TSLA,";
    QuotationMO mo;
    mo.excode = "QORVEX";
    mo.code = "AAPL";
    EXPECT_FALSE(mo.isStock());
    mo.code = "TSLA";
    EXPECT_TRUE(mo.isStock());
    mo.code = "TSL";
    EXPECT_FALSE(mo.isStock());
}

TEST(QuotationMO, ListBuildersReportCloseOnlyAndPutClosedMarketsLast)
{
    // The manual time lies between the start 1690000000000 and the end 1710000000000 given below,
    // which makes A and C closed now.
    Clock::useManualClock(1700000000000);
    LTPublicData& hub = LTPublicData::sharedData();
    for (const char* code : {"A", "C"}) {
        auto closed = ProductCodeMO::objWithDict(QVariantMap{
            {"code", code}, {"closeTimes", QVariantList{QVariantMap{{"start", 1690000000000LL}, {"end", 1710000000000LL}}}}});
        // Cached under the bare code, as the list rows carry no excode.
        hub.codeSysbolCache.insert(code, closed);
    }
    const QVariantList list = QJsonDocument::fromJson(
        R"([{"code":"A","tradeLimitStatus":1},{"code":"B"},{"code":"C"},{"code":"D","tradeLimitStatus":2}])")
                                  .toVariant().toList();
    // B and D are open and come first, then A and C; within each group the server's order is kept.
    const auto sorted = QuotationMO::objsWithList_xsSort(list);
    ASSERT_EQ(sorted.size(), 4);
    EXPECT_EQ(sorted[0]->code, "B");
    EXPECT_EQ(sorted[1]->code, "D");
    EXPECT_EQ(sorted[2]->code, "A");
    EXPECT_EQ(sorted[3]->code, "C");
    // Building the list also records in the hub which codes are close-only. Status 1 means
    // close-only, status 2 does not, and a code that no list mentioned answers false.
    EXPECT_TRUE(hub.closeOnly_code("A"));
    EXPECT_FALSE(hub.closeOnly_code("D"));
    EXPECT_FALSE(hub.closeOnly_code("never reported"));
    EXPECT_TRUE(sorted[2]->closeOnly_fmt());
}

namespace {
// The two lists differ in form: special holds bare codes such as EURUSDZ, exclude holds full
// excode|code keys.
struct SpreadCase {
    qint64 type;
    const char* special;
    const char* exclude;
    bool buyLine;
    const char* key;
    const char* out;
};
std::ostream& operator<<(std::ostream& os, const SpreadCase& c) { return os << c.type << " " << c.key; }
} // namespace

class ZeroSpreadKeys : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(ZeroSpreadKeys, RewritesTheSubscriptionKey)
{
    const SpreadCase& c = GetParam();
    // Set for every case, because the hub would otherwise keep the value of the case before.
    LTPublicData::sharedData().buyLineTyp = c.buyLine;
    ZeroSpreadMo mo;
    mo.type = c.type;
    mo.specialCodes = QString::fromLatin1(c.special);
    mo.excludeCodes = QString::fromLatin1(c.exclude);
    EXPECT_EQ(mo.newOnlyKey(QString::fromLatin1(c.key)), c.out);
}

// Type 2 appends |2 unless the whole key is excluded; EURUSDX does not exclude EURUSD. A special
// code replaces the plain one and takes no suffix. With a special list present the exclude list
// has no effect: GBPUSD is in it and still gets |2. The buy line adds |1 to types 0 and 2, giving
// |1 and |2|1, but leaves types 1 and 12 with their own suffix.
INSTANTIATE_TEST_SUITE_P(Spread, ZeroSpreadKeys, ::testing::Values(
    SpreadCase{0, "", "", false, "QORVEX|EURUSD", "QORVEX|EURUSD"},
    SpreadCase{2, "", "", false, "QORVEX|EURUSD", "QORVEX|EURUSD|2"},
    SpreadCase{2, "", "QORVEX|EURUSD", false, "QORVEX|EURUSD", "QORVEX|EURUSD"},
    SpreadCase{2, "", "QORVEX|EURUSD", false, "QORVEX|GBPUSD", "QORVEX|GBPUSD|2"},
    SpreadCase{2, "", "QORVEX|EURUSDX,QORVEX|XAUUSD", false, "QORVEX|EURUSD", "QORVEX|EURUSD|2"},
    SpreadCase{2, "EURUSDZ,XAUUSDZ", "", false, "QORVEX|EURUSD", "QORVEX|EURUSDZ"},
    SpreadCase{2, "EURUSDZ,XAUUSDZ", "QORVEX|GBPUSD", false, "QORVEX|GBPUSD", "QORVEX|GBPUSD|2"},
    SpreadCase{2, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|2|1"},
    SpreadCase{1, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|1"},
    SpreadCase{12, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|12"},
    SpreadCase{0, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|1"}), TestSupport::CaseByFields());
