// Fuzzed entry points for the records of replies the model fuzzer leaves out, and K-line bars
// through the indicator engine.
#include "FuzzTargets.h"

#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockParams.h"
#include "model/AYFinishMO.h"
#include "model/AYStatusMO.h"
#include "model/CheckInListMO.h"
#include "model/CouponMo.h"
#include "model/ExchangeMO.h"
#include "model/MAlertSetMO.h"
#include "model/MsgUnReadMO.h"
#include "model/NCGiftMO.h"
#include "model/PlanPrizeMO.h"
#include "model/QuotationSimpleMO.h"
#include "model/RechargeGiftMO.h"
#include "model/RechargeMO2.h"
#include "model/RemindMO.h"
#include "model/StockInfoMO.h"
#include "model/UserVipExInfoMo.h"
#include "model/WalletMo.h"
#include "model/WebTabsMo.h"
#include "net/SocketConfigMo.h"
#include "shell/NoticeListMo.h"

#include <QJsonDocument>

#include <cmath>

using FuzzTargets::fail;

namespace {

// Read, written back and read again, a record gives the same dictionary; a list keeps its records.
template <class T>
void exerciseRecord(const QVariant& value)
{
    // The value may be a map, a list, a scalar or nothing at all, since callers pass on whatever
    // the JSON parsed to, so objWithDict has to return a usable record for each of them.
    const auto mo = T::objWithDict(value);
    const QVariantMap once = mo->objToDict();
    // The raw input is not compared, because a record may drop unknown keys or normalise values.
    // The first written dictionary is the reference, and reading and writing it once more must
    // change nothing.
    if (T::objWithDict(once)->objToDict() != once) fail();
    // Input that is not a list is doubled, so the list reader also meets two equal entries.
    // Records may be dropped but not invented: two entries in allow nought, one or two out.
    const QVariantList list = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList{value, value};
    if (T::objsWithList(list).size() > list.size()) fail();
}

// A NaN price is unequal to itself under ==, so without the second test a bar that kept its NaN
// would be reported as changed.
bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The indicator periods of a pass, taken from the input's "n" numbers in order.
LTStockParams paramsOf(const QVariantMap& object)
{
    // Position in this table decides which period a number sets: {"n":[3,8]} feeds numMAN1 and
    // numMAN6. Reordering or inserting entries changes what the inputs already kept exercise, so
    // new periods belong at the end.
    static int LTStockParams::* const kPeriods[] = {
        &LTStockParams::numMAN1,   &LTStockParams::numMAN6,   &LTStockParams::numEMAN1,  &LTStockParams::numBollN,
        &LTStockParams::numBollP,  &LTStockParams::numSARN1,  &LTStockParams::numSARN2,  &LTStockParams::numBBIN4,
        &LTStockParams::numENE,    &LTStockParams::numKC,     &LTStockParams::numMACDN1, &LTStockParams::numMACDN2,
        &LTStockParams::numMACDN3, &LTStockParams::numKDJN1,  &LTStockParams::numKDJN2,  &LTStockParams::numRSIN1,
        &LTStockParams::numATRN,   &LTStockParams::numCCIN,   &LTStockParams::numBIASN1, &LTStockParams::numWRN,
        &LTStockParams::numARBR,   &LTStockParams::numCR,     &LTStockParams::numOSC,    &LTStockParams::numOSC1};
    LTStockParams params;
    const QVariantList numbers = object.value(QStringLiteral("n")).toList();
    // Numbers beyond the table are ignored, and periods without a number keep the value
    // LTStockParams was constructed with. Nothing is clamped here, so the caller can hand raw
    // periods to the engine.
    for (qsizetype i = 0; i < numbers.size() && i < qsizetype(std::size(kPeriods)); ++i)
        params.*kPeriods[i] = LTStockParams::intFromText(numbers.at(i).toString(), 5);
    return params;
}

} // namespace

