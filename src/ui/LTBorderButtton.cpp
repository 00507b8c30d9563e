/*
 * Draws a coloured, bordered box and lays a transparent button inside it, so the box supplies the
 * look and the button the title, arrow and clicks. The constructor builds both; the owner then
 * sizes them together through configFrame. A click goes to two optional callbacks in turn.
 */
#include "ui/LTBorderButtton.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"

#include <QPointer>

LTBorderButtton::LTBorderButtton(QWidget* parent) : LTBaseView(parent)
{
    btny = 0;
    btnx = 8;
    // Runs this class's createView even when a subclass overrides it, since virtual calls in a
    // constructor stop at the class under construction.
    createView();
}

void LTBorderButtton::createView()
{
    const auto& theme = DayNightThemeManager::sharedData();
    NSView_SaveImg::lt_layerRadius(this, 3, theme.Border_Line(), 1);
    // The inner button does not exist yet at this point, so setThemeTyp must touch only the box
    // itself.
    setThemeTyp(0);
    btn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { btnAction(); });
    NSView_SaveImg::setLt_bgColor(btn, Qt::transparent);
    btn->setParent(this);
    btn->show();
}

void LTBorderButtton::setThemeTyp(uint style)
{
    m_themeTyp = style;
    const auto& t = DayNightThemeManager::sharedData();
    QColor bg = t.White_BtnBG(), border = t.Border_Line();
    switch (style) {
    case 1: border = t.Border_Line4(); break;
    case 2: bg = t.White_MainBG(); break;
    // The narrower inset reaches the inner button at the next configFrame.
    case 5: border = t.Border_Line4(); btnx = 6; break;
    default: break;
    }
    NSView_SaveImg::setLt_bgColor(this, bg);
    NSView_SaveImg::lt_borderColor(this, border);
}

void LTBorderButtton::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    // With the default insets, a 100 by 24 box gives a button at 8, 0 of 84 by 23.
    NSView_SaveImg::setFrame(btn, QRectF(btnx, btny, rect.width() - 2 * btnx, rect.height() - 2 * btny - 1));
}

void LTBorderButtton::btnAction()
{
    // The first callback may delete this box; the guarded pointer is then null and the second
    // callback, a member of the box, is not touched.
    QPointer<LTBorderButtton> self(this);
    if (btnClickBlock) btnClickBlock();
    if (self && btnClickBlock2) btnClickBlock2(this);
}

void LTBorderButtton::setBtnTitle(const QString& title)
{
    m_btnTitle = title;
    btn->setTitle(title);
}

void LTBorderButtton::setBtnAbs(const LTAttributedString& title)
{
    m_btnAbs = title;
    btn->setAttributedTitle(title);
}

void LTBorderButtton::setShowMenu(bool show)
{
    m_showMenu = show;
    const bool day = DayNightThemeManager::sharedData().isDay();
    const QString name = day ? (show ? QStringLiteral("P_ShowMenu1") : QStringLiteral("P_ShowMenu"))
                             : (show ? QStringLiteral("B_P_ShowMenu1") : QStringLiteral("B_P_ShowMenu"));
    NSButton_LTInit::lt_setImageName(btn, name);
}

void LTBorderButtton::changeThemeColor() { setThemeTyp(m_themeTyp); }
