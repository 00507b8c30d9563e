/*
 * Shows a deposit offer with its bonus and countdown, and hands it to the payment window when the
 * pay button is pressed. The static show calls reuse the open window or build one, set its inputs
 * and call showAction, which asks for the user's status; that reply sets off the gift request,
 * whose reply fills rmo. Texts, button title, countdown and layout are derived from rmo and the
 * type, then painted on m_body through an event filter. reqDict keeps the parameters of the last
 * gift request and goes to the payment window with the offer. The showing flag gates both timers;
 * hiding stops them and invalidates pending replies.
 */
#include "wallet/RechargeGiftWindow.h"
#include "foundation/Shorthands.h"

#include "wallet/PaywayWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AYStatusMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/RechargeGiftMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <cmath>

using NSString_LTABStr::lt_notemptyString;

namespace {
constexpr double kLeft = 30;
// Pause between the end of a countdown and the request for the next offer.
constexpr int kAgainMs = 2000;
const char* const kIcons[3] = {"icon_warning", "icon_warning", "icon_success"};
QString orTilde(const QString& s) { return lt_notemptyString(s) ? s : QStringLiteral("~"); }
void colour(LTAttributedString& text, qsizetype from, qsizetype length, const QColor& c)
{
    // An empty range is skipped, so callers may pass the length of a text that came out empty.
    if (from < 0 || length <= 0) return;
    LTTextAttributes a;
    a.foregroundColor = c;
    text.addAttributes({from, length}, a);
}
} // namespace

// ---------------------------------------------------------------- class operations

RechargeGiftWindow* RechargeGiftWindow::current()
{
    // Null when no such window is open; callers test for it.
    return qobject_cast<RechargeGiftWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("RechargeGiftWindow")));
}

RechargeGiftWindow* RechargeGiftWindow::findOrBuild()
{
    RechargeGiftWindow* w = current();
    return w ? w : new RechargeGiftWindow(QRectF(0, 0, 360, 300));
}

RechargeGiftWindow* RechargeGiftWindow::present(RechargeGiftWindow* w, uint type, const QString& amount, const QString& bounty, uint fromTyp)
{
    // The inputs go in before showAction, which picks its tracking codes from fromTyp and starts
    // the requests that send amount.
    w->setType(type);
    w->amount = amount;
    w->bounty = bounty;
    w->fromTyp = fromTyp;
    w->showAction();
    if (QWidget* f = w->focusWidget()) f->clearFocus();
    return w;
}

RechargeGiftWindow* RechargeGiftWindow::showWindow(uint type, const QString& amount, const QString& bounty, uint fromTyp)
{
    return present(findOrBuild(), type, amount, bounty, fromTyp);
}

// The quick-tab flag goes on the window that is then shown: a window built here is not yet among
// the open ones, so looking it up again would build a second one.
RechargeGiftWindow* RechargeGiftWindow::showWindow_1C(const QString& amount, bool fromQuick)
{
    RechargeGiftWindow* w = findOrBuild();
    w->fromQuick = fromQuick;
    return present(w, 0, amount, QString(), 1);
}

RechargeGiftWindow* RechargeGiftWindow::showWindow_23C(const QString& amount, bool fromQuick)
{
    // Set before present, because showAction reads the flag to choose the tracking code.
    RechargeGiftWindow* w = findOrBuild();
    w->fromQuick = fromQuick;
    return present(w, 1, amount, QString(), 1);
}

RechargeGiftWindow* RechargeGiftWindow::showWindow_AY(const QString& amount, const QString& bounty, uint fromTyp)
{
    return showWindow(2, amount, bounty, fromTyp);
}

void RechargeGiftWindow::shutWindow()
{
    if (RechargeGiftWindow* w = current()) w->hideAction();
}

QString RechargeGiftWindow::payTotal(const QString& symbol, const QString& rechargeAmount, const QString& giveAmount)
{
    // Exact sums: "100" and "20" make 120.00, never a single-precision 119.99.
    const Decimal sum = LTDecimalText::value(rechargeAmount) + LTDecimalText::value(giveAmount);
    return symbol + LTDecimalText::twoPlaces(sum, Decimal::RoundingMode::Plain);
}

