#include "wallet/WalletHisCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/WalletHisMo.h"

#include <QPainter>

namespace {
constexpr double kInset = 18;
}

WalletHisCell::WalletHisCell(QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("WalletHisCell");
}

void WalletHisCell::bindData(const std::shared_ptr<WalletReviceHisMo>& mo)
{
    if (!mo) return;
    title = mo->type;
    amount = QStringLiteral("+$") + mo->amount;
    state = mo->status_Ftm();
    date = mo->beginTime_Ftm();
    update();
}

void WalletHisCell::bindData(const std::shared_ptr<WalletUsedHisMo>& mo)
{
    if (!mo) return;
    title = mo->buyType + u' ' + mo->contactCode;
    amount = QStringLiteral("-$") + mo->usedAmount;
    const QString pl = mo->pl == u"-" ? QStringLiteral("0") : mo->pl;
    state = WQLanguage::localizedStr(QStringLiteral("LSK_14_33"), {QStringLiteral("$") + pl});
    date = mo->useTime_Ftm();
    update();
}

void WalletHisCell::paintEvent(QPaintEvent*)
{
    auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    const double w = width();
    p.setPen(t.Dark_Title());
    p.setFont(NSFont_LT::lt_autoFont(18));
    p.drawText(QRectF(kInset, 10, w - 111, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    p.setFont(NSFont_LT::lt_autoMediumFontSize(18));
    p.drawText(QRectF(kInset, 10, w - 2 * kInset, 22), Qt::AlignRight | Qt::AlignTop, amount);
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.drawText(QRectF(kInset, 48, w - 2 * kInset, 20), Qt::AlignLeft | Qt::AlignVCenter, date);
    p.drawText(QRectF(kInset, 48, w - 2 * kInset, 20), Qt::AlignRight | Qt::AlignVCenter, state);
    p.fillRect(QRectF(kInset, height() - 1, w - 2 * kInset, 1), t.Line_BG());
}
