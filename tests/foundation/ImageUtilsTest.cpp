/*
 * Runs the NSImage_LT helpers on small images with known pixels and checks the size, colour, alpha
 * or leading bytes of what comes back. Tinting and saving use blackIcon; the resize cases use
 * coordinateImage, whose colours reveal where a pixel came from. The saving tests write real
 * files, so their results depend on what the downloads folder already holds and on the order of
 * the saves.
 */
#include "foundation/NSImage_LT.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace {

// Offers three kinds of pixel to probe: opaque at (10, 10), inside the block over 5 to 14; alpha
// 128 at (1, 1); and fully transparent at (18, 18).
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
    // The premultiplied format stores red as 255 * 128 / 255 = 128 and scales it back on reading,
    // so rounding may cost one step.
    EXPECT_NEAR(red.pixelColor(1, 1).red(), 255, 1);
    EXPECT_EQ(red.pixelColor(1, 1).green(), 0);
    EXPECT_EQ(qAlpha(red.pixel(18, 18)), 0);
    EXPECT_EQ(icon.pixelColor(10, 10), QColor(0, 0, 0));
}

TEST(ImageTint, AHalfTransparentColourLiesOverThePixel)
{
    const QImage tinted = NSImage_LT::lt_changeColor(blackIcon(), QColor(255, 255, 255, 128));
    const QColor c = tinted.pixelColor(10, 10);
    // White at alpha 128 over opaque black gives 255 * 128 / 255 = 128, while the pixel's own
    // alpha stays.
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
    // Scaling the whole image by 5 and 2 would spread the red to column 24 and row 9; blue here
    // shows the corner kept its size.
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
// Separators, spaces, brackets, Chinese letters and leading dots are dropped, so "../x.png"
// becomes "x.png". When nothing remains of the name, "image" stands in, keeping an extension if
// there is one.
INSTANTIATE_TEST_SUITE_P(Names, DownloadName, ::testing::Values(
    NameCase{"../x.png", "x.png"}, NameCase{"..", "image"}, NameCase{"a/b\\c.jpg", "abc.jpg"}, NameCase{"", "image"},
    NameCase{"poster 1 (2).jpeg", "poster12.jpeg"}, NameCase{"汇率.png", "image.png"}), TestSupport::CaseByFields());

TEST(SaveToDownloads, StaysInTheFolderAndNeverOverwrites)
{
    const QString downloads = TestSupport::downloadsDir();
    // The folder must not hold an x.png yet, or the plain name would be taken. This file is what
    // pushes the second save on to x-1.png.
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
    // The leading bytes show the real format: b.JPG is written as PNG because the extension is
    // matched with its case.
    EXPECT_TRUE(a.read(2).startsWith("\xFF\xD8"));
    EXPECT_TRUE(b.read(4).startsWith("\x89PNG"));
}

} // namespace

