/*
 * Shows the daily gift pop-up and claims its gifts, either all with one button or each with its
 * own. The caller fills rewardList, isAll and welfareKey, then showView builds the cards, fits the
 * pop-up into the page and reports the event. A press goes through reviceAction to
 * reqReviceDayWelfare, where m_claimGuard lets one claim run at a time. The reply either hides the
 * pop-up and calls successReviceAction, or shows the error and leaves it open.
 */
#include "rewards/DayWelfareView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/LTHttpSession.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "rewards/DayWelfareCouponView.h"
#include "rewards/WelfareDayMo.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseScView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QPointer>
#include <QScrollBar>

#include <algorithm>

using namespace NSView_SaveImg;

namespace {

// The step is the card height plus the gap: 84 + 18 = 102.
constexpr double kCardW = 210, kCardH = 84, kCardStep = 102;
constexpr double kTopY = 60;
const QColor kWhite(0xFF, 0xFF, 0xFF);


} // namespace

DayWelfareView::DayWelfareView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // The heights set here are provisional; layoutBody replaces them once the number of gifts is
    // known.
    const double w = frame.width(), h = frame.height();
    lt_layerRadius(this, 2);
    lt_defaultShadow(this);
    QPointer<DayWelfareView> self(this);
    m_topImg = imgF(QRectF(0, 0, w, 106), QStringLiteral("welfare_day_top"));
    m_topImg->setParent(this);
    m_closeBtn = wq_btnFImg(QRectF(w - 24, 40, 18, 18), QStringLiteral("window_white_closed"), this,
                            [self](QWidget*) { if (self) self->hideAction(); });
    m_closeBtn->setParent(this);
    // The cross in white, so it shows on the header's red in both themes.
    m_closeBtn->setImage(NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("window_white_closed"), 2), kWhite));
    m_titleLab = wq_labF(QRectF(0, 69, w, 33), NSFont_LT::lt_autoFont(22), kWhite, kTextAlignCenter);
    m_titleLab->minH = 0;
    m_titleLab->setParent(this);
    m_contentView = wq_viewF(QRectF(0, 106, w, h - 106), kWhite);
    m_contentView->setParent(this);
    // The cards lie in a scroll view that is as tall as the list where the page has the room.
    m_giftScroll = new LTBaseScView(m_contentView);
    m_giftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_giftScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_giftScroll->setWidgetResizable(false);
    setFrame(m_giftScroll, QRectF(0, 0, w, 117));
    m_giftView = wq_viewF(QRectF(0, 0, w, 117));
    m_giftScroll->setWidget(m_giftView);
    // The cards stand on the body's colour (a scroll view's document fills in the window colour).
    m_giftView->setAutoFillBackground(false);
    m_tipLab = wq_labF(QRectF(18, lt_yh(m_giftScroll), w - 36, 24), NSFont_LT::lt_autoFont(16), QColor(0x90, 0x96, 0xBB), kTextAlignCenter);
    m_tipLab->minH = 0;
    m_tipLab->setParent(m_contentView);
    m_receiveAllBtn = reviceBtnWithFrame(QRectF(60, lt_h(m_contentView) - 48, w - 120, 30), QStringLiteral("all"));
    m_receiveAllBtn->setParent(m_contentView);
    // A claim in flight keeps every claim button selected; presses meanwhile do nothing.
    m_claimGuard.setBusyChanged([self](bool busy) {
        if (!self) return;
        // Claim buttons are recognised by having a string tag, so a new claim button needs one to
        // be locked with the others. The close button gets none here.
        for (auto* b : self->findChildren<LTPushButton*>())
            if (!stringTag(b).isNull()) b->setLtSelected(busy);
    });
    // Needs the title, tip and claim-all button, so it runs after they are created.
    changeLanguage();
    changeThemeColor();
    reloadContent();
}

void DayWelfareView::changeThemeColor()
{
    // White by day, the theme's panel colour at night (a white pop-up glares on the dark page).
    setLt_bgColor(m_contentView, DayNightThemeManager::sharedData().White_MainBG());
}

