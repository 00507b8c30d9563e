/*
 * Builds the sign-in panel's texts from the reply and the current language and theme. The bottom
 * note comes from the list's own message or, failing that, from the day record that todayMO finds.
 */
#include "model/CheckInListMO.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/CheckInMO.h"

const LTModelFields& CheckInListMO::fields()
{
    // title goes through accessors: the setter keeps the reply's text, while the getter returns
    // the localized heading.
    static const LTModelFields table{
        LT_FIELD(CheckInListMO, signRuleProtocol),
        LT_FIELD(CheckInListMO, signRecordList),
        LT_FIELD(CheckInListMO, is7Days),
        LT_FIELD(CheckInListMO, recordId),
        LT_FIELD(CheckInListMO, signStatus),
        LT_ACCESSOR(CheckInListMO, title, setTitle),
        LT_FIELD(CheckInListMO, toDayText),
        LT_FIELD(CheckInListMO, status),
        LT_FIELD(CheckInListMO, creditAmount),
        LT_FIELD(CheckInListMO, continuousDay),
        LT_FIELD(CheckInListMO, modelList),
        LT_FIELD(CheckInListMO, remindMessage),
        LT_FIELD(CheckInListMO, collectCardCredit),
        LT_FIELD(CheckInListMO, cardExchangeTime),
        LT_FIELD(CheckInListMO, signType),
        LT_FIELD(CheckInListMO, subTitle),
        LT_FIELD(CheckInListMO, lsCreadit),
        LT_FIELD(CheckInListMO, lsStatus),
        LT_FIELD(CheckInListMO, lsShow),
        LT_FIELD(CheckInListMO, btnTips),
    };
    return table;
}

// Searching from the back makes the last marked record win when several are marked; null entries
// are skipped.
std::shared_ptr<CheckInMO> CheckInListMO::todayMO() const
{
    for (auto it = modelList.crbegin(); it != modelList.crend(); ++it)
        if (*it && (*it)->todaySign) return *it;
    return nullptr;
}

QString CheckInListMO::title() const { return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_39")); }

LTAttributedString CheckInListMO::continuousDayAbs_fmt() const
{
    const QString days = QString::number(continuousDay);
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_12_3"), {days});
    LTAttributedString abs(text);
    // The number is looked up in the finished text because its place depends on the translation.
    // If "3" is found at offset 4, the range {4, 1} is coloured; if it is absent, the text stays
    // plain.
    const qsizetype at = text.indexOf(days);
    if (at >= 0) {
        LTTextAttributes mark;
        mark.foregroundColor = NSColor_LT::colorFromHexAlphaString(DayNightThemeManager::sharedData().isDay() ? QStringLiteral("2E62FF")
                                                                                                             : QStringLiteral("4790FF"));
        abs.addAttributes({at, days.size()}, mark);
    }
    return NSAttributedString_LT::configAlignment(abs, kTextAlignCenter);
}

LTAttributedString CheckInListMO::btmTomorrowAbs() const
{
    // The list's own message wins over today's record; with neither, the result is empty.
    if (NSString_LTABStr::lt_notemptyString(remindMessage)) return CheckInTexts::renderNote(remindMessage, 14);
    if (const auto today = todayMO()) return today->btmTomorrowAbs();
    return {};
}
