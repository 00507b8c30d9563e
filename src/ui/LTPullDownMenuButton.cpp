/*
 * Wraps one push button, styled as a menu opener, and hands it the owner's target and action.
 */
#include "ui/LTPullDownMenuButton.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"

LTPullDownMenuButton::LTPullDownMenuButton(QObject* t, LTPushButton::Action a, QWidget* parent)
    : LTBaseView(parent), target(t), action(std::move(a))
{
    // Needs target and action already stored. Called from the constructor, it runs this class's
    // version even when a subclass overrides it.
    createView();
}

void LTPullDownMenuButton::createView()
{
    btny = 2;
    btn = NSButton_LTInit::lt_btnWithTarget(target, action);
    btn->setAlignment(kTextAlignLeft);
    btn->setImagePosition(LTPushButton::ImageRight);
    btn->setFont(NSFont_LT::lt_fontSize(12));
    NSButton_LTInit::lt_setImageName(btn, QStringLiteral("P_ShowMenu"));
    NSButton_LTInit::lt_setTitleColor(btn, DayNightThemeManager::sharedData().Dark_Title());
    btn->setParent(this);
    btn->show();
}
