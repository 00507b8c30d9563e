/*
 * Lays out the chart, the records box and the floating order panel, and feeds the panel's two
 * menus from the shared quick and account data. Notifications drive most changes: a new product or
 * a login rebuilds the stakes and pay types and asks for credit again, and the reply refreshes the
 * pay types once more. Geometry goes through configSubsFrame and layoutBoxes, which end in
 * configFrameCreateOrder, since the panel's place depends on the chart's final frame. Menu choices
 * go back to the panel through configMenuIdx and configPayTypeMenuIdx.
 */
#include "quick/MidView_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "model/AccountInfoMO.h"
#include "model/CreditMo.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "model/WalletMo.h"
#include "net/LTResponse.h"
#include "platform/NotificationNames.h"
#include "quick/ChartBox_Q.h"
#include "quick/CreateOrderView_Q.h"
#include "quick/QPublicData.h"
#include "quick/RecordBox_Q.h"
#include "ui/LTBaseMenu.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

MidView_Q::MidView_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_chartBox = new ChartBox_Q(QRectF(0, 0, frame.width(), 0), this);
    m_recordBox = new RecordBox_Q(QRectF(0, 0, frame.width(), ovH_def), this);
    m_createOrderView = new CreateOrderView_Q(QRectF(0, 0, 414, 60), this);
    m_createOrderView->showMenuBlock = [this](double x, double y) { showMenu(x, y); };
    m_createOrderView->showPayTypeMenuBlock = [this](double x, double y) { showPayTypeMenu(x, y); };
    m_createOrderView->hideMenuBlock = [this] { hideMenu(); };
    // The panel widens or narrows with its texts: it is placed again inside this view.
    m_createOrderView->installEventFilter(this);
    // Moves must arrive without a pressed button too, so that the cursor can change over the
    // divider gap.
    setMouseTracking(true);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_HideBottomView_Q, [this](const Notification&) { hideBottomView(); });
    nc.addObserver(this, NFCK_ShowBottomView_Q, [this](const Notification&) { showBottomView(); });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { update_payTypeMenu(); });
    // The rows are rebuilt at once from the data at hand; the credit reply rebuilds them again
    // when it arrives.
    nc.addObserver(this, NFCK_ChangeAccountMenuType_Q, [this](const Notification&) {
        update_payTypeMenu();
        reqQuickCanCredit();
        hideMenu();
    });
    nc.addObserver(this, NFCK_ChangeProductMO_Q, [this](const Notification&) { productOrLoginChanged(); });
    nc.addObserver(this, NFCK_Register, [this](const Notification&) { productOrLoginChanged(); });
    // The pay-type rows show the user's money: they go with the user.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        hideMenu();
        m_payTypeMenuTitles.clear();
        if (m_payTypeMenu) m_payTypeMenu->configDatas(m_payTypeMenuTitles);
    });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        if (m_payTypeMenu) m_payTypeMenu->setSelIdx(0);
        productOrLoginChanged();
        hideMenu();
    });
    // These notifications just close an open menu; the selections stay as they are.
    for (const QString& name : {NFCK_ShowTradeView, NFCK_ShowWelfareView, NFCK_ShowWaitAmoutView, NFCK_ShowRechargeView,
                             NFCK_ShowTacticsView, NFCK_Tabs_Activity})
        nc.addObserver(this, name, [this](const Notification&) { hideMenu(); });
    configSubsFrame();
}

void MidView_Q::setShowing(bool showing)
{
    m_showing = showing;
    m_chartBox->setShowing(showing);
    m_recordBox->setShowing(showing);
}

void MidView_Q::hideBottomView()
{
    // m_ovH is left alone while the box is folded, so showBottomView can bring back the height the
    // user dragged. In full-chart mode layoutBoxes returns at once, and the flag takes effect at
    // the next normal layout.
    m_hideBottomView = true;
    layoutBoxes();
}

void MidView_Q::showBottomView()
{
    m_hideBottomView = false;
    layoutBoxes();
}

void MidView_Q::configSubsFrame()
{
    const double vw = width(), vh = height();
    // With the records box hidden the chart gets the whole height below one gap: a view 600 high
    // gives a chart from 6 to 600.
    if (QPublicData::sharedData().fullChartView) {
        m_recordBox->hide();
        m_chartBox->configFrame(QRectF(cx, sph, vw - 2 * cx, std::max(0.0, vh - sph)));
        configFrameCreateOrder();
        return;
    }
    m_recordBox->show();
    layoutBoxes();
}

