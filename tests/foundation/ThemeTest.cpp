/*
 * Checks the colours the theme manager returns and how the day/night choice and the red-up setting
 * are stored, announced and picked up again. A table pairs accessors with expected day and night
 * values; parse turns a table value into numbers and expectColour compares them with the returned
 * colour, in four combinations of theme and red-up. The other tests drive the shared manager,
 * defaults store and notification center, then look at keys, recorded names and colours. Because
 * these objects are shared, several tests count on starting with an empty store, no logged-in user
 * and the night theme.
 */
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "platform/DefaultsStore.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingWindow.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// One row of the table test. It carries the accessor as a plain function pointer, which works
// because the lambdas in the table capture nothing; accessors with and without an alpha argument
// thus share one signature and can be called from a single loop.
struct ThemeEntry {
    const char* name;
    // The double is the alpha to ask for. Rows for accessors without a parameter accept it and
    // ignore it, so the loop can pass it without looking at the row.
    QColor (*get)(const DayNightThemeManager&, double);
    // True when the accessor takes its alpha from the caller. The test then expects the alpha it
    // passed in, not the one parsed from the table text.
    bool takesAlpha;
    // True for Red_Title, Green_Title, Red_TitleAlpha and Green_TitleAlpha, whose red and green
    // trade places when red means up. RedA_Title and GreenA_Title look alike by name but keep
    // their own colour, so they stay false.
    bool swaps;
    // These are the values with green up. For rows that swap, the test works out the red-up colour
    // itself, so the table needs no third and fourth column. An "@alpha" belongs to its own theme:
    // Field_BG4 has 0.5 by day and is opaque at night.
    const char* day;    // "#RRGGBB", "#RRGGBB@alpha" or "transparent"
    const char* night;
};

