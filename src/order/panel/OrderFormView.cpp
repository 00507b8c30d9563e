/*
 * Holds what the order forms share: the chosen code, the product record, the direction, and the
 * widgets that show them. A chosen code is stored in m_selCode before configCode or a fetch runs,
 * because records, replies and quotes are checked against it. Records come from the product cache
 * or the server and pass adoptPmo; quotes pass takeQuote, which writes their prices into the held
 * record. The create methods have to run first, since the show methods use the buttons and labels
 * without testing them.
 */
#include "order/panel/OrderFormView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "order/panel/OrderPaymentBox.h"

#include <QPointer>
#include "order/panel/PanelQuote.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

OrderFormView::OrderFormView(const QRectF& frame, QWidget* parent, const QString& name, double lot)
    : LTBaseView(frame, parent), m_lot(lot)
{
    setObjectName(name);
}

// This body runs before QWidget deletes the children, so the edits can still be reached here.
OrderFormView::~OrderFormView()
{
    // Closing must not end an edit: a focus-out while the children go would call back into a
    // form whose labels are already gone and store the half-typed value.
    for (auto* edit : findChildren<QLineEdit*>()) edit->blockSignals(true);
}

QString OrderFormView::money2(const Decimal& d) { return d.isNaN() ? QStringLiteral("0.00") : NSString_LTABStr::fmtStr_round_s2(d.toString()); }

// Rounding to four places first absorbs tiny shortfalls: 1.23996 becomes 1.2400 and shows as 1.24,
// where cutting it directly would give 1.23.
QString OrderFormView::floor2(const Decimal& d)
{
    if (d.isNaN()) return QStringLiteral("0.00");
    // "%.4f" first, as the line is written, then cut down to two decimals.
    return NSString_LTABStr::fmtStr_floor_s2(d.rounded(4, Decimal::RoundingMode::Plain).toString());
}

void OrderFormView::logout()
{
    pv_payment->configPayment();
    // A product's terms are the user's own (a level change gives it another leverage and other lot
    // limits): the next user's come with the next fetch, and nothing is sent on these meanwhile.
    if (m_pmo) {
        // A fresh record is made instead of emptying the old one, which may be the very object the
        // product cache holds. Code and name stay, so the form still knows which product to ask
        // for.
        auto bare = std::make_shared<ProductInfoMO>();
        bare->code = m_pmo->code;
        bare->name = m_pmo->name;
        m_pmo = bare;
    }
    m_curSpecs = nullptr;
    // An unticked publish box was the last user's choice: the next login's form ticks it again by
    // the publish rule, whichever screen fetches that login's first record of the product.
    if (pubView) pubView->setIsCanleSelect(false);
    // The side and the stops were the last user's: the form starts on the sell side with both stops
    // off, as it opens.
    m_stops->reset(false);
    forgetEntries();
    buyAction(false);
    startLots();
    // Comes after the side is set back, because the button is painted in the direction's colour.
    enableSureBtn(false);
}

// ---------------------------------------------------------------- construction

void OrderFormView::pressSide(bool buy)
{
    buyAction(buy);
    // The trader's own choice brings the form into view; the side the form starts on or is set back
    // to (when it is built, at logout) leaves the right column where it stands.
    NotificationCenter::defaultCenter().post(NFCK_RV_ScrollToEnd);
}

// Sell takes the left 108 px of the 216 px strip and buy the right. Clicks go through pressSide
// instead of straight to buyAction, which keeps the scrolling to the trader's own presses.
QWidget* OrderFormView::createSides(int height, bool isLimit, bool rounded, bool named)
{
    auto* strip = new QWidget(this);
    strip->setGeometry(12, 48, 216, height);
    if (rounded) NSView_SaveImg::lt_layerRadius(strip, 3);
    pv_sell = new BuyBtn(QRectF(0, 0, 108, height), strip);
    if (named) pv_sell->setObjectName(QStringLiteral("pv_sell"));
    if (isLimit) pv_sell->setIsLimit(true);
    pv_sell->buyBtnBlock = [this] { pressSide(false); };
    pv_buy = new BuyBtn(QRectF(108, 0, 108, height), strip);
    if (named) pv_buy->setObjectName(QStringLiteral("pv_buy"));
    if (isLimit) pv_buy->setIsLimit(true);
    pv_buy->buyBtnBlock = [this] { pressSide(true); };
    return strip;
}

