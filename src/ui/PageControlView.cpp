/*
 * Lays out a row of small bars and keeps their colours in step with the current page. reloadView
 * is the one place that makes bars; it finds existing ones by tag and just moves and recolours
 * them, so it can run after any change. Both setters end in it, while a click goes through
 * choosePage, which repaints two bars.
 */
#include "ui/PageControlView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/WQImageView.h"

#include <QPointer>

using namespace NSView_SaveImg;

PageControlView::PageControlView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const auto& t = DayNightThemeManager::sharedData();
    selCor = t.Blue_Title();
    norCor = t.Line_BG();
    reloadView();
}

WQImageView* PageControlView::bar(qint64 page) const
{
    return qobject_cast<WQImageView*>(viewWithATag(this, kBarTagBase + page));
}

void PageControlView::setAllPage(qint64 count)
{
    // With fewer pages the old bars all go and the selection returns to page 0, since the current
    // page may no longer exist.
    if (count < allPage) {
        lt_removeAllSubViewWithClass<WQImageView>(this);
        curPage = 0;
    }
    allPage = count;
    reloadView();
}

void PageControlView::setCurPage(qint64 page)
{
    curPage = page;
    reloadView();
}

void PageControlView::reloadView()
{
    if (allPage < 1) return;
    const double n = double(allPage);
    // Each bar is 12 wide with a gap of 6. Three pages in a width of 200 give (200 - 36 - 12) / 2
    // = 76, so bars start at 76, 94 and 112.
    double x = (lt_w(this) - 12 * n - 6 * (n - 1)) / 2;
    QPointer<PageControlView> self(this);
    for (qint64 i = 0; i < allPage; ++i) {
        WQImageView* b = bar(i);
        if (!b) {
            b = new WQImageView(this);
            setATag(b, kBarTagBase + i);
            b->addTrackingArea();
            b->setTarget(this);
            b->setAction([self](QWidget* sender) { if (self) self->choosePage(qobject_cast<WQImageView*>(sender)); });
            b->mouseInAction = [self, i] { if (self) self->mouseInWithPage(i); };
            b->show();
        }
        setFrame(b, QRectF(x, 6, 12, 5));
        lt_layerRadius(b, 2.5, i == curPage ? selCor : norCor);
        x += 18;
    }
}

void PageControlView::mouseInWithPage(qint64 page)
{
    setCurPage(page);
    if (selectPageAction) selectPageAction(curPage);
}

void PageControlView::choosePage(WQImageView* clicked)
{
    if (!clicked) return;
    const qint64 page = aTag(clicked) - kBarTagBase;
    // Pointing at a bar has already made it current, so the click that follows isn't reported a
    // second time.
    if (page == curPage) return;
    if (WQImageView* current = bar(curPage)) lt_layerRadius(current, 2.5, norCor);
    lt_layerRadius(clicked, 2.5, selCor);
    curPage = page;
    if (selectPageAction) selectPageAction(page);
}
