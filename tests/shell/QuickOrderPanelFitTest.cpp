// The quick tab's order panel in the composed main window, from the smallest window up: the panel,
// its direction buttons and its expand button lie whole inside the middle view, and each title is
// drawn whole in its box; at a roomy size the panel keeps its usual widths.
#include "MainWindowFixture.h"

#include "quick/CreateOrderView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickDealView.h"
#include "foundation/NSFont_LT.h"
#include "shell/MainLeftBar.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "platform/Resources.h"

#include <QFontMetricsF>
#include <QTest>

namespace {

// A direction button's usual room beside its title.
constexpr double kTitleRoom = 66;

class QuickOrderPanelFit : public MainWindowPeerFixture {
protected:
    CreateOrderView_Q* panel() const { return vc->quickView->midView()->createOrderView(); }
    static QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
};

TEST_F(QuickOrderPanelFit, ThePanelLiesWholeInTheMiddleViewAtEverySize)
{
    tradeAsKnownUser();
    struct Case {
        const char* name;
        QSize size;
        const char* language;
    } cases[] = {
        {"smallest", QSize(ViewController::kMinWidth, ViewController::kMinHeight), "en-US"},
        {"smallest_de", QSize(ViewController::kMinWidth, ViewController::kMinHeight), "de-DE"},
        {"roomy", QSize(1600, 1000), "en-US"},
    };
    for (const Case& c : cases) {
        WQLanguage::setLanguage(QLatin1String(c.language));
        make(c.size);
        post(NFCK_MeLanguageChange);
        vc->leftBar->tapIdxBtnWithIdx(1);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return QPublicData::sharedData().selProductMO_Q && !panel()->selPrice().isEmpty(); }, 10000))
            << unfinishedReplies();
        settle();
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_order_panel_%1").arg(QLatin1String(c.name)));
        MidView_Q* mid = vc->quickView->midView();
        CreateOrderView_Q* p = panel();
        const QRect midInWindow(mid->mapTo(vc.get(), QPoint()), mid->size());
        const QRect panelInWindow(p->mapTo(vc.get(), QPoint()), p->size());
        EXPECT_TRUE(vc->rect().contains(midInWindow)) << c.name;
        EXPECT_TRUE(midInWindow.contains(panelInWindow))
            << c.name << ": the panel at " << panelInWindow.x() << "+" << panelInWindow.width() << ", the middle view at "
            << midInWindow.x() << "+" << midInWindow.width();
        // Left to right: the stake, the way of paying, Buy, Sell, the expand button, none over the next.
        const QRectF boxes[] = {p->priceBtnRect(), p->payTypeBtnRect(), p->buyBtnRect(), p->sellBtnRect(), p->showBigBtnRect()};
        for (int i = 0; i < int(std::size(boxes)); ++i) {
            EXPECT_TRUE(QRectF(p->rect()).contains(boxes[i])) << c.name << " box " << i;
            if (i > 0) {
                EXPECT_LE(boxes[i - 1].right(), boxes[i].left()) << c.name << " box " << i;
            }
        }
        EXPECT_EQ(p->showBigBtnRect().width(), CreateOrderView_Q::showBtnW) << c.name;
        // Each title whole in its box.
        const QFont dir = NSFont_LT::lt_autoMediumFontSize(18);
        EXPECT_LE(QFontMetricsF(dir).horizontalAdvance(lsk("LSK_3_4")), p->buyBtnRect().width()) << c.name;
        EXPECT_LE(QFontMetricsF(dir).horizontalAdvance(lsk("LSK_3_5")), p->sellBtnRect().width()) << c.name;
        EXPECT_EQ(p->payTypeShown(), p->payTypeText()) << c.name;
        const QStringList shown = ShownTexts::within(p);
        for (const QString& title : {lsk("LSK_3_4"), lsk("LSK_3_5"), p->payTypeText()}) {
            EXPECT_TRUE(shown.contains(title)) << c.name << ": " << title.toStdString() << " not drawn whole in " << shown.join(" | ").toStdString();
        }
        if (c.size.width() >= 1400) {
            // With room to spare the buttons keep their full room beside the titles.
            EXPECT_GE(p->buyBtnRect().width(), QFontMetricsF(dir).horizontalAdvance(lsk("LSK_3_4")) + kTitleRoom - 0.5) << c.name;
            EXPECT_GE(p->sellBtnRect().width(), QFontMetricsF(dir).horizontalAdvance(lsk("LSK_3_5")) + kTitleRoom - 0.5) << c.name;
        }
    }
}

// The opened panel's detail rows at a 1280-wide window: each caption is drawn whole before its info
// icon, in the languages whose captions run long as in English.
TEST_F(QuickOrderPanelFit, TheDetailCaptionsAreDrawnWholeBeforeTheirIcons)
{
    tradeAsKnownUser();
    for (const char* language : {"en-US", "es-ES", "de-DE"}) {
        WQLanguage::setLanguage(QLatin1String(language));
        make(QSize(1280, 800));
        post(NFCK_MeLanguageChange);
        vc->leftBar->tapIdxBtnWithIdx(1);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return QPublicData::sharedData().selProductMO_Q && !panel()->selPrice().isEmpty(); }, 10000))
            << unfinishedReplies();
        settle();
        CreateOrderView_Q* p = panel();
        if (!p->showBtm()) QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, p->showBigBtnRect().center().toPoint());
        ASSERT_TRUE(p->showBtm()) << language;
        QCoreApplication::processEvents();
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_order_panel_details_%1").arg(QLatin1String(language)));

        PlacedTextDevice device(p->size());
        p->render(&device);
        // Where the icon's picture starts inside its 24-point box.
        const QImage icon = Resources::image(QStringLiteral("QD_desc"), 4.0).convertToFormat(QImage::Format_ARGB32);
        int firstColumn = icon.width();
        for (int x = 0; x < icon.width() && firstColumn == icon.width(); ++x)
            for (int y = 0; y < icon.height(); ++y)
                if (qAlpha(icon.pixel(x, y)) > 40) {
                    firstColumn = x;
                    break;
                }
        const double inset = 24.0 * firstColumn / icon.width();
        const char* keys[] = {"LSK_13_23", "LSK_3_233", "LSK_3_250"};
        for (int row = 0; row < 3; ++row) {
            const QString caption = lsk(keys[row]);
            const auto drawn = std::find_if(device.engine.placed.begin(), device.engine.placed.end(),
                                            [&](const PlacedTextEngine::Placed& t) { return t.text == caption; });
            ASSERT_NE(drawn, device.engine.placed.end()) << language << ": \"" << caption.toStdString() << "\" is not drawn whole";
            const QRectF desc = p->descRect(row);
            EXPECT_EQ(desc.size(), QSizeF(24, 24));
            EXPECT_DOUBLE_EQ(desc.left(), p->captionRect(row).right() - 6) << "6 inside the caption's right edge";
            EXPECT_LE(drawn->box.right(), desc.left() + inset + 0.5) << language << ": \"" << caption.toStdString() << "\" runs under its icon";
        }
    }
}

} // namespace