// Every named colour with its day and night value, as the design table gives them.
const ThemeEntry kEntries[] = {
    {"BlueCor_Main", [](const DayNightThemeManager& m, double) { return m.BlueCor_Main(); }, false, false, "#2E62FF", "#4790FF"},
    {"RedCor_Main", [](const DayNightThemeManager& m, double) { return m.RedCor_Main(); }, false, false, "#FA2B49", "#FA2B49"},
    {"Green_Main", [](const DayNightThemeManager& m, double) { return m.Green_Main(); }, false, false, "#00AA65", "#00C977"},
    {"Orange_Main", [](const DayNightThemeManager& m, double) { return m.Orange_Main(); }, false, false, "#FFAD0D", "#FFAD0D"},
    {"Blue_Title", [](const DayNightThemeManager& m, double) { return m.Blue_Title(); }, false, false, "#2E62FF", "#4790FF"},
    {"BlueA_Title", [](const DayNightThemeManager& m, double a) { return m.BlueA_Title(a); }, true, false, "#2E62FF", "#4790FF"},
    {"Txf_Board", [](const DayNightThemeManager& m, double) { return m.Txf_Board(); }, false, false, "#2E62FF", "#626B76"},
    {"Red_Title", [](const DayNightThemeManager& m, double) { return m.Red_Title(); }, false, true, "#FA2B49", "#FA2B49"},
    {"RedA_Title", [](const DayNightThemeManager& m, double a) { return m.RedA_Title(a); }, true, false, "#FA2B49", "#FA2B49"},
    {"Red_Title2", [](const DayNightThemeManager& m, double) { return m.Red_Title2(); }, false, false, "#F42855", "#FA2B49"},
    {"Green_Title", [](const DayNightThemeManager& m, double) { return m.Green_Title(); }, false, true, "#00AA65", "#00C977"},
    {"GreenA_Title", [](const DayNightThemeManager& m, double a) { return m.GreenA_Title(a); }, true, false, "#00AA65", "#00C977"},
    {"Red_TitleAlpha", [](const DayNightThemeManager& m, double a) { return m.Red_TitleAlpha(a); }, true, true, "#FA2B49", "#FA2B49"},
    {"Green_TitleAlpha", [](const DayNightThemeManager& m, double a) { return m.Green_TitleAlpha(a); }, true, true, "#00AA65", "#00C977"},
    {"Red_BG", [](const DayNightThemeManager& m, double) { return m.Red_BG(); }, false, false, "#FA2B49", "#FA2B49"},
    {"Green_BG", [](const DayNightThemeManager& m, double) { return m.Green_BG(); }, false, false, "#00AA65", "#00C977"},
    {"Orange_Title", [](const DayNightThemeManager& m, double) { return m.Orange_Title(); }, false, false, "#F07300", "#C57B00"},
    {"Orange2_Title", [](const DayNightThemeManager& m, double) { return m.Orange2_Title(); }, false, false, "#FF9A00", "#C57B00"},
    {"Dark_Title", [](const DayNightThemeManager& m, double) { return m.Dark_Title(); }, false, false, "#0C142C", "#F2F4F7"},
    {"DarkA_Title", [](const DayNightThemeManager& m, double a) { return m.DarkA_Title(a); }, true, false, "#0C142C", "#F2F4F7"},
    {"Dark_Title2", [](const DayNightThemeManager& m, double) { return m.Dark_Title2(); }, false, false, "#0C142C", "#CFD4DD"},
    {"DarkA_Title2", [](const DayNightThemeManager& m, double a) { return m.DarkA_Title2(a); }, true, false, "#0C142C", "#CFD4DD"},
    {"Dark_Title3", [](const DayNightThemeManager& m, double) { return m.Dark_Title3(); }, false, false, "#0C142C", "#9498A3"},
    {"Dark_Title4", [](const DayNightThemeManager& m, double) { return m.Dark_Title4(); }, false, false, "#0C142C", "#84888E"},
    {"Dark_Title5", [](const DayNightThemeManager& m, double) { return m.Dark_Title5(); }, false, false, "#0C142C", "#C1C4CD"},
    {"Medium_Title", [](const DayNightThemeManager& m, double) { return m.Medium_Title(); }, false, false, "#7989A9", "#84888E"},
    {"Medium1_Title", [](const DayNightThemeManager& m, double) { return m.Medium1_Title(); }, false, false, "#7989A9", "#848D9A"},
    {"Medium2_Title", [](const DayNightThemeManager& m, double) { return m.Medium2_Title(); }, false, false, "#252C58", "#CFD4DD"},
    {"Gray3_Title", [](const DayNightThemeManager& m, double) { return m.Gray3_Title(); }, false, false, "#566177", "#84888E"},
    {"Medium_Title5", [](const DayNightThemeManager& m, double) { return m.Medium_Title5(); }, false, false, "#7989A9", "#93A0B0"},
    {"Medium_Title6", [](const DayNightThemeManager& m, double) { return m.Medium_Title6(); }, false, false, "#7A8AAA", "#84888E"},
    {"Light_Title", [](const DayNightThemeManager& m, double) { return m.Light_Title(); }, false, false, "#AEB8CB", "#84888E"},
    {"Light_Title2", [](const DayNightThemeManager& m, double) { return m.Light_Title2(); }, false, false, "#AEB8CB", "#DAE0EA"},
    {"Lighter_Title", [](const DayNightThemeManager& m, double) { return m.Lighter_Title(); }, false, false, "#D4DAE4", "#5C6168"},
    {"White_Title", [](const DayNightThemeManager& m, double) { return m.White_Title(); }, false, false, "#FFFFFF", "#FFFFFF"},
    {"White_Title2", [](const DayNightThemeManager& m, double) { return m.White_Title2(); }, false, false, "#FFFFFF", "#F2F4F7"},
    {"Light_Alert", [](const DayNightThemeManager& m, double) { return m.Light_Alert(); }, false, false, "#F8F9FB", "#424855"},
    {"Lighter_Alert", [](const DayNightThemeManager& m, double) { return m.Lighter_Alert(); }, false, false, "#FFFFFF", "#313742"},
    {"Red_Alert", [](const DayNightThemeManager& m, double) { return m.Red_Alert(); }, false, false, "#FA2B49", "#EA3234"},
    {"White_MainBG", [](const DayNightThemeManager& m, double) { return m.White_MainBG(); }, false, false, "#FFFFFF", "#1E1F23"},
    {"White_MainBG2", [](const DayNightThemeManager& m, double) { return m.White_MainBG2(); }, false, false, "#FFFFFF", "#17181F"},
    {"White_MainBG3", [](const DayNightThemeManager& m, double) { return m.White_MainBG3(); }, false, false, "#FFFFFF", "#313742"},
    {"White_MainBG4", [](const DayNightThemeManager& m, double) { return m.White_MainBG4(); }, false, false, "#FFFFFF", "#626B76"},
    {"White_MainBG5", [](const DayNightThemeManager& m, double) { return m.White_MainBG5(); }, false, false, "#FFFFFF", "#26282D"},
    {"White_MainBG6", [](const DayNightThemeManager& m, double) { return m.White_MainBG6(); }, false, false, "#FFFFFF", "#20232A"},
    {"White_BtnBG", [](const DayNightThemeManager& m, double) { return m.White_BtnBG(); }, false, false, "#FFFFFF", "#2E333D"},
    {"Top_BG", [](const DayNightThemeManager& m, double) { return m.Top_BG(); }, false, false, "#FFFFFF", "#30343C"},
    {"Lighter_BG", [](const DayNightThemeManager& m, double) { return m.Lighter_BG(); }, false, false, "#FFFFFF", "#525A65"},
    {"WinBar_BG", [](const DayNightThemeManager& m, double) { return m.WinBar_BG(); }, false, false, "#F8F9FB", "#424855"},
    {"WinBar_BG2", [](const DayNightThemeManager& m, double) { return m.WinBar_BG2(); }, false, false, "#F8F9FB", "#30343C"},
    {"ArrowMask_BG", [](const DayNightThemeManager& m, double) { return m.ArrowMask_BG(); }, false, false, "#2B6BFF", "#18519F"},
    {"Dark_BG", [](const DayNightThemeManager& m, double) { return m.Dark_BG(); }, false, false, "#DEE2EB", "#17181F"},
    {"Line_BG0", [](const DayNightThemeManager& m, double) { return m.Line_BG0(); }, false, false, "#DEE2EB", "#101113"},
    {"Line_BG", [](const DayNightThemeManager& m, double) { return m.Line_BG(); }, false, false, "#DEE2EB", "#2E3338"},
    {"Line_BG1", [](const DayNightThemeManager& m, double) { return m.Line_BG1(); }, false, false, "#DEE2EB", "#2E333D"},
    {"Line_BG2", [](const DayNightThemeManager& m, double) { return m.Line_BG2(); }, false, false, "#DEE2EB", "#17181F"},
    {"Line_BG3", [](const DayNightThemeManager& m, double) { return m.Line_BG3(); }, false, false, "#DEE2EB", "#222630"},
    {"Line_BG4", [](const DayNightThemeManager& m, double) { return m.Line_BG4(); }, false, false, "#DEE2EB", "#CFD4DD"},
    {"Line_BG5", [](const DayNightThemeManager& m, double) { return m.Line_BG5(); }, false, false, "#DEE2EB", "#3C444D"},
    {"Line_BG6", [](const DayNightThemeManager& m, double) { return m.Line_BG6(); }, false, false, "#F3F4F9", "#28292E"},
    {"Line_BG7", [](const DayNightThemeManager& m, double) { return m.Line_BG7(); }, false, false, "#F3F4F9", "#1E1F23"},
    {"Border_Line2", [](const DayNightThemeManager& m, double) { return m.Border_Line2(); }, false, false, "#DEE2EB", "#5A646D"},
    {"Border_Line3", [](const DayNightThemeManager& m, double) { return m.Border_Line3(); }, false, false, "#DEE2EB", "#626B76"},
    {"Border_CancleBtn", [](const DayNightThemeManager& m, double) { return m.Border_CancleBtn(); }, false, false, "#DEE2EB", "#626B76"},
    {"ColorTitle_CancleBtn", [](const DayNightThemeManager& m, double) { return m.ColorTitle_CancleBtn(); }, false, false, "#0C142C", "#F2F4F7"},
    {"Tab_BG", [](const DayNightThemeManager& m, double) { return m.Tab_BG(); }, false, false, "#0F172F", "#101113"},
    {"WebTab_BG", [](const DayNightThemeManager& m, double) { return m.WebTab_BG(); }, false, false, "#EBEDF2", "#101113"},
    {"Line_BG_Line", [](const DayNightThemeManager& m, double) { return m.Line_BG_Line(); }, false, false, "#B9BFDF", "#2E3338"},
    {"Segment_BG", [](const DayNightThemeManager& m, double) { return m.Segment_BG(); }, false, false, "#E7EAEF", "transparent"},
    {"Segment_Board", [](const DayNightThemeManager& m, double) { return m.Segment_Board(); }, false, false, "#CFD4DD", "#5A646D"},
    {"Border_Line", [](const DayNightThemeManager& m, double) { return m.Border_Line(); }, false, false, "#E3E6EE", "transparent"},
    {"Border_Line4", [](const DayNightThemeManager& m, double) { return m.Border_Line4(); }, false, false, "#E3E6EE", "#67707C"},
    {"aBlue_BG", [](const DayNightThemeManager& m, double) { return m.aBlue_BG(); }, false, false, "#2D62FF", "#4790FF"},
    {"aBlue_BG_A", [](const DayNightThemeManager& m, double a) { return m.aBlue_BG_A(a); }, true, false, "#2D62FF", "#4790FF"},
    {"aBlue_MaskBG", [](const DayNightThemeManager& m, double) { return m.aBlue_MaskBG(); }, false, false, "#ECF1FF", "#164996"},
    {"CrossTime_BG", [](const DayNightThemeManager& m, double) { return m.CrossTime_BG(); }, false, false, "#E5ECFF", "#727783"},
    {"AreaBg", [](const DayNightThemeManager& m, double) { return m.AreaBg(); }, false, false, "#C0C8D7", "#454B57"},
    {"Medium_BG", [](const DayNightThemeManager& m, double) { return m.Medium_BG(); }, false, false, "#EEF0F5", "#1E1F23"},
    {"Medium_BG2", [](const DayNightThemeManager& m, double) { return m.Medium_BG2(); }, false, false, "#EEF0F5", "#2E333D"},
    {"Medium_BG3", [](const DayNightThemeManager& m, double) { return m.Medium_BG3(); }, false, false, "#EEF0F5", "#20232A"},
    {"Light_BG", [](const DayNightThemeManager& m, double) { return m.Light_BG(); }, false, false, "#F8F9FB", "#2E333D"},
    {"Light_BG1", [](const DayNightThemeManager& m, double) { return m.Light_BG1(); }, false, false, "#F8F9FB", "#1E1F23"},
    {"BtmBar_BG", [](const DayNightThemeManager& m, double) { return m.BtmBar_BG(); }, false, false, "#F8F9FB", "#30343C"},
    {"Light1_BG", [](const DayNightThemeManager& m, double) { return m.Light1_BG(); }, false, false, "#F3F4F9", "#2E333D"},
    {"Light1A_BG", [](const DayNightThemeManager& m, double a) { return m.Light1A_BG(a); }, true, false, "#F3F4F9", "#2E333D"},
    {"Light2_BG", [](const DayNightThemeManager& m, double) { return m.Light2_BG(); }, false, false, "#FFFFFF@0.8", "#2E333D@0.8"},
    {"Field_BG", [](const DayNightThemeManager& m, double) { return m.Field_BG(); }, false, false, "#F3F4F9", "#23262C"},
    {"Field_BG2", [](const DayNightThemeManager& m, double) { return m.Field_BG2(); }, false, false, "#F3F4F9", "#525A65"},
    {"Field_BG3", [](const DayNightThemeManager& m, double) { return m.Field_BG3(); }, false, false, "#F3F4F9", "#101113"},
    {"Field_BG4", [](const DayNightThemeManager& m, double) { return m.Field_BG4(); }, false, false, "#F3F4F9@0.5", "#101113"},
    {"Tol_Bg", [](const DayNightThemeManager& m, double) { return m.Tol_Bg(); }, false, false, "#7989A9", "#525A65"},
    {"Gray_Bg", [](const DayNightThemeManager& m, double) { return m.Gray_Bg(); }, false, false, "#7989A9", "transparent"},
    {"Tab_Bg", [](const DayNightThemeManager& m, double) { return m.Tab_Bg(); }, false, false, "#0F172E", "#101113"},
    {"MenuBorder", [](const DayNightThemeManager& m, double) { return m.MenuBorder(); }, false, false, "transparent", "#545C65"},
};

