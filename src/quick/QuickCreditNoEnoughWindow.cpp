/*
 * Shows a refused order in a small window with an icon, a headline, a message and one button. The
 * constructor only builds the widgets; setRes fills them from the response and has to run before
 * the window is shown, as it does in showWinWithResult. The response code decides the button's
 * title and action. showWinWithResult does not test the code itself, so canShowWithResult has to
 * be asked beforehand.
 */
#include "quick/QuickCreditNoEnoughWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

using namespace NSView_SaveImg;

QuickCreditNoEnoughWindow::QuickCreditNoEnoughWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    // The window goes away when it is closed, so the pointer from showWinWithResult must not be
    // kept beyond that.
    releasedWhenClosed = true;
    setWinTitle(lsk("LSK_3_86"));
    const double cw = lt_w(continerView), ch = lt_h(continerView);
    m_iconIV = new LTBaseIV(continerView);
    m_iconIV->setImage(Resources::image(QStringLiteral("icon_warning"), 2.0));
    // Half the icon's width left of the middle: with cw at 330 it starts at 156.
    setFrame(m_iconIV, QRectF(cw / 2 - 9, 24, 18, 18));
    m_titleLab = wq_labF(QRectF(35, 54, cw - 70, 23), NSFont_LT::lt_autoBoldFontSize(18), kTextAlignCenter);
    m_titleLab->setParent(continerView);
    m_subLab = wq_labF(QRectF(35, 89, cw - 70, 23), NSFont_LT::lt_autoFont(16), kTextAlignCenter);
    m_subLab->setParent(continerView);
    // Becomes null when the window is destroyed, so a click handled after that does nothing.
    QPointer<QuickCreditNoEnoughWindow> self(this);
    m_confirmBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) {
        if (self) self->confirmAction();
    });
    m_confirmBtn->setParent(continerView);
    m_confirmBtn->setFont(NSFont_LT::lt_autoFont(16));
    setFrame(m_confirmBtn, QRectF(35, ch - 60, cw - 70, 30));
    changeThemeColor();
}

bool QuickCreditNoEnoughWindow::canShowWithResult(const LTResponse& response)
{
    // The whole code must match; every other code, an empty one included, gives false.
    static const QStringList codes{QStringLiteral("20200"), QStringLiteral("80210"), QStringLiteral("80211"), QStringLiteral("20000")};
    return codes.contains(response.code());
}

QuickCreditNoEnoughWindow* QuickCreditNoEnoughWindow::showWinWithResult(const LTResponse& response)
{
    auto* w = new QuickCreditNoEnoughWindow(QRectF(0, 0, 330, 240));
    w->setRes(response);
    w->showAction();
    return w;
}

void QuickCreditNoEnoughWindow::setRes(const LTResponse& response)
{
    m_res = response;
    setWinTitle(lsk("LSK_3_86"));
    m_titleLab->setText(lsk("LSK_3_86"));
    m_subLab->setText(response.message());
    // Remembered for confirmAction, so the button's title and its action follow the same test.
    m_isTask = response.code() == u"20200";
    m_confirmBtn->setTitle(lsk(m_isTask ? "LSK_3_256" : "LSK_3_257"));
    changeThemeColor();
}

QString QuickCreditNoEnoughWindow::headline() const { return m_titleLab->text(); }
QString QuickCreditNoEnoughWindow::message() const { return m_subLab->text(); }

void QuickCreditNoEnoughWindow::confirmAction()
{
    if (m_isTask) NotificationCenter::defaultCenter().post(NFCK_ShowView_Task, QString());
    // Stays last, since the window may not outlive its closing and no member is touched
    // afterwards.
    hideAction();
}

void QuickCreditNoEnoughWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    // The button is the last widget the constructor creates, so once it exists both labels do too.
    // An earlier call gets only the base class's colours.
    if (!m_confirmBtn) return;
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(continerView, t.White_MainBG3());
    m_titleLab->setTextColor(t.Dark_Title());
    m_subLab->setTextColor(t.Dark_Title());
    NSButton_LTInit::lt_setTitleColor(m_confirmBtn, t.White_Title());
    lt_layerRadius(m_confirmBtn, 3, t.Blue_Title());
}
