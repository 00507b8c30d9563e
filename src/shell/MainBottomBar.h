#pragma once
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"
#include "ui/LTTextLine.h"

#include <functional>

class BottomAdView;
class TolTipButton;

// The 24-point status bar along the bottom of the main window: the notice ticker on the left; the
// clock and the quote connection's state on the right, refreshed every second. The connection icon
// tells the state in the hover bubble, and a click on it opens the network-status pop-up.
class MainBottomBar final : public LTBaseView {
    Q_OBJECT
public:
    explicit MainBottomBar(QWidget* parent = nullptr);

    std::function<void(QWidget* sender)> clickWifiBlock;
    std::function<void()> refreshNetBlock;

    bool hasNet() const { return m_hasNet; }
    void setHasNet(bool hasNet);
    void reloadView();

    // "UTC+8", "UTC-5", "UTC+5:30", "UTC+0" for an offset from Greenwich in seconds.
    static QString zoneText(int offsetSeconds);
    // "HH:mm:ss", two spaces, the zone text, for a moment in milliseconds since 1970 in the local zone.
    static QString clockText(qint64 msSinceEpoch);

    QString statusText() const { return m_statusText; }
    QString statusTip() const { return m_statusTip; }
    QString statusIcon() const { return m_statusIcon; }
    QString timeText() const { return m_timeText; }
    QRectF statusIconRect() const;
    TolTipButton* statusBtn() const { return m_statusBtn; }
    // The clock and the connection state at the bar's right end, as painted now.
    QRect statusAreaRect() const;
    static constexpr double kNoticeGap = 18;  // between the ticker and the clock
    bool timerActive() const { return m_timer.isActive(); }
    BottomAdView* noticeView() const { return m_noticeView; }

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeNoticeView();
    void initTimer();

    bool m_hasNet = false;
    QString m_statusText;
    QString m_statusTip;
    QString m_statusIcon;
    QString m_timeText;
    // The status and the time as shaped at the last paint, with their widths: the clock changes
    // once a second, and the notices scroll over the bar.
    LTTextLine m_statusLine, m_timeLine;
    QString m_statusWidthOf, m_timeWidthOf;
    double m_statusW = 0, m_timeW = 0;
    QFont m_widthFont;
    BottomAdView* m_noticeView = nullptr;
    TolTipButton* m_statusBtn = nullptr;
    RepeatingTimer m_timer;
};
