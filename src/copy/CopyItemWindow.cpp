/*
 * Shows the details of one published order and lets the user copy it, translate its reason or look
 * at the holds that came from it. The static calls find or create the window and hand it a record;
 * setMo keeps that record in m_mo and refills the controls, and the hover and click handlers read
 * it from there. Language and theme changes go through setMo again, because texts and colours are
 * set together with the values. The hold count is polled by a timer while the window shows,
 * translations come back by notification, and the three pop-ups are built on first use. A
 * transparent button behind the pop-ups closes them.
 */
#include "copy/CopyItemWindow.h"
#include "foundation/Shorthands.h"

#include "copy/CopyFeeView.h"
#include "copy/CopyHoldView.h"
#include "copy/CopySmaillStockView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSMutableAttributedString_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFeeW = 192;

WQLabel* label(QWidget* parent, const QRectF& frame, const QFont& font, int alignment)
{
    auto* l = new WQLabel(frame, parent);
    l->setFont(font);
    l->minH = frame.height();
    l->setTextAlignment(alignment);
    return l;
}

// Column 0 is aligned left, column 1 is centred and a higher one is aligned right, so the outer
// figures of the grid line up with the window's margins.
int columnAlignment(int column) { return column == 0 ? kTextAlignLeft : column == 1 ? kTextAlignCenter : kTextAlignRight; }

// Rounded up, so a text measuring 40.2 gets 41; a control sized to 40 could cut off its last
// glyph.
double textW(const QString& text, const QFont& font) { return std::ceil(QFontMetricsF(font).horizontalAdvance(text)); }

// Both break characters go, so "a\r\nb" becomes "ab". The set of running translations and the
// source named by a finished one are compared in this form.
QString withoutBreaks(QString text)
{
    text.remove(u'\n');
    text.remove(u'\r');
    return text;
}

// Counts the user's holds that were copied from this order. A hold's copyId is a number and the
// order's id is text, so the number is turned into text before the comparison; null entries are
// skipped.
int holdCount(const QString& orderId)
{
    int n = 0;
    for (const auto& h : LTPublicData::sharedData().holds)
        if (h && QString::number(h->copyId) == orderId) ++n;
    return n;
}

} // namespace

// The controls have to exist before changeLanguage and changeThemeColor run at the end, since both
// write to them. No record is set yet at that point, so the setMo calls inside them return early
// and nothing is requested.
CopyItemWindow::CopyItemWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setObjectName(QStringLiteral("CopyItemWindow"));
    // Only the registry holds it: a hidden window goes, timer and pop-ups with it.
    releasedWhenClosed = true;
    leftTileConfig();
    createTop();
    createMid();
    createBtm();
    // An invisible button as large as the content area. It is shown only while the hold list or
    // the stock view is open, and a click on it closes all pop-ups.
    m_hidePopBG = new LTPushButton(continerView);
    m_hidePopBG->setBordered(false);
    m_hidePopBG->setImagePosition(LTPushButton::NoImage);
    m_hidePopBG->setAction([this](QWidget*) { hideAllPop(); });
    NSView_SaveImg::setFrame(m_hidePopBG, QRectF(0, 0, continerView->width(), continerView->height()));
    m_hidePopBG->hide();
    // Holds can change while the window is open, so the count is read again every 1000 ms. The
    // timer is only set up here; showAction starts it and hideAction stops it.
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] { configHoldBtn(); });
    auto& nc = NotificationCenter::defaultCenter();
    // The notification carries the source text that was translated, which transResult needs to
    // tell whether the answer belongs to the order on display.
    nc.addObserver(this, NFCK_TransFinshReload, [this](const Notification& n) { transResult(n.object.toString()); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeLanguage();
    changeThemeColor();
}

CopyItemWindow::~CopyItemWindow() = default;

// ---------------------------------------------------------------- facade

CopyItemWindow* CopyItemWindow::getCopyItemWindow()
{
    // The window is looked up by class name. qobject_cast gives null both when nothing is found
    // and when the object has another type, so callers have to test the result.
    return qobject_cast<CopyItemWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("CopyItemWindow")));
}