bool MidView_Q::eventFilter(QObject* watched, QEvent* event)
{
    // The flag keeps a resize that happens during this placement from starting another one inside
    // it.
    if (watched == m_createOrderView && event->type() == QEvent::Resize && !m_placingPanel) {
        m_placingPanel = true;
        configFrameCreateOrder();
        m_placingPanel = false;
    }
    return LTBaseView::eventFilter(watched, event);
}

void MidView_Q::configFrameCreateOrder()
{
    // Centred on the chart's bottom edge until the user drags it; afterwards it stays where it was
    // put, kept inside this view.
    if (width() > 0) m_createOrderView->setMaxWidth(width());
    if (width() > 0 && m_chartBox->height() > 0) {
        QPointF at = m_createOrderView->pos();
        // The default place is computed again on each layout until the panel reports a drag.
        // QRect::bottom() is one less than the real edge, hence the + 1. In a view 800 wide with a
        // chart 400 high from the top, a panel of 414 by 60 lands at (193, 340).
        if (!m_hasConfigXY_COV || !m_createOrderView->userMoved()) {
            m_hasConfigXY_COV = true;
            at = QPointF((width() - m_createOrderView->width()) / 2, m_chartBox->geometry().bottom() + 1 - m_createOrderView->height());
        }
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow. A panel larger than the view is pinned to the left or top edge.
        at.setX(std::clamp(at.x(), 0.0, std::max(0.0, double(width() - m_createOrderView->width()))));
        at.setY(std::clamp(at.y(), 0.0, std::max(0.0, double(height() - m_createOrderView->height()))));
        m_createOrderView->move(at.toPoint());
    }
    m_createOrderView->raise();
    // Menus that exist cover the whole view and are raised after the panel, so an open one lies
    // above it. A menu not created yet is skipped and gets its frame on creation.
    for (LTBaseMenu* menu : {m_priceMenu, m_payTypeMenu}) {
        if (!menu) continue;
        menu->setGeometry(rect());
        menu->configSubsFrame();
        menu->raise();
    }
}

void MidView_Q::productOrLoginChanged()
{
    // Both menus are refreshed before the credit request, so the panel does not wait for the
    // network to show the new product.
    updatePriceMenu();
    update_payTypeMenu();
    reqQuickCanCredit();
}

QStringList MidView_Q::config_priceMenuTitles() const
{
    // Without a selected product the list is empty, which updatePriceMenu turns into index -1 and
    // an empty text.
    QStringList titles;
    if (const auto& mo = QPublicData::sharedData().selProductMO_Q)
        for (const QString& amount : mo->amounts) titles << QStringLiteral("$") + amount;
    return titles;
}

void MidView_Q::updatePriceMenu()
{
    auto& hub = QPublicData::sharedData();
    const QStringList titles = config_priceMenuTitles();
    qint64 idx = hub.amount_defIdx;
    // The product's default stake is applied once after login, on the first product that has one.
    if (!hub.userHasSetAmount && hub.selProductMO_Q) {
        // indexOf gives -1 when the default is not among the stakes; the flag then stays unset and
        // the next product gets its turn. With stakes 5, 10, 20 and default 10 the index becomes
        // 1.
        const qsizetype at = hub.selProductMO_Q->amounts.indexOf(hub.selProductMO_Q->defaultAmount);
        if (at >= 0) {
            hub.userHasSetAmount = true;
            hub.amount_defIdx = at;
            idx = at;
        }
    }
    // A remembered position past this product's list shows its last stake; the position is kept.
    const qint64 shown = titles.isEmpty() ? -1 : std::min<qint64>(idx, titles.size() - 1);
    // The menu gets 0 at the least, while the panel is told -1 when there is no stake to show.
    if (m_priceMenu) m_priceMenu->setSelIdx(std::max<qint64>(0, shown));
    m_createOrderView->configMenuIdx(shown, shown < 0 ? QString() : titles.at(shown));
    // The unclamped position is stored. If it is 4 and this product has three stakes, the panel
    // shows index 2, and a later product with five stakes shows index 4 again.
    hub.amount_defIdx = idx;
}

LTBaseMenu* MidView_Q::priceMenu()
{
    // Created on first use, so other methods must test m_priceMenu for null instead of calling
    // this just to refresh it.
    if (!m_priceMenu) {
        m_priceMenu = new LTBaseMenu(this);
        m_priceMenu->setGeometry(rect());
        m_priceMenu->configSubsFrame();
        m_priceMenu->maxCount = 6;
        m_priceMenu->itemLRMar = 6;
        m_priceMenu->changeStyle_Quick();
        m_priceMenu->menuItemBlock = [this](qint64 idx, const QString& text) { configMenuIdx(idx, text); };
        // However the menu reports being hidden, the panel is told, so that its open-menu state
        // follows.
        m_priceMenu->menuHideBlock = [this] { m_createOrderView->setShowMenu_Price(false); };
    }
    return m_priceMenu;
}