// A table value in comparable form: the colour without an alpha byte, and the alpha separately as
// a fraction from 0 to 1. Keeping them apart lets the test replace one and leave the other.
struct Expected {
    // Holds 0xRRGGBB with the top byte zero, unlike a QRgb from QColor::rgb(), whose top byte is
    // 0xFF. expectColour masks the actual colour to match.
    QRgb rgb;
    double alpha;
};

Expected parse(const char* text)
{
    const QString s = QString::fromLatin1(text);
    // Has to come before the hex parsing. Otherwise the word would lose its first letter, fail to
    // convert, and come out as opaque black instead of fully transparent.
    if (s == u"transparent") return {0, 0.0};
    // mid(1) drops the "#". The split gives one part for a plain colour and two when an alpha
    // follows, and the size check below relies on that.
    const QStringList parts = s.mid(1).split(u'@');
    return {parts.at(0).toUInt(nullptr, 16), parts.size() > 1 ? parts.at(1).toDouble() : 1.0};
}

// Compares colour and alpha separately, so a failure shows which of the two is off. The text in
// what names the accessor, since the checks run inside a loop and the line alone would not tell
// the rows apart.
void expectColour(const QColor& c, Expected e, const std::string& what)
{
    // The mask removes the 0xFF that rgb() puts in the top byte. With an expected alpha of 0 the
    // colour must be 0 as well, so a transparent white would fail. The exact comparison with 0 is
    // fine because parse returns a literal 0.0 for "transparent".
    EXPECT_EQ(c.rgb() & 0xFFFFFF, e.alpha == 0 ? 0u : e.rgb) << what;
    // The tolerance is one step of an 8-bit alpha. A request for 0.37 may be kept as 94/255, about
    // 0.3686, which is within 1/255 (about 0.0039) of the expected value.
    EXPECT_NEAR(c.alphaF(), e.alpha, 1.0 / 255) << what;
}

