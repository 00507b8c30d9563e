/*
 * Fills in the hooks of PhoneWindowBase for binding a phone number: title and tip, the layout
 * above the number field, the request and the place where the end time is kept.
 */
#include "account/AddPhoneWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "net/RequestCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"

#include <QLabel>
#include <QPushButton>

using namespace AccountWindowKit;

namespace {
// Filled by position, so the entries must keep the order of Profile's members; two swapped ids
// would still compile.
const PhoneWindowBase::Profile kProfile{
    "AddPhoneWindow", 1, false, 120, 1,
    "25_5_2", "25_5_3", "25_5_4", "25_5_5", "25_5_6", "25_5_8", "25_5_9", "25_5_10", nullptr,
    "4_6_4", "4_6_5", "4_6_6",
};
} // namespace

AddPhoneWindow::AddPhoneWindow(const QRectF& contentRect) : PhoneWindowBase(contentRect, kProfile)
{
    m_tipLab = label(continerView, 16);
    // Called here and not from the base constructor: virtual calls made there would not reach this
    // class's overrides, which need m_tipLab.
    finishBuild();
}

AddPhoneWindow* AddPhoneWindow::shownWindow()
{
    return qobject_cast<AddPhoneWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("AddPhoneWindow")));
}

AddPhoneWindow* AddPhoneWindow::showWindow()
{
    AddPhoneWindow* w = shownWindow();
    if (!w) w = new AddPhoneWindow(QRectF(0, 0, 330, 270));
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void AddPhoneWindow::shutWindow()
{
    if (AddPhoneWindow* w = shownWindow()) w->hideAction();
}

void AddPhoneWindow::configTopTexts()
{
    setWinTitle(lsk("LSK_1_64"));
    m_sureBtn->setText(lsk("LSK_1_48"));
    m_tipLab->setText(lsk("LSK_1_65"));
}

// The width is set first because textHeight measures at it. QRect's bottom() is the last row
// inside, hence the + 1: a text 19 high makes a label of 24 from y 24, bottom() is 47 and the
// result 72.
int AddPhoneWindow::layoutTop(int x, int w)
{
    m_tipLab->setGeometry(x, 24, w, 20);
    m_tipLab->resize(w, textHeight(m_tipLab, 5));
    return m_tipLab->geometry().bottom() + 1 + 24;
}

void AddPhoneWindow::applyTopColors() { setLabelColor(m_tipLab, DayNightThemeManager::sharedData().Medium2_Title()); }

void AddPhoneWindow::sendSubmit(std::function<void(const LTResponse&)> done)
{
    RequestCenter::reqBindPhone(m_telCode, m_field->stringValue(), m_fieldCode->stringValue(), std::move(done));
}

// Returned by reference, so what is written to it lands in the shared data and outlives the
// window.
qint64& AddPhoneWindow::storedEndTime() { return LTPublicData::sharedData().endTime_bindPhone; }
