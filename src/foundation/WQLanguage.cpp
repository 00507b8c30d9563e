/*
 * Keeps the chosen language in two settings: the code, which the language tests read, and the
 * table folder, which the text lookups read. setLanguage writes both so that they agree, and
 * curLanguage calls it with a default when no code is stored. Until a folder is stored, lookups
 * give empty texts. String tables are loaded once per folder into a shared cache, and the lookups
 * with values or counts build on the plain one.
 */
#include "foundation/WQLanguage.h"

#include "foundation/NSObject_LTJson.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "platform/CurrentUser.h"
#include "platform/DefaultsStore.h"
#include "platform/Resources.h"

#include <QDebug>
#include <QHash>
#include <QLocale>

#include <iterator>

namespace {
const QString kLanguageKey = QStringLiteral("language");
const QString kAppLanguageKey = QStringLiteral("appLanguage");
// A new language needs its folder here, a row in kLanguages, and branches in folderForCode and
// defaultCodeForSystemLanguage; without the folder branch its texts come from "en".
const QStringList kFolders = {QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
                              QStringLiteral("pt-PT"), QStringLiteral("it"), QStringLiteral("es"),
                              QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("vi")};

struct Language {
    QString name;
    QString code;
};
// This order carries through locLanguages to the name and code lists, so the same index in both
// means the same language.
const Language kLanguages[] = {
    {QStringLiteral("English"), QStringLiteral("en-US")},
    {QStringLiteral("简体中文"), QStringLiteral("zh-CN")},
    {QStringLiteral("繁體中文"), QStringLiteral("zh-TW")},
    {QStringLiteral("Português"), QStringLiteral("pt-PT")},
    {QStringLiteral("Italiano"), QStringLiteral("it-IT")},
    {QStringLiteral("Español"), QStringLiteral("es-ES")},
    {QStringLiteral("Deutsch"), QStringLiteral("de-DE")},
    {QStringLiteral("Français"), QStringLiteral("fr-FR")},
    {QStringLiteral("Tiếng Việt"), QStringLiteral("vi-VN")},
};

QHash<QString, QHash<QString, QString>>& tableCache()
{
    static QHash<QString, QHash<QString, QString>> cache;
    return cache;
}

// Parsed tables, one per folder; only the nine known folders are ever opened, so a stored folder
// name never reaches the resource tree.
const QHash<QString, QString>& tableFor(const QString& folder)
{
    static const QHash<QString, QString> empty;
    if (!kFolders.contains(folder)) return empty;
    auto& cache = tableCache();
    auto it = cache.find(folder);
    // A table put in by overrideTable is already in the cache, so the built-in one is not loaded
    // over it.
    if (it == cache.end()) it = cache.insert(folder, Resources::stringTable(folder));
    // The reference points into the cache, where a later insert or clear can invalidate it; read
    // from it at once and don't keep it.
    return it.value();
}
} // namespace

QString WQLanguage::folderForCode(const QString& code)
{
    // Chinese goes by prefix, so "zh-HK" gives "zh-Hans"; the other codes must match exactly, so
    // "pt-BR" would end at "en".
    if (code.startsWith(u"zh")) return code == u"zh-TW" ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    if (code == u"it-IT") return QStringLiteral("it");
    if (code == u"de-DE") return QStringLiteral("de");
    if (code == u"pt-PT") return QStringLiteral("pt-PT");
    if (code == u"es-ES") return QStringLiteral("es");
    if (code == u"vi-VN") return QStringLiteral("vi");
    if (code == u"fr-FR") return QStringLiteral("fr");
    return QStringLiteral("en");
}

// Turns regional variants into codes that folderForCode matches exactly: "fr-CA" becomes "fr-FR",
// whose folder is "fr". An empty string gives "en-US".
QString WQLanguage::defaultCodeForSystemLanguage(const QString& first)
{
    if (first.startsWith(u"zh")) return first == u"zh-TW" ? QStringLiteral("zh-TW") : QStringLiteral("zh-CN");
    if (first.startsWith(u"it")) return QStringLiteral("it-IT");
    if (first.startsWith(u"de")) return QStringLiteral("de-DE");
    if (first.startsWith(u"pt")) return QStringLiteral("pt-PT");
    if (first.startsWith(u"es")) return QStringLiteral("es-ES");
    if (first.startsWith(u"fr")) return QStringLiteral("fr-FR");
    if (first.startsWith(u"vi")) return QStringLiteral("vi-VN");
    return QStringLiteral("en-US");
}

