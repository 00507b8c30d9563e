/*
 * Draws the quick page's account bar and keeps track of which account kind is in use, 0 for the
 * real account and 1 for the demo one. Each change of kind goes through setSelMenuIdx, which
 * stores it, passes it to the shared hub, tells observers and refreshes the figures. The figures
 * are laid out as a chain from left to right, each starting where the one before ends, so they are
 * set in a fixed order by nfc_ReloadAccount. A timer polls the demo account's figures, and the
 * account menu is made on first use and fed from the same lists that map its rows to kinds.
 */
#include "quick/TopView_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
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
#include "model/CreditMo.h"
#include "model/WalletMo.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseScView.h"
#include "ui/NSScrollView_LT.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/TolTipButton.h"
#include "shell/MainLeftBar.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QPointer>

#include <algorithm>

namespace {
QFont accountFont() { return NSFont_LT::lt_autoFont(18); }
QFont textFont() { return NSFont_LT::lt_autoFont(16); }
QFont boldFont() { return NSFont_LT::lt_autoBoldFontSize(16); }
QString money(const QString& v) { return NSString_LTABStr::noAddSymbolConfig(v); }

// The real account's summary line, painted inside the bar's scroll view.
class SummaryDoc final : public QWidget {
public:
    // The callback draws with the bar's own data, so it must not run after the bar is gone.
    SummaryDoc(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), m_paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_paint(p);
    }

private:
    std::function<void(QPainter&)> m_paint;
};
} // namespace

// Holds the account kind last chosen; the user id in the key keeps the users of one machine apart.
QString TopView_Q::userKey() { return QStringLiteral("UDK_SelAccountMenuIdx_User_%1").arg(LTUser::userId()); }
// Marks that this user has already been given the first-login default.
QString TopView_Q::defKey() { return QStringLiteral("UDK_SelAccountMenuIdx_Def_%1").arg(LTUser::userId()); }

TopView_Q::TopView_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Option_TypeRefresh, [this](const Notification&) { defaultSelectConfig(); });
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { nfc_ReloadAccount(); });
    // Login and registration both restore the user's stored kind first and only then start
    // polling.
    auto login = [this](const Notification&) {
        loginConfigSelIdx();
        beginTimer();
    };
    nc.addObserver(this, NFCK_Login, login);
    nc.addObserver(this, NFCK_Register, login);
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { clearTimer(); });
    m_safeBtn = new TolTipButton(this);
    m_safeBtn->setGeometry(10, 9, 18, 18);
    m_safeBtn->setImagePosition(LTPushButton::ImageOnly);
    m_safeBtn->offectY = 8;
    m_safeBtn->setAction([this](QWidget*) { showSafeRuleWin(); });
    m_descBtn = new TolTipButton(this);
    m_descBtn->setImagePosition(LTPushButton::ImageOnly);
    m_descBtn->showTolBg = false;
    m_descBtn->enterBlock = [this](bool entered, const QMouseEvent&) {
        const QString name = theme().isDay() ? QStringLiteral("icon_desc") : QStringLiteral("b_icon_desc");
        m_descBtn->setImage(Resources::image(entered ? name + QLatin1Char('1') : name, 2.0));
    };
    m_descBtn->setAction([this](QWidget*) { showDesc(); });
    m_scView = new LTBaseScView(this);
    m_scView->setFrameShape(QFrame::NoFrame);
    m_scView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scView->setWidgetResizable(false);
    // Needs no parent here: setWidget makes the scroll area its owner.
    m_docView = new SummaryDoc([this](QPainter& p) { paintPart(p, m_summary, Qt::AlignLeft); }, nullptr);
    m_scView->setWidget(m_docView);
    NSScrollView_LT::lt_customScrollerH(m_scView);
    // Which figures are shown whole changes as the line scrolls.
    connect(m_scView->horizontalScrollBar(), &QScrollBar::valueChanged, m_docView, [this] { m_docView->update(); });
    configBtnsImg();
    // The stored kind is read by loginConfigSelIdx; the captions come first.
    configMenu_Titles();
    // loginConfigSelIdx returns at once when nobody is logged in, so the bar needs a title from
    // here for that case.
    m_accountTitle = lsk(m_selMenuIdx == 1 ? "LSK_13_3" : "LSK_13_2");
    m_safeBtn->setTolTip(lsk("LSK_3_138"));
    // The stored kind is read before anything stores one, so the user's last choice survives a start.
    loginConfigSelIdx();
    configSubsFrame();
    changeThemeColor();
}