// Reuses the registered window or creates one, so opening a second order replaces the content
// instead of adding a window. The record is set before showAction, because that refills the window
// from m_mo. The last step takes the keyboard focus away from whichever control holds it.
void CopyItemWindow::showWindow(const std::shared_ptr<CopyMo>& mo)
{
    CopyItemWindow* w = getCopyItemWindow();
    if (!w) w = new CopyItemWindow(QRectF(0, 0, vw, vh));
    w->setMo(mo);
    w->showAction();
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

void CopyItemWindow::updateWindow(const std::shared_ptr<CopyMo>& mo)
{
    if (!mo) return;
    CopyItemWindow* w = getCopyItemWindow();
    // Orders are matched by orderId and not by pointer, since a refreshed record may be a
    // different object. A hidden window is left alone, as is one that shows another order.
    if (w && w->showing && w->m_mo && w->m_mo->orderId == mo->orderId) w->setMo(mo);
}

void CopyItemWindow::shutWindow()
{
    if (CopyItemWindow* w = getCopyItemWindow()) w->hideAction();
}

// ---------------------------------------------------------------- building

void CopyItemWindow::createTop()
{
    QWidget* c = continerView;
    headIcon = new LTBaseIV(c);
    headIcon->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    NSView_SaveImg::setFrame(headIcon, QRectF(cvx, 18, 30, 30));
    // Half of the 30 side, which turns the square picture into a circle.
    NSView_SaveImg::lt_layerRadius(headIcon, 15);
    const double nickX = NSView_SaveImg::lt_right(headIcon) + 6;
    nickLab = label(c, QRectF(nickX, 16, cvw - nickX, 15), NSFont_LT::lt_autoMediumFontSize(16), kTextAlignLeft);
    weekRateLab = label(c, QRectF(nickX, 34, cvw - nickX, 15), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    // Placed from the right edge: the 150 wide box ends at the side margin, and its text is
    // aligned to that end.
    openTimeLab = label(c, QRectF(vw - cvx - 150, 18, 150, 30), NSFont_LT::lt_autoFont(16), kTextAlignRight);
    line = new QWidget(c);
    NSView_SaveImg::setFrame(line, QRectF(cvx, 66, cvw, 1));
}

void CopyItemWindow::createMid()
{
    QWidget* c = continerView;
    // The button callbacks hold a QPointer rather than the bare window. It turns null once the
    // window is destroyed, so a callback that fires late does nothing.
    QPointer<CopyItemWindow> self(this);
    codeLab = TolTipButton::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->tapCodeAction(); });
    codeLab->setParent(c);
    codeLab->setFont(NSFont_LT::lt_autoBoldFontSize(24));
    codeLab->setAlignment(kTextAlignLeft);
    codeLab->setImagePosition(LTPushButton::NoImage);
    codeLab->pointingHandCursor = true;
    codeLab->setTolBgColor(Qt::transparent);
    codeLab->enterBlock = [self](bool entered, const QMouseEvent&) {
        if (self) NSButton_LTInit::lt_setTitleColor(self->codeLab, entered ? theme().Blue_Title() : theme().Dark_Title());
    };
    codeLab->setFrame(QRectF(cvx, 84, 225, 21));
    // The x positions and widths of the direction and lot labels are only starting values.
    // configDirection moves both behind the product code as soon as a record is filled in.
    directionLab = label(c, QRectF(255, 84, 150, 21), NSFont_LT::lt_autoFont(18), kTextAlignLeft);
    lotLab = label(c, QRectF(405, 84, 150, 21), NSFont_LT::lt_autoFont(18), kTextAlignLeft);
    // A click does nothing here; the button works by hovering alone, through moreHover.
    moreBtn = TolTipButton::lt_btnWithTarget(this, [](QWidget*) {});
    moreBtn->setParent(c);
    moreBtn->setImagePosition(LTPushButton::ImageOnly);
    moreBtn->setTolTip(QString());
    moreBtn->enterBlock = [self](bool entered, const QMouseEvent&) {
        if (self) self->moreHover(entered);
    };
    moreBtn->setFrame(QRectF(vw - cvx - 12, 91, 12, 12));
    // Ends 6 to the left of the "more" button, so the button has to be placed first.
    plLab = label(c, QRectF(NSView_SaveImg::lt_x(moreBtn) - 6 - 225, 84, 225, 21), NSFont_LT::lt_autoFont(18), kTextAlignRight);

    // Values and captions are paired by index, so the two arrays must keep the same order. An
    // entry moved in only one of them would stand above the wrong caption.
    WQLabel** values[6] = {&openPriceLab, &currenPriceLab, &openTimesLab, &usedMarginLab, &volumeLeverLab, &copiersLab};
    WQLabel** tips[6] = {&openPriceTip, &currenPriceTip, &openTimesTip, &usedMarginTip, &volumeLeverTip, &copiersTip};
    const double valueY[2] = {125, 188}, tipY[2] = {152, 215};
    for (int i = 0; i < 6; ++i) {
        // Fills two rows of three from left to right. Index 4, for instance, gives row 1 and
        // column 1: the value stands at y 188, its caption at 215, and both start one column step
        // right of the margin.
        const int row = i / 3, col = i % 3;
        const double x = cvx + col * (lLabW + lLabMar);
        *values[i] = label(c, QRectF(x, valueY[row], lLabW, lLabH), NSFont_LT::lt_autoMediumFontSize(20), columnAlignment(col));
        *tips[i] = label(c, QRectF(x, tipY[row], lLabW, lLabH), NSFont_LT::lt_autoFont(16), columnAlignment(col));
    }
}

