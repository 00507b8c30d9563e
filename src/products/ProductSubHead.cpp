/*
 * Lays text tabs out in wrapping rows, paints them and reports the chosen one. configDatas stores
 * the titles and reloadDatas turns them into m_frames, which painting and mouse handling share;
 * entry i there stands for tab index i - 1. A selection passes through setIdx, which calls
 * selIdxBlock even when the index is unchanged. reloadDatas only works out the height vh, so
 * configSubsFrame has to run afterwards for the widget to take it.
 */
#include "products/ProductSubHead.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double kTabH = 24;
constexpr double kGap = 6;
} // namespace

ProductSubHead::ProductSubHead(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    font = NSFont_LT::lt_autoFont(15);
    vw = frame.width() - 12;
    setMouseTracking(true);
}

void ProductSubHead::configDatas(const QStringList& titles)
{
    m_list = titles;
    reloadDatas();
}

void ProductSubHead::reloadDatas()
{
    m_frames.clear();
    const QFontMetricsF fm(font);
    double x = 0, y = kGap;
    for (const QString& title : m_list) {
        const double w = fm.horizontalAdvance(title) + 23;
        // A row is full when the tab plus one gap passes vw: with vw 266 and x at 180, a tab 80
        // wide still fits and one 81 wide starts the next row.
        if (x + kGap + w > vw) {
            x = 0;
            y += 30;
        }
        m_frames.append(QRectF(x, y, w, kTabH));
        x += w + kGap;
    }
    // One row needs 6 + 24 + 6 = 36, the same as an empty strip; two rows need 66.
    vh = m_list.isEmpty() ? 36 : y + kTabH + kGap;
    // Just the first layout selects tab -1 and reports it; later ones, such as a theme change,
    // keep m_idx.
    if (!firstConfig) {
        firstConfig = true;
        setIdx(-1);
    }
    update();
}

void ProductSubHead::setIdx(qint64 index)
{
    m_idx = index;
    update();
    if (selIdxBlock) selIdxBlock(index);
}

void ProductSubHead::configSubsFrame() { NSView_SaveImg::setFrame(this, QRectF(x(), y(), width(), vh)); }

void ProductSubHead::changeThemeColor()
{
    reloadDatas();
    update();
}

void ProductSubHead::paintEvent(QPaintEvent*)
{
    auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), t.White_MainBG());
    p.setFont(font);
    const QColor idle = t.isDay() ? QColor(12, 20, 44) : QColor(132, 136, 142);
    for (qsizetype i = 0; i < m_frames.size(); ++i) {
        const qint64 tabIdx = qint64(i) - 1;
        const QRectF r = m_frames.at(i);
        const bool selected = tabIdx == m_idx;
        const bool hover = tabIdx == m_hover;
        p.setBrush(selected ? t.Tol_Bg() : t.White_MainBG());
        if (selected || hover) p.setPen(Qt::NoPen);
        else p.setPen(QPen(t.Border_Line2(), 1.0));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(selected ? t.White_Title() : idle);
        p.drawText(r, Qt::AlignCenter, m_list.at(i));
    }
}

void ProductSubHead::mousePressEvent(QMouseEvent* event)
{
    for (qsizetype i = 0; i < m_frames.size(); ++i)
        if (m_frames.at(i).contains(event->position())) return setIdx(qint64(i) - 1);
}

void ProductSubHead::mouseMoveEvent(QMouseEvent* event)
{
    // -2 stands for no tab, since -1 is already the first one.
    qint64 hover = -2;
    for (qsizetype i = 0; i < m_frames.size(); ++i)
        if (m_frames.at(i).contains(event->position())) hover = qint64(i) - 1;
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void ProductSubHead::leaveEvent(QEvent*)
{
    m_hover = -2;
    update();
}
