/*
 * Builds the pending-cash page: totals, claim button and optional tip on top, a box with goal
 * cards and a deposit button below, both in one scrolled column of fixed width. setMo stores a
 * summary and configView rebuilds everything from it, first both parts with their heights, then
 * the column. Painting and the click on the caption go through one event filter. A claim holds a
 * guard token from the click until the summary that follows it has been answered, with a timer as
 * limit. Two notices, the rules window and the pause alert, are remembered per user in the stored
 * defaults.
 */
#include "wallet/WaitAmountNorView.h"
#include "foundation/Shorthands.h"

#include "wallet/WaitAmountProssCardView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/WaitAmountInfoMO.h"
#include "net/DomainConfig.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "web/RuleWebWindow.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

using NSString_LTABStr::lt_notemptyString;

namespace {
constexpr double kClaimY = 185, kClaimH = 30;
constexpr double kBandH = 42;
constexpr double kTitlePadding = 4;
constexpr double kCardW = 288, kCardH = 118;
// Left edges of three columns 198 wide: 18 + 198 = 216, 216 + 198 = 414, and the last ends at 612.
const double kColumnX[3] = {18, 216, 414};
QString dollars(const QString& v) { return QStringLiteral("$") + v; }
QColor bandColor() { return theme().isDay() ? QColor(0xEE, 0xF0, 0xF5) : QColor(0x26, 0x2B, 0x35); }
QColor tipColor() { return QColor(0xFF, 0x94, 0x00); }
QString rulesPage() { return DomainConfig::sharedData().static_domain_url_iOS() + QStringLiteral("activity/withdraw/banner/cash_introduction.html"); }
} // namespace

WaitAmountNorView::WaitAmountNorView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("WaitAmountNorView"));
    createView();
    changeThemeColor();
}

WaitAmountNorView::~WaitAmountNorView()
{
    // The rules window is created without a parent, so it does not go with this view's children
    // and is released here.
    if (ruleView) ruleView->deleteLater();
}

QString WaitAmountNorView::pauseAlertKey(const QString& userId, const QString& specialWelfareId)
{
    QString id;
    // Keeps ASCII letters, digits, underscore, dot and hyphen, and drops the rest: "A b/7" becomes
    // "Ab7".
    for (const QChar c : specialWelfareId)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' || c == u'-') id += c;
    return QStringLiteral("canShowLimitPauseAletkey_%1_%2").arg(userId, id);
}

void WaitAmountNorView::createView()
{
    NSView_SaveImg::lt_layerRadius(this, 4);
    scrollView = new QScrollArea(this);
    LTThemeScrollBar::install(scrollView);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area must not resize the document, because layoutColumn sets its size from the
    // measured parts.
    scrollView->setWidgetResizable(false);
    document = new QWidget;
    document->setAutoFillBackground(false);
    scrollView->setWidget(document);
    scrollView->viewport()->setAutoFillBackground(false);
    topView = new QWidget(document);
    // Both parts are plain widgets; the filter paints them and, for the top part, also takes the
    // mouse press.
    topView->installEventFilter(this);
    btmBGView = new QWidget(document);
    btmBGView->installEventFilter(this);

    QPointer<WaitAmountNorView> self(this);
    waitAmountBtn = new LTPushButton(topView);
    waitAmountBtn->setFont(NSFont_LT::lt_autoFont(16));
    waitAmountBtn->setAction([self](QWidget*) { if (self) self->waitReciveAction(); });
    rechargeBtn = new LTPushButton(btmBGView);
    rechargeBtn->setFont(NSFont_LT::lt_autoFont(16));
    rechargeBtn->setAction([self](QWidget*) { if (self) self->rechargeAction(); });
    m_claimLimit = new QTimer(this);
    m_claimLimit->setSingleShot(true);
    m_claimLimit->setInterval(kLoadingLimitMs);
    // The limit ends the wait for a summary that does not come. While the claim reply itself is
    // still out, its token is not yet in m_claimWaiting, so the timeout then just takes the
    // overlay away.
    connect(m_claimLimit, &QTimer::timeout, this, [this] {
        NSView_SaveImg::hideLoadingView(this);
        m_claimWaiting.finish();
    });
    m_claimGuard.setBusyChanged([self](bool busy) { if (self) self->waitAmountBtn->setEnabled(!busy); });
    // Comes last, since it sets titles and frames on the widgets created above.
    configView();
}

// ---------------------------------------------------------------- data

