#pragma once
#include <QJsonArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The broker's market: the tradable products with their trading parameters, and one price path per
// product, a deterministic walk in time from which both the live quote and every K-line bar are
// read, so a chart's last bar always closes at the live price. Prices are whole points (price times
// 10^digits) so that every figure derived from them is exact.
class PeerMarket final {
public:
    struct Product {
        QString id;            // product id of its one lot spec
        QString code;
        QString name;
        QString unit;
        int digits = 2;
        qint64 basePoints = 0; // the price around which the path wanders
        qint64 spreadPoints = 0;
        qint64 weight = 1;     // contract quantity per hundredth of a lot
        qint64 pipPoints = 1;  // points per pip
        QString feePerLot;     // money text
        QList<int> levers;
        int defaultLever = 100;
        bool closeOnly = false; // open positions may only be closed
        // The US dollar is the base currency (USDJPY): volumes are dollars, and profit, made in the
        // quote currency, is turned into dollars at the closing price.
        bool usdBase = false;
    };
    // One of a product's lot types: the first one (the product's own id) and two more ("-2", "-3")
    // of twice and five times its contract, pip value, price and fee, the dearer ones' fee with a
    // discount. In the old trade mode a lot of a type is its contract; in the new mode the
    // first type's contract is a hundredth of a lot.
    struct LotType {
        const Product* product = nullptr;
        QString id;
        qint64 times = 1;
        int feePercent = 100;   // the share of the fee charged ("sxfDiscount")
    };
    struct Quote {
        qint64 bid = 0;
        qint64 ask = 0;
    };

    PeerMarket();

    // The clock of the market, epoch milliseconds; tests freeze and move it.
    qint64 nowMs() const;
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    const QList<Product>& products() const { return m_products; }
    // Lists `count` products (at least one): the first of the built-in ones, then made-up currency
    // pairs ("QX013", ...) after them, so a run can show how the client scales with the list.
    void setProductCount(int count);
    const Product* product(const QString& code) const;
    const Product* productWithId(const QString& id) const;
    std::optional<LotType> lotType(const QString& id) const;
    QList<LotType> lotTypes(const Product& p) const;
    // The account's currency: every amount the broker serves is in it.
    static inline const QString kAccountCurrency = QStringLiteral("USD");
    // The money one pip earns on one lot of a lot type ("yk"): the pip in price units times the lot
    // type's contract, in the currency the product is priced in (ykUnit). A dollar-based product
    // earns yen: its symbol record names itself as the quote its profit is converted by (plSymbol),
    // so the client turns it into dollars at the live price a close would take.
    static QString ykText(const Product& p, qint64 times);
    static QString ykUnit(const Product& p);
    static QString plSymbol(const Product& p) { return p.usdBase ? p.code : QString(); }

    Quote quote(const Product& p) const { return quoteAt(p, nowMs()); }
    Quote quoteAt(const Product& p, qint64 ms) const;
    // The first whole second after `fromMs`, up to `untilMs`, at which the bid has come down to
    // `low` or up to `high`; none when it stays between them.
    std::optional<qint64> firstBidOutside(const Product& p, qint64 fromMs, qint64 untilMs, qint64 low, qint64 high) const;
    // The bid at the start of the current UTC day: the day's open and the previous close.
    qint64 dayOpen(const Product& p) const;
    // A price in points as the text the server sends ("1.08512").
    static QString priceText(const Product& p, qint64 points) { return pointsText(points, p.digits); }
    // Points as a decimal text with `digits` places.
    static QString pointsText(qint64 points, int digits);
    // The change against the previous close in per cent, two decimals rounded towards zero and a
    // "%" sign ("0.12%", "-0.15%"): the one form of "mp" in list records and feed lines alike.
    static QString changePercentText(qint64 change, qint64 previousClose);
    // A price text read back into points; nothing when it is not a plain decimal.
    static std::optional<qint64> pointsOf(const Product& p, const QString& text);

    // Seconds of a server period code ("10" one minute ... "7" one week); 0 for an unknown code.
    static qint64 periodSeconds(const QString& code);
    // Bars of a period ending with the one that holds `beforeSec - 1`, oldest first, as raw bar
    // dictionaries {"o","h","l","c" texts, "u","e" seconds}; the bar still forming closes at the
    // live price.
    QJsonArray bars(const Product& p, qint64 periodSec, qint64 beforeSec, int count) const;

    // The record of a product in the exchange lists and the detail record the order forms read.
    QJsonObject quotationRecord(const Product& p) const;
    QJsonObject productInfo(const Product& p, int lever) const;
    // Fields that replace those of a product's detail record (a null value drops the key), so a
    // test can offer a product without "buyRate", with an empty lever, other lot specs and so on.
    void overrideProductInfo(const QString& code, const QJsonObject& fields) { m_infoOverrides.insert(code, fields); }
    void clearProductInfoOverrides() { m_infoOverrides.clear(); }
    // The "price" of a product's first lot type (what one lot of a new-user voucher order costs):
    // "50", so the welcome voucher pays one lot, unless a test sets another text for the code ("0",
    // "" or any other).
    QHash<QString, QString> specPrices;
    QString specPrice(const Product& p) const { return specPrices.value(p.code, QStringLiteral("50")); }
    // The profit in cents of a contract of `contractHundredths` hundredths of a lot of the first
    // lot type, opened at `open` and closed at `close` (points): made in the quote currency, yen
    // turned into dollars at the closing price.
    static qint64 profitCents(const Product& p, bool sell, qint64 open, qint64 close, qint64 contractHundredths);
    // The margin in cents of that contract at a price (points) and a leverage.
    static qint64 marginCents(const Product& p, qint64 contractHundredths, qint64 pricePoints, int lever);
    // The "price" of one lot of a lot type.
    QString lotPrice(const LotType& t) const { return t.times == 1 ? specPrice(*t.product) : QString::number(100 * t.times); }

private:
    double path(const Product& p, double sec) const;
    qint64 midPoints(const Product& p, double sec) const;

    QList<Product> m_products;
    std::function<qint64()> m_clock;
    QHash<QString, QJsonObject> m_infoOverrides;
};
