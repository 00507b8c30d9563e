#include "ui/WQIconTitleView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
// An image's size in points (the built-in images are drawn at twice their size).
QSizeF pointSize(const QImage& image) { return image.isNull() ? QSizeF() : QSizeF(image.size()) / image.devicePixelRatio(); }
} // namespace

WQIconTitleView::WQIconTitleView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(this, t.Medium_BG());
    leftIconImgView = new LTBaseIV(this);
    leftIconImgView->hide();
    configLeftIcon();
    centerLab = wq_labF(QRectF(12, 0, lt_w(this) - 24, lt_h(this)), NSFont_LT::lt_autoFont(18), t.Dark_Title(), kTextAlignLeft);
    centerLab->setParent(this);
    rightIconImgView = new LTBaseIV(this);
    configRightIcon();
    bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapViewAction(); });
    bgBtn->setParent(this);
    setFrame(bgBtn, QRectF(0, 0, lt_w(this), lt_h(this)));
    lt_layerRadius(this, 2, t.Medium_BG());
}

void WQIconTitleView::setLeftIconImg(const QImage& image)
{
    leftIconImg = image;
    configLeftIcon();
}

void WQIconTitleView::setRightNorImg(const QImage& image)
{
    rightNorImg = image;
    configRightIcon();
}

void WQIconTitleView::setRightSelImg(const QImage& image)
{
    rightSelImg = image;
    configRightIcon();
}

void WQIconTitleView::setIsSelect(bool select)
{
    isSelect = select;
    configRightIcon();
}

void WQIconTitleView::setTitle(const QString& text)
{
    title = text;
    configCenterLab();
}

void WQIconTitleView::configLeftIcon()
{
    const bool has = !leftIconImg.isNull();
    leftImgSize = has ? pointSize(leftIconImg) : QSizeF(18, 18);
    setFrame(leftIconImgView, QRectF(12, (lt_h(this) - leftImgSize.height()) / 2, leftImgSize.width(), leftImgSize.height()));
    leftIconImgView->setImage(leftIconImg);
    leftIconImgView->setVisible(has);
    if (centerLab) setLt_x(centerLab, has ? lt_xw(leftIconImgView) + 12 : 12);
}

void WQIconTitleView::configRightIcon()
{
    const QImage& image = isSelect ? rightSelImg : rightNorImg;
    const bool has = !image.isNull();
    rightImgSize = has ? pointSize(image) : QSizeF(12, 12);
    const QSizeF own = has ? rightImgSize : QSizeF(0, 0);
    setFrame(rightIconImgView, QRectF(lt_w(this) - 12 - own.width(), (lt_h(this) - own.height()) / 2, own.width(), own.height()));
    rightIconImgView->setImage(image);
    rightIconImgView->setVisible(has);
}

void WQIconTitleView::configCenterLab()
{
    const bool left = leftIconImgView->isVisibleTo(this);
    const bool right = rightIconImgView->isVisibleTo(this);
    const double x = left ? lt_xw(leftIconImgView) + 12 : 12;
    // The title ends a gap before the right icon, its font stepped down where it is longer.
    const double w = right ? std::max(0.0, rightIconImgView->x() - 8 - x) : lt_w(this) - 12;
    setFrame(centerLab, QRectF(x, 0, w, lt_h(this)));
    centerLab->setFont(NSFont_LT::steppedToFit(NSFont_LT::lt_autoFont(18), title, w));
    centerLab->setText(title);
    setFrame(centerLab, QRectF(x, 0, w, lt_h(this)));
}

void WQIconTitleView::tapViewAction()
{
    setIsSelect(isOnlySelect ? true : !isSelect);
    if (tapAction) tapAction();
}

void WQIconTitleView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    lt_layerRadius(this, 2, t.Medium_BG());
    centerLab->setTextColor(t.Dark_Title());
}
