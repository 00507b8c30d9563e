#include "platform/DefaultsStore.h"

#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

namespace {
constexpr int kFormatVersion = 1;
const QString kTag = QStringLiteral("t");
const QString kVal = QStringLiteral("v");
} // namespace

DefaultsStore& DefaultsStore::shared()
{
    static DefaultsStore* store = new DefaultsStore();  // saved at exit through aboutToQuit
    return *store;
}

DefaultsStore::DefaultsStore()
{
    load();
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { flush(); });
}

DefaultsStore::~DefaultsStore() { flush(); }

void DefaultsStore::reopen()
{
    flush();
    m_values.clear();
    m_dirty = false;
    load();
    emit valueChanged(QString());
}

QJsonValue DefaultsStore::encode(const QVariant& v)
{
    QJsonObject o;
    if (v.isNull() && v.typeId() != QMetaType::QString) {
        o.insert(kTag, QStringLiteral("null"));
        return o;
    }
    switch (v.typeId()) {
    case QMetaType::QString:
        o.insert(kTag, QStringLiteral("s"));
        o.insert(kVal, v.toString());
        break;
    case QMetaType::Bool:
        o.insert(kTag, QStringLiteral("b"));
        o.insert(kVal, v.toBool());
        break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        // Integers travel as text so 64-bit values stay exact.
        o.insert(kTag, QStringLiteral("i"));
        o.insert(kVal, QString::number(v.toLongLong()));
        break;
    case QMetaType::Double: case QMetaType::Float:
        o.insert(kTag, QStringLiteral("d"));
        o.insert(kVal, QString::number(v.toDouble(), 'g', 17));
        break;
    case QMetaType::QByteArray:
        o.insert(kTag, QStringLiteral("data"));
        o.insert(kVal, QString::fromLatin1(v.toByteArray().toBase64()));
        break;
    case QMetaType::QDateTime:
        o.insert(kTag, QStringLiteral("date"));
        o.insert(kVal, QString::number(v.toDateTime().toMSecsSinceEpoch()));
        break;
    case QMetaType::QVariantList: case QMetaType::QStringList: {
        QJsonArray a;
        for (const auto& item : v.toList()) a.append(encode(item));
        o.insert(kTag, QStringLiteral("l"));
        o.insert(kVal, a);
        break;
    }
    case QMetaType::QVariantMap: case QMetaType::QVariantHash: {
        QJsonObject m;
        const auto map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) m.insert(it.key(), encode(it.value()));
        o.insert(kTag, QStringLiteral("m"));
        o.insert(kVal, m);
        break;
    }
    default:
        if (v.canConvert<QString>()) {
            o.insert(kTag, QStringLiteral("s"));
            o.insert(kVal, v.toString());
        } else {
            o.insert(kTag, QStringLiteral("null"));
        }
    }
    return o;
}

QVariant DefaultsStore::decode(const QJsonValue& jv, bool* ok)
{
    if (ok) *ok = true;
    const QJsonObject o = jv.toObject();
    const QString t = o.value(kTag).toString();
    const QJsonValue v = o.value(kVal);
    if (t == u"s") return v.toString();
    if (t == u"b") return v.toBool();
    if (t == u"i") {
        const qlonglong n = v.toString().toLongLong();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return int(n);
        return n;
    }
    if (t == u"d") return v.toString().toDouble();
    if (t == u"data") return QByteArray::fromBase64(v.toString().toLatin1());
    if (t == u"date") return QDateTime::fromMSecsSinceEpoch(v.toString().toLongLong());
    if (t == u"l") {
        QVariantList l;
        for (const auto& item : v.toArray()) l.append(decode(item));
        return l;
    }
    if (t == u"m") {
        QVariantMap m;
        const QJsonObject mo = v.toObject();
        for (auto it = mo.begin(); it != mo.end(); ++it) m.insert(it.key(), decode(it.value()));
        return m;
    }
    if (t == u"null") return QVariant();
    if (ok) *ok = false;
    return QVariant();
}

void DefaultsStore::load()
{
    m_path = AppPaths::configDir() + QStringLiteral("/defaults.json");
    QFile f(m_path);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "defaults store: cannot read" << m_path;
        return;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    f.close();
    const QJsonObject root = doc.object();
    if (err.error != QJsonParseError::NoError || !doc.isObject() || !root.value(QStringLiteral("values")).isObject()) {
        const QString aside = m_path + QStringLiteral(".damaged-") + QString::number(QDateTime::currentMSecsSinceEpoch());
        QFile::rename(m_path, aside);
        qWarning() << "defaults store: damaged file kept aside as" << aside << "; starting empty";
        return;
    }
    const QJsonObject values = root.value(QStringLiteral("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        bool ok = false;
        const QVariant v = decode(it.value(), &ok);
        if (ok) m_values.insert(it.key(), v);
    }
}

QVariant DefaultsStore::value(const QString& key) const
{
    return m_values.value(key);
}

void DefaultsStore::setValue(const QString& key, const QVariant& value)
{
    if (!value.isValid() || (value.isNull() && value.typeId() != QMetaType::QString)) {
        remove(key);
        return;
    }
    m_values.insert(key, value);
    scheduleSave();
    emit valueChanged(key);
}

void DefaultsStore::remove(const QString& key)
{
    if (m_values.remove(key)) {
        scheduleSave();
        emit valueChanged(key);
    }
}

void DefaultsStore::setValueAndFlush(const QString& key, const QVariant& value)
{
    setValue(key, value);
    flush();
}

void DefaultsStore::removeAndFlush(const QString& key)
{
    remove(key);
    flush();
}

void DefaultsStore::removeAll()
{
    m_values.clear();
    m_dirty = true;
    flush();
    emit valueChanged(QString());
}

void DefaultsStore::scheduleSave()
{
    m_dirty = true;
    if (m_saveQueued) return;
    m_saveQueued = true;
    QTimer::singleShot(300, this, [this] {
        m_saveQueued = false;
        flush();
    });
}

bool DefaultsStore::flush()
{
    if (!m_dirty) return true;
    QJsonObject values;
    for (auto it = m_values.begin(); it != m_values.end(); ++it) values.insert(it.key(), encode(it.value()));
    QJsonObject root;
    root.insert(QStringLiteral("version"), kFormatVersion);
    root.insert(QStringLiteral("values"), values);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) {
        qWarning() << "defaults store: cannot write" << m_path;
        return false;
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    if (!f.commit()) {
        qWarning() << "defaults store: write failed for" << m_path;
        return false;
    }
    m_dirty = false;
    return true;
}
