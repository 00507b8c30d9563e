// The avatar window: fitting, zooming and panning the chosen picture, and the upload of what the
// crop square shows as Base64 with CRLF breaks, against the broker.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "account/AccountWindowKit.h"
#include "account/ModifyHeadIconWindow.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>

namespace {

// The picture's size, the zoom factor and the size at which it should be drawn.
struct FitCase { QSizeF image; double scale; QSizeF shown; };

// The crop square has sides of 150. A picture of 300 by 200 is multiplied by 150 / 200 = 0.75,
// giving 225 by 150, and scale 2 doubles both sides. The 80 by 80 picture shows that small ones
// are enlarged, and 1000 by 10 becomes 15000 by 150 before scale 3 makes it 45000 by 450.
TEST(AvatarFit, TheShorterSideFillsTheSquareThenTheScaleGrowsBoth)
{
    const FitCase cases[] = {
        {{300, 200}, 1.0, {225, 150}}, {{300, 200}, 2.0, {450, 300}}, {{200, 400}, 1.0, {150, 300}},
        {{80, 80}, 1.0, {150, 150}},   {{1000, 10}, 3.0, {45000, 450}},
    };
    for (const FitCase& c : cases) EXPECT_EQ(ModifyHeadIconWindow::fittedSize(c.image, c.scale), c.shown) << c.image.width() << "x" << c.image.height();
}

TEST(AvatarUpload, Base64BreaksWithCrLfAfterEvery64Characters)
{
    QByteArray data;
    // 200 bytes give 268 Base64 characters, which is four full lines and a last one of 12. The
    // values wrap around within a byte, so the data is varied.
    for (int i = 0; i < 200; ++i) data.append(char(i * 7));
    const QByteArray lines = ModifyHeadIconWindow::base64Lines(data);
    // Splitting at LF leaves the CR at the end of every part but the last, hence 65 characters for
    // a full line.
    const QList<QByteArray> parts = lines.split('\n');
    ASSERT_GT(parts.size(), 1);
    for (int i = 0; i + 1 < parts.size(); ++i) {
        EXPECT_EQ(parts[i].size(), 65) << "64 characters and the CR";
        EXPECT_TRUE(parts[i].endsWith('\r'));
    }
    EXPECT_LE(parts.last().size(), 64);
    EXPECT_FALSE(lines.endsWith("\r\n"));
    // Taking the breaks out must give back the same bytes. The copy is needed because replace
    // changes the array it is called on and lines is const.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(lines).replace("\r\n", "")), data);
    // 48 bytes are exactly 64 characters, the edge case: a break goes between lines and never
    // after the last one.
    EXPECT_EQ(ModifyHeadIconWindow::base64Lines(QByteArray(48, 'x')).count("\r\n"), 0) << "64 characters fit one line";
}

class AvatarWindow : public NetTest {
protected:
    // The test and LTPublicData share one profile record, so the test can read from vip what the
    // window wrote. The last tip is cleared so that one left by an earlier test can't end a wait
    // for a tip.
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("40030"), QStringLiteral("tt-40030"));
        vip = std::make_shared<UserVipExInfoMo>();
        LTPublicData::sharedData().vipInfoMo = vip;
        NotificationCenter::defaultCenter().setRecording(true);
        AccountWindowKit::clearLastTip();
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early with its window still open. It is closed here before
        // the profile record and the network fixture go away.
        if (ModifyHeadIconWindow* w = ModifyHeadIconWindow::shownWindow()) w->hideAction();
        LTPublicData::sharedData().vipInfoMo = nullptr;
        NotificationCenter::defaultCenter().setRecording(false);
        NetTest::TearDown();
    }
    // A picture of w by h with a red left half, saved as PNG.
    static QString picture(int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the image is saved.
        QPainter(&img).fillRect(0, 0, w / 2, h, Qt::red);
        const QString path = TestSupport::testRoot() + QStringLiteral("/pic_%1x%2.png").arg(w).arg(h);
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value.
        EXPECT_TRUE(img.save(path));
        return path;
    }
    std::shared_ptr<UserVipExInfoMo> vip;
};