TopView_Q::~TopView_Q()
{
    clearTimer();
    // The menu lives in the main window's content; it goes with the bar.
    if (m_accountMenu) {
        // Shutting before deleting clears the shared showing flag and notifies observers, which
        // deletion alone would not do.
        m_accountMenu->shut();
        delete m_accountMenu.data();
    }
}

// Polling follows the bar's visibility, and beginTimer also asks at once, so the figures are not a
// whole interval old when the bar comes up.
void TopView_Q::setShowing(bool showing)
{
    m_showing = showing;
    if (showing) beginTimer();
    else clearTimer();
}

// Takes a kind, not a menu row. The title and the hub's type are set before the notification, so
// observers see the new state, and the refresh comes last because the new title's width shifts
// every figure after it.
void TopView_Q::setSelMenuIdx(qint64 kind)
{
    m_selMenuIdx = kind;
    // The key carries the user id, so a choice is stored only while a user is logged in.
    if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(kind, userKey());
    m_accountTitle = kind == 0 ? lsk("LSK_13_2") : kind == 1 ? lsk("LSK_13_3") : m_menuTitles.value(int(kind));
    // The hub's type is unsigned, so a negative kind is passed on as 0.
    QPublicData::sharedData().accountMenuType = uint(std::max<qint64>(0, kind));
    NotificationCenter::defaultCenter().post(NFCK_ChangeAccountMenuType_Q);
    nfc_ReloadAccount();
}

// Turns a menu row into a kind through m_typesArr. When only the demo account is offered, row 0
// means kind 1; a row outside the list is ignored.
void TopView_Q::configMenuIdx(int row)
{
    if (row < 0 || row >= m_typesArr.size()) return;
    // Copied before the call below, which may rebuild m_typesArr while the menu is open.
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

// Restores the stored kind of the logged-in user and brings the menu's highlight into line with
// it.
void TopView_Q::loginConfigSelIdx()
{
    if (!LTUser::hasLogin()) return;
    // A user's first login starts on the demo account.
    if (!NSUserDefaults_LT::lt_objFoKey(defKey()).toBool()) {
        // Both values are written on the first login only; from then on the marker leaves the
        // user's own choice untouched.
        NSUserDefaults_LT::lt_setObj(1, userKey());
        NSUserDefaults_LT::lt_setObj(true, defKey());
    }
    qint64 kind = NSUserDefaults_LT::lt_objFoKey(userKey()).toLongLong();
    // A kind the server does not offer gives way to the first offered one; with no switches known
    // yet the stored kind stays until they arrive.
    configMenu_Titles();
    if (!m_typesArr.isEmpty() && !m_typesArr.contains(kind)) kind = m_typesArr.first();
    setSelMenuIdx(kind);
    // For a kind without a row indexOf gives -1, and markSelIdx then highlights nothing.
    if (m_accountMenu) m_accountMenu->markSelIdx(m_typesArr.indexOf(m_selMenuIdx));
}

void TopView_Q::defaultSelectConfig()
{
    // A refresh of the server's switches (the left bar asks on every login and language change)
    // keeps the kind the user trades on while it is still offered: only a kind no longer offered
    // gives way to the first one offered, so quick orders never move to another account unasked.
    configMenu_Titles();
    qint64 kind = m_selMenuIdx;
    // With nothing offered the kind becomes 0 here, whereas loginConfigSelIdx keeps the stored one
    // in that case.
    if (!m_typesArr.contains(kind)) kind = m_typesArr.isEmpty() ? 0 : m_typesArr.first();
    setSelMenuIdx(kind);
    if (m_accountMenu) m_accountMenu->markSelIdx(m_typesArr.indexOf(m_selMenuIdx));
}

// Rebuilds three lists that run in step: entry n of the titles, the kinds and the row data all
// describe menu row n, so a new kind must be added to all three. An existing menu is given the new
// rows at once, which replaces its row widgets. The account details may still be null, and the
// figures are then built from empty strings.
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
        // The row reads the typ value to choose the demo colour for its stake margin caption, so
        // it must match the kind appended above.
        m_accountMenuDatas << QVariantMap{{QStringLiteral("typ"), 1},
                                          {QStringLiteral("accountTip"), lsk("LSK_13_3")},
                                          {QStringLiteral("investTip"), lsk("LSK_13_4")},
                                          {QStringLiteral("invest"), NSString_LTABStr::noAddSymbolConfig(hub.simulation_margin)},
                                          {QStringLiteral("priceTip"), lsk("LSK_13_5")},
                                          {QStringLiteral("price"), NSString_LTABStr::noAddSymbolConfig(hub.simulation_balance)}};
    }
    if (m_accountMenu) m_accountMenu->configDatas(m_accountMenuDatas);
}

