#include "order/panel/LimitOrderView.h"

#include "foundation/DayNightThemeManager.h"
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
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderPaymentBox.h"
#include "order/panel/PanelQuote.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>
#include <QPainter>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

LTPushButton* textLabel(QWidget* parent, const QRectF& r, const QFont& font, int align = kTextAlignLeft)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setAlignment(align);
    b->setFont(font);
    b->setGeometry(r.toRect());
    b->setEnabled(false);
    return b;
}

QString money2(const Decimal& d) { return d.isNaN() ? QStringLiteral("0.00") : NSString_LTABStr::fmtStr_round_s2(d.toString()); }
} // namespace

LimitOrderView::LimitOrderView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("LimitOrderView"));
    createView();
}

LimitOrderView::~LimitOrderView()
{
    // Closing must not end an edit: a focus-out while the children go would call back into a
    // form whose labels are already gone and store the half-typed value.
    for (auto* edit : findChildren<QLineEdit*>()) edit->blockSignals(true);
}

void LimitOrderView::createView()
{
    codeView = new MarketCodeView(QRectF(12, 12, 216, 24), this);
    codeView->chooseCodeAction = [this] { chooseCode(); };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_4"));
        kindView->hideChooseAction();
        lotView->hideChooseAction();
    };
    auto* buySellBg = new QWidget(this);
    buySellBg->setGeometry(12, 48, 216, 30);
    pv_sell = new BuyBtn(QRectF(0, 0, 108, 30), buySellBg);
    pv_sell->setIsLimit(true);
    pv_sell->buyBtnBlock = [this] { buyAction(false); };
    pv_buy = new BuyBtn(QRectF(108, 0, 108, 30), buySellBg);
    pv_buy->setIsLimit(true);
    pv_buy->buyBtnBlock = [this] { buyAction(true); };
    priceView = new LimitPriceView(QRectF(12, 90, 216, 82), this);
    priceView->entrustPriceChangeAction = [this](const QString&) {
        stopView->setCurPrice(priceView->priceStr);
        configSureEnabled();
    };
    priceView->entrustPipChangeAction = [this] { configSureEnabled(); };
    kindView = new MarketTypeLotView(QRectF(12, 179, 216, 48), this);
    kindView->type = 3;
    kindView->chooseIdxAction = [this] {
        if (m_pmo && kindView->selectIdx() >= 0 && kindView->selectIdx() < m_pmo->specs.size())
            setCurSpecs(m_pmo->specs.at(kindView->selectIdx()));
    };
    kindView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_9"));
        lotView->hideChooseAction();
    };
    lotView = new MarketTypeLotView(QRectF(12, 239, 216, 48), this);
    lotView->type = 3;
    lotView->chooseIdxAction = [this] { setLot(double(lotView->selectIdx() + 1)); };
    lotView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_10"));
        kindView->hideChooseAction();
    };
    stopView = new MarketStopView1(QRectF(12, 305, 216, 51), this);
    stopView->type = 3;
    stopView->setLot(1);
    stopView->checkError = [this] { configSureEnabled(); };
    stopView->showStopAction = [this](long long) { configPLBottomRect(); };
    pv_bottom = new QWidget(this);
    pv_bottom->setGeometry(0, 368, 240, 178);
    pv_payment = new OrderPaymentBox(QRectF(12, 0, 216, 86), false, pv_bottom);
    pv_payment->balanceAction = [this] { configTotal(); };
    pv_total = new QWidget(pv_bottom);
    pv_total->setGeometry(0, 86, 240, 92);
    m_totalLab = textLabel(pv_total, QRectF(12, 12, 216, 15), NSFont_LT::lt_autoFont(16));
    m_feeLab = textLabel(pv_total, QRectF(12, 31, 216, 15), NSFont_LT::lt_autoFont(16));
    m_feeLab0 = textLabel(pv_total, QRectF(168, 31, 60, 15), NSFont_LT::lt_autoFont(14), kTextAlignRight);
    sureBtn = new LTPushButton(pv_total);
    sureBtn->setObjectName(QStringLiteral("sureBtn"));
    sureBtn->setBordered(false);
    sureBtn->setImagePosition(LTPushButton::NoImage);
    sureBtn->setFont(NSFont_LT::lt_autoBoldFontSize(18));
    sureBtn->setGeometry(12, 50, 216, 30);
    sureBtn->setCursor(Qt::PointingHandCursor);
    sureBtn->setAction([this](QWidget*) { sureAction(); });
    m_road.setBusyChanged([this](bool) { configSureEnabled(); });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadFirstAccountInfo, [this](const Notification&) { resetCurSpcsWithFreeMargin(); });
    auto changeProduct = [this](const Notification& n) {
        if (const auto q = PanelQuote::fromObject(n.object)) nfc_changeProductMO(q);
    };
    nc.addObserver(this, NFCK_ChangeProductMO, changeProduct);
    nc.addObserver(this, NFCK_FirstLoadingProducts, changeProduct);
    nc.addObserver(this, NFCK_ChangeOrder_SelCode, [this](const Notification& n) {
        const QString code = n.object.toString();
        if (code.isEmpty() || code == m_selCode) return;
        m_selCode = code;
        configCode(LTPublicData::sharedData().productCanDealWithCode(code));
    });
    nc.addObserver(this, NFCK_ChangeOrder_SelType, [this](const Notification& n) {
        if (!m_pmo) return;
        const qint64 idx = n.object.toMap().value(QStringLiteral("idx")).toLongLong();
        if (idx < 0 || idx >= m_pmo->specs.size()) return;
        m_typeIdx = idx;
        kindView->setSelectIdx(idx);
        setCurSpecs(m_pmo->specs.at(idx));
    });
    nc.addObserver(this, NFCK_ChangeOrder_SelNum, [this](const Notification& n) {
        setNumIdx(n.object.toMap().value(QStringLiteral("idx")).toLongLong());
    });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { pv_payment->configPayment(); });

    changeLanguage();
    buyAction(false);
    const auto& sel = LTPublicData::sharedData().selProductMO;
    if (!m_pmo && sel) nfc_changeProductMO(sel);
    changeThemeColor();
}

