/*
 * Turns raw dictionaries into bars, hands the bars to LTStockCalculator for their indicator
 * values, and produces the texts and colours shown for a bar. The list passes build or take a list
 * and run the calculator over it; the overloads without parameters take the current ones from
 * LTStockManager. Captions come from tables whose rows name a value field and the settings
 * functions that supply its period, visibility and colour. The formula operations near the end
 * work on values already stored in the bars, such as sumClosePrice and MA, so those must be filled
 * in first.
 */
#include "chart/kline/LTStockMO.h"

#include "chart/kline/LTStockCalculator.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDateFormatter_LT.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUtils.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Start of the high and low searches below, beyond ordinary prices, so that the first bar replaces
// it.
constexpr double kFltMax = 3.4028234663852886e38;

// A raw bar price: a number or a plain-number text; anything else, and any value that is not
// finite, reads as 0.
double rawNumber(const QVariantMap& dict, const QString& key)
{
    const double d = NSDictionary_SafeObject::doubleFoKey(dict, key);
    return std::isfinite(d) ? d : 0;
}

// Seconds truncated toward zero; values outside the 64-bit range read as 0.
qint64 rawSeconds(const QVariantMap& dict, const QString& key)
{
    const double d = rawNumber(dict, key);
    // The limit lies just under 2^63, about 9.22e18, so the conversion to qint64 is always
    // defined. Fractions are dropped: 12.9 reads as 12 and -1.9 as -1.
    return std::fabs(d) < 9.0e18 ? qint64(std::trunc(d)) : 0;
}

// Plain decimal digits, never an exponent: a raw bar's numeric text is read without one.
QString priceText(double v) { return QString::number(v, 'f', QLocale::FloatingPointShortest); }

// ---- captions
// How a caption segment is laid out: P "label(period)=value ", V "label=value ", V0 "label=value",
// P0 "label(period)=value", PP "label(period)=value% ".
enum class Layout { P, V, V0, P0, PP };
// How its value is written: with the decimals of the bar's close text, or with fixed decimals.
enum class Digits { Price, Two, Three };

// One row of a caption table. Either labelKey or fixedLabel is set. Period, visibility and colour
// are stored as functions and called whenever a caption is built, so a changed setting shows up
// without rebuilding the tables.
struct Segment {
    const char* labelKey;  // a string-table key, or null for a fixed label
    const char* fixedLabel;
    QString (*period)();   // null for a segment without a period
    double LTStockValues::* field;
    Layout layout;
    Digits digits;
    bool (*shown)();
    QColor (*colour)();
};

using M = LTStockManager;
using V = LTStockValues;

// The period is passed as a full expression because it may be nullptr; the field, shown and colour
// names get their class prefix here.
#define SEG(key, period, field, layout, digits, shown, colour) \
    Segment{key, nullptr, period, &V::field, Layout::layout, Digits::digits, &M::shown, &M::colour}
// For labels that do not go through the string table. Such rows have no period and always use the
// close text's decimals.
#define FIXED(label, field, layout, shown, colour) \
    Segment{nullptr, label, nullptr, &V::field, Layout::layout, Digits::Price, &M::shown, &M::colour}

