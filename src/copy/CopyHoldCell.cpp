#include "copy/CopyHoldCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QPointer>

namespace {
const QString kConfirmTag = QStringLiteral("copyHoldConfirm");

WQLabel* label(QWidget* parent)
{
    auto* l = new WQLabel(QRectF(0, 0, 10, CopyHoldCell::kRowH), parent);
    l->setFont(NSFont_LT::lt_autoFont(16));
    l->minH = CopyHoldCell::kRowH;
    return l;
}

double captionW(const QString& text)
{
    return NSString_LTABStr::lt_boundingW(text, CopyHoldCell::kRowH, NSFont_LT::lt_autoBoldFontSize(16)) + 8;
}
} // namespace

CopyHoldCell::CopyHoldCell(QWidget* parent) : LTBaseTableRow(parent)
{
    identifier = QStringLiteral("CopyHoldCell");
    resize(450, int(kRowH));
    openPriceTip = label(this);
    openPriceLab = label(this);
    plTip = label(this);
    plLab = label(this);
    openPriceLab->setText(QStringLiteral("-"));
    closeBtn = new LTPushButton(this);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setBordered(false);
    closeBtn->setImagePosition(LTPushButton::ImageOnly);
    closeBtn->setAction([this](QWidget*) { closeBtnAction(); });
    bindHold(nullptr);
}

void CopyHoldCell::bindData(const std::any& data)
{
    const auto* hold = std::any_cast<std::shared_ptr<HoldMO>>(&data);
    bindHold(hold ? *hold : nullptr);
}

void CopyHoldCell::bindHold(const std::shared_ptr<HoldMO>& hold)
{
    m_mo = hold;
    openPriceTip->setText(lsk("LSK_3_44"));
    plTip->setText(lsk("LSK_3_118"));
    openPriceTip->setTextColor(theme().Light_Title());
    plTip->setTextColor(theme().Light_Title());
    openPriceLab->setTextColor(theme().Dark_Title());
    closeBtn->setImage(Resources::image(theme().isDay() ? QStringLiteral("DL_Close2") : QStringLiteral("B_DL_Close2"), devicePixelRatioF()));
    if (hold) {
        openPriceLab->setText(hold->createPrice);
        plLab->setText(hold->profitLossStr());
        const int sign = hold->profitLossValue().compare(Decimal()).value_or(0);
        plLab->setTextColor(sign < 0 ? theme().Red_Title() : sign > 0 ? theme().Green_Title() : theme().Dark_Title());
    }
    layoutRow();
}

void CopyHoldCell::layoutRow()
{
    const double w = width();
    const double tipW = captionW(openPriceTip->text());
    const double plTipW = captionW(plTip->text());
    openPriceTip->setGeometry(QRectF(12, 0, tipW, kRowH).toRect());
    openPriceLab->setGeometry(QRectF(12 + tipW, 0, qMax(0.0, 180 - 12 - tipW), kRowH).toRect());
    plTip->setGeometry(QRectF(180, 0, plTipW, kRowH).toRect());
    plLab->setGeometry(QRectF(180 + plTipW, 0, qMax(0.0, w - 30 - 180 - plTipW), kRowH).toRect());
    closeBtn->setGeometry(QRectF(w - 36, 0, 36, height()).toRect());
}

void CopyHoldCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    layoutRow();
}

void CopyHoldCell::closeBtnAction()
{
    if (!m_mo) return;
    // The confirmation closes the position it was opened for, even if this row shows another one later.
    const std::shared_ptr<HoldMO> hold = m_mo;
    const QPointer<CopyHoldCell> self(this);
    WindowCenter::showRecordsConfirm(kConfirmTag, 1, QVariant::fromValue(hold), [self, hold] {
        if (!self) return;
        // A close of this row on its way: a second confirmation sends nothing.
        BusyGuard::Token token = self->m_busy.begin();
        if (!token) return;
        self->askPrice(hold, std::move(token));
    }, nullptr);
}

