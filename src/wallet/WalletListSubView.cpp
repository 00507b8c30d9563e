/*
 * Builds one card of the wallet list and decides where its button leads. The constructor creates
 * the widgets and their colours, then bindData() stores the record with its kind and fills in the
 * texts. The stored pair drives everything after that: rightAction() switches on the kind and
 * casts the record again, and changeThemeColor() leaves a campaign's button colours alone. Kind
 * and record class have to agree, because a pair that doesn't match gets no button.
 */
#include "wallet/WalletListSubView.h"
#include "foundation/Shorthands.h"

#include "wallet/PaywayWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AYStatusMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/WalletMo.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTImageCache.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

namespace {

// Empty while no product is selected, so callers need no null check of their own.
QString selectedCode()
{
    const auto& sel = LTPublicData::sharedData().selProductMO;
    return sel ? sel->code : QString();
}
} // namespace

WalletListSubView::WalletListSubView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width(), h = frame.height();
    bgImg = new LTBaseIV(this);
    bgImg->setGeometry(rect());
    // The title ends at w - 71, three pixels before the button that starts at w - 68.
    titleLab = new WQLabel(QRectF(12, 9, w - 83, 23), this);
    titleLab->setFont(NSFont_LT::lt_autoBoldFontSize(24));
    desLab = new TolTipButton(this);
    desLab->setFrame(QRectF(12, 33, w - 24, 29));
    desLab->setFont(NSFont_LT::lt_autoFont(16));
    expireLab = new WQLabel(QRectF(12, h - 30, w - 12, 30), this);
    expireLab->setFont(NSFont_LT::lt_autoFont(14));
    rightBtn = new TolTipButton(this);
    rightBtn->setFrame(QRectF(w - 68, 15, 56, 18));
    rightBtn->setFont(NSFont_LT::lt_autoMediumFontSize(14));
    QObject::connect(rightBtn, &QAbstractButton::clicked, this, [this] { rightAction(); });
    // Has to come last, since it touches the widgets created above. The kind is still 0 here, so
    // the colours are those of an ordinary card.
    changeThemeColor();
}

// Record and kind are stored before anything else because the button and the late picture callback
// read them from the members. Visibility is switched on again first, as the branches below only
// switch it off.
void WalletListSubView::bindData(const std::shared_ptr<LTBaseMO>& record, qint64 kind)
{
    mo = record;
    type = kind;
    const double w = width();
    rightBtn->setVisible(true);
    desLab->setVisible(true);
    expireLab->setVisible(true);
    // Kinds 1 and 2 share one record class, so the cast alone can't tell them apart; the kind
    // picks between amount and normalAmount.
    if (auto credit = std::dynamic_pointer_cast<CreditMo>(record); credit && (kind == 1 || kind == 2)) {
        if (kind == 1) {
            titleLab->setText(QStringLiteral("$") + credit->amount);
            desLab->setTitle(credit->remark.isEmpty() ? credit->title : credit->remark);
            // A limited credit whose inUseTime is 0 shows no button.
            rightBtn->setVisible(credit->inUseTime != 0);
        } else {
            titleLab->setText(QStringLiteral("$") + credit->normalAmount);
            desLab->setTitle(lsk("LSK_14_12"));
        }
        rightBtn->setTitle(lsk("LSK_2_88"));
        expireLab->setText(credit->expiredTimeStr());
    } else if (auto deposit = std::dynamic_pointer_cast<ActivityCreditsMo>(record); deposit && kind == 3) {
        // A deposit card reverses the emphasis: a small title at size 16 above a description at
        // size 24.
        NSView_SaveImg::setFrame(titleLab, QRectF(12, 9, w - 83, 23));
        titleLab->setFont(NSFont_LT::lt_autoFont(16));
        titleLab->setText(deposit->title.isEmpty() ? WQLanguage::localizedStr(QStringLiteral("LSK_14_14"), {deposit->amount}) : deposit->title);
        desLab->setFrame(QRectF(12, 32, w - 24, 29));
        desLab->setFont(NSFont_LT::lt_autoMediumFontSize(24));
        desLab->setTitle(deposit->remark);
        rightBtn->setTitle(lsk("LSK_5_44"));
        expireLab->setText(deposit->timeStr());
    } else if (auto more = std::dynamic_pointer_cast<MoreCreditsMo>(record); more && kind == 4) {
        // The same font measures the name and draws it, so the label's height fits the wrapped
        // text. A name measured at 50 gets a label 68 high.
        const QFont font = NSFont_LT::lt_autoBoldFontSize(20);
        titleLab->setFont(font);
        titleLab->setText(more->activityName);
        NSView_SaveImg::setFrame(titleLab, QRectF(18, 9, w - 36, NSString_LTABStr::lt_boundingH(more->activityName, w - 36, font) + 18));
        // The constructor coloured the title before the kind was known, so the campaign's white
        // has to be set here.
        titleLab->setTextColor(theme().White_Title());
        desLab->setVisible(false);
        expireLab->setVisible(false);
        rightBtn->setTitle(lsk("LSK_14_34"));
        rightBtn->move(rightBtn->x(), 54);
        NSView_SaveImg::lt_layerRadius(rightBtn, 3, QColor(Qt::white));
        // The campaign's own colour is used for the text on the white button; without one the
        // theme's dark title colour stands in.
        NSButton_LTInit::lt_setTitleColor(rightBtn, more->backgroundColor.isEmpty() ? theme().Dark_Title()
                                                                                    : NSColor_LT::colorFromHexAlphaString(more->backgroundColor));
        // The campaign's picture is a server address: downloaded once and cached.
        if (LTImageCache::isLoadableAddress(more->backgroundImage)) {
            // The address is copied into the callback and compared with the record shown when the
            // picture arrives. A card bound to something else meanwhile ignores the late picture,
            // and a null image leaves the present background.
            const QString asked = more->backgroundImage;
            LTImageCache::shared().load(asked, this, [this, asked](const QImage& image) {
                const auto shown = std::dynamic_pointer_cast<MoreCreditsMo>(mo);
                if (!image.isNull() && type == 4 && shown && shown->backgroundImage == asked) bgImg->setImage(image);
            });
        }
    } else {
        rightBtn->setVisible(false);
    }
    // Done after the branches, since each of them sets its own titles.
    rightBtn->setToolTip(rightBtn->title());
    desLab->setToolTip(desLab->title());
}

