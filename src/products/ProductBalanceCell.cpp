/*
 * Paints a quote row with two trade buttons and turns presses into orders, a badge action or a
 * product choice. m_tradeEnabled links the parts: xsCheck sets it from the product's record or
 * trade flag, drawRect dims the buttons by it, and pushNewOrderWin does nothing while it is false.
 * Painting and hit testing share the same rectangle helpers, so a button moves in both at once. As
 * a tip cell the row paints its three column texts and ignores the mouse.
 */
#include "products/ProductBalanceCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "products/AllProductWinView.h"
#include "shell/WindowCenter.h"

#include <QMouseEvent>
#include <QPainter>

ProductBalanceCell::ProductBalanceCell(const QRectF& frame, QWidget* parent)
    : ProductRowBase(QStringLiteral("ProductBalanceCell"), frame, parent)
{
}

void ProductBalanceCell::bindData(const std::any& data)
{
    if (const auto* product = std::any_cast<std::shared_ptr<QuotationMO>>(&data)) bindData(*product);
}

void ProductBalanceCell::bindData(const std::shared_ptr<QuotationMO>& product)
{
    if (!product) return;
    updateData(product);
    checkShowBgColor();
    configHoldTolTip();
}

// A reused row starts as a new one: its trade buttons are enabled until the state disables them.
void ProductBalanceCell::willShowProduct(bool newProduct)
{
    // For the same product the flag is kept, so a refresh does not enable buttons that xsCheck had
    // disabled.
    if (newProduct) m_tradeEnabled = true;
}

void ProductBalanceCell::configHoldNum(qint64 count)
{
    m_holdNum = count;
    // With positions the trade buttons keep the state they have, whatever the market's.
    if (count <= 0) xsCheck();
    else showHoldBadge(count);
    dirty();
}

void ProductBalanceCell::xsCheck()
{
    if (!mo) return;
    const auto record = LTPublicData::sharedData().codeMoWitCode(mo->code);
    // A product without a record is not taken as closed; its own tradeFlag then decides, just as
    // for a record that is open.
    if (record && record->isClosed_fmt()) {
        markClosed(*record);
        setTradeEnabled(false);
    } else {
        configCanTrade(mo->tradeFlag);
    }
    dirty();
}

// The value markCanTrade returns becomes the button state, so the flag is judged in one place.
void ProductBalanceCell::configCanTrade(qint64 tradeFlag) { setTradeEnabled(markCanTrade(tradeFlag)); }

void ProductBalanceCell::pushNewOrderWin(bool buy)
{
    // The row can be pressed while its buttons are dimmed, so the refusal has to happen here.
    // mousePressEvent returns after this call, so such a press does not choose the product either.
    if (!mo || m_isTipCell || !m_tradeEnabled) return;
    TrackManager::track(buy ? QStringLiteral("8_13_3") : QStringLiteral("8_13_4"));
    // A market order of the row's product, on the side of the pressed button.
    WindowCenter::showSchemeCreateOrderWindow(mo->code, false, m_isCredit, QString(), !buy);
    AllProductWinView::shutWindow();
}

void ProductBalanceCell::mousePressEvent(QMouseEvent* event)
{
    if (m_isTipCell) return;
    if (event->button() == Qt::RightButton) return rightMouseDown(event->globalPosition());
    if (event->button() != Qt::LeftButton) return;
    const QPointF pos = event->position();
    // The buttons and the badge are tested before the row itself, or a press on them would also
    // choose the product. The ask rectangle is the sell button, hence false. In a row 400 wide it
    // spans x 262 to 316, and the buy button 322 to 376.
    if (askBtnRect().contains(pos)) return pushNewOrderWin(false);
    if (bidBtnRect().contains(pos)) return pushNewOrderWin(true);
    if (m_badgeShown && badgeRect().contains(pos)) return holdNumAction();
    noteListClicked(false);
    chooseClickedProduct();
}

void ProductBalanceCell::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_bgColor = theme().Light_BG();
    dirty();
}

void ProductBalanceCell::leaveEvent(QEvent*)
{
    if (m_isTipCell) return;
    checkShowBgColor();
}

void ProductBalanceCell::drawRect(QPainter& p, const QRectF& painted)
{
    beginDrawing(painted);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_bgColor);
    // Used as a width, not as an x position: in a row 400 wide it is 352, and the separator
    // starting at 18 ends at 370.
    const double contentRight = width() - 36.0 - 12.0;
    const QFont font = NSFont_LT::lt_fontSize(12);
    drawText(p, {42, 8, 68, 15}, m_name, font, nameColor(), Qt::AlignLeft);
    drawText(p, {117, 8, 69, 15}, m_bid, font, m_bidColor, Qt::AlignLeft);
    drawText(p, {192, 8, 69, 15}, m_ask, font, m_bidColor, Qt::AlignLeft);
    if (m_isTipCell) return;
    drawText(p, {42, 28, contentRight - 50, 15}, m_fullName, NSFont_LT::lt_autoFont(14), theme().Medium_Title(), Qt::AlignLeft);
    drawState(p);
    p.fillRect(QRectF(18, 47.5, contentRight, 0.5), theme().Line_BG());
    // Applies to the fills and captions of both buttons until it is set back to 1.0 below.
    p.setOpacity(m_tradeEnabled ? 1.0 : 0.3);
    const QFont bold = NSFont_LT::lt_autoBoldFontSize(16);
    p.setPen(Qt::NoPen);
    p.setBrush(theme().Red_Title());
    p.drawRoundedRect(askBtnRect(), 3, 3);
    p.setBrush(theme().Green_Title());
    p.drawRoundedRect(bidBtnRect(), 3, 3);
    drawText(p, askBtnRect(), lsk("LSK_3_5"), bold, theme().White_Title(), Qt::AlignHCenter);
    drawText(p, bidBtnRect(), lsk("LSK_3_4"), bold, theme().White_Title(), Qt::AlignHCenter);
    p.setOpacity(1.0);
}

// Spans both price columns, from the bid's left edge at 117 to the ask's right edge at 192 + 69 =
// 261. It has to change with the columns in drawRect.
QRectF ProductBalanceCell::priceRect() const { return QRectF(117, 8, 144, 15); }

// The trade state changes how the buttons look without any price moving, so it is added to the
// base class's values.
QVariantList ProductBalanceCell::lookBesidesPrices() const { return ProductRowBase::lookBesidesPrices() << QVariantList{m_tradeEnabled}; }
