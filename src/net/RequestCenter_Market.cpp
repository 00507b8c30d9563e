// Market lists, left-bar tabs, news and banners, copy trading, daily check-in and welfare, and the
// message centre's lists.
#include "net/RequestCenter.h"

#include "foundation/DayNightThemeManager.h"
#include "net/RequestCatalogue.h"

namespace {

using Row = RequestCatalogue::Row;
using RC = RequestCatalogue;

// Products
const Row kSymbolList{"api/quotation/symbol/list", ""};
const Row kBuyRate{"api/trade/product/buyRate", "code"};
// Left bar, banners, news and activity buttons
const Row kTabs{"api/startup/switch", ""};
const Row kNewsBanner{"api/activity/banner/list", "callType=1"};
const Row kNewsList{"api/information/analysis", "page pageSize=20"};
const Row kQuickButtons{"api/startup/select/buttons", ""};
// Copy trading
const Row kCopyBanner{"api/trade/copyorder/banner", ""};
const Row kCopyList{"api/trade/copyorder/list", "page pageSize=100 contract? cowUserId? filterType? sortType? status?"};
const Row kCopyListIds{"api/trade/copyorder/list/ids", "ids"};
const Row kCopyLatest{"api/trade/copyorder/latest/check", "contract cowUserId status productType orderLastTime"};
const Row kCowUserSearch{"api/trade/copyorder/select/cowuser", "key"};
const Row kEntrustReason{"api/trade/entrust/update/reason", "reason entrustId"};
const Row kCopyOrderReason{"api/trade/copyorder/update/reason", "reason orderId"};
const Row kCowUserRedPoint{"api/trade/cowuser/select/redpoint", ""};
const Row kCopyBannerV2{"trade/copyorder/banner/v2", ""};
// Daily check-in and welfare
const Row kSignInsert{"api/user/sign/insert/v3", "recordId theme"};
const Row kSignAnswer{"api/user/sign/insert/answer/v3", "sort answer"};
const Row kSignEndorsement{"api/user/sign/endorsement/status", ""};
const Row kSignDream{"api/user/sign/endorsement/dream/info", ""};
const Row kDayWelfare{"api/welfare/select/every/day/gift", ""};
const Row kDayWelfareReward{"api/welfare/receive/every/day/reward", "welfareKey id"};
// Message centre
const Row kMsgMarket{"api/mc/select/quo", "page pageSize=20"};
const Row kMsgTrade{"api/mc/select/trade", "page pageSize=20"};
const Row kMsgNotice{"api/mc/select/gg", "page pageSize=20"};
const Row kMsgMail{"api/mc/select/mail", "page pageSize=20"};
const Row kMsgMessage{"api/mc/select/sysnews", "page pageSize=20"};

// "0" while the day theme shows, "1" for the night theme, read at call time.
QString themeValue() { return DayNightThemeManager::sharedData().isDay() ? QStringLiteral("0") : QStringLiteral("1"); }

} // namespace

void RequestCenter::reqQuotationList(LTResponseBlock finish) { RC::send(kSymbolList, {}, std::move(finish)); }
void RequestCenter::reqBuyRateWithCodes(const QVariant& codes, LTResponseBlock finish) { RC::send(kBuyRate, {codes}, std::move(finish)); }
void RequestCenter::reqTabs(LTResponseBlock finish) { RC::send(kTabs, {}, std::move(finish)); }
void RequestCenter::reqNewsBanner(LTResponseBlock finish) { RC::send(kNewsBanner, {}, std::move(finish)); }
void RequestCenter::reqNewsListWithPage(qint64 page, LTResponseBlock finish) { RC::send(kNewsList, {page}, std::move(finish)); }
void RequestCenter::reqQuickButtons(LTResponseBlock finish) { RC::send(kQuickButtons, {}, std::move(finish)); }
void RequestCenter::reqCopyBanner(LTResponseBlock finish) { RC::send(kCopyBanner, {}, std::move(finish)); }

void RequestCenter::reqCopyListWithPage(qint64 page, qint64 status, qint64 filterType, qint64 sortType,
                                        const QString& contract, const QString& cowUserId, LTResponseBlock finish)
{
    RC::send(kCopyList, {page, contract, cowUserId, filterType, sortType, status}, std::move(finish));
}

void RequestCenter::reqCopyListWithids(const QVariant& ids, LTResponseBlock finish) { RC::send(kCopyListIds, {ids}, std::move(finish)); }

void RequestCenter::reqCopyListHasNewWithStatus(qint64 status, const QString& contract, qint64 productType,
                                                const QString& cowUserId, const QVariant& orderLastTime,
                                                LTResponseBlock finish)
{
    RC::send(kCopyLatest, {contract, cowUserId, status, productType, orderLastTime}, std::move(finish));
}

void RequestCenter::reqSearchCowUserWithKey(const QString& key, LTResponseBlock finish) { RC::send(kCowUserSearch, {key}, std::move(finish)); }

void RequestCenter::reqEntrustUpdateReson(const QString& reason, const QVariant& entrustId, LTResponseBlock finish)
{
    RC::send(kEntrustReason, {reason, entrustId}, std::move(finish));
}

void RequestCenter::reqCopyOrderUpdateReson(const QString& reason, const QVariant& orderId, LTResponseBlock finish)
{
    RC::send(kCopyOrderReason, {reason, orderId}, std::move(finish));
}

void RequestCenter::reqCowUserRedPoint(LTResponseBlock finish) { RC::send(kCowUserRedPoint, {}, std::move(finish)); }
void RequestCenter::reqCopyIsCowUser(LTResponseBlock finish) { RC::send(kCopyBannerV2, {}, std::move(finish)); }

void RequestCenter::reqSignInsertWithReceiveType(const QString& recordId, LTResponseBlock finish)
{
    RC::send(kSignInsert, {recordId, themeValue()}, std::move(finish));
}

void RequestCenter::reqSignInsertAnswer(const QVariant& answer, const QVariant& sort, LTResponseBlock finish)
{
    RC::send(kSignAnswer, {sort, answer}, std::move(finish));
}

void RequestCenter::reqSignEndorsementStatus(LTResponseBlock finish) { RC::send(kSignEndorsement, {}, std::move(finish)); }
void RequestCenter::reqSignDreamEndorsementStatus(LTResponseBlock finish) { RC::send(kSignDream, {}, std::move(finish)); }
void RequestCenter::reqDayWelfareInfo(LTResponseBlock finish) { RC::send(kDayWelfare, {}, std::move(finish)); }

void RequestCenter::reqDayWelfareRewardWithWelfareKey(const QString& welfareKey, const QVariant& giftId, LTResponseBlock finish)
{
    RC::send(kDayWelfareReward, {welfareKey, giftId}, std::move(finish));
}

void RequestCenter::reqMsgListMarket(qint64 page, LTResponseBlock finish) { RC::send(kMsgMarket, {page}, std::move(finish)); }
void RequestCenter::reqMsgListTrade(qint64 page, LTResponseBlock finish) { RC::send(kMsgTrade, {page}, std::move(finish)); }
void RequestCenter::reqMsgListNotice(qint64 page, LTResponseBlock finish) { RC::send(kMsgNotice, {page}, std::move(finish)); }
void RequestCenter::reqMsgListMail(qint64 page, LTResponseBlock finish) { RC::send(kMsgMail, {page}, std::move(finish)); }
void RequestCenter::reqMsgListMessage(qint64 page, LTResponseBlock finish) { RC::send(kMsgMessage, {page}, std::move(finish)); }
