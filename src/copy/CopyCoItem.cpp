/*
 * Presents one order as a card of fixed size whose widgets are built once and refilled by setMo.
 * Colours, icons and texts are all applied during binding, so setMo is also what brings the card
 * up to date with the theme and language. Most labels share one click action that opens the
 * details window, as does a left press on the card itself. The product code, fee icon and holdings
 * button raise callbacks instead, and the follow button opens the copy window.
 */
#include "copy/CopyCoItem.h"
#include "foundation/Shorthands.h"

#include "copy/CopyItemWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSMutableAttributedString_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"
#include "ui/WQButton.h"
#include "ui/WQLabel.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The first column hugs the left edge, the second is centred, and later ones hug the right edge.
int aligmentWithIdx(int idx) { return idx == 0 ? kTextAlignLeft : idx == 1 ? kTextAlignCenter : kTextAlignRight; }

WQLabel* lab(QWidget* parent, const QRectF& frame, const QFont& font, int alignment)
{
    auto* l = new WQLabel(frame, parent);
    l->setFont(font);
    l->minH = frame.height();
    l->setTextAlignment(alignment);
    return l;
}

// A label keeps its frame whatever its text: setText sizes it to the text otherwise.
void setFixedText(WQLabel* l, const QString& text)
{
    // Has to be read before setText, which may already have changed it.
    const QRect frame = l->geometry();
    l->setText(text);
    l->setGeometry(frame);
}
} // namespace

CopyCoItem::CopyCoItem(QWidget* parent) : LTBaseView(QRectF(0, 0, vw, vh), parent)
{
    setObjectName(QStringLiteral("CopyCoItem"));
    // The three parts are built from top to bottom, because createBtm places the follow button
    // below the openPriceTip made in createMid.
    createTop();
    createMid();
    createBtm();
}

void CopyCoItem::createTop()
{
    headIcon = new LTBaseIV(this);
    headIcon->setGeometry(QRectF(cvx, 18, 30, 30).toRect());
    headIcon->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    headIcon->setImage(Resources::image(QStringLiteral("cy_head"), 2.0));
    nickLab = lab(this, QRectF(54, 16, cvw - 54, 15), NSFont_LT::lt_autoMediumFontSize(16), kTextAlignLeft);
    weekRateLab = lab(this, QRectF(54, 34, cvw - 54, 15), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    openTimeLab = lab(this, QRectF(vw - cvx - 150, 18, 150, 30), NSFont_LT::lt_autoFont(16), kTextAlignRight);
    line = new QWidget(this);
    line->setGeometry(QRectF(cvx, 66, cvw, 1).toRect());
    for (WQLabel* l : {nickLab, weekRateLab, openTimeLab}) addAction(l);
}

void CopyCoItem::createMid()
{
    codeLab = TolTipButton::lt_btnWithTarget(this, [this](QWidget*) { tapCodeAction(); });
    codeLab->setParent(this);
    codeLab->setFont(NSFont_LT::lt_autoBoldFontSize(24));
    codeLab->setAlignment(kTextAlignLeft);
    codeLab->pointingHandCursor = true;
    codeLab->setTolBgColor(Qt::transparent);
    codeLab->setFrame(QRectF(cvx, 84, 225, 21));
    // Colours the code as a link while the pointer is on it. The theme is read at each call, so a
    // theme change needs no new callback.
    codeLab->enterBlock = [this](bool entered, const QMouseEvent&) {
        NSButton_LTInit::lt_setTitleColor(codeLab, entered ? theme().Blue_Title() : theme().Dark_Title());
    };
    directionLab = lab(this, QRectF(NSView_SaveImg::lt_right(codeLab) + 12, 84, 150, 21), NSFont_LT::lt_autoFont(18), kTextAlignLeft);
    lotLab = lab(this, QRectF(NSView_SaveImg::lt_right(directionLab), 84, 150, 21), NSFont_LT::lt_autoFont(18), kTextAlignLeft);
    moreBtn = new WQButton(QRectF(vw - cvx - 12, 91, 12, 12), this);
    moreBtn->setImagePosition(LTPushButton::ImageOnly);
    moreBtn->setBordered(false);
    moreBtn->setHasArea(true);
    moreBtn->mouseInAction = [this] {
        if (!feeMoreAction) return;
        // This callback receives no event, so the cursor's screen position is mapped into the
        // window. With the cursor at (300, 400) there, the point passed on is (300, 332).
        const QPointF p = window()->mapFromGlobal(QCursor::pos().toPointF());
        feeMoreAction(m_mo, QPointF(p.x(), p.y() - 68));
    };
    moreBtn->mouseOutAction = [this] {
        if (feeMoreOutAction) feeMoreOutAction();
    };
    // Ends 6 points before the fee icon. The text is right-aligned, so a longer figure grows to
    // the left.
    plLab = lab(this, QRectF(NSView_SaveImg::lt_x(moreBtn) - 6 - 225, 84, 225, 21), NSFont_LT::lt_autoFont(18), kTextAlignRight);
    addAction(directionLab);
    addAction(plLab);
    openPriceLab = createSubLab(0);
    currenPriceLab = createSubLab(1);
    copiersLab = createSubLab(2);
    openPriceTip = createTipLab(0);
    currenPriceTip = createTipLab(1);
    copiersTip = createTipLab(2);
}

void CopyCoItem::createBtm()
{
    followBtn = TolTipButton::lt_btnWithTarget(this, [this](QWidget*) { followAction(); }, theme().aBlue_BG());
    followBtn->setParent(this);
    followBtn->setFont(NSFont_LT::lt_autoMediumFontSize(20));
    followBtn->setFrame(QRectF((vw - 276) / 2, NSView_SaveImg::lt_bottom(openPriceTip) + 23, 276, 42));
    NSView_SaveImg::lt_layerRadius(followBtn, 3);
    // The tip is worked out when the pointer enters, not at binding, so it reflects whether the
    // order can be copied at that moment.
    followBtn->enterBlock = [this](bool entered, const QMouseEvent&) {
        if (entered) followBtn->setTolTip(followTip());
    };
    myHoldBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { holdAction(); });
    myHoldBtn->setParent(this);
    myHoldBtn->setFont(NSFont_LT::lt_autoFont(16));
    myHoldBtn->setGeometry(QRectF(cvx, NSView_SaveImg::lt_bottom(followBtn) + 12, cvw, 15).toRect());
    myHoldBtn->hide();
}

