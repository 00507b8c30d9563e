/*
 * Takes a deposit from opening to the payment page. showWindow fills the fields of the current
 * window or a new one, and showAction runs the pre-check before anything is shown. Once that
 * passes, the method list is requested, rows are built from it and sureAction sends the pay
 * request, whose reply configPaywayRes turns into a page, an alert or a tip. Replies are checked
 * against the login they were asked in, and dropWhenIdle deletes the window once it is neither
 * shown, checking nor paying.
 */
#include "wallet/PaywayWindow.h"
#include "foundation/Shorthands.h"

#include "wallet/PaywayItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AYStatusMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/PaywayMO.h"
#include "model/RechargeGiftMO.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTHttpSession.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/AlertWindow.h"
#include "ui/LTPushButton.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>

namespace {
constexpr double kLeft = 15;
// Height kept free below the list: the pay button's 30, 24 under it and 12 above.
constexpr double kBottom = 66;
constexpr int kRowTag = 10086;


// The window whose pre-check is pending: not shown, not registered, yet the one to reuse.
QPointer<PaywayWindow> g_pending;

// The login a request was sent in; its reply applies only while that login lasts.
struct Session {
    // Both values are captured on construction, so a Session has to be created before its request
    // is sent. Comparing the generation as well refuses a reply when the user id is the same but
    // the session is not.
    quint64 generation = LTUser::sessionGeneration();
    QString userId = LTUser::userId();
    bool current() const
    {
        return LTUser::hasLogin() && LTUser::sessionGeneration() == generation && LTUser::userId() == userId;
    }
};

// Gives text for strings and numbers alike, so a code sent as 80007 or "80007" compares equal.
// Whole doubles lose their fraction part; a missing key, null, boolean, list or map reads as
// empty.
QString text(const QVariantMap& dict, const char* key)
{
    const QVariant v = dict.value(QString::fromLatin1(key));
    if (v.typeId() == QMetaType::QString) return v.toString();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        const double d = v.toDouble();
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
    }
    return QString();
}

bool isWebPage(const QString& url)
{
    const auto parsed = LTHttpSession::webUrl(url);
    return parsed.has_value();
}

// An empty value leaves its key out of the request altogether.
void put(QVariantMap& dict, const char* key, const QString& value)
{
    if (!value.isEmpty()) dict.insert(QString::fromLatin1(key), value);
}
} // namespace

PaywayWindow::PaywayWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    changeTitleBarH32();
    const double w = continerView->width(), h = continerView->height();
    titleLab = new WQLabel(QRectF(kLeft, 0, w - 2 * kLeft, 20), continerView);
    titleLab->hide();
    scView = new QScrollArea(continerView);
    LTThemeScrollBar::install(scView);
    scView->setFrameShape(QFrame::NoFrame);
    scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scView->setGeometry(0, 0, int(w), int(h - kBottom));
    // Created without a parent because setWidget hands its ownership to the scroll area.
    docView = new QWidget;
    docView->resize(int(w), 12);
    scView->setWidget(docView);
    sureBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { sureAction(); });
    sureBtn->setParent(continerView);
    sureBtn->setGeometry(int(kLeft), int(h - 24 - 30), int(w - 2 * kLeft), 30);
    sureBtn->setFont(NSFont_LT::lt_autoBoldFontSize(18));
    moreBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { moreAction(); });
    moreBtn->setParent(continerView);
    // The button overlaps the lowest 42 of the scroll area (from h - 108 to h - 66) and lies above
    // it, being created later.
    moreBtn->setGeometry(int(kLeft), int(h - 24 - 30 - 54), int(w - 2 * kLeft), 54);
    moreBtn->setFont(NSFont_LT::lt_autoFont(16));
    moreBtn->hide();
    // The pay button follows the guard, so it is disabled for as long as a pay request is running.
    m_payGuard.setBusyChanged([this](bool busy) { sureBtn->setEnabled(!busy); });
    configText();
    changeThemeColor();
}

PaywayWindow::~PaywayWindow()
{
    // The loading cover sits on another window's view, which outlives this one and would otherwise
    // stay covered. m_checkCover turns null by itself if that view goes first.
    if (m_checkCover) NSView_SaveImg::hideLoadingView(m_checkCover);
}