void CopyItemWindow::createBtm()
{
    QWidget* c = continerView;
    QPointer<CopyItemWindow> self(this);
    optionTip = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    optionTip->setParent(c);
    NSView_SaveImg::setFrame(optionTip, QRectF(cvx, 260, 50, 15));
    optionLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    optionLab->setParent(c);
    optionLab->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    NSView_SaveImg::setFrame(optionLab, QRectF(NSView_SaveImg::lt_right(optionTip), 260, 100, 15));
    translateBtn = TolTipButton::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->translateAction(); });
    translateBtn->setParent(c);
    translateBtn->setImagePosition(LTPushButton::ImageOnly);
    translateBtn->setCheckable(true);
    // Hovering is enough to ask for a translation; a click calls the same translateAction, which
    // does not ask twice for a text still on its way.
    translateBtn->enterBlock = [self](bool entered, const QMouseEvent&) {
        if (self) self->translateHover(entered);
    };
    translateBtn->setFrame(QRectF(NSView_SaveImg::lt_right(optionLab) + 3, 261, 15, 15));
    followBtn = TolTipButton::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->followAction(); });
    followBtn->setParent(c);
    followBtn->setFont(NSFont_LT::lt_autoMediumFontSize(20));
    followBtn->setImagePosition(LTPushButton::NoImage);
    // The tooltip is worked out again whenever the mouse enters, so it follows the order's state
    // at that moment rather than at the last fill.
    followBtn->enterBlock = [self](bool entered, const QMouseEvent&) {
        if (self && entered) self->followInAction();
    };
    followBtn->setFrame(QRectF(cvx, 304, cvw, 42));
    myHoldBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), kTextAlignCenter);
    myHoldBtn->setParent(c);
    myHoldBtn->setAction([self](QWidget*) { if (self) self->holdAction(); });
    NSView_SaveImg::setFrame(myHoldBtn, QRectF(cvx, 358, cvw, 15));
    // Stays hidden until configHoldBtn finds at least one hold for the order.
    myHoldBtn->hide();
}

// ---------------------------------------------------------------- filling

