// The kit on one screen: labels, fields, buttons, a table and a secondary window, in the day and
// the night theme. The screenshots land in build/screenshots/uikit_demo_<theme>.png.
#include "KitSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "ui/NSImageView_Init.h"
#include "foundation/NSMutableAttributedString_LT.h"
#include "ui/NSScrollView_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "ui/NSTableView_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseCoView.h"
#include "ui/LTBaseControl.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTBaseSplitView.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTBaseView.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTChartBaseView.h"
#include "ui/LTPullDownMenuButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/LTTextField.h"
#include "ui/MenuCellBtn.h"
#include "ui/TolTipButton.h"
#include "ui/TolTipTextField.h"
#include "ui/TolTipView.h"
#include "ui/WQButton.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"
#include "ui/WQPassWrodTextField.h"
#include "ui/WQTextField.h"
#include "ui/WindowTitltBar.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace NSView_SaveImg;

namespace {

// Rows wrap round this list, so with its eight entries row 8 shows EURUSD again.
const QStringList kCodes = {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "USOIL", "BTCUSD", "AUDUSD", "USDX"};

// One line of the price table. The constructor builds the three labels once and bindData rewrites
// just their texts, so the same object can serve another row index later. Colours are read at
// construction, which means a row keeps the theme that was active when it was made.
class ProductRow : public LTBaseTableRow {
public:
    ProductRow()
    {
        // Must equal the string that viewForRow passes to makeViewWithIdentifier; with a different
        // one a row made here could not be found again for reuse.
        identifier = QStringLiteral("ProductRow");
        const auto& t = DayNightThemeManager::sharedData();
        code = wq_labF(QRectF(16, 0, 120, 32), NSFont_LT::lt_autoBoldFontSize(16), t.Dark_Title());
        bid = wq_labF(QRectF(150, 0, 100, 32), NSFont_LT::lt_autoFont(16), t.Red_Title(), kTextAlignRight);
        ask = wq_labF(QRectF(260, 0, 100, 32), NSFont_LT::lt_autoFont(16), t.Green_Title(), kTextAlignRight);
        // The row becomes the Qt parent of its labels, so they move with it and are deleted with
        // it.
        for (QWidget* w : {static_cast<QWidget*>(code), static_cast<QWidget*>(bid), static_cast<QWidget*>(ask)}) w->setParent(this);
        wq_addBottomLinePinnedSpc(this, 12);
    }
    void bindData(const std::any& data) override
    {
        // The cast throws std::bad_any_cast unless the value holds exactly an int, which is what
        // viewForRow passes.
        const int i = std::any_cast<int>(data);
        code->setText(kCodes[i % kCodes.size()]);
        // Made-up prices that repeat after seven rows. Row 2 gives 1 + 2 * 0.137 = 1.274, shown as
        // 1.27400 for the bid and 1.27412 for the ask; row 7 is back at 1.00000.
        const double base = 1.0 + (i % 7) * 0.137;
        bid->setText(QString::number(base, 'f', 5));
        ask->setText(QString::number(base + 0.00012, 'f', 5));
    }
    // Equals the height of the labels above and is handed to the table as rowHeight, so the two
    // must change together. The pixel checks in the test also step by 32.
    static double cellH() { return 32; }

protected:
    void drawBackgroundInRect(QPainter& p, const QRectF& r) override
    {
        // Stripes by index: odd rows take White_MainBG, even ones White_MainBG2. It depends on
        // row() being current, so a reused row needs setRow before it is painted.
        p.fillRect(r, row() % 2 ? DayNightThemeManager::sharedData().White_MainBG() : DayNightThemeManager::sharedData().White_MainBG2());
    }
    // The fill stops one unit above the bottom of the row, 31 of 32, so that last strip keeps what
    // was painted there before.
    void drawSelectionInRect(QPainter& p, const QRectF& r) override
    {
        // Lighter_BG is white by day, the colour of the rows themselves; Medium_BG2 shows in both themes.
        p.fillRect(r.adjusted(0, 0, 0, -1), DayNightThemeManager::sharedData().Medium_BG2());
    }

private:
    WQLabel* code;
    WQLabel* bid;
    WQLabel* ask;
};

// The secondary window of the demo, with fixed content and two buttons that both just hide it.
// Q_OBJECT in a source file needs the .moc include at the end of the file; without it the class's
// meta-object code is not compiled in.
class ConfirmWindow : public BaseWindow {
    Q_OBJECT
public:
    // Everything is laid out for a width of 360 with margins of 20: labels are 320 wide, and the
    // buttons run from 20 to 170 and from 190 to 340.
    ConfirmWindow() : BaseWindow(QRectF(0, 0, 360, 230))
    {
        const auto& t = DayNightThemeManager::sharedData();
        setWinTitle(QStringLiteral("Order confirmation"));
        auto* line1 = wq_labF(QRectF(20, 20, 320, 20), NSFont_LT::lt_autoFont(16), t.Medium_Title());
        line1->setParent(continerView);
        line1->setText(QStringLiteral("Buy 0.10 lot EURUSD at market"));
        auto* value = wq_labF(QRectF(20, 48, 320, 22), NSFont_LT::lt_autoBoldFontSize(20), t.Dark_Title());
        value->setParent(continerView);
        // The part to emphasise is passed as text, so "21.72" has to match the characters in this
        // sentence. Styling is finished before the label receives the string, so the result does
        // not depend on whether the label keeps a copy.
        LTAttributedString price(QStringLiteral("Margin 21.72 USD"));
        NSMutableAttributedString_LT::lt_subText(price, QStringLiteral("21.72"), NSFont_LT::lt_autoBoldFontSize(22), t.Blue_Title());
        value->setAttributedStringValue(price);
        auto* note = TolTipButton::wq_noteBtnF(QRectF(20, 84, 14, 14), QStringLiteral("Margin is held while the position is open"));
        note->setParent(continerView);
        auto* hint = wq_labF(QRectF(40, 80, 300, 20), NSFont_LT::lt_autoFont(14), t.Light_Title());
        hint->setParent(continerView);
        hint->setText(QStringLiteral("Stop loss and take profit can be changed later"));
        // The lambda captures the window itself, so the button must not outlive it. No result is
        // reported: cancelling and confirming take the same path.
        auto* cancel = TolTipButton::lt_btnWithTarget(this, [this](QWidget*) { hideAction(); });
        cancel->setParent(continerView);
        cancel->setFrame(QRectF(20, 150, 150, 34));
        cancel->setTitle(QStringLiteral("Cancel"));
        cancel->setFont(NSFont_LT::lt_autoFont(16));
        NSButton_LTInit::lt_setTitleColor(cancel, t.ColorTitle_CancleBtn());
        lt_layerRadius(cancel, 4, t.Border_CancleBtn(), 1);
        auto* ok = TolTipButton::lt_btnWithTarget(this, [this](QWidget*) { hideAction(); }, t.BlueCor_Main());
        ok->setParent(continerView);
        ok->setFrame(QRectF(190, 150, 150, 34));
        ok->setTitle(QStringLiteral("Confirm"));
        ok->setFont(NSFont_LT::lt_autoBoldFontSize(16));
        NSButton_LTInit::lt_setTitleColor(ok, Qt::white);
        lt_layerRadius(ok, 4);
        // Theme colours first, then the container's own background, so that White_MainBG3 is the
        // last colour applied to it.
        changeThemeColor();
        setLt_bgColor(continerView, t.White_MainBG3());
    }
};

// Builds the whole scene in its constructor and keeps it alive for the screenshot. The theme has
// to be set beforehand, because colours and icon names are picked while the widgets are created.
struct Demo {
    // Declared before the secondary window, so it is destroyed after it: members go in reverse
    // order.
    std::unique_ptr<QWidget> main;
    // Not owned here. The table is a child of its box, which is a child of the main window, and it
    // goes away with them.
    LTTableView* table = nullptr;
    std::unique_ptr<ConfirmWindow> window;

