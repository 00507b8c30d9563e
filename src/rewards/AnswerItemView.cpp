/*
 * Lays out one quiz option as an icon, a text label and an untitled button, and turns a press of
 * that button into a callback. The constructor fixes the label's left edge and width, and setMo
 * measures the answer against that width to set the row's height. State changes leave the layout
 * alone and only swap the icon and the text colour.
 */
#include "rewards/AnswerItemView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "rewards/AnswerMO.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSImageView_Init.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

AnswerItemView::AnswerItemView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double h = frame.height();
    m_checkIcon = NSImageView_Init::lt_IV(Resources::image(QStringLiteral("answer_normal"), 2));
    m_checkIcon->setParent(this);
    setFrame(m_checkIcon, QRectF(0, (h - iconwh) * 0.5, iconwh, iconwh));
    // With the 12-wide icon the label starts at 12 + 6 = 18, so a frame 300 wide leaves labw = 282
    // for measuring the text.
    labx = lt_right(m_checkIcon) + 6;
    labw = frame.width() - labx;
    m_answerLab = wq_labF(QRectF(labx, 0, labw, h), NSFont_LT::lt_autoFont(16), DayNightThemeManager::sharedData().Medium2_Title(),
                          kTextAlignLeft);
    m_answerLab->minH = 0;
    m_answerLab->setParent(this);
    QPointer<AnswerItemView> self(this);
    m_bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->clickAction(); });
    m_bgBtn->setParent(this);
    m_bgBtn->setImagePosition(LTPushButton::NoImage);
    m_bgBtn->setTitle(QString());
    m_bgBtn->setBordered(false);
    setFrame(m_bgBtn, QRectF(0, 0, frame.width(), h));
}

// A null option is accepted and shows an empty text. The height is the rounded-up text height plus
// 9, but at least 21: a text 40.2 high gives 41 + 9 = 50, one 10 high gives 19 and is raised to
// 21.
void AnswerItemView::setMo(const std::shared_ptr<AnswerItemMO>& option)
{
    mo = option;
    const QString text = option ? option->answer : QString();
    const double h = std::max(std::ceil(NSString_LTABStr::lt_boundingH(text, labw, m_answerLab->font())) + 9, 21.0);
    m_answerLab->setText(text);
    setLt_h(m_answerLab, h);
    setLt_h(this, h);
    setLt_y(m_checkIcon, (h - iconwh) * 0.5);
    // The state outlives a change of option, so a row marked right or wrong stays marked until
    // setItemState is called.
    configState(m_itemState);
}

void AnswerItemView::setItemState(uint state)
{
    // Stored first, because configState takes the colour from its argument but the icon from
    // m_itemState through iconName.
    m_itemState = state;
    configState(state);
}

QString AnswerItemView::iconName() const
{
    switch (m_itemState) {
    case 2: return QStringLiteral("answer_error");
    case 1: return QStringLiteral("answer_right");
    default: return QStringLiteral("answer_normal");
    }
}

void AnswerItemView::configState(uint state)
{
    const auto& t = DayNightThemeManager::sharedData();
    m_checkIcon->setImage(Resources::image(iconName(), 2));
    m_answerLab->setTextColor(state == 2 ? QColor(0xFF, 0x41, 0x64) : state == 1 ? t.Green_Title() : t.Medium2_Title());
}

// Hands over mo as it stands, null if no option was set, with the idx given from outside.
void AnswerItemView::clickAction()
{
    if (clickItemBlock) clickItemBlock(mo, idx);
}
