/*
 * Shows a small window with just a screen's name, one per name while it stays registered with the
 * hub. showFor() looks the window up by the tag from tagFor(), creates it if absent, then
 * refreshes its texts and shows it.
 */
#include "shell/PlaceholderWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/LTPublicData.h"
#include "ui/LTBaseView.h"
#include "ui/WQLabel.h"

PlaceholderWindow::PlaceholderWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    nameLab = new WQLabel(continerView);
    nameLab->setFont(NSFont_LT::lt_fontSize(14));
    // Called after the label exists, so that the label receives its colour as well.
    changeThemeColor();
}

QString PlaceholderWindow::tagFor(const QString& screenName) { return QStringLiteral("placeholder:") + screenName; }

PlaceholderWindow* PlaceholderWindow::showFor(const QString& screenName)
{
    const QString tag = tagFor(screenName);
    // A window of another class under this tag casts to null, so a new one is made.
    auto* window = qobject_cast<PlaceholderWindow*>(LTPublicData::sharedData().windowWithStringTag(tag));
    if (!window) {
        window = new PlaceholderWindow(QRectF(0, 0, 320, 120));
        window->stringTag = tag;
    }
    window->screenName = screenName;
    window->setWinTitle(screenName);
    window->nameLab->setText(screenName);
    window->showAction();
    return window;
}

void PlaceholderWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    if (nameLab) nameLab->setTextColor(DayNightThemeManager::sharedData().Blue_Title());
}

void PlaceholderWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    // In a container 120 points high the 20-point label sits at y 50; the max calls stop negative
    // values when the container is smaller than the label or its margins.
    if (nameLab) nameLab->setGeometry(16, std::max(0, (continerView->height() - 20) / 2), std::max(0, continerView->width() - 32), 20);
}
