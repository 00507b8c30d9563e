/*
 * Shows the sign-in calendar as a card of heading, subtitle, day icons, note and button, above a
 * background button that closes the panel. A loaded state replaces listMO, which then decides what
 * is visible, what the button does and how high the card is. Signing in, by the button or by the
 * first state of a showing, ends in signedIn, which opens a task or result window and hides the
 * panel. Layout runs from top to bottom, so the heading has to be sized before configAllText
 * places the rest.
 */
#include "rewards/CheckInNewView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/DomainConfig.h"
#include "net/TrackManager.h"
#include "rewards/CheckInListNewMO.h"
#include "rewards/CheckInResultNewWin.h"
#include "rewards/CheckInTaskWin.h"
#include "rewards/SignIconsNewView.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"
#include "web/WebWindow.h"

#include <cmath>

using namespace NSView_SaveImg;

namespace {

constexpr double kCardW = 348, kCardH = 249;

void track(const char* id) { TrackManager::track(QLatin1String(id)); }

// Rounded up so that a fractional text height doesn't cut off the last line.
double textH(const QString& text, const QFont& font, double width)
{
    return std::ceil(NSString_LTABStr::lt_boundingH(text, width, font));
}

} // namespace

CheckInNewView::CheckInNewView(const QRectF& frame, QWidget* parent) : CheckInBaseView(frame, parent)
{
    // The views must exist before changeThemeColor, which uses them without a test.
    createSubViews();
    changeThemeColor();
}

CheckInNewView* CheckInNewView::createView(QWidget* content) { return createHidden<CheckInNewView>(content); }

void CheckInNewView::createSubViews()
{
    QPointer<CheckInNewView> self(this);
    // Created before the card, so it lies beneath it in Qt's stacking order and doesn't cover the
    // card's controls.
    m_bgBtn = new LTPushButton(this);
    m_bgBtn->setImagePosition(LTPushButton::NoImage);
    m_bgBtn->setGeometry(rect());
    m_bgBtn->setAction([self](QWidget*) { if (self) self->hide(); });
    createCard(kCardH);
    const double w = kCardW;
    const auto& t = DayNightThemeManager::sharedData();
    m_titleLab = wq_labF(QRectF(12, 30, w - 24, 15), NSFont_LT::lt_autoBoldFontSize(16), t.Medium2_Title(), kTextAlignCenter);
    // These are starting frames: the subtitle spans 56 to 71, the icons 100 to 172, the note 175
    // to 202 and the button 210 to 240. configAllText restacks them once a state is loaded.
    m_subLab = wq_labF(QRectF(12, 30 + 15 + 11, w - 24, 15), NSFont_LT::lt_autoFont(16), t.Medium_Title(), kTextAlignCenter);
    m_signIconsView = new SignIconsNewView(QRectF(0, lt_yh(m_subLab) + 29, w, 72), m_contentView);
    m_descLab = wq_labF(QRectF(12, lt_yh(m_signIconsView) + 3, w - 24, 27), NSFont_LT::lt_autoFont(14), t.Medium2_Title(),
                        kTextAlignCenter);
    m_descLab->setAction([self](QWidget*) { if (self) self->goAppWeb(); });
    // Has to follow the creation of the three labels and precede the first use of m_checkBtn,
    // which it creates.
    adoptLabelsAndCreateCheckBtn();
    // The font is set before the title, because configCheckBtnTitle measures the text with it.
    m_checkBtn->setFont(NSFont_LT::lt_autoMediumFontSize(16));
    setFrame(m_checkBtn, QRectF(0, lt_yh(m_descLab) + 8, 165, 30));
    configCheckBtnTitle(lsk("LSK_12_1"));
    m_checkBtn->hide();
    configTitle();
    // A sign-in chain keeps the button selected, so a second press meanwhile does nothing.
    m_signGuard.setBusyChanged([self](bool busy) { if (self) self->m_checkBtn->setLtSelected(busy); });
}

void CheckInNewView::resizeEvent(QResizeEvent*) { m_bgBtn->setGeometry(rect()); }