// Makes userId the current user for the keys built afterwards. It touches only the stored id and
// its cached copy; it does not re-apply the theme, so a test that wants the user's own choice has
// to ask for it.
void logIn(const QString& userId)
{
    NSUserDefaults_LT::lt_setObj(userId, QStringLiteral("uuid"));
    // Must follow the write. A key built earlier in the test may have left the previous id in the
    // cache, and the new user's suffix would then not appear.
    LTUser::resetCachedUserId();
}

// One combination of the two settings that decide a colour. The members are independent, so the
// suite lists all four pairs.
struct ModeCase {
    bool isDay;
    bool redUp;
};

// Needs no fixture state: the test body sets both modes itself, and the parameter supplies the
// pair.
class ThemeTable : public ::testing::TestWithParam<ModeCase> {};

// Green up: every accessor gives its table value. Red up: only the four rise/fall names change.
TEST_P(ThemeTable, EveryAccessorGivesTheTableValueOfTheTheme)
{
    const ModeCase mode = GetParam();
    // Both settings are written even when they are false, so the result does not depend on what an
    // earlier combination left behind.
    SettingWindow::setRedUpValue(mode.redUp);
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // setIsDay is enough here, because it changes the colours without writing to the store or
    // sending a notification.
    theme.setIsDay(mode.isDay);
    for (const ThemeEntry& entry : kEntries) {
        // 0.37 differs from every alpha in the table, so an accessor that ignored its argument
        // would fail the alpha check. The 1.0 for the other rows is a filler their lambdas drop.
        const double alpha = entry.takesAlpha ? 0.37 : 1.0;
        Expected e = parse(mode.isDay ? entry.day : entry.night);
        // The table text of these rows has no "@", so parse returned 1.0. The requested alpha
        // takes its place, while the colour part stays.
        if (entry.takesAlpha) e.alpha = alpha;
        if (entry.swaps && mode.redUp) {
            // Among the rows that swap, a name starts with either "Green" or "Red", so one prefix
            // test tells them apart. A new swapping row with another prefix would be treated as a
            // red one.
            const bool isGreenName = QByteArray(entry.name).startsWith("Green");
            // Red is the same in both themes, but green is not, so only the second branch looks at
            // the mode. Red_Title at night with red up is expected to be 0x00C977; Green_Title is
            // expected to be 0xFA2B49 by day and by night. The alpha is left alone, so
            // Red_TitleAlpha still has to return 0.37.
            e.rgb = isGreenName ? 0xFA2B49 : (mode.isDay ? 0x00AA65 : 0x00C977);
        }
        expectColour(entry.get(theme, alpha), e, entry.name);
    }
}

