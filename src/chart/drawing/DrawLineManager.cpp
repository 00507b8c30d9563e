/*
 * Keeps each set of drawings in the defaults store and syncs it with the server. A change loads
 * the whole set, edits it through DrawPCMo, writes it back and marks its key dirty; a timer then
 * starts the upload, and uploadEnded clears the mark, retries or sends again. Server sets take the
 * opposite path through storeServerSet, which gives way to a dirty key. Both directions share the
 * per-key entries of m_states, whose counters tell a late completion from a current one. The set
 * must be written before its upload starts, because startUpload reads it back from the store.
 */
#include "chart/drawing/DrawLineManager.h"

#include "chart/drawing/DrawPCMo.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTModelFields.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"
#include "platform/DefaultsStore.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "shell/DrawFileUploader.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcDrawings, "qv.chart.drawing")

constexpr double kUploadDelay = 1.0;
// Indexed by the number of failures so far, so the array length is also the retry limit.
constexpr double kRetryDelays[] = {5.0, 30.0, 120.0};

DrawLineManager* g_shared = nullptr;

QString compactJson(const QVariantMap& set)
{
    return QString::fromUtf8(QJsonDocument::fromVariant(set).toJson(QJsonDocument::Compact));
}

// Without a "tools" entry, so a key never written reads as a set with no drawings.
QVariantMap startingSet() { return QVariantMap{{QStringLiteral("checksum"), 0}, {QStringLiteral("ver"), 0}}; }

// A "t" text of 12 or more characters is milliseconds: its last three digits go.
QString waveTimeText(const QVariant& t)
{
    QString text = LTModelValue::text(t);
    // "1700000000123" becomes "1700000000", while the ten-digit "1700000000" is kept, so both
    // forms come out in seconds.
    if (text.size() >= 12) text.chop(3);
    return text;
}

// Builds a record from one stored map and replaces unusable values with defaults: the theme's
// orange for a missing colour, 0.5 for a width that is zero, negative or absent.
DrawLineMoPtr recordFromDict(const QVariantMap& d, const QString& code, const QString& klineType)
{
    using namespace LTModelValue;
    auto mo = std::make_shared<DrawLineMo>(DrawLineMo::Stored{});
    const QString color = text(d.value(QStringLiteral("lineColor")));
    mo->lineColor = color.isEmpty() ? DayNightThemeManager::sharedData().Orange_Title()
                                    : NSColor_LT::colorFromHexAlphaString(color);
    const double width = real(d.value(QStringLiteral("lineWidth")));
    mo->lineWidth = width > 0 ? width : 0.5;
    // Clamped while still signed, since a negative number cast to uint would become huge: -1 gives
    // 0 and 7 gives 3.
    mo->lineType = uint(std::clamp<qint64>(int64(d.value(QStringLiteral("lineType"))), 0, 3));
    mo->drawType = uint(std::max<qint64>(int64(d.value(QStringLiteral("dt"))), 0));
    mo->isLock = flag(d.value(QStringLiteral("isLock")));
    // A reload shows every drawing again: the stored hidden flag is written but not read back.
    mo->isHide = false;
    mo->code = code;
    mo->klineType = klineType;
    mo->text = text(d.value(QStringLiteral("text")));
    if (mo->text.isNull()) mo->text = QString();
    mo->ID = text(d.value(QStringLiteral("ID")));

    QVariantList anchors;
    // Entries that are not maps are dropped first, so the first, last and count tests below see
    // usable anchors only.
    for (const QVariant& a : listValue(d.value(QStringLiteral("points"))))
        if (a.typeId() == QMetaType::QVariantMap) anchors.append(a);
    if (anchors.isEmpty()) return mo;
    if (mo->isNewDrawType()) {
        for (const QVariant& a : anchors) {
            // These types keep every anchor, with price and time as text, and leave the start,
            // middle and end fields alone.
            const QVariantMap m = a.toMap();
            mo->tpDatas.append(QVariantMap{{QStringLiteral("p"), text(m.value(QStringLiteral("p")))},
                                           {QStringLiteral("t"), waveTimeText(m.value(QStringLiteral("t")))}});
        }
        return mo;
    }
    // Times are taken as stored here; the millisecond digits are cut only in waveTimeText.
    auto timeOf = [](const QVariant& a) { return double(int64(a.toMap().value(QStringLiteral("t")))); };
    auto priceOf = [](const QVariant& a) { return real(a.toMap().value(QStringLiteral("p"))); };
    mo->startTime = timeOf(anchors.first());
    mo->startPrice = priceOf(anchors.first());
    mo->endTime = timeOf(anchors.last());
    mo->endPrice = priceOf(anchors.last());
    // The middle point is filled only for exactly three anchors. With a single anchor, first and
    // last are the same, so start equals end.
    if (anchors.size() == 3) {
        mo->midTime = timeOf(anchors[1]);
        mo->midPrice = priceOf(anchors[1]);
    }
    return mo;
}

} // namespace

