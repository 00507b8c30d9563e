/*
 * Lays out, paints and answers clicks on a bar of five tabs whose widths depend on the selection.
 * Changes of frame, selection, counts or language all end in configInViewBtnFrame, which moves the
 * invisible positions child, reports the selected tab's extent and repaints. Tab rectangles are
 * not stored: tabFrame works them out from m_btnW, m_selIdx and the titles, so clicks, tooltips,
 * pop-overs and painting agree. The tabs have no width until configFrame has run. The two
 * pop-overs hang on the positions child, and showing one shuts the other.
 */
#include "records/RecordHead.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "records/RecordToolTips.h"
#include "shell/WindowCenter.h"
#include "foundation/NSString_LTABStr.h"
#include "model/CouponMo.h"
#include "net/TrackManager.h"

#include <QFontMetricsF>
#include <QToolTip>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
QColor unselectedTitle() { return theme().isDay() ? QColor(11, 21, 44) : QColor(132, 136, 142); }
} // namespace

RecordHead::RecordHead(QWidget* parent) : RecordHeadBase(parent)
{
    setObjectName(QStringLiteral("RecordHead"));
    // The tabs are painted; this transparent child stands where the positions tab is, for the pop-overs.
    m_positionsBtn = new QWidget(this);
    m_positionsBtn->setObjectName(QStringLiteral("positionsBtn"));
    // Mouse events go straight to the bar, whose hit tests expect points in its own coordinates.
    m_positionsBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_MG_Hold, [this](const Notification&) { showHoldMask(); });
    nc.addObserver(this, NFCK_Task_Trade_Hold, [this](const Notification& n) { showTaskMask(n.object); });
    nc.addObserver(this, NFCK_NewbieGiftWin_Close, [this](const Notification&) {
        const auto& coupon = LTPublicData::sharedData().couponMo;
        if (!coupon || !coupon->isNew()) return;
        TrackManager::track(QStringLiteral("9_6_7"));
        if (m_holdMask) m_holdMask->updateLabText(lsk("LSK_8_19"));
    });
    for (const QString& name : {NSWindowDidResizeNotification, NFCK_AppDidEnterFullScreen, NFCK_AppDidExitFullScreen})
        nc.addObserver(this, name, [this](const Notification&) { screenResize(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        configSelIdx(0);
        // A collapsed records area opens again for the next user.
        if (m_hideRecord) hideAction();
    });
    // Needs m_positionsBtn, which the layout moves. m_btnW is still 0 here, so the tabs are empty
    // until configFrame.
    configSelIdx(0);
}

bool RecordHead::holdMaskShowing() const { return m_holdMask && m_holdMask->showing(); }

void RecordHead::updateMask()
{
    if (!holdMaskShowing()) return;
    m_holdMask->updateLabText(lsk("LSK_8_19"));
    TaskMaskView::calucateMask(m_holdMask, m_positionsBtn);
}

// The base call lays the tabs out again first, so updateMask aims at the positions tab's new
// place.
void RecordHead::changeLanguage()
{
    RecordHeadBase::changeLanguage();
    updateMask();
}

void RecordHead::showHoldMask()
{
    auto& hub = LTPublicData::sharedData();
    const QString text = lsk("LSK_8_19");
    // Runs before the guide checks, so a mark already on screen gets its text and place renewed
    // even when they stop a new one.
    updateMask();
    if (!WindowCenter::MaskGuide_notShow(5) || !WindowCenter::MaskGuide_notShow(26) || hub.fullChartView) return;
    // Built at the first showing and kept; the QPointer turns null if the mask is destroyed, and
    // the next call builds another.
    if (!m_holdMask) {
        // Over the main window's content, pointing down at the positions tab.
        m_holdMask = TaskMaskView::showAMV_arrowD(text, m_positionsBtn, window());
        m_holdMask->arrowOffset = -12;
        m_holdMask->isTaskMask = false;
        m_holdMask->typ = 5;
    }
    if (!m_holdMask->showing()) {
        m_holdMask->show();
        if (m_maskView) m_maskView->shut();
    }
}

