/*
 * Builds the window shown after a copy order and lays it out as one column: icon, title,
 * explanation, line, then a voucher box, a credit box or a positions button, depending on the
 * record. showWindow reuses the registered window or makes one, and hands it the record before it
 * is shown. setMo runs two passes: createQuanView reads what was granted and makes the widgets it
 * needs, then configMO fills in the texts, moves each block under the one before it and sets the
 * final height. A language change repeats the second pass through configText, since translated
 * texts differ in height. The optional widgets are made at first need and then kept, so code that
 * touches them checks for null or for the matching flag.
 */
#include "copy/OrderCopySuccessWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "order/panel/OrderSuccessMO.h"
#include "order/panel/OrderSuccessParts.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QApplication>

namespace {
using OrderSuccessParts::textButton;

// Rounds to whole pixels, because QWidget geometry is integral while the layout is computed in
// doubles.
void setRect(QWidget* w, double x, double y, double width, double height)
{
    w->setGeometry(QRectF(x, y, width, height).toRect());
}
} // namespace

OrderCopySuccessWindow::OrderCopySuccessWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setObjectName(QStringLiteral("OrderCopySuccessWindow"));
    // Only the registry holds it: a closed one goes, and the next copy builds a new one.
    releasedWhenClosed = true;
    // The widths nest: a container 330 wide gives a column of 270 and box contents of 210,
    // matching the left insets of 30 in m_cvx and m_subx. They must be set before createTopView,
    // which uses them.
    m_vw = continerView->width();
    m_cvw = m_vw - 60;
    m_subw = m_cvw - 60;
    changeTitleBarH32();
    createTopView();
    // At this point there is no record, so configMO returns at once and just the fixed texts are
    // set.
    configText();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    // Needs the widgets of createTopView, as it uses the icon, labels and line without a null
    // check.
    changeThemeColor();
}

OrderCopySuccessWindow* OrderCopySuccessWindow::getTipWindow()
{
    // qobject_cast gives null both for no window and for one of another type, so callers need a
    // single check.
    return qobject_cast<OrderCopySuccessWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("OrderCopySuccessWindow")));
}

OrderCopySuccessWindow* OrderCopySuccessWindow::showWindow(const std::shared_ptr<OrderSuccessMO>& mo)
{
    OrderCopySuccessWindow* w = getTipWindow();
    if (!w) w = new OrderCopySuccessWindow(QRectF(0, 0, 330, 300));
    // The record goes in before showAction, so the window already has its final height when it
    // appears.
    w->setMo(mo);
    w->showing = true;
    w->showAction();
    // Takes the keyboard focus from whichever widget of the application has it; focusWidget() is
    // null when none does.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    return w;
}

void OrderCopySuccessWindow::shutWindow()
{
    if (OrderCopySuccessWindow* w = getTipWindow()) w->hideAction();
}

void OrderCopySuccessWindow::createTopView()
{
    QWidget* c = continerView;
    m_successIV = new LTPushButton(c);
    m_successIV->setBordered(false);
    m_successIV->setImagePosition(LTPushButton::ImageOnly);
    setRect(m_successIV, (m_vw - 18) / 2, 24, 18, 18);
    m_titLab = textButton(c, NSFont_LT::lt_autoMediumFontSize(18));
    setRect(m_titLab, m_cvx, 24 + 18 + 12, m_cvw, 23);
    m_jlLab = new WQLabel(QRectF(m_cvx, 54 + 23 + 6, m_cvw, 23), c);
    m_jlLab->setFont(NSFont_LT::lt_autoFont(16));
    m_jlLab->setTextAlignment(kTextAlignCenter);
    m_lineView = new QWidget(c);
    m_lineView->setObjectName(QStringLiteral("lineView"));
    // A first position: configText measures the explanation and moves the line below it.
    setRect(m_lineView, m_cvx, NSView_SaveImg::lt_bottom(m_jlLab) + 12, m_cvw, 1);
}

void OrderCopySuccessWindow::setMo(const std::shared_ptr<OrderSuccessMO>& mo)
{
    m_mo = mo;
    createQuanView();
    configMO();
}

