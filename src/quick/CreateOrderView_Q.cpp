/*
 * Paints and drives a movable order panel: amount and pay-type boxes, buy and sell buttons, and a
 * second strip that unfolds with profit, stop points and stop prices. Its parts are rectangles,
 * not child controls, so painting, clicks and hovering share one geometry, laid out from left to
 * right by configTopViewText from the text widths. Menu choices and the selected product are
 * stored in members, and each matching quote refreshes the sell price, the open price tip and the
 * stop prices. A press on a direction button gathers that state into an order for m_road, which
 * reports back when sending starts or ends.
 */
#include "quick/CreateOrderView_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/NotificationNames_Quick.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "quick/QPublicData.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/NSView_SaveImg_MouseTip.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {
double textW(const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); }
QFont captionFont() { return NSFont_LT::lt_autoFont(14); }
QFont boardFont() { return NSFont_LT::lt_autoMediumFontSize(16); }
// A menu box's title sits between its left margin and its arrow, cut only past that room.
QRectF boardTextRect(const QRectF& board) { return board.adjusted(8, 0, -22, 0); }
QString boardShown(const QRectF& board, const QString& title)
{
    return QFontMetricsF(boardFont()).elidedText(title, Qt::ElideRight, boardTextRect(board).width());
}
QFont dirFont() { return NSFont_LT::lt_autoMediumFontSize(18); }
QFont rowTipFont() { return NSFont_LT::lt_autoFont(16); }
QFont rowValueFont() { return NSFont_LT::lt_autoBoldFontSize(16); }

// Decimal places of a price text: its pattern for the stop prices.
int placesOf(const QString& price)
{
    // "1.2345" has 6 characters with the dot at index 1, giving 4 places; "150" has no dot and
    // gives 0.
    const qsizetype dot = price.indexOf(u'.');
    return dot < 0 ? 0 : int(price.size() - dot - 1);
}

QString arrowName(bool open)
{
    const bool day = theme().isDay();
    return open ? (day ? QStringLiteral("P_ShowMenu1") : QStringLiteral("B_P_ShowMenu1"))
                : (day ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"));
}
} // namespace

CreateOrderView_Q::CreateOrderView_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setMouseTracking(true);
    setObjectName(QStringLiteral("CreateOrderView_Q"));
    // The two parts are only painted, so empty child widgets carry their names and geometry. They
    // let the mouse through, or they would swallow the clicks that mousePressEvent tests for.
    for (auto [anchor, name] : {std::pair{&m_showBigAnchor, "showBigBtn"}, std::pair{&m_payTypeAnchor, "payTypeBtn"}}) {
        *anchor = new QWidget(this);
        (*anchor)->setObjectName(QLatin1String(name));
        (*anchor)->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_tipLab = QRectF(12, 6, 79, 12);
    m_payTypeTipLab = QRectF(102, 6, 132, 12);
    m_priceBtn = QRectF(12, 23, 78, 30);
    m_payTypeBtn = QRectF(102, 23, 132, 30);
    // The flag is set before the repaint is asked for, as painting reads m_sending and not the
    // argument.
    m_road.sendingChanged = [this](bool sending) {
        m_sending = sending;
        sellBuyBtnConfig(!sending);
    };
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeProductMO_Q, [this](const Notification&) { nfc_ChangeProductMO(); });
    auto collapse = [this](const Notification&) { setShowBtm(false); };
    nc.addObserver(this, NFCK_Login, collapse);
    nc.addObserver(this, NFCK_Register, collapse);
    // Besides folding the panel, logout resets the pay type. Index 0 also keeps the voucher out of
    // the next order, as buyAction asks for index 1.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        setShowBtm(false);
        QPublicData::sharedData().payType_defIdx = 0;
        // The balance shown is the user's.
        m_selPayTypeIdx = 0;
        m_payTypeText.clear();
        update();
    });
    // This call sets the height and changeLanguage sets the width; each resize keeps the other
    // dimension.
    setShowBtm(false);
    changeLanguage();
    changeThemeColor();
}

// ---- texts

void CreateOrderView_Q::changeLanguage()
{
    // These tip texts are stored, so they must be fetched again for a new language. The row
    // captions are looked up whenever they are painted or measured and need no refresh.
    m_profitsTip = lsk("LSK_13_11");
    m_plTip = lsk("LSK_3_235");
    m_closeTip = lsk("LSK_3_251");
    configTopViewText();
    config_profits();
    if (m_mo) config_SL(m_mo->sell);
    update();
}

