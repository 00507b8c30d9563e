#include "records/RecordView.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/GDHisView.h"
#include "records/GuadanView.h"
#include "records/HoldHisView.h"
#include "records/HoldView.h"
#include "shell/ScreenFactory.h"

RecordView::RecordView(QWidget* parent) : LTChartBaseView(parent)
{
    m_hold = new HoldView(this);
    m_guadan = new GuadanView(this);
    m_guadan->hide();
    m_guadan->loadGDNum();
    m_holdHis = new HoldHisView(this);
    m_holdHis->hide();
    m_gdHis = new GDHisView(this);
    m_gdHis->hide();
    m_remind = ScreenFactory::remindView(this, false);
    m_remind->hide();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_SelectRecordType, [this](const Notification& n) {
        if (!m_showInWindow) showType(n.object.toLongLong());
    });
    NotificationCenter::defaultCenter().addObserver(this, NFCK_SelectRecordType2, [this](const Notification& n) {
        if (m_showInWindow) showType(n.object.toLongLong());
    });
    showType(0);
}

QWidget* RecordView::viewOfType(qint64 type) const
{
    if (type == 0) return m_hold;
    if (type == 1) return m_guadan;
    if (type == 2) return m_holdHis;
    if (type == 3) return m_gdHis;
    if (type == 4) return m_remind;
    return nullptr;
}

void RecordView::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    const QRectF inner(0, 0, rect.width(), std::max(0.01, rect.height()));
    m_hold->configFrame(inner);
    m_guadan->configFrame(inner);
    m_holdHis->configFrame(inner);
    m_gdHis->configFrame(inner);
    m_remind->configFrame(inner);
}

void RecordView::setShowInWindow(bool showInWindow)
{
    m_showInWindow = showInWindow;
    m_hold->setShowInWindow(showInWindow);
    m_guadan->setShowInWindow(showInWindow);
    m_holdHis->setShowInWindow(showInWindow);
    m_gdHis->setShowInWindow(showInWindow);
    QMetaObject::invokeMethod(m_remind, "setShowInWindow", Q_ARG(bool, showInWindow));
}

void RecordView::showType(qint64 type)
{
    m_type = type;
    if (type >= 0 && type <= 4) {
        m_hold->showView(type == 0);
        m_guadan->showView(type == 1);
        m_holdHis->showView(type == 2);
        m_gdHis->showView(type == 3);
        QMetaObject::invokeMethod(m_remind, "showView", Q_ARG(bool, type == 4));
    }
    // Tab views close their right-click menus.
    NotificationCenter::defaultCenter().post(NFCK_SwithRecord_ShutMenu);
}

void RecordView::clearAll()
{
    m_hold->showView(false);
    m_guadan->showView(false);
    m_guadan->clearTimer();
    m_holdHis->showView(false);
    m_gdHis->showView(false);
    QMetaObject::invokeMethod(m_remind, "showView", Q_ARG(bool, false));
}

void RecordView::changeThemeColor()
{
    m_hold->changeThemeColor();
    m_guadan->changeThemeColor();
    m_holdHis->changeThemeColor();
    m_gdHis->changeThemeColor();
    m_remind->changeThemeColor();
}
