/*
 * Paints one row of the quick product list, or its header, and keeps it current. bindData leads to
 * updateData, which subscribes to the product's quotes; a matching quote is written into the
 * product and runs updateData again. The mark in the badge area is decided by configHoldNum and
 * xsCheck together: a positive order count shows a badge, otherwise a dot tells whether the
 * product can be traded. When the code record is not available yet, a delayed re-check tries
 * again. m_isTipCell marks a header row and switches off product handling.
 */
#include "quick/ProductCell_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "platform/Resources.h"
#include "quick/QPublicData.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <any>

namespace {

void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color)
{
    p.setFont(font);
    p.setPen(color);
    // The font is set on the painter first, because fontMetrics() measures with the current font.
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, p.fontMetrics().elidedText(text, Qt::ElideRight, int(r.width())));
}

// Columns are 62 wide with gaps of 3: 24 + 62 + 3 = 89 and 89 + 62 + 3 = 154. The last one takes
// what is left of a row 278 wide.
const QRectF kNameRect(24, 8, 62, 15);
const QRectF kBidRect(89, 8, 62, 15);
const QRectF kAskRect(154, 8, 278 - 154 - 3, 15);
const QRectF kFullNameRect(27, 28, 278 - 27 - 8, 15);
} // namespace

ProductCell_Q::ProductCell_Q(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("ProductCell_Q");
    setGeometry(frame.toRect());
    setMouseTracking(true);
    m_bgColor = theme().White_MainBG();
    m_priceColor = theme().Dark_Title();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ReSingleHoldNum_Q, [this](const Notification&) { changeHoldNum(); });
}

void ProductCell_Q::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for another stored type, so such data is ignored
    // instead of throwing.
    if (const auto* product = std::any_cast<std::shared_ptr<ProductMO>>(&data)) bindData(*product);
}

void ProductCell_Q::bindData(const std::shared_ptr<ProductMO>& product)
{
    if (!product) return;
    updateData(product);
    checkShowBgColor();
}

void ProductCell_Q::updateData(const std::shared_ptr<ProductMO>& product)
{
    if (!product) return;
    // Compares the objects, not the contracts. Updates from quotes pass the same object, so they
    // keep the running subscription.
    if (m_mo != product) {
        // A rebound row drops the re-check of its former product.
        stopRecheck();
        m_quotes.observe(this, product->contract, [this](const auto& quote) { updateQuotations(quote); });
    }
    m_mo = product;
    m_isTipCell = false;
    // Needs m_mo and m_isTipCell set above: with a count of 0 this reaches xsCheck, which returns
    // at once for a header row or a missing product.
    configHoldNum(QPublicData::sharedData().holdNums_Q.value(m_mo->contract, 0));
    m_name = m_mo->contract;
    m_fullName = m_mo->fullName.isEmpty() ? QStringLiteral("-") : m_mo->fullName;
    updatePricesell(m_mo->sell);
}

void ProductCell_Q::updatePricesell(const QString& sell)
{
    m_bid = sell;
    // Despite its name, m_ask holds the product's change text. The colour comes from comparing
    // margin with "0", and a closed product overrides it with the light title colour.
    m_ask = m_mo ? m_mo->change_fmt() : QString();
    m_priceColor = NSString_LTABStr::priceTxtColorWithLastCloesPrice(m_mo ? m_mo->margin : QString(), QStringLiteral("0"));
    if (m_mo && LTPublicData::sharedData().isClosedWitCode(m_mo->contract)) m_priceColor = theme().Light_Title();
    update();
}

void ProductCell_Q::updateQuotations(const std::shared_ptr<QuotationMO>& quote)
{
    // Drops quotes for a row that is not showing, for the header and for another contract, such as
    // a late one for the former product.
    if (!m_showing || !quote || !m_mo || m_isTipCell || quote->code != m_mo->contract) return;
    // The product object is shared, so its other holders see these values too.
    m_mo->sell = quote->sell;
    m_mo->margin = quote->margin;
    m_mo->mp = quote->mp;
    updateData(m_mo);
}

void ProductCell_Q::configHeaderData()
{
    m_isTipCell = true;
    // The quotes and the re-check are stopped so that neither writes product data over the header
    // titles.
    m_quotes.stop();
    stopRecheck();
    m_badgeShown = m_dotShown = false;
    m_name = lsk("LSK_3_39");
    m_bid = lsk("LSK_3_114");
    m_ask = lsk("LSK_2_2");
    m_fullName.clear();
    m_priceColor = theme().Medium_Title();
    m_bgColor = theme().White_MainBG();
    update();
}