// Must run after a change of the titles, the balance text or the width limit, because each box
// starts where the previous one ends.
void CreateOrderView_Q::configTopViewText()
{
    m_tipText = lsk("LSK_13_9");
    m_tipLab.setWidth(std::min(textW(m_tipText, captionFont()) + 23, tipMinW));
    m_payTypeTipText = lsk("LSK_3_17");
    m_payTypeTipLab.setWidth(textW(m_payTypeTipText, captionFont()) + 12);
    m_buyTitle = lsk("LSK_3_4");
    m_sellTitle = lsk("LSK_3_5");
    // The pay-type box widens for a longer balance text; the buttons to its right follow it.
    m_payTypeBtn.setWidth(std::max(payTypeMinW, std::ceil(textW(m_payTypeText, boardFont())) + boardTextPad));
    const double buyTextW = textW(m_buyTitle, dirFont()), sellTextW = textW(m_sellTitle, dirFont());
    // Total panel width for a given title padding. It repeats the sums used below for m_buyBtn,
    // m_sellBtn and resize(), so gaps changed in one place must change in the other.
    auto panelW = [&](double pad) {
        return m_payTypeBtn.right() + 12 + std::max(btnMinW, buyTextW + pad) + 6 + std::max(btnMinW, sellTextW + pad) + 6 + showBtnW;
    };
    // In a narrow view the buttons give up room beside their titles, then the pay-type box shortens.
    double pad = dirTextPad;
    // A limit of 0 means none was set. The padding shrinks one unit at a time until the panel fits
    // or the minimum is reached.
    if (m_maxW > 0) {
        while (pad > dirTextMinPad && panelW(pad) > m_maxW) pad -= 1;
        // If the panel is still 12.3 too wide, the box loses 13, but it never falls below
        // payTypeMinW. The panel can therefore remain wider than the limit when everything is at
        // its minimum.
        const double over = panelW(pad) - m_maxW;
        if (over > 0) m_payTypeBtn.setWidth(std::max(payTypeMinW, m_payTypeBtn.width() - std::ceil(over)));
    }
    m_buyBtn = QRectF(m_payTypeBtn.right() + 12, 23, std::max(btnMinW, buyTextW + pad), 30);
    m_sellBtn = QRectF(m_buyBtn.right() + 6, 23, std::max(btnMinW, sellTextW + pad), 30);
    resize(int(std::ceil(m_sellBtn.right() + 6 + showBtnW)), height());
    // Called directly because a resize to the same size sends no resize event, though the boxes
    // inside may have moved.
    placeGuideAnchors();
}

void CreateOrderView_Q::setMaxWidth(double width)
{
    // An unchanged limit would give the same layout, so the work is skipped.
    if (width == m_maxW) return;
    m_maxW = width;
    configTopViewText();
    update();
}

QString CreateOrderView_Q::payTypeShown() const { return boardShown(m_payTypeBtn, m_payTypeText); }

void CreateOrderView_Q::placeGuideAnchors()
{
    if (m_showBigAnchor) m_showBigAnchor->setGeometry(showBigBtnRect().toRect());
    if (m_payTypeAnchor) m_payTypeAnchor->setGeometry(m_payTypeBtn.toRect());
}

void CreateOrderView_Q::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placeGuideAnchors();
}

// The result depends on both the product and the chosen amount, so a change of either must come
// through here. Without a product the text is empty.
void CreateOrderView_Q::config_profits()
{
    m_profitsText = m_mo ? m_mo->profit_fmt(m_selPrice) : QString();
    update();
}

void CreateOrderView_Q::config_SL_New()
{
    m_plText = m_mo ? WQLanguage::localizedStr(QStringLiteral("LSK_3_234"), {m_mo->stopProfitPoint, m_mo->stopLossPoint}) : QString();
}

