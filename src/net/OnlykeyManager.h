#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The client's one quote subscription: the comma-terminated quote keys the screens need now.
// Every "rtc" replaces the whole set on the server. Main thread only.
class OnlykeyManager final {
public:
    static OnlykeyManager& sharedData();

    // Each key followed by ","; sent as it stands.
    QString onlykeys;
    QStringList onlykeyList;

    // The quick-trading tab's keys (its visible rows, its product, its positions), comma-joined;
    // set by that tab. Empty when unset.
    static inline std::function<QString()> quickOnlykeysSource;
    // The products of open secondary windows (compare panes, product details), comma-joined keys
    // by window; each rebuild adds them, and a window removes its entry when it closes.
    static inline QHash<QString, QString> windowOnlykeys;

    // Adds one key by the rules of the set: only keys with "|", rewritten by the zero-spread
    // offer, each whole key once.
    void addOnlykey(const QString& key);
    void addOnlykeys(const QString& keys);
    bool containsOnlykey(QStringView key) const;

    void updateOnlykeys_Products();
    void updateOnlykeys_Quick();
    void addOnlykeys_Chart_Product();
    void addOnlykeys_Record_Product();
    void updateOnlykeys_Copy();

    // Adds the keys of a comma-joined text (or a list) and sends the whole set.
    static void insertRTC(const QString& keys);
    static void insertRTC(const QStringList& keys);
    // Adds the seven default keys, then rebuilds and sends.
    static void sendRTC_Def();
    // Rebuilds the subscription from its sources and sends it when it changed; an empty set is
    // never sent.
    static void sendRTC_UpdateOnlykeys();
    static void sendRTC(const QString& text);
    static QStringList onlykeysToArray(const QString& text);

    static const QString kDefaultKeys;

private:
    OnlykeyManager() = default;
};
