/*
 * Shows voucher terms in a window that sizes itself to the text, with one button whose effect
 * depends on m_info. showAlert sets the mode, text and label before showing the window. In accept
 * mode btnAction sends m_code to the server, and a successful reply hides the window and runs the
 * accept callback, so the code and callback must be set before the click.
 */
#include "wallet/CouponAlert.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cmath>

QString CouponAlert::builtInTerms()
{
    // These lines do not go through lsk, so they read the same in each language.
    return QStringList{
        QString::fromUtf8("The following Terms and Condiftions refer to \u2018Test our App Coupon\u2019,hereafter \u2018Coupon\u2019."),
        QStringLiteral(" 1.Execute trades with 0 risk in a demo trading environment. "),
        QStringLiteral("2.Each Coupon can only be allocated to one trade. "),
        QStringLiteral("3.Coupon value $100;predefined Stop Loss(S/L) and Take Profit*T/P). "),
        QStringLiteral("4.Your maximum profit of Coupon trade can reach up to $3. "),
        QStringLiteral("5.Coupon Trades cannot be held overnight."),
    }.join(QLatin1Char('\n'));
}

CouponAlert::CouponAlert(const QRectF& frame) : BaseWindow(frame)
{
    centerTitleConfig();
    const double c = continerView->width();
    m_text = new QLabel(continerView);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // reloadTip measures with this same font size; the two must change together or the window
    // height will not match the text.
    m_text->setFont(NSFont_LT::lt_autoFont(16));
    m_text->setGeometry(QRectF(12, 11, c - 24, 180).toRect());
    m_btn = new LTPushButton(continerView);
    m_btn->setImagePosition(LTPushButton::NoImage);
    m_btn->setFont(NSFont_LT::lt_autoFont(14));
    m_btn->setTitle(lsk("LSK_7_17"));
    m_btn->setGeometry(QRectF(12, 11 + 180 + 12, c - 24, 24).toRect());
    m_btn->setCursor(Qt::PointingHandCursor);
    m_btn->setAction([this](QWidget*) { btnAction(); });
    // The button is disabled while a submission is running.
    m_submit.setBusyChanged([this](bool busy) { m_btn->setEnabled(!busy); });
    changeThemeColor();
}

void CouponAlert::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
    m_text->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(t.Dark_Title().name()));
    m_btn->setContentTintColor(t.White_Title());
    NSView_SaveImg::lt_layerRadius(m_btn, 2, t.Blue_Title());
}

void CouponAlert::reloadTip(const QString& text)
{
    m_text->setText(text);
    const double c = continerView->width();
    LTAttributedString abs(text);
    LTTextAttributes a;
    a.font = NSFont_LT::lt_autoFont(16);
    abs.addAttributes({0, abs.length()}, a);
    // Measured at 30 less than the container while the label is only 24 narrower, so the label
    // does not wrap earlier than the measurement assumed.
    const double textH = std::ceil(NSString_LTABStr::contentABSH(abs, c - 30));
    // The resize comes before the lines below, which read the container's new height. A text 200
    // high asks for 283; in a container of that height the label gets 283 - 47 - 11 = 225 and the
    // button starts at 248.
    changeWindowH(textH + 83);
    // The text is pinned 11 from the top and 47 above the bottom; the button sits 12 under it.
    const double textBottom = continerView->height() - 47;
    m_text->setGeometry(QRectF(12, 11, c - 24, std::max(0.0, textBottom - 11)).toRect());
    m_btn->setGeometry(QRectF(12, textBottom + 12, c - 24, 24).toRect());
}

void CouponAlert::showAlert(bool info, const QString& content)
{
    m_info = info;
    setWinTitle(lsk("LSK_7_10"));
    reloadTip(NSString_LTABStr::lt_emptyString(content) ? builtInTerms() : content);
    m_btn->setTitle(lsk(info ? "LSK_5_46" : "LSK_7_17"));
    showAction();
    // Colours are applied on each showing, so a theme switched in the meantime is picked up.
    changeThemeColor();
}

void CouponAlert::btnAction()
{
    if (m_info) return hideAction();
    auto token = m_submit.begin();
    // Without a token the click ends here and no request is sent.
    if (!token) return;
    QPointer<CouponAlert> self(this);
    NSView_SaveImg::showLoadingView(continerView);
    RequestCenter::reqVoucherPopUpInsert(m_code, [self, token](const LTResponse& r) mutable {
        // Finished before the checks below, so a failed reply also ends the submission.
        token.finish();
        // The window may have been deleted while the request was under way.
        if (!self) return;
        NSView_SaveImg::hideLoadingView(self->continerView);
        // On failure the window stays open and the accept callback is not called.
        if (!r.success()) return;
        self->hideAction();
        if (self->m_accept) self->m_accept();
    });
}