// ---------------------------------------------------------------- class operations

PaywayWindow* PaywayWindow::current()
{
    // The lookup goes by class name as text, so renaming the class means changing this string too.
    // A shown window takes precedence over a pending one.
    if (auto* shown = qobject_cast<PaywayWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("PaywayWindow"))))
        return shown;
    return g_pending.data();
}

PaywayWindow* PaywayWindow::openOrNew()
{
    if (PaywayWindow* w = current()) return w;
    // No parent owns the new window; dropWhenIdle deletes it if the pre-check does not let it
    // show.
    return new PaywayWindow(QRectF(0, 0, 330, 300));
}

void PaywayWindow::showWindow(const QString& amount) { showWindow(amount, QString()); }

void PaywayWindow::showWindow(const QString& amount, const QString& packageId)
{
    // The shorter overloads pass null texts for what they do not take, so those fields are
    // overwritten when a window is reused.
    showWindow(amount, QString(), packageId);
}

void PaywayWindow::showWindow(const QString& amount, const QString& rechargeSource, const QString& packageId)
{
    showWindow(amount, rechargeSource, packageId, QString());
}

void PaywayWindow::showWindow(const QString& amount, const QString& rechargeSource, const QString& packageId,
                              const QString& currency)
{
    PaywayWindow* w = openOrNew();
    // A set amount (the empty text too) makes the method list ask for that amount.
    w->amount = amount.isNull() ? QStringLiteral("") : amount;
    w->rechargeSource = rechargeSource;
    w->packageId = packageId;
    w->currency = currency;
    w->showAction();
}

void PaywayWindow::showWindow(const std::shared_ptr<RechargeGiftMO>& rmo, const QVariantMap& reqDict)
{
    PaywayWindow* w = openOrNew();
    // A null amount, unlike an empty one, makes reqRechargeTypeList send reqDict exactly as given
    // here.
    w->amount = QString();
    w->rmo = rmo;
    w->reqDict = reqDict;
    w->showAction();
}

void PaywayWindow::shutWindow()
{
    if (PaywayWindow* w = current()) w->hideAction();
}

void PaywayWindow::configRechargeErrorRes(const QVariantMap& res)
{
    static const QStringList handled{"80000", "80001", "80002", "80003", "80004", "80005", "80006", "80007",
                                     "80008", "80012", "80015", "80016", "80021", "80022", "80023"};
    const QString code = text(res, "code"), url = text(res, "url");
    // A listed code such as 80007 does nothing here; an unlisted or missing code follows the url
    // if there is one.
    if (!handled.contains(code) && !url.isEmpty()) SchemeCenter::schemeWithStr(url);
}

// ---------------------------------------------------------------- pre-check and showing

void PaywayWindow::showAction()
{
    // canShowWin is a pass for one opening: canShowWinAction clears it again, so the next opening
    // runs the pre-check anew.
    if (canShowWin) return canShowWinAction();
    reqPayBeforeCheck();
}

void PaywayWindow::reqPayBeforeCheck()
{
    // One pre-check at a time: a second opening meanwhile only updates the fields.
    if (m_checking) return;
    m_checking = true;
    // A window already on screen is found by its class name; only a hidden one needs g_pending, so
    // that a second showWindow reuses it instead of creating another.
    if (!showing) g_pending = this;
    // This window may not be visible yet, so the loading cover goes on the front window. It is
    // remembered because another window may be in front when the reply arrives.
    m_checkCover = LTPublicData::sharedData().frontWinContinerView();
    if (m_checkCover) NSView_SaveImg::showLoadingView(m_checkCover);
    const Session asked;
    QPointer<PaywayWindow> self(this);
    RequestCenter::reqPayBeforeCheck([self, asked](const LTResponse& r) {
        if (!self) return;
        // The cover, the flag and g_pending are cleared before the reply is judged, since
        // dropWhenIdle does nothing while m_checking is set.
        if (self->m_checkCover) NSView_SaveImg::hideLoadingView(self->m_checkCover);
        self->m_checkCover = nullptr;
        self->m_checking = false;
        if (g_pending == self) g_pending = nullptr;
        if (!asked.current()) return self->dropWhenIdle();
        if (!r.success()) {
            self->canShowWin = false;
            WindowCenter::errorReqWindow(r, QString());
            return self->dropWhenIdle();
        }
        self->applyPreCheck(r.resDict());
    });
}

