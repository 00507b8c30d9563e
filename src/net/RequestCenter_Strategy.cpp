// Strategy-page endpoints: hot categories and their products, editors' picks, AI picks, market
// movements. Every value is a number, so no key is ever left out.
#include "net/RequestCenter.h"

#include "net/RequestCatalogue.h"

namespace {

using Row = RequestCatalogue::Row;
using RC = RequestCatalogue;

const Row kSections{"api/strategy/popular/sections", ""};
const Row kProducts{"api/strategy/product/list", "page pageSize=20 productType subType sortType"};
const Row kEditorPicks{"api/strategy/editor/recommend/list", "page pageSize=20"};
const Row kAiPicks{"api/strategy/ai/list", "subType"};
const Row kMarketChanges{"api/strategy/market/changes", "page lastUpdateTime pageLastTime"};

} // namespace

void RequestCenter::reqHotList(LTResponseBlock finish) { RC::send(kSections, {}, std::move(finish)); }

void RequestCenter::reqHotProducts(qint64 page, qint64 type, qint64 subType, qint64 sortType, LTResponseBlock finish)
{
    RC::send(kProducts, {page, type, subType, sortType}, std::move(finish));
}

void RequestCenter::reqEditorRecommends(qint64 page, LTResponseBlock finish) { RC::send(kEditorPicks, {page}, std::move(finish)); }
void RequestCenter::reqAIList(qint64 subType, LTResponseBlock finish) { RC::send(kAiPicks, {subType}, std::move(finish)); }

void RequestCenter::reqMarketChanges(qint64 page, double lastUpdateTime, double pageLastTime, LTResponseBlock finish)
{
    RC::send(kMarketChanges, {page, lastUpdateTime, pageLastTime}, std::move(finish));
}
