/*
 * Keeps the per-user trading switches in the defaults store and runs the one-click notices that
 * precede a trading action. An action first calls a checkShowAlert gate; if the notice was not yet
 * shown, the gate marks it as shown, opens it and returns false, and the notice's callbacks store
 * the answer. Two sets of accessors read the same confirmation key from opposite sides, one
 * looking for "1" and the other for "0", so with nothing stored both report false. Rise colour and
 * profit kind are stored by DisplaySettings and only passed on here.
 */
#include "settings/SettingWindow.h"

#include "settings/SettingConfirmView.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/DefaultsStore.h"
#include "platform/DisplaySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QWidget>

namespace {
QString userId() { return LTUser::userId(); }

// "1" stored as a non-empty text.
bool storedOne(const QString& key)
{
    // A key that was never written gives false, the same result as a stored "0".
    const QVariant v = NSUserDefaults_LT::lt_objFoKey(key);
    return NSString_LTABStr::lt_notemptyString(v) && v.toString() == u"1";
}

// The one-click readers compare the stored object with "0".
bool storedZero(const QString& key)
{
    const QVariant v = DefaultsStore::shared().value(key);
    // Only a text counts: a missing value or a number 0 gives false, so one-click is on only after
    // "0" has been stored explicitly. This is therefore not the plain opposite of storedOne.
    return v.isValid() && !v.isNull() && v.typeId() == QMetaType::QString && v.toString() == u"0";
}

void storeFlag(const QString& key, bool on) { DefaultsStore::shared().setValueAndFlush(key, on); }
bool storedFlag(const QString& key) { return DefaultsStore::shared().value(key).toBool(); }

int normalEntryMode() { return LTPublicData::sharedData().isNewTradeMode ? 2 : 0; }

void showTipOnMainWindow(const QString& key)
{
    // Without a main window the tip is dropped, and the caller's remaining steps still run.
    if (QWidget* w = LTPublicData::sharedData().keyWindow) NSView_SaveImg::lt_showTips(w, WQLanguage::ltLocalizedStr(key));
}

// The normal entry's answer: the switch, the settings window's notice, a tip and the server record.
void answerNormalEntry(bool on)
{
    // Stored before the notification goes out, so a listener that reads yjjy_jd() finds the new
    // answer.
    SettingWindow::setYjjy_jd(on);
    NotificationCenter::defaultCenter().post(NFCK_SetYjjy_jd, QVariant(on));
    showTipOnMainWindow(on ? QStringLiteral("LSK_3_219") : QStringLiteral("LSK_3_220"));
    SettingWindow::reqSetYJJY(on, normalEntryMode());
}
} // namespace

QString SettingWindow::redUpKey() { return DisplaySettings::redUpKey(); }
bool SettingWindow::redUpValue() { return DisplaySettings::redUpValue(); }
void SettingWindow::setRedUpValue(bool redUp) { DisplaySettings::setRedUpValue(redUp); }

QString SettingWindow::norDealConfirmKey() { return QStringLiteral("norDealConfirmKey_") + userId(); }
void SettingWindow::setNorDealConfirmValue(bool confirm)
{
    NSUserDefaults_LT::lt_setObj(confirm ? QStringLiteral("1") : QStringLiteral("0"), norDealConfirmKey());
}
bool SettingWindow::norDealConfirmSwitch() { return storedOne(norDealConfirmKey()); }
void SettingWindow::setYjjy_jd(bool on)
{
    // The key speaks of confirmation, so the value is inverted: on = true stores "0", after which
    // yjjy_jd() is true and norDealConfirmSwitch() is false.
    DefaultsStore::shared().setValueAndFlush(norDealConfirmKey(), on ? QStringLiteral("0") : QStringLiteral("1"));
}
bool SettingWindow::yjjy_jd() { return storedZero(norDealConfirmKey()); }

QString SettingWindow::quickDealConfirmKey() { return QStringLiteral("quickDealConfirmKey_") + userId(); }
void SettingWindow::setQuickDealConfirmValue(bool confirm)
{
    NSUserDefaults_LT::lt_setObj(confirm ? QStringLiteral("1") : QStringLiteral("0"), quickDealConfirmKey());
}
bool SettingWindow::quickDealConfirmSwitch() { return storedOne(quickDealConfirmKey()); }
void SettingWindow::setYjjy_kj(bool on)
{
    DefaultsStore::shared().setValueAndFlush(quickDealConfirmKey(), on ? QStringLiteral("0") : QStringLiteral("1"));
}
bool SettingWindow::yjjy_kj() { return storedZero(quickDealConfirmKey()); }

