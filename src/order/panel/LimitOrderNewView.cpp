#include "order/panel/LimitOrderNewView.h"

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
#include "order/components/LotLevelView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderPaymentBox.h"
#include "order/panel/PanelQuote.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
const QString kSender = QStringLiteral("LimitOrderNewView");

WQLabel* line(QWidget* parent, const QRectF& r)
{
    auto* l = new WQLabel(r, parent);
    l->setFont(NSFont_LT::lt_autoFont(16));
    return l;
}
} // namespace

LimitOrderNewView::LimitOrderNewView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("LimitOrderNewView"));
    createView();
}

LimitOrderNewView::~LimitOrderNewView()
{
    // Closing must not end an edit: a focus-out while the children go would call back into a
    // form whose labels are already gone and store the half-typed value.
    for (auto* edit : findChildren<QLineEdit*>()) edit->blockSignals(true);
}

void LimitOrderNewView::createView()
{
    codeView = new MarketCodeView(QRectF(12, 12, 216, 24), this);
    codeView->chooseCodeAction = [this] { chooseCode(); };
    codeView->showChooseAction = [this] {
        TrackManager::track(QStringLiteral("2_4_4"));
        lotView->hideChooseAction();
        levelView->hideChooseAction();
    };
    auto* buySellBg = new QWidget(this);
    buySellBg->setGeometry(12, 48, 216, 30);
    NSView_SaveImg::lt_layerRadius(buySellBg, 3);
    pv_sell = new BuyBtn(QRectF(0, 0, 108, 30), buySellBg);
    pv_sell->setIsLimit(true);
    pv_sell->buyBtnBlock = [this] { buyAction(false); };
    pv_buy = new BuyBtn(QRectF(108, 0, 108, 30), buySellBg);
    pv_buy->setIsLimit(true);
    pv_buy->buyBtnBlock = [this] { buyAction(true); };
    m_rateLab = line(this, QRectF(12, 78, 216, 24));
    priceView = new LimitPriceView(QRectF(12, 108, 216, 82), this);
    priceView->entrustPriceChangeAction = [this](const QString&) {
        stopView->setCurPrice(priceView->priceStr);
        reloadVolumeProfit();
    };
    priceView->entrustPipChangeAction = [this] { configSureEnabled(); };
    lotView = new LotLevelView(QRectF(12, 197, 216, 48), this);
    lotView->setVType(0);
    lotView->type = 3;
    lotView->chooseIdxAction = [this] {
        if (!m_pmo) return;
        setLot(m_pmo->curLotWithIdx(lotView->selectIdx()));
        if (pubView) pubView->setIsCanleSelect(false);
        lotView->hideChooseAction();
        reloadVolumeProfit();
        LTPublicData::sharedData().config_selLot(QString::number(m_lot, 'g', 10), m_pmo->code, kSender);
    };
    lotView->editTxfAction = [this](const QString& text) {
        setLot(NSString_LTABStr::lt_doubleValue(text));
        if (m_pmo && !m_pmo->code.isEmpty()) LTPublicData::sharedData().config_selLot(text, m_pmo->code, kSender);
        reloadVolumeProfit();
    };
    lotView->endTxfAction = lotView->editTxfAction;
    lotView->showChooseAction = [this] {
        levelView->hideChooseAction();
        codeView->hideChooseAction();
    };
    m_volumeLab = line(this, QRectF(12, 248, 216, 18));
    m_profitLab = line(this, QRectF(12, 266, 216, 18));
    levelView = new LotLevelView(QRectF(12, 289, 216, 48), this);
    levelView->setVType(1);
    levelView->type = 3;
    levelView->chooseIdxAction = [this] {
        levelView->hideChooseAction();
        reloadVolumeProfit();
    };
    levelView->showChooseAction = [this] {
        lotView->hideChooseAction();
        codeView->hideChooseAction();
    };
    m_freeMarginLab = line(this, QRectF(12, 346, 216, 18));
    pv_payment = new OrderPaymentBox(QRectF(12, 373, 216, 93), true, this);
    pv_payment->balanceAction = [this] { reloadVolumeProfit(); };
    pv_payment->setIsQuan(false);
    stopView = new MarketStopView1(QRectF(12, 484, 216, 62), this);
    stopView->type = 3;
    stopView->checkError = [this] { configSureEnabled(); };
    stopView->showStopAction = [this](long long) { configPLBottomRect(); };
    pv_bottom = new QWidget(this);
    pv_bottom->setGeometry(0, 546, 240, 74);
    m_totalLab = new LTPushButton(pv_bottom);
    m_totalLab->setBordered(false);
    m_totalLab->setImagePosition(LTPushButton::NoImage);
    m_totalLab->setAlignment(kTextAlignLeft);
    m_totalLab->setFont(NSFont_LT::lt_autoFont(16));
    m_totalLab->setGeometry(12, 12, 216, 15);
    m_totalLab->setEnabled(false);
    sureBtn = new LTPushButton(pv_bottom);
    sureBtn->setObjectName(QStringLiteral("sureBtn"));
    sureBtn->setBordered(false);
    sureBtn->setImagePosition(LTPushButton::NoImage);
    sureBtn->setFont(NSFont_LT::lt_autoBoldFontSize(18));
    sureBtn->setGeometry(12, 32, 216, 30);
    sureBtn->setCursor(Qt::PointingHandCursor);
    sureBtn->setAction([this](QWidget*) { sureAction(); });
    m_road.setBusyChanged([this](bool) { configSureEnabled(); });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadFirstAccountInfo, [this](const Notification&) {
        if (m_pmo && !m_pmo->specs.isEmpty()) m_curSpecs = m_pmo->specs.first();
    });
    nc.addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto p = n.object.value<std::shared_ptr<ProductInfoMO>>();
        if (p && m_pmo && p->code == m_pmo->code) setPmo(p);
    });
    nc.addObserver(this, NFCK_ChangedLots, [this](const Notification& n) {
        if (n.object.toString() == kSender || !m_pmo) return;
        const QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
        setLot(NSString_LTABStr::lt_doubleValue(last));
        lotView->setLeftDetailsTitle(last);
        reloadVolumeProfit();
    });
    auto changeProduct = [this](const Notification& n) {
        if (const auto q = PanelQuote::fromObject(n.object)) nfc_changeProductMO(q);
    };
    nc.addObserver(this, NFCK_ChangeProductMO, changeProduct);
    nc.addObserver(this, NFCK_FirstLoadingProducts, changeProduct);
    nc.addObserver(this, NFCK_ChangeOrder_SelCode, [this](const Notification& n) {
        const QString code = n.object.toString();
        // The form's own post and a re-selection of the same product change nothing.
        if (code.isEmpty() || code == m_selCode) return;
        m_selCode = code;
        configCode(LTPublicData::sharedData().productCanDealWithCode(code));
    });
    nc.addObserver(this, NFCK_ChangeOrder_SelNum, [this](const Notification& n) {
        if (!m_pmo) return;
        const qint64 idx = n.object.toMap().value(QStringLiteral("idx")).toLongLong();
        lotView->setSelectIdx(idx);
        setLot(m_pmo->curLotWithIdx(idx));
        reloadVolumeProfit();
    });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { pv_payment->configPayment(); });

    changeLanguage();
    buyAction(false);
    reloadVolumeProfit();
    const auto& sel = LTPublicData::sharedData().selProductMO;
    if (!m_pmo && sel) nfc_changeProductMO(sel);
    changeThemeColor();
}

