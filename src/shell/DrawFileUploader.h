#pragma once
#include <QObject>
#include <QString>

#include <functional>

class OSSClient;

// The drawing files of the charts: written to a local file, uploaded to the object store under
// "drawTool/<drawKey>.json" and registered with the server by their public address.
class DrawFileUploader final : public QObject {
    Q_OBJECT
public:
    static DrawFileUploader& sharedInstance();

    // Creates the object-store client from the deployment settings (token endpoint, store endpoint,
    // region); called once at start-up. Calling it again replaces the client (tests).
    void setupOSSClient();
    OSSClient* client() const { return m_client; }

    // The local folder of drawing files, created when missing.
    static QString oss_dirName();
    // The local file of a draw key; empty for a key that cannot name a file.
    static QString drawLineJsonPathWithDrawKey(const QString& drawKey);
    // Draw keys name files and objects as they stand: only A-Z a-z 0-9 _ . - and not "." or "..".
    static bool isUsableDrawKey(const QString& drawKey);

    // True only when the object was stored and the server registered its address.
    using UploadBlock = std::function<void(bool stored)>;

    // Writes, uploads and registers one drawing set. Keys outside the allowed characters are refused.
    void upLoadOSS_DrawLineJson(const QString& drawKey, const QString& code, const QString& drawData);
    // The same, with a completion that runs exactly once on every path, never before this returns.
    void upLoadOSS_DrawLineJson(const QString& drawKey, const QString& code, const QString& drawData, UploadBlock done);
    void upLoadOSS_Json(const QString& bucket, const QString& objectKey, const QByteArray& uploadingData,
                        const QString& path, const QString& key, const QString& code);
    void upLoadOSS_Json(const QString& bucket, const QString& objectKey, const QByteArray& uploadingData,
                        const QString& path, const QString& key, const QString& code, UploadBlock done);
    static void reqUpLoadDrawUrlWithKey(const QString& key, const QString& code, const QString& drawData);
    static void reqUpLoadDrawUrlWithKey(const QString& key, const QString& code, const QString& drawData, UploadBlock done);

private:
    explicit DrawFileUploader(QObject* parent = nullptr);
    OSSClient* m_client = nullptr;
};
