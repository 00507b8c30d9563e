#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The logged-in user, as class-level operations over defaults keys.
class LTUser final {
public:
    // The user id from the key "uuid", kept in memory once read; empty when nobody is logged in.
    static QString userId();
    static bool hasLogin();
    // Forgets the id kept in memory, so the next userId() reads the store again.
    static void resetCachedUserId();
    // Counts the changes of session (a login, a logout, another stored user): a reply whose request
    // was sent under another count belongs to an earlier session.
    static quint64 sessionGeneration();

    // ---- Trade token and start-up request
    // The session's trade token, kept in the secret store (never in the defaults store); "" when none.
    static QString tradeToken();
    // Stores the token; an empty one removes it.
    static void setTradeToken(const QString& token);
    // The quote feed's fallback token ("kKey") and the push channel's signing key ("kPushKey") of the
    // start-up reply, kept in the secret store like the trade token; "" when none. A value that an
    // earlier version left in the defaults store moves to the secret store at the first read.
    static QString quoteKey();
    static void setQuoteKey(const QString& key);
    static QString pushKey();
    static void setPushKey(const QString& key);
    // The secret-store items above, read once at start-up.
    static QStringList secretServices();
    // Sends "api/startup/init" to the API host chosen by the domain selection.
    static void reqStartup();
    static void reqStartupIsLogin();

    // ---- Session record
    // Writes "uuid" (the cached id is left alone until the next logout).
    static void setUserId(const QString& uuid);
    // Stores a login reply's payload: the user fields, the trade token (in the secret store), the
    // trade modes, the zero-spread offer, and tells the hub.
    static void saveUser(const QVariantMap& d);
    // The new trade mode: the stored "isTraditionModel" is "0".
    static bool isTraditionModel();
    // Ends the stored session; posts nothing (the callers post NFCK_Logout).
    static void logout();
    static void removeCanPubCopy();
    static void NIMLogout() {}
    // Stores the key and address of one transport config of the start-up reply.
    static void saveSocketWithConfig(const QVariantMap& config, bool isPushConfig);
    // Applies a start-up reply's payload: transports, page addresses, bucket; posts NFCK_StarUpRequestFinish.
    static void applyStartupReply(const QVariantMap& payload);
    static void reqVersionUpdate();
    static void NFCanShowAlert();
    static void NFAlertClickSure(const QString& code);
    // Page addresses; the static host's "commentsandsuggestions" when none is stored.
    static QString feedbackUrl();
    static QString profileUrl();
    static QString ossBucketNameValue();
    static QString homeProductListString();
    static QStringList homeProductListSimple();
    // May the user publish orders for copying ("kuserCanPubCopy_" + user id); false when logged out.
    static bool userCanPubCopy();
    static void setUserCanPubCopy(bool canPub);
    // The login name with its characters 4 to 7 as "****"; unchanged when shorter than 7 characters.
    static QString phoneNumMid4Star();
    static QString addShareParameters(const QString& url, const QString& af_c, const QString& channel, const QString& adset);

    // Looks the client's address up (the IP service) and keeps a non-empty country code under
    // "FBShareCountryCodeKey".
    static void reqIPApi();
    // True when the stored risk-country list ("kShowRiskCCKey") is empty or holds the stored code.
    static bool hasCountryCode();
    // Per-user values; logged out nothing is written and reads give 0 or "".
    static void setUserVipLv(int level);
    static int userVipLv();
    static void setUserVipLvDiscount(const QString& discount);
    static QString userVipLvDiscount();
    static void setUserGuaDanCount(int count);
    static int userGuaDanCount();
    // Keeps the start-up values of a reply (the socket's "k" in the secret store as the quote key),
    // then saveGameUrl, then posts "UDK_StartUpDataFinish".
    static void saveStartUpData(const QVariantMap& d);
    // "<game page>?userId=<id>" under "kGameUrl", for a trusted game page and a logged-in user.
    static void saveGameUrl();

    // Fixed answers: the client keeps no login token of its own (the trade token is the session).
    static void cacheImgs(const QStringList&) {}
    static void saveToken(const QString&) {}
    static void delToken() {}
    static void reqCheckIsBind() {}
    static bool isVip() { return false; }
    static bool locHasToken() { return false; }
    static QString token() { return QString(QLatin1String("")); }
    static bool tokenTimeOut() { return true; }
    static bool checkLoginAction() { return true; }

private:
    LTUser() = delete;
    static void beginSession();
};