LTAttributedString RechargeGiftWindow::priceLine(const QString& symbol, const QString& rechargeAmount, const QString& giveAmount)
{
    const QString deposit = QStringLiteral("%1 %2%3").arg(lsk("LSK_5_44"), symbol, orTilde(rechargeAmount));
    const QString bonus = QStringLiteral("%1 %2%3").arg(lsk("LSK_3_25"), symbol, orTilde(giveAmount));
    LTAttributedString text(QStringLiteral("%1 + %2").arg(deposit, bonus));
    // The bonus is the tail of the line, so its start is counted back from the end: "Deposit $100
    // + Credit $20" has 25 characters and the bonus 10, so green starts at 15. This holds wherever
    // the translated words differ in length.
    colour(text, text.length() - bonus.size(), bonus.size(), theme().Green_Title());
    return text;
}

// ---------------------------------------------------------------- building

RechargeGiftWindow::RechargeGiftWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
    changeTitleBarH32();
    m_body = new QWidget(continerView);
    m_body->setGeometry(continerView->rect());
    // m_body is a plain widget; the filter lets this window paint it without a subclass.
    m_body->installEventFilter(this);
    payBtn = new LTPushButton(m_body);
    payBtn->setFont(NSFont_LT::lt_autoMediumFontSize(20));
    payBtn->setContentTintColor(theme().White_Title());
    // The callbacks hold a guarded pointer, so one that runs after the window is gone does
    // nothing.
    QPointer<RechargeGiftWindow> self(this);
    payBtn->setAction([self](QWidget*) { if (self) self->payAction(); });
    m_payGuard.setBusyChanged([self](bool busy) { if (self) self->payBtn->setEnabled(!busy); });
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &RechargeGiftWindow::configTime);
    m_again = new QTimer(this);
    m_again->setSingleShot(true);
    m_again->setInterval(kAgainMs);
    connect(m_again, &QTimer::timeout, this, [this] { if (showing) reqRechargeGift(); });
    // Needed here although configRmoText also lays out: without an offer, as now, that method
    // returns before it gets there. Both calls need continerView, m_body and payBtn to exist.
    layoutBody();
    changeThemeColor();
}

RechargeGiftWindow::~RechargeGiftWindow() = default;

void RechargeGiftWindow::setType(uint type)
{
    m_type = type;
    configRmoText();
    m_body->update();
}

// ---------------------------------------------------------------- showing and hiding

void RechargeGiftWindow::showAction()
{
    if (fromTyp == 2) TrackManager::track(QStringLiteral("10_2_44"));
    TrackManager::track(fromQuick ? QStringLiteral("19_4_1") : QStringLiteral("2_9_1"));
    BaseWindow::showAction();
    followMainWindow();
    changeThemeColor();
    // Set before the requests go out, since their replies start the countdown only while showing
    // is true.
    showing = true;
    reqRechargeAYStatus();
}

void RechargeGiftWindow::hideAction()
{
    if (fromTyp == 2) TrackManager::track(QStringLiteral("10_2_45"));
    TrackManager::track(fromQuick ? QStringLiteral("19_4_2") : QStringLiteral("2_9_2"));
    showing = false;
    // Neither the countdown nor the re-request outlives the window on screen.
    clearTimer();
    m_again->stop();
    // A reply still under way must not fill or reopen work on a hidden window; finishing the fetch
    // token also ends a pay press that was waiting for that reply.
    m_replies.invalidate();
    m_fetchToken.finish();
    // Comes last, as the window is set to be released when it closes.
    BaseWindow::hideAction();
}

bool RechargeGiftWindow::timerRunning() const { return m_timer->isActive(); }
bool RechargeGiftWindow::reRequestPending() const { return m_again->isActive(); }

// ---------------------------------------------------------------- fetching

void RechargeGiftWindow::reqRechargeAYStatus()
{
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_replies.next(this);
    LTPublicData::sharedData().reqAYStatusMO(ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(continerView);
        if (!r.success()) {
            // A failed status ends the chain before the gift request, so the waiting pay press has
            // to be ended here. On success the token stays held until the gift reply.
            m_fetchToken.finish();
            return;
        }
        setAyStatusMO(AYStatusMO::objWithDict(r.resDict()));
    }));
}