ProductCell_Q::HeaderTitle ProductCell_Q::headerTitle(int column) const
{
    const QRectF line = column == 0 ? kNameRect : column == 1 ? kBidRect : kAskRect;
    const QString& text = column == 0 ? m_name : column == 1 ? m_bid : m_ask;
    const QRectF all(line.x(), 0, line.width(), height());
    HeaderTitle t;
    // Tries sizes 12 down to 9, and at each size one line before wrapping over the full row
    // height. A title 70 wide at size 12 does not fit 62, so it is wrapped if the lines fit the
    // height; otherwise size 11 is tried. A single word wider than the column fails the width test
    // when wrapped, too.
    for (int size = 12; size >= 9; --size) {
        t.font = NSFont_LT::lt_fontSize(size);
        const QFontMetricsF fm(t.font);
        t.shown = text;
        if (fm.horizontalAdvance(text) <= line.width()) {
            t.box = line;
            t.wrapped = false;
            return t;
        }
        const QRectF wrapped = fm.boundingRect(QRectF(0, 0, all.width(), 1000), Qt::TextWordWrap, text);
        if (wrapped.width() <= all.width() + 0.5 && wrapped.height() <= all.height()) {
            t.box = all;
            t.wrapped = true;
            return t;
        }
    }
    // Nothing fitted: the font is still the size 9 of the last pass, and the text is cut with an
    // ellipsis.
    t.box = line;
    t.wrapped = false;
    t.shown = QFontMetricsF(t.font).elidedText(text, Qt::ElideRight, line.width());
    return t;
}

QString ProductCell_Q::badgeTitle() const { return m_holdNum > 9 ? QStringLiteral("9+") : QString::number(m_holdNum); }

void ProductCell_Q::configHoldNum(qint64 count)
{
    // Stored before the branch because xsCheck reads it. The two methods hand over to each other
    // on opposite signs of the count, so they cannot loop.
    m_holdNum = count;
    if (count <= 0) return xsCheck();
    stopRecheck();
    m_dotShown = false;
    m_badgeShown = true;
    const auto record = LTPublicData::sharedData().codeMoWitCode(m_mo ? m_mo->contract : QString());
    // The tooltip needs the code record. Without one, the re-check returns here through xsCheck
    // while the count is positive.
    if (record) m_tip = record->isClosed_fmt() ? closedTip() : tradeTimeTip();
    else startRecheck();
    update();
}

// One pending re-check per row, however often quotes rebind it.
void ProductCell_Q::startRecheck()
{
    if (recheckPending()) return;
    // The delay is kept in milliseconds and passed in seconds.
    m_recheckId = Scheduler::shared().after(this, kRecheckMs / 1000.0, [this] { xsCheck(); });
}

void ProductCell_Q::stopRecheck() { Scheduler::shared().cancel(m_recheckId); }

void ProductCell_Q::changeHoldNum()
{
    if (!m_mo || m_isTipCell) return;
    const qint64 count = QPublicData::sharedData().holdNums_Q.value(m_mo->contract, 0);
    // The notification carries no contract that is looked at here, so the row compares its own
    // count and does nothing if it is unchanged.
    if (count != m_holdNum) configHoldNum(count);
}

QString ProductCell_Q::closedTip() const
{
    const auto record = LTPublicData::sharedData().codeMoWitCode(m_mo->contract);
    // A missing record gives an empty time in the text; m_mo must be set.
    return WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record ? record->closeOpenTimeStr() : QString()});
}

QString ProductCell_Q::tradeTimeTip() const
{
    return WQLanguage::localizedStr(QStringLiteral("LSK_2_175"), {LTPublicData::sharedData().tradeTime(m_mo->contract)});
}

void ProductCell_Q::setDot(const QString& image, bool tint)
{
    m_badgeShown = false;
    m_dotShown = true;
    m_dotImage = image;
    const QImage base = Resources::image(image, 2.0);
    // The tint is put into the image itself, so it keeps the theme's blue of this moment until the
    // next setDot.
    m_dotPix = tint ? NSImage_LT::lt_changeColor(base, theme().Blue_Title()) : base;
}

void ProductCell_Q::xsCheck()
{
    if (!m_mo || m_isTipCell) return;
    // A re-check that meets open orders leaves their badge; the badge has its own tooltip check.
    if (m_holdNum > 0) return configHoldNum(m_holdNum);
    const auto record = LTPublicData::sharedData().codeMoWitCode(m_mo->contract);
    if (record) {
        stopRecheck();
        // With a record the answer is final for now: the re-check is cancelled, and dot and
        // tooltip are set together.
        if (record->isClosed_fmt()) {
            setDot(QStringLiteral("LV_CanDeal00"), false);
            m_tip = closedTip();
        } else {
            setDot(QStringLiteral("LV_CanDeal1"), true);
            m_tip = tradeTimeTip();
        }
    } else {
        // Until the record arrives, the product's own closed state picks a provisional dot.
        configCanTrade(m_mo->isClosed_fmt() ? 0 : 1);
        startRecheck();
    }
    update();
}

