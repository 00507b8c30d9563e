/*
 * Switches one panel between three product lists and keeps the tab strip, the bar below and the
 * row menu in step with it. Clicks and notifications end in selectTab, which records the choice
 * here and in the shared LTPublicData, reloads the tab picture and lets configShowFavouriteOrOther
 * stop two lists and start the third. setShowing pauses the lists without losing the selected tab.
 * The row menu is built on first use, so code that touches it checks for null or goes through
 * productCellMenu.
 */
#include "products/ProductView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "products/AllProductView.h"
#include "products/FavouriteView.h"
#include "products/HoldProductView.h"
#include "products/ProductCellMenu.h"
#include "rewards/QuickView.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
// One tab of the strip: the code stored as the hub's last click when it is selected, and the key
// of its title.
struct Tab {
    uint focusCode;
    const char* titleKey;
};
// The position here is the value of selIdx, and it must agree with the order of the lists in
// configShowFavouriteOrOther and of the clicks in mousePressEvent.
constexpr Tab kTabs[3] = {{101, "LSK_2_5"}, {118, "LSK_3_36"}, {102, "LSK_3_37"}};
} // namespace

ProductView::ProductView(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("ProductView"));
    setMouseTracking(true);
    favouriteView = new FavouriteView(this);
    holdProductView = new HoldProductView(this);
    allProductView = new AllProductView(this);
    quickView = new QuickView(QRectF(0, 0, SVW, QuickView::kDefaultH), this);
    // The bar's height feeds into the list height, so a change reported by the bar lays out the
    // whole panel again.
    quickView->setTopShowAction([this] { configSubsFrame(); });
    changeLanguage();
    // Needs the three lists created above, as selecting a tab shows one and hides the others.
    favouritesAction();

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ShowAllProductView, [this](const Notification&) { otherAction(); });
    // The tab was the last user's choice: the next user starts on the favourites, as the view opens.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        hideMenu_ProductCell();
        favouritesAction();
    });
    nc.addObserver(this, NFCK_Ref_CloseOnly, [this](const Notification&) { reloadCloseOnly(); });
    nc.addObserver(this, NFCK_ShowMenu_PCell,
                   [this](const Notification& n) { showMenu_ProductCell(n.object.toPointF(), n.userInfo); });
    nc.addObserver(this, NFCK_HideMenu_PCell, [this](const Notification&) { hideMenu_ProductCell(); });
    // A product chosen in an order form becomes the selection in the chart box's own observer, which
    // may run after this one: the rows look at the selection once the notification is through.
    nc.addObserver(this, NFCK_ChangeOrder_SelCode, [this](const Notification&) {
        MainQueue::async(this, [this] { reloadCloseOnly(); });
    });
    changeThemeColor();
}

void ProductView::favouritesAction() { selectTab(0); }

// Records two fixed events and a third that tells whether there are holdings, then selects the
// tab. Selecting index 1 by another path would skip the tracking.
void ProductView::holdProductAction()
{
    TrackManager::track(QStringLiteral("1_54_1"));
    TrackManager::track(QStringLiteral("1_54_2"));
    TrackManager::track(LTPublicData::sharedData().holds.isEmpty() ? QStringLiteral("1_54_4") : QStringLiteral("1_54_3"));
    selectTab(1);
}

void ProductView::otherAction() { selectTab(2); }

// Takes 0, 1 or 2 only: idx goes into kTabs and the list array unchecked. selIdx is set first
// because both calls at the end read it.
void ProductView::selectTab(qint64 idx)
{
    selIdx = idx;
    auto& hub = LTPublicData::sharedData();
    hub.showProductIdx = idx;
    hub.mouseLastClick = kTabs[idx].focusCode;
    configSelBtn();
    configShowFavouriteOrOther();
}

// The picture already contains the highlighted tab, so its name depends on theme and selection:
// tab 1 gives tab_Sel1 by day and b_tab_Sel1 otherwise.
QString ProductView::tabImageName() const
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    return (day ? QStringLiteral("tab_Sel%1") : QStringLiteral("b_tab_Sel%1")).arg(selIdx);
}

void ProductView::configSelBtn()
{
    m_tabImage = Resources::image(tabImageName(), 2.0);
    update();
}

// Brings the lists in line with selIdx and m_showing. It can be called repeatedly, and also while
// the panel is paused.
void ProductView::configShowFavouriteOrOther()
{
    ProductListBase* lists[3] = {favouriteView, holdProductView, allProductView};
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == selIdx;
        // Hidden lists stop first, so the shown one sets the subscription last.
        if (!selected) {
            lists[i]->setShowing(false);
            lists[i]->hide();
        }
    }
    // While paused, a tab change is only remembered; setShowing(true) comes back here and starts
    // the list.
    if (!m_showing) return;
    lists[selIdx]->setShowing(true);
    lists[selIdx]->show();
}

// Refreshes the hidden lists too, so that none shows old rows when its tab is selected later.
void ProductView::reloadCloseOnly()
{
    favouriteView->lt_reloadView();
    holdProductView->lt_reloadView();
    allProductView->lt_reloadView();
}

void ProductView::setShowing(bool showing)
{
    m_showing = showing;
    if (!showing) {
        favouriteView->setShowing(false);
        holdProductView->setShowing(false);
        allProductView->setShowing(false);
        return;
    }
    configShowFavouriteOrOther();
}

// Creates the menu on the first call. The shadow is added here because configMenuShadow does
// nothing until the menu exists.
ProductCellMenu* ProductView::productCellMenu()
{
    if (!m_productCellMenu) {
        m_productCellMenu = new ProductCellMenu(this);
        configMenuShadow();
    }
    return m_productCellMenu;
}