void WaitAmountNorView::setMo(const std::shared_ptr<WaitAmountInfoMO>& summary)
{
    mo = summary;
    configView();
    // Covers a summary that arrives while the page is already showing; setShowing covers the
    // opposite order.
    showWaitLimitPauseAlert();
}

void WaitAmountNorView::setShowing(bool showing)
{
    // Compared with the old value before it is overwritten, so the notices are considered when the
    // page turns visible and not on repeated calls.
    const bool became = showing && !m_showing;
    m_showing = showing;
    // The explainer belongs to this page: it goes when the trader turns to another page or tab.
    if (!showing && ruleView && ruleView->isVisible()) ruleView->hideAction();
    if (became && mo) {
        firstRuleViewShow();
        showWaitLimitPauseAlert();
    }
}

void WaitAmountNorView::configView()
{
    // The order matters: the first two calls measure m_topH and m_btmH, and layoutColumn places
    // the parts by them.
    reloadTopView();
    reloadBtmView();
    layoutColumn();
}

// Starts at y 67, 3 below the total, which takes 34 from y 30. Painting and the click test share
// this rectangle, so the mark and its click area move together. The whole row is clickable, not
// just the text.
QRectF WaitAmountNorView::totalCaptionRect() const { return QRectF(0, 30 + 34 + 3, kColumnW, 17); }

void WaitAmountNorView::reloadTopView()
{
    // Without a summary the amounts read "$-", which keeps unknown apart from zero.
    totalText = mo ? dollars(mo->pendingActiveAmount) : QStringLiteral("$-");
    claimableText = mo ? dollars(mo->claimedAmount) : QStringLiteral("$-");
    receivedText = mo ? dollars(mo->receivedAmount) : QStringLiteral("$-");
    expiredText = mo ? dollars(mo->expiredAmount) : QStringLiteral("$-");

    const QString title = WQLanguage::localizedStr(QStringLiteral("LSK_18_8"), {claimableText});
    waitAmountBtn->setTitle(title);
    // The title's width, capped at the column, plus 48 for the sides: a title 120 wide gives a
    // button of 168, centred in the column.
    const double w = std::min(QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(title), kColumnW) + 48;
    NSView_SaveImg::setFrame(waitAmountBtn, QRectF((kColumnW - w) / 2, kClaimY, w, kClaimH));
    NSView_SaveImg::lt_layerRadius(waitAmountBtn, 3, theme().Blue_Title());
    waitAmountBtn->setContentTintColor(theme().White_Title());

    tipShown = mo && mo->hasSpecialWelfare();
    // Height without a tip: 185 + 30 + 30 = 245, which is also where the tip box starts.
    m_topH = kClaimY + kClaimH + 30;
    if (tipShown) {
        tipText = QStringLiteral("%1\n%2\n%3").arg(lsk("LSK_18_18"), lsk("LSK_18_19"), lsk("LSK_18_20"));
        QTextDocument doc;
        doc.setDefaultFont(NSFont_LT::lt_autoFont(15));
        doc.setDocumentMargin(0);
        doc.setPlainText(tipText);
        // Has to equal the text width used in paintTop, otherwise the lines would wrap differently
        // from what was measured.
        doc.setTextWidth(606);
        // Rounded up with one to spare. For t = 55 the box is 55 + 17 = 72 high and ends at 317,
        // and the top part grows to 245 + 55 + 30 = 330.
        const double t = std::ceil(doc.size().height()) + 1;
        m_tipBox = QRectF(0, kClaimY + kClaimH + 30, kColumnW, t + 17);
        m_topH += t + 30;
    } else {
        tipText.clear();
        m_tipBox = QRectF();
    }
    topView->update();
}

