#include "wallet/WalletDetailsWindow.h"
#include "foundation/Shorthands.h"

#include "wallet/WalletExchangeView.h"
#include "wallet/WalletHisView.h"
#include "wallet/WalletListView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/WalletMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Wallet.h"
#include "shell/LeftItemView.h"
#include "web/BaseWebView.h"

namespace {
constexpr double kBarW = 102;

struct Tab {
    const char* title;
    const char* icon;
    const char* iconSel;
};
const Tab kTabs[4] = {{"LSK_3_24", "wallet_list0", "wallet_list1"},
                      {"LSK_14_1", "wallet_his0", "wallet_his1"},
                      {"LSK_7_10", "wallet_rule0", "wallet_rule1"},
                      {"LSK_14_44", "wallet_exhange0", "wallet_exhange1"}};
} // namespace

WalletDetailsWindow::WalletDetailsWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
    setCenterTitle(lsk("LSK_3_119"));
    showSimpleType();
    const double w = continerView->width(), h = continerView->height();
    tabbarView = new QWidget(continerView);
    tabbarView->setGeometry(0, 0, int(kBarW), int(h));
    for (int i = 0; i < 4; ++i) {
        auto* item = new LeftItemView(QRectF(0, 21 + 60.0 * i, kBarW, 54), tabbarView);
        item->setImg(QString::fromLatin1(kTabs[i].icon));
        item->setImgSel(QString::fromLatin1(kTabs[i].iconSel));
        item->setShowLab(true);
        item->setTitle(i == 3 ? QStringLiteral("-") : lsk(kTabs[i].title));
        NSView_SaveImg::setATag(item, 10 + i);
        item->tapAction = [this](long long tag) { tapAction(tag); };
        items.append(item);
    }
    items.first()->setIsSelect(true);
    const QRectF area(kBarW, 0, w - kBarW, h);
    ruleHost = new QWidget(continerView);
    ruleHost->setGeometry(area.toRect());
    hisView = new WalletHisView(area, continerView);
    myWalletView = new WalletListView(area, continerView);
    exchangeView = new WalletExchangeView(area, continerView);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_showWalletExchange, [this](const Notification&) { showExchangeView(); });
    nc.addObserver(this, NFCK_ExchangeSuccessAndUse, [this](const Notification&) { exchangeSuccessAndUse(); });
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    configShowView();
    changeThemeColor();
}

WalletDetailsWindow::~WalletDetailsWindow() = default;

BaseWebView* WalletDetailsWindow::ruleView() const { return m_ruleView; }

void WalletDetailsWindow::tapAction(long long tag)
{
    const qint64 idx = tag - 10;
    if (idx < 0 || idx > 3) return;
    for (LeftItemView* item : std::as_const(items)) item->setIsSelect(NSView_SaveImg::aTag(item) == tag);
    setCurIdx(idx);
    if (idx == exchangeIdx) TrackManager::track(QStringLiteral("22_3_3"));
}

void WalletDetailsWindow::setCurIdx(qint64 idx)
{
    m_curIdx = idx;
    configShowView();
}

void WalletDetailsWindow::showExchangeView() { tapAction(exchangeIdx + 10); }

void WalletDetailsWindow::exchangeSuccessAndUse() { hide(); }

void WalletDetailsWindow::configShowView()
{
    myWalletView->setVisible(m_curIdx == 0);
    hisView->setVisible(m_curIdx == 1);
    ruleHost->setVisible(m_curIdx == 2);
    exchangeView->setVisible(m_curIdx == 3);
    configCenterTitle();
    switch (m_curIdx) {
    case 0:
        TrackManager::track(QStringLiteral("22_0_1"));
        myWalletView->loadData();
        break;
    case 1:
        TrackManager::track(QStringLiteral("22_0_2"));
        hisView->loadData();
        break;
    case 2:
        TrackManager::track(QStringLiteral("22_0_3"));
        if (const auto& wallet = LTPublicData::sharedData().walletMo) {
            if (!m_ruleView) {
                m_ruleView = new BaseWebView(QRectF(0, 0, ruleHost->width(), ruleHost->height()), ruleHost);
                m_ruleView->show();
            }
            // The page gets identity and the bridge only when it is trusted (the view checks).
            m_ruleView->setUrl(wallet->useCreditLink);
        }
        myWalletView->loadData();
        break;
    case 3: exchangeView->loadData(); break;
    default: break;
    }
}

void WalletDetailsWindow::configCenterTitle()
{
    setCenterTitle(lsk(m_curIdx == exchangeIdx ? "LSK_14_44" : "LSK_3_119"));
}

void WalletDetailsWindow::showAction()
{
    BaseWindow::showAction();
    changeLanguage();
    changeThemeColor();
    myWalletView->bindWindow();
}

void WalletDetailsWindow::hideAction()
{
    const bool onExchange = m_curIdx == exchangeIdx;
    hide();
    if (onExchange) TrackManager::track(QStringLiteral("22_3_5"));
}

void WalletDetailsWindow::hide()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    BaseWindow::hideAction();
}

void WalletDetailsWindow::changeLanguage()
{
    configCenterTitle();
    for (int i = 0; i < items.size(); ++i) items.at(i)->setTitle(lsk(kTabs[i].title));
    configShowView();
    hisView->changeLanguage();
    myWalletView->changeLanguage();
    exchangeView->changeLanguage();
}

void WalletDetailsWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    NSView_SaveImg::setLt_bgColor(tabbarView, theme().Tab_Bg());
    for (LeftItemView* item : std::as_const(items)) item->changeThemeColor();
    myWalletView->changeThemeColor();
    hisView->changeThemeColor();
    exchangeView->changeThemeColor();
}
