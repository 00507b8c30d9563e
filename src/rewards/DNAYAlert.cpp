/*
 * Builds and runs the award pop-up. The constructor creates the widgets from top to bottom, and
 * configMO fills them for the current variant and stacks them again under a message of any height.
 * showWindow is the way in: it takes the open window or makes one, stores the variant, amount and
 * callback, and only then lays out and shows. Language changes go through configText and configMO,
 * theme changes through changeThemeColor, so each can be repeated on an open window.
 */
#include "rewards/DNAYAlert.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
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

#include <cmath>

using namespace NSView_SaveImg;

namespace {

const QColor kAccent(0xF1, 0x81, 0x00);

} // namespace

DNAYAlert::DNAYAlert(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    m_vw = lt_w(continerView);
    m_cvw = m_vw - 60;
    // createQuanView places the card below m_jlLab, so the top part has to exist first.
    // changeThemeColor uses all the labels and therefore comes last.
    createTopView();
    createQuanView();
    configText();
    changeThemeColor();
}

DNAYAlert* DNAYAlert::getTipWindow()
{
    // Looked up by class name on every call instead of kept in a static pointer. The result is
    // null when no such window is listed.
    return qobject_cast<DNAYAlert*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("DNAYAlert")));
}

// Reusing the open window replaces its variant, amount and callback, so a second award overwrites
// the first instead of stacking on it.
void DNAYAlert::showWindow(quint64 type, const QString& amount, std::function<void()> btnBlock)
{
    DNAYAlert* win = getTipWindow();
    if (!win) win = new DNAYAlert(QRectF(0, 0, 330, 290));
    win->typ = type;
    win->amount = amount;
    win->btnBlock = std::move(btnBlock);
    // Reads typ and amount, so it must follow the assignments above.
    win->configMO();
    win->showing = true;
    win->showAction();
    win->setFocus();
}

// The event is skipped only when the open window has typ 1; with no window open it is still sent.
void DNAYAlert::shutWindow()
{
    DNAYAlert* win = getTipWindow();
    if (!win || win->typ != 1) TrackManager::track(QStringLiteral("17_4_9"));
    if (win) win->hideAction();
}

void DNAYAlert::createTopView()
{
    QWidget* c = continerView;
    const double W = m_vw;
    // A button without a callback, used purely to show the icon.
    m_successIV = NSButton_LTInit::lt_btnWithTarget(this, nullptr);
    m_successIV->setParent(c);
    m_successIV->setImagePosition(LTPushButton::ImageOnly);
    setFrame(m_successIV, QRectF((W - 18) / 2, 24, 18, 18));
    m_titLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoMediumFontSize(18), kTextAlignCenter);
    m_titLab->setParent(c);
    setFrame(m_titLab, QRectF(m_cvx, lt_yh(m_successIV) + 12, m_cvw, 19));
    // The click handler holds a guarded pointer, which turns null once the window is destroyed, so
    // a late click does nothing.
    QPointer<DNAYAlert> self(this);
    m_msgLab = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->btnClick(); });
    m_msgLab->setParent(c);
    m_msgLab->setImagePosition(LTPushButton::NoImage);
    m_msgLab->setFont(NSFont_LT::lt_autoFont(14));
    setFrame(m_msgLab, QRectF(m_cvx, lt_yh(m_titLab) + 6, m_cvw, 15));
    m_lineView = new LTSubBase(c);
    setFrame(m_lineView, QRectF(m_cvx, lt_yh(m_msgLab) + 12, m_cvw, 1));
    m_jlLab = wq_labF(QRectF(m_cvx, lt_yh(m_lineView) + 12, m_cvw, 17), NSFont_LT::lt_autoFont(16), kTextAlignCenter);
    m_jlLab->minH = 0;
    m_jlLab->setParent(c);
}

