#pragma once
#include "chart/kline/LTStockValues.h"
#include "foundation/LTAttributedString.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class LTStockMO;
struct LTStockParams;

// A chart's bars, oldest first.
using LTStockMOList = std::vector<std::shared_ptr<LTStockMO>>;
using LTStockMOSpan = std::span<const std::shared_ptr<LTStockMO>>;

// One bar of a K-line chart: its times and prices as received, and every indicator value with the
// running state that the next bar continues from (LTStockValues).
class LTStockMO : public LTStockValues {
public:
    double highestPrice = 0;  // "h"
    double lowestPrice = 0;   // "l"
    double openPrice = 0;     // "o"
    double closePrice = 0;    // "c"; the last price while the bar is forming
    QString sell;             // the close exactly as received, shown as the last price
    qint64 timeSec = 0;       // open time, Unix seconds ("u")
    qint64 entimeSec = 0;     // end of the bar's period ("e"); a tick at or after it starts a new bar

    // Carried for the record layout; nothing computes them.
    bool showData = false;
    qint64 DK = 0;
    double DKEMA1 = 0, DKEMA2 = 0, DKMA = 0;
    double CL = 0, CH = 0, CC = 0;
    double CR_YM = 0;
    qint64 tower = 0;

    // ---- raw bars
    // A raw bar {"h","l","o","c","u","e"}: numbers or numeric texts; anything missing or unreadable is 0.
    static std::shared_ptr<LTStockMO> objWithDict(const QVariantMap& dict);
    // The raw bar of this bar, every value a text; reading it back gives the same prices and times.
    QVariantMap toRawDict() const;

    // ---- the full pass: every indicator over the whole list
    // A server reply: raw bar dictionaries in order; other elements are skipped.
    static LTStockMOList objsWithList(const QVariantList& list);
    static LTStockMOList objsWithList(const QVariantList& list, const LTStockParams& params);
    static LTStockMOList updateIndicatorsWithList(const QVariantList& list, const LTStockParams& params);
    // Bars already read: their derived values are cleared and computed again in place.
    static void updateIndicatorsWithList(LTStockMOList& bars);
    static void updateIndicatorsWithList(LTStockMOList& bars, const LTStockParams& params);

    // ---- the update after a tick: recomputes `last`, which must be the last element of `array`,
    // from the bar before it, in place. Work is bounded by the periods, not by the list's length.
    static void calculateLastObjValue(const std::shared_ptr<LTStockMO>& last, LTStockMOList& array);
    static void calculateLastObjValue(const std::shared_ptr<LTStockMO>& last, LTStockMOList& array,
                                      const LTStockParams& params);
    // The bar at `idx` with its previous-bar copies and its SAR recomputed from the bar before it.
    static std::shared_ptr<LTStockMO> calculateLastObjSAR(int idx, const LTStockMOList& list,
                                                          const LTStockParams& params);

    // ---- bar helpers
    // End of the period of `period` seconds that holds timeSec; timeSec itself for a period of 0.
    qint64 endSecond(qint64 period) const;
    void comparePriceOpenAndClose();
    // The candle colour: rise when the close is above the open, fall when below, the flat colour when
    // equal. volColor takes the rise colour for an unchanged bar.
    QColor KLineColor() const;
    QColor volColor() const;

    // ---- time and number texts (the system time zone)
    static QString dateFMT(double seconds, const QString& fmt);
    // Axis and crosshair times by period name ("min1" ... "week", also "sec1", "sec5").
    static QString fmtTime(double seconds, const QString& klineType);
    static QString fmtCrossTime(double seconds, const QString& klineType);
    // Time by the server's period code (10 min1, 2 min5 ... 7 week, 11 sec1, 12 sec5).
    static QString fmtTime(double seconds, int typ);
    // Always the empty text.
    static QString fmtTime(double seconds);
    static QString today_ymd();
    QString time_fmt() const;
    QString optiontime_fmt() const;
    QString pricetime_fmt() const;
    QString pricetime_ymd() const;
    // "MM/dd HH:mm" while the main chart shows a period under a day, else "yyyy/MM/dd".
    QString time_fmt_interval() const;
    // A count in units of 10^8 ("亿") or 10^4 ("万") with two decimals; smaller numbers as given.
    QString toNumFmtChinese(const QString& number) const;

    // ---- value captions of the pane headers: label, period and value of every shown line, each in
    // its line's colour, read from the settings store at every call
    // Main-pane overlays: 101 EMA ... 107 KC; every other code gives the MA caption.
    LTAttributedString mainTipText(int typ) const;
    // Sub-pane indicators 200 MACD ... 209 OSC; any other code gives nothing.
    std::optional<LTAttributedString> viceTipText(int typ) const;
    // The value with as many decimals as the received close text `sell` has.
    QString fmtStringWithSell(double value) const;

    // ---- shared formula operations (pure)
    // The close average of the `n` bars ending at `i`, from the running close sums.
    static double calculateMA(int n, int i, const LTStockMO& mo, LTStockMOSpan mos);
    static double calculateMA_Close(LTStockMOSpan list);
    static double calculateEMA(double previous, int n, double closePrice)
    {
        if (previous == 0) previous = closePrice;
        return previous + 2 * (closePrice - previous) / (n + 1);
    }
    static double calculateMoveEMA(double previous, int n, double value)
    {
        return (2 * value + (n - 1) * previous) / (n + 1);
    }
    // The MACD signal line: weight 2 / (n3 + 1) on the new DIF (0.2 at the default 9).
    static double calculateDEA(double dea, double dif, int n3 = 9)
    {
        const double weight = 2.0 / (n3 + 1);
        return (1 - weight) * dea + weight * dif;
    }
    static double calculateSMA(double a, double c, double n, double m) { return (a * (n - m) + c * m) / n; }
    static double safeRSI(double rise, double move)
    {
        if (move == 0) return 0;
        const double v = 100 * rise / move;
        return v < 0 ? 0 : (v > 100 ? 100 : v);
    }
    // Standard deviation of the closes around bar i's MA over the n bars ending at i, its root in
    // single precision.
    static double calculateMD(int n, int i, LTStockMOSpan array);
    static double calculateMA_KDJ_RSV(int n, LTStockMOSpan array);
    static double calculateMA_KDJ_K(int n, LTStockMOSpan array);
    static double calculateMA_CR(LTStockMOSpan list);
    static double calculateWR(LTStockMOSpan list);
    // {"KDJ_MinKey": lowest low, "KDJ_MaxKey": highest high} of the n bars ending at i (both 0 before).
    static QVariantMap calculateExtreme(int n, int i, LTStockMOSpan array);

    // A computed sum or deviation this small next to the prices it came from is rounding noise.
    static bool isNegligible(double value, double priceScale)
    {
        return value == 0 || (value < 0 ? -value : value) < 1e-9 * (priceScale < 0 ? -priceScale : priceScale);
    }
};