// ---------------------------------------------------------------- product

void LimitOrderNewView::nfc_changeProductMO(const std::shared_ptr<QuotationMO>& quote)
{
    m_selCode = quote->code;
    codeView->setName(quote->name);
    configCode(LTPublicData::sharedData().isNewTradeMode ? true : quote->canDeal());
}

void LimitOrderNewView::configCode(bool canDeal)
{
    m_canDeal = canDeal;
    codeView->setCode(m_selCode);
    if (!canDeal) m_curSpecs = nullptr;
    pv_sell->setCanNotDeal(!canDeal);
    pv_buy->setCanNotDeal(!canDeal);
    levelView->setIsNoDeal(!canDeal);
    lotView->setIsNoDeal(!canDeal);
    stopView->setIsNoDeal(!canDeal);
    priceView->setIsNoDeal(!canDeal);
    pv_payment->payment1->setEnabled(canDeal);
    // The voucher row shows but cannot be chosen in this form.
    pv_payment->payment2->setEnabled(false);
    pv_payment->p2more->setEnabled(false);
    if (canDeal) reqProductInfoMO();
    configSelectBuy();
    configTotal();
    m_quotes.observe(this, m_selCode, [this](const auto& q) { quoteArrived(q); });
}

void LimitOrderNewView::reqProductInfoMO()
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
        // A reply for another product than the form's is dropped.
        if (list.isEmpty() || list.first()->code != asked) return;
        LTPublicData::sharedData().pmoCache.insert(asked, list.first());
        if (asked == m_selCode) setPmo(list.first());
    }));
}

