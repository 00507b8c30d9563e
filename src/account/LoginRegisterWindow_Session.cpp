// Sign-in, keep-login, the signed-in-elsewhere notice, the reset page, closing and outside accounts.
#include "account/LoginRegisterWindow.h"
#include "foundation/Shorthands.h"
#include "ui/NSView_SaveImg_Animation.h"

#include "account/AreaCodeView.h"
#include "account/LoginField.h"
#include "account/LoginLineEdit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "platform/TrustedPages.h"
#include "platform/Workspace.h"
#include "shell/WindowCenter.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QString kKeep = QStringLiteral("Key_LoginIsKeep");
const QString kUserName = QStringLiteral("Key_userName");
const QString kIsEmail = QStringLiteral("Key_isEmailLogin");
const QString kTelCode = QStringLiteral("Key_telCode");

struct Provider {
    int type;
    const char* path;
    const char* tip;
    const char* image;
};
constexpr Provider kProviders[] = {
    {1, "vantropcstatic/authlogin/index.html#/?logintype=1", "LSK_1_78", "login_google"},
    {2, "vantropcstatic/authlogin/index.html#/?logintype=2&version=2.8", "LSK_1_79", "login_facebook"},
    {3, "vantropcstatic/authlogin/index.html#/?logintype=3&version=2.8", "LSK_1_80", "login_apple"},
};
const Provider* providerOf(int type)
{
    for (const Provider& p : kProviders)
        if (p.type == type) return &p;
    return nullptr;
}

std::shared_ptr<AreaMo> areaWithTelCode(const QString& telCode)
{
    for (const auto& a : LTPublicData::sharedData().areaList)
        if (a && a->telCode == telCode) return a;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- sign-in

void LoginRegisterWindow::submitAction()
{
    if (m_isLogin) TrackManager::track(QString::fromLatin1(m_isEmailLogin ? "4_1_12" : "4_1_13"));
    else TrackManager::track(QString::fromLatin1(m_isEmailLogin ? "4_3_12" : "4_3_13"));
    if (m_isLogin) loginAction();
    else registerAction();
}

void LoginRegisterWindow::passEnter()
{
    if (!m_submitBtn->isEnabled()) return;
    if (m_isLogin) loginAction();
    else registerAction();
}

void LoginRegisterWindow::loginAction()
{
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    const QString account = accountText();
    const QString telCode = telCodeText();
    const QString pwd = m_passWordTxf->stringValue();
    if (m_isEmailLogin && !NSString_LTABStr::is_email(account)) {
        loginErrorWithMsg(lsk("LSK_1_12"), QString());
        return;
    }
    // One request at a time: a second press or Return while it runs sends nothing.
    auto token = m_reqGuard.begin();
    if (!token) return;
    QPointer<LoginRegisterWindow> self(this);
    NSView_SaveImg::wq_progressAnimationStart(m_submitBtn);
    RequestCenter::reqLoginWithUserName(account, telCode, pwd, [self, token, account, telCode](const LTResponse& r) mutable {
        if (!self) return token.finish();
        // The sweep over the button completes first; the reply is applied as it ends.
        NSView_SaveImg::wq_progressAnimationEnd(self->m_submitBtn, NSView_SaveImg::LTCompletion([self, token, account, telCode, r]() mutable {
            token.finish();
            if (!self) return;
            if (!r.success()) {
                if (!LTResponse::isSilentCode(r.code())) self->loginErrorWithMsg(r.message(), r.code());
                return;
            }
            if (self->m_curTxf) self->applyFieldBorder(self->m_curTxf, Qt::transparent);
            LTUser::saveUser(r.resDict());
            self->afterLoginSteps([self, account, telCode] { self->saveKeepLoginInfo(account, QString(), telCode); });
        }));
    });
}

void LoginRegisterWindow::afterLoginSteps(const std::function<void()>& saveKeepLogin)
{
    LTPublicData::sharedData().reqSelectRecharge();
    saveKeepLogin();
    NotificationCenter::defaultCenter().post(NFCK_Login);
    auto& theme = DayNightThemeManager::sharedData();
    theme.changeTheme(theme.curThemeIsDay());
    LTPublicData::sharedData().reqLoginAfterPop();
    hideWindow();
    m_passWordTxf->setStringValue(QString());
    m_verCodeTxf->clear();
    reloadClearBtn();
}

void LoginRegisterWindow::loginErrorWithMsg(const QString& msg, const QString& code)
{
    if (!NSString_LTABStr::lt_notemptyString(msg)) {
        showTip(lsk("LSK_5_23"), this);
        return;
    }
    m_errorLab->setText(msg);
    reloadClearBtn();
    if (code == u"10103" || code == u"10031") {
        passwordError();
    } else if (code == u"10043" || code == u"10042") {
        m_segment->moveToIdx(1);
        setIsLogin(false);
        m_errorLab->setText(msg);
    } else {
        addminTxfError();
    }
    m_errorLab->show();
}

// ---------------------------------------------------------------- keep-login

bool LoginRegisterWindow::isKeepLogin() { return NSUserDefaults_LT::lt_objFoKey(kKeep).toBool(); }

void LoginRegisterWindow::saveKeepLoginInfo(const QString& account, const QString&, const QString& telCode)
{
    // No password is kept: the account, the mode and the calling code only.
    const bool ticked = m_keepBtn->isChecked();
    NSUserDefaults_LT::lt_setObj(ticked, kKeep);
    NSUserDefaults_LT::lt_setObj(account, kUserName);
    if (!ticked) return;
    NSUserDefaults_LT::lt_setObj(m_isEmailLogin, kIsEmail);
    NSUserDefaults_LT::lt_setObj(telCode, kTelCode);
}

void LoginRegisterWindow::keepLoginConfig()
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(kIsEmail);
    setIsEmailLogin(stored.isValid() && !stored.isNull() ? stored.toBool() : true);
    const QString userName = NSUserDefaults_LT::lt_stringFoKey(kUserName);
    m_restoredTelCode = NSUserDefaults_LT::lt_stringFoKey(kTelCode).trimmed();
    if (m_isEmailLogin) {
        m_emailTxf->setText(userName);
    } else {
        m_phoneTxf->setText(userName);
    }
    if (!m_restoredTelCode.isEmpty()) {
        m_areaTxf->setText(QStringLiteral("+%1").arg(m_restoredTelCode));
        if (auto area = areaWithTelCode(m_restoredTelCode)) m_curTelMo = area;
    }
    m_passWordTxf->setStringValue(QString());
    reloadClearBtn();
}

