/*
 * Keeps a bar with a notice ticker on the left and, towards the right edge, a clock icon, the
 * local time, the connection text and a status icon. A one-second timer runs reloadView(), which
 * rebuilds the texts from the shared connection state and asks for a repaint of the right-hand
 * area only if something changed. paintEvent() draws from the stored texts. statusAreaRect()
 * repeats the same layout to find the area to repaint and the ticker's right limit, so its gaps
 * and those in paintEvent() must change together.
 */
#include "shell/MainBottomBar.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/LTRequest.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "shell/BottomAdView.h"
#include "ui/AnimationGate.h"
#include "ui/TolTipButton.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

namespace {
// Before the monitor's first report the network counts as reachable, as for the request layer.
bool reachable() { return !LTRequest::isOffline(); }
// Measuring and painting share this font; with two different ones the computed area would not
// match the drawn text.
QFont barFont() { return NSFont_LT::lt_fontSize(11); }
} // namespace

MainBottomBar::MainBottomBar(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("MainBottomBar"));
    m_statusText = QStringLiteral("Connected");
    m_timeText = QStringLiteral("--------    UTC+0");
    m_noticeView = new BottomAdView(QRectF(0, 0, 0.7 * LTPublicData::sharedData().sw, 24), this);
    m_statusBtn = new TolTipButton(this);
    m_statusBtn->setObjectName(QStringLiteral("statusIcon"));
    m_statusBtn->setImagePosition(LTPushButton::ImageOnly);
    // clickWifiBlock is looked up at the click, so it can be set after construction, and a click
    // without one does nothing.
    m_statusBtn->setAction([this](QWidget* sender) {
        if (clickWifiBlock) clickWifiBlock(sender);
    });
    m_statusBtn->setFrame(statusIconRect());
    // The hover look: the kit's rounded highlight behind the icon.
    NSView_SaveImg::lt_makeLayer(m_statusBtn);
    m_statusBtn->setTolBgColor(DayNightThemeManager::sharedData().Line_BG());
    // Comes last because it runs the first reloadView(), which uses both m_statusBtn and
    // m_noticeView.
    initTimer();
}

// The sign is taken from the offset itself, so it survives when the hours are 0. 19800 gives 330
// minutes and "UTC+5:30", 3600 gives "UTC+1", and -1800 gives "UTC-0:30".
QString MainBottomBar::zoneText(int offsetSeconds)
{
    const int minutes = std::abs(offsetSeconds) / 60;
    QString text = QStringLiteral("UTC") + (offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QString::number(minutes / 60);
    if (minutes % 60) text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

// The offset belongs to the same instant as the time, so the zone text follows a change to or from
// daylight saving.
QString MainBottomBar::clockText(qint64 msSinceEpoch)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toLocalTime();
    return now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + zoneText(now.offsetFromUtc());
}

void MainBottomBar::initTimer()
{
    // Stopping first keeps a repeated call from leaving two timers running; the direct reload
    // fills the bar without waiting for the first tick.
    m_timer.stop();
    m_timer.start(this, 1.0, [this] { reloadView(); });
    reloadView();
}

// The given value lasts only until reloadView() compares it with reachable(). Where the two
// differ, refreshNetBlock runs and the measured state replaces it.
void MainBottomBar::setHasNet(bool hasNet)
{
    m_hasNet = hasNet;
    reloadView();
}

void MainBottomBar::reloadView()
{
    // Taken before the texts change: the repaint covers the old and the new area together, so a
    // longer old text leaves no remains behind.
    const QRect before = statusAreaRect();
    const QString time = m_timeText, status = m_statusText, icon = m_statusIcon;
    const bool net = reachable();
    if (m_hasNet != net && refreshNetBlock) refreshNetBlock();
    m_hasNet = net;
    switch (LTPublicData::sharedData().netState()) {
    case 0:
        m_statusText = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_8"));
        m_statusTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_229"));
        m_statusIcon = QStringLiteral("wifi1");
        break;
    case 1:
        m_statusText = m_statusTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_9"));
        m_statusIcon = QStringLiteral("wifi0");
        break;
    default:
        m_statusText = m_statusTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_10"));
        m_statusIcon = QStringLiteral("wifi2");
        break;
    }
    m_timeText = clockText(Clock::nowMs());
    // The state in the shared hover bubble of the icon, up and to the left of it.
    m_statusBtn->setTolTip(m_statusTip);
    m_statusBtn->offectX = -60;
    m_statusBtn->offectY = -60;
    // The image is loaded again only when its name changes, not at each tick.
    if (icon != m_statusIcon) m_statusBtn->setImage(Resources::image(m_statusIcon, 2.0));
    // Each second repaints the clock only, and nothing while nobody can see the bar.
    if (time == m_timeText && status == m_statusText && icon == m_statusIcon) return;
    // The ticker ends where this area begins, so it is placed anew only when a change of text
    // width has moved the left edge.
    if (statusAreaRect().left() != before.left()) placeNoticeView();
    if (AnimationGate::canPaint(this)) update(before | statusAreaRect());
}

// Works leftwards from the icon. In a bar 1000 wide with a status text of 60 and a time of 100,
// the icon starts at 976 and the clock icon at 976 - 8 - 60 - 18 - 100 - 3 - 12 = 775. One more
// unit on the left gives an area from 774 to the right edge.
QRect MainBottomBar::statusAreaRect() const
{
    const QFont font = barFont();
    const double left = statusIconRect().left() - 8 - NSString_LTABStr::lt_advance(m_statusText, font) - 18
                        - NSString_LTABStr::lt_advance(m_timeText, font) - 3 - 12;
    return QRectF(left - 1, 0, width() - left + 1, height()).toAlignedRect();
}

QRectF MainBottomBar::statusIconRect() const { return QRectF(width() - 12 - 12, (height() - 12) / 2.0, 12, 12); }

void MainBottomBar::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    m_statusBtn->setFrame(statusIconRect());
}