void LimitOrderNewView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo || pmo->code != m_selCode) return;
    if (pubView && (!m_pmo || m_pmo->code != pmo->code)) pubView->setIsCanleSelect(false);
    m_pmo = pmo;
    m_curSpecs = pmo->specs.isEmpty() ? nullptr : pmo->specs.first();
    codeView->setName(pmo->name.isEmpty() ? pmo->code : pmo->name);
    // The default entrust price and offset refill only when the product's code changes.
    priceView->setCurMo(pmo);
    levelView->setPmo(pmo);
    pv_sell->setContentText(pmo->sell);
    pv_buy->setContentText(pmo->buy);
    updateMenuDatas_Num();
    levelView->setList(pmo->levelLRList());
    levelView->setSelectIdx(std::max<qint64>(0, pmo->curLeverWithIdx(pmo->lever)));
    pv_payment->setPmo(pmo);
    pv_payment->configPayment();
    stopView->setPmo(pmo);
    stopView->setSpecsmo(m_curSpecs);
    stopView->setCurPrice(priceView->priceStr);
    OnlykeyManager::insertRTC(pmo->onlyKey());
    reloadVolumeProfit();
    configSureEnabled();
}

void LimitOrderNewView::chooseCode()
{
    const QString code = codeView->code().isEmpty() && m_pmo ? m_pmo->code : codeView->code();
    if (code.isEmpty()) return;
    m_selCode = code;
    if (const auto q = LTPublicData::sharedData().productFromCode(code)) codeView->setName(q->name);
    configCode(LTPublicData::sharedData().productCanDealWithCode(code));
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, code);
}

void LimitOrderNewView::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !m_pmo || quote->code != m_pmo->code) return;
    m_pmo->sell = quote->sell;
    m_pmo->buy = quote->buy;
    pv_sell->setContentText(quote->sell);
    pv_buy->setContentText(quote->buy);
    reloadVolumeProfit();
}

// ---------------------------------------------------------------- side, lot, figures

QColor LimitOrderNewView::directionColor() const { return m_selBuy ? theme().Green_Title() : theme().Red_Title(); }

void LimitOrderNewView::buyAction(bool buy)
{
    const bool changed = !m_sideSet || buy != m_selBuy;
    m_sideSet = true;
    m_selBuy = buy;
    pv_sell->selectBtn(!buy);
    pv_buy->selectBtn(buy);
    configSelectBuy();
    // The defaults of the new side; pressing the chosen side again keeps what was typed.
    if (changed) priceView->setIsSell(!buy);
    stopView->setIsSell(!buy);
    configTotal();
    NotificationCenter::defaultCenter().post(NFCK_RV_ScrollToEnd);
}