TEST_F(AvatarWindow, AChosenPictureIsFittedCentredZoomedAndPanned)
{
    ModifyHeadIconWindow* w = ModifyHeadIconWindow::showWindow();
    EXPECT_FALSE(w->subBtn()->isEnabled());
    EXPECT_TRUE(w->addBtn()->isEnabled());
    EXPECT_TRUE(w->sureBtn()->isEnabled()) << "the default picture may be sent";
    w->magnify(0.5);
    EXPECT_EQ(w->scale(), 1.0) << "no pinch before a file was chosen";

    w->chooseFile(picture(300, 200));
    EXPECT_TRUE(w->canZoom());
    EXPECT_EQ(w->imageFrame(), QSizeF(225, 150));
    // The square starts at the middle of the picture: (225 - 150) / 2 = 37.5 across and (150 -
    // 150) / 2 = 0 down.
    EXPECT_EQ(w->scrollPosition(), QPointF(37.5, 0));
    TestSupport::saveScreenshot(w, QStringLiteral("avatar_window"));
    // More presses than the range needs, so the scale has to stop at its upper limit of 3, where
    // the plus button is disabled.
    for (int i = 0; i < 20; ++i) w->zoomIn();
    EXPECT_DOUBLE_EQ(w->scale(), 3.0);
    EXPECT_FALSE(w->addBtn()->isEnabled());
    EXPECT_TRUE(w->subBtn()->isEnabled());
    // Pinching keeps to the same range of 1 to 3, however large the step in either direction.
    w->magnify(5);
    EXPECT_DOUBLE_EQ(w->scale(), 3.0);
    w->magnify(-5);
    EXPECT_DOUBLE_EQ(w->scale(), 1.0);
    w->zoomIn();
    w->zoomIn();
    // Zoomed in, the picture is larger than the square. The negative x is held at 0 and the far
    // too large y at the picture's height less the square's 150.
    w->scrollTo(QPointF(-50, 999));
    EXPECT_EQ(w->scrollPosition(), QPointF(0, w->imageFrame().height() - 150)) << "the square stays on the picture";

    // A path that holds no picture turns off confirming and zooming until a usable file is chosen,
    // as the tall picture below shows.
    w->chooseFile(QDir::tempPath());
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "a folder";
    EXPECT_FALSE(w->addBtn()->isEnabled());
    EXPECT_FALSE(w->subBtn()->isEnabled());
    EXPECT_FALSE(w->canZoom());
    w->changeThemeColor();
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "a theme change keeps it disabled";
    w->chooseFile(picture(200, 400));
    EXPECT_EQ(w->imageFrame(), QSizeF(150, 300));
    // Here the height is the longer side, so the offset moves to y: (300 - 150) / 2 = 75.
    EXPECT_EQ(w->scrollPosition(), QPointF(0, 75));
    EXPECT_TRUE(w->sureBtn()->isEnabled());
}

TEST_F(AvatarWindow, ConfirmUploadsTheCropAsBase64LinesAndStoresTheNewAddress)
{
    ModifyHeadIconWindow* w = ModifyHeadIconWindow::showWindow();
    w->chooseFile(picture(300, 200));
    const QImage crop = w->cropImage();
    // The size is compared without the device pixel ratio, so it holds on scaled screens too. The
    // samples below count in real pixels and therefore start from width() and height().
    EXPECT_EQ(crop.deviceIndependentSize(), QSizeF(150, 150));
    // Centred on the picture: the red half on the left, the blue half on the right.
    EXPECT_EQ(QColor(crop.pixel(5, crop.height() / 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(crop.pixel(crop.width() - 5, crop.height() / 2)), QColor(Qt::blue));

    // Becomes null if the window is deleted after closing, so the last check accepts both a
    // deleted and a hidden window.
    QPointer<ModifyHeadIconWindow> watched(w);
    w->sureBtn()->click();
    // A second press before the reply has arrived must not start another upload.
    w->sureBtn()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NotificationCenter::defaultCenter().recordedNames().contains(NFCK_ChangeSuccess_HeadIcon); }))
        << AccountWindowKit::lastTip().toStdString();
    EXPECT_EQ(peer.api().requestsTo(QStringLiteral("api/user/info/update/avatar")).size(), 1) << "one upload per press";
    const QString baseStr = lastParams(peer, QStringLiteral("api/user/info/update/avatar")).value("baseStr").toString();
    ASSERT_GT(baseStr.size(), 64);
    // Counting from 0, the first line's characters are 0 to 63, so the break stands at 64 and 65.
    EXPECT_EQ(baseStr.mid(64, 2), QStringLiteral("\r\n"));
    const QImage uploaded = QImage::fromData(QByteArray::fromBase64(baseStr.toLatin1().replace("\r\n", "")), "PNG");
    EXPECT_EQ(uploaded.width(), uploaded.height()) << "a square picture";
    // The new address ends with the logged-in account's number and must be the same in the user
    // defaults and in the shared profile record.
    const QString address = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("avatar"));
    EXPECT_TRUE(address.endsWith(QStringLiteral("40030.png"))) << address.toStdString();
    EXPECT_EQ(vip->avatar, address);
    EXPECT_TRUE(!watched || !watched->isVisible());
}

TEST_F(AvatarWindow, AFailedUploadIsATipAndKeepsTheWindow)
{
    peer.api().route(QStringLiteral("api/user/info/update/avatar"),
                     [](const ApiCall&) { return ApiReply::error(QStringLiteral("10060"), QStringLiteral("Image refused")); });
    ModifyHeadIconWindow* w = ModifyHeadIconWindow::showWindow();
    // Confirms with the default picture, since no file was chosen.
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([] { return AccountWindowKit::lastTip() == QStringLiteral("Image refused"); }));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("avatar")).isEmpty());
    // Waits, because the button may be enabled again only after the tip has been shown.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return w->sureBtn()->isEnabled(); })) << "may be confirmed again";
}

} // namespace
