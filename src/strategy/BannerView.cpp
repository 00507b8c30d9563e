/*
 * Shows banner images side by side in one wide container and turns pages by moving that container
 * to the left inside a frame one page wide. setImgList takes the list, sets the page count and has
 * reloadImgView make or reuse an image view per banner. The arrows and the page dots go through
 * setCurPage, which moves the container and updates dots and arrows together. Image views and
 * their buttons are found by tag, a base number plus the page index, and a click turns the tag
 * back into the page.
 */
#include "strategy/BannerView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "net/TrackManager.h"
#include "ui/LTBaseIV.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/PageControlView.h"

#include <QPointer>
#include <QPropertyAnimation>

BannerView::BannerView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_allPage = 1;
    m_curPage = 0;
    const double W = frame.width();
    scroll = new LTSubBase(this);
    NSView_SaveImg::setFrame(scroll, QRectF(6, 6, W - 12, 117));
    continerView = new LTSubBase(scroll);
    NSView_SaveImg::setFrame(continerView, QRectF(0, 0, W - 12, 117));
    NSView_SaveImg::setLt_bgColor(continerView, DayNightThemeManager::sharedData().White_MainBG());
    pageView = new PageControlView(QRectF(6, 123, W - 12, 17), this);
    QPointer<BannerView> self(this);
    pageView->selectPageAction = [self](qint64 page) {
        if (self) self->setCurPage(page);
    };
    leftBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { leftPageAciton(); }, QStringLiteral("banner_left1"));
    leftBtn->setParent(this);
    NSView_SaveImg::setFrame(leftBtn, QRectF(12, 51, 27, 27));
    rightBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { rightPageAciton(); }, QStringLiteral("banner_right1"));
    rightBtn->setParent(this);
    NSView_SaveImg::setFrame(rightBtn, QRectF(W - 51, 51, 27, 27));
}

void BannerView::setImgList(const NewsBannerMo::List& list)
{
    m_imgList = list;
    // An empty list is stored, but the page count and pictures stay as they were; NewsView hides
    // the banner in that case.
    if (list.isEmpty()) return;
    // Going from 5 banners to 3 returns to the first page, since the old page may no longer exist.
    // A list of equal or greater length keeps the current page.
    if (m_allPage > list.size()) m_curPage = 0;
    setAllPage(list.size());
    reloadImgView();
    startAnimation();
}

void BannerView::setAllPage(qint64 count)
{
    m_allPage = count;
    pageView->setAllPage(count);
    reloadBtns();
}

void BannerView::setCurPage(qint64 page)
{
    m_curPage = page;
    reloadImgView();
    pageView->setCurPage(page);
    reloadBtns();
}

LTBaseIV* BannerView::imageView(qint64 i) const
{
    return qobject_cast<LTBaseIV*>(NSView_SaveImg::viewWithATag(this, kImageTagBase + i));
}

// Runs on each page change as well as for a new list, so it reuses the view tagged for an index
// and creates only those not found. Views left from a longer list stay, but lie to the right of
// the narrowed container and are clipped.
void BannerView::reloadImgView()
{
    const double p = scroll->width();
    const double h = continerView->height();
    for (qint64 i = 0; i < m_imgList.size(); ++i) {
        const QString address = m_imgList.at(i)->imageUrl.trimmed();
        LTBaseIV* iv = imageView(i);
        if (!iv) {
            iv = new LTBaseIV(continerView);
            NSView_SaveImg::setATag(iv, kImageTagBase + i);
            iv->setImageScaling(1);
            NSView_SaveImg::lt_layerRadius(iv, 2);
            auto* btn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget* sender) { choosePage(sender); });
            btn->setParent(iv);
            NSView_SaveImg::setATag(btn, kButtonTagBase + i);
            btn->setGeometry(0, 0, int(p), int(h));
            // A child added to a parent that is already visible stays hidden until it is shown.
            iv->show();
        }
        NSView_SaveImg::setFrame(iv, QRectF(i * p, 0, p, h));
        if (!address.isEmpty()) {
            // The picture may arrive after its view is gone, hence the QPointer. An empty picture
            // is ignored, so the view keeps what it showed.
            QPointer<LTBaseIV> target(iv);
            LTImageCache::shared().load(address, iv, [target](const QImage& image) {
                if (target && !image.isNull()) target->setImage(image);
            });
        }
    }
    NSView_SaveImg::setLt_w(continerView, m_allPage * p);
    // With a page width of 333 and three banners the container is 999 wide, and page 2 puts it at
    // x = -666.
    NSView_SaveImg::setLt_x(continerView, -m_curPage * p);
}

double BannerView::contentOffset() const { return -continerView->x(); }

void BannerView::choosePage(QWidget* sender)
{
    // A button tagged 202 belongs to page 2. The container is not moved, because the clicked image
    // is the one on show.
    m_curPage = NSView_SaveImg::aTag(sender) - kButtonTagBase;
    if (selectPageAction) selectPageAction(m_curPage);
}

void BannerView::leftPageAciton()
{
    TrackManager::track(QStringLiteral("6_1_3"));
    // Wraps at the start: with three pages, page 0 goes to page 2.
    setCurPage(m_curPage == 0 ? m_allPage - 1 : m_curPage - 1);
    startAnimation();
}

void BannerView::rightPageAciton()
{
    TrackManager::track(QStringLiteral("6_1_3"));
    // Wraps at the end: with three pages, page 2 goes to page 0.
    setCurPage(m_curPage >= m_allPage - 1 ? 0 : m_curPage + 1);
    startAnimation();
}

void BannerView::reloadBtns()
{
    const bool one = m_allPage == 1;
    leftBtn->setHidden(one);
    rightBtn->setHidden(one);
}

void BannerView::animationing()
{
    const qint64 next = m_curPage + 1 >= m_allPage ? 0 : m_curPage + 1;
    // Without a start value the animation begins at the container's present position. It is owned
    // by the container and deletes itself when it stops.
    auto* move = new QPropertyAnimation(continerView, "pos", continerView);
    move->setDuration(250);
    move->setEndValue(QPoint(int(-next * scroll->width()), 0));
    move->start(QAbstractAnimation::DeleteWhenStopped);
    // The page, dots and arrows change at once and do not wait for the slide to end.
    m_curPage = next;
    pageView->setCurPage(next);
    reloadBtns();
    startAnimation();
}