LTPushButton* OrderFormView::createSureBtn(QWidget* parent, int y)
{
    sureBtn = new LTPushButton(parent);
    sureBtn->setObjectName(QStringLiteral("sureBtn"));
    sureBtn->setBordered(false);
    sureBtn->setImagePosition(LTPushButton::NoImage);
    sureBtn->setFont(NSFont_LT::lt_autoBoldFontSize(18));
    sureBtn->setGeometry(12, y, 216, 30);
    sureBtn->setCursor(Qt::PointingHandCursor);
    sureBtn->setAction([this](QWidget*) { sureAction(); });
    return sureBtn;
}

LTPushButton* OrderFormView::textLabel(QWidget* parent, const QRectF& r, const QFont& font, int align)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setAlignment(align);
    b->setFont(font);
    b->setGeometry(r.toRect());
    // A disabled button takes no press, so it can serve as plain text.
    b->setEnabled(false);
    return b;
}

void OrderFormView::createFeeLines(QWidget* parent)
{
    m_totalLab = textLabel(parent, QRectF(12, 12, 216, 15), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    m_feeLab = textLabel(parent, QRectF(12, 31, 216, 15), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    // Lies over the last 60 px of the fee row, from 168 to 228, and showFees hides it when there
    // is no full fee to strike out.
    m_feeLab0 = textLabel(parent, QRectF(168, 31, 60, 15), NSFont_LT::lt_autoFont(14), kTextAlignRight);
}

void OrderFormView::observeProductChanges()
{
    auto changeProduct = [this](const Notification& n) {
        // The first loading of the products and a later change of product are handled alike; an
        // object that yields no quote is ignored.
        if (const auto q = PanelQuote::fromObject(n.object)) nfc_changeProductMO(q);
    };
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeProductMO, changeProduct);
    nc.addObserver(this, NFCK_FirstLoadingProducts, changeProduct);
}

void OrderFormView::watchQuotes(const QString& code)
{
    m_quotes.observe(this, code, [this](const auto& q) { quoteArrived(q); });
}

void OrderFormView::followChosenCode()
{
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ChangeOrder_SelCode, [this](const Notification& n) {
        const QString code = n.object.toString();
        // takeChosenCode stores the code before it posts this same notification, so its own post
        // ends here and the form is not configured twice.
        if (code.isEmpty() || code == m_selCode) return;
        m_selCode = code;
        configCode(LTPublicData::sharedData().productCanDealWithCode(code));
    });
}

void OrderFormView::takeChosenCode()
{
    // An empty code field falls back to the product already held, so clearing the field does not
    // lose the product. With neither, nothing changes and nothing is posted.
    const QString code = codeView->code().isEmpty() && m_pmo ? m_pmo->code : codeView->code();
    if (code.isEmpty()) return;
    m_selCode = code;
    if (const auto q = LTPublicData::sharedData().productFromCode(code)) codeView->setName(q->name);
    configCode(LTPublicData::sharedData().productCanDealWithCode(code));
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, code);
}

void OrderFormView::changeProduct_first(bool setCodeFirst)
{
    const auto& sel = LTPublicData::sharedData().selProductMO;
    m_selCode = sel ? sel->code : QString();
    if (sel) codeView->setName(sel->name);
    if (setCodeFirst) codeView->setCode(m_selCode);
    // With no product selected the code becomes empty and the form is configured as dealable.
    configCode(sel ? sel->canDeal() : true);
}

// ---------------------------------------------------------------- product and quotes

