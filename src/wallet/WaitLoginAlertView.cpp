/*
 * Shows a notice over a container widget and carries out the user's answer. The static entry
 * decides whether and where to show, then gives the data to the new instance, which measures the
 * text, sizes the panel around it and places the buttons. The panel is a plain child widget
 * painted through the event filter, which also makes the notice follow the container's size. Both
 * buttons and a logout go through the same closing step, which clears the shared pointer to the
 * notice. Language and theme changes lay the notice out again from the data it keeps.
 */
#include "wallet/WaitLoginAlertView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Html.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTModelFields.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

namespace {
// A guarded pointer, because the container is the notice's parent and may destroy it first;
// current() then returns null and not a dangling address.
QPointer<WaitLoginAlertView> g_current;
} // namespace

// The user id is read at each call, so after another login the same code reads and writes that
// user's own flag.
QString WaitLoginAlertView::flagKey() { return QStringLiteral("WaitLoginAlertViewKey_%1").arg(LTUser::userId()); }

bool WaitLoginAlertView::canShow() { return !NSString_LTABStr::lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(flagKey())); }

WaitLoginAlertView* WaitLoginAlertView::current() { return g_current; }

// Returns null and stores nothing when the flag is set or there is no widget to cover, so a call
// that finds no container leaves the notice to be shown by a later one.
WaitLoginAlertView* WaitLoginAlertView::showWithMo(const QVariantMap& dict, QWidget* fallback)
{
    if (!canShow()) return nullptr;
    QWidget* container = LTPublicData::sharedData().rootView;
    if (!container) container = fallback;
    if (!container) return nullptr;
    if (g_current) g_current->dismiss();
    auto* alert = new WaitLoginAlertView(container);
    alert->showWithMo(dict);
    alert->show();
    alert->raise();
    g_current = alert;
    // Written when the notice goes up, not when it is answered: a notice the user never clicks
    // still counts as shown.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), flagKey());
    TrackManager::track(QStringLiteral("9_12_1"));
    return alert;
}

// The container must not be null, since its rect is read before the body runs. It becomes the
// parent, and so the owner, of the notice.
WaitLoginAlertView::WaitLoginAlertView(QWidget* container) : LTBaseView(QRectF(container->rect()), container)
{
    setObjectName(QStringLiteral("WaitLoginAlertView"));
    setAttribute(Qt::WA_NoMousePropagation);
    contentView = new QWidget(this);
    contentView->installEventFilter(this);
    // The button actions hold a guarded pointer and do nothing once the notice is gone.
    QPointer<WaitLoginAlertView> self(this);
    closeBtn = new LTPushButton(contentView);
    closeBtn->setFont(NSFont_LT::lt_autoMediumFontSize(16));
    closeBtn->setAction([self](QWidget*) { if (self) self->laterAction(); });
    lookBtn = new LTPushButton(contentView);
    lookBtn->setFont(NSFont_LT::lt_autoMediumFontSize(16));
    lookBtn->setAction([self](QWidget*) { if (self) self->lookAction(); });
    container->installEventFilter(this);
    // The amount is the user's: the notice goes with them.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { dismiss(); });
    // Comes last because it styles both buttons and runs configView, which needs contentView. The
    // data is still empty here, so showWithMo lays everything out again with the amount.
    changeThemeColor();
}

void WaitLoginAlertView::showWithMo(const QVariantMap& dict)
{
    data = dict;
    configView();
}

// Fits the panel to the message. The standard height leaves 36 for the text, and only what exceeds
// this is added: a text 57.2 high gives 58 + 1 - 36 = 23, so the panel grows from 255 to 278,
// while a one-line text leaves it at 255. The layout comes after the height is known, because the
// buttons hang from the panel's bottom.
void WaitLoginAlertView::configView()
{
    const QString amount = QStringLiteral("$") + LTModelValue::text(data.value(QStringLiteral("sendAmount")));
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_15_31"), {amount});
    // The day or night colour is written into the HTML itself, so a theme change has to build the
    // message again; a repaint alone would keep the old colour.
    message = NSString_LTABStr::absHtmlStr(text, theme().isDay() ? QStringLiteral("0F172F") : QStringLiteral("F2F4F7"), NSFont_LT::lt_autoFont(16));
    const double msgW = kPanelW - 24;
    const double textH = message.boundingSize(QSizeF(msgW, 10000)).height();
    const double extra = std::ceil(textH) + 1 - 36;
    m_panelH = extra > 0 ? kPanelH + extra : kPanelH;
    msgRect = QRectF(12, 126 + 21 + 12, msgW, std::max(17.0, std::ceil(textH) + 1));
    lookBtn->setTitle(lsk("LSK_15_32"));
    closeBtn->setTitle(lsk("LSK_15_33"));
    layoutPanel();
    contentView->update();
}