// The order of the rows is the order in the caption. The number in brackets comes from the numMAN
// settings, not from the field name: the MA5 row prints whatever numMAN1 holds.
const Segment kMA[] = {
    SEG("LSK_2_27", &M::numMAN1, MA5, P, Price, enable_numMAN1, StockColor_MA_N1),
    SEG("LSK_2_28", &M::numMAN2, MA10, P, Price, enable_numMAN2, StockColor_MA_N2),
    SEG("LSK_2_29", &M::numMAN3, MA20, P, Price, enable_numMAN3, StockColor_MA_N3),
    SEG("LSK_2_30", &M::numMAN4, MA60, P, Price, enable_numMAN4, StockColor_MA_N4),
    SEG("LSK_2_31", &M::numMAN5, MA120, P, Price, enable_numMAN5, StockColor_MA_N5),
    SEG("LSK_2_32", &M::numMAN6, MA250, P, Price, enable_numMAN6, StockColor_MA_N6),
};
const Segment kEMA[] = {
    SEG("LSK_2_27", &M::numEMAN1, EMA, P, Price, enable_numEMAN1, StockColor_EMAN1),
    SEG("LSK_2_28", &M::numEMAN2, EMA2, P, Price, enable_numEMAN2, StockColor_EMAN2),
    SEG("LSK_2_29", &M::numEMAN3, EMA3, P, Price, enable_numEMAN3, StockColor_EMAN3),
    SEG("LSK_2_30", &M::numEMAN4, EMA4, P, Price, enable_numEMAN4, StockColor_EMAN4),
};
// The last row uses V0, so the caption ends without a trailing space when the lower band is shown.
const Segment kBOLL[] = {
    SEG("LSK_2_111", nullptr, UP, V, Price, enable_numBollUp, StockColor_BOLL_UP),
    SEG("LSK_2_110", nullptr, MB, V, Price, enable_numBollMid, StockColor_BOLL_MB),
    SEG("LSK_2_112", nullptr, DN, V0, Price, enable_numBollLower, StockColor_BOLL_DN),
};
const Segment kSAR[] = {SEG("LSK_2_18", nullptr, SAR, V, Price, enable_numSARN, StockColor_SAR)};
const Segment kBBI[] = {SEG("LSK_2_142", nullptr, BBI, V0, Price, enable_BBI, StockColor_BBI)};
const Segment kENE[] = {
    SEG("LSK_2_111", nullptr, ENE_Upper, V, Price, enable_ENEN1, StockColor_ENE1),
    SEG("LSK_2_143", nullptr, ENE, V, Price, enable_ENEN, StockColor_ENE),
    SEG("LSK_2_112", nullptr, ENE_Lower, V, Price, enable_ENEN2, StockColor_ENE2),
};
const Segment kCDP[] = {
    SEG("LSK_2_229", nullptr, CDP, V, Price, enable_CDP, StockColor_CDP),
    SEG("LSK_2_231", nullptr, AH, V, Price, enable_CDP1, StockColor_CDP1),
    SEG("LSK_2_232", nullptr, AL, V, Price, enable_CDP2, StockColor_CDP2),
    SEG("LSK_2_233", nullptr, NH, V, Price, enable_CDP3, StockColor_CDP3),
    SEG("LSK_2_234", nullptr, NL, V, Price, enable_CDP4, StockColor_CDP4),
};
const Segment kKC[] = {
    SEG("LSK_2_236", nullptr, KC_ML, V, Price, enable_KCN, StockColor_KC),
    SEG("LSK_2_237", nullptr, KC_UB, V, Price, enable_KCN1, StockColor_KC1),
    SEG("LSK_2_238", nullptr, KC_LB, V, Price, enable_KCN2, StockColor_KC2),
};
// DEA comes last here, after MACD, which differs from the order in which the sub-pane range folds
// them.
const Segment kMACD[] = {
    SEG("LSK_2_120", nullptr, DIF, V, Price, enable_numMACDN1, StockColor_MACD_DIF),
    SEG("LSK_2_121", nullptr, MACD, V, Price, enable_numMACDN2, StockColor_MACD_MACD),
    SEG("LSK_2_122", nullptr, DEA, V, Price, enable_numMACDN3, StockColor_MACD_DEA),
};
const Segment kKDJ[] = {
    SEG("LSK_2_123", &M::numKDJN1, K, P, Price, numKDJN1_enable, StockColor_KDJ_K),
    SEG("LSK_2_124", &M::numKDJN2, D, P, Price, numKDJN2_enable, StockColor_KDJ_D),
    SEG("LSK_2_125", &M::numKDJN3, J, P, Price, numKDJN3_enable, StockColor_KDJ_J),
};
const Segment kRSI[] = {
    SEG("LSK_2_127", &M::numRSIN1, RSI1, P, Price, enable_numRSIN1, StockColor_RSI1),
    SEG("LSK_2_128", &M::numRSIN2, RSI2, P, Price, enable_numRSIN2, StockColor_RSI2),
    SEG("LSK_2_129", &M::numRSIN3, RSI3, P, Price, enable_numRSIN3, StockColor_RSI3),
};
// A caption of a single segment needs no separator, hence the layout without a trailing space.
const Segment kATR[] = {SEG("LSK_2_130", &M::numATRN, ATR, P0, Price, numATRN_enable, StockColor_ATR)};
const Segment kCCI[] = {SEG("LSK_2_131", &M::numCCIN, CCI, P0, Two, numCCIN_enable, StockColor_CCI)};
// These values are percentages: the layout adds the sign, and three fixed decimals are used
// whatever precision the close has.
const Segment kBIAS[] = {
    SEG("LSK_2_133", &M::numBIASN1, BIAS_6, PP, Three, enable_numBIASN1, StockColor_numBIASN1),
    SEG("LSK_2_134", &M::numBIASN2, BIAS_12, PP, Three, enable_numBIASN2, StockColor_numBIASN2),
    SEG("LSK_2_135", &M::numBIASN3, BIAS_24, PP, Three, enable_numBIASN3, StockColor_numBIASN3),
};
const Segment kWR[] = {
    SEG("LSK_2_107", nullptr, WR, V, Two, enable_numWRN, StockColor_WR),
    SEG("LSK_2_108", nullptr, WR2, V, Two, enable_numWRN2, StockColor_WR2),
};
const Segment kARBR[] = {
    SEG("LSK_2_241", nullptr, AR, V, Price, enable_ARBR, StockColor_ARBR),
    SEG("LSK_2_242", nullptr, BR, V, Price, enable_ARBR1, StockColor_ARBR1),
};
// Only CR itself has a label from the string table; M1 to M4 read the same in every language.
const Segment kCR[] = {
    SEG("LSK_2_243", nullptr, CR, V, Price, enable_CR, StockColor_CR),
    FIXED("M1", CR_M1, V, enable_CR1, StockColor_CR1),
    FIXED("M2", CR_M2, V, enable_CR2, StockColor_CR2),
    FIXED("M3", CR_M3, V, enable_CR3, StockColor_CR3),
    FIXED("M4", CR_M4, V, enable_CR4, StockColor_CR4),
};
const Segment kOSC[] = {
    SEG("LSK_2_244", nullptr, OSC, V, Price, enable_OSC, StockColor_OSC),
    SEG("LSK_2_245", nullptr, OSCEMA, V, Price, enable_OSC1, StockColor_OSC1),
};
#undef SEG
#undef FIXED

