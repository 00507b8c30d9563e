/*
 * Looks up one confirmation window by its string tag and builds its summary line from fields the
 * caller sets one at a time. setCode also starts the quote observation; a quote that passes
 * quoteArrived goes to setPrice, which redraws the line, while direction, offset and amount are
 * plain stores that show at the next redraw. Confirming runs through confirmAction, which saves
 * the tick, puts up a loading view and calls sureBlock; hideAction takes that view down again.
 */
#include "order/panel/OrderConfirmWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "settings/SettingWindow.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QFontMetricsF>

namespace {
const QString kTag = QStringLiteral("OrderConfirmWindow");
constexpr double kW = 330, kH = 225;

// A borderless text button serves as label, caption and confirm button alike; it reacts to a click
// once the constructor gives it an action.
LTPushButton* label(QWidget* parent, const QFont& font)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setFont(font);
    return b;
}
} // namespace

OrderConfirmWindow::OrderConfirmWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    // curConfirmWin, hideConfirmWin and confirmWinIsShowing all search by this tag; without it
    // each order would build another window and none could be hidden.
    stringTag = kTag;
    QWidget* c = continerView;
    // The title bar is taken off the height because the parts are placed inside continerView; the
    // confirm button hangs 60 px above its bottom edge.
    const double W = contentRect.width(), H = contentRect.height() - titleBarH;
    m_codeLab = label(c, NSFont_LT::lt_autoMediumFontSize(18));
    m_codeLab->setGeometry(35, 24, int(W - 70), 23);
    m_msgLab = label(c, NSFont_LT::lt_autoFont(16));
    m_msgLab->setGeometry(35, 65, int(W - 70), 23);
    m_checkImgBtn = label(c, NSFont_LT::lt_autoFont(16));
    m_checkImgBtn->setImagePosition(LTPushButton::ImageOnly);
    m_checkImgBtn->setGeometry(0, 98, 27, 27);
    m_checkImgBtn->setAction([this](QWidget*) { imgTitleBtnAction(); });
    m_checkBtn = label(c, NSFont_LT::lt_autoFont(16));
    m_checkBtn->setAlignment(kTextAlignLeft);
    // Box and caption share one action, so a click on either toggles the tick.
    m_checkBtn->setAction([this](QWidget*) { imgTitleBtnAction(); });
    m_sureBtn = label(c, NSFont_LT::lt_autoFont(16));
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    m_sureBtn->setGeometry(35, int(H - 60), int(W - 70), 30);
    m_sureBtn->setAction([this](QWidget*) { confirmAction(); });
    // Both calls write into the labels and buttons, so every part has to exist by now.
    changeLanguage();
    changeThemeColor();
}

OrderConfirmWindow* OrderConfirmWindow::curConfirmWin()
{
    if (auto* w = qobject_cast<OrderConfirmWindow*>(LTPublicData::sharedData().windowWithStringTag(kTag))) return w;
    auto* w = new OrderConfirmWindow(QRectF(0, 0, kW, kH));
    w->releasedWhenClosed = true;
    return w;
}

void OrderConfirmWindow::hideConfirmWin()
{
    if (auto* w = qobject_cast<OrderConfirmWindow*>(LTPublicData::sharedData().windowWithStringTag(kTag)); w && w->showing)
        w->hideAction();
}

// Looks without creating: asking through curConfirmWin would build a window just to answer no.
bool OrderConfirmWindow::confirmWinIsShowing()
{
    auto* w = qobject_cast<OrderConfirmWindow*>(LTPublicData::sharedData().windowWithStringTag(kTag));
    return w && w->showing;
}

void OrderConfirmWindow::setCode(const QString& code)
{
    m_code = code;
    m_codeLab->setTitle(code);
    // The code is stored before observing because quoteArrived compares each quote with it and
    // drops those of another product.
    m_quotes.observe(this, code, [this](const auto& q) { quoteArrived(q); });
}

void OrderConfirmWindow::setIsGD(bool gd)
{
    isGD = gd;
    setWinTitle(lsk("LSK_3_169"));
    // An offset left from a pending order goes with the switch to a market order. The line itself
    // is not redrawn here; that takes setPrice.
    if (!gd) m_pip.clear();
}

void OrderConfirmWindow::setPrice(const QString& price)
{
    m_price = price;
    relaodMsgAbs();
}

QString OrderConfirmWindow::summaryText() const
{
    const QString dir = isSell ? lsk("LSK_3_5") : lsk("LSK_3_4");
    // Price 1.2345, offset 10 and amount 2 give "@1.2345  |  ±10", the unit's text, the direction
    // and "2". All places are filled in one pass, so a percent mark inside a value is not expanded
    // again.
    if (isGD)
        return QStringLiteral("@%1  |  ±%2%3  |  %4  |  %5").arg(m_price, m_pip, lsk("LSK_3_13"), dir, m_amount);
    return QStringLiteral("@%1  |  %2  |  %3").arg(m_price, dir, m_amount);
}

