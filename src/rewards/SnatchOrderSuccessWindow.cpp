/*
 * Builds the content of the order success window once, in the constructor, and afterwards only
 * updates its titles and colours. The upper part holds two heading labels, a divider and a tip;
 * below the divider lies a picture panel with its own labels and the exchange button. A click on
 * that button leaves the window only as a notification.
 */
#include "rewards/SnatchOrderSuccessWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QPointer>

using namespace NSView_SaveImg;

namespace {

WQLabel* label(const QRectF& rect, const QFont& font, const QColor& color, QWidget* parent)
{
    WQLabel* l = wq_labF(rect, font, color, kTextAlignCenter);
    l->minH = 0;
    l->setParent(parent);
    return l;
}

} // namespace

SnatchOrderSuccessWindow::SnatchOrderSuccessWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    // The order matters here: createView takes its widths from midW, and changeLanguage uses
    // exchangeBtn without a null check, so the button must exist by then.
    midW = lt_w(continerView) - 2 * leftM;
    createView();
    changeLanguage();
}

void SnatchOrderSuccessWindow::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    QWidget* c = continerView;
    const double M = midW;
    titleLab = label(QRectF(leftM, 18, M, 19), NSFont_LT::lt_autoFont(18), t.Dark_Title(), c);
    // This label has the same frame as titleLab, so texts in both would overlap. The same holds
    // for ticketLab and snatchTipLab inside the panel.
    codePriceLab = label(QRectF(leftM, 18, M, 19), NSFont_LT::lt_autoFont(18), t.Dark_Title(), c);
    line = lineF(QRectF(leftM, 70, M, 1), t.Line_BG());
    line->setParent(c);
    tipLab = label(QRectF(leftM, 82, M, 19), NSFont_LT::lt_autoFont(18), t.Dark_Title(), c);
    snatch_credit_BG();
}

WQImageView* SnatchOrderSuccessWindow::snatch_credit_BG()
{
    // The panel is built on the first call and returned as it is later, so its button and labels
    // exist only once.
    if (m_snatch_credit_BG) return m_snatch_credit_BG;
    const double M = midW;
    m_snatch_credit_BG = imgF(QRectF(leftM, 82, M, 111), QStringLiteral("snatch_credit_bg"));
    m_snatch_credit_BG->setParent(continerView);
    ticketLab = label(QRectF(12, 9, M - 24, 35), NSFont_LT::lt_autoBoldFontSize(14), DayNightThemeManager::sharedData().Dark_Title(),
                      m_snatch_credit_BG);
    QPointer<SnatchOrderSuccessWindow> self(this);
    exchangeBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->exchangeAction(); });
    exchangeBtn->setParent(m_snatch_credit_BG);
    // Margins of 51 on both sides centre the button, and the radius of 15 below is half its
    // height, which makes the ends round.
    setFrame(exchangeBtn, QRectF(51, 45, M - 102, 30));
    NSButton_LTInit::lt_setTitleColor(exchangeBtn, DayNightThemeManager::sharedData().White_Title());
    lt_layerRadius(exchangeBtn, 15, snatTxtCor);
    snatchTipLab = label(QRectF(12, 9, M - 24, 35), NSFont_LT::lt_autoBoldFontSize(14), snatTxtCor, m_snatch_credit_BG);
    return m_snatch_credit_BG;
}

void SnatchOrderSuccessWindow::showAction()
{
    BaseWindow::showAction();
    // Setting the title after the base call gives this text the last word each time the window is
    // shown.
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_23")));
}

void SnatchOrderSuccessWindow::exchangeAction() { NotificationCenter::defaultCenter().post(NFCK_ChooseLeftTab, 3); }

void SnatchOrderSuccessWindow::changeLanguage()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_23")));
    exchangeBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_174")));
}

void SnatchOrderSuccessWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    for (WQLabel* l : {titleLab, codePriceLab, tipLab})
        if (l) l->setTextColor(t.Dark_Title());
    if (line) setLt_bgColor(line, t.Line_BG());
}
