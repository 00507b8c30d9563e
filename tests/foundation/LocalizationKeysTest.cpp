// Every interface text key used in the code must exist, non-empty, in all nine string tables.
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

QSet<QString> keysUsedInSources()
{
    static const QRegularExpression key(QStringLiteral(R"(LSK_\d+_\d+)"));
    QSet<QString> keys;
    QDirIterator it(TestSupport::sourcePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = key.globalMatch(text); m.hasNext();) keys.insert(m.next().captured());
    }
    return keys;
}

QString tableText(const QString& folder)
{
    return QString::fromUtf8(Resources::data(QStringLiteral("i18n/") + folder + QStringLiteral(".lproj/Localizable.strings")));
}

TEST(LocalizationKeys, EveryTableParsesWithoutErrors)
{
    for (const QString& folder : WQLanguage::tableFolders()) {
        QStringList errors;
        Resources::parseStrings(tableText(folder), &errors);
        EXPECT_TRUE(errors.isEmpty()) << folder.toStdString() << ": " << errors.join(u", ").toStdString();
    }
}

TEST(LocalizationKeys, EveryKeyInTheSourcesHasATextInAllNineTables)
{
    const QSet<QString> used = keysUsedInSources();
    for (const QString& folder : WQLanguage::tableFolders()) {
        const QHash<QString, QString> table = Resources::stringTable(folder);
        for (const QString& key : used)
            EXPECT_FALSE(table.value(key).trimmed().isEmpty()) << folder.toStdString() << " lacks " << key.toStdString();
    }
}

TEST(LocalizationKeys, AllNineTablesHoldTheSameKeys)
{
    const QList<QString> english = Resources::stringTable(QStringLiteral("en")).keys();
    const QSet<QString> englishKeys(english.begin(), english.end());
    for (const QString& folder : WQLanguage::tableFolders()) {
        const QList<QString> list = Resources::stringTable(folder).keys();
        const QSet<QString> keys(list.begin(), list.end());
        for (const QString& k : englishKeys - keys) ADD_FAILURE() << folder.toStdString() << " lacks " << k.toStdString();
        for (const QString& k : keys - englishKeys) ADD_FAILURE() << "en lacks " << k.toStdString() << " of " << folder.toStdString();
    }
}

} // namespace
