/*
 * Runs a row whose state is an entry list plus a selected index: a new index goes through
 * setSelectIdx, which refreshes the captions, then the rebate badge, then the stepper buttons.
 * Steps made here report to the host through chooseIdxAction after the index has changed, while a
 * plain setSelectIdx stays silent. The rebates form a second list matched to the entries by index.
 * The chooser list may be absent, so uses of it are guarded, and it is positioned in the
 * coordinates of this row's parent.
 */
#include "order/components/MarketTypeLotView.h"
#include "foundation/Shorthands.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotRowParts.h"
#include "order/components/RebateMo.h"
#include "order/components/UpDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>

namespace {
// Rounded up so that a fractional text width does not lose its last pixel when it becomes an int
// geometry.
double textW(const QString& text, double size) { return std::ceil(QFontMetricsF(NSFont_LT::lt_autoFont(size)).horizontalAdvance(text)); }
} // namespace

MarketTypeLotView::MarketTypeLotView(const QRectF& frame, QWidget* parent) : LotRowBase(frame, parent)
{
    const double w = width();
    leftLab = new WQLabel(QRectF(0, 0, 0.5 * w, 24), this);
    leftLab->setFont(NSFont_LT::lt_autoFont(16));
    makeNote(QRectF(0, 6, 12, 12));
    noteBtn->enterBlock = [this](bool entered, const QMouseEvent&) {
        if (!entered) return;
        // The tip is compared with the text in the current language, so this is true only while
        // the tip was set in that same language; the result picks one of two adjacent event
        // numbers.
        const bool usual = noteBtn->tolTip == WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_148"));
        if (type == 6) TrackManager::track(11, 8, usual ? 21 : 22);
        else if (type == 3) TrackManager::track(2, 4, usual ? 34 : 35);
        else TrackManager::track(2, 1, usual ? 35 : 36);
    };
    rightLab = makeTitleRightAndBox();
    updownView = new UpDownView(QRectF(5, 0, 6, 24), rightView);
    updownView->downBtn->setEnabled(false);
    updownView->upDownAction = [this](bool up) { up ? upAction() : downAction(); };
    details_leftLab = new WQLabel(QRectF(24, 0, w - 36, 24), rightView);
    details_leftLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    details_leftLab->setTarget(this);
    details_leftLab->setAction([this](QWidget*) { moreAction(); });
    rebateView = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { moreAction(); });
    rebateView->setParent(rightView);
    rebateView->setFont(NSFont_LT::lt_autoFont(14));
    rebateView->setImagePosition(LTPushButton::ImageLeft);
    rebateView->hide();
    makeMoreBtn();
    moreBtn->setGeometry(int(w - 15), 6, 12, 12);
    finishTwoLineRow();
}

void MarketTypeLotView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placeBoxBelowTitle();
}

void MarketTypeLotView::setLeftTitle(const QString& title) { setTitleBeside(title, rightLab); }

void MarketTypeLotView::setList(const QVariantList& list) { takeList(list); }

// Captions come first because the badge is placed after the measured width of the caption text.
// The index is stored as given; the host is not called back, so it can call this from its own
// handler without a loop.
void MarketTypeLotView::setSelectIdx(qint64 idx)
{
    m_selectIdx = idx;
    configDetailsInfo();
    configRebateInfo();
    LotRow::configStepper(updownView, m_selectIdx, m_list.size());
}

void MarketTypeLotView::configDetailsInfo()
{
    LotRow::showCaptions(details_leftLab, rightLab, m_list, m_selectIdx, m_isNoDeal);
    // The chooser is handed the list on each refresh, so it never has to be synchronised
    // separately after a change of selection.
    if (m_chooseView) m_chooseView->setList(m_list);
}