// Makes the menu on first use, inside the key window or, without one, the bar's own window,
// because it has to cover more than the bar.
SwithAccountMenu* TopView_Q::accountMenu()
{
    if (!m_accountMenu) {
        QWidget* host = LTPublicData::sharedData().keyWindow;
        if (!host) host = window();
        m_accountMenu = new SwithAccountMenu(host);
        // The menu is a child of the host and not of the bar, so its callback checks that the bar
        // still exists.
        QPointer<TopView_Q> self(this);
        m_accountMenu->menuItemBlock = [self](qint64 row, const QVariantMap&) {
            if (self) self->configMenuIdx(int(row));
        };
    }
    return m_accountMenu;
}

// The title area starts right of the shield button. A title 100 wide gives a rect from 32 to 161;
// the extra 29 holds the arrow and its spacing. The first figure and the title's background are
// placed from this rect as well.
QRectF TopView_Q::accountBtnRect() const
{
    const double w = NSString_LTABStr::lt_advance(m_accountTitle, accountFont()) + 29;
    return QRectF(6 + 26, 6, w, 24);
}

// The order matters: the menu is sized to its host first, then given its anchor, and only then
// filled, because filling places the list within both. The highlight follows the fill, since it is
// found by position in the fresh list.
void TopView_Q::showMenu()
{
    SwithAccountMenu* menu = accountMenu();
    QWidget* host = menu->parentWidget();
    menu->configSubsFrame();
    // The bar and the menu sit in different parents, so the point goes through global coordinates.
    // The title ends at y 30, which puts the list 42 below the bar's top.
    const QPointF origin = host->mapFromGlobal(mapToGlobal(QPointF(0, accountBtnRect().bottom() + 12)));
    menu->configContentRect(QRectF(origin.x() + 6, origin.y(), 593, 0));
    configMenu_Titles();
    // The row of the kind in use is the highlighted one, whatever its position.
    menu->markSelIdx(m_typesArr.indexOf(m_selMenuIdx));
    menu->show(true);
    NotificationCenter::defaultCenter().post(NFCK_ShowHideMaskView, 22);
}

// Stops a running timer first, so repeated calls from login and showing do not pile up. A
// logged-out user is left with the timer stopped.
void TopView_Q::beginTimer()
{
    clearTimer();
    if (!LTUser::hasLogin()) return;
    m_timer.start(this, kRefreshMs / 1000.0, [this] { reqOptionSimulation(); });
    reqOptionSimulation();
}