// Puts label, period and value together. With layout P, period text "14" and value "1.25" the
// result is "label(14)=1.25 ", where the trailing space separates it from the next segment.
QString segmentText(const Segment& seg, const QString& value)
{
    const QString label = seg.labelKey ? WQLanguage::ltLocalizedStr(QLatin1String(seg.labelKey))
                                       : QString::fromLatin1(seg.fixedLabel);
    // The period is the integer of the stored text (its leading digits, 0 without any).
    const QString period = seg.period ? QString::number(LTStockParams::intFromText(seg.period(), 0)) : QString();
    switch (seg.layout) {
    case Layout::P: return label + u'(' + period + QStringLiteral(")=") + value + u' ';
    case Layout::V: return label + u'=' + value + u' ';
    case Layout::V0: return label + u'=' + value;
    case Layout::P0: return label + u'(' + period + QStringLiteral(")=") + value;
    case Layout::PP: return label + u'(' + period + QStringLiteral(")=") + value + QStringLiteral("% ");
    }
    // Reached only with a value outside the enumerators, since each of them returns above.
    return QString();
}

// Builds the coloured caption of one bar from a table. Segments switched off in the settings are
// left out, so the result is empty when none is on.
LTAttributedString caption(const LTStockMO& bar, std::span<const Segment> segments)
{
    LTAttributedString text;
    for (const Segment& seg : segments) {
        if (!seg.shown()) continue;
        // The row holds a pointer to member, so one loop serves every indicator.
        const double v = bar.*seg.field;
        QString value;
        switch (seg.digits) {
        case Digits::Price: value = bar.fmtStringWithSell(v); break;
        case Digits::Two: value = LTUtils::decimal2PWithFormat(v); break;
        case Digits::Three: value = LTUtils::decimalFormat(v, QStringLiteral("0.000")); break;
        }
        LTTextAttributes colour;
        // Colour is attached to each segment's own run of text, so neighbouring values keep
        // different colours.
        colour.foregroundColor = seg.colour();
        text.append(LTAttributedString(segmentText(seg, value), colour));
    }
    return text;
}

} // namespace

// ---------------------------------------------------------------- raw bars

