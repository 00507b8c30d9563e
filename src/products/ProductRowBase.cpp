#include "products/ProductRowBase.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTBaseMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"

#include <QDebug>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The badge of a closed market: a fixed grey-blue in both themes.
const QColor kClosedBadge = QColor::fromRgbF(0.4745f, 0.5373f, 0.6627f, 1.0f);

QString countTitle(qint64 count) { return count >= 10 ? QStringLiteral("9+") : QString::number(count); }

QString closedTip(const ProductCodeMO& record) { return WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record.closeOpenTimeStr()}); }
} // namespace

ProductRowBase::ProductRowBase(const QString& rowIdentifier, const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = rowIdentifier;
    setGeometry(frame.toRect());
    setMouseTracking(true);
    m_bgColor = theme().White_MainBG();
    m_bidColor = m_askColor = theme().Dark_Title();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ReSingleHoldNum, [this](const Notification&) { changeHoldNum(); });
}

// Marks and stars are drawn once per image, tint and theme colour, not once per quote.
QImage ProductRowBase::stateImage(const QString& name, bool tint)
{
    static QHash<QString, QImage> cache;
    const QColor color = theme().Blue_Title();
    const QString key = name + (tint ? u'#' + QString::number(color.rgba(), 16) : QString());
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    const QImage image = Resources::image(name, 2.0);
    return *cache.insert(key, tint ? NSImage_LT::lt_changeColor(image, color) : image);
}

void ProductRowBase::drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color, int align) const
{
    // Glyphs may stand a little out of their place.
    if (!m_painted.isNull() && !m_painted.intersects(r.adjusted(-4, -4, 4, 4))) return;
    p.setFont(font);
    p.setPen(color);
    TextPlace* place = nullptr;
    for (const auto& t : m_texts)
        if (t->rect == r) place = t.get();
    if (!place) {
        // A row draws a handful of places; a resize moves them all, and the old ones go.
        if (m_texts.size() >= kTextPlaces) m_texts.clear();
        m_texts.push_back(std::make_unique<TextPlace>());
        place = m_texts.back().get();
        place->rect = r;
    }
    place->line.fit(p, text, int(r.width()));
    place->line.draw(p, r, align | Qt::AlignVCenter | Qt::TextSingleLine);
}

void ProductRowBase::updateData(const std::shared_ptr<QuotationMO>& product)
{
    if (!product) return;
    const bool newProduct = mo != product;
    if (newProduct || m_quotes.code() != product->code)
        m_quotes.observe(this, product->code, [this](const auto& quote) { updateQuotations(quote); });
    mo = product;
    m_isTipCell = false;
    willShowProduct(newProduct);
    configHoldNum(LTPublicData::sharedData().holdNums.value(mo->code, 0));
    m_name = mo->name;
    m_fullName = mo->webName;
    updatePrice(mo->buy, mo->sell);
    dirty();
}

void ProductRowBase::updateQuotations(const std::shared_ptr<QuotationMO>& quote)
{
    if (!takesQuotes() || !quote || !mo || quote->code != mo->code) return;
    if (!quote->name.isEmpty()) mo->name = quote->name;
    mo->sell = quote->sell;
    mo->buy = quote->buy;
    mo->margin = quote->margin;
    mo->mp = quote->mp;
    const QVariantList look = lookBesidesPrices();
    const QString bid = m_bid, ask = m_ask;
    const QColor bidColor = m_bidColor, askColor = m_askColor;
    m_applyingQuote = true;
    m_dirtied = false;
    updateData(mo);
    m_applyingQuote = false;
    if (!m_dirtied) return;
    if (lookBesidesPrices() != look) return update();
    // Only the prices moved: the rest of the row stays as it was painted. The margin takes in
    // glyphs that stand out of their places.
    if (m_bid != bid || m_ask != ask || m_bidColor != bidColor || m_askColor != askColor)
        update(priceRect().toAlignedRect().adjusted(-4, -4, 4, 4));
}

QVariantList ProductRowBase::lookBesidesPrices() const
{
    return {m_isTipCell, m_holdNum, m_name, m_fullName, m_bgColor, m_badgeColor, m_badgeShown, m_markShown,
            m_badgeTitle, m_markImage, m_markPix.cacheKey()};
}

void ProductRowBase::dirty()
{
    if (m_applyingQuote) m_dirtied = true;
    else update();
}

void ProductRowBase::updatePrice(const QString& buy, const QString& sell)
{
    m_bid = sell;
    m_ask = buy;
    QColor color = NSString_LTABStr::priceTxtColorWithLastCloesPrice(mo ? mo->margin : QString(), QStringLiteral("0"));
    if (mo && LTPublicData::sharedData().isClosedWitCode(mo->code)) color = theme().Light_Title();
    m_bidColor = m_askColor = color;
    dirty();
}

void ProductRowBase::configHeaderData()
{
    m_isTipCell = true;
    m_quotes.stop();
    m_badgeShown = m_markShown = false;
    m_bidColor = m_askColor = theme().Medium_Title();
    m_bgColor = theme().White_MainBG();
    changeLanguage();
}

