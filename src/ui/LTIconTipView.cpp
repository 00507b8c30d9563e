/*
 * Shows a short message with an icon for success or failure, on the card that LTFailView builds.
 * Both tips reuse the same label and image view, so a new tip replaces the one on display.
 */
#include "ui/LTIconTipView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "platform/Resources.h"
#include "ui/LTFailView.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

LTIconTipView::LTIconTipView(QWidget* parent) : LTToastBase(parent)
{
    // The builder puts in the failure icon, which stays until setIconName is called.
    LTFailView::buildIconCard(this, 69, DayNightThemeManager::sharedData().White_MainBG3(), &iconIV, &lab);
}

void LTIconTipView::setIconName(const QString& name)
{
    iconName = name;
    iconIV->setImage(Resources::image(name, 2.0));
}

void LTIconTipView::setTip(const QString& text)
{
    tip = text;
    lab->setText(NSString_LTABStr::lt_notemptyString(text) ? text : QString());
}

void LTIconTipView::showSuccessTip(const QString& text)
{
    setTip(text);
    setIconName(QStringLiteral("icon_success"));
    // Shown last, so the card already has its text and icon.
    show();
}

void LTIconTipView::showFailureTip(const QString& text)
{
    setTip(text);
    setIconName(QStringLiteral("ic_failed"));
    show();
}
