#include "foundation/WQLanguage.h"

#include "foundation/NSUserDefaults_LT.h"
#include "platform/DefaultsStore.h"
#include "platform/Resources.h"

#include <QDebug>
#include <QHash>
#include <QLocale>

namespace {
const QString kLanguageKey = QStringLiteral("language");
const QString kAppLanguageKey = QStringLiteral("appLanguage");
const QStringList kFolders = {QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
                              QStringLiteral("pt-PT"), QStringLiteral("it"), QStringLiteral("es"),
                              QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("vi")};

// Parsed tables, one per folder; only the nine known folders are ever opened.
const QHash<QString, QString>& tableFor(const QString& folder)
{
    static QHash<QString, QHash<QString, QString>> cache;
    static const QHash<QString, QString> empty;
    if (!kFolders.contains(folder)) return empty;
    auto it = cache.find(folder);
    if (it == cache.end()) it = cache.insert(folder, Resources::stringTable(folder));
    return it.value();
}
} // namespace

QString WQLanguage::folderForCode(const QString& code)
{
    if (code.startsWith(u"zh")) return code == u"zh-TW" ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    if (code == u"it-IT") return QStringLiteral("it");
    if (code == u"de-DE") return QStringLiteral("de");
    if (code == u"pt-PT") return QStringLiteral("pt-PT");
    if (code == u"es-ES") return QStringLiteral("es");
    if (code == u"vi-VN") return QStringLiteral("vi");
    if (code == u"fr-FR") return QStringLiteral("fr");
    return QStringLiteral("en");
}

QString WQLanguage::curLanguage()
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(kLanguageKey);
    if (stored.isValid()) return stored.toString();
    const QStringList preferred = QLocale::system().uiLanguages();
    const QString first = preferred.isEmpty() ? QString() : preferred.first();
    QString code;
    if (first.startsWith(u"zh")) code = first == u"zh-TW" ? QStringLiteral("zh-TW") : QStringLiteral("zh-CN");
    else if (first.startsWith(u"it")) code = QStringLiteral("it-IT");
    else if (first.startsWith(u"de")) code = QStringLiteral("de-DE");
    else if (first.startsWith(u"pt")) code = QStringLiteral("pt-PT");
    else if (first.startsWith(u"es")) code = QStringLiteral("es-ES");
    else if (first.startsWith(u"fr")) code = QStringLiteral("fr-FR");
    else if (first.startsWith(u"vi")) code = QStringLiteral("vi-VN");
    else code = QStringLiteral("en-US");
    setLanguage(code);
    return code;
}

void WQLanguage::setLanguage(const QString& code)
{
    qDebug().noquote() << "setLanguage-0 =" << code;
    NSUserDefaults_LT::lt_setObj(code, kLanguageKey);
    qDebug().noquote() << "setLanguage-1 =" << NSUserDefaults_LT::lt_objFoKey(kLanguageKey).toString();
    DefaultsStore::shared().setValue(kAppLanguageKey, folderForCode(code));
}

QString WQLanguage::ltLocalizedStr(const QString& key)
{
    const QString folder = DefaultsStore::shared().value(kAppLanguageKey).toString();
    const QString text = tableFor(folder).value(key, key);
    return text == key ? QString() : text;
}

QString WQLanguage::localizedStr(const QString& key, const QStringList& values)
{
    QString text = ltLocalizedStr(key);
    if (values.isEmpty()) return text;
    for (const char* first : {"&value&", "&value1&", "{0}"}) {
        const QString placeholder = QLatin1String(first);
        if (text.contains(placeholder)) {
            text.replace(placeholder, values.first());
            break;
        }
    }
    for (int k = 2; k <= values.size(); ++k) {
        text.replace(QStringLiteral("&value%1&").arg(k), values.at(k - 1));
        text.replace(QStringLiteral("{%1}").arg(k - 1), values.at(k - 1));
    }
    return text == key ? QString() : text;
}