void LoginRegisterWindow::reqLoginTelCode()
{
    QPointer<LoginRegisterWindow> self(this);
    LTPublicData::sharedData().reqLoginAreaList([self](const LTResponse& r) {
        if (!self || !r.success()) return;
        // A calling code restored from keep-login stays; the list then marks its entry.
        if (!self->m_restoredTelCode.isEmpty()) {
            if (auto area = areaWithTelCode(self->m_restoredTelCode)) self->m_curTelMo = area;
            return;
        }
        const auto& list = LTPublicData::sharedData().areaList;
        if (!list.isEmpty()) self->setCurTelMo(list.first());
    });
}

// ---------------------------------------------------------------- signed in elsewhere

void LoginRegisterWindow::setIsOtherLogin(bool otherLogin)
{
    m_isOtherLogin = otherLogin;
    checkOtherErrorLab();
}

void LoginRegisterWindow::checkOtherErrorLab()
{
    if (!m_isLogin || !m_isOtherLogin) {
        m_otherErrorLab->hide();
        m_otherErrorLab->clear();
        return;
    }
    const QString message = LTPublicData::sharedData().otherLoginErrorMsg;
    const QString text = NSString_LTABStr::lt_notemptyString(message) ? message : lsk("LSK_990_9");
    m_otherErrorLab->setText(text);
    const QFontMetricsF fm(m_otherErrorLab->font());
    const double h = fm.boundingRect(QRectF(0, 0, txfw, 1000), Qt::TextWordWrap, text).height() + 2;
    m_otherErrorLab->resize(int(txfw), int(std::max(32.0, h)));
    m_otherErrorLab->show();
}

// ---------------------------------------------------------------- reset page and closing

