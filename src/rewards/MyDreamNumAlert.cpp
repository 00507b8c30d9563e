/*
 * Lays ticket numbers out as picture buttons in a scrolling grid and shows them in one window that
 * is used again for later calls. showWindow stores the list and the callback, then configMO writes
 * the heading and configNos builds or updates the buttons, which are found again by tag and not
 * kept in a list. The numbers must be set before configMO runs, since an empty list changes
 * nothing there. A theme change runs configNos again, and closeAction runs the callback before it
 * hides the window.
 */
#include "rewards/MyDreamNumAlert.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

namespace {
constexpr long long kNumTag = 666;
}

MyDreamNumAlert::MyDreamNumAlert(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    changeTitleBarH32();
    vw = lt_w(continerView);
    vh = lt_h(continerView);
    cvw = vw - 2 * cvx;
    titLab = wq_labF(QRectF(cvx, 18, cvw, 15), NSFont_LT::baseFontAuto(18, QFont::Normal), QColor(0x03, 0x03, 0x03), kTextAlignCenter);
    titLab->minH = 15;
    titLab->setParent(continerView);
    scView = new LTBaseScView(continerView);
    scView->setFrameShape(QFrame::NoFrame);
    scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Gap, heading and gap add up to 51, so the grid takes everything below that.
    const double scY = 18 + 15 + 18;
    setFrame(scView, QRectF(0, scY, vw, vh - scY));
    docView = new LTSubBase;
    docView->resize(int(vw), 0);
    scView->setWidget(docView);
    // docView must keep its own size: configNos sets its height from the number of rows, and the
    // area scrolls once that is taller than itself.
    scView->setWidgetResizable(false);
    configText();
}

MyDreamNumAlert* MyDreamNumAlert::getTipWindow()
{
    return qobject_cast<MyDreamNumAlert*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("MyDreamNumAlert")));
}

MyDreamNumAlert* MyDreamNumAlert::showWindow(const QStringList& numbers, Callback shut)
{
    MyDreamNumAlert* w = getTipWindow();
    if (!w) w = new MyDreamNumAlert(QRectF(0, 0, 502, 375));
    w->nos = numbers;
    w->shutBlock = std::move(shut);
    w->configMO();
    w->showing = true;
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

void MyDreamNumAlert::shutWindow()
{
    if (MyDreamNumAlert* w = getTipWindow()) w->hideAction();
}

void MyDreamNumAlert::configMO()
{
    // The constructor comes through here by way of configText before it has numbers, and then
    // heading and grid stay untouched.
    if (nos.isEmpty()) return;
    titLab->setText(QStringLiteral("%1(%2)").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_34"))).arg(nos.size()));
    setFrame(titLab, QRectF(cvx, 18, cvw, std::max(15.0, lt_h(titLab))));
    configNos();
}

LTPushButton* MyDreamNumAlert::numberButton(int i) const
{
    return qobject_cast<LTPushButton*>(viewWithTag(docView, kNumTag + i));
}

void MyDreamNumAlert::configNos()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    const QImage bg = Resources::image(day ? QStringLiteral("RDN_NumBg") : QStringLiteral("RDN_NumBg_b"), 2);
    const QColor colour = day ? QColor(0x25, 0x2C, 0x58) : QColor(0xF2, 0xF4, 0xF7);
    for (int i = 0; i < nos.size(); ++i) {
        LTPushButton* b = numberButton(i);
        if (!b) {
            b = new LTPushButton(docView);
            b->setImagePosition(LTPushButton::ImageOverlaps);
            b->setFont(NSFont_LT::baseFontAuto(16, QFont::Medium));
            // The buttons only display a number, so mouse events pass through them to the widgets
            // below.
            b->setAttribute(Qt::WA_TransparentForMouseEvents);
            setTag(b, kNumTag + i);
            // Qt keeps a child hidden when it is added to a parent that is already visible, so a
            // new button is shown explicitly.
            b->show();
        }
        // Index 4 falls in column 1, row 1, at x = 38 + 152 = 190 and y = 69. The third column
        // ends at 38 + 304 + 122 = 464, which leaves 38 on the right of a width of 502.
        setFrame(b, QRectF(38 + (i % 3) * 152, (i / 3) * 69, 122, 51));
        NSButton_LTInit::lt_setTitleColor(b, colour);
        b->setImage(bg);
        ReceiveDreamNumAlert::configNumBtn(b, nos.at(i), 22);
    }
    // Buttons of an earlier, longer list go, so the grid shows exactly this list.
    for (int i = int(nos.size());; ++i) {
        // Tags run on without gaps, so the first index without a button ends the clean-up.
        LTPushButton* b = numberButton(i);
        if (!b) break;
        delete b;
    }
    // A started row counts in full: 7 numbers give ceil(7 / 3.0) = 3 rows, or 207.
    docView->resize(int(vw), int(std::ceil(nos.size() / 3.0) * 69));
}

void MyDreamNumAlert::configText()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_111")));
    configMO();
}

void MyDreamNumAlert::changeLanguage() { configText(); }

void MyDreamNumAlert::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    for (QWidget* v : {static_cast<QWidget*>(continerView), static_cast<QWidget*>(scView), static_cast<QWidget*>(docView)})
        setLt_bgColor(v, t.White_MainBG3());
    titLab->setTextColor(t.isDay() ? QColor(0x03, 0x03, 0x03) : QColor(0xF2, 0xF4, 0xF7));
    configNos();
}

void MyDreamNumAlert::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

void MyDreamNumAlert::closeAction()
{
    // The callback may replace shutBlock or delete this window. The copy keeps the running
    // function alive, and the QPointer tells whether there is still a window to hide.
    const Callback callback = shutBlock;
    QPointer<MyDreamNumAlert> self(this);
    if (callback) callback();
    if (self) hideAction();
}

void MyDreamNumAlert::hideAction()
{
    if (!showing) return;
    showing = false;
    BaseWindow::hideAction();
}