void WaitAmountNorView::reloadBtmView()
{
    moreDesc = mo && lt_notemptyString(mo->moreDesc) ? mo->moreDesc : QString();
    const bool special = mo && mo->hasSpecialWelfare();
    rechargeBtn->setTitle(lsk("LSK_11_29"));
    // A title too long for the button is drawn a step smaller; one that still does not fit widens
    // the button to the left, its right edge kept 18 inside the box, and the description gives way.
    const double depositW = rechargeBtn->fitTitle(NSFont_LT::lt_autoFont(16), 83, kTitlePadding);
    // The right edge stays at 612. A button 83 wide starts at 529 and leaves the description 529 -
    // 36 = 493.
    const double depositX = 612 - depositW;
    NSView_SaveImg::setFrame(rechargeBtn, QRectF(depositX, kBandH + 21, depositW, 24));
    NSView_SaveImg::lt_layerRadius(rechargeBtn, 3, theme().Blue_Title());
    rechargeBtn->setContentTintColor(theme().White_Title());
    rechargeBtn->setVisible(!special);
    // A special programme shows neither button nor description; the null rectangle tells
    // paintBottom to skip the text.
    m_descRect = special ? QRectF() : QRectF(18, kBandH + 18, depositX - 18 - 18, 33);

    for (WaitAmountProssCardView* card : std::as_const(cards)) {
        // deleteLater waits for the event loop, so the old cards are hidden at once; otherwise
        // they could still be seen among the new ones.
        card->hide();
        card->deleteLater();
    }
    cards.clear();
    const WaitAmountMoreMO::List goals = mo ? mo->itemList : WaitAmountMoreMO::List();
    // The cards start at 60 under the bare band, or at 108 when the description row lies between.
    double y = special ? kBandH + 18 : kBandH + 66;
    double x = 18;
    const bool needTrade = mo && mo->showTrade();
    for (qsizetype i = 0; i < goals.size(); ++i) {
        // An even index from 2 on opens a new row, so both cards of the row above exist. QRect's
        // bottom() is one less than y plus height, hence the + 1: bottoms of 177 and 201 put the
        // next row at 201 + 1 + 18 = 220.
        if (i > 0 && i % 2 == 0) {
            // Below the taller card of the row above: a card grows with its wrapped lines.
            y = std::max(cards.at(i - 1)->geometry().bottom(), cards.at(i - 2)->geometry().bottom()) + 1 + 18;
            x = 18;
        }
        auto* card = new WaitAmountProssCardView(QRectF(x, y, kCardW, kCardH), btmBGView);
        card->setNeedTrade(needTrade);
        card->bindMo(goals.at(i));
        card->show();
        cards.append(card);
        // The second card of a row starts at 324, one card width of 288 and a gap of 18 further
        // right, and ends at 612 like the deposit button.
        x = 18 + 306;
    }
    if (!cards.isEmpty()) {
        double bottom = 0;
        // Looks at each card instead of the last one, because the left card of the final row may
        // be the taller one.
        for (WaitAmountProssCardView* card : std::as_const(cards)) bottom = std::max(bottom, NSView_SaveImg::frame(card).bottom());
        m_btmH = bottom + 18;
    } else {
        // No goals: the box closes under the description, or under the band without one.
        m_btmH = special ? kBandH + 18 : m_descRect.bottom() + 18;
    }
    btmBGView->update();
}

void WaitAmountNorView::layoutColumn()
{
    // The document is never narrower than the column. A viewport 100 wider puts the column at x
    // 50; a narrower one puts it at 0.
    const double docW = std::max(double(scrollView->viewport()->width()), kColumnW);
    const double x = (docW - kColumnW) / 2;
    NSView_SaveImg::setFrame(topView, QRectF(x, 0, kColumnW, m_topH));
    NSView_SaveImg::setFrame(btmBGView, QRectF(x, m_topH, kColumnW, m_btmH));
    document->resize(int(docW), int(m_topH + m_btmH + 18));
}

void WaitAmountNorView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    scrollView->setGeometry(rect());
    // The column's width is fixed, so a resize moves the two parts but needs no new measuring of
    // texts or cards.
    layoutColumn();
}

// ---------------------------------------------------------------- painting

bool WaitAmountNorView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == topView || watched == btmBGView)) {
        QPainter p(static_cast<QWidget*>(watched));
        p.setRenderHint(QPainter::Antialiasing);
        if (watched == topView) paintTop(p);
        else paintBottom(p);
        // Stops the event here, so the widget's default painting does not follow.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == topView) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The position is relative to topView, the same coordinates paintTop draws in. Presses
        // elsewhere go on to the base class.
        if (totalCaptionRect().contains(press->position())) {
            showRule();
            return true;
        }
    }
    return LTBaseView::eventFilter(watched, event);
}

