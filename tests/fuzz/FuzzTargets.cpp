/*
 * Feeds arbitrary bytes to the quote line readers, the quote frame buffer and the record models,
 * and aborts when a stated property fails. Each fuzz entry first runs initialise, which redirects
 * settings and replaces network addresses once per process. quoteLine and modelDict then empty the
 * shared hub caches and fill them again with records built from the input, so the models' lookups
 * see the current input alone. The exercise helpers change a record in place and check its
 * computed texts, while many other calls are made only to see that they return.
 */
#include "FuzzTargets.h"

#include "foundation/Decimal.h"
#include "model/AccountInfoMO.h"
#include "model/AreaMo.h"
#include "model/GuadanMO.h"
#include "model/HoldAccountMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/ProductLevelMo.h"
#include "model/ProductMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "model/QuoteLineReader.h"
#include "model/SectionMO.h"
#include "model/StockInfoMO.h"
#include "model/TabsMo.h"
#include "model/ZeroSpreadMo.h"
#include "net/QuoteFrameBuffer.h"

#include "net/NetInfoManager.h"
#include "platform/DeploySettings.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace {

// Installed as Qt's message handler, it drops every message below fatal, so malformed inputs do
// not flood the log over a long run.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message is a crash the fuzzer must see, with its text.
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// Figures the models compute never print as a non-number.
void expectNumberTexts(std::initializer_list<QString> texts)
{
    // This is a plain substring search, so ordinary words count too: "info" contains "inf" and
    // would abort. Pass only texts made of figures, never one holding free text from the input.
    for (const QString& t : texts)
        if (t.contains(QLatin1String("nan"), Qt::CaseInsensitive) || t.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            std::abort();
}

// A field the model may leave as the server sent it is checked only when the model rewrote it.
void expectComputed(const QString& before, const QString& after)
{
    // An input may itself carry "nan" in a field, and that passes while the model leaves it alone.
    // A field going from "1.5" to "nan" aborts.
    if (after != before) expectNumberTexts({after});
}

// Writing a record back and reading it again gives the same dictionary.
template <class T>
void expectStableRoundTrip(const T& mo)
{
    // The baseline is the record's own dictionary, not the input. The first read may therefore
    // drop or normalise what it likes, but a second read must change nothing further.
    const QVariantMap once = mo.objToDict();
    if (T::objWithDict(once)->objToDict() != once) std::abort();
}

void resetHub()
{
    // Without this, records cached by an earlier input could alter the result, and a failing input
    // would not fail again when replayed alone. Call it before inserting anything. The stock keys
    // and network status set by initialise are left as they are.
    LTPublicData& hub = LTPublicData::sharedData();
    hub.quoCache.clear();
    hub.pmoCache.clear();
    hub.codeSysbolCache.clear();
    hub.closeOnlyDict.clear();
    hub.products.clear();
    hub.zeroSpread.reset();
}

QuotationMO quoteOf(const QString& code, const QString& sell, const QString& buy)
{
    QuotationMO q;
    q.excode = QStringLiteral("QORVEX");
    q.code = code;
    q.sell = sell;
    q.buy = buy;
    return q;
}

void exerciseHold(HoldMO& h, const QuotationMO& q)
{
    // The copy must be taken before the reload, which rewrites the position in place; afterwards
    // there would be nothing to compare against.
    const HoldMO before = h;
    h.reloadHoldMoWithMo(q);
    expectComputed(before.realTimeProfitLoss, h.realTimeProfitLoss);
    expectComputed(before.plFeeAmount, h.plFeeAmount);
    expectComputed(before.changePoint, h.changePoint);
    expectComputed(before.stopLossPrice, h.stopLossPrice);
    expectComputed(before.stopProfitPrice, h.stopProfitPrice);
    // The position's own type can be any number the input holds, so 1, 2 and 3 are added to run
    // for every position whatever the input says.
    for (qint64 type : {h.slType, qint64(1), qint64(2), qint64(3)})
        expectNumberTexts({h.stopPriceWithStopType(type, q.sell, h.stopLossPoint, true),
                           h.stopTakeMoneyWithStopType(type, h.stopLossPoint, true),
                           h.stopTakeMoneyWithStopType(type, h.stopProfitPoint, false)});
    expectNumberTexts({h.stopPipWithPrice_isLoss(h.createPrice, h.stopLossPrice, true),
                       h.stopPipWithPrice_isBuy(h.createPrice, q.buy, !h.isSell()), h.profitLossStr(),
                       h.buyMoney_ftm()});
    if (h.oneTakeStep().isNaN() || h.profitLossValue().isNaN()) std::abort();
    h.willClose(q.sell);
    h.copyIconTip();
    h.createTime_fmt();
    h.deferred_ftm();
}

void exerciseAccount(AccountInfoMO& acc)
{
    // Taken before the first fold, because the checks below compare the account as it arrived with
    // its state after all positions have been folded in.
    const AccountInfoMO before = acc;
    for (const QVariant& entry : acc.holdList()) {
        HoldMO h = *HoldMO::objWithDict(entry);
        exerciseHold(h, quoteOf(h.code, h.sell, h.buy));
        acc.reloadPLWithHoldMo(h);
    }
    // A default-constructed position is folded in last, so the fold also meets a position with
    // nothing filled in, even when the list is empty.
    acc.reloadPLWithHoldMo(HoldMO());
    expectComputed(before.plAmount, acc.plAmount);
    expectComputed(before.plFeeAmount, acc.plFeeAmount);
    expectComputed(before.useMargin, acc.useMargin);
    expectComputed(before.equity, acc.equity);
    expectComputed(before.freeMargin, acc.freeMargin);
    expectComputed(before.marginRatio, acc.marginRatio);
    expectNumberTexts({acc.balance_ftm(), acc.freeMargin_ftm(), acc.useMargin_ftm(), acc.plAmount_Str()});
    acc.hasRedTip_fmt();
    acc.freeMargin_abs();
}

void exerciseProduct(ProductInfoMO& p)
{
    // The cache receives a copy under the product's code, so later changes to p, such as saving a
    // lever, do not show in the cached record.
    LTPublicData::sharedData().pmoCache.insert(p.code, std::make_shared<ProductInfoMO>(p));
    const QString price = p.sell;
    for (bool sell : {false, true}) {
        if (p.marginWithLot(Decimal::fromString(p.minLot()), Decimal::fromString(p.lever), sell, price).isNaN()
            || p.marginWithLot(Decimal::fromString(p.maxLot()), Decimal::fromString(p.lever), sell, p.buy).isNaN())
            std::abort();
        expectNumberTexts({ProductInfoMO::stopPriceCaculate(price, p, p.calculatePoint, sell, true),
                           ProductInfoMO::stopPriceCaculate(price, p, -3.5, sell, false)});
        ProductInfoMO::stopPointCaculate(p.buy, p.calculatePoint, p, sell, sell);
    }
    p.isErrorLot(p.calculatePoint);
    p.lotsLRList();
    p.specsLRList();
    p.levelLRList_credit();
    p.specsMoWithAmount(p.buy);
    p.specsMoWithPrice(p.sell);
    p.creditLever();
    // The input picks the lever index and the flag: visible 7 gives index 2 and false, visible 10
    // gives index 0 and true. The call after it passes the number unreduced, so it also meets
    // indexes far outside any list.
    p.saveLeverWithIdx(qsizetype(p.visible % 5), p.visible % 2 == 0);
    p.curLotWithIdx(qsizetype(p.visible));
    // The volume text ends in the server's unit, and the quote record carries the server's prices.
    ProductInfoMO unitless = p;
    unitless.unit.clear();
    expectNumberTexts({unitless.volumeWithLot(p.minMovePoint)});
    p.quoMo();
}

void exerciseQuote(const QuotationMO& q)
{
    expectNumberTexts({q.multiply_fmt()});
    q.change_fmt();
    q.change_fmt2();
    q.isStock();
    q.time_fmt();
    q.tradingTime_fmt();
    q.startEndTime_fmt();
    q.subStockTypeName();
}

// The built-in deployment with every address made one the request layer refuses, so that nothing an
// input causes (analytics events included) leaves the process; keys and other settings stay.
void keepOffTheNetwork(const QString& folder)
{
    QJsonObject settings = QJsonDocument::fromJson(Resources::data(QStringLiteral("deploy/default.json"))).object();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        // A value that is not a string converts to an empty text and is left unchanged. The
        // prefixes also cover "https" and "wss". Only top-level entries are visited, so an address
        // nested in an object or array would not be replaced.
        const QString text = it.value().toString();
        if (text.startsWith(QLatin1String("http")) || text.startsWith(QLatin1String("ws")))
            it.value() = QStringLiteral("offline:");
    }
    // A bare host name has no scheme for the loop to recognise, so it is replaced by key. The
    // .invalid domain is reserved and never resolves.
    settings.insert(QStringLiteral("quoteTcpHost"), QStringLiteral("offline.invalid"));
    settings.insert(QStringLiteral("trustedWebHosts"), QJsonArray());
    const QString path = folder + QStringLiteral("/fuzz-offline-deploy.json");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(settings).toJson()) <= 0) std::abort();
    // Closing flushes the buffered text to disk; the reload below reads the file by its path and
    // could otherwise find it incomplete.
    f.close();
    qputenv("QV_DEPLOY", path.toUtf8());
    DeploySettings::shared().reload();
}

} // namespace

