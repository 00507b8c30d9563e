#include "products/ProductBalanceCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTBaseMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "products/AllProductWinView.h"
#include "shell/WindowCenter.h"

#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

const QColor kClosedBadge = QColor::fromRgbF(0.4745f, 0.5373f, 0.6627f, 1.0f);

QString countTitle(qint64 count) { return count >= 10 ? QStringLiteral("9+") : QString::number(count); }

// Marks are drawn once per image, tint and theme colour.
QImage stateImage(const QString& name, bool tint)
{
    static QHash<QString, QImage> cache;
    const QColor color = theme().Blue_Title();
    const QString key = name + (tint ? u'#' + QString::number(color.rgba(), 16) : QString());
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    const QImage image = Resources::image(name, 2.0);
    return *cache.insert(key, tint ? NSImage_LT::lt_changeColor(image, color) : image);
}

void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color, int align)
{
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, align | Qt::AlignVCenter | Qt::TextSingleLine, p.fontMetrics().elidedText(text, Qt::ElideRight, int(r.width())));
}
} // namespace

ProductBalanceCell::ProductBalanceCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("ProductBalanceCell");
    setGeometry(frame.toRect());
    setMouseTracking(true);
    m_bgColor = theme().White_MainBG();
    m_bidColor = theme().Dark_Title();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ReSingleHoldNum, [this](const Notification&) { changeHoldNum(); });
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

void ProductBalanceCell::updateData(const std::shared_ptr<QuotationMO>& product)
{
    if (!product) return;
    if (mo != product || m_quotes.code() != product->code) {
        // A reused row starts as a new one: its trade buttons are enabled until the state disables them.
        if (mo != product) m_tradeEnabled = true;
        m_quotes.observe(this, product->code, [this](const auto& quote) { updateQuotations(quote); });
    }
    mo = product;
    m_isTipCell = false;
    configHoldNum(LTPublicData::sharedData().holdNums.value(mo->code, 0));
    m_name = mo->name;
    m_fullName = mo->webName;
    updatePrice(mo->buy, mo->sell);
    update();
}

void ProductBalanceCell::updateQuotations(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !mo || quote->code != mo->code) return;
    if (!quote->name.isEmpty()) mo->name = quote->name;
    mo->sell = quote->sell;
    mo->buy = quote->buy;
    mo->margin = quote->margin;
    mo->mp = quote->mp;
    updateData(mo);
}

void ProductBalanceCell::updatePrice(const QString& buy, const QString& sell)
{
    m_bid = sell;
    m_ask = buy;
    QColor color = NSString_LTABStr::priceTxtColorWithLastCloesPrice(mo ? mo->margin : QString(), QStringLiteral("0"));
    if (mo && LTPublicData::sharedData().isClosedWitCode(mo->code)) color = theme().Light_Title();
    m_bidColor = color;
    update();
}

void ProductBalanceCell::configHeaderData()
{
    m_isTipCell = true;
    m_quotes.stop();
    m_badgeShown = m_markShown = false;
    m_bidColor = theme().Medium_Title();
    m_bgColor = theme().White_MainBG();
    changeLanguage();
}

void ProductBalanceCell::changeLanguage()
{
    if (!m_isTipCell) return;
    m_name = lsk("LSK_3_39");
    m_bid = lsk("LSK_3_5");
    m_ask = lsk("LSK_3_4");
    update();
}

void ProductBalanceCell::configHoldNum(qint64 count)
{
    m_holdNum = count;
    if (count <= 0) {
        xsCheck();
    } else {
        // The trade buttons keep the state they have, whatever the market's.
        configHoldTolTip();
        m_markShown = false;
        m_badgeShown = true;
        m_badgeTitle = countTitle(count);
    }
    update();
}

void ProductBalanceCell::changeHoldNum()
{
    if (!mo || m_isTipCell) return;
    const qint64 count = LTPublicData::sharedData().holdNums.value(mo->code, 0);
    if (count != m_holdNum) configHoldNum(count);
}

void ProductBalanceCell::setMark(const QString& image, bool tint, const QString& tip)
{
    m_badgeShown = false;
    m_markShown = true;
    m_markImage = image;
    m_markPix = stateImage(image, tint);
    m_tip = tip;
}

void ProductBalanceCell::xsCheck()
{
    if (!mo) return;
    const auto record = LTPublicData::sharedData().codeMoWitCode(mo->code);
    if (record && record->isClosed_fmt()) {
        setMark(QStringLiteral("LV_CanDeal00"), false, WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record->closeOpenTimeStr()}));
        setTradeEnabled(false);
    } else {
        configCanTrade(mo->tradeFlag);
    }
    update();
}

void ProductBalanceCell::configCanTrade(qint64 tradeFlag)
{
    setTradeEnabled(true);
    if (mo && mo->closeOnly_fmt()) {
        setMark(QStringLiteral("LV_Lock"), false, lsk("LSK_3_232"));
        setTradeEnabled(false);
    } else if (tradeFlag == 1) {
        setMark(QStringLiteral("LV_CanDeal1"), true, QString());
    } else {
        setMark(QStringLiteral("LV_CanDeal00"), false, QString());
        setTradeEnabled(false);
    }
}

