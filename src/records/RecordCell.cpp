#include "records/RecordCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"
#include "model/GDHisMO.h"
#include "model/GuadanMO.h"
#include "model/HoldHisMO.h"
#include "model/HoldMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/RecordKeySwitch.h"
#include "settings/SettingWindow.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

namespace {
bool filled(const QString& text) { return NSString_LTABStr::lt_notemptyString(text); }
QString orDash(const QString& text) { return filled(text) ? text : QStringLiteral("-"); }
QString orZero(const QString& text) { return filled(text) ? text : QStringLiteral("$0.00"); }
QString money(const QString& text) { return filled(text) ? u'$' + text : QStringLiteral("$0.00"); }
QString side(bool isSell) { return isSell ? lsk("LSK_3_5") : lsk("LSK_3_4"); }
QString timeText(double t, const char* pattern) { return NSString_LTABStr::stringFMD(QString::fromLatin1(pattern), t); }
QColor plColor(bool negative) { return negative ? theme().Red_Title() : theme().Green_Title(); }

const QList<double> kWidths[4] = {
    {59, 60, 84, 66, 70, 79, 109, 79, 79, 57, 78, 71, 57, 81, 83, 96},
    {59, 60, 71, 81, 83, 79, 99, 57, 57, 103, 96},
    {59, 60, 84, 70, 79, 114, 118, 57, 57, 45, 78, 71, 57, 81, 83, 96},
    {59, 60, 72, 68, 57, 71, 60, 57, 57, 78, 118, 63, 96, 114},
};
const QList<const char*> kHeaders[4] = {
    {"LSK_3_39", "LSK_3_41", "LSK_3_80", "LSK_3_13", "LSK_3_44", "LSK_3_114", "LSK_3_45", "LSK_3_47", "LSK_3_46", "LSK_3_48",
     "LSK_3_49", "LSK_3_42", "LSK_3_8", "LSK_3_6", "LSK_3_43", "LSK_3_50"},
    {"LSK_3_39", "LSK_3_41", "LSK_3_8", "LSK_3_6", "LSK_3_43", "LSK_3_32", "LSK_3_65", "LSK_3_47", "LSK_3_46", "LSK_3_62",
     "LSK_3_50"},
    {"LSK_3_39", "LSK_3_41", "LSK_3_40", "LSK_3_44", "LSK_3_76", "LSK_3_45", "LSK_3_77", "LSK_3_47", "LSK_3_46", "LSK_3_48",
     "LSK_3_49", "LSK_3_42", "LSK_3_8", "LSK_3_6", "LSK_3_43", "LSK_3_50"},
    {"LSK_3_39", "LSK_3_41", "LSK_3_32", "LSK_3_99", "LSK_3_8", "LSK_3_42", "LSK_3_43", "LSK_3_47", "LSK_3_46", "LSK_3_49",
     "LSK_3_100", "LSK_3_101", "LSK_3_50", "LSK_3_102"},
};
} // namespace

QList<double> RecordCell::columnWidths(uint recordType) { return recordType < 4 ? kWidths[recordType] : QList<double>(); }

RecordCell::RecordCell(uint recordType, QWidget* parent) : LTBaseTableRow(parent), m_recordType(recordType)
{
    identifier = QStringLiteral("RecordCell_%1").arg(recordType);
    const qsizetype n = columnWidths(recordType).size();
    for (qsizetype i = 0; i < n; ++i) {
        m_texts.append(QString());
        m_colors.append(theme().Dark_Title());
    }
}

void RecordCell::configFrame(const QRectF& rect) { setGeometry(rect.toRect()); }

void RecordCell::fill(const QStringList& texts)
{
    for (qsizetype i = 0; i < m_texts.size() && i < texts.size(); ++i) {
        m_texts[i] = texts.at(i);
        m_colors[i] = theme().Dark_Title();
    }
    update();
}

void RecordCell::configHeaderData()
{
    m_isTipCell = true;
    if (m_recordType > 3) return;
    QStringList titles;
    for (const char* key : kHeaders[m_recordType]) titles.append(lsk(key));
    fill(titles);
    for (QColor& c : m_colors) c = theme().Medium_Title();
}

void RecordCell::bindData(const std::any& data)
{
    m_isTipCell = false;
    // Only a record of the row's own kind is taken; any other leaves the row as it was.
    switch (m_recordType) {
    case 0:
        if (const auto* r = std::any_cast<std::shared_ptr<HoldMO>>(&data); r && *r) m_mo_cz = *r, bindData0(**r);
        break;
    case 1:
        if (const auto* r = std::any_cast<std::shared_ptr<GuadanMO>>(&data); r && *r) m_mo_gd = *r, bindData1(**r);
        break;
    case 2:
        if (const auto* r = std::any_cast<std::shared_ptr<HoldHisMO>>(&data); r && *r) m_mo_czHis = *r, bindData2(**r);
        break;
    case 3:
        if (const auto* r = std::any_cast<std::shared_ptr<GDHisMO>>(&data); r && *r) m_mo_gdHis = *r, bindData3(**r);
        break;
    default: break;
    }
}

