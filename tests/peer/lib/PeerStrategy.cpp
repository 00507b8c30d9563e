#include "PeerStrategy.h"

#include "EndpointRules.h"
#include "PeerEndpoints.h"
#include "PeerMarket.h"
#include "PeerTexts.h"
#include "StaticSite.h"

#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>

namespace {

using EndpointRules::Open;
using EndpointRules::page;
using EndpointRules::route;

QString s(const char* text) { return QString::fromUtf8(text); }

QJsonObject section(const char* name, const char* score, int closed, int type, int subType)
{
    return {{s("categoryName"), s(name)}, {s("score"), s(score)}, {s("isClosed"), closed}, {s("productType"), type},
            {s("subType"), subType}, {s("isDefault"), 0}};
}

// The codes of the products of a category (product type, sub-type) in market order; products the
// table does not name (the made-up pairs of a long list) are currency pairs.
bool inCategory(const QString& code, qint64 type, qint64 subType)
{
    struct Category {
        qint64 type;
        qint64 subType;
        QStringList codes;
    };
    static const QList<Category> categories{{1, 2, {s("XAUUSD")}},          {2, 1, {s("USOIL"), s("UKOIL")}}, {2, 2, {s("USDX")}},
                                            {3, 1, {s("BTCUSD"), s("ETHUSD")}}, {3, 2, {s("AAPL"), s("TSLA")}}};
    for (const Category& c : categories)
        if (c.codes.contains(code)) return c.type == type && c.subType == subType;
    return type == 1 && subType == 1;
}

// A row of a category's list with the market's live quote and change.
QJsonObject productRow(const PeerMarket& market, const PeerMarket::Product& p)
{
    const QJsonObject q = market.quotationRecord(p);
    return {{s("contract"), p.code}, {s("name"), p.name}, {s("margin"), q.value(u"margin")}, {s("mp"), q.value(u"mp")},
            {s("sell"), q.value(u"sell")}, {s("buy"), q.value(u"buy")}, {s("excode"), s("QORVEX")}, {s("isClosed"), 1}};
}

// A labelled row is named after its list, category and place ("Hot 1-1 #1", "Item 1-1 #1") and
// carries a fixed pattern of changes, so a test sees at once whose products a list holds.
QJsonObject labelledRow(const PeerMarket& market, qint64 type, qint64 subType, int i, bool popular)
{
    const auto& all = market.products();
    QJsonObject row = productRow(market, all.at(int((i + type * 3 + subType) % all.size())));
    const bool up = i % 3 != 1;
    row.insert(s("name"), s("%1 %2-%3 #%4").arg(popular ? s("Hot") : s("Item")).arg(type).arg(subType).arg(i + 1));
    row.insert(s("margin"), i % 5 == 4 ? s("0") : (up ? s("0.0%1").arg(10 + i) : s("-0.0%1").arg(10 + i)));
    row.insert(s("mp"), i % 5 == 4 ? s("0.00%") : (up ? s("0.%1%").arg(10 + i) : s("-0.%1%").arg(10 + i)));
    return row;
}

} // namespace

QJsonArray PeerStrategy::defaultSections()
{
    return {section("Forex", "72", 1, 1, 1), section("Metals", "50", 1, 1, 2), section("Energy", "35", 1, 2, 1),
            section("Indices", "88", 2, 2, 2), section("Crypto", "96", 1, 3, 1), section("Stocks", "12", 1, 3, 2),
            section("Bonds", "100", 1, 4, 1)};
}

