// The top bar's avatar: the account record's address, else the stored user's, loaded through the
// image cache from the simulated broker; the stand-in head while it loads, without an address and
// when the address fails.
#include "ShellFixture.h"

#include "StaticSite.h"
#include "support/TestSupport.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/TopUserAdminView.h"
#include "account/UserInfoView.h"
#include "ui/LTImageCache.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

namespace {

// A solid picture saved as PNG, which is lossless, so a pixel read from its middle, such as (24,
// 24) of the 48 by 48, compares equal to the colour passed in.
QByteArray png(const QColor& colour)
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class TopUserAvatar : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The cache is one shared object that outlives a test. It is emptied so that a picture
        // loaded earlier cannot stand in for the request these tests wait for.
        LTImageCache::shared().clearMemory();
        logIn(QStringLiteral("10086"));
        peer.staticSite().setFile(QStringLiteral("h5/img/avatar/red.png"), png(Qt::red), "image/png");
        peer.staticSite().setFile(QStringLiteral("h5/img/avatar/blue.png"), png(Qt::blue), "image/png");
    }
    void TearDown() override
    {
        // The account record and the stored address are shared by the whole process, so both are
        // taken back before the next test reads them.
        LTPublicData::sharedData().vipInfoMo = nullptr;
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("avatar"));
        ShellTest::TearDown();
    }
    QString served(const char* name) { return peer.staticSiteUrl() + QStringLiteral("img/avatar/") + QLatin1String(name); }
    bool requested(const QString& address)
    {
        // The broker lists paths without the leading slash, so "/h5/img/avatar/red.png" has to
        // become "h5/img/avatar/red.png" to be found.
        const QString path = QUrl(address).path().mid(1);
        return peer.staticSite().requestedPaths().contains(path);
    }
    // The colour at the avatar's centre as a person sees the bar.
    static QColor avatarCentre(TopUserAdminView& view)
    {
        const QImage shot = view.grab().toImage();
        // A grab is in device pixels while avatarRect is in widget units. On a screen with ratio 2
        // the 375 wide bar gives a 750 wide picture, and a centre at (20, 18) is read at (40, 36).
        const double scale = double(shot.width()) / view.width();
        const QPointF c = view.avatarRect().center() * scale;
        return shot.pixelColor(c.toPoint());
    }
};

// The strings are never null: an empty one means "none", because the test looks at their first
// character.
struct AvatarCase {
    const char* name;
    const char* recordAvatar;   // the account record's avatar (a file of the broker, a missing one, or none)
    const char* storedAvatar;   // the stored user's
    const char* shown;          // the file whose image shows; empty for the stand-in head
};

TEST_F(TopUserAvatar, LoadsTheRecordsAvatarElseTheStoredOneAndFallsBackToTheHead)
{
    // In "record fails" the stored blue.png is good and still must not show: the stored address
    // replaces an absent record address, not one that fails to load.
    const AvatarCase cases[] = {
        {"record", "red.png", "blue.png", "red.png"},
        {"stored", "", "blue.png", "blue.png"},
        {"record fails", "missing.png", "blue.png", ""},
        {"none", "", "", ""},
    };
    for (const AvatarCase& c : cases) {
        SCOPED_TRACE(c.name);
        LTImageCache::shared().clearMemory();
        auto vip = std::make_shared<UserVipExInfoMo>();
        vip->avatar = *c.recordAvatar ? served(c.recordAvatar) : QString();
        LTPublicData::sharedData().vipInfoMo = vip;
        // Each row sets or removes the stored address, otherwise the last row would still find the
        // blue.png of the row before it.
        if (*c.storedAvatar) NSUserDefaults_LT::lt_setObj(served(c.storedAvatar), QStringLiteral("avatar"));
        else NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("avatar"));

        TopUserAdminView view(QRectF(0, 0, 375, 36));
        view.show();
        const QString address = view.headIconAddress();
        const QString expected = *c.recordAvatar ? served(c.recordAvatar) : *c.storedAvatar ? served(c.storedAvatar) : QString();
        EXPECT_EQ(address, expected);
        EXPECT_TRUE(view.headImage().isNull()) << "the stand-in head shows while the image loads";
        if (!address.isEmpty()) {
            // For missing.png this request tells an address that failed from one that was never
            // tried.
            ASSERT_TRUE(TestSupport::waitUntil([&] { return requested(address); })) << "asked the broker";
        }
        if (*c.shown) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.headImage().isNull(); }));
            const QColor want = QLatin1String(c.shown) == QLatin1String("red.png") ? QColor(Qt::red) : QColor(Qt::blue);
            EXPECT_EQ(view.headImage().pixelColor(24, 24), want);
            EXPECT_EQ(avatarCentre(view), want) << "the loaded image is what the bar shows";
        } else {
            // That nothing shows cannot be waited for, so the failing reply gets a fixed time to
            // arrive before the head is checked.
            TestSupport::spin(300);
            EXPECT_TRUE(view.headImage().isNull()) << "the stand-in head stays";
            const QColor centre = avatarCentre(view);
            EXPECT_NE(centre, QColor(Qt::red));
            EXPECT_NE(centre, QColor(Qt::blue));
        }
    }
}

TEST_F(TopUserAvatar, ChangedAvatarIsLoadedAgainAndALateReplyOfTheOldOneIsDropped)
{
    NSUserDefaults_LT::lt_setObj(served("red.png"), QStringLiteral("avatar"));
    TopUserAdminView view(QRectF(0, 0, 375, 36));
    // Changed before the first image came: only the new one may show.
    NSUserDefaults_LT::lt_setObj(served("blue.png"), QStringLiteral("avatar"));
    // Posted after the new address is stored, so whoever reads the address on this notice already
    // finds blue.png.
    NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_HeadIcon);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.headImage().isNull(); }));
    // Red must really have been requested, or there would be no late reply to drop. The spin after
    // it gives that reply time to arrive before the colour is read.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requested(served("red.png")); }));
    TestSupport::spin(200);
    EXPECT_EQ(view.headImage().pixelColor(24, 24), QColor(Qt::blue));
    TestSupport::saveScreenshot(&view, QStringLiteral("top-user-avatar"));
}

TEST_F(TopUserAvatar, TheAvatarDotShowsANewVerificationStatusWhileTheMenuIsClosed)
{
    auto vip = std::make_shared<UserVipExInfoMo>();
    vip->status = 1;
    LTPublicData::sharedData().vipInfoMo = vip;
    NSUserDefaults_LT::lt_removeObjFoKey(UserInfoView::statusKey());
    // Declared before the view, so the view is destroyed first and its parent does not try to
    // delete an object on the stack.
    QWidget root;
    root.resize(800, 500);
    TopUserAdminView view(QRectF(0, 0, 375, 36), &root);
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
    EXPECT_TRUE(view.avatarDotShown()) << "nothing remembered yet";
    view.showInfoView();
    EXPECT_FALSE(view.avatarDotShown()) << "the menu is open";
    // A second call and a fresh notice still leave the dot off; only after hideInfoView does the
    // same notice bring it back.
    view.showInfoView();
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
    EXPECT_FALSE(view.avatarDotShown()) << "toggled through the avatar";
    view.hideInfoView();
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
    EXPECT_TRUE(view.avatarDotShown()) << "hidden again, the status still new";
    // The remembered value equals the record's status of 1, so that status no longer counts as
    // new.
    NSUserDefaults_LT::lt_setObj(1, UserInfoView::statusKey());
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
    EXPECT_FALSE(view.avatarDotShown()) << "the status was seen";
}

} // namespace
