/*
 * Lets the user choose between balance and vouchers and keeps both rows' amounts in step with the
 * account. Every change of choice passes through setIsQuan, while payChangeAction is called just
 * for clicks, in choose and moreCreditAction. The texts come from reloadBalanceCredit, which runs
 * after account, wallet and logout notifications. The voucher chooser is made by counponWindow
 * when first needed, and a refresh reads it once it exists. The ids for the order are copied from
 * the chooser into creditIds at each confirmation and at each refresh that finds a logged-in
 * account and a chooser.
 */
#include "order/components/MarketPayTypeView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/CreditMo.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/VoucherChooser.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

namespace {

QString radioImage(bool chosen)
{
    QString name = chosen ? QStringLiteral("P_CBox_Circle1") : QStringLiteral("P_CBox_Circle");
    // Night images carry the "B_" prefix, so the name has to be built again after a theme change;
    // setIsQuan does that from changeThemeColor.
    if (!theme().isDay()) name.prepend(QStringLiteral("B_"));
    return name;
}

// "%.3f" of the sum, then rounded up to cents: 12.3456 shows 12.35 and 12.3401 shows 12.34.
QString voucherSumText(const Decimal& sum)
{
    return LTDecimalText::twoPlaces(sum.rounded(3, Decimal::RoundingMode::Plain), Decimal::RoundingMode::Up);
}
} // namespace

MarketPayTypeView::MarketPayTypeView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = width();
    titleLab = new WQLabel(QRectF(12, 0, w - 24, 18), this);
    titleLab->setFont(NSFont_LT::lt_autoFont(16));
    // The voucher flag is captured by value and fixes which choice the button makes: false for the
    // balance row, true for the voucher row.
    auto radio = [this](double y, bool voucher) {
        LTPushButton* b = NSButton_LTInit::lt_btnWithTarget(this, [this, voucher](QWidget*) { choose(voucher); },
                                                           QStringLiteral("P_CBox_Circle"));
        b->setParent(this);
        b->setGeometry(12, int(y), 18, 18);
        return b;
    };
    balanceBtn = radio(24, false);
    creditBtn = radio(48, true);
    // The labels stand 6 clear of their radio buttons (12 + 18 + 6).
    balanceLab = new WQLabel(QRectF(36, 24, w - 48, 18), this);
    // This label is 24 narrower than the one above, to leave room for the button at its right:
    // with a width of 300 it runs from 36 to 264, where creditMoreBtn starts.
    creditLab = new WQLabel(QRectF(36, 48, w - 72, 18), this);
    // The captions make the same choice as their radio buttons, so the text of a row can be
    // clicked too.
    balanceLab->setAction([this](QWidget*) { choose(false); });
    creditLab->setAction([this](QWidget*) { choose(true); });
    balanceLab->setTarget(this);
    creditLab->setTarget(this);
    creditMoreBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { moreCreditAction(); }, QStringLiteral("RV_More"));
    creditMoreBtn->setParent(this);
    creditMoreBtn->setGeometry(int(w - 36), 48, 36, 18);

    reloadBalanceCredit();
    changeThemeColor();
    setIsQuan(false);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { reloadBalanceCredit(); });
    // A new wallet changes the vouchers' sum: counted once the chooser has taken it.
    nc.addObserver(this, NFCK_WalletMo_Reload, [this](const Notification&) {
        // With this view as the context object, Qt drops the queued call if the view is destroyed
        // before it runs.
        QMetaObject::invokeMethod(this, [this] { reloadBalanceCredit(); }, Qt::QueuedConnection);
    });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logout(); });
}

// Defined here and not in the header, because the unique_ptr needs the complete VoucherChooser
// type to delete it and the header just declares that name.
MarketPayTypeView::~MarketPayTypeView() = default;

// The view owns the chooser and callers borrow the pointer. A confirmation copies the ids at once;
// the amount in the voucher row follows at the next reloadBalanceCredit.
VoucherChooser* MarketPayTypeView::counponWindow()
{
    if (!m_chooser) {
        m_chooser = WindowCenter::newWalletChooseWindow();
        m_chooser->setConfirmWalletAction([this] { creditIds = m_chooser->creditIdsAll(); });
    }
    return m_chooser.get();
}

void MarketPayTypeView::setType(uint type)
{
    m_type = type;
    applyKindRule();
}

void MarketPayTypeView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    m_pmo = pmo;
    // This creates the chooser if there is none yet, so from here on reloadBalanceCredit takes the
    // chooser into account.
    counponWindow()->setPmo(pmo);
}

void MarketPayTypeView::redrawChoice(bool isQuan)
{
    NSButton_LTInit::lt_setImageName(balanceBtn, radioImage(!isQuan));
    NSButton_LTInit::lt_setImageName(creditBtn, radioImage(isQuan));
    balanceLab->setFont(!isQuan ? NSFont_LT::lt_autoMediumFontSize(16) : NSFont_LT::lt_autoFont(16));
    creditLab->setFont(isQuan ? NSFont_LT::lt_autoMediumFontSize(16) : NSFont_LT::lt_autoFont(16));
}