// ---------------------------------------------------------------- product

void LimitOrderView::nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote)
{
    m_selCode = quote->code;
    codeView->setName(quote->name);
    configCode(quote->canDeal());
}

void LimitOrderView::configCode(bool canDeal)
{
    m_canDeal = canDeal;
    codeView->setCode(m_selCode);
    if (!canDeal) m_curSpecs = nullptr;
    pv_sell->setCanNotDeal(!canDeal);
    pv_buy->setCanNotDeal(!canDeal);
    kindView->setIsNoDeal(!canDeal);
    lotView->setIsNoDeal(!canDeal);
    stopView->setIsNoDeal(!canDeal);
    priceView->setIsNoDeal(!canDeal);
    pv_payment->payment1->setEnabled(canDeal);
    pv_payment->payment2->setEnabled(false);
    pv_payment->p2more->setEnabled(false);
    if (canDeal) reqProductInfoMO();
    configSureEnabled();
    configTotal();
    m_quotes.observe(this, m_selCode, [this](const auto& q) { quoteArrived(q); });
}

void LimitOrderView::reqProductInfoMO()
{
    if (m_selCode.isEmpty()) return;
    if (const auto cached = LTPublicData::sharedData().pmoCache.value(m_selCode)) {
        setPmo(cached);
        return;
    }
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

void LimitOrderView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo || pmo->code != m_selCode) return;
    if (pubView && (!m_pmo || m_pmo->code != pmo->code)) pubView->setIsCanleSelect(false);
    m_pmo = pmo;
    codeView->setName(pmo->name.isEmpty() ? pmo->code : pmo->name);
    // The default entrust price and offset refill only when the product's code changes.
    priceView->setCurMo(pmo);
    pv_sell->setContentText(pmo->sell);
    pv_buy->setContentText(pmo->buy);
    updateMenuDatas_Type();
    updateMenuDatas_Num();
    stopView->setPmo(pmo);
    stopView->setCurPrice(priceView->priceStr);
    pv_payment->setPmo(pmo);
    pv_payment->configPayment();
    OnlykeyManager::insertRTC(pmo->onlyKey());
    configTotal();
}

void LimitOrderView::chooseCode()
{
    const QString code = codeView->code().isEmpty() && m_pmo ? m_pmo->code : codeView->code();
    if (code.isEmpty()) return;
    m_selCode = code;
    if (const auto q = LTPublicData::sharedData().productFromCode(code)) codeView->setName(q->name);
    configCode(LTPublicData::sharedData().productCanDealWithCode(code));
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, code);
}

void LimitOrderView::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !m_pmo || quote->code != m_pmo->code) return;
    m_pmo->sell = quote->sell;
    m_pmo->buy = quote->buy;
    pv_sell->setContentText(quote->sell);
    pv_buy->setContentText(quote->buy);
}