void TopView_Q::clearTimer() { m_timer.stop(); }

// Asks for the demo figures, one request at a time: a tick that finds a request still open does
// nothing.
void TopView_Q::reqOptionSimulation()
{
    if (LTRequest::isOffline()) return;
    if (m_isReq) return;
    m_isReq = true;
    QPointer<TopView_Q> self(this);
    const QPublicData& hub = QPublicData::sharedData();
    // The old figures are copied into the callback because the request may overwrite them in the
    // hub; comparing them afterwards tells whether they changed.
    QPublicData::sharedData().reqOptionSimulation([self, balance = hub.simulation_balance, margin = hub.simulation_margin](const LTResponse& r) {
        if (!self) return;
        // Cleared before the success check, so a failed answer does not block the next poll.
        self->m_isReq = false;
        if (!r.success()) return;
        self->nfc_ReloadAccount();
        const QPublicData& now = QPublicData::sharedData();
        if ((now.simulation_balance != balance || now.simulation_margin != margin) && self->demoFiguresChangedBlock)
            self->demoFiguresChangedBlock();
    });
}

// The three calls must stay in this order: the balance sets the credit and the dividing line, the
// margin starts from those, and the summary's scroll area starts at the margin's right end.
void TopView_Q::nfc_ReloadAccount()
{
    configText_balanceBtn();
    configText_investBtn();
    configText_scBtn();
    // A closed menu can wait, since showMenu fills it again before opening.
    if (m_accountMenu && m_accountMenu->showing()) configMenu_Titles();
}

// Measures caption, two blanks and value and sets the part's frame from the sum. boldValue must be
// set beforehand, as it decides the font the value is measured in. A text 120.3 wide with a pad of
// 18 gives a frame of 121 + 18 = 139.
void TopView_Q::setPart(Part& part, const QString& caption, const QString& value, double x, double pad)
{
    part.captionText = caption;
    part.text = caption + QStringLiteral("  ") + value;
    const double w = NSString_LTABStr::lt_advance(caption + QStringLiteral("  "), textFont())
                     + NSString_LTABStr::lt_advance(value, part.boldValue ? boldFont() : textFont());
    part.rect = QRectF(x, 0, std::ceil(w) + pad, height());
}

// Sets the first figure, the credit shown only for the real account, and the line after them. Demo
// figures come from the hub and real ones from the account details, which may still be null.
void TopView_Q::configText_balanceBtn()
{
    const auto& t = theme();
    const double x = accountBtnRect().right() + 9;
    const bool demo = m_selMenuIdx != 0;
    m_balance.caption = demo ? t.Medium_Title() : t.Light_Title();
    m_balance.value = t.Dark_Title();
    m_balance.boldValue = !demo;
    const auto& mo = LTPublicData::sharedData().accountInfo;
    setPart(m_balance, lsk(demo ? "LSK_13_5" : "LSK_3_81"),
            money(demo ? QPublicData::sharedData().simulation_balance : mo ? mo->freeMargin_ftm() : QString()), x, 18);
    m_creditShown = !demo && QPublicData::sharedData().showQuickCredit();
    if (m_creditShown) {
        const auto& wallet = LTPublicData::sharedData().walletMo;
        QString amount = wallet && wallet->normalCredit() ? wallet->normalCredit()->normalAmount_fmt() : QString();
        if (amount.isEmpty()) amount = QStringLiteral("0.00");
        m_credit.caption = t.Light_Title();
        m_credit.value = t.Dark_Title();
        m_credit.boldValue = true;
        setPart(m_credit, lsk("LSK_3_249"), QStringLiteral("$") + amount, m_balance.rect.right(), 18);
    }
    // With the balance ending at 300 the line stands at 299 for the demo account and at 309 for
    // the real one; a credit ending at 400 moves it to 409.
    const double lineX = demo ? m_balance.rect.right() - 1 : (m_creditShown ? m_credit.rect.right() : m_balance.rect.right()) + 9;
    m_vline = QRectF(lineX, 9, 1, height() - 18);
    update();
}