// Returns "profit/loss" with as many decimals as the price text. For "1.2345", a step of 0.0001,
// 100 profit points and 50 loss points, the result is "1.2445/1.2295". A price that is no number
// gives an empty string.
QString CreateOrderView_Q::stopPrices(const ProductMO& mo, const QString& price)
{
    if (!LTDecimalText::isNumber(price)) return QString();
    // In decimal from the texts, so 1.2345 + 100 × 1 × 0.0001 is exactly 1.2445.
    const Decimal p = LTDecimalText::value(price);
    const Decimal step = LTDecimalText::value(mo.calculatePoint) * LTDecimalText::value(mo.pointStep);
    const Decimal loss = p - LTDecimalText::value(mo.stopLossPoint) * step;
    const Decimal profit = p + LTDecimalText::value(mo.stopProfitPoint) * step;
    const int places = placesOf(price);
    return LTDecimalText::places(profit, places, Decimal::RoundingMode::Plain) + u'/' +
           LTDecimalText::places(loss, places, Decimal::RoundingMode::Plain);
}

// An empty or unreadable price keeps the last stop prices on screen instead of blanking them; the
// points are refreshed in any case.
void CreateOrderView_Q::config_SL(const QString& price)
{
    config_SL_New();
    if (m_mo && !price.isEmpty()) {
        const QString text = stopPrices(*m_mo, price);
        if (!text.isEmpty()) m_closeText = text;
    }
    update();
}

QString CreateOrderView_Q::buysellToltip() const
{
    return WQLanguage::localizedStr(QStringLiteral("LSK_13_10"), {m_mo ? m_mo->sell : QString()});
}

// ---- choices from the middle view

void CreateOrderView_Q::configMenuIdx(qint64 idx, const QString& text)
{
    m_selIdx = idx;
    QPublicData::sharedData().amount_defIdx = idx;
    m_selText = text;
    // remove() edits in place, so it works on a copy: for "$50" the box keeps showing "$50", while
    // the order and the profit use "50".
    m_selPrice = QString(text).remove(u'$');
    config_profits();
}

// Stores the choice by account state. A demo account is forced to index 0, whatever was passed.
// The hub remembers the index only while quick credit is on offer; otherwise it goes back to 0 and
// the free margin is shown, or nothing without account info.
void CreateOrderView_Q::configPayTypeMenuIdx(qint64 idx, const LTAttributedString& abs)
{
    auto& hub = QPublicData::sharedData();
    if (hub.demoAccount()) {
        m_selPayTypeIdx = 0;
        m_payTypeText = hub.simulation_abs().string();
    } else if (hub.showQuickCredit()) {
        hub.payType_defIdx = idx;
        m_selPayTypeIdx = idx;
        m_payTypeText = abs.string();
    } else {
        hub.payType_defIdx = 0;
        m_selPayTypeIdx = idx;
        const auto& info = LTPublicData::sharedData().accountInfo;
        m_payTypeText = info ? info->freeMargin_abs().string() : QString();
    }
    // The box shows a single line, so line breaks become spaces before the text is measured.
    m_payTypeText.replace(u'\n', u' ');
    configTopViewText();
    update();
}

// ---- product and quotes

void CreateOrderView_Q::nfc_ChangeProductMO()
{
    m_mo = QPublicData::sharedData().selProductMO_Q;
    // Cleared first, since config_SL keeps the old text when the new price is unusable and would
    // leave the previous product's stop prices standing.
    m_closeText.clear();
    observeQuotes();
    config_profits();
    config_SL(m_mo ? m_mo->sell : QString());
}

void CreateOrderView_Q::observeQuotes()
{
    if (!m_mo) {
        m_quotes.stop();
        return;
    }
    m_quotes.observe(this, m_mo->contract, [this](const std::shared_ptr<QuotationMO>& q) {
        // The product can change or go between subscribing and delivery, so a quote for another
        // contract must not overwrite the current one's prices.
        if (!q || !m_mo || q->code != m_mo->contract) return;
        m_mo->sell = q->sell;
        m_mo->margin = q->margin;
        m_mo->mp = q->mp;
        // Comes after the assignments, because the tip text is built from m_mo->sell.
        updateToplTip();
        config_SL(q->sell);
    });
}

// ---- the order

