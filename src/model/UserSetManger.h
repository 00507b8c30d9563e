#pragma once
#include <QString>
#include <QVariantMap>

// Which auxiliary lines the charts draw, kept per user (the base key followed by the user id; the
// logged-out state has its own set) and switched on the first time a user is seen.
class UserSetManger final {
public:
    static QString getCurUserId();
    static QString usm_addUserId_key(const QString& key);
    static void usm_setAddUserId(const QString& key, bool flag);
    static bool usm_getAddUserIdFlag(const QString& key);
    static void usm_setAddUserIdIdx(const QString& key, qint64 idx);
    static qint64 usm_getAddUserIdIdx(const QString& key);

    static void fristSettingLines();
    static void usm_setAllFlag(bool flag);
    static void fristSettingLines_Q();
    static void usm_setAllFlag_Q(bool flag);

    // Check states of the show-lines menus, keyed by the item index as text; values 0 or 1.
    static QVariantMap getUSM_SetLineDict();
    static QVariantMap getUSM_SetLineDict_newbie();
    static QVariantMap getUSM_SubLineDict0();
    static QVariantMap getUSM_SubLineDict1();
    static QVariantMap getUSM_SubLineDict2();
    static QVariantMap getUSM_SetLineDict_Q();
    static QVariantMap getUSM_SubLineDict0_Q();
    static QVariantMap getUSM_SubLineDict1_Q();
    static qint64 lt_NormalToNewbie(qint64 idx) { return idx - 1; }
    static qint64 lt_NewbieToNormal(qint64 idx) { return idx + 1; }

    // The buy-price key with the user id filled in (the per-user rule appends it once more).
    static QString buyPriceKey();

private:
    UserSetManger() = delete;
};
