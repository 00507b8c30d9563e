/*
 * Draws a section heading inside a list: an icon and a title on a coloured strip. The constructor
 * builds the parts and bindData chooses title and picture from the section's type. Theme colours
 * are applied at construction and again on each bind, so a recycled row picks up the current
 * theme.
 */
#include "strategy/recommend/RecommendSectionBar.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/SectionMO.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTSubBase.h"
#include "ui/NSImageView_Init.h"
#include "ui/WQLabel.h"

RecommendSectionBar::RecommendSectionBar(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    vh = frame.height();
    identifier = QStringLiteral("RecommendSectionBar");
    box = new LTSubBase(this);
    NSView_SaveImg::setFrame(box, QRectF(0, 0, frame.width(), vh));
    iv = NSImageView_Init::lt_IVWithImgName(QString());
    iv->setParent(box);
    NSView_SaveImg::setFrame(iv, QRectF(12, (vh - 18) / 2, 18, 18));
    // The text starts at 36: margin 12, icon 18, gap 6.
    lab = new WQLabel(QRectF(12 + 18 + 6, 0, 270, vh), box);
    lab->setFont(NSFont_LT::lt_autoFont(16));
    lab->setTextAlignment(kTextAlignLeft);
    changeThemeColor();
}

void RecommendSectionBar::bindData(const std::any& data)
{
    changeThemeColor();
    // The pointer form of any_cast gives null for another type instead of throwing. Such data, or
    // a null section, leaves the previous title, picture and type in place.
    const auto* mo = std::any_cast<SectionMO::Ptr>(&data);
    if (!mo || !*mo) return;
    m_typ = (*mo)->typ;
    const bool hot = m_typ == 0;
    lab->setText(WQLanguage::ltLocalizedStr(hot ? QStringLiteral("LSK_5_116") : QStringLiteral("LSK_2_47")));
    m_image = hot ? QStringLiteral("TRL_Hot") : QStringLiteral("TRL_All");
    iv->setImage(Resources::image(m_image));
}

void RecommendSectionBar::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(box, theme.Field_BG3());
    lab->setTextColor(theme.Dark_Title());
}

void RecommendSectionBar::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    // The box follows the row's width but keeps the height given at construction; the icon and
    // label do not move.
    if (box) NSView_SaveImg::setFrame(box, QRectF(0, 0, width(), vh));
}
