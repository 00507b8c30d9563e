/*
 * Builds the strip's widgets in the constructors and keeps the document view's x at minus the
 * current page times the strip's width. Arrow clicks and finished swipes both end in scrollToPage,
 * which sets the page, the arrow images and the position together. placeFrames has to run before
 * layoutDoc, because the tile width and the page step are taken from scView's width.
 */
#include "strategy/recommend/StripHeadView.h"

#include "foundation/NSView_SaveImg.h"
#include "net/TrackManager.h"
#include "strategy/recommend/StripSlide.h"
#include "strategy/recommend/StripSwipe.h"
#include "ui/LTAnimation.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"

#include <algorithm>

StripHeadView::StripHeadView(QWidget* parent, const QString& leftEvent, const QString& rightEvent)
    : LTBaseView(parent), m_leftEvent(leftEvent), m_rightEvent(rightEvent)
{
    createStrip();
}

StripHeadView::StripHeadView(const QRectF& frame, QWidget* parent, const QString& leftEvent, const QString& rightEvent)
    : LTBaseView(frame, parent), m_leftEvent(leftEvent), m_rightEvent(rightEvent)
{
    createStrip();
}

void StripHeadView::createStrip()
{
    scView = new LTSubBase(this);
    docView = new LTSubBase(scView);
    // The page limit is read through the callback on each move, so a later change of m_maxPage or
    // of the width counts without telling the swipe.
    m_swipe = new StripSwipe(scView, docView, [this] { return double(m_maxPage) * scView->width(); }, [this] { scrollEnd(); });
    pageView = new LTSubBase(this);
    btn_pl = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { pageLeftAction(); });
    btn_pl->setParent(pageView);
    btn_pr = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { pageRightAction(); });
    btn_pr->setParent(pageView);
}

void StripHeadView::placeFrames(double arrowsY, double arrowsH)
{
    NSView_SaveImg::setFrame(pageView, QRectF(width() - 36, arrowsY, 36, arrowsH));
    NSView_SaveImg::setFrame(btn_pl, QRectF(5, (arrowsH - 11) / 2, 11, 11));
    NSView_SaveImg::setFrame(btn_pr, QRectF(36 - 5 - 11, (arrowsH - 11) / 2, 11, 11));
    NSView_SaveImg::setFrame(scView, QRectF(0, 0, std::max(0.0, width() - 36.0), height()));
}

bool StripHeadView::layoutDoc(qint64 n)
{
    // A slide still running would go on writing x towards the target of the old layout.
    LTAnimation::stopAll(docView);
    const double W = scView->width();
    if (n < 1) return false;
    // Two margins and two gaps of 12 come off: a strip 348 wide gets tiles of 100, at 12, 124 and
    // 236 on the first page.
    itemW = std::max(0.0, (W - 24 - 24) / 3);
    // A refresh or resize during the user's own scroll leaves the strip where the user holds it.
    const double x = m_swipe && m_swipe->isScrolling() ? docView->x() : -m_currentPage * W;
    NSView_SaveImg::setFrame(docView, QRectF(x, 0, (itemW + 12) * n + 12, scView->height()));
    return true;
}

QRectF StripHeadView::tileFrame(qint64 i) const { return QRectF(12 + i * (itemW + 12), itemY, itemW, itemH); }

void StripHeadView::pageLeftAction()
{
    TrackManager::track(m_leftEvent);
    scrollToPage(std::max<qint64>(m_currentPage, 1) - 1, true);
}

void StripHeadView::pageRightAction()
{
    // A swipe to the right page comes through here too and sends the same event as the arrow. On
    // the last page the target stays m_maxPage, so the strip just slides back into place.
    TrackManager::track(m_rightEvent);
    scrollToPage(std::min(m_currentPage + 1, m_maxPage), true);
}

void StripHeadView::scrollToPage(qint64 page, bool animate)
{
    if (page < 0 || page > m_maxPage) return;
    m_currentPage = page;
    configBtnImg();
    slideStripTo(docView, -scView->width() * page, animate);
}

double StripHeadView::contentOffset() const { return -docView->x(); }

void StripHeadView::scrollEnd()
{
    StripSwipe::settle(contentOffset(), m_currentPage, scView->width(), [this] { pageRightAction(); },
                       [this] { pageLeftAction(); }, [this] { scrollToPage(m_currentPage, true); });
}

void StripHeadView::configBtnImg()
{
    m_leftImg = m_currentPage > 0 ? QStringLiteral("TRL_L") : QStringLiteral("TRL_L0");
    m_rightImg = m_currentPage < m_maxPage ? QStringLiteral("TRL_R") : QStringLiteral("TRL_R0");
    NSButton_LTInit::lt_setImageName(btn_pl, m_leftImg);
    NSButton_LTInit::lt_setImageName(btn_pr, m_rightImg);
}