// Makes the claim button for one gift or for all. The tag is what reviceAction later sends as the
// gift's id, and a radius of half the height gives round ends.
LTPushButton* DayWelfareView::reviceBtnWithFrame(const QRectF& frame, const QString& tag)
{
    QPointer<DayWelfareView> self(this);
    auto* b = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget* sender) { if (self) self->reviceAction(sender); },
                                                QColor(0xFF, 0x3D, 0x1F));
    setFrame(b, frame);
    setStringTag(b, tag);
    b->setFont(NSFont_LT::lt_autoFont(15));
    NSButton_LTInit::lt_setTitleColor(b, kWhite);
    lt_layerRadius(b, frame.height() / 2, QColor(0xFF, 0x3D, 0x1F));
    b->setTitle(lsk("LSK_11_9"));
    return b;
}

// Rebuilds the cards from rewardList, then adapts the height, title and claim-all button. Call it
// again after changing rewardList or isAll.
void DayWelfareView::reloadContent()
{
    const double w = lt_w(this);
    // In claim-all mode the cards are centred, at x 60 in a pop-up 330 wide. Otherwise they move
    // left to make room for a button beside each.
    const double cardX = isAll ? (w - kCardW) / 2 : 18;
    lt_removeAllSubView(m_giftView);
    double y = 18;
    for (const auto& gift : rewardList) {
        auto* card = new DayWelfareCouponView(QRectF(cardX, y, kCardW, kCardH), m_giftView);
        card->setMo(gift);
        // Qt keeps a child hidden when it is added to a parent already on screen, so it has to be
        // shown explicitly.
        card->show();
        if (!isAll) {
            // Centred on the card: (84 - 33) / 2 = 25.5. A null ID is replaced because a button
            // with a null tag would be left out when a claim locks the buttons.
            auto* b = reviceBtnWithFrame(QRectF(w - 84, y + 25.5, 66, 33), gift->ID.isNull() ? QStringLiteral("") : gift->ID);
            // Records the kind of gift, 1 for type 0 and 2 for the rest, so that the claim can
            // report the matching event.
            setATag(b, gift->type == 0 ? 1 : 2);
            b->setParent(m_giftView);
            // A button built while a claim is running missed the busy signal, so it takes over the
            // state here.
            b->setLtSelected(m_claimGuard.busy());
            b->show();
        }
        y += kCardStep;
    }
    // Ends exactly at the last card: three gifts give 306, and the third card spans 222 to 306.
    setLt_h(m_giftView, kCardStep * rewardList.size());
    m_listH = lt_h(m_giftView);
    layoutBody(m_listH);
    m_giftScroll->verticalScrollBar()->setValue(0);
    m_receiveAllBtn->setVisible(isAll);
    configTitle();
}

// Passes the list height down to the tip, the body, the claim-all button and the pop-up itself,
// each step using the one before. In claim-all mode with a list of 306 and a tip 24 high, the tip
// starts at 315, the body is 387 high and the pop-up 493.
void DayWelfareView::layoutBody(double listH)
{
    setLt_h(m_giftScroll, listH);
    setLt_y(m_tipLab, lt_yh(m_giftScroll) + (isAll ? 9 : 12));
    setLt_h(m_contentView, lt_yh(m_tipLab) + 18 + 30);
    setLt_y(m_receiveAllBtn, lt_h(m_contentView) - 30 - 18);
    setLt_h(this, lt_yh(m_contentView));
}

void DayWelfareView::placeInPage()
{
    // Goes back to the full list height first, since an earlier call may have shortened it for a
    // lower page.
    layoutBody(m_listH);
    QWidget* page = parentWidget();
    // Only the horizontal part of the centring lasts; the next step sets y.
    if (page) setCenter(this, center(page));
    setLt_y(this, kTopY);
    if (!page) return;
    // Too low a page: the list gives up what runs past the page's bottom, keeping room for one
    // card; what still does not fit moves the pop-up up.
    const double overflow = kTopY + lt_h(this) - page->height();
    if (overflow <= 0) return;
    // A pop-up of 493 with a list of 306 on a page 500 high overflows by 60 + 493 - 500 = 53, so
    // the list shrinks to 253 and scrolls. The lower limit is one card step, or the whole list if
    // that is shorter.
    layoutBody(std::max(std::min(m_listH, kCardStep), m_listH - overflow));
    // Moves up only if the shortened pop-up still does not fit, and never above the page's top
    // edge.
    setLt_y(this, std::max(0.0, std::min(kTopY, page->height() - lt_h(this))));
}

