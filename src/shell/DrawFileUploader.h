#pragma once
#include <QObject>
#include <QString>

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

    // Writes, uploads and registers one drawing set. Keys outside the allowed characters are refused.
    void upLoadOSS_DrawLineJson(const QString& drawKey, const QString& code, const QString& drawData);
    void upLoadOSS_Json(const QString& bucket, const QString& objectKey, const QByteArray& uploadingData,
                        const QString& path, const QString& key, const QString& code);
    static void reqUpLoadDrawUrlWithKey(const QString& key, const QString& code, const QString& drawData);

private:
    explicit DrawFileUploader(QObject* parent = nullptr);
    OSSClient* m_client = nullptr;
};