void CopyItemWindow::setMo(const std::shared_ptr<CopyMo>& mo)
{
    m_mo = mo;
    if (!mo) return;
    const auto& t = theme();
    // The stock picture goes in first, so something is shown while the avatar loads, and a load
    // that ends in a null image does not replace it.
    headIcon->setImage(Resources::image(QStringLiteral("cy_head"), devicePixelRatioF()));
    if (!mo->avatarPic.trimmed().isEmpty() && LTImageCache::isLoadableAddress(mo->avatarPic)) {
        // The ticket ties the answer to this request, since the window may have been given another
        // record by the time the picture arrives.
        const auto ticket = m_avatarGuard.next(this);
        LTImageCache::shared().load(mo->avatarPic, this, ticket.wrap([this](const QImage& image) {
            if (!image.isNull()) headIcon->setImage(image);
        }));
    }
    nickLab->setText(mo->nickName_fmt());
    const QString caption = lsk("LSK_9_19");
    LTAttributedString week(QStringLiteral("%1 %2").arg(caption, mo->weekProfit_Fmt()));
    // Only the caption part is recoloured; the rate behind it keeps the label's own colour.
    NSMutableAttributedString_LT::lt_subText(week, caption, t.Medium_Title());
    weekRateLab->setAttributedStringValue(week);
    openTimeLab->setText(mo->createTime_fmt1());
    codeLab->setTitle(mo->code);
    NSView_SaveImg::setLt_w(codeLab, textW(mo->code, codeLab->font()) + 5);
    configDirection();
    const QString pl = mo->shownProfitAndRate();
    plLab->setText(pl);
    // The sign is read from the finished text: a minus anywhere in it gives red, and a text
    // without one, zero included, gives green.
    plLab->setTextColor(pl.contains(u'-') ? t.Red_Title() : t.Green_Title());
    openPriceTip->setText(lsk("LSK_3_44"));
    currenPriceTip->setText(lsk("LSK_3_114"));
    openTimesTip->setText(lsk("LSK_3_45"));
    usedMarginTip->setText(lsk("LSK_3_43"));
    // The two trade modes share this cell. The new mode shows the leverage, so a lever of 100
    // reads "1 : 100"; the old mode shows the weight with its unit.
    const bool newMode = LTPublicData::sharedData().isNewTradeMode;
    volumeLeverTip->setText(lsk(newMode ? "LSK_3_184" : "LSK_3_42"));
    copiersTip->setText(lsk("LSK_9_40"));
    openPriceLab->setText(mo->price);
    currenPriceLab->setText(mo->currentPrice);
    openTimesLab->setText(mo->createTime_fmt());
    usedMarginLab->setText(QStringLiteral("$%1").arg(mo->margin));
    volumeLeverLab->setText(newMode ? QStringLiteral("1 : %1").arg(mo->lever) : QStringLiteral("%1 %2").arg(mo->weight, mo->unit));
    copiersLab->setText(mo->aCopyCount.isEmpty() ? QStringLiteral("0") : mo->aCopyCount);
    optionTip->setTitle(lsk("LSK_9_23"));
    NSView_SaveImg::setLt_w(optionTip, textW(optionTip->title(), optionTip->font()) + 12);
    configTrans();
    configFollowBtn();
    configHoldBtn();
}

// Sets the direction and lot labels and lines them up behind the code label. It needs that label's
// final width, and it also copes with a missing record, which counts as a buy with an empty lot
// number.
void CopyItemWindow::configDirection()
{
    const auto& t = theme();
    const bool sell = m_mo && m_mo->isSell();
    const QColor color = sell ? t.Red_Title() : t.Green_Title();
    const QString text = lsk(sell ? "LSK_3_5" : "LSK_3_4");
    const QImage arrow = NSImage_LT::lt_changeColor(Resources::image(sell ? QStringLiteral("MA_Sell") : QStringLiteral("MA_Buy"), devicePixelRatioF()), color);
    directionLab->setTextColor(color);
    directionLab->setAttributedStringValue(NSString_LTABStr::lt_addImgEnd(text, arrow, -1));
    // The text's share is capped at 150 and 27 is added for the arrow and the gap. A text 30 wide
    // gives a label of 57, and a very long one stops at 177.
    const double w = std::min(150.0, textW(text, directionLab->font())) + 27;
    NSView_SaveImg::setFrame(directionLab, QRectF(NSView_SaveImg::lt_right(codeLab) + 8, 84, w, 21));
    NSView_SaveImg::setLt_x(lotLab, NSView_SaveImg::lt_right(directionLab));
    lotLab->setText(WQLanguage::localizedCount(QStringLiteral("LSK_3_185"), m_mo ? m_mo->orderNumber : QString()));
    lotLab->setTextColor(t.Dark_Title());
}

void CopyItemWindow::configTrans()
{
    const auto& t = theme();
    const bool has = m_mo && !m_mo->reason.isEmpty();
    const QString text = has ? m_mo->reason : lsk("LSK_9_26");
    optionLab->setTitle(text);
    NSButton_LTInit::lt_setTitleColor(optionLab, has ? t.Dark_Title() : t.Light_Title());
    translateBtn->setVisible(has);
    // The reason may take what the caption, the translate button and a gap of 3 leave of the row.
    // A shorter text takes its own width plus 12, so the button stays close behind it. The later
    // bound at 0 keeps a very wide caption from producing a negative width.
    const double w = std::min(cvw - optionTip->width() - translateBtn->width() - 3, textW(text, optionLab->font()) + 12);
    NSView_SaveImg::setFrame(optionLab, QRectF(NSView_SaveImg::lt_right(optionTip), NSView_SaveImg::lt_y(optionTip), std::max(0.0, w), optionTip->height()));
    NSView_SaveImg::setLt_x(translateBtn, NSView_SaveImg::lt_right(optionLab));
}

