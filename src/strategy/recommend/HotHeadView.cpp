/*
 * Shows the hot categories as a paged strip of tiles and keeps one of them selected. bindDatas
 * takes each new list, lets reloadScroll create or refill the tiles, and carries the selection
 * over by category instead of by position. selIdx is where a choice, by click or by code, is
 * stored and reported through selIdxBlock. m_idx and m_hotMO describe the same selection and have
 * to change together.
 */
#include "strategy/recommend/HotHeadView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "strategy/recommend/HotHeadItem.h"
#include "strategy/recommend/HotProgressView.h"
#include "ui/LTSubBase.h"

#include <QPointer>

#include <algorithm>

namespace {

// Indexed by the tile's position, so a category that moves in the list takes the colour of its new
// place.
const QColor kPalette[] = {QColor(79, 192, 255), QColor(255, 175, 38), QColor(183, 98, 255),
                           QColor(65, 219, 121), QColor(255, 110, 98), QColor(255, 98, 170)};

} // namespace

HotHeadView::HotHeadView(QWidget* parent) : StripHeadView(parent, QStringLiteral("28_1_8"), QStringLiteral("28_1_9"))
{
    m_firstLoad = true;
    createView();
    changeThemeColor();
}

void HotHeadView::createView()
{
    m_idx = 0;
    itemY = 12;
    itemH = 84;
    itemW = 84;
    NSView_SaveImg::setStringTag(scView, QStringLiteral("HotHeadView_SC"));
    placeFrames(itemY, itemH);
    // With no list yet this finds no tile, leaves m_hotMO null and calls nobody.
    selIdx(0);
}

void HotHeadView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // The strip is built before its column has a width, so it lays its tiles out again on its own resize.
    placeFrames(itemY, itemH);
    reloadScroll();
}

HotHeadItem* HotHeadView::getItem(qint64 idx) const
{
    return qobject_cast<HotHeadItem*>(NSView_SaveImg::viewWithATag(this, HotHeadItem::kTagBase + idx));
}

// Tiles are looked up by tag and reused; only missing ones are created. The entries of m_mos must
// not be null, since closed() is called on each.
void HotHeadView::reloadScroll()
{
    const qint64 n = m_mos.size();
    if (!layoutDoc(n)) return;
    QPointer<HotHeadView> self(this);
    for (qint64 i = 0; i < n; ++i) {
        const QRectF frame = tileFrame(i);
        HotHeadItem* item = getItem(i);
        if (!item) {
            item = new HotHeadItem(frame, docView);
            NSView_SaveImg::setATag(item, HotHeadItem::kTagBase + i);
            item->selIdxBlock = [self](qint64 pos) {
                if (self) self->selIdx(pos);
            };
            item->show();
        }
        NSView_SaveImg::setFrame(item, frame);
        item->bindData(m_mos.at(i));
        item->setSel(i == m_idx);
        configColor_progressV(m_mos.at(i)->closed(), i, item);
    }
}

void HotHeadView::configColor_progressV(bool closed, qint64 idx, HotHeadItem* item)
{
    if (!item) return;
    if (closed) {
        const QColor grey = DayNightThemeManager::sharedData().isDay() ? QColor(222, 226, 235) : QColor(164, 167, 186);
        item->progressView->changeLineColor(grey, grey);
        return;
    }
    // The double remainder keeps the index within 0 to 5 even for a negative position: 7 gives 1,
    // -1 gives 5.
    QColor c = kPalette[((idx % 6) + 6) % 6];
    QColor back = c;
    // The gauge's back line is the same colour at 20 percent opacity.
    back.setAlphaF(0.2f);
    item->progressView->changeLineColor(c, back);
}

void HotHeadView::bindDatas(const HotMO::List& list)
{
    const HotMO::Ptr previous = m_hotMO;
    m_mos = list;
    const qint64 n = m_mos.size();
    m_maxPage = n > 0 ? (n - 1) / pageNum : 0;
    if (n == 0) {
        // An empty refresh keeps the tiles, the selection and the page.
        return;
    }
    // Reached with the first list that has entries, as empty ones return above. This path always
    // reports a selection, falling back to the first tile when m_idx is past the end.
    if (m_firstLoad) {
        m_firstLoad = false;
        m_currentPage = std::min(m_currentPage, m_maxPage);
        reloadScroll();
        selIdx(m_idx < n ? m_idx : 0);
        configBtnImg();
        return;
    }
    // Keep the selection on its category wherever the refresh put it; when it is gone, the first.
    qint64 found = -1;
    // Without a previous selection the loop does not run and found stays -1. If several entries
    // match, the last one wins.
    for (qint64 i = 0; previous && i < n; ++i)
        if (m_mos.at(i)->sameCategory(*previous)) found = i;
    if (m_currentPage > m_maxPage) scrollToPage(m_maxPage, false);
    // The category is unchanged, so selIdxBlock is not called, but m_hotMO is replaced by the new
    // list's object. If it moves from 4 to 1, tile 4 is cleared and reloadScroll highlights tile
    // 1.
    if (found >= 0) {
        // In a shorter list the old tile may lie past the end, where reloadScroll does not reach
        // it.
        if (HotHeadItem* old = getItem(m_idx); old && found != m_idx) old->setSel(false);
        m_idx = found;
        m_hotMO = m_mos.at(found);
        reloadScroll();
        return;
    }
    reloadScroll();
    // The category is gone, so the receiver is told about the new selection.
    selIdx(0);
}

void HotHeadView::selIdx(qint64 idx)
{
    if (HotHeadItem* old = getItem(m_idx)) old->setSel(false);
    m_idx = idx;
    if (HotHeadItem* item = getItem(idx)) item->setSel(true);
    // An index outside the list clears m_hotMO, and the callback below is then skipped.
    m_hotMO = idx >= 0 && idx < m_mos.size() ? m_mos.at(idx) : nullptr;
    if (selIdxBlock && m_hotMO) selIdxBlock(idx, m_hotMO);
}

void HotHeadView::logOutAction()
{
    m_idx = 0;
    scrollToPage(0, false);
    selIdx(0);
}

void HotHeadView::changeThemeColor()
{
    const QColor bg = DayNightThemeManager::sharedData().White_MainBG();
    for (QWidget* v : {static_cast<QWidget*>(this), static_cast<QWidget*>(scView), static_cast<QWidget*>(pageView)})
        NSView_SaveImg::setLt_bgColor(v, bg);
    for (qint64 i = 0; i < m_mos.size(); ++i) {
        if (HotHeadItem* item = getItem(i)) {
            item->changeThemeColor();
            // The tile does not set its own gauge colours, and the grey of a closed one depends on
            // the theme, so the strip applies them again.
            configColor_progressV(m_mos.at(i)->closed(), i, item);
        }
    }
    // The constructor comes through here before any list has arrived; the arrows are first set up
    // by bindDatas.
    if (!m_firstLoad) configBtnImg();
}
