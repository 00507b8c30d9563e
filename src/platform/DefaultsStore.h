#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The per-user defaults store: one JSON file in the config folder, written atomically.
// Every value keeps its kind (text, integer, double, boolean, data, date, list, dictionary),
// so the text "1" and the number 1, or 1.0 and 1, read back as they were written.
class DefaultsStore final : public QObject {
    Q_OBJECT
public:
    static DefaultsStore& shared();

    // Null QVariant when the key is absent.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }

    // Storing a null QVariant removes the key. Writes are coalesced and saved shortly after.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes and saves at once.
    void setValueAndFlush(const QString& key, const QVariant& value);
    void removeAndFlush(const QString& key);
    void removeAll();
    bool flush();

    QString filePath() const { return m_path; }
    // Re-reads the file of the current config folder (the tests call this with a fresh folder).
    void reopen();

    // The tagged JSON forms, exposed for tests.
    static QJsonValue encode(const QVariant& v);
    static QVariant decode(const QJsonValue& v, bool* ok = nullptr);

signals:
    // A key was written or removed; an empty key means every value may have changed (reopen, removeAll).
    void valueChanged(const QString& key);

private:
    DefaultsStore();
    ~DefaultsStore() override;
    void load();
    void scheduleSave();

    QString m_path;
    QVariantMap m_values;
    bool m_dirty = false;
    bool m_saveQueued = false;
};
