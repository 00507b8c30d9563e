#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString fromEnvOr(const char* var, QStandardPaths::StandardLocation loc, const QString& suffix = {},
                  bool ownerOnly = false)
{
    const QString env = qEnvironmentVariable(var);
    QString dir = !env.isEmpty() ? env : QStandardPaths::writableLocation(loc) + suffix;
    if (!QFileInfo::exists(dir) && QDir().mkpath(dir) && ownerOnly)
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}
} // namespace

namespace AppPaths {

QString configDir()
{
    // The stored session and the fallback secrets live here: only the user may enter it.
    return fromEnvOr("QV_CONFIG_DIR", QStandardPaths::GenericConfigLocation, QStringLiteral("/qorvex-vantro"), true);
}
QString documentsDir() { return fromEnvOr("QV_DOCUMENTS_DIR", QStandardPaths::DocumentsLocation); }
QString downloadsDir() { return fromEnvOr("QV_DOWNLOADS_DIR", QStandardPaths::DownloadLocation); }
QString cacheDir()
{
    return fromEnvOr("QV_CACHE_DIR", QStandardPaths::GenericCacheLocation, QStringLiteral("/qorvex-vantro"));
}
QString tempDir() { return QDir::tempPath(); }

} // namespace AppPaths