// Runs the whole table once for each pair of day/night and green-up/red-up.
INSTANTIATE_TEST_SUITE_P(Modes, ThemeTable,
                         ::testing::Values(ModeCase{true, false}, ModeCase{false, false}, ModeCase{true, true},
                                           ModeCase{false, true}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             // Builds names such as "DayGreenUp" and "NightRedUp". Google Test
                             // needs these suffixes to be unique and made of letters and digits,
                             // which both halves together ensure.
                             return std::string(info.param.isDay ? "Day" : "Night") + (info.param.redUp ? "RedUp" : "GreenUp");
                         });

// Guards the table itself, since a row pasted twice would otherwise go unnoticed and leave some
// accessor untested.
TEST(Theme, TableHasEveryNameOnce)
{
    QSet<QString> names;
    for (const ThemeEntry& e : kEntries) names.insert(QString::fromLatin1(e.name));
    // The set drops duplicates, so its size equals the array size only when the names are all
    // different.
    EXPECT_EQ(names.size(), int(std::size(kEntries)));
    // Pins the number of rows, so a removed row fails too. Update it together with the table when
    // a colour is added or taken out.
    EXPECT_EQ(names.size(), 94);
}

// With no stored choice the manager falls back to night. The colour is checked beside the flag, so
// the two cannot disagree.
TEST(Theme, EmptyStoreStartsInNight)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    EXPECT_FALSE(theme.isDay());
    EXPECT_EQ(theme.White_MainBG(), QColor(0x1E, 0x1F, 0x23));
}

