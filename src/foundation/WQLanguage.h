#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The interface language and the lookup of localised texts by "LSK_" key.
// The nine languages, in the order of the settings list and the language menu:
// en-US, zh-CN, zh-TW, pt-PT, it-IT, es-ES, de-DE, fr-FR, vi-VN.
class WQLanguage final {
public:
    // The stored language code; on first use a default from the system's preferred language is stored.
    static QString curLanguage();
    // Stores the code under "language" and its table folder under "appLanguage"; posts nothing
    // (the caller posts NFCK_MeLanguageChange).
    static void setLanguage(const QString& code);
    // The table folder of a code ("zh-TW" -> "zh-Hant", anything unknown -> "en").
    static QString folderForCode(const QString& code);
    // The default code for the system's first preferred language ("zh-Hant-TW" -> "zh-CN", "pt-BR" -> "pt-PT").
    static QString defaultCodeForSystemLanguage(const QString& systemLanguage);
    // The system's first preferred language, as the system gives it.
    static QString systemLanguage();

    // The text of a key in the current table; empty when the key or the table is missing.
    static QString ltLocalizedStr(const QString& key);
    // The folder of the table the texts come from now ("fr", "zh-Hans"); empty before any language
    // is stored. Reading it stores nothing.
    static QString currentTableFolder();
    // The same with values inserted: the first value into the first of "&value&", "&value1&", "{0}"
    // the text holds; value k (from 2) into "&value<k>&" and "{<k-1>}". An empty list inserts nothing.
    static QString localizedStr(const QString& key, const QStringList& values);
    // The text of a key that counts something, with the count inserted: a count of exactly one
    // ("1", "1.00") takes the key's "_one" text, its unit in the singular, where the table has one;
    // any other count takes the key's own text.
    static QString localizedCount(const QString& key, const QString& count);

    static bool currentLanguageIsChinese();
    static bool currentLanguageIsVi();
    static bool currentLanguageIsSpain();
    static bool currentLanguageiIsPT();
    static bool currentLanguageiIsIT();
    // Languages that write amounts with "." between thousands: Italian, Spanish, German.
    static bool currentLanguageAmountThousands();
    // The code before its first "-" ("zh-CN" -> "zh").
    static QString targetLanguage();
    static QString curLanguagePrefix();
    static QString languageImageName(const QString& any = QString());

    // The nine languages as records {"name", "i18nCode"}, built anew at each call.
    static QVariantList locLanguages();
    static QStringList locLanguagesNames();
    static QStringList locLanguagesCodes();
    // The display name of the current code; "EN" when it is not one of the nine.
    static QString curAppLanguage();
    // A second built-in list of records {"code", "icon", "name", "versionNo"}; the interface does not use it.
    static QVariantList locLanguages1();

    // The one-time Spanish-market notices, per user and kind.
    static QString spainKey(long kind);
    static bool spcNeedAlert(long kind);
    static void saveSpainAlertKey(long kind);

    static bool hasSettingChooseLanguage();
    static void transChooseAlert();
    // The chosen code when the user picked a language ("LocalLanguageSetting" = "1"), else the system's.
    static QString curTragetLanguage();

    // The nine table folders, "en" first.
    static QStringList tableFolders();
    // Puts a table in place of one folder's built-in table for the rest of the run (tests, previews).
    static void overrideTable(const QString& folder, const QHash<QString, QString>& table);
    // Tests only: forgets the parsed and the overriding tables; the next lookup reads the built-in one.
    static void forgetTablesForTests();

private:
    WQLanguage() = delete;
};