namespace FuzzTargets {

void initialise()
{
    static bool done = false;
    if (done) return;
    done = true;
    // Static so that the folder lasts until the process exits. A local object would delete it,
    // with the deployment file inside, when this function returned.
    static QTemporaryDir config;
    qputenv("QV_CONFIG_DIR", config.path().toUtf8());
    qputenv("QV_TEST_MODE", "1");
    qputenv("QV_SECRET_STORE", "file");
    // A platform already chosen by the environment wins. This has to be settled before the
    // application object is built, since Qt reads it then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    if (!QCoreApplication::instance()) {
        // QApplication keeps a reference to argc and uses argv for its whole life, so these must
        // outlive this call.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    keepOffTheNetwork(config.path());
    LTPublicData& hub = LTPublicData::sharedData();
    hub.stockOnlykeys = QStringLiteral("QORVEX|AAPL,QORVEX|TSLA,");
    // Unreachable: a request an input causes is refused before anything is sent.
    if (hub.netInfo) hub.netInfo->reportStatus(0);
}

void fail() { std::abort(); }

int quoteLine(const uint8_t* data, size_t size)
{
    initialise();
    resetHub();
    static QuoteLineReader tcp(QuoteLineReader::Transport::Tcp);
    static QuoteLineReader ws(QuoteLineReader::Transport::WebSocket);
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Latin-1 turns every byte into exactly one character, so the text overload gets a string for
    // any input, valid UTF-8 or not.
    const QString latin1 = QString::fromLatin1(bytes);
    for (const auto& quote : {tcp.read(bytes), ws.read(bytes), ws.read(QStringView(latin1))}) {
        if (!quote) continue;
        if (!QuoteLineReader::isDecimalText(quote->sell) || !QuoteLineReader::isDecimalText(quote->buy)) std::abort();
        exerciseQuote(*quote);
        // The quote as the position's and the account's live update.
        auto code = std::make_shared<ProductCodeMO>();
        code->code = quote->code;
        code->plSymbol = quote->code;
        LTPublicData::sharedData().codeSysbolCache.insert(code->code, code);
        LTPublicData::sharedData().quoCache.insert(quote->code, quote);
        HoldMO h;
        h.orderId = QStringLiteral("1");
        h.code = quote->code;
        // The length of a text serves as a source of choice: "1.5" has three characters and gives
        // type "1", "1.25" has four and gives "0". The stop type below is picked likewise, from 0
        // to 3.
        h.type = quote->open.size() % 2 ? QStringLiteral("1") : QStringLiteral("0");
        h.createPrice = quote->lastclose;
        h.orderNumber = quote->high;
        h.yk = quote->low;
        h.calculatePoint = 10;
        h.pointStep = 0.00001;
        h.stopLossPoint = quote->margin;
        h.stopProfitPoint = quote->mp;
        h.slType = qint64(quote->updatetime.size() % 4);
        AccountInfoMO acc;
        acc.balance = quote->open;
        // The list stores the position before the quote is applied, while the fold further down
        // receives it after exerciseHold has updated it.
        acc.setHoldList({h.objToDict()});
        exerciseHold(h, *quote);
        acc.reloadPLWithHoldMo(h);
        expectNumberTexts({acc.equity, acc.marginRatio, acc.freeMargin});
    }
    return 0;
}

int quoteFrames(const uint8_t* data, size_t size)
{
    initialise();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QuoteFrameBuffer whole;
    const QList<QByteArray> expected = whole.append(input);
    // Reads cut at lengths taken from the input's own bytes.
    QuoteFrameBuffer cut;
    QList<QByteArray> frames;
    for (qsizetype at = 0, i = 0; at < input.size(); ++i) {
        // Each read is 1 to 17 bytes long, never zero, so the loop always advances. A byte of 20
        // gives 20 % 17 = 3, hence a read of 4 bytes. The unsigned cast keeps bytes above 127 from
        // giving a negative length.
        const qsizetype length = 1 + (quint8(input.at(i % input.size())) % 17);
        frames += cut.append(QByteArrayView(input).sliced(at, std::min(length, input.size() - at)));
        at += length;
    }
    if (frames != expected || cut.pending() != whole.pending()) std::abort();
    // Below the frame limit nothing may be lost: "a$_b$_c" must give frames "a" and "b" with "c"
    // pending, which join back to the input. Longer inputs are held only to the comparison above.
    if (input.size() < QuoteFrameBuffer::kMaxFrame) {
        QByteArray joined;
        for (const QByteArray& f : frames) {
            if (f.contains("$_")) std::abort();
            joined += f + "$_";
        }
        if (joined + cut.pending() != input) std::abort();
    }
    static QuoteLineReader tcp(QuoteLineReader::Transport::Tcp);
    for (const QByteArray& f : frames) {
        if (!f.startsWith("QORVEX")) continue;
        const auto quote = tcp.read(QByteArrayView(f));
        if (!quote) continue;
        // The fields are joined in wire order, so a reader that swapped, altered or dropped one
        // would not reproduce the frame. Only white space around the frame is forgiven.
        const QString line = QStringList{quote->excode, quote->code, quote->sell, quote->open, quote->lastclose,
                                         quote->high, quote->low, quote->margin, quote->mp, quote->updatetime,
                                         quote->buy}.join(u',');
        if (line != QString::fromUtf8(f).trimmed()) std::abort();
    }
    return 0;
}

int modelDict(const uint8_t* data, size_t size)
{
    initialise();
    resetHub();
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Bytes that are not valid JSON give an empty value, which still goes to every record below,
    // so reading from nothing is covered too.
    const QVariant value = doc.toVariant();

    auto quote = QuotationMO::objWithDict(value);
    expectStableRoundTrip(*quote);
    exerciseQuote(*quote);
    QuotationMO::objWithSockeDict(quote->objToDict());
    // The same value twice makes the sort compare equal entries.
    QuotationMO::objsWithList_xsSort(QVariantList{value, value});

    auto codeMo = ProductCodeMO::objWithDict(value);
    expectStableRoundTrip(*codeMo);
    LTPublicData::sharedData().codeSysbolCache.insert(codeMo->code, codeMo);
    codeMo->isClosed_fmt();
    codeMo->closeOpenTimeStr();
    codeMo->tradeTimeStr();
    codeMo->quoMo();
    expectNumberTexts({ProductCodeMO::onePipTakeAmount(codeMo->code, Decimal(10), Decimal(1), false).toString(),
                       codeMo->onePipTakeAmount(codeMo->onePip, Decimal(3), Decimal(2)).toString()});

    auto product = ProductInfoMO::objWithDict(value);
    expectStableRoundTrip(*product);
    exerciseProduct(*product);
    expectStableRoundTrip(*ProductSpecsMO::objWithDict(value));
    expectStableRoundTrip(*ProductLevelMo::objWithDict(value));

    auto hold = HoldMO::objWithDict(value);
    expectStableRoundTrip(*hold);
    exerciseHold(*hold, quoteOf(hold->code, hold->sell, hold->buy));
    // The second pass starts from the position the first one already updated, now with its buy
    // price as the sell quote and its opening price as the buy quote.
    exerciseHold(*hold, quoteOf(hold->code, hold->buy, hold->createPrice));

    auto order = GuadanMO::objWithDict(value);
    expectStableRoundTrip(*order);
    const QString heldMoney = order->buyMoney;
    order->reloadGuadanMoWithMo(quoteOf(order->code, order->sell, order->buy));
    expectComputed(heldMoney, order->buyMoney);
    expectNumberTexts({order->buyMoney_ftm()});
    order->entrustTime_ftm();
    order->expireTime_ftm();

    auto acc = AccountInfoMO::objWithDict(value);
    expectStableRoundTrip(*acc);
    exerciseAccount(*acc);
    auto reduced = HoldAccountMO::objWithDict(value);
    expectStableRoundTrip(*reduced);
    expectNumberTexts({reduced->plAmount_Str(), reduced->useMargin_ftm()});

    auto spread = ZeroSpreadMo::objWithDict(value);
    expectStableRoundTrip(*spread);
    spread->newOnlyKey(quote->onlyKey());
    spread->newOnlyKey(quote->code);

    auto option = ProductMO::objWithDict(value);
    expectStableRoundTrip(*option);
    expectNumberTexts({option->profit_fmt(option->defaultAmount)});
    option->change_fmt();
    ProductMO::objsWithList_xsSort(QVariantList{value});

    expectStableRoundTrip(*TabsMo::objWithDict(value));
    expectStableRoundTrip(*SectionMO::objWithDict(value));
    expectStableRoundTrip(*AreaMo::objWithDict(value));
    StockInfoMO::objWithDict(value);

    expectNumberTexts({LTUtils::decimalFormat(product->calculatePoint, product->sell),
                       LTUtils::floatFormat(product->minMovePoint, product->pointStep),
                       LTUtils::decimal2PWithFormat(hold->pointStep), LTUtils::removeFloatAllZero(hold->createPrice)});
    return 0;
}

} // namespace FuzzTargets

// The font configuration library keeps what it reads for the whole process and frees none of it
// at exit; that is not the code under test, so the leak check passes over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