void OrderConfirmWindow::relaodMsgAbs()
{
    const QString text = summaryText();
    LTTextAttributes base;
    base.foregroundColor = theme().Dark_Title();
    base.font = NSFont_LT::lt_autoFont(16);
    LTParagraphStyle centred;
    centred.alignment = kTextAlignCenter;
    base.paragraphStyle = centred;
    LTAttributedString line(text, base);
    const QString dir = isSell ? lsk("LSK_3_5") : lsk("LSK_3_4");
    // An empty direction word counts as not found, since indexOf would report an empty string at
    // position 0.
    const qint64 at = dir.isEmpty() ? -1 : text.indexOf(dir);
    if (at >= 0) {
        LTTextAttributes colour;
        colour.foregroundColor = isSell ? theme().Red_Title() : theme().Green_Title();
        line.addAttributes({at, dir.size()}, colour);
    }
    m_msgLab->setAttributedTitle(line);
}

void OrderConfirmWindow::quoteArrived(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || m_code.isEmpty() || quote->code != m_code) return;
    // Quick mode follows the sell price in both directions. A market order of the forms follows
    // the side it trades on, and a pending order keeps the price its caller set.
    if (type == 1) setPrice(quote->sell);
    else if (!isGD) setPrice(isSell ? quote->sell : quote->buy);
}

void OrderConfirmWindow::reloadCheckX()
{
    const double W = continerView->width();
    m_checkBtn->setTitle(lsk("LSK_3_170"));
    // The caption is capped so that it fits beside the 27 px box, and the pair is centred as one
    // block. In a 330 px view a 100 px text gives 106 with its margin, so x is 98.5: the box goes
    // to 98 and the caption to 125.
    const double textW = std::min(QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(lsk("LSK_3_170")), W - 27);
    const double capW = textW + 6;
    const double x = (W - (27 + capW)) / 2;
    m_checkImgBtn->move(int(x), 98);
    m_checkBtn->setGeometry(int(x + 27), 98, int(capW), 27);
}

void OrderConfirmWindow::track(int moment) const
{
    // moment: 0 shown, 1 confirmed, 2 ticked, 3 unticked, 4 hidden
    static const int quick[] = {1, 2, 3, 4, 5}, pending[] = {1, 2, 8, 9, 5}, market[] = {6, 7, 3, 4, 10};
    // The moment is an index into these tables and has to stay within 0 to 4. Ticking the box,
    // moment 2, reports 2 in quick mode, 8 for a pending order and 3 for a market order.
    if (type == 1) TrackManager::track(19, 6, quick[moment]);
    else TrackManager::track(2, 11, isGD ? pending[moment] : market[moment]);
}

void OrderConfirmWindow::showChildWindow()
{
    BaseWindow::showChildWindow();
    track(0);
}

void OrderConfirmWindow::hideAction()
{
    NSView_SaveImg::lt_hideLoadingView();
    BaseWindow::hideAction();
    track(4);
}

void OrderConfirmWindow::reloadWindowView()
{
    // Cleared before changeThemeColor, which picks the box image from it; the other way round the
    // old tick would stay visible.
    isCheck = false;
    changeThemeColor();
    changeLanguage();
}

void OrderConfirmWindow::imgTitleBtnAction()
{
    isCheck = !isCheck;
    changeThemeColor();
    track(isCheck ? 2 : 3);
}

void OrderConfirmWindow::confirmAction()
{
    // The setting is written on confirming, not on ticking, so a box ticked and then abandoned
    // changes nothing. An unticked box leaves the setting as it is.
    if (isCheck) {
        if (type == 1) SettingWindow::setQuickDealConfirmValue(false);
        else SettingWindow::setNorDealConfirmValue(false);
    }
    track(1);
    NSView_SaveImg::lt_showLoadingView(LTPublicData::sharedData().frontWinView(),
                                       {{QStringLiteral("title"), lsk("LSK_3_239")}, {QStringLiteral("msg"), m_code},
                                        {QStringLiteral("isCredit"), isQuan}});
    // Runs last, with the loading view already up, so a callback that hides the window at once
    // also removes that view.
    if (sureBlock) sureBlock();
}

void OrderConfirmWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_3_169"));
    m_sureBtn->setTitle(lsk("LSK_5_14"));
    // The caption's width changes with the language, so box and caption are centred anew.
    reloadCheckX();
    relaodMsgAbs();
}

void OrderConfirmWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG());
    const bool day = theme().isDay();
    const QString img = day ? (isCheck ? QStringLiteral("P_CBox_Rect1") : QStringLiteral("P_CBox_Rect2"))
                            : (isCheck ? QStringLiteral("B_P_CBox_Rect1") : QStringLiteral("B_P_CBox_Rect"));
    m_checkImgBtn->setImage(Resources::image(img));
    m_checkBtn->setContentTintColor(day ? theme().Light_Title() : theme().Dark_Title());
    m_codeLab->setContentTintColor(theme().Dark_Title());
    m_sureBtn->setContentTintColor(theme().White_Title2());
    NSView_SaveImg::lt_layerRadius(m_sureBtn, 2, theme().Blue_Title());
    // The colours are part of the attributed line, so a theme change has to rebuild it.
    relaodMsgAbs();
}
