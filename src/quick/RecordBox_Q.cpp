/*
 * Stacks the tab head over the records table and keeps a two-pixel white strip over the dividing
 * line, just below the selected tab. The head reports the selected tab's position and width
 * through a callback; the box stores them and moves the strip, also after each resize. Position
 * counts arrive by notification and are passed on to the head.
 */
#include "quick/RecordBox_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/RecordHead_Q.h"
#include "quick/RecordView_Q.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
void fill(QWidget* view, const QColor& color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}
} // namespace

RecordBox_Q::RecordBox_Q(const QRectF& frame, QWidget* parent) : LTChartBaseView(frame, parent)
{
    m_recordView = new RecordView_Q(this);
    m_recordHead = new RecordHead_Q(this);
    // Installed after the head's constructor has selected its tab, so the first span arrives
    // through configFrame at the end of this constructor.
    m_recordHead->offectWhiteViewBlock = [this](double x, double w) {
        m_wvx = x;
        m_wvw = w;
        layoutWhiteView();
    };
    m_hLine = new QWidget(this);
    m_whiteView = new QWidget(this);
    fill(m_hLine, theme().Line_BG());
    fill(m_whiteView, theme().White_MainBG());
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ChangeNum_CZ_Q, [this](const Notification& n) {
        m_recordHead->changePositionNum(n.object.toLongLong());
    });
    // The head chose its first tab before the view existed to hear it.
    m_recordView->setRecordType(uint(m_recordHead->selIdx()));
    configFrame(frame);
}

void RecordBox_Q::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    // The head's own configFrame runs the callback, so the stored span is already up to date when
    // the strip is laid out below.
    m_recordHead->configFrame(QRectF(6, 6, std::max(0.0, rect.width() - 6), RecordHead_Q::btnH));
    const double top = m_recordHead->geometry().bottom() + 1;
    m_recordView->configFrame(QRectF(0, top, rect.width(), std::max(0.0, rect.height() - top - 6)));
    m_hLine->setGeometry(QRectF(0, top - 1, rect.width(), 1).toRect());
    // The line must be raised before layoutWhiteView raises the strip, or it would cover the gap.
    m_hLine->raise();
    layoutWhiteView();
    update();
}

QRectF RecordBox_Q::whiteViewRect() const
{
    const double bottom = m_recordHead->geometry().bottom() + 1;
    // Turns the span from head to box coordinates and leaves the tab's left pixel uncovered: a
    // span at 60, 120 wide, with the head at x = 6 gives x = 67 and width 119. A zero span gives
    // no strip.
    return QRectF(m_recordHead->x() + m_wvx + 1, bottom - 2, std::max(0.0, m_wvw - 1), 2);
}

void RecordBox_Q::layoutWhiteView()
{
    if (!m_whiteView) return;
    m_whiteView->setGeometry(whiteViewRect().toRect());
    m_whiteView->raise();
}

void RecordBox_Q::hideHLine(bool hide)
{
    m_hideHLine = hide;
    m_hLine->setVisible(!hide);
}

void RecordBox_Q::changeThemeColor()
{
    m_recordView->changeThemeColor();
    m_recordHead->changeThemeColor();
    // The palettes hold copies of the old theme's colours, so both must be filled again.
    fill(m_hLine, theme().Line_BG());
    fill(m_whiteView, theme().White_MainBG());
    update();
}

void RecordBox_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(path, theme().White_MainBG());
}