// Decides from the record which blocks exist and makes the missing ones. Positions given here are
// provisional, because a kept widget is not moved in this pass; configMO does that afterwards.
void OrderCopySuccessWindow::createQuanView()
{
    // The conditional yields a pointer of its own, null without a record, and the const reference
    // keeps it alive until the method ends.
    const auto& t = m_mo ? m_mo->treasure : nullptr;
    // A reward counts as a voucher only with a non-empty voucherNum; a reward without one leaves
    // the positions button in place.
    m_hasTresure = t && NSString_LTABStr::lt_notemptyString(t->voucherNum);
    m_hasCredit = m_mo && NSString_LTABStr::lt_notemptyString(m_mo->credit);
    QWidget* c = continerView;
    double y = NSView_SaveImg::lt_bottom(m_lineView) + 12;
    if (m_hasTresure) {
        // Children are placed in the box's own coordinates. The button spans 44 to 74 and the
        // description starts at 80; with its first height of 12 it ends at 92, and 19 below that
        // gives the box height of 111. configMO keeps the same 19 when the description grows.
        if (!m_quanBg) {
            m_quanBg = new LTBaseIV(c);
            m_quanBg->setObjectName(QStringLiteral("quanBg"));
            m_quanBg->setImageScaling(LTBaseIV::ScaleAxesIndependently);
            setRect(m_quanBg, m_cvx, y, m_cvw, 111);
            m_quanLab = textButton(m_quanBg, NSFont_LT::lt_autoBoldFontSize(20));
            setRect(m_quanLab, m_subx, 18, m_subw, 17);
            m_changeBtn = textButton(m_quanBg, NSFont_LT::lt_autoFont(14));
            m_changeBtn->setObjectName(QStringLiteral("changeBtn"));
            setRect(m_changeBtn, 51, 18 + 17 + 9, m_cvw - 102, 30);
            m_changeBtn->setAction([this](QWidget*) { changeActon(); });
            m_quanSubLab = new WQLabel(QRectF(m_subx, 44 + 30 + 6, m_subw, 12), m_quanBg);
            m_quanSubLab->setFont(NSFont_LT::lt_autoFont(14));
            m_quanSubLab->setTextAlignment(kTextAlignCenter);
        }
        m_quanBg->show();
        y = NSView_SaveImg::lt_bottom(m_quanBg) + 12;
    }
    if (m_hasCredit) {
        if (!m_awardBg) {
            m_awardBg = new LTBaseIV(c);
            m_awardBg->setObjectName(QStringLiteral("awardBg"));
            m_awardBg->setImageScaling(LTBaseIV::ScaleAxesIndependently);
            setRect(m_awardBg, m_cvx, y, m_cvw, 83);
            m_awardLab = textButton(m_awardBg, NSFont_LT::lt_autoBoldFontSize(24));
            setRect(m_awardLab, m_subx, 19, m_subw, 20);
            m_awardSubLab = textButton(m_awardBg, NSFont_LT::lt_autoFont(14));
            setRect(m_awardSubLab, m_subx, 19 + 20 + 12, m_subw, 12);
        }
        y = NSView_SaveImg::lt_bottom(m_awardBg) + 18;
    }
    // Hides a box kept from an earlier record without credit now; the voucher box gets the same
    // treatment in configMO.
    if (m_awardBg) m_awardBg->setVisible(m_hasCredit);
    // The voucher box brings its own button, so the positions button is shown just when there is
    // no voucher.
    if (m_hasTresure) {
        if (m_holdBtn) m_holdBtn->hide();
    } else {
        if (!m_holdBtn) {
            m_holdBtn = textButton(c, NSFont_LT::lt_autoFont(16));
            m_holdBtn->setObjectName(QStringLiteral("holdBtn"));
            setRect(m_holdBtn, m_cvx, y, m_cvw, 30);
            m_holdBtn->setTitle(lsk("LSK_8_19"));
            m_holdBtn->setAction([this](QWidget*) { pushHold(); });
            NSView_SaveImg::lt_layerRadius(m_holdBtn, 15, theme().Blue_Title());
            m_holdBtn->setContentTintColor(theme().White_Title());
        }
        m_holdBtn->show();
    }
    changeWindowH(y + 30 + 24);
    // Boxes made above have no image or tint yet; this paints them.
    changeThemeColor();
}

