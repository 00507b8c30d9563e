/*
 * Hands out named colours for the day or night theme and keeps the chosen theme in the user
 * defaults. Two macro tables hold most of the colours and are expanded into one accessor per row;
 * each accessor picks its value by m_isDay. The four rise/fall accessors are written by hand
 * because they also depend on DisplaySettings. m_isDay is loaded from the store when the shared
 * manager is made and afterwards changes only through changeTheme or setIsDay.
 */
#include "foundation/DayNightThemeManager.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "platform/CurrentUser.h"
#include "platform/DisplaySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <memory>

namespace {
// Part of the stored data: with another text here, choices already saved would no longer be found
// and the theme would fall back to night.
const QString kThemeKey = QStringLiteral("DayNightThemeKey");

// A colour straight from its 16-bit channels, as Qt stores them (8-bit × 0x101, alpha rounded).
constexpr QColor rgbAlpha(QRgb rgb, double alpha)
{
    // Clamped first, because a value outside 0 to 1 would not fit the 16-bit channel below.
    const double a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    // Multiplying by 0x101 repeats the byte, so 0xFA becomes 0xFAFA and 0xFF becomes the full
    // 0xFFFF. Alpha 0.5 gives 32767.5 + 0.5 = 32768. Any alpha byte inside rgb is ignored.
    return QColor(QColor::Rgb, ushort(a * 65535.0 + 0.5), ushort(qRed(rgb) * 0x101), ushort(qGreen(rgb) * 0x101),
                  ushort(qBlue(rgb) * 0x101));
}

// The colours whose value depends on the theme only: name, day, day alpha, night, night alpha.
// Transparent is black at alpha 0.
#define QV_THEME_PLAIN_COLOURS(X) \
    X(BlueCor_Main, 0x2E62FF, 1, 0x4790FF, 1) \
    X(RedCor_Main, 0xFA2B49, 1, 0xFA2B49, 1) \
    X(Green_Main, 0x00AA65, 1, 0x00C977, 1) \
    X(Orange_Main, 0xFFAD0D, 1, 0xFFAD0D, 1) \
    X(Blue_Title, 0x2E62FF, 1, 0x4790FF, 1) \
    X(Txf_Board, 0x2E62FF, 1, 0x626B76, 1) \
    X(Red_Title2, 0xF42855, 1, 0xFA2B49, 1) \
    X(Red_BG, 0xFA2B49, 1, 0xFA2B49, 1) \
    X(Green_BG, 0x00AA65, 1, 0x00C977, 1) \
    X(Orange_Title, 0xF07300, 1, 0xC57B00, 1) \
    X(Orange2_Title, 0xFF9A00, 1, 0xC57B00, 1) \
    X(Dark_Title, 0x0C142C, 1, 0xF2F4F7, 1) \
    X(Dark_Title2, 0x0C142C, 1, 0xCFD4DD, 1) \
    X(Dark_Title3, 0x0C142C, 1, 0x9498A3, 1) \
    X(Dark_Title4, 0x0C142C, 1, 0x84888E, 1) \
    X(Dark_Title5, 0x0C142C, 1, 0xC1C4CD, 1) \
    X(Medium_Title, 0x7989A9, 1, 0x84888E, 1) \
    X(Medium1_Title, 0x7989A9, 1, 0x848D9A, 1) \
    X(Medium2_Title, 0x252C58, 1, 0xCFD4DD, 1) \
    X(Gray3_Title, 0x566177, 1, 0x84888E, 1) \
    X(Medium_Title5, 0x7989A9, 1, 0x93A0B0, 1) \
    X(Medium_Title6, 0x7A8AAA, 1, 0x84888E, 1) \
    X(Light_Title, 0xAEB8CB, 1, 0x84888E, 1) \
    X(Light_Title2, 0xAEB8CB, 1, 0xDAE0EA, 1) \
    X(Lighter_Title, 0xD4DAE4, 1, 0x5C6168, 1) \
    X(White_Title, 0xFFFFFF, 1, 0xFFFFFF, 1) \
    X(White_Title2, 0xFFFFFF, 1, 0xF2F4F7, 1) \
    X(Light_Alert, 0xF8F9FB, 1, 0x424855, 1) \
    X(Lighter_Alert, 0xFFFFFF, 1, 0x313742, 1) \
    X(Red_Alert, 0xFA2B49, 1, 0xEA3234, 1) \
    X(White_MainBG, 0xFFFFFF, 1, 0x1E1F23, 1) \
    X(White_MainBG2, 0xFFFFFF, 1, 0x17181F, 1) \
    X(White_MainBG3, 0xFFFFFF, 1, 0x313742, 1) \
    X(White_MainBG4, 0xFFFFFF, 1, 0x626B76, 1) \
    X(White_MainBG5, 0xFFFFFF, 1, 0x26282D, 1) \
    X(White_MainBG6, 0xFFFFFF, 1, 0x20232A, 1) \
    X(White_BtnBG, 0xFFFFFF, 1, 0x2E333D, 1) \
    X(Top_BG, 0xFFFFFF, 1, 0x30343C, 1) \
    X(Lighter_BG, 0xFFFFFF, 1, 0x525A65, 1) \
    X(WinBar_BG, 0xF8F9FB, 1, 0x424855, 1) \
    X(WinBar_BG2, 0xF8F9FB, 1, 0x30343C, 1) \
    X(ArrowMask_BG, 0x2B6BFF, 1, 0x18519F, 1) \
    X(Dark_BG, 0xDEE2EB, 1, 0x17181F, 1) \
    X(Line_BG0, 0xDEE2EB, 1, 0x101113, 1) \
    X(Line_BG, 0xDEE2EB, 1, 0x2E3338, 1) \
    X(Line_BG1, 0xDEE2EB, 1, 0x2E333D, 1) \
    X(Line_BG2, 0xDEE2EB, 1, 0x17181F, 1) \
    X(Line_BG3, 0xDEE2EB, 1, 0x222630, 1) \
    X(Line_BG4, 0xDEE2EB, 1, 0xCFD4DD, 1) \
    X(Line_BG5, 0xDEE2EB, 1, 0x3C444D, 1) \
    X(Line_BG6, 0xF3F4F9, 1, 0x28292E, 1) \
    X(Line_BG7, 0xF3F4F9, 1, 0x1E1F23, 1) \
    X(Border_Line2, 0xDEE2EB, 1, 0x5A646D, 1) \
    X(Border_Line3, 0xDEE2EB, 1, 0x626B76, 1) \
    X(Border_CancleBtn, 0xDEE2EB, 1, 0x626B76, 1) \
    X(ColorTitle_CancleBtn, 0x0C142C, 1, 0xF2F4F7, 1) \
    X(Tab_BG, 0x0F172F, 1, 0x101113, 1) \
    X(WebTab_BG, 0xEBEDF2, 1, 0x101113, 1) \
    X(Line_BG_Line, 0xB9BFDF, 1, 0x2E3338, 1) \
    X(Segment_BG, 0xE7EAEF, 1, 0x000000, 0) \
    X(Segment_Board, 0xCFD4DD, 1, 0x5A646D, 1) \
    X(Border_Line, 0xE3E6EE, 1, 0x000000, 0) \
    X(Border_Line4, 0xE3E6EE, 1, 0x67707C, 1) \
    X(aBlue_BG, 0x2D62FF, 1, 0x4790FF, 1) \
    X(aBlue_MaskBG, 0xECF1FF, 1, 0x164996, 1) \
    X(CrossTime_BG, 0xE5ECFF, 1, 0x727783, 1) \
    X(AreaBg, 0xC0C8D7, 1, 0x454B57, 1) \
    X(Medium_BG, 0xEEF0F5, 1, 0x1E1F23, 1) \
    X(Medium_BG2, 0xEEF0F5, 1, 0x2E333D, 1) \
    X(Medium_BG3, 0xEEF0F5, 1, 0x20232A, 1) \
    X(Light_BG, 0xF8F9FB, 1, 0x2E333D, 1) \
    X(Light_BG1, 0xF8F9FB, 1, 0x1E1F23, 1) \
    X(BtmBar_BG, 0xF8F9FB, 1, 0x30343C, 1) \
    X(Light1_BG, 0xF3F4F9, 1, 0x2E333D, 1) \
    X(Light2_BG, 0xFFFFFF, 0.8, 0x2E333D, 0.8) \
    X(Field_BG, 0xF3F4F9, 1, 0x23262C, 1) \
    X(Field_BG2, 0xF3F4F9, 1, 0x525A65, 1) \
    X(Field_BG3, 0xF3F4F9, 1, 0x101113, 1) \
    X(Field_BG4, 0xF3F4F9, 0.5, 0x101113, 1) \
    X(Tol_Bg, 0x7989A9, 1, 0x525A65, 1) \
    X(Gray_Bg, 0x7989A9, 1, 0x000000, 0) \
    X(Tab_Bg, 0x0F172E, 1, 0x101113, 1) \
    X(MenuBorder, 0x000000, 0, 0x545C65, 1) \

// The translucent variants, whose alpha is the caller's: name, day, night.
#define QV_THEME_ALPHA_COLOURS(X) \
    X(BlueA_Title, 0x2E62FF, 0x4790FF) \
    X(RedA_Title, 0xFA2B49, 0xFA2B49) \
    X(GreenA_Title, 0x00AA65, 0x00C977) \
    X(DarkA_Title, 0x0C142C, 0xF2F4F7) \
    X(DarkA_Title2, 0x0C142C, 0xCFD4DD) \
    X(aBlue_BG_A, 0x2D62FF, 0x4790FF) \
    X(Light1A_BG, 0xF3F4F9, 0x2E333D) \

// The green differs between day and night, while the red below serves both themes.
constexpr QRgb kRiseDay = 0x00AA65;
constexpr QRgb kRiseNight = 0x00C977;
constexpr QRgb kFall = 0xFA2B49;
} // namespace