void WaitAmountNorView::paintTop(QPainter& p)
{
    auto& t = theme();
    p.setPen(t.Dark_Title());
    p.setFont(NSFont_LT::lt_autoBoldFontSize(32));
    p.drawText(QRectF(0, 30, kColumnW, 34), Qt::AlignCenter, totalText);

    // The caption with the rules mark after it.
    const QRectF caption = totalCaptionRect();
    const QFont captionFont = NSFont_LT::lt_autoFont(16);
    const QString captionText = lsk("LSK_18_4") + u' ';
    const double textW = QFontMetricsF(captionFont).horizontalAdvance(captionText);
    // Centres the caption and the 12 wide mark as one group; the trailing space in the text is the
    // gap between them.
    const double left = (kColumnW - textW - 12) / 2;
    p.setFont(captionFont);
    p.setPen(t.Medium_Title());
    p.drawText(QRectF(left, caption.y(), textW, caption.height()), Qt::AlignLeft | Qt::AlignVCenter, captionText);
    const QImage mark = Resources::image(QStringLiteral("TRHead_Desc"));
    if (!mark.isNull()) p.drawImage(QRectF(left + textW, caption.center().y() - 6 + 2, 12, 12), mark);

    // The caption ends at 84, so the amounts start at 108, their captions at 132, and the dividers
    // run from 108 to 150, clear of the claim button at 185.
    const double amountY = caption.bottom() + 24;
    const QString amounts[3] = {claimableText, receivedText, expiredText};
    const char* const captions[3] = {"LSK_18_5", "LSK_18_6", "LSK_18_7"};
    for (int i = 0; i < 3; ++i) {
        p.setFont(NSFont_LT::lt_autoBoldFontSize(20));
        p.setPen(i == 0 ? t.Blue_Title() : t.Dark_Title());
        p.drawText(QRectF(kColumnX[i], amountY, 198, 21), Qt::AlignCenter, amounts[i]);
        p.setFont(NSFont_LT::lt_autoFont(15));
        p.setPen(t.Medium_Title());
        p.drawText(QRectF(kColumnX[i], amountY + 21 + 3, 198, 15), Qt::AlignCenter, lsk(captions[i]));
    }
    p.fillRect(QRectF(216, amountY, 1, 42), t.Line_BG());
    p.fillRect(QRectF(414, amountY, 1, 42), t.Line_BG());

    if (tipShown) {
        QColor bg = tipColor();
        bg.setAlphaF(0.1);
        QPainterPath box;
        box.addRoundedRect(m_tipBox, 3, 3);
        p.fillPath(box, bg);
        p.setFont(NSFont_LT::lt_autoFont(15));
        p.setPen(tipColor());
        // Taking 17 off the box height gives back the text height t measured in reloadTopView; 8
        // of it lie above the text and 9 below.
        p.drawText(QRectF(12, m_tipBox.y() + 8, 606, m_tipBox.height() - 17), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tipText);
    }
}

