#include "PeerAlerts.h"

#include <QDateTime>

namespace {
const QString kCode = QStringLiteral("productCode");
} // namespace

QJsonArray PeerAlerts::list(const QString& uuid, const QString& code) const
{
    QJsonArray out;
    for (const QJsonObject& r : m_records.value(uuid))
        if (code.isEmpty() || r.value(kCode).toString() == code) out.append(r);
    return out;
}

void PeerAlerts::copySettings(const QJsonObject& request, QJsonObject& record)
{
    if (request.contains(u"code")) record.insert(kCode, request.value(u"code"));
    if (request.contains(u"excode")) record.insert(QStringLiteral("productExcode"), request.value(u"excode"));
    for (const char* k : {"buyType", "cycleType", "floatPoint", "customizedProfit"})
        if (request.contains(QLatin1String(k))) record.insert(QLatin1String(k), request.value(QLatin1String(k)));
    // The server keeps the chosen tolerance as its upper band, in the form it was sent.
    if (request.contains(u"floatPoint")) {
        record.insert(QStringLiteral("floatUpProfit"), request.value(u"floatPoint"));
        record.insert(QStringLiteral("floatDownProfit"), request.value(u"floatPoint"));
    }
}

std::optional<QJsonObject> PeerAlerts::add(const QString& uuid, const QJsonObject& request, const QString& productName)
{
    const QString code = request.value(u"code").toString();
    if (list(uuid, code).size() >= limitFor(code)) return std::nullopt;
    QJsonObject record{{QStringLiteral("pid"), QString::number(m_nextPid++)},
                       {QStringLiteral("expirationTime"), double(QDateTime::currentMSecsSinceEpoch() + 7 * 86400000LL)}};
    if (!productName.isEmpty()) record.insert(QStringLiteral("productName"), productName);
    copySettings(request, record);
    m_records[uuid].append(record);
    return record;
}

std::optional<QJsonObject> PeerAlerts::update(const QString& uuid, const QString& pid, const QJsonObject& request)
{
    for (QJsonObject& r : m_records[uuid]) {
        if (r.value(u"pid").toString() != pid) continue;
        copySettings(request, r);
        return r;
    }
    return std::nullopt;
}

bool PeerAlerts::remove(const QString& uuid, const QString& pid)
{
    auto& list = m_records[uuid];
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).value(u"pid").toString() == pid) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

void PeerAlerts::fill(const QString& uuid, const QString& code, int count)
{
    for (int i = 0; i < count; ++i)
        m_records[uuid].append(QJsonObject{{QStringLiteral("pid"), QString::number(m_nextPid++)},
                                           {kCode, code},
                                           {QStringLiteral("productExcode"), QStringLiteral("QORVEX")},
                                           {QStringLiteral("customizedProfit"), QStringLiteral("1.%1").arg(1000 + i)},
                                           {QStringLiteral("floatUpProfit"), QStringLiteral("10")},
                                           {QStringLiteral("buyType"), 1 + i % 2},
                                           {QStringLiteral("cycleType"), 1},
                                           {QStringLiteral("expirationTime"), double(1'765'000'000'000LL + i * 60'000LL)}});
}
