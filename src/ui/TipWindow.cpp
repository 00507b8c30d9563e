/*
 * Shows one of two warnings in a single window that is looked up by class and reused while it
 * exists. present sets the type first, which fills the texts and lays everything out from top to
 * bottom, and then shows the window. The buttons are made on first need, so the theme code has to
 * cope with either one missing. For type 1, showing, hiding and the right button are each reported
 * as events.
 */
#include "ui/TipWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

namespace {
QString tr_(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
} // namespace

TipWindow::TipWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    // The widths follow the real content: 330 gives a text width of 270 and two buttons of (270 -
    // 12) / 2 = 129 each.
    vw = lt_w(continerView);
    cvw = vw - 60;
    btn2w = (cvw - btnMid) / 2;
    setLt_bgColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
    iconIv = new LTBaseIV(continerView);
    iconIv->setImage(Resources::image(QStringLiteral("q_warming"), 2.0));
    iconIv->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    setFrame(iconIv, QRectF((vw - 18) / 2, 24, 18, 18));
    titLab = wq_labF(QRectF(cvx, lt_yh(iconIv) + 12, cvw, 23), NSFont_LT::lt_autoMediumFontSize(18), kTextAlignCenter);
    titLab->setParent(continerView);
    subLab = wq_labF(QRectF(cvx, lt_yh(titLab) + 18, cvw, 23), NSFont_LT::lt_autoFont(16), kTextAlignCenter);
    subLab->setParent(continerView);
}

LTPushButton* TipWindow::leftBtn()
{
    if (!m_leftBtn) {
        // The QPointer becomes null once the window is destroyed, so a late click does nothing.
        QPointer<TipWindow> self(this);
        m_leftBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->leftAction(); });
        m_leftBtn->setFont(NSFont_LT::lt_autoFont(16));
        m_leftBtn->setParent(continerView);
        setFrame(m_leftBtn, QRectF(cvx, lt_yh(subLab) + 17, btn2w, 30));
        // changeThemeColor colours only buttons that exist, so a new one needs this call to get
        // its title and border colours.
        changeThemeColor();
    }
    return m_leftBtn;
}

LTPushButton* TipWindow::rightBtn()
{
    if (!m_rightBtn) {
        QPointer<TipWindow> self(this);
        m_rightBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->righAction(); });
        m_rightBtn->setFont(NSFont_LT::lt_autoFont(16));
        m_rightBtn->setParent(continerView);
        setFrame(m_rightBtn, QRectF(cvx + btn2w + btnMid, lt_yh(subLab) + 17, btn2w, 30));
        changeThemeColor();
    }
    return m_rightBtn;
}

// Each frame is placed from the one above it, so the order of the steps matters. changeLanguage
// calls this again with the same type, which fetches the texts anew and measures their heights
// again.
void TipWindow::setTyp(quint64 type)
{
    typ = type;
    setWinTitle(tr_("LSK_5_110"));
    const QString headline = tr_(type == 0 ? "LSK_13_50" : "LSK_13_48");
    // Type 1 shows msg, so msg must be set before this method runs.
    const QString explanation = type == 0 ? tr_("LSK_13_51") : msg;
    const double titH = NSString_LTABStr::lt_boundingH(headline, cvw, titLab->font()) + 12;
    const double subH = NSString_LTABStr::lt_boundingH(explanation, cvw, subLab->font()) + 12;
    titLab->setText(headline);
    setFrame(titLab, QRectF(cvx, lt_yh(iconIv) + 12, cvw, std::ceil(titH)));
    subLab->setText(explanation);
    setFrame(subLab, QRectF(cvx, lt_yh(titLab) + 18, cvw, std::ceil(subH)));
    LTPushButton* right = rightBtn();
    if (type == 0) {
        // A window reused after type 1 still has its left button. Testing the field instead of
        // calling leftBtn() avoids creating a button only to hide it.
        if (m_leftBtn) m_leftBtn->hide();
        right->setTitle(tr_("LSK_13_37"));
        setFrame(right, QRectF(cvx, lt_yh(subLab) + 18, cvw, 30));
    } else {
        LTPushButton* left = leftBtn();
        left->show();
        left->setTitle(tr_("LSK_5_13"));
        setFrame(left, QRectF(cvx, lt_yh(subLab) + 17, btn2w, 30));
        right->setTitle(tr_("LSK_5_26"));
        // With a width of 330 the right button starts at 30 + 129 + 12 = 171 and ends at 300,
        // which leaves the same margin of 30 as on the left.
        setFrame(right, QRectF(lt_xw(left) + btnMid, lt_yh(subLab) + 17, btn2w, 30));
    }
    right->show();
    // The window ends 24 below the buttons, which are 30 high, so longer texts make it taller.
    changeWindowH(lt_yh(right) + 30 + 24, vw);
}

void TipWindow::righAction()
{
    // hideAction below reports its own event for type 1, so this button produces two events, this
    // one first.
    if (typ == 1) WindowCenter::trackKitEvent(QStringLiteral("19_5_7"));
    WindowCenter::showAddSimBalanceWindow();
    hideAction();
}

void TipWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
    if (typ == 1) WindowCenter::trackKitEvent(QStringLiteral("19_5_5"));
}

void TipWindow::hideAction()
{
    if (typ == 1) WindowCenter::trackKitEvent(QStringLiteral("19_5_6"));
    showing = false;
    BaseWindow::hideAction();
}

void TipWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(continerView, t.White_MainBG3());
    titLab->setTextColor(t.Dark_Title());
    subLab->setTextColor(t.Dark_Title());
    // The fields are read directly, because leftBtn() and rightBtn() would create the missing
    // button.
    if (m_leftBtn) {
        NSButton_LTInit::lt_setTitleColor(m_leftBtn, t.ColorTitle_CancleBtn());
        lt_layerRadius(m_leftBtn, 3, t.Border_CancleBtn(), 1);
    }
    if (m_rightBtn) {
        NSButton_LTInit::lt_setTitleColor(m_rightBtn, t.White_Title());
        lt_layerRadius(m_rightBtn, 3, t.aBlue_BG());
    }
}

TipWindow* TipWindow::getTipWindow()
{
    return qobject_cast<TipWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("TipWindow")));
}

TipWindow* TipWindow::present(TipWindow* w, quint64 type)
{
    w->showing = true;
    // The type is set before showAction, so the window has its final texts and height when it
    // appears, and the event test there sees the new type.
    w->setTyp(type);
    w->showAction();
    // Takes the focus from whichever child holds it, so the window opens with no control focused.
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

TipWindow* TipWindow::showWindow(quint64 type)
{
    TipWindow* w = getTipWindow();
    // The height of 240 is only a start value; setTyp replaces it through changeWindowH.
    if (!w) w = new TipWindow(QRectF(0, 0, 330, 240));
    return present(w, type);
}

TipWindow* TipWindow::showWindow_AddFundFail(const QString& message)
{
    TipWindow* w = getTipWindow();
    if (!w) w = new TipWindow(QRectF(0, 0, 330, 240));
    // The message goes in before present, whose setTyp call reads it. A window already on screen
    // is updated in the same way.
    w->setMsg(message);
    return present(w, 1);
}

void TipWindow::shutWindow()
{
    if (TipWindow* w = getTipWindow()) w->hideAction();
}
