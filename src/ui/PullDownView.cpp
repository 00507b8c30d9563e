/*
 * Stacks a row of two captions over a value bar and forwards settings to that bar. Most setters
 * keep a copy in their own field and then pass the value on, so the fields can be read back
 * without asking the bar. The plain text setters change the captions, and the p_ ones change the
 * bar.
 */
#include "ui/PullDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/PullDownBtn.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

PullDownView::PullDownView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_vw = frame.width() > 0 ? frame.width() : 216;
    lt_layerRadius(this, 3);
    // lab() reads m_labw and m_labh, so both are set before the first label is made.
    m_labh = 24;
    m_labw = m_vw / 2;
    leftLab = lab(0);
    rightLab = lab(m_labw - 6);
    // The right caption is made wider than half and overlaps the left one by 6: at 216 the left
    // spans 0 to 108 and the right 102 to 216.
    setFrame(rightLab, QRectF(m_labw - 6, 0, m_labw + 6, m_labh));
    rightLab->setTextAlignment(kTextAlignRight);
    rightLab->setTextColor(DayNightThemeManager::sharedData().Dark_Title());
    pullDownBtn = new PullDownBtn(QRectF(0, 24, m_vw, 24), this);
}

WQLabel* PullDownView::lab(double x)
{
    WQLabel* l = wq_labF(QRectF(x, 0, m_labw, m_labh), NSFont_LT::lt_autoFont(16), DayNightThemeManager::sharedData().Medium_Title());
    l->adjustsFontSizeToFitWidth = true;
    l->setMaxFS(12);
    l->setParent(this);
    return l;
}

void PullDownView::setLeftText(const QString& text)
{
    leftText = text;
    leftLab->setText(text);
}

void PullDownView::setRightText(const QString& text)
{
    rightText = text;
    rightLab->setText(text);
}

void PullDownView::setP_leftText(const QString& text)
{
    p_leftText = text;
    // The bar ignores a null text and keeps its old one, while p_leftText still becomes null.
    pullDownBtn->setLeftText(text);
}

void PullDownView::setP_rightText(const QString& text)
{
    p_rightText = text;
    pullDownBtn->setRightText(text);
}

void PullDownView::setShowAddSub(bool show)
{
    showAddSub = show;
    pullDownBtn->setShowAddSub(show);
}

void PullDownView::setAddDisable(bool disable)
{
    addDisable = disable;
    pullDownBtn->setAddDisable(disable);
}

void PullDownView::setSubDisable(bool disable)
{
    subDisable = disable;
    pullDownBtn->setSubDisable(disable);
}

void PullDownView::setAddSubBlock(std::function<void(bool)> block)
{
    addSubBlock = block;
    // The field took a copy first, as the move leaves block unspecified.
    pullDownBtn->addSubBlock = std::move(block);
}

void PullDownView::setMenuBlock(std::function<void(const QVariantMap&)> block)
{
    menuBlock = block;
    pullDownBtn->menuBlock = std::move(block);
}

void PullDownView::setCanNotDeal(bool value)
{
    canNotDeal = value;
    leftLab->setEnabled(!value);
    rightLab->setEnabled(!value);
    pullDownBtn->setCanNotDeal(value);
    // The bar's texts are replaced directly, so p_leftText and p_rightText keep their earlier
    // values. Passing false later enables the parts but brings no text back; the owner sets the
    // texts again.
    if (value) {
        setRightText(QString(""));
        pullDownBtn->setLeftText(QString(""));
        pullDownBtn->setRightText(QString(""));
    }
}