std::shared_ptr<LTStockMO> LTStockMO::objWithDict(const QVariantMap& dict)
{
    // Builds a bar from the keys h, l, o, c, u and e. Indicator values are not computed here; they
    // need the neighbouring bars and come from a pass over the list.
    auto bar = std::make_shared<LTStockMO>();
    bar->highestPrice = rawNumber(dict, QStringLiteral("h"));
    bar->lowestPrice = rawNumber(dict, QStringLiteral("l"));
    bar->openPrice = rawNumber(dict, QStringLiteral("o"));
    bar->closePrice = rawNumber(dict, QStringLiteral("c"));
    // The close is kept as text besides the number because fmtStringWithSell uses this text as the
    // pattern for the decimals of other values.
    bar->sell = NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("c"));
    // A close sent as a number whose text would not read back (too large for a decimal text) is
    // written in plain digits, so the raw bar keeps its close.
    if (rawNumber({{QStringLiteral("c"), bar->sell}}, QStringLiteral("c")) != bar->closePrice)
        bar->sell = priceText(bar->closePrice);
    bar->timeSec = rawSeconds(dict, QStringLiteral("u"));
    bar->entimeSec = rawSeconds(dict, QStringLiteral("e"));
    // Has to follow the reading of open and close, from which it derives higherPrice and
    // lowerPrice.
    bar->comparePriceOpenAndClose();
    return bar;
}

// Writes the keys that objWithDict reads. The close goes out as its text, so its decimals survive
// the round trip; code that changes closePrice must therefore update sell as well. Indicator
// values are not included and have to be computed again.
QVariantMap LTStockMO::toRawDict() const
{
    return {
        {QStringLiteral("h"), priceText(highestPrice)},
        {QStringLiteral("l"), priceText(lowestPrice)},
        {QStringLiteral("o"), priceText(openPrice)},
        {QStringLiteral("c"), sell},
        {QStringLiteral("u"), QString::number(timeSec)},
        {QStringLiteral("e"), QString::number(entimeSec)},
    };
}

qint64 LTStockMO::endSecond(qint64 period) const
{
    // A zero period would make the remainder below undefined.
    if (period == 0) return timeSec;
    // The next multiple of the period after the start: with a period of 60, 125 gives 125 + 60 - 5
    // = 180. A start exactly on a multiple moves a whole period on, 120 to 180.
    return timeSec + period - (timeSec % period);
}

// Stores the upper and lower end of the candle body. Nothing refreshes them by itself, so call
// this again after open or close changes.
void LTStockMO::comparePriceOpenAndClose()
{
    higherPrice = std::max(openPrice, closePrice);
    lowerPrice = std::min(openPrice, closePrice);
}

QColor LTStockMO::KLineColor() const
{
    const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    if (closePrice > openPrice) return theme.Green_Title();
    if (closePrice < openPrice) return theme.Red_Title();
    // Open and close are equal here, which has a colour of its own.
    return LTStockManager::StockColor_Flat();
}

QColor LTStockMO::volColor() const
{
    const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // Unlike KLineColor there is no flat colour: a bar that closes where it opened counts as
    // rising.
    return closePrice < openPrice ? theme.Red_Title() : theme.Green_Title();
}

// ---------------------------------------------------------------- time and number texts

QString LTStockMO::dateFMT(double seconds, const QString& fmt)
{
    const QDateTime date = NSDate_LT::lt_dateWithSeconds(seconds);
    // Seconds that give no valid date lead to an empty text instead of reaching the formatter.
    if (!date.isValid()) return QString();
    return NSDateFormatter_LT::systemDateFormatter(fmt).stringFromDate(date);
}

QString LTStockMO::fmtTime(double seconds, const QString& klineType)
{
    // The type is matched by its beginning, so "min" followed by a number works too. Types
    // matching none of the prefixes get day, month and time from the last line.
    if (klineType.startsWith(u"min")) return dateFMT(seconds, QStringLiteral("HH:mm"));
    if (klineType.startsWith(u"day") || klineType.startsWith(u"week") || klineType.startsWith(u"mon"))
        return dateFMT(seconds, QStringLiteral("dd/MM/yyyy"));
    if (klineType.startsWith(u"sec")) return dateFMT(seconds, QStringLiteral("HH:mm:ss"));
    return dateFMT(seconds, QStringLiteral("dd/MM HH:mm"));
}

