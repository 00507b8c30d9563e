#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// The interface language and the lookup of localised texts by "LSK_" key.
class WQLanguage final {
public:
    // The stored language code; on first use a default from the system's preferred language is stored.
    static QString curLanguage();
    // Stores the code under "language" and its table folder under "appLanguage"; posts nothing.
    static void setLanguage(const QString& code);
    // The table folder of a code ("zh-TW" -> "zh-Hant", anything unknown -> "en").
    static QString folderForCode(const QString& code);

    // The text of a key in the current table; empty when the key or the table is missing.
    static QString ltLocalizedStr(const QString& key);
    // The same with values inserted into "&value&", "&value1&", "{0}", then "&value2&"/"{1}", ...
    // An empty list inserts nothing.
    static QString localizedStr(const QString& key, const QStringList& values);

private:
    WQLanguage() = delete;
};
