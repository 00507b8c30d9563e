/*
 * Builds the window that binds an e-mail address, stacks its parts from the top down and sends the
 * typed address. Edits, Return, a change of language or theme and the end of a busy period lead to
 * checkSureBtn, which keeps the confirm button in step with the box. A confirmation first takes a
 * token from m_sureGuard and passes it on to the reply handler. The static functions find the
 * window by its class name, so an existing one is shown again instead of a second being made.
 */
#include "account/AddEmailWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

// The labels, the field and the buttons have to exist before configText and changeThemeColor,
// which use them without null checks. changeThemeColor ends in checkSureBtn, so
// sureBtnEnable(false) comes last to have the final say on the starting state.
AddEmailWindow::AddEmailWindow(const QRectF& contentRect) : EmailWindowBase(contentRect)
{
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
    // When the guard is free again the button is not simply switched on: checkSureBtn decides
    // anew.
    m_sureGuard.setBusyChanged([this](bool busy) { if (!busy) checkSureBtn(); else m_sureBtn->setEnabled(false); });
    configText();
    changeThemeColor();
    sureBtnEnable(false);
}

AddEmailWindow* AddEmailWindow::shownWindow()
{
    // The string has to match the class name; a missing window, or one of another type, gives
    // null.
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
    EmailWindowBase::showAction();
}

void AddEmailWindow::hideAction()
{
    TrackManager::track(QStringLiteral("25_4_3"));
    EmailWindowBase::hideAction();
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

// Each place call returns the y under what it placed, and the next part starts from there. With a
// tip text 17 high the label takes 22 from y 24, so the field goes to 46 + 18 = 64. The field has
// to be moved before placeErrorLine, which goes by its position, and the texts have to be set
// before they are measured.
void AddEmailWindow::configErrorFrame()
{
    m_subTipLab1->setText(lsk("LSK_1_46"));
    m_subTipLab2->setText(lsk("LSK_1_47"));
    m_field->move(int(kCvx), placeLabel(m_tipLab, 24, 5) + 18);
    const int tip1 = placeLabel(m_subTipLab1, placeErrorLine(m_errorLab, m_field) + 12, 3);
    placeButtons(m_cancelBtn, m_sureBtn, placeLabel(m_subTipLab2, tip1 + 9, 3) + 18);
}

void AddEmailWindow::sureAction()
{
    auto token = m_sureGuard.begin();
    // No token means no request: the call ends before anything is tracked or sent.
    if (!token) return;
    TrackManager::track(QStringLiteral("25_4_6"));
    NSView_SaveImg::showLoadingView(continerView);
    // Taken once, so the request and the reply handler work with the same address even if the box
    // is edited meanwhile.
    const QString email = m_field->stringValue();
    // The account changed on the server even when the window has closed meanwhile.
    RequestCenter::reqBindEmail(email, confirmReply(token, email, true));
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
    changeFrameColors();
    const auto& t = DayNightThemeManager::sharedData();
    setLabelColor(m_tipLab, t.Dark_Title());
    setLabelColor(m_errorLab, t.Red_Title2());
    setLabelColor(m_subTipLab1, t.Medium_Title());
    setLabelColor(m_subTipLab2, t.Orange2_Title());
    m_field->changeThemeColor();
    m_field->changeBg(t.Field_BG());
    styleCancel(m_cancelBtn);
    // The confirm button's look depends on whether it is enabled, so it is refreshed through the
    // check and not styled here.
    checkSureBtn();
}
