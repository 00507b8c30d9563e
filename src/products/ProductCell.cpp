#include "products/ProductCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTBaseMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"

#include <QDebug>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

// The badge of a closed market: a fixed grey-blue in both themes.
const QColor kClosedBadge = QColor::fromRgbF(0.4745f, 0.5373f, 0.6627f, 1.0f);

QString countTitle(qint64 count) { return count >= 10 ? QStringLiteral("9+") : QString::number(count); }

// Marks and stars are drawn once per image, tint and theme colour, not once per quote.
QImage tinted(const QString& name, bool tint)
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

ProductCell::ProductCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("ProductCell");
    setGeometry(frame.toRect());
    setMouseTracking(true);
    m_bgColor = theme().White_MainBG();
    m_bidColor = m_askColor = theme().Dark_Title();
    m_favBusy.setBusyChanged([this](bool) { update(); });
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ReSingleHoldNum, [this](const Notification&) { changeHoldNum(); });
}

void ProductCell::bindData(const std::any& data)
{
    if (const auto* product = std::any_cast<std::shared_ptr<QuotationMO>>(&data)) bindData(*product);
}

void ProductCell::bindData(const std::shared_ptr<QuotationMO>& product)
{
    if (!product) return;
    updateData(product);
    hideAddBtn(true);
    checkShowBgColor();
    configHoldTolTip();
}

void ProductCell::updateData(const std::shared_ptr<QuotationMO>& product)
{
    if (!product) return;
    if (mo != product || m_quotes.code() != product->code)
        m_quotes.observe(this, product->code, [this](const auto& quote) { updateQuotations(quote); });
    mo = product;
    m_isTipCell = false;
    configHoldNum(LTPublicData::sharedData().holdNums.value(mo->code, 0));
    m_name = mo->name;
    m_fullName = mo->webName;
    updatePrice(mo->buy, mo->sell);
    changeFavorite(checkHasFavorite(mo->code));
    update();
}

void ProductCell::updateQuotations(const std::shared_ptr<QuotationMO>& quote)
{
    if (!m_showing || !quote || !mo || quote->code != mo->code) return;
    if (!quote->name.isEmpty()) mo->name = quote->name;
    mo->sell = quote->sell;
    mo->buy = quote->buy;
    mo->margin = quote->margin;
    mo->mp = quote->mp;
    updateData(mo);
}

void ProductCell::updatePrice(const QString& buy, const QString& sell)
{
    m_bid = sell;
    m_ask = buy;
    QColor color = NSString_LTABStr::priceTxtColorWithLastCloesPrice(mo ? mo->margin : QString(), QStringLiteral("0"));
    if (mo && LTPublicData::sharedData().isClosedWitCode(mo->code)) color = theme().Light_Title();
    m_bidColor = m_askColor = color;
    update();
}

void ProductCell::configHeaderData()
{
    m_isTipCell = true;
    m_quotes.stop();
    m_badgeShown = m_markShown = m_addShown = false;
    m_bidColor = m_askColor = theme().Medium_Title();
    m_bgColor = theme().White_MainBG();
    changeLanguage();
}

void ProductCell::changeLanguage()
{
    if (!m_isTipCell) return;
    m_name = lsk("LSK_3_39");
    m_bid = lsk("LSK_3_5");
    m_ask = lsk("LSK_3_4");
    update();
}

void ProductCell::setAlwaysShowAdd(bool always)
{
    m_alwaysShowAdd = always;
    if (always) hideAddBtn(false);
}

void ProductCell::hideAddBtn(bool hide)
{
    if (hide && m_alwaysShowAdd) return;
    m_addShown = !hide && !m_isTipCell;
    update();
}

void ProductCell::configHoldNum(qint64 count)
{
    m_holdNum = count;
    xsCheck();
}

void ProductCell::changeHoldNum()
{
    if (!mo || m_isTipCell) return;
    const qint64 count = LTPublicData::sharedData().holdNums.value(mo->code, 0);
    if (count != m_holdNum) configHoldNum(count);
}

void ProductCell::setMark(const QString& image, bool tint, const QString& tip)
{
    m_badgeShown = false;
    m_markShown = true;
    m_markImage = image;
    m_markPix = tinted(image, tint);
    m_tip = tip;
}

void ProductCell::xsCheck()
{
    if (!mo) return;
    auto& hub = LTPublicData::sharedData();
    const auto record = hub.codeMoWitCode(mo->code);
    if (!record) {
        configCanTrade(mo->tradeFlag);
    } else if (record->isClosed_fmt()) {
        setMark(QStringLiteral("LV_CanDeal00"), false, WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record->closeOpenTimeStr()}));
    } else if (mo->closeOnly_fmt()) {
        setMark(QStringLiteral("LV_Lock"), false, lsk("LSK_3_232"));
    } else if (m_holdNum > 0) {
        configHoldTolTip();
        m_markShown = false;
        m_badgeShown = true;
        m_badgeTitle = countTitle(m_holdNum);
    } else {
        setMark(QStringLiteral("LV_CanDeal1"), true, tradeTime());
    }
    update();
}

void ProductCell::configCanTrade(qint64 tradeFlag)
{
    if (mo && mo->closeOnly_fmt()) setMark(QStringLiteral("LV_Lock"), false, lsk("LSK_3_232"));
    else if (tradeFlag == 1) setMark(QStringLiteral("LV_CanDeal1"), true, QString());
    else setMark(QStringLiteral("LV_CanDeal00"), false, QString());
}