void MidView_Q::showMenu(double x, double y)
{
    LTBaseMenu* menu = priceMenu();
    const QPointF at = m_createOrderView->pos();
    // x and y count from the panel's corner, while the menu covers this view, so the panel's
    // position is added, plus a gap of 6. A panel at (193, 340) with the offset (10, 60) puts the
    // content at (203, 406).
    menu->configContentRect(QRectF(at.x() + x, at.y() + y + 6, 78, 0));
    QVariantList rows;
    for (const QString& t : config_priceMenuTitles()) rows << t;
    // The stake the panel shows is the highlighted one.
    menu->selIdx = std::clamp<qint64>(m_createOrderView->selIdx(), 0, std::max<qint64>(0, rows.size() - 1));
    menu->configDatas(rows);
    menu->show(true);
}

void MidView_Q::configMenuIdx(qint64 idx, const QString& text)
{
    m_createOrderView->configMenuIdx(idx, text);
}

// Row order is a contract with configPayTypeMenuIdx: row 0 is the balance and row 1, if present,
// the credit. A demo account has a single row.
void MidView_Q::config_payTypeMenuTitles()
{
    auto& hub = QPublicData::sharedData();
    if (hub.demoAccount()) {
        m_payTypeMenuTitles = {QVariant::fromValue(hub.simulation_abs())};
        return;
    }
    const auto& info = LTPublicData::sharedData().accountInfo;
    // Until the account is read there is no balance to offer.
    if (!info) {
        m_payTypeMenuTitles.clear();
        return;
    }
    m_payTypeMenuTitles = {QVariant::fromValue(info->freeMargin_abs())};
    const auto& wallet = LTPublicData::sharedData().walletMo;
    // The credit row needs the feature to be on, a wallet that has been read and a normal credit
    // inside it.
    if (hub.showQuickCredit() && wallet && wallet->normalCredit())
        m_payTypeMenuTitles << QVariant::fromValue(wallet->normalCredit()->normalAmount_abs());
}

void MidView_Q::update_payTypeMenu()
{
    config_payTypeMenuTitles();
    auto& hub = QPublicData::sharedData();
    qint64 idx = m_payTypeMenu ? m_payTypeMenu->selIdx : 0;
    // For a real account the shared index wins over the menu's own, so a choice stored elsewhere
    // shows up here. A demo account keeps the menu's index, or 0 when no menu exists.
    if (!hub.demoAccount() && idx != hub.payType_defIdx) {
        idx = hub.payType_defIdx;
        if (m_payTypeMenu) m_payTypeMenu->setSelIdx(idx);
    }
    if (m_payTypeMenu) m_payTypeMenu->configDatas(m_payTypeMenuTitles);
    // The panel is updated even if the menu was never opened, as it shows the chosen row by
    // itself.
    configPayTypeMenuIdx(idx);
}

LTBaseMenu* MidView_Q::payTypeMenu()
{
    if (!m_payTypeMenu) {
        m_payTypeMenu = new LTBaseMenu(this);
        m_payTypeMenu->setGeometry(rect());
        m_payTypeMenu->configSubsFrame();
        m_payTypeMenu->maxCount = 2;
        m_payTypeMenu->topMar = 6;
        m_payTypeMenu->itemLRMar = 6;
        m_payTypeMenu->itemH = 36;
        m_payTypeMenu->changeStyle_Quick();
        m_payTypeMenu->selIdx = QPublicData::sharedData().payType_defIdx;
        m_payTypeMenu->menuItemBlock = [this](qint64 idx, const QString&) { configPayTypeMenuIdx(idx); };
        m_payTypeMenu->menuHideBlock = [this] { m_createOrderView->setShowMenu_PayType(false); };
    }
    return m_payTypeMenu;
}

void MidView_Q::showPayTypeMenu(double x, double y)
{
    LTBaseMenu* menu = payTypeMenu();
    const QPointF at = m_createOrderView->pos();
    menu->configContentRect(QRectF(at.x() + x, at.y() + y + 6, 132, 0));
    // Rows are rebuilt just before showing, and only then is the index clamped, because the number
    // of rows may have shrunk from 2 to 1 since the last choice.
    config_payTypeMenuTitles();
    menu->selIdx = std::clamp<qint64>(menu->selIdx, 0, std::max<qint64>(0, m_payTypeMenuTitles.size() - 1));
    menu->configDatas(m_payTypeMenuTitles);
    menu->show(true);
}