QString SettingWindow::Key_Showed_YJJY_JD()
{
    // The trade mode is part of this key but not of norDealConfirmKey. User 42 has
    // "Key_Showed_YJJY_JD_0_42" and "Key_Showed_YJJY_JD_1_42", so the notice can appear once in
    // either mode, and the later answer overwrites the single switch both modes share.
    return QStringLiteral("Key_Showed_YJJY_JD_%1_%2")
        .arg(LTPublicData::sharedData().isNewTradeMode ? 1 : 0)
        .arg(userId());
}
bool SettingWindow::showed_yjjy_jd() { return storedFlag(Key_Showed_YJJY_JD()); }
void SettingWindow::setShowed_yjjy_jd(bool showed) { storeFlag(Key_Showed_YJJY_JD(), showed); }
QString SettingWindow::Key_Showed_YJJY_KJ() { return QStringLiteral("Key_Showed_YJJY_KJ_") + userId(); }
bool SettingWindow::showed_yjjy_kj() { return storedFlag(Key_Showed_YJJY_KJ()); }
void SettingWindow::setShowed_yjjy_kj(bool showed) { storeFlag(Key_Showed_YJJY_KJ(), showed); }

// After a false return the callbacks store the answer but do not resume the caller's action, so it
// has to be started again.
bool SettingWindow::checkShowAlert_jd()
{
    if (showed_yjjy_jd()) return true;
    setShowed_yjjy_jd(true);
    const bool newMode = LTPublicData::sharedData().isNewTradeMode;
    TrackManager::track(QStringLiteral("1_57_1"));
    showConfirmView(
        newMode ? 2 : 0,
        [] {
            TrackManager::track(QStringLiteral("1_57_3"));
            answerNormalEntry(true);
        },
        [] {
            TrackManager::track(QStringLiteral("1_57_4"));
            answerNormalEntry(false);
        },
        [] {
            // Closing gives the same answer as cancelling, one-click off, and differs only in the
            // tracked code.
            TrackManager::track(QStringLiteral("1_57_2"));
            answerNormalEntry(false);
        });
    return false;
}

bool SettingWindow::checkShowAlert_kj()
{
    if (showed_yjjy_kj()) return true;
    setShowed_yjjy_kj(true);
    // Until the user answers, quick orders ask first: a notice closed or cancelled must not leave
    // them going out unconfirmed. Only the notice's confirm turns one-click on.
    if (!NSString_LTABStr::lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(quickDealConfirmKey()))) setQuickDealConfirmValue(true);
    // Cancel and close have nothing to do, because confirmation was stored above if no value
    // existed; a value stored earlier is kept.
    showConfirmView(
        1,
        [] {
            setYjjy_kj(true);
            showTipOnMainWindow(QStringLiteral("LSK_3_219"));
        },
        [] {}, [] {});
    return false;
}

QString SettingWindow::PLKey() { return DisplaySettings::PLKey(); }
bool SettingWindow::isNetValue() { return DisplaySettings::isNetValue(); }
void SettingWindow::setIsNetValue(bool isNet)
{
    // Both the shared flag and the stored value change before the post, so listeners find the new
    // choice in either place.
    LTPublicData::sharedData().isNet = isNet;
    DisplaySettings::setIsNetValue(isNet);
    NotificationCenter::defaultCenter().post(NFCK_UpdatePLValue);
}

void SettingWindow::reqSetYJJY(bool open, int mode) { RequestCenter::reqSetYJJY(open, mode, [](const LTResponse&) {}); }

void SettingWindow::showConfirmView(int type, Action confirm, Action cancel, Action close)
{
    WindowCenter::recordOpen(QStringLiteral("SettingConfirmView"), {{QStringLiteral("type"), type}});
    // alertTitle takes cancel before confirm, the reverse of this method's order. The three
    // actions have one type, so swapping them would still compile and turn a refusal into consent.
    SettingConfirmView::alertTitle(uint(type), std::move(cancel), std::move(confirm), std::move(close));
}
