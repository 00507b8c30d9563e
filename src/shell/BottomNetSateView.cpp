/*
 * Shows the two connection states in a small box and offers a reconnect. The widget itself covers
 * the whole root view while the visible box is only m_box, so a press beside the box still arrives
 * here and can close the pop-up. Painting and hit testing take their geometry from m_box and read
 * the states from LTPublicData when they run; no copy of a state is kept, so reload() needs only a
 * repaint.
 */
#include "shell/BottomNetSateView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/SocketManager.h"
#include "net/TrackManager.h"
#include "net/WQSocketPushServer.h"
#include "platform/Resources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
QColor hex(bool day, unsigned d, unsigned n) { return QColor::fromRgb(day ? d : n); }
} // namespace

BottomNetSateView::BottomNetSateView(QWidget* parent) : LTBaseView(parent), m_box(0, 0, kBoxW, kBoxH)
{
    setObjectName(QStringLiteral("BottomNetSateView"));
    // Hidden explicitly, because Qt shows a child along with its parent unless the child was
    // hidden by a call.
    QWidget::hide();
}

BottomNetSateView* BottomNetSateView::createView()
{
    QWidget* content = LTPublicData::sharedData().rootView;
    auto* view = new BottomNetSateView(content);
    if (content) view->setGeometry(content->rect());
    return view;
}

void BottomNetSateView::configCVPoint(const QPointF& point)
{
    // A point of (500, 400) gives a box from (275, 298) to (500, 400).
    m_box = QRectF(point.x() - kBoxW, point.y() - kBoxH, kBoxW, kBoxH);
    update();
}

void BottomNetSateView::configViewPoint(const QPointF& point)
{
    // A point of (500, 40) gives a box from (275, 52) to (500, 154).
    m_box = QRectF(point.x() - kBoxW, point.y() + 12, kBoxW, kBoxH);
    update();
}

void BottomNetSateView::show()
{
    // The root view may have been absent at creation or have changed its size since. setParent()
    // also hides a widget, so this has to come before QWidget::show().
    if (QWidget* content = LTPublicData::sharedData().rootView) {
        if (parentWidget() != content) setParent(content);
        setGeometry(content->rect());
    }
    QWidget::show();
    raise();
    update();
}

void BottomNetSateView::hide() { QWidget::hide(); }

void BottomNetSateView::reload()
{
    if (isVisible()) update();
}

QString BottomNetSateView::dotImage(uint state)
{
    return state == 0 ? QStringLiteral("BB_CType0") : state == 1 ? QStringLiteral("BB_CType1") : QStringLiteral("BB_CType2");
}

QString BottomNetSateView::dotTipKey(uint state)
{
    return state == 0 ? QStringLiteral("LSK_3_229") : state == 1 ? QStringLiteral("LSK_5_9") : QStringLiteral("LSK_5_10");
}

bool BottomNetSateView::reConnectShown() const
{
    const auto& hub = LTPublicData::sharedData();
    return !(hub.socketNetState == 0 && hub.pushNetState == 0);
}

// For a box whose right edge is at 500 the area runs from x 413 to 488, in the 24-high title
// strip.
QRectF BottomNetSateView::reConnectRect() const { return QRectF(m_box.right() - 12 - 75, m_box.top(), 75, 24); }

void BottomNetSateView::reConnectAction()
{
    TrackManager::track(QStringLiteral("5_23_1"));
    SocketManager::connectSocket();
    WQSocketPushServer::connectSocket();
    if (QWidget* content = LTPublicData::sharedData().rootView) NSView_SaveImg::lt_showTips(content, lsk("LSK_3_230"));
}

void BottomNetSateView::paintEvent(QPaintEvent*)
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    const auto& theme = DayNightThemeManager::sharedData();
    const auto& hub = LTPublicData::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow from four overlapping rounded rectangles, the largest and faintest first: i =
    // 4 has alpha 10 and radius 7, i = 1 has alpha 40 and radius 4. The 2 added to top and bottom
    // moves the shadow downwards.
    for (int i = 4; i > 0; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 10 * (5 - i)));
        p.drawRoundedRect(m_box.adjusted(-i, -i + 2, i, i + 2), 3 + i, 3 + i);
    }
    p.setPen(QPen(hex(day, 0xC9CCD0, 0x545C65), 1));
    p.setBrush(hex(day, 0xF3F4F6, 0x313742));
    // The half-unit inset keeps the 1-wide outline inside m_box instead of straddling its edge.
    p.drawRoundedRect(m_box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QRectF top(m_box.left() + 1, m_box.top() + 1, m_box.width() - 2, 23);
    QPainterPath topPath;
    topPath.addRoundedRect(top, 2.5, 2.5);
    p.fillPath(topPath, hex(day, 0xFFFFFF, 0x424855));

    p.setFont(NSFont_LT::lt_autoFont(16));
    p.setPen(hex(day, 0x0C142C, 0xC1C4CD));
    p.drawText(top.adjusted(11, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, lsk("LSK_3_225"));
    if (reConnectShown()) {
        p.setFont(NSFont_LT::lt_autoBoldFontSize(16));
        p.setPen(theme.Blue_Title());
        p.drawText(reConnectRect(), Qt::AlignRight | Qt::AlignVCenter, lsk("LSK_3_228"));
    }
    const struct { const char* key; uint state; } rows[] = {{"LSK_3_226", hub.socketNetState}, {"LSK_3_227", hub.pushNetState}};
    p.setFont(NSFont_LT::lt_autoFont(16));
    for (int i = 0; i < 2; ++i) {
        // The title strip of 24 and two rows of 39 add up to 102, which is kBoxH; a further row or
        // another row height needs a new kBoxH too.
        const QRectF row(m_box.left() + 12, m_box.top() + 24 + 39 * i, m_box.width() - 24, 39);
        p.setPen(theme.Dark_Title());
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, lsk(rows[i].key));
        const QPixmap dot = Resources::pixmap(dotImage(rows[i].state), devicePixelRatioF());
        if (!dot.isNull()) p.drawPixmap(QRectF(row.right() - 12, row.center().y() - 6, 12, 12), dot, QRectF(dot.rect()));
    }
}

void BottomNetSateView::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (!m_box.contains(pos)) {
        hide();
        return;
    }
    // reConnectRect() has a value even while the label is not painted, so the state is checked as
    // well. Other presses inside the box do nothing.
    if (reConnectShown() && reConnectRect().contains(pos)) reConnectAction();
}
