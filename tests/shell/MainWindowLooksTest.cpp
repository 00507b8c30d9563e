// What a trader sees around the composed main window: the price-alert window and the deposit-bonus
// prompt stand over the main window wherever it is and whatever its size.
#include "MainWindowFixture.h"

#include "alerts/MarketAlertWindow.h"
#include "foundation/NSFont_LT.h"
#include "shell/LeftItemView.h"
#include "shell/MainLeftBar.h"
#include "model/QuotationMO.h"
#include "model/RechargeMO2.h"
#include "wallet/RechargeGiftWindow.h"
#include "wallet/RechargeWindow2.h"
#include "platform/Resources.h"
#include "support/ShownTexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QEnterEvent>

namespace {

std::shared_ptr<QuotationMO> product(const char* code)
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    mo->name = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->sell = mo->buy = QStringLiteral("1.08500");
    return mo;
}

class MainWindowLooks : public MainWindowFixture {
protected:
    // The main window placed on the desktop at `frame`, once the window system has done it.
    void placeMain(const QRect& frame)
    {
        vc->setGeometry(frame);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->geometry() == frame; }, 2000));
    }
    // The main window and a window over it, drawn where they stand on the desktop.
    QString saveDesktop(const QWidget* over, const QString& name)
    {
        const QRect all = vc->geometry().united(over->frameGeometry()).adjusted(-20, -20, 20, 20);
        QImage desk(all.size(), QImage::Format_RGB32);
        desk.fill(QColor(0x50, 0x50, 0x58));
        {
            QPainter p(&desk);
            p.drawPixmap(vc->geometry().topLeft() - all.topLeft(), vc->grab());
            p.drawPixmap(over->frameGeometry().topLeft() - all.topLeft(), const_cast<QWidget*>(over)->grab());
        }
        QLabel shot;
        shot.setPixmap(QPixmap::fromImage(desk));
        shot.resize(desk.size());
        return TestSupport::saveScreenshot(&shot, name);
    }
};

// The alert window opened from a main window narrower than the desktop, at its left, right or top:
// it stands inside the main window, centred on it, and stays inside when the main window moves
// or shrinks while it is open.
TEST_F(MainWindowLooks, TheAlertWindowStaysInsideTheMainWindow)
{
    make(QSize(ViewController::kMinWidth + 40, 640));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        const char* name;
        QRect main;
        QRect after;  // where the main window goes while the alert window is open
    } cases[] = {
        {"left", QRect(screen.left() - 520, 40, ViewController::kMinWidth + 20, 700), QRect(screen.left() - 600, 10, ViewController::kMinWidth, 640)},
        {"right", QRect(screen.center().x() + 60, 60, ViewController::kMinWidth + 100, 720), QRect(screen.center().x() + 150, 90, ViewController::kMinWidth, 660)},
        {"below", QRect(screen.left() + 20, screen.center().y() + 80, ViewController::kMinWidth + 60, 700), QRect(screen.left() - 200, screen.center().y() + 120, ViewController::kMinWidth + 10, 680)},
    };
    for (const Case& c : cases) {
        placeMain(c.main);
        MarketAlertWindow* alert = MarketAlertWindow::showWindow(product("EURUSD"));
        ASSERT_NE(alert, nullptr);
        QCoreApplication::processEvents();
        for (const QRect& main : {c.main, c.after}) {
            if (main != c.main) placeMain(main);
            QCoreApplication::processEvents();
            const QRect shown = alert->frameGeometry();
            EXPECT_TRUE(vc->geometry().contains(shown)) << c.name << ": the alert window at " << shown.x() << "," << shown.y() << " "
                                                        << shown.width() << "x" << shown.height() << ", the main window at " << main.x()
                                                        << "," << main.y() << " " << main.width() << "x" << main.height();
            EXPECT_LE((shown.center() - vc->geometry().center()).manhattanLength(), 2) << c.name << ": centred on the main window";
        }
        saveDesktop(alert, QStringLiteral("looks-alert-window-%1").arg(QLatin1String(c.name)));
        alert->hideAction();
        QCoreApplication::processEvents();
    }
}

