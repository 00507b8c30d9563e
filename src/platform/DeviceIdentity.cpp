#include "platform/DeviceIdentity.h"

#include "platform/DefaultsStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>
#include <QUuid>

#include <sys/utsname.h>

namespace {
QString readFirstLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}
} // namespace

namespace DeviceIdentity {

QString deviceId()
{
    static QString cached;
    if (!cached.isEmpty()) return cached;
    QString machine = qEnvironmentVariable("QV_MACHINE_ID_FILE").isEmpty()
        ? readFirstLine(QStringLiteral("/etc/machine-id"))
        : readFirstLine(qEnvironmentVariable("QV_MACHINE_ID_FILE"));
    if (!machine.isEmpty()) {
        const QByteArray h = QCryptographicHash::hash("qorvex-vantro:" + machine.toUtf8(), QCryptographicHash::Sha256);
        // Shaped like a UUID, as the servers expect a platform UUID.
        cached = QUuid::fromRfc4122(h.left(16)).toString(QUuid::WithoutBraces).toUpper();
        return cached;
    }
    const QString key = QStringLiteral("QV_GeneratedDeviceId");
    cached = DefaultsStore::shared().value(key).toString();
    if (cached.isEmpty()) {
        cached = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        DefaultsStore::shared().setValueAndFlush(key, cached);
    }
    return cached;
}

QString hardwareModel()
{
    const QString model = readFirstLine(QStringLiteral("/sys/class/dmi/id/product_name"));
    return model.isEmpty() ? QStringLiteral("Unknown") : model;
}

QString systemVersion()
{
    return QSysInfo::prettyProductName();
}

QString deviceName()
{
    return QSysInfo::machineHostName();
}

} // namespace DeviceIdentity

QString DeviceIdentity::machine()
{
    struct utsname name {};
    if (uname(&name) != 0) return QString();
    return QString::fromLocal8Bit(name.machine);
}