    // The flag picks how the secondary window opens: as a child window with a mask over the main
    // one, or as a free window.
    explicit Demo(bool childWindow)
    {
        const auto& t = DayNightThemeManager::sharedData();
        main = std::make_unique<QWidget>();
        main->setGeometry(60, 60, 900, 560);
        setLt_bgColor(main.get(), t.Light_BG());
        // Two panels fill the 900 by 560 window with gaps of 16: this one spans x 16 to 436, the
        // table box 452 to 884. Its widgets end at y 310, which leaves the lower part plain for
        // the colour check in the test.
        auto* panel = new LTBaseView(QRectF(16, 16, 420, 528), main.get());
        lt_layerRadius(panel, 6, t.White_MainBG());

        auto* heading = wq_labF(QRectF(20, 16, 380, 24), NSFont_LT::lt_autoBoldFontSize(22), t.Dark_Title());
        heading->setParent(panel);
        heading->setText(QStringLiteral("Market order"));
        auto* sub = wq_labF(QRectF(20, 44, 380, 14), NSFont_LT::lt_autoFont(14), t.Light_Title());
        sub->setParent(panel);
        sub->setText(QStringLiteral("Prices update live; the spread is shown between the sides"));

        auto* lotsTitle = wq_labF(QRectF(20, 80, 120, 16), NSFont_LT::lt_autoFont(14), t.Medium_Title());
        lotsTitle->setParent(panel);
        lotsTitle->setText(QStringLiteral("Lots"));
        auto* lots = wq_txfRect(QRectF(20, 100, 180, 34), NSFont_LT::lt_autoFont(18), t.Dark_Title());
        lots->setParent(panel);
        lots->configBgColor(t.Field_BG());
        lt_layerRadius(lots, 4, t.Txf_Board(), 1);
        lots->setLeftMar(10);
        lots->onlyFolatConfigWithLength(2);
        lots->setText(QStringLiteral("0.10"));
        // Has no parent and no real position yet, unlike the labels around it; it goes to the
        // field as its right view.
        auto* unit = wq_labF(QRectF(0, 0, 40, 34), NSFont_LT::lt_autoFont(14), t.Light_Title(), kTextAlignCenter);
        unit->setText(QStringLiteral("lot"));
        lots->setRightView(unit);

        auto* stopTitle = wq_labF(QRectF(220, 80, 120, 16), NSFont_LT::lt_autoFont(14), t.Medium_Title());
        stopTitle->setParent(panel);
        stopTitle->setText(QStringLiteral("Stop loss"));
        auto* stop = wq_txfRect(QRectF(220, 100, 180, 34), NSFont_LT::lt_autoFont(18), t.Dark_Title());
        stop->setParent(panel);
        stop->configBgColor(t.Field_BG());
        lt_layerRadius(stop, 4, t.Txf_Board(), 1);
        stop->setLeftMar(10);
        // No text is set on this field, so the picture shows an empty field with its placeholder
        // beside the filled one for the lots.
        stop->setPlaceholderText(QStringLiteral("Not set"));

        auto* chooser = new LTBorderButtton(panel);
        chooser->configFrame(QRectF(20, 150, 180, 30));
        chooser->setThemeTyp(2);
        chooser->btn->setAlignment(kTextAlignLeft);
        chooser->btn->setImagePosition(LTPushButton::ImageRight);
        chooser->btn->setFont(NSFont_LT::lt_fontSize(12));
        NSButton_LTInit::lt_setTitleColor(chooser->btn, t.Dark_Title());
        chooser->setBtnTitle(QStringLiteral("Leverage 1:100"));
        chooser->setShowMenu(false);

        // Day and night use different image names, so a wrong one shows up in the missed-image
        // check of that theme. Target and action are null because the button is here for its
        // looks.
        auto* search = TolTipButton::lt_btnWithTarget(nullptr, nullptr, t.isDay() ? QStringLiteral("search") : QStringLiteral("b_search"));
        search->setParent(panel);
        search->setFrame(QRectF(220, 150, 30, 30));
        search->tolTip = QStringLiteral("Search products");
        auto* note = TolTipButton::wq_noteBtnF(QRectF(260, 158, 14, 14), QStringLiteral("Leverage sets the margin"));
        note->setParent(panel);

        auto* sell = TolTipButton::lt_btnWithTarget(nullptr, nullptr, t.RedCor_Main());
        sell->setParent(panel);
        sell->setFrame(QRectF(20, 200, 185, 54));
        // One title with a line break carries both side and price; the font and the centring are
        // applied to the whole string. The two prices differ by 0.00012, the same spread as in the
        // table rows.
        LTAttributedString sellTitle(QStringLiteral("SELL\n1.08623"));
        NSMutableAttributedString_LT::lt_setFont(sellTitle, NSFont_LT::lt_autoBoldFontSize(18), Qt::white);
        NSMutableAttributedString_LT::lt_alignmentCenter(sellTitle);
        sell->setAttributedTitle(sellTitle);
        lt_layerRadius(sell, 6);
        auto* buy = TolTipButton::lt_btnWithTarget(nullptr, nullptr, t.Green_Main());
        buy->setParent(panel);
        buy->setFrame(QRectF(215, 200, 185, 54));
        LTAttributedString buyTitle(QStringLiteral("BUY\n1.08635"));
        NSMutableAttributedString_LT::lt_setFont(buyTitle, NSFont_LT::lt_autoBoldFontSize(18), Qt::white);
        NSMutableAttributedString_LT::lt_alignmentCenter(buyTitle);
        buy->setAttributedTitle(buyTitle);
        lt_layerRadius(buy, 6);

        auto* agreement = wq_labF(QRectF(20, 270, 380, 40), NSFont_LT::lt_autoFont(14), t.Medium_Title());
        agreement->setParent(panel);
        agreement->setText(QStringLiteral("Trading contracts for difference carries a high risk of losing money rapidly due to leverage."));

        auto* tableBox = new LTBaseView(QRectF(452, 16, 432, 528), main.get());
        lt_layerRadius(tableBox, 6, t.White_MainBG());
        table = new LTTableView(tableBox);
        table->setGeometry(0, 8, 432, 512);
        // Column starts, 0, 150 and 260, line up with the label positions that ProductRow sets for
        // itself, so a width changed here needs the same change there. The spaces before "Sell"
        // and "Buy" push the headers towards the right-aligned figures.
        NSTableView_LT::lt_addTableColumn(table, QStringLiteral("code"), QStringLiteral("Product"), 150);
        NSTableView_LT::lt_addTableColumn(table, QStringLiteral("bid"), QStringLiteral("            Sell"), 110);
        NSTableView_LT::lt_addTableColumn(table, QStringLiteral("ask"), QStringLiteral("            Buy"), 110);
        NSScrollView_LT::lt_customScrollerV(table);
        table->rowHeight = ProductRow::cellH();
        // At 32 units a row this makes 160000 units of content behind a table 512 high, so rows
        // have to be reused rather than built for the full count.
        table->numberOfRows = [] { return 5000; };
        // Asks for a reusable row first and builds one when there is none. Index and data are set
        // in both cases, since a reused row still carries the stripe and texts of its former
        // index.
        table->viewForRow = [](LTTableView* tv, int row) -> LTBaseTableRow* {
            LTBaseTableRow* v = tv->makeViewWithIdentifier(QStringLiteral("ProductRow"));
            if (!v) v = new ProductRow;
            v->setRow(row);
            v->bindData(row);
            return v;
        };
        main->show();
        // Comes after the callbacks are set, as they supply the row count and the row views. The
        // selection follows the reload; index 2 is the third row, the one the test samples.
        table->reloadData();
        table->selectRow(2);

        auto& hub = LTPublicData::sharedData();
        // ConfirmWindow is given no pointer to the main window, so the main window is recorded as
        // the key window in the shared data before the other one is created and shown.
        hub.keyWindow = main.get();
        hub.makeKeyWindow(main.get());
        window = std::make_unique<ConfirmWindow>();
        if (childWindow) {
            window->showChildWindow();
            window->config_maskBGColor();
        } else {
            window->showAction();
        }
    }