DrawLineManager& DrawLineManager::sharedData()
{
    if (!g_shared) g_shared = new DrawLineManager();
    return *g_shared;
}

DrawLineManager::DrawLineManager()
{
    auto& nc = NotificationCenter::defaultCenter();
    // Logout cancels the timers but leaves the dirty marks, and from those marks the next login
    // rebuilds the queue.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { resumeUploads(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { pauseUploads(); });
}

void DrawLineManager::resetForTests()
{
    if (!g_shared) return;
    for (const KeyState& st : std::as_const(g_shared->m_states))
        if (st.timer) Scheduler::shared().cancel(st.timer);
    g_shared->m_states.clear();
    // Callbacks already under way compare their captured epoch with this one and return, so they
    // cannot put entries back into the cleared table.
    ++g_shared->m_epoch;
}

// ---------------------------------------------------------------- keys and reading

QString DrawLineManager::drawKeyWithCode(const QString& code, const QString& klineType)
{
    // User "u1", code "ABC" and period "1d" give "drawKey_u1_ABC_1d". The user id is read at call
    // time, so the same product has another key after a change of user.
    return QStringLiteral("drawKey_%1_%2_%3").arg(LTUser::userId(), code, klineType);
}

QString DrawLineManager::drawKey(const DrawLineMo& mo) { return drawKeyWithCode(mo.code, mo.klineType); }

QString DrawLineManager::dirtyMarkKey(const QString& key) { return QStringLiteral("drawDirty_") + key; }

QVariantMap DrawLineManager::drawDataWithKey(const QString& key) const
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(key);
    // A stored value of any other type counts as no set.
    return stored.typeId() == QMetaType::QVariantMap ? stored.toMap() : startingSet();
}

QVariantMap DrawLineManager::drawData(const DrawLineMo* mo) const
{
    // A null drawing gives an empty map, not the starting set.
    if (!mo) return {};
    QVariantMap set = drawDataWithKey(drawKey(*mo));
    // Changes the returned copy only; it reaches the store when a caller saves that set.
    if (mo->goods > 0) set.insert(QStringLiteral("goods"), mo->goods);
    return set;
}

DrawLineMoList DrawLineManager::drawInfosForCode(const QString& code, const QString& klineType) const
{
    const QVariantMap set = drawDataWithKey(drawKeyWithCode(code, klineType));
    // "tools" maps a period to its list, so the period is looked up again inside the set although
    // the key already names it.
    const QVariant list = LTModelValue::mapValue(set.value(QStringLiteral("tools"))).value(klineType);
    DrawLineMoList out;
    for (const QVariant& record : LTModelValue::listValue(list))
        if (record.typeId() == QMetaType::QVariantMap) out.append(recordFromDict(record.toMap(), code, klineType));
    return out;
}

// ---------------------------------------------------------------- changes