void TopView_Q::configText_investBtn()
{
    const auto& t = theme();
    m_invest.value = t.Dark_Title();
    if (m_selMenuIdx != 0) {
        m_creditShown = false;
        m_invest.caption = QColor(0xFF, 0x76, 0x00);
        setPart(m_invest, lsk("LSK_13_4"), money(QPublicData::sharedData().simulation_margin), m_balance.rect.right() + 27, 27);
    } else {
        const auto& mo = LTPublicData::sharedData().accountInfo;
        m_invest.caption = t.Blue_Title();
        // Without a credit the text starts 12 after the line: a balance ending at 300 puts the
        // line at 309 to 310 and this text at 322. With a credit ending at 400 it starts at 427.
        const double x = m_creditShown ? m_credit.rect.right() + 27 : m_vline.right() + 12;
        setPart(m_invest, lsk("LSK_13_4"), QStringLiteral("$") + (mo ? mo->quickMargin_ftm() : QString()), x, 27);
    }
    configFrame_scView();
    update();
}

// Builds the real account's further figures as one long text for the scroll view. The demo account
// has none, so there the text is emptied and its widget shrunk to no width and hidden.
void TopView_Q::configText_scBtn()
{
    const auto& t = theme();
    if (m_selMenuIdx != 0) {
        m_summary = Part();
        m_docView->resize(0, int(height()));
        m_docView->hide();
        configFrame_scView();
        return;
    }
    const auto& mo = LTPublicData::sharedData().accountInfo;
    // paintPart splits the text at exactly these six blanks, and at two blanks between caption and
    // value, so both places must use the same spacing.
    const QString sep = QStringLiteral("      ");
    const QString text = lsk("LSK_3_43") + QStringLiteral("  ") + money(mo ? mo->useMargin_ftm() : QString()) + sep
                         + lsk("LSK_3_82") + QStringLiteral("  ") + (mo ? mo->marginRatio_fmt() : QString()) + sep
                         + lsk("LSK_3_83") + QStringLiteral("  ") + money(mo ? mo->balance_ftm() : QString()) + sep
                         + lsk("LSK_3_79") + QStringLiteral("  ") + money(mo ? NSString_LTABStr::fmtStr_round_s2(mo->equity) : QString()) + sep;
    m_summary.text = text;
    m_summary.caption = t.Medium_Title();
    m_summary.value = t.Dark_Title();
    // An empty caption is the sign by which paintPart recognises the summary and splits it into
    // figures itself.
    m_summary.captionText = QString();
    const double w = std::ceil(NSString_LTABStr::lt_advance(text, textFont())) + 8;
    m_summary.rect = QRectF(18, 0, w, height());
    // The widget also covers the 18 of space before the text, so that scrolling to the end reaches
    // the last figure.
    m_docView->resize(int(18 + w), int(height()));
    m_docView->show();
    m_docView->update();
    configFrame_scView();
}

// Gives the summary the room between the stake margin and the description button, or none when the
// figures already fill the bar. It has to run again whenever m_invest, the summary's width or the
// bar's size changes.
void TopView_Q::configFrame_scView()
{
    const double x = m_invest.rect.right();
    m_scView->setGeometry(QRectF(x, 0, std::max(0.0, width() - kHeight - x), height()).toRect());
    // The scroller shows only while the summary is wider than its area (the policy's "as needed").
    const bool overflows = m_docView->width() > m_scView->width();
    m_scView->setHorizontalScrollBarPolicy(overflows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The scroller lies over the line's bottom edge instead of pushing the line up.
    const int barH = overflows ? m_scView->horizontalScrollBar()->sizeHint().height() : 0;
    m_scView->setContentMargins(0, 0, 0, -barH);
    m_docView->resize(m_docView->width(), int(height()));
    m_docView->update();
}

void TopView_Q::configSubsFrame()
{
    // This square at the right end is the same kHeight that configFrame_scView leaves free.
    m_descBtn->setGeometry(QRectF(width() - kHeight, 0, kHeight, kHeight).toRect());
    configFrame_scView();
    update();
}

void TopView_Q::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configSubsFrame();
}

