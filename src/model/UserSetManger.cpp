/*
 * Keeps chart line switches as per-user entries in the defaults store and turns them into menu
 * check states. Every stored read and write passes through usm_addUserId_key, which asks for the
 * user id at that moment, so a change of user selects other entries without any reload. The keys
 * ending in _Q form a second set with its own first-time marker, and neither set touches the
 * other. The two frist functions write the starting values, so they have to run for a user before
 * the menus are read if those lines are to show as on.
 */
#include "model/UserSetManger.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTModelFields.h"

namespace {

// These texts are the stored names, including the mix of "UDk_" and "UDK_". Changing one, even in
// case, leaves the values users have already saved under a name that is no longer read.
const QString kCrossLine = QStringLiteral("UDk_ShowCrossLine");
const QString kCrossLineType = QStringLiteral("UDk_ShowCrossLineType");
const QString kHoldLine = QStringLiteral("UDk_ShowHoldLine");
const QString kRemindLine = QStringLiteral("UDk_ShowRemindLine");
const QString kMainInd = QStringLiteral("UDk_ShowMainInd");
const QString kBarLine = QStringLiteral("UDK_ShowBarLine");
const QString kFirst = QStringLiteral("UDK_FirstSettingLines");
const QString kCrossLineType_Q = QStringLiteral("UDk_ShowCrossLineType_Q");
const QString kHoldLine_Q = QStringLiteral("UDk_ShowHoldLine_Q");
const QString kTPLine_Q = QStringLiteral("UDk_ShowTPLine_Q");
const QString kSLLine_Q = QStringLiteral("UDk_ShowSLLine_Q");
const QString kBarLine_Q = QStringLiteral("UDK_ShowBarLine_Q");
const QString kFirst_Q = QStringLiteral("UDK_FirstSettingLines_Q");

// Gives the number 1 or 0 and not a bool, so the menu maps hold one kind of value.
QVariant bit(bool on) { return qint64(on ? 1 : 0); }
bool flag(const QString& key) { return UserSetManger::usm_getAddUserIdFlag(key); }

// Three choices of a style, the stored one checked.
QVariantMap styleDict(const QString& key)
{
    // At most one entry is 1. A stored style outside 0 to 2 checks none of them.
    const qint64 style = UserSetManger::usm_getAddUserIdIdx(key);
    return {{QStringLiteral("0"), bit(style == 0)}, {QStringLiteral("1"), bit(style == 1)}, {QStringLiteral("2"), bit(style == 2)}};
}

} // namespace

QString UserSetManger::getCurUserId() { return LTUser::userId(); }

// The id follows the key with no separator: "UDk_ShowHoldLine" for user "42" becomes
// "UDk_ShowHoldLine42".
QString UserSetManger::usm_addUserId_key(const QString& key) { return key + getCurUserId(); }

void UserSetManger::usm_setAddUserId(const QString& key, bool flag)
{
    NSUserDefaults_LT::lt_setObj(flag, usm_addUserId_key(key));
}

bool UserSetManger::usm_getAddUserIdFlag(const QString& key)
{
    return LTModelValue::flag(NSUserDefaults_LT::lt_objFoKey(usm_addUserId_key(key)));
}

void UserSetManger::usm_setAddUserIdIdx(const QString& key, qint64 idx)
{
    NSUserDefaults_LT::lt_setObj(idx, usm_addUserId_key(key));
}

qint64 UserSetManger::usm_getAddUserIdIdx(const QString& key)
{
    return LTModelValue::int64(NSUserDefaults_LT::lt_objFoKey(usm_addUserId_key(key)));
}

// The id is already in this key and is added again on storing, so user "42" has
// "UDk_ShowBuyPrice_4242". Readers and writers must both pass this key through the per-user
// functions to meet at the same entry.
QString UserSetManger::buyPriceKey() { return QStringLiteral("UDk_ShowBuyPrice_") + getCurUserId(); }

