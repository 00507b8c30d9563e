/*
 * Draws and handles two tabs, a collapse button and a red dot that marks news on the second tab. A
 * tab change goes through selectTab, which updates the layout, tells the owner where the selected
 * tab lies and posts the new index for others to follow. The red dot depends on a flag in the
 * shared hub: it is raised while the second tab is not selected and cleared together with the flag
 * once that tab is chosen.
 */
#include "quick/RecordHead_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "platform/Resources.h"
#include "quick/QPublicData.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace {
// Night images carry the prefix: "OV_P" by day, "B_OV_P" by night.
QString themed(const char* name) { return (theme().isDay() ? QString() : QStringLiteral("B_")) + QString::fromLatin1(name); }
} // namespace

RecordHead_Q::RecordHead_Q(QWidget* parent) : LTChartBaseView(parent)
{
    setMouseTracking(true);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeToHoldListCode_Q, [this](const Notification&) { configSelIdx(0); });
    nc.addObserver(this, NFCK_ShowRP_holdHistory_Q, [this](const Notification&) { nfc_ShowRP_holdHistory(); });
    nc.addObserver(this, NFCK_HideRP_holdHistory_Q, [this](const Notification&) { nfc_HideRP_holdHistory(); });
    // The closed-orders tab was the last user's choice: the next user starts on the open orders,
    // and the switch back is not reported as theirs.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { selectTab(0, false); });
    configSelIdx(0);
}

void RecordHead_Q::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    // The width left of the button area is split into five units; the selected tab takes two and
    // the other one. With 300 px left a unit is 60, so tab 0 selected spans 0 to 120 and tab 1
    // spans 120 to 180.
    m_btnW = std::max(0.0, (rect.width() - btnX) / 5);
    configInViewBtnFrame();
}

// Tab 1 starts where tab 0 ends, so its position moves with the selection even though its own
// index does not change. Both tabs sit on the bottom edge.
QRectF RecordHead_Q::tabRect(int index) const
{
    const double y = height() - btnH;
    const double w0 = m_selIdx == 0 ? 2 * m_btnW : m_btnW;
    if (index == 0) return QRectF(0, y, w0, btnH);
    return QRectF(w0, y, m_selIdx == 1 ? 2 * m_btnW : m_btnW, btnH);
}

// Must run after every change of selection or size, as both alter the tab widths. An index other
// than 0 or 1 sends an empty span, which closes the gap in the owner's line.
void RecordHead_Q::configInViewBtnFrame()
{
    update();
    if (!offectWhiteViewBlock) return;
    if (m_selIdx == 0 || m_selIdx == 1) {
        const QRectF r = tabRect(int(m_selIdx));
        offectWhiteViewBlock(r.x(), r.width());
    } else {
        offectWhiteViewBlock(0, 0);
    }
}

void RecordHead_Q::changePositionNum(qint64 count)
{
    m_positionNum = count;
    update();
}

QRectF RecordHead_Q::stripRect() const
{
    // The strip runs under both tabs and on to the collapse button.
    return QRectF(0, 0, std::max(0.0, width() - btnX), height());
}

// The unselected tab is half as wide and drops its name: with 7 positions tab 0 reads "name(7)"
// when selected and just "7" otherwise, while tab 1 keeps only its icon.
QString RecordHead_Q::tabTitle(int index) const
{
    const bool selected = m_selIdx == index;
    if (index == 0) {
        return selected ? QStringLiteral(" %1(%2)").arg(lsk("LSK_3_36")).arg(m_positionNum) : QStringLiteral(" %1").arg(m_positionNum);
    }
    return selected ? QStringLiteral(" %1").arg(lsk("LSK_3_67")) : QStringLiteral(" ");
}

QString RecordHead_Q::tabImage(int index) const
{
    const bool selected = m_selIdx == index;
    if (index == 0) return themed(selected ? "OV_P" : "OV_P0");
    return themed(selected ? "OV_PH" : "OV_PH0");
}

void RecordHead_Q::configSelIdx(qint64 index) { selectTab(index, true); }

void RecordHead_Q::selectTab(qint64 index, bool report)
{
    // Stored first, because the tab rectangles computed next depend on it.
    m_selIdx = index;
    configInViewBtnFrame();
    // Posted even when report is false or the index is unchanged, so listeners also follow the
    // switch at logout.
    NotificationCenter::defaultCenter().post(NFCK_SelectRecordType_Q, index);
    if (!report) return;
    if (index == 1) {
        // This object observes the notification too, and clears its own dot and the hub flag in
        // that handler.
        NotificationCenter::defaultCenter().post(NFCK_HideRP_holdHistory_Q);
        TrackManager::track(QStringLiteral("20_14_1"));
        TrackManager::track(QStringLiteral("20_14_2"));
    } else if (index == 0) {
        TrackManager::track(QStringLiteral("20_1_1"));
        TrackManager::track(QStringLiteral("20_1_2"));
    }
}

