// Search bar, account form field, string chooser, slider, rows, page dots, colour swatch and
// pull-down value bar.
#include "KitSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "support/TestSupport.h"
#include "ui/ChooseStringView.h"
#include "ui/IconTitleCell.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTTypeField.h"
#include "ui/PageControlView.h"
#include "ui/PullDownBtn.h"
#include "ui/PullDownView.h"
#include "ui/StringCell.h"
#include "ui/WQColorView.h"
#include "ui/WQIconTitleView.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"
#include "ui/WQMoreFooterCell.h"
#include "ui/WQPassWrodTextField.h"
#include "ui/WQSearchBar.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

using namespace NSView_SaveImg;

namespace {

// Expected titles are looked up in the current language, so the checks do not depend on one
// translation.
QString formWidgetText(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

// ---- search bar

struct SearchLog {
    // Records the bar's callbacks as strings in one list, so a test can check their order and
    // their text together. The callbacks hold a pointer to this object, which must therefore be
    // alive whenever the bar calls them.
    QStringList events;
    void attach(WQSearchBar& bar)
    {
        bar.textChangeAction = [this](const QString& t) { events << QStringLiteral("change:") + t; };
        bar.clearAction = [this] { events << QStringLiteral("clear"); };
        bar.beginEditBlock = [this] { events << QStringLiteral("begin"); };
        bar.enterAction = [this] { events << QStringLiteral("enter"); };
        bar.clickSearchIconBlock = [this] { events << QStringLiteral("icon"); };
    }
};

TEST(SearchBar, TypingIsCleanedAndReportedAtEveryChange)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    WQSearchBar bar(QRectF(0, 0, 220, 30));
    SearchLog log;
    log.attach(bar);
    QTest::keyClicks(bar.txf, QStringLiteral("EUR USD"));
    EXPECT_EQ(bar.txf->text(), QStringLiteral("EURUSD"));
    EXPECT_EQ(bar.text, QStringLiteral("EURUSD"));
    // Seven keys give seven reports. The space after "EUR" is removed from the text but still
    // reported, which is why "change:EUR" appears twice.
    EXPECT_EQ(log.events, (QStringList{"change:E", "change:EU", "change:EUR", "change:EUR", "change:EURU", "change:EURUS",
                                       "change:EURUSD"}));
    log.events.clear();
    QTest::keyClicks(bar.txf, QStringLiteral(".,"));
    EXPECT_EQ(bar.txf->text(), QStringLiteral("EURUSD"));
    EXPECT_TRUE(bar.searchClearBtn->isVisibleTo(&bar));

    log.events.clear();
    // Ending the edit reports an empty text to the listener while the bar keeps what was typed, so
    // the reported text and the bar's text differ from here on.
    bar.controlTextDidEndEditing();
    EXPECT_EQ(log.events, QStringList{"change:"});
    EXPECT_EQ(bar.text, QStringLiteral("EURUSD")) << "the typed text stays";
    EXPECT_FALSE(bar.isEdit);
    EXPECT_TRUE(bar.searchClearBtn->isVisibleTo(&bar)) << "the input is not empty";

    log.events.clear();
    // The order matters to listeners: the empty change comes first, then the clear, then the icon
    // callback.
    bar.searchClearBtn->click();
    EXPECT_EQ(log.events, (QStringList{"change:", "clear", "icon"}));
    EXPECT_TRUE(bar.txf->text().isEmpty());
    EXPECT_FALSE(bar.searchClearBtn->isVisibleTo(&bar));
    log.events.clear();
    bar.searchClearBtn->click();
    EXPECT_TRUE(log.events.isEmpty()) << "an empty input clears nothing";
}

// Removing the last character by key counts as a clear, but without the icon callback that the
// button adds. Setting the text from code reports nothing.
TEST(SearchBar, DeletingTheLastCharacterClearsAndReturnEnters)
{
    WQSearchBar bar(QRectF(0, 0, 220, 30));
    SearchLog log;
    log.attach(bar);
    QTest::keyClicks(bar.txf, QStringLiteral("X"));
    log.events.clear();
    QTest::keyClick(bar.txf, Qt::Key_Backspace);
    EXPECT_EQ(log.events, (QStringList{"change:", "clear"}));
    log.events.clear();
    bar.setText(QStringLiteral("GOLD"));
    EXPECT_TRUE(log.events.isEmpty()) << "setText calls nothing";
    QTest::keyClick(bar.txf, Qt::Key_Return);
    // Only the first event is checked, as others may follow it. value(0) gives an empty string for
    // an empty list, so a missing callback fails the check without an out-of-range access.
    EXPECT_EQ(log.events.value(0), QStringLiteral("enter"));
    log.events.clear();
    QTest::keyClick(bar.txf, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(log.events.contains(QStringLiteral("enter")));
    // An empty placeholder falls back to the localized default instead of leaving the input
    // without a hint.
    bar.setPlaceholder(QString());
    EXPECT_EQ(bar.txf->placeholderText(), formWidgetText("LSK_3_39"));
    bar.setPlaceholder(QStringLiteral("Product code"));
    EXPECT_EQ(bar.txf->placeholderText(), QStringLiteral("Product code"));
}

TEST(SearchBar, TheClearButtonStaysRightOfTheTextAfterAResize)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    WQSearchBar bar(QRectF(0, 0, 220, 30));
    bar.setPlaceholder(QStringLiteral("Search products"));
    bar.show();
    for (const int width : {400, 160, 300}) {
        bar.resize(width, 30);
        // Calls the tap handler directly to begin editing, which shows the clear button even
        // though the input is empty.
        bar.txf->tapTxfAction(bar.txf);
        ASSERT_TRUE(bar.searchClearBtn->isVisibleTo(&bar));
        const QRect clear = bar.searchClearBtn->geometry();
        const int textRight = bar.txf->geometry().right() - bar.txf->textMargins().right();
        EXPECT_GT(clear.left(), textRight) << "width " << width;
        // QRect::right() is the last column inside the rectangle, so the largest value allowed is
        // width - 1.
        EXPECT_LE(clear.right(), width - 1) << "width " << width;
        // Ends the edit so that the next width starts from the idle state and the button is shown
        // and placed anew.
        bar.controlTextDidEndEditing();
    }
}

TEST(SearchBar, PressingTheInputBeginsEditing)
{
    WQSearchBar bar(QRectF(0, 0, 220, 30));
    SearchLog log;
    log.attach(bar);
    bar.setText(QStringLiteral("BTC"));
    bar.txf->tapTxfAction(bar.txf);
    // The text set beforehand is reported once when editing begins, right after the begin
    // callback, so a listener can start from it.
    EXPECT_EQ(log.events, (QStringList{"begin", "change:BTC"}));
    EXPECT_TRUE(bar.isEdit);
    EXPECT_TRUE(bar.searchClearBtn->isVisibleTo(&bar));
}

// ---- account field

TEST(AccountField, LayoutByType)
{
    LTTypeField fresh(QRectF(0, 0, 300, 40));
    // Until a type is set, none of the six children may show. The casts give the braced list a
    // single element type.
    for (QWidget* w : {static_cast<QWidget*>(fresh.field), static_cast<QWidget*>(fresh.field_pwd),
                       static_cast<QWidget*>(fresh.clearBtn), static_cast<QWidget*>(fresh.eyeBtn),
                       static_cast<QWidget*>(fresh.numBtn), static_cast<QWidget*>(fresh.tipIV)})
        EXPECT_TRUE(w->isHidden());

    LTTypeField pwd(QRectF(0, 0, 300, 40));
    // The password layout is built from the right edge: the eye at 300 - 40 = 260, the clear
    // button at 220, and the input from 6 up to it, 214 wide. Both inputs exist, but only the
    // masked one shows at first.
    pwd.setFieldType(2);
    EXPECT_DOUBLE_EQ(lt_x(pwd.eyeBtn), 260);
    EXPECT_DOUBLE_EQ(lt_x(pwd.clearBtn), 220);
    EXPECT_EQ(frame(pwd.field_pwd), QRectF(6, (40 - 16.5) / 2, 214, 16.5));
    EXPECT_FALSE(pwd.field_pwd->isHidden());
    EXPECT_TRUE(pwd.field->isHidden());

    LTTypeField code(QRectF(0, 0, 300, 40));
    code.setFieldType(1);
    // The code button is as wide as its title, rounded up, plus 24, and the rest gives way to it.
    // A title 70.2 wide makes the button 95, the clear button starts at 165 and the input is 159
    // wide.
    const double w = std::ceil(NSString_LTABStr::lt_boundingW(formWidgetText("LSK_1_17"), 15, code.numBtn->font())) + 24;
    EXPECT_EQ(frame(code.numBtn), QRectF(300 - w, 0, w, 40));
    EXPECT_DOUBLE_EQ(lt_x(code.clearBtn), 300 - w - 40);
    EXPECT_DOUBLE_EQ(lt_w(code.field), 300 - w - 40 - 6);
}

TEST(AccountField, CountdownToTheEndTimeWithTheVoiceHintFromTwentySeconds)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    Clock::useManualClock(1700000000400);  // 0.4 s into a second
    LTTypeField code(QRectF(0, 0, 300, 40));
    code.setFieldType(1);
    code.setSendBtnEnable(true);
    int voice = 0, sends = 0;
    code.showVoiceAction = [&] { ++voice; };
    code.sendCodeBlock = [&] { ++sends; };
    code.numBtn->click();
    EXPECT_EQ(sends, 1);
    EXPECT_FALSE(code.numBtn->isEnabled()) << "busy until the owner reports";
    code.sendCodeSuccess(true, 1700000000 + 60);
    EXPECT_EQ(code.numBtn->title(), formWidgetText("LSK_1_17")) << "no tick at the start";
    Clock::advance(1000);
    // The clock now stands at 1.4 s past the base, so 58.6 s remain and the title shows the whole
    // seconds, 58.
    EXPECT_EQ(code.numBtn->title(), QStringLiteral("58s"));
    // A request to enable the button must not cut a running countdown short.
    code.setSendBtnEnable(true);
    EXPECT_FALSE(code.numBtn->isEnabled());
    // A language change, by notification or by direct call, must not replace the running seconds
    // with the send title.
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    code.changeLanguage();
    EXPECT_EQ(code.numBtn->title(), QStringLiteral("58s"));
    Clock::advance(37000);
    EXPECT_EQ(code.numBtn->title(), QStringLiteral("21s"));
    EXPECT_EQ(voice, 0);
    Clock::advance(1000);
    EXPECT_EQ(code.numBtn->title(), QStringLiteral("20s"));
    EXPECT_EQ(voice, 1);
    // The hint came first at 20 and comes again on each tick down to 1, twenty in all. The tick
    // that reaches 0 ends the countdown instead of hinting.
    Clock::advance(20000);
    EXPECT_EQ(voice, 20) << "one hint on each of the last twenty ticks";
    EXPECT_FALSE(code.cutdowning);
    EXPECT_TRUE(code.showReSend);
    EXPECT_EQ(code.numBtn->title(), formWidgetText("LSK_1_18"));
    EXPECT_TRUE(code.numBtn->isEnabled());
    EXPECT_FALSE(code.timerRunning());
    const double w = std::ceil(NSString_LTABStr::lt_boundingW(formWidgetText("LSK_1_18"), 15, code.numBtn->font())) + 24;
    EXPECT_DOUBLE_EQ(lt_w(code.numBtn), w) << "measured again for the resend title";
}