void ProductCell::configHoldTolTip()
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

QString ProductCell::tradeTime() const
{
    return WQLanguage::localizedStr(QStringLiteral("LSK_2_175"), {mo ? LTPublicData::sharedData().tradeTime(mo->code) : QString()});
}

bool ProductCell::checkHasFavorite(const QString& code) { return LTPublicData::sharedData().isFavoriteWithCode(code); }

void ProductCell::changeFavorite(bool favourite)
{
    m_favImage = favourite ? QStringLiteral("LV_Favorite1") : QStringLiteral("LV_Favorite");
    m_favPix = tinted(m_favImage, true);
}

bool ProductCell::isSelCode() const
{
    const auto& sel = LTPublicData::sharedData().selProductMO;
    return mo && sel && sel->code == mo->code;
}

void ProductCell::checkShowBgColor()
{
    m_bgColor = isSelCode() ? theme().Medium_BG2() : theme().White_MainBG();
    update();
}

void ProductCell::singleClickChangeProduct()
{
    LTPublicData::sharedData().selProductMO = mo;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, mo->code);
}

void ProductCell::holdNumAction()
{
    if (!mo) return;
    mo->holdNum_fmt = m_holdNum;
    qDebug().noquote() << QStringLiteral("post %1 - %2").arg(mo->code).arg(m_holdNum);
    singleClickChangeProduct();
    NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode, mo->code);
}

void ProductCell::addFavoriteAction()
{
    if (!mo) return;
    auto token = m_favBusy.begin();
    if (!token) return;
    auto& hub = LTPublicData::sharedData();
    const bool remove = hub.isFavoriteWithCode(mo->code);
    const auto ticket = m_favGuard.next(this);
    auto done = [token](const LTResponse&) mutable { token.finish(); };
    if (remove) hub.favoriteList_Remove(mo, ticket.wrap(done));
    else hub.favoriteList_Add(mo, ticket.wrap(done));
    NotificationCenter::defaultCenter().post(remove ? NFCK_RemoveFavorite : NFCK_AddFavorite);
}

void ProductCell::rightMouseDown(const QPointF& globalPos)
{
    if (!mo || m_isTipCell) return;
    mo->holdNum_fmt = m_holdNum;
    NotificationCenter::defaultCenter().post(NFCK_ShowMenu_PCell, globalPos, mo->objToDict());
}

void ProductCell::mousePressEvent(QMouseEvent* event)
{
    if (m_isTipCell) return;
    if (event->button() == Qt::RightButton) return rightMouseDown(event->globalPosition());
    if (event->button() != Qt::LeftButton) return;
    if (m_badgeShown && badgeRect().contains(event->position())) return holdNumAction();
    if (m_addShown && addBtnRect().contains(event->position())) return addFavoriteAction();
    auto& hub = LTPublicData::sharedData();
    if (hub.showProductIdx == 2) {
        hub.mouseLastClick = 102;
        qDebug("MouseLastClick_Products");
    } else if (hub.showProductIdx == 1) {
        hub.mouseLastClick = 118;
        qDebug("MouseLastClick_HoldProduct");
    } else {
        hub.mouseLastClick = 101;
        qDebug("MouseLastClick_Favourites");
    }
    if (!mo || isSelCode()) return;
    singleClickChangeProduct();
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

void ProductCell::enterEvent(QEnterEvent*)
{
    if (m_isTipCell) return;
    m_hover = true;
    hideAddBtn(false);
    m_bgColor = theme().Light_BG();
    update();
}

void ProductCell::leaveEvent(QEvent*)
{
    if (m_isTipCell) return;
    m_hover = false;
    hideAddBtn(true);
    checkShowBgColor();
}

bool ProductCell::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        if ((m_badgeShown || m_markShown) && !m_tip.isEmpty() && badgeRect().contains(help->pos())) QToolTip::showText(help->globalPos(), m_tip, this);
        else QToolTip::hideText();
        return true;
    }
    return LTBaseTableRow::event(e);
}

void ProductCell::drawRect(QPainter& p, const QRectF&)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_bgColor);
    const QFont font = NSFont_LT::lt_fontSize(12);
    const QColor nameColor = m_isTipCell ? theme().Medium_Title() : theme().Dark_Title();
    const double textY = 8;
    drawText(p, {27, textY, 66, 15}, m_name, font, nameColor, Qt::AlignLeft);
    drawText(p, {99, textY, 66, 15}, m_bid, font, m_bidColor, Qt::AlignHCenter);
    drawText(p, {171, textY, 70, 15}, m_ask, font, m_askColor, Qt::AlignHCenter);
    if (m_isTipCell) return;
    drawText(p, {27, 28, 206, 15}, m_fullName, NSFont_LT::lt_autoFont(14), theme().Medium_Title(), Qt::AlignLeft);
    if (m_badgeShown) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_badgeColor.isValid() ? m_badgeColor : theme().Blue_Title());
        p.drawRoundedRect(badgeRect(), 3, 3);
        drawText(p, badgeRect(), m_badgeTitle, NSFont_LT::lt_autoFont(10), theme().White_Title(), Qt::AlignHCenter);
    } else if (m_markShown && !m_markPix.isNull()) {
        p.drawImage(badgeRect(), m_markPix);
    }
    if (m_addShown && !m_favPix.isNull()) p.drawImage(addBtnRect().adjusted(5, 5, -5, -5), m_favPix);
    p.fillRect(QRectF(0, 47.5, 266, 0.5), theme().Line_BG());
}
