#include "strategy/recommend/HotHeadView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "net/TrackManager.h"
#include "strategy/recommend/StripSlide.h"
#include "strategy/recommend/StripSwipe.h"
#include "strategy/recommend/HotHeadItem.h"
#include "strategy/recommend/HotProgressView.h"
#include "ui/LTAnimation.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"

#include <QPointer>

#include <algorithm>

namespace {

const QColor kPalette[] = {QColor(79, 192, 255), QColor(255, 175, 38), QColor(183, 98, 255),
                           QColor(65, 219, 121), QColor(255, 110, 98), QColor(255, 98, 170)};

} // namespace

HotHeadView::HotHeadView(QWidget* parent) : LTBaseView(parent)
{
    m_currentPage = 0;
    m_maxPage = 1;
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
    scView = new LTSubBase(this);
    NSView_SaveImg::setStringTag(scView, QStringLiteral("HotHeadView_SC"));
    docView = new LTSubBase(scView);
    m_swipe = new StripSwipe(scView, docView, [this] { return double(m_maxPage) * scView->width(); }, [this] { scrollEnd(); });
    pageView = new LTSubBase(this);
    btn_pl = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { pageLeftAction(); });
    btn_pl->setParent(pageView);
    btn_pr = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { pageRightAction(); });
    btn_pr->setParent(pageView);
    placeFrames();
    selIdx(0);
}

void HotHeadView::placeFrames()
{
    NSView_SaveImg::setFrame(pageView, QRectF(width() - 36, itemY, 36, itemH));
    NSView_SaveImg::setFrame(btn_pl, QRectF(5, (itemH - 11) / 2, 11, 11));
    NSView_SaveImg::setFrame(btn_pr, QRectF(36 - 5 - 11, (itemH - 11) / 2, 11, 11));
    NSView_SaveImg::setFrame(scView, QRectF(0, 0, std::max(0.0, width() - 36.0), height()));
}

void HotHeadView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // The strip is built before its column has a width, so it lays its tiles out again on its own resize.
    placeFrames();
    reloadScroll();
}

HotHeadItem* HotHeadView::getItem(qint64 idx) const
{
    return qobject_cast<HotHeadItem*>(NSView_SaveImg::viewWithATag(this, HotHeadItem::kTagBase + idx));
}

void HotHeadView::reloadScroll()
{
    LTAnimation::stopAll(docView);
    const double W = scView->width();
    const qint64 n = m_mos.size();
    if (n < 1) return;
    itemW = std::max(0.0, (W - 24 - 24) / 3);
    // A refresh or resize during the user's own scroll leaves the strip where the user holds it.
    const double x = m_swipe && m_swipe->isScrolling() ? docView->x() : -m_currentPage * W;
    NSView_SaveImg::setFrame(docView, QRectF(x, 0, (itemW + 12) * n + 12, scView->height()));
    QPointer<HotHeadView> self(this);
    for (qint64 i = 0; i < n; ++i) {
        const QRectF frame(12 + i * (itemW + 12), itemY, itemW, itemH);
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
    QColor c = kPalette[((idx % 6) + 6) % 6];
    QColor back = c;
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
    for (qint64 i = 0; previous && i < n; ++i)
        if (m_mos.at(i)->sameCategory(*previous)) found = i;
    if (m_currentPage > m_maxPage) scrollToPage(m_maxPage, false);
    if (found >= 0) {
        if (HotHeadItem* old = getItem(m_idx); old && found != m_idx) old->setSel(false);
        m_idx = found;
        m_hotMO = m_mos.at(found);
        reloadScroll();
        return;
    }
    reloadScroll();
    selIdx(0);
}

void HotHeadView::selIdx(qint64 idx)
{
    if (HotHeadItem* old = getItem(m_idx)) old->setSel(false);
    m_idx = idx;
    if (HotHeadItem* item = getItem(idx)) item->setSel(true);
    m_hotMO = idx >= 0 && idx < m_mos.size() ? m_mos.at(idx) : nullptr;
    if (selIdxBlock && m_hotMO) selIdxBlock(idx, m_hotMO);
}

void HotHeadView::pageLeftAction()
{
    TrackManager::track(QStringLiteral("28_1_8"));
    scrollToPage(std::max<qint64>(m_currentPage, 1) - 1, true);
}

void HotHeadView::pageRightAction()
{
    TrackManager::track(QStringLiteral("28_1_9"));
    scrollToPage(std::min(m_currentPage + 1, m_maxPage), true);
}

void HotHeadView::scrollToPage(qint64 page, bool animate)
{
    if (page < 0 || page > m_maxPage) return;
    m_currentPage = page;
    configBtnImg();
    slideStripTo(docView, -scView->width() * page, animate);
}

double HotHeadView::contentOffset() const { return -docView->x(); }

void HotHeadView::scrollEnd()
{
    StripSwipe::settle(contentOffset(), m_currentPage, scView->width(), [this] { pageRightAction(); },
                       [this] { pageLeftAction(); }, [this] { scrollToPage(m_currentPage, true); });
}

void HotHeadView::configBtnImg()
{
    m_leftImg = m_currentPage != 0 ? QStringLiteral("TRL_L") : QStringLiteral("TRL_L0");
    m_rightImg = m_currentPage < m_maxPage ? QStringLiteral("TRL_R") : QStringLiteral("TRL_R0");
    NSButton_LTInit::lt_setImageName(btn_pl, m_leftImg);
    NSButton_LTInit::lt_setImageName(btn_pr, m_rightImg);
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
            configColor_progressV(m_mos.at(i)->closed(), i, item);
        }
    }
    if (!m_firstLoad) configBtnImg();
}
