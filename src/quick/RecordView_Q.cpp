/*
 * Keeps two records lists at the same place and size and shows one of them at a time, m_holdView
 * for type 0 and m_holdHisView for type 1. A switch comes by a direct call or by the
 * NFCK_SelectRecordType_Q notification; both go through setRecordType, which ends by posting
 * NFCK_SwithRecord_ShutMenu_Q.
 */
#include "quick/RecordView_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/HoldHisView_Q.h"
#include "quick/HoldView_Q.h"

#include <QPainter>

RecordView_Q::RecordView_Q(QWidget* parent) : LTChartBaseView(parent)
{
    m_holdView = new HoldView_Q(this);
    m_holdHisView = new HoldHisView_Q(this);
    m_holdHisView->hide();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_SelectRecordType_Q, [this](const Notification& n) {
        bool ok = false;
        const qlonglong type = n.object.toLongLong(&ok);
        // A payload that is not a number, or is negative, is dropped here, before the cast to
        // unsigned could turn it into another value.
        if (ok && type >= 0) setRecordType(uint(type));
    });
}

void RecordView_Q::setRecordType(uint type)
{
    if (type > 1) return;
    m_recordType = type;
    // Hide first, then show: the list shown last sets the hub's record type for the filter menus.
    if (type == 0) {
        m_holdHisView->showView(false);
        m_holdView->showView(true);
    } else {
        m_holdView->showView(false);
        m_holdHisView->showView(true);
    }
    NotificationCenter::defaultCenter().post(NFCK_SwithRecord_ShutMenu_Q);
}

void RecordView_Q::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    m_holdView->configFrame(QRectF(0, 0, rect.width(), rect.height()));
    m_holdHisView->configFrame(QRectF(0, 0, rect.width(), rect.height()));
}

// Hides both lists but keeps m_recordType, so setRecordType(recordType()) brings the same list
// back.
void RecordView_Q::clearAll()
{
    m_holdView->showView(false);
    m_holdHisView->showView(false);
}

void RecordView_Q::changeThemeColor()
{
    m_holdView->changeThemeColor();
    m_holdHisView->changeThemeColor();
    update();
}

void RecordView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DayNightThemeManager::sharedData().White_MainBG());
}