// The record is held by its base class, so each kind that needs it casts again, and a null or
// different record does nothing. Kind 2 uses only the product selected at the time of the click.
void WalletListSubView::rightAction()
{
    switch (type) {
    case 1:
        if (auto credit = std::dynamic_pointer_cast<CreditMo>(mo)) {
            TrackManager::track(QStringLiteral("22_1_9"));
            WindowCenter::showCreateOrderWindowWithCreditMo(credit->objToDict());
        }
        return;
    case 2:
        TrackManager::track(QStringLiteral("22_1_11"));
        WindowCenter::showSchemeCreateOrderWindow(selectedCode(), false, true, QString());
        return;
    case 3:
        if (auto deposit = std::dynamic_pointer_cast<ActivityCreditsMo>(mo)) {
            TrackManager::track(QStringLiteral("22_1_13"));
            depositAction(deposit->link, deposit->amount);
        }
        return;
    case 4:
        if (auto more = std::dynamic_pointer_cast<MoreCreditsMo>(mo)) {
            TrackManager::track(QStringLiteral("22_1_15"));
            openServerLink(more->link);
        }
        return;
    default: return;
    }
}

// An in-app link wins over the payment window. When showAY() holds, the profile page opens in
// place of that link. Any other link, an ordinary web address included, is ignored and the amount
// goes to the payment window.
void WalletListSubView::depositAction(const QString& link, const QString& amount)
{
    if (SchemeCenter::isZMScheme(link)) {
        const auto& ay = LTPublicData::sharedData().ayStatusMO;
        if (ay && ay->showAY())
            return WindowCenter::showCompleteWebWithUrl(LTUser::profileUrl() + QStringLiteral("?sourceOfEntry=ay_my_credit_deposit_pc"));
        return SchemeCenter::schemeWithStr(link);
    }
    // No card pays by itself: the payment window asks the user to choose and confirm.
    PaywayWindow::showWindow(amount);
}

// In-app links are tested first. The "http" prefix covers https as well, and a link of any other
// form opens nothing.
void WalletListSubView::openServerLink(const QString& link)
{
    if (link.isEmpty()) return;
    if (SchemeCenter::isZMScheme(link)) return SchemeCenter::schemeWithStr(link);
    if (link.startsWith(QLatin1String("http"))) WindowCenter::webWindowWithUrl(link, QString());
}

void WalletListSubView::changeThemeColor()
{
    bgImg->setImage(Resources::image(theme().isDay() ? QStringLiteral("wallet_bg") : QStringLiteral("b_wallet_bg"), devicePixelRatioF()));
    NSView_SaveImg::lt_layerRadius(this, 6, theme().Light1_BG());
    titleLab->setTextColor(type == 4 ? theme().White_Title() : theme().Dark_Title());
    NSButton_LTInit::lt_setTitleColor(desLab, theme().Blue_Title());
    expireLab->setTextColor(theme().Medium_Title5());
    // A campaign's button colours come from its record and are set only in bindData(), so a theme
    // change must not overwrite them.
    if (type != 4) {
        NSView_SaveImg::lt_layerRadius(rightBtn, 3, theme().Blue_Title());
        NSButton_LTInit::lt_setTitleColor(rightBtn, theme().White_Title());
    }
}
