/*
 * Builds one set of open positions in two forms, so that the model objects and a plain loop can be
 * timed on matching numbers. makeBook() registers the symbols and a conversion rate in the shared
 * data hub, then generates each position as a HoldMO and as entries in parallel vectors, and
 * finally makes the account from the positions' dictionaries. plainPass() reads only the vectors
 * and its own price constants, which have to agree with those in makeBook().
 */
#pragma once
// A book of N open positions on two products, the account that holds them, two alternating quotes
// per product and the same numbers as plain doubles, shared by the position benchmarks, and the
// baseline's plain double pass over those numbers.
#include "model/AccountInfoMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"

#include <random>
#include <vector>

namespace qvbench {

// Entry i of holds and of each vector describes the same position, so they must grow together.
struct Book {
    std::vector<std::shared_ptr<HoldMO>> holds;
    std::shared_ptr<AccountInfoMO> account;
    QuotationMO quotes[2][2];  // two alternating prices for each of two products
    // The same numbers for the baseline.
    std::vector<double> open, lots, fee, deferred;
    std::vector<int> product;
    std::vector<bool> sell;
};

inline Book makeBook(int n)
{
    LTPublicData& hub = LTPublicData::sharedData();
    // The mode, symbols and rate set here stay in the shared hub after the call; nothing in this
    // function restores them.
    hub.isNewTradeMode = true;
    for (const char* code : {"EURUSD", "USDJPY"}) {
        auto symbol = std::make_shared<ProductCodeMO>();
        symbol->code = QString::fromLatin1(code);
        symbol->plSymbol = symbol->code == u"USDJPY" ? symbol->code : QString();
        hub.codeSysbolCache.insert(symbol->code, symbol);
    }
    auto rate = std::make_shared<QuotationMO>();
    rate->code = "USDJPY";
    rate->sell = "150.000";
    rate->buy = "150.020";
    hub.quoCache.insert("USDJPY", rate);

    Book b;
    const char* sells[2][2] = {{"1.10123", "1.10131"}, {"150.123", "150.131"}};
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < 2; ++k) {
            QuotationMO& q = b.quotes[p][k];
            q.excode = "QORVEX";
            q.code = p == 0 ? "EURUSD" : "USDJPY";
            q.sell = QString::fromLatin1(sells[p][k]);
            q.buy = QString::number(q.sell.toDouble() + (p == 0 ? 0.0002 : 0.02), 'f', p == 0 ? 5 : 3);
        }
    // The fixed seed makes each run draw the same positions.
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> tick(-500, 500), lot(1, 500);
    QVariantList list;
    for (int i = 0; i < n; ++i) {
        auto h = std::make_shared<HoldMO>();
        const int p = i % 2;
        h->orderId = QString::number(100000 + i);
        h->code = p == 0 ? "EURUSD" : "USDJPY";
        h->excode = "QORVEX";
        h->type = (i % 3 == 0) ? "1" : "0";
        const double open = p == 0 ? 1.1 + tick(gen) / 100000.0 : 150.0 + tick(gen) / 1000.0;
        h->createPrice = QString::number(open, 'f', p == 0 ? 5 : 3);
        h->orderNumber = QString::number(lot(gen) / 100.0, 'f', 2);
        h->yk = "1";
        h->calculatePoint = 10;
        h->pointStep = p == 0 ? 0.00001 : 0.001;
        h->fee = "1.5";
        h->deferred = "-0.25";
        h->buyMoney = "25.00";
        h->stopLossPoint = "20";
        h->stopProfitPoint = "40";
        h->slType = 1;
        h->isJuan = (i % 10 == 0);
        // The dictionary is taken after the fields are set; the account is built from these
        // copies.
        list.append(h->objToDict());
        b.holds.push_back(h);
        b.open.push_back(open);
        b.lots.push_back(h->orderNumber.toDouble());
        b.fee.push_back(1.5);
        b.deferred.push_back(-0.25);
        b.product.push_back(p);
        // Read back from the object, so the baseline takes the same side as the model.
        b.sell.push_back(h->isSell());
    }
    b.account = AccountInfoMO::objWithDict(QVariantMap{{"balance", "10000"}, {"holdList", list}});
    return b;
}

struct PlainTotals {
    double gross = 0, net = 0, margin = 0, overnight = 0;
};

// The positions' arithmetic on plain doubles at the k-th of the two alternating quotes.
inline PlainTotals plainPass(const Book& b, int k)
{
    // Repeats the quotes of makeBook(), so a price or spread changed there must change here too. k
    // must be 0 or 1.
    static constexpr double bids[2][2] = {{1.10123, 1.10131}, {150.123, 150.131}};
    static constexpr double spread[2] = {0.0002, 0.02}, pip[2] = {0.0001, 0.01};
    PlainTotals t;
    for (size_t i = 0; i < b.open.size(); ++i) {
        const int p = b.product[i];
        const double bid = bids[p][k], close = b.sell[i] ? bid + spread[p] : bid;
        // A EURUSD buy opened at 1.10023 and closed at 1.10123 makes 10 pips; at 0.5 lots that is
        // 500 gross and 498.25 net.
        const double pips = (b.sell[i] ? b.open[i] - close : close - b.open[i]) / pip[p];
        // 150.0 matches the sell rate that makeBook() puts in the hub.
        const double value = p == 1 ? b.lots[i] * 100 / 150.0 : b.lots[i] * 100;
        const double pl = pips * value;
        t.gross += pl;
        t.net += pl - b.fee[i] + b.deferred[i];
        t.margin += 25.0;
        t.overnight += b.deferred[i];
    }
    return t;
}

} // namespace qvbench