void DayWelfareView::configTitle()
{
    LTTextAttributes base;
    base.font = m_titleLab->font();
    base.foregroundColor = kWhite;
    if (isAll) {
        LTAttributedString abs(lsk("LSK_15_12"), base);
        m_titleLab->setAttributedStringValue(NSAttributedString_LT::configAlignment(abs, kTextAlignCenter, 1.0));
        return;
    }
    const QString first = lsk("LSK_15_12"), second = lsk("LSK_15_14");
    LTAttributedString abs(QStringLiteral("%1\n%2").arg(first, second), base);
    LTTextAttributes small;
    small.font = NSFont_LT::lt_autoFont(18);
    // Starts after the first line and its line break, so only the second line is set smaller.
    abs.addAttributes({first.size() + 1, second.size()}, small);
    m_titleLab->setAttributedStringValue(NSAttributedString_LT::configAlignment(abs, kTextAlignCenter));
}

// Chooses the event by mode: one for claiming singly, and in claim-all mode one for a single gift
// and another for any other count.
const char* DayWelfareView::eventFor(const char* oneAll, const char* severalAll, const char* oneByOne) const
{
    if (!isAll) return oneByOne;
    return rewardList.size() == 1 ? oneAll : severalAll;
}

void DayWelfareView::showView()
{
    show();
    raise();
    // The cards come first, because placeInPage works with the list height that reloadContent
    // stores.
    reloadContent();
    placeInPage();
    TrackManager::track(QLatin1String(eventFor("24_6_12", "24_6_19", "24_6_15")));
}

// Hides the pop-up and reports it as closed. The event depends on isAll and rewardList, so these
// should still describe the offer that was shown.
void DayWelfareView::hideAction()
{
    hide();
    TrackManager::track(QLatin1String(eventFor("24_6_13", "24_6_20", "24_6_16")));
}

void DayWelfareView::reviceAction(QWidget* sender)
{
    if (!sender) return;
    // The claim-all button is recognised by its pointer, not by its tag, and sends kind 0.
    const bool all = sender == m_receiveAllBtn;
    reqReviceDayWelfare(all ? QStringLiteral("") : stringTag(sender), all ? 0 : aTag(sender));
}

void DayWelfareView::reqReviceDayWelfare(const QString& giftId, long long kind)
{
    // While a claim is running no new token is given, so a second press sends no second request.
    auto token = m_claimGuard.begin();
    if (!token) return;
    showLoadingView(this);
    // Chosen before the request goes out, so changes the reply makes to the list cannot alter it.
    const char* event = isAll ? eventFor("24_6_14", "24_6_21", "") : (kind == 1 ? "24_6_18" : "24_6_17");
    QPointer<DayWelfareView> self(this);
    RequestCenter::reqDayWelfareRewardWithWelfareKey(welfareKey, giftId, [self, token](const LTResponse& r) mutable {
        // Ends the claim before looking at the result, so the buttons are released after a failure
        // as well as after a success.
        token.finish();
        // The reply can arrive after the pop-up has been destroyed; nothing below may run then.
        if (!self) return;
        hideLoadingView(self);
        if (r.success()) {
            lt_showSuccessViewMsg(lsk("LSK_15_8"));
            // Uses hide() and not hideAction(), so a successful claim is not reported as the user
            // closing the pop-up.
            self->hide();
            // Comes last because the callback may rebuild or delete the pop-up; self is not used
            // after it.
            if (self->successReviceAction) self->successReviceAction();
            return;
        }
        // The pop-up stays open after an error, with its buttons free again, so the user can try
        // once more.
        WindowCenter::errorReqWindow(r, QString());
        // An unreadable answer leaves open whether the gift was granted: ask for the offer again.
        if (r.code() == QString::number(LTHttpSession::kErrorJsonUnreadable) && self->claimUnknownAction) self->claimUnknownAction();
    });
    TrackManager::track(QLatin1String(event));
}

// Updates the fixed texts only; the cards and the buttons beside them take their language when
// reloadContent builds them.
void DayWelfareView::changeLanguage()
{
    configTitle();
    m_tipLab->setText(lsk("LSK_15_13"));
    m_receiveAllBtn->setTitle(lsk("LSK_11_9"));
}
