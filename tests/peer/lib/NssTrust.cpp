#include "NssTrust.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

bool runCertutil(const QStringList& args, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("certutil"), args);
    if (!p.waitForStarted(10000)) {
        if (error) *error = QStringLiteral("certutil cannot be started (package libnss3-tools)");
        return false;
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QStringLiteral("certutil %1 failed: %2").arg(args.value(0), QString::fromLocal8Bit(p.readAll()).trimmed());
        return false;
    }
    return true;
}

} // namespace

namespace NssTrust {

QString defaultDatabaseDir() { return QDir::homePath() + QStringLiteral("/.pki/nssdb"); }

bool importCa(const QString& caPemPath, const QString& nickname, const QString& databaseDir, QString* error)
{
    const QString dir = databaseDir.isEmpty() ? defaultDatabaseDir() : databaseDir;
    if (!QFileInfo(caPemPath).isFile()) {
        if (error) *error = QStringLiteral("no CA file at %1").arg(caPemPath);
        return false;
    }
    if (!QDir().mkpath(dir)) {
        if (error) *error = QStringLiteral("cannot create %1").arg(dir);
        return false;
    }
    const QString db = QStringLiteral("sql:") + dir;
    if (!QFileInfo::exists(dir + QStringLiteral("/cert9.db"))
        && !runCertutil({QStringLiteral("-N"), QStringLiteral("-d"), db, QStringLiteral("--empty-password")}, error))
        return false;
    // Replace a certificate of an earlier peer under the same nickname; none there is fine.
    runCertutil({QStringLiteral("-D"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname}, nullptr);
    return runCertutil({QStringLiteral("-A"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname,
                        QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), caPemPath},
                       error);
}

} // namespace NssTrust