TEST(Theme, StoredDayChoiceIsReadOnFirstUse)
{
    // The value has to be in the store before the first call of sharedData() in this test, because
    // the manager picks up the stored choice at that point.
    NSUserDefaults_LT::lt_setObj(true, QStringLiteral("DayNightThemeKey"));
    EXPECT_TRUE(DayNightThemeManager::sharedData().isDay());
}

// Logged out, the key is the bare name; logged in, the user id follows after an underscore. The
// key is asked for on both sides of logIn, so this also fails if the user id were kept from the
// first call.
TEST(Theme, KeyFollowsLoginState)
{
    EXPECT_EQ(DayNightThemeManager::user_themeKey(), QStringLiteral("DayNightThemeKey"));
    logIn(QStringLiteral("1234"));
    EXPECT_EQ(DayNightThemeManager::user_themeKey(), QStringLiteral("DayNightThemeKey_1234"));
}

// The text "(null)" is not empty, yet it must count as no user. Taken literally it would produce
// the key "DayNightThemeKey_(null)" and separate that choice from the logged-out one.
TEST(Theme, BlankStoredUserIdCountsAsLoggedOut)
{
    logIn(QStringLiteral("(null)"));
    EXPECT_EQ(DayNightThemeManager::user_themeKey(), QStringLiteral("DayNightThemeKey"));
}

