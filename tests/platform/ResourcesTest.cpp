/*
 * Checks what the client looks up in its own files and on the machine: string tables, pictures,
 * links handed to the desktop, and the device id. Lookups that fail answer with an empty table, a
 * null image or false, and some also leave a record, such as the list of missed images or the
 * parser's errors, which the tests read back.
 */
#include "platform/DeviceIdentity.h"
#include "platform/Resources.h"
#include "platform/Workspace.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

TEST(StringsFile, ReadsEntriesEscapesAndComments)
{
    // After C++ has resolved its own escapes, the parser sees \U4E2D\\x for LSK_1_3 and must turn
    // it into one Chinese character, one backslash and an x.
    const QString text = QStringLiteral(
        "/* block\n comment */\n"
        "\"LSK_1_1\" = \"Hello\";\n"
        "// line comment\n"
        "\"LSK_1_2\"=\"Say \\\"hi\\\"\\nnow\";\n"
        "\"LSK_1_3\" = \"\\U4E2D\\\\x\";   \"LSK_1_4\" = \"two on a line\";\n"
        "\"broken\" = \"no end\n"
        "\"LSK_1_5\" = \"after a bad line\";\n");
    QStringList errors;
    const auto t = Resources::parseStrings(text, &errors);
    EXPECT_EQ(t.value("LSK_1_1"), "Hello");
    EXPECT_EQ(t.value("LSK_1_2"), "Say \"hi\"\nnow");
    EXPECT_EQ(t.value("LSK_1_3"), QString::fromUtf8("中\\x"));
    EXPECT_EQ(t.value("LSK_1_4"), "two on a line");
    EXPECT_EQ(t.value("LSK_1_5"), "after a bad line");
    // The unclosed value costs only its own entry: it is left out and reported, and parsing picks
    // up again in time for LSK_1_5.
    EXPECT_FALSE(t.contains("broken"));
    EXPECT_FALSE(errors.isEmpty());
}

TEST(Resources, MissingImageIsNullAndRecorded)
{
    // The record of missed names is shared, so it is cleared first to tie the name found below to
    // this lookup.
    Resources::clearMissedImages();
    EXPECT_TRUE(Resources::image("no_such_image_name").isNull());
    EXPECT_TRUE(Resources::image("../deploy/default").isNull());
    EXPECT_TRUE(Resources::missedImages().contains("no_such_image_name"));
}

// A picture is rendered once per name and scale and then shared: asking again, as every paint and
// every rebound card does, gives the same pixels instead of parsing and rendering the file again.
TEST(Resources, PicturesAreRenderedOncePerNameAndScaleAndShared)
{
    struct Case { const char* name; qreal scale; };
    // OV_Icon1 appears at two scales, so a cache keyed by name alone would return the wrong pixel
    // ratio for the second one.
    const Case cases[] = {{"cy_head", 2.0}, {"OV_Icon1", 2.0}, {"OV_Icon1", 1.0}, {"logo_win", 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage first = Resources::image(QLatin1String(c.name), c.scale);
        ASSERT_FALSE(first.isNull());
        EXPECT_DOUBLE_EQ(first.devicePixelRatio(), c.scale);
        // constBits does not detach a QImage, so equal pointers mean that both calls share one
        // pixel buffer.
        EXPECT_EQ(Resources::image(QLatin1String(c.name), c.scale).constBits(), first.constBits());
        const QPixmap pm = Resources::pixmap(QLatin1String(c.name), c.scale);
        EXPECT_EQ(Resources::pixmap(QLatin1String(c.name), c.scale).cacheKey(), pm.cacheKey());
        EXPECT_EQ(pm.size(), first.size());
        EXPECT_EQ(Resources::imageSize(QLatin1String(c.name)), Resources::imageSize(QLatin1String(c.name)));
    }
    // Each scale has its own rendering, at its own size.
    const QImage one = Resources::image(QStringLiteral("OV_Icon1"), 1.0);
    const QImage two = Resources::image(QStringLiteral("OV_Icon1"), 2.0);
    EXPECT_NE(one.constBits(), two.constBits());
    EXPECT_EQ(two.size(), one.size() * 2);
    // A caller that paints on its copy changes only its copy.
    QImage mine = Resources::image(QStringLiteral("cy_head"), 2.0);
    // QImage is implicitly shared: fill detaches this copy before writing, which leaves the shared
    // rendering untouched.
    mine.fill(Qt::red);
    EXPECT_NE(Resources::image(QStringLiteral("cy_head"), 2.0).pixelColor(0, 0), QColor(Qt::red));
}

TEST(Resources, StringTableFolderNamesCannotLeaveTheTableTree)
{
    EXPECT_TRUE(Resources::stringTable("../deploy").isEmpty());
    EXPECT_TRUE(Resources::stringTable("").isEmpty());
}

TEST(Workspace, OnlyHttpAndHttpsLinksAreOpened)
{
    struct Case { const char* url; bool opens; };
    const Case cases[] = {
        {"https://example.org/a?b=1", true}, {"http://example.org", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"zelmar://profile", false}, {"https://", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Workspace::openUrl(QString::fromLatin1(c.url)), c.opens);
    }
    // Only the two rows marked true are recorded; a refused link leaves no entry.
    EXPECT_EQ(Workspace::openedUrls().size(), 2);
}

TEST(DeviceIdentity, IdIsStableAndDoesNotRevealTheMachineId)
{
    QString id = DeviceIdentity::deviceId();
    EXPECT_EQ(id, DeviceIdentity::deviceId());
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(id.size(), 36);
    QFile f("/etc/machine-id");
    if (f.open(QIODevice::ReadOnly)) {
        // The machine id file holds hex digits without hyphens and ends in a newline, so the
        // newline is trimmed and the hyphens are taken out of the device id before comparing.
        // Where the file cannot be opened, this check is skipped.
        const QString raw = QString::fromLatin1(f.readAll()).trimmed();
        EXPECT_FALSE(id.remove('-').compare(raw, Qt::CaseInsensitive) == 0);
    }
    EXPECT_FALSE(DeviceIdentity::hardwareModel().isEmpty());
    EXPECT_FALSE(DeviceIdentity::systemVersion().isEmpty());
}