void MidView_Q::configPayTypeMenuIdx(qint64 idx)
{
    // Any index other than 1 reads the first row. QList::value returns an invalid QVariant past
    // the end, so index 1 with a single row gives a default-constructed text, while the index
    // itself is passed on unchanged.
    const QVariant row = m_payTypeMenuTitles.value(idx == 1 ? 1 : 0);
    const LTAttributedString text = row.value<LTAttributedString>();
    m_createOrderView->configPayTypeMenuIdx(idx, text);
}

void MidView_Q::hideMenu()
{
    // Tested for null and visibility first, so calling this with no open menu does nothing.
    if (m_priceMenu && m_priceMenu->isVisible()) m_priceMenu->show(false);
    if (m_payTypeMenu && m_payTypeMenu->isVisible()) m_payTypeMenu->show(false);
}

void MidView_Q::reqQuickCanCredit()
{
    // The reply may come after this view is destroyed; QPointer then reads null and the reply is
    // dropped. A failed reply leaves the rows as they were.
    QPointer<MidView_Q> self(this);
    QPublicData::sharedData().reqQuickCanCredit([self](const LTResponse& r) {
        if (self && r.success()) self->update_payTypeMenu();
    });
}

void MidView_Q::layoutBoxes()
{
    if (QPublicData::sharedData().fullChartView) return;
    const double vw = width(), vh = height();
    // The records box never grows past what leaves the chart its least height.
    m_ovH = std::clamp(m_ovH, ovH_def, std::max(ovH_def, vh - ovH_def));
    m_recordBox->hideHLine(m_hideBottomView);
    // Heights are worked out from the bottom up. In a view 600 high with records of 192, the
    // records box starts at 600 - 6 - 192 = 402 and the chart is 396 high. Folded to 36, the box
    // starts at 558 and the chart grows to 552.
    const double orh = m_hideBottomView ? ovHMin : m_ovH;
    const double oy = vh - sph - orh;
    m_recordBox->configFrame(QRectF(cx, oy, vw - 2 * cx, orh));
    m_chartBox->configFrame(QRectF(cx, 0, vw - 2 * cx, std::max(0.0, oy - sph)));
    configFrameCreateOrder();
}

void MidView_Q::moveDivider(double y)
{
    const double vh = height();
    const double chartH = std::clamp(y, chartHMin, std::max(chartHMin, vh - ovH_def - 2 * sph));
    // Stores the records height instead of the chart's, since layoutBoxes derives the chart from
    // it. In a view 700 high, y = 300 gives 700 - 300 - 12 = 388, and the layout then makes the
    // chart 300 high.
    m_ovH = vh - chartH - 2 * sph;
    layoutBoxes();
}

void MidView_Q::resizeEvent(QResizeEvent*) { configSubsFrame(); }

void MidView_Q::mousePressEvent(QMouseEvent* event)
{
    const double gapTop = m_chartBox->geometry().bottom() + 1;
    // A drag starts only in the 6-point gap under the chart, and not while the records box is
    // folded.
    m_dragging = !m_hideBottomView && event->button() == Qt::LeftButton && event->position().y() >= gapTop && event->position().y() <= gapTop + sph;
}

void MidView_Q::mouseMoveEvent(QMouseEvent* event)
{
    const double gapTop = m_chartBox->geometry().bottom() + 1;
    const bool onGap = !m_hideBottomView && event->position().y() >= gapTop && event->position().y() <= gapTop + sph;
    // While dragging, the split cursor stays even if the pointer leaves the gap, which happens
    // once a height limit is reached.
    setCursor(m_dragging || onGap ? Qt::SplitVCursor : Qt::ArrowCursor);
    // Half the gap is taken off so that its middle follows the pointer: a pointer at 303 asks for
    // a chart 300 high.
    if (m_dragging) moveDivider(event->position().y() - sph / 2);
}

void MidView_Q::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

void MidView_Q::changeThemeColor()
{
    m_chartBox->changeThemeColor();
    m_recordBox->changeThemeColor();
    m_createOrderView->changeThemeColor();
    for (LTBaseMenu* menu : {m_priceMenu, m_payTypeMenu})
        if (menu) {
            menu->changeThemeColor();
            // The quick style is applied after the theme change, so its settings have the last
            // word, as they do when the menu is created.
            menu->changeStyle_Quick();
        }
    update();
}

void MidView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DayNightThemeManager::sharedData().Dark_BG());
}