void CreateOrderView_Q::buyAction(int tag)
{
    auto& hub = QPublicData::sharedData();
    if (m_road.busy()) return;
    if (hub.simulationTradeMask) return;
    TrackManager::track(QStringLiteral("19_1_2"));
    if (!SettingWindow::checkShowAlert_kj()) return;
    // Set before the order starts, so that a repaint during sending knows which button keeps its
    // colour.
    m_isSellOrder = tag == 1;
    QuickOrderRoad::Order order;
    if (m_mo) {
        order.contract = m_mo->contract;
        order.sell = m_mo->sell;
    }
    order.amount = m_selPrice;
    order.isSell = m_isSellOrder;
    order.demo = hub.demoAccount();
    // The voucher goes only when the button shows it now, never from an earlier choice.
    order.voucher = !order.demo && m_selPayTypeIdx == 1 && hub.showQuickCredit();
    m_road.start(this, order, SettingWindow::quickDealConfirmSwitch());
}

void CreateOrderView_Q::sellBuyBtnConfig(bool) { update(); }

// ---- menus and expanding

void CreateOrderView_Q::showPriceMenu()
{
    TrackManager::track(QStringLiteral("19_1_1"));
    // With no handler there is no menu to open, so the arrow must not flip to its open state.
    if (!showMenuBlock) return;
    showMenuBlock(m_priceBtn.x(), m_priceBtn.bottom());
    setShowMenu_Price(true);
}

// The menu handler is optional, and the guide steps after it run even without one. A demo account
// stops before them. The seen flag is stored only for a logged-in user, while the notification is
// posted either way.
void CreateOrderView_Q::showPayTypeMenu()
{
    if (showPayTypeMenuBlock) {
        showPayTypeMenuBlock(m_payTypeBtn.x(), m_payTypeBtn.bottom());
        setShowMenu_PayType(true);
    }
    if (QPublicData::sharedData().demoAccount()) return;
    if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(true, WindowCenter::MaskGuide_keyWithType(30));
    NotificationCenter::defaultCenter().post(NFCK_ShowHideMaskView, 30);
}

// Records the state for the arrow picture only; opening the menu itself is left to the block.
void CreateOrderView_Q::setShowMenu_Price(bool show)
{
    m_showMenu_Price = show;
    update();
}

void CreateOrderView_Q::setShowMenu_PayType(bool show)
{
    m_showMenu_PayType = show;
    update();
}

void CreateOrderView_Q::showBigAction()
{
    // Toggles first, so the branches below test the new state: true means the panel has just
    // unfolded.
    setShowBtm(!m_showBtm);
    auto& nc = NotificationCenter::defaultCenter();
    if (m_showBtm) {
        nc.post(NFCK_ShowHideMaskView, 25);
        nc.post(NFCK_ShowQuickMaskView, QVariant::fromValue(24u));
        TrackManager::track(QStringLiteral("19_1_3"));
    } else {
        nc.post(NFCK_ShowHideMaskView, 24);
        TrackManager::track(QStringLiteral("19_1_4"));
    }
}

// Unfolding doubles the height: the lower strip is as high as the upper one. The width stays, so
// no new layout is needed.
void CreateOrderView_Q::setShowBtm(bool show)
{
    m_showBtm = show;
    resize(width(), int(show ? 2 * kStripH : kStripH));
    update();
}

// Computed from the current size, so the button stays at the right edge and covers both strips
// when the panel is unfolded.
QRectF CreateOrderView_Q::showBigBtnRect() const { return QRectF(width() - showBtnW, 0, showBtnW, height()); }

// ---- pointer

void CreateOrderView_Q::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPointF p = event->position();
    // Actions fire on the press, not on the release. A press on none of the parts starts a drag
    // and remembers where the panel was grabbed.
    if (m_priceBtn.contains(p)) showPriceMenu();
    else if (m_payTypeBtn.contains(p)) showPayTypeMenu();
    else if (m_buyBtn.contains(p)) buyAction(2);
    else if (m_sellBtn.contains(p)) buyAction(1);
    else if (showBigBtnRect().contains(p)) showBigAction();
    else {
        m_dragging = true;
        m_dragOffset = p;
    }
    event->accept();
}

void CreateOrderView_Q::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) return hoverTo(hoverAt(event->position()), *event);
    // Subtracting the grab point keeps the same spot under the pointer. With the panel at (100,
    // 50), grabbed at (30, 10) and the pointer now at local (35, 10), the parent position (135,
    // 60) gives a new corner of (105, 50). Hovering is not evaluated during a drag.
    moveTo(mapToParent(event->position()) - m_dragOffset);
}

void CreateOrderView_Q::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

void CreateOrderView_Q::dragTo(const QPointF& topLeft) { moveTo(topLeft); }

