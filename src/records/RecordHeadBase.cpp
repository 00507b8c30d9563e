/*
 * Keeps the state both tab bars draw from and feeds it from notifications. Setters store a value
 * and call titlesChanged, which a subclass overrides when new titles also mean a new layout. The
 * red points are copies of flags in LTPublicData.
 */
#include "records/RecordHeadBase.h"

#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

RecordHeadBase::RecordHeadBase(QWidget* parent) : LTChartBaseView(parent)
{
    auto& nc = NotificationCenter::defaultCenter();
    // The call reaches the subclass's configSelIdx, as it runs on a later notification and not
    // during construction.
    nc.addObserver(this, NFCK_ChangeToHoldListCode, [this](const Notification&) { configSelIdx(0); });
    nc.addObserver(this, NFCK_ShowRP_holdHistory, [this](const Notification&) {
        m_rpHold = LTPublicData::sharedData().showRP_holdHistory;
        update();
    });
    nc.addObserver(this, NFCK_ShowRP_orderHistory, [this](const Notification&) {
        m_rpOrder = LTPublicData::sharedData().showRP_orderHistory;
        update();
    });
    nc.addObserver(this, NFCK_HideRP_holdHistory, [this](const Notification&) {
        m_rpHold = false;
        // The hub's flag is cleared too, or the next changeLanguage would read it back and show
        // the dot again.
        LTPublicData::sharedData().showRP_holdHistory = false;
        update();
    });
    nc.addObserver(this, NFCK_HideRP_orderHistory, [this](const Notification&) {
        m_rpOrder = false;
        LTPublicData::sharedData().showRP_orderHistory = false;
        update();
    });
}

void RecordHeadBase::changePositionNum(qint64 count)
{
    m_positionNum = count;
    titlesChanged();
}

void RecordHeadBase::changeOrderNum(qint64 count)
{
    m_orderNum = count;
    titlesChanged();
}

void RecordHeadBase::changeRemindNum(qint64 count)
{
    m_remindNum = count;
    titlesChanged();
}

void RecordHeadBase::changeRemindNumFrom(const Notification& n, const QWidget* host)
{
    const auto* counted = qobject_cast<QWidget*>(n.userInfo.value(kChangeNumCountedView).value<QObject*>());
    // isAncestorOf is false for the host itself and for a widget in another window, so counts from
    // those are dropped.
    if (counted && !host->isAncestorOf(counted)) return;
    changeRemindNum(n.object.toLongLong());
}

void RecordHeadBase::changeLanguage()
{
    m_rpHold = LTPublicData::sharedData().showRP_holdHistory;
    m_rpOrder = LTPublicData::sharedData().showRP_orderHistory;
    titlesChanged();
}