// Three states come out of this. An order that can be copied and has not been is enabled in full
// blue; one already copied is disabled under its own title; one that cannot be copied is disabled
// under the normal title. Both disabled states use the blue at 0.3 opacity.
void CopyItemWindow::configFollowBtn()
{
    const auto& t = theme();
    const bool can = m_mo && m_mo->canCopy();
    const bool copied = can && m_mo->isCopy == 1;
    followBtn->setTitle(lsk(copied ? "LSK_9_15" : "LSK_9_24"));
    NSButton_LTInit::lt_setTitleColor(followBtn, t.White_Title());
    const bool enabled = can && !copied;
    followBtn->setEnabled(enabled);
    followBtn->showTolBg = enabled;
    const QColor bg = enabled ? t.aBlue_BG() : t.aBlue_BG_A(0.3);
    NSView_SaveImg::lt_layerRadius(followBtn, 3, bg);
    followBtn->setTolBgColor(bg);
    followBtn->setTolTip(QString());
    followInAction();
}

// Explains by tooltip why the order cannot be copied, and clears the tooltip when it can. A closed
// market gets a text with the reopening time taken from the product's code record, or a blank in
// its place when no record is found.
void CopyItemWindow::followInAction()
{
    if (!m_mo || m_mo->canCopy()) return followBtn->setTolTip(QString());
    QString tip = lsk("LSK_9_35");
    if (m_mo->isClosed()) {
        const auto record = LTPublicData::sharedData().codeMoWitCode(m_mo->code);
        tip = WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record ? record->closeOpenTimeStr() : QStringLiteral(" ")});
    }
    followBtn->setTolTip(tip);
}

// Runs on each timer tick as well as on each fill. With no record the count is 0, which hides the
// button.
void CopyItemWindow::configHoldBtn()
{
    const int n = m_mo ? holdCount(m_mo->orderId) : 0;
    myHoldBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_9_22"), {QString::number(n)}));
    myHoldBtn->setVisible(n > 0);
}

// ---------------------------------------------------------------- translation

QString CopyItemWindow::reasonKey() const { return m_mo ? withoutBreaks(m_mo->reason) : QString(); }

// Keeps the flag, the checked state and the icon in step. transResult reads the flag to decide
// whether an arriving translation should still be shown.
void CopyItemWindow::setIsTranslate(bool on)
{
    m_isTranslate = on;
    translateBtn->setChecked(on);
    const QString name = on ? QStringLiteral("cy_translate1") : QStringLiteral("cy_translate");
    translateBtn->setImage(Resources::image(name, devicePixelRatioF()));
}

void CopyItemWindow::translateHover(bool entered)
{
    // Set before translateAction, so the flag is already on when the answer comes in. Leaving the
    // button clears it, and a translation that arrives later is then not put on screen.
    setIsTranslate(entered);
    if (!entered) return;
    translateAction();
    TrackManager::track(QStringLiteral("11_7_3"));
}

void CopyItemWindow::translateAction()
{
    if (!m_mo || m_mo->reason.isEmpty()) return;
    auto& hub = LTPublicData::sharedData();
    const QString cached = hub.transValue(m_mo->reason);
    // The stored value can also be the LSK_9_34 text. That one is not taken as a translation, so
    // the request is made again.
    if (!cached.isEmpty() && cached != lsk("LSK_9_34")) {
        translateBtn->setTolTip(cached);
        return;
    }
    // One request per text: a hover while it is on its way asks nothing more.
    const QString key = reasonKey();
    // The key has its line breaks removed while the hub is given the untouched reason. The
    // finished notification is matched against the key, so both places must go on using reasonKey.
    if (m_transInFlight.contains(key)) return;
    m_transInFlight.insert(key);
    hub.transStr(m_mo->reason);
}