void UserSetManger::fristSettingLines()
{
    // The marker makes this a one-time step for each user id. Without it, every call would switch
    // back on the lines the user had turned off.
    if (usm_getAddUserIdFlag(kFirst)) return;
    usm_setAddUserId(kFirst, true);
    usm_setAllFlag(true);
}

void UserSetManger::usm_setAllFlag(bool on)
{
    // The buy price is switched off whatever "on" says; only the four keys below follow it. The
    // bar line and the cross line style keep their stored values.
    usm_setAddUserId(buyPriceKey(), false);
    for (const QString& key : {kCrossLine, kHoldLine, kRemindLine, kMainInd}) usm_setAddUserId(key, on);
}

void UserSetManger::fristSettingLines_Q()
{
    if (usm_getAddUserIdFlag(kFirst_Q)) return;
    usm_setAddUserId(kFirst_Q, true);
    usm_setAllFlag_Q(true);
}

void UserSetManger::usm_setAllFlag_Q(bool on)
{
    // The style goes back to 0 for either value of "on", and kBarLine_Q is left as it was.
    usm_setAddUserIdIdx(kCrossLineType_Q, 0);
    for (const QString& key : {kHoldLine_Q, kTPLine_Q, kSLLine_Q}) usm_setAddUserId(key, on);
}

QVariantMap UserSetManger::getUSM_SetLineDict()
{
    // Items 0 to 2 have no switch behind them here and report 0. Item 6 comes from the shared
    // public data and not from the user's stored entries.
    return {{QStringLiteral("0"), bit(false)},           {QStringLiteral("1"), bit(false)},
            {QStringLiteral("2"), bit(false)},           {QStringLiteral("3"), bit(flag(kHoldLine))},
            {QStringLiteral("4"), bit(flag(kRemindLine))}, {QStringLiteral("5"), bit(flag(kMainInd))},
            {QStringLiteral("6"), bit(LTPublicData::sharedData().canShowDrawLine)}};
}

QVariantMap UserSetManger::getUSM_SetLineDict_newbie()
{
    // Item 0 hands on the stored number as it is, while the other three are reduced to 0 or 1.
    return {{QStringLiteral("0"), usm_getAddUserIdIdx(kCrossLine)}, {QStringLiteral("1"), bit(flag(kHoldLine))},
            {QStringLiteral("2"), bit(flag(kRemindLine))},           {QStringLiteral("3"), bit(flag(kMainInd))}};
}

QVariantMap UserSetManger::getUSM_SubLineDict0()
{
    // One stored flag drives both items, so exactly one of them is checked.
    const bool on = flag(buyPriceKey());
    return {{QStringLiteral("0"), bit(!on)}, {QStringLiteral("1"), bit(on)}};
}

QVariantMap UserSetManger::getUSM_SubLineDict1()
{
    const bool on = flag(kBarLine);
    return {{QStringLiteral("0"), bit(!on)}, {QStringLiteral("1"), bit(on)}};
}

QVariantMap UserSetManger::getUSM_SubLineDict2() { return styleDict(kCrossLineType); }

QVariantMap UserSetManger::getUSM_SetLineDict_Q()
{
    return {{QStringLiteral("0"), bit(false)},          {QStringLiteral("1"), bit(false)},
            {QStringLiteral("2"), bit(flag(kHoldLine_Q))}, {QStringLiteral("3"), bit(flag(kTPLine_Q))},
            {QStringLiteral("4"), bit(flag(kSLLine_Q))}};
}

QVariantMap UserSetManger::getUSM_SubLineDict0_Q()
{
    const bool on = flag(kBarLine_Q);
    return {{QStringLiteral("0"), bit(!on)}, {QStringLiteral("1"), bit(on)}};
}

QVariantMap UserSetManger::getUSM_SubLineDict1_Q() { return styleDict(kCrossLineType_Q); }