void RechargeGiftWindow::setAyStatusMO(const std::shared_ptr<AYStatusMO>& status)
{
    // Kept as a member because the re-request after a countdown goes straight to reqRechargeGift
    // and reuses this status.
    ayStatusMO = status;
    reqRechargeGift();
}

void RechargeGiftWindow::reqRechargeGift()
{
    // Built afresh for each request, so an amount written in by an earlier offer does not linger.
    // Empty values are left out: amount "100" with no status gives just type and amount.
    reqDict = {{QStringLiteral("type"), 1}};
    if (!amount.isEmpty()) reqDict.insert(QStringLiteral("amount"), amount);
    if (ayStatusMO && !ayStatusMO->currency.isEmpty()) reqDict.insert(QStringLiteral("currency"), ayStatusMO->currency);
    if (ayStatusMO && !ayStatusMO->countryId.isEmpty()) reqDict.insert(QStringLiteral("countryId"), ayStatusMO->countryId);
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_replies.next(this);
    RequestCenter::reqRechargeGift(reqDict, ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(continerView);
        // Ended before the result is looked at, so success and failure both free the pay button.
        m_fetchToken.finish();
        if (!r.success()) {
            if (!LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(continerView, r.message());
            return;
        }
        qInfo().noquote() << "recharge gift" << r.rawJson();
        // Replaced on success only; after a failed re-request the earlier offer stays in place.
        rmo = RechargeGiftMO::objWithDict(r.resDict());
        configData();
    }));
}

void RechargeGiftWindow::configData()
{
    if (!rmo) return;
    // No bonus, no offer.
    if (LTDecimalText::value(rmo->giveAmount).compare(Decimal::fromString(QStringLiteral("1"))).value_or(-1) < 0) {
        // The limit is one whole unit: a bonus of "0.50" hides the window, "1" keeps it. A value
        // that cannot be compared falls to -1 and hides it too.
        hideAction();
        return;
    }
    configRmoText();
}

// Turns the offer and type into what is shown. Colours and translated words are stored in the
// texts, so this runs again after a change of type, language or theme. Without an offer it leaves
// everything as it is.
void RechargeGiftWindow::configRmoText()
{
    if (!rmo) return;
    const QString sym = rmo->currencySymbol;
    const QColor green = theme().Green_Title();
    offerText = LTAttributedString();
    switch (m_type) {
    case 0:
        setWinTitle(lsk("LSK_3_86"));
        tipText = lsk("LSK_3_87");
        titleText = lsk("LSK_3_120");
        offerText = LTAttributedString(lsk("LSK_3_154"));
        colour(offerText, 0, offerText.length(), green);
        break;
    case 1: {
        setWinTitle(lsk("LSK_3_86"));
        tipText = lsk("LSK_3_87");
        titleText = lsk("LSK_3_121");
        const QString rate = orTilde(rmo->giveRate);
        offerText = LTAttributedString(rate + lsk("LSK_3_156"));
        // The rate is the head of the text: "20%" makes characters 0 to 2 green and the rest dark.
        // The split follows the rate's length, so a missing rate, shown as "~", still colours one
        // character.
        colour(offerText, 0, rate.size(), green);
        colour(offerText, rate.size(), offerText.length() - rate.size(), theme().Dark_Title());
        break;
    }
    case 2:
        setWinTitle(lsk("LSK_5_100"));
        tipText = WQLanguage::localizedStr(QStringLiteral("LSK_5_98"), {sym + rmo->credit});
        titleText = lsk("LSK_3_120");
        offerText = LTAttributedString(lsk("LSK_3_154"));
        colour(offerText, 0, offerText.length(), green);
        // For this type the payment window must receive the offer's own deposit sum, which
        // replaces the amount the window was opened with.
        reqDict.insert(QStringLiteral("amount"), rmo->rechargeAmount);
        break;
    default:
        break;
    }
    priceText = priceLine(sym, rmo->rechargeAmount, rmo->giveAmount);
    payBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_122"), {payTotal(sym, rmo->rechargeAmount, rmo->giveAmount)}));
    showTimeLab();
    // Runs after offerText is set, because the height of that text decides where the button sits
    // and how tall the window is.
    layoutBody();
}