void CopyItemWindow::transResult(const QString& source)
{
    // Done before any test, even when the window now shows another order or the mouse has left.
    // Otherwise the text would count as still running and could not be requested again.
    m_transInFlight.remove(source);
    if (!m_isTranslate || !m_mo || m_mo->reason.isEmpty() || source != reasonKey()) return;
    const QString translation = LTPublicData::sharedData().transValue(m_mo->reason);
    if (translation.isEmpty()) return;
    translateBtn->setTolTip(translation);
    // The button's tooltip serves the next hover; this call changes the tip for the hover that is
    // going on now.
    NSView_SaveImg::updateMouseTip(translation);
}

// ---------------------------------------------------------------- actions and pop-ups

void CopyItemWindow::followAction()
{
    TrackManager::track(QStringLiteral("11_7_4"));
    if (!m_mo || !m_mo->canCopy()) return;
    // A shared pointer of its own keeps the record alive through both calls, even if m_mo changes
    // or this window goes away while it is being hidden.
    const auto mo = m_mo;
    WindowCenter::showCopyOrderWindow(mo);
    hideAction();
}

void CopyItemWindow::ensurePops()
{
    // The three pop-ups are always created together, so the first pointer stands for all of them.
    // Code that does not call this first has to test the pointers for null.
    if (m_feePop) return;
    m_feePop = new CopyFeeView(continerView);
    m_feePop->hide();
    m_holdListPop = new CopyHoldView(true, continerView);
    m_holdListPop->hide();
    m_stockPop = new CopySmaillStockView(continerView);
    m_stockPop->hide();
}

void CopyItemWindow::moreHover(bool entered)
{
    ensurePops();
    // The fee view lives only as long as the hover. It therefore does not use the click-catching
    // button, which would lie over the "more" button and end the hover.
    if (!entered) return m_feePop->hide();
    m_feePop->setMo(m_mo);
    const QRectF b = NSView_SaveImg::frame(moreBtn);
    // The point lies 192 left of the button's right edge and 10 below its bottom. With the button
    // at y 91 and 12 high, that is y 113.
    m_feePop->setMousePoint(QPointF(b.right() - kFeeW, b.bottom() + 10));
    m_feePop->show();
    m_feePop->raise();
}

// A toggle: the second click closes the list. The record is handed over at each opening, so the
// list follows the order now on display.
void CopyItemWindow::holdAction()
{
    ensurePops();
    if (m_holdListPop->isVisible()) {
        m_holdListPop->hide();
    } else {
        TrackManager::track(QStringLiteral("11_7_5"));
        m_holdListPop->setMo(m_mo);
        const QRectF b = NSView_SaveImg::frame(myHoldBtn);
        m_holdListPop->setMousePoint(QPointF(b.center().x(), b.top() + 8));
        m_holdListPop->show();
    }
    showHidePopBG();
}

// Toggles the stock view in the same way and keeps the code blue while it is open. The view gets
// the order and the code before it is placed and shown.
void CopyItemWindow::tapCodeAction()
{
    ensurePops();
    if (m_stockPop->isVisible()) {
        m_stockPop->hide();
        NSButton_LTInit::lt_setTitleColor(codeLab, theme().Dark_Title());
    } else {
        TrackManager::track(QStringLiteral("11_7_1"));
        const QRectF b = NSView_SaveImg::frame(codeLab);
        m_stockPop->setCmo(m_mo);
        m_stockPop->setCode(m_mo ? m_mo->code : QString());
        // The x value is a centre: half the view's width is added, so its left edge should begin
        // 15 left of the code label. The y value lies 10 above the label's bottom, 95 for a label
        // at 84 that is 21 high.
        m_stockPop->setMousePoint(QPointF(b.x() - 15 + CopySmaillStockView::kW / 2, b.bottom() - 10));
        m_stockPop->setTriangleOffsetX(35);
        m_stockPop->show();
        NSButton_LTInit::lt_setTitleColor(codeLab, theme().Blue_Title());
    }
    showHidePopBG();
}

void CopyItemWindow::showHidePopBG()
{
    // The fee view is left out on purpose of this test, since it closes by itself when the mouse
    // leaves. It is still raised below to stay above the button.
    const bool any = (m_holdListPop && m_holdListPop->isVisible()) || (m_stockPop && m_stockPop->isVisible());
    m_hidePopBG->setVisible(any);
    // Above every control, below the pop-ups.
    m_hidePopBG->raise();
    for (QWidget* pop : {static_cast<QWidget*>(m_holdListPop), static_cast<QWidget*>(m_stockPop), static_cast<QWidget*>(m_feePop)})
        if (pop) pop->raise();
}

