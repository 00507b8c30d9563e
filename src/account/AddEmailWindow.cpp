#include "account/AddEmailWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "net/UserErrorCode.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

namespace {
constexpr double kCvx = 30;
}

AddEmailWindow::AddEmailWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    m_vw = continerView->width();
    m_cvw = m_vw - 60;
    m_tipLab = label(continerView, 14);
    m_tipLab->setGeometry(int(kCvx), 24, int(m_cvw), 20);
    m_field = typeField(continerView, kCvx, m_cvw, 0);
    m_field->editBlock = [this](bool, const QString&) {
        TrackManager::track(QStringLiteral("25_4_5"));
        checkSureBtn();
    };
    m_field->enterBlock = [this] { checkSureBtn(); };
    m_errorLab = label(continerView, 14);
    m_subTipLab1 = label(continerView, 14);
    m_subTipLab2 = label(continerView, 14);
    m_cancelBtn = button(continerView, 16);
    connect(m_cancelBtn, &QPushButton::clicked, this, &AddEmailWindow::cancelAction);
    m_sureBtn = button(continerView, 16);
    connect(m_sureBtn, &QPushButton::clicked, this, &AddEmailWindow::sureAction);
    m_sureGuard.setBusyChanged([this](bool busy) { if (!busy) checkSureBtn(); else m_sureBtn->setEnabled(false); });
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    configText();
    changeThemeColor();
    sureBtnEnable(false);
}

AddEmailWindow* AddEmailWindow::shownWindow()
{
    return qobject_cast<AddEmailWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("AddEmailWindow")));
}

AddEmailWindow* AddEmailWindow::showWindow()
{
    AddEmailWindow* w = shownWindow();
    if (!w) w = new AddEmailWindow(QRectF(0, 0, 330, 270));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void AddEmailWindow::shutWindow()
{
    if (AddEmailWindow* w = shownWindow()) w->hideAction();
}

void AddEmailWindow::showAction()
{
    TrackManager::track(QStringLiteral("25_4_2"));
    BaseWindow::showAction();
    changeThemeColor();
    showing = true;
    NSView_SaveImg::hideMouseTip();
}

void AddEmailWindow::hideAction()
{
    TrackManager::track(QStringLiteral("25_4_3"));
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

void AddEmailWindow::configText()
{
    setWinTitle(lsk("LSK_1_43"));
    m_cancelBtn->setText(lsk("LSK_5_13"));
    m_sureBtn->setText(lsk("LSK_1_48"));
    m_field->configABSPlaceholder(lsk("LSK_1_43"));
    m_tipLab->setText(lsk("LSK_1_45"));
    configErrorFrame();
}

void AddEmailWindow::configErrorFrame()
{
    m_subTipLab1->setText(lsk("LSK_1_46"));
    m_subTipLab2->setText(lsk("LSK_1_47"));
    const int x = int(kCvx), w = int(m_cvw);
    m_tipLab->setGeometry(x, 24, w, 20);
    m_tipLab->resize(w, textHeight(m_tipLab, 5));
    m_field->move(x, m_tipLab->geometry().bottom() + 1 + 18);
    m_errorLab->setGeometry(x, m_field->geometry().bottom() + 1 + 1, w, 20);
    m_errorLab->resize(w, textHeight(m_errorLab, 5, 20));
    m_subTipLab1->setGeometry(x, m_errorLab->geometry().bottom() + 1 + 12, w, 20);
    m_subTipLab1->resize(w, textHeight(m_subTipLab1, 3));
    m_subTipLab2->setGeometry(x, m_subTipLab1->geometry().bottom() + 1 + 9, w, 20);
    m_subTipLab2->resize(w, textHeight(m_subTipLab2, 3));
    const int bw = int((m_cvw - 30) / 2);
    const int by = m_subTipLab2->geometry().bottom() + 1 + 18;
    m_cancelBtn->setGeometry(x, by, bw, 30);
    m_sureBtn->setGeometry(x + bw + 30, by, bw, 30);
    changeWindowH(by + 30 + 30 + 24);
}

void AddEmailWindow::checkSureBtn()
{
    if (m_field->stringValue().isEmpty()) {
        sureBtnEnable(false);
        return;
    }
    showError(QString(), false);
}

void AddEmailWindow::sureBtnEnable(bool enable) { styleSure(m_sureBtn, enable && !m_sureGuard.busy()); }

void AddEmailWindow::showError(const QString& message, bool show)
{
    m_field->showError(show);
    m_errorLab->setText(message);
    sureBtnEnable(message.isEmpty() && !m_field->stringValue().isEmpty());
    configErrorFrame();
}

void AddEmailWindow::configResError(const LTResponse& r)
{
    if (UserErrorCode::errorCode_Email(r.code().toLongLong())) showError(r.message(), true);
    else showTip(continerView, r.message());
}

void AddEmailWindow::sureAction()
{
    auto token = m_sureGuard.begin();
    if (!token) return;
    TrackManager::track(QStringLiteral("25_4_6"));
    NSView_SaveImg::showLoadingView(continerView);
    const QString email = m_field->stringValue();
    QPointer<AddEmailWindow> self(this);
    RequestCenter::reqBindEmail(email, [self, token, email](const LTResponse& r) mutable {
        if (self) NSView_SaveImg::hideLoadingView(self->continerView);
        // The account changed on the server even when the window has closed meanwhile.
        if (r.success()) {
            NSUserDefaults_LT::lt_setObj(email, QStringLiteral("email"));
            if (const auto& vip = LTPublicData::sharedData().vipInfoMo) {
                vip->emailActive = true;
                vip->email = email;
            }
            NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_Email);
            token.finish();
            if (self) self->hideAction();
            return;
        }
        token.finish();
        if (self && !LTResponse::isSilentCode(r.code())) self->configResError(r);
    });
}

void AddEmailWindow::cancelAction()
{
    TrackManager::track(QStringLiteral("25_4_4"));
    hideAction();
}

void AddEmailWindow::changeLanguage()
{
    configText();
    NSView_SaveImg::hideMouseTip();
    checkSureBtn();
}

void AddEmailWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    if (titleBar && titleBar->titleLab) titleBar->titleLab->setTextColor(QColor(t.isDay() ? "#0C142C" : "#C1C4CD"));
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
    setLabelColor(m_tipLab, t.Dark_Title());
    setLabelColor(m_errorLab, t.Red_Title2());
    setLabelColor(m_subTipLab1, t.Medium_Title());
    setLabelColor(m_subTipLab2, t.Orange2_Title());
    m_field->changeThemeColor();
    m_field->changeBg(t.Field_BG());
    styleCancel(m_cancelBtn);
    checkSureBtn();
}
