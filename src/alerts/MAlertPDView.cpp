#include "alerts/MAlertPDView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "ui/NSView_SaveImg_MouseTip.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

MAlertPDView::MAlertPDView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setMouseTracking(true);
    m_boxW = m_minBoxW = frame.width();
    configSubsFrame();
}

void MAlertPDView::configSubsFrame()
{
    if (m_boxW <= 0) m_boxW = width();
    remakeInfoArea();
    update();
}

void MAlertPDView::setTopText(const QString& text)
{
    topText = text;
    topIcon.clear();
    remakeInfoArea();
    update();
}

void MAlertPDView::config(const QString& text, const QString& iconName)
{
    topText = text;
    topIcon = iconName;
    remakeInfoArea();
    update();
}

void MAlertPDView::setLeftText(const QString& text)
{
    leftText = text;
    update();
}

void MAlertPDView::setErrorText(const QString& text)
{
    errorText = text;
    update();
}

void MAlertPDView::changeTipW(double w)
{
    resize(int(w), height());
    remakeInfoArea();
    update();
}

void MAlertPDView::fitBoxTo(const QStringList& values, double maxWidth)
{
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    double widest = 0;
    for (const QString& v : values) widest = std::max(widest, fm.horizontalAdvance(v));
    // The value starts 6 in and leaves 24 for the arrow (see paintEvent); one more for rounding.
    m_boxW = std::max(m_minBoxW, std::min(std::ceil(widest) + 25, maxWidth));
    if (width() < m_boxW) resize(int(std::ceil(m_boxW)), height());
    remakeInfoArea();
    update();
}

void MAlertPDView::setTolTip(const QString& text)
{
    tolTip = text;
    showPLTip(showTip, curPoint_tolTip);
}

void MAlertPDView::changeThemeColor() { update(); }

void MAlertPDView::remakeInfoArea()
{
    if (topIcon.isEmpty()) {
        m_infoRect = QRectF();
        return;
    }
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    const double textW = fm.horizontalAdvance(topText + QLatin1Char(' '));
    m_infoRect = QRectF(std::min(textW, width() - kTopH), 0, kTopH, kTopH);
}

void MAlertPDView::showPLTip(bool show, const QPointF& point)
{
    curPoint_tolTip = point;
    const double limit = parentWidget() ? parentWidget()->width() : width();
    if (show && point.x() < limit) {
        m_hoverIcon = !topIconH.isEmpty();
        if (!canNotShowToltip) {
            // The shared tip lives in the front window's content, in its coordinates.
            QWidget* host = LTPublicData::sharedData().frontWinView();
            const QPointF global = mapToGlobal(point);
            NSView_SaveImg::showMouseTip(tolTip, host ? host->mapFromGlobal(global) : point);
        }
    } else {
        m_hoverIcon = false;
        NSView_SaveImg::hideMouseTip();
    }
    update();
}

void MAlertPDView::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = m_infoRect.contains(event->position());
    if (inside) {
        showTip = true;
        showPLTip(true, event->position());
    } else if (showTip) {
        showTip = false;
        showPLTip(false, QPointF());
    }
}

void MAlertPDView::leaveEvent(QEvent*)
{
    if (!showTip) return;
    showTip = false;
    showPLTip(false, QPointF());
}

void MAlertPDView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && boxRect().contains(event->position()) && menuBlock) menuBlock(this);
}

void MAlertPDView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().White_MainBG6());
    const QFont font = NSFont_LT::lt_autoFont(16);
    p.setFont(font);
    p.setPen(theme().Dark_Title());
    p.drawText(QRectF(0, 0, width(), kTopH), Qt::AlignLeft | Qt::AlignVCenter, topText);
    const QString icon = shownTopIcon();
    if (!icon.isEmpty() && !m_infoRect.isEmpty())
        p.drawPixmap(m_infoRect.adjusted(1.5, 1.5, -1.5, -0.5).toRect(), Resources::pixmap(icon));
    const QRectF box = boxRect();
    QPainterPath path;
    path.addRoundedRect(box, 3, 3);
    p.fillPath(path, theme().Line_BG());
    p.setPen(theme().Dark_Title());
    const QRectF value(box.x() + 6, box.y(), box.width() - 24, box.height());
    p.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(font).elidedText(leftText, Qt::ElideRight, value.width()));
    const QRectF arrow(box.right() - 18, box.y() + (box.height() - 12) / 2, 12, 12);
    p.drawPixmap(arrow.toRect(), Resources::pixmap(theme().isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu")));
    if (!errorText.isEmpty()) {
        p.setPen(theme().Red_Title());
        p.drawText(QRectF(0, box.bottom(), box.width(), kErrorH), Qt::AlignRight | Qt::AlignVCenter, errorText);
    }
}
