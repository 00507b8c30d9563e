/*
 * Builds the payment rows and keeps their texts in step with the account, the login and the
 * voucher chooser. A click only runs the callback the form has set; the radio images change when
 * the form calls setIsQuan. configPayment is the common refresh, reached from a language change, a
 * wallet notification and a confirmed choice in the chooser, and it also copies the chosen credit
 * ids out of the chooser.
 */
#include "order/panel/OrderPaymentBox.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/VoucherChooser.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"

#include <QPainter>

namespace {

LTPushButton* row(QWidget* parent, const QRectF& r)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setGeometry(r.toRect());
    b->setFont(NSFont_LT::lt_autoFont(16));
    b->setAlignment(kTextAlignLeft);
    b->setImagePosition(LTPushButton::ImageLeft);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QString amount2(const Decimal& d)
{
    // "%.3f" raised to two decimals.
    return NSString_LTABStr::fmtStr_ceil_s2(d.rounded(3, Decimal::RoundingMode::Plain).toString());
}
} // namespace

OrderPaymentBox::OrderPaymentBox(const QRectF& frame, bool leadingSpace, QWidget* parent)
    : LTBaseView(frame, parent), m_leadingSpace(leadingSpace)
{
    const double W = frame.width();
    // The caption is a button used as a plain label, so it has no image and is disabled.
    m_tip = row(this, QRectF(0, 11, W, 15));
    m_tip->setImagePosition(LTPushButton::NoImage);
    m_tip->setEnabled(false);
    payment1 = row(this, QRectF(0, 11 + 15 + 9, W - 24, 15));
    payment1->setObjectName(QStringLiteral("payment1"));
    // The callbacks are tested at the click, not here, so the form may set them after construction
    // or leave them empty.
    payment1->setAction([this](QWidget*) { if (balanceAction) balanceAction(); });
    payment2 = row(this, QRectF(0, 11 + 15 + 9 + 15 + 9, W - 24, 15));
    payment2->setObjectName(QStringLiteral("payment2"));
    payment2->setAction([this](QWidget*) { if (voucherAction) voucherAction(); });
    // The rows end 24 before the right edge, leaving 6 between them and this button of 18. The
    // voucher row spans 59 to 73, its centre is 66, and the button starts at 58.
    p2more = row(this, QRectF(W - 18, payment2->geometry().center().y() - 8, 18, 18));
    p2more->setObjectName(QStringLiteral("p2more"));
    p2more->setImagePosition(LTPushButton::ImageOnly);
    p2more->setAction([this](QWidget*) { if (moreAction) moreAction(); });
    // Both calls write to the buttons made above, so they have to follow their creation.
    changeLanguage();
    changeThemeColor();
    // A new wallet (a sign-in's credit, a claimed voucher) changes the vouchers' sum even when the
    // account itself is not fetched again: counted once the chooser has taken the wallet.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_WalletMo_Reload, [this](const Notification&) {
        QMetaObject::invokeMethod(this, [this] { configPayment(); }, Qt::QueuedConnection);
    });
}

// Defined here, where VoucherChooser is a complete type, because the unique_ptr member has to
// delete it and the header only declares the class.
OrderPaymentBox::~OrderPaymentBox() = default;

void OrderPaymentBox::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    configBtnsImg();
}

void OrderPaymentBox::setEnabledRows(bool enabled)
{
    payment1->setEnabled(enabled);
    payment2->setEnabled(enabled);
    p2more->setEnabled(enabled);
}

VoucherChooser* OrderPaymentBox::counponWindow()
{
    // When no window could be made the result is null and the next call tries again, so callers
    // test the pointer.
    if (!m_chooser) {
        m_chooser = WindowCenter::newWalletChooseWindow();
        if (m_chooser) {
            if (m_pmo) m_chooser->setPmo(m_pmo);
            // The chooser belongs to this box, so capturing the box and reading m_chooser inside
            // the callback is valid while the chooser lives.
            m_chooser->setConfirmWalletAction([this] {
                m_creditIds = m_chooser->creditIdsAll();
                configPayment();
            });
        }
    }
    return m_chooser.get();
}