    // The main window with the secondary window drawn over it where the desktop centres it.
    QImage composite() const
    {
        // grab() renders the widget itself rather than reading the screen, so other windows and
        // the desktop's placement have no effect on the picture. It leaves out other top-level
        // windows too, hence the drawing by hand.
        QImage base = main->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage top = window->grab().toImage();
        QPainter p(&base);
        // A secondary window of 360 by 230 lands at ((900 - 360) / 2, (560 - 230) / 2) = (270,
        // 165).
        const QPointF at((main->width() - window->width()) / 2.0, (main->height() - window->height()) / 2.0);
        p.drawImage(at, top);
        return base;
    }
};

class KitDemo : public ::testing::TestWithParam<bool> {};

TEST_P(KitDemo, ShowsTheKitInItsTheme)
{
    // The parameter is true for day. It is applied before the Demo exists because its widgets read
    // their colours as they are built.
    DayNightThemeManager::sharedData().setIsDay(GetParam());
    const QString theme = GetParam() ? QStringLiteral("day") : QStringLiteral("night");
    for (bool child : {false, true}) {
        // Forgets misses recorded earlier, so a failure below belongs to this pass.
        Resources::clearMissedImages();
        Demo demo(child);
        TestSupport::spin(30);
        const QImage shot = demo.composite();
        const QString name = QStringLiteral("uikit_demo_") + theme + (child ? QStringLiteral("_child") : QString());
        // saveScreenshot returns the path it wrote to. An empty widget is passed just to obtain
        // that path, and the composite is then saved over the file.
        QWidget holder;
        ASSERT_TRUE(shot.save(TestSupport::saveScreenshot(&holder, name)));
        EXPECT_TRUE(Resources::missedImages().isEmpty()) << Resources::missedImages().join(u',').toStdString();
        // A child window's mask dims the main window behind it; a free window leaves it as it is.
        const QColor panel = DayNightThemeManager::sharedData().White_MainBG();
        // In the panel's own coordinates this is (14, 514), below its last widget and left of the
        // centred window, so the pixel is bare panel. Positions are image pixels and equal widget
        // coordinates at a device pixel ratio of 1.
        const QColor behind = shot.pixelColor(30, 530);
        if (child) EXPECT_LT(behind.lightness(), panel.lightness());
        else EXPECT_EQ(behind, panel);
        // The selected third row stands out from the rows above and below it, right of the window.
        const QColor selected = shot.pixelColor(860, 128);
        // Samples lie 32 apart, one row height. The table starts at y 24 and two rows take 64, so
        // row 2 covers y 128 while the header is more than 8 and at most 40 high. At x 860 the
        // sample is right of the last label, so it reads background.
        EXPECT_NE(selected, shot.pixelColor(860, 96));
        EXPECT_NE(selected, shot.pixelColor(860, 160));
    }
}

// The generator ends the test names in Day or Night instead of the default index 0 or 1.
INSTANTIATE_TEST_SUITE_P(Themes, KitDemo, ::testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "Day" : "Night");
});

