/*
 * Takes a drawing set through three steps: a local JSON file, an object in the store, and an
 * address registered with the server. upLoadOSS_DrawLineJson() writes the file and hands its bytes
 * to upLoadOSS_Json(), whose reply handler calls reqUpLoadDrawUrlWithKey(). A step starts only
 * when the one before it succeeded, and the completion block travels down the chain to the step
 * that ends it. The overloads without a block pass an empty one. Until setupOSSClient() has run,
 * an upload stops after the local file and reports failure.
 */
#include "shell/DrawFileUploader.h"

#include "net/RequestCenter.h"
#include "platform/AppPaths.h"
#include "platform/DeploySettings.h"
#include "platform/Scheduler.h"
#include "shell/OSSClient.h"
#include "shell/OSSCredentialProvider.h"
#include "model/LTUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

Q_LOGGING_CATEGORY(lcDraw, "qv.shell.draw")

QString setting(const char* key) { return DeploySettings::shared().string(QLatin1String(key)); }

} // namespace

// Created on first use and not deleted here, so its destructor does not run among the static
// objects torn down at exit.
DrawFileUploader& DrawFileUploader::sharedInstance()
{
    static DrawFileUploader* instance = new DrawFileUploader();
    return *instance;
}

DrawFileUploader::DrawFileUploader(QObject* parent) : QObject(parent) {}

void DrawFileUploader::setupOSSClient()
{
    // deleteLater() keeps the old pair alive until control is back in the event loop, so a call
    // still running inside them can finish.
    if (m_client) {
        m_client->credentialProvider()->deleteLater();
        m_client->deleteLater();
    }
    const OSSClient::Configuration configuration;
    auto* provider = new OSSCredentialProvider(setting("stsTokenUrl"), configuration.timeoutIntervalForRequest, this);
    m_client = new OSSClient(setting("objectStoreEndpoint"), setting("objectStoreRegion"), provider, configuration, this);
}

QString DrawFileUploader::oss_dirName()
{
    const QString dir = AppPaths::documentsDir() + QStringLiteral("/Qorvex_OSS");
    if (!QFileInfo::exists(dir)) QDir().mkpath(dir);
    return dir;
}

bool DrawFileUploader::isUsableDrawKey(const QString& drawKey)
{
    // \A and \z tie the pattern to the whole text, where a closing $ would let a trailing newline
    // through. "abc_1.v2" passes; "a/b" and an empty key do not. "." and ".." consist of allowed
    // characters and therefore need their own test.
    static const QRegularExpression allowed(QStringLiteral("\\A[A-Za-z0-9_.\\-]+\\z"));
    return drawKey != u"." && drawKey != u".." && allowed.match(drawKey).hasMatch();
}

QString DrawFileUploader::drawLineJsonPathWithDrawKey(const QString& drawKey)
{
    if (!isUsableDrawKey(drawKey)) return QString();
    return oss_dirName() + QStringLiteral("/%1.json").arg(drawKey);
}

void DrawFileUploader::upLoadOSS_DrawLineJson(const QString& drawKey, const QString& code, const QString& drawData)
{
    upLoadOSS_DrawLineJson(drawKey, code, drawData, UploadBlock());
}

void DrawFileUploader::upLoadOSS_DrawLineJson(const QString& drawKey, const QString& code, const QString& drawData,
                                              UploadBlock done)
{
    // Failures are posted to the main queue and not called directly, so the caller has returned
    // before its block runs.
    const auto fail = [this, done] {
        if (done) MainQueue::async(this, [done] { done(false); });
    };
    // A key is the file and object name as it stands: rewriting it could make two sets share an object.
    if (!isUsableDrawKey(drawKey)) {
        qCWarning(lcDraw) << "drawing set not uploaded: its key has characters a file name cannot carry";
        return fail();
    }
    const QString fileName = QStringLiteral("%1.json").arg(drawKey);
    const QString path = drawLineJsonPathWithDrawKey(drawKey);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the previous drawing file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(drawData.toUtf8()) < 0 || !out.commit()) {
        qCWarning(lcDraw) << "cannot write the drawing file:" << out.errorString();
        return fail();
    }

    // The upload takes its bytes from the file just written, so the object matches what is stored
    // locally.
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        qCWarning(lcDraw) << "cannot read the drawing file back:" << in.errorString();
        return fail();
    }
    QByteArray bytes = in.readAll();
    if (bytes.isNull()) bytes = QByteArrayLiteral("");   // an empty set still uploads (empty bytes)
    upLoadOSS_Json(LTUser::ossBucketNameValue(), QStringLiteral("drawTool/%1").arg(fileName), bytes, path, drawKey,
                   code, std::move(done));
}

void DrawFileUploader::upLoadOSS_Json(const QString& bucket, const QString& objectKey, const QByteArray& uploadingData,
                                      const QString& path, const QString& key, const QString& code)
{
    upLoadOSS_Json(bucket, objectKey, uploadingData, path, key, code, UploadBlock());
}

void DrawFileUploader::upLoadOSS_Json(const QString& bucket, const QString& objectKey, const QByteArray& uploadingData,
                                      const QString& path, const QString& key, const QString& code, UploadBlock done)
{
    // The data is tested with isNull() and not isEmpty(), so a set of zero length is still
    // accepted.
    if (path.isEmpty() || objectKey.isEmpty() || uploadingData.isNull() || !m_client) {
        if (done) MainQueue::async(this, [done] { done(false); });
        return;
    }
    // The client can be replaced while the request is running. The QPointer then turns null and
    // the upload is reported as failed, since the address can no longer be built from that client.
    QPointer<OSSClient> client(m_client);
    m_client->putObject(bucket, objectKey, uploadingData, [client, bucket, objectKey, key, code, done](const QString& error) {
        if (!error.isEmpty() || !client) {
            qCWarning(lcDraw) << "drawing upload failed:" << error;
            if (done) done(false);
            return;
        }
        reqUpLoadDrawUrlWithKey(key, code, client->presignPublicURLWithBucketName(bucket, objectKey), done);
    });
}

void DrawFileUploader::reqUpLoadDrawUrlWithKey(const QString& key, const QString& code, const QString& drawData)
{
    reqUpLoadDrawUrlWithKey(key, code, drawData, UploadBlock());
}

// Here drawData carries the public address of the stored object, not the drawing's JSON. An empty
// address ends in failure without a request.
void DrawFileUploader::reqUpLoadDrawUrlWithKey(const QString& key, const QString& code, const QString& drawData,
                                               UploadBlock done)
{
    if (drawData.isEmpty()) {
        if (done) MainQueue::async([done] { done(false); });
        return;
    }
    RequestCenter::reqKLineDrawAddWithDrawKey(key, code, drawData, [done](const LTResponse& r) {
        if (r.success()) qCDebug(lcDraw) << "drawing address registered";
        else qCWarning(lcDraw) << "drawing address not registered:" << r.code();
        if (done) done(r.success());
    });
}
