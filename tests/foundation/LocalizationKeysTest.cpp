// Every interface text key used in the code must exist, non-empty, in all nine string tables; every
// table other than English translates its texts, keeping the English text's placeholders.
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

// Every key a text names: numbered ("LSK_3_188") and named ("LSK_AppName") alike.
QSet<QString> keysIn(const QString& text)
{
    static const QRegularExpression key(QStringLiteral(R"(\bLSK_[A-Za-z0-9]+(?:_[A-Za-z0-9]+)*)"));
    QSet<QString> keys;
    for (auto m = key.globalMatch(text); m.hasNext();) keys.insert(m.next().captured());
    return keys;
}

QSet<QString> keysUsedInSources()
{
    QSet<QString> keys;
    QDirIterator it(TestSupport::sourcePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        keys.unite(keysIn(QString::fromUtf8(f.readAll())));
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

TEST(LocalizationKeys, KeysAreFoundWhateverTheirShape)
{
    const QSet<QString> found = keysIn(QStringLiteral(
        R"(tr("LSK_3_188"); lsk("LSK_PriceUnavailable"), u"LSK_AppName"_s; // by "LSK_" key; LSK_3_185_one)"));
    EXPECT_EQ(found, (QSet<QString>{QStringLiteral("LSK_3_188"), QStringLiteral("LSK_PriceUnavailable"),
                                    QStringLiteral("LSK_AppName"), QStringLiteral("LSK_3_185_one")}));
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

// The entries kept equal to English on purpose: key -> the tables that keep them.
QHash<QString, QSet<QString>> entriesSameAsEnglish()
{
    QHash<QString, QSet<QString>> kept;
    QFile file(TestSupport::sourcePath(QStringLiteral("tests/foundation/same_as_english.txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 2) {
            ADD_FAILURE() << "bad line in the list: " << line.toStdString();
            continue;
        }
        QSet<QString>& folders = kept[fields.at(0)];
        for (const QString& f : fields.at(1).split(u' ', Qt::SkipEmptyParts)) {
            if (f == u"*") {
                for (const QString& folder : WQLanguage::tableFolders()) folders.insert(folder);
            } else {
                folders.insert(f);
            }
        }
    }
    return kept;
}

QStringList translatedFolders()
{
    QStringList folders = WQLanguage::tableFolders();
    folders.removeAll(QStringLiteral("en"));
    return folders;
}

// The parts of a text the code fills in or reads: &name& values, {n} arguments, printf forms,
// newlines and the [link] brackets.
std::string placeholders(const QString& text)
{
    static const QRegularExpression part(QStringLiteral(R"(&[A-Za-z0-9_]+&|\{\d+\}|%\d*\$?[@dsfu]|%\d+|\n|\[|\])"));
    QStringList parts;
    for (auto m = part.globalMatch(text); m.hasNext();) parts << m.next().captured();
    std::sort(parts.begin(), parts.end());
    return parts.join(u' ').toStdString();
}

TEST(LocalizationKeys, NoTextEqualsEnglishUnlessListed)
{
    const QHash<QString, QString> english = Resources::stringTable(QStringLiteral("en"));
    const QHash<QString, QSet<QString>> kept = entriesSameAsEnglish();
    ASSERT_FALSE(kept.isEmpty());
    for (const QString& folder : translatedFolders()) {
        const QHash<QString, QString> table = Resources::stringTable(folder);
        QStringList untranslated;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (table.value(it.key()) == it.value() && !kept.value(it.key()).contains(folder))
                untranslated << it.key() + QStringLiteral(" \"") + it.value() + u'"';
        }
        untranslated.sort();
        EXPECT_TRUE(untranslated.isEmpty()) << folder.toStdString() << " keeps the English text of:\n  "
                                            << untranslated.join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST(LocalizationKeys, ListOfEnglishTextsNamesOnlyEntriesThatAreEqual)
{
    // A listed entry that a table has since translated, or a key or folder that does not exist, is stale.
    const QHash<QString, QString> english = Resources::stringTable(QStringLiteral("en"));
    const QStringList folders = translatedFolders();
    const QHash<QString, QSet<QString>> kept = entriesSameAsEnglish();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        EXPECT_TRUE(english.contains(it.key())) << "listed key " << it.key().toStdString() << " is not in en";
        for (const QString& folder : it.value()) {
            if (folder == u"en") continue;
            if (!folders.contains(folder)) {
                ADD_FAILURE() << "listed table " << folder.toStdString() << " does not exist";
                continue;
            }
            EXPECT_EQ(Resources::stringTable(folder).value(it.key()), english.value(it.key()))
                << folder.toStdString() << " translates " << it.key().toStdString() << ": drop it from the list";
        }
    }
}

TEST(LocalizationKeys, TranslationsKeepTheEnglishPlaceholders)
{
    const QHash<QString, QString> english = Resources::stringTable(QStringLiteral("en"));
    for (const QString& folder : translatedFolders()) {
        const QHash<QString, QString> table = Resources::stringTable(folder);
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (!table.contains(it.key())) continue;  // reported by AllNineTablesHoldTheSameKeys
            EXPECT_EQ(placeholders(table.value(it.key())), placeholders(it.value()))
                << folder.toStdString() << " " << it.key().toStdString() << ": \"" << table.value(it.key()).toStdString()
                << "\" against \"" << it.value().toStdString() << '"';
        }
    }
}

// A trader who meets one word in two places takes it for one thing: each of these terms has one word
// in its table, and no other term borrows it. An English text that names the term (and none of the
// terms it is kept apart from) gives a text with the word, and without the word kept for another term.
struct TermCase {
    const char* folder;
    const char* english;      // what the English text names
    const char* besides;      // English texts naming this too are another term's; "" for none
    const char* word;         // the word the text uses; "" for any
    const char* otherWord;    // a word the text does not use; "" for none
};

void PrintTo(const TermCase& c, std::ostream* os) { *os << c.folder << " " << c.english; }

class LocalizationTerms : public ::testing::TestWithParam<TermCase> {};

TEST_P(LocalizationTerms, OneWordForEachTermThroughoutTheTable)
{
    const TermCase& c = GetParam();
    const auto pattern = [](const char* text) {
        return QRegularExpression(QString::fromUtf8(text), QRegularExpression::UseUnicodePropertiesOption);
    };
    const QRegularExpression names = pattern(c.english);
    const QRegularExpression besides = pattern(*c.besides ? c.besides : "$^");
    const QRegularExpression word = pattern(*c.word ? c.word : "");
    const QRegularExpression other = pattern(*c.otherWord ? c.otherWord : "$^");
    const QHash<QString, QString> english = Resources::stringTable(QStringLiteral("en"));
    const QHash<QString, QString> table = Resources::stringTable(QString::fromUtf8(c.folder));
    int named = 0;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (!it.value().contains(names) || it.value().contains(besides)) continue;
        ++named;
        const QString text = table.value(it.key());
        EXPECT_TRUE(text.contains(word)) << it.key().toStdString() << " \"" << text.toStdString() << "\" lacks " << c.word;
        EXPECT_FALSE(text.contains(other)) << it.key().toStdString() << " \"" << text.toStdString() << "\" uses " << c.otherWord;
    }
    EXPECT_GT(named, 0) << "no English text names " << c.english;
}

INSTANTIATE_TEST_SUITE_P(Tables, LocalizationTerms, ::testing::Values(
    // The account's balance and the broker's bonus credit.
    TermCase{"de", "(?i)\\bbalance\\b", "(?i)\\b(credit|voucher)\\b", "Saldo", "\\bGuthaben\\b"},
    TermCase{"de", "(?i)\\bcredit\\b", "(?i)\\bvoucher\\b", "Bonusguthaben", "Saldo"},
    // Spanish speaks to the trader as usted: "Opere", never "Opera".
    TermCase{"es", "", "", "", "\\bOpera\\b"},
    // Italian calls a voucher "buono" throughout.
    TermCase{"it", "(?i)\\bvouchers?\\b", "", "(?i)\\bbuon[oi]\\b", "(?i)\\bvoucher\\b"}), TestSupport::CaseByFields());

} // namespace