// ---------------------------------------------------------------- lot type and count

void LimitOrderView::updateMenuDatas_Type()
{
    if (!m_pmo) return;
    resetCurSpcsWithFreeMargin();
    kindView->setList(m_pmo->specsLRList());
    kindView->setSelectIdx(m_typeIdx);
}

void LimitOrderView::resetCurSpcsWithFreeMargin()
{
    if (!m_pmo || m_pmo->specs.isEmpty()) return;
    const auto& a = LTPublicData::sharedData().accountInfo;
    const auto specs = m_pmo->specsMoWithAmount(a ? a->freeMargin : QString());
    m_typeIdx = specs ? m_pmo->specsMoIdxWithProductId(specs->ID) : 0;
    kindView->setSelectIdx(m_typeIdx);
    setCurSpecs(specs);
}

void LimitOrderView::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    stopView->setSpecsmo(specs);
    updateMenuDatas_Num();
    configTotal();
}

void LimitOrderView::updateMenuDatas_Num()
{
    if (!m_curSpecs || !m_pmo) return;
    QVariantList list;
    const Decimal yk = Decimal::fromString(m_curSpecs->yk);
    for (int n = 1; n <= 200; ++n) {
        const Decimal v = yk.isNaN() ? Decimal() : yk * Decimal(n);
        list.append(QVariantMap{{QStringLiteral("DKStr_Left"), QStringLiteral("%1 %2").arg(n).arg(lsk("LSK_3_9"))},
                                {QStringLiteral("DKStr_Right"), WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {v.toString(), m_pmo->ykUnit})}});
    }
    lotView->setList(list);
    lotView->setSelectIdx(qint64(m_lot) - 1);
}

void LimitOrderView::setLot(double lot)
{
    m_lot = std::clamp(std::floor(lot), 1.0, 200.0);
    stopView->setLot(m_lot);
    lotView->setSelectIdx(qint64(m_lot) - 1);
    configTotal();
}

void LimitOrderView::setNumIdx(qint64 idx)
{
    setLot(double(idx + 1));
    if (pubView) pubView->setIsCanleSelect(false);
}

// ---------------------------------------------------------------- side and figures

QColor LimitOrderView::directionColor() const { return m_selBuy ? theme().Green_Title() : theme().Red_Title(); }

void LimitOrderView::buyAction(bool buy)
{
    const bool changed = !m_sideSet || buy != m_selBuy;
    m_sideSet = true;
    m_selBuy = buy;
    pv_sell->selectBtn(!buy);
    pv_buy->selectBtn(buy);
    if (changed) priceView->setIsSell(!buy);
    stopView->setIsSell(!buy);
    configTotal();
    NotificationCenter::defaultCenter().post(NFCK_RV_ScrollToEnd);
}

QString LimitOrderView::totalText() const
{
    const QString tail = pv_sell->canNotDeal() ? QStringLiteral(" -") : QStringLiteral(" $") + money2(m_fig.total);
    return QStringLiteral("%1  %2").arg(lsk("LSK_3_20"), tail);
}

QString LimitOrderView::feeText() const
{
    QString text = lsk("LSK_3_21");
    return text.replace(QStringLiteral("&value&"), money2(m_fig.fee));
}

QString LimitOrderView::fullFeeText() const
{
    if (!m_curSpecs || pv_sell->canNotDeal()) return QString();
    if (m_curSpecs->sxfDiscount.toInt() == 1 || m_curSpecs->sxfRate() == Decimal(1)) return QString();
    return QStringLiteral("$") + money2(m_fig.allfee);
}

void LimitOrderView::configTotal()
{
    if (!m_totalLab) return;
    m_fig = MarketOrderView::figures(m_curSpecs.get(), m_lot, false);
    m_feeLab->setTitle(feeText());
    const QString full = fullFeeText();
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
    const QString text = totalText();
    const QString tail = pv_sell->canNotDeal() ? QStringLiteral(" -") : QStringLiteral(" $") + money2(m_fig.total);
    LTTextAttributes a;
    a.foregroundColor = theme().Dark_Title();
    a.font = NSFont_LT::lt_autoFont(16);
    LTAttributedString s(text, a);
    LTTextAttributes c;
    c.foregroundColor = pv_sell->canNotDeal() ? theme().Dark_Title() : directionColor();
    s.addAttributes({text.size() - tail.size(), tail.size()}, c);
    m_totalLab->setAttributedTitle(s);
    configPLBottomRect();
}

