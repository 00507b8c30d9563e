/*
 * Pairs a market and a limit panel, each with its own confirm bar, with one chart of the same
 * product. Setters store what the opener gives and pass it to the panels concerned. A code travels
 * from setCode through a product request to setPmo, which feeds both panels and the chart; a
 * product picked inside a panel enters the same path through changeCodeAction. Hiding resets the
 * window's state and ends in deletion, at once or when the last busy panel reports idle. Code that
 * keeps a pointer to the window must therefore expect it to go away.
 */
#include "order/window/OrderWindow.h"
#include "foundation/Shorthands.h"

#include "newbie/TaskMaskView.h"

#include "chart/view/LTChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/window/CopyOrderPanel.h"
#include "order/panel/OrderFormParts.h"
#include "order/window/CopyLimitOrderNewView.h"
#include "order/window/CopyLimitOrderView.h"
#include "order/window/CopyMarketOrderNewView.h"
#include "order/window/CopyMarketOrderView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "products/ChooseCodeView1.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// kTabH equals the bottom edge of m_topView, 2 + 30, so the scroll area starts right under the
// tabs.
constexpr double kLeftW = 248, kTabH = 32;
using OrderFormParts::fillBackground;
} // namespace

OrderWindow::OrderWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setObjectName(QStringLiteral("OrderWindow"));
    setWinTitle(lsk("LSK_3_1"));
    // Builds the panels, bars and chart that the observers below and changeThemeColor dereference,
    // so it has to come first.
    createView();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Task_NewOrder, [this](const Notification& n) { showTaskMask(n.object.toMap()); });
    nc.addObserver(this, NFCK_CloseOrderWindow, [this](const Notification& n) {
        // Only the window whose panel placed the order hides; a late success leaves a newer one open.
        if (n.object.value<QObject*>() == this && showing) hideAction();
    });
    changeThemeColor();
}

// Qt deletes child widgets in the base destructor, after this body, so the panels can still be
// called here. After a hideAction the chart pointer is already null and that part is skipped.
OrderWindow::~OrderWindow() { clearSelfSubDatas(); }

// ---------------------------------------------------------------- building

void OrderWindow::createView()
{
    QWidget* c = continerView;
    const double W = c->width(), H = c->height();
    m_topView = new QWidget(c);
    m_topView->setGeometry(0, 2, int(kLeftW), 30);
    m_tabBg = new WQImageView(m_topView);
    m_tabBg->setGeometry(0, 6, int(kLeftW), 24);
    // (248 - 48) / 2 = 100, so the tabs start at x 24 and 124 and leave 24 points free on both
    // sides.
    const double labW = (kLeftW - 48) / 2;
    m_marketBtn = new WQLabel(QRectF(24, 6, labW, 24), m_topView);
    m_limitBtn = new WQLabel(QRectF(24 + labW, 6, labW, 24), m_topView);
    for (WQLabel* l : {m_marketBtn, m_limitBtn}) {
        l->minH = 24;
        l->setMaxFS(12);
        l->setTextAlignment(kTextAlignCenter);
        l->setTarget(this);
    }
    m_marketBtn->setAction([this](QWidget*) { marketAction(); });
    m_limitBtn->setAction([this](QWidget*) { limitAction(); });

    // Read once and kept: bar height and panel classes depend on it and must agree, so a later
    // mode switch does not touch a window already built.
    m_newMode = LTPublicData::sharedData().isNewTradeMode;
    const double barH = m_newMode ? 74 : 105;
    m_confirmView = new MarketConfirmView(QRectF(0, H - 6 - barH, kLeftW, barH), c);
    m_confirmView->setType(0);
    m_gdconfirmView = new MarketConfirmView(QRectF(0, H - 6 - barH, kLeftW, barH), c);
    m_gdconfirmView->setType(3);

    m_scrollView = new QScrollArea(c);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document's height is set by hand in configOrderViewConstraints; a resizable widget would
    // be stretched to the viewport instead.
    m_scrollView->setWidgetResizable(false);
    // The height leaves the area ending where the bars begin. With H 600 and a 74-point bar, it
    // runs from 32 for 488 points to 520, and the bar's top is 600 - 6 - 74 = 520.
    m_scrollView->setGeometry(0, int(kTabH), int(kLeftW), int(H - kTabH - barH - 6));
    m_orderView = new QWidget;
    m_orderView->setObjectName(QStringLiteral("orderView"));
    m_orderView->resize(int(kLeftW), 645);
    m_scrollView->setWidget(m_orderView);

    // Creates m_market and m_limit, which marketAction uses straight away through selectTab.
    reloadTradeView();
    marketAction();
    changeLanguage();
    stockView();
    (void)W;
}

