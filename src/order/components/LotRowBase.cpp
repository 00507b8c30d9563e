/*
 * Builds and lays out what the lot rows have in common and runs their chooser list. The parts
 * depend on each other: the arrow goes into the value box, and finishTwoLineRow needs the title
 * label and the note to exist. A pick in the list goes through the row's own setSelectIdx and then
 * out through chooseIdxAction.
 */
#include "order/components/LotRowBase.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotRowParts.h"

#include "foundation/NSFont_LT.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/NSButton_LTInit.h"
#include "ui/LTPushButton.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>

#include <cmath>

void LotRowBase::setNoteTip(const QString& tip)
{
    m_noteTip = tip;
    noteBtn->setTolTip(tip);
}

void LotRowBase::makeNote(const QRectF& frame)
{
    noteBtn = TolTipButton::wq_noteBtnF(frame, QString());
    noteBtn->setParent(this);
    noteBtn->leftAlignment = true;
}

WQLabel* LotRowBase::makeTitleRightAndBox()
{
    const double w = width();
    auto* right = new WQLabel(QRectF(8, 0, w - 8, 24), this);
    right->setFont(NSFont_LT::lt_autoFont(16));
    right->setTextAlignment(1);
    right->adjustsFontSizeToFitWidth = true;
    right->setMaxFS(12);
    rightView = new QWidget(this);
    rightView->setGeometry(0, 24, int(w), 24);
    return right;
}

void LotRowBase::makeMoreBtn()
{
    moreBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { moreAction(); }, QStringLiteral("RV_Sub"));
    moreBtn->setParent(rightView);
}

void LotRowBase::finishTwoLineRow()
{
    LotRow::placeNote(noteBtn, leftLab, m_leftTitle, m_noteTip);
    changeThemeColor();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_HideChooseAction,
                                                    [this](const Notification&) { hideChooseAction(); });
}

void LotRowBase::setTitleBeside(const QString& title, WQLabel* right)
{
    m_leftTitle = title;
    leftLab->setText(title);
    const double tw = std::ceil(QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(title));
    // The title is measured and the label starts 8 after it: in a row 300 wide, a title of 80.2
    // rounds up to 81, so the label sits at 89 and is 211 wide. A title wider than the row gives
    // width 0, not a negative one.
    right->setGeometry(int(tw + 8), 0, std::max(0, int(width() - tw - 8)), 24);
    LotRow::placeNote(noteBtn, leftLab, m_leftTitle, m_noteTip);
}

void LotRowBase::takeList(const QVariantList& list)
{
    m_list = list;
    if (!m_chooseView) {
        m_chooseView = LotRow::makeChooser(this, rightView, 129, [this] {
            // The row takes the new index first, so chooseIdxAction runs after the row has handled
            // the pick.
            setSelectIdx(m_chooseView->selectIdx());
            if (chooseIdxAction) chooseIdxAction();
        });
    }
    configDetailsInfo();
}

void LotRowBase::takeNoDeal(bool isNoDeal, WQLabel* left, WQLabel* right)
{
    m_isNoDeal = isNoDeal;
    // Allowing deals again restores no captions here; the row has to fill them itself.
    if (!isNoDeal) return;
    left->setText(QString());
    right->setText(QString());
    hideChooseAction();
}

void LotRowBase::placeBoxBelowTitle()
{
    rightView->setGeometry(0, height() - 24, width(), 24);
    moreBtn->move(width() - 15, 6);
}

void LotRowBase::resetArrow()
{
    // Before the first takeList there is no list, which counts as closed.
    LotRow::configArrow(moreBtn, m_chooseView && !m_chooseView->isHidden());
}
