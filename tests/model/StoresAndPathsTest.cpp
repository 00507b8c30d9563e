// The file helpers and the archived secret items.
#include "model/GSKeyChain.h"
#include "model/LTPath.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(LTPath, CreatesAFolderOnlyOnce)
{
    const QString base = TestSupport::documentsDir();
    const QString made = LTPath::lt_createDirectoryAtPath(base, QStringLiteral("drawings"));
    EXPECT_EQ(made, QDir(base).filePath(QStringLiteral("drawings")));
    EXPECT_EQ(LTPath::lt_createDirectoryAtPath(base, QStringLiteral("drawings")), QStringLiteral(""));
    EXPECT_TRUE(LTPath::lt_fileExistsAtPath(made));
    LTPath::lt_removeFilePath(made);
    EXPECT_FALSE(LTPath::lt_fileExistsAtPath(made));
}

TEST(LTPath, ListsMatchingFilesBelowAFolderRelativeToIt)
{
    const QString base = LTPath::lt_documentPathAppending(QStringLiteral("tree"));
    QDir().mkpath(base + QStringLiteral("/sub"));
    for (const char* name : {"a.json", "sub/b.json", "sub/c.txt"}) {
        QFile f(base + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList found = LTPath::lt_fileList(base, QStringLiteral(".json"));
    found.sort();
    EXPECT_EQ(found, (QStringList{"a.json", "sub/b.json"}));
}

TEST(GSKeyChain, KeepsOneItemPerServiceHoldingTheLastValue)
{
    EXPECT_FALSE(GSKeyChain::load(QStringLiteral("svc")).isValid());
    GSKeyChain::save(QStringLiteral("svc"), QVariantMap{{QStringLiteral("k"), QStringLiteral("first")}});
    GSKeyChain::save(QStringLiteral("svc"), QVariantMap{{QStringLiteral("k"), QStringLiteral("second")}});
    EXPECT_EQ(GSKeyChain::load(QStringLiteral("svc")).toMap().value(QStringLiteral("k")).toString(), QStringLiteral("second"));
    GSKeyChain::deleteItem(QStringLiteral("svc"));
    EXPECT_FALSE(GSKeyChain::load(QStringLiteral("svc")).isValid());
}
