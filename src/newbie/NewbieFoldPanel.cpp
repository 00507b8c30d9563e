/*
 * Provides the head, body and height logic of a foldable panel. A subclass calls createHead and
 * createBody before setIsExpend or changeFrameColor, which use those widgets unchecked. Each
 * change of state ends in a new panel height followed by reloadCouponAction, so the host can lay
 * out again.
 */
#include "newbie/NewbieFoldPanel.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTUser.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/TolTipButton.h"

#include <QMouseEvent>

namespace {
// The fold arrow: a click anywhere on it folds or unfolds.
class FoldArrow final : public LTBaseIV {
public:
    using LTBaseIV::LTBaseIV;
    std::function<void()> click;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        // Acts on the press, not the release.
        if (click) click();
    }
};
} // namespace

NewbieFoldPanel::NewbieFoldPanel(const QRectF& frame, QWidget* parent, bool isExpend)
    : LTBaseView(frame, parent), m_isExpend(isExpend)
{
}

void NewbieFoldPanel::createHead(const HeadStyle& style)
{
    const double w = width();
    m_headView = new QWidget(this);
    m_headView->setGeometry(0, 0, int(w), int(kFoldHeadH));
    if (style.bottomLine) NSView_SaveImg::wq_addBottomLine(m_headView, 0);
    m_titleLab = new TolTipButton(m_headView);
    m_titleLab->setImagePosition(style.titleImagePosition);
    m_titleLab->setAlignment(kTextAlignLeft);
    m_titleLab->setLineBreakMode(style.titleLineBreak);
    m_titleLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    // At the default titleX of 12 the title ends where the arrow starts: in a width of 300 it
    // spans 12 to 270 and the arrow 270 to 288.
    m_titleLab->setFrame(QRectF(style.titleX, 0, w - 42, kFoldHeadH));
    // The action is copied into the handler, as style may not outlive this call.
    if (style.titleAction) m_titleLab->setAction([action = style.titleAction](QWidget*) { action(); });
    else m_titleLab->setAction([this](QWidget*) { expendAction(); });
    auto* arrow = new FoldArrow(m_headView);
    arrow->setGeometry(int(w - 12 - 18), int((kFoldHeadH - 18) / 2), 18, 18);
    arrow->click = [this] { expendAction(); };
    if (style.handOnArrow) arrow->setCursor(Qt::PointingHandCursor);
    m_expendBtn = arrow;
}

void NewbieFoldPanel::createBody(double h) { m_bottomView = new LTBaseView(QRectF(0, kFoldHeadH, width(), h), this); }

void NewbieFoldPanel::setIsExpend(bool isExpend)
{
    m_isExpend = isExpend;
    configUpDownImg();
    m_bottomView->setVisible(isExpend);
    reloadH();
}

void NewbieFoldPanel::expendAction()
{
    if (m_hasCoupon) {
        // willFold runs while the panel still counts as unfolded.
        if (m_isExpend) willFold();
        return setIsExpend(!m_isExpend);
    }
    m_isExpend = false;
    NSView_SaveImg::setLt_h(this, 0);
    if (reloadCouponAction) reloadCouponAction();
}

void NewbieFoldPanel::reloadH()
{
    // With a body of 120 the panel is 150 high unfolded and 30 folded. The body keeps its own
    // height while hidden.
    double h = kFoldHeadH + (m_isExpend ? m_bottomView->height() : 0);
    if (!m_hasCoupon || !LTUser::hasLogin()) h = 0;
    NSView_SaveImg::setLt_h(this, h);
    if (reloadCouponAction) reloadCouponAction();
}

void NewbieFoldPanel::configUpDownImg()
{
    const bool day = DayNightThemeManager::sharedData().curThemeIsDay();
    const QString name = QString::fromLatin1(m_isExpend ? "RV_FoldUp" : "RV_FoldDown");
    // The night image has the same name with the prefix B_, such as B_RV_FoldUp.
    m_expendBtn->setImage(Resources::image(day ? name : QStringLiteral("B_") + name, 2));
}

void NewbieFoldPanel::changeFrameColor()
{
    // The arrow image also depends on the theme but is set by configUpDownImg, not here.
    const auto& t = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(this, t.White_MainBG());
    NSView_SaveImg::setLt_bgColor(m_bottomView, t.White_MainBG());
    NSView_SaveImg::setLt_bgColor(m_headView, t.Light1_BG());
    m_titleLab->setContentTintColor(t.Dark_Title2());
    NSView_SaveImg::wq_bottomLineCorUpdate(m_headView);
}