namespace {

// Each pixel tells where it was taken from: red is its column, green its row.
QImage coordinateImage(int w, int h)
{
    // qRgb keeps 8 bits per channel, so positions are unique only up to 255. The height of 300
    // used further down repeats from row 256, which does not matter there because only geometry is
    // checked.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x, y, 0));
    return img;
}

struct ResizeCase {
    const char* name;
    std::function<QImage(const QImage&)> resize;
    QSize size;
    QPoint probe;   // in the result
    QPoint source;  // the source pixel expected there
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class Resizes : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(Resizes, TakeTheirPixelsFromTheExpectedPartOfTheSource)
{
    const ResizeCase& c = GetParam();
    const QImage out = c.resize(coordinateImage(200, 100));
    ASSERT_EQ(out.size(), c.size);
    const QColor got = out.pixelColor(c.probe);
    EXPECT_NEAR(got.red(), c.source.x(), 3) << "column";
    EXPECT_NEAR(got.green(), c.source.y(), 3) << "row";
}

using namespace NSImage_LT;
// A source point is (probe + crop) / scale. CropAndHalve scales by 0.5 to 100 x 50 and cuts 25
// columns per side: (25 + 25) / 0.5 = 100. FillCropTaller scales by 2 to 400 x 200 and cuts 150:
// (50 + 150) / 2 = 100. In ThreePartMiddle, probe 35 lies 25 into a middle stretched 5 times, so
// it is column 10 + 5 = 15.
INSTANTIATE_TEST_SUITE_P(Images, Resizes, ::testing::Values(
    // Aspect-fill: 200 x 100 into a square keeps the centre 100 x 100.
    ResizeCase{"CropToSquare", [](const QImage& i) { return lt_resize(i, QSizeF(100, 100)); }, {100, 100}, {0, 0}, {50, 0}},
    ResizeCase{"CropToSquareFar", [](const QImage& i) { return lt_resize(i, QSizeF(100, 100)); }, {100, 100}, {99, 99}, {149, 99}},
    ResizeCase{"CropAndHalve", [](const QImage& i) { return lt_resize(i, QSizeF(50, 50)); }, {50, 50}, {25, 25}, {100, 50}},
    ResizeCase{"CropAndHalveEdge", [](const QImage& i) { return lt_resize(i, QSizeF(50, 50)); }, {50, 50}, {0, 0}, {50, 0}},
    ResizeCase{"ZoomHalfKeepsAll", [](const QImage& i) { return lt_zoom(i, 0.5); }, {100, 50}, {99, 49}, {198, 98}},
    ResizeCase{"StretchSqueezes", [](const QImage& i) { return resizeImage(i, QSizeF(100, 100)); }, {100, 100}, {99, 50}, {198, 50}},
    ResizeCase{"FillCropCentred", [](const QImage& i) { return resizeImage1(i, QSizeF(100, 100)); }, {100, 100}, {0, 0}, {50, 0}},
    ResizeCase{"FillCropTaller", [](const QImage& i) { return resizeImage1(i, QSizeF(100, 200)); }, {100, 200}, {50, 100}, {100, 50}},
    ResizeCase{"ScaledCentred", [](const QImage& i) { return resizeImage2(i, QSizeF(100, 100)); }, {100, 100}, {0, 0}, {50, 0}},
    ResizeCase{"OwnSizeUnchanged", [](const QImage& i) { return resizeImage2(i, QSizeF(200, 100)); }, {200, 100}, {173, 61}, {173, 61}},
    // Caps of 10 kept, the 10-point middle stretched to 50.
    ResizeCase{"ThreePartLeftCap", [](const QImage& i) { return stretchableImageWithLeftCapWidth(i.copy(0, 0, 30, 10), 10, 50, 10); }, {70, 10}, {4, 5}, {4, 5}},
    ResizeCase{"ThreePartMiddle", [](const QImage& i) { return stretchableImageWithLeftCapWidth(i.copy(0, 0, 30, 10), 10, 50, 10); }, {70, 10}, {35, 5}, {15, 5}},
    ResizeCase{"ThreePartRightCap", [](const QImage& i) { return stretchableImageWithLeftCapWidth(i.copy(0, 0, 30, 10), 10, 50, 10); }, {70, 10}, {65, 5}, {25, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThreePartStretch, PiecesOfNoWidthStayEmpty)
{
    const QImage src = coordinateImage(30, 10);
    // Without caps the width is 0 + 20 + 0. With no middle either, the result is a null image.
    EXPECT_EQ(stretchableImageWithLeftCapWidth(src, 0, 20, 0).size(), QSize(20, 10));
    EXPECT_TRUE(stretchableImageWithLeftCapWidth(src, 0, 0, 0).isNull());
}

TEST(JointedImages, StandSideBySideOnTheBottomEdge)
{
    QImage red(10, 20, QImage::Format_ARGB32_Premultiplied), blue(30, 40, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const QImage out = jointedImageWithImages({red, blue});
    // Widths add up, 10 + 30, and the tallest image sets the height, so red fills only rows 20 to
    // 39.
    ASSERT_EQ(out.size(), QSize(40, 40));
    EXPECT_EQ(out.pixelColor(5, 39), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(5, 21), QColor(Qt::red));
    EXPECT_EQ(qAlpha(out.pixel(5, 5)), 0) << "above the lower image";
    EXPECT_EQ(out.pixelColor(25, 0), QColor(Qt::blue));
    EXPECT_TRUE(jointedImageWithImages({}).isNull());
}

TEST(ImageData, TiffRoundTripsAndTheConversionsKeepPixelsAndPoints)
{
    EXPECT_TRUE(lt_toData(QImage()).isEmpty());
    EXPECT_TRUE(getCGImageRefFromNSImage(QImage()).isNull());
    const QImage src = coordinateImage(40, 30);
    const QByteArray tiff = lt_toData(src);
    // TIFF opens with its byte order and then the number 42. After II that is '*'; after MM a zero
    // byte comes first, which would end a C string.
    EXPECT_TRUE(tiff.startsWith("II*") || tiff.startsWith("MM")) << "TIFF bytes";
    const QImage decoded = getCGImageRefFromNSImage(src);
    ASSERT_EQ(decoded.size(), src.size());
    EXPECT_EQ(decoded.pixelColor(37, 21), src.pixelColor(37, 21));

    QImage retina = src;
    // At ratio 2 these pixels would measure 20 x 15 points, so the expected 40 x 30 shows the
    // ratio is dropped.
    retina.setDevicePixelRatio(2);
    EXPECT_EQ(getNSImageWithCGImageRef(retina).deviceIndependentSize(), QSizeF(40, 30)) << "points are the pixels";
}

TEST(ImageData, TheFilteredImageFlipsAboutSixtyFourWhateverItsHeight)
{
    for (int h : {30, 100, 128, 300}) {
        // The transform maps y to 128 - y, so an image covers 128 - h to 128: height 30 starts at
        // 98, height 300 at -172, and only 128 starts at 0.
        const LTTransformedImage ci = getCIImageWithNSImage(coordinateImage(20, h));
        EXPECT_EQ(ci.transform.map(QPointF(7, 0)), QPointF(7, 128)) << h;
        EXPECT_EQ(ci.transform.map(QPointF(7, 128)), QPointF(7, 0)) << h;
        EXPECT_EQ(ci.extent(), QRectF(0, 128 - h, 20, h)) << h;
    }
}

TEST(CompressedJpeg, SmallerAimsGiveSmallerDataAndNoDataGivesNothing)
{
    EXPECT_TRUE(compressImgData(QByteArray(), 50).isEmpty());
    QImage noise(200, 200, QImage::Format_RGB32);
    // Noise hardly compresses without loss, so quality clearly affects the size, and a fixed seed
    // repeats the same image. The shift below drops the generator's low bits, which have short
    // periods.
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed >> 8);
        }
    const QByteArray png = [&] {
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        noise.save(&b, "PNG");
        return bytes;
    }();
    const int kb = int(png.size() / 1000);
    // The raw pixels take 200 * 200 * 3 = 120000 bytes, so the aims are near 12 and 240. Only the
    // order of the two sizes is required.
    const QByteArray small = compressImgData(png, kb / 10), large = compressImgData(png, kb * 2);
    ASSERT_TRUE(small.startsWith("\xFF\xD8"));
    EXPECT_LT(small.size(), large.size());
    // A factor above 1 is the codec's best quality.
    EXPECT_EQ(large, compressImgData(png, kb * 4));
}

TEST(ViewSnapshot, IsTheViewAtItsFrameSize)
{
    QWidget view;
    view.resize(50, 30);
    view.setAutoFillBackground(true);
    QPalette pal = view.palette();
    pal.setColor(QPalette::Window, Qt::red);
    view.setPalette(pal);
    const QImage shot = lt_toImageFromView(&view);
    // Compared in points, since a device ratio above 1 gives the snapshot more pixels than 50 x
    // 30.
    ASSERT_EQ(shot.deviceIndependentSize(), QSizeF(50, 30));
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::red));
    EXPECT_TRUE(lt_toImageFromView(nullptr).isNull());
}

} // namespace