void DrawLineManager::saveCurDraw(const DrawLineMo& mo)
{
    auto pc = DrawPCMo::objWithDict(drawData(&mo));
    pc->configSubTool(mo);
    applyChange(drawKey(mo), mo.code, pc->toDict(), "DrawPCMo===");
}

void DrawLineManager::saveCurDraws(const DrawLineMoList& drawings)
{
    // One working set per key, loaded at its first drawing and shared by the later ones. Drawings
    // with keys A, B, A give two writes, and A's holds both changes.
    QHash<QString, std::shared_ptr<DrawPCMo>> sets;
    QHash<QString, QString> codes;
    // QHash has no fixed order, so this list keeps the writes in the order the keys first
    // appeared.
    QStringList order;
    for (const DrawLineMoPtr& mo : drawings) {
        if (!mo) continue;
        const QString key = drawKey(*mo);
        auto& pc = sets[key];
        if (!pc) {
            pc = DrawPCMo::objWithDict(drawData(mo.get()));
            codes.insert(key, mo->code);
            order.append(key);
        }
        pc->configSubTool(*mo);
    }
    for (const QString& key : order) applyChange(key, codes.value(key), sets.value(key)->toDict(), "DrawPCMo===");
}

void DrawLineManager::backDrawInfoWithKey(const QString& key, const QString& code, const QString& klineType)
{
    auto pc = DrawPCMo::objWithDict(drawDataWithKey(key));
    pc->backToolWithKlineType(klineType);
    applyChange(key, code, pc->toDict(), "back DrawPCMo===");
}

void DrawLineManager::deleteDrawInfoWithKey(const QString& key, const QString& code, const QString& klineType,
                                            const QString& ID)
{
    // A deletion takes the same route as a save, so it is marked dirty too and a server set cannot
    // overwrite it before it is uploaded.
    auto pc = DrawPCMo::objWithDict(drawDataWithKey(key));
    pc->deleteToolWithKlineType(klineType, ID);
    applyChange(key, code, pc->toDict(), "back DrawPCMo===");
}

void DrawLineManager::deleteDrawInfoWithKey(const QString& key, const QString& code)
{
    auto pc = DrawPCMo::objWithDict(drawDataWithKey(key));
    pc->deleteTool();
    applyChange(key, code, pc->toDict(), "delete DrawPCMo===");
}

void DrawLineManager::applyChange(const QString& key, const QString& code, QVariantMap set, const char* logPrefix)
{
    qCDebug(lcDrawings).noquote() << logPrefix << compactJson(set);
    writeSet(key, set);
    reqUpdateDrawData(key, code);
}

void DrawLineManager::writeSet(const QString& key, const QVariantMap& set) { NSUserDefaults_LT::lt_setObj(set, key); }

// ---------------------------------------------------------------- the upload queue

bool DrawLineManager::isDirty(const QString& key) const { return DefaultsStore::shared().contains(dirtyMarkKey(key)); }

// value() returns a default state for an unknown key, so asking adds no entry.
bool DrawLineManager::isUploading(const QString& key) const { return m_states.value(key).inFlight; }

bool DrawLineManager::canSync(const QString& key) const
{
    const QString uid = LTUser::userId();
    // The underscore after the id matters: without it, user "12" would also match the keys of user
    // "123".
    return LTUser::hasLogin() && !uid.isEmpty() && key.startsWith(QStringLiteral("drawKey_%1_").arg(uid))
           && DrawFileUploader::isUsableDrawKey(key);
}

void DrawLineManager::reqUpdateDrawData(const QString& key, const QString& code)
{
    // A key that cannot name a file keeps its set in the defaults store only.
    if (!DrawFileUploader::isUsableDrawKey(key)) return;
    // Marked before canSync is asked, so a change that cannot be sent now is still found by
    // resumeUploads when the user named in its key is logged in.
    NSUserDefaults_LT::lt_setObj(code, dirtyMarkKey(key));
    KeyState& st = m_states[key];
    st.code = code;
    // Lets uploadEnded see that the set changed after it was sent. Clearing the failures gives the
    // new change a full round of retries.
    ++st.changeSeq;
    st.failures = 0;
    if (canSync(key)) schedule(key, kUploadDelay);
}

