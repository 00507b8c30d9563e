/*
 * Lets the user pick the credits that pay for an order and keeps the chosen ids and their sum
 * ready for the order form. Wallet replies, product changes and finished orders lead to a rebuild
 * that copies the credits into rows, restores the ticks, derives the ids and creates the cells.
 * Taps come back from the cells, change a row's tick and derive the ids again. The ids and the two
 * choice flags carry a choice from one rebuild to the next, so they must be reset before a rebuild
 * that should return to the default.
 */
#include "wallet/WalletChooseWindow.h"
#include "foundation/Shorthands.h"

#include "wallet/WalletChooseCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CreditMo.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/LTUser.h"
#include "model/WalletMo.h"
#include "net/LTResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/WQLabel.h"

#include <QScrollArea>

namespace {

// Counts a credit only if it is both usable and ticked: with 5.50 ticked, 2 unticked and 3 ticked
// but unusable, the sum is 5.50.
Decimal sumOfTicked(const QList<std::shared_ptr<CreditMo>>& list)
{
    Decimal sum;
    for (const auto& c : list)
        if (c->canUse && c->isCheck) sum = sum + LTDecimalText::value(c->payAmount());
    return sum;
}

// A row of this chooser: its own copy, so that the ticks of one order form never show in another's.
std::shared_ptr<CreditMo> rowOf(const CreditMo& credit) { return std::make_shared<CreditMo>(credit); }
} // namespace

WalletChooseWindow::WalletChooseWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_24")));
    const double w = continerView->width(), h = continerView->height();
    scrollView = new QScrollArea(continerView);
    LTThemeScrollBar::install(scrollView);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setGeometry(0, 12, int(w), int(h - 12 - 48));
    table = new QWidget;
    scrollView->setWidget(table);
    emptyLab = new WQLabel(QRectF(0, h / 2 - 40, w, 20), continerView);
    emptyLab->setTextAlignment(2);
    emptyLab->hide();
    bottomView = new QWidget(continerView);
    bottomView->setGeometry(0, int(h - 48), int(w), 48);
    confirmBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { confirmAction(); });
    confirmBtn->setParent(bottomView);
    confirmBtn->setGeometry(12, 12, int(w - 24), 24);
    confirmBtn->setFont(NSFont_LT::lt_autoFont(16));
    // Stays hidden until showAction; isShowingContent reads this state.
    continerView->hide();
    // Both calls need the widgets made above. The first also sends a wallet request, and the
    // second builds the table, still empty at this point.
    changeLanguage();
    changeThemeColor();

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadCoupons, [this](const Notification&) { creditOrderSuccess(); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { reqCouponList(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logoutAciton(); });
    // Every wallet reply of the hub rebuilds the rows, also one this chooser's own call was refused for.
    nc.addObserver(this, NFCK_WalletMo_Reload, [this](const Notification&) {
        if (!LTPublicData::sharedData().walletMo) return;
        mo = LTPublicData::sharedData().walletMo;
        m_walletFetched = true;
        configList();
    });
    // A chooser made while the hub holds the wallet (a modification window opened later) counts its
    // vouchers at once; it still asks for a fresh wallet with its first product.
    if (LTUser::hasLogin()) mo = LTPublicData::sharedData().walletMo;
}

WalletChooseWindow::~WalletChooseWindow() = default;

// Asks whether the content was hidden explicitly, which does not depend on the window around it
// being visible.
bool WalletChooseWindow::isShowingContent() const { return !continerView->isHidden(); }

// Only two non-null products with different codes count as a change. The same code again keeps the
// user's ticks and, once a wallet has been fetched, sends no request; the rows are still rebuilt,
// since coverage is tested against the product.
void WalletChooseWindow::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    const bool otherProduct = m_pmo && pmo && m_pmo->code != pmo->code;
    if (otherProduct) resetChoice();
    m_pmo = pmo;
    if (mo) configList();
    // A product change refreshes the wallet: the credits that may pay for it differ.
    if (!m_walletFetched || otherProduct) reqCouponList();
}

// Rebuilds the rows from the wallet. After a choice, the old ids decide the ticks: with only A
// chosen, a reload that brings a new credit B leaves B unticked. The choice flag is needed beside
// the ids, because an empty id list alone could not tell "nothing chosen yet" from "everything
// unticked".
void WalletChooseWindow::configList()
{
    m_list.clear();
    if (mo) {
        const QString code = m_pmo ? m_pmo->code : QString();
        // Until the user chooses, every usable credit is ticked; after a choice exactly the chosen ones.
        const bool chosen = m_choiceMade || m_isConfirm;
        QList<std::shared_ptr<CreditMo>> usable, unusable;
        if (const auto& normal = mo->normalCredit()) {
            // A normal credit with a zero amount gets no row.
            if (!LTDecimalText::value(normal->normalAmount).isZero()) {
                auto row = rowOf(*normal);
                row->isNormal = true;
                row->canUse = true;
                row->isCheck = !chosen || m_creditIds.contains(row->voucherId);
                usable.append(row);
            }
        }
        for (const auto& credit : mo->limitCredits) {
            auto row = rowOf(*credit);
            // A limited credit is usable only with a non-zero inUseTime and if it covers the
            // current product; without a product it is tested against an empty code.
            row->canUse = row->inUseTime != 0 && row->coversProduct(code);
            if (row->canUse) {
                row->isCheck = !chosen || m_creditIds.contains(row->voucherId);
                usable.append(row);
            } else {
                unusable.append(row);
            }
        }
        // Usable credits come first, each group in the order it was read.
        m_list = usable + unusable;
    }
    // Must follow the loops above, which still read the old ids. An id whose credit is gone or no
    // longer usable drops out here, so after a choice that credit comes back unticked.
    syncCreditIds();
    reloadTable();
}