void ProductRowBase::changeLanguage()
{
    if (!m_isTipCell) return;
    m_name = lsk("LSK_3_39");
    m_bid = lsk("LSK_3_5");
    m_ask = lsk("LSK_3_4");
    dirty();
}

void ProductRowBase::changeHoldNum()
{
    if (!mo || m_isTipCell) return;
    const qint64 count = LTPublicData::sharedData().holdNums.value(mo->code, 0);
    if (count != m_holdNum) configHoldNum(count);
}

void ProductRowBase::setMark(const QString& image, bool tint, const QString& tip)
{
    m_badgeShown = false;
    m_markShown = true;
    m_markImage = image;
    m_markPix = stateImage(image, tint);
    m_tip = tip;
    m_tipIsTradeTime = false;
}

void ProductRowBase::tipTradeTime()
{
    m_tip.clear();
    m_tipIsTradeTime = true;
}

void ProductRowBase::markClosed(const ProductCodeMO& record) { setMark(QStringLiteral("LV_CanDeal00"), false, closedTip(record)); }

void ProductRowBase::markCloseOnly() { setMark(QStringLiteral("LV_Lock"), false, lsk("LSK_3_232")); }

bool ProductRowBase::markCanTrade(qint64 tradeFlag)
{
    if (mo && mo->closeOnly_fmt()) {
        markCloseOnly();
        return false;
    }
    if (tradeFlag == 1) {
        setMark(QStringLiteral("LV_CanDeal1"), true, QString());
        return true;
    }
    setMark(QStringLiteral("LV_CanDeal00"), false, QString());
    return false;
}

void ProductRowBase::showHoldBadge(qint64 count)
{
    configHoldTolTip();
    m_markShown = false;
    m_badgeShown = true;
    m_badgeTitle = countTitle(count);
}

void ProductRowBase::configHoldTolTip()
{
    if (!mo) return;
    const auto record = LTPublicData::sharedData().codeMoWitCode(mo->code);
    if (!record) return;
    if (record->isClosed_fmt()) {
        m_badgeColor = kClosedBadge;
        if (m_badgeShown) {
            m_tip = closedTip(*record);
            m_tipIsTradeTime = false;
        }
    } else {
        m_badgeColor = theme().Blue_Title();
        if (m_badgeShown) tipTradeTime();
    }
}

QString ProductRowBase::tradeTime() const
{
    return WQLanguage::localizedStr(QStringLiteral("LSK_2_175"), {mo ? LTPublicData::sharedData().tradeTime(mo->code) : QString()});
}

bool ProductRowBase::isSelCode() const
{
    const auto& sel = LTPublicData::sharedData().selProductMO;
    return mo && sel && sel->code == mo->code;
}

void ProductRowBase::checkShowBgColor()
{
    m_bgColor = isSelCode() ? theme().Medium_BG2() : theme().White_MainBG();
    dirty();
}

void ProductRowBase::singleClickChangeProduct()
{
    LTPublicData::sharedData().selProductMO = mo;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QVariant::fromValue(mo));
}

void ProductRowBase::holdNumAction()
{
    if (!mo) return;
    mo->holdNum_fmt = m_holdNum;
    singleClickChangeProduct();
    NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode, mo->code);
}

void ProductRowBase::noteListClicked(bool logIt)
{
    auto& hub = LTPublicData::sharedData();
    const char* name = "MouseLastClick_Favourites";
    hub.mouseLastClick = 101;
    if (hub.showProductIdx == 2) {
        hub.mouseLastClick = 102;
        name = "MouseLastClick_Products";
    } else if (hub.showProductIdx == 1) {
        hub.mouseLastClick = 118;
        name = "MouseLastClick_HoldProduct";
    }
    if (logIt) qDebug("%s", name);
}

void ProductRowBase::chooseClickedProduct()
{
    if (!mo || isSelCode()) return;
    singleClickChangeProduct();
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

void ProductRowBase::rightMouseDown(const QPointF& globalPos)
{
    if (!mo || m_isTipCell) return;
    mo->holdNum_fmt = m_holdNum;
    NotificationCenter::defaultCenter().post(NFCK_ShowMenu_PCell, globalPos, mo->objToDict());
}

bool ProductRowBase::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = (m_badgeShown || m_markShown) && stateRect().contains(help->pos()) ? stateTip() : QString();
        if (!tip.isEmpty()) QToolTip::showText(help->globalPos(), tip, this);
        else QToolTip::hideText();
        return true;
    }
    return LTBaseTableRow::event(e);
}

QColor ProductRowBase::nameColor() const { return m_isTipCell ? theme().Medium_Title() : theme().Dark_Title(); }

void ProductRowBase::drawState(QPainter& p) const
{
    const QRectF r = stateRect();
    if (m_badgeShown) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_badgeColor.isValid() ? m_badgeColor : theme().Blue_Title());
        p.drawRoundedRect(r, 3, 3);
        drawText(p, r, m_badgeTitle, NSFont_LT::lt_autoFont(10), theme().White_Title(), Qt::AlignHCenter);
    } else if (m_markShown && !m_markPix.isNull()) {
        p.drawImage(r, m_markPix);
    }
}