// Does not tell the host, so the host can call it without getting its own change back.
void MarketPayTypeView::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    redrawChoice(isQuan);
}

void MarketPayTypeView::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    // Both radios are drawn empty but m_isQuan is left alone, so the earlier choice comes back
    // when dealing is possible again.
    if (isNoDeal) {
        NSButton_LTInit::lt_setImageName(balanceBtn, radioImage(false));
        NSButton_LTInit::lt_setImageName(creditBtn, radioImage(false));
        balanceLab->setFont(NSFont_LT::lt_autoFont(16));
        creditLab->setFont(NSFont_LT::lt_autoFont(16));
    } else {
        setIsQuan(m_isQuan);
    }
    reloadBalanceCredit();
}

void MarketPayTypeView::choose(bool isQuan)
{
    // The choice is stored before the host is told, so a callback that asks isQuan() gets the new
    // value.
    setIsQuan(isQuan);
    if (payChangeAction) payChangeAction(m_isQuan);
}

// Opening the chooser counts as choosing vouchers, and the host is told even if they were chosen
// already.
void MarketPayTypeView::moreCreditAction()
{
    setIsQuan(true);
    counponWindow()->showAction();
    if (payChangeAction) payChangeAction(true);
}

void MarketPayTypeView::logout()
{
    setIsQuan(false);
    // Cleared before the refresh, which then shows 0.00 in both rows. The account object is shared
    // data, so other readers of it see the null as well.
    LTPublicData::sharedData().accountInfo = nullptr;
    reloadBalanceCredit();
}

void MarketPayTypeView::reloadBalanceCredit()
{
    titleLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_17")));
    const auto& account = LTPublicData::sharedData().accountInfo;
    // This return comes before the chooser is touched: a voucher waiting in m_creditMo stays for a
    // later refresh, and creditIds is not changed.
    if (!account || !LTUser::hasLogin()) {
        balanceLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_3_18"), {QStringLiteral("0.00")}));
        creditLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_3_19"), {QStringLiteral("0.00")}));
        return;
    }
    const QString balance = NSString_LTABStr::symDoallAfter(
        WQLanguage::localizedStr(QStringLiteral("LSK_3_18"), {account->freeMargin_ftm()}));
    QString voucher = WQLanguage::localizedStr(QStringLiteral("LSK_3_19"), {account->voucherAmount_ftm()});
    if (m_chooser) {
        if (m_creditMo && !m_creditMo->voucherId.isEmpty()) {
            // The host's voucher (an order opened from a voucher card) is the choice, alone.
            m_chooser->setIsConfirm(true);
            m_chooser->creditIds() = QStringList{m_creditMo->voucherId};
            m_chooser->configList();
            // Dropped once used, so that later refreshes do not overwrite what the user has chosen
            // since.
            m_creditMo.reset();
        }
        // The voucher amount has three sources in order of priority: the sum of the chosen ids,
        // the account's own amount after a confirmed empty choice with the chooser closed, and
        // otherwise the chooser's default sum.
        if (!m_chooser->creditIds().isEmpty()) {
            voucher = WQLanguage::localizedStr(QStringLiteral("LSK_3_19"), {voucherSumText(m_chooser->creditAmounts())});
        } else if (!m_chooser->isShowingContent() && m_chooser->isConfirm()) {
            // a confirmed empty choice: the account's voucher amount stays
        } else {
            // The wallet is not fetched again here: this runs on every account refresh.
            const Decimal sum = m_chooser->creditDefaultAmounts();
            // A default sum of zero leaves the account's voucher amount in the row.
            if (!sum.isZero()) voucher = WQLanguage::localizedStr(QStringLiteral("LSK_3_19"), {voucherSumText(sum)});
        }
        creditIds = m_chooser->creditIdsAll();
    }
    balanceLab->setText(balance);
    creditLab->setText(voucher);
}

// Kind 6 has no voucher row at all, while kind 3 shows it greyed and unusable. Other kinds leave
// the widgets as they are.
void MarketPayTypeView::applyKindRule()
{
    if (m_type == 6) {
        // The list type is spelled out because the pointers are of different classes, from which a
        // plain braced list could not be deduced.
        for (QWidget* v : std::initializer_list<QWidget*>{creditBtn, creditLab, creditMoreBtn}) {
            v->hide();
            v->setEnabled(false);
        }
    } else if (m_type == 3) {
        for (QWidget* v : std::initializer_list<QWidget*>{creditBtn, creditLab, creditMoreBtn}) v->setEnabled(false);
        creditBtn->setImage(NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("P_CBox_Circle")), theme().Dark_Title()));
        creditMoreBtn->setImage(NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("RV_More")), theme().Dark_Title()));
        creditLab->setTextColor(theme().Light_Title());
    }
}

void MarketPayTypeView::changeThemeColor()
{
    balanceLab->setTextColor(theme().Dark_Title());
    creditLab->setTextColor(theme().Dark_Title());
    titleLab->setTextColor(theme().Light_Title());
    setIsQuan(m_isQuan);
    // Comes after the lines above, which set the normal label colour and radio image; for kind 3
    // this greys them again.
    applyKindRule();
}