// Keeps three things in step: the chooser's rebates, the badge and the public rebate value.
// Without a usable line for the selected index, rebate is cleared so that an order cannot carry
// the value of an earlier selection.
void MarketTypeLotView::configRebateInfo()
{
    if (m_rebateArr.isEmpty()) {
        rebate.clear();
        if (m_chooseView) m_chooseView->setRebateArr({});
        rebateView->hide();
        return;
    }
    // In quan mode the chooser keeps the empty list that setIsQuan gave it.
    if (!m_isQuan && m_chooseView) m_chooseView->setRebateArr(m_rebateArr);
    // The index is checked against the rebate list, not the entry list, since the two can differ
    // in length; index 2 with two rebates gives no badge.
    const std::shared_ptr<RebateMo> line =
        (m_selectIdx >= 0 && m_selectIdx < m_rebateArr.size()) ? m_rebateArr.at(m_selectIdx) : nullptr;
    if (!line || line->text.isEmpty()) {
        rebateView->hide();
        rebate.clear();
        return;
    }
    rebate = line->rebate;
    NSButton_LTInit::lt_setImageName(rebateView, QStringLiteral("rebate"));
    rebateView->setTitle(line->text);
    NSButton_LTInit::lt_setTitleColor(rebateView, theme().Red_Title());
    // The badge starts 12 px after the caption: with the label at x 24 and text 60 wide it sits at
    // 24 + 60 + 12 = 96. The extra 24 px of width leave room for the image on its left.
    rebateView->setGeometry(int(details_leftLab->x() + textW(details_leftLab->text(), 16) + 12), details_leftLab->y(),
                            int(textW(line->text, 14) + 24), details_leftLab->height());
    // Quan mode hides only the badge; rebate above is still set.
    rebateView->setVisible(!m_isQuan);
    rebateView->raise();
}

void MarketTypeLotView::setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    m_rebateArr = rebates;
    configRebateInfo();
}

// Turning quan on leaves m_rebateArr untouched, which is what lets turning it off restore both the
// badge and the chooser's rebates.
void MarketTypeLotView::setIsQuan(bool isQuan)
{
    m_isQuan = isQuan;
    if (isQuan) {
        if (m_chooseView) m_chooseView->setRebateArr({});
        rebateView->hide();
    } else {
        configRebateInfo();
    }
}

void MarketTypeLotView::setIsNoDeal(bool isNoDeal) { takeNoDeal(isNoDeal, details_leftLab, rightLab); }

void MarketTypeLotView::upAction()
{
    setSelectIdx(LotRow::steppedIdx(m_selectIdx, m_list.size(), true));
    // Called after the selection is stored, so a host that reads the row in this callback sees the
    // new index.
    if (chooseIdxAction) chooseIdxAction();
    hideChooseAction();
}

void MarketTypeLotView::downAction()
{
    setSelectIdx(LotRow::steppedIdx(m_selectIdx, m_list.size(), false));
    if (chooseIdxAction) chooseIdxAction();
    hideChooseAction();
}

void MarketTypeLotView::placeList(double h)
{
    // Adding x() and y() turns the box position into parent coordinates; the list opens 3 px below
    // the box.
    m_chooseView->setGeometry(x() + rightView->x(), y() + rightView->y() + rightView->height() + 3, rightView->width(), int(h));
    m_chooseView->configTableFrame();
}

void MarketTypeLotView::moreAction()
{
    if (type == 8 || !m_chooseView) return;
    m_chooseView->setSelectIdx(m_selectIdx);
    // Toggles the list. isHidden reports the widget's own hidden state, whereas isVisible would
    // also be false whenever a parent is not shown.
    m_chooseView->setVisible(m_chooseView->isHidden());
    resetArrow();
    m_chooseView->raise();
    // Each entry adds 42 px to a base of 9, capped at 129: two entries give 93, three would give
    // 135 and are cut to 129.
    placeList(std::min(42.0 * double(m_list.size()) + 9, 129.0));
    if (!m_chooseView->isHidden() && showChooseAction) showChooseAction();
}

void MarketTypeLotView::hideChooseAction()
{
    if (m_chooseView) m_chooseView->hide();
    resetArrow();
}

// window() returns the top-level widget at the time of the call, so this has to run again once the
// row has been moved into another window.
void MarketTypeLotView::reloadWindowView() { noteBtn->windowView = window(); }

void MarketTypeLotView::newbieConfig()
{
    moreBtn->hide();
    updownView->hide();
    // The caption moves from x 24 to 6, into the space the hidden stepper occupied. Nothing in
    // this class reverses the change.
    details_leftLab->move(6, details_leftLab->y());
}

void MarketTypeLotView::changeThemeColor()
{
    NSView_SaveImg::setLt_bgColor(this, theme().White_MainBG());
    NSView_SaveImg::lt_layerRadius(rightView, 2, theme().Line_BG());
    updownView->changeThemeColor();
    if (m_chooseView) m_chooseView->changeThemeColor();
    leftLab->setTextColor(theme().Light_Title());
    LotRow::paintNote(noteBtn, theme().Light_Title());
    rightLab->setTextColor(theme().Dark_Title4());
    details_leftLab->setTextColor(theme().Dark_Title());
    NSButton_LTInit::lt_setTitleColor(rebateView, theme().Red_Title());
    resetArrow();
    // Selecting the same index again redraws captions, badge and stepper without reporting a
    // choice to the host.
    setSelectIdx(m_selectIdx);
}
