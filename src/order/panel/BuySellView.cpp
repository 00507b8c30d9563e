/*
 * Shows a product's live sell and buy prices as a small bar and turns a press on either side into
 * an order window or a direct market order. Quotes enter through configMO, which fetches the
 * product's record when the bar has none for that code; setPmo then fills the lot list and the
 * lot. Pointer events and the list set m_showBtmView and m_showLotView, and
 * config_VH_CheckTrackArea derives the widget's height from the two, so it must run after either
 * changes. Both sides end in press, which picks the way to trade.
 */
#include "order/panel/BuySellView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/panel/LotListView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"

#include <QDebug>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QString kSender = QStringLiteral("BuySellView");
// The second row's 30 is a strip of 3 and buttons of 27.
constexpr double kRowH = 21, kBtmH = 30, kSideW = 51;
constexpr qint64 kFirstBackoffMs = 2000, kMaxBackoffMs = 60000;

bool oneClick() { return LTPublicData::sharedData().isNewTradeMode && SettingWindow::yjjy_jd(); }
} // namespace

BuySellView::BuySellView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("BuySellView"));
    setMouseTracking(true);
    m_lotListView = new LotListView(QRectF(0, kRowH + kBtmH + 3, frame.width(), 5 * LotListView::cellH), this);
    m_lotListView->hide();
    m_lotListView->chooseAction = [this] {
        // The list closes first, then the lot is stored under the quote's code. The store carries
        // kSender so that this bar's own observer ignores the change; config_lot below updates the
        // bar directly.
        setListShown(false);
        const QVariantMap row = m_lotListView->list().value(m_lotListView->selectIdx()).toMap();
        const QString lot = row.value(QStringLiteral("DKStr_Left")).toString();
        if (m_qmo) LTPublicData::sharedData().config_selLot(lot, m_qmo->code, kSender);
        config_lot(lot);
        // The bar may be gone when the five seconds are over. If it still exists and the pointer
        // is not over it, it folds as if the pointer had just left.
        QPointer<BuySellView> self(this);
        Scheduler::shared().after(this, 5.0, [self] {
            if (self && !self->m_mouseInHigh) self->pointerExited();
        });
    };
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ChangedLots, [this](const Notification& n) {
        // Changes made elsewhere are taken over only once the record is known, since its code is
        // the key to the stored lot.
        if (n.object.toString() == kSender || !m_pmo) return;
        config_lot(LTPublicData::sharedData().lastLotWithCode(m_pmo->code));
    });
    // The product's terms (leverage, lot spec) and the lot are the user's own: they go at logout,
    // and the first quote of the next login fetches that login's record of the product.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { forgetProduct(); });
    m_road.setBusyChanged([this](bool) { update(); });
    // The cache holds a newer record of the product: the form takes it whole, lot spec included.
    m_road.pmoReplaced = [this](const std::shared_ptr<ProductInfoMO>& p) { setPmo(p); };
    changeLanguage();
    changeThemeColor();
    config_VH_CheckTrackArea();
}

void BuySellView::configMO(const std::shared_ptr<QuotationMO>& mo)
{
    if (!mo) return;
    // Compared before m_qmo is replaced; afterwards the codes would always match and the lot would
    // not follow a change of product.
    const bool sameCode = m_qmo && m_qmo->code == mo->code;
    m_qmo = mo;
    m_sellText = mo->sell;
    m_buyText = mo->buy;
    // The lot is set only when the product changes, so the stream of quotes for one product leaves
    // the user's choice alone.
    if (!sameCode) {
        const auto& dict = LTPublicData::sharedData().selLotDict;
        if (dict.contains(mo->code)) {
            config_lot(dict.value(mo->code));
        } else {
            m_lotListView->setSelectIdx(0);
            config_lot(QStringLiteral("0.01"));
        }
    }
    // Each quote asks again while the record is missing or belongs to another product; reqProduct
    // holds back the repeats.
    if (!m_pmo || m_pmo->code != mo->code) reqProduct(mo->code);
    update();
}

