/*
 * Shows one reusable tip banner over a host widget. Each show detaches the banner from its former
 * host, takes the theme's colours again, then sizes and centres it over the new host. Removal runs
 * through the scheduler under a fixed owner and key, so one delayed hide is pending at a time.
 */
#include "foundation/NSView_SaveImg_Overlays.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "model/LTPublicData.h"
#include "platform/Scheduler.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

constexpr double kTextMaxWidth = 375;
// Both paddings are totals for two sides and must stay above twice kLabelInset: 64 - 18 leaves the
// label 46 pixels wider than the measured text, so it wraps no earlier than measured.
constexpr double kHorizontalPadding = 64;
constexpr double kVerticalPadding = 24;
constexpr int kLabelInset = 9;
constexpr double kCornerRadius = 3;
const QString kHideKey = QStringLiteral("hideTip");

// The banner: a rounded translucent box whose colour is taken at each show.
class TipBanner final : public QWidget {
public:
    TipBanner()
    {
        setObjectName(QStringLiteral("LTTipView"));
        m_label = new QLabel(this);
        m_label->setObjectName(QStringLiteral("msgLable"));
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setWordWrap(true);
        m_label->setAttribute(Qt::WA_TranslucentBackground);
    }

    void recolour()
    {
        const bool day = DayNightThemeManager::sharedData().isDay();
        m_background = day ? QColor(23, 35, 70) : QColor(82, 90, 101);
        m_background.setAlphaF(day ? 0.7f : 0.8f);
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, DayNightThemeManager::sharedData().White_Title());
        m_label->setPalette(palette);
        m_label->setFont(NSFont_LT::lt_autoFont(16));
        update();
    }

    void place(QWidget* host, const QString& text)
    {
        const QFont font = NSFont_LT::lt_autoFont(16);
        // A host 400 wide gives min(375, 320) = 320; from about 469 up the limit stays 375.
        const double maxWidth = std::min(kTextMaxWidth, 0.8 * host->width());
        const QSizeF textSize =
            NSString_LTABStr::lt_boundingSize(text, QSizeF(maxWidth, std::numeric_limits<double>::max()), font);
        // A text measured at 100 by 20 makes a box of 164 by 44, which in a host 400 wide starts
        // at x = 118.
        const QSize size(qCeil(textSize.width() + kHorizontalPadding), qCeil(textSize.height() + kVerticalPadding));
        setParent(host);
        setGeometry((host->width() - size.width()) / 2, (host->height() - size.height()) / 2, size.width(), size.height());
        m_label->setText(text);
        m_label->setGeometry(rect().adjusted(kLabelInset, kLabelInset, -kLabelInset, -kLabelInset));
        // Reparenting hides a widget, so it needs show() again; raise() puts it above its new
        // siblings.
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
        p.fillPath(path, m_background);
    }

private:
    QLabel* m_label = nullptr;
    QColor m_background;
};

// The banner lives inside its host; a host that goes away takes it along and the next show makes another.
QPointer<TipBanner>& banner()
{
    static QPointer<TipBanner> instance;
    return instance;
}

// The owner of the pending removal, so a new show replaces it.
QObject* hideOwner()
{
    static QObject* owner = new QObject;  // lives for the whole run
    return owner;
}

void hideTip()
{
    if (banner()) {
        banner()->hide();
        // Without a parent the hidden banner outlives its former host and can be reused. Hiding
        // comes first, since a parentless widget is a window of its own.
        banner()->setParent(nullptr);
    }
}

void showTip(QWidget* view, const QString& text)
{
    if (!NSString_LTABStr::lt_notemptyString(text)) return;
    QWidget* host = view ? view : LTPublicData::sharedData().frontWinView();
    if (!host) return;
    if (!banner()) banner() = new TipBanner;
    else hideTip();
    banner()->recolour();
    banner()->place(host, text);
}

} // namespace

namespace NSView_SaveImg {

void lt_showTips(QWidget* view, const QString& text) { lt_showTips(view, text, 3); }

void lt_showTips(QWidget* view, const QString& text, qint64 afterHide)
{
    showTip(view, text);
    // Shows at 0 s and 2 s with a delay of 3 remove the banner at 5 s; without the cancel the
    // first timer would take it down at 3 s.
    Scheduler::shared().cancelPrevious(hideOwner(), kHideKey);
    Scheduler::shared().performAfterDelay(hideOwner(), kHideKey, QVariant(), double(afterHide), hideTip);
}

void lt_hideTips() { hideTip(); }

} // namespace NSView_SaveImg