QString WQLanguage::systemLanguage()
{
    const QStringList preferred = QLocale::system().uiLanguages();
    return preferred.isEmpty() ? QString() : preferred.first();
}

QString WQLanguage::curLanguage()
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(kLanguageKey);
    // A stored value is returned as it is, with no check against kLanguages.
    if (stored.isValid()) return stored.toString();
    const QString code = defaultCodeForSystemLanguage(systemLanguage());
    // This getter writes on first use: going through setLanguage stores the table folder too,
    // which the text lookups depend on.
    setLanguage(code);
    return code;
}

void WQLanguage::setLanguage(const QString& code)
{
    qDebug().noquote() << "setLanguage-0 =" << code;
    NSUserDefaults_LT::lt_setObj(code, kLanguageKey);
    qDebug().noquote() << "setLanguage-1 =" << NSUserDefaults_LT::lt_objFoKey(kLanguageKey).toString();
    // ltLocalizedStr reads only this folder, so without this write the texts would stay in the
    // former language.
    DefaultsStore::shared().setValue(kAppLanguageKey, folderForCode(code));
}

QString WQLanguage::currentTableFolder() { return DefaultsStore::shared().value(kAppLanguageKey).toString(); }

QString WQLanguage::ltLocalizedStr(const QString& key)
{
    const QString folder = DefaultsStore::shared().value(kAppLanguageKey).toString();
    // The key doubles as the default, so a missing key, an unknown folder and a text equal to its
    // own key all come out empty.
    const QString text = tableFor(folder).value(key, key);
    return text == key ? QString() : text;
}

QString WQLanguage::localizedStr(const QString& key, const QStringList& values)
{
    QString text = ltLocalizedStr(key);
    if (values.isEmpty()) return text;
    // Only the first form found is filled, at each place it occurs. With the values "3" and "10",
    // "{0} of {1}" becomes "3 of {1}" here and "3 of 10" in the next loop.
    for (const char* first : {"&value&", "&value1&", "{0}"}) {
        const QString placeholder = QLatin1String(first);
        if (text.contains(placeholder)) {
            text.replace(placeholder, values.first());
            break;
        }
    }
    // Values count from 1 in the "&value&" style and from 0 in braces, so the second value fills
    // both "&value2&" and "{1}".
    for (int k = 2; k <= values.size(); ++k) {
        text.replace(QStringLiteral("&value%1&").arg(k), values.at(k - 1));
        text.replace(QStringLiteral("{%1}").arg(k - 1), values.at(k - 1));
    }
    return text == key ? QString() : text;
}

QString WQLanguage::localizedCount(const QString& key, const QString& count)
{
    bool ok = false;
    // The number only picks the text; the count is inserted as given, so "1.00" stays "1.00".
    // "1,00" does not parse and takes the key's own text.
    const double n = count.trimmed().toDouble(&ok);
    if (ok && n == 1.0) {
        const QString one = localizedStr(key + QStringLiteral("_one"), {count});
        // An empty result means the table has no "_one" text, and the key's own text is used
        // instead.
        if (!one.isEmpty()) return one;
    }
    return localizedStr(key, {count});
}

// These tests go through curLanguage, so the first one called may store the default language.
bool WQLanguage::currentLanguageIsChinese() { return curLanguage().startsWith(u"zh"); }
bool WQLanguage::currentLanguageIsVi() { return curLanguage().startsWith(u"vi"); }
bool WQLanguage::currentLanguageIsSpain() { return curLanguage().startsWith(u"es"); }
bool WQLanguage::currentLanguageiIsPT() { return curLanguage().startsWith(u"pt-PT"); }
bool WQLanguage::currentLanguageiIsIT() { return curLanguage().startsWith(u"it"); }

bool WQLanguage::currentLanguageAmountThousands()
{
    const QString code = curLanguage();
    return code.startsWith(u"it") || code.startsWith(u"es") || code.startsWith(u"de");
}

QString WQLanguage::targetLanguage() { return curLanguage().section(u'-', 0, 0); }
QString WQLanguage::curLanguagePrefix() { return targetLanguage(); }

QString WQLanguage::languageImageName(const QString&)
{
    return currentLanguageIsChinese() ? QStringLiteral("china") : QStringLiteral("usa");
}

