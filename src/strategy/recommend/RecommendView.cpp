/*
 * Sets three list columns side by side at equal width and passes shows, layout requests and theme
 * changes on to them. The columns load their own data and share nothing through this view, which
 * holds just their positions and margins.
 */
#include "strategy/recommend/RecommendView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "strategy/recommend/RecommendLV.h"
#include "strategy/recommend/RecommendMV.h"
#include "strategy/recommend/RecommendRV.h"

RecommendView::RecommendView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    createView();
}

void RecommendView::createView()
{
    lv = new RecommendLV(this);
    mv = new RecommendMV(this);
    rv = new RecommendRV(this);
    changeColor_Nor();
    tbMar = 12;
    lrMar = 12;
    mMar = 12;
    // Comes after the margins, which placeColumns reads.
    placeColumns();
}

void RecommendView::showView(bool show)
{
    setHidden(!show);
    m_showing = show;
    if (!show) return;
    lv->showView(true);
    mv->showView(true);
    rv->showView(true);
}

void RecommendView::placeColumns()
{
    // A width of 1000 leaves 1000 - 24 - 24 = 952, or about 317.3 a column, with left edges near
    // 12, 341.3 and 670.7. Too small a view gives 0, not a negative size.
    const double w = std::max(0.0, (width() - 2 * lrMar - 2 * mMar) / 3);
    const double h = std::max(0.0, height() - 2 * tbMar);
    NSView_SaveImg::setFrame(lv, QRectF(lrMar, tbMar, w, h));
    NSView_SaveImg::setFrame(mv, QRectF(lrMar + w + mMar, tbMar, w, h));
    NSView_SaveImg::setFrame(rv, QRectF(lrMar + 2 * (w + mMar), tbMar, w, h));
}

void RecommendView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placeColumns();
}

void RecommendView::configSubsFrame()
{
    // The columns get their new frames first, so that they arrange their contents by the final
    // size.
    placeColumns();
    lv->configSubsFrame();
    mv->configSubsFrame();
    rv->configSubsFrame();
}

void RecommendView::changeColor_Nor() { NSView_SaveImg::setLt_bgColor(this, DayNightThemeManager::sharedData().Top_BG()); }

void RecommendView::changeThemeColor()
{
    changeColor_Nor();
    lv->changeThemeColor();
    mv->changeThemeColor();
    rv->changeThemeColor();
}