// Centres the panel and keeps the buttons 54 above its bottom, 30 for their height and 24 for the
// margin: y is 201 in a panel of 255 and 224 in one of 278. The gap of 6 below the message area
// thus stays the same when the panel grows.
void WaitLoginAlertView::layoutPanel()
{
    setFrame(contentView, QRectF((width() - kPanelW) / 2, (height() - m_panelH) / 2, kPanelW, m_panelH));
    const double btnY = m_panelH > kPanelH ? m_panelH - 30 - 24 : m_panelH - 54;
    setFrame(closeBtn, QRectF(12, btnY, 132, 30));
    setFrame(lookBtn, QRectF(12 + 132 + 12, btnY, 132, 30));
}

void WaitLoginAlertView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutPanel();
}

// Serves two watched objects. A container resize is copied to the notice, whose own resizeEvent
// then centres the panel again, and the event still goes on to the container. A paint of
// contentView is done here in full.
bool WaitLoginAlertView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    if (watched == contentView && event->type() == QEvent::Paint) {
        QPainter p(contentView);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath panel;
        panel.addRoundedRect(QRectF(contentView->rect()), 4, 4);
        p.fillPath(panel, theme().White_MainBG());
        // Clips what follows to the rounded panel, otherwise the square corners of the top image
        // would stick out.
        p.setClipPath(panel);
        const QImage top = Resources::image(QStringLiteral("wait_alert_bg"));
        if (!top.isNull()) p.drawImage(QRectF(0, 0, kPanelW, 108), top);
        const QImage logo = Resources::image(QStringLiteral("wait_alert_logo"));
        if (!logo.isNull()) p.drawImage(QRectF(29, 25, 90, 48), logo);
        p.setPen(theme().White_Title());
        p.setFont(NSFont_LT::lt_autoFont(9));
        p.drawText(QRectF(29, 73, 90, 18), Qt::AlignCenter | Qt::TextWordWrap, lsk("LSK_15_36"));
        p.setPen(theme().Dark_Title());
        p.setFont(NSFont_LT::lt_autoBoldFontSize(16));
        p.drawText(QRectF(12, 126, 276, 21), Qt::AlignCenter, lsk("LSK_15_30"));
        LTTextRenderOptions options;
        options.defaultFont = NSFont_LT::lt_autoFont(16);
        options.defaultColor = theme().Dark_Title();
        options.defaultAlignment = kTextAlignCenter;
        message.draw(p, msgRect, options);
        // Reports the paint as handled, so contentView's own paint code does not run after this
        // drawing.
        return true;
    }
    return LTBaseView::eventFilter(watched, event);
}

// Clicks outside the buttons stop here.
void WaitLoginAlertView::mousePressEvent(QMouseEvent* event) { event->accept(); }

// The filter is taken off the container at once because deletion waits for the event loop, and a
// resize in between would still reach a closed notice. The pointer is cleared only if it names
// this notice, so closing an old one cannot lose a newer one.
void WaitLoginAlertView::dismiss()
{
    if (g_current == this) g_current = nullptr;
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    hide();
    deleteLater();
}

// Using the object after dismiss works because deleteLater destroys it only when control is back
// in the event loop.
void WaitLoginAlertView::lookAction()
{
    dismiss();
    NotificationCenter::defaultCenter().post(NFCK_ShowWaitAmoutView);
    TrackManager::track(QStringLiteral("9_12_2"));
}

void WaitLoginAlertView::laterAction()
{
    dismiss();
    // The tip is put on the root view, since the notice is already hidden and about to be deleted.
    // Without a root view it is skipped.
    if (QWidget* main = LTPublicData::sharedData().rootView) lt_showTips(main, lsk("LSK_15_34"));
    TrackManager::track(QStringLiteral("9_12_3"));
}

void WaitLoginAlertView::changeLanguage() { configView(); }

void WaitLoginAlertView::changeThemeColor()
{
    const bool day = theme().isDay();
    lt_layerRadius(lookBtn, 3, theme().Blue_Title());
    lookBtn->setContentTintColor(theme().White_Title());
    lt_layerRadius(closeBtn, 3, day ? QColor(0xC0, 0xC8, 0xD7) : QColor(0x67, 0x70, 0x7C), 1);
    closeBtn->setContentTintColor(day ? QColor(0x0F, 0x17, 0x2F) : QColor(0xF2, 0xF4, 0xF7));
    // Needed after the colours because the message carries its text colour inside; it also asks
    // for the panel's repaint.
    configView();
}
