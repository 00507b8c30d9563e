// Price alerts and their settings, unread counts, calling codes, translations and AI list picks.
#include "model/LTPublicData.h"

#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr_Crypto.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/AreaMo.h"
#include "model/MAlertSetMO.h"
#include "model/MsgUnReadMO.h"
#include "model/RemindMO.h"
#include "net/LTRequest.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>

namespace {

constexpr qsizetype kTransCacheLimit = 2000;

void callBack(const std::function<void(const LTResponse&)>& finish, const LTResponse& r)
{
    if (finish) finish(r);
}

// The server's message over the main window; silent for the offline and refused codes.
void showFailureTip(const LTResponse& r)
{
    QWidget* view = LTPublicData::contentViewOf(LTPublicData::sharedData().keyWindow);
    if (view && !LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(view, r.message());
}

QString withoutLineBreaks(const QString& text)
{
    QString out = text;
    out.remove(u'\n');
    out.remove(u'\r');
    return out;
}

} // namespace

void LTPublicData::reqRemindRecords(std::function<void(const LTResponse&)> finish)
{
    // An older reply arriving after a newer request (or a login or logout) would bring back alerts
    // deleted since: only the reply of the newest request is applied.
    static quint64 remindListGeneration = 0;
    static bool watchingSession = false;
    if (!watchingSession) {
        watchingSession = true;
        for (const QString& name : {NFCK_Login, NFCK_Register, NFCK_Logout})
            NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification&) {
                ++remindListGeneration;
                reqingRemindRecords = false;
            });
    }
    reqingRemindRecords = true;
    const quint64 generation = ++remindListGeneration;
    RequestCenter::reqRemindRecords(1, 100, QString(), QString(), 0, [this, generation, finish = std::move(finish)](const LTResponse& r) {
        if (generation == remindListGeneration) {
            reqingRemindRecords = false;
            if (r.success()) configList(LTModelValue::mapValue(r.data()));
            else showFailureTip(r);
        }
        callBack(finish, r);
    });
}

void LTPublicData::configList(const QVariantMap& dict)
{
    reminds = RemindMO::objsWithList(NSDictionary_SafeObject::arrayFoKey(dict, QStringLiteral("list")));
    remindNums.clear();
    for (const auto& r : reminds)
        if (r) remindNums[r->productCode] += 1;
    NotificationCenter::defaultCenter().post(NFCK_LoadRemindListSuccess);
}

void LTPublicData::reqRemindSetList(std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqRemindSetList([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) configRemindSets(r.resArr());
        else showFailureTip(r);
        callBack(finish, r);
    });
}

void LTPublicData::configRemindSets(const QVariantList& list)
{
    remindSets = MAlertSetMO::objsWithList(list);
    canSetRemindSets.clear();
    QString codes;
    for (const auto& mo : remindSets) {
        if (!mo) continue;
        remindSetDicts.insert(mo->code, mo);
        if (mo->status == 0) {
            canSetRemindSets.append(mo);
            codes += MAlertSetMO::keyFromCode(mo->code);
        }
    }
    canSetRemindCodes = codes;
}

void LTPublicData::deleteRemind(const QString& pid, std::function<void(const LTResponse&)> block)
{
    if (reqingDeleteRemind) return LTRequest::refuse(std::move(block));
    reqingDeleteRemind = true;
    RequestCenter::reqRemindDelete(pid, [this, pid, block = std::move(block)](const LTResponse& r) {
        reqingDeleteRemind = false;
        auto& nc = NotificationCenter::defaultCenter();
        // A delete the server refused is not announced as done; the list reload shows what is left.
        if (r.success()) {
            nc.post(NFCK_DeleteRemindSuccessToWindow, pid);
            nc.post(NFCK_DeleteRemindSuccess, pid);
        }
        nc.post(NFCK_ReloadRemindList);
        callBack(block, r);
    });
}

void LTPublicData::deleteAllRemind(const QVariant& pids, std::function<void(const LTResponse&)> block)
{
    if (reqingDeleteAllRemind) return LTRequest::refuse(std::move(block));
    reqingDeleteAllRemind = true;
    RequestCenter::reqRemindDeleteAll(pids, [this, pids, block = std::move(block)](const LTResponse& r) {
        reqingDeleteAllRemind = false;
        auto& nc = NotificationCenter::defaultCenter();
        if (r.success()) {
            nc.post(NFCK_DeleteAllRemindSuccess, pids);
            nc.post(NFCK_DeleteAllRemindSuccessToWindow, pids);
        }
        nc.post(NFCK_ReloadRemindList);
        callBack(block, r);
    });
}

void LTPublicData::reqMsgUnRead(std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqMsgUnread([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) msgUnReadMO = MsgUnReadMO::objWithDict(r.resDict());
        callBack(finish, r);
    });
}

void LTPublicData::reqLoginAreaList(std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqLoginCountryCodeSelect([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) areaList = AreaMo::objsWithList(r.resArr());
        callBack(finish, r);
    });
}

// ---------------------------------------------------------------- translations

void LTPublicData::transStr(const QString& text)
{
    curTransStr = text;
    transWithToken(text);
}

void LTPublicData::transWithToken(const QString& text)
{
    qDebug("transWithToken ****** ");
    RequestCenter::reqTranslationWithStr(text, [this, text](const LTResponse& r) {
        QString translation;
        if (r.success()) {
            translation = NSDictionary_SafeObject::stringFoKey(r.resDict(), QStringLiteral("translatedText"));
            translation.replace(QStringLiteral("$ "), QStringLiteral("$"));
            translation.replace(QStringLiteral(" $"), QStringLiteral("$"));
            translation.replace(QStringLiteral("# "), QStringLiteral("#"));
            translation.replace(QStringLiteral(" #"), QStringLiteral("#"));
            translation.replace(QStringLiteral("＃"), QStringLiteral("#"));
        } else {
            translation = transValue(text);
            if (translation.isEmpty()) translation = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_9_34"));
        }
        transCacheWithStr(translation, text);
    });
}

QString LTPublicData::transKey(const QString& text)
{
    return QStringLiteral("%1_%2").arg(NSString_LTABStr::md5(withoutLineBreaks(text)), WQLanguage::curLanguage());
}

QString LTPublicData::transValue(const QString& text) const { return transCache.value(transKey(text)); }

void LTPublicData::transCacheWithStr(const QString& translation, const QString& source)
{
    if (!translation.isEmpty() && !source.isEmpty()) {
        if (transCache.size() > kTransCacheLimit) {
            const QStringList keys = transCache.keys();
            for (int i = 0; i < 10 && i < keys.size(); ++i)
                if (!keys.at(i).isEmpty()) transCache.remove(keys.at(i));
        }
        transCache.insert(transKey(source), translation);
    }
    NotificationCenter::defaultCenter().post(NFCK_TransFinshReload, withoutLineBreaks(source));
    qDebug("NFCK_TransFinshReload");
}

void LTPublicData::setCode(const QString& code, qint64 aiType)
{
    if (code.isEmpty()) return;
    AITypCodeDict.insert(QStringLiteral("AITyp%1").arg(aiType), code);
}

QString LTPublicData::getCodeWithAIType(qint64 aiType) const
{
    return AITypCodeDict.value(QStringLiteral("AITyp%1").arg(aiType));
}