// The deposit-bonus prompts stand centred on the main window, and again after it is resized or moved.
TEST_F(MainWindowLooks, TheDepositBonusPromptsFollowTheMainWindowsCentre)
{
    make(QSize(ViewController::kMinWidth + 40, 640));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The main window first centred on the desktop, where the desktop's centre is its own.
    const QSize first(ViewController::kMinWidth + 40, 640);
    placeMain(QRect(screen.center() - QPoint(first.width() / 2, first.height() / 2), first));
    struct Prompt {
        const char* name;
        std::function<BaseWindow*()> show;
    } prompts[] = {
        {"offer", [] {
             auto offer = std::make_shared<RechargeMO2>();
             offer->currencySymbol = QStringLiteral("$");
             offer->rechargeAmount = QStringLiteral("500");
             offer->giveAmount = QStringLiteral("50");
             return static_cast<BaseWindow*>(RechargeWindow2::showWindow(offer, false));
         }},
        {"gift", [] { return static_cast<BaseWindow*>(RechargeGiftWindow::showWindow_1C(QStringLiteral("100"), false)); }},
    };
    for (const Prompt& prompt : prompts) {
        placeMain(QRect(screen.center() - QPoint(first.width() / 2, first.height() / 2), first));
        QPointer<BaseWindow> w = prompt.show();
        ASSERT_TRUE(w);
        QCoreApplication::processEvents();
        EXPECT_LE((w->frameGeometry().center() - vc->geometry().center()).manhattanLength(), 2) << prompt.name << " when shown";
        for (const QRect& main : {QRect(screen.left(), screen.top(), ViewController::kMinWidth + 500, 900),
                                  QRect(screen.left() + 200, screen.top() + 100, ViewController::kMinWidth, 620)}) {
            placeMain(main);
            QCoreApplication::processEvents();
            EXPECT_LE((w->frameGeometry().center() - vc->geometry().center()).manhattanLength(), 2)
                << prompt.name << ": the main window at " << main.x() << "," << main.y() << " " << main.width() << "x" << main.height()
                << ", the prompt's centre at " << w->frameGeometry().center().x() << "," << w->frameGeometry().center().y();
        }
        saveDesktop(w, QStringLiteral("looks-deposit-bonus-%1").arg(QLatin1String(prompt.name)));
        w->hideAction();
        QCoreApplication::processEvents();
    }
}

// In simplified Chinese the deposit-bonus offer reads in simplified characters: its title and
// every text it draws. A character of the traditional table that the simplified
// table never uses is a traditional form.
TEST_F(MainWindowLooks, TheDepositBonusOfferReadsInSimplifiedChinese)
{
    const QHash<QString, QString> simplified = Resources::stringTable(QStringLiteral("zh-Hans"));
    const QHash<QString, QString> traditional = Resources::stringTable(QStringLiteral("zh-Hant"));
    QSet<QChar> used, traditionalOnly;
    for (const QString& v : simplified) used.unite(QSet<QChar>(v.cbegin(), v.cend()));
    for (const QString& v : traditional)
        for (QChar c : v)
            if (c.script() == QChar::Script_Han && !used.contains(c)) traditionalOnly.insert(c);
    ASSERT_TRUE(traditionalOnly.contains(QChar(0x8D08))) << "贈 is a traditional form";

    WQLanguage::setLanguage(QStringLiteral("zh-CN"));
    make(QSize(1200, 800));
    post(NFCK_MeLanguageChange);
    auto offer = std::make_shared<RechargeMO2>();
    offer->currencySymbol = QStringLiteral("$");
    offer->rechargeAmount = QStringLiteral("500");
    offer->giveAmount = QStringLiteral("50");
    QPointer<BaseWindow> w = RechargeWindow2::showWindow(offer, false);
    ASSERT_TRUE(w);
    QCoreApplication::processEvents();
    saveDesktop(w, QStringLiteral("looks-deposit-bonus-zh-CN"));
    const QStringList shown = ShownTexts::within(w);
    EXPECT_TRUE(shown.contains(QStringLiteral("入金赠金"))) << "the offer's title: " << shown.join(" | ").toStdString();
    for (const QString& text : shown) {
        for (QChar c : text) {
            EXPECT_FALSE(traditionalOnly.contains(c)) << "\"" << text.toStdString() << "\" has the traditional " << QString(c).toStdString();
        }
    }
    w->hideAction();
    QCoreApplication::processEvents();
}

