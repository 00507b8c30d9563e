#include "shell/BottomAdView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "shell/NoticeListMo.h"
#include "shell/WindowCenter.h"
#include "ui/LTAnimation.h"
#include "ui/LTPushButton.h"

namespace {
const QString kReloadKey = QStringLiteral("reloadData");
const QString kPollKey = QStringLiteral("pollAdAnimation");
const QString kCompleteKey = QStringLiteral("animateCompelete");
constexpr double kLeftInset = 6;
} // namespace

BottomAdView::BottomAdView(const QRectF& frame, QWidget* parent) : LTSubBase(parent)
{
    setGeometry(frame.toRect());
    initData();
    createView();
    reqNoticeList();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Login, [this](const Notification&) { reqNoticeList(); });
}

BottomAdView::~BottomAdView() { Scheduler::shared().cancelAll(this); }

void BottomAdView::initData()
{
    list.clear();
    curIdx = 0;
    nextIdx = 0;
    timeNum = 0;
    isFirst = true;
}

QRectF BottomAdView::shownFrame() const { return QRectF(kLeftInset, 0, width() - kLeftInset, height()); }

void BottomAdView::createView()
{
    for (LTPushButton** slot : {&curLab, &nextLab}) {
        auto* lab = new LTPushButton(this);
        lab->setImagePosition(LTPushButton::NoImage);
        lab->setAlignment(kTextAlignLeft);
        lab->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
        lab->setCursor(Qt::PointingHandCursor);
        lab->setAction([this](QWidget* sender) { tapLab(sender); });
        *slot = lab;
    }
    placeLabs(0);
}

void BottomAdView::placeLabs(double scrolled)
{
    m_scrolled = scrolled;
    curLab->setGeometry(shownFrame().translated(0, -scrolled * height()).toRect());
    nextLab->setGeometry(curLab->geometry().translated(0, height()));
}

// A resize in the middle of a scroll keeps the scroll where it is, in the new size.
void BottomAdView::resizeEvent(QResizeEvent*)
{
    if (curLab) placeLabs(m_scrolled);
}

void BottomAdView::reqNoticeList()
{
    timeNum = 0;
    // Only the newest request's reply replaces the list.
    RequestCenter::reqNoticeList(m_listGuard.next(this).wrap([this](const LTResponse& r) {
        if (!r.success()) return;
        list = NoticeListMo::objsWithList(r.resArr());
        curIdx = 0;
        reloadData();
    }));
}

QString BottomAdView::noticeText(const NoticeListMo& mo)
{
    const QString title = mo.title.isEmpty() ? QStringLiteral(" ") : mo.title;
    const QString text = mo.descStr.isEmpty() ? QStringLiteral(" ") : u':' + mo.descStr;
    return QStringLiteral("  %1%2 ").arg(title, text);
}

void BottomAdView::bindLabDataWithMo(const std::shared_ptr<NoticeListMo>& mo, LTPushButton* lab)
{
    if (!mo || !lab) return;
    const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    const QString prefix = theme.isDay() ? QString() : QStringLiteral("B_");
    const QString left = prefix + (mo->importNum ? QStringLiteral("BB_Notice1") : QStringLiteral("BB_Notice"));
    const QString right = prefix + (mo->importNum ? QStringLiteral("BB_More1") : QStringLiteral("BB_More"));
    const QColor color = mo->importNum ? theme.Blue_Title() : theme.Dark_Title();
    LTAttributedString title = NSString_LTABStr::ABStrWithLeftImg(noticeText(*mo), left, QRectF(0, -2, 12, 12), right,
                                                                  QRectF(0, 1, 6, 6), color);
    // In the label's own font, so the label measures the title at the width it is drawn.
    LTTextAttributes inLabelFont;
    inLabelFont.font = lab->font();
    title.addAttributes({0, title.length()}, inLabelFont);
    lab->setAttributedTitle(title);
    NSView_SaveImg::setStringTag(lab, mo->link);
    m_bound.insert(lab, mo);
}

void BottomAdView::reloadData()
{
    if (!list.isEmpty()) {
        if (curIdx < 0 || curIdx >= list.size()) curIdx = 0;
        curMo = list.at(curIdx);
        bindLabDataWithMo(curMo, curLab);
        nextIdx = curIdx + 1 < list.size() ? curIdx + 1 : 0;
        bindLabDataWithMo(list.at(nextIdx), nextLab);
    }
    if (isFirst) {
        isFirst = false;
        Scheduler::shared().performAfterDelay(this, kPollKey, {}, kShowSeconds, [this] { pollAdAnimation(); });
    } else {
        pollAdAnimation();
    }
}

void BottomAdView::pollAdAnimation()
{
    // One rotation chain only: a reload or theme change restarts it from here, and the swap of a
    // scroll it interrupts must not run on top of the new one.
    Scheduler::shared().cancelPrevious(this, kReloadKey);
    Scheduler::shared().cancelPrevious(this, kPollKey);
    Scheduler::shared().cancelPrevious(this, kCompleteKey);
    // One move carries both notices, from wherever a scroll it interrupts left them, so the two
    // always stay one height apart and never run on under an older move.
    LTAnimation::stopAll(this);
    const double from = m_scrolled;
    new LTAnimation(this, kScrollSeconds, QEasingCurve::InOutQuad, [this, from](double t) { placeLabs(from + (1 - from) * t); });
    Scheduler::shared().performAfterDelay(this, kCompleteKey, {}, kScrollSeconds, [this] { animateCompelete(); });
    Scheduler::shared().performAfterDelay(this, kReloadKey, {}, kShowSeconds, [this] { reloadData(); });
    timeNum += qint64(kShowSeconds);
    if (timeNum > 0 && timeNum % kReloadSeconds == 0) reqNoticeList();
}

void BottomAdView::animateCompelete()
{
    // The scroll ends here whatever frame its move reached, so each label sits where it belongs.
    LTAnimation::stopAll(this);
    std::swap(curLab, nextLab);
    placeLabs(0);
    curIdx = nextIdx;
}

void BottomAdView::tapLab(QWidget* sender)
{
    TrackManager::track(QStringLiteral("5_9_1"));
    const QString link = NSView_SaveImg::stringTag(sender);
    if (link.isEmpty()) return;
    const auto mo = m_bound.value(qobject_cast<LTPushButton*>(sender));
    WindowCenter::webWindowWithUrl(link, mo ? mo->title : QString());
}

void BottomAdView::changeLanguage() { reqNoticeList(); }

void BottomAdView::changeThemeColor()
{
    bindLabDataWithMo(curMo, curLab);
    reloadData();
}
