/*
 * Shows a message, with an optional icon and button, as a table row, leaving the placement to
 * LTEmptyView. The setters for message, icon and button store their value first and then call
 * reloadSubView, which hands the stored values to the shared layout; a resize runs the same layout
 * again.
 */
#include "ui/EmptyCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTEmptyView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

EmptyCell::EmptyCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setFrame(this, frame);
    msg = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27"));
    textLabel = LTEmptyView::makeLabel(this);
    textLabel->setText(msg);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_MeLanguageChange, [this](const auto&) { changeLanguage(); });
}

void EmptyCell::reloadSubView()
{
    LTEmptyView::layoutPlaceholder(this, LTEmptyView::Parts{msg, icon, btnTitle, textLabel, &imageView, &btn, this, &emptyBtnAction});
}

void EmptyCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    reloadSubView();
}

void EmptyCell::setMsg(const QString& text)
{
    msg = text;
    reloadSubView();
}

void EmptyCell::setIcon(const QString& name)
{
    icon = name;
    reloadSubView();
}

void EmptyCell::setTextColor(const QColor& color)
{
    // An invalid colour is ignored, so the label and textColor keep their last one.
    if (!color.isValid()) return;
    textColor = color;
    textLabel->setTextColor(color);
}

void EmptyCell::addEmptyBtnWithTitle(const QString& title, std::function<void()> action)
{
    emptyBtnAction = std::move(action);
    // Created on the first call only; later calls restyle the same button. makeButton has to fill
    // btn through the address in Parts, because the lines below use it at once.
    if (!btn) LTEmptyView::makeButton(this, LTEmptyView::Parts{msg, icon, title, textLabel, &imageView, &btn, this, &emptyBtnAction});
    btnTitle = title;
    btn->setTitle(title);
    NSButton_LTInit::lt_setTitleColor(btn, DayNightThemeManager::sharedData().White_Title());
    lt_layerRadius(btn, 3, DayNightThemeManager::sharedData().aBlue_BG());
    reloadSubView();
}

void EmptyCell::changeLanguage()
{
    // A message that is not empty wins over the localized default.
    textLabel->setText(NSString_LTABStr::lt_notemptyString(msg) ? msg : WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")));
}
