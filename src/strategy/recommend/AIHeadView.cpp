/*
 * Shows a paged strip of text buttons of which one is highlighted. bindDatas stores the titles,
 * drops the old buttons and lets reloadScroll build new ones; on a resize the same method only
 * moves and restyles those it finds. A click runs through selAction to selIdx, which moves the
 * highlight and reports the index through selIdxBlock. Button and title are tied together by the
 * tag, kTagBase plus the index.
 */
#include "strategy/recommend/AIHeadView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "net/TrackManager.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"

AIHeadView::AIHeadView(const QRectF& frame, QWidget* parent)
    : StripHeadView(frame, parent, QStringLiteral("28_1_15"), QStringLiteral("28_1_16"))
{
    itemY = 4.5;
    itemH = 21;
    itemW = 135;
    m_firstLoad = true;
    m_idx = 0;
    placeFrames(0, 30);
    changeThemeColor();
}

void AIHeadView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placeFrames(0, 30);
    reloadScroll();
}

TolTipButton* AIHeadView::getItem(qint64 idx) const
{
    return qobject_cast<TolTipButton*>(NSView_SaveImg::viewWithATag(docView, kTagBase + idx));
}

void AIHeadView::bindDatas(const QStringList& titles)
{
    m_mos = titles;
    // Zero-based index of the last page at three buttons a page: 3 titles give 0, 4 give 1, 7 give
    // 2.
    m_maxPage = titles.isEmpty() ? 0 : (titles.size() - 1) / 3;
    // reloadScroll reuses any button whose tag matches and removes none, so without this a shorter
    // list would leave surplus buttons behind.
    for (auto* b : docView->findChildren<TolTipButton*>(QString(), Qt::FindDirectChildrenOnly))
        NSView_SaveImg::lt_removeFromSuperview(b);
    reloadScroll();
    // Only the first binding reports a selection through selIdxBlock. Later ones keep m_idx and
    // just repaint it, without a callback.
    if (m_firstLoad) {
        m_firstLoad = false;
        selIdx(m_idx);
        configBtnImg();
    }
}

void AIHeadView::reloadScroll()
{
    if (!layoutDoc(m_mos.size())) return;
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
        b->setFrame(tileFrame(i));
        b->setFont(font);
        const QString& title = m_mos.at(i);
        b->setTitle(title);
        // The tooltip carries the full title only where the button cuts it off: a title 150 wide
        // in a 135-point button gets one, a title 120 wide does not.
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
    // Called last, so a receiver that reads idx() already sees the new value. It also runs when
    // the same button is chosen again.
    if (selIdxBlock) selIdxBlock(m_idx);
}

void AIHeadView::selAction(QWidget* sender)
{
    const qint64 i = NSView_SaveImg::aTag(sender) - kTagBase;
    // The event number is 10 plus the index, so the third button sends 12.
    TrackManager::track(28, 1, 10 + i);
    selIdx(i);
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