// A failed send gives the button back at once and starts no timer. An end time already 5 s in the
// past is noticed by the first tick, which closes the countdown and leaves the button enabled.
TEST(AccountField, FailedSendAndPastEndTime)
{
    Clock::useManualClock(1700000000000);
    LTTypeField code(QRectF(0, 0, 300, 40));
    code.setFieldType(1);
    code.numBtn->click();
    code.sendCodeSuccess(false, 0);
    EXPECT_TRUE(code.numBtn->isEnabled());
    EXPECT_FALSE(code.timerRunning());
    code.sendCodeSuccess(true, 1700000000 - 5);
    Clock::advance(1000);
    EXPECT_FALSE(code.cutdowning);
    EXPECT_TRUE(code.numBtn->isEnabled());
}

TEST(AccountField, EyeCarriesTheTextAndClearEmptiesBoth)
{
    LTTypeField pwd(QRectF(0, 0, 300, 40));
    pwd.setFieldType(2);
    QList<std::pair<bool, QString>> edits;
    pwd.editBlock = [&](bool b, const QString& t) { edits.append({b, t}); };
    QTest::keyClicks(pwd.field_pwd, QStringLiteral("s3cret"));
    EXPECT_EQ(edits.last().second, QStringLiteral("s3cret"));
    // The eye swaps the masked input for the plain one and carries the text across, so typing goes
    // on where it stopped; a second click carries the edited text back.
    pwd.eyeBtn->click();
    EXPECT_TRUE(pwd.openEye);
    EXPECT_EQ(pwd.eyeImageName(), QStringLiteral("DL_EyesOpen"));
    EXPECT_FALSE(pwd.field->isHidden());
    QTest::keyClicks(pwd.field, QStringLiteral("!"));
    EXPECT_EQ(pwd.stringValue(), QStringLiteral("s3cret!"));
    pwd.eyeBtn->click();
    EXPECT_EQ(pwd.field_pwd->text(), QStringLiteral("s3cret!"));
    EXPECT_EQ(pwd.stringValue(), QStringLiteral("s3cret!"));
    // Opened once more so that the clear runs with the plain input showing, which makes the
    // emptied masked input worth checking.
    pwd.eyeBtn->click();
    pwd.showError(true);
    edits.clear();
    pwd.clearBtn->click();
    EXPECT_TRUE(pwd.stringValue().isEmpty());
    EXPECT_TRUE(pwd.field_pwd->text().isEmpty());
    // Two inputs are emptied, but the owner hears of it once.
    ASSERT_EQ(edits.size(), 1);
    EXPECT_TRUE(edits[0].first);
    EXPECT_TRUE(edits[0].second.isEmpty());

    int enters = 0;
    pwd.enterBlock = [&] { ++enters; };
    QTest::keyClick(pwd.field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(enters, 0);
    QTest::keyClick(pwd.field, Qt::Key_Return);
    EXPECT_EQ(enters, 1);
}

// ---- chooser

TEST(StringChooser, HeightFromTheRowsUpToItsLargest)
{
    const struct { double maxh; int count; bool small; double height; } cases[] = {
        {270, 12, false, 270}, {270, 3, false, 87}, {270, 5, true, 111}, {135, 12, false, 135}};
    for (const auto& c : cases) {
        ChooseStringView v(QRectF(0, 0, 200, c.maxh));
        v.setIsSmall(c.small);
        QStringList l;
        for (int i = 0; i < c.count; ++i) l << QStringLiteral("Item %1").arg(i);
        v.setList(l);
        EXPECT_DOUBLE_EQ(lt_h(&v), c.height) << c.count << " rows, max " << c.maxh;
    }
    ChooseStringView v(QRectF(0, 0, 200, 270));
    // The index is set before the list and lies past its three items. It is kept as it is, and the
    // current text is simply empty.
    v.setCurIdx(4);
    v.setList(QStringList{QStringLiteral("English"), QString(), QStringLiteral("Deutsch")});
    EXPECT_TRUE(v.curString.isEmpty());
    int picked = 0;
    v.chooseStringAction = [&] { ++picked; };
    v.tapCellWithRow(1);
    EXPECT_EQ(picked, 0) << "an empty text is not a choice";
    EXPECT_EQ(v.curIdx, 4);
    v.tapCellWithRow(2);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(v.curString, QStringLiteral("Deutsch"));
    v.setList(std::nullopt);
    EXPECT_EQ(v.list->size(), 3) << "a missing list is ignored";
}

TEST(StringChooser, RowHighlightByThemeSelectionAndHover)
{
    auto& theme = DayNightThemeManager::sharedData();
    // The colour is held as a pointer to a member function, so it is read after the theme of the
    // row has been set. Selection wins over hover, and a row that is neither still reports a
    // colour although its background is hidden.
    const struct { bool day; bool selected; bool hovered; bool shown; QColor (DayNightThemeManager::*colour)() const; } cases[] = {
        {true, true, false, true, &DayNightThemeManager::Line_BG},
        {true, false, true, true, &DayNightThemeManager::Lighter_BG},
        {true, false, false, false, &DayNightThemeManager::Line_BG},
        {false, true, false, true, &DayNightThemeManager::Lighter_BG},
        {false, true, true, true, &DayNightThemeManager::Lighter_BG},
    };
    for (const auto& c : cases) {
        theme.setIsDay(c.day);
        StringCell cell(QRectF(0, 0, 200, 27));
        cell.setIsSelect(c.selected);
        if (c.hovered) cell.mouseEntered();
        EXPECT_EQ(!cell.bgView->isHidden(), c.shown) << c.day << c.selected << c.hovered;
        EXPECT_EQ(cell.highlightColour(), (theme.*c.colour)()) << c.day << c.selected << c.hovered;
        if (c.hovered && c.selected) {
            cell.mouseExited();
            EXPECT_EQ(cell.highlightColour(), (theme.*c.colour)()) << "back to its own colour after the pointer leaves";
        }
    }
    // The theme object is shared by the whole process, so it is put back to day for the tests that
    // follow.
    theme.setIsDay(true);
}

// ---- slider

TEST(Slider, BarAndKnobFromTheValue)
{
    WQSlider s(QRectF(0, 0, 100, 20));
    s.setRange(0, 1000);
    const QRectF bar = s.customCell.barRect(100, 20);
    // The bar keeps 8 free on each side, 100 - 16 = 84, and is centred vertically at (20 - 4) / 2
    // = 8.
    EXPECT_EQ(bar, QRectF(8, 8, 84, 4));
    // The knob is worked out from leftBarRect, so the test stores the filled part first. The
    // knob's centre sits at the end of that part: 8 at the lowest value and 8 + 84 = 92 at the
    // highest.
    s.customCell.leftBarRect = s.customCell.filledRect(100, 20, 0, 0, 1000);
    EXPECT_DOUBLE_EQ(s.customCell.knobRect().x(), 8 - 4.5);
    s.customCell.leftBarRect = s.customCell.filledRect(100, 20, 1000, 0, 1000);
    EXPECT_DOUBLE_EQ(s.customCell.leftBarRect.width(), 84);
    EXPECT_DOUBLE_EQ(s.customCell.knobRect().center().x(), 92);
    // With equal ends the span would be 0 and the division undefined. Taking it as 1 makes 5.5 in
    // the range 5 to 5 fill half the bar.
    EXPECT_DOUBLE_EQ(s.customCell.filledRect(100, 20, 5.5, 5, 5).width(), 0.5 * 84) << "an empty range counts as 1";
}

// ---- rows and page dots

TEST(Rows, IconTitleTintsAndTitlePlacement)
{
    const auto& t = DayNightThemeManager::sharedData();
    IconTitleCell cell(QRectF(0, 0, 200, 36));
    // An empty icon name hides the icon, and the title takes its place from 12 to the right edge,
    // 200 - 12 = 188.
    cell.bindData(QString(), QStringLiteral("Trend line"));
    EXPECT_TRUE(cell.iconImv->isHidden());
    EXPECT_DOUBLE_EQ(lt_x(cell.titleLab), 12);
    EXPECT_DOUBLE_EQ(lt_w(cell.titleLab), 188);
    // The tint follows the icon's name, and this name begins with the whole of the next one, so a
    // match on the shorter name alone would give both rows the same colour.
    cell.bindData(QStringLiteral("draw_5-1_5-2"), QStringLiteral("Marks"));
    EXPECT_EQ(cell.iconTint(), t.Red_Title());
    cell.bindData(QStringLiteral("draw_5-1"), QStringLiteral("Rise"));
    EXPECT_EQ(cell.iconTint(), t.Green_Title());

    WQIconTitleView side(QRectF(0, 0, 200, 40));
    int taps = 0;
    // With isOnlySelect off, a click toggles: the second one undoes the selection, yet both are
    // reported.
    side.isOnlySelect = false;
    side.tapAction = [&] { ++taps; };
    side.bgBtn->click();
    side.bgBtn->click();
    EXPECT_FALSE(side.isSelect);
    EXPECT_EQ(taps, 2);
    side.setTitle(QStringLiteral("General"));
    EXPECT_TRUE(side.rightIconImgView->isHidden());
    EXPECT_DOUBLE_EQ(lt_w(side.centerLab), 188);

    WQMoreFooterCell footer(QRectF(0, 0, 300, 48));
    footer.setHasMore(false);
    EXPECT_TRUE(footer.moreBtn->isHidden());
}

TEST(PageDots, CentredBarsSelectionByPointerAndClick)
{
    PageControlView dots(QRectF(0, 0, 100, 20));
    dots.setAllPage(3);
    // Three bars of 12 with gaps of 6 take 48, so the first starts at (100 - 48) / 2 = 26 and the
    // others follow in steps of 18.
    const double xs[] = {26, 44, 62};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(dots.bar(i)), QRectF(xs[i], 6, 12, 5)) << i;
    QList<qint64> picked;
    dots.selectPageAction = [&](qint64 p) { picked << p; };
    // Moving the pointer onto a bar already selects its page, so the click that follows on the
    // same bar has nothing to report.
    dots.bar(2)->mouseInAction();
    EXPECT_EQ(picked, QList<qint64>{2});
    Kit::press(dots.bar(2), QPointF(3, 2));
    EXPECT_EQ(picked, QList<qint64>{2}) << "a click on the current bar calls nothing";
    Kit::press(dots.bar(0), QPointF(3, 2));
    EXPECT_EQ(picked, (QList<qint64>{2, 0}));

    dots.setAllPage(5);
    EXPECT_EQ(dots.curPage, 0);
    dots.setCurPage(4);
    dots.setAllPage(3);
    EXPECT_EQ(dots.curPage, 0) << "shrinking resets the page";
    dots.setCurPage(2);
    dots.setAllPage(5);
    EXPECT_EQ(dots.curPage, 2) << "growing keeps it";

    PageControlView none(QRectF(0, 0, 100, 20));
    none.setAllPage(0);
    EXPECT_EQ(Kit::liveCount<WQImageView>(&none), 0);
}

