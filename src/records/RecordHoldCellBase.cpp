/*
 * Handles what the rows have in common apart from their columns: mode, scroll offset, hover and
 * the two kinds of tip. Subclasses supply the texts and say what lies under a given x.
 */
#include "records/RecordHoldCellBase.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "records/RecordToolTips.h"
#include "settings/SettingWindow.h"

#include <QMouseEvent>

RecordHoldCellBase::RecordHoldCellBase(int columns, int plColumn, QWidget* parent) : LTBaseTableRow(parent), m_plColumn(plColumn)
{
    // Without tracking, moves arrive only while a button is held, and the tip could not follow a
    // plain hover.
    setMouseTracking(true);
    m_isNewTradeMode = LTPublicData::sharedData().isNewTradeMode;
    // Filled up front so that columns can be written by index; plColumn must be below `columns`.
    for (int i = 0; i < columns; ++i) m_texts.append(QString());
}

void RecordHoldCellBase::setIsNewTradeMode(bool isNewTradeMode)
{
    m_isNewTradeMode = isNewTradeMode;
    // A header has its titles built anew; a data row keeps its texts by column key and needs just
    // a repaint.
    if (m_isTipCell) configHeaderData();
    update();
}

void RecordHoldCellBase::updatePLTip()
{
    if (m_isTipCell)
        m_texts[m_plColumn] = WQLanguage::ltLocalizedStr(SettingWindow::isNetValue() ? QStringLiteral("LSK_10_19") : QStringLiteral("LSK_3_80"));
    update();
}

void RecordHoldCellBase::setOffsetX(double offset)
{
    if (m_offset == offset) return;
    m_offset = offset;
    update();
}

bool RecordHoldCellBase::event(QEvent* event)
{
    const bool handled = RecordToolTips::handle(this, event, [this](const QPointF& at) {
        // An empty answer where the row's own tip applies keeps two tips from showing at once.
        if (!m_isTipCell && hasRecord() && !tipAtX(at.x()).isEmpty()) return QString();
        return cutTextAt(at.x());
    });
    return handled || LTBaseTableRow::event(event);
}

void RecordHoldCellBase::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isTipCell || !hasRecord()) return;
    const QString tip = tipAtX(event->position().x());
    m_tip.follow(tip, *event);
}

void RecordHoldCellBase::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_hover = true;
    update();
}

void RecordHoldCellBase::leaveEvent(QEvent*)
{
    m_hover = false;
    m_tip.hide();
    update();
}