// An empty reply lets the window open. Status 1, as number or text, goes straight to the url; any
// other reply shows its message in an alert whose button leads to the url. In the last two cases
// this window is not shown.
void PaywayWindow::applyPreCheck(const QVariantMap& res)
{
    if (res.isEmpty()) {
        canShowWin = true;
        return canShowWinAction();
    }
    const QString url = text(res, "url");
    if (text(res, "status") == u"1") {
        pushWithUrl(url);
        return dropWhenIdle();
    }
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    const bool rejected = vip && vip->isRejected(), reviewing = vip && vip->isReViewing();
    // Captures plain flags by value, because the alert's callbacks can run after this function has
    // returned and the window is gone. For the same reason they call only the static pushWithUrl.
    auto track = [rejected, reviewing](const char* rejectedId, const char* reviewingId) {
        if (rejected) TrackManager::track(QString::fromLatin1(rejectedId));
        if (reviewing) TrackManager::track(QString::fromLatin1(reviewingId));
    };
    track("8_12_1", "8_11_1");
    AlertWindow::alertSingleWithTitle(
        QString(), text(res, "msg"), text(res, "btnName"),
        [track, url] {
            track("8_12_2", "8_11_2");
            pushWithUrl(url);
        },
        [track] { track("8_12_3", "8_11_3"); }, true, LTPublicData::sharedData().AYPreWin_StringTag);
    dropWhenIdle();
}

void PaywayWindow::canShowWinAction()
{
    TrackManager::track(QStringLiteral("7_16_1"));
    BaseWindow::showAction();
    // A reused window may still carry the mark of an earlier closing, which would make a finishing
    // pay reply try to drop it.
    m_closed = false;
    changeThemeColor();
    reqRechargeTypeList();
    if (QWidget* f = focusWidget()) f->clearFocus();
    canShowWin = false;
}

void PaywayWindow::hideAction()
{
    // m_checking must be cleared here, or dropWhenIdle below would return early and keep the
    // window.
    if (m_checking) {
        // Closed (a logout) while the pre-check runs: its reply finds nothing to show.
        if (m_checkCover) NSView_SaveImg::hideLoadingView(m_checkCover);
        m_checkCover = nullptr;
        m_checking = false;
        if (g_pending == this) g_pending = nullptr;
    }
    if (showing) {
        TrackManager::track(QStringLiteral("7_16_2"));
        BaseWindow::hideAction();
    }
    // Only the list reply is cancelled. A pay reply is still judged in sureAction by its ticket
    // and login, so closing the window does not by itself discard a payment's answer.
    m_listReply.invalidate();
    dropWhenIdle();
}

// Can be called at any point where the window may have become unneeded; it does nothing while the
// window is shown or checking. If a payment is running, m_closed stays set and the pay reply calls
// this again once the guard is free.
void PaywayWindow::dropWhenIdle()
{
    if (showing || m_checking) return;
    m_closed = true;
    // A pay request in flight keeps the window until its reply has been handled.
    if (!m_payGuard.busy()) deleteLater();
}

// ---------------------------------------------------------------- method list