void OrderPaymentBox::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    // Stored before the chooser is asked for, since a chooser made by that call takes its product
    // from m_pmo. This call alone is enough to create the chooser.
    m_pmo = pmo;
    if (auto* c = counponWindow()) c->setPmo(pmo);
}

QString OrderPaymentBox::balanceText() const
{
    const auto& a = LTPublicData::sharedData().accountInfo;
    // The account's figure counts only during a login; account data still present after a logout
    // shows as 0.00.
    const QString value = (a && LTUser::hasLogin()) ? a->freeMargin_ftm() : QStringLiteral("0.00");
    const QString text = NSString_LTABStr::symDoallAfter(WQLanguage::localizedStr(QStringLiteral("LSK_3_18"), {value}));
    return m_leadingSpace ? QStringLiteral(" ") + text : text;
}

QString OrderPaymentBox::voucherText() const
{
    const auto& a = LTPublicData::sharedData().accountInfo;
    QString value = QStringLiteral("0.00");
    if (a && LTUser::hasLogin()) {
        // Until a chooser exists the account's own voucher sum is shown; afterwards the chooser
        // decides.
        if (!m_chooser) {
            value = a->voucherAmount_ftm();
        } else if (!m_chooser->creditIds().isEmpty()) {
            value = amount2(m_chooser->creditAmounts());
        } else if (m_chooser->isShowingContent() || !m_chooser->isConfirm()) {
            const Decimal d = m_chooser->creditDefaultAmounts();
            value = d.isZero() || d.isNaN() ? QStringLiteral("0.00") : amount2(d);
        }
    }
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_19"), {value});
    return m_leadingSpace ? QStringLiteral(" ") + text : text;
}

void OrderPaymentBox::configPayment()
{
    payment1->setTitle(balanceText());
    payment2->setTitle(voucherText());
    // Ids set through setCreditIds are replaced here once a chooser exists and the user is logged
    // in; otherwise the held ids stay untouched.
    if (m_chooser && LTPublicData::sharedData().accountInfo && LTUser::hasLogin()) m_creditIds = m_chooser->creditIdsAll();
}

void OrderPaymentBox::configBtnsImg()
{
    // The two rows get opposite images, so just one looks picked: payment2 has P_CBox_Circle1 when
    // m_isQuan is set, payment1 when it is not. Outside the day theme the names take the B_
    // prefix.
    const QString prefix = theme().isDay() ? QString() : QStringLiteral("B_");
    payment1->setImage(Resources::image(prefix + (m_isQuan ? QStringLiteral("P_CBox_Circle") : QStringLiteral("P_CBox_Circle1")), devicePixelRatioF()));
    payment2->setImage(Resources::image(prefix + (m_isQuan ? QStringLiteral("P_CBox_Circle1") : QStringLiteral("P_CBox_Circle")), devicePixelRatioF()));
    // Falls back to the unprefixed image when the theme has none of its own.
    const QString more = Resources::hasImage(prefix + QStringLiteral("RV_More")) ? prefix + QStringLiteral("RV_More") : QStringLiteral("RV_More");
    p2more->setImage(Resources::image(more, devicePixelRatioF()));
}

void OrderPaymentBox::changeLanguage()
{
    m_tip->setTitle(lsk("LSK_3_17"));
    configPayment();
}

void OrderPaymentBox::changeThemeColor()
{
    m_tip->setContentTintColor(theme().Medium_Title());
    payment1->setContentTintColor(theme().Dark_Title());
    payment2->setContentTintColor(theme().Dark_Title());
    configBtnsImg();
    update();
}

void OrderPaymentBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
    // Drawn after the fill, which would otherwise cover this one-pixel line at the bottom edge.
    p.fillRect(QRectF(0, height() - 1, width(), 1), theme().Line_BG());
}