// ---------------------------------------------------------------- countdown

void RechargeGiftWindow::showTimeLab()
{
    // Only type 2 counts down; the others get 0 and so no time line. The value is taken as
    // milliseconds left: 90500 gives 90 seconds, while 999 or less shows no countdown.
    const qint64 ms = rmo && m_type == 2 ? rmo->expireTime.toLongLong() : 0;
    endTime = ms / 1000;
    timeShown = ms > 999;
    if (timeShown && showing) beginTimer();
    else clearTimer();
}

void RechargeGiftWindow::beginTimer()
{
    clearTimer();
    // The timer starts before the direct configTime call, because that call may stop it: with
    // endTime 1 it drops to 0 and clears the timer. In the other order the timer would run on
    // after the end. The call also shows a text at once instead of a second later.
    m_timer->start();
    configTime();
}

void RechargeGiftWindow::clearTimer() { m_timer->stop(); }

void RechargeGiftWindow::configTime()
{
    // Counts down before formatting, so 90 seconds first appear as 89.
    --endTime;
    timeText = NSString_LTABStr::countDownAutoDHMS(endTime);
    if (endTime < 1) {
        clearTimer();
        timeShown = false;
        // The offer has run out; a single delayed request fetches the current one, and its reply
        // sets the countdown again.
        if (showing) m_again->start();
    }
    m_body->update();
}

// ---------------------------------------------------------------- pay

void RechargeGiftWindow::payAction()
{
    if (fromTyp == 1) TrackManager::track(QStringLiteral("2_9_3"));
    if (fromQuick) TrackManager::track(QStringLiteral("19_4_3"));
    if (fromTyp == 2 && rmo) TrackManager::track(QStringLiteral("10_2_46"));
    BusyGuard::Token token = m_payGuard.begin();
    // A press while an earlier one is still being handled gets no token and is dropped.
    if (!token) return;
    if (!rmo) {
        // No offer yet: fetch it again; the button waits for the status and the gift.
        m_fetchToken = token;
        reqRechargeAYStatus();
        return;
    }
    // The payment window is one at a time and keeps its own busy pay button.
    PaywayWindow::showWindow(rmo, reqDict);
    // Ended before the window is shut, while its button is still there to be enabled.
    token.finish();
    shutWindow();
}

// ---------------------------------------------------------------- layout and painting

void RechargeGiftWindow::layoutBody()
{
    // Stacks the parts from the top down, with the same offsets paintBody uses, so the two must
    // change together. With W 360 and m_offerH 31, the box starts at 89 and is 118 high, the
    // button is at 225 and the time line ends at 276, which makes the window 324 high.
    const double W = continerView->width();
    const double innerW = W - 2 * kLeft;
    m_offerH = offerTextHeight(offerText, W);
    const double boxY = 18 + 24 + 6 + 23 + 18;
    const double payY = boxY + offerBoxHeight(m_offerH) + 18;
    NSView_SaveImg::setFrame(payBtn, QRectF(kLeft, payY, innerW, 30));
    const double timeBottom = payY + 30 + 6 + 15;
    changeWindowH(timeBottom + 48);
    // Taken again after changeWindowH, since the container's size may have changed with the
    // window.
    m_body->setGeometry(continerView->rect());
    m_body->update();
}

bool RechargeGiftWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && event->type() == QEvent::Paint) {
        QPainter p(m_body);
        p.setRenderHint(QPainter::Antialiasing);
        paintBody(p);
        // Stops m_body's own paint handling. The button is a child widget, so it still paints
        // itself on top of what is drawn here.
        return true;
    }
    return BaseWindow::eventFilter(watched, event);
}