namespace {
// Returns the holder itself by reference, so that sharedData can fill it and forgetSharedForTests
// can empty it.
std::unique_ptr<DayNightThemeManager>& sharedManager()
{
    static std::unique_ptr<DayNightThemeManager> manager;
    return manager;
}
} // namespace

DayNightThemeManager& DayNightThemeManager::sharedData()
{
    std::unique_ptr<DayNightThemeManager>& manager = sharedManager();
    // The constructor is private, so std::make_unique could not call it. The null check takes no
    // lock, hence the main-thread rule for the first call.
    if (!manager) manager.reset(new DayNightThemeManager);
    return *manager;
}

// Destroys the manager, so a reference kept from an earlier sharedData() dangles afterwards.
void DayNightThemeManager::forgetSharedForTests() { sharedManager().reset(); }

// curThemeIsDay reads only the store, not m_isDay, so it can be called while the member is still
// being initialised.
DayNightThemeManager::DayNightThemeManager() : m_isDay(curThemeIsDay()) {}

// Worked out from the current user id at each call. A login change therefore switches the stored
// choice being read and written, but does not by itself alter m_isDay.
QString DayNightThemeManager::user_themeKey()
{
    const QString userId = CurrentUser::userId();
    return NSString_LTABStr::lt_notemptyString(userId) ? kThemeKey + u'_' + userId : kThemeKey;
}

