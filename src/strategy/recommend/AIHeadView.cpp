#include "strategy/recommend/AIHeadView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "net/TrackManager.h"
#include "strategy/recommend/StripSlide.h"
#include "strategy/recommend/StripSwipe.h"
#include "ui/LTAnimation.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"

#include <algorithm>
#include <QPointer>

AIHeadView::AIHeadView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_currentPage = 0;
    m_maxPage = 1;
    m_firstLoad = true;
    m_idx = 0;
    scView = new LTSubBase(this);
    docView = new LTSubBase(scView);
    m_swipe = new StripSwipe(scView, docView, [this] { return double(m_maxPage) * scView->width(); }, [this] { scrollEnd(); });
    pageView = new LTSubBase(this);
    btn_pl = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { pageLeftAction(); });
    btn_pl->setParent(pageView);
    btn_pr = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { pageRightAction(); });
    btn_pr->setParent(pageView);
    placeFrames();
    changeThemeColor();
}

void AIHeadView::placeFrames()
{
    NSView_SaveImg::setFrame(pageView, QRectF(width() - 36, 0, 36, 30));
    NSView_SaveImg::setFrame(btn_pl, QRectF(5, (30 - 11) / 2.0, 11, 11));
    NSView_SaveImg::setFrame(btn_pr, QRectF(36 - 5 - 11, (30 - 11) / 2.0, 11, 11));
    NSView_SaveImg::setFrame(scView, QRectF(0, 0, std::max(0.0, width() - 36.0), height()));
}

void AIHeadView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placeFrames();
    reloadScroll();
}

TolTipButton* AIHeadView::getItem(qint64 idx) const
{
    return qobject_cast<TolTipButton*>(NSView_SaveImg::viewWithATag(docView, kTagBase + idx));
}

void AIHeadView::bindDatas(const QStringList& titles)
{
    m_mos = titles;
    m_maxPage = titles.isEmpty() ? 0 : (titles.size() - 1) / 3;
    for (auto* b : docView->findChildren<TolTipButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        b->hide();
        b->deleteLater();
        b->setParent(nullptr);
    }
    reloadScroll();
    if (m_firstLoad) {
        m_firstLoad = false;
        selIdx(m_idx);
        configBtnImg();
    }
}

void AIHeadView::reloadScroll()
{
    LTAnimation::stopAll(docView);
    const double W = scView->width();
    if (m_mos.isEmpty()) return;
    itemW = std::max(0.0, (W - 24 - 24) / 3);
    // A refresh or resize during the user's own scroll leaves the strip where the user holds it.
    const double x = m_swipe && m_swipe->isScrolling() ? docView->x() : -m_currentPage * W;
    NSView_SaveImg::setFrame(docView, QRectF(x, 0, (itemW + 12) * m_mos.size() + 12, scView->height()));
    const QFont font = NSFont_LT::lt_autoFont(16);
    for (qint64 i = 0; i < m_mos.size(); ++i) {
        TolTipButton* b = getItem(i);
        if (!b) {
            b = TolTipButton::lt_btnWithTarget(this, [this](QWidget* sender) { selAction(sender); });
            b->setParent(docView);
            NSView_SaveImg::setATag(b, kTagBase + i);
            b->showTolBg = false;
            b->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
            b->show();
        }
        b->setFrame(QRectF(12 + i * (itemW + 12), itemY, itemW, itemH));
        b->setFont(font);
        const QString& title = m_mos.at(i);
        b->setTitle(title);
        b->setTolTip(NSString_LTABStr::lt_boundingW(title, 20, font) > itemW ? title : QString());
        btn(b, i == m_idx);
    }
}

void AIHeadView::btn(TolTipButton* button, bool sel)
{
    if (!button) return;
    const auto& theme = DayNightThemeManager::sharedData();
    const bool day = theme.isDay();
    NSButton_LTInit::setSelected(button, sel);
    NSView_SaveImg::lt_layerRadius(button, 2, sel ? (day ? QColor(0x79, 0x89, 0xA9) : QColor(0x30, 0x34, 0x3C)) : QColor(Qt::transparent));
    NSButton_LTInit::lt_setTitleColor(button, sel && day ? QColor(Qt::white) : theme.Dark_Title());
}

void AIHeadView::selIdx(qint64 idx)
{
    btn(getItem(m_idx), false);
    m_idx = idx;
    btn(getItem(m_idx), true);
    if (selIdxBlock) selIdxBlock(m_idx);
}

void AIHeadView::selAction(QWidget* sender)
{
    const qint64 i = NSView_SaveImg::aTag(sender) - kTagBase;
    TrackManager::track(28, 1, 10 + i);
    selIdx(i);
}

void AIHeadView::pageLeftAction()
{
    TrackManager::track(QStringLiteral("28_1_15"));
    scrollToPage(std::max<qint64>(m_currentPage, 1) - 1, true);
}

void AIHeadView::pageRightAction()
{
    TrackManager::track(QStringLiteral("28_1_16"));
    scrollToPage(std::min(m_currentPage + 1, m_maxPage), true);
}

void AIHeadView::scrollToPage(qint64 page, bool animate)
{
    if (page < 0 || page > m_maxPage) return;
    m_currentPage = page;
    configBtnImg();
    slideStripTo(docView, -scView->width() * page, animate);
}

double AIHeadView::contentOffset() const { return -docView->x(); }

void AIHeadView::scrollEnd()
{
    StripSwipe::settle(contentOffset(), m_currentPage, scView->width(), [this] { pageRightAction(); },
                       [this] { pageLeftAction(); }, [this] { scrollToPage(m_currentPage, true); });
}

void AIHeadView::configBtnImg()
{
    m_leftImg = m_currentPage > 0 ? QStringLiteral("TRL_L") : QStringLiteral("TRL_L0");
    m_rightImg = m_currentPage < m_maxPage ? QStringLiteral("TRL_R") : QStringLiteral("TRL_R0");
    NSButton_LTInit::lt_setImageName(btn_pl, m_leftImg);
    NSButton_LTInit::lt_setImageName(btn_pr, m_rightImg);
}

void AIHeadView::logOutAction()
{
    m_idx = 0;
    scrollToPage(0, false);
    selIdx(0);
}

void AIHeadView::changeThemeColor()
{
    const QColor bg = DayNightThemeManager::sharedData().Field_BG4();
    for (QWidget* v : {static_cast<QWidget*>(scView), static_cast<QWidget*>(docView), static_cast<QWidget*>(pageView)})
        NSView_SaveImg::setLt_bgColor(v, bg);
    for (qint64 i = 0; i < m_mos.size(); ++i) btn(getItem(i), i == m_idx);
    configBtnImg();
}
