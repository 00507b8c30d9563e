#include "records/RecordCellR.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "records/RecordToolTips.h"
#include "settings/SettingWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

RecordCellR::RecordCellR(uint recordType, QWidget* parent) : QWidget(parent), m_type(recordType)
{
    resize(int(kCellW), int(kCellH));
    setCursor(Qt::PointingHandCursor);
}

void RecordCellR::configHeaderData()
{
    m_isTipCell = true;
    m_record = QVariant();
    update();
}

void RecordCellR::bindData(const QVariant& record)
{
    m_isTipCell = false;
    m_record = record;
    update();
}

void RecordCellR::setHideFull(bool hideFull)
{
    m_hideFull = hideFull;
    update();
}

bool RecordCellR::canModify() const
{
    const auto hold = m_record.value<std::shared_ptr<HoldMO>>();
    return !hold || !hold->useJuan();
}

void RecordCellR::modifyAction()
{
    auto& nc = NotificationCenter::defaultCenter();
    if (m_type == 1) {
        if (const auto order = m_record.value<std::shared_ptr<GuadanMO>>()) nc.post(NFCK_SW_Change_GD, QVariant::fromValue(order));
    } else if (m_type == 0) {
        const auto hold = m_record.value<std::shared_ptr<HoldMO>>();
        if (hold && !hold->isRegHold() && canModify()) nc.post(NFCK_SW_Change_CZ, QVariant::fromValue(hold));
    } else if (m_type == 4) {
        // Only the records view this cell belongs to (panel or enlarged window) acts.
        nc.post(NFCK_SW_Change_HQTX, m_record, {{QStringLiteral("showInWindow"), m_showInWindow}});
    }
}

void RecordCellR::closeAction()
{
    auto& nc = NotificationCenter::defaultCenter();
    if (m_type == 4) return nc.post(NFCK_SW_Close_HQTX, m_record, {{QStringLiteral("showInWindow"), m_showInWindow}});
    if (m_type == 1) {
        const auto order = m_record.value<std::shared_ptr<GuadanMO>>();
        if (!order || !SettingWindow::checkShowAlert_jd()) return;
        order->showInWindow = m_showInWindow;
        nc.post(NFCK_SW_Close_GD, QVariant::fromValue(order));
    } else if (m_type == 0) {
        const auto hold = m_record.value<std::shared_ptr<HoldMO>>();
        if (!hold) return;
        hold->showInWindow = m_showInWindow;
        if (SettingWindow::checkShowAlert_jd()) nc.post(NFCK_SW_Close_CZ, QVariant::fromValue(hold));
    }
}

void RecordCellR::showFullAction() { NotificationCenter::defaultCenter().post(NFCK_RecordViewShowFull, qint64(m_type)); }

QString RecordCellR::toolTipAt(const QPointF& at) const
{
    if (m_isTipCell || !m_record.isValid()) return QString();
    auto lsk = [](const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); };
    const bool onModify = modifyRect().adjusted(-3, -3, 3, 3).contains(at);
    const bool onClose = closeRect().adjusted(-3, -3, 3, 3).contains(at);
    if (!onModify && !onClose) return QString();
    if (m_type == 4) return lsk(onModify ? "LSK_2_79" : "LSK_2_78");
    if (m_type == 1) return lsk(onModify ? "LSK_3_51" : "LSK_3_66");
    const auto hold = m_record.value<std::shared_ptr<HoldMO>>();
    if (!hold) return QString();
    if (onModify) return lsk(!canModify() || hold->isRegHold() ? "LSK_8_18" : "LSK_3_51");
    const auto codeMo = LTPublicData::sharedData().codeMoWitCode(hold->code);
    if (codeMo && codeMo->isClosed_fmt()) return WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {codeMo->closeOpenTimeStr()});
    return lsk("LSK_3_52");
}

bool RecordCellR::event(QEvent* event)
{
    return RecordToolTips::handle(this, event, [this](const QPointF& at) { return toolTipAt(at); }) || QWidget::event(event);
}

void RecordCellR::mousePressEvent(QMouseEvent* event) { event->accept(); }

void RecordCellR::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPointF at = event->position();
    if (m_isTipCell) {
        if (!m_hideFull && fullRect().adjusted(-3, -3, 3, 3).contains(at)) showFullAction();
        return;
    }
    if (!m_record.isValid() || m_type == 2 || m_type == 3) return;
    if (modifyRect().adjusted(-3, -4, 3, 4).contains(at)) modifyAction();
    else if (closeRect().adjusted(-3, -4, 3, 4).contains(at)) closeAction();
}

void RecordCellR::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().White_MainBG());
    p.fillRect(QRectF(0, 0, 1, height()), theme().Line_BG());
    p.fillRect(QRectF(0, height() - 1, width(), 1), theme().Line_BG());
    const bool day = theme().isDay();
    if (m_isTipCell) {
        p.fillRect(QRectF(0, 0, width(), 1), theme().Line_BG());
        if (!m_hideFull) p.drawPixmap(fullRect().toRect(), Resources::pixmap(day ? QStringLiteral("OV_Full") : QStringLiteral("B_OV_Full")));
        return;
    }
    if (!m_record.isValid() || m_type == 2 || m_type == 3) return;
    QPainterPath modify;
    modify.addRoundedRect(modifyRect(), 3, 3);
    p.fillPath(modify, theme().Medium_BG());
    p.setOpacity(canModify() ? 1.0 : 0.4);
    p.drawPixmap(modifyRect().toRect(), Resources::pixmap(day ? QStringLiteral("OV_Modify") : QStringLiteral("B_OV_Modify")));
    p.setOpacity(1.0);
    bool closed = false;
    if (m_type == 0) {
        const auto hold = m_record.value<std::shared_ptr<HoldMO>>();
        const auto codeMo = hold ? LTPublicData::sharedData().codeMoWitCode(hold->code) : nullptr;
        closed = codeMo && codeMo->isClosed_fmt();
    }
    QPainterPath close;
    close.addRoundedRect(closeRect(), 3, 3);
    p.fillPath(close, closed ? theme().BlueA_Title(0.3) : theme().Blue_Title());
    p.drawPixmap(closeRect().toRect(), Resources::pixmap(QStringLiteral("OV_Close")));
}