void BuySellView::reqProduct(const QString& code)
{
    // One request in flight per code, and a pause after a failure that grows while it keeps failing.
    if (code.isEmpty() || m_reqCode == code) return;
    // Nobody is logged in: the record would be nobody's, and the next login asks for its own.
    if (!LTUser::hasLogin()) return;
    // Only the code that failed last has to wait; another product is asked for at once.
    if (code == m_failedCode && m_failedAt.isValid() && m_failedAt.elapsed() < m_backoffMs) return;
    m_reqCode = code;
    ++m_productRequests;
    const auto ticket = m_productGuard.next(this);
    RequestCenter::reqProductListWithCode(code, ticket.wrap([this, code](const LTResponse& r) {
        // Emptied on success and failure alike, or reqProduct would turn this code away from then
        // on.
        m_reqCode.clear();
        if (!r.success()) {
            // Failures in a row for one code wait 2, 4, 8, 16, 32 and then 60 seconds, as 64 is
            // capped. A failure for a different code starts at 2 again.
            m_backoffMs = (m_failedCode == code && m_backoffMs) ? std::min(m_backoffMs * 2, kMaxBackoffMs) : kFirstBackoffMs;
            m_failedCode = code;
            m_failedAt.start();
            return;
        }
        m_failedCode.clear();
        m_backoffMs = 0;
        // A reply for a product the bar no longer shows is dropped.
        if (!m_qmo || m_qmo->code != code) return;
        const auto list = ProductInfoMO::objsWithList(r.resArr());
        // The bar keeps its record to itself: the order forms load the product's shared record on
        // their own, from their own fetch, as each login starts.
        const auto& cache = LTPublicData::sharedData().pmoCache;
        // The reply counts only if its first record is for the code asked for; otherwise a cached
        // record with a code of its own is used.
        if (!list.isEmpty() && list.first()->code == code) {
            setPmo(list.first());
        } else if (const auto cached = cache.value(code); cached && !cached->code.isEmpty()) {
            setPmo(cached);
        }
    }));
}

void BuySellView::forgetProduct()
{
    m_productGuard.invalidate();
    // reqProduct refuses a code equal to m_reqCode, so it must be empty for the next login to ask
    // for the same product.
    m_reqCode.clear();
    m_failedCode.clear();
    m_backoffMs = 0;
    // With no record the next quote goes through reqProduct again, which sends nothing until
    // somebody is logged in. The quote itself stays, so the prices remain on show.
    m_pmo = nullptr;
    m_curSpecs = nullptr;
    setListShown(false);
    m_lotListView->setList({});
    m_lotListView->setSelectIdx(0);
    config_lot(QStringLiteral("0.01"));
}

void BuySellView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    m_pmo = pmo;
    // The first spec is the one orders use; a product without specs leaves this null.
    m_curSpecs = pmo->specs.isEmpty() ? nullptr : pmo->specs.first();
    const QVariantList list = pmo->lotsLRList();
    m_lotListView->setList(list);
    const QString last = LTPublicData::sharedData().lastLotWithCode(pmo->code);
    // Marks the stored lot in the list. If the list does not hold it, the selected index stays as
    // it was, but the lot box still shows the stored lot.
    for (qint64 i = 0; i < list.size(); ++i)
        if (list.at(i).toMap().value(QStringLiteral("DKStr_Left")).toString() == last) {
            m_lotListView->setSelectIdx(i);
            break;
        }
    config_lot(last);
}

void BuySellView::config_lot(const QString& lot)
{
    m_lot = lot;
    update();
}

// ---------------------------------------------------------------- pointer and layout

void BuySellView::config_VH_CheckTrackArea()
{
    // Folded the bar is 21 high, with the second row 51. An open list decides alone: it starts at
    // 54, so at a height of 100 the bar becomes 154.
    double h = kRowH;
    if (m_showLotView) h = m_lotListView->geometry().bottom() + 1;
    else if (m_showBtmView) h = kRowH + kBtmH;
    if (!m_showLotView) m_lotListView->hide();
    if (height() != int(h)) resize(width(), int(h));
    // The grown bar reaches past its folded place, so it goes above its siblings.
    raise();
    update();
}

void BuySellView::updateHighlight(double x)
{
    // The middle itself belongs to sell: at a width of 200, x 100 is sell and 101 is buy.
    // mousePressEvent splits the top row the same way, so the bright side is the one a press
    // takes.
    m_mouseInSell = x <= width() / 2.0;
    m_mouseInBuy = !m_mouseInSell;
    m_mouseInHigh = x >= 0 && x <= width();
    update();
}

void BuySellView::pointerEntered(double x)
{
    if (oneClick()) m_showBtmView = true;
    updateHighlight(x);
    config_VH_CheckTrackArea();
}

void BuySellView::pointerMoved(double x)
{
    // If one-click trading is switched off while the pointer is over the bar, the next move takes
    // the second row away. Only entering opens it.
    if (!oneClick()) {
        m_showBtmView = false;
        config_VH_CheckTrackArea();
    }
    updateHighlight(x);
}

