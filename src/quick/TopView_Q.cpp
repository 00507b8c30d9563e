#include "quick/TopView_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/NotificationNames_Quick.h"
#include "platform/Resources.h"
#include "quick/QPublicData.h"
#include "quick/SwithAccountMenu.h"
#include "shell/MainLeftBar.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
QFont accountFont() { return NSFont_LT::lt_autoFont(18); }
QFont textFont() { return NSFont_LT::lt_autoFont(16); }
} // namespace

QString TopView_Q::userKey() { return QStringLiteral("UDK_SelAccountMenuIdx_User_%1").arg(LTUser::userId()); }
QString TopView_Q::defKey() { return QStringLiteral("UDK_SelAccountMenuIdx_Def_%1").arg(LTUser::userId()); }

TopView_Q::TopView_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Option_TypeRefresh, [this](const Notification&) { defaultSelectConfig(); });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { nfc_ReloadAccount(); });
    auto login = [this](const Notification&) {
        loginConfigSelIdx();
        beginTimer();
    };
    nc.addObserver(this, NFCK_Login, login);
    nc.addObserver(this, NFCK_Register, login);
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { clearTimer(); });
    // The stored kind is read by loginConfigSelIdx; the captions come first.
    configMenu_Titles();
    m_accountTitle = lsk(m_selMenuIdx == 1 ? "LSK_13_3" : "LSK_13_2");
    loginConfigSelIdx();
}

TopView_Q::~TopView_Q()
{
    clearTimer();
    // The menu lives in the main window's content; it goes with the bar.
    if (m_accountMenu) {
        m_accountMenu->shut();
        delete m_accountMenu.data();
    }
}

void TopView_Q::setShowing(bool showing)
{
    m_showing = showing;
    if (showing) beginTimer();
    else clearTimer();
}

void TopView_Q::setSelMenuIdx(qint64 kind)
{
    m_selMenuIdx = kind;
    if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(kind, userKey());
    m_accountTitle = kind == 0 ? lsk("LSK_13_2") : kind == 1 ? lsk("LSK_13_3") : m_menuTitles.value(int(kind));
    QPublicData::sharedData().accountMenuType = uint(std::max<qint64>(0, kind));
    NotificationCenter::defaultCenter().post(NFCK_ChangeAccountMenuType_Q);
    nfc_ReloadAccount();
}

void TopView_Q::configMenuIdx(int row)
{
    if (row < 0 || row >= m_typesArr.size()) return;
    const qint64 kind = m_typesArr.at(row);
    setSelMenuIdx(kind);
    auto& nc = NotificationCenter::defaultCenter();
    if (kind == 1) {
        nc.post(NFCK_ShowHideMaskView, 30);
        TrackManager::track(QStringLiteral("18_2_1"));
    } else {
        nc.post(NFCK_ShowHideMaskView, 22);
        QPublicData::sharedData().checkQuickDeal_Paytype();
        TrackManager::track(QStringLiteral("18_2_2"));
    }
}

void TopView_Q::loginConfigSelIdx()
{
    if (!LTUser::hasLogin()) return;
    // A user's first login starts on the demo account.
    if (!NSUserDefaults_LT::lt_objFoKey(defKey()).toBool()) {
        NSUserDefaults_LT::lt_setObj(1, userKey());
        NSUserDefaults_LT::lt_setObj(true, defKey());
    }
    qint64 kind = NSUserDefaults_LT::lt_objFoKey(userKey()).toLongLong();
    // A kind the server does not offer gives way to the first offered one; with no switches known
    // yet the stored kind stays until they arrive.
    configMenu_Titles();
    if (!m_typesArr.isEmpty() && !m_typesArr.contains(kind)) kind = m_typesArr.first();
    setSelMenuIdx(kind);
    if (m_accountMenu) m_accountMenu->markSelIdx(m_typesArr.indexOf(m_selMenuIdx));
}

void TopView_Q::defaultSelectConfig()
{
    configMenu_Titles();
    // The current kind stays while it is offered, so a refresh never moves a demo user onto real money.
    if (m_typesArr.contains(m_selMenuIdx)) setSelMenuIdx(m_selMenuIdx);
    else setSelMenuIdx(m_typesArr.isEmpty() ? 0 : m_typesArr.first());
}