void CopyHoldCell::askPrice(const std::shared_ptr<HoldMO>& hold, BusyGuard::Token token)
{
    const QVariantMap body{{QStringLiteral("buyType"), hold->isSell() ? 1 : 2},
                           {QStringLiteral("code"), hold->code},
                           {QStringLiteral("tradeType"), 2},
                           {QStringLiteral("productId"), hold->productId},
                           {QStringLiteral("createPrice"), hold->isSell() ? hold->sell : hold->buy}};
    NSView_SaveImg::showLoadingView(this);
    const QPointer<CopyHoldCell> self(this);
    RequestCenter::reqBuySellPrice(body, [self, hold, token](const LTResponse& r) mutable {
        if (self) NSView_SaveImg::hideLoadingView(self);
        if (!r.success()) {
            WindowCenter::hideRecordsConfirm(kConfirmTag);
            WindowCenter::errorReqWindow(r, lsk("LSK_3_92"));
            token.finish();
            return;
        }
        const QVariantMap d = r.resDict();
        hold->buy = d.value(QStringLiteral("buy")).toString();
        hold->sell = d.value(QStringLiteral("sell")).toString();
        bool isInt = false;
        const int status = d.value(QStringLiteral("status")).toInt(&isInt);
        // A price the server does not execute closes nothing.
        if (!self || !isInt || status != 1) {
            WindowCenter::hideRecordsConfirm(kConfirmTag);
            if (self) NSView_SaveImg::lt_showTips(LTPublicData::sharedData().frontWinView(), lsk("LSK_PriceUnavailable"));
            token.finish();
            return;
        }
        self->sendClose(hold, d.value(QStringLiteral("requestTime")).toString(), std::move(token));
    });
}

void CopyHoldCell::sendClose(const std::shared_ptr<HoldMO>& hold, const QString& requestTime, BusyGuard::Token token)
{
    const QString price = hold->isSell() ? hold->buy : hold->sell;
    const QString orderId = hold->orderId;
    NSView_SaveImg::showLoadingView(this);
    const QPointer<CopyHoldCell> self(this);
    const quint64 session = LTUser::sessionGeneration();
    RequestCenter::reqOrderCloseWithOrderId(orderId, price, requestTime, false,
                                            [self, hold, orderId, price, session, token](const LTResponse& r) mutable {
        if (self) NSView_SaveImg::hideLoadingView(self);
        if (r.success()) {
            // The position leaves the account record, every list and the chart at once; the account
            // is fetched again for the balance that now holds the realised profit.
            if (LTUser::hasLogin() && session == LTUser::sessionGeneration()) {
                LTPublicData::sharedData().dropClosedHolds({orderId});
                NotificationCenter::defaultCenter().post(NFCK_ReloadAccountInfo);
            }
            token.finish();
            if (self && self->closeOrderAction) self->closeOrderAction(orderId);
            const QVariantMap d = r.resDict();
            const QString msg = d.value(QStringLiteral("msg")).toString();
            const QString closePrice = d.value(QStringLiteral("closePrice")).toString();
            const QString push = d.value(QStringLiteral("pushDlgUrl")).toString();
            if (NSString_LTABStr::lt_notemptyString(push)) WindowCenter::webWindowWithUrl(push, QStringLiteral("Qorvex Vantro"));
            if (d.value(QStringLiteral("profitLoss")).toBool() && hold->useJuan() && WindowCenter::MaskGuide_notShow(7))
                NotificationCenter::defaultCenter().post(NFCK_MG_Recharge);
            NSView_SaveImg::lt_mainShowSuccessView({{QStringLiteral("title"), d.isEmpty() || msg.isEmpty() ? lsk("LSK_3_91") : msg},
                                                    {QStringLiteral("price"), d.isEmpty() || closePrice.isEmpty() ? price : closePrice},
                                                    {QStringLiteral("code"), hold->code}});
        } else {
            WindowCenter::errorReqWindow(r, lsk("LSK_3_92"));
            token.finish();
        }
        WindowCenter::hideRecordsConfirm(kConfirmTag);
    });
}