// The order matters: the voucher box gets its height first, the credit box is placed under it, the
// button under that, and the window height comes from the lowest block.
void OrderCopySuccessWindow::configMO()
{
    if (!m_mo) return;
    const auto& t = m_mo->treasure;
    if (m_hasTresure) {
        m_quanLab->setAttributedTitle(OrderSuccessParts::voucherTitle(t.get()));
        m_changeBtn->setTitle(lsk("LSK_3_174"));
    }
    // Runs for a kept box even when the new record has no voucher, so that it gets hidden and its
    // old description cleared.
    if (m_quanBg) {
        m_quanBg->setVisible(m_hasTresure);
        const QString describe = t && NSString_LTABStr::lt_notemptyString(t->prizeDescribe) ? t->prizeDescribe : QString();
        m_quanSubLab->setText(describe);
        // The description wraps at the label's width, so its measured height sets the label, and
        // then the box around it.
        NSView_SaveImg::setLt_h(m_quanSubLab, NSString_LTABStr::lt_boundingH(describe, m_quanSubLab->width(), m_quanSubLab->font()));
        NSView_SaveImg::setLt_h(m_quanBg, NSView_SaveImg::lt_bottom(m_quanSubLab) + 19);
    }
    if (m_hasCredit) {
        m_awardLab->setAttributedTitle(OrderSuccessParts::creditTitle(m_mo->credit));
        m_awardSubLab->setTitle(lsk("LSK_3_181"));
        // A hidden voucher box keeps its geometry, so the flag, not the pointer, decides whether
        // to measure from it or from the line.
        const double top = m_hasTresure ? NSView_SaveImg::lt_bottom(m_quanBg) : NSView_SaveImg::lt_bottom(m_lineView);
        NSView_SaveImg::setLt_y(m_awardBg, top + 12);
    }
    if (m_holdBtn && !m_hasTresure) {
        const double top = m_hasCredit ? NSView_SaveImg::lt_bottom(m_awardBg) + 18 : NSView_SaveImg::lt_bottom(m_lineView) + 12;
        NSView_SaveImg::setLt_y(m_holdBtn, top);
    }
    double last = 0;
    // Takes the bottom of the lowest visible block. With no grant and the line ending at 150, the
    // button spans 162 to 192 and changeWindowH gets 192 + 54 = 246.
    if (!m_hasTresure && m_holdBtn) last = NSView_SaveImg::lt_bottom(m_holdBtn);
    else if (m_hasCredit) last = NSView_SaveImg::lt_bottom(m_awardBg);
    else if (m_quanBg) last = NSView_SaveImg::lt_bottom(m_quanBg);
    changeWindowH(last + 30 + 24);
}

void OrderCopySuccessWindow::configText()
{
    setWinTitle(lsk("LSK_9_32"));
    m_titLab->setTitle(lsk("LSK_9_32"));
    m_jlLab->setText(lsk("LSK_3_182"));
    // The explanation may take several lines in some languages. Its new height pushes the line
    // down, and the line moves the voucher box; configMO at the end carries the shift on to the
    // blocks below.
    NSView_SaveImg::setLt_h(m_jlLab, NSString_LTABStr::lt_boundingH(m_jlLab->text(), m_jlLab->width(), m_jlLab->font()) + 6);
    NSView_SaveImg::setLt_y(m_lineView, NSView_SaveImg::lt_bottom(m_jlLab) + 12);
    if (m_quanBg) NSView_SaveImg::setLt_y(m_quanBg, NSView_SaveImg::lt_bottom(m_lineView) + 12);
    if (m_holdBtn) m_holdBtn->setTitle(lsk("LSK_8_19"));
    configMO();
}

void OrderCopySuccessWindow::changeLanguage() { configText(); }

void OrderCopySuccessWindow::changeActon()
{
    // The link is read from the record before hideAction, because closing may release this window
    // and its hold on the record.
    OrderSuccessParts::followRewardLink(m_mo.get());
    hideAction();
}

void OrderCopySuccessWindow::pushHold()
{
    auto& nc = NotificationCenter::defaultCenter();
    // The trade view is asked for first, then the switch to its positions list.
    nc.post(NFCK_ShowTradeView);
    nc.post(NFCK_ChangeToHoldListCode);
    hideAction();
}

void OrderCopySuccessWindow::showAction()
{
    BaseWindow::showAction();
    // Repaints after the base call, so the images are fetched again for the pixel ratio the window
    // has now.
    changeThemeColor();
}

void OrderCopySuccessWindow::hideAction()
{
    // Cleared before the base call: with releasedWhenClosed set, this object must not be relied on
    // after closing.
    showing = false;
    BaseWindow::hideAction();
}

void OrderCopySuccessWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const qreal dpr = devicePixelRatioF();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    m_successIV->setImage(Resources::image(QStringLiteral("icon_success2"), dpr));
    m_titLab->setContentTintColor(theme().Dark_Title());
    m_jlLab->setTextColor(theme().Dark_Title());
    NSView_SaveImg::setLt_bgColor(m_lineView, theme().WinBar_BG());
    // The boxes may not exist yet, as this also runs from the constructor and on theme changes.
    if (m_quanBg) {
        m_quanBg->setImage(Resources::image(QStringLiteral("quan_red2"), dpr));
        m_quanLab->setContentTintColor(OrderSuccessParts::voucherTint());
        m_quanSubLab->setTextColor(OrderSuccessParts::voucherTint());
        OrderSuccessParts::paintVoucherButton(m_changeBtn);
    }
    if (m_awardBg) {
        m_awardBg->setImage(Resources::image(QStringLiteral("quan_yellow"), dpr));
        m_awardLab->setContentTintColor(OrderSuccessParts::creditTint());
        m_awardSubLab->setContentTintColor(OrderSuccessParts::creditTint());
    }
}