QString LTStockMO::fmtCrossTime(double seconds, const QString& klineType)
{
    // The one difference from fmtTime with a type text: minute bars also show day and month.
    if (klineType.startsWith(u"min")) return dateFMT(seconds, QStringLiteral("dd/MM HH:mm"));
    if (klineType.startsWith(u"day") || klineType.startsWith(u"week") || klineType.startsWith(u"mon"))
        return dateFMT(seconds, QStringLiteral("dd/MM/yyyy"));
    if (klineType.startsWith(u"sec")) return dateFMT(seconds, QStringLiteral("HH:mm:ss"));
    return dateFMT(seconds, QStringLiteral("dd/MM HH:mm"));
}

QString LTStockMO::fmtTime(double seconds, int typ)
{
    // Codes that are not listed, 0 and 1 among them, get the full date.
    switch (typ) {
    case 2: case 3: case 4: case 10: return dateFMT(seconds, QStringLiteral("HH:mm"));
    case 5: case 9: return dateFMT(seconds, QStringLiteral("MM-dd HH:mm"));
    case 11: case 12: case 13: case 14: case 15: case 16: return dateFMT(seconds, QStringLiteral("HH:mm:ss"));
    default: return dateFMT(seconds, QStringLiteral("dd/MM/yyyy"));
    }
}

QString LTStockMO::fmtTime(double) { return QString(); }

QString LTStockMO::today_ymd() { return dateFMT(NSDate_LT::nowTimeStamp(), QStringLiteral("dd/MM/yyyy")); }

QString LTStockMO::time_fmt() const { return fmtTime(double(timeSec)); }
QString LTStockMO::optiontime_fmt() const { return dateFMT(double(timeSec), QStringLiteral("HH:mm:ss")); }
QString LTStockMO::pricetime_fmt() const { return dateFMT(double(timeSec), QStringLiteral("dd/MM/yyyy HH:mm")); }
QString LTStockMO::pricetime_ymd() const { return dateFMT(double(timeSec), QStringLiteral("dd/MM/yyyy")); }

QString LTStockMO::time_fmt_interval() const
{
    static const qint64 kLengths[] = {60, 300, 900, 1800, 3600, 14400, 86400, 604800};
    const int index = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_CTInterval_SelIdx")).toInt();
    // A stored index outside the table gives length 0, which is then treated like a short interval
    // and shows the time of day.
    const qint64 length = index >= 0 && index < 8 ? kLengths[index] : 0;
    // The lengths matter only on either side of 86400: indices 6 and 7 show the date alone, the
    // others month, day and time.
    return dateFMT(double(timeSec), length < 86400 ? QStringLiteral("MM/dd HH:mm") : QStringLiteral("yyyy/MM/dd"));
}

QString LTStockMO::toNumFmtChinese(const QString& number) const
{
    const double v = NSString_LTABStr::lt_toNumber(number.trimmed()).toDouble();
    // The larger unit has to be tested first, because every value that reaches it also passes the
    // 10000 test. 123456789 gives "1.23亿" and 12345 gives "1.23万"; 99999999 stays in the smaller
    // unit and rounds to "10000.00万".
    if (v >= 100000000) return QString::number(v / 100000000, 'f', 2) + QStringLiteral("亿");
    if (v >= 10000) return QString::number(v / 10000, 'f', 2) + QStringLiteral("万");
    // Smaller values, negative ones included, return the text as it came, with its own decimals
    // and spaces.
    return number;
}

// ---------------------------------------------------------------- captions

QString LTStockMO::fmtStringWithSell(double value) const { return LTUtils::decimalFormat(value, sell); }

LTAttributedString LTStockMO::mainTipText(int typ) const
{
    switch (typ) {
    case 101: return caption(*this, kEMA);
    case 102: return caption(*this, kBOLL);
    case 103: return caption(*this, kSAR);
    case 104: return caption(*this, kBBI);
    case 105: return caption(*this, kENE);
    case 106: return caption(*this, kCDP);
    case 107: return caption(*this, kKC);
    // Code 100 and any unknown code both end here, so the main pane shows the moving averages even
    // when no overlay is selected.
    default: return caption(*this, kMA);
    }
}