WQLabel* CopyCoItem::createSubLab(int idx)
{
    // Each column starts one label width plus one gap after the previous one, and createTipLab
    // uses the same step so that captions line up with their figures.
    auto* l = lab(this, QRectF(cvx + idx * (lLabW + lLabMar), 125, lLabW, lLabH), NSFont_LT::lt_autoMediumFontSize(20), aligmentWithIdx(idx));
    addAction(l);
    return l;
}

WQLabel* CopyCoItem::createTipLab(int idx)
{
    auto* l = lab(this, QRectF(cvx + idx * (lLabW + lLabMar), 125 + lLabH + 12, lLabW, lLabH), NSFont_LT::lt_autoFont(16), aligmentWithIdx(idx));
    addAction(l);
    return l;
}

// Lets a click on a label do the same as a click on the bare card.
void CopyCoItem::addAction(WQLabel* label)
{
    label->setTarget(this);
    label->setAction([this](QWidget*) { showDetails(); });
}

void CopyCoItem::setMo(const std::shared_ptr<CopyMo>& mo)
{
    if (!mo) return;
    // Stored first, because the config methods called further down read the order from m_mo. A
    // null order leaves the card as it was.
    m_mo = mo;
    auto& t = theme();
    const bool day = t.isDay();
    update();
    NSView_SaveImg::setLt_bgColor(line, t.Line_BG());
    for (WQLabel* l : {nickLab, weekRateLab, openTimeLab}) l->setTextColor(t.Dark_Title());

    // Put in before loading, so a reused card does not keep the former trader's picture when the
    // new address is unusable or slow.
    headIcon->setImage(Resources::image(QStringLiteral("cy_head"), 2.0));
    if (NSString_LTABStr::lt_notemptyString(mo->avatarPic) && LTImageCache::isLoadableAddress(mo->avatarPic)) {
        const QString address = mo->avatarPic;
        LTImageCache::shared().load(address, headIcon, [this, address](const QImage& image) {
            // The card may have been bound to another order in the meantime, so the image is used
            // only if its address is still the current one.
            if (m_mo && m_mo->avatarPic == address && !image.isNull()) headIcon->setImage(image);
        });
    }
    setFixedText(nickLab, mo->nickName_fmt());
    const QString caption = lsk("LSK_9_19");
    LTAttributedString week(QStringLiteral("%1 %2").arg(caption, mo->weekProfit_Fmt()));
    // Only the caption part takes the paler colour. The rate after it is not touched here.
    NSMutableAttributedString_LT::lt_subText(week, caption, t.Medium_Title());
    weekRateLab->setAttributedStringValue(week);
    setFixedText(openTimeLab, mo->createTime_fmt1());

    NSButton_LTInit::lt_setTitleColor(codeLab, t.Dark_Title());
    for (WQLabel* l : {openPriceLab, currenPriceLab, copiersLab}) l->setTextColor(t.Dark_Title());
    for (WQLabel* l : {openPriceTip, currenPriceTip, copiersTip}) l->setTextColor(t.Medium_Title());
    moreBtn->setImage(Resources::image(day ? QStringLiteral("OV_Icon1") : QStringLiteral("B_OV_Icon1"), 2.0));

    codeLab->setTitle(mo->code);
    const QRectF codeFrame = NSView_SaveImg::frame(codeLab);
    // Fitted to the code plus 5 points, so the direction text can follow closely. This must happen
    // before configDirection, which starts from the right edge of codeLab.
    codeLab->setFrame(QRectF(codeFrame.x(), codeFrame.y(), NSString_LTABStr::lt_boundingW(mo->code, codeFrame.height(), codeLab->font()) + 5,
                             codeFrame.height()));
    configDirection();

    const QString pl = mo->shownProfitAndRate();
    setFixedText(plLab, pl);
    // A minus sign anywhere in the shown text, in the amount or the rate, turns it red.
    plLab->setTextColor(pl.contains(u'-') ? t.Red_Title() : t.Green_Title());

    setFixedText(openPriceTip, lsk("LSK_3_44"));
    setFixedText(currenPriceTip, lsk("LSK_3_114"));
    setFixedText(copiersTip, lsk("LSK_9_40"));
    setFixedText(openPriceLab, mo->price);
    setFixedText(currenPriceLab, mo->currentPrice);
    setFixedText(copiersLab, mo->aCopyCount.isEmpty() ? QStringLiteral("0") : mo->aCopyCount);
    NSButton_LTInit::lt_setTitleColor(myHoldBtn, t.Blue_Title());
    configFollowBtn();
    configHoldBtn();
    CopyItemWindow::updateWindow(mo);
}