class EveryWidget : public ::testing::TestWithParam<bool> {};

// Every widget and factory of the kit, built in each theme, finds every image it names.
TEST_P(EveryWidget, FindsAllItsImages)
{
    DayNightThemeManager::sharedData().setIsDay(GetParam());
    // Declared first so that it is destroyed last, after the host and the window below.
    Kit::MainWindow main;
    Resources::clearMissedImages();
    QWidget host;
    // Order matters: made[16], the note button, is used by index further down. An entry inserted
    // before it shifts that index.
    std::vector<QWidget*> made = {
        new LTBaseView(QRectF(0, 0, 10, 10)), LTSubBase::subBase(Qt::red), new LTChartBaseView, LTBaseControl::subBase(),
        new LTBaseIV, new LTBaseScView, new LTBaseCoView, new LTBaseSplitView,
        new WQTextField(QRectF(0, 0, 100, 20)), new WQPassWrodTextField(QRectF(0, 0, 100, 20)), LTTextField::lt_labFont(NSFont_LT::lt_autoFont(14)),
        new WQLabel(QRectF(0, 0, 50, 20)), new WQLabel2(QRectF(0, 0, 50, 20)), new TolTipView, TolTipTextField::lt_labFont(NSFont_LT::lt_autoFont(14)),
        TolTipTextField::lt_field(), TolTipButton::wq_noteBtnF(QRectF(0, 0, 14, 14), QStringLiteral("x")), TolTipButton::lt_labCenter(),
        new WQButton(QRectF(0, 0, 20, 20)), new WQImageView, new MenuCellBtn, new LTPullDownMenuButton(nullptr, nullptr),
        new LTTableView, new LTBaseScroller(Qt::Vertical), new TableRow,
        NSImageView_Init::lt_IVWithImgName(QStringLiteral("logo_win")), lt_view(), lineF(QRectF(0, 0, 10, 1)), wq_scrollF(QRectF(0, 0, 50, 50)),
        imgF(QRectF(0, 0, 14, 14), GetParam() ? QStringLiteral("search") : QStringLiteral("b_search")),
    };
    // The host takes ownership of the list and deletes the widgets when the test ends.
    for (QWidget* w : made) w->setParent(&host);
    auto* border = new LTBorderButtton(&host);
    // Switched on and off again so that images named in either state are asked for before the
    // check.
    border->setShowMenu(true);
    border->setShowMenu(false);
    auto* bar = new WindowTitltBar(QRectF(0, 0, 300, 24), &host);
    bar->setTipIcon(QStringLiteral("icon_desc1"));
    bar->changeThemeColor();
    BaseWindow window(QRectF(0, 0, 200, 100));
    window.showChildWindow();
    window.changeThemeColor();
    // Hovering runs the button's enter and leave handlers, so images they ask for are counted too;
    // the point lies inside its 14 by 14 frame.
    Kit::enter(made[16], QPointF(5, 5));
    Kit::leave(made[16]);
    window.hideAction();
    // Has to stay last, since misses are recorded while the steps above run.
    EXPECT_TRUE(Resources::missedImages().isEmpty()) << Resources::missedImages().join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, EveryWidget, ::testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "Day" : "Night");
});

} // namespace

#include "KitDemoTest.moc"