void RecordHead::showTaskMask(const QVariant& taskName)
{
    auto& hub = LTPublicData::sharedData();
    // Happens before the name is looked at, so a task with an empty name still switches the left
    // tab but shows no pop-over.
    if (hub.curTabIdx != 0) NotificationCenter::defaultCenter().post(NFCK_ChooseLeftTab, uint(0));
    const QString name = taskName.toString();
    if (!NSString_LTABStr::lt_notemptyString(name)) return;
    // The task link only points at the tab; it places or closes nothing.
    if (!m_maskView) {
        m_maskView = TaskMaskView::showAMV_arrowD(QString(), m_positionsBtn, window());
        m_maskView->typ = 16;
    }
    m_maskView->show();
    m_maskView->updateLabText(name);
    if (m_holdMask) m_holdMask->shut();
}

void RecordHead::screenResize()
{
    // Both pop-overs follow the tab when the window's layout moves it.
    for (TaskMaskView* mask : {m_holdMask.data(), m_maskView.data()})
        if (mask && mask->showing()) TaskMaskView::calucateMask(mask, m_positionsBtn);
}

QString RecordHead::toolTipAt(const QPointF& at) const
{
    if (LTPublicData::sharedData().mainTabType != 0) return QString();
    // Tested before the tabs because QRectF::contains counts the edges: a point on the border
    // between the last tab and the button belongs to the button.
    if (hideBtnFrame().contains(at)) return lsk(m_hideRecord ? "LSK_2_54" : "LSK_2_55");
    for (int i = 0; i < 5; ++i)
        if (tabFrame(i).contains(at)) return lsk(kTabNames[i]);
    return QString();
}

bool RecordHead::event(QEvent* event)
{
    return RecordToolTips::handle(this, event, [this](const QPointF& at) { return toolTipAt(at); }) || RecordHeadBase::event(event);
}

void RecordHead::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    // The bar left of the button is six units wide: two for the selected tab and one for each
    // other. A width of 655 gives (655 - 55) / 6 = 100, so tabs of 200 and 100.
    m_btnW = (rect.width() - kBtnX) / 6;
    configInViewBtnFrame();
}

double RecordHead::lentWidth() const
{
    // A selected title that does not fit its double-width tab even in its smallest font borrows,
    // from each other tab, what that tab's icon and count leave free, as much as it needs.
    if (m_selIdx < 0 || m_selIdx > 4 || m_btnW <= 0) return 0;
    const QFont font = NSFont_LT::lt_autoSFontSize(16);
    QFont least = font;
    // Three quarters of the size, rounded up in integers: 16 gives 51 / 4 = 12, and 13 gives 42 /
    // 4 = 10. It has to match the smallest size steppedToFit goes down to, or the need is
    // misjudged.
    least.setPixelSize((font.pixelSize() * 3 + 3) / 4);
    // With m_btnW 40 and a title 95 wide, the need is 14 + 95 + 1 - 80 = 30, or 7.5 from each of
    // the four others.
    const double need = kIconW + QFontMetricsF(least).horizontalAdvance(tabTitle(int(m_selIdx))) + 1 - 2 * m_btnW;
    if (need <= 0) return 0;
    double free = need / 4;
    const QFontMetricsF fm(font);
    // The tightest neighbour sets the loan for all four, so that they stay equally wide. If one
    // has a title 20 wide, it can spare 40 - 14 - 20 - 1 = 5, and the 7.5 asked for becomes 5.
    for (int i = 0; i < 5; ++i)
        if (i != m_selIdx) free = std::min(free, m_btnW - kIconW - std::ceil(fm.horizontalAdvance(tabTitle(i))) - 1);
    // A neighbour already too narrow for its own title gives a negative figure; it then lends
    // nothing instead of taking width back.
    return std::max(0.0, free);
}

QRectF RecordHead::tabFrame(int index) const
{
    const double lent = lentWidth();
    // What four tabs give up the selected one gains, so the total stays 6 * m_btnW and the last
    // tab ends at the hide button. With m_btnW 40 and 5 lent: 4 * 35 + 100 = 240.
    const auto widthOf = [&](int i) { return i == m_selIdx ? 2 * m_btnW + 4 * lent : m_btnW - lent; };
    double x = 0;
    for (int i = 0; i < index; ++i) x += widthOf(i);
    return QRectF(x, height() - kBtnH, widthOf(index), kBtnH);
}

QRectF RecordHead::hideBtnFrame() const { return QRectF(width() - kBtnX, height() - kBtnH, kBtnX, kBtnH); }