void CopyCoItem::configDirection()
{
    if (!m_mo) return;
    const bool sell = m_mo->isSell();
    const QColor colour = sell ? theme().Red_Title() : theme().Green_Title();
    const QString text = lsk(sell ? "LSK_3_5" : "LSK_3_4");
    // Capped at 150. A text 60 wide gives a label of 60 + 27 = 87, with the arrow from 62 to 74
    // inside it.
    const double textW = std::min(150.0, NSString_LTABStr::lt_boundingW(text, 21, directionLab->font()));
    LTAttributedString abs(text);
    NSMutableAttributedString_LT::lt_subText(abs, text, colour);
    directionLab->setTextColor(colour);
    directionLab->setAttributedStringValue(abs);
    directionLab->setGeometry(QRectF(NSView_SaveImg::lt_right(codeLab) + 8, 84, textW + 27, 21).toRect());
    // The arrow after the text, tinted like it.
    auto* arrow = directionLab->findChild<LTBaseIV*>(QStringLiteral("arrow"));
    // The arrow is found again by its object name, so repeated bindings reuse one child instead of
    // adding more. Being a child of the label, it moves with it.
    if (!arrow) {
        arrow = new LTBaseIV(directionLab);
        arrow->setObjectName(QStringLiteral("arrow"));
        // Lets clicks on the arrow reach the label, which opens the details.
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Tinted anew at each binding, since both the side of the order and the theme's colours can
    // change.
    const QImage img = NSImage_LT::lt_changeColor(Resources::image(sell ? QStringLiteral("MA_Sell") : QStringLiteral("MA_Buy"), 2.0), colour);
    arrow->setImage(img);
    const double side = 12;
    arrow->setGeometry(QRectF(textW + 2, (21 - side) / 2 + 1, side, side).toRect());
    // Placed after directionLab has its new width, so the lot text starts right behind it.
    lotLab->setGeometry(QRectF(NSView_SaveImg::lt_right(directionLab), 84, 150, 21).toRect());
    setFixedText(lotLab, WQLanguage::localizedCount(QStringLiteral("LSK_3_185"), m_mo->orderNumber));
    lotLab->setTextColor(theme().Dark_Title());
}

void CopyCoItem::configFollowBtn()
{
    if (!m_mo) return;
    // Gives three states: copyable and not yet copied is enabled, already copied is disabled with
    // its own title, and not copyable is disabled with the normal title. Both disabled states use
    // the faded background.
    const bool can = m_mo->canCopy();
    const bool copied = can && m_mo->isCopy == 1;
    const bool enabled = can && !copied;
    followBtn->setTitle(lsk(copied ? "LSK_9_15" : "LSK_9_24"));
    followBtn->setEnabled(enabled);
    const QColor bg = enabled ? theme().aBlue_BG() : theme().aBlue_BG_A(0.3);
    NSView_SaveImg::setLt_bgColor(followBtn, bg);
    followBtn->setTolBgColor(bg);
    followBtn->showTolBg = enabled;
    // Drops the tip of the previous order. The next time the pointer enters, followTip supplies a
    // new one.
    followBtn->setTolTip(QString());
    NSButton_LTInit::lt_setTitleColor(followBtn, theme().White_Title());
}

QString CopyCoItem::followTip() const
{
    // An order that is already copied but still copyable also ends here, so its disabled button
    // shows no tip.
    if (!m_mo || m_mo->canCopy()) return QString();
    if (m_mo->isClosed()) {
        const auto product = LTPublicData::sharedData().codeMoWitCode(m_mo->code);
        const QString when = product ? product->closeOpenTimeStr() : QString();
        // A missing product and an empty time both become a single space, so the placeholder in
        // the sentence is always filled.
        return WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {when.isEmpty() ? QStringLiteral(" ") : when});
    }
    return lsk("LSK_9_35");
}

