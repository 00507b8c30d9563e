/*
 * Builds a tab bar over a content area and switches between the pages in it. Button clicks and
 * three notifications meet in setSelIdx, which moves the highlight and calls showContentView, and
 * that tells the pages whether they are shown. The reload button calls showContentView again for
 * the present tab, so refreshing is left to what a page does when it is shown. The tab buttons are
 * not stored but found by their tags, and m_selIdx is the one record of the selection.
 */
#include "strategy/TacticsView.h"

#include "copy/CopyView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "strategy/NewsView.h"
#include "strategy/RankingView.h"
#include "strategy/recommend/RecommendView.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"

namespace {

// titleKey is looked up for the caption, trackValue goes out with the click event. An entry's
// position in kTabs is the tab index used everywhere: 0 for recommendView, 1 for followView, 2 for
// newsView.
struct Tab {
    const char* titleKey;
    const char* trackValue;
};
// The event value of each tab is the analytics' own label, the same in every language.
const Tab kTabs[] = {{"LSK_2_196", "推荐"}, {"LSK_9_1", "跟单"}, {"LSK_4_1", "专家解读"}};
// Must equal the number of entries in kTabs, because btnAction uses it as the bound before
// indexing the array.
constexpr int kTabCount = 3;

QColor rgb(int r, int g, int b) { return QColor::fromRgb(r, g, b); }

} // namespace

TacticsView::TacticsView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // Has to come first: the two calls after it use reloadBtn, cv and the pages without a null
    // check.
    createView();
    changeLanguage();
    changeThemeColor();
    auto& nc = NotificationCenter::defaultCenter();
    // These handlers only change the tab; they do not make this view visible, and unlike a click
    // they send no tracking event.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { setSelIdx(0); });
    nc.addObserver(this, NFCK_ShowCopyView, [this](const Notification&) { setSelIdx(1); });
    nc.addObserver(this, NFCK_ShowTradeNews, [this](const Notification&) { setSelIdx(2); });
}

TacticsView::~TacticsView() = default;

void TacticsView::createView()
{
    m_selIdx = 0;
    // topView does not exist yet, so btnWithIdx returns null and this call only fills m_tits,
    // which configTopView reads for the captions.
    confitTitles();
    createTopView();
    createContentView();
    changeColor_Nor();
    configTopView();
    showContentView(0);
}

void TacticsView::createTopView()
{
    topView = new LTSubBase(this);
    reloadBtn = TolTipButton::lt_btnWithTarget(this, [this](QWidget*) { reloadAction(); });
    reloadBtn->setParent(topView);
    reloadBtn->showTolBg = false;
    configReloadBtnImg();
    reloadBtn->setTolTip(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_118")));
}

void TacticsView::createContentView()
{
    cv = new LTSubBase(this);
    // The pages are children of cv, so their frame starts at 0,0 while cv itself sits topH lower.
    // The max keeps the height from going negative: a view 20 high under a 30-point bar gives 0.
    const QRectF inner(0, 0, width(), std::max(0.0, height() - topH));
    NSView_SaveImg::setFrame(cv, QRectF(0, topH, inner.width(), inner.height()));
    recommendView = new RecommendView(inner, cv);
    recommendView->hide();
    followView = new CopyView(inner, cv);
    followView->hide();
    newsView = new NewsView(inner, cv);
    newsView->hide();
    rankingView = new RankingView(inner, cv);
    rankingView->hide();
}

void TacticsView::configTopView()
{
    for (int i = 0; i < kTabCount; ++i) {
        LTPushButton* b = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget* sender) { btnAction(sender); });
        b->setParent(topView);
        // The tag carries the tab index: the third button gets 10198 + 2 = 10200, and btnAction
        // subtracts the base again. Its left edge is 2 * 162 = 324.
        NSView_SaveImg::setATag(b, kBtnTagBase + i);
        NSView_SaveImg::setFrame(b, QRectF(i * btnW, btnY, btnW, btnH));
        b->setTitle(m_tits.value(i));
        b->setFont(NSFont_LT::lt_autoFont(16));
        btn(b, i == m_selIdx);
    }
}

void TacticsView::confitTitles()
{
    m_tits.clear();
    for (const Tab& t : kTabs) m_tits.append(WQLanguage::ltLocalizedStr(QLatin1String(t.titleKey)));
    for (int i = 0; i < kTabCount; ++i)
        if (LTPushButton* b = btnWithIdx(i)) b->setTitle(m_tits.value(i));
}

void TacticsView::showView(bool show)
{
    setHidden(!show);
    m_showing = show;
}

