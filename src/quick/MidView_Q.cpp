#include "quick/MidView_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/ChartBox_Q.h"
#include "quick/QPublicData.h"
#include "quick/RecordBox_Q.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

MidView_Q::MidView_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_chartBox = new ChartBox_Q(QRectF(0, 0, frame.width(), 0), this);
    m_recordBox = new RecordBox_Q(QRectF(0, 0, frame.width(), ovH_def), this);
    setMouseTracking(true);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_HideBottomView_Q, [this](const Notification&) { hideBottomView(); });
    nc.addObserver(this, NFCK_ShowBottomView_Q, [this](const Notification&) { showBottomView(); });
    configSubsFrame();
}

void MidView_Q::setShowing(bool showing)
{
    m_showing = showing;
    m_chartBox->setShowing(showing);
    m_recordBox->setShowing(showing);
}

void MidView_Q::hideBottomView()
{
    m_hideBottomView = true;
    layoutBoxes();
}

void MidView_Q::showBottomView()
{
    m_hideBottomView = false;
    layoutBoxes();
}

void MidView_Q::configSubsFrame()
{
    const double vw = width(), vh = height();
    if (QPublicData::sharedData().fullChartView) {
        m_recordBox->hide();
        m_chartBox->configFrame(QRectF(cx, sph, vw - 2 * cx, std::max(0.0, vh - sph)));
        return;
    }
    m_recordBox->show();
    layoutBoxes();
}

void MidView_Q::layoutBoxes()
{
    if (QPublicData::sharedData().fullChartView) return;
    const double vw = width(), vh = height();
    // The records box never grows past what leaves the chart its least height.
    m_ovH = std::clamp(m_ovH, ovH_def, std::max(ovH_def, vh - ovH_def));
    m_recordBox->hideHLine(m_hideBottomView);
    const double orh = m_hideBottomView ? ovHMin : m_ovH;
    const double oy = vh - sph - orh;
    m_recordBox->configFrame(QRectF(cx, oy, vw - 2 * cx, orh));
    m_chartBox->configFrame(QRectF(cx, 0, vw - 2 * cx, std::max(0.0, oy - sph)));
}

void MidView_Q::moveDivider(double y)
{
    const double vh = height();
    const double chartH = std::clamp(y, chartHMin, std::max(chartHMin, vh - ovH_def - 2 * sph));
    m_ovH = vh - chartH - 2 * sph;
    layoutBoxes();
}

void MidView_Q::resizeEvent(QResizeEvent*) { configSubsFrame(); }

void MidView_Q::mousePressEvent(QMouseEvent* event)
{
    const double gapTop = m_chartBox->geometry().bottom() + 1;
    m_dragging = !m_hideBottomView && event->button() == Qt::LeftButton && event->position().y() >= gapTop && event->position().y() <= gapTop + sph;
}

void MidView_Q::mouseMoveEvent(QMouseEvent* event)
{
    const double gapTop = m_chartBox->geometry().bottom() + 1;
    const bool onGap = !m_hideBottomView && event->position().y() >= gapTop && event->position().y() <= gapTop + sph;
    setCursor(m_dragging || onGap ? Qt::SplitVCursor : Qt::ArrowCursor);
    if (m_dragging) moveDivider(event->position().y() - sph / 2);
}

void MidView_Q::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

void MidView_Q::changeThemeColor()
{
    m_chartBox->changeThemeColor();
    m_recordBox->changeThemeColor();
    update();
}

void MidView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DayNightThemeManager::sharedData().Dark_BG());
}
