// The account summary's captions as a trader reads them, in every language the client ships: each
// is drawn whole in its cell, in a smaller font where the design size is too wide, never cut, and
// never more than a step smaller than its neighbours.
#include "support/NetFixture.h"

#include "PeerTrading.h"

#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "records/AccountView.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <QFontMetricsF>

#include <memory>

namespace {

// The view is not built in SetUp: a test creates it after the login here, so the view's own
// account fetch runs under a session the simulated broker knows.
class AccountCaptions : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(QStringLiteral("u-captions-1"), QStringLiteral("tok-captions-1"));
        logIn(QStringLiteral("u-captions-1"), QStringLiteral("tok-captions-1"));
    }
    void TearDown() override
    {
        // The view goes before the network fixture is torn down. The language is shared by the
        // whole process, so it is put back to en-US for whichever test runs next.
        view.reset();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        NetTest::TearDown();
    }
    std::unique_ptr<AccountView> view;
};

} // namespace

TEST_F(AccountCaptions, EveryCaptionIsDrawnWholeInItsCellInEveryLanguage)
{
    view = std::make_unique<AccountView>();
    view->show();
    // The view fetches the account by itself. Without this wait a late reply could replace the
    // record set below while the captions are being measured.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    LTPublicData::sharedData().accountInfo = AccountInfoMO::objWithDict(
        {{"balance", "100.00"}, {"equity", "100.00"}, {"freeMargin", "100.00"}, {"marginRatio", "512.30"}, {"plAmount", "-12.50"},
         {"plFeeAmount", "-12.50"}, {"useMargin", "19.52"}, {"quickMargin", "3.10"}, {"voucherAmount", "25.00"}});
    view->configAccountInfo();
    for (const char* code : {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"}) {
        WQLanguage::setLanguage(QLatin1String(code));
        // Switching the language does not by itself go through the view here; this call makes it
        // take up the new texts before anything is read.
        view->changeLanguage();
        const QStringList drawn = ShownTexts::within(view.get());
        for (int i = 0; i < 8; ++i) {
            const AccountView::CaptionParts parts = view->captionParts(i);
            const QString full = view->captionText(i);
            EXPECT_FALSE(parts.cut) << code << " caption " << i << " \"" << full.toStdString() << "\" shows as \""
                                    << (parts.head + parts.link).toStdString() << '"';
            const QFontMetricsF fm(parts.font);
            // One pixel below the scaled design size is the limit: if autoSize(14) gives 14, a
            // font of 13 passes and 12 fails.
            EXPECT_GE(parts.font.pixelSize(), NSFont_LT::autoSize(14) - 1)
                << code << " caption " << i << " \"" << full.toStdString() << "\" is drawn in a tiny font";
            // Captions 4 and 7 end in a link followed by an arrow, so the arrow's width counts
            // towards the space used.
            const bool linked = i == 4 || i == 7;
            const double used = fm.horizontalAdvance(parts.head) + fm.horizontalAdvance(parts.link) + (linked ? AccountView::kArrowW : 0);
            // Six units of the box stay free: in a box 100 wide, text and arrow may take 94.
            EXPECT_LE(used, view->captionBox(i).width() - 6) << code << " caption " << i;
            // A linked caption comes in two parts, head and link, so its full text is not looked
            // for as one drawn string.
            if (!linked) {
                EXPECT_TRUE(drawn.contains(full)) << code << " caption " << i << " \"" << full.toStdString() << "\" not drawn whole";
            }
        }
        if (QLatin1String(code) == QLatin1String("de-DE") || QLatin1String(code) == QLatin1String("vi-VN"))
            TestSupport::saveScreenshot(view.get(), QStringLiteral("account_captions_") + QLatin1String(code));
    }
}