void LimitOrderNewView::configSelectBuy()
{
    const QColor c = directionColor();
    double r = 50;
    if (m_pmo && !m_pmo->buyRate.isEmpty()) r = NSString_LTABStr::lt_doubleValue(m_pmo->buyRate);
    const QString value = QString::asprintf("%.0f%%", m_selBuy ? r : 100 - r);
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_186"), {value});
    LTTextAttributes a;
    a.foregroundColor = theme().Medium_Title();
    LTParagraphStyle ps;
    ps.alignment = m_selBuy ? kTextAlignRight : kTextAlignLeft;
    a.paragraphStyle = ps;
    LTAttributedString s(text, a);
    if (const qint64 at = text.indexOf(value); at >= 0) {
        LTTextAttributes v;
        v.foregroundColor = c;
        s.addAttributes({at, value.size()}, v);
    }
    m_rateLab->setAttributedStringValue(s);
    configSureEnabled();
}

void LimitOrderNewView::setLot(double lot)
{
    m_lot = lot;
    stopView->setLot(lot);
    configTotal();
}

void LimitOrderNewView::updateMenuDatas_Num()
{
    if (!m_curSpecs || !m_pmo) return;
    const QVariantList list = m_pmo->lotsLRList();
    lotView->setList(list);
    lotView->minValue = NSString_LTABStr::lt_doubleValue(m_pmo->minLot());
    lotView->maxValue = NSString_LTABStr::lt_doubleValue(m_pmo->maxLot());
    findLotIdx(list);
}

void LimitOrderNewView::findLotIdx(const QVariantList& list)
{
    const QString last = LTPublicData::sharedData().lastLotWithCode(m_pmo->code);
    qint64 found = -1;
    for (qint64 i = 0; i < list.size() && found < 0; ++i)
        if (list.at(i).toMap().value(QStringLiteral("DKStr_Left")).toString() == last) found = i;
    lotView->setSelectIdx(found);
    if (found >= 0) {
        setLot(m_pmo->curLotWithIdx(found));
    } else {
        setLot(NSString_LTABStr::lt_doubleValue(last));
        lotView->setLeftDetailsTitle(last);
    }
    reloadVolumeProfit();
}

void LimitOrderNewView::reloadVolumeProfit()
{
    if (!m_pmo) {
        configTotal();
        return;
    }
    m_volumeLab->setText(m_pmo->volumeWithLot(m_lot));
    if (m_curSpecs) {
        const QString yk = m_curSpecs->yk;
        const Decimal v = Decimal::fromString(yk) * Decimal::fromDouble(m_lot) * Decimal(100);
        const QString value = v.isNaN() ? QStringLiteral("0") : NSString_LTABStr::fmtStr_round(v.toString(), int(yk.size()));
        const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {value, m_pmo->ykUnit});
        LTTextAttributes a;
        a.foregroundColor = theme().Medium_Title();
        LTAttributedString s(text, a);
        const QString part = value + QStringLiteral(" ") + m_pmo->ykUnit;
        if (const qint64 at = text.indexOf(part); at >= 0) {
            LTTextAttributes g;
            g.foregroundColor = theme().Green_Title();
            s.addAttributes({at, part.size()}, g);
        }
        m_profitLab->setAttributedStringValue(s);
    }
    const QString price = priceView->priceStr.isEmpty() ? QStringLiteral("0") : priceView->priceStr;
    m_total = m_pmo->marginWithLot(Decimal::fromDouble(m_lot), Decimal::fromString(m_pmo->lever), !m_selBuy, price);
    if (m_total.isNaN()) m_total = Decimal();
    m_margin = lsk("LSK_3_189") + QStringLiteral("$") + MarketOrderNewView::moneyFloor2(m_total);
    m_freeMarginLab->setText(m_margin);
    configTotal();
}