double RechargeGiftWindow::offerTextHeight(const LTAttributedString& offer, double bodyW)
{
    // Measured in the font paintOfferBox draws it in, so a text that wraps there is given its lines.
    LTAttributedString measured = offer;
    LTTextAttributes drawnFont;
    drawnFont.font = NSFont_LT::lt_autoMediumFontSize(18);
    offer.enumerateRuns([&](const LTRange& range, const LTTextAttributes& a) {
        // Runs with a font of their own keep it. The walk goes over offer while the copy is
        // changed, so the runs do not shift underneath it.
        if (!a.font) measured.addAttributes(range, drawnFont);
    });
    // The 78 is twice the 30 side margin plus twice the 9 inset inside the box. An empty offer
    // counts as one line of 23, which gives 31 with the 8 added, the starting value of m_offerH.
    const double textH = offer.isEmpty() ? 23 : measured.boundingSize(QSizeF(bodyW - 78, 5 * 24)).height();
    return std::ceil(textH) + 8;
}

void RechargeGiftWindow::paintOfferBox(QPainter& p, const QRectF& box, double bodyW, double offerH, const QString& title,
                                       const LTAttributedString& offer, const LTAttributedString& price)
{
    auto& t = theme();
    QPainterPath boxPath;
    boxPath.addRoundedRect(box, 3, 3);
    p.fillPath(boxPath, t.Light_BG());
    const double innerX = box.x() + 9, innerW = bodyW - 78;
    p.setPen(t.Dark_Title());
    p.setFont(NSFont_LT::lt_autoMediumFontSize(18));
    p.drawText(QRectF(innerX, box.y() + 12, innerW, 23), Qt::AlignCenter, title);
    LTTextRenderOptions options;
    options.defaultFont = NSFont_LT::lt_autoMediumFontSize(18);
    options.defaultColor = t.Green_Title();
    options.defaultAlignment = kTextAlignCenter;
    // The offsets add up to offerBoxHeight: with offerH 31 the offer starts 48 below the box top
    // and the price line at 83; 23 for that line and 12 below it make 118.
    offer.draw(p, QRectF(innerX, box.y() + 12 + 23 + 9 + 4, innerW, offerH), options);
    options.defaultFont = NSFont_LT::lt_autoMediumFontSize(20);
    options.defaultColor = t.Dark_Title();
    price.draw(p, QRectF(innerX, box.y() + 12 + 23 + 9 + offerH + 8, innerW, 23), options);
}

void RechargeGiftWindow::paintPayGround(QPainter& p, const QRectF& pay)
{
    QLinearGradient gradient(pay.topLeft(), pay.topRight());
    gradient.setColorAt(0, QColor(0x29, 0xB4, 0xFF));
    gradient.setColorAt(1, QColor(0x00, 0xDD, 0xC9));
    QPainterPath payPath;
    payPath.addRoundedRect(pay, 3, 3);
    p.fillPath(payPath, gradient);
}

void RechargeGiftWindow::paintBody(QPainter& p)
{
    auto& t = theme();
    const double W = m_body->width();
    // An unknown type falls back to the first icon rather than reading past the array.
    const QImage icon = Resources::image(QLatin1String(kIcons[m_type < 3 ? m_type : 0]));
    if (!icon.isNull()) p.drawImage(QRectF((W - 24) / 2, 18, 24, 24), icon);
    p.setPen(t.Dark_Title());
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.drawText(QRectF(kLeft, 48, W - 2 * kLeft, 23), Qt::AlignCenter, tipText);

    paintOfferBox(p, QRectF(kLeft, 89, W - 2 * kLeft, offerBoxHeight(m_offerH)), W, m_offerH, titleText, offerText, priceText);
    // Read from the button itself, so the gradient stays under it when the offer text changes
    // height.
    const QRectF pay = payBtn->geometry();
    paintPayGround(p, pay);
    if (timeShown) {
        p.setPen(t.Red_Title());
        p.setFont(NSFont_LT::lt_autoFont(16));
        p.drawText(QRectF(kLeft, pay.bottom() + 6, W - 2 * kLeft, 15), Qt::AlignCenter, timeText);
    }
}

void RechargeGiftWindow::changeLanguage()
{
    configRmoText();
    // The held offer is retranslated at once; a new one is requested only while the window is on
    // screen.
    if (showing) reqRechargeAYStatus();
}

void RechargeGiftWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    payBtn->setContentTintColor(theme().White_Title());
    // Repainting alone would keep the old colours, because they are stored in the offer and price
    // texts.
    configRmoText();
    m_body->update();
}
