#include "wallet/WalletExchangeView.h"
#include "foundation/Shorthands.h"

#include "wallet/ExchangeCreditTipView.h"
#include "wallet/WalletExchangeField.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Wallet.h"
#include "platform/Resources.h"
#include "shell/SchemeCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QScrollArea>

#include <algorithm>

namespace {
constexpr double kCx = 36;
QColor hex(const char* day, const char* night) { return QColor(QString::fromLatin1(theme().isDay() ? day : night)); }
} // namespace

WalletExchangeView::WalletExchangeView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double cw = frame.width() - 2 * kCx;
    scView = new QScrollArea(this);
    LTThemeScrollBar::install(scView);
    scView->setFrameShape(QFrame::NoFrame);
    scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scView->setGeometry(rect());
    docView = new QWidget;
    docView->resize(int(frame.width()), int(frame.height()));
    scView->setWidget(docView);
    topIV = new LTBaseIV(docView);
    topIV->setImage(Resources::image(QStringLiteral("wallet_exhange_bg"), devicePixelRatioF()));
    tipLab = new WQLabel(QRectF(kCx, 0, cw, 20), docView);
    tipLab->setFont(NSFont_LT::lt_autoFont(16));
    field = new WalletExchangeField(QRectF(kCx, 0, cw, 36), docView);
    field->editBlock = [this](bool, const QString&) { checkExchangeBtnState(); };
    field->tapTxfBlock = [this](WalletExchangeField*, QMouseEvent*) { checkExchangeBtnState(); };
    field->enterBlock = [this] { checkExchangeBtnState(); };
    exchangeBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { exchangeAction(); });
    exchangeBtn->setParent(docView);
    exchangeBtn->setFont(NSFont_LT::lt_autoFont(16));
    descTipLab = new WQLabel(QRectF(kCx, 0, cw, 20), docView);
    descTipLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    descLab = new WQLabel(QRectF(kCx, 0, cw, 20), docView);
    descLab->setFont(NSFont_LT::lt_autoFont(16));
    m_redeemGuard.setBusyChanged([this](bool) { checkExchangeBtnState(); });
    changeLanguage();
    changeThemeColor();
    checkExchangeBtnState();
}

ExchangeCreditTipView* WalletExchangeView::lastTip() const { return m_lastTip; }

void WalletExchangeView::layoutItems()
{
    const double cw = width() - 2 * kCx;
    double y = 30;
    const double picH = cw * 120 / 648;
    topIV->setGeometry(int(kCx), int(y), int(cw), int(picH));
    y += picH + 30;
    const double tipH = NSString_LTABStr::lt_boundingH(tipLab->text(), cw, tipLab->font()) + 3;
    NSView_SaveImg::setFrame(tipLab, QRectF(kCx, y, cw, tipH));
    y += tipH + 6;
    field->move(int(kCx), int(y));
    y += 36 + 30;
    exchangeBtn->setGeometry(int(kCx), int(y), int(cw), 36);
    y += 36 + 30;
    const double titleH = NSString_LTABStr::lt_boundingH(descTipLab->text(), cw, descTipLab->font());
    NSView_SaveImg::setFrame(descTipLab, QRectF(kCx, y, cw, titleH));
    y += titleH + 12;
    const double descH = NSString_LTABStr::lt_boundingH(descLab->text(), cw, descLab->font()) + 24;
    NSView_SaveImg::setFrame(descLab, QRectF(kCx, y, cw, descH));
    y += descH;
    docView->resize(int(width()), int(y + 30));
}

void WalletExchangeView::checkExchangeBtnState()
{
    exchangeBtnEnable(field->realStr().size() >= WalletExchangeField::kLimit && !m_redeemGuard.busy());
}

void WalletExchangeView::exchangeBtnEnable(bool enable)
{
    m_enabled = enable;
    exchangeBtn->setEnabled(enable);
    QColor bg = hex("#2E62FF", "#4790FF");
    if (!enable) bg.setAlphaF(0.3);
    NSView_SaveImg::lt_layerRadius(exchangeBtn, 3, bg);
}

void WalletExchangeView::exchangeAction()
{
    if (field->realStr().size() < WalletExchangeField::kLimit) return;
    // One redeem per press: busy from the press until the reply.
    auto token = m_redeemGuard.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(this);
    TrackManager::track(QStringLiteral("22_3_4"));
    QPointer<WalletExchangeView> self(this);
    RequestCenter::reqActivityRedeemCode(field->realStr(), [self, token](const LTResponse& r) mutable {
        if (!self) return token.finish();
        NSView_SaveImg::hideLoadingView(self);
        if (!r.success()) {
            token.finish();
            if (!LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(self, r.message());
            return;
        }
        QVariantMap data = r.resDict();
        if (data.value(QStringLiteral("content")).toString().isEmpty() && !r.message().isEmpty())
            data.insert(QStringLiteral("content"), r.message());
        token.finish();
        self->configRes(data);
    });
}

void WalletExchangeView::configRes(const QVariantMap& data)
{
    // The panel floats over the view that holds this tab: the wallet window's content.
    QWidget* host = parentWidget() ? parentWidget() : this;
    auto* tip = new ExchangeCreditTipView(QRectF(0, 0, 330, 240), host);
    tip->setDict(data);
    // The code stays unless it was redeemed.
    if (tip->exchangeSuccess) field->clearActon();
    tip->setExchangeStateBlock([](bool success, const QString& link) {
        if (!success) return;
        if (!link.isEmpty()) SchemeCenter::schemeWithStr(link);
        NotificationCenter::defaultCenter().post(NFCK_ExchangeSuccessAndUse);
    });
    tip->showView(true);
    m_lastTip = tip;
    checkExchangeBtnState();
}

void WalletExchangeView::changeLanguage()
{
    tipLab->setText(lsk("LSK_14_45"));
    exchangeBtn->setTitle(lsk("LSK_14_43"));
    descTipLab->setText(lsk("LSK_14_46"));
    descLab->setText(lsk("LSK_14_47") + u'\n' + lsk("LSK_14_48") + u'\n' + lsk("LSK_14_49"));
    layoutItems();
}

void WalletExchangeView::changeThemeColor()
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(scView), docView})
        NSView_SaveImg::setLt_bgColor(w, theme().White_MainBG());
    tipLab->setTextColor(hex("#7E82A3", "#84888E"));
    NSButton_LTInit::lt_setTitleColor(exchangeBtn, QColor(Qt::white));
    descTipLab->setTextColor(hex("#0C142C", "#F2F4F7"));
    descLab->setTextColor(hex("#0C142C", "#F2F4F7"));
    field->changeThemeColor();
    exchangeBtnEnable(m_enabled);
}