// Under the pointer the left bar shows every tab's title under its icon, in every language: each
// title stands whole inside its own tab, in at most two lines, and no word is broken.
TEST_F(MainWindowLooks, TheLeftBarsTitlesStayInsideTheirTabsInEveryLanguage)
{
    make(QSize(1000, 760));
    MainLeftBar* bar = vc->leftBar;
    ASSERT_NE(bar, nullptr);
    const QColor tab = DayNightThemeManager::sharedData().Tab_BG();
    for (const char* code : {"de-DE", "en-US", "es-ES", "fr-FR", "it-IT", "pt-PT", "vi-VN", "zh-Hans", "zh-Hant"}) {
        WQLanguage::setLanguage(QLatin1String(code));
        post(NFCK_MeLanguageChange);
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(bar, &enter);
        QCoreApplication::processEvents();
        ASSERT_TRUE(bar->mouseInView());
        ASSERT_EQ(bar->width(), 60);
        const QImage shot = bar->grab().toImage();
        const double r = shot.devicePixelRatio();
        for (int i = 0; i < 8; ++i) {
            LeftItemView* item = bar->item(i);
            if (!item->isVisible()) continue;
            const QRect g = item->geometry();
            const QString title = item->title();
            // The title's ink: pixels below the icon that are neither the bar's colour nor the tab's lit colour.
            const QColor lit = item->isSelect() ? QColor::fromRgbF(float(tab.redF() * 0.9 + 0.1), float(tab.greenF() * 0.9 + 0.1),
                                                                   float(tab.blueF() * 0.9 + 0.1))
                                                : tab;
            const int top = int(item->iconRect().bottom()) + 2;
            QRect ink;
            for (int y = top; y < g.height(); ++y)
                for (int x = 3; x < g.width(); ++x) {
                    const QColor c = shot.pixelColor(QPoint(g.left() + x, g.top() + y) * r);
                    if (std::abs(c.red() - lit.red()) + std::abs(c.green() - lit.green()) + std::abs(c.blue() - lit.blue()) > 40)
                        ink |= QRect(x, y, 1, 1);
                }
            const std::string what = std::string(code) + " \"" + title.toStdString() + "\"";
            ASSERT_FALSE(ink.isEmpty()) << what << ": no title drawn";
            EXPECT_GE(ink.left(), 3) << what << ": runs to the tab's left edge";
            EXPECT_LE(ink.right(), g.width() - 3) << what << ": runs to the tab's right edge, at " << ink.right();
            EXPECT_LE(ink.bottom(), g.height() - 2) << what << ": runs to the tab's bottom, at " << ink.bottom();
            // No word cut in two: a single word stands on one line.
            const QFontMetricsF fm(NSFont_LT::lt_fontSize(9));
            const double lineH = fm.height();
            if (!title.contains(u' ')) {
                EXPECT_LE(ink.height(), int(std::ceil(lineH)) + 1) << what << ": a single word over two lines";
            }
            EXPECT_LE(ink.height(), int(std::ceil(2 * lineH)) + 1) << what << ": more than two lines";
        }
        TestSupport::saveScreenshot(bar, QStringLiteral("looks-left-bar-%1").arg(QLatin1String(code)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(bar, &leave);
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    post(NFCK_MeLanguageChange);
}

// The bar's tabs with titles of their own (the activity tabs the server names): long titles keep
// to two lines whole inside the tab, a word too wide for the tab ends in an ellipsis instead of
// breaking over two lines, and a big icon moves up to make room for the second line.
TEST_F(MainWindowLooks, LongTabTitlesKeepToTwoWholeLinesInsideTheirTab)
{
    struct Case {
        const char* title;
        bool bigIcon;
        int lines;  // lines the title takes
    } cases[] = {
        {"Wettbewerb", false, 1},
        {"Handel handeln", false, 2},
        {"Handel handeln", true, 2},
        {"Wochenwettbewerbsrangliste", false, 1},
        {"Giao dịch nhanh hôm nay cho bạn", false, 2},
        {"Giao dịch nhanh hôm nay cho bạn", true, 2},
    };
    const QColor bg = DayNightThemeManager::sharedData().Tab_BG();
    const QFontMetricsF fm(NSFont_LT::lt_fontSize(9));
    int n = 0;
    for (const Case& c : cases) {
        QWidget host;
        host.resize(60, 66 * 3);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, bg);
        host.setPalette(pal);
        host.setAutoFillBackground(true);
        auto* item = new LeftItemView(QRectF(0, 66, 60, 66), &host);
        item->setIsBigIcon(c.bigIcon);
        item->setImg(QStringLiteral("LB_welfare"));
        item->setImgSel(QStringLiteral("LB_welfare1"));
        item->setTitle(QString::fromUtf8(c.title));
        item->setShowLab(true);
        host.show();
        QCoreApplication::processEvents();
        const QImage shot = host.grab().toImage();
        const double r = shot.devicePixelRatio();
        QRect ink;
        for (int y = 0; y < host.height(); ++y)
            for (int x = 0; x < host.width(); ++x) {
                const QColor px = shot.pixelColor(QPoint(x, y) * r);
                if (std::abs(px.red() - bg.red()) + std::abs(px.green() - bg.green()) + std::abs(px.blue() - bg.blue()) > 40) ink |= QRect(x, y, 1, 1);
            }
        const std::string what = std::string(c.title) + (c.bigIcon ? " (big icon)" : "");
        EXPECT_TRUE(item->geometry().contains(ink)) << what << ": drawn at " << ink.top() << " to " << ink.bottom() << ", the tab 66 to 131";
        EXPECT_LE(ink.bottom(), item->geometry().bottom() - 1) << what << ": runs to the tab's bottom";
        EXPECT_GE(ink.left(), 1) << what;
        EXPECT_LE(ink.right(), 58) << what;
        // Under the icon, the title's lines.
        const int iconBottom = int(item->mapTo(&host, item->iconRect().bottomLeft().toPoint()).y());
        const double titleH = ink.bottom() - iconBottom - 4;
        EXPECT_LE(titleH, fm.height() * c.lines + 1) << what << ": more lines than " << c.lines;
        EXPECT_GT(titleH, fm.height() * (c.lines - 1) - 2) << what << ": fewer lines than " << c.lines;
        TestSupport::saveScreenshot(&host, QStringLiteral("looks-left-tab-%1").arg(++n));
    }
}

} // namespace