// Qt holds back the resize event of a hidden widget until it is shown, so show() has the
// background fitted here beforehand.
void CheckInNewView::didFitContent() { m_bgBtn->setGeometry(rect()); }

void CheckInNewView::applyList(const QVariantMap& dict, bool firstOfShowing)
{
    listMO = CheckInListNewMO::objWithDict(dict);
    // Only signStatus 2 can lead to a sign-in unasked; status 4 waits for the user to press the
    // button.
    configList();
    // The page is told before the sign-in of the first calendar of a showing goes out.
    const bool autoSign = firstOfShowing && listMO->isCanSign();
    tellAskingPage();
    if (autoSign) reqSignInsert();
}

void CheckInNewView::configList()
{
    m_signIconsView->setListMO(listMO);
    if (listMO && listMO->isCanSign()) configCheckBtnTitle(lsk("LSK_12_1"));
    configTitle();
    configAllText();
}

// The colour is written into the styled string, so a theme change must run this again. Only the
// heading's height changes here; the views below it move when configAllText next runs.
void CheckInNewView::configTitle()
{
    const QString heading = lsk("LSK_12_61");
    LTAttributedString abs(heading);
    LTTextAttributes a;
    a.font = m_titleLab->font();
    a.foregroundColor = DayNightThemeManager::sharedData().Medium2_Title();
    abs.addAttributes(abs.fullRange(), a);
    abs = NSAttributedString_LT::configAlignment(abs, kTextAlignCenter, 2.0);
    m_titleLab->setAttributedStringValue(abs);
    setLt_h(m_titleLab, std::ceil(NSString_LTABStr::contentABSH(abs, lt_w(m_titleLab))) + 2);
}

// Also works without a list: the subtitle is then empty and the icons and button are hidden.
// Example without a button: a heading ending at 51 puts a subtitle 21 high at 63 to 84 and the
// icons at 111; if these are 72 high, a note 20 high spans 183 to 203 and the card is 239 high.
void CheckInNewView::configAllText()
{
    const double w = lt_w(m_contentView);
    const QString sub = listMO ? listMO->title : QString();
    m_subLab->setText(sub);
    setFrame(m_subLab, QRectF(12, lt_yh(m_titleLab) + 12, w - 24, textH(sub, m_subLab->font(), w - 24) + 2));
    const bool hasDays = listMO && !listMO->signRecordList.isEmpty();
    setLt_y(m_signIconsView, lt_yh(m_subLab) + 27);
    m_signIconsView->setVisible(hasDays);
    const bool showBtn = listMO && listMO->isShowBtmBtn();
    m_checkBtn->setVisible(showBtn);
    if (showBtn) configCheckBtnTitle(listMO->isCanSign() ? lsk("LSK_12_1") : lsk("LSK_12_53"));
    if (listMO && listMO->signStatus == 4) {
        m_descLab->hide();
        track("17_6_1");
    } else {
        // Note and button exclude each other: the note shows only for states that have no button.
        m_descLab->setVisible(!showBtn);
    }
    const auto line = listMO ? listMO->btmTomorrowAbs() : std::nullopt;
    double cardH = 0;
    if (line) {
        setLt_y(m_descLab, hasDays ? lt_yh(m_signIconsView) : lt_yh(m_subLab));
        m_descLab->setAttributedStringValue(*line);
        setLt_h(m_descLab, std::ceil(NSString_LTABStr::contentABSH(*line, lt_w(m_descLab))) + 2);
        // A note of markup without visible text still yields a line, but its plain string is
        // blank; the button then takes the note's top instead of leaving a gap of 12 below it.
        setLt_y(m_checkBtn, line->string().trimmed().isEmpty() ? lt_y(m_descLab) : lt_yh(m_descLab) + 12);
        cardH = (showBtn ? lt_yh(m_checkBtn) : lt_yh(m_descLab)) + 36;
    } else {
        setLt_y(m_checkBtn, lt_y(m_descLab));
        cardH = showBtn ? lt_yh(m_checkBtn) + 36 : lt_yh(m_signIconsView) + 18;
    }
    setLt_h(m_contentView, cardH);
    lt_defaultShadow(m_contentView);
}

