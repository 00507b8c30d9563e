/*
 * Drives the older sign-in panel from the status in the calendar reply. applyList parses the reply
 * into listMO, and configList sets the button and stacks the texts for that status: 0 can sign in,
 * 1 hides the button, 2 leads to the make-up check. A successful sign-in opens the result window
 * and requests the calendar again. The make-up reply ends in either a short message or the quiz
 * window, kept in answerWindow, and the NFCK_AnsweredFinish notification requests the calendar
 * once more.
 */
#include "rewards/CheckInView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CheckInListMO.h"
#include "model/CheckInMO.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "rewards/AnswerMO.h"
#include "rewards/CheckInResultWin.h"
#include "rewards/ReSignAnswerWindow.h"
#include "rewards/SignIconsView.h"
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

constexpr double kCardH = 248;

void track(const char* id) { TrackManager::track(QLatin1String(id)); }

} // namespace

CheckInView::CheckInView(const QRectF& frame, QWidget* parent) : CheckInBaseView(frame, parent)
{
    // The card comes first because the content is built inside it, and colouring comes last
    // because it touches the icons and the button.
    createCard(kCardH);
    createContentSubViews();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_AnsweredFinish, [this](const Notification&) { reqSignSelect(); });
    changeThemeColor();
}

// The notification handler captures a bare this, so it must be removed before the panel is gone.
CheckInView::~CheckInView() { NotificationCenter::defaultCenter().removeObserver(this); }

CheckInView* CheckInView::createView(QWidget* content) { return createHidden<CheckInView>(content); }

void CheckInView::createContentSubViews()
{
    const double w = lt_w(m_contentView);
    const auto& t = DayNightThemeManager::sharedData();
    m_titleLab = wq_labF(QRectF(12, 27, w - 24, 15), NSFont_LT::lt_autoMediumFontSize(16), t.Medium2_Title(), kTextAlignCenter);
    m_subLab = wq_labF(QRectF(12, 27 + 15 + 9, w - 24, 15), NSFont_LT::lt_autoFont(16), t.Medium_Title(), kTextAlignCenter);
    m_signIconsView = new SignIconsView(QRectF(0, 87, w, 72), m_contentView);
    m_descLab = wq_labF(QRectF(12, lt_yh(m_signIconsView) + 4, w - 24, 27), NSFont_LT::lt_autoFont(14), t.Medium2_Title(),
                        kTextAlignCenter);
    adoptLabelsAndCreateCheckBtn();
    setFrame(m_checkBtn, QRectF((w - 150) * 0.5, lt_yh(m_descLab) + 8, 150, 24));
    // Starts switched off: checkAction returns while ltSelected is set, so clicks do nothing until
    // configList enables the button.
    configCheckBtnEnable(false, false);
}

void CheckInView::applyList(const QVariantMap& dict, bool firstOfShowing)
{
    listMO = CheckInListMO::objWithDict(dict);
    configList();
    // Signing in by itself is limited to the first reply of a showing. signedIn requests the
    // calendar again, and without this test a reply still at status 0 would start another sign-in.
    if (firstOfShowing && listMO->status == 0) reqSignInsert();
    tellAskingPage();
}

void CheckInView::configList()
{
    m_signIconsView->setListMO(listMO);
    switch (listMO->status) {
    case 0:
        // The button is shown or hidden before configAllText, which reads that state to place the
        // note and size the card.
        m_checkBtn->show();
        configAllText();
        configCheckBtnTitle(lsk("LSK_12_1"));
        break;
    case 1:
        m_checkBtn->hide();
        configAllText();
        break;
    case 2:
        m_checkBtn->show();
        configAllText();
        configCheckBtnTitle(lsk("LSK_12_5"));
        break;
    default: break;
    }
    // Status 1 switches the button off; otherwise isBQ picks red over blue.
    configCheckBtnEnable(listMO->status != 1, listMO->isBQ());
}

void CheckInView::configAllText()
{
    const double w = lt_w(m_contentView);
    const QString title = listMO ? listMO->title() : QString();
    // From here down each block is placed from the lower edge of the one above, so heights must be
    // set before the next position is taken.
    setLt_h(m_titleLab, std::ceil(NSString_LTABStr::lt_boundingH(title, w - 24, m_titleLab->font())) + 8);
    m_titleLab->setText(title);
    // The consecutive-days line is as high as the heading measured in its own font.
    setLt_y(m_subLab, lt_yh(m_titleLab) + 9);
    setLt_h(m_subLab, std::ceil(NSString_LTABStr::lt_boundingH(title, w - 24, m_subLab->font())) + 8);
    if (listMO) m_subLab->setAttributedStringValue(listMO->continuousDayAbs_fmt());
    setLt_y(m_signIconsView, lt_yh(m_subLab) + 9);
    setLt_y(m_descLab, lt_yh(m_signIconsView));
    // isHidden reports an explicit hide of the button itself. isVisible would also be false while
    // the whole panel is hidden, and would give the wrong layout then.
    m_descLab->setVisible((listMO && listMO->isBQ()) || m_checkBtn->isHidden());
    const LTAttributedString note = listMO ? listMO->btmTomorrowAbs() : LTAttributedString();
    m_descLab->setAttributedStringValue(note);
    setLt_h(m_descLab, std::ceil(NSString_LTABStr::contentABSH(note, lt_w(m_descLab))) + 6);
    // With an empty note the button moves up to the note's own line; otherwise it sits 5 points
    // below it.
    setLt_y(m_checkBtn, note.string().isEmpty() ? lt_y(m_descLab) : lt_yh(m_descLab) + 5);
    // A button ending at 230 gives a card of 248; without the button, 42 points are left below the
    // note.
    setLt_h(m_contentView, m_checkBtn->isHidden() ? lt_yh(m_descLab) + 42 : lt_yh(m_checkBtn) + 18);
    lt_defaultShadow(m_contentView);
}

