// Deposits, vouchers and new-user gifts, tasks, pending cash released by trading goals, the notice
// ticker and the top banner.
#include "net/RequestCenter.h"

#include "foundation/NSObject_LTJson.h"
#include "net/RequestCatalogue.h"

#include <QDebug>

namespace {

using Row = RequestCatalogue::Row;
using RC = RequestCatalogue;

// Deposits: the version numbers replace the caller's keys of the same name.
const Row kRechargeTypes{"api/recharge/type/list", "* versionNo=5"};
const Row kPayBeforeCheck{"/api/recharge/type/before/check", ""};
const Row kRechargePay{"/api/recharge/pay", "* rechargeVersionNo=3"};
const Row kRechargeGift{"api/recharge/pop/gift", "* versionNo=5"};
const Row kRechargeSecondButton{"/api/recharge/pop/second/dlg/btnclick", ""};
// Vouchers and new-user gifts
const Row kNewPackage{"api/trade/main/new/package", ""};
const Row kRegVoucherCreate{"api/trade/positions/regvoucher/create", "*", RequestCatalogue::LoginGuard};
const Row kRebate{"api/trade/product/select/rebate", "code"};
const Row kFlowPath{"api/user/profile/flow/path", ""};
// Tasks
const Row kTaskTabs{"api/user/task/taskNewTab", ""};
const Row kTaskList{"api/user/task/taskNewList", "type"};
const Row kTaskReward{"api/user/task/task/receive/reward", "taskId receiveType"};
const Row kNewsWatch{"api/information/watch", "id"};
// Pending cash
const Row kWaitIndex{"api/welfare/select/regular/index", ""};
const Row kWaitRecord{"api/welfare/regular/record", "type page"};
const Row kWaitReceive{"api/welfare/regular/receive/amount", ""};
const Row kHomeFrame{"api/startup/home/frame", ""};
// Notices and banners
const Row kNoticeList{"api/notice/list", ""};
const Row kProfileBanner{"api/user/get/profile/banner", ""};

} // namespace

void RequestCenter::reqRechargeTypeList(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kRechargeTypes, dict, std::move(finish)); }
void RequestCenter::reqPayBeforeCheck(LTResponseBlock finish) { RC::send(kPayBeforeCheck, {}, std::move(finish)); }

void RequestCenter::reqRechargePay(const QVariantMap& dict, LTResponseBlock finish)
{
    const QVariantMap params = RC::parameters(kRechargePay, {}, dict).value_or(QVariantMap());
    qInfo().noquote() << QStringLiteral("----------\n%1 - %2").arg(RC::url(kRechargePay), NSObject_LTJson::lt_toJsonString(params));
    RC::sendDict(kRechargePay, dict, std::move(finish));
}

void RequestCenter::reqRechargeGift(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kRechargeGift, dict, std::move(finish)); }
void RequestCenter::reqRechargeCheckBtn(LTResponseBlock finish) { RC::send(kRechargeSecondButton, {}, std::move(finish)); }
void RequestCenter::reqCouponList3(LTResponseBlock finish) { RC::send(kNewPackage, {}, std::move(finish)); }
void RequestCenter::reqCouponCreate(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kRegVoucherCreate, dict, std::move(finish)); }
void RequestCenter::reqProductRebateWithCode(const QString& code, LTResponseBlock finish) { RC::send(kRebate, {code}, std::move(finish)); }
void RequestCenter::reqNewbieGift3(LTResponseBlock finish) { RC::send(kFlowPath, {}, std::move(finish)); }
void RequestCenter::reqTaskTitle(LTResponseBlock finish) { RC::send(kTaskTabs, {}, std::move(finish)); }
void RequestCenter::reqTaskListWithtaskType(const QVariant& taskType, LTResponseBlock finish) { RC::send(kTaskList, {taskType}, std::move(finish)); }

void RequestCenter::reqTaskRewardWithTaskId(const QVariant& taskId, qint64 receiveType, LTResponseBlock finish)
{
    RC::send(kTaskReward, {taskId, receiveType}, std::move(finish));
}

void RequestCenter::reqNewsWatchWithId(const QVariant& newsId, LTResponseBlock finish) { RC::send(kNewsWatch, {newsId}, std::move(finish)); }
void RequestCenter::reqWaitMainInfo(LTResponseBlock finish) { RC::send(kWaitIndex, {}, std::move(finish)); }

void RequestCenter::reqWaitRecordWithType(qint64 type, qint64 page, LTResponseBlock finish)
{
    RC::send(kWaitRecord, {type, page}, std::move(finish));
}

void RequestCenter::reqWaitRevice(LTResponseBlock finish) { RC::send(kWaitReceive, {}, std::move(finish)); }
void RequestCenter::reqWaitStartAlert(LTResponseBlock finish) { RC::send(kHomeFrame, {}, std::move(finish)); }
void RequestCenter::reqNoticeList(LTResponseBlock finish) { RC::send(kNoticeList, {}, std::move(finish)); }
void RequestCenter::reqTopBanner(LTResponseBlock finish) { RC::send(kProfileBanner, {}, std::move(finish)); }