bool DayNightThemeManager::curThemeIsDay() const
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(user_themeKey());
    return stored.isValid() && stored.toBool();
}

// The member and the store are both updated before the notification is posted, so an observer that
// asks for colours or calls curThemeIsDay already gets the new theme. The choice is saved under
// the key of whoever is logged in at this moment.
void DayNightThemeManager::changeTheme(bool isDay)
{
    m_isDay = isDay;
    NSUserDefaults_LT::lt_setObj(isDay, user_themeKey());
    NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
}

// Both colours are compile-time constants, which needs rgbAlpha to stay constexpr; a call only
// picks one of them. Segment_BG, for example, is opaque 0xE7EAEF by day and fully transparent by
// night.
#define QV_DEFINE_PLAIN(name, day, dayAlpha, night, nightAlpha) \
    QColor DayNightThemeManager::name() const \
    { \
        static constexpr QColor kDay = rgbAlpha(day, dayAlpha), kNight = rgbAlpha(night, nightAlpha); \
        return m_isDay ? kDay : kNight; \
    }
// The alpha is known only at run time, so the colour is built at each call. BlueA_Title(0.5) at
// night is 0x4790FF with alpha 32768, and an alpha of 1.5 is clamped to opaque.
#define QV_DEFINE_ALPHA(name, day, night) \
    QColor DayNightThemeManager::name(double alpha) const { return rgbAlpha(m_isDay ? day : night, alpha); }

// Each row becomes a member definition, so a new row also needs its declaration in the class or it
// will not compile. RedA_Title and GreenA_Title come from these tables and so keep their hue when
// the rise colour changes, unlike Red_TitleAlpha and Green_TitleAlpha.
QV_THEME_PLAIN_COLOURS(QV_DEFINE_PLAIN)
QV_THEME_ALPHA_COLOURS(QV_DEFINE_ALPHA)

// Rise and fall: green up unless the user chose red up, read at every call (kept in memory by DisplaySettings).
QColor DayNightThemeManager::Green_Title() const
{
    // Despite its name, kDown is simply the red, which this accessor returns for a rise when red
    // is up. At night the result is 0x00C977 normally and 0xFA2B49 with red up.
    static constexpr QColor kDay = rgbAlpha(kRiseDay, 1), kNight = rgbAlpha(kRiseNight, 1), kDown = rgbAlpha(kFall, 1);
    return DisplaySettings::redUpValue() ? kDown : (m_isDay ? kDay : kNight);
}

QColor DayNightThemeManager::Red_Title() const
{
    static constexpr QColor kDay = rgbAlpha(kRiseDay, 1), kNight = rgbAlpha(kRiseNight, 1), kDown = rgbAlpha(kFall, 1);
    // The mirror of Green_Title: under any one setting, one of the two is red and the other the
    // theme's green. A change to either condition has to be made in both.
    return DisplaySettings::redUpValue() ? (m_isDay ? kDay : kNight) : kDown;
}

QColor DayNightThemeManager::Green_TitleAlpha(double alpha) const
{
    // Only the green depends on the theme; the rise setting then decides whether it or the red is
    // used, with the caller's alpha clamped in rgbAlpha.
    const QRgb green = m_isDay ? kRiseDay : kRiseNight;
    return rgbAlpha(DisplaySettings::redUpValue() ? kFall : green, alpha);
}

QColor DayNightThemeManager::Red_TitleAlpha(double alpha) const
{
    const QRgb green = m_isDay ? kRiseDay : kRiseNight;
    // The branches are the reverse of Green_TitleAlpha, so by day with red up this gives 0x00AA65
    // and the other 0xFA2B49.
    return rgbAlpha(DisplaySettings::redUpValue() ? green : kFall, alpha);
}