// The null checks create each widget once. Both labels are children of the card, so their frames
// are relative to it: 30 + 210 + 30 fills a card 270 wide.
void DNAYAlert::createQuanView()
{
    if (!m_awardBg) {
        m_awardBg = NSImageView_Init::lt_IV(Resources::image(QStringLiteral("quan_yellow"), 2));
        m_awardBg->setParent(continerView);
        m_awardBg->setImageScaling(1);
        setFrame(m_awardBg, QRectF(m_cvx, lt_yh(m_jlLab) + 12, m_cvw, 83));
    }
    if (!m_awardLab) {
        m_awardLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoBoldFontSize(24), kTextAlignCenter);
        m_awardLab->setParent(m_awardBg);
        setFrame(m_awardLab, QRectF(30, 19, 210, 20));
    }
    if (!m_awardSubLab) {
        m_awardSubLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(14), kTextAlignCenter);
        m_awardSubLab->setParent(m_awardBg);
        setFrame(m_awardSubLab, QRectF(30, lt_yh(m_awardLab) + 12, 210, 12));
    }
    changeWindowH(lt_yh(m_awardBg) + 30 + 24, width());
}

void DNAYAlert::configText()
{
    setWinTitle(lsk("LSK_11_33"));
    m_titLab->setTitle(lsk("LSK_11_20"));
}

// Works from top to bottom, because each y is taken from the bottom edge of the item above. Moving
// a step up would place it against an old height.
void DNAYAlert::configMO()
{
    const QString message = lsk(typ == 0 ? "LSK_11_31" : "LSK_11_21");
    m_msgLab->setTitle(message);
    // The height is the wrapped text height rounded up plus 6: a measured 33.2 becomes 34 + 6 =
    // 40.
    setLt_h(m_msgLab, std::ceil(NSString_LTABStr::lt_boundingH(message, m_cvw, m_msgLab->font())) + 6);
    setLt_y(m_lineView, lt_yh(m_msgLab) + 12);
    setLt_y(m_jlLab, lt_yh(m_lineView) + 12);
    const QString caption = lsk("LSK_3_179");
    m_jlLab->setText(caption);
    setLt_h(m_jlLab, std::ceil(NSString_LTABStr::lt_boundingH(caption, m_cvw, m_jlLab->font())) + 6);
    setLt_y(m_awardBg, lt_yh(m_jlLab) + 12);
    const QString money = QStringLiteral("+$") + amount;
    const QString credit = lsk("LSK_3_25");
    LTTextAttributes whole;
    whole.font = NSFont_LT::lt_autoBoldFontSize(24);
    whole.foregroundColor = kAccent;
    LTAttributedString abs(QStringLiteral("%1  %2").arg(money, credit), whole);
    LTTextAttributes small;
    small.font = NSFont_LT::lt_autoFont(14);
    // Only the credit word gets the small font; the range skips the money text and the two spaces.
    // With amount "5" the money text is "+$5", 3 characters, so the range starts at 5.
    abs.addAttributes({money.size() + 2, credit.size()}, small);
    m_awardLab->setAttributedTitle(abs);
    m_awardSubLab->setTitle(lsk("LSK_3_181"));
    changeWindowH(lt_yh(m_awardBg) + 30 + 24, width());
}

void DNAYAlert::btnClick()
{
    // In this variant the message is plain text, so a click on it is ignored.
    if (typ == 1) return;
    // Runs a copy, because the callback may call showWindow again, and that would replace btnBlock
    // while it is still executing.
    auto block = btnBlock;
    if (block) block();
    hideAction();
}

void DNAYAlert::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

void DNAYAlert::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
}

// configMO has to run as well: a translated message can wrap to another number of lines, which
// moves everything below it.
void DNAYAlert::changeLanguage()
{
    configText();
    configMO();
}

// Also run by each showAction, so a reused window picks up the current theme. The accent colour of
// the award texts is the same in both themes.
void DNAYAlert::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(continerView, t.White_MainBG3());
    m_successIV->setImage(Resources::image(QStringLiteral("icon_success2"), 2));
    NSButton_LTInit::lt_setTitleColor(m_titLab, t.Dark_Title());
    NSButton_LTInit::lt_setTitleColor(m_msgLab, t.Dark_Title());
    setLt_bgColor(m_lineView, t.WinBar_BG());
    m_jlLab->setTextColor(t.Dark_Title());
    NSButton_LTInit::lt_setTitleColor(m_awardLab, kAccent);
    NSButton_LTInit::lt_setTitleColor(m_awardSubLab, kAccent);
}