void TopView_Q::configMenu_Titles()
{
    m_menuTitles.clear();
    m_typesArr.clear();
    m_accountMenuDatas.clear();
    const auto& hub = QPublicData::sharedData();
    const auto& info = LTPublicData::sharedData().accountInfo;
    if (MainLeftBar::locShowOpion()) {
        m_menuTitles << lsk("LSK_13_2");
        m_typesArr << 0;
        m_accountMenuDatas << QVariantMap{{QStringLiteral("typ"), 0},
                                          {QStringLiteral("accountTip"), lsk("LSK_13_2")},
                                          {QStringLiteral("investTip"), lsk("LSK_13_4")},
                                          {QStringLiteral("invest"), QStringLiteral("$") + (info ? info->quickMargin_ftm() : QString())},
                                          {QStringLiteral("priceTip"), lsk("LSK_3_81")},
                                          {QStringLiteral("price"), NSString_LTABStr::noAddSymbolConfig(info ? info->freeMargin : QString())}};
    }
    if (MainLeftBar::locShowOpionDemo()) {
        m_menuTitles << lsk("LSK_13_3");
        m_typesArr << 1;
        m_accountMenuDatas << QVariantMap{{QStringLiteral("typ"), 1},
                                          {QStringLiteral("accountTip"), lsk("LSK_13_3")},
                                          {QStringLiteral("investTip"), lsk("LSK_13_4")},
                                          {QStringLiteral("invest"), NSString_LTABStr::noAddSymbolConfig(hub.simulation_margin)},
                                          {QStringLiteral("priceTip"), lsk("LSK_13_5")},
                                          {QStringLiteral("price"), NSString_LTABStr::noAddSymbolConfig(hub.simulation_balance)}};
    }
    if (m_accountMenu) m_accountMenu->configDatas(m_accountMenuDatas);
}

SwithAccountMenu* TopView_Q::accountMenu()
{
    if (!m_accountMenu) {
        QWidget* host = LTPublicData::sharedData().keyWindow;
        if (!host) host = window();
        m_accountMenu = new SwithAccountMenu(host);
        QPointer<TopView_Q> self(this);
        m_accountMenu->menuItemBlock = [self](qint64 row, const QVariantMap&) {
            if (self) self->configMenuIdx(int(row));
        };
    }
    return m_accountMenu;
}

QRectF TopView_Q::accountBtnRect() const
{
    const double w = QFontMetricsF(accountFont()).horizontalAdvance(m_accountTitle) + 29;
    return QRectF(6 + 26, 6, w, 24);
}

void TopView_Q::showMenu()
{
    SwithAccountMenu* menu = accountMenu();
    QWidget* host = menu->parentWidget();
    menu->configSubsFrame();
    const QPointF origin = host->mapFromGlobal(mapToGlobal(QPointF(0, accountBtnRect().bottom() + 12)));
    menu->configContentRect(QRectF(origin.x() + 6, origin.y(), 593, 0));
    configMenu_Titles();
    // The row of the kind in use is the highlighted one, whatever its position.
    menu->markSelIdx(m_typesArr.indexOf(m_selMenuIdx));
    menu->show(true);
    NotificationCenter::defaultCenter().post(NFCK_ShowHideMaskView, 22);
}

void TopView_Q::beginTimer()
{
    clearTimer();
    if (!LTUser::hasLogin()) return;
    m_timer.start(this, kRefreshMs / 1000.0, [this] { reqOptionSimulation(); });
    reqOptionSimulation();
}

void TopView_Q::clearTimer() { m_timer.stop(); }

void TopView_Q::reqOptionSimulation()
{
    if (LTRequest::isOffline()) return;
    if (m_isReq) return;
    m_isReq = true;
    QPointer<TopView_Q> self(this);
    QPublicData::sharedData().reqOptionSimulation([self](const LTResponse& r) {
        if (!self) return;
        self->m_isReq = false;
        if (r.success()) self->nfc_ReloadAccount();
    });
}

void TopView_Q::nfc_ReloadAccount()
{
    configText_balanceBtn();
    if (m_accountMenu && m_accountMenu->showing()) configMenu_Titles();
}

void TopView_Q::configText_balanceBtn()
{
    if (m_selMenuIdx != 0) {
        m_balanceText = lsk("LSK_13_5") + QStringLiteral("  ") + NSString_LTABStr::noAddSymbolConfig(QPublicData::sharedData().simulation_balance);
    } else {
        const auto& mo = LTPublicData::sharedData().accountInfo;
        m_balanceText = lsk("LSK_3_81") + QStringLiteral("  ") + NSString_LTABStr::noAddSymbolConfig(mo ? mo->freeMargin_ftm() : QString());
    }
    update();
}

void TopView_Q::changeLanguage()
{
    configMenu_Titles();
    setSelMenuIdx(m_selMenuIdx);
}

void TopView_Q::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->position().x() < accountBtnRect().right() + 200) showMenu();
}

void TopView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().Top_BG());
    const QRectF title = accountBtnRect();
    p.setPen(Qt::NoPen);
    p.setBrush(theme().Medium_BG2());
    p.drawRoundedRect(QRectF(6, 6, title.right() + 9 - 6, 24), 3, 3);
    const QImage safe = Resources::image(theme().isDay() ? QStringLiteral("safe_blue") : QStringLiteral("b_safe_blue"), 2.0);
    if (!safe.isNull()) p.drawImage(QRectF(10, 9, 18, 18), safe);
    p.setFont(accountFont());
    p.setPen(theme().Dark_Title());
    p.drawText(title.adjusted(0, 0, -19, 0), Qt::AlignCenter, m_accountTitle);
    const QImage arrow = Resources::image(theme().isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), 2.0);
    if (!arrow.isNull()) p.drawImage(QRectF(title.right() - 17, title.center().y() - 5, 10, 10), arrow);
    p.setFont(textFont());
    p.drawText(QRectF(title.right() + 18, 0, width() - title.right() - 18 - kHeight, height()), Qt::AlignLeft | Qt::AlignVCenter, m_balanceText);
}