void ProductBalanceCell::configHoldTolTip()
{
    if (!mo) return;
    const auto record = LTPublicData::sharedData().codeMoWitCode(mo->code);
    if (!record) return;
    if (record->isClosed_fmt()) {
        m_badgeColor = kClosedBadge;
        if (m_badgeShown) m_tip = WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record->closeOpenTimeStr()});
    } else {
        m_badgeColor = theme().Blue_Title();
        if (m_badgeShown) m_tip = tradeTime();
    }
}

QString ProductBalanceCell::tradeTime() const
{
    return WQLanguage::localizedStr(QStringLiteral("LSK_2_175"), {mo ? LTPublicData::sharedData().tradeTime(mo->code) : QString()});
}

bool ProductBalanceCell::isSelCode() const
{
    const auto& sel = LTPublicData::sharedData().selProductMO;
    return mo && sel && sel->code == mo->code;
}

void ProductBalanceCell::checkShowBgColor()
{
    m_bgColor = isSelCode() ? theme().Medium_BG2() : theme().White_MainBG();
    update();
}

void ProductBalanceCell::singleClickChangeProduct()
{
    LTPublicData::sharedData().selProductMO = mo;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, mo->code);
}

void ProductBalanceCell::holdNumAction()
{
    if (!mo) return;
    mo->holdNum_fmt = m_holdNum;
    singleClickChangeProduct();
    NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode, mo->code);
}

void ProductBalanceCell::pushNewOrderWin(bool buy)
{
    if (!mo || m_isTipCell || !m_tradeEnabled) return;
    TrackManager::track(buy ? QStringLiteral("8_13_3") : QStringLiteral("8_13_4"));
    // A market order of the row's product, on the side of the pressed button.
    WindowCenter::showSchemeCreateOrderWindow(mo->code, false, m_isCredit, QString(), !buy);
    AllProductWinView::shutWindow();
}

void ProductBalanceCell::mousePressEvent(QMouseEvent* event)
{
    if (m_isTipCell) return;
    if (event->button() == Qt::RightButton) {
        if (!mo) return;
        mo->holdNum_fmt = m_holdNum;
        NotificationCenter::defaultCenter().post(NFCK_ShowMenu_PCell, event->globalPosition(), mo->objToDict());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const QPointF pos = event->position();
    if (askBtnRect().contains(pos)) return pushNewOrderWin(false);
    if (bidBtnRect().contains(pos)) return pushNewOrderWin(true);
    if (m_badgeShown && badgeRect().contains(pos)) return holdNumAction();
    auto& hub = LTPublicData::sharedData();
    hub.mouseLastClick = hub.showProductIdx == 2 ? 102 : hub.showProductIdx == 1 ? 118 : 101;
    if (!mo || isSelCode()) return;
    singleClickChangeProduct();
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

void ProductBalanceCell::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_bgColor = theme().Light_BG();
    update();
}

void ProductBalanceCell::leaveEvent(QEvent*)
{
    if (m_isTipCell) return;
    checkShowBgColor();
}

bool ProductBalanceCell::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        if ((m_badgeShown || m_markShown) && !m_tip.isEmpty() && badgeRect().contains(help->pos())) QToolTip::showText(help->globalPos(), m_tip, this);
        else QToolTip::hideText();
        return true;
    }
    return LTBaseTableRow::event(e);
}

void ProductBalanceCell::drawRect(QPainter& p, const QRectF&)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_bgColor);
    const double contentRight = width() - 36.0 - 12.0;
    const QFont font = NSFont_LT::lt_fontSize(12);
    const QColor nameColor = m_isTipCell ? theme().Medium_Title() : theme().Dark_Title();
    drawText(p, {42, 8, 68, 15}, m_name, font, nameColor, Qt::AlignLeft);
    drawText(p, {117, 8, 69, 15}, m_bid, font, m_bidColor, Qt::AlignLeft);
    drawText(p, {192, 8, 69, 15}, m_ask, font, m_bidColor, Qt::AlignLeft);
    if (m_isTipCell) return;
    drawText(p, {42, 28, contentRight - 50, 15}, m_fullName, NSFont_LT::lt_autoFont(14), theme().Medium_Title(), Qt::AlignLeft);
    if (m_badgeShown) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_badgeColor.isValid() ? m_badgeColor : theme().Blue_Title());
        p.drawRoundedRect(badgeRect(), 3, 3);
        drawText(p, badgeRect(), m_badgeTitle, NSFont_LT::lt_autoFont(10), theme().White_Title(), Qt::AlignHCenter);
    } else if (m_markShown && !m_markPix.isNull()) {
        p.drawImage(badgeRect(), m_markPix);
    }
    p.fillRect(QRectF(18, 47.5, contentRight, 0.5), theme().Line_BG());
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
