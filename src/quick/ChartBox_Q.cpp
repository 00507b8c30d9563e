/*
 * Stacks the header over the chart and connects them: the header's callbacks drive the chart, and
 * a product notification updates both. The children are created before the observers that use them
 * are registered, and the frame is applied last.
 */
#include "quick/ChartBox_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "model/ProductMO.h"
#include "model/UserSetManger.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/ChartHead_Q.h"
#include "quick/ChartView_Q.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

ChartBox_Q::ChartBox_Q(const QRectF& frame, QWidget* parent) : LTChartBaseView(frame, parent)
{
    UserSetManger::fristSettingLines_Q();
    createView();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeProductMO_Q, [this](const Notification& n) {
        const auto mo = n.object.value<std::shared_ptr<ProductMO>>();
        // A notification without a product leaves the header and the chart on the present one.
        if (!mo) return;
        m_chartHead->changeMO(mo);
        m_cv->configMO(mo);
    });
    nc.addObserver(this, NFCK_Login, [](const Notification&) { UserSetManger::fristSettingLines_Q(); });
    nc.addObserver(this, NFCK_Register, [](const Notification&) { UserSetManger::fristSettingLines_Q(); });
    configFrame(frame);
}

void ChartBox_Q::createView()
{
    m_chartHead = new ChartHead_Q(this);
    QPointer<ChartBox_Q> self(this);
    m_cv = new ChartView_Q(this);
    // The callbacks use m_cv without a check, so they are set only after the chart exists.
    m_chartHead->changeChartTimeInd = [self](qint64 index) {
        if (self) self->m_cv->changeTimeIndicator(index);
    };
    m_chartHead->zoomBlock = [self](bool zoomIn) {
        if (self) self->m_cv->zoomAction(zoomIn);
    };
    m_chartHead->showLineMenuBlock = [self](const QPointF& point) {
        if (self) self->m_cv->showLineMenuAction(point);
    };
    // The header chose its interval before the chart existed to hear it.
    if (!m_chartHead->list().isEmpty()) m_cv->changeTimeIndicator(m_chartHead->curIdx());
}

void ChartBox_Q::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    m_chartHead->configFrame(QRectF(0, 0, rect.width(), ChartHead_Q::vh));
    // The header's height is fixed and the chart gets the rest; a box lower than the header gives
    // the chart height 0, not a negative one.
    m_cv->configFrame(QRectF(0, ChartHead_Q::vh, rect.width(), std::max(0.0, rect.height() - ChartHead_Q::vh)));
}

void ChartBox_Q::setShowing(bool showing)
{
    m_showing = showing;
    m_cv->setShowing(showing);
}

void ChartBox_Q::changeThemeColor()
{
    m_chartHead->changeThemeColor();
    m_cv->changeThemeColor();
    update();
}

void ChartBox_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    // Only the rounded shape is filled, so the box's corners are left unpainted here.
    p.fillPath(path, DayNightThemeManager::sharedData().White_MainBG());
}
