// Reward credits, the welfare tabs, the questionnaire reminder and the prize-draw prompts.
#include "model/LTPublicData.h"

#include "foundation/Decimal.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Html.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/CheckInListMO.h"
#include "model/LTModelFields.h"
#include "model/LTUser.h"
#include "model/PlanPrizeMO.h"
#include "model/WebTabsMo.h"
#include "net/LTRequest.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "ui/PopupQueue.h"

#include <QDebug>
#include <QPointer>

namespace {

using NSDictionary_SafeObject::stringFoKey;

QString localized(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }
void post(const QString& name) { NotificationCenter::defaultCenter().post(name); }

bool isAbove0(const QString& amount)
{
    const Decimal d = Decimal::fromString(amount);
    return !d.isNaN() && d.compare(Decimal(0)).value_or(0) > 0;
}

QString ayUpdateKey() { return QStringLiteral("ayUpdate_%1").arg(LTUser::userId()); }
QString dreamNumShowedKey() { return QStringLiteral("UDK_ReceiveDreamNumShowed_%1").arg(LTUser::userId()); }
QString amountOr2(const QString& amount) { return amount.isEmpty() ? QStringLiteral("$2") : amount; }

const QString kLoginPrizePopup = QStringLiteral("loginPrize");

} // namespace

// ---------------------------------------------------------------- credits and sign-in

void LTPublicData::reqTaskUnReceiveCredit(std::function<void(const LTResponse&)> finish)
{
    // Not sent while the network is known to be down.
    if (LTRequest::isOffline()) return LTRequest::refuse(std::move(finish));
    // Credits asked for before the last login or logout belong to another session.
    const quint64 session = LTUser::sessionGeneration();
    RequestCenter::reqTaskUnReceiveCredit([this, session, finish = std::move(finish)](const LTResponse& r) {
        if (r.success() && session == LTUser::sessionGeneration()) configUnReceiveCredit(r.resDict());
        if (finish) finish(r);
    });
}

void LTPublicData::configUnReceiveCredit(const QVariantMap& d)
{
    cashSteerFlag = NSDictionary_SafeObject::boolFoKey(d, QStringLiteral("cashSteerFlag"));
    signRewradType = NSDictionary_SafeObject::integerFoKey(d, QStringLiteral("signRewradType"));
    showRedPoint_Sign = NSDictionary_SafeObject::integerFoKey(d, QStringLiteral("todaySign")) != 1;
    sign_curCredit = stringFoKey(d, QStringLiteral("signAmount"));
    post(NFCK_Sign_Update);
    task_curCredit = stringFoKey(d, QStringLiteral("taskAmount"));
    showRedPoint_Task = isAbove0(task_curCredit);
    post(NFCK_Task_Update);
    collectCard_curCredit = stringFoKey(d, QStringLiteral("collectCardAmount"));
    showRedPoint_collectCard = isAbove0(collectCard_curCredit);
    post(NFCK_CollectCard_Update);
}

void LTPublicData::clearTaskUnReceiveCredit()
{
    signRewradType = 0;
    showRedPoint_Sign = false;
    sign_curCredit = QStringLiteral("0");
    post(NFCK_Sign_Update);
    task_curCredit = QStringLiteral("0");
    showRedPoint_Task = false;
    post(NFCK_Task_Update);
    collectCard_curCredit = QStringLiteral("0");
    showRedPoint_collectCard = false;
    post(NFCK_CollectCard_Update);
}

void LTPublicData::reqSignSelect(std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqSignSelect([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) checkInListMO = CheckInListMO::objWithDict(r.resDict());
        if (finish) finish(r);
    });
}

void LTPublicData::reqLoginAfterPop()
{
    RequestCenter::reqLoginAfterPop([this](const LTResponse& r) {
        if (r.success()) configDreamNumPop(r.resDict());
    });
}

// ---------------------------------------------------------------- welfare

void LTPublicData::updateWelfareTitleList(const QList<std::shared_ptr<WebTabsMo>>& list)
{
    if (welfareTitleList.isEmpty()) {
        welfareTitleList.append(list);
        return;
    }
    for (const auto& tab : list) {
        if (!tab) continue;
        for (auto& existing : welfareTitleList) {
            if (existing && existing->jumpLink == tab->jumpLink) {
                existing = tab;
                break;
            }
        }
    }
}

