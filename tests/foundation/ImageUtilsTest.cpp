#include "foundation/NSImage_LT.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {

QImage blackIcon()
{
    QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(5, 5, 10, 10, Qt::black);
    p.fillRect(0, 0, 2, 2, QColor(0, 0, 0, 128));
    return img;
}

TEST(ImageTint, KeepsEachPixelsAlphaAndTheSourceUnchanged)
{
    const QImage icon = blackIcon();
    const QImage red = NSImage_LT::lt_changeColor(icon, QColor(255, 0, 0));
    ASSERT_EQ(red.size(), icon.size());
    EXPECT_EQ(red.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(qAlpha(red.pixel(1, 1)), 128);
    EXPECT_NEAR(red.pixelColor(1, 1).red(), 255, 1);
    EXPECT_EQ(red.pixelColor(1, 1).green(), 0);
    EXPECT_EQ(qAlpha(red.pixel(18, 18)), 0);
    EXPECT_EQ(icon.pixelColor(10, 10), QColor(0, 0, 0));
}

TEST(ImageTint, AHalfTransparentColourLiesOverThePixel)
{
    const QImage tinted = NSImage_LT::lt_changeColor(blackIcon(), QColor(255, 255, 255, 128));
    const QColor c = tinted.pixelColor(10, 10);
    EXPECT_EQ(c.alpha(), 255);
    EXPECT_NEAR(c.red(), 128, 2);
}

TEST(NineSlice, KeepsCornersAndStretchesTheMiddle)
{
    QImage src(20, 20, QImage::Format_ARGB32_Premultiplied);
    src.fill(Qt::blue);
    QPainter(&src).fillRect(0, 0, 5, 5, Qt::red);
    const QImage out = NSImage_LT::stretchableImageWithSize(src, QSizeF(100, 40), QMarginsF(5, 5, 5, 5));
    EXPECT_EQ(out.size(), QSize(100, 40));
    EXPECT_EQ(out.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(6, 6), QColor(Qt::blue));
    EXPECT_EQ(out.pixelColor(97, 37), QColor(Qt::blue));
    EXPECT_EQ(NSImage_LT::stretchMiddle(src).size(), QSize(6, 6));
}

TEST(JpegData, NullImageGivesNothing)
{
    EXPECT_TRUE(NSImage_LT::lt_toJPEGData(QImage(), 0.9).isEmpty());
    EXPECT_TRUE(NSImage_LT::lt_toJPEGData(blackIcon(), 0.9).startsWith("\xFF\xD8"));
}

struct NameCase {
    const char* in;
    const char* out;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }
class DownloadName : public ::testing::TestWithParam<NameCase> {};
TEST_P(DownloadName, KeepsOnlySafeCharactersAndNoLeadingDots)
{
    EXPECT_EQ(NSImage_LT::safeDownloadName(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
INSTANTIATE_TEST_SUITE_P(Names, DownloadName, ::testing::Values(
    NameCase{"../x.png", "x.png"}, NameCase{"..", "image"}, NameCase{"a/b\\c.jpg", "abc.jpg"}, NameCase{"", "image"},
    NameCase{"poster 1 (2).jpeg", "poster12.jpeg"}, NameCase{"汇率.png", "image.png"}));

TEST(SaveToDownloads, StaysInTheFolderAndNeverOverwrites)
{
    const QString downloads = TestSupport::downloadsDir();
    const QString first = NSImage_LT::lt_saveImageWithFileName(blackIcon(), QStringLiteral("../x.png"));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(downloads).absolutePath());
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("x.png"));
    EXPECT_FALSE(QFile::exists(QDir(downloads).absoluteFilePath(QStringLiteral("../x.png"))));
    const QString second = NSImage_LT::lt_saveImageWithFileName(blackIcon(), QStringLiteral("x.png"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("x-1.png"));
    EXPECT_TRUE(QImage(first, "PNG").size() == QSize(20, 20));
}

TEST(SaveToDownloads, JpegOnlyForLowerCaseJpgAndJpeg)
{
    const QString jpg = NSImage_LT::lt_saveImageWithFileName(blackIcon(), QStringLiteral("a.jpg"));
    const QString upper = NSImage_LT::lt_saveImageWithFileName(blackIcon(), QStringLiteral("b.JPG"));
    QFile a(jpg), b(upper);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.read(2).startsWith("\xFF\xD8"));
    EXPECT_TRUE(b.read(4).startsWith("\x89PNG"));
}

} // namespace