// Returns null for an index without a button or before topView exists; btn() accepts that null.
// The reload button is also a direct child of topView, so it is left out by pointer.
LTPushButton* TacticsView::btnWithIdx(qint64 idx) const
{
    if (!topView) return nullptr;
    for (auto* b : topView->findChildren<LTPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b != reloadBtn && NSView_SaveImg::aTag(b) == kBtnTagBase + idx) return b;
    return nullptr;
}

// Selection shows in the background image alone; the title colour depends only on the theme. A
// theme change therefore has to run this for selected and unselected buttons alike.
void TacticsView::btn(LTPushButton* button, bool sel)
{
    if (!button) return;
    const bool day = DayNightThemeManager::sharedData().isDay();
    NSView_SaveImg::lt_setBgImgCovering(button, !sel ? QString() : day ? QStringLiteral("web_tab_bg") : QStringLiteral("B_web_tab_bg"));
    NSButton_LTInit::lt_setTitleColor(button, day ? rgb(37, 44, 88) : rgb(242, 244, 247));
}

void TacticsView::btnAction(QWidget* sender)
{
    const qint64 idx = NSView_SaveImg::aTag(sender) - kBtnTagBase;
    // Guards the kTabs lookup below against a sender whose tag is outside the tab range.
    if (idx < 0 || idx >= kTabCount) return;
    TrackManager::track(QStringLiteral("28_1_17"), QString::fromUtf8(kTabs[idx].trackValue));
    setSelIdx(idx);
    // A click on the first tab sends this second event as well, after the selection has moved.
    if (m_selIdx == 0) TrackManager::track(QStringLiteral("28_1_1"));
}

void TacticsView::setSelIdx(qint64 idx)
{
    // The old button must be reset before m_selIdx changes, since nothing else remembers which one
    // is highlighted. Choosing the present tab again is not filtered out: its page gets another
    // showView(true).
    btn(btnWithIdx(m_selIdx), false);
    m_selIdx = idx;
    btn(btnWithIdx(m_selIdx), true);
    showContentView(idx);
}

// Pages that are not chosen get showView(false) on each call, even when already hidden. An index
// outside 0 to 2 hides them all.
void TacticsView::showContentView(qint64 idx)
{
    recommendView->showView(idx == 0);
    showCopyView(idx == 1);
    newsView->showView(idx == 2);
    rankingView->showView(false);
}

void TacticsView::showCopyView(bool show) { followView->showView(show); }

void TacticsView::reloadAction() { showContentView(m_selIdx); }

void TacticsView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placePages();
}

void TacticsView::placePages()
{
    NSView_SaveImg::setFrame(topView, QRectF(0, 0, width(), topH));
    // A square as high as the bar, 12 points from the right edge: at width 800 its left edge is
    // 800 - 12 - 30 = 758.
    reloadBtn->setFrame(QRectF(width() - 12 - topH, 0, topH, topH));
    // cv is sized before the loop because the pages copy its rect.
    NSView_SaveImg::setFrame(cv, QRectF(0, topH, width(), std::max(0.0, height() - topH)));
    for (QWidget* page : {static_cast<QWidget*>(recommendView), static_cast<QWidget*>(followView), static_cast<QWidget*>(newsView), static_cast<QWidget*>(rankingView)})
        if (page) page->setGeometry(cv->rect());
}

void TacticsView::configSubsFrame()
{
    placePages();
    recommendView->configSubsFrame();
}

void TacticsView::changeLanguage()
{
    reloadBtn->setTolTip(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_118")));
    confitTitles();
}

void TacticsView::changeColor_Nor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(this, theme.Top_BG());
    NSView_SaveImg::setLt_bgColor(cv, theme.Top_BG());
    NSView_SaveImg::setLt_bgColor(topView, theme.isDay() ? rgb(222, 226, 235) : rgb(30, 31, 35));
}

void TacticsView::changeColor_Btns()
{
    for (int i = 0; i < kTabCount; ++i) btn(btnWithIdx(i), i == m_selIdx);
}

void TacticsView::configReloadBtnImg()
{
    NSButton_LTInit::lt_setImageName(reloadBtn, DayNightThemeManager::sharedData().isDay() ? QStringLiteral("Tactics_reload")
                                                                                          : QStringLiteral("B_Tactics_reload"));
}

void TacticsView::changeThemeColor()
{
    changeColor_Nor();
    changeColor_Btns();
    // Hidden pages are told too, so a page has the right colours when its tab is opened later.
    recommendView->changeThemeColor();
    followView->changeThemeColor();
    newsView->changeThemeColor();
    rankingView->changeThemeColor();
    configReloadBtnImg();
}
