/*
 * Paints a rounded strip with a time text and two stacked arrows, and turns left presses on the
 * arrows into calls of addSubBlock. The painter and the press handler both take the arrow areas
 * from upFrame() and downFrame(), so the drawn arrow and its clickable area move together. An
 * enabled flag both dims its arrow and blocks its action.
 */
#include "chart/view/AddSubView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

AddSubView::AddSubView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

void AddSubView::setTime(const QString& time)
{
    m_time = time;
    update();
}

void AddSubView::upBtnEnable(bool enable)
{
    m_upEnabled = enable;
    update();
}

void AddSubView::downBtnEnable(bool enable)
{
    m_downEnabled = enable;
    update();
}

void AddSubView::upAction()
{
    if (m_upEnabled && addSubBlock) addSubBlock(false);
}

void AddSubView::downAction()
{
    if (m_downEnabled && addSubBlock) addSubBlock(true);
}

void AddSubView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // QRectF::contains() counts the edges as inside, and the two areas share one: at height 20
    // they span y 2 to 10 and 10 to 18, so a press at exactly 10 goes to the up arrow, tested
    // first.
    if (upFrame().contains(event->position())) upAction();
    else if (downFrame().contains(event->position())) downAction();
}

void AddSubView::paintEvent(QPaintEvent*)
{
    const auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme.isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x45, 0x4B, 0x57));
    p.drawRoundedRect(QRectF(rect()), 2, 2);
    p.setFont(NSFont_LT::lt_autoFont(14));
    p.setPen(theme.Dark_Title());
    // Starting at 12 and width() - 30 wide, the text area ends at width() - 18, where the arrow
    // column begins.
    p.drawText(QRectF(12, 0, width() - 30, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_time);
    auto arrow = [&](const QRectF& r, bool up, bool enabled) {
        QColor c = theme.Dark_Title();
        if (!enabled) c.setAlphaF(0.3f);
        QPainterPath t;
        const QPointF m = r.center();
        t.moveTo(m.x() - 3.5, up ? m.y() + 2 : m.y() - 2);
        t.lineTo(m.x() + 3.5, up ? m.y() + 2 : m.y() - 2);
        t.lineTo(m.x(), up ? m.y() - 2 : m.y() + 2);
        t.closeSubpath();
        p.fillPath(t, c);
    };
    arrow(upFrame(), true, m_upEnabled);
    arrow(downFrame(), false, m_downEnabled);
}