// Follows one change through its three effects: the flag in the manager, the value in the store,
// and one notification.
TEST(Theme, ChangeThemeStoresAtOnceUnderTheUsersKeyAndAnnounces)
{
    logIn(QStringLiteral("77"));
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // Switched on after the set-up and just before the change, so the recorded list holds what
    // changeTheme itself posts.
    NotificationCenter::defaultCenter().setRecording(true);
    theme.changeTheme(true);
    EXPECT_TRUE(theme.isDay());
    DefaultsStore::shared().reopen();  // re-read from disk: the write was flushed
    EXPECT_EQ(DefaultsStore::shared().value(QStringLiteral("DayNightThemeKey_77")), QVariant(true));
    // The choice of a logged-in user must not leak into the key used when logged out.
    EXPECT_FALSE(DefaultsStore::shared().contains(QStringLiteral("DayNightThemeKey")));
    // Compares the whole list, so a second notification, or the right one sent twice, fails as
    // well.
    EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames(), QStringList{NFCK_ThemeChage});
}

// changeTheme has no early return for an unchanged value: the store gets an explicit false where
// there was no entry, and listeners are told again.
TEST(Theme, ChangeThemeToTheSameValueStillStoresAndAnnounces)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // A precondition rather than a result. If the theme were day, the call below would be a real
    // change and the test would prove nothing, so it stops here.
    ASSERT_FALSE(theme.isDay());
    NotificationCenter::defaultCenter().setRecording(true);
    theme.changeTheme(false);
    EXPECT_EQ(DefaultsStore::shared().value(QStringLiteral("DayNightThemeKey")), QVariant(false));
    EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames(), QStringList{NFCK_ThemeChage});
}

// The counterpart of changeTheme: the new colours are visible at once, but no key appears and no
// notification is recorded. Code that needs the choice to last or the views to refresh has to use
// changeTheme.
TEST(Theme, SetIsDayChangesColoursButStoresAndAnnouncesNothing)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    NotificationCenter::defaultCenter().setRecording(true);
    theme.setIsDay(true);
    EXPECT_EQ(theme.White_MainBG(), QColor(Qt::white));
    EXPECT_FALSE(DefaultsStore::shared().contains(QStringLiteral("DayNightThemeKey")));
    EXPECT_TRUE(NotificationCenter::defaultCenter().recordedNames().isEmpty());
}

// A user who chose day while logged out, then logs in for the first time: the login re-applies that
// user's own (absent) choice, so the client goes to night and the user's key now holds false.
TEST(Theme, FirstLoginReappliesTheUsersOwnChoice)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // Still logged out, so this true goes under the key without a suffix, where the last check
    // finds it unchanged.
    theme.changeTheme(true);
    logIn(QStringLiteral("1234"));
    // curThemeIsDay looks under the key of user 1234, finds nothing and gives false. Passing that
    // on to changeTheme switches to night and writes false under the user's key. Using isDay()
    // here would not do, as it reports the manager's current theme.
    theme.changeTheme(theme.curThemeIsDay());
    EXPECT_FALSE(theme.isDay());
    EXPECT_EQ(DefaultsStore::shared().value(QStringLiteral("DayNightThemeKey_1234")), QVariant(false));
    EXPECT_EQ(DefaultsStore::shared().value(QStringLiteral("DayNightThemeKey")), QVariant(true));
}