void TopView_Q::configBtnsImg()
{
    const bool day = theme().isDay();
    m_safeBtn->setImage(Resources::image(day ? QStringLiteral("safe_blue") : QStringLiteral("b_safe_blue"), 2.0));
    m_descBtn->setImage(Resources::image(day ? QStringLiteral("icon_desc") : QStringLiteral("b_icon_desc"), 2.0));
    m_safeBtn->setTolBgColor(theme().Line_BG());
}

void TopView_Q::changeThemeColor()
{
    configBtnsImg();
    QPalette pal = m_scView->palette();
    pal.setColor(QPalette::Window, theme().Top_BG());
    pal.setColor(QPalette::Base, theme().Top_BG());
    m_scView->setPalette(pal);
    if (m_accountMenu) m_accountMenu->changeThemeColor();
    // The parts store their colours, so they have to be set again before the new theme shows in
    // the figures.
    nfc_ReloadAccount();
}

void TopView_Q::showDesc()
{
    NSView_SaveImg::hideMouseTip();
    WindowCenter::showQuickRuleWindow();
    TrackManager::track(QStringLiteral("18_2_3"));
}

void TopView_Q::showSafeRuleWin()
{
    NSView_SaveImg::hideMouseTip();
    WindowCenter::showSecurityWindow();
}

// Setting the same kind again reads its title in the new language and measures every figure anew;
// observers of the account kind are notified as well. The menu titles are rebuilt first because
// setSelMenuIdx may read from them.
void TopView_Q::changeLanguage()
{
    m_safeBtn->setTolTip(lsk("LSK_3_138"));
    configMenu_Titles();
    setSelMenuIdx(m_selMenuIdx);
}

void TopView_Q::mousePressEvent(QMouseEvent* event)
{
    // The account title, the balance and the voucher balance open the account menu; nothing else does.
    if (event->button() != Qt::LeftButton) return;
    const QPointF at = event->position();
    if (accountBtnRect().contains(at) || m_balance.rect.contains(at) || creditRect().contains(at)) showMenu();
}

