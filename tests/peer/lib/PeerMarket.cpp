/*
 * Computes the market's prices from time alone: seeded noise is scaled around a product's base
 * price, and live quotes, the day's open and chart bars read that same function. No price is
 * stored, so moments can be read in any order and give the same figures again. Profit and margin
 * are worked out in whole points and cents, and become text when a record is built. What can
 * change is the product list, the clock, the lot prices and the detail overrides. Product pointers
 * handed out refer into the list, so set the product count before taking any.
 */
#include "PeerMarket.h"

#include "PeerTrading.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A repeatable value in [-1, 1] for a product, a scale and a step.
double lattice(quint64 seed, quint64 scale, qint64 step)
{
    // Unsigned arithmetic wraps by definition, so the overflow in these products is harmless and
    // gives the same value on each platform.
    quint64 x = seed * 0x9E3779B97F4A7C15ull ^ (scale + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull ^ quint64(step);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    // The top 53 bits fit a double exactly. Dividing by 2^52 gives 0 up to just under 2, so the
    // result runs from -1 up to, but not including, 1.
    return double(x >> 11) / double(1ull << 52) - 1.0;
}

// The seed of a product's walk: a hash of its code of our own (FNV-1a over its UTF-16 units), the
// same in every run. Qt's qHash mixes in a seed it draws for each process, so the walk it seeded
// was another one every time the broker started.
quint64 seedOf(const QString& code)
{
    quint64 h = 0xcbf29ce484222325ull;
    for (const QChar c : code) {
        h ^= c.unicode();
        h *= 0x100000001b3ull;
    }
    return h;
}

// a × b ÷ d rounded half away from zero.
qint64 mulDivRound(__int128 a, __int128 b, __int128 d)
{
    // The product is formed in 128 bits, since price differences times volumes and contract sizes
    // can outgrow 64. The divisor must be positive. Half of it is added away from zero before the
    // truncating division: -5 ÷ 2 becomes (-5 - 1) / 2 = -3.
    const __int128 n = a * b;
    return qint64((n >= 0 ? n + d / 2 : n - d / 2) / d);
}

qint64 pow10(int n)
{
    // Integer powers keep the scale exact. A zero or negative exponent gives 1, and 19 or more
    // would overflow.
    qint64 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

} // namespace

PeerMarket::PeerMarket()
{
    // The first three keep their ids: orders and tests name them. The client's default quote keys
    // are all here, so every key it subscribes to streams the same price the charts and fills use.
    const QList<int> fx{50, 100, 200, 400}, metal{20, 50, 100}, crypto{10, 20, 50}, energy{10, 20, 50}, stock{5, 10, 20};
    auto add = [this](const char* id, const char* code, const char* name, const char* unit, int digits, qint64 base, qint64 spread,
                      qint64 weight, qint64 pip, const char* fee, const QList<int>& levers, int lever, bool closeOnly = false,
                      bool usdBase = false) {
        // The initialiser is positional, so its order must follow the fields of Product; swapping
        // two integer fields there would still compile and mix up their values.
        m_products.append({QString::fromLatin1(id), QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(unit),
                           digits, base, spread, weight, pip, QString::fromLatin1(fee), levers, lever, closeOnly, usdBase});
    };
    // Prices and spreads are in points of the product's own digits: 108500 with 5 digits is
    // 1.08500, and a spread of 12 is 0.00012, or 1.2 pips of 10 points. The weight of 1000 per
    // hundredth of a lot makes a full lot 100,000 EUR.
    add("101", "EURUSD", "Euro / US Dollar", "EUR", 5, 108500, 12, 1000, 10, "0.50", fx, 100);
    add("102", "XAUUSD", "Gold / US Dollar", "oz", 2, 235000, 30, 1, 10, "1.00", metal, 50);
    add("103", "BTCUSD", "Bitcoin / US Dollar", "BTC", 2, 6500000, 2500, 1, 100, "2.00", crypto, 20);
    add("104", "GBPUSD", "Pound / US Dollar", "GBP", 5, 127140, 12, 1000, 10, "0.50", fx, 100);
    add("105", "USDJPY", "US Dollar / Yen", "USD", 3, 151204, 12, 1000, 10, "0.50", fx, 100, false, true);
    add("106", "USOIL", "US Crude Oil", "bbl", 2, 7831, 3, 10, 1, "1.00", energy, 20, true);
    add("107", "USDX", "US Dollar Index", "USDX", 3, 104250, 20, 10, 10, "1.00", energy, 20);
    add("108", "AUDUSD", "Australian Dollar / US Dollar", "AUD", 5, 65820, 10, 1000, 10, "0.50", fx, 100);
    add("109", "UKOIL", "Brent Crude Oil", "bbl", 2, 8204, 3, 10, 1, "1.00", energy, 20);
    add("110", "ETHUSD", "Ether / US Dollar", "ETH", 2, 235010, 150, 1, 100, "2.00", crypto, 20);
    add("111", "AAPL", "Apple Inc.", "share", 2, 18945, 5, 1, 1, "1.00", stock, 10);
    add("112", "TSLA", "Tesla Inc.", "share", 2, 24412, 8, 1, 1, "1.00", stock, 10);
}

qint64 PeerMarket::profitCents(const Product& p, bool sell, qint64 open, qint64 close, qint64 contractHundredths)
{
    // A sell gains when the price falls, so the difference is turned round and a positive value is
    // a gain for both sides.
    const qint64 diff = sell ? open - close : close - open;
    // Both the difference and the closing price are in points, so their scale cancels out. One
    // USDJPY lot (100 hundredths) that gains 10 points and closes at 151204 earns 10 × 100 ×
    // 100,000 ÷ 151204 = 661 cents. A close of zero or less returns 0 instead of dividing by it.
    if (p.usdBase) return close > 0 ? mulDivRound(__int128(diff) * contractHundredths, p.weight * 100, close) : 0;
    // The factor 100 turns dollars into cents and the power of ten turns points into price. One
    // EURUSD lot that gains 10 points earns 10 × 100 × 100,000 ÷ 100,000 = 1000 cents.
    return mulDivRound(__int128(diff) * contractHundredths, p.weight * 100, pow10(p.digits));
}

// The result is still in points, so the price formatter places the decimal point: for EURUSD 10 ×
// 1000 × 1 = 10000 points, which reads "0.10000".
QString PeerMarket::ykText(const Product& p, qint64 times) { return priceText(p, p.pipPoints * p.weight * times); }

// For a dollar-based pair the quote currency is what follows the first three letters of the code,
// so "USDJPY" gives "JPY". This relies on such codes starting with a three-letter base.
QString PeerMarket::ykUnit(const Product& p) { return p.usdBase ? p.code.mid(3) : kAccountCurrency; }

qint64 PeerMarket::marginCents(const Product& p, qint64 contractHundredths, qint64 pricePoints, int lever)
{
    // A leverage of zero or less yields no margin, which also keeps the divisions below from
    // dividing by zero.
    if (lever <= 0) return 0;
    // Rounded down; a volume in dollars needs no price.
    if (p.usdBase) return qint64(__int128(contractHundredths) * p.weight * 100 / lever);
    // One EURUSD lot at 108500 points and leverage 100 needs 100 × 1000 × 108500 × 100 ÷ (100,000
    // × 100) = 108500 cents. Multiplying first and dividing once loses less than one cent in
    // total.
    return qint64(__int128(contractHundredths) * p.weight * pricePoints * 100 / (__int128(pow10(p.digits)) * lever));
}

void PeerMarket::setProductCount(int count)
{
    count = std::max(1, count);
    // Shrinking drops products from the end for good. A later larger count fills those places with
    // made-up pairs, not with the built-in ones. Either change can leave earlier Product pointers
    // dangling.
    if (count < m_products.size()) m_products.resize(count);
    const QList<int> fx{50, 100, 200, 400};
    // Numbering goes on from the list's size, so growing in steps gives the same pairs as growing
    // at once. Place 13 becomes id "1013", code "QX013" and base 90000 + 137 × 13 = 91781 points.
    for (int i = int(m_products.size()) + 1; i <= count; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        m_products.append({QString::number(1000 + i), QStringLiteral("QX") + number, QStringLiteral("Pair %1 / US Dollar").arg(number),
                           QStringLiteral("QX"), 5, 90000 + 137LL * i, 12, 1000, 10, QStringLiteral("0.50"), fx, 100, false, false});
    }
}

// A clock set by a test replaces the system time for quotes, bars and the day's open alike, so
// they move together.
qint64 PeerMarket::nowMs() const { return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch(); }

const PeerMarket::Product* PeerMarket::product(const QString& code) const
{
    for (const Product& p : m_products)
        if (p.code == code) return &p;
    // The match is exact and case-sensitive, and callers must expect null for an unknown code.
    return nullptr;
}

const PeerMarket::Product* PeerMarket::productWithId(const QString& id) const
{
    // The lookup goes through the lot types, so "101-2" and "101-3" find the same product as
    // "101".
    const auto type = lotType(id);
    return type ? type->product : nullptr;
}

QList<PeerMarket::LotType> PeerMarket::lotTypes(const Product& p) const
{
    // Each entry points at the product passed in, which must therefore outlive the list. The
    // suffixed ids are built here alone, so a lookup by id has to rebuild and compare them.
    return {{&p, p.id, 1, 100}, {&p, p.id + QStringLiteral("-2"), 2, 50}, {&p, p.id + QStringLiteral("-3"), 5, 100}};
}

std::optional<PeerMarket::LotType> PeerMarket::lotType(const QString& id) const
{
    for (const Product& p : m_products)
        for (const LotType& t : lotTypes(p))
            if (t.id == id) return t;
    return std::nullopt;
}

// Smooth noise over several time scales, from seconds to weeks: it wanders like a walk and can be
// read at any moment without replaying the steps before it.
double PeerMarket::path(const Product& p, double sec) const
{
    // The weights add up to 1.2, which bounds the sum since each noise value lies within [-1, 1].
    // The slow scales weigh most, so the price drifts over days and only trembles within seconds.
    static const struct { double period; double weight; } scales[] = {
        {3, 0.02}, {40, 0.06}, {600, 0.12}, {7200, 0.2}, {86400, 0.3}, {7 * 86400, 0.5},
    };
    const quint64 seed = seedOf(p.code);
    double sum = 0;
    for (quint64 i = 0; i < std::size(scales); ++i) {
        const double x = sec / scales[i].period;
        // Floor, unlike a plain cast, also rounds down for negative times, so the fraction below
        // stays from 0 up to 1.
        const qint64 step = qint64(std::floor(x));
        const double f = x - double(step);
        // This easing curve has a slope of zero at both ends, so neighbouring steps join without a
        // kink. At f = 0.5 it gives 0.25 × 2 = 0.5, halfway between the two values.
        const double smooth = f * f * (3 - 2 * f);
        const double a = lattice(seed, i, step);
        const double b = lattice(seed, i, step + 1);
        sum += scales[i].weight * (a + (b - a) * smooth);
    }
    return sum;   // within about [-1.2, 1.2]
}

qint64 PeerMarket::midPoints(const Product& p, double sec) const
{
    // Up to about 3 % either side of the base price.
    return p.basePoints + qint64(std::llround(double(p.basePoints) * 0.025 * path(p, sec)));
}

PeerMarket::Quote PeerMarket::quoteAt(const Product& p, qint64 ms) const
{
    // The path's value is used as the bid itself, and the whole spread lies on top of it for the
    // ask.
    const qint64 bid = midPoints(p, double(ms) / 1000.0);
    return {bid, bid + p.spreadPoints};
}

std::optional<qint64> PeerMarket::firstBidOutside(const Product& p, qint64 fromMs, qint64 untilMs, qint64 low, qint64 high) const
{
    // The search starts strictly after the given moment: from 1500 ms the first second tried is
    // 2000, and from 2000 it is 3000. It costs one price per second of the span, so long spans are
    // slow.
    for (qint64 ms = (fromMs / 1000 + 1) * 1000; ms <= untilMs; ms += 1000) {
        const qint64 bid = quoteAt(p, ms).bid;
        if (bid <= low || bid >= high) return ms;
    }
    return std::nullopt;
}

qint64 PeerMarket::dayOpen(const Product& p) const
{
    // Integer division cuts the time to whole days since the epoch, which are UTC days: second
    // 90000 gives 86400. The open moves on as the market clock passes midnight.
    const qint64 dayStart = (nowMs() / 1000 / 86400) * 86400;
    return midPoints(p, double(dayStart));
}

QString PeerMarket::pointsText(qint64 points, int digits)
{
    const qint64 scale = pow10(digits);
    const bool negative = points < 0;
    // The sign is taken off first because dividing -5 by 100 gives 0 and would lose it. With two
    // digits -5 is written as "-0.05", the padding keeping the zero after the point.
    const qint64 a = negative ? -points : points;
    QString text = QString::number(a / scale);
    if (digits > 0) text += u'.' + QStringLiteral("%1").arg(a % scale, digits, 10, QLatin1Char('0'));
    return negative ? u'-' + text : text;
}

QString PeerMarket::changePercentText(qint64 change, qint64 previousClose)
{
    // A previous close of zero counts as no change. A rise of 130 points on 108500 gives 1300000 /
    // 108500 = 11 hundredths, shown as "0.11%".
    const qint64 hundredths = previousClose ? change * 10000 / previousClose : 0;
    return pointsText(hundredths, 2) + u'%';
}

std::optional<qint64> PeerMarket::pointsOf(const Product& p, const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*([-+]?)(\\d+)(?:\\.(\\d*))?\\s*$"));
    const auto m = decimal.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString fraction = m.captured(3);
    // Surplus decimals are cut, not rounded, and missing ones are filled with zeros: with 5 digits
    // "1.085129" becomes 108512 and "1.1" becomes 110000.
    if (fraction.size() > p.digits) fraction.truncate(p.digits);
    fraction = fraction.leftJustified(p.digits, u'0');
    bool ok = false;
    const qint64 whole = m.captured(2).toLongLong(&ok);
    // The limit on the whole part keeps the multiplication below within 64 bits for the digits
    // used here, which go up to 5.
    if (!ok || whole > 1'000'000'000'000LL) return std::nullopt;
    const qint64 points = whole * pow10(p.digits) + (p.digits ? fraction.toLongLong() : 0);
    return m.captured(1) == u"-" ? -points : points;
}

qint64 PeerMarket::periodSeconds(const QString& code)
{
    static const QHash<QString, qint64> seconds{
        {QStringLiteral("11"), 1},     {QStringLiteral("12"), 5},     {QStringLiteral("10"), 60},
        {QStringLiteral("2"), 300},    {QStringLiteral("3"), 900},    {QStringLiteral("4"), 1800},
        {QStringLiteral("5"), 3600},   {QStringLiteral("9"), 14400},  {QStringLiteral("6"), 86400},
        {QStringLiteral("7"), 604800},
    };
    // Zero marks an unknown code, and callers must check for it before asking for bars, which
    // divide by the period.
    return seconds.value(code, 0);
}

QJsonArray PeerMarket::bars(const Product& p, qint64 periodSec, qint64 beforeSec, int count) const
{
    const double nowSec = double(nowMs()) / 1000.0;
    // The second before the limit picks the last bar, so the limit itself is excluded: with
    // 60-second bars 120 gives the bar starting at 60, and 121 the one starting at 120.
    const qint64 lastStart = ((beforeSec - 1) / periodSec) * periodSec;
    QJsonArray out;
    for (qint64 i = count - 1; i >= 0; --i) {
        const qint64 start = lastStart - i * periodSec;
        // A bar still forming is cut off at the present. One that has not begun then ends before
        // it starts and is skipped, so the result can hold fewer bars than asked for.
        const double end = std::min(double(start + periodSec), nowSec);
        if (end < double(start)) continue;
        const qint64 open = midPoints(p, double(start));
        const qint64 close = midPoints(p, end);
        qint64 high = std::max(open, close);
        qint64 low = std::min(open, close);
        constexpr int kSamples = 8;
        // Seven points inside the bar widen the range set by open and close, so high and low
        // always enclose both. They are sampled extremes: a one-minute bar is read every 7.5
        // seconds.
        for (int s = 1; s < kSamples; ++s) {
            const qint64 v = midPoints(p, double(start) + (end - double(start)) * s / kSamples);
            high = std::max(high, v);
            low = std::min(low, v);
        }
        out.append(QJsonObject{{QStringLiteral("o"), priceText(p, open)},  {QStringLiteral("h"), priceText(p, high)},
                               {QStringLiteral("l"), priceText(p, low)},   {QStringLiteral("c"), priceText(p, close)},
                               {QStringLiteral("u"), double(start)},       {QStringLiteral("e"), double(start + periodSec)}});
    }
    return out;
}

QJsonObject PeerMarket::quotationRecord(const Product& p) const
{
    const Quote q = quote(p);
    const qint64 previousClose = dayOpen(p);
    // The change is measured on the bid. It is sent below under the key "margin", which here holds
    // a price difference and not money tied up by an order.
    const qint64 change = q.bid - previousClose;
    const QString percent = changePercentText(change, previousClose);
    return {{QStringLiteral("id"), p.id},
            {QStringLiteral("excode"), QStringLiteral("QORVEX")},
            {QStringLiteral("code"), p.code},
            {QStringLiteral("name"), p.code},
            {QStringLiteral("webName"), p.name},
            {QStringLiteral("buy"), priceText(p, q.ask)},
            {QStringLiteral("sell"), priceText(p, q.bid)},
            {QStringLiteral("margin"), priceText(p, change)},
            {QStringLiteral("mp"), percent},
            {QStringLiteral("lastclose"), priceText(p, previousClose)},
            {QStringLiteral("tradeFlag"), 1},
            {QStringLiteral("isClosed"), QStringLiteral("1")},
            {QStringLiteral("updatetime"), QString::number(nowMs())}};
}

QJsonObject PeerMarket::productInfo(const Product& p, int lever) const
{
    const Quote q = quote(p);
    const QString pointStep = priceText(p, 1);
    QJsonArray levers;
    // The default mark follows the product's own default, while "lever" further down carries the
    // leverage passed in, so the two may differ.
    for (int l : p.levers)
        levers.append(QJsonObject{{QStringLiteral("lever"), QString::number(l)}, {QStringLiteral("isDefault"), l == p.defaultLever},
                                  {QStringLiteral("showPrice"), QStringLiteral("1:%1").arg(l)}});
    // The lot types: the first one drives the new trade mode's lot limits; the old mode's lot types
    // are whole lots of each.
    QJsonArray specs;
    // The fee is scaled in whole cents, and a fee text that yields no amount counts as zero.
    const std::optional<qint64> fee = PeerTrading::centsOf(p.feePerLot);
    for (const LotType& t : lotTypes(p)) {
        // Only the first lot type allows fractions of a lot; the larger ones start at one whole
        // lot.
        const bool first = t.times == 1;
        specs.append(QJsonObject{
            {QStringLiteral("id"), t.id},          {QStringLiteral("weight"), QString::number(p.weight * t.times)},
            {QStringLiteral("price"), lotPrice(t)}, {QStringLiteral("yk"), ykText(p, t.times)},
            {QStringLiteral("sxf"), PeerTrading::money(fee.value_or(0) * t.times)}, {QStringLiteral("minSl"), QStringLiteral("5")},
            {QStringLiteral("maxSl"), QStringLiteral("5000")}, {QStringLiteral("minSp"), QStringLiteral("5")},
            {QStringLiteral("maxSp"), QStringLiteral("5000")}, {QStringLiteral("vmsl"), QStringLiteral("500")},
            {QStringLiteral("vmsp"), QStringLiteral("500")},
            {QStringLiteral("sxfDiscount"), t.feePercent == 100 ? QStringLiteral("1") : QString::number(t.feePercent / 100.0)},
            {QStringLiteral("minNumber"), first ? QStringLiteral("0.01") : QStringLiteral("1")},
            {QStringLiteral("maxNumber"), first ? QStringLiteral("50") : QStringLiteral("200")},
            // The stops of a new-user voucher order, in points.
            {QStringLiteral("noviceVoucherPointSl"), QStringLiteral("30")}, {QStringLiteral("noviceVoucherPointSp"), QStringLiteral("50")},
            {QStringLiteral("noviceVoucher4actPointSp"), QStringLiteral("80")},
        });
    }
    QJsonObject info{{QStringLiteral("code"), p.code},
            {QStringLiteral("name"), p.code},
            {QStringLiteral("webName"), p.name},
            {QStringLiteral("unit"), p.unit},
            {QStringLiteral("ykUnit"), ykUnit(p)},
            {QStringLiteral("buyRate"), QStringLiteral("50")},
            {QStringLiteral("isClosed"), QStringLiteral("1")},
            {QStringLiteral("calculatePoint"), double(p.pipPoints)},
            {QStringLiteral("pointStep"), pointStep},
            {QStringLiteral("entrustOffset"), QStringLiteral("20")},
            {QStringLiteral("entrustMinOffset"), QStringLiteral("5")},
            {QStringLiteral("sell"), priceText(p, q.bid)},
            {QStringLiteral("buy"), priceText(p, q.ask)},
            {QStringLiteral("specs"), specs},
            {QStringLiteral("lever"), QString::number(lever)},
            {QStringLiteral("creditLever"), QString::number(lever)},
            {QStringLiteral("levers"), levers},
            // Volumes in dollars need no conversion; any other is valued at the product's price.
            {QStringLiteral("marginFormula"), QJsonObject{{QStringLiteral("marginSymbol"), p.usdBase ? QString() : p.code},
                                                          {QStringLiteral("marginReverse"), 0},
                                                          {QStringLiteral("marginIsMultiply"), 0}}},
            {QStringLiteral("minNumbers"), QJsonArray{QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("1")}}};
    // Overrides come last so that they win over the values computed above. Each replaces a whole
    // top-level value: new "specs" take the place of the full array and are not merged into it.
    const QJsonObject over = m_infoOverrides.value(p.code);
    for (auto it = over.constBegin(); it != over.constEnd(); ++it) {
        if (it.value().isNull() || it.value().isUndefined()) info.remove(it.key());
        else info.insert(it.key(), it.value());
    }
    return info;
}