// The setting is changed between two calls on the same manager, with no theme change in between.
// The title colours trade places, while Green_Main and RedCor_Main keep theirs. The expected green
// is the night one, 0x00C977.
TEST(Theme, RiseColourIsReadAtEveryCall)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    EXPECT_EQ(theme.Green_Title(), QColor(0x00, 0xC9, 0x77));
    SettingWindow::setRedUpValue(true);
    EXPECT_EQ(theme.Green_Title(), QColor(0xFA, 0x2B, 0x49));
    EXPECT_EQ(theme.Red_Title(), QColor(0x00, 0xC9, 0x77));
    EXPECT_EQ(theme.Green_Main(), QColor(0x00, 0xC9, 0x77));
    EXPECT_EQ(theme.RedCor_Main(), QColor(0xFA, 0x2B, 0x49));
}

// The rise colour is read from memory on every call and follows every change the store announces.
TEST(Theme, RiseColourIsKeptInMemoryAndFollowsTheStoresChanges)
{
    DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // Theme and setting are both set explicitly, so the colours below do not rest on the starting
    // state.
    theme.setIsDay(false);
    SettingWindow::setRedUpValue(false);
    EXPECT_EQ(theme.Green_Title(), QColor(0x00, 0xC9, 0x77));
    {
        // While the blocker lives, the store emits no signals, so the write below reaches the
        // store but is not announced. The colour staying green shows that the accessor uses its
        // copy in memory. Signals resume when the block ends.
        const QSignalBlocker quiet(&DefaultsStore::shared());
        DefaultsStore::shared().setValue(SettingWindow::redUpKey(), QStringLiteral("1"));
        EXPECT_EQ(theme.Green_Title(), QColor(0x00, 0xC9, 0x77)) << "read from memory, not from the store";
    }
    // The store already holds "1" from the silent write, so the colour can change here only if a
    // write of an equal value is announced too. A store that skipped such writes would leave the
    // old colour in place.
    DefaultsStore::shared().setValue(SettingWindow::redUpKey(), QStringLiteral("1"));
    EXPECT_EQ(theme.Green_Title(), QColor(0xFA, 0x2B, 0x49));
    // Comparing rgb() leaves the alpha out, so the 0.5 passed in does not matter and the check is
    // about the swapped colour alone.
    EXPECT_EQ(theme.Red_TitleAlpha(0.5).rgb(), QColor(0x00, 0xC9, 0x77).rgb());
    // Goes back through the setter, to show that the copy in memory follows a change in both
    // directions.
    SettingWindow::setRedUpValue(false);
    EXPECT_EQ(theme.Green_Title(), QColor(0x00, 0xC9, 0x77));
    EXPECT_EQ(theme.Red_Title(), QColor(0xFA, 0x2B, 0x49));
}

// The red-up key carries the user id as a suffix, like the theme key. With user 5 logged in, a
// write for user 6 must leave the colours alone, and the same write for user 5 must swap them.
TEST(Theme, RiseColourFollowsTheLoggedInUsersSetting)
{
    logIn(QStringLiteral("5"));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("redUpKey_6"));
    EXPECT_EQ(DayNightThemeManager::sharedData().Red_Title(), QColor(0xFA, 0x2B, 0x49));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("redUpKey_5"));
    EXPECT_EQ(DayNightThemeManager::sharedData().Red_Title(), QColor(0x00, 0xC9, 0x77));
}

} // namespace