std::optional<LTAttributedString> LTStockMO::viceTipText(int typ) const
{
    switch (typ) {
    case 200: return caption(*this, kMACD);
    case 201: return caption(*this, kKDJ);
    case 202: return caption(*this, kRSI);
    case 203: return caption(*this, kATR);
    case 204: return caption(*this, kCCI);
    case 205: return caption(*this, kBIAS);
    case 206: return caption(*this, kWR);
    case 207: return caption(*this, kARBR);
    case 208: return caption(*this, kCR);
    case 209: return caption(*this, kOSC);
    // No value means that the code has no sub-pane indicator, which differs from an empty caption,
    // where the indicator exists but its segments are switched off.
    default: return std::nullopt;
    }
}

// ---------------------------------------------------------------- passes

LTStockMOList LTStockMO::objsWithList(const QVariantList& list)
{
    return updateIndicatorsWithList(list, LTStockManager::currentParams());
}

LTStockMOList LTStockMO::objsWithList(const QVariantList& list, const LTStockParams& params)
{
    return updateIndicatorsWithList(list, params);
}

// Converts the whole list before computing anything, because the pass looks at neighbouring bars.
// Entries that are not maps are dropped, so the result may be shorter than the input and its
// indices may differ.
LTStockMOList LTStockMO::updateIndicatorsWithList(const QVariantList& list, const LTStockParams& params)
{
    LTStockMOList bars;
    bars.reserve(size_t(list.size()));
    int skipped = 0;
    for (const QVariant& item : list) {
        if (item.typeId() == QMetaType::QVariantMap)
            bars.push_back(objWithDict(item.toMap()));
        else
            ++skipped;
    }
    // One message for the whole list, so a long list of bad entries does not flood the log.
    if (skipped) qWarning() << "K-line: skipped" << skipped << "bar entries that are not dictionaries";
    LTStockCalculator::fullPass(bars, params);
    return bars;
}

void LTStockMO::updateIndicatorsWithList(LTStockMOList& bars)
{
    // The bars are updated in place, so other holders of the same shared bars see the new values.
    LTStockCalculator::fullPass(bars, LTStockManager::currentParams());
}

void LTStockMO::updateIndicatorsWithList(LTStockMOList& bars, const LTStockParams& params)
{
    LTStockCalculator::fullPass(bars, params);
}

void LTStockMO::calculateLastObjValue(const std::shared_ptr<LTStockMO>& last, LTStockMOList& array)
{
    calculateLastObjValue(last, array, LTStockManager::currentParams());
}

void LTStockMO::calculateLastObjValue(const std::shared_ptr<LTStockMO>& last, LTStockMOList& array,
                                      const LTStockParams& params)
{
    // Compares pointers, not contents: an equal copy of the last bar is refused. The emptiness
    // test must come before back(), which is undefined on an empty list.
    if (!last || array.empty() || array.back() != last) {
        qWarning() << "K-line: the bar to update is not the last of its list; nothing computed";
        return;
    }
    // Only the last bar is recomputed, from the one before it, so the earlier bars must already
    // have been through a pass with the same parameters.
    LTStockCalculator::lastBar(array, params);
}

// Recomputes SAR for one bar and returns that same bar, or null for an index outside the list. The
// list is const but the bars it points to are not, so the bar is modified in place.
std::shared_ptr<LTStockMO> LTStockMO::calculateLastObjSAR(int idx, const LTStockMOList& list,
                                                          const LTStockParams& params)
{
    if (idx < 0 || idx >= int(list.size())) return nullptr;
    LTStockMO& bar = *list[size_t(idx)];
    // Stands in for the previous bar at index 0, so the copies below need no special case. It is
    // static and const, so one untouched instance serves every call.
    static const LTStockMO kNone;
    const LTStockMO& prev = idx > 0 ? *list[size_t(idx - 1)] : kNone;
    // These four copies are made before the SAR step so that the bar agrees with its current
    // predecessor. The predecessor's own SAR state must already be computed.
    bar.closePricePre = prev.closePrice;
    bar.openPricePre = prev.openPrice;
    bar.highestPricePre = prev.highestPrice;
    bar.lowestPricePre = prev.lowestPrice;
    LTStockCalculator::sarAt(list, idx, params);
    return list[size_t(idx)];
}

// ---------------------------------------------------------------- formula operations

