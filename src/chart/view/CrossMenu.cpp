/*
 * A layer that holds a small panel of three entries, placed at the point given to setCvp. The
 * entries' index is shared by m_items, the tags and the callback: 1 and 2 carry a price in their
 * titles, 0 a fixed text. A click on an entry goes through selectItem to menuItemBlock, and a left
 * click beside the panel goes to clickBg. Prices are stored as well as shown, so a language change
 * can rebuild the titles.
 */
#include "chart/view/CrossMenu.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "ui/LTBaseMenuItem.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"

#include <QDebug>
#include <QMouseEvent>

CrossMenu::CrossMenu(QWidget* parent) : LTBaseView(parent)
{
    m_cv = LTSubBase::subBase();
    m_cv->setParent(this);
    NSView_SaveImg::setFrame(m_cv, QRectF(0, 0, cvw, kPanelH));
    for (int i = 0; i < 3; ++i) {
        auto* item = new LTBaseMenuItem(QRectF(itemLRMar, topMar + i * itemAllH, itemW, itemH), m_cv);
        item->setTagIdx(i);
        item->menuItemBlock = [this](qint64 idx) { selectItem(int(idx)); };
        m_items[i] = item;
    }
    // Both calls need the three items to exist, so they come after the loop.
    changeLanguage();
    changeThemeColor();
}

void CrossMenu::show(bool visible)
{
    setVisible(visible);
    if (!visible) return;
    raise();
    const auto& hub = LTPublicData::sharedData();
    const QString code = hub.selProductMO ? hub.selProductMO->code : QString();
    // The state is worked out at each opening, because the selected product may have changed since
    // the last one. With no product selected the code passed is empty.
    if (m_items[2]->btn) m_items[2]->btn->setEnabled(hub.canSetRemind(code));
}

void CrossMenu::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    // The panel is placed again because its lowest position depends on the new height.
    setCvp(m_cvp);
}

void CrossMenu::setCvp(const QPointF& point)
{
    // The requested point is stored before it is adjusted, so a later, taller frame can put the
    // panel back where it was asked for.
    m_cvp = point;
    QPointF o = point;
    // Only the bottom edge is kept in view; x is used as given. If kPanelH were 90, a point at y =
    // 450 in a view 500 high would move up to 410.
    if (o.y() + kPanelH > height()) o.setY(height() - kPanelH);
    NSView_SaveImg::setLt_o(m_cv, o);
}

void CrossMenu::setPrice_xj(const QString& price)
{
    price_xj = price;
    config_price_xj();
}

void CrossMenu::setPrice_hqtx(const QString& price)
{
    price_hqtx = price;
    config_price_hqtx();
}

void CrossMenu::config_price_xj()
{
    m_items[1]->setText(QStringLiteral("%1 %2").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_3")), price_xj));
}

void CrossMenu::config_price_hqtx()
{
    // Here the price is an argument of the localized text, so the translation decides where it
    // stands; entry 1 puts it after the caption and a space.
    m_items[2]->setText(WQLanguage::localizedStr(QStringLiteral("LSK_2_174"), {price_hqtx}));
}

QString CrossMenu::itemTitle(int i) const { return m_items[i]->text; }

void CrossMenu::selectItem(int idx)
{
    // The callback is optional, and its text argument is always empty, so the receiver has to go
    // by the index.
    if (menuItemBlock) menuItemBlock(idx, QString());
    qInfo().noquote() << QStringLiteral("cross menu idx = %1").arg(idx);
}

void CrossMenu::mousePressEvent(QMouseEvent* event)
{
    // Only clicks outside the panel reach the menu view itself.
    if (event->button() == Qt::LeftButton) clickBg();
}

void CrossMenu::changeLanguage()
{
    m_items[0]->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_171")));
    config_price_xj();
    config_price_hqtx();
}

void CrossMenu::configColor_Item(LTBaseMenuItem* item)
{
    item->selColor = theme().Lighter_BG();
    item->mouseColor = theme().Lighter_BG();
    item->bgColor = theme().Line_BG();
    item->titColor = theme().Medium2_Title();
}

void CrossMenu::changeThemeColor()
{
    NSView_SaveImg::lt_defaultShadow(m_cv);
    NSView_SaveImg::setLt_bgColor(m_cv, theme().Line_BG());
    for (LTBaseMenuItem* item : m_items) {
        // The item gets its new colours before its own changeThemeColor runs, so that call already
        // finds them in place.
        configColor_Item(item);
        item->changeThemeColor();
    }
}