void OrderFormView::reqProductInfoMO()
{
    if (m_selCode.isEmpty()) return;
    const auto cached = LTPublicData::sharedData().pmoCache.value(m_selCode);
    if (cached) {
        // The record is updated in place, so everyone who shares this cached object sees the newer
        // prices.
        OrderFormParts::takeLatestQuote(*cached);
        setPmo(cached);
    }
    else reqProductListWithCode();
}

void OrderFormView::reqProductListWithCode()
{
    if (m_selCode.isEmpty()) return;
    // The code is copied because m_selCode may change before the reply comes. The reply is cached
    // under the code that was asked for, but reaches the form only if that code is still chosen.
    const QString asked = m_selCode;
    const auto ticket = m_productGuard.next(this);
    RequestCenter::reqProductListWithCode(asked, ticket.wrap([this, asked](const LTResponse& r) {
        if (!r.success()) return;
        const auto list = ProductInfoMO::objsWithList(r.resArr());
        if (list.isEmpty() || list.first()->code != asked) return;
        LTPublicData::sharedData().pmoCache.insert(asked, list.first());
        if (asked == m_selCode) setPmo(list.first());
    }));
}

bool OrderFormView::adoptPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo || pmo->code != m_selCode) return false;
    // Compared before m_pmo is replaced. A new product drops the trader's unticking of the publish
    // box, while a refreshed record of the same product keeps it.
    if (pubView && (!m_pmo || m_pmo->code != pmo->code)) pubView->setIsCanleSelect(false);
    m_pmo = pmo;
    return true;
}

bool OrderFormView::takeQuote(const std::shared_ptr<QuotationMO>& quote, bool bySelCode)
{
    if (!quote || !m_pmo) return false;
    // With bySelCode both the quote and the held record must match the chosen code, which shuts
    // out quotes in the time between choosing a product and receiving its record. Without it the
    // quote has to match the record alone. A false result means no price was changed.
    if (bySelCode ? (quote->code != m_selCode || m_pmo->code != m_selCode) : quote->code != m_pmo->code) return false;
    m_pmo->sell = quote->sell;
    m_pmo->buy = quote->buy;
    return true;
}

void OrderFormView::showPrices()
{
    pv_sell->setContentText(m_pmo ? m_pmo->sell : QString());
    pv_buy->setContentText(m_pmo ? m_pmo->buy : QString());
}

// The total and fee lines read this state back from pv_sell, and the confirm button takes its
// colour from m_canDeal, so all of them are set together. The confirm button itself is repainted
// at the next enableSureBtn.
void OrderFormView::markDealable(bool canDeal)
{
    m_canDeal = canDeal;
    codeView->setCode(m_selCode);
    pv_sell->setCanNotDeal(!canDeal);
    pv_buy->setCanNotDeal(!canDeal);
}

QColor OrderFormView::directionColor() const { return m_selBuy ? theme().Green_Title() : theme().Red_Title(); }

// ---------------------------------------------------------------- rows

void OrderFormView::nameTypeRows(MarketTypeLotView* kinds, MarketTypeLotView* lots)
{
    kinds->setLeftTitle(lsk("LSK_3_6"));
    kinds->setNoteTip(lsk("LSK_2_148"));
    lots->setLeftTitle(lsk("LSK_3_8"));
    lots->setNoteTip(lsk("LSK_2_149"));
}

void OrderFormView::fillLotCounts(MarketTypeLotView* lots) const
{
    if (!m_curSpecs || !m_pmo) return;
    lots->setList(OrderFormParts::lotCountList(m_curSpecs.get(), m_pmo->ykUnit));
    // Rows count from 0 and lots from 1, so 3 lots select row 2. A fraction is cut off, and a lot
    // of 0 gives -1.
    lots->setSelectIdx(qint64(m_lot) - 1);
}