void RecordCell::bindData0(const HoldMO& r)
{
    const QString margin = r.buyMoney_ftm();
    fill({orDash(r.code), side(r.isSell()), r.profitLossStr(), r.changePoint, orDash(r.createPrice), orDash(r.realTimePrice),
          orDash(r.createTime_fmt()), orDash(r.stopLoss), orDash(r.stopProfit), orZero(r.deferred_ftm()), money(r.fee),
          r.unitPrice + lsk("LSK_3_7"), r.orderNumber + lsk("LSK_3_9"), r.unitPrice + lsk("LSK_3_7"),
          filled(margin) ? u'$' + margin : QStringLiteral("-"), r.orderNum});
    const QColor c = plColor(r.profitLossValue().isNegative());
    m_colors[2] = c;
    m_colors[3] = c;
}

void RecordCell::bindData1(const GuadanMO& r)
{
    const QString margin = r.buyMoney_ftm();
    fill({orDash(r.code), side(r.isSell()), r.orderNumber + lsk("LSK_3_9"), r.unitPrice + lsk("LSK_3_7"),
          filled(margin) ? u'$' + margin : QStringLiteral("-"), orDash(r.entrustPrice),
          filled(r.entrustTime) ? r.entrustTime_ftm() : QStringLiteral("-"), orDash(r.stopLoss), orDash(r.stopProfit),
          timeText(r.expireTime.toDouble(), "dd/MM/yyyy HH:mm"), r.orderNum});
}

void RecordCell::bindData2(const HoldHisMO& r)
{
    fill({orDash(r.productName), side(r.isSell()), r.profitLossStr(), orDash(r.createPrice), orDash(r.closePrice),
          timeText(r.createTime.toDouble(), "dd/MM/yyyy HH:mm:ss"), timeText(double(r.closeTime), "dd/MM/yyyy HH:mm:ss"),
          orDash(r.stopLoss), orDash(r.stopProfit), orZero(r.deferred_ftm()), money(r.fee),
          // The closed position carries its volume as weight and unit.
          r.weight + r.unit, r.orderNumber + lsk("LSK_3_9"), r.productPrice + lsk("LSK_3_7"),
          filled(r.amount) ? u'$' + r.amount_ftm() : QStringLiteral("-"), orDash(r.orderNum)});
    const Decimal amount = Decimal::fromString(SettingWindow::isNetValue() ? r.plFeeAmount : r.profitLoss);
    m_colors[2] = plColor(amount.isNegative());
}

void RecordCell::bindData3(const GDHisMO& r)
{
    const QString margin = r.buyMoney_ftm();
    fill({orDash(r.productName), side(r.isSell()), r.entrustPrice, r.offset + u' ' + lsk("LSK_3_13"), r.orderNumber + lsk("LSK_3_9"),
          r.unitPrice + lsk("LSK_3_7"), filled(margin) ? u'$' + margin : QStringLiteral("-"), orDash(r.stopLoss),
          orDash(r.stopProfit), money(r.fee), timeText(double(r.expireTime), "dd/MM/yyyy HH:mm:ss"), orDash(r.statusStr),
          orDash(r.orderNum), timeText(double(r.entrustTime), "dd/MM/yyyy HH:mm:ss")});
}

void RecordCell::clickWithCount(int count)
{
    if (m_isTipCell) return;
    qInfo().noquote() << "------mouseDown0";
    auto& nc = NotificationCenter::defaultCenter();
    if (m_recordType <= 1 && count >= 2) {
        if (m_recordType == 0 && m_mo_cz) nc.post(NFCK_SW_Change_CZ, QVariant::fromValue(m_mo_cz));
        if (m_recordType == 1 && m_mo_gd) nc.post(NFCK_SW_Change_GD, QVariant::fromValue(m_mo_gd));
        qInfo().noquote() << "------mouseDown2";
        return;
    }
    qInfo().noquote() << "------mouseDown1";
    // The hub's own record takes only prices that are there, never the trade flag.
    if (m_recordType == 0 && m_mo_cz) RecordKeySwitch::changeProduct(m_mo_cz->code, m_mo_cz->buy, m_mo_cz->sell, true);
    else if (m_recordType == 1 && m_mo_gd) RecordKeySwitch::changeProduct(m_mo_gd->code, m_mo_gd->buy, m_mo_gd->sell, true);
    else if (m_recordType == 2 && m_mo_czHis) RecordKeySwitch::changeProduct(m_mo_czHis->code, QString(), QString(), true);
    else if (m_recordType == 3 && m_mo_gdHis) RecordKeySwitch::changeProduct(m_mo_gdHis->code, QString(), QString(), true);
}

void RecordCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    clickWithCount(event->type() == QEvent::MouseButtonDblClick ? 2 : 1);
}

void RecordCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(NSFont_LT::lt_autoFont(14));
    const QList<double> widths = columnWidths(m_recordType);
    double x = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const QRectF r(x, kLabY, widths.at(i), kLabH);
        if (r.left() > width()) break;
        p.setPen(m_colors.at(i));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(m_texts.at(i), Qt::ElideRight, int(r.width())));
        x += widths.at(i);
    }
}
