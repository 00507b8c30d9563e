/*
 * Paints five equal tabs and turns clicks into a selection. Tab rectangles come from the live
 * widget width, so there is no layout state to refresh. configSelIdx just selects and announces,
 * and serves calls from code and theme changes; recordSelBtnAction wraps it for clicks and adds
 * the red-point clearing and tracking. The counts and red-point flags live in the base class,
 * which repaints when they change.
 */
#include "records/RecordHead2.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Indexed by tab, for tabs 0 to 3. The alerts tab has no entry, so recordSelBtnAction checks the
// range before reading.
const char* const kClickEvents[] = {"3_3_9", "3_9_9", "3_15_7", "3_17_8"};
} // namespace

RecordHead2::RecordHead2(QWidget* parent) : RecordHeadBase(parent)
{
    setObjectName(QStringLiteral("RecordHead2"));
    // Reads the red-point flags from the hub. The base constructor only subscribes to changes, so
    // a flag raised before this bar existed would otherwise not show.
    changeLanguage();
    configSelIdx(0);
}

void RecordHead2::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    changeLanguage();
}

QRectF RecordHead2::tabFrame(int index) const
{
    // At a width of 600 each tab takes 120, and tab 3 starts at 360.
    const double w = width() / 5.0;
    return QRectF(index * w, height() - kBtnH, w, kBtnH);
}

QString RecordHead2::tabTitle(int index) const
{
    const QString name = lsk(kTabNames[index]);
    switch (index) {
    case 0: return QStringLiteral(" %1(%2)").arg(name).arg(m_positionNum);
    case 1: return QStringLiteral("%1(%2)").arg(name).arg(m_orderNum);
    case 4: return QStringLiteral("%1(%2)").arg(name).arg(m_remindNum);
    default: return u' ' + name;
    }
}

double RecordHead2::redPointX(int index) const
{
    // Measured in the font paintEvent uses. A title 60 wide in a tab of 120 gives 90 + 3 = 93 from
    // the tab's left edge.
    const double t = QFontMetricsF(NSFont_LT::lt_autoSFontSize(16)).horizontalAdvance(tabTitle(index));
    return (tabFrame(index).width() + t) / 2 + 3;
}

// Leaves the red points alone, because it also runs when the theme changes or the positions list
// is opened, neither of which is a look at a history tab.
void RecordHead2::configSelIdx(qint64 index)
{
    m_selIdx = index;
    update();
    NotificationCenter::defaultCenter().post(NFCK_SelectRecordType2, index);
}

void RecordHead2::recordSelBtnAction(int index)
{
    configSelIdx(index);
    auto& nc = NotificationCenter::defaultCenter();
    if (index == 3) nc.post(NFCK_HideRP_orderHistory);
    if (index == 2) nc.post(NFCK_HideRP_holdHistory);
    if (index >= 0 && index < 4) TrackManager::track(QString::fromLatin1(kClickEvents[index]));
}

void RecordHead2::changeThemeColor()
{
    // Announces the unchanged selection again; the next call then takes the red-point flags afresh
    // from the hub.
    configSelIdx(m_selIdx);
    changeLanguage();
}

void RecordHead2::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // A point on the edge two tabs share selects the left one, the first that contains it.
    for (int i = 0; i < 5; ++i)
        if (tabFrame(i).contains(at)) return recordSelBtnAction(i);
}

void RecordHead2::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 3, 3);
    p.fillPath(box, theme().Medium_BG2());
    // Set before the loop, since eliding and centring both measure with the painter's current
    // font.
    p.setFont(NSFont_LT::lt_autoSFontSize(16));
    const QString night = theme().isDay() ? QString() : QStringLiteral("B_");
    for (int i = 0; i < 5; ++i) {
        const QRectF r = tabFrame(i);
        if (i == m_selIdx) {
            QPainterPath sel;
            // The last tab stops one pixel short on the right, leaving room for the box's outline.
            sel.addRoundedRect(r.adjusted(1, 1, i == 4 ? -1 : 0, -1), 3, 3);
            p.fillPath(sel, theme().White_MainBG());
        }
        // The icon stands before the title, the two centred together.
        const QString title = p.fontMetrics().elidedText(tabTitle(i), Qt::ElideRight, int(r.width() - kIconW - 4));
        const double tw = p.fontMetrics().horizontalAdvance(title);
        const double x0 = r.x() + (r.width() - kIconW - tw) / 2;
        // An unselected positions tab at night uses "B_OV_P0"; selected by day it uses "OV_P".
        const QString icon = night + QString::fromLatin1(kTabIcons[i]) + (i == m_selIdx ? QString() : QStringLiteral("0"));
        p.drawPixmap(QRectF(x0, r.center().y() - kIconW / 2 + 1, kIconW, kIconW).toRect(), Resources::pixmap(icon));
        p.setPen(theme().Dark_Title());
        p.drawText(QRectF(x0 + kIconW, r.y(), tw + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
        if (i > 0) p.fillRect(QRectF(r.x(), r.y(), 1, kBtnH), theme().Line_BG5());
        if (redPointShown(i)) {
            p.setBrush(theme().Red_BG());
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(r.x() + redPointX(i), r.y() + 3, kRedPointD, kRedPointD));
        }
    }
    // A red point leaves its brush set, and drawPath would fill the whole box with it. The outline
    // comes last so that the tab fills and separators do not cover it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(theme().Line_BG5(), 1));
    p.drawPath(box);
}