void MainBottomBar::configSubsFrame()
{
    placeNoticeView();
    update();
}

// The ticker takes the bar's room up to the clock and the connection state, so a notice is cut
// only where the bar has no more room for it.
void MainBottomBar::placeNoticeView()
{
    // In a narrow bar the right limit can fall below the left margin of 6; the lower bound of 0
    // keeps the width from turning negative.
    const double right = statusAreaRect().left() - kNoticeGap;
    NSView_SaveImg::setFrame(m_noticeView, QRectF(6, 1, std::max(0.0, right - 6), height() - 1));
}

void MainBottomBar::changeLanguage()
{
    m_noticeView->changeLanguage();
    reloadView();
}

void MainBottomBar::changeThemeColor()
{
    m_noticeView->changeThemeColor();
    // The button holds the colour it was given, so a new theme has to be passed to it again.
    m_statusBtn->setTolBgColor(DayNightThemeManager::sharedData().Line_BG());
    update();
}

void MainBottomBar::paintEvent(QPaintEvent*)
{
    const auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme.BtmBar_BG());
    p.fillRect(QRectF(0, 0, width(), 1), theme.Line_BG());
    p.setFont(barFont());
    p.setPen(theme.Dark_Title());
    const QFontMetricsF fm(barFont());
    const double dpr = devicePixelRatioF();

    const QRectF icon = statusIconRect();
    // Text widths are kept between paints and measured again only when the text or the font
    // changes. The widths are zeroed along with the remembered texts, because an empty text
    // compares equal to a null QString and would otherwise keep the width of the old font.
    if (p.font() != m_widthFont) {
        m_widthFont = p.font();
        m_statusWidthOf = m_timeWidthOf = QString();
        m_statusW = m_timeW = 0;
    }
    if (m_statusText != m_statusWidthOf) {
        m_statusWidthOf = m_statusText;
        m_statusW = fm.horizontalAdvance(m_statusText);
    }
    if (m_timeText != m_timeWidthOf) {
        m_timeWidthOf = m_timeText;
        m_timeW = fm.horizontalAdvance(m_timeText);
    }
    // Status and time are placed from the icon leftwards, each as wide as its text. The status
    // icon is not drawn here, as m_statusBtn is a child widget that paints itself.
    const QRectF statusRect(icon.left() - 8 - m_statusW, 0, m_statusW, height());
    m_statusLine.draw(p, statusRect, Qt::AlignLeft | Qt::AlignVCenter, m_statusText);
    const QRectF timeRect(statusRect.left() - 18 - m_timeW, 0, m_timeW, height());
    m_timeLine.draw(p, timeRect, Qt::AlignLeft | Qt::AlignVCenter, m_timeText);
    const QPixmap clock = Resources::pixmap(QStringLiteral("clock"), dpr);
    if (!clock.isNull()) p.drawPixmap(QRectF(timeRect.left() - 3 - 12, (height() - 12) / 2.0, 12, 12), clock, QRectF(clock.rect()));
}