void ProductView::configMenuShadow()
{
    if (!m_productCellMenu) return;
    const bool day = DayNightThemeManager::sharedData().isDay();
    auto* shadow = new QGraphicsDropShadowEffect(m_productCellMenu->cv);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(8.0);
    QColor color = day ? QColor(0x0F, 0x17, 0x2E) : QColor(0, 0, 0);
    color.setAlphaF(day ? 0.3f : 0.5f);
    shadow->setColor(color);
    // The widget takes ownership of the effect and deletes the one it had, so a theme change can
    // simply install a new one.
    m_productCellMenu->cv->setGraphicsEffect(shadow);
}

void ProductView::showMenu_ProductCell(const QPointF& globalPos, const QVariantMap& product)
{
    const QPointF at = mapFromGlobal(globalPos);
    auto* menu = productCellMenu();
    // The menu widget covers the whole panel; only its content rectangle is placed at the click.
    NSView_SaveImg::setFrame(menu, QRectF(QPointF(0, 0), size()));
    menu->setIsOther(selIdx != 0);
    // Keeps the content's left edge between 23 and 113: a click at x 200 opens it at 113, one at x
    // 5 at 23.
    const double x = std::clamp(at.x(), 23.0, 113.0);
    // The height depends on the flag set just above: 228 on the favourites tab, 192 on the other
    // two.
    menu->configContentRect(QRectF(x, at.y(), ProductCellMenu::cvw, menu->isOther() ? 192 : 228));
    menu->configMO(QuotationMO::objWithDict(product));
    menu->show(true);
}

void ProductView::hideMenu_ProductCell()
{
    if (m_productCellMenu) m_productCellMenu->show(false);
}

// Stacks strip, list and bar from top to bottom. At height 600 with a bar of 191 the list gets 600
// - 32 - 191 - 6 = 371, ends at 403, and the bar runs from 409 to 600. All three lists share the
// frame, so switching tabs needs no layout.
void ProductView::configSubsFrame()
{
    quickH = quickView->viewHeight();
    const double listH = std::max(0.0, height() - kStripH - quickH - 6);
    const QRectF listFrame(SVX, kStripH, SVW, listH);
    NSView_SaveImg::setFrame(favouriteView, listFrame);
    NSView_SaveImg::setFrame(holdProductView, listFrame);
    NSView_SaveImg::setFrame(allProductView, listFrame);
    NSView_SaveImg::setFrame(quickView, QRectF(0, listFrame.bottom() + 6, SVW, quickH));
    quickView->configSubsFrame();
    // A hidden menu is left alone, since showMenu_ProductCell sets its frame each time it opens.
    if (m_productCellMenu && m_productCellMenu->isVisible()) NSView_SaveImg::setFrame(m_productCellMenu, QRectF(QPointF(0, 0), size()));
}

void ProductView::changeLanguage()
{
    // The titles are stored translated and paintEvent draws them as they are, so a language change
    // has to refill them.
    for (int i = 0; i < 3; ++i) m_titles[i] = WQLanguage::ltLocalizedStr(QString::fromLatin1(kTabs[i].titleKey));
    update();
}

void ProductView::changeThemeColor()
{
    // The picture's name differs by theme, so a repaint alone would keep the old one.
    configSelBtn();
    configMenuShadow();
    favouriteView->changeThemeColor();
    holdProductView->changeThemeColor();
    allProductView->changeThemeColor();
    quickView->changeThemeColor();
}

void ProductView::paintEvent(QPaintEvent* event)
{
    auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), t.Line_BG2());
    p.fillRect(QRectF(0, 0, SVW, kStripH), t.White_MainBG());
    const QRectF tabBg(btnX, btnY, SVW - 2 * btnX, btnH);
    if (!m_tabImage.isNull()) p.drawImage(tabBg, m_tabImage);
    // Two hairlines continue the strip's lower edge on either side of the tab picture, each
    // overlapping it by 1.
    p.fillRect(QRectF(0, 30, btnX + 1, 0.5), t.Line_BG());
    p.fillRect(QRectF(SVW - btnX - 1, 30, btnX + 1, 0.5), t.Line_BG());
    for (int i = 0; i < 3; ++i) {
        const QRectF r = tabRect(i);
        if (!event->rect().intersects(r.toAlignedRect())) continue;  // a change further down the list
        if (i == m_hoverTab && i != selIdx) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.Line_BG());
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
        }
        QFont font = NSFont_LT::lt_fontSize(12);
        font.setBold(i == selIdx);
        p.setFont(font);
        p.setPen(t.Dark_Title());
        p.drawText(r, Qt::AlignCenter, m_titles[i]);
    }
}

void ProductView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (tabRect(0).contains(at)) return favouritesAction();
    if (tabRect(1).contains(at)) return holdProductAction();
    if (tabRect(2).contains(at)) return otherAction();
    // A press outside the tabs is passed on to the parent widget.
    event->ignore();
}

void ProductView::mouseMoveEvent(QMouseEvent* event)
{
    int hover = -1;
    for (int i = 0; i < 3; ++i)
        if (tabRect(i).contains(event->position())) hover = i;
    // Mouse tracking delivers every move, so a repaint is asked for only when the hovered tab
    // changes.
    if (hover != m_hoverTab) {
        m_hoverTab = hover;
        update();
    }
}

void ProductView::leaveEvent(QEvent*)
{
    m_hoverTab = -1;
    update();
}