QVariantList WQLanguage::locLanguages()
{
    QVariantList list;
    list.reserve(int(std::size(kLanguages)));
    // locLanguagesNames and locLanguagesCodes read these two record keys back; renaming one here
    // alone would turn their entries into empty strings.
    for (const auto& language : kLanguages)
        list << QVariantMap{{QStringLiteral("name"), language.name}, {QStringLiteral("i18nCode"), language.code}};
    return list;
}

QStringList WQLanguage::locLanguagesNames()
{
    QStringList names;
    for (const QVariant& record : locLanguages()) names << record.toMap().value(QStringLiteral("name")).toString();
    return names;
}

QStringList WQLanguage::locLanguagesCodes()
{
    QStringList codes;
    for (const QVariant& record : locLanguages()) codes << record.toMap().value(QStringLiteral("i18nCode")).toString();
    return codes;
}

QString WQLanguage::curAppLanguage()
{
    const QString code = curLanguage();
    // The match is on the whole code, so a stored "en-GB" shows as "EN", not "English".
    for (const auto& language : kLanguages)
        if (code == language.code) return language.name.isEmpty() ? QStringLiteral("EN") : language.name;
    return QStringLiteral("EN");
}

QVariantList WQLanguage::locLanguages1()
{
    // The adjacent literals join into one JSON array, parsed at each call. folderForCode knows no
    // "in-ID", "ms-MY" or "ko-KR" and would send them to "en".
    static const QString json = QStringLiteral(
        R"([{"code":"en-US","icon":"","name":"English","versionNo":1},)"
        R"({"code":"vi-VN","icon":"","name":"Tiếng Việt","versionNo":2},)"
        R"({"code":"in-ID","icon":"","name":"Bahasa Indonesia","versionNo":1},)"
        R"({"code":"ms-MY","icon":"","name":"Bahasa Malaysia","versionNo":1},)"
        R"({"code":"es-ES","icon":"","name":"Español","versionNo":1},)"
        R"({"code":"pt-PT","icon":"","name":"Português","versionNo":1},)"
        R"({"code":"zh-CN","icon":"","name":"简体中文","versionNo":1},)"
        R"({"code":"zh-TW","icon":"","name":"繁體中文","versionNo":1},)"
        R"({"code":"ko-KR","icon":"","name":"한국어","versionNo":3}])");
    return NSObject_LTJson::lt_jsonStringToArray(json);
}

QString WQLanguage::spainKey(long kind)
{
    // User "42" and kind 1 give "Spain_42_1", so each account on the same machine has its own
    // record of a notice.
    return QStringLiteral("Spain_%1_%2").arg(CurrentUser::userId()).arg(kind);
}

namespace {
// The Spanish notices apply to the Spanish interface or to users of country 150, when logged in.
bool spainNoticeApplies()
{
    const bool spanishMarket = WQLanguage::currentLanguageIsSpain()
        || NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kCountryId")).toString() == u"150";
    // The user id is part of the stored key; without this test all logged-out use would share one
    // record per kind.
    return spanishMarket && NSString_LTABStr::lt_notemptyString(CurrentUser::userId());
}
} // namespace

bool WQLanguage::spcNeedAlert(long kind)
{
    if (!spainNoticeApplies()) return false;
    // Asking records nothing: the answer stays true until saveSpainAlertKey stores "1" for this
    // user and kind.
    return NSString_LTABStr::lt_emptyString(NSUserDefaults_LT::lt_objFoKey(spainKey(kind)));
}

void WQLanguage::saveSpainAlertKey(long kind)
{
    if (!spainNoticeApplies()) return;
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), spainKey(kind));
}

bool WQLanguage::hasSettingChooseLanguage()
{
    // Any stored value counts here, while curTragetLanguage wants exactly "1"; a stored "0" gives
    // true here and the system's language there.
    return NSUserDefaults_LT::lt_objFoKey(QStringLiteral("LocalLanguageSetting")).isValid();
}

void WQLanguage::transChooseAlert() { (void)hasSettingChooseLanguage(); }

QString WQLanguage::curTragetLanguage()
{
    if (NSUserDefaults_LT::lt_objFoKey(QStringLiteral("LocalLanguageSetting")).toString() == u"1") return curLanguage();
    return systemLanguage();
}

QStringList WQLanguage::tableFolders() { return kFolders; }

void WQLanguage::overrideTable(const QString& folder, const QHash<QString, QString>& table)
{
    // Replaces a table already loaded as well as one not yet read; a folder outside kFolders is
    // ignored.
    if (kFolders.contains(folder)) tableCache().insert(folder, table);
}

void WQLanguage::forgetTablesForTests() { tableCache().clear(); }
