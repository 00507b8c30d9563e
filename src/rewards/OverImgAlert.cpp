/*
 * Shows a notice sheet whose height follows the length of its texts. alertTitle takes the open
 * window or makes one, stores the texts, picture names and callbacks, and lets configMO fill the
 * controls, which ends in configConstraints stacking them from top to bottom and resizing the
 * window. The two empty flags link these steps: configMO sets them and configConstraints leaves
 * out the space of a missing text. Each of the two buttons runs its callback, if there is one, and
 * then hides the sheet.
 */
#include "rewards/OverImgAlert.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSImageView_Init.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace NSView_SaveImg;

namespace {

bool isDay() { return DayNightThemeManager::sharedData().isDay(); }

// Wrapped height of at most 15 lines.
double wrappedH(const QString& text, const QFont& font, double width)
{
    // The sample has a tall letter and one reaching below the baseline, so it measures a full
    // line. A line of 21.3 rounds up to 22 and caps the text at 15 * 22 = 330, however long it is.
    const double line = std::ceil(NSString_LTABStr::lt_boundingH(QStringLiteral("Ag"), width, font));
    return std::min(line * 15, std::ceil(NSString_LTABStr::lt_boundingH(text, width, font)));
}

} // namespace

OverImgAlert::OverImgAlert(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    m_vw = lt_w(continerView);
    // Leaves 30 on either side, matching m_cvx: a width of 330 gives texts of 270.
    m_cvw = m_vw - 60;
    emptyTitleConfig();
    // The controls must exist before configText, which reaches them through configMO.
    createSubs();
    configText();
}

OverImgAlert* OverImgAlert::getTipWindow()
{
    return qobject_cast<OverImgAlert*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("OverImgAlert")));
}

void OverImgAlert::shutWindow()
{
    if (OverImgAlert* win = getTipWindow()) win->hideAction();
}

void OverImgAlert::alertTitle(const QString& title, const QString& message, const QString& btnTitle, const QString& imgName,
                              const QString& imgName_b, std::function<void()> btnBlock, std::function<void()> shutBlock)
{
    OverImgAlert* win = getTipWindow();
    if (!win) win = new OverImgAlert(QRectF(0, 0, 330, 225));
    win->btnBlock = std::move(btnBlock);
    win->shutBlock = std::move(shutBlock);
    win->tit = title;
    win->msg = message;
    win->btnTit = btnTitle;
    win->imgName = imgName;
    win->imgName_b = imgName_b;
    // Every field has to be set by now, because configMO copies them into the controls and
    // measures the texts.
    win->configMO();
    win->showing = true;
    win->showSheetAction();
    win->setFocus();
}

void OverImgAlert::createSubs()
{
    QWidget* c = continerView;
    QPointer<OverImgAlert> self(this);
    m_cv = new LTSubBase(c);
    // The handlers hold a QPointer, so a click that arrives after the window is gone does nothing.
    m_shutBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->closeAction(); });
    m_shutBtn->setParent(c);
    m_shutBtn->setImagePosition(LTPushButton::ImageOnly);
    m_topIV = NSImageView_Init::lt_IV();
    m_topIV->setParent(c);
    m_titLab = wq_labF(QRectF(m_cvx, 0, m_cvw, 0), NSFont_LT::baseFontAuto(18, QFont::Normal), kTextAlignCenter);
    m_msgLab = wq_labF(QRectF(m_cvx, 0, m_cvw, 0), NSFont_LT::baseFontAuto(16, QFont::Normal), kTextAlignCenter);
    for (WQLabel* l : {m_titLab, m_msgLab}) {
        l->minH = 0;
        l->setParent(c);
    }
    m_sureBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->sureAction_(); });
    m_sureBtn->setParent(c);
    m_sureBtn->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
}

// Works downwards, each frame starting from the bottom of the one above. With a title 22 high and
// a message 44 high, the title covers 84 to 106, the message 118 to 162 and the button 186 to 216,
// so the window becomes 246 high and the card 216.
void OverImgAlert::configConstraints()
{
    const double W = m_vw;
    setFrame(m_topIV, QRectF((W - 60) / 2, 0, 60, 60));
    setFrame(m_shutBtn, QRectF(W - 12 - 17, 42, 17, 17));
    const double titH = empty_tit ? 0 : wrappedH(tit, m_titLab->font(), m_cvw);
    setFrame(m_titLab, QRectF(m_cvx, 60 + 24, m_cvw, titH));
    // The gap of 12 separates two texts, so it is dropped when either is missing.
    const double msgTop = lt_yh(m_titLab) + (empty_msg || empty_tit ? 0 : 12);
    const double msgH = empty_msg ? 0 : wrappedH(msg, m_msgLab->font(), m_cvw);
    setFrame(m_msgLab, QRectF(m_cvx, msgTop, m_cvw, msgH));
    setFrame(m_sureBtn, QRectF((W - 192) / 2, lt_yh(m_msgLab) + 24, 192, 30));
    const double height = lt_yh(m_sureBtn) + 30;
    // The card starts at 30, half the picture's height, which leaves the upper half of the picture
    // standing above it.
    setFrame(m_cv, QRectF(0, 30, W, height - 30));
    // The card is a sibling of the texts and buttons, not their parent, so it has to lie at the
    // bottom or it would cover them.
    m_cv->lower();
    changeWindowH(height, width());
}

void OverImgAlert::configMO()
{
    m_topIV->setImage(Resources::image(isDay() ? imgName : imgName_b, 2));
    // These flags must be fresh before configConstraints reads them. An empty text is not written
    // to its label, which is hidden and given height 0 instead.
    empty_tit = NSString_LTABStr::lt_emptyString(tit);
    empty_msg = NSString_LTABStr::lt_emptyString(msg);
    if (!empty_tit) m_titLab->setText(tit);
    if (!empty_msg) m_msgLab->setText(msg);
    m_titLab->setVisible(!empty_tit);
    m_msgLab->setVisible(!empty_msg);
    m_sureBtn->setTitle(btnTit);
    configConstraints();
}

void OverImgAlert::configText()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_39")));
    configMO();
}

void OverImgAlert::changeLanguage()
{
    configText();
    configMO();
}

void OverImgAlert::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    clear_maskBG();
    // These follow the base call so that they have the last word: outside the rounded card nothing
    // is filled, and the strip beside the picture stays clear.
    setLt_bgColor(contentView(), QColor(Qt::transparent));
    setLt_bgColor(continerView, QColor(Qt::transparent));
    lt_layerRadius(m_cv, 6, DayNightThemeManager::sharedData().White_MainBG3());
    NSButton_LTInit::lt_setImageName(m_shutBtn, isDay() ? QStringLiteral("alert_shut") : QStringLiteral("alert_shut_b"));
    const QColor text = isDay() ? QColor(0x03, 0x03, 0x03) : QColor(0xF2, 0xF4, 0xF7);
    m_titLab->setTextColor(text);
    m_msgLab->setTextColor(text);
    NSButton_LTInit::lt_setTitleColor(m_sureBtn, QColor(0xFF, 0xFF, 0xFF));
    lt_layerRadius(m_sureBtn, 3, isDay() ? QColor(0x3D, 0x56, 0xFF) : QColor(0x47, 0x90, 0xFF));
}

void OverImgAlert::closeAction()
{
    if (shutBlock) shutBlock();
    hideAction();
}

void OverImgAlert::sureAction_()
{
    if (btnBlock) btnBlock();
    hideAction();
}

void OverImgAlert::showSheetAction()
{
    BaseWindow::showSheetAction();
    changeThemeColor();
}

void OverImgAlert::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
}
