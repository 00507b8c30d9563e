#include "ui/LTTipView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "model/LTPublicData.h"
#include "platform/Scheduler.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace {

constexpr double kTextMaxWidth = 375;
constexpr double kHorizontalPadding = 64;
constexpr double kVerticalPadding = 24;
constexpr int kLabelInset = 9;
constexpr int kMaxLines = 5;
constexpr double kCornerRadius = 3;
const QString kHideKey = QStringLiteral("hideTip");
const QString kTestHideKey = QStringLiteral("test_hideTip");

QPointer<LTTipView>& instance()
{
    static QPointer<LTTipView> banner;
    return banner;
}

// The watch on the host of a banner that lives in the host's window.
QMetaObject::Connection& hostGone()
{
    static QMetaObject::Connection connection;
    return connection;
}

// The owner of the pending removal (the class itself on the platform), so a new show replaces it.
QObject* hideOwner()
{
    static QObject* owner = new QObject;  // lives for the whole run
    return owner;
}

} // namespace

LTTipView::LTTipView()
{
    setObjectName(QStringLiteral("LTTipView"));
    msgLable = new QLabel(this);
    msgLable->setObjectName(QStringLiteral("msgLable"));
    msgLable->setAlignment(Qt::AlignCenter);
    msgLable->setWordWrap(true);
    // Tips often carry server texts: they are shown as they stand, never as markup.
    msgLable->setTextFormat(Qt::PlainText);
    msgLable->setAttribute(Qt::WA_TranslucentBackground);
    recolour();
}

LTTipView* LTTipView::sharedInstance()
{
    if (!instance()) instance() = new LTTipView;
    return instance();
}

QColor LTTipView::backgroundColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    QColor c = day ? QColor(23, 35, 70) : QColor(82, 90, 101);
    c.setAlphaF(day ? 0.7f : 0.8f);
    return c;
}

void LTTipView::recolour()
{
    m_background = backgroundColor();
    QPalette palette = msgLable->palette();
    palette.setColor(QPalette::WindowText, DayNightThemeManager::sharedData().White_Title());
    msgLable->setPalette(palette);
    msgLable->setFont(NSFont_LT::lt_autoFont(16));
    update();
}

void LTTipView::place(QWidget* host, const QString& text)
{
    const QFont font = NSFont_LT::lt_autoFont(16);
    const double maxWidth = std::min(kTextMaxWidth, 0.8 * host->width());
    const QSizeF textSize =
        NSString_LTABStr::lt_boundingSize(text, QSizeF(maxWidth, std::numeric_limits<double>::max()), font);
    const QSize size(qCeil(textSize.width() + kHorizontalPadding), qCeil(textSize.height() + kVerticalPadding));
    // Centred over the host, on the top layer of the host's window, so no floating panel that
    // lies over the host (a drawing editor, a menu) covers it. A host not on screen keeps it inside.
    QWidget* layer = host->isVisible() ? host->window() : host;
    setParent(layer);
    const QPoint origin = host->mapTo(layer, QPoint(0, 0));
    setGeometry(origin.x() + (host->width() - size.width()) / 2, origin.y() + (host->height() - size.height()) / 2, size.width(),
                size.height());
    // A host that goes away takes the banner with it, as when the banner was inside it.
    QObject::disconnect(hostGone());
    if (layer != host) hostGone() = connect(host, &QObject::destroyed, this, [] { hideTips(); });
    msgLable->setText(text);
    msgLable->setGeometry(rect().adjusted(kLabelInset, kLabelInset, -kLabelInset, -kLabelInset));
    // The banner is sized for the whole text but shows at most five lines of it.
    const int lineH = qCeil(QFontMetricsF(font).lineSpacing());
    if (msgLable->height() > kMaxLines * lineH) msgLable->setFixedHeight(kMaxLines * lineH);
    else msgLable->setMaximumHeight(QWIDGETSIZE_MAX);
    raise();
    show();
}

void LTTipView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    p.fillPath(path, m_background);
}

void LTTipView::showTip(const QString& text, QWidget* host)
{
    if (!NSString_LTABStr::lt_notemptyString(text)) return;
    LTTipView* banner = sharedInstance();
    if (banner->showed) hideTip();
    banner->recolour();
    banner->showed = true;
    QWidget* target = host ? host : LTPublicData::sharedData().frontWinView();
    if (!target) {
        banner->showed = false;
        return;
    }
    banner->place(target, text);
}

void LTTipView::hideTip()
{
    if (!instance() || !instance()->showed) return;
    hideTips();
}

void LTTipView::hideTips()
{
    QObject::disconnect(hostGone());
    if (!instance()) return;
    instance()->showed = false;
    instance()->hide();
    instance()->setParent(nullptr);
}

void LTTipView::scheduleHide(double seconds)
{
    Scheduler::shared().cancelPrevious(hideOwner(), kHideKey);
    Scheduler::shared().performAfterDelay(hideOwner(), kHideKey, QVariant(), seconds, [] { hideTip(); });
}

void LTTipView::showTips(const QString& text, QWidget* host) { showTips(text, host, 3); }

void LTTipView::showTips(const QString& text, QWidget* host, qint64 afterHide)
{
    showTip(text, host);
    scheduleHide(double(afterHide));
}

void LTTipView::showTips(const QString& text, qint64 afterHide) { showTips(text, nullptr, afterHide); }

void LTTipView::showTips(const QString& text) { showTips(text, 3); }

void LTTipView::test_showTips(const QString& text, QWidget* fv)
{
    showTip(text, fv);
    Scheduler::shared().cancelPrevious(hideOwner(), kTestHideKey);
    Scheduler::shared().performAfterDelay(hideOwner(), kTestHideKey, QVariant(), 3.0, [] { test_hideTip(); });
}

void LTTipView::test_hideTip() { hideTip(); }

void LTTipView::test_hideTips() { hideTips(); }