void CreateOrderView_Q::moveTo(const QPointF& topLeft)
{
    const QWidget* sup = parentWidget();
    if (!sup) return;
    // The whole panel stays inside the middle view.
    const double x = std::clamp(topLeft.x(), 0.0, std::max(0.0, double(sup->width() - width())));
    // In a parent 400 high, a panel of 120 can go down to 280. The inner max keeps the upper bound
    // at 0 or more when the panel is larger than its parent; std::clamp needs bounds in order.
    // Such a panel is pinned to the edge.
    const double y = std::clamp(topLeft.y(), 0.0, std::max(0.0, double(sup->height() - height())));
    move(int(x), int(y));
    m_userMoved = true;
    // Posted after the move, so observers reading the geometry get the new position.
    NotificationCenter::defaultCenter().post(NFCK_QuickOrderMove);
}

QString CreateOrderView_Q::rowCaption(int row) const
{
    static const char* const keys[] = {"LSK_13_23", "LSK_3_233", "LSK_3_250"};
    return row >= 0 && row < 3 ? lsk(keys[row]) : QString();
}

double CreateOrderView_Q::captionRoom(int row) const
{
    // At most 12 under the amount and pay-type buttons' widths; 138 for the prices.
    const double maxW[] = {m_priceBtn.width() - 12, m_payTypeBtn.width() - 12, 138};
    return row >= 0 && row < 3 ? std::max(0.0, maxW[row]) : 0;
}

QFont CreateOrderView_Q::rowCaptionFont(int row) const
{
    // Fits to one unit less than the room, because captionRect adds one to the text width. With an
    // amount box 78 wide the room is 66, the text is fitted to 65 and the rectangle is at most 66.
    return NSFont_LT::steppedToFit(rowTipFont(), rowCaption(row), std::max(0.0, captionRoom(row) - 1));
}

QRectF CreateOrderView_Q::captionRect(int row) const
{
    // The rows stand in columns under the amount box, the pay-type box and the buy button, so the
    // third column moves when the pay-type box widens.
    const double xs[] = {m_tipLab.x(), m_payTypeBtn.x(), m_buyBtn.x()};
    if (row < 0 || row > 2) return QRectF();
    const double w = std::min(textW(rowCaption(row), rowCaptionFont(row)) + 1, captionRoom(row));
    return QRectF(xs[row], kStripH + 6, std::max(0.0, w), 24);
}

QRectF CreateOrderView_Q::descRect(int row) const
{
    const QRectF caption = captionRect(row);
    // 24 x 24, 2 under the strip's top, its left edge 6 inside the caption's right edge (the picture's
    // circle starts 5.4 into its box, so it stands clear of the caption's text).
    return caption.isNull() ? QRectF() : QRectF(caption.right() - 6, kStripH + 2, 24, 24);
}

QString CreateOrderView_Q::getDescImgName(bool entered) { return entered ? QStringLiteral("QD_desc1") : QStringLiteral("QD_desc"); }

CreateOrderView_Q::Hover CreateOrderView_Q::hoverAt(const QPointF& p) const
{
    // Strictly between a direction button's edges.
    auto inside = [&p](const QRectF& r) { return p.x() > r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom(); };
    // The direction buttons are in the upper strip and react in both states; the captions and
    // icons exist only when the panel is unfolded.
    if (inside(m_sellBtn)) return Hover::Sell;
    if (inside(m_buyBtn)) return Hover::Buy;
    if (!m_showBtm) return Hover::None;
    const Hover descs[] = {Hover::ProfitDesc, Hover::PLDesc, Hover::CloseDesc};
    const Hover captions[] = {Hover::ProfitCaption, Hover::PLCaption, Hover::CloseCaption};
    for (int row = 0; row < 3; ++row) {
        // The icon overlaps the last 6 units of its caption, so it has to be tested first, or that
        // part of it would answer as the caption.
        if (descRect(row).contains(p)) return descs[row];
        if (captionRect(row).contains(p)) return captions[row];
    }
    return Hover::None;
}

