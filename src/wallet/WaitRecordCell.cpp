/*
 * Turns one record into ready texts when it is bound and paints them later without touching the
 * record again. The list type decides both the wording and the layout, so it has to be set before
 * binding. Colours and fonts are taken at paint time, so a repaint is enough to follow the theme.
 */
#include "wallet/WaitRecordCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/WaitRecordMO.h"

#include <QPainter>

namespace {
constexpr qint64 kExpired = 2;
}

WaitRecordCell::WaitRecordCell(QWidget* parent) : LTBaseTableRow(parent) { identifier = QStringLiteral("WaitRecordCell"); }

// A null record leaves the row as it was. An empty amount becomes a bare "-" without the "+$", so
// "5" shows as "+$5".
void WaitRecordCell::bindData(const std::shared_ptr<WaitRecordMO>& record)
{
    if (!record) return;
    mo = record;
    title = NSString_LTABStr::lt_notemptyString(record->desc) ? record->desc : QStringLiteral("-");
    time = record->createTime_fmt();
    amount = NSString_LTABStr::lt_notemptyString(record->amount) ? QStringLiteral("+$") + record->amount : QStringLiteral("-");
    // Cleared for the other types, because a reused row may still hold the text of an earlier
    // binding.
    status = type == kExpired ? WQLanguage::ltLocalizedStr(QStringLiteral("LSK_18_7")) : QString();
    update();
}

// Ends 18 from the right edge: in a row 400 wide it runs from 222 to 382. The expired type moves
// it up to the title's line to make room for the status below; otherwise it sits near the middle
// of the 72-high row.
QRectF WaitRecordCell::amountRect() const
{
    const double w = width();
    return QRectF(w - 18 - 0.4 * w, type == kExpired ? 15 : 27, 0.4 * w, 19);
}

QColor WaitRecordCell::amountColor() const
{
    auto& t = DayNightThemeManager::sharedData();
    return type == kExpired ? t.Medium_Title() : t.Green_Title();
}

void WaitRecordCell::paintEvent(QPaintEvent*)
{
    auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    const double w = width();
    p.fillRect(rect(), t.White_MainBG());
    p.setFont(NSFont_LT::lt_autoFont(18));
    p.setPen(t.Dark_Title());
    p.drawText(QRectF(18, 15, 0.6 * w, 19), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(amountColor());
    p.drawText(amountRect(), Qt::AlignRight | Qt::AlignVCenter, amount);
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.setPen(t.Medium_Title());
    p.drawText(QRectF(18, 15 + 19 + 6, 0.6 * w, 17), Qt::AlignLeft | Qt::AlignVCenter, time);
    if (type == kExpired) {
        p.setPen(t.Dark_Title());
        p.drawText(QRectF(w - 18 - 0.4 * w, 15 + 19 + 6, 0.4 * w, 17), Qt::AlignRight | Qt::AlignVCenter, status);
    }
    p.fillRect(QRectF(18, height() - 1, w - 36, 1), t.Line_BG());
}