void RecordHead::configInViewBtnFrame()
{
    // Tab 0 changes width with the selection and the loan, so the pop-overs' target is placed
    // again at each layout.
    m_positionsBtn->setGeometry(tabFrame(0).toRect());
    // The callback may be unset, as it is during construction. A selection outside 0 to 4 reports
    // an empty extent.
    if (offectWhiteViewBlock) {
        if (m_selIdx < 0 || m_selIdx > 4) offectWhiteViewBlock(0, 0);
        else offectWhiteViewBlock(tabFrame(int(m_selIdx)).x(), tabFrame(int(m_selIdx)).width());
    }
    update();
}

// The index must be 0 to 4, as it goes straight into kTabNames. With three positions, tab 0 reads
// " Name(3)" when selected and " 3" otherwise; the history tabs have no count, so unselected they
// hold just a space beside the icon. lentWidth measures these same strings, so a change here also
// moves the layout.
QString RecordHead::tabTitle(int index) const
{
    const bool sel = index == m_selIdx;
    const QString name = lsk(kTabNames[index]);
    const qint64 count = index == 0 ? m_positionNum : index == 1 ? m_orderNum : m_remindNum;
    if (index == 2 || index == 3) return sel ? u' ' + name : QStringLiteral(" ");
    return sel ? QStringLiteral(" %1(%2)").arg(name).arg(count) : QStringLiteral(" %1").arg(count);
}

// The result is relative to the tab's left edge; paintEvent adds the tab's x.
double RecordHead::redPointX(int index) const
{
    const double w = tabFrame(index).width();
    // An unselected history tab shows little but its centred 14-pixel icon, which ends near (w +
    // 14) / 2. A tab 40 wide puts the dot at 27 + 3 = 30.
    if (index != m_selIdx) return (w + 14) / 2 + 3;
    // After the title as it is drawn: in its stepped-down font, no wider than the tab leaves it.
    const QString title = tabTitle(index);
    const QFont font = NSFont_LT::steppedToFit(NSFont_LT::lt_autoSFontSize(16), title, w - kIconW);
    const double t = std::min(QFontMetricsF(font).horizontalAdvance(title), std::max(0.0, w - kIconW));
    return (w + t) / 2 + 3;
}

void RecordHead::configSelIdx(qint64 index)
{
    // Set before the layout, because each tab's width depends on which one is selected.
    m_selIdx = index;
    configInViewBtnFrame();
    auto& nc = NotificationCenter::defaultCenter();
    // Posted even when the index is unchanged; changeThemeColor relies on that to announce the
    // selection again.
    nc.post(NFCK_SelectRecordType, index);
    // The base class observes these two, drops the dot and clears the hub's flag, so the other tab
    // bar loses its dot as well.
    if (index == 2) nc.post(NFCK_HideRP_holdHistory);
    if (index == 3) nc.post(NFCK_HideRP_orderHistory);
}

void RecordHead::hideAction()
{
    // The tooltip on screen names the action for the old state, so it goes before the state flips.
    QToolTip::hideText();
    // Flipped before the post, so an observer that asks hideRecord() gets the new state.
    m_hideRecord = !m_hideRecord;
    NotificationCenter::defaultCenter().post(m_hideRecord ? NFCK_HideBottomView : NFCK_ShowBottomView);
    update();
}

// Selecting the same tab again repaints and repeats the notifications, so a history tab that is
// open also has its red point cleared.
void RecordHead::changeThemeColor() { configSelIdx(m_selIdx); }

void RecordHead::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (hideBtnFrame().contains(at)) return hideAction();
    // Neighbouring tabs share an edge, and a point exactly on it goes to the left one, as the
    // first match wins.
    for (int i = 0; i < 5; ++i)
        if (tabFrame(i).contains(at)) return configSelIdx(i);
}