void CheckInView::configCheckBtnTitle(const QString& title)
{
    m_checkBtn->setTitle(title);
    m_checkBtn->setImage(QImage());
    m_checkBtn->setImagePosition(LTPushButton::NoImage);
}

void CheckInView::configCheckBtnMoney(const QString& amount, bool enable)
{
    m_checkBtn->setTitle(QStringLiteral("+$%1 ").arg(amount));
    m_checkBtn->setImage(Resources::image(QStringLiteral("sign_right"), 2));
    m_checkBtn->setImagePosition(LTPushButton::ImageRight);
    m_checkBtn->setEnabled(enable);
}

void CheckInView::configCheckBtnEnable(bool enable, bool isBQ)
{
    const auto& t = DayNightThemeManager::sharedData();
    // ltSelected means switched off here; checkAction and resetCheckBtnEnable read it back later.
    m_checkBtn->setLtSelected(!enable);
    m_checkBtn->setEnabled(enable);
    lt_layerRadius(m_checkBtn, 12, enable && isBQ ? t.Red_Title() : enable ? t.Blue_Title() : t.BlueA_Title(0.3));
}

// Repaints the button for the current theme from the stored state, without switching it on or off.
void CheckInView::resetCheckBtnEnable()
{
    const auto& t = DayNightThemeManager::sharedData();
    const QColor bg = m_checkBtn->ltSelected() ? t.BlueA_Title(0.3) : (listMO && listMO->isBQ()) ? t.Red_Title() : t.Blue_Title();
    lt_layerRadius(m_checkBtn, 12, bg);
}

void CheckInView::checkAction()
{
    if (m_checkBtn->ltSelected() || !listMO) return;
    // A missed day asks for the make-up status first and leaves an open quiz window alone; the
    // other branches close it.
    if (listMO->status == 2) {
        reqSignEndorsementStatus();
    } else if (listMO->status == 0) {
        reqSignInsert();
        hideAnswerWindow();
    } else {
        hideAnswerWindow();
    }
}

// Needs listMO to be set. A signType of 1 gives "0", any other value "1".
QString CheckInView::signReceiveType() const { return listMO->signType == 1 ? QStringLiteral("0") : QStringLiteral("1"); }

void CheckInView::signedIn(const QVariantMap& dict)
{
    showCheckInResultWin(CheckInResultMo::objWithDict(dict));
    reqSignSelect();
    LTPublicData::sharedData().reqTaskUnReceiveCredit();
}

void CheckInView::showCheckInResultWin(const std::shared_ptr<CheckInResultMo>& result)
{
    auto* win = new CheckInResultWin(QRectF(0, 0, 330, 183));
    win->releasedWhenClosed = true;
    win->setMo(result);
    win->showChildWindow();
}

void CheckInView::reqSignEndorsementStatus()
{
    // Dropped before the request, so a failed one leaves no earlier answer behind.
    answerMO = nullptr;
    showLoadingView(this);
    const auto ticket = m_statusGuard.next(this);
    RequestCenter::reqSignDreamEndorsementStatus(ticket.wrap([this](const LTResponse& r) {
        // Runs before the success test, so the loading view goes away on failure too.
        hideLoadingView(this);
        if (!r.success()) {
            WindowCenter::errorReqWindow(r, QString());
            return;
        }
        configAnswerMO(r.resDict());
    }));
}

void CheckInView::configAnswerMO(const QVariantMap& dict)
{
    answerMO = AnswerMO::objWithDict(dict);
    // Status 100 means no quiz: its message is shown on the card and the calendar is requested
    // again. Other values open the quiz.
    if (answerMO->status == 100) {
        lt_showTips(m_contentView, answerMO->msg);
        reqSignSelect();
        return;
    }
    showAnswerWindow();
}

void CheckInView::showAnswerWindow()
{
    track("17_1_3");
    // The earlier window has to be closed while answerWindow still points to it; after the
    // assignment below it could not be reached from here.
    hideAnswerWindow();
    auto* win = new ReSignAnswerWindow(QRectF(0, 0, 360, 270));
    win->releasedWhenClosed = true;
    answerWindow = win;
    win->showAction();
    hide();
}

void CheckInView::hideAnswerWindow()
{
    // answerWindow is a QPointer, so it reads as null once the window has been deleted.
    if (answerWindow && answerWindow->showing) answerWindow->hideAction();
}

QString CheckInView::signRuleProtocol() const { return listMO ? listMO->signRuleProtocol : QString(); }

void CheckInView::changeThemeColor()
{
    changeCardColor();
    lt_defaultShadow(m_contentView);
    m_signIconsView->changeThemeColor();
    resetCheckBtnEnable();
    // The rich lines follow the theme's text colour.
    if (listMO) configAllText();
}

void CheckInView::changeLanguage()
{
    // An open tip page is shown again, and the new calendar reply then redoes the panel's texts
    // through configList.
    if (tipWeb && tipWeb->showing) showITip();
    reqSignSelect();
}