void RecordHead_Q::hideAction()
{
    m_hideRecord = !m_hideRecord;
    NotificationCenter::defaultCenter().post(m_hideRecord ? NFCK_HideBottomView_Q : NFCK_ShowBottomView_Q);
    // An open tooltip would still name the action that was just carried out.
    QToolTip::hideText();
    update();
}

// The hub flag decides, not the notification itself. On another tab the dot is shown and the flag
// stays set; on tab 1 the user is already looking at the list, so the flag is cleared and a reload
// requested instead.
void RecordHead_Q::nfc_ShowRP_holdHistory()
{
    QPublicData& hub = QPublicData::sharedData();
    if (!hub.showRP_holdHistory_Q) return;
    if (m_selIdx != 1) {
        m_redPoint = true;
        update();
        return;
    }
    nfc_HideRP_holdHistory();
    NotificationCenter::defaultCenter().post(NFCK_ReloadDatas_CzHis_Q);
}

void RecordHead_Q::nfc_HideRP_holdHistory()
{
    m_redPoint = false;
    // Dot and flag are cleared together; with the flag left set, the next language change would
    // bring the dot back.
    QPublicData::sharedData().showRP_holdHistory_Q = false;
    update();
}

void RecordHead_Q::changeLanguage()
{
    nfc_ShowRP_holdHistory();
    update();
}

void RecordHead_Q::changeThemeColor()
{
    // Selecting the current tab again sends its span and index once more.
    configSelIdx(m_selIdx);
    update();
}

bool RecordHead_Q::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        QString tip;
        // Only the unselected tab gets a tip, since the selected one already shows its name.
        if (hideBtnRect().contains(help->pos())) tip = lsk(m_hideRecord ? "LSK_2_54" : "LSK_2_55");
        else if (m_selIdx != 0 && tabRect(0).contains(help->pos())) tip = lsk("LSK_3_36");
        else if (m_selIdx != 1 && tabRect(1).contains(help->pos())) tip = lsk("LSK_3_67");
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return LTChartBaseView::event(e);
}

void RecordHead_Q::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPointF pos = event->position();
    if (hideBtnRect().contains(pos)) return hideAction();
    // QRectF::contains includes the edges, so a press exactly on the shared border goes to tab 0,
    // which is tested first.
    for (int i = 0; i < 2; ++i)
        if (tabRect(i).contains(pos)) return configSelIdx(i);
}

void RecordHead_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().White_MainBG());
    const QRectF strip = stripRect();
    QPainterPath path;
    // The half-pixel inset centres the 1 px outline on whole pixels and keeps it sharp.
    path.addRoundedRect(strip.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.fillPath(path, theme().Medium_BG2());
    p.setPen(QPen(theme().Line_BG5(), 1));
    p.drawPath(path);
    const QFont font = NSFont_LT::lt_autoSFontSize(16);
    const QColor other = theme().isDay() ? QColor(11, 21, 44) : QColor(132, 136, 142);
    for (int i = 0; i < 2; ++i) {
        const QRectF r = tabRect(i);
        const bool selected = m_selIdx == i;
        if (selected) p.fillRect(r.adjusted(0.5, 0.5, 0, -0.5), theme().White_MainBG());
        const QString title = tabTitle(i);
        const QImage image = Resources::image(tabImage(i), 2.0);
        p.setFont(font);
        const double textW = p.fontMetrics().horizontalAdvance(title);
        const double imgW = image.isNull() ? 0 : 14;
        // Icon and text are centred as one group: in a tab 120 wide, a 66 px text and the 14 px
        // icon start 20 px from the left. Without an image the text is centred alone.
        const double x0 = r.x() + (r.width() - textW - imgW) / 2;
        if (!image.isNull()) p.drawImage(QRectF(x0, r.center().y() - 7, 14, 14), image);
        p.setPen(selected ? theme().Dark_Title() : other);
        p.drawText(QRectF(x0 + imgW, r.y(), textW + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
        p.fillRect(QRectF(r.right() - 1, r.y(), 1, btnH), theme().Line_BG5());
        if (i == 1 && m_redPoint) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme().Red_BG());
            // The dot starts 3 px right of a centred 14 px icon: in a 60 px tab that is (60 + 14)
            // / 2 + 3 = 40.
            p.drawEllipse(QRectF(r.x() + (r.width() + 14) / 2 + 3, r.y() + 3, rpwh, rpwh));
        }
    }
    const QImage hide = Resources::image(themed(m_hideRecord ? "OV_BS_Show" : "OV_BS_Hide"), 2.0);
    if (!hide.isNull()) p.drawImage(QRectF(hideBtnRect().center() - QPointF(9, 9), QSizeF(18, 18)), hide);
}