// The width is the text plus 36, at least 165, with the text capped at 348 - 72 = 276. A text 100
// wide gives 165, one 200 wide gives 236 at x = 56, and one 400 wide gives 312 at x = 18. The
// vertical position is kept.
void CheckInNewView::configCheckBtnTitle(const QString& title)
{
    const double w = lt_w(m_contentView);
    const double tw = std::ceil(NSString_LTABStr::lt_boundingW(title, 30, m_checkBtn->font()));
    const double bw = std::max(165.0, std::min(tw, w - 72) + 36);
    setFrame(m_checkBtn, QRectF((w - bw) / 2, lt_y(m_checkBtn), bw, 30));
    m_checkBtn->setTitle(title);
    m_checkBtn->setImage(QImage());
}

void CheckInNewView::checkAction()
{
    // The button stays selected while a sign-in runs, through the callback set in createSubViews.
    // After that, status 4 opens the download page, 2 signs in, and other values do nothing.
    if (m_checkBtn->ltSelected() || !listMO) return;
    if (listMO->signStatus == 4) goAppWeb();
    else if (listMO->signStatus == 2) reqSignInsert();
}

// listMO is null until the first load, so this may only be called once a list is there.
QString CheckInNewView::signReceiveType() const { return listMO->recordId; }

void CheckInNewView::signedIn(const QVariantMap& dict)
{
    const auto result = CheckInResultNewMo::objWithDict(dict);
    // The task window needs both a middle text and at least two buttons; with one button, or no
    // text, the result window opens instead.
    if (!result->middleText.isEmpty() && result->buttonList.size() >= 2) {
        auto* win = new CheckInTaskWin(QRectF(0, 0, 330, 183));
        win->setMo(result);
        win->showChildWindow();
    } else {
        auto* win = new CheckInResultNewWin(QRectF(0, 0, 330, 183));
        win->setMo(result);
        win->showChildWindow();
        // This reload can't sign in again, since reqSignSelect never counts as the first state of
        // a showing.
        reqSignSelect();
        LTPublicData::sharedData().reqTaskUnReceiveCredit();
    }
    hide();
}

void CheckInNewView::goAppWeb()
{
    // The status is tested here as well as in checkAction, because a click on the note comes
    // straight here.
    if (!listMO || listMO->signStatus != 4) return;
    track("17_6_2");
    track("17_7_1");
    // The link from the loaded state is preferred; the static sign-in page in the current language
    // is the fallback.
    const QString url = !listMO->downloadLink.isEmpty()
                          ? listMO->downloadLink
                          : DomainConfig::sharedData().static_domain_url() + QStringLiteral("vantropcstatic/signin.html?language=")
                                + WQLanguage::curLanguage();
    WindowCenter::webWindowWithUrl(url, lsk("LSK_12_1"));
}

QString CheckInNewView::signRuleProtocol() const { return listMO ? listMO->signRuleProtocol : QString(); }

void CheckInNewView::changeThemeColor()
{
    changeCardColor();
    lt_layerRadius(m_checkBtn, 15, DayNightThemeManager::sharedData().Blue_Title());
    m_signIconsView->changeThemeColor();
    configTitle();
    // The constructor gets here before any list is loaded, so the layout is skipped then. Later it
    // rebuilds the note, whose default colour depends on the theme.
    if (listMO) configAllText();
    lt_defaultShadow(m_contentView);
}

// An open rules window is pointed at the page for the new language. The subtitle and note are
// server texts, so the state is loaded again, and its reply lays out the whole card.
void CheckInNewView::changeLanguage()
{
    if (tipWeb && tipWeb->showing) {
        tipWeb->setUrl(rulesUrl());
        tipWeb->setCenterTitle(lsk("LSK_7_10"));
    }
    configTitle();
    reqSignSelect();
}