void BuySellView::pointerExited()
{
    fold();
    m_mouseInSell = m_mouseInBuy = m_mouseInHigh = false;
    setListShown(false);
    config_VH_CheckTrackArea();
}

void BuySellView::fold()
{
    m_showBtmView = false;
    config_VH_CheckTrackArea();
}

void BuySellView::setListShown(bool shown)
{
    m_showLotView = shown;
    m_lotListView->setVisible(shown);
    if (shown) m_lotListView->setList(m_lotListView->list());
    // Last, because the height is read from the list's geometry.
    config_VH_CheckTrackArea();
}

void BuySellView::showList()
{
    TrackManager::track(QStringLiteral("1_56_3"));
    setListShown(!m_showLotView);
    qDebug("bs_showList");
}

void BuySellView::enterEvent(QEnterEvent* event) { pointerEntered(event->position().x()); }
void BuySellView::mouseMoveEvent(QMouseEvent* event) { pointerMoved(event->position().x()); }
void BuySellView::leaveEvent(QEvent*) { pointerExited(); }

// Leaves a gap of 3 beside each side button: a bar 300 wide gives a box from x 54 to 246.
QRectF BuySellView::lotBoxRect() const { return QRectF(54, kRowH + 3, width() - 108, 27); }

void BuySellView::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // The price row reacts whether or not the second row is open.
    if (p.y() < kRowH) {
        if (p.x() <= width() / 2.0) sellAction();
        else buyAction();
        return;
    }
    // Below the price row a press counts only while the second row is open. The strip of 3 above a
    // side button belongs to that button, while the gaps around the lot box do nothing.
    if (!m_showBtmView || p.y() >= kRowH + kBtmH) return;
    if (p.x() < kSideW) sellAction();
    else if (p.x() > width() - kSideW) buyAction();
    else if (lotBoxRect().contains(p)) showList();
}

// ---------------------------------------------------------------- orders

void BuySellView::sellAction() { press(false); }
void BuySellView::buyAction() { press(true); }

void BuySellView::press(bool buy)
{
    // The record's code comes first, then the quote's; with neither the order window gets an empty
    // code.
    const QString code = m_pmo ? m_pmo->code : (m_qmo ? m_qmo->code : QString());
    // Outside the new trade mode, or with one-click trading off, the press folds the bar and opens
    // the order window. The window's second argument is true for sell, hence the negation.
    if (!LTPublicData::sharedData().isNewTradeMode) {
        fold();
        WindowCenter::showCreateOrderWindow(code, !buy);
        return;
    }
    if (!SettingWindow::checkShowAlert_jd()) return;
    if (!SettingWindow::yjjy_jd()) {
        fold();
        WindowCenter::showCreateOrderWindow(code, !buy);
        return;
    }
    // A direct order needs the second row, where the lot is visible, and no order still under way,
    // so a quick second press sends nothing.
    if (!m_showBtmView || m_road.busy()) return;
    MarketOrderRoad::Order o;
    o.pmo = m_pmo;
    o.curSpecs = m_curSpecs;
    o.selCode = m_qmo ? m_qmo->code : QString();
    o.selBuy = buy;
    o.lotText = m_lot.isEmpty() ? QStringLiteral("0.01") : m_lot;
    // The record and the spec may still be null here, before the product's reply; an order that is
    // not ready ends without being tracked or started.
    if (!MarketOrderRoad::ready(o)) return;
    TrackManager::track(buy ? QStringLiteral("1_56_1") : QStringLiteral("1_56_2"));
    m_selBuy = buy;
    m_road.start(this, o);
}

// ---------------------------------------------------------------- look

QColor BuySellView::sideColor(bool sell) const
{
    QColor c = sell ? QColor(0xFF, 0x00, 0x25) : (theme().isDay() ? QColor(0x00, 0xAA, 0x65) : QColor(0x00, 0xC9, 0x77));
    // The side under the pointer is opaque and the other half transparent; with the pointer away
    // both are half transparent.
    c.setAlphaF((sell ? m_mouseInSell : m_mouseInBuy) ? 1.0f : 0.5f);
    return c;
}

void BuySellView::changeLanguage() { update(); }
void BuySellView::changeThemeColor()
{
    if (m_lotListView) m_lotListView->changeThemeColor();
    update();
}

