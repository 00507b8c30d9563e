/*
 * Turns the older sign-in form's rewards and server notes into styled texts. Notes go through
 * renderNote, which applies the theme's colour, the scaled font and centring; a reward without its
 * own content gets a localized sentence with the key figure in green.
 */
#include "model/CheckInMO.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Html.h"
#include "foundation/WQLanguage.h"

LTAttributedString CheckInTexts::renderNote(const QString& html, double fontSize)
{
    // The theme is read on each call, so a text made before a theme change keeps its old colour
    // until it is built again.
    const QString colour = DayNightThemeManager::sharedData().isDay() ? QStringLiteral("0C142C") : QStringLiteral("F2F4F7");
    return NSAttributedString_LT::configAlignment(NSString_LTABStr::absHtmlStr(html, colour, NSFont_LT::lt_autoFont(fontSize)), kTextAlignCenter);
}

const LTModelFields& CheckInRewardMo::fields()
{
    static const LTModelFields table{LT_FIELD(CheckInRewardMo, rewardType), LT_FIELD(CheckInRewardMo, rewardCount),
                                     LT_FIELD(CheckInRewardMo, rewardValue), LT_FIELD(CheckInRewardMo, rewardContent)};
    return table;
}

QString CheckInRewardMo::icon() const
{
    switch (rewardType) {
    case 0: return QStringLiteral("sign_credit");
    case 1: return QStringLiteral("sign_loss");
    case 2: return QStringLiteral("sign_profit_double");
    // An unknown type has no icon name, just as contentAbs builds no sentence for it.
    default: return QString();
    }
}

// Server content replaces the built sentence entirely, including the green mark.
LTAttributedString CheckInRewardMo::contentAbs() const
{
    if (NSString_LTABStr::lt_notemptyString(rewardContent)) return CheckInTexts::renderNote(rewardContent, 16);
    const QString value = NSString_LTABStr::lt_notemptyString(rewardValue) ? rewardValue : QString();
    // A count below 1, such as the default 0, is shown as "1".
    const QString count = rewardCount >= 1 ? QString::number(rewardCount) : QStringLiteral("1");
    QString text;
    if (rewardType == 2) text = WQLanguage::localizedStr(QStringLiteral("LSK_12_33"), {value, count});
    else if (rewardType == 1) text = WQLanguage::localizedStr(QStringLiteral("LSK_12_32"), {value, count});
    else if (rewardType == 0) text = WQLanguage::localizedStr(QStringLiteral("LSK_12_31"), {value});
    LTAttributedString abs(text);
    // Types 1 and 2 mark the count, the others the value. For type 1 with value "50" and count 3,
    // the first "3" in the sentence turns green.
    const QString mark = rewardType == 1 || rewardType == 2 ? count : value;
    // An empty mark would be found at position 0, so it is treated as not found.
    const qsizetype at = mark.isEmpty() ? -1 : text.indexOf(mark);
    if (at >= 0) {
        LTTextAttributes green;
        green.foregroundColor = DayNightThemeManager::sharedData().Green_Title();
        abs.addAttributes({at, mark.size()}, green);
    }
    return abs;
}

const LTModelFields& CheckInMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(CheckInMO, sort),           LT_FIELD(CheckInMO, day),        LT_FIELD(CheckInMO, credit),
        LT_FIELD(CheckInMO, type),           LT_FIELD(CheckInMO, status),     LT_FIELD(CheckInMO, highlightStatus),
        LT_FIELD(CheckInMO, dreamNumberType), LT_FIELD(CheckInMO, todaySign), LT_FIELD(CheckInMO, makeUpStatus),
        LT_FIELD(CheckInMO, tomorrowMessage), LT_FIELD(CheckInMO, rewardJson),
    };
    return table;
}

// Without a message the result is empty and nothing is rendered.
LTAttributedString CheckInMO::btmTomorrowAbs() const
{
    if (!NSString_LTABStr::lt_notemptyString(tomorrowMessage)) return {};
    return CheckInTexts::renderNote(tomorrowMessage, 14);
}

const LTModelFields& CheckInResultMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CheckInResultMo, todayCredit), LT_FIELD(CheckInResultMo, todayType),     LT_FIELD(CheckInResultMo, tomorrowCredit),
        LT_FIELD(CheckInResultMo, tomorrowType), LT_FIELD(CheckInResultMo, sendCount),    LT_FIELD(CheckInResultMo, cardType),
        LT_FIELD(CheckInResultMo, rewardType),  LT_FIELD(CheckInResultMo, remindMessage), LT_FIELD(CheckInResultMo, rewardJson),
    };
    return table;
}

// Unlike the day's note, an empty message still goes through renderNote, as an empty string.
LTAttributedString CheckInResultMo::remindMessageAbs() const
{
    return CheckInTexts::renderNote(NSString_LTABStr::lt_notemptyString(remindMessage) ? remindMessage : QString(), 14);
}
