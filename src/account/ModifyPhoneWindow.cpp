/*
 * Supplies the parts of the phone window that are special to replacing a number: the lines above
 * the input row, the request, the tracking of its outcome and the place where the countdown's end
 * is kept. PhoneWindowBase does the rest and calls these overrides while it lays out, recolours
 * and submits. At most one window is shown, since showWindow reuses the one it finds.
 */
#include "account/ModifyPhoneWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

namespace {
const PhoneWindowBase::Profile kProfile{
    "ModifyPhoneWindow", 2, true, 195, 2,
    "25_5_14", "25_5_15", "25_5_16", "25_5_23", "25_5_17", "25_5_19", "25_5_20", "25_5_21", "25_5_22",
    nullptr, nullptr, nullptr,
};
} // namespace

ModifyPhoneWindow::ModifyPhoneWindow(const QRectF& contentRect) : PhoneWindowBase(contentRect, kProfile)
{
    m_curPhoneLab = label(continerView, 14);
    m_tipLab = label(continerView, 16);
    // Must come last: it leads to configTopTexts, layoutTop and applyTopColors, which use the two
    // labels created just above.
    finishBuild();
}

ModifyPhoneWindow* ModifyPhoneWindow::shownWindow()
{
    return qobject_cast<ModifyPhoneWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("ModifyPhoneWindow")));
}

ModifyPhoneWindow* ModifyPhoneWindow::showWindow()
{
    ModifyPhoneWindow* w = shownWindow();
    if (!w) w = new ModifyPhoneWindow(QRectF(0, 0, 330, 300));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void ModifyPhoneWindow::shutWindow()
{
    if (ModifyPhoneWindow* w = shownWindow()) w->hideAction();
}

void ModifyPhoneWindow::configTopTexts()
{
    setWinTitle(lsk("LSK_1_68"));
    m_sureBtn->setText(lsk("LSK_5_101"));
    // Built from the stored settings, so it names the number in use and not the one being typed;
    // code 44 and number 5550100 give "(+44)5550100".
    const QString number = QStringLiteral("(+%1)%2").arg(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("telCode")),
                                                        NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("mobileNum")));
    m_curPhoneLab->setText(lskValue("LSK_1_69", number));
    m_tipLab->setText(lsk("LSK_1_70"));
}

// Stacks the two labels at their wrapped heights and returns the y position at which the base
// class puts the input row, 24 below the second label.
int ModifyPhoneWindow::layoutTop(int x, int w)
{
    m_curPhoneLab->setGeometry(x, 18, w, 20);
    m_curPhoneLab->resize(w, textHeight(m_curPhoneLab, 5));
    m_tipLab->setGeometry(x, m_curPhoneLab->geometry().bottom() + 1 + 6, w, 20);
    m_tipLab->resize(w, textHeight(m_tipLab, 5));
    return m_tipLab->geometry().bottom() + 1 + 24;
}

void ModifyPhoneWindow::applyTopColors()
{
    const auto& t = DayNightThemeManager::sharedData();
    setLabelColor(m_curPhoneLab, t.Medium_Title());
    setLabelColor(m_tipLab, t.Medium2_Title());
}

void ModifyPhoneWindow::sendSubmit(std::function<void(const LTResponse&)> done)
{
    RequestCenter::reqUpdatePhone(m_telCode, m_field->stringValue(), m_fieldCode->stringValue(), m_fieldPwd->stringValue(), std::move(done));
}

void ModifyPhoneWindow::submitSucceeded()
{
    auto& hub = LTPublicData::sharedData();
    // The tip goes on another view because the base class hides this window right after this call.
    showSuccessTip(hub.keyWindow ? hub.keyWindow.data() : hub.frontWinView(), lsk("LSK_1_72"));
    TrackManager::track(QStringLiteral("25_5_27"));
}

void ModifyPhoneWindow::submitFailed(const LTResponse&) { TrackManager::track(QStringLiteral("25_5_28")); }

// Kept in the shared data, not in the window, so a window opened later can resume the countdown.
qint64& ModifyPhoneWindow::storedEndTime() { return LTPublicData::sharedData().endTime_modifyPhone; }

void ModifyPhoneWindow::routeExtraError(qint64 code)
{
    if (code == 10200) TrackManager::track(QStringLiteral("25_5_30"));
}