// Acts only when the pointer crosses into another part, so a tip stays where it appeared while the
// pointer moves within one part. The old tip comes down before the new one goes up.
void CreateOrderView_Q::hoverTo(Hover part, const QMouseEvent& event)
{
    if (part == m_hover) return;
    const Hover was = m_hover;
    m_hover = part;
    const bool wasDesc = was == Hover::ProfitDesc || was == Hover::PLDesc || was == Hover::CloseDesc;
    const bool isDesc = part == Hover::ProfitDesc || part == Hover::PLDesc || part == Hover::CloseDesc;
    // Leaving what the pointer was on takes its tip down.
    if (was != Hover::None) {
        m_showing_toltip_sell = m_showing_toltip_buy = false;
        hideTipsAction();
    }
    // Only the icons look different under the pointer, so other changes of part need no repaint.
    if (wasDesc || isDesc) update();
    const QPointF at = event.position();
    const bool guide = QPublicData::sharedData().simulationTradeMask;
    switch (part) {
    case Hover::Sell:
    case Hover::Buy:
        // No tips while the demo guide is on screen.
        if (guide) return;
        (part == Hover::Sell ? m_showing_toltip_sell : m_showing_toltip_buy) = true;
        showTip(buysellToltip(), at);
        return;
    case Hover::ProfitDesc:
    case Hover::PLDesc: {
        // The icon's picture changes even under the demo guide; the explanation only without it.
        if (guide) return;
        const int row = part == Hover::ProfitDesc ? 0 : 1;
        // The value text ends at kStripH + 54 (30 down plus 24 high), so the tip opens just below
        // it and leaves the value readable.
        showTip(row == 0 ? m_profitsTip : m_plTip, QPointF(at.x(), kStripH + 54));
        if (row == 0) TrackManager::track(QStringLiteral("19_1_5"));
        return;
    }
    case Hover::CloseDesc: showTip(m_closeTip, QPointF(at.x(), descRect(2).bottom())); return;
    case Hover::ProfitCaption: showTip(rowCaption(0), QPointF(at.x(), captionRect(0).bottom())); return;
    case Hover::PLCaption: showTip(rowCaption(1), QPointF(at.x(), captionRect(1).bottom())); return;
    case Hover::CloseCaption: showTip(rowCaption(2), QPointF(at.x(), captionRect(2).bottom())); return;
    case Hover::None: return;
    }
}

void CreateOrderView_Q::showTip(const QString& text, const QPointF& local)
{
    QWidget* host = LTPublicData::sharedData().frontWinView();
    if (!host || text.isEmpty()) return;
    // The tip belongs to the front window's view, so the point goes from panel to global to host
    // coordinates.
    NSView_SaveImg::showMouseTip(text, host->mapFromGlobal(mapToGlobal(local)));
    m_tipShown = true;
    cancelShowTolTip();
}

// Restarts the countdown that hides the tip. Dropping the earlier call gives each tip its full
// time: one shown at 0 s and replaced at 6 s is hidden at 16 s, not at 10 s.
void CreateOrderView_Q::cancelShowTolTip()
{
    auto& scheduler = Scheduler::shared();
    scheduler.cancelPrevious(this, QStringLiteral("hideTipsAction"));
    scheduler.performAfterDelay(this, QStringLiteral("hideTipsAction"), QVariant(), 10.0, [this] { hideTipsAction(); });
}

void CreateOrderView_Q::hideTipsAction()
{
    // Drops the pending call even when the tip is hidden early, so that an old timer can't cut the
    // next tip short.
    Scheduler::shared().cancelPrevious(this, QStringLiteral("hideTipsAction"));
    // Without this check the panel could take down a mouse tip that it did not show.
    if (!m_tipShown) return;
    m_tipShown = false;
    NSView_SaveImg::hideMouseTip();
}

void CreateOrderView_Q::updateToplTip()
{
    // Only the sell and buy tips contain the price. The flags can be set although showTip found no
    // host, hence the second test. The countdown is not restarted here.
    if ((m_showing_toltip_sell || m_showing_toltip_buy) && m_tipShown) NSView_SaveImg::updateMouseTip(buysellToltip());
}

void CreateOrderView_Q::leaveEvent(QEvent* event)
{
    LTBaseView::leaveEvent(event);
    m_showing_toltip_sell = m_showing_toltip_buy = false;
    // hoverTo ignores an unchanged part, so without this reset, coming back to the same button
    // would show no tip.
    if (m_hover != Hover::None) {
        m_hover = Hover::None;
        update();
    }
    hideTipsAction();
}

// ---- painting

void CreateOrderView_Q::changeThemeColor()
{
    // A theme change while the order is sent shows the normal colours again.
    m_sending = false;
    update();
}

