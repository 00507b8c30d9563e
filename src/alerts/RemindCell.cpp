#include "alerts/RemindCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/RemindMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Alerts.h"
#include "platform/Resources.h"
#include "records/RecordCellR.h"
#include "records/RecordKeySwitch.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

const QList<double>& RemindCell::columnXs()
{
    static const QList<double> xs{0, 92, 179, 269, 396};
    return xs;
}

const QList<double>& RemindCell::columnWidths()
{
    static const QList<double> ws{92, 87, 90, 127, 149};
    return ws;
}

RemindCell::RemindCell(QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("Record_Remind");
    resize(width(), int(kCellH));
    m_action = new RecordCellR(4, this);
    m_action->hide();
    setAttribute(Qt::WA_Hover);
}

void RemindCell::setActionOnly(bool actionOnly)
{
    m_actionOnly = actionOnly;
    identifier = actionOnly ? QStringLiteral("RecordR_Remind") : QStringLiteral("Record_Remind");
    m_action->setVisible(actionOnly);
    update();
}

void RemindCell::setOffsetX(double offsetX)
{
    if (offsetX == m_offsetX) return;
    m_offsetX = offsetX;
    update();
}

void RemindCell::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    update();
}

void RemindCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    m_action->setGeometry(QRectF(0, 0, kActionW, kCellH).toRect());
}

void RemindCell::setShowInWindow(bool showInWindow)
{
    m_showInWindow = showInWindow;
    m_action->setShowInWindow(showInWindow);
    if (m_isTipCell) m_action->setHideFull(showInWindow);
}

void RemindCell::bindData(const std::any& data)
{
    if (const auto* mo = std::any_cast<std::shared_ptr<RemindMO>>(&data)) bindData(*mo);
}

void RemindCell::bindData(const std::shared_ptr<RemindMO>& mo)
{
    if (!mo) return;
    m_isTipCell = false;
    m_mo = mo;
    m_action->bindData(QVariant::fromValue(mo));
    update();
}

void RemindCell::configHeaderData()
{
    m_isTipCell = true;
    m_mo = nullptr;
    m_action->configHeaderData();
    m_action->setHideFull(m_showInWindow);
    update();
}

QStringList RemindCell::columnTexts() const
{
    if (m_isTipCell) return {lsk("LSK_3_39"), lsk("LSK_3_41"), lsk("LSK_3_14"), lsk("LSK_2_71"), lsk("LSK_3_62")};
    if (!m_mo) return {};
    return {m_mo->productCode.trimmed().isEmpty() ? QStringLiteral("-") : m_mo->productCode,
            m_mo->isSell() ? lsk("LSK_3_5") : lsk("LSK_3_4"), m_mo->customizedProfit,
            QStringLiteral("%1 %2").arg(m_mo->floatUpProfit, lsk("LSK_3_13")), m_mo->expirationTime_ftm()};
}

QColor RemindCell::backgroundColor() const
{
    if (m_isTipCell || !m_mo) return theme().White_MainBG();
    if (m_hover) return theme().Light_BG();
    return m_mo->pid == LTPublicData::sharedData().selPid_Hqtx ? theme().Medium_BG2() : theme().White_MainBG();
}

void RemindCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), backgroundColor());
    const double lineY = m_isTipCell ? 0 : kCellH - 1;
    if (m_actionOnly) {
        p.fillRect(QRectF(0, lineY, width(), 1), theme().Line_BG());
        return;
    }
    const QStringList texts = columnTexts();
    const QFont font = NSFont_LT::lt_autoFont(16);
    p.setFont(font);
    p.setPen(m_isTipCell ? theme().Medium_Title() : theme().Dark_Title());
    const double y = (kCellH - kLabH) / 2;
    const QFontMetricsF fm(font);
    for (qsizetype i = 0; i < texts.size() && i < columnXs().size(); ++i) {
        const QRectF r(6 + columnXs().at(i) - m_offsetX, y, columnWidths().at(i), kLabH);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(texts.at(i), Qt::ElideRight, r.width()));
        if (i == 1 && !m_isTipCell && m_mo) {
            const bool day = theme().isDay();
            const QString img = m_mo->isSell() ? QStringLiteral("OV_Sell") : QStringLiteral("OV_Buy");
            const double x = r.x() + fm.horizontalAdvance(texts.at(i)) + 2;
            p.drawPixmap(QRectF(x, y + 3, 12, 12).toRect(), Resources::pixmap(day ? img : QStringLiteral("B_") + img));
        }
    }
    p.fillRect(QRectF(0, lineY, width(), 1), theme().Line_BG());
}

void RemindCell::selectCell()
{
    if (!m_mo) return;
    LTPublicData::sharedData().selPid_Hqtx = m_mo->pid;
    NotificationCenter::defaultCenter().post(NFCK_RecordReload_Hqtx);
}

void RemindCell::clickWithCount(int count)
{
    auto& hub = LTPublicData::sharedData();
    hub.mouseLastClick = 113;
    qInfo("MouseLastClick_Record_Remind");
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    if (m_isTipCell || !m_mo) return;
    selectCell();
    if (count < 2) RecordKeySwitch::changeProduct(m_mo->productCode, QString(), QString(), false);
    else NotificationCenter::defaultCenter().post(NFCK_SW_Change_HQTX, QVariant::fromValue(m_mo), {{QStringLiteral("showInWindow"), m_showInWindow}});
}

void RemindCell::rightClick(const QPoint& globalPos)
{
    if (m_isTipCell || !m_mo) return;
    QVariantMap info = m_mo->objToDict();
    info.insert(QStringLiteral("showInWindow"), m_showInWindow);
    NotificationCenter::defaultCenter().post(NFCK_ShowRightMenu_HQTX, globalPos, info);
}

void RemindCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) return rightClick(event->globalPosition().toPoint());
    if (event->button() == Qt::LeftButton) clickWithCount(1);
}

void RemindCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) clickWithCount(2);
}

void RemindCell::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_hover = true;
    update();
}

void RemindCell::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}