void DrawLineManager::schedule(const QString& key, double seconds)
{
    KeyState& st = m_states[key];
    // Restarting the timer merges quick changes: edits at 0, 0.4 and 0.8 s lead to one upload at
    // about 1.8 s.
    if (st.timer) Scheduler::shared().cancel(st.timer);
    st.timer = Scheduler::shared().after(this, seconds, [this, key] {
        // Zero means no timer is pending, which uploadSoon and uploadEnded rely on. The entry is
        // looked up again because a QHash reference may not outlive later inserts.
        m_states[key].timer = 0;
        startUpload(key);
    });
}

void DrawLineManager::uploadSoon(const QString& key)
{
    if (!canSync(key) || !isDirty(key)) return;
    KeyState& st = m_states[key];
    // A running upload or a waiting timer will deal with the key already, so neither is disturbed.
    if (st.inFlight || st.timer) return;
    if (st.code.isEmpty()) st.code = NSUserDefaults_LT::lt_stringFoKey(dirtyMarkKey(key));
    st.failures = 0;
    startUpload(key);
}

void DrawLineManager::startUpload(const QString& key)
{
    // Asked again because the user may have logged out or changed while the timer ran.
    if (!canSync(key) || !isDirty(key)) return;
    KeyState& st = m_states[key];
    if (st.inFlight) return;   // the newest set follows when the running upload ends
    // A fresh entry has no product code; the dirty mark holds it.
    if (st.code.isEmpty()) st.code = NSUserDefaults_LT::lt_stringFoKey(dirtyMarkKey(key));
    st.inFlight = true;
    st.sentSeq = st.changeSeq;
    // Captured by value, so the completion knows which change it carried even if changeSeq has
    // moved on.
    const quint64 sent = st.sentSeq;
    const quint64 epoch = m_epoch;
    const QString json = QString::fromUtf8(QJsonDocument::fromVariant(drawDataWithKey(key)).toJson(QJsonDocument::Compact));
    DrawFileUploader::sharedInstance().upLoadOSS_DrawLineJson(key, st.code, json, [this, key, sent, epoch](bool stored) {
        if (epoch != m_epoch) return;
        uploadEnded(key, sent, stored);
    });
}

void DrawLineManager::uploadEnded(const QString& key, quint64 sentSeq, bool stored)
{
    KeyState& st = m_states[key];
    // Must come before the startUpload call below, which returns at once while inFlight is set.
    st.inFlight = false;
    // If change 3 was sent and change 4 has been made since, even a success leaves the mark in
    // place, because the server lacks change 4.
    if (sentSeq != st.changeSeq) {
        // Changed meanwhile: the newest set goes now unless its own delay is still running.
        if (!st.timer) startUpload(key);
        return;
    }
    if (stored) {
        st.failures = 0;
        NSUserDefaults_LT::lt_removeObjFoKey(dirtyMarkKey(key));
        qCDebug(lcDrawings) << "upload draw success";
        return;
    }
    qCWarning(lcDrawings) << "drawing upload failed; the set stays marked for upload";
    // The first failure uses index 0 and waits 5 s, the third waits 120 s, and a fourth sets no
    // timer. The key then stays dirty until something else queues it.
    if (st.failures < int(std::size(kRetryDelays)) && canSync(key)) schedule(key, kRetryDelays[st.failures++]);
}