void LimitOrderNewView::configTotal()
{
    if (!m_totalLab) return;
    const QString tail = pv_sell->canNotDeal() ? QStringLiteral(" -") : QStringLiteral(" $") + MarketOrderNewView::moneyFloor2(m_total);
    const QString text = lsk("LSK_3_20") + QStringLiteral("  ") + tail;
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

void LimitOrderNewView::configPLBottomRect()
{
    const int stopBottom = stopView->geometry().bottom() + 1;
    const auto& a = LTPublicData::sharedData().accountInfo;
    if (a && a->canPubCopy) {
        if (!pubView) {
            pubView = new CopyPubView(QRectF(0, stopBottom, width(), 78), this);
            pubView->type = 3;
        }
        pubView->applyPublishRule(false, m_total);
        pubView->move(0, stopBottom);
        pv_bottom->move(0, pubView->geometry().bottom() + 1);
    } else {
        if (pubView) pubView->hide();
        pv_bottom->move(0, stopBottom);
    }
    const int h = pv_bottom->geometry().bottom() + 1;
    if (height() != h) {
        resize(width(), h);
        NotificationCenter::defaultCenter().post(NFCK_PLViewChangeH);
    }
    configSureEnabled();
}

// ---------------------------------------------------------------- confirm

QString LimitOrderNewView::priceStr() const { return priceView->priceStr; }
QString LimitOrderNewView::pipsStr() const { return priceView->floatingTxf->text(); }
void LimitOrderNewView::setPriceStr(const QString& text) { priceView->setPriceStr(text); }
void LimitOrderNewView::setPipsStr(const QString& text) { priceView->setPipsStr(text); }

LimitOrderRoad::Order LimitOrderNewView::currentOrder() const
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

bool LimitOrderNewView::canConfirm() const
{
    return m_canDeal && !m_road.busy() && !stopView->isErrorStop() && LimitOrderRoad::ready(currentOrder());
}

void LimitOrderNewView::configSureEnabled()
{
    if (!sureBtn) return;
    sureBtn->setEnabled(canConfirm());
    NSView_SaveImg::lt_layerRadius(sureBtn, 3, m_canDeal ? directionColor() : theme().Line_BG());
    sureBtn->setContentTintColor(m_canDeal ? (sureBtn->isEnabled() ? theme().White_Title() : QColor(255, 255, 255, 150))
                                           : theme().Medium_Title());
}

void LimitOrderNewView::sureAction()
{
    if (!canConfirm() && !(m_pmo && m_pmo->isErrorLot(m_lot))) return;
    m_road.start(this, currentOrder());
}

void LimitOrderNewView::logout() { pv_payment->configPayment(); }

// ---------------------------------------------------------------- texts, colours, mouse

void LimitOrderNewView::changeLanguage()
{
    pv_sell->setTipText(lsk("LSK_3_30"));
    pv_buy->setTipText(lsk("LSK_3_31"));
    priceView->changeLanguage();
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo ? m_pmo->maxLot() : QStringLiteral("300")}));
    lotView->setNoteTip(lsk("LSK_2_149"));
    lotView->setRightDetailsTitle(lsk("LSK_3_9"));
    levelView->setLeftTitle(lsk("LSK_3_184"));
    levelView->setNoteTip(lsk("LSK_3_195"));
    pv_payment->changeLanguage();
    sureBtn->setTitle(lsk("LSK_3_35"));
    configSelectBuy();
    reloadVolumeProfit();
}

void LimitOrderNewView::changeThemeColor()
{
    codeView->changeThemeColor();
    pv_sell->setHBgColor(theme().Red_Title());
    pv_buy->setHBgColor(theme().Green_Title());
    priceView->changeThemeColor();
    m_volumeLab->setTextColor(theme().Dark_Title());
    m_freeMarginLab->setTextColor(theme().Dark_Title());
    pv_payment->changeThemeColor();
    pv_payment->payment2->setEnabled(false);
    pv_payment->p2more->setEnabled(false);
    pv_payment->payment2->setContentTintColor(theme().Medium_Title());
    if (pubView) pubView->changeThemeColor();
    configSelectBuy();
    configTotal();
    update();
}

void LimitOrderNewView::mousePressEvent(QMouseEvent*)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_RV_ScrollToEnd);
    nc.post(NFCK_HideChooseAction);
}

void LimitOrderNewView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
    p.fillRect(pv_bottom->geometry(), theme().Light_BG());
}