// Works before the pop-ups have been created, too, because each pointer is tested. The code label
// returns to its normal colour here, since the stock view may have been the one that was open.
void CopyItemWindow::hideAllPop()
{
    NSView_SaveImg::hideMouseTip();
    for (QWidget* pop : {static_cast<QWidget*>(m_feePop), static_cast<QWidget*>(m_holdListPop), static_cast<QWidget*>(m_stockPop)})
        if (pop) pop->hide();
    m_hidePopBG->hide();
    NSButton_LTInit::lt_setTitleColor(codeLab, theme().Dark_Title());
}

// ---------------------------------------------------------------- life, language, theme

void CopyItemWindow::showAction()
{
    BaseWindow::showAction();
    showing = true;
    // Fills the window again through setMo, so a theme that changed since the last showing is
    // picked up.
    changeThemeColor();
    NSView_SaveImg::hideMouseTip();
    m_timer->stop();
    m_timer->start();
    configHoldBtn();
}

void CopyItemWindow::hideAction()
{
    // The timer stops before the base class hides the window, because hiding can also release it.
    m_timer->stop();
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

// The texts are set by setMo, so it runs again with the same record. The general translate tooltip
// follows, replacing one that may hold a translation into the previous language, and the record is
// then requested anew.
void CopyItemWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_5_111"));
    setMo(m_mo);
    translateBtn->setTolTip(lsk("LSK_9_33"));
    NSView_SaveImg::hideMouseTip();
    reqRecord();
}

void CopyItemWindow::reqRecord()
{
    if (!m_mo || m_mo->orderId.isEmpty()) return;
    const QString asked = m_mo->orderId;
    const auto ticket = m_recordGuard.next(this);
    RequestCenter::reqCopyListWithids(asked, ticket.wrap([this, asked](const LTResponse& r) {
        // Only for the order still shown: another order opened meanwhile keeps its own record.
        if (!r.success() || !m_mo || m_mo->orderId != asked) return;
        const auto list = CopyMo::objsWithList(r.resArr());
        // An empty answer leaves the window without a record: the labels keep their last content,
        // while the handlers that test m_mo no longer act and the next tick hides the hold button.
        setMo(list.isEmpty() ? nullptr : list.first());
    }));
}

void CopyItemWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = theme();
    const bool day = t.isDay();
    const qreal dpr = devicePixelRatioF();
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG3());
    for (WQLabel* l : {nickLab, weekRateLab, openTimeLab}) l->setTextColor(t.Dark_Title());
    NSView_SaveImg::setLt_bgColor(line, t.Line_BG());
    const QColor hover = day ? t.Line_BG() : QColor(Qt::transparent);
    moreBtn->setTolBgColor(hover);
    translateBtn->setTolBgColor(hover);
    // With a record present this lasts only until the setMo call at the end, where configFollowBtn
    // gives the button its blue again.
    followBtn->setTolBgColor(hover);
    NSButton_LTInit::lt_setTitleColor(codeLab, t.Dark_Title());
    lotLab->setTextColor(t.Dark_Title());
    moreBtn->setImage(Resources::image(day ? QStringLiteral("OV_Icon1") : QStringLiteral("B_OV_Icon1"), dpr));
    for (WQLabel* l : {openPriceLab, currenPriceLab, openTimesLab, usedMarginLab, volumeLeverLab, copiersLab}) l->setTextColor(t.Dark_Title());
    for (WQLabel* l : {openPriceTip, currenPriceTip, openTimesTip, usedMarginTip, volumeLeverTip, copiersTip}) l->setTextColor(t.Medium_Title());
    NSButton_LTInit::lt_setTitleColor(optionTip, t.Medium_Title());
    NSButton_LTInit::lt_setTitleColor(myHoldBtn, t.Blue_Title());
    setIsTranslate(m_isTranslate);
    if (m_feePop) m_feePop->changeThemeColor();
    if (m_holdListPop) m_holdListPop->changeThemeColor();
    // Comes last, because the profit, the direction, the reason and the follow button take their
    // colours from the record and would otherwise keep those of the old theme.
    setMo(m_mo);
}
