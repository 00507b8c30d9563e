/*
 * Builds a fixed column of centred parts and fills them when the window is shown. The constructor
 * creates and places them; showAction() then writes the texts, sends the region request and fills
 * the company line from the answer held at that moment. A later NFCK_reloadCompany runs
 * reloadCompany() again, which replaces the line. Both a new company text and a resize end in
 * layoutParts(), because the company label's place depends on its text height and on the window
 * height.
 */
#include "settings/AboutAppWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/WQLabel.h"

#include <QLabel>

using namespace NSView_SaveImg;

AboutAppWindow* AboutAppWindow::showView()
{
    auto* window = new AboutAppWindow(QRectF(0, 0, 438, 360));
    window->showAction();
    return window;
}

AboutAppWindow::AboutAppWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
    createView();
    // The QPointer turns null when the window is destroyed, so a notification that comes later
    // does nothing.
    QPointer<AboutAppWindow> self(this);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_reloadCompany, [self](const Notification&) {
        if (self) self->reloadCompany();
    });
}

void AboutAppWindow::createView()
{
    icon = new LTBaseIV(continerView);
    icon->setImage(Resources::image(QStringLiteral("logo"), 3));
    icon->setImageScaling(LTBaseIV::ScaleProportionallyUpOrDown);
    titleLab = new WQLabel(continerView);
    titleLab->setFont(NSFont_LT::lt_autoBoldFontSize(28));
    titleLab->setTextAlignment(kTextAlignCenter);
    verLab = new WQLabel(continerView);
    verLab->setFont(NSFont_LT::lt_autoFont(16));
    verLab->setTextAlignment(kTextAlignCenter);
    verLab->setTextColor(DayNightThemeManager::sharedData().Dark_Title());
    companyLab = new QLabel(continerView);
    companyLab->setFont(NSFont_LT::lt_autoFont(16));
    companyLab->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    companyLab->setStyleSheet(QStringLiteral("color: %1;").arg(DayNightThemeManager::sharedData().Light_Title().name()));
    layoutParts();
}

void AboutAppWindow::layoutParts()
{
    // Positions add up from the top: the logo covers 69 to 156, the title starts at 180 and the
    // version at 212. With a content width of 438 the logo's x is 175.5.
    const double cw = continerView->width();
    setFrame(icon, QRectF((cw - 87) / 2, 69, 87, 87));
    setFrame(titleLab, QRectF(0, 69 + 87 + 24, cw, 23));
    setFrame(verLab, QRectF(0, 69 + 87 + 24 + 23 + 9, cw, 15));
    // The company label hangs from the bottom: its text has two lines or more if translated so,
    // and its lower edge stays 42 above the content's edge.
    const double h = companyLab->sizeHint().height();
    setFrame(companyLab, QRectF(0, continerView->height() - 42 - h, cw, h));
}

void AboutAppWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    layoutParts();
}

void AboutAppWindow::showAction()
{
    BaseWindow::showAction();
    setWindowTitle(lsk("LSK_5_31"));
    const auto& theme = DayNightThemeManager::sharedData();
    titleLab->setText(lsk("LSK_AppName"));
    titleLab->setTextColor(theme.isDay() ? NSColor_LT::colorFromHexAlphaString(QStringLiteral("#0A1F44")) : theme.Dark_Title());
    verLab->setText(QStringLiteral("%1:%2").arg(lsk("LSK_5_34"), appVersionString()));
    // The request goes out first, but the line below is written at once from the answer already
    // held.
    LTPublicData::sharedData().reqIsUK();
    reloadCompany();
}

QString AboutAppWindow::companyText()
{
    return QStringLiteral("%1\n%2").arg(lsk(LTPublicData::sharedData().isuk ? "LSK_5_119" : "LSK_5_35"), lsk("LSK_5_36"));
}

void AboutAppWindow::reloadCompany()
{
    companyLab->setText(companyText());
    layoutParts();
}
