#pragma once
#include "chart/drawing/DrawLineMo.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The user's drawings: one set per user, product and period under "drawKey_<user>_<code>_<period>"
// in the defaults store. Every change is written there at once with a dirty mark
// ("drawDirty_<key>", holding the product code) and uploaded by a coalesced queue: one upload in
// flight per key, started 1 s after its last change, the newest set sent once the running one ends,
// the mark cleared only when the newest change is stored and registered; failures retry after
// 5 s, 30 s and 2 min, then at the next change, login or start. Nothing is uploaded or downloaded
// while nobody is logged in, and a key that cannot name a file stays in the defaults store only.
// A set from the server replaces the local one only while the key is clean; a dirty key is
// uploaded instead.
class DrawLineManager final : public QObject {
    Q_OBJECT
public:
    static DrawLineManager& sharedData();
    // Tests only: forgets the queue (timers, uploads and downloads in flight are dropped).
    static void resetForTests();

    static QString drawKeyWithCode(const QString& code, const QString& klineType);
    static QString drawKey(const DrawLineMo& mo);
    static QString dirtyMarkKey(const QString& key);

    // The stored set of the key, or {"checksum": 0, "ver": 0} when none is stored.
    QVariantMap drawDataWithKey(const QString& key) const;
    // The drawing's set, its "goods" set from the drawing when known.
    QVariantMap drawData(const DrawLineMo* mo) const;
    // The stored drawings of the current user's product and period, in stored order.
    DrawLineMoList drawInfosForCode(const QString& code, const QString& klineType) const;

    void saveCurDraw(const DrawLineMo& mo);
    // Several drawings of one product and period in one write and one upload.
    void saveCurDraws(const DrawLineMoList& drawings);
    void backDrawInfoWithKey(const QString& key, const QString& code, const QString& klineType);
    void deleteDrawInfoWithKey(const QString& key, const QString& code, const QString& klineType, const QString& ID);
    void deleteDrawInfoWithKey(const QString& key, const QString& code);
    // Marks the key dirty and queues the upload of its stored set.
    void reqUpdateDrawData(const QString& key, const QString& code);

    // A set the server registered: an address ending in "json" is downloaded into
    // "<key>_download.json" and stored; any other text is the set's JSON itself. Either is stored
    // only when it is a well-formed set and the key is clean, and then NFCK_ReloadDrawLineInfos is posted.
    void saveReqDataForDrawKey(const QString& key, const QString& drawData);
    // Stores a JSON object's text under the key; false (nothing stored) for anything else.
    bool saveLocDrawDataWithKey(const QString& key, const QString& drawData);

    bool isDirty(const QString& key) const;
    bool isUploading(const QString& key) const;
    // Queues the dirty keys of the logged-in user (at start and login).
    void resumeUploads();

private:
    DrawLineManager();
    struct KeyState {
        QString code;
        quint64 changeSeq = 0;
        quint64 sentSeq = 0;
        bool inFlight = false;
        quint64 timer = 0;
        int failures = 0;
        quint64 downloadGeneration = 0;
    };

    void applyChange(const QString& key, const QString& code, QVariantMap set, const char* logPrefix);
    void writeSet(const QString& key, const QVariantMap& set);
    bool canSync(const QString& key) const;
    void schedule(const QString& key, double seconds);
    void startUpload(const QString& key);
    void uploadEnded(const QString& key, quint64 sentSeq, bool stored);
    void uploadSoon(const QString& key);
    void storeServerSet(const QString& key, const QString& json, const char* origin);
    void pauseUploads();

    QHash<QString, KeyState> m_states;
    quint64 m_epoch = 0;   // bumped by resetForTests: completions of an earlier epoch are dropped
};