void WaitAmountNorView::paintBottom(QPainter& p)
{
    auto& t = theme();
    // Moved in by half a pixel so that the outline, one unit wide, stays inside the widget and
    // covers whole pixels.
    const QRectF box = QRectF(btmBGView->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, 3, 3);
    // Clips the square band to the rounded corners of the box.
    p.setClipPath(outline);
    p.fillRect(QRectF(0, 0, kColumnW, kBandH), bandColor());
    p.setPen(t.Dark_Title());
    p.setFont(NSFont_LT::lt_autoFont(18));
    p.drawText(QRectF(18, 0, 594, kBandH), Qt::AlignLeft | Qt::AlignVCenter, lsk("LSK_18_11"));
    if (!m_descRect.isNull()) {
        p.setPen(t.Medium_Title());
        p.setFont(NSFont_LT::lt_autoFont(15));
        p.drawText(m_descRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, moreDesc);
    }
    // Lifted before the outline is drawn, since the clip runs along its middle and would cut off
    // the outer half of the line.
    p.setClipping(false);
    p.setPen(QPen(t.Line_BG(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// ---------------------------------------------------------------- actions

void WaitAmountNorView::waitReciveAction()
{
    TrackManager::track(QStringLiteral("29_0_3"));
    // The click is tracked before this test, so presses with nothing to claim are counted too;
    // they get a tip and no request.
    if (!mo || !mo->canClaimed()) {
        NSView_SaveImg::lt_showTips(this, lsk("LSK_18_10"));
        return;
    }
    BusyGuard::Token token = m_claimGuard.begin();
    // An empty token means a claim is still running, and the click is dropped.
    if (!token) return;
    reqWaitRevice(std::move(token));
}

void WaitAmountNorView::reqWaitRevice(BusyGuard::Token token)
{
    NSView_SaveImg::showLoadingView(this);
    m_claimLimit->start();
    // Numbers this claim. The reply is acted on when the number is still current, and resetClaim
    // raises it to make a running claim outdated.
    const quint64 generation = ++m_claimGeneration;
    QPointer<WaitAmountNorView> self(this);
    RequestCenter::reqWaitRevice([self, generation, token](const LTResponse& r) mutable {
        if (!self || generation != self->m_claimGeneration) {
            // An outdated reply gives back its token and touches nothing else: the overlay and the
            // timer may by now belong to a newer claim.
            token.finish();
            return;
        }
        if (!r.success()) {
            self->m_claimLimit->stop();
            NSView_SaveImg::hideLoadingView(self);
            token.finish();
            WindowCenter::errorReqWindow(r, QString());
            return;
        }
        // The chain ends with the summary this claim asks for (summaryAnswered).
        self->m_claimWaiting = token;
        // Posted after the token has been put away, so that a summary answered during the post
        // already finds it. WaitAmountHisView listens to the same notification and reloads its
        // lists from page 1.
        NotificationCenter::defaultCenter().post(NFCK_Update_RecreditModule);
        if (QWidget* main = LTPublicData::sharedData().keyWindow) NSView_SaveImg::lt_showTips(main, lsk("LSK_11_22"));
    });
}

void WaitAmountNorView::summaryAnswered()
{
    // Hides the overlay for a summary without a claim as well; the timer and the guard are touched
    // when a claim is waiting.
    NSView_SaveImg::hideLoadingView(this);
    if (m_claimWaiting) {
        m_claimLimit->stop();
        m_claimWaiting.finish();
        // The empty token marks that no claim waits, so the next summary skips this block.
        m_claimWaiting = BusyGuard::Token();
    }
}

void WaitAmountNorView::resetClaim()
{
    // Raised first, so a reply still on its way no longer counts as the current claim. The
    // remaining steps take back what a claim sets up: timer, overlay and waiting token.
    ++m_claimGeneration;
    m_claimLimit->stop();
    NSView_SaveImg::hideLoadingView(this);
    m_claimWaiting.finish();
    m_claimWaiting = BusyGuard::Token();
}

void WaitAmountNorView::rechargeAction()
{
    TrackManager::track(QStringLiteral("29_0_4"));
    // Without a summary the deposit window gets an empty agreement text.
    WindowCenter::showRechargeWindow(mo ? mo->rechargeAgreement : QString());
}

void WaitAmountNorView::showRule()
{
    // Created on the first use and kept; later calls show the same window again.
    if (!ruleView) {
        ruleView = new RuleWebWindow(QRectF(0, 0, 360, 480));
        ruleView->showGetBtnConfig();
    }
    if (mo) ruleView->setUrl(rulesPage());
    ruleView->showChildWindowNoneBG();
}

void WaitAmountNorView::firstRuleViewShow()
{
    // The key below carries the user id, so nothing is shown or remembered without a login.
    if (!mo || !LTUser::hasLogin()) return;
    const QString key = QStringLiteral("RuleWebWindowShow_%1").arg(LTUser::userId());
    if (lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(key))) return;
    // Stored before the window opens, so a second call while it is up already finds the mark and
    // returns.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), key);
    showRule();
}

void WaitAmountNorView::showWaitLimitPauseAlert()
{
    // Once per user and programme, the first time the page shows a special-programme summary.
    if (!mo || !mo->hasSpecialWelfare() || !m_showing || !LTUser::hasLogin()) return;
    // The key holds user and programme, so a new programme alerts the same user again. setMo and
    // setShowing both lead here, and whichever comes last meets the conditions above.
    const QString key = pauseAlertKey(LTUser::userId(), mo->specialWelfareId);
    if (lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(key))) return;
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), key);
    WindowCenter::DPNAlertView_alert(lsk("LSK_18_16"), lsk("LSK_18_17"), lsk("LSK_14_58"),
                                     [] { WindowCenter::DPNAlertView_shutWindow(); }, [] {});
}

// The titles and texts are looked up in configView, which also makes the cards anew, so a rebuild
// is enough and no request is sent.
void WaitAmountNorView::changeLanguage() { configView(); }

void WaitAmountNorView::changeThemeColor()
{
    NSView_SaveImg::setLt_layerColor(this, theme().White_MainBG());
    // Button tints and backgrounds are set as fixed colours there, so they have to be assigned
    // again, not just repainted.
    configView();
}
