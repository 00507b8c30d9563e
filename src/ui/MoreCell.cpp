#include "ui/MoreCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"

using namespace NSView_SaveImg;

MoreCell::MoreCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setFrame(this, frame);
    moreBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { moreAction(); });
    moreBtn->setParent(this);
    setFrame(moreBtn, QRectF((frame.width() - 90) / 2, (frame.height() - 24) / 2, 90, 24));
    changeLanguage();
    changeThemeColor();
    // A row kept by its table is bound again only when its list reloads: it re-titles itself.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_MeLanguageChange, [this](const auto&) { changeLanguage(); });
}

void MoreCell::changeLanguage() { moreBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_11"))); }

void MoreCell::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(this, t.White_MainBG());
    NSButton_LTInit::lt_setTitleColor(moreBtn, t.Medium_Title());
    lt_layerRadius(moreBtn, 3, t.Light1_BG());
}

void MoreCell::setHasMore(bool more)
{
    hasMore = more;
    moreBtn->setVisible(more);
}

void MoreCell::moreAction()
{
    if (moreBlock) moreBlock();
}
