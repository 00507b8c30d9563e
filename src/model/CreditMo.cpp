/*
 * Formats a wallet credit's amounts and dates, checks which products it covers and sizes its
 * chooser row. Amounts go through twoDecimalsUp and dates through momentText, which also settle
 * what an empty text gives. isNormal picks the expiry date: recentExpire for the normal credit,
 * expireDate for a limited one. timeAbs_wallet colours the text that expiredTimeStr returns.
 */
#include "model/CreditMo.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"

#include <QDateTime>

#include <algorithm>

const LTModelFields& CreditMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CreditMo, voucherId),     LT_FIELD(CreditMo, amount),
        LT_FIELD(CreditMo, normalAmount),  LT_FIELD(CreditMo, waitReceiveAmount),
        LT_FIELD(CreditMo, recentExpireAmount), LT_FIELD(CreditMo, recentExpire),
        LT_FIELD(CreditMo, expireDate),    LT_FIELD(CreditMo, beginDate),
        LT_FIELD(CreditMo, inUseTime),     LT_FIELD(CreditMo, contracts),
        LT_FIELD(CreditMo, title),         LT_FIELD(CreditMo, remark),
        LT_FIELD(CreditMo, isNormal),      LT_FIELD(CreditMo, canUse),
        LT_FIELD(CreditMo, isCheck),
    };
    return table;
}

bool CreditMo::coversProduct(const QString& code) const
{
    if (contracts.trimmed().isEmpty()) return true;
    for (const QString& c : contracts.split(u','))
        if (c.trimmed() == code) return true;
    return false;
}

QString CreditMo::twoDecimalsUp(const QString& amount)
{
    if (amount.trimmed().isEmpty()) return QStringLiteral("0.00");
    return LTDecimalText::twoPlaces(LTDecimalText::value(amount), Decimal::RoundingMode::Up);
}

QString CreditMo::momentText(const QString& epochMs, const QString& pattern)
{
    if (epochMs.trimmed().isEmpty()) return QString();
    // The division drops the milliseconds. A text that is no whole number reads as 0 and gives the
    // start of the epoch.
    const qint64 secs = epochMs.trimmed().toLongLong() / 1000;
    return QDateTime::fromSecsSinceEpoch(secs).toString(pattern);
}

QString CreditMo::amount_fmt() const { return twoDecimalsUp(amount); }
QString CreditMo::waitReceiveAmount_fmt() const { return twoDecimalsUp(waitReceiveAmount); }
QString CreditMo::normalAmount_fmt() const { return twoDecimalsUp(normalAmount); }

LTAttributedString CreditMo::normalAmount_abs() const
{
    QString amount = normalAmount_fmt();
    if (amount.contains(u'-')) {
        // The minus moves in front of the dollar sign: "-3.10" becomes "-$3.10".
        amount = QStringLiteral("-$") + amount.remove(u'-');
    } else {
        if (!LTDecimalText::value(amount).isZero()) amount.remove(u'+');
        amount.prepend(u'$');
    }
    const QString caption = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_248"));
    LTAttributedString abs(amount + u'\n' + caption);
    LTTextAttributes small;
    small.font = NSFont_LT::lt_autoFont(12);
    // The small font starts after the line break, hence the + 1: "$12.35" fills positions 0 to 5,
    // the break is 6 and the caption begins at 7. The offset relies on amount being the same text
    // that was joined above.
    abs.addAttributes({amount.size() + 1, caption.size()}, small);
    return abs;
}

QString CreditMo::expiredTimeStr() const
{
    const QString moment = momentText(isNormal ? recentExpire : expireDate, QStringLiteral("dd/MM HH:mm"));
    const Decimal expiring = LTDecimalText::value(recentExpireAmount);
    // amount is compared as text, so only an exact "0" matches, while the expiring amount is
    // compared by value.
    if (amount == u"0" || expiring.isZero() || expiring.isNegative()) return QString();
    return WQLanguage::localizedStr(QStringLiteral("LSK_3_26"), {recentExpireAmount, moment});
}

LTAttributedString CreditMo::timeAbs_wallet() const
{
    const QString notice = expiredTimeStr();
    LTTextAttributes centred;
    LTParagraphStyle style;
    style.alignment = kTextAlignCenter;
    centred.paragraphStyle = style;
    LTAttributedString text(notice, centred);
    LTTextAttributes red;
    red.foregroundColor = QColor(0xCA, 0x28, 0x3E);
    // Only the parts that occur are coloured: an empty notice or one without "$" stays plain.
    const qsizetype dollar = notice.indexOf(QLatin1Char('$'));
    if (dollar >= 0) text.addAttributes({dollar, 1}, red);
    // An empty search text would be found at position 0, so it is set to -1, the value for not
    // found.
    const qsizetype amount = recentExpireAmount.isEmpty() ? -1 : notice.indexOf(recentExpireAmount);
    if (amount >= 0) text.addAttributes({amount, recentExpireAmount.size()}, red);
    return text;
}

QString CreditMo::timeStr() const
{
    if (amount == u"0") return QString();
    const QString end = momentText(isNormal ? recentExpire : expireDate, QStringLiteral("dd/MM HH:mm"));
    return WQLanguage::localizedStr(QStringLiteral("LSK_3_27"), {momentText(beginDate, QStringLiteral("dd/MM HH:mm")), end});
}

double CreditMo::cellH() const
{
    if (canUse || remark.isEmpty()) return 66;
    const double textH = NSString_LTABStr::wq_labheightWidth(remark, 188, NSFont_LT::lt_autoFont(12));
    // Text lower than 12 counts as 12, so the smallest result is 54 + 12 = 66, the plain row
    // height; a remark 36 high gives 90.
    return 54 + std::max(12.0, textH);
}
