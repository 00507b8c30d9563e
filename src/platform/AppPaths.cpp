#include "platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString fromEnvOr(const char* var, QStandardPaths::StandardLocation loc, const QString& suffix = {})
{
    const QString env = qEnvironmentVariable(var);
    QString dir = !env.isEmpty() ? env : QStandardPaths::writableLocation(loc) + suffix;
    QDir().mkpath(dir);
    return dir;
}
} // namespace

namespace AppPaths {

QString configDir()
{
    return fromEnvOr("QV_CONFIG_DIR", QStandardPaths::GenericConfigLocation, QStringLiteral("/qorvex-vantro"));
}
QString documentsDir() { return fromEnvOr("QV_DOCUMENTS_DIR", QStandardPaths::DocumentsLocation); }
QString downloadsDir() { return fromEnvOr("QV_DOWNLOADS_DIR", QStandardPaths::DownloadLocation); }
QString cacheDir()
{
    return fromEnvOr("QV_CACHE_DIR", QStandardPaths::GenericCacheLocation, QStringLiteral("/qorvex-vantro"));
}
QString tempDir() { return QDir::tempPath(); }

} // namespace AppPaths
