#pragma once
#include <QColor>
#include <QString>

// The day and night colour theme: every screen asks it for a named colour. The choice is kept per user.
// Accessors build their colour from constants at each call (they run inside paint code); the four
// rise/fall names also read the rise-colour setting at each call (DisplaySettings keeps it in memory
// until the store announces a change), so a change is followed at the next call.
class DayNightThemeManager final {
public:
    // Made at the first call, on the main thread.
    static DayNightThemeManager& sharedData();
    // Tests only: the next sharedData() makes the manager again, so it reads the stored choice as at start.
    static void forgetSharedForTests();

    // "DayNightThemeKey" while nobody is logged in, else "DayNightThemeKey_<user id>".
    static QString user_themeKey();
    // The stored choice of the current login state; night when nothing is stored.
    bool curThemeIsDay() const;
    // Applies, stores (flushed at once) and announces NFCK_ThemeChage, also when nothing changes.
    void changeTheme(bool isDay);

    bool isDay() const { return m_isDay; }
    // Changes the colours handed out from now on; stores and announces nothing.
    void setIsDay(bool isDay) { m_isDay = isDay; }

    // Named colours. Green_Title is a rise and Red_Title a fall; with red chosen as the rise colour,
    // Red_Title, Green_Title, Red_TitleAlpha and Green_TitleAlpha swap their values.
    QColor BlueCor_Main() const;
    QColor RedCor_Main() const;
    QColor Green_Main() const;
    QColor Orange_Main() const;
    QColor Blue_Title() const;
    QColor BlueA_Title(double alpha) const;
    QColor Txf_Board() const;
    QColor Red_Title() const;
    QColor RedA_Title(double alpha) const;
    QColor Red_Title2() const;
    QColor Green_Title() const;
    QColor GreenA_Title(double alpha) const;
    QColor Red_TitleAlpha(double alpha) const;
    QColor Green_TitleAlpha(double alpha) const;
    QColor Red_BG() const;
    QColor Green_BG() const;
    QColor Orange_Title() const;
    QColor Orange2_Title() const;
    QColor Dark_Title() const;
    QColor DarkA_Title(double alpha) const;
    QColor Dark_Title2() const;
    QColor DarkA_Title2(double alpha) const;
    QColor Dark_Title3() const;
    QColor Dark_Title4() const;
    QColor Dark_Title5() const;
    QColor Medium_Title() const;
    QColor Medium1_Title() const;
    QColor Medium2_Title() const;
    QColor Gray3_Title() const;
    QColor Medium_Title5() const;
    QColor Medium_Title6() const;
    QColor Light_Title() const;
    QColor Light_Title2() const;
    QColor Lighter_Title() const;
    QColor White_Title() const;
    QColor White_Title2() const;
    QColor Light_Alert() const;
    QColor Lighter_Alert() const;
    QColor Red_Alert() const;
    QColor White_MainBG() const;
    QColor White_MainBG2() const;
    QColor White_MainBG3() const;
    QColor White_MainBG4() const;
    QColor White_MainBG5() const;
    QColor White_MainBG6() const;
    QColor White_BtnBG() const;
    QColor Top_BG() const;
    QColor Lighter_BG() const;
    QColor WinBar_BG() const;
    QColor WinBar_BG2() const;
    QColor ArrowMask_BG() const;
    QColor Dark_BG() const;
    QColor Line_BG0() const;
    QColor Line_BG() const;
    QColor Line_BG1() const;
    QColor Line_BG2() const;
    QColor Line_BG3() const;
    QColor Line_BG4() const;
    QColor Line_BG5() const;
    QColor Line_BG6() const;
    QColor Line_BG7() const;
    QColor Border_Line2() const;
    QColor Border_Line3() const;
    QColor Border_CancleBtn() const;
    QColor ColorTitle_CancleBtn() const;
    QColor Tab_BG() const;
    QColor WebTab_BG() const;
    QColor Line_BG_Line() const;
    QColor Segment_BG() const;
    QColor Segment_Board() const;
    QColor Border_Line() const;
    QColor Border_Line4() const;
    QColor aBlue_BG() const;
    QColor aBlue_BG_A(double alpha) const;
    QColor aBlue_MaskBG() const;
    QColor CrossTime_BG() const;
    QColor AreaBg() const;
    QColor Medium_BG() const;
    QColor Medium_BG2() const;
    QColor Medium_BG3() const;
    QColor Light_BG() const;
    QColor Light_BG1() const;
    QColor BtmBar_BG() const;
    QColor Light1_BG() const;
    QColor Light1A_BG(double alpha) const;
    QColor Light2_BG() const;
    QColor Field_BG() const;
    QColor Field_BG2() const;
    QColor Field_BG3() const;
    QColor Field_BG4() const;
    QColor Tol_Bg() const;
    QColor Gray_Bg() const;
    QColor Tab_Bg() const;
    QColor MenuBorder() const;

private:
    DayNightThemeManager();
    DayNightThemeManager(const DayNightThemeManager&) = delete;
    DayNightThemeManager& operator=(const DayNightThemeManager&) = delete;

    bool m_isDay = false;
};