QString LTPublicData::locIsNoWelfareKey() { return QStringLiteral("locIsNoWelfareKey_%1").arg(LTUser::userId()); }

bool LTPublicData::locIsNoWelfare()
{
    return NSUserDefaults_LT::lt_objFoKey(locIsNoWelfareKey()).toString() == u"1";
}

namespace {
QString useRebateKey() { return QStringLiteral("todayUseRebateArr_%1").arg(LTUser::userId()); }
} // namespace

bool LTPublicData::todayUseRebateArr()
{
    if (!LTUser::hasLogin()) return true;
    return NSUserDefaults_LT::lt_stringFoKey(useRebateKey()) == NSDate_LT::todayYMD();
}

void LTPublicData::saveUseRebateArrDay()
{
    if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(NSDate_LT::todayYMD(), useRebateKey());
}

void LTPublicData::saveIsNoWelfareFlag(const QString& flag)
{
    if (!flag.isEmpty()) NSUserDefaults_LT::lt_setObj(flag, locIsNoWelfareKey());
    isNoWelfare = locIsNoWelfare();
    post(NFCK_NoWelfareRefresh);
}

// ---------------------------------------------------------------- questionnaire reminder

void LTPublicData::startAYUpdate()
{
    if (!LTUser::hasLogin()) return;
    RequestCenter::reqAYUpdate([this](const LTResponse& r) {
        if (!r.success()) return;
        const QVariantMap& d = r.resDict();
        const double delaySec = NSDictionary_SafeObject::doubleFoKey(d, QStringLiteral("delaySec"));
        if (!NSDictionary_SafeObject::boolFoKey(d, QStringLiteral("ifShowAyUpdate"))) {
            stopAYUpdate(delaySec);
            return;
        }
        const QString url = stringFoKey(d, QStringLiteral("url"));
        if (canShowAYUpdate()) ayUpdateLocalPush(url, delaySec);
    });
}

void LTPublicData::stopAYUpdate(double delaySec)
{
    Scheduler::shared().cancel(m_ayUpdateCall);
    m_ayUpdateCall = Scheduler::shared().after(this, delaySec + 1, [this] {
        m_ayUpdateCall = 0;
        startAYUpdate();
    });
}

bool LTPublicData::canShowAYUpdate() const
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(ayUpdateKey());
    if (!stored.isValid() || stored.isNull()) return true;
    return NSDate_LT::curMS() > LTModelValue::real(stored);
}

void LTPublicData::ayUpdateLocalPush(const QString& url, double delaySec)
{
    if (url.isEmpty()) return;
    NSUserDefaults_LT::lt_setObj(QString::number(qint64(NSDate_LT::curMS() + delaySec * 1000)), ayUpdateKey());
    const QString one = QStringLiteral("1");
    const QVariantMap inner{{QStringLiteral("accessUrl"), url}, {QStringLiteral("body"), localized("LSK_16_5")},
                            {QStringLiteral("title"), localized("LSK_16_4")}, {QStringLiteral("sendType"), one}};
    const QVariantMap notice{{QStringLiteral("accessUrl"), url}, {QStringLiteral("body"), localized("LSK_16_4")},
                             {QStringLiteral("title"), localized("LSK_16_5")}, {QStringLiteral("sendType"), one},
                             {QStringLiteral("data"), inner}};
    WindowCenter::AppDelegate_localPushNotice(notice);
    TrackManager::track(QStringLiteral("10_8_1"));
}

// ---------------------------------------------------------------- prize-draw prompts