void LimitOrderView::configPLBottomRect()
{
    pv_bottom->move(0, stopView->geometry().bottom() + 1 + 12);
    const auto& a = LTPublicData::sharedData().accountInfo;
    const int payBottom = pv_payment->geometry().bottom() + 1;
    if (a && a->canPubCopy) {
        if (!pubView) {
            pubView = new CopyPubView(QRectF(0, payBottom, width(), 81), pv_bottom);
            pubView->type = 3;
        }
        pubView->applyPublishRule(false, m_fig.total);
        pubView->move(0, payBottom);
        pv_total->move(0, pubView->geometry().bottom() + 1);
    } else {
        if (pubView) pubView->hide();
        pv_total->move(0, payBottom);
    }
    pv_bottom->resize(240, pv_total->geometry().bottom() + 1);
    const int h = pv_bottom->geometry().bottom() + 1;
    if (height() != h) {
        resize(width(), h);
        NotificationCenter::defaultCenter().post(NFCK_PLViewChangeH);
    }
    configSureEnabled();
}

// ---------------------------------------------------------------- confirm

QString LimitOrderView::priceStr() const { return priceView->priceStr; }
QString LimitOrderView::pipsStr() const { return priceView->floatingTxf->text(); }
void LimitOrderView::setPriceStr(const QString& text) { priceView->setPriceStr(text); }
void LimitOrderView::setPipsStr(const QString& text) { priceView->setPipsStr(text); }

LimitOrderRoad::Order LimitOrderView::currentOrder() const
{
    LimitOrderRoad::Order o;
    o.pmo = m_pmo;
    o.curSpecs = m_curSpecs;
    o.selCode = m_selCode;
    o.selBuy = m_selBuy;
    o.lot = m_lot;
    o.priceStr = priceView->priceTxf->text();
    o.pipsStr = priceView->floatingTxf->text();
    o.stopLoss = stopView->stopLoss();
    o.stopProfit = stopView->stopProfit();
    o.publish = pubView && !pubView->isHidden() && pubView->isSelect();
    return o;
}

bool LimitOrderView::canConfirm() const
{
    return m_canDeal && !m_road.busy() && !stopView->isErrorStop() && LimitOrderRoad::ready(currentOrder());
}

void LimitOrderView::configSureEnabled()
{
    if (!sureBtn) return;
    sureBtn->setEnabled(canConfirm());
    NSView_SaveImg::lt_layerRadius(sureBtn, 3, m_canDeal ? directionColor() : theme().Line_BG());
    sureBtn->setContentTintColor(m_canDeal ? (sureBtn->isEnabled() ? theme().White_Title() : QColor(255, 255, 255, 150))
                                           : theme().Light_Title());
}

void LimitOrderView::sureAction()
{
    if (!canConfirm()) return;
    m_road.start(this, currentOrder());
}

void LimitOrderView::logout() { pv_payment->configPayment(); }

// ---------------------------------------------------------------- texts, colours, mouse

void LimitOrderView::changeLanguage()
{
    pv_sell->setTipText(lsk("LSK_3_30"));
    pv_buy->setTipText(lsk("LSK_3_31"));
    priceView->changeLanguage();
    kindView->setLeftTitle(lsk("LSK_3_6"));
    kindView->setNoteTip(lsk("LSK_2_148"));
    lotView->setLeftTitle(lsk("LSK_3_8"));
    lotView->setNoteTip(lsk("LSK_2_149"));
    pv_payment->changeLanguage();
    sureBtn->setTitle(lsk("LSK_3_35"));
    updateMenuDatas_Type();
    updateMenuDatas_Num();
    configTotal();
}

void LimitOrderView::changeThemeColor()
{
    codeView->changeThemeColor();
    pv_sell->setHBgColor(theme().Red_Title());
    pv_buy->setHBgColor(theme().Green_Title());
    priceView->changeThemeColor();
    NSView_SaveImg::setLt_bgColor(pv_total, theme().Light_BG());
    pv_payment->changeThemeColor();
    pv_payment->payment2->setEnabled(false);
    pv_payment->p2more->setEnabled(false);
    pv_payment->payment2->setContentTintColor(theme().Light_Title());
    m_feeLab->setContentTintColor(theme().Medium_Title());
    if (pubView) pubView->changeThemeColor();
    configTotal();
    update();
}

void LimitOrderView::mousePressEvent(QMouseEvent*)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_RV_ScrollToEnd);
    nc.post(NFCK_HideChooseAction);
}

void LimitOrderView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
}