void OrderFormView::nameLotRows(LotLevelView* lots, LotLevelView* levels)
{
    // Until a record is there, the caption names 300 as the largest lot.
    lots->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo ? m_pmo->maxLot() : QStringLiteral("300")}));
    lots->setNoteTip(lsk("LSK_2_149"));
    lots->setRightDetailsTitle(lsk("LSK_3_9"));
    levels->setLeftTitle(lsk("LSK_3_184"));
    levels->setNoteTip(lsk("LSK_3_195"));
}

qint64 OrderFormView::rowWithLeft(const QVariantList& list, const QString& left)
{
    for (qint64 i = 0; i < list.size(); ++i)
        if (list.at(i).toMap().value(QStringLiteral("DKStr_Left")).toString() == left) return i;
    return -1;
}

LTAttributedString OrderFormView::colouredPart(const QString& text, qint64 at, qint64 size, const QColor& base,
                                               const QColor& colour, const LTParagraphStyle* paragraph)
{
    LTTextAttributes a;
    a.foregroundColor = base;
    if (paragraph) a.paragraphStyle = *paragraph;
    LTAttributedString s(text, a);
    // A negative position, as a failed search returns, leaves the whole line in the base colour.
    if (at >= 0) {
        LTTextAttributes c;
        c.foregroundColor = colour;
        s.addAttributes({at, size}, c);
    }
    return s;
}

void OrderFormView::showShareLine(WQLabel* label, LTAttributedString line) { OrderFormParts::showShareLine(label, std::move(line)); }

LTAttributedString OrderFormView::colouredLast(const QString& text, const QString& part, const QColor& base, const QColor& colour,
                                               int align)
{
    LTParagraphStyle ps;
    ps.alignment = align;
    // The last occurrence is taken because the value follows its caption: looking for "2" in "2
    // lots: 2" colours position 8, not 0. An empty part is treated as not found.
    const qint64 at = part.isEmpty() ? -1 : text.lastIndexOf(part);
    return colouredPart(text, at, part.size(), base, colour, &ps);
}

// ---------------------------------------------------------------- amount, fees, layout

QString OrderFormView::totalLine(const QString& amount) const
{
    const QString tail = pv_sell->canNotDeal() ? QStringLiteral(" -") : QStringLiteral(" $") + amount;
    return lsk("LSK_3_20") + QStringLiteral("  ") + tail;
}

void OrderFormView::showTotal(const QString& amount)
{
    const QString text = totalLine(amount);
    // Must be built exactly as in totalLine, because the coloured stretch is counted back from the
    // end by its length. An amount of 12.50 makes a tail of seven characters, the space and the
    // dollar sign included.
    const QString tail = pv_sell->canNotDeal() ? QStringLiteral(" -") : QStringLiteral(" $") + amount;
    LTTextAttributes a;
    a.foregroundColor = theme().Dark_Title();
    a.font = NSFont_LT::lt_autoFont(16);
    LTAttributedString s(text, a);
    LTTextAttributes c;
    c.foregroundColor = pv_sell->canNotDeal() ? theme().Dark_Title() : directionColor();
    s.addAttributes({text.size() - tail.size(), tail.size()}, c);
    m_totalLab->setAttributedTitle(s);
}

QString OrderFormView::feeLine(const Decimal& fee) const
{
    QString text = lsk("LSK_3_21");
    // The translated caption carries the mark itself, so each language decides where the fee
    // stands.
    return text.replace(QStringLiteral("&value&"), money2(fee));
}

QString OrderFormView::fullFeeLine(bool isQuan, const Decimal& allfee) const
{
    // An empty result makes showFees hide the struck-out label. That is the case without a lot
    // type, for isQuan, while the product cannot be dealt, and on the next line where sxfDiscount
    // reads as 1 or the rate equals 1.
    if (!m_curSpecs || isQuan || pv_sell->canNotDeal()) return QString();
    if (m_curSpecs->sxfDiscount.toInt() == 1 || m_curSpecs->sxfRate() == Decimal(1)) return QString();
    return QStringLiteral("$") + money2(allfee);
}

