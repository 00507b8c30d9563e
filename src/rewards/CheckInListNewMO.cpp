/*
 * Lists the fields of the sign-in records and turns their server texts into centred styled lines.
 * The three line accessors share richLine, which reads the theme on each call and stores nothing,
 * so a view has to fetch its line again after a theme change.
 */
#include "rewards/CheckInListNewMO.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Html.h"
#include "foundation/WQLanguage.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDateFormatter_LT.h"

const LTModelFields& CheckInListNewMO::fields()
{
    // Built on the first call and shared by later ones.
    static const LTModelFields table{
        LT_FIELD(CheckInListNewMO, signRuleProtocol), LT_FIELD(CheckInListNewMO, downloadLink),
        LT_FIELD(CheckInListNewMO, signRecordList),   LT_FIELD(CheckInListNewMO, is7Days),
        LT_FIELD(CheckInListNewMO, recordId),         LT_FIELD(CheckInListNewMO, signStatus),
        LT_FIELD(CheckInListNewMO, title),            LT_FIELD(CheckInListNewMO, toDayText),
    };
    return table;
}

const LTModelFields& CheckInBtnsMo::fields()
{
    static const LTModelFields table{LT_FIELD(CheckInBtnsMo, buttonText), LT_FIELD(CheckInBtnsMo, buttonType),
                                     LT_FIELD(CheckInBtnsMo, protocol)};
    return table;
}

const LTModelFields& CheckInResultNewMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CheckInResultNewMo, buttonList), LT_FIELD(CheckInResultNewMo, detailModelList),
        LT_FIELD(CheckInResultNewMo, isReward),   LT_FIELD(CheckInResultNewMo, title),
        LT_FIELD(CheckInResultNewMo, middleText), LT_FIELD(CheckInResultNewMo, toDayText),
    };
    return table;
}

// Returns no value for a blank text, rather than an empty line, so that a caller can choose a
// layout without the note.
std::optional<LTAttributedString> CheckInText::richLine(const QString& text, double fontSize)
{
    if (!NSString_LTABStr::lt_notemptyString(text)) return std::nullopt;
    const bool day = DayNightThemeManager::sharedData().isDay();
    // The hex colour is the text's default: the dark one for the day theme, the light one for the
    // night theme. Alignment is applied last, to the string already converted from HTML.
    const LTAttributedString abs = NSString_LTABStr::absHtmlStr(text, day ? QStringLiteral("0C142C") : QStringLiteral("F2F4F7"),
                                                                NSFont_LT::lt_autoFont(fontSize));
    return NSAttributedString_LT::configAlignment(abs, kTextAlignCenter);
}

std::optional<LTAttributedString> CheckInListNewMO::btmTomorrowAbs() const { return CheckInText::richLine(toDayText, 14); }
std::optional<LTAttributedString> CheckInResultNewMo::topAbs() const { return CheckInText::richLine(middleText, 16); }
std::optional<LTAttributedString> CheckInResultNewMo::btmTomorrowAbs() const { return CheckInText::richLine(toDayText, 14); }