void CreateOrderView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(card, t.White_BtnBG());
    p.setPen(t.Line_BG());
    p.drawPath(card);

    p.setFont(captionFont());
    p.setPen(t.Light_Title());
    // The caption boxes are 12 high, so 2 is added above and below to keep the glyphs from being
    // cut.
    p.drawText(m_tipLab.adjusted(0, -2, 0, 2), Qt::AlignLeft | Qt::AlignVCenter, m_tipText);
    p.drawText(m_payTypeTipLab.adjusted(0, -2, 0, 2), Qt::AlignLeft | Qt::AlignVCenter, m_payTypeTipText);

    auto board = [&](const QRectF& r, const QString& title, bool open) {
        p.setPen(t.Line_BG4());
        p.setBrush(Qt::NoBrush);
        // Moved in by half a unit so that the one-wide outline falls on whole pixels inside the
        // box.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setFont(boardFont());
        p.setPen(t.Dark_Title());
        p.drawText(boardTextRect(r), Qt::AlignLeft | Qt::AlignVCenter, boardShown(r, title));
        const QImage arrow = Resources::image(arrowName(open), 2.0);
        if (!arrow.isNull()) p.drawImage(QRectF(r.right() - 18, r.center().y() - 5, 10, 10), arrow);
    };
    board(m_priceBtn, m_selText, m_showMenu_Price);
    board(m_payTypeBtn, m_payTypeText, m_showMenu_PayType);

    auto dirBtn = [&](const QRectF& r, const QString& title, bool isSell) {
        // While the order is sent the other button is greyed.
        const bool grey = m_sending && isSell != m_isSellOrder;
        p.setPen(Qt::NoPen);
        p.setBrush(grey ? t.Line_BG4() : (isSell ? t.Red_Title() : t.Green_Title()));
        p.drawRoundedRect(r, 3, 3);
        p.setFont(dirFont());
        p.setPen(grey ? t.Light_Title() : t.White_Title());
        p.drawText(r, Qt::AlignCenter, title);
    };
    dirBtn(m_buyBtn, m_buyTitle, false);
    dirBtn(m_sellBtn, m_sellTitle, true);

    const QRectF big = showBigBtnRect();
    QPainterPath bigPath;
    bigPath.addRoundedRect(big, 3, 3);
    p.fillPath(bigPath, t.Field_BG2());
    const bool day = t.isDay();
    const QImage bigImg = Resources::image(m_showBtm ? (day ? QStringLiteral("QD_Up") : QStringLiteral("B_QD_Up"))
                                                     : (day ? QStringLiteral("QD_Down") : QStringLiteral("B_QD_Down")), 2.0);
    if (!bigImg.isNull()) p.drawImage(QRectF(big.center().x() - 6, big.center().y() - 6, 12, 12), bigImg);

    // The rest belongs to the lower strip, which lies outside the widget while it is folded.
    if (!m_showBtm) return;
    p.setPen(t.Line_BG());
    p.drawLine(QPointF(12, kStripH), QPointF(width() - showBtnW - 6, kStripH));
    const double maxW[] = {m_priceBtn.width(), m_payTypeBtn.width(), 138};
    const QString* values[] = {&m_profitsText, &m_plText, &m_closeText};
    const Hover descs[] = {Hover::ProfitDesc, Hover::PLDesc, Hover::CloseDesc};
    for (int row = 0; row < 3; ++row) {
        // Uses the same rectangles and font as hoverAt, so the painted captions and icons match
        // the areas that react to the pointer.
        const QRectF caption = captionRect(row);
        const QFont capFont = rowCaptionFont(row);
        p.setFont(capFont);
        p.setPen(t.Medium_Title());
        p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(capFont).elidedText(rowCaption(row), Qt::ElideRight, caption.width()));
        const QImage desc = Resources::image(getDescImgName(m_hover == descs[row]), 2.0);
        if (!desc.isNull()) p.drawImage(descRect(row), desc);
        p.setFont(rowValueFont());
        p.setPen(t.Medium2_Title());
        // A value gets at least 138 units, even under the narrower amount box, as it can be longer
        // than its caption.
        p.drawText(QRectF(caption.x(), kStripH + 30, std::max(maxW[row], 138.0), 24), Qt::AlignLeft | Qt::AlignVCenter, *values[row]);
    }
}