void OrderFormView::showFees(const QString& fee, const QString& full)
{
    m_feeLab->setTitle(fee);
    LTTextAttributes struck;
    struck.foregroundColor = theme().Light_Title();
    struck.font = NSFont_LT::lt_autoFont(14);
    struck.strikethroughStyle = 1;
    struck.strikethroughColor = theme().Light_Title();
    LTParagraphStyle right;
    right.alignment = kTextAlignRight;
    struck.paragraphStyle = right;
    m_feeLab0->setAttributedTitle(LTAttributedString(full, struck));
    m_feeLab0->setVisible(!full.isEmpty());
}

void OrderFormView::placePubView(QWidget* host, int top, int boxHeight, int type, bool isQuan, const Decimal& amount, QWidget* below)
{
    const auto& a = LTPublicData::sharedData().accountInfo;
    if (!a || !a->canPubCopy) {
        if (pubView) pubView->hide();
        // Without the right to publish the box takes no room, and what lies below moves up into
        // its place.
        below->move(0, top);
        return;
    }
    // Built the first time an account with the right is laid out, so pubView may be null and is
    // tested wherever else it is used.
    if (!pubView) {
        pubView = new CopyPubView(QRectF(0, top, width(), boxHeight), host);
        pubView->type = type;
    }
    pubView->applyPublishRule(isQuan, amount);
    pubView->move(0, top);
    // Read after the rule has run and the box has moved, so it follows the box's present size.
    // QRect's bottom is the last row inside: a box at 300 that is 40 high ends at 339, and the
    // next widget starts at 340.
    below->move(0, pubView->geometry().bottom() + 1);
}

void OrderFormView::fitToBottom()
{
    const int h = pv_bottom->geometry().bottom() + 1;
    // Resized before posting, so a listener that asks for the height gets the new one. An
    // unchanged height posts nothing, which keeps repeated layout passes quiet.
    if (height() != h) {
        resize(width(), h);
        NotificationCenter::defaultCenter().post(NFCK_PLViewChangeH);
    }
}

void OrderFormView::enableSureBtn(bool enabled)
{
    sureBtn->setEnabled(enabled);
    // The colour depends on whether the product can be dealt, not on the enabled state: a button
    // disabled for another reason keeps its direction colour.
    NSView_SaveImg::lt_layerRadius(sureBtn, 3, m_canDeal ? directionColor() : theme().Line_BG());
}

bool OrderFormView::mayConfirm(bool sending) const { return m_canDeal && !sending && !m_stops->isErrorStop(); }
QString OrderFormView::stopLoss() const { return m_stops->stopLoss(); }
QString OrderFormView::stopProfit() const { return m_stops->stopProfit(); }

std::function<bool(QString&, QString&)> OrderFormView::stopsAtPrice() const
{
    // The guarded pointer lets the returned function be called after the form is gone; it then
    // answers false. The stops are brought up to the current reference before their error state is
    // read, and on false both strings are left untouched.
    return [stops = QPointer<MarketStopView1>(m_stops)](QString& stopLoss, QString& stopProfit) {
        if (!stops) return false;
        stops->referenceChanged();
        if (stops->isErrorStop()) return false;
        stopLoss = stops->stopLoss();
        stopProfit = stops->stopProfit();
        return true;
    };
}

// ---------------------------------------------------------------- mouse and painting

void OrderFormView::mousePressEvent(QMouseEvent*)
{
    // Reached by presses on the form's bare ground and by those a child widget passes on.
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_RV_ScrollToEnd);
    nc.post(NFCK_HideChooseAction);
}

void OrderFormView::colourBackground()
{
    NSView_SaveImg::setLt_bgColor(this, theme().White_MainBG());
    // pv_bottom is tested because the colours may be applied before the lower part has been built.
    if (m_shadeBottom && pv_bottom) NSView_SaveImg::setLt_bgColor(pv_bottom, theme().Light_BG());
}