namespace {

// Shows the pop-up of the login prize the hub holds and returns its window.
QWidget* showPrizePopup(LTPublicData& hub)
{
    const bool limit = hub.planPrizeMO->limitCountry;
    const bool over24 = hub.planPrizeMO->over24hour_fmt();
    QPointer<LTPublicData> weak(&hub);
    auto track = [](const char* id) { TrackManager::track(QLatin1String(id)); };

    if (limit && !over24) {
        const QString tag = QStringLiteral("tag_limit_country_ay");
        WindowCenter::DPNAlertView_alert(
            localized("LSK_15_18"), localized("LSK_15_19"), localized("LSK_15_20"),
            [weak, track] {
                if (!weak) return;
                weak->pushToAY(QStringLiteral("limit_country_ay"), true);
                weak->showDreamPlanBar();
                track("9_9_12");
                track("9_9_7");
            },
            [weak, track] {
                if (!weak) return;
                weak->show2AmountAlert(QStringLiteral("limit_country_retain_ay"));
                weak->showDreamPlanBar();
                track("9_9_8");
            },
            tag);
        hub.AYPreWin_StringTag = tag;
        return hub.windowWithStringTag(tag);
    } else if (limit && over24) {
        track("9_9_9");
        const QString amount = amountOr2(hub.planPrizeMO->ayAmount);
        const QString message = NSString_LTABStr::ABStrFromHtml(WQLanguage::localizedStr(QStringLiteral("LSK_15_21"), {amount})).string();
        const QString tag = QStringLiteral("tag_limit_country_24h_ay");
        WindowCenter::DPNAlertView_alert(
            localized("LSK_15_15"), message, localized("LSK_15_20"),
            [weak, track] {
                if (!weak) return;
                weak->pushToAY(QStringLiteral("limit_country_24h_ay"), false);
                weak->showDreamPlanBar();
                track("9_9_12");
                track("9_9_11");
            },
            [weak, track] {
                if (!weak) return;
                weak->showDreamPlanBar();
                track("9_9_10");
            },
            tag);
        hub.AYPreWin_StringTag = tag;
        return hub.windowWithStringTag(tag);
    } else if (!limit && over24) {
        track("9_9_4");
        track("9_9_6");
        WindowCenter::DPNAlertView_alert(
            localized("LSK_15_15"), localized("LSK_15_16"), localized("LSK_15_17"),
            [weak] {
                if (!weak) return;
                WindowCenter::DPNAlertView_shutWindow();
                weak->showNewComerGift();
                weak->showDreamPlanBar();
            },
            [weak, track] {
                if (!weak) return;
                weak->showNewComerGift();
                weak->showDreamPlanBar();
                track("9_9_5");
            });
        return hub.windowWithClass(QStringLiteral("DPNAlertView"));
    }
    WindowCenter::ReceiveDreamNumAlert_showWindow(
        hub.planPrizeMO,
        [weak] {
            if (weak) weak->showDreamPlanBar();
        },
        [weak] {
            if (!weak) return;
            weak->showNewComerGift();
            weak->showDreamPlanBar();
        });
    return hub.windowWithClass(QStringLiteral("ReceiveDreamNumAlert"));
}

} // namespace

void LTPublicData::configDreamNumPop(const QVariantMap& dict)
{
    const QVariantMap plan = NSDictionary_SafeObject::dictionaryFoKey(dict, QStringLiteral("planPrizeModel"));
    if (plan.isEmpty()) return;
    NSUserDefaults_LT::lt_setObj(true, dreamNumShowedKey());
    planPrizeMO = PlanPrizeMO::objWithDict(plan);
    // The prize takes its turn among the pop-ups that open by themselves at login; the plan shown is
    // the last one received when its turn comes.
    QPointer<LTPublicData> weak(this);
    PopupQueue::present(kLoginPrizePopup, [weak]() -> QWidget* { return weak && weak->planPrizeMO ? showPrizePopup(*weak) : nullptr; });
}

void LTPublicData::pushToAY(const QString& source, bool showAlert)
{
    if (showAlert) WindowCenter::showCompleteWeb(4, source);
    else WindowCenter::showCompleteWebSource(source);
}

void LTPublicData::show2AmountAlert(const QString& source)
{
    const QString amount = amountOr2(planPrizeMO ? planPrizeMO->ayAmount : QString());
    // It follows from closing the prize's notice, before any pop-up that waited behind that notice.
    QPointer<LTPublicData> weak(this);
    PopupQueue::present(QStringLiteral("loginPrizeRetention"), [weak, amount, source]() -> QWidget* {
        WindowCenter::OverImgAlert_alert(WQLanguage::localizedStr(QStringLiteral("LSK_15_22"), {amount}), localized("LSK_15_23"),
                                         localized("LSK_15_24"), QStringLiteral("alert_amount"), QStringLiteral("alert_amount_b"),
                                         [source] { WindowCenter::showCompleteWeb(4, source); }, nullptr);
        return weak ? weak->windowWithClass(QStringLiteral("OverImgAlert")) : nullptr;
    }, true);
}

void LTPublicData::showDreamPlanBar() { post(NFCK_ShowDreamPlanMask); }

void LTPublicData::showNewComerGift() { qDebug(" "); }