void RecordHead::paintEvent(QPaintEvent* event)
{
    // The box is drawn once per size and colours: a coach mark's dot over a tab repaints the
    // tab many times a second.
    const QColor fill = theme().Medium_BG2(), line = theme().Line_BG5();
    const qreal dpr = devicePixelRatioF();
    // At least 1 by 1, since a painter cannot draw on an empty pixmap.
    const QSize boxSize(std::max(1, int(width() - kBtnX)), std::max(1, height()));
    if (m_box.isNull() || m_box.deviceIndependentSize().toSize() != boxSize || m_box.devicePixelRatio() != dpr
        || m_boxFill != fill.rgba() || m_boxLine != line.rgba()) {
        // Allocated in device pixels: a 600 by 24 box at a ratio of 1.5 takes 900 by 36. With the
        // ratio set before the painter opens, the drawing below stays in widget units.
        m_box = QPixmap((QSizeF(boxSize) * dpr).toSize());
        m_box.setDevicePixelRatio(dpr);
        m_box.fill(Qt::transparent);
        QPainter bp(&m_box);
        bp.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        // The half-pixel inset centres the 1-pixel outline on whole pixels, which keeps it sharp
        // and inside the pixmap.
        box.addRoundedRect(QRectF(0.5, 0.5, boxSize.width() - 1, boxSize.height() - 1), 3, 3);
        bp.fillPath(box, fill);
        bp.setPen(QPen(line, 1));
        bp.drawPath(box);
        m_boxFill = fill.rgba();
        m_boxLine = line.rgba();
    }
    QPainter p(this);
    p.drawPixmap(QPointF(0, 0), m_box);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont titleFont = NSFont_LT::lt_autoSFontSize(16);
    for (int i = 0; i < 5; ++i) {
        const QRectF r = tabFrame(i);
        // A small change (a coach mark's dot) repaints only the tabs under it.
        if (!event->rect().intersects(r.adjusted(0, 0, 1, 0).toAlignedRect())) continue;
        if (i == m_selIdx) {
            QPainterPath sel;
            sel.addRoundedRect(r.adjusted(1, 1, -1, 0), 3, 3);
            p.fillPath(sel, theme().White_MainBG());
        }
        // The icon, then the title, centred together; a title too wide for its tab steps its font
        // down, and is cut only where even the smallest size does not fit.
        LTElidedLine& title = m_tabTitles[i];
        const QString text = tabTitle(i);
        // The font comes first: fit and fittedWidth take the painter and measure with it.
        p.setFont(NSFont_LT::steppedToFit(titleFont, text, r.width() - kIconW));
        title.fit(p, text, int(r.width() - kIconW));
        const double tw = title.fittedWidth(p);
        // In a tab 200 wide at x 0 with a title 86 wide, x0 is (200 - 14 - 86) / 2 = 50, the icon
        // covers 50 to 64 and the title ends at 150.
        const double x0 = r.x() + (r.width() - kIconW - tw) / 2;
        QString icon = QString::fromLatin1(kTabIcons[i]) + (i == m_selIdx ? QString() : QStringLiteral("0"));
        if (!theme().isDay()) icon = QStringLiteral("B_") + icon;
        p.drawPixmap(QRectF(x0, r.center().y() - kIconW / 2, kIconW, kIconW).toRect(), Resources::pixmap(icon));
        p.setPen(i == m_selIdx ? theme().Dark_Title() : unselectedTitle());
        title.draw(p, QRectF(x0 + kIconW, r.y(), tw + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter);
        if (i < 4) p.fillRect(QRectF(r.right(), r.y(), 1, kBtnH), theme().Line_BG5());
        if (redPointShown(i)) {
            p.setBrush(theme().Red_BG());
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(r.x() + redPointX(i), r.y() + 3, 5, 5));
        }
    }
    const QRectF hide = hideBtnFrame();
    p.fillRect(hide, theme().White_MainBG());
    p.setPen(QPen(theme().Medium_Title(), 1.5));
    const QPointF c = hide.center();
    // Screen y grows downwards, so this draws an arrowhead pointing up while the area is
    // collapsed; the other branch points down.
    if (m_hideRecord) {
        p.drawLine(QPointF(c.x() - 4, c.y() + 2), QPointF(c.x(), c.y() - 2));
        p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x() + 4, c.y() + 2));
    } else {
        p.drawLine(QPointF(c.x() - 4, c.y() - 2), QPointF(c.x(), c.y() + 2));
        p.drawLine(QPointF(c.x(), c.y() + 2), QPointF(c.x() + 4, c.y() - 2));
    }
}

// Null until the mark is first shown, and again once it has been destroyed.
TaskMaskView* RecordHead::holdMask() const { return m_holdMask; }
TaskMaskView* RecordHead::taskMask() const { return m_maskView; }
