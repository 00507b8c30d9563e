#include "ui/WQMoreFooterCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "ui/LTPushButton.h"

using namespace NSView_SaveImg;

WQMoreFooterCell::WQMoreFooterCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setFrame(this, frame);
    const auto& t = DayNightThemeManager::sharedData();
    moreBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { moreBtnAction(); }, t.Blue_Title());
    moreBtn->setParent(this);
    moreBtn->setFont(NSFont_LT::lt_autoFont(16));
    reloadBtn();
    lt_layerRadius(moreBtn, 3, t.Blue_Title());
}

void WQMoreFooterCell::reloadBtn()
{
    const auto& t = DayNightThemeManager::sharedData();
    if (hasMore) {
        lt_layerRadius(moreBtn, 3, t.Blue_Title());
        NSButton_LTInit::lt_setTitleColor(moreBtn, t.White_Title());
    }
    moreBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_11")));
    moreBtn->setVisible(hasMore);
    const double w = lt_w(this), h = lt_h(this);
    const double tw = NSString_LTABStr::lt_boundingW(moreBtn->title(), w - 48, NSFont_LT::lt_autoFont(16));
    setFrame(moreBtn, QRectF((w - (tw + 24)) / 2, (h - 24) / 2, tw + 24, 24));
}

void WQMoreFooterCell::setHasMore(bool more)
{
    hasMore = more;
    reloadBtn();
}

void WQMoreFooterCell::moreBtnAction()
{
    if (moreAction) moreAction();
}