void PaywayWindow::reqRechargeTypeList()
{
    auto& hub = LTPublicData::sharedData();
    // Tests for null, not empty: an empty amount still builds the request here, only without the
    // "amount" key.
    if (!amount.isNull()) {
        // Currency and country come from ayStatusMO, so it is loaded first and this method then
        // runs again. The second run happens only when the object is present, so it cannot end up
        // here in a loop.
        if (!hub.ayStatusMO) {
            NSView_SaveImg::showLoadingView(continerView);
            const auto ticket = m_listReply.next(this);
            hub.reqAYStatusMO(ticket.wrap([this](const LTResponse& r) {
                NSView_SaveImg::hideLoadingView(continerView);
                if (r.success() && LTPublicData::sharedData().ayStatusMO) return reqRechargeTypeList();
                if (!r.success() && !LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(continerView, r.message());
            }));
            return;
        }
        QVariantMap dict;
        put(dict, "amount", amount);
        // A currency given by the caller wins over the one in ayStatusMO.
        put(dict, "currency", currency.isEmpty() ? hub.ayStatusMO->currency : currency);
        put(dict, "countryId", hub.ayStatusMO->countryId);
        put(dict, "uuid", LTUser::userId());
        // Stored in the field because sureAction later takes the amount from it.
        reqDict = dict;
    }
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_listReply.next(this);
    const Session asked;
    RequestCenter::reqRechargeTypeList(reqDict, ticket.wrap([this, asked](const LTResponse& r) {
        // Uncovers the window before the login check, so a reply from an earlier login does not
        // leave it covered.
        NSView_SaveImg::hideLoadingView(continerView);
        if (!asked.current()) return;
        if (r.success()) {
            qInfo().noquote() << "payment methods:" << r.resArr().size();
            return configDatas(r.resArr());
        }
        if (!LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(continerView, r.message());
    }));
}

void PaywayWindow::configDatas(const QVariantList& data)
{
    allList = PaywayMO::objsWithList(data);
    configHideMore();
}

// Up to two methods are shown directly; of five, the first two appear with the "more" button.
// Nothing here resets hideMoreBtn, so once the list is expanded a reload keeps it expanded.
void PaywayWindow::configHideMore()
{
    if (allList.size() < 3) hideMoreBtn = true;
    list = hideMoreBtn ? allList : allList.mid(0, 2);
    moreBtn->setVisible(!hideMoreBtn);
    configSubView();
}

void PaywayWindow::configSubView()
{
    for (PaywayItem* row : docView->findChildren<PaywayItem*>(Qt::FindDirectChildrenOnly)) {
        // deleteLater takes effect only back in the event loop; hiding first keeps the old rows
        // from showing together with the new ones.
        row->hide();
        row->deleteLater();
    }
    const double rowW = continerView->width() - 2 * kLeft;
    // The first method is preselected, so the user can pay without choosing.
    if (!selMo && !list.isEmpty()) {
        selIdx = 0;
        selMo = list.first();
    }
    // The choice is kept by its index: after a reload the row at that index is the one paid with.
    if (selMo && selIdx >= 0 && selIdx < list.size()) selMo = list.at(selIdx);
    for (qsizetype k = 0; k < list.size(); ++k) {
        // Rows are 54 high with gaps of 12, hence the step of 66: they start at 12, 78, 144. Two
        // rows make the page 66 * 2 + 12 = 144 high, which leaves 12 below the last one.
        auto* item = new PaywayItem(QRectF(kLeft, 12 + 66.0 * k, rowW, 54), docView);
        NSView_SaveImg::setTag(item, kRowTag + k);
        item->setMo(list.at(k));
        item->setIdx(k);
        item->setCurSel(selMo && k == selIdx);
        item->selItemBlock = [this](const std::shared_ptr<PaywayMO>& mo, qint64 idx) {
            TrackManager::track(QStringLiteral("7_16_3"));
            configSelMo(mo, idx);
        };
        // A child added to an already visible parent stays hidden until it is shown explicitly.
        item->show();
    }
    docView->resize(int(continerView->width()), int(66 * list.size() + 12));
}

void PaywayWindow::configSelMo(const std::shared_ptr<PaywayMO>& mo, qint64 idx)
{
    // Marks the existing rows instead of rebuilding them; this runs inside the click of one of
    // them, which therefore stays alive.
    for (PaywayItem* row : docView->findChildren<PaywayItem*>(Qt::FindDirectChildrenOnly)) row->setCurSel(row->idx() == idx);
    selMo = mo;
    selIdx = idx;
}

void PaywayWindow::moreAction()
{
    TrackManager::track(QStringLiteral("7_16_4"));
    hideMoreBtn = true;
    configHideMore();
}

// ---------------------------------------------------------------- paying

void PaywayWindow::sureAction()
{
    // begin yields no token while an earlier payment is running, so a second click sends nothing.
    auto token = m_payGuard.begin();
    if (!token) return;
    TrackManager::track(QStringLiteral("7_16_5"));
    if (rechargeSource == u"pc_dialog_deposit_2ndopen") TrackManager::track(QStringLiteral("12_10001_2"));
    const auto& ay = LTPublicData::sharedData().ayStatusMO;
    QVariantMap params;
    // Taken from reqDict, not from the amount field: this is the amount the method list was asked
    // for, and it also covers the opening with a RechargeGiftMO, where the field is null.
    put(params, "amount", reqDict.value(QStringLiteral("amount")).toString());
    if (selMo) put(params, "methodId", selMo->methodId);
    put(params, "currency", !currency.isEmpty() ? currency : (ay ? ay->currency : QString()));
    // An explicitly given package wins over the one of the gift.
    put(params, "packageId", !packageId.isEmpty() ? packageId : (rmo ? rmo->packageId : QString()));
    put(params, "rechargeSource", rechargeSource);
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_payReply.next(this);
    const Session asked;
    QPointer<PaywayWindow> self(this);
    RequestCenter::reqRechargePay(params, [self, ticket, asked, token](const LTResponse& r) mutable {
        // Comes first so that the guard is free when the window is closed further down; with the
        // guard busy, dropWhenIdle would not delete it.
        token.finish();
        if (!self) return;
        NSView_SaveImg::hideLoadingView(self->continerView);
        // A reply of an earlier login, or one for a window closed meanwhile by a logout, opens nothing.
        if (ticket.current() && asked.current()) {
            if (r.success()) {
                self->configPaywayRes(r.resDict());
                // Cleared after any successful reply, even one that ends in a tip, so a further
                // payment from this window does not carry the same source.
                self->rechargeSource = QString();
            } else if (!LTResponse::isSilentCode(r.code())) {
                NSView_SaveImg::lt_showTips(self->continerView, r.code() == u"80043" ? lsk("LSK_7_27") : r.message());
            }
        }
        // Catches a window that was closed while the payment ran and was kept alive only for this
        // reply.
        if (self && self->m_closed) self->dropWhenIdle();
    });
}

// Decides from the reply alone and changes nothing. Code "0" with a web page gives OpenPage and
// without one Tip; "80004" gives ProfileOrPage; an empty or non-numeric code gives Tip. The
// special codes are compared as trimmed text, so "080004" would be a tip.
PaywayWindow::PayOutcome PaywayWindow::payOutcome(const QVariantMap& res)
{
    const QString code = text(res, "code").trimmed();
    bool whole = false;
    const qint64 n = code.toLongLong(&whole);
    if (!whole) return PayOutcome::Tip;
    if (n <= 0) return isWebPage(text(res, "url")) ? PayOutcome::OpenPage : PayOutcome::Tip;
    if (code == u"80007") return PayOutcome::ErrorWindow;
    if (code == u"80004") return PayOutcome::ProfileOrPage;
    if (code == u"80012") return PayOutcome::ProfileOnly;
    return PayOutcome::Tip;
}

QString PaywayWindow::payTipText(const QVariantMap& res)
{
    const QString message = text(res, "message");
    return message.isEmpty() ? lsk("LSK_7_901") : message;
}

// The outcomes that open a page or an alert also close the window. A tip leaves it open, so
// another method can be tried.
void PaywayWindow::configPaywayRes(const QVariantMap& res)
{
    // The payment-session addresses stay out of the log.
    QVariantMap logged = res;
    logged.remove(QStringLiteral("url"));
    logged.remove(QStringLiteral("callback"));
    qInfo().noquote() << "pay reply:" << QJsonDocument(QJsonObject::fromVariantMap(logged)).toJson(QJsonDocument::Compact);
    const QString url = text(res, "url"), callback = text(res, "callback"), code = text(res, "code");
    const QString payName = selMo ? selMo->payName : QString();
    switch (payOutcome(res)) {
    case PayOutcome::OpenPage:
        toRecharge(url, payName, callback);
        return shutWindow();
    case PayOutcome::ErrorWindow:
        WindowCenter::errorWindow(text(res, "message"), code);
        return shutWindow();
    case PayOutcome::ProfileOrPage:
        AlertWindow::alertWithTitle(QString(), text(res, "message"), lsk("LSK_14_42"), lsk("LSK_14_41"),
                                    [] { WindowCenter::showCompletePOIWeb(); },
                                    [url, payName, callback] {
                                        // payOutcome does not look at the url for this code, so it
                                        // is tested here before being opened.
                                        if (isWebPage(url)) toRecharge(url, payName, callback);
                                    });
        return shutWindow();
    case PayOutcome::ProfileOnly:
        AlertWindow::alertSingleWithTitle(QString(), text(res, "message"), lsk("LSK_14_42"), [] { WindowCenter::showCompletePOIWeb(); });
        return shutWindow();
    case PayOutcome::Tip:
        NSView_SaveImg::lt_showTips(continerView, payTipText(res));
        // Only a refused payment (a positive code) may lead on to an in-app link.
        if (bool whole = false; text(res, "code").toLongLong(&whole) > 0 && whole && !url.isEmpty() && SchemeCenter::isZMScheme(url))
            SchemeCenter::schemeWithStr(url);
        return;
    }
}

void PaywayWindow::toRecharge(const QString& url, const QString& title, const QString& callback)
{
    if (url.isEmpty()) return;
    WindowCenter::webWindowWithUrl(url, title, callback, [](const QVariant&) { qInfo() << "payment page reached its callback"; });
}

// Web addresses open in a web window and in-app links go to SchemeCenter; an empty url or any
// other kind is ignored.
void PaywayWindow::pushWithUrl(const QString& url)
{
    if (url.isEmpty()) return;
    if (url.startsWith(QLatin1String("http"))) {
        WindowCenter::webWindowWithUrl(url, QString());
        return;
    }
    if (SchemeCenter::isZMScheme(url)) SchemeCenter::schemeWithStr(url);
}

// ---------------------------------------------------------------- texts and colours

void PaywayWindow::configText()
{
    setWinTitle(lsk("LSK_3_17"));
    titleLab->setText(lsk("LSK_3_17"));
    sureBtn->setTitle(lsk("LSK_5_99"));
    configMoreTitle();
}

// The text depends on the language and the arrow on the theme, so both configText and
// changeThemeColor rebuild the title through here.
void PaywayWindow::configMoreTitle()
{
    // The title, then the arrow lowered by 1.
    LTTextAttributes font;
    font.font = NSFont_LT::lt_autoFont(16);
    const LTAttributedString title(lsk("LSK_5_11") + u' ', font);
    const QString arrow = theme().isDay() ? QStringLiteral("DL_Down_Black") : QStringLiteral("B_DL_Down_Black");
    moreBtn->setAttributedTitle(NSAttributedString_LT::addImg(title, arrow, QRectF(0, -1, 12, 12), true));
}

void PaywayWindow::changeLanguage()
{
    configText();
    // The methods' names and notes come with the list reply, so a visible list has to be requested
    // again. A hidden window loads its list when it is next shown.
    if (showing) reqRechargeTypeList();
}

void PaywayWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    NSView_SaveImg::setLt_bgColor(docView, theme().White_MainBG());
    // Below a short method list the scroller's own page shows, above the "more" button.
    NSView_SaveImg::setLt_bgColor(scView->viewport(), theme().White_MainBG());
    NSView_SaveImg::lt_layerRadius(sureBtn, 3, theme().aBlue_BG());
    NSButton_LTInit::lt_setTitleColor(sureBtn, theme().White_Title());
    NSView_SaveImg::setLt_bgColor(moreBtn, theme().White_MainBG());
    NSButton_LTInit::lt_setTitleColor(moreBtn, QColor(0xAC, 0xB5, 0xC9));
    configMoreTitle();
    // Rows hold colours set earlier and are repainted one by one; each keeps its own selection
    // mark.
    for (PaywayItem* row : docView->findChildren<PaywayItem*>(Qt::FindDirectChildrenOnly)) row->changeThemeColor();
}