void WalletChooseWindow::syncCreditIds()
{
    m_creditIds.clear();
    for (const auto& c : std::as_const(m_list))
        if (c->canUse && c->isCheck && !m_creditIds.contains(c->voucherId)) m_creditIds.append(c->voucherId);
}

// Clears the memory of the choice but not the ticks in the rows; they change when configList runs
// or the list is emptied.
void WalletChooseWindow::resetChoice()
{
    m_isConfirm = false;
    m_choiceMade = false;
    m_creditIds.clear();
}

// Throws away the old cells and builds one for each row. The ticks survive because they live in
// the rows and not in the cells.
void WalletChooseWindow::reloadTable()
{
    for (QWidget* row : table->findChildren<WalletChooseCell*>(Qt::FindDirectChildrenOnly))
        NSView_SaveImg::lt_removeFromSuperview(row);
    double y = 0;
    const int w = scrollView->width();
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        const auto& credit = m_list.at(i);
        const double h = WalletChooseCell::cellH(*credit);
        auto* cell = new WalletChooseCell(QRectF(0, y, w, h), table);
        cell->setRow(i);
        cell->setIsSelect(credit->isCheck);
        cell->bindData(credit);
        cell->clickCellAction = [this](const std::shared_ptr<CreditMo>& mo, bool ticked) { tickCredit(mo, ticked); };
        // Qt does not show a child added to an already visible parent by itself.
        cell->show();
        y += h;
    }
    // The scroll area does not resize its widget, so this size sets how far the list can scroll.
    table->resize(w, int(y));
    emptyLab->setVisible(m_list.isEmpty());
    emptyLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_14_11")));
    // Reckons 66 for each row plus one spare row: in a scroll area 300 high, three rows give 264
    // and no bar, four give 330 and allow one.
    scrollView->setVerticalScrollBarPolicy((m_list.size() + 1) * 66 > scrollView->height() ? Qt::ScrollBarAsNeeded
                                                                                           : Qt::ScrollBarAlwaysOff);
}

// Accepts only a credit object of the current list, compared by pointer, so a cell left from an
// earlier rebuild cannot change the choice. The table is not rebuilt here: the tapped cell has
// already restyled itself and its click handler is still running.
void WalletChooseWindow::tickCredit(const std::shared_ptr<CreditMo>& credit, bool ticked)
{
    if (!credit || !credit->canUse || !m_list.contains(credit)) return;
    credit->isCheck = ticked;
    m_choiceMade = true;
    // The chosen ids always name exactly the ticked usable rows, so the ids an order sends and the
    // sum its form shows describe the same credits, also before a confirmation.
    syncCreditIds();
}

// Follows the ticks as they stand, so before any choice it is the total of all usable credits.
Decimal WalletChooseWindow::creditAmounts() const { return sumOfTicked(m_list); }

Decimal WalletChooseWindow::creditDefaultAmounts() const { return sumOfTicked(m_list); }

QStringList WalletChooseWindow::creditIdsAll() const { return m_creditIds; }

// Confirming without a tap also fixes the choice: credits that arrive later are no longer ticked
// by default. The flags and ids are final before the callback runs, so it can read them for the
// order.
void WalletChooseWindow::confirmAction()
{
    syncCreditIds();
    m_choiceMade = true;
    m_isConfirm = true;
    if (m_confirmWalletAction) m_confirmWalletAction();
    hideAction();
}

void WalletChooseWindow::reqCouponList()
{
    const ReplyGuard::Ticket ticket = m_walletReply.next(this);
    LTPublicData::sharedData().reqWalletInfo(ticket.wrap([this](const LTResponse& r) {
        // A failed reply keeps the rows and the choice as they are.
        if (!r.success()) return;
        mo = LTPublicData::sharedData().walletMo;
        m_walletFetched = true;
        configList();
    }));
}

void WalletChooseWindow::creditOrderSuccess()
{
    // Back to the default choice at once, so the rows and the ids agree until the wallet answers.
    resetChoice();
    configList();
    // If this request fails, the rows rebuilt above from the old wallet stay, with the default
    // ticks.
    reqCouponList();
}

void WalletChooseWindow::logoutAciton()
{
    // Nothing of this user's choice may reach the next user's orders.
    resetChoice();
    // Goes with dropping the wallet, so that a request sent for the old user does not fill the
    // list again.
    m_walletReply.invalidate();
    mo.reset();
    // Makes the next setPmo ask for a wallet even if the product is the same.
    m_walletFetched = false;
    m_list.clear();
    reloadTable();
    hideAction();
}

void WalletChooseWindow::showAction()
{
    BaseWindow::showAction();
    continerView->show();
    changeThemeColor();
    changeLanguage();
}

void WalletChooseWindow::hideAction()
{
    continerView->hide();
    BaseWindow::hideAction();
}

void WalletChooseWindow::changeLanguage()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_24")));
    confirmBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_14")));
    // Since showAction calls this method, each opening of the window asks for a fresh wallet, as a
    // language change does.
    reqCouponList();
}

void WalletChooseWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    NSView_SaveImg::lt_layerRadius(confirmBtn, 3, theme().Blue_Title());
    NSButton_LTInit::lt_setTitleColor(confirmBtn, theme().White_Title());
    NSView_SaveImg::setLt_bgColor(table, theme().Light_BG());
    emptyLab->setTextColor(theme().Medium_Title());
    reloadTable();
}
