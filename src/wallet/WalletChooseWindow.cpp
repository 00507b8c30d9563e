#include "wallet/WalletChooseWindow.h"

#include "wallet/WalletChooseCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CreditMo.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/WalletMo.h"
#include "net/LTResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/WQLabel.h"

#include <QScrollArea>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }

// Whether a credit limited to `contracts` may pay for the product: every product when empty,
// else the product's code must be one of the listed codes.
bool coversProduct(const QString& contracts, const QString& code)
{
    if (contracts.trimmed().isEmpty()) return true;
    for (const QString& c : contracts.split(u','))
        if (c.trimmed() == code) return true;
    return false;
}

Decimal sumOf(const QList<std::shared_ptr<CreditMo>>& list, bool tickedOnly)
{
    Decimal sum;
    for (const auto& c : list)
        if (c->canUse && (!tickedOnly || c->isCheck)) sum = sum + LTDecimalText::value(c->payAmount());
    return sum;
}
} // namespace

WalletChooseWindow::WalletChooseWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_24")));
    const double w = continerView->width(), h = continerView->height();
    scrollView = new QScrollArea(continerView);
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
    continerView->hide();
    changeLanguage();
    changeThemeColor();

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadCoupons, [this](const Notification&) { creditOrderSuccess(); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { reqCouponList(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logoutAciton(); });
}

WalletChooseWindow::~WalletChooseWindow() = default;

bool WalletChooseWindow::isShowingContent() const { return !continerView->isHidden(); }

void WalletChooseWindow::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    const bool otherProduct = m_pmo && pmo && m_pmo->code != pmo->code;
    if (otherProduct) {
        m_isConfirm = false;
        m_creditIds.clear();
    }
    m_pmo = pmo;
    if (mo) configList();
    // A product change refreshes the wallet: the credits that may pay for it differ.
    if (!mo || otherProduct) reqCouponList();
}

void WalletChooseWindow::configList()
{
    m_list.clear();
    if (mo) {
        const QString code = m_pmo ? m_pmo->code : QString();
        const qsizetype c = m_creditIds.size();
        QList<std::shared_ptr<CreditMo>> usable, unusable;
        if (!mo->normalCredit.isEmpty()) {
            auto normal = CreditMo::objWithDict(mo->normalCredit);
            normal->isNormal = true;
            if (!LTDecimalText::value(normal->normalAmount).isZero()) {
                normal->canUse = true;
                normal->isCheck = c == 0 || m_creditIds.contains(normal->voucherId);
                usable.append(normal);
            }
        }
        for (const QVariant& v : mo->limitCredits) {
            auto credit = CreditMo::objWithDict(v);
            if (credit->inUseTime != 0 && coversProduct(credit->contracts, code)) {
                credit->canUse = true;
                credit->isCheck = c == 0 || m_creditIds.contains(credit->voucherId);
                usable.append(credit);
            } else {
                credit->canUse = false;
                unusable.append(credit);
            }
        }
        m_list = usable + unusable;
    }
    reloadTable();
}

void WalletChooseWindow::reloadTable()
{
    for (QWidget* row : table->findChildren<WalletChooseCell*>(Qt::FindDirectChildrenOnly)) row->deleteLater();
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
        cell->show();
        y += h;
    }
    table->resize(w, int(y));
    emptyLab->setVisible(m_list.isEmpty());
    emptyLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_14_11")));
    scrollView->setVerticalScrollBarPolicy((m_list.size() + 1) * 66 > scrollView->height() ? Qt::ScrollBarAsNeeded
                                                                                           : Qt::ScrollBarAlwaysOff);
}

void WalletChooseWindow::tickCredit(const std::shared_ptr<CreditMo>& credit, bool ticked)
{
    credit->isCheck = ticked;
    // The chosen list always names exactly the ticked usable credits, so the ids the form sends and
    // the sum it shows describe the same credits, also before a confirmation.
    m_creditIds.clear();
    for (const auto& c : std::as_const(m_list))
        if (c->canUse && c->isCheck && !m_creditIds.contains(c->voucherId)) m_creditIds.append(c->voucherId);
}

Decimal WalletChooseWindow::creditAmounts() const { return sumOf(m_list, true); }

Decimal WalletChooseWindow::creditDefaultAmounts() const
{
    return m_isConfirm ? creditAmounts() : sumOf(m_list, false);
}

QStringList WalletChooseWindow::creditIdsAll() const
{
    if (!m_creditIds.isEmpty()) return m_creditIds;
    if (m_isConfirm) return {};
    QStringList ids;
    for (const auto& c : m_list)
        if (c->canUse) ids.append(c->voucherId);
    return ids;
}

void WalletChooseWindow::confirmAction()
{
    m_creditIds.clear();
    for (const auto& c : std::as_const(m_list))
        if (c->canUse && c->isCheck && !m_creditIds.contains(c->voucherId)) m_creditIds.append(c->voucherId);
    m_isConfirm = true;
    if (m_confirmWalletAction) m_confirmWalletAction();
    hideAction();
}

void WalletChooseWindow::reqCouponList()
{
    const ReplyGuard::Ticket ticket = m_walletReply.next(this);
    LTPublicData::sharedData().reqWalletInfo(ticket.wrap([this](const LTResponse& r) {
        if (!r.success()) return;
        mo = LTPublicData::sharedData().walletMo;
        configList();
    }));
}

void WalletChooseWindow::creditOrderSuccess()
{
    m_isConfirm = false;
    m_creditIds.clear();
    reqCouponList();
}

void WalletChooseWindow::logoutAciton()
{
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
