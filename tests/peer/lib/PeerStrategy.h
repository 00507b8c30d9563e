#pragma once
#include <QJsonArray>
#include <QSet>
#include <QString>

class ApiServer;
class PeerMarket;
class StaticSite;
struct PeerEndpoints;

// The broker's side of the strategy page: hot categories and their products, editors' picks, the
// AI lists, market movements, expert analyses and the analysis banners, with their static pages.
// Tests change the switches before the client asks; ApiServer::holdPath holds any of the lists.
class PeerStrategy final {
public:
    // The categories in reply order; the default seven when left as they are (the fourth closed).
    QJsonArray sections = defaultSections();
    int productsPerCategory = 45;
    int popularPerCategory = 3;
    int editorPicks = 30;
    int analyses = 45;
    int marketChanges = 45;
    int aiPerType = 8;
    // Category and AI rows named after their list and place ("Hot 1-1 #1", "AI2 EURUSD") with a fixed
    // pattern of changes, and editors' picks with one too; off: each row shows its product's own name
    // and live change, and a category lists its own products, each once (at most
    // `productsPerCategory`, the first `popularPerCategory` of them also as its popular ones).
    bool labelledRows = false;
    // The banners; the default three (the second an in-app link) when left as they are.
    QJsonArray banners;
    bool noBanners = false;   // answer an empty banner list
    // Endpoint paths ("api/strategy/ai/list") that answer with an error.
    QSet<QString> failing;

    static QJsonArray defaultSections();
    static inline const QString kFailCode = QStringLiteral("30001");

    void install(ApiServer& api, const PeerEndpoints& endpoints, const PeerMarket& market, StaticSite& site);
};
