#include "order/panel/ONumMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "order/panel/OrderMenuRows.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

ONumMenu::ONumMenu(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("ONumMenu"));
    setMouseTracking(true);
    QWidget::hide();
}

void ONumMenu::configContentRect(const QRectF& rect)
{
    m_rect = rect;
    if (!m_hasConfigRect) {
        m_hasConfigRect = true;
        m_btnw = rect.width() - 2 * btnx;
        configDatas(m_datas);
    }
    update();
}

void ONumMenu::configDatas(const QVariantList& datas)
{
    if (datas.isEmpty()) return;
    m_datas = datas;
    if (m_rect.width() <= 1) return;
    buildRows();
    setIdx(m_idx);
}

void ONumMenu::buildRows()
{
    m_rows = int(m_datas.size());
    m_hover = -1;
    m_offset = 0;
    update();
}

QString ONumMenu::rowTitle(int row) const
{
    const QVariantMap d = m_datas.value(row).toMap();
    return QStringLiteral("%1 %2").arg(d.value(QStringLiteral("DKStr_Left")).toString(), d.value(QStringLiteral("DKStr_Right")).toString());
}

void ONumMenu::setIdx(qint64 idx)
{
    m_idx = idx;
    update();
    const bool inData = idx >= 0 && idx < m_datas.size();
    const QVariantMap object = inData ? QVariantMap{{QStringLiteral("dict"), m_datas.at(idx)}, {QStringLiteral("idx"), idx}} : QVariantMap{};
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelNum, object);
}

void ONumMenu::show(bool shown)
{
    setVisible(shown);
    if (shown) raise();
    else NotificationCenter::defaultCenter().post(NFCK_HideVCBg_ONum);
}

void ONumMenu::selAction(int row)
{
    setIdx(row);
    show(false);
}

int ONumMenu::rowAt(const QPointF& p) const { return OrderMenuRows::rowAt(m_rect, m_offset, m_rows, p); }

void ONumMenu::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (!m_rect.contains(p)) return shutAction();
    const int row = rowAt(p);
    if (row >= 0) selAction(row);
}

void ONumMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position());
    if (row == m_hover) return;
    m_hover = row;
    update();
}

void ONumMenu::leaveEvent(QEvent*)
{
    m_hover = -1;
    update();
}

void ONumMenu::wheelEvent(QWheelEvent* event)
{
    m_offset = OrderMenuRows::scrolled(m_rect, m_offset, m_rows, event);
    update();
}

void ONumMenu::paintEvent(QPaintEvent*)
{
    QStringList titles;
    for (int i = 0; i < m_rows; ++i) titles << rowTitle(i);
    OrderMenuRows::Look look;
    look.resting = int(m_idx);
    look.restingColor = DayNightThemeManager::sharedData().Line_BG();
    look.hover = m_hover;
    look.maxFontSize = 12;
    look.rowWidth = m_btnw;
    QPainter p(this);
    OrderMenuRows::paint(p, m_rect, m_offset, titles, look);
}