void BuySellView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, W, kRowH), 3, 3);
    p.fillPath(clip, Qt::transparent);
    p.save();
    // The clip gives the two flat halves their rounded outer corners. It is lifted again before
    // the second row, which lies outside it and would not show.
    p.setClipPath(clip);
    p.fillRect(QRectF(0, 0, W / 2, kRowH), sideColor(true));
    p.fillRect(QRectF(W / 2, 0, W / 2, kRowH), sideColor(false));
    p.restore();
    const QColor white = theme().White_Title();
    p.setPen(white);
    p.setFont(NSFont_LT::baseFontAuto(16, QFont::Medium));
    const QImage sellImg = NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("OV_Sell"), devicePixelRatioF()), white);
    const QImage buyImg = NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("OV_Buy"), devicePixelRatioF()), white);
    const double sw = NSString_LTABStr::lt_advance(m_sellText, p.font()), bw = NSString_LTABStr::lt_advance(m_buyText, p.font());
    // Icon and text are centred as one block, the 14 being the icon's 10 and a gap of 4. In a half
    // 100 wide a text of 46 puts the icon at 20 and the text at 34. The buy side mirrors this with
    // its icon last.
    double sx = (W / 2 - (sw + 14)) / 2;
    if (!sellImg.isNull()) p.drawImage(QRectF(sx, (kRowH - 10) / 2, 10, 10), sellImg);
    p.drawText(QRectF(sx + 14, 0, sw + 2, kRowH), Qt::AlignLeft | Qt::AlignVCenter, m_sellText);
    const double bx = W / 2 + (W / 2 - (bw + 14)) / 2;
    p.drawText(QRectF(bx, 0, bw + 2, kRowH), Qt::AlignLeft | Qt::AlignVCenter, m_buyText);
    if (!buyImg.isNull()) p.drawImage(QRectF(bx + bw + 4, (kRowH - 10) / 2, 10, 10), buyImg);
    if (!m_showBtmView) return;

    // Second row: colour strips, the sell and buy buttons and the lot box.
    p.fillRect(QRectF(0, kRowH, kSideW, 3), sideColor(true));
    p.fillRect(QRectF(W - kSideW, kRowH, kSideW, 3), sideColor(false));
    p.fillRect(QRectF(0, kRowH + 3, kSideW, 27), sideColor(true));
    p.fillRect(QRectF(W - kSideW, kRowH + 3, kSideW, 27), sideColor(false));
    p.setFont(NSFont_LT::baseFontAuto(12, QFont::Normal));
    p.drawText(QRectF(0, kRowH + 3, kSideW, 27), Qt::AlignCenter, lsk("LSK_3_5"));
    p.drawText(QRectF(W - kSideW, kRowH + 3, kSideW, 27), Qt::AlignCenter, lsk("LSK_3_4"));
    const bool day = theme().isDay();
    const QRectF box = lotBoxRect();
    QPainterPath bp;
    // The inset of a quarter keeps the whole 0.5 wide outline inside the box.
    bp.addRoundedRect(box.adjusted(0.25, 0.25, -0.25, -0.25), 3, 3);
    p.fillPath(bp, day ? QColor(0xF3, 0xF4, 0xF9) : QColor(0x2E, 0x33, 0x3D));
    p.setPen(QPen(day ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x54, 0x5C, 0x65), 0.5));
    p.drawPath(bp);
    const QColor txt = day ? QColor(0x0C, 0x14, 0x2C) : QColor(0xF2, 0xF4, 0xF7);
    p.setPen(txt);
    // The 44 at the right end holds the label's 30, a gap of 4, the arrow's 7 and a margin of 3.
    // With the box ending at 246 this part starts at 202, and the lot gets 136 between margins of
    // 6.
    const double listX = box.right() - 44;
    p.drawText(QRectF(box.x() + 6, box.y(), listX - box.x() - 12, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
               m_lot.isEmpty() ? QStringLiteral("0.01") : m_lot);
    p.drawText(QRectF(listX, box.y(), 30, box.height()), Qt::AlignRight | Qt::AlignVCenter, lsk("LSK_3_9"));
    // The list arrow: up while the list is open.
    const double ax = listX + 34, ay = box.center().y();
    QPainterPath arrow;
    if (m_showLotView) {
        arrow.moveTo(ax, ay + 2);
        arrow.lineTo(ax + 3.5, ay - 2);
        arrow.lineTo(ax + 7, ay + 2);
    } else {
        arrow.moveTo(ax, ay - 2);
        arrow.lineTo(ax + 3.5, ay + 2);
        arrow.lineTo(ax + 7, ay - 2);
    }
    p.setPen(QPen(txt, 1.2));
    p.drawPath(arrow);
}
