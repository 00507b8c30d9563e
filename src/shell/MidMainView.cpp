/*
 * Splits a column between the chart above and the records below, and lets the user drag the gap
 * between them. Resizes and the fold and unfold notifications go through configSubsFrame(), which
 * either gives the chart the whole column or calls reSubFrame(); a drag reaches reSubFrame()
 * through dividerMovedTo(). m_ovH is the wanted records height, while m_orh and m_oy are the
 * height and top in use, which mouse hits and the end of an animation rely on. The split is also
 * published to the hub.
 */
#include "shell/MidMainView.h"

#include "chart/view/LTChartBox.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/RecordBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

MidMainView::MidMainView(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("MidMainView"));
    // Without tracking, moves arrive only while a button is held, and the split cursor would not
    // show on hover.
    setMouseTracking(true);
    m_chartBox = new LTChartBox(this);
    m_recordBox = new RecordBox(this);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_HideBottomView, [this](const Notification&) { hideBottomView(); });
    nc.addObserver(this, NFCK_ShowBottomView, [this](const Notification&) { showBottomView(); });
}

QWidget* MidMainView::recordBox() const { return m_recordBox; }

void MidMainView::setShowing(bool showing)
{
    m_showing = showing;
    m_chartBox->setShowing(showing);
}

void MidMainView::changeThemeColor()
{
    m_chartBox->changeThemeColor();
    update();
}

void MidMainView::hideBottomView()
{
    m_hideBottomView = true;
    configSubsFrame();
}

void MidMainView::showBottomView()
{
    m_hideBottomView = false;
    configSubsFrame();
}

void MidMainView::configSubsFrame()
{
    auto& hub = LTPublicData::sharedData();
    const double cw = width() - 2 * kCx;
    // m_oy and m_ovH are left alone here, so the earlier split returns when full-chart mode ends.
    if (hub.fullChartView) {
        NSView_SaveImg::setFrame(m_chartBox, QRectF(kCx, kSph, cw, height() - kSph));
        m_recordBox->hide();
        return;
    }
    m_recordBox->show();
    // Only the width is published here; reSubFrame() publishes the top edge, the one value of the
    // two that a divider drag changes.
    hub.mainMidBtmW = width();
    reSubFrame();
}

void MidMainView::reSubFrame()
{
    const double H = height();
    const double cw = width() - 2 * kCx;
    // With a height of 700 and m_ovH 185, m_oy is 700 - 6 - 185 = 509 and the chart gets 503.
    // Folded, the records take 36, m_oy is 658 and the chart gets 652; m_ovH keeps the height for
    // unfolding.
    if (m_ovH <= kOvHDef) m_ovH = kOvHDef;
    if (m_ovH >= H - kOvHDef) m_ovH = H - kOvHDef;
    m_orh = m_hideBottomView ? kOvHMin : m_ovH;
    m_oy = H - kSph - m_orh;
    double c = m_oy - kSph;
    // In a short column the records give up height to the chart. At 500 the first pass leaves the
    // chart 303, so m_ovH becomes 500 - 350 = 150, m_oy 344 and the chart 338. The lower m_ovH
    // stays until a later layout lifts it to 185 again.
    if (c < kChartHMin && !m_hideBottomView) {
        // The window's minimum size keeps this positive; the clamp guards smaller parents.
        m_ovH = std::max(0.0, H - kSph - kChartHMin - kSph);
        m_orh = m_ovH;
        m_oy = H - kSph - m_orh;
        c = std::max(0.0, m_oy - kSph);
    }
    NSView_SaveImg::setFrame(m_recordBox, QRectF(kCx, m_oy, cw, m_orh));
    m_recordBox->hideHLine(m_hideBottomView);
    NSView_SaveImg::setFrame(m_chartBox, QRectF(kCx, 0, cw, c));
    LTPublicData::sharedData().mainMidBtmY = m_oy;
}

void MidMainView::animation(QWidget* view, const QRectF& endFrame)
{
    if (!view) return;
    auto* move = new QVariantAnimation(this);
    move->setDuration(500);
    move->setStartValue(NSView_SaveImg::frame(view));
    move->setEndValue(endFrame);
    // The view may be destroyed during the half second; the weak pointer then turns the remaining
    // steps into no-ops.
    QPointer<QWidget> target(view);
    connect(move, &QVariantAnimation::valueChanged, this, [target](const QVariant& frame) {
        if (target) NSView_SaveImg::setFrame(target, frame.toRectF());
    });
    connect(move, &QVariantAnimation::finished, this, [this, move] { animationDidEnd(move); });
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

// Sets both panes, whichever view was moved, from the m_oy and m_orh of the last reSubFrame(), so
// a layout made during the animation wins over its end frame.
void MidMainView::animationDidEnd(QAbstractAnimation*)
{
    const double cw = width() - 2 * kCx;
    NSView_SaveImg::setFrame(m_recordBox, QRectF(kCx, m_oy, cw, m_orh));
    NSView_SaveImg::setFrame(m_chartBox, QRectF(kCx, kSph, cw, m_oy - 2 * kSph));
}

void MidMainView::dividerMovedTo(double recordsHeight)
{
    if (LTPublicData::sharedData().fullChartView || m_hideBottomView) return;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: at a height of 500 the bound would be 150, so both become 185.
    const double H = height();
    // The divider stays between 338 from the top and 185 from the bottom.
    const double limited = std::clamp(recordsHeight, kOvHDef, std::max(kOvHDef, H - kChartHMin - 2 * kSph));
    // Compared before m_ovH is overwritten: a shrinking records pane reports the first code, a
    // growing or unchanged one the second. A drag reports on each mouse move.
    TrackManager::track(limited < m_ovH ? QStringLiteral("3_21_1") : QStringLiteral("3_21_2"));
    m_ovH = limited;
    m_firstInto = false;
    reSubFrame();
}

void MidMainView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), DayNightThemeManager::sharedData().Line_BG2()); }

void MidMainView::mousePressEvent(QMouseEvent* event)
{
    const double y = event->position().y();
    // A drag starts only in the 6-point gap just above the records, edges included, and not while
    // they are folded.
    m_dragging = !m_hideBottomView && y >= m_oy - kSph && y <= m_oy;
}

void MidMainView::mouseMoveEvent(QMouseEvent* event)
{
    const double y = event->position().y();
    setCursor((y >= m_oy - kSph && y <= m_oy) || m_dragging ? Qt::SplitVCursor : Qt::ArrowCursor);
    // Keeps the gap centred on the pointer: at height 700 and y 506 the records get 700 - 6 - 506
    // - 3 = 185, which puts their top at 509.
    if (m_dragging) dividerMovedTo(height() - kSph - y - kSph / 2);
}

void MidMainView::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }
