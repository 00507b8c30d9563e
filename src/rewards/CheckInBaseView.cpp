/*
 * Builds the card the sign-in panels share and runs their two requests. A showing arms the
 * automatic sign-in and loads the state, which goes to the derived panel's applyList;
 * reqSignInsert sends the sign-in and passes a successful answer to signedIn. A derived panel has
 * to call createCard, create its three labels and then call adoptLabelsAndCreateCheckBtn before it
 * colours or shows anything.
 */
#include "rewards/CheckInBaseView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/DomainConfig.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"
#include "web/WebWindow.h"

using namespace NSView_SaveImg;

namespace {

constexpr double kCardW = 348;
// Serves both as the page's path in rulesUrl and as the tag by which showITip finds its window
// again.
const QString kRulesPath = QStringLiteral("vantropcstatic/pc_rule/Check_rules");

void track(const char* id) { TrackManager::track(QLatin1String(id)); }

} // namespace

CheckInBaseView::CheckInBaseView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

// Prefers the root view and falls back to the key window's content; the result is null when
// neither exists, and callers test for that.
QWidget* CheckInBaseView::mainContent()
{
    LTPublicData& hub = LTPublicData::sharedData();
    if (hub.rootView) return hub.rootView;
    return hub.keyWindow ? LTPublicData::contentViewOf(hub.keyWindow) : nullptr;
}

// The info button's left edge is at 348 - 24 = 324, so at 15 wide it ends at 339 and keeps 9 free
// on the right, as at the top.
void CheckInBaseView::createCard(double h)
{
    m_contentView = new LTSubBase(this);
    setFrame(m_contentView, QRectF(0, 0, kCardW, h));
    QPointer<CheckInBaseView> self(this);
    m_iBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->showITip(); });
    m_iBtn->setParent(m_contentView);
    m_iBtn->setImagePosition(LTPushButton::ImageOnly);
    setFrame(m_iBtn, QRectF(kCardW - 24, 9, 15, 15));
}

// The three labels must already exist, as they are used without a test. The button gets no frame
// here; the derived panel places it.
void CheckInBaseView::adoptLabelsAndCreateCheckBtn()
{
    for (WQLabel* l : {m_titleLab, m_subLab, m_descLab}) {
        l->minH = 0;
        l->setParent(m_contentView);
    }
    QPointer<CheckInBaseView> self(this);
    m_checkBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->checkAction(); });
    m_checkBtn->setParent(m_contentView);
}

void CheckInBaseView::configViewPoint(const QPointF& point)
{
    // For the point (800, 40) a card 348 wide lands at x = 452, y = 52.
    setFrame(m_contentView, QRectF(point.x() - lt_w(m_contentView), point.y() + 12, lt_w(m_contentView), lt_h(m_contentView)));
}

void CheckInBaseView::show()
{
    // A panel that has a parent keeps it; only one without a parent is put into the main content.
    QWidget* content = parentWidget() ? parentWidget() : mainContent();
    if (content && parentWidget() != content) setParent(content);
    if (content) setGeometry(content->rect());
    didFitContent();
    changeThemeColor();
    // Armed before the load starts, because the reply reads this flag.
    m_autoSignArmed = true;
    // Qualified because this class's own show() hides the QWidget one; a plain call would recurse.
    QWidget::show();
    raise();
    load(true);
}

// Disarming here keeps a reply that arrives after the panel was closed from signing the user in.
void CheckInBaseView::hide()
{
    m_autoSignArmed = false;
    QWidget::hide();
}

void CheckInBaseView::reqSignSelect() { load(false); }

void CheckInBaseView::load(bool fromShow)
{
    showLoadingView(m_contentView);
    const auto ticket = m_loadGuard.next(this);
    LTPublicData::sharedData().reqSignSelect(ticket.wrap([this, fromShow](const LTResponse& r) {
        hideLoadingView(m_contentView);
        if (!r.success()) {
            if (!LTResponse::isSilentCode(r.code())) lt_showTips(m_contentView, r.message());
            return;
        }
        // Only the first state of a showing signs in unasked, and only while the panel shows: the
        // reloads after a sign-in, a make-up or a language change never do.
        const bool firstOfShowing = fromShow && m_autoSignArmed && isVisible();
        // A failed reply returns earlier and leaves the flag set, but a later reqSignSelect passes
        // fromShow = false and so can't make use of it.
        if (fromShow) m_autoSignArmed = false;
        applyList(r.resDict(), firstOfShowing);
    }));
}

void CheckInBaseView::tellAskingPage()
{
    if (emit_Id.isNull()) return;
    const QString marker = emit_Id;
    // The marker is copied and reset before the post, so one set while the post runs is not
    // overwritten.
    emit_Id = QStringLiteral("");
    NotificationCenter::defaultCenter().post(NFCK_CheckInSuccess, marker);
}

void CheckInBaseView::reqSignInsert()
{
    auto token = m_signGuard.begin();
    // hasList has to pass before signReceiveType is called, since a panel may read the sign-in's
    // argument from its list.
    if (!token || !hasList()) return;
    track("17_1_2");
    QPointer<CheckInBaseView> self(this);
    RequestCenter::reqSignInsertWithReceiveType(signReceiveType(), [self, token](const LTResponse& r) mutable {
        // Finished before anything else, so that a destroyed panel, a failure and a success all
        // end the sign-in.
        token.finish();
        if (!self) return;
        if (!r.success()) {
            WindowCenter::errorReqWindow(r, QString());
            return;
        }
        track("17_4_12");
        self->signedIn(r.resDict());
    });
}

// The link from the loaded state wins; otherwise the static page is used with the current
// language, ending in "Check_rules.html?language=en" for "en".
QString CheckInBaseView::rulesUrl() const
{
    const QString own = signRuleProtocol();
    if (!own.isEmpty()) return own;
    return QStringLiteral("%1%2.html?language=%3").arg(DomainConfig::sharedData().static_domain_url(), kRulesPath, WQLanguage::curLanguage());
}

void CheckInBaseView::showITip()
{
    track("17_1_1");
    const QString url = rulesUrl();
    if (url.isEmpty()) return;
    // A second press finds the open window by its tag and reuses it. The address and title are set
    // again below, so a reused window follows a changed link or language.
    auto* win = qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(kRulesPath));
    if (!win) {
        win = WindowCenter::webWindow(url, QString(), QSizeF(360, 270), 1.0);
        if (!win) return;
        win->stringTag = kRulesPath;
    }
    tipWeb = win;
    win->showAction();
    win->setUrl(url);
    win->setCenterTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_10")));
    win->showSimpleType();
}

// Uses the card, labels and both buttons without a test, so it may only run once they have all
// been created.
void CheckInBaseView::changeCardColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(m_contentView, t.White_MainBG3());
    m_titleLab->setTextColor(t.Medium2_Title());
    m_subLab->setTextColor(t.Medium_Title());
    m_descLab->setTextColor(t.Medium2_Title());
    NSButton_LTInit::lt_setTitleColor(m_checkBtn, t.White_Title());
    m_iBtn->setImage(Resources::image(t.isDay() ? QStringLiteral("sign_i") : QStringLiteral("b_sign_i"), 2));
}
