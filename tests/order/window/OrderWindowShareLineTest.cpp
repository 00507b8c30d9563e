// The order window of the composed main window, in the new trade mode: the share-of-traders line
// under the side buttons of its market and limit tabs stays inside its row in the language of the
// moment, whether the window was open during the change or opened after it.
#include "shell/MainWindowFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "order/window/CopyOrderPanel.h"
#include "order/window/OrderWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/WQLabel.h"

#include <QImage>
#include <QPainter>

namespace {

// Measures, pixel by pixel, whether the share line of the order window touches the edges of its
// label. The test walks through a list of languages on both tabs, once with the window open during
// each change and once with it hidden before and opened after. Each round changes the language,
// chooses the tab, grabs the panel as an image and counts foreign pixels in the label's first and
// last row. The mode, the stored choice and the trade token are shared state, so TearDown resets
// them before the base fixture ends.
class OrderWindowShareLine : public MainWindowPeerFixture {
protected:
    void TearDown() override
    {
        if (auto* w = window()) w->hideAction();
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("isTraditionModel"));
        LTPublicData::sharedData().isNewTradeMode = false;
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
    static OrderWindow* window()
    {
        // The window is looked up again on each call, and the cast gives null when none is found.
        return qobject_cast<OrderWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("OrderWindow")));
    }
    static void changeLanguage(const char* code)
    {
        WQLanguage::setLanguage(QLatin1String(code));
        // Open views hear of the change through this notification, so the language has to be set
        // before it.
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        settle();
    }
};

struct Tab {
    const char* name;
    void (OrderWindow::*choose)();
    CopyOrderPanel* (OrderWindow::*panel)() const;
};

TEST_F(OrderWindowShareLine, StaysInsideItsRowAfterALanguageChange)
{
    // The rounds start from en-US, so the first entry is already a real change, and the last one
    // leads back to it.
    const char* const languages[] = {"es-ES", "it-IT", "de-DE", "fr-FR", "pt-PT", "vi-VN", "zh-CN", "en-US"};
    const Tab tabs[] = {{"market", &OrderWindow::marketAction, &OrderWindow::marketPanel},
                        {"limit", &OrderWindow::limitAction, &OrderWindow::limitPanel}};
    tradeAsKnownUser();
    // The trader's kept choice of the new trade mode.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("isTraditionModel"));
    LTPublicData::sharedData().isNewTradeMode = true;
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    // One column of 240 pixels for each of the four pairs of opening and tab, and one row of 60
    // for each language: 960 x 480 for eight languages.
    QImage sheet(2 * 2 * 240, 60 * int(std::size(languages)), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    int column = 0;
    for (const bool openedAfter : {false, true}) {
        for (const Tab& tab : tabs) {
            SCOPED_TRACE(std::string(tab.name) + (openedAfter ? ", opened after the change" : ", open during the change"));
            changeLanguage("en-US");
            WindowCenter::showCreateOrderWindow(QStringLiteral("XAUUSD"), false);
            settle();
            int row = 0;
            for (const char* code : languages) {
                SCOPED_TRACE(code);
                // Hidden before the change, the window is shown again only when the new language
                // is set.
                if (openedAfter) window()->hideAction();
                changeLanguage(code);
                if (openedAfter) {
                    WindowCenter::showCreateOrderWindow(QStringLiteral("XAUUSD"), false);
                    settle();
                }
                OrderWindow* w = window();
                ASSERT_NE(w, nullptr);
                (w->*tab.choose)();
                settle();
                CopyOrderPanel* panel = (w->*tab.panel)();
                auto* line = panel->findChild<WQLabel*>(QStringLiteral("rateLab"));
                ASSERT_NE(line, nullptr) << panel->metaObject()->className();
                ASSERT_TRUE(line->isVisible());
                const QImage shot = panel->grab().toImage();
                const QRect r = line->geometry();
                // The rows just inside the label's top and bottom are as empty as the margin left of it.
                for (const int y : {r.top(), r.bottom()}) {
                    // The pixel at x = 2 of the same row gives the background, so the check needs
                    // no fixed colour and holds for whatever the panel is painted with.
                    const QRgb empty = shot.pixel(2, y);
                    int ink = 0;
                    for (int x = r.left(); x <= r.right(); ++x) ink += shot.pixel(x, y) != empty;
                    EXPECT_EQ(ink, 0) << "\"" << line->attributedStringValue()->string().toStdString() << "\" at "
                                      << line->font().pixelSize() << " px touches row " << y;
                }
                // The strip starts 30 pixels above the label, so the picture also shows what
                // stands over the line.
                QPainter(&sheet).drawImage(QPoint(240 * column, 60 * row++), shot.copy(0, r.top() - 30, 240, 60));
            }
            ++column;
        }
    }
    sheet.save(QStringLiteral("/tmp/qv-order-window-share-line.png"));
}

} // namespace