// ---- colour swatch

TEST(ColourSwatch, LooksSelectionAndDisabledClicks)
{
    const auto& t = DayNightThemeManager::sharedData();
    WQColorView v(QRectF(0, 0, 60, 24));
    EXPECT_EQ(frame(v.corBg), QRectF(12, 6, 18, 12));
    EXPECT_EQ(frame(v.arrowIcon), QRectF(36, 6, 12, 12));
    v.setCurCor(QColor(0x22, 0x7A, 0xFF));
    // An invalid colour is stored as the current one, but the swatch goes on painting the last
    // valid fill, so curCor and swatchFill() can differ.
    v.setCurCor(QColor());
    EXPECT_FALSE(v.curCor.isValid());
    EXPECT_EQ(v.swatchFill(), QColor(0x22, 0x7A, 0xFF)) << "an empty colour keeps the fill";

    QList<qint64> tags;
    setATag(&v, 7);
    v.tapAction = [&](qint64 tag) { tags << tag; };
    // Disabling dims the swatch and blocks the click completely: no callback, and no change of the
    // selection either.
    v.setEnable(false);
    EXPECT_DOUBLE_EQ(v.swatchOpacity(), 0.3);
    v.tapBtn->click();
    EXPECT_TRUE(tags.isEmpty());
    EXPECT_FALSE(v.isSelect);
    v.setEnable(true);

    // The drawing-tool look enlarges the swatch from 18 by 12 to 30 by 18 and moves the arrow to 6
    // + 30 + 6 = 42.
    v.corBGDrawLineConfig();
    EXPECT_EQ(frame(v.corBg), QRectF(6, 3, 30, 18));
    EXPECT_DOUBLE_EQ(lt_x(v.arrowIcon), 42);
    v.tapBtn->click();
    EXPECT_EQ(tags, QList<qint64>{7});
    EXPECT_TRUE(v.isSelect);
    EXPECT_EQ(v.background(), t.Dark_BG());
    EXPECT_EQ(v.borderColour().alpha(), 0) << "no visible border in the drawing-tool look";
    // A selected swatch has the same background as a hovered one, so the selection is cleared
    // first to make the hover check mean something.
    v.setIsSelect(false);
    v.mouseEntered();
    EXPECT_EQ(v.background(), t.Dark_BG());
    v.mouseExited();
    EXPECT_EQ(v.background(), v.norBGCor);
}

