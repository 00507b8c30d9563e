/*
 * Drives the KLineMenu pop-up list through its geometry, wheel, clicks, theme colours and row
 * views. A menu gets its place from configCVRect and its entries from configDatas; once it is
 * shown, a pick comes back through selIdxBlock and closes it. The picker test reaches the same
 * list through LTChartTool, which opens the menu and takes over the picked entry. Theme, language
 * and key window are shared by the whole process, so a test that changes one puts it back at its
 * end. Rows are 36 points high, and most expected coordinates follow from that.
 */
#include "ChartViewTestUtil.h"

#include "chart/view/KLineMenu.h"
#include "chart/view/KLineMenuItem.h"
#include "chart/view/LTChartTool.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "foundation/WQLanguage.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "ui/LTPushButton.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Sends a left press with no release straight to the widget, at a point in that widget's own
// coordinates. sendEvent returns after the handlers have run, so the caller can check the outcome
// at once.
void click(QWidget* w, const QPointF& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

} // namespace

TEST(KLineMenuList, RowLimitSizesTheListAndTheWheelReachesTheRest)
{
    QWidget host;
    host.resize(800, 600);
    auto* menu = new KLineMenu(&host);
    menu->setMaxCount(6);
    // The height of 0 is not kept: the list takes its height from its rows, here six of the ten, 6
    // * 36 = 216.
    menu->configCVRect(QRectF(10, 40, 66, 0));
    menu->configDatas({"MACD", "KDJ", "RSI", "ATR", "CCI", "BIAS", "WR", "ARBR", "CR", "OSC"});
    EXPECT_EQ(menu->listRect(), QRectF(10, 40, 66, 6 * 36));
    // y = 221 is 181 points below the list's top at 40, one point into the sixth row, index 5.
    EXPECT_EQ(menu->rowAt(QPointF(20, 40 + 36 * 5 + 1)), 5);
    QWheelEvent down(QPointF(20, 60), QPointF(20, 60), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Ten notches ask for more than there is to scroll. The first row stops at 10 - 6 = 4, where
    // the last entry fills the last visible row, so the same point now gives 4 + 5 = 9.
    for (int i = 0; i < 10; ++i) QCoreApplication::sendEvent(menu, &down);
    EXPECT_EQ(menu->firstRow(), 4);
    EXPECT_EQ(menu->rowAt(QPointF(20, 40 + 36 * 5 + 1)), 9);

    // Without setMaxCount the list is as high as all its rows, 8 * 36 = 288.
    auto* all = new KLineMenu(&host);
    all->configCVRect(QRectF(0, 0, 62, 0));
    all->configDatas({"MA", "EMA", "BOLL", "SAR", "BBI", "ENE", "CDP", "KC"});
    EXPECT_EQ(all->listRect().height(), 8 * 36);
}

TEST(KLineMenuList, RowClickReportsAndClosesAClickOutsideOnlyCloses)
{
    QWidget host;
    host.resize(800, 600);
    // A closed menu is deleted later by itself, so it is held by a QPointer, which turns null
    // instead of dangling.
    QPointer<KLineMenu> menu = new KLineMenu(&host);
    menu->configCVRect(QRectF(10, 40, 66, 0));
    menu->configDatas({"M1", "M5", "M15"});
    int picked = -1;
    QVariant entry;
    menu->selIdxBlock = [&](int i, const QVariant& e) { picked = i; entry = e; };
    menu->show(true);
    // y = 81 is 41 points into the list, and row 1 covers 36 to 72.
    click(menu, QPointF(20, 40 + 36 + 5));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(entry, QVariant("M5"));
    EXPECT_FALSE(menu->isVisible());

    QPointer<KLineMenu> other = new KLineMenu(&host);
    other->configCVRect(QRectF(10, 40, 66, 0));
    other->configDatas({"M1"});
    // A reported row 0 would set picked to 100, so picked still being 1 below shows that this
    // block never ran.
    other->selIdxBlock = [&](int i, const QVariant&) { picked = 100 + i; };
    other->show(true);
    click(other, QPointF(500, 500));
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(other->isVisible());
}

TEST(KLineMenuList, PickerOpensItsListUnderTheTitleAndAPickSelects)
{
    QWidget window;
    window.resize(800, 600);
    LTPublicData::sharedData().keyWindow = &window;
    auto* tool = new LTChartTool(&window);
    tool->configToolType(1);
    tool->setMenuMaxCount(6);
    tool->configFrame(QRectF(0, 100, 600, 18));
    int selected = -1;
    tool->selBlock = [&](int i) { selected = i; };
    tool->showMenu();
    KLineMenu* menu = tool->openMenu();
    ASSERT_NE(menu, nullptr);
    // Left is 24 - 4 = 20, top is 118 where the 18-point title strip ends, width is 66, and the
    // limit of six rows gives the height of 216.
    EXPECT_EQ(menu->listRect(), QRectF(24 - 4, 100 + 18, 47 + 19, 6 * 36));
    // Index 8 lies below the six rows in view: selectItem counts in the whole list, not in the
    // visible rows.
    menu->selectItem(8);
    EXPECT_EQ(selected, 8);
    EXPECT_EQ(tool->curType, 208);
    EXPECT_EQ(tool->curKey, tool->list.at(8));
    // The window is a local of this test, so the shared pointer must not outlive it.
    LTPublicData::sharedData().keyWindow = nullptr;
}

// What a person sees of the list in both themes: the selected row marked in Lighter_BG inside the
// 8-point row inset, the titles 16 points high, and at night the list's #545C65 frame line.
TEST(KLineMenuList, LooksAsTheThemeSaysWithTheSelectedRowMarked)
{
    struct Case {
        bool day;
        const char* shot;
    };
    for (const Case c : {Case{true, "kline_menu_day"}, Case{false, "kline_menu_night"}}) {
        SCOPED_TRACE(c.shot);
        auto& theme = DayNightThemeManager::sharedData();
        theme.setIsDay(c.day);
        QWidget host;
        host.resize(200, 200);
        auto* menu = new KLineMenu(&host);
        menu->configCVRect(QRectF(20, 20, 120, 0));
        menu->configDatas({"M1", "M5", "M15"});
        menu->setIdx(1);
        menu->configBorder();
        menu->show(true);
        host.show();
        QCoreApplication::processEvents();
        const QImage shot = host.grab().toImage();
        TestSupport::saveScreenshot(&host, QString::fromLatin1(c.shot));
        const double dpr = shot.devicePixelRatio();
        // Takes points and reads device pixels: at a ratio of 2 the point (24, 74) is read at
        // pixel (48, 148).
        auto at = [&](double x, double y) { return shot.pixelColor(int(x * dpr), int(y * dpr)); };
        const QRectF mark = menu->rowHighlightRect(1);
        // The list starts at 20 and is 120 wide, so 8 points off each side give x 28 and width
        // 104; 3.6 off top and bottom of row 1 give y 59.6 and height 28.8.
        EXPECT_EQ(mark, QRectF(28, 20 + 36 + 3.6, 104, 36 - 7.2));
        EXPECT_EQ(at(mark.right() - 3, mark.center().y()), theme.Lighter_BG()) << "selected row";
        EXPECT_EQ(at(mark.right() - 3, 20 + 36 * 2 + 18), theme.Line_BG()) << "other rows";
        // x = 24 lies between the list's left edge at 20 and the mark's at 28.
        EXPECT_EQ(at(24, mark.center().y()), theme.Line_BG()) << "the mark keeps the row inset";
        if (!c.day) {
            // A half-point line: the edge pixel moves from the list's colour towards the frame's.
            auto distance = [](const QColor& a, const QColor& b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            };
            const QColor edge = at(80, 20);
            EXPECT_LT(distance(edge, KLineMenu::nightBorderColor()), distance(theme.Line_BG(), KLineMenu::nightBorderColor()))
                << edge.name().toStdString();
        }
    }
    DayNightThemeManager::sharedData().setIsDay(true);
    EXPECT_EQ(KLineMenu::kTitleFontSize, 16);
}

// The rows are KLineMenuItem views: built once the list has a width, the mark on the selected
// row whichever of setIdx and configDatas came first, a click on a row's title reporting it.
TEST(KLineMenuList, RowsAreBuiltOnceTheListHasAWidthAndCarryTheMark)
{
    QWidget host;
    host.resize(400, 400);
    const QColor mark = DayNightThemeManager::sharedData().Lighter_BG();

    auto* early = new KLineMenu(&host);
    early->setIdx(2);
    early->configDatas({"M1", "M5", "M15", "M30"});
    EXPECT_EQ(early->rowView(0), nullptr) << "no width yet";
    early->configCVRect(QRectF(10, 40, 80, 0));
    ASSERT_NE(early->rowView(3), nullptr);
    EXPECT_EQ(early->rowView(2)->cor(), mark);
    EXPECT_FALSE(early->rowView(0)->cor().isValid());
    // Row geometry counts from the list's own corner: row 1 sits at y 36 although the list itself
    // starts at 40.
    EXPECT_EQ(early->rowView(1)->geometry(), QRect(8, 36, 80 - 16, 36));
    EXPECT_EQ(early->rowView(1)->text(), QStringLiteral("M5"));

    auto* late = new KLineMenu(&host);
    late->configCVRect(QRectF(10, 40, 80, 0));
    late->configDatas({"M1", "M5", "M15", "M30"});
    // With no setIdx call so far, the first row carries the mark.
    EXPECT_EQ(late->rowView(0)->cor(), mark);
    late->setIdx(2);
    EXPECT_FALSE(late->rowView(0)->cor().isValid());
    EXPECT_EQ(late->rowView(2)->cor(), mark);

    // Hovering a row lights it; leaving gives back its resting colour, the mark or clear.
    late->rowView(2)->mouseEntered();
    late->rowView(2)->mouseExited();
    EXPECT_EQ(late->rowView(2)->highlightColor(), mark);
    late->rowView(1)->mouseEntered();
    EXPECT_EQ(late->rowView(1)->highlightColor(), mark);
    late->rowView(1)->mouseExited();
    EXPECT_EQ(late->rowView(1)->highlightColor().alpha(), 0);

    int picked = -1;
    QVariant entry;
    late->selIdxBlock = [&](int i, const QVariant& e) { picked = i; entry = e; };
    QPointer<KLineMenu> watched(late);
    late->show(true);
    // This click lands on the title button inside the row, a different route from the press on the
    // menu itself used in the tests above.
    late->rowView(3)->btn->click();
    EXPECT_EQ(picked, 3);
    EXPECT_EQ(entry, QVariant("M30"));
    EXPECT_FALSE(late->isVisible());
    // The deletion is only posted, and no event loop runs here to carry it out, so it is delivered
    // by hand. After this line `late` must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "a closed menu goes";

    // Icon rows: a space before the text, the picture left of it; a missing key shows nothing.
    auto* icons = new KLineMenu(&host);
    icons->configChartNumMenu();
    icons->configCVRect(QRectF(10, 40, 120, 0));
    icons->configDatas({QVariantMap{{"text", "2"}, {"imgName", "chart_num_2"}}, QVariantMap{}});
    EXPECT_EQ(icons->rowView(0)->text(), QStringLiteral(" 2"));
    EXPECT_EQ(icons->rowView(1)->text(), QStringLiteral(" "));
}

// The chart-count menu, as the chart head opens it 102 wide, shows each row's image and title whole
// in every language.
TEST(KLineMenuList, TheChartCountRowsShowTheirTitlesWholeInEveryLanguage)
{
    for (const QString& language : WQLanguage::locLanguagesCodes()) {
        SCOPED_TRACE(language.toStdString());
        WQLanguage::setLanguage(language);
        QWidget host;
        host.resize(300, 200);
        auto* menu = new KLineMenu(&host);
        menu->configChartNumMenu();
        menu->configCVRect(QRectF(10, 10, 102, 0));
        QVariantList rows;
        QStringList titles;
        for (int k = 0; k < 3; ++k) {
            titles << QStringLiteral("%1 %2").arg(k + 1).arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_8")));
            rows.push_back(QVariantMap{{QStringLiteral("text"), titles.last()},
                                       {QStringLiteral("imgName"), QStringLiteral("CV_ChartNum%1").arg(k + 1)}});
        }
        menu->configDatas(rows);
        menu->show(true);
        host.show();
        TestSupport::spin(20);
        QStringList drawn;
        // Collects what the buttons inside this menu really painted, so a shortened title would
        // not match the full one looked for below.
        for (const auto& shown : ShownTexts::ofOpenWindows())
            if (qobject_cast<LTPushButton*>(shown.widget) && menu->isAncestorOf(shown.widget)) drawn << shown.drawn;
        for (const QString& title : titles)
            EXPECT_TRUE(drawn.contains(u' ' + title)) << title.toStdString() << " drawn as: " << drawn.join(u'|').toStdString();
        TestSupport::saveScreenshot(&host, QStringLiteral("chart-count-menu-") + language);
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}
