#include "account/ModifyFailureWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_MouseTip.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

ModifyFailureWindow::ModifyFailureWindow(const QRectF& contentRect) : AccountEditWindow(contentRect)
{
    m_iv = new LTBaseIV(continerView);
    m_iv->setGeometry(int((continerView->width() - 18) / 2), 18, 18, 18);
    m_iv->setImage(Resources::image(QStringLiteral("P_Fail"), 2.0));
    m_titleLab = label(continerView, 18, true);
    m_tipLab = label(continerView, 16);
    m_curLab = label(continerView, 16);
    for (QLabel* l : {m_titleLab, m_tipLab, m_curLab}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_sureBtn = button(continerView, 16, true);
    connect(m_sureBtn, &QPushButton::clicked, this, &ModifyFailureWindow::sureAction);
    configText();
    changeThemeColor();
}

ModifyFailureWindow* ModifyFailureWindow::shownWindow()
{
    return qobject_cast<ModifyFailureWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("ModifyFailureWindow")));
}

ModifyFailureWindow* ModifyFailureWindow::showWindow(quint64 type)
{
    ModifyFailureWindow* w = shownWindow();
    if (!w) w = new ModifyFailureWindow(QRectF(0, 0, 330, 270));
    w->setTyp(type);
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    NSView_SaveImg::hideMouseTip();
    return w;
}

void ModifyFailureWindow::shutWindow()
{
    if (ModifyFailureWindow* w = shownWindow()) w->hideAction();
    NSView_SaveImg::hideMouseTip();
}

void ModifyFailureWindow::setTyp(quint64 type)
{
    m_typ = type;
    configText();
}

void ModifyFailureWindow::configText()
{
    if (m_typ == 0 || m_typ == 1) {
        setWinTitle(lsk("LSK_3_94"));
        m_titleLab->setText(lsk("LSK_3_94"));
        m_sureBtn->setText(lsk("LSK_5_74"));
    }
    if (m_typ == 0) {
        m_tipLab->setText(lsk("LSK_1_62"));
        m_curLab->setText(lskValue("LSK_1_58", NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email"))));
    } else if (m_typ == 1) {
        m_tipLab->setText(lsk("LSK_1_71"));
        const QString number = QStringLiteral("(+%1)%2").arg(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("telCode")),
                                                            NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("mobileNum")));
        m_curLab->setText(lskValue("LSK_1_69", number));
    } else {
        m_tipLab->clear();
        m_curLab->clear();
    }
    const int x = int(kCvx), w = int(m_cvw);
    m_titleLab->setGeometry(x, m_iv->geometry().bottom() + 1 + 6, w, 23);
    const int tipBottom = placeLabel(m_tipLab, m_titleLab->geometry().bottom() + 1 + 12, 5);
    m_sureBtn->setGeometry(x, placeLabel(m_curLab, tipBottom + 9, 5) + 18, w, 30);
    changeWindowH(m_sureBtn->geometry().bottom() + 1 + 21 + 24);
}

void ModifyFailureWindow::sureAction()
{
    WindowCenter::showQuickCustomerWindow();
    hideAction();
}

void ModifyFailureWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    changeFrameColors(false);
    const auto& t = DayNightThemeManager::sharedData();
    setLabelColor(m_titleLab, t.Dark_Title());
    setLabelColor(m_tipLab, t.Dark_Title());
    setLabelColor(m_curLab, t.Medium_Title());
    m_sureBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 3px; }")
                                 .arg(css(t.aBlue_BG()), css(t.White_Title())));
}