void DrawLineManager::resumeUploads()
{
    if (!LTUser::hasLogin() || LTUser::userId().isEmpty()) return;
    const QString prefix = dirtyMarkKey(QStringLiteral("drawKey_%1_").arg(LTUser::userId()));
    for (const QString& mark : DefaultsStore::shared().keys()) {
        if (!mark.startsWith(prefix)) continue;
        // Cuts off the mark's prefix: "drawDirty_drawKey_u1_ABC_1d" gives "drawKey_u1_ABC_1d".
        const QString key = mark.mid(dirtyMarkKey(QString()).size());
        KeyState& st = m_states[key];
        st.code = NSUserDefaults_LT::lt_stringFoKey(mark);
        st.failures = 0;
        // An upload begun before the logout may still be running; its own completion decides what
        // follows.
        if (!st.inFlight && !st.timer) schedule(key, kUploadDelay);
    }
}

void DrawLineManager::pauseUploads()
{
    // Uploads in flight are not stopped. If one fails after logout, canSync is false and no retry
    // is set.
    for (KeyState& st : m_states) {
        if (st.timer) Scheduler::shared().cancel(st.timer);
        st.timer = 0;
    }
}

// ---------------------------------------------------------------- sets from the server

void DrawLineManager::saveReqDataForDrawKey(const QString& key, const QString& drawData)
{
    if (key.isEmpty() || drawData.isEmpty()) return;
    if (!DrawFileUploader::isUsableDrawKey(key)) {
        qCWarning(lcDrawings) << "drawing set from the server refused: its key cannot name a file";
        return;
    }
    if (!LTUser::hasLogin()) return;
    // Raised before the dirty test, so any newer server message, even one not stored, makes an
    // older download for this key void.
    const quint64 generation = ++m_states[key].downloadGeneration;
    if (isDirty(key)) {
        uploadSoon(key);
        return;
    }
    // The text of a JSON object ends in a brace, so it cannot be mistaken for an address.
    if (!drawData.endsWith(QStringLiteral("json"))) {
        storeServerSet(key, drawData, "reply");
        return;
    }
    const QString path = DrawFileUploader::oss_dirName() + QStringLiteral("/%1_download.json").arg(key);
    // Removes the file of an earlier download so that it cannot be read as the result of this one.
    QFile::remove(path);
    const quint64 session = LTUser::sessionGeneration();
    const quint64 epoch = m_epoch;
    RequestCenter::download(drawData, path, [this, key, path, generation, session, epoch](const LTDownloadResult& r) {
        // Drops the result after a test reset, a newer server message or a change of session. A
        // missing entry reads as generation 0, which never matches, since captured generations
        // start at 1.
        if (epoch != m_epoch || m_states.value(key).downloadGeneration != generation
            || session != LTUser::sessionGeneration())
            return;
        if (r.fileURL.isEmpty() || r.statusCode < 200 || r.statusCode > 299) {
            qCWarning(lcDrawings) << "drawing download failed, status" << r.statusCode << "error" << r.errorCode;
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return;
        storeServerSet(key, QString::fromUtf8(file.readAll()), "download");
    });
}

// Tests the mark again although saveReqDataForDrawKey did so, because the user may have drawn
// while the download ran.
void DrawLineManager::storeServerSet(const QString& key, const QString& json, const char* origin)
{
    // A change not yet uploaded wins over the server's copy: it is uploaded instead.
    if (isDirty(key)) {
        uploadSoon(key);
        return;
    }
    if (!saveLocDrawDataWithKey(key, json)) {
        qCWarning(lcDrawings) << "drawing set from the" << origin << "is not a drawing set; the local one stays";
        return;
    }
    // Posted after the write, so observers that reload find the new set.
    NotificationCenter::defaultCenter().post(NFCK_ReloadDrawLineInfos);
}

bool DrawLineManager::saveLocDrawDataWithKey(const QString& key, const QString& drawData)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(drawData.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QVariant set = doc.toVariant();
    if (!DrawPCMo::isWellFormedSet(set)) return false;
    // Goes straight to writeSet instead of applyChange, so a set from the server is not marked
    // dirty and sent back.
    writeSet(key, set.toMap());
    return true;
}
