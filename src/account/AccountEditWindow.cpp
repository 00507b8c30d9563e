/*
 * Lays out account forms from top to bottom and keeps their colours in step with the theme. The
 * placing methods fit a text's height to its width and return the first free y below it, from
 * which the next item can be placed; placeButtons comes last, because it sets the window's height.
 * Colours are applied on each show and on each theme notification.
 */
#include "account/AccountEditWindow.h"

#include "account/AccountWindowKit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"

#include <QLabel>
#include <QPushButton>

AccountEditWindow::AccountEditWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    m_cvw = continerView->width() - 60;
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
}

void AccountEditWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
    showing = true;
    NSView_SaveImg::hideMouseTip();
}

void AccountEditWindow::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

void AccountEditWindow::changeFrameColors(bool titleColor)
{
    const auto& t = DayNightThemeManager::sharedData();
    if (titleColor && titleBar && titleBar->titleLab) titleBar->titleLab->setTextColor(QColor(t.isDay() ? "#0C142C" : "#C1C4CD"));
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
}

int AccountEditWindow::placeLabel(QLabel* label, int y, int extra, int minimum)
{
    const int w = int(m_cvw);
    label->setGeometry(int(kCvx), y, w, 20);
    // The width is set first, since the text's height is measured on the label itself.
    label->resize(w, AccountWindowKit::textHeight(label, extra, minimum));
    // QRect's bottom() is y + height - 1, hence the added 1.
    return label->geometry().bottom() + 1;
}

int AccountEditWindow::placeErrorLine(QLabel* line, LTTypeField* field)
{
    line->setGeometry(field->x(), field->geometry().bottom() + 1 + 1, field->width(), 20);
    line->resize(field->width(), AccountWindowKit::textHeight(line, 5, 20));
    return line->geometry().bottom() + 1;
}

void AccountEditWindow::placeButtons(QPushButton* cancel, QPushButton* sure, int y)
{
    const int x = int(kCvx);
    // The 30 is the gap between the buttons: a width of 340 gives two of 155.
    const int bw = int((m_cvw - 30) / 2);
    cancel->setGeometry(x, y, bw, 30);
    sure->setGeometry(x + bw + 30, y, bw, 30);
    changeWindowH(y + 30 + 30 + 24);
}