void OrderWindow::reloadTradeView()
{
    // The panels store these callbacks, so they hold a QPointer that turns null with the window,
    // not a bare this.
    const QPointer<OrderWindow> self(this);
    const auto follow = [self](const QString& code) {
        // A panel's own product pick: the window loads it for itself, the other panel and the
        // chart; its own code is already loaded (else the chart would load several times).
        if (self && code != self->m_code) self->setCode(code);
    };
    if (m_newMode) {
        m_market = new CopyMarketOrderNewView(QRectF(0, 0, 248, 720), m_orderView);
        m_limit = new CopyLimitOrderNewView(QRectF(0, 0, 240, 720), m_orderView);
    } else {
        m_market = new CopyMarketOrderView(QRectF(0, 0, 248, 720), m_orderView);
        m_limit = new CopyLimitOrderView(QRectF(0, 0, 240, 720), m_orderView);
    }
    m_market->setConfirmView(m_confirmView);
    m_market->changeCodeAction = follow;
    m_limit->setConfirmView(m_gdconfirmView);
    m_limit->reloadLayoutConstraints();
    m_limit->changeCodeAction = follow;
    for (CopyOrderPanel* p : {m_market, m_limit}) {
        p->idleAction = [self] {
            // A panel also becomes idle in an open window; only a hidden one waiting for release
            // may act on it.
            if (self && self->m_releasing) self->releaseWhenIdle();
        };
        // A panel that grows or shrinks re-pins the document view.
        p->installEventFilter(this);
    }
    m_market->setVisible(!m_selLimit);
    m_limit->setVisible(m_selLimit);
    if (m_newMode) TrackManager::track(m_selLimit ? QStringLiteral("2_13_1") : QStringLiteral("2_14_1"));
}

// ---------------------------------------------------------------- tabs

void OrderWindow::marketAction() { selectTab(false); }
void OrderWindow::limitAction() { selectTab(true); }

// Sets the visible tab but leaves m_isGD alone, so after a click on a tab selLimit() can differ
// from isGD(), which keeps the value given by setIsGD.
void OrderWindow::selectTab(bool limit)
{
    m_selLimit = limit;
    configTabs();
    m_market->setVisible(!limit);
    m_limit->setVisible(limit);
    m_confirmView->setVisible(!limit);
    m_gdconfirmView->setVisible(limit);
    // Comes after m_selLimit has changed, since the document takes its height from the panel now
    // shown.
    configOrderViewConstraints();
}

// The limit tab by day gives tab_SelR_s, the market tab at night b_tab_SelL_s.
QString OrderWindow::tabImageName() const
{
    const QString side = m_selLimit ? QStringLiteral("R") : QStringLiteral("L");
    return (theme().isDay() ? QStringLiteral("tab_Sel%1_s") : QStringLiteral("b_tab_Sel%1_s")).arg(side);
}

void OrderWindow::configTabs()
{
    const bool vi = WQLanguage::currentLanguageIsVi();
    for (WQLabel* l : {m_marketBtn, m_limitBtn}) {
        // True for the label matching the selection: with m_selLimit false, the market label
        // compares false == false and is current.
        const bool current = (l == m_limitBtn) == m_selLimit;
        QFont f;
        // Vietnamese uses one small font for both labels, so there the background image alone
        // marks the current tab.
        if (vi) f.setPixelSize(8);
        else f = current ? NSFont_LT::lt_autoBoldFontSize(16) : NSFont_LT::lt_autoFont(16);
        l->setFont(f);
        l->setTextColor(theme().Dark_Title());
    }
    m_marketBtn->setText(lsk("LSK_3_2"));
    m_limitBtn->setText(lsk("LSK_3_3"));
    m_tabBg->setImage(Resources::image(tabImageName(), devicePixelRatioF()));
}

void OrderWindow::configOrderViewConstraints()
{
    const CopyOrderPanel* shown = m_selLimit ? m_limit : m_market;
    const auto& a = LTPublicData::sharedData().accountInfo;
    // A panel 720 high at y 0 gives a document of 719 + 1 + 12 = 732 points when the account can
    // publish, and 788 otherwise or without an account.
    const int gap = (a && a->canPubCopy) ? 12 : 68;
    m_orderView->resize(int(kLeftW), shown->geometry().bottom() + 1 + gap);
}