// ---- pull-down bar

TEST(PullDown, DefaultLayoutAndTheMenuAnchor)
{
    // An empty frame falls back to the default size of 216 by 24. The left part then takes 52
    // percent, 112.32 from x = 24, and the right part gets the 55.68 left before the 24 kept for
    // the menu icon.
    PullDownBtn bar(QRectF(0, 0, 0, 0));
    EXPECT_EQ(lt_s(&bar), QSizeF(216, 24));
    EXPECT_EQ(frame(bar.leftLab), QRectF(24, 3.5, 0.52 * 216, 15));
    EXPECT_DOUBLE_EQ(lt_x(bar.rightLab), 24 + 0.52 * 216);
    EXPECT_DOUBLE_EQ(lt_w(bar.rightLab), 216 - (24 + 0.52 * 216) - 24);
    EXPECT_GE(lt_x(bar.menuIV), 192);

    QWidget window;
    window.resize(800, 700);
    auto* placed = new PullDownBtn(QRectF(40, 700 - 500, 216, 24), &window);
    QList<QVariantMap> anchors;
    placed->menuBlock = [&](const QVariantMap& m) { anchors << m; };
    placed->setCanNotDeal(true);
    Kit::press(placed, QPointF(30, 10));
    ASSERT_EQ(anchors.size(), 1) << "reported whatever canNotDeal says";
    EXPECT_DOUBLE_EQ(anchors[0].value("kShowPopX").toDouble(), 70);
    // The menu's Y is measured upwards from the window's bottom edge: the bar's top is at 200 in a
    // window 700 high, giving 500. X follows the press, 40 + 30 = 70, not the bar's left edge.
    EXPECT_DOUBLE_EQ(anchors[0].value("kShowPopY").toDouble(), 500);
    EXPECT_DOUBLE_EQ(anchors[0].value("kShowPopW").toDouble(), 216);

    placed->setTyp(1);
    // The steppers have a flag of their own, but clearing it does not enable them while the whole
    // bar is blocked.
    placed->setAddDisable(false);
    EXPECT_FALSE(placed->addBtn->isEnabled()) << "disabled while the bar is";
    placed->setAddDisable(true);
    // The call made last decides: lifting the bar's block enables the steppers even though their
    // own flag was set just before.
    placed->setCanNotDeal(false);
    EXPECT_TRUE(placed->addBtn->isEnabled()) << "clearing the bar's flag enables the steppers";
    placed->setLeftText(QStringLiteral("1.00"));
    // An empty text is ignored, so the value shown stays.
    placed->setLeftText(QString());
    EXPECT_EQ(placed->leftLab->title(), QStringLiteral("1.00"));

    PullDownBtn single(QRectF(0, 0, 216, 24));
    // In this type the steppers and the right part are hidden, and the value starts at 12 instead
    // of 24.
    single.setTyp(0);
    EXPECT_TRUE(single.addBtn->isHidden());
    EXPECT_TRUE(single.rightLab->isHidden());
    EXPECT_DOUBLE_EQ(lt_x(single.leftLab), 12);

    PullDownView view(QRectF(0, 0, 216, 48));
    view.setRightText(QStringLiteral("Max 100"));
    view.setP_leftText(QStringLiteral("0.01"));
    // Blocking the view blanks both texts, even though an empty text passed to the bar's own
    // setLeftText leaves the old one standing.
    view.setCanNotDeal(true);
    EXPECT_TRUE(view.rightLab->text().isEmpty());
    EXPECT_TRUE(view.pullDownBtn->leftLab->title().isEmpty());
    EXPECT_FALSE(view.leftLab->isEnabled());
}

} // namespace
