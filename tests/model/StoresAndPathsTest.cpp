// The file helpers and the archived secret items.
#include "model/GSKeyChain.h"
#include "model/GSKeyChainDataManager.h"
#include "model/LTPath.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(LTPath, CreatesAFolderOnlyOnce)
{
    // The test depends on "drawings" being absent from this directory when it starts, because only
    // a call that really creates the folder returns its path.
    const QString base = TestSupport::documentsDir();
    const QString made = LTPath::lt_createDirectoryAtPath(base, QStringLiteral("drawings"));
    EXPECT_EQ(made, QDir(base).filePath(QStringLiteral("drawings")));
    EXPECT_EQ(LTPath::lt_createDirectoryAtPath(base, QStringLiteral("drawings")), QStringLiteral(""));
    EXPECT_TRUE(LTPath::lt_fileExistsAtPath(made));
    // Removing the folder checks the existence test in both directions and leaves the directory as
    // it was found.
    LTPath::lt_removeFilePath(made);
    EXPECT_FALSE(LTPath::lt_fileExistsAtPath(made));
}

TEST(LTPath, ListsMatchingFilesBelowAFolderRelativeToIt)
{
    const QString base = LTPath::lt_documentPathAppending(QStringLiteral("tree"));
    // mkpath creates the base folder and "sub" in one go. QFile::open creates no parent folders,
    // so the writes below would fail without it.
    QDir().mkpath(base + QStringLiteral("/sub"));
    for (const char* name : {"a.json", "sub/b.json", "sub/c.txt"}) {
        QFile f(base + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList found = LTPath::lt_fileList(base, QStringLiteral(".json"));
    // The order of the listing is not part of the contract, so it is sorted before the comparison.
    // "sub/c.txt" falls out by its suffix, and "b.json" keeps its "sub/" prefix.
    found.sort();
    EXPECT_EQ(found, (QStringList{"a.json", "sub/b.json"}));
}

TEST(GSKeyChain, KeepsOneItemPerServiceHoldingTheLastValue)
{
    EXPECT_FALSE(GSKeyChain::load(QStringLiteral("svc")).isValid());
    GSKeyChain::save(QStringLiteral("svc"), QVariantMap{{QStringLiteral("k"), QStringLiteral("first")}});
    // Saving again under the same service replaces the whole value; nothing is merged or appended.
    GSKeyChain::save(QStringLiteral("svc"), QVariantMap{{QStringLiteral("k"), QStringLiteral("second")}});
    EXPECT_EQ(GSKeyChain::load(QStringLiteral("svc")).toMap().value(QStringLiteral("k")).toString(), QStringLiteral("second"));
    GSKeyChain::deleteItem(QStringLiteral("svc"));
    EXPECT_FALSE(GSKeyChain::load(QStringLiteral("svc")).isValid());
}

TEST(GSKeyChainDataManager, KeepsItsOwnIdentifierApartFromOtherItems)
{
    EXPECT_TRUE(GSKeyChainDataManager::readUUID().isNull());
    GSKeyChain::save(QStringLiteral("svc"), QStringLiteral("other"));
    GSKeyChainDataManager::saveUUID(QStringLiteral("1b4e28ba-2fa1"));
    GSKeyChainDataManager::saveUUID(QStringLiteral("6fa459ea-ee8a"));
    EXPECT_EQ(GSKeyChainDataManager::readUUID(), QStringLiteral("6fa459ea-ee8a"));
    // Reading through GSKeyChain pins the stored layout: a map under one service name, with the
    // identifier under a key that differs from that name only in letter case. Changing either
    // string would orphan identifiers already saved.
    EXPECT_EQ(GSKeyChain::load(QStringLiteral("唯一识别的KEY_UUID")).toMap().value(QStringLiteral("唯一识别的key_uuid")).toString(),
              QStringLiteral("6fa459ea-ee8a"));
    GSKeyChainDataManager::deleteUUID();
    EXPECT_TRUE(GSKeyChainDataManager::readUUID().isNull());
    // Deleting the identifier takes away its own service item and leaves "svc" alone.
    EXPECT_EQ(GSKeyChain::load(QStringLiteral("svc")).toString(), QStringLiteral("other"));
    GSKeyChain::deleteItem(QStringLiteral("svc"));
    // An item of another shape under the service reads as nothing.
    GSKeyChain::save(QStringLiteral("唯一识别的KEY_UUID"), QVariantMap{{QStringLiteral("唯一识别的key_uuid"), 42}});
    // QVariant would gladly turn 42 into the text "42", so a null result means the stored type is
    // checked and not just converted.
    EXPECT_TRUE(GSKeyChainDataManager::readUUID().isNull());
    GSKeyChainDataManager::deleteUUID();
}
