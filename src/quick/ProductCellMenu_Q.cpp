/*
 * Shows a two-item panel inside a larger transparent widget that catches clicks beside it. The
 * caller places the panel with configContentRect, passes the product to configMO and then calls
 * show(true). Both items store the product as the shared selection and announce it; the second
 * also asks for that product's order list. Each then closes the menu.
 */
#include "quick/ProductCellMenu_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/ProductMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "products/ProductCellMenuItem.h"
#include "quick/QPublicData.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ProductCellMenu_Q::ProductCellMenu_Q(QWidget* parent) : LTBaseView(parent)
{
    m_showChartBtn = new ProductCellMenuItem(QRectF(0, 0, cvw, cellH), this);
    m_holdBtn = new ProductCellMenuItem(QRectF(0, cellH, cvw, cellH), this);
    m_showChartBtn->clickAction = [this] { showChartAction(); };
    m_holdBtn->clickAction = [this] { toHoldAction(); };
    hide();
    // Sets both titles; with no product yet the count is 0, so the second item starts disabled.
    changeLanguage();
}

void ProductCellMenu_Q::configContentRect(const QRectF& rect)
{
    // Only the corner of the given rect is used; the size is fixed.
    m_panel = QRectF(rect.x(), rect.y(), cvw, cvh);
    m_showChartBtn->setGeometry(QRectF(m_panel.x(), m_panel.y(), cvw, cellH).toRect());
    m_holdBtn->setGeometry(QRectF(m_panel.x(), m_panel.y() + cellH, cvw, cellH).toRect());
    update();
}

void ProductCellMenu_Q::configMO(const std::shared_ptr<ProductMO>& mo)
{
    m_mo = mo;
    // The count is copied here, so call this again after the product's count changes.
    m_num = mo ? mo->holdNum_fmt : 0;
    configPositions();
}

void ProductCellMenu_Q::configPositions()
{
    // Counts above 9 read "9+" and negative ones "0"; at 0 or below the item is disabled as well.
    const QString count = m_num > 9 ? QStringLiteral("9+") : QString::number(std::max<qint64>(0, m_num));
    m_holdBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_2_51"), {count}));
    m_holdBtn->setEnabled(m_num > 0);
}

void ProductCellMenu_Q::show(bool show)
{
    setVisible(show);
    if (!show) return;
    raise();
    configPositions();
}

void ProductCellMenu_Q::select()
{
    // The shared selection is set before the post, because observers read it from there.
    QPublicData::sharedData().selProductMO_Q = m_mo;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO_Q, QVariant::fromValue(m_mo));
}

void ProductCellMenu_Q::showChartAction()
{
    if (!m_mo) return;
    TrackManager::track(QStringLiteral("18_1_3"));
    select();
    show(false);
}

void ProductCellMenu_Q::toHoldAction()
{
    if (!m_mo) return;
    TrackManager::track(QStringLiteral("18_1_4"));
    select();
    // Posted after select(), so receivers already find this product selected.
    NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode_Q, QVariant::fromValue(m_mo));
    show(false);
}

void ProductCellMenu_Q::shutAction() { show(false); }

void ProductCellMenu_Q::changeLanguage()
{
    m_showChartBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_50")));
    configPositions();
}

void ProductCellMenu_Q::changeThemeColor()
{
    m_showChartBtn->changeThemeColor();
    m_holdBtn->changeThemeColor();
    update();
}

void ProductCellMenu_Q::mousePressEvent(QMouseEvent* event)
{
    if (!m_panel.contains(event->position())) shutAction();
}

void ProductCellMenu_Q::paintEvent(QPaintEvent*)
{
    if (m_panel.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Drawn 0.25 inside, half the pen's width, so the 0.5 border stays within the panel.
    path.addRoundedRect(m_panel.adjusted(0.25, 0.25, -0.25, -0.25), 3, 3);
    p.fillPath(path, theme().White_MainBG());
    p.setPen(QPen(theme().Line_BG(), 0.5));
    p.drawPath(path);
    // The separator takes the last half point of the first item, from 35.5 to 36.
    p.fillRect(QRectF(m_panel.x(), m_panel.y() + 35.5, cvw, 0.5), theme().Line_BG());
}