// Works in two ways. A part with a caption is drawn as one caption and one value; a part without
// one is taken as the summary and drawn figure by figure, depending on the scroll position.
void TopView_Q::paintPart(QPainter& p, const Part& part, int align) const
{
    // The summary is painted on its own widget and the other parts on the bar, so the height comes
    // from whatever is being painted on.
    const double height = p.device() ? p.device()->height() : this->height();
    if (part.text.isEmpty()) return;
    const bool whole = part.captionText.isEmpty();
    const QString caption = whole ? QString() : part.captionText + QStringLiteral("  ");
    // setPart put the caption and two blanks in front of the value, so cutting off that length
    // leaves the value alone.
    const QString value = part.text.mid(caption.size());
    const double cw = NSString_LTABStr::lt_advance(caption, textFont());
    const double vw = NSString_LTABStr::lt_advance(value, part.boldValue ? boldFont() : textFont());
    // Centring shares out the pad: a text 121 wide in a frame of 139 gets 9 on each side.
    double x = align == Qt::AlignLeft ? part.rect.left() : part.rect.center().x() - (cw + vw) / 2;
    if (!whole) {
        p.setFont(textFont());
        p.setPen(part.caption);
        p.drawText(QRectF(x, 0, cw + 1, height), Qt::AlignLeft | Qt::AlignVCenter, caption);
        x += cw;
        p.setFont(part.boldValue ? boldFont() : textFont());
        p.setPen(part.value);
        p.drawText(QRectF(x, 0, vw + 2, height), Qt::AlignLeft | Qt::AlignVCenter, value);
        return;
    }
    // The summary: captions and values alternate, separated by two blanks and groups by six. A
    // figure the scroll view's edge would cut is left out with its caption until it is scrolled
    // wholly into view, so no sum is read cut short.
    p.setFont(textFont());
    const QFontMetricsF fm(textFont());
    // The scroll value is the summary's own x at the left edge of the view, so it can be compared
    // with x directly.
    const double shownLeft = m_scView->horizontalScrollBar()->value();
    const double shownRight = shownLeft + m_scView->viewport()->width();
    const QStringList groups = part.text.split(QStringLiteral("      "), Qt::SkipEmptyParts);
    for (const QString& g : groups) {
        // The first two blanks end the caption: "Margin  $5.00" gives "Margin  " and "$5.00". A
        // group without them is drawn as a caption only.
        const qsizetype cut = g.indexOf(QStringLiteral("  "));
        const QString c = cut < 0 ? g : g.left(cut + 2), v = cut < 0 ? QString() : g.mid(cut + 2);
        const double groupW = fm.horizontalAdvance(c) + fm.horizontalAdvance(v);
        // A figure wider than the whole view can never be shown whole: it scrolls as it is.
        const bool fits = groupW <= shownRight - shownLeft;
        // In a view from 0 to 300, a figure at 250 that is 80 wide would end at 330 and is left
        // out; scrolled by 30 the view reaches 330 and it appears. The half point allows for
        // rounding.
        if (fits && (x < shownLeft - 0.5 || x + groupW > shownRight + 0.5)) {
            // A skipped figure still moves x on by its full width, so the ones after it keep their
            // places while the line scrolls.
            x += fm.horizontalAdvance(c) + fm.horizontalAdvance(v + QStringLiteral("      "));
            continue;
        }
        p.setPen(part.caption);
        p.drawText(QRectF(x, 0, fm.horizontalAdvance(c) + 1, height), Qt::AlignLeft | Qt::AlignVCenter, c);
        x += fm.horizontalAdvance(c);
        p.setPen(part.value);
        p.drawText(QRectF(x, 0, fm.horizontalAdvance(v) + 2, height), Qt::AlignLeft | Qt::AlignVCenter, v);
        x += fm.horizontalAdvance(v + QStringLiteral("      "));
    }
}

// Draws everything but the summary, which paints itself inside the scroll view. The positions were
// worked out when the figures were set; nothing is measured anew here except the title and the
// texts' own widths.
void TopView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().Top_BG());
    const QRectF title = accountBtnRect();
    p.setPen(Qt::NoPen);
    p.setBrush(theme().Medium_BG2());
    // The rounded background runs from 6 to 9 past the title area, behind the shield button too,
    // and ends just where the balance begins.
    p.drawRoundedRect(QRectF(6, 6, title.right() + 9 - 6, 24), 3, 3);
    p.setFont(accountFont());
    p.setPen(theme().Dark_Title());
    // The last 19 are kept free of text for the arrow, which starts 17 before the right end.
    p.drawText(title.adjusted(0, 0, -19, 0), Qt::AlignCenter, m_accountTitle);
    const QImage arrow = Resources::image(theme().isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), 2.0);
    if (!arrow.isNull()) p.drawImage(QRectF(title.right() - 17, title.center().y() - 5, 10, 10), arrow);
    paintPart(p, m_balance, Qt::AlignCenter);
    // The credit part keeps its last text when it is switched off, so the flag and not the text
    // decides whether it is drawn.
    if (m_creditShown) paintPart(p, m_credit, Qt::AlignCenter);
    p.fillRect(m_vline, theme().Line_BG7());
    paintPart(p, m_invest, Qt::AlignLeft);
}