// ---------------------------------------------------------------- what the opener sets

void OrderWindow::setCode(const QString& code)
{
    if (!NSString_LTABStr::lt_notemptyString(code)) return;
    m_code = code;
    reqProductInfoMO();
}

void OrderWindow::reqProductInfoMO()
{
    // The predicate tells whether a reply is still wanted: after a switch from product A to B, or
    // after hiding has cleared m_code, it is false for A.
    OrderFormParts::reqProductInfo(
        this, m_productGuard, m_code, [this](const QString& asked) { return asked == m_code; },
        [this](const std::shared_ptr<ProductInfoMO>& pmo) { setPmo(pmo); });
}

void OrderWindow::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    // A null product leaves the previous one in place.
    if (!pmo) return;
    m_pmo = pmo;
    // Set before the panels receive the product, so a panel that reports this same code back is
    // stopped by the comparison in the callback and starts no new request.
    m_code = pmo->code;
    m_market->setPmo(pmo);
    m_limit->setPmo(pmo);
    OnlykeyManager::insertRTC(pmo->onlyKey());
    // Without a quotation the chart is left as it is.
    if (const auto q = pmo->quoMo()) stockView()->configMO(q);
    configOrderViewConstraints();
}

void OrderWindow::setIsSell(bool isSell)
{
    m_isSell = isSell;
    m_limit->setIsSell(isSell);
    m_market->setIsSell(isSell);
}

// Selects the tab as well as storing the flag, and records a tracking event at every call, even
// when the value is unchanged.
void OrderWindow::setIsGD(bool isGD)
{
    m_isGD = isGD;
    TrackManager::track(isGD ? QStringLiteral("2_7_3") : QStringLiteral("2_6_3"));
    selectTab(isGD);
}

void OrderWindow::setGdPrice(const QString& price)
{
    m_gdPrice = price;
    m_limit->setGdPrice(price);
}

void OrderWindow::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    m_market->setIsQuan(isQuan);
}

void OrderWindow::setCreditMo(const std::shared_ptr<CreditMo>& creditMo)
{
    m_creditMo = creditMo;
    m_market->setCreditMo(creditMo);
}

void OrderWindow::setLimit_contracts(const QString& codes)
{
    m_limitContracts = codes;
    m_market->setLimit_contracts(codes);
}

// An empty type is stored but not passed on, so the panels keep the type they had.
void OrderWindow::setType(const QString& type)
{
    m_type = type;
    if (type.isEmpty()) return;
    m_market->setType(type);
    m_limit->setType(type);
}

// Needs m_code, so it follows setCode. It does nothing for an unlisted product or a tradeFlag of
// 0. The request begun by setCode also ends in setPmo, and whichever comes last stays.
void OrderWindow::noDealConfig()
{
    const auto q = LTPublicData::sharedData().productFromCode(m_code);
    if (!q || q->tradeFlag == 0) return;
    auto mo = std::make_shared<ProductInfoMO>();
    mo->code = m_code;
    mo->sell = q->sell;
    mo->buy = q->buy;
    setPmo(mo);
}

// ---------------------------------------------------------------- showing and hiding

void OrderWindow::showAction()
{
    // Cancels a release still waiting for a busy panel; otherwise that panel's idleAction could
    // delete the reopened window. A deleteLater() already issued cannot be taken back this way.
    m_releasing = false;
    BaseWindow::showAction();
    changeLanguage();
    changeThemeColor();
    m_market->checkPubView();
    m_limit->checkPubView();
    configOrderViewConstraints();
}

void OrderWindow::reloadWindowView()
{
    m_market->reloadWindowView();
    m_limit->reloadWindowView();
}

void OrderWindow::hideAction()
{
    clearSelfSubDatas();
    BaseWindow::hideAction();
    // Set before the first attempt, so that if a panel is busy its later idleAction tries again.
    // The base hide has to precede both, as releaseWhenIdle gives up while showing is true.
    m_releasing = true;
    releaseWhenIdle();
}

void OrderWindow::releaseWhenIdle()
{
    if (showing || m_market->busy() || m_limit->busy()) return;
    m_releasing = false;
    // This can run inside a panel's idleAction, with that child still on the call stack, so
    // deletion is left to the event loop.
    deleteLater();
}

