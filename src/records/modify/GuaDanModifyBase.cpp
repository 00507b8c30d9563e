#include "records/modify/GuaDanModifyBase.h"

#include "records/modify/ModifyLook.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QScrollArea>

using ModifyLook::lsk;
using ModifyLook::theme;

GuaDanModifyBase::GuaDanModifyBase(const QRectF& frame) : BaseWindow(frame)
{
    leftTileConfig();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    m_sendGuard.setBusyChanged([this](bool) { configConfirmLook(); });
}

void GuaDanModifyBase::createCommonParts(LimitPriceView* priceView)
{
    const double w = continerView->width();
    scrollView = new QScrollArea(continerView);
    LTThemeScrollBar::install(scrollView);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollContent = new QWidget;
    scrollContent->resize(int(w), 10);
    scrollView->setWidget(scrollContent);
    codeLab = new WQLabel(QRectF(18, 12, w - 36, 17), scrollContent);
    codeLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    codeLab->setTextAlignment(kTextAlignCenter);
    buyTypeView = new MarketBuyTypeView(QRectF(18, 0, w - 36, 24), scrollContent);
    buyTypeView->setType(3);
    buyTypeView->typeChangeAction = [this](bool sell) { setIsSell(sell); };
    limitPriceView = priceView;
    limitPriceView->setParent(scrollContent);
    limitPriceView->show();
    limitPriceView->entrustPriceChangeAction = [this](const QString& price) {
        stopView->setCurPrice(price);
        // The editor stores the text only after this call; the margin is figured at the new price.
        limitPriceView->priceStr = price;
        refreshFigures();
    };
    payTypeView = new MarketPayTypeView(QRectF(18, 0, w - 18, 84), scrollContent);
    payTypeView->setType(3);
    line = new QWidget(scrollContent);
    stopView = new MarketStopView1(QRectF(18, 0, w - 36, 51), scrollContent);
    stopView->type = 3;
    stopView->setLot(0.01);
    confirmView = new MarketConfirmView(QRectF(0, 0, w, 75), continerView);
    confirmView->setType(5);
    confirmView->setIsWhiteBG(true);
    cancleBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(14), kTextAlignCenter);
    cancleBtn->setParent(continerView);
    cancleBtn->setAction([this](QWidget*) { cancleBtnAction(); });
    confirmBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(14), kTextAlignCenter);
    confirmBtn->setParent(continerView);
    confirmBtn->setAction([this](QWidget*) { confirmAction(); });
}

// ---------------------------------------------------------------- filling

void GuaDanModifyBase::setMo(const std::shared_ptr<GuadanMO>& order)
{
    // A change on its way keeps the order it was made for.
    if (!order || isSending()) return;
    // The editors write into the order they hold (the stop editor puts the edited price into
    // entrustPrice); they get a copy, so the list shows the order as the server has it.
    m_mo = std::make_shared<GuadanMO>(*order);
    if (m_code != m_mo->code) {
        // Another product: the record and lot spec of the last one must not go with this order.
        m_pmo.reset();
        m_curSpecs.reset();
        m_productReply.invalidate();
        // The stop editor forgets them too: holding the last product's record, it would take the
        // new record for a change of product and put its minimum stops over the order's own.
        stopView->setPmo(nullptr);
        stopView->setSpecsmo(nullptr);
    }
    m_code = m_mo->code;
    setIsSell(m_mo->isSell());
    setWinTitle(QStringLiteral("%1 %2 %3").arg(lsk("LSK_3_51"), lsk("LSK_3_61"), m_mo->orderNum));
    codeLab->setText(m_code);
    m_quotes.observe(this, m_code, [this](const std::shared_ptr<QuotationMO>& q) {
        if (!m_pmo || !q || q->code != m_pmo->code) return;
        m_pmo->sell = q->sell;
        m_pmo->buy = q->buy;
        quoteChanged();
    });
    reqProductInfoMO();
    fillLots();
    limitPriceView->setGmo(m_mo);
    stopView->reset();
    stopView->setGmo(m_mo);
    fillDone();
    configConfirmLook();
}

void GuaDanModifyBase::reqProductInfoMO()
{
    if (m_code.isEmpty()) return;
    auto& hub = LTPublicData::sharedData();
    if (const auto cached = hub.pmoCache.value(m_code)) {
        setPmo(cached);
        return;
    }
    const auto ticket = m_productReply.next(this);
    const QString code = m_code;
    hub.reqProductInfoWithCode(code, ticket.wrap([this, code](const LTResponse& r) {
        if (!r.success() || code != m_code) return;
        const auto list = ProductInfoMO::objsWithList(r.resArr());
        // Only a record of the order's own product is taken.
        if (list.isEmpty() || list.first()->code != m_code) return;
        setPmo(list.first());
        configConfirmLook();
    }));
}

void GuaDanModifyBase::setIsSell(bool isSell)
{
    m_isSell = isSell;
    buyTypeView->setIsSell(isSell);
    stopView->setIsSell(isSell);
    confirmView->setIsSell(isSell);
    refreshFigures();
}