double LTStockMO::calculateMA(int n, int i, const LTStockMO& mo, LTStockMOSpan mos)
{
    if (n <= 0) return 0;
    // With closes 10, 11, 12, 13 the sums are 10, 21, 33, 46; for n = 3 and i = 3 this gives (46 -
    // 10) / 3 = 12.
    if (i >= n) return (mo.sumClosePrice - mos[size_t(i - n)]->sumClosePrice) / n;
    // The first whole window has no bar before it to subtract, so its sum is used directly: 33 / 3
    // = 11 in that example. Earlier bars have no average and get 0.
    return i == n - 1 ? mo.sumClosePrice / n : 0;
}

// The plain mean of all closes passed in; the caller chooses the window by the span it passes.
double LTStockMO::calculateMA_Close(LTStockMOSpan list)
{
    if (list.empty()) return 0;
    double sum = 0;
    for (const auto& bar : list) sum += bar->closePrice;
    return sum / double(list.size());
}

// Standard deviation of the last n closes around the MA stored in bar i, which must be set
// beforehand. Closes 10 and 14 with MA 12 give sqrt((4 + 4) / 2) = 2.
double LTStockMO::calculateMD(int n, int i, LTStockMOSpan array)
{
    if (n <= 0 || i < n - 1 || i >= int(array.size())) return 0;
    const double m = array[size_t(i)]->MA;
    double squares = 0;
    for (int j = i - n + 1; j <= i; ++j) {
        const double d = array[size_t(j)]->closePrice - m;
        squares += d * d;
    }
    // The root is taken in single precision, so the result carries about seven significant digits;
    // doing it in double would change the trailing digits.
    return double(std::sqrt(float(squares / n)));
}

// Divides by n and not by the number of bars, so a shorter span is averaged as if the missing
// values were 0: 30 and 60 with n = 3 give 30.
double LTStockMO::calculateMA_KDJ_RSV(int n, LTStockMOSpan array)
{
    double sum = 0;
    for (const auto& bar : array) sum += bar->RSV;
    return n ? sum / n : 0;
}

// The same rule as for RSV, applied to the K values, which must already be stored in the bars.
double LTStockMO::calculateMA_KDJ_K(int n, LTStockMOSpan array)
{
    double sum = 0;
    for (const auto& bar : array) sum += bar->K;
    return n ? sum / n : 0;
}

// Unlike the two KDJ means, this divides by the number of bars passed in, so a short span gives
// its true mean.
double LTStockMO::calculateMA_CR(LTStockMOSpan list)
{
    if (list.empty()) return 0;
    double sum = 0;
    for (const auto& bar : list) sum += bar->CR;
    return sum / double(list.size());
}

// Shows how far the last close lies below the window's high, as a percentage of the window's
// range. High 110, low 90 and close 105 give 100 * 5 / 20 = 25; a close at the high gives 0.
double LTStockMO::calculateWR(LTStockMOSpan list)
{
    if (list.empty()) return 0;
    double hh = -kFltMax, ll = kFltMax;
    for (const auto& bar : list) {
        hh = std::max(hh, bar->highestPrice);
        ll = std::min(ll, bar->lowestPrice);
    }
    // Without any range the division below would be 0 / 0, so a flat window reads as 0.
    if (hh == ll) return 0;
    return 100 * (hh - list.back()->closePrice) / (hh - ll);
}

// Finds the lowest low and highest high of the n bars ending at bar i by scanning the window.
QVariantMap LTStockMO::calculateExtreme(int n, int i, LTStockMOSpan array)
{
    // Until the window is whole both keys hold 0: with n = 9 that covers bars 0 to 7, and bar 8 is
    // the first with real extremes. The same answer is given for an index past the end.
    if (n <= 0 || i < n - 1 || i >= int(array.size()))
        return {{QStringLiteral("KDJ_MinKey"), 0}, {QStringLiteral("KDJ_MaxKey"), 0}};
    double hh = -kFltMax, ll = kFltMax;
    for (int j = i - n + 1; j <= i; ++j) {
        hh = std::max(hh, array[size_t(j)]->highestPrice);
        ll = std::min(ll, array[size_t(j)]->lowestPrice);
    }
    return {{QStringLiteral("KDJ_MinKey"), ll}, {QStringLiteral("KDJ_MaxKey"), hh}};
}