// Resets the window's own fields directly, not through the setters, so the panels keep their side,
// type and product; only the contract limit is passed on.
void OrderWindow::clearSelfSubDatas()
{
    if (m_stockView) {
        m_stockView->setShowing(false);
        m_stockView->deleteLater();
        // deleteLater() leaves the object alive for a while, so the pointer is cleared by hand and
        // the next stockView() builds a new chart.
        m_stockView = nullptr;
    }
    m_isSell = true;
    m_isGD = false;
    m_isQuan = false;
    m_type = QString();
    m_code = QString();
    if (m_market) setLimit_contracts(QString());
}

// Builds the chart on first use and again after clearSelfSubDatas has dropped it, so callers get a
// valid pointer.
LTChartView* OrderWindow::stockView()
{
    if (!m_stockView) {
        QWidget* c = continerView;
        m_stockView = LTChartView::chartView_Newbie(c);
        const double x = kLeftW + 6;
        // The chart keeps 6 points to the panels and to the right edge: a container 900 wide gives
        // x 254 and width 640.
        m_stockView->configFrame(QRectF(x, 8, c->width() - x - 6, contentView()->height() - 16 - 18));
        // A pane count or period picked in the chart's right-click menu goes through the chart's
        // header, which stores it, marks it and hands it back to the chart.
        m_stockView->routeChoicesThroughHead();
        m_stockView->show();
    }
    return m_stockView;
}

// ---------------------------------------------------------------- coach mark

void OrderWindow::showTaskMask(const QVariantMap& info)
{
    const QString text = info.value(QStringLiteral("taskName")).toString();
    // An empty or missing name leaves a mark already on screen untouched.
    if (text.isEmpty()) return;
    // Only one mark exists at a time; deleting a null pointer does nothing, so the first call
    // needs no check.
    delete m_maskView.data();
    const bool gd = info.value(QStringLiteral("isGD")).toBool();
    const bool quan = info.value(QStringLiteral("isQuan")).toBool();
    QWidget* area = contentView();
    // isGD wins over isQuan when both are set. Type 18 points at the limit tab, 19 at the market
    // panel's pay type view and 17 at the market confirm bar.
    if (gd) {
        m_maskType = 18;
        m_maskView = TaskMaskView::showAMV(0, text, QString(), -12, 0, m_limitBtn, area);
    } else {
        m_maskType = quan ? 19 : 17;
        QWidget* target = quan && m_market ? static_cast<QWidget*>(m_market->payTypeView) : static_cast<QWidget*>(m_confirmView);
        m_maskView = TaskMaskView::showAMV_arrowL(text, QString(), target, area);
    }
    m_maskView->typ = quint64(m_maskType);
    m_maskView->show();
    m_maskView->updateLabText(text);
    if (gd) NSView_SaveImg::setOY(m_maskView, 0);
    else if (quan) NSView_SaveImg::setOY(m_maskView, m_maskView->y() + 12);
    m_maskText = text;
}

// ---------------------------------------------------------------- texts, colours, mouse

void OrderWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_3_1"));
    configTabs();
}

void OrderWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_layerColor(continerView, theme().Line_BG2());
    for (QWidget* w : {m_topView, static_cast<QWidget*>(m_scrollView), m_scrollView->viewport(), m_orderView})
        fillBackground(w, theme().White_MainBG());
    // A thin scroller inside the panels' 12-point right margin, so it covers none of their texts.
    m_scrollView->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 30px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(theme().Line_BG3().name()));
    configTabs();
    // Tests the member because stockView() would create a chart merely to colour it.
    if (m_stockView) m_stockView->changeThemeColor();
    m_market->changeThemeColor();
    m_limit->changeThemeColor();
}

void OrderWindow::mousePressEvent(QMouseEvent* event)
{
    // Mouse presses accepted by a child widget do not arrive here, so this posts only for those
    // that reach the window itself.
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    BaseWindow::mousePressEvent(event);
}

bool OrderWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the panels and not on m_orderView, whose resize here therefore does not
    // re-enter this branch. The event is observed, never consumed, so the panel still handles it.
    if (event->type() == QEvent::Resize && (watched == m_market || watched == m_limit)) configOrderViewConstraints();
    return BaseWindow::eventFilter(watched, event);
}

// Becomes null once the mark is deleted, while maskType() and maskText() keep the last values.
TaskMaskView* OrderWindow::maskView() const { return m_maskView; }