void ProductCell_Q::configCanTrade(qint64 canTrade)
{
    // Any value other than 1 shows the closed dot.
    if (canTrade == 1) setDot(QStringLiteral("LV_CanDeal1"), true);
    else setDot(QStringLiteral("LV_CanDeal00"), false);
}

bool ProductCell_Q::isSelCode() const
{
    const auto& sel = QPublicData::sharedData().selProductMO_Q;
    // Compares contracts, so another object for the same product still counts as selected.
    return m_mo && sel && sel->contract == m_mo->contract;
}

void ProductCell_Q::checkShowBgColor()
{
    if (m_isTipCell) return;
    m_bgColor = isSelCode() ? theme().Medium_BG2() : theme().White_MainBG();
    update();
}

void ProductCell_Q::selectProduct()
{
    // Set before the post, since observers read the selection from the shared data.
    QPublicData::sharedData().selProductMO_Q = m_mo;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO_Q, QVariant::fromValue(m_mo));
}

void ProductCell_Q::holdNumAction()
{
    if (!m_mo) return;
    TrackManager::track(QStringLiteral("18_1_1"));
    // The row's count is copied into the product first, so that whoever receives it reads the
    // number the badge shows.
    m_mo->holdNum_fmt = m_holdNum;
    selectProduct();
    NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode_Q, QVariant::fromValue(m_mo));
}

void ProductCell_Q::mousePressEvent(QMouseEvent* event)
{
    if (m_isTipCell || !m_mo) return;
    if (event->button() == Qt::RightButton) {
        TrackManager::track(QStringLiteral("18_1_2"));
        // The product menu takes its count from holdNum_fmt, so it must be current before the menu
        // is asked for.
        m_mo->holdNum_fmt = m_holdNum;
        NotificationCenter::defaultCenter().post(NFCK_ShowMenu_PCell_Q, event->globalPosition(), m_mo->objToDict());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // The badge is tested before the plain click, because it also opens the order list and posts
    // the selection even if the row is already selected.
    if (m_badgeShown && badgeRect().contains(event->position())) return holdNumAction();
    LTPublicData::sharedData().mouseLastClick = 115;
    // A click on the selected row posts nothing, which spares the observers a needless reload.
    if (!isSelCode()) selectProduct();
}

void ProductCell_Q::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_bgColor = theme().Light_BG();
    update();
}

// The colour is worked out anew instead of restored, since the selection may have changed while
// the pointer was over the row.
void ProductCell_Q::leaveEvent(QEvent*) { checkShowBgColor(); }

bool ProductCell_Q::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        // The tooltip belongs to the badge area alone; anywhere else in the row an open one is
        // hidden. The event counts as handled in both cases.
        if ((m_badgeShown || m_dotShown) && !m_tip.isEmpty() && badgeRect().contains(help->pos())) QToolTip::showText(help->globalPos(), m_tip, this);
        else QToolTip::hideText();
        return true;
    }
    return LTBaseTableRow::event(e);
}

void ProductCell_Q::drawRect(QPainter& p, const QRectF&)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_bgColor);
    const QFont font = NSFont_LT::lt_fontSize(12);
    if (m_isTipCell) {
        for (int column = 0; column < 3; ++column) {
            // The fit is computed at paint time, so it follows the current language and row
            // height.
            const HeaderTitle t = headerTitle(column);
            p.setFont(t.font);
            p.setPen(column == 0 ? theme().Medium_Title() : m_priceColor);
            p.drawText(t.box, Qt::AlignLeft | Qt::AlignVCenter | (t.wrapped ? Qt::TextWordWrap : Qt::TextSingleLine), t.shown);
        }
        return;
    }
    drawText(p, kNameRect, m_name, font, theme().Dark_Title());
    drawText(p, kBidRect, m_bid, font, m_priceColor);
    drawText(p, kAskRect, m_ask, font, m_priceColor);
    drawText(p, kFullNameRect, m_fullName, NSFont_LT::lt_autoFont(14), theme().Medium_Title());
    // The badge wins over the dot, and a dot image that failed to load draws nothing.
    if (m_badgeShown) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme().Blue_Title());
        p.drawRoundedRect(badgeRect(), 3, 3);
        p.setFont(NSFont_LT::lt_fontSize(8));
        p.setPen(theme().White_Title());
        p.drawText(badgeRect(), Qt::AlignCenter, badgeTitle());
    } else if (m_dotShown && !m_dotPix.isNull()) {
        p.drawImage(badgeRect(), m_dotPix);
    }
    // A half-point line along the bottom of a row 48 high; the header returns before it.
    p.fillRect(QRectF(0, 47.5, width(), 0.5), theme().Line_BG());
}