void PeerStrategy::install(ApiServer& api, const PeerEndpoints& endpoints, const PeerMarket& market, StaticSite& site)
{
    const QString host = endpoints.staticSiteUrl();
    auto failed = [this](const QString& path) { return failing.contains(path); };
    auto fail = [](const char* what) { return ApiReply::error(kFailCode, s("The %1 cannot be loaded").arg(s(what))); };

    route(api, s("api/strategy/popular/sections"), "", Open, [this, failed, fail](const ApiCall& c) {
        if (failed(s("api/strategy/popular/sections"))) return fail("categories");
        QJsonArray named;
        for (const QJsonValue& v : sections) {
            QJsonObject section = v.toObject();
            section.insert(s("categoryName"), PeerTexts::translated(section.value(u"categoryName").toString(), c.language()));
            named.append(section);
        }
        return ApiReply::ok(named);
    });
    route(api, s("api/strategy/product/list"), "page:n! pageSize:n! productType:n subType:n sortType:n", Open,
          [this, &market, failed, fail](const ApiCall& c) {
              if (failed(s("api/strategy/product/list"))) return fail("products");
              const qint64 type = c.params.value(u"productType").toInteger();
              const qint64 subType = c.params.value(u"subType").toInteger();
              QJsonArray all, popular;
              if (labelledRows) {
                  for (int i = 0; i < productsPerCategory; ++i) all.append(labelledRow(market, type, subType, i, false));
                  for (int i = 0; i < popularPerCategory; ++i) popular.append(labelledRow(market, type, subType, i, true));
              } else {
                  // The category's own products, each once: the first ones are its popular ones.
                  for (const auto& p : market.products()) {
                      if (!inCategory(p.code, type, subType)) continue;
                      if (all.size() < productsPerCategory) all.append(productRow(market, p));
                      if (popular.size() < popularPerCategory) popular.append(productRow(market, p));
                  }
              }
              return ApiReply::ok(QJsonObject{{s("startTime"), s("09:00")}, {s("endTime"), s("17:00")}, {s("popularSections"), popular},
                                              {s("productList"), page(all, c.params.value(u"page").toInteger(), c.params.value(u"pageSize").toInteger())}});
          });
    route(api, s("api/strategy/editor/recommend/list"), "page:n! pageSize:n!", Open, [this, &market, host, failed, fail](const ApiCall& c) {
        if (failed(s("api/strategy/editor/recommend/list"))) return fail("picks");
        QJsonArray all;
        const auto& products = market.products();
        for (int i = 0; i < editorPicks; ++i) {
            const auto& p = products.at(i % products.size());
            // The product's own recent prices: the closes of its last twelve hours, oldest first.
            QJsonArray prices;
            for (const QJsonValue& bar : market.bars(p, 3600, market.nowMs() / 1000 + 1, 12)) prices.append(bar[u"c"]);
            const bool up = i % 3 != 2;
            // The live change of the product as its other rows show it; labelled rows a fixed pattern.
            const QJsonObject q = market.quotationRecord(p);
            const QJsonValue margin = labelledRows ? QJsonValue(up ? s("0.0%1").arg(20 + i) : s("-0.0%1").arg(20 + i)) : q.value(u"margin");
            const QJsonValue mp = labelledRows ? QJsonValue(up ? s("0.%1%").arg(20 + i) : s("-0.%1%").arg(20 + i)) : q.value(u"mp");
            all.append(QJsonObject{{s("productCode"), p.code}, {s("productName"), p.code},
                                   {s("title"), PeerTexts::translated(i % 4 == 3 ? s("Pick %1: a longer view on where %2 may go over the next weeks, "
                                                                                      "with the levels that matter most and what would change the picture")
                                                                      : up ? s("Pick %1: %2 looks strong")
                                                                           : s("Pick %1: %2 looks weak"),
                                                                      c.language())
                                                    .arg(i + 1)
                                                    .arg(p.code)},
                                   {s("link"), host + s("news/article.html?id=%1").arg(1200 + i)},
                                   {s("heatLevelStr"), QString::number(i % 6)}, {s("heatLevel"), i % 6},
                                   {s("sell"), q.value(u"sell")}, {s("margin"), margin}, {s("mp"), mp}, {s("lastPrices"), prices}});
        }
        return ApiReply::ok(page(all, c.params.value(u"page").toInteger(), c.params.value(u"pageSize").toInteger()));
    });
    route(api, s("api/strategy/ai/list"), "subType:n!", Open, [this, &market, failed, fail](const ApiCall& c) {
        if (failed(s("api/strategy/ai/list"))) return fail("AI list");
        const qint64 type = c.params.value(u"subType").toInteger();
        const auto& products = market.products();
        QJsonArray list;
        for (int i = 0; i < aiPerType; ++i) {
            const auto& p = products.at(int((i + type * 2) % products.size()));
            const QJsonObject q = market.quotationRecord(p);
            const int days = (i % 2 ? -1 : 1) * (i + 1);
            const QString name = labelledRows ? s("AI%1 %2").arg(type).arg(p.code) : p.name;
            const QJsonValue mp = labelledRows ? QJsonValue(i % 2 ? s("-0.%1").arg(i + 1) : s("1.%1").arg(i + 25)) : q.value(u"mp");
            list.append(QJsonObject{{s("contract"), p.code}, {s("name"), name}, {s("mp"), mp}, {s("sell"), q.value(u"sell")},
                                    {s("buy"), q.value(u"buy")}, {s("tradingVolume"), QString::number(1000 * (i + 1) + type)},
                                    {s("upsDownsDay"), QString::number(days)}, {s("excode"), s("QORVEX")}});
        }
        return ApiReply::ok(list);
    });
    route(api, s("api/strategy/market/changes"), "page:n! lastUpdateTime:n! pageLastTime:n!", Open, [this, &market, failed, fail](const ApiCall& c) {
        if (failed(s("api/strategy/market/changes"))) return fail("movements");
        const auto& products = market.products();
        const qint64 now = market.nowMs() / 1000;
        QJsonArray all;
        for (int i = 0; i < marketChanges; ++i) {
            const auto& p = products.at(i % products.size());
            // Every third move is a fall; its value, name and direction all say so.
            const bool fall = i % 3 == 1;
            all.append(QJsonObject{{s("productCode"), p.code}, {s("productName"), p.code}, {s("changeTime"), QString::number(now - i * 90)},
                                   {s("changeValue"), fall ? s("-0.%1%").arg(i + 10) : s("+0.%1%").arg(i + 10)},
                                   {s("changeName"), PeerTexts::translated(fall ? s("Fast fall") : s("Fast rise"), c.language())}, {s("direction"), fall ? s("2") : s("1")}});
        }
        return ApiReply::ok(QJsonObject{{s("isOptional"), 0}, {s("updateType"), 1},
                                        {s("marketChanges"), page(all, c.params.value(u"page").toInteger(), 20)}});
    });
    route(api, s("api/information/analysis"), "page:n! pageSize:n!", Open, [this, &market, host, failed, fail](const ApiCall& c) {
        if (failed(s("api/information/analysis"))) return fail("analyses");
        const auto& products = market.products();
        QJsonArray all;
        for (int i = 0; i < analyses; ++i) {
            const auto& p = products.at(i % products.size());
            all.append(QJsonObject{{s("id"), QString::number(3000 + i)}, {s("code"), p.code}, {s("symbolName"), p.code},
                                   {s("title"), PeerTexts::translated(i % 4 == 1 ? s("Analysis %1: %2 after the central bank, with the support "
                                                                                      "and resistance levels to watch this week")
                                                                                  : s("Analysis %1: %2 outlook"),
                                                                      c.language())
                                                    .arg(i + 1)
                                                    .arg(p.code)},
                                   {s("createTime"), double(market.nowMs() - qint64(i) * 3'600'000)},
                                   {s("url"), host + s("news/analysis.html?id=%1").arg(3000 + i)}});
        }
        return ApiReply::ok(QJsonObject{{s("list"), page(all, c.params.value(u"page").toInteger(), c.params.value(u"pageSize").toInteger())},
                                        {s("total"), all.size()}});
    });
    route(api, s("api/activity/banner/list"), "callType:n!", Open, [this, host, failed, fail](const ApiCall& c) {
        if (failed(s("api/activity/banner/list"))) return fail("banners");
        if (noBanners) return ApiReply::ok(QJsonArray());
        if (!banners.isEmpty()) return ApiReply::ok(banners);
        return ApiReply::ok(QJsonArray{
            QJsonObject{{s("title"), PeerTexts::translated(s("Trading contest"), c.language())}, {s("imageUrl"), host + s("img/strategy-banner1.svg")}, {s("url"), host + s("activity/contest.html")}, {s("jumpType"), 1}},
            QJsonObject{{s("title"), PeerTexts::translated(s("Daily gift"), c.language())}, {s("imageUrl"), host + s("img/strategy-banner2.svg")}, {s("url"), s("qorvexvantro://welfare")}, {s("jumpType"), 2}},
            QJsonObject{{s("title"), PeerTexts::translated(s("Ranking"), c.language())}, {s("imageUrl"), host + s("img/strategy-banner3.svg")}, {s("url"), host + s("activity/ranking.html")}, {s("jumpType"), 1}}});
    });

    // The client lays its carousel's arrows over both sides of the image, so the title stands in the middle.
    const char* colours[] = {"#2E62FF", "#FF8A26", "#12B886"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"333\" height=\"117\" viewBox=\"0 0 333 117\">"
                                              "<rect width=\"333\" height=\"117\" rx=\"4\" fill=\"%1\"/>"
                                              "<text x=\"166.5\" y=\"68\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"28\" fill=\"#fff\">Banner %2</text></svg>")
                                   .arg(QLatin1String(colours[i]))
                                   .arg(i + 1)
                                   .toUtf8();
        site.setFile(StaticSite::kSitePrefix + s("img/strategy-banner%1.svg").arg(i + 1), svg, "image/svg+xml");
    }

    // Each analysis of the list ("?id=3000" is the first) names its own product, with levels 0.6 %
    // below and above its bid at the time the page is asked for.
    site.setDynamicPage(StaticSite::kSitePrefix + s("news/analysis.html"), [this, &market](const QUrlQuery& q) {
        bool ok = false;
        const int i = q.queryItemValue(s("id")).toInt(&ok) - 3000;
        const auto& products = market.products();
        if (!ok || i < 0 || i >= analyses || products.isEmpty())
            return StaticSite::pageWith(s("news/analysis.html"), {{s("code"), s("-")}, {s("trend"), s("-")}, {s("support"), s("-")}, {s("resistance"), s("-")}});
        const auto& p = products.at(i % products.size());
        const qint64 bid = market.quote(p).bid;
        const qint64 band = std::max<qint64>(1, bid * 6 / 1000);
        return StaticSite::pageWith(s("news/analysis.html"), {{s("code"), p.code},
                                                              {s("trend"), i % 3 == 1 ? s("Down") : s("Up")},
                                                              {s("support"), PeerMarket::priceText(p, bid - band)},
                                                              {s("resistance"), PeerMarket::priceText(p, bid + band)}});
    }, "text/html; charset=utf-8");
}
