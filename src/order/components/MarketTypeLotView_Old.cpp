/*
 * Shows a list entry chosen by stepper or drop-down on a single line. The selected index is the
 * centre: setSelectIdx redraws both captions and the stepper, and the stepper handler then tells
 * the host and closes the list. Positions that depend on the row's size are computed in
 * layoutSubs, which runs at construction and again on each resize. The chooser may be absent and
 * is placed in the parent's coordinates, below the row.
 */
#include "order/components/MarketTypeLotView_Old.h"
#include "foundation/Shorthands.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotRowParts.h"
#include "order/components/UpDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

namespace {
}

MarketTypeLotView_Old::MarketTypeLotView_Old(const QRectF& frame, QWidget* parent) : LotRowBase(frame, parent)
{
    leftLab = new WQLabel(QRectF(0, 0, 60, height()), this);
    leftLab->setFont(NSFont_LT::lt_autoFont(16));
    leftLab->setTextAlignment(1);
    leftLab->adjustsFontSizeToFitWidth = true;
    leftLab->setMaxFS(12);
    makeNote(QRectF(66, 0, 12, 12));
    rightView = new QWidget(this);
    updownView = new UpDownView(QRectF(5, 0, 6, height()), rightView);
    updownView->downBtn->setEnabled(false);
    // One handler serves both directions. The index is stored before chooseIdxAction runs, so the
    // host reads the new selection there.
    updownView->upDownAction = [this](bool up) {
        setSelectIdx(LotRow::steppedIdx(m_selectIdx, m_list.size(), up));
        if (chooseIdxAction) chooseIdxAction();
        hideChooseAction();
    };
    details_leftLab = new WQLabel(QRectF(15, 0, 68, height()), rightView);
    details_leftLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    details_leftLab->adjustsFontSizeToFitWidth = true;
    details_leftLab->setMaxFS(12);
    details_rightLab = new WQLabel(QRectF(86, 0, 10, height()), rightView);
    details_rightLab->setFont(NSFont_LT::lt_autoFont(15));
    details_rightLab->setTextAlignment(1);
    details_rightLab->adjustsFontSizeToFitWidth = true;
    details_rightLab->setMaxFS(11);
    // Both captions open the list, so a click on the text works like one on the arrow.
    for (WQLabel* l : {details_leftLab, details_rightLab}) {
        l->setTarget(this);
        l->setAction([this](QWidget*) { moreAction(); });
    }
    makeMoreBtn();
    // rightView has no geometry until this call. The theme pass comes last because it touches the
    // child widgets, which must exist by then, and ends by drawing the current selection.
    layoutSubs();
    configNote();
    changeThemeColor();
}

void MarketTypeLotView_Old::layoutSubs()
{
    const int h = height();
    leftLab->setGeometry(0, 0, 60, h);
    noteBtn->move(66, (h - 12) / 2);
    // The box starts after the 60 px title, a 6 px gap, the 12 px note and another 6 px gap, at x
    // 84. In a row 240 wide the box gets 156, the second caption 156 - 86 - 24 = 46, and the arrow
    // sits at 141.
    const int x = 66 + 12 + 6;
    // Clamped so that a row narrower than 84 px yields an empty box, not a negative width.
    rightView->setGeometry(x, 0, std::max(0, width() - x), h);
    const int bw = rightView->width();
    // The 24 px kept free on the right hold the arrow, which starts 15 px from the edge, and a 9
    // px gap before it.
    details_rightLab->setGeometry(86, 0, std::max(0, bw - 86 - 24), h);
    moreBtn->setGeometry(bw - 15, (h - 12) / 2, 12, 12);
}

void MarketTypeLotView_Old::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutSubs();
}

void MarketTypeLotView_Old::configNote()
{
    noteBtn->setTolTip(LotRow::noteTip(m_noteTip));
}

void MarketTypeLotView_Old::setLeftTitle(const QString& title)
{
    m_leftTitle = title;
    leftLab->setText(title);
    // The tip is built again with each title, so setting the title anew also refreshes the note.
    configNote();
}

void MarketTypeLotView_Old::setList(const QVariantList& list) { takeList(list); }

// Does not call chooseIdxAction; only the stepper handler in the constructor does, so setting the
// index from code is not reported as a choice.
void MarketTypeLotView_Old::setSelectIdx(qint64 idx)
{
    m_selectIdx = idx;
    configDetailsInfo();
    LotRow::configStepper(updownView, m_selectIdx, m_list.size());
}

void MarketTypeLotView_Old::configDetailsInfo()
{
    LotRow::showCaptions(details_leftLab, details_rightLab, m_list, m_selectIdx, m_isNoDeal);
    if (m_chooseView) m_chooseView->setList(m_list);
}

void MarketTypeLotView_Old::setIsNoDeal(bool isNoDeal) { takeNoDeal(isNoDeal, details_leftLab, details_rightLab); }

void MarketTypeLotView_Old::moreAction()
{
    if (!m_chooseView) return;
    // The chooser keeps its own selection, so it is given the current index each time before it is
    // toggled.
    m_chooseView->setSelectIdx(m_selectIdx);
    m_chooseView->setVisible(m_chooseView->isHidden());
    // One entry gives 42 + 9 = 51 px; from three entries on the height stays at 129.
    const int h = int(std::min(42.0 * double(m_list.size()) + 9, 129.0));
    m_chooseView->setGeometry(x() + rightView->x(), y() + height() + 3, rightView->width(), h);
    m_chooseView->configTableFrame();
    // Runs only when the toggle has opened the list, not when it has closed it.
    if (!m_chooseView->isHidden() && showChooseAction) showChooseAction();
}

// There is no arrow to reset here, as its image depends on the theme alone.
void MarketTypeLotView_Old::hideChooseAction()
{
    if (m_chooseView) m_chooseView->hide();
}

// Reached by presses on the row itself and by those its child widgets leave unhandled; either
// closes an open list.
void MarketTypeLotView_Old::mousePressEvent(QMouseEvent* event)
{
    LTBaseView::mousePressEvent(event);
    hideChooseAction();
}

void MarketTypeLotView_Old::config_moreBtn()
{
    NSButton_LTInit::lt_setImageName(moreBtn, theme().isDay() ? QStringLiteral("RV_Sub") : QStringLiteral("B_RV_Sub"));
}

void MarketTypeLotView_Old::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(rightView, 2, theme().Line_BG());
    updownView->changeThemeColor();
    if (m_chooseView) m_chooseView->changeThemeColor();
    leftLab->setTextColor(theme().Light_Title());
    LotRow::paintNote(noteBtn, theme().Light_Title());
    config_moreBtn();
    details_leftLab->setTextColor(theme().Dark_Title());
    details_rightLab->setTextColor(theme().Dark_Title());
    // Applies the same index again so that captions and stepper are redrawn after the colours
    // change.
    setSelectIdx(m_selectIdx);
}