QString LoginRegisterWindow::resetPageUrl()
{
    QUrl url(DomainConfig::sharedData().static_domain_url() + QStringLiteral("reset"));
    QVariantMap params;
    LTRequest::addDefaultParameters(params);
    // The browser is outside the client: the page gets no user identity.
    params.remove(QStringLiteral("uuid"));
    params.remove(QStringLiteral("tradeToken"));
    params.insert(QStringLiteral("time"), Clock::nowMs());
    params.insert(QStringLiteral("theme"), DayNightThemeManager::sharedData().curThemeIsDay() ? 0 : 1);
    QUrlQuery query(url);
    for (auto it = params.cbegin(); it != params.cend(); ++it) query.addQueryItem(it.key(), it.value().toString());
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void LoginRegisterWindow::forgotPass()
{
    TrackManager::track(QStringLiteral("4_1_19"));
    Workspace::openUrl(resetPageUrl());
}

void LoginRegisterWindow::exitApp()
{
    TrackManager::track(QStringLiteral("5_13_2"));
    // The normal quit, so the stores write what they still hold.
    if (exitAction) exitAction();
}

// ---------------------------------------------------------------- outside accounts

QString LoginRegisterWindow::defaultOAuthUrl(int loginType)
{
    const Provider* p = providerOf(loginType);
    if (!p) return QString();
    QString base = DeploySettings::shared().string(QStringLiteral("authPageUrl")).trimmed();
    if (base.isEmpty()) return QString();
    if (!base.endsWith(u'/')) base += u'/';
    if (!TrustedPages::isTrusted(base)) return QString();
    return base + QLatin1String(p->path);
}

void LoginRegisterWindow::reqOtherLogin()
{
    const auto ticket = m_oauthGuard.next(this);
    RequestCenter::reqOtherLoginAuthList(ticket.wrap([this](const LTResponse& r) {
        if (!r.success()) return;
        m_oauthList = r.resArr();
        reloadOAuthLoginView();
    }));
}

QList<QPushButton*> LoginRegisterWindow::oauthButtons() const
{
    return m_otherLoginView->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void LoginRegisterWindow::reloadOAuthLoginView()
{
    qDeleteAll(oauthButtons());
    const qsizetype n = m_oauthList.size();
    if (n == 0) return;
    const bool day = DayNightThemeManager::sharedData().isDay();
    double x = (continerW - 30.0 * double(n) - 60.0 * double(n - 1)) / 2;
    for (const QVariant& v : m_oauthList) {
        const QVariantMap entry = v.toMap();
        const int type = entry.value(QStringLiteral("loginType")).toInt();
        auto* b = new QPushButton(m_otherLoginView);
        b->setGeometry(int(x), 3, 30, 30);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("aTag", type + 70);
        if (const Provider* p = providerOf(type)) {
            const QString image = day ? QLatin1String(p->image) : QStringLiteral("b_") + QLatin1String(p->image);
            b->setToolTip(lsk(p->tip));
            b->setCursor(Qt::PointingHandCursor);
            const QString link = entry.value(QStringLiteral("link")).toString().trimmed();
            b->setProperty("stringTag", link.isEmpty() ? defaultOAuthUrl(type) : link);
            b->setIcon(QIcon(Resources::pixmap(image)));
            b->setIconSize(QSize(30, 30));
            b->setProperty("hoverImage", image + u'1');
        }
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        connect(b, &QPushButton::clicked, this, [this, b] { otherLoginAction(b); });
        b->show();
        x += 90;
    }
}

void LoginRegisterWindow::otherLoginAction(QPushButton* button)
{
    const QString url = button->property("stringTag").toString();
    if (url.isEmpty()) return;
    const int tag = button->property("aTag").toInt();
    TrackManager::track(4, 5, tag * 4 - 283);
    WindowCenter::oAuthLoginWithRealUrl(url, button->toolTip(), QString::number(tag - 70));
}

void LoginRegisterWindow::oauthLoginSuccess()
{
    // The page bridge stored the user; the window finishes the login as a password sign-in does,
    // and keeps it, so the next start stays logged in.
    if (!isVisible() || !LTUser::hasLogin()) return;
    afterLoginSteps([] { NSUserDefaults_LT::lt_setObj(true, kKeep); });
}