// ---------------------------------------------------------------- confirm, cancel

void GuaDanModifyBase::confirmAction()
{
    auto token = m_sendGuard.begin();
    if (!token) return;
    TrackManager::track(QStringLiteral("3_10_4"));
    // Ends any editing, so a typed lot is first brought into its bounds.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    hideChooseAction();
    // Nothing goes without the order's own product record and lot type. The price and the lot are
    // the server's to judge: a refusal comes back with its message, shown like any other.
    if (!m_mo || !m_pmo || !m_curSpecs) return;
    if (stopView->isErrorStop()) return;
    if (!lotAllowsSending()) return;
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_sendReply.next(this);
    sendBody(updateParams(), [this, ticket, token](const LTResponse& r) mutable {
        token.finish();
        if (!ticket.current()) return;
        updateReply(r);
    });
}

void GuaDanModifyBase::updateReply(const LTResponse& r)
{
    NSView_SaveImg::hideLoadingView(continerView);
    if (!r.success()) {
        WindowCenter::errorReqWindow(r, lsk("LSK_3_94"));
        return;
    }
    hideAction();
    NotificationCenter::defaultCenter().post(NFCK_ReloadGDList);
    QWidget* main = LTPublicData::sharedData().keyWindow;
    NSView_SaveImg::lt_showTips(main ? main : continerView, lsk("LSK_3_93"));
}

void GuaDanModifyBase::cancleBtnAction()
{
    TrackManager::track(QStringLiteral("3_10_3"));
    if (cancleAction) cancleAction();
    hideAction();
}

// ---------------------------------------------------------------- showing

void GuaDanModifyBase::showAction()
{
    TrackManager::track(QStringLiteral("3_10_1"));
    resetChoose();
    hideChooseAction();
    BaseWindow::showAction();
    changeThemeColor();
}

void GuaDanModifyBase::hideAction()
{
    TrackManager::track(QStringLiteral("3_10_2"));
    hideChooseAction();
    BaseWindow::hideAction();
}

void GuaDanModifyBase::hideChooseAction() { stopView->hideChooseAction(); }

void GuaDanModifyBase::resetChoose() { stopView->resetChoose(); }

void GuaDanModifyBase::mousePressEvent(QMouseEvent* event)
{
    hideChooseAction();
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    BaseWindow::mousePressEvent(event);
}

void GuaDanModifyBase::configConfirmLook()
{
    // Without the order's product record and lot type nothing could be sent: the button takes no
    // press and looks as while a change is on its way, until the record comes.
    const bool enabled = !isSending() && m_mo && m_pmo && m_curSpecs;
    NSView_SaveImg::lt_layerRadius(confirmBtn, 3, enabled ? theme().Blue_Title() : theme().AreaBg());
    NSButton_LTInit::lt_setTitleColor(confirmBtn, theme().White_Title());
    confirmBtn->setEnabled(enabled);
}

void GuaDanModifyBase::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = theme();
    NSView_SaveImg::lt_layerRadius(continerView, 0, t.Light_BG1());
    // Transparent by palette, not by a style sheet: a sheet would restyle the fields inside it.
    scrollView->setAutoFillBackground(false);
    scrollContent->setAutoFillBackground(false);
    scrollView->viewport()->setAutoFillBackground(false);
    codeLab->setTextColor(t.Dark_Title());
    buyTypeView->changeThemeColor();
    limitPriceView->changeThemeColor();
    stopView->changeThemeColor();
    payTypeView->changeThemeColor();
    confirmView->changeThemeColor();
    NSView_SaveImg::lt_layerRadius(line, 0, t.Line_BG());
    NSView_SaveImg::lt_layerRadius(stopView, 0, t.Light_BG1());
    configConfirmLook();
    NSButton_LTInit::lt_setTitleColor(cancleBtn, t.ColorTitle_CancleBtn());
    NSView_SaveImg::lt_layerRadius(cancleBtn, 3, t.Border_CancleBtn(), 1.0);
}

void GuaDanModifyBase::changeLanguage()
{
    if (m_mo) setWinTitle(QStringLiteral("%1 %2 %3").arg(lsk("LSK_3_51"), lsk("LSK_3_61"), m_mo->orderNum));
    confirmBtn->setTitle(lsk("LSK_5_14"));
    cancleBtn->setTitle(lsk("LSK_5_13"));
}

QVariantMap GuaDanModifyBase::updateParamsWithLot(const QString& lotKey, const QVariant& lot) const
{
    return {{QStringLiteral("productId"), m_curSpecs ? m_curSpecs->ID : QString()},
            {QStringLiteral("orderId"), m_mo ? m_mo->orderId : QString()},
            {lotKey, lot},
            {QStringLiteral("price"), limitPriceView->priceStr},
            {QStringLiteral("type"), buyTypeView->isSell() ? 1 : 2},
            {QStringLiteral("stopProfit"), stopView->stopProfit()},
            {QStringLiteral("stopLoss"), stopView->stopLoss()},
            {QStringLiteral("offset"), limitPriceView->pipsStr},
            {QStringLiteral("isJuan"), 0}};
}