void CopyCoItem::configHoldBtn()
{
    if (!m_mo) return;
    qsizetype count = 0;
    // A copyId of 0 is never counted. Otherwise the number's decimal form must equal the order's
    // id.
    for (const auto& hold : LTPublicData::sharedData().holds)
        if (hold && hold->copyId != 0 && QString::number(hold->copyId) == m_mo->orderId) ++count;
    myHoldBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_9_22"), {QString::number(count)}));
    myHoldBtn->setVisible(count > 0);
}

void CopyCoItem::showDetails()
{
    if (m_mo) CopyItemWindow::showWindow(m_mo);
}

QPointF CopyCoItem::pointUnder(QWidget* view) const
{
    // Takes the horizontal middle of the view, 10 points above its bottom edge. For codeLab, at 84
    // and 21 high, y is 95. The view must be a direct child of the card, since its x and y are
    // used as card coordinates.
    const QPointF local(view->x() + view->width() / 2.0, view->y() + view->height() - 10);
    return mapTo(window(), local.toPoint()).toPointF();
}

void CopyCoItem::tapCodeAction()
{
    // Nothing is raised before an order is bound or when no callback is set.
    if (codeTapAction && m_mo) codeTapAction(m_mo, pointUnder(codeLab));
}

void CopyCoItem::holdAction()
{
    if (holdNumAction && m_mo) holdNumAction(m_mo, pointUnder(myHoldBtn));
}

void CopyCoItem::followAction()
{
    // Sent before the check, so a click is counted even if no copy window opens.
    TrackManager::track(QStringLiteral("11_7_4"));
    // The market may have closed since the card was bound.
    if (m_mo && m_mo->canCopy()) WindowCenter::showCopyOrderWindow(m_mo);
}

void CopyCoItem::mousePressEvent(QMouseEvent* event)
{
    // Other buttons do not open the details, but every press is still handed to the base class.
    if (event->button() == Qt::LeftButton) showDetails();
    LTBaseView::mousePressEvent(event);
}

void CopyCoItem::enterEvent(QEnterEvent* event)
{
    showLayer(true);
    LTBaseView::enterEvent(event);
}

void CopyCoItem::leaveEvent(QEvent* event)
{
    showLayer(false);
    LTBaseView::leaveEvent(event);
}

void CopyCoItem::showLayer(bool show)
{
    m_shadow = show;
    if (!show) {
        setGraphicsEffect(nullptr);
        return;
    }
    // Qt deletes the effect a widget already has when another, or null, is set. That is why a new
    // one is made each time and no pointer to it is kept.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(8);
    shadow->setColor(theme().isDay() ? QColor::fromRgbF(12 / 255.0, 20 / 255.0, 44 / 255.0, 0.25) : QColor::fromRgbF(0, 0, 0, 0.8));
    setGraphicsEffect(shadow);
}

void CopyCoItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The border is 1 wide and centred on the path, so half a point of inset keeps it inside the
    // widget. At a width of 300 the path runs from 0.5 to 299.5 and the line covers 0 to 300.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    // Filled before the border is drawn, otherwise the fill would cover the inner half of the
    // line.
    p.fillPath(path, theme().White_MainBG());
    p.setPen(QPen(theme().Line_BG(), 1));
    p.drawPath(path);
}