namespace FuzzTargets {

// Accepts either a bare array of bars or an object holding the bars under "list" and the periods
// under "n". Bytes that are not JSON end up as an empty list, which still goes through the list
// passes below.
int klineBars(const uint8_t* data, size_t size)
{
    initialise();
    const QVariant value = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))).toVariant();
    const QVariantMap object = value.toMap();
    const QVariantList list = value.typeId() == QMetaType::QVariantList ? value.toList()
                                                                         : object.value(QStringLiteral("list")).toList();
    // For a bare array the object is empty, so the periods stay at their defaults.
    const LTStockParams params = paramsOf(object);
    LTStockMOList bars = LTStockMO::objsWithList(list, params.clamped());
    if (qsizetype(bars.size()) > list.size()) fail();
    // Values unclamped by the caller are clamped by the pass itself.
    LTStockMO::updateIndicatorsWithList(bars, params);
    // This call takes the unparsed list, so the engine also has to cope with entries that never
    // went through objsWithList here.
    LTStockMO::updateIndicatorsWithList(list, params);
    // Runs after the indicator passes, so it also shows that they leave a bar's prices and times
    // fit to be written and read back. The indicator values themselves are not compared.
    for (const auto& bar : bars) {
        const auto again = LTStockMO::objWithDict(bar->toRawDict());
        if (!sameNumber(again->highestPrice, bar->highestPrice) || !sameNumber(again->lowestPrice, bar->lowestPrice)
            || !sameNumber(again->openPrice, bar->openPrice) || !sameNumber(again->closePrice, bar->closePrice)
            || again->timeSec != bar->timeSec || again->entimeSec != bar->entimeSec)
            fail();
    }
    // back() on an empty list is undefined, and an input without usable bars is ordinary here.
    if (!bars.empty()) {
        // A tick on the last bar, then a new bar after it.
        const auto last = bars.back();
        // The bar is changed through its pointer, so the entry inside the list changes too.
        // Holding the pointer by value keeps it usable after the push_back below.
        last->closePrice = last->highestPrice;
        LTStockMO::calculateLastObjValue(last, bars, params);
        // Built from the dictionary, the new bar is a separate record, so moving its start leaves
        // the old one alone. If the last bar runs from 600 to 660, the new one starts at 660.
        auto next = LTStockMO::objWithDict(last->toRawDict());
        next->timeSec = last->entimeSec;
        bars.push_back(next);
        // The new bar is already in the list at this point, so the engine updates it as the final
        // entry with its predecessor in place.
        LTStockMO::calculateLastObjValue(next, bars, params);
        // The index names the bar just added: an input with one bar now has two, giving index 1.
        LTStockMO::calculateLastObjSAR(int(bars.size()) - 1, bars, params);
        // The formatted texts are discarded; the calls are made only to show that extreme times
        // from the input can be formatted for each period name.
        for (const char* period : {"min1", "min15", "hour4", "day", "week", "sec5"}) {
            LTStockMO::fmtTime(double(last->timeSec), QLatin1String(period));
            LTStockMO::fmtCrossTime(double(last->entimeSec), QLatin1String(period));
        }
        for (int typ : {2, 7, 10, 11})
            LTStockMO::fmtTime(double(last->timeSec), typ);
        // Reduces the time to its offset within a day, so 90000 gives 3600. The sign is kept, so a
        // time before the epoch passes a negative offset.
        last->endSecond(last->timeSec % 86400);
    }
    return 0;
}

// One parsed value goes to every record type in turn, so a single kept input covers them all,
// including types whose fields it does not have. A new record type needs its own line here.
int recordDict(const uint8_t* data, size_t size)
{
    initialise();
    const QVariant value = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))).toVariant();
    exerciseRecord<AYFinishMO>(value);
    exerciseRecord<AYStatusMO>(value);
    exerciseRecord<CheckInListMO>(value);
    exerciseRecord<CouponMo>(value);
    exerciseRecord<ExchangeMO>(value);
    exerciseRecord<MAlertSetMO>(value);
    exerciseRecord<MsgUnReadMO>(value);
    exerciseRecord<NCGiftMO>(value);
    exerciseRecord<PlanPrizeMO>(value);
    exerciseRecord<RechargeGiftMO>(value);
    exerciseRecord<RechargeMO2>(value);
    exerciseRecord<RemindMO>(value);
    exerciseRecord<StockInfoMO>(value);
    exerciseRecord<UserVipExInfoMo>(value);
    exerciseRecord<WalletMo>(value);
    exerciseRecord<WebTabsMo>(value);
    exerciseRecord<SocketConfigMo>(value);
    exerciseRecord<NoticeListMo>(value);

    const QVariantMap map = value.toMap();
    // For input that is not an array the list is empty, and the result is dereferenced at once, so
    // objWithList must return a record even then.
    CouponMo::objWithList(value.toList())->isNew();
    const auto alert = MAlertSetMO::objWithDict(value);
    alert->pointList_fmt0();
    // The code is taken from the written dictionary rather than from the input, so the key is
    // built from what the record itself holds.
    MAlertSetMO::keyFromCode(alert->objToDict().value(QStringLiteral("code")).toString());
    // This type is built from a map by a factory and by a constructor; both are run on the same
    // map, which is empty unless the input is an object.
    QuotationSimpleMO::objWithDic(map);
    QuotationSimpleMO simple(map);
    return 0;
}

} // namespace FuzzTargets
