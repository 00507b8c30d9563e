/*
 * Paints a quote row and handles its star, badge and clicks. Binding a product refreshes the
 * star's picture, xsCheck picks the single mark or badge, and hovering decides whether the star is
 * visible; drawRect then paints the stored results. A star press changes the hub's favourites and
 * posts a notification, while m_favBusy holds off further presses until the reply.
 */
#include "products/ProductCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

ProductCell::ProductCell(const QRectF& frame, QWidget* parent) : ProductRowBase(QStringLiteral("ProductCell"), frame, parent)
{
    m_favBusy.setBusyChanged([this](bool) { dirty(); });
}

void ProductCell::bindData(const std::any& data)
{
    if (const auto* product = std::any_cast<std::shared_ptr<QuotationMO>>(&data)) bindData(*product);
}

void ProductCell::bindData(const std::shared_ptr<QuotationMO>& product)
{
    if (!product) return;
    updateData(product);
    // A reused row may still carry the star from an earlier hover; this hides it unless
    // m_alwaysShowAdd is set.
    hideAddBtn(true);
    checkShowBgColor();
    configHoldTolTip();
}

// Runs whether or not the product is new, so binding the same one again picks up a changed
// favourite state. mo is used unchecked and must be set before this call.
void ProductCell::willShowProduct(bool) { changeFavorite(checkHasFavorite(mo->code)); }

void ProductCell::configHeaderData()
{
    // Cleared directly because hideAddBtn(true) returns early when m_alwaysShowAdd is set, which
    // would leave a star in the header.
    m_addShown = false;
    ProductRowBase::configHeaderData();
}

void ProductCell::setAlwaysShowAdd(bool always)
{
    m_alwaysShowAdd = always;
    // Turning the option off does not hide the star by itself; it goes at the next
    // hideAddBtn(true), such as when the pointer leaves.
    if (always) hideAddBtn(false);
}

void ProductCell::hideAddBtn(bool hide)
{
    if (hide && m_alwaysShowAdd) return;
    m_addShown = !hide && !m_isTipCell;
    dirty();
}

void ProductCell::configHoldNum(qint64 count)
{
    // Stored first because xsCheck reads it to choose between badge and mark.
    m_holdNum = count;
    xsCheck();
}

void ProductCell::xsCheck()
{
    if (!mo) return;
    const auto record = LTPublicData::sharedData().codeMoWitCode(mo->code);
    // The first match wins, so closed and close-only hide the position badge. An open,
    // unrestricted product with a count of 2 shows the badge; with 0 it gets the tradable mark and
    // the trading-time tip. Without a record the trade flag alone is passed on.
    if (!record) configCanTrade(mo->tradeFlag);
    else if (record->isClosed_fmt()) markClosed(*record);
    else if (mo->closeOnly_fmt()) markCloseOnly();
    else if (m_holdNum > 0) showHoldBadge(m_holdNum);
    else {
        setMark(QStringLiteral("LV_CanDeal1"), true, QString());
        tipTradeTime();
    }
    dirty();
}

void ProductCell::configCanTrade(qint64 tradeFlag) { markCanTrade(tradeFlag); }

bool ProductCell::checkHasFavorite(const QString& code) { return LTPublicData::sharedData().isFavoriteWithCode(code); }

void ProductCell::changeFavorite(bool favourite)
{
    m_favImage = favourite ? QStringLiteral("LV_Favorite1") : QStringLiteral("LV_Favorite");
    m_favPix = stateImage(m_favImage, true);
}

void ProductCell::holdNumAction()
{
    if (!mo) return;
    qDebug().noquote() << QStringLiteral("post %1 - %2").arg(mo->code).arg(m_holdNum);
    ProductRowBase::holdNumAction();
}

void ProductCell::addFavoriteAction()
{
    if (!mo) return;
    auto token = m_favBusy.begin();
    // A press while an earlier change is still running gets an empty token and is dropped before
    // the hub is touched.
    if (!token) return;
    auto& hub = LTPublicData::sharedData();
    // Read once before the hub call, so the request and the notification below agree even if that
    // call alters the list.
    const bool remove = hub.isFavoriteWithCode(mo->code);
    const auto ticket = m_favGuard.next(this);
    // The reply's content is not read: success and failure alike just end the busy state. The
    // lambda is mutable because finish() acts on its captured token.
    auto done = [token](const LTResponse&) mutable { token.finish(); };
    if (remove) hub.favoriteList_Remove(mo, ticket.wrap(done));
    else hub.favoriteList_Add(mo, ticket.wrap(done));
    // Sent without waiting for the reply; FavouriteView responds by rebuilding its keys and rows
    // from the hub's list.
    NotificationCenter::defaultCenter().post(remove ? NFCK_RemoveFavorite : NFCK_AddFavorite);
}

void ProductCell::mousePressEvent(QMouseEvent* event)
{
    if (m_isTipCell) return;
    if (event->button() == Qt::RightButton) return rightMouseDown(event->globalPosition());
    if (event->button() != Qt::LeftButton) return;
    // Badge and star count only while shown, so a press where a hidden star would be chooses the
    // product.
    if (m_badgeShown && badgeRect().contains(event->position())) return holdNumAction();
    if (m_addShown && addBtnRect().contains(event->position())) return addFavoriteAction();
    noteListClicked(true);
    chooseClickedProduct();
}

void ProductCell::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_hover = true;
    hideAddBtn(false);
    m_bgColor = theme().Light_BG();
    dirty();
}

void ProductCell::leaveEvent(QEvent*)
{
    if (m_isTipCell) return;
    m_hover = false;
    hideAddBtn(true);
    checkShowBgColor();
}

void ProductCell::drawRect(QPainter& p, const QRectF& painted)
{
    beginDrawing(painted);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_bgColor);
    const QFont font = NSFont_LT::lt_fontSize(12);
    const double textY = 8;
    drawText(p, {27, textY, 66, 15}, m_name, font, nameColor(), Qt::AlignLeft);
    drawText(p, {99, textY, 66, 15}, m_bid, font, m_bidColor, Qt::AlignHCenter);
    drawText(p, {171, textY, 70, 15}, m_ask, font, m_askColor, Qt::AlignHCenter);
    if (m_isTipCell) return;
    drawText(p, {27, 28, 206, 15}, m_fullName, NSFont_LT::lt_autoFont(14), theme().Medium_Title(), Qt::AlignLeft);
    drawState(p);
    // The inset of 5 on each side leaves a 14 by 14 picture inside the 24 by 24 press area.
    if (m_addShown && !m_favPix.isNull()) p.drawImage(addBtnRect().adjusted(5, 5, -5, -5), m_favPix);
    p.fillRect(QRectF(0, 47.5, 266, 0.5), theme().Line_BG());
}

// Covers both price columns, from 99 to 171 + 70 = 241, and ends where the star's rectangle
// begins.
QRectF ProductCell::priceRect() const { return QRectF(99, 8, 142, 15); }

// The cache key is listed beside the name so that a replaced picture under an unchanged name still
// counts as a difference.
QVariantList ProductCell::lookBesidesPrices() const { return ProductRowBase::lookBesidesPrices() << QVariantList{m_favImage, m_favPix.cacheKey(), m_addShown, m_hover}; }
