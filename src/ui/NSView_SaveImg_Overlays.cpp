/*
 * Puts temporary overlays on widgets: spinners, toasts, tip banners and the empty placeholder.
 * Spinner parts, toasts and the placeholder are found again by tags on the widgets, so the tags
 * are the shared state between show and hide. A spinner show removes the old parts, builds new
 * ones, starts the turning and in most variants schedules a hide through Scheduler. Toasts are
 * looked up in the front window and then the main one, and are reused if found; the loading toast
 * is also remembered in a static pointer.
 */
#include "ui/NSView_SaveImg_Overlays.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTEmptyView.h"
#include "ui/LTFailView.h"
#include "ui/LTIconTipView.h"
#include "ui/LTLoadingView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSuccessView.h"
#include "ui/LTTipView.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace NSView_SaveImg {

namespace {

const char* const kTagProperty = "lt_controlTag";
const QString kHideLoadingKey = QStringLiteral("hideLoadingView");

// An empty name falls back to "loading". The size comes back through the pointer, which must not
// be null; callers lay the icon out at half of it, so an 80 x 80 image gets a 40 x 40 frame.
QImage spinnerImage(const QString& imgName, QSizeF* size)
{
    const QString name = NSString_LTABStr::lt_notemptyString(imgName) ? imgName : QStringLiteral("loading");
    *size = Resources::imageSize(name);
    return Resources::image(name, 2.0);
}

LTBaseIV* makeIcon(QWidget* host, const QImage& image, const QRectF& frame)
{
    auto* icon = new LTBaseIV(host);
    icon->setImage(image);
    icon->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    setFrame(icon, frame);
    // The tag is the only link to the icon afterwards: startSpin and hideLoadingView find it
    // through this value.
    setTag(icon, kSpinnerIconTag);
    icon->show();
    return icon;
}

LTPushButton* makeCaption(QWidget* host, const QString& msg, const QRectF& frame, const QColor& color)
{
    auto* caption = new LTPushButton(host);
    caption->setBordered(false);
    caption->setFont(NSFont_LT::lt_autoSFontSize(15));
    setTag(caption, kSpinnerCaptionTag);
    setLt_bgColor(caption, QColor(Qt::transparent));
    caption->setTitle(msg);
    NSButton_LTInit::lt_setTitleColor(caption, color);
    setFrame(caption, frame);
    caption->show();
    return caption;
}

// Cancels by the same view and key that scheduleHide uses. Without this, the timer of an earlier
// show would take down a newer spinner: shown at 0 s and again at 50 s with a 60 s limit, it would
// vanish at 60 s instead of 110 s.
void clearPendingHide(QWidget* view) { Scheduler::shared().cancelPrevious(view, kHideLoadingKey); }

void scheduleHide(QWidget* view, double seconds)
{
    QWidget* host = view;
    Scheduler::shared().performAfterDelay(view, kHideLoadingKey, QVariant(), seconds, [host] { hideLoadingView(host); });
}

void recolourCaption(QWidget* view, const QColor& color)
{
    // A spinner made without a message has no caption, and then nothing happens.
    if (auto* caption = qobject_cast<LTPushButton*>(viewWithTag(view, kSpinnerCaptionTag))) NSButton_LTInit::lt_setTitleColor(caption, color);
}

void startSpin(QWidget* view)
{
    if (QWidget* icon = viewWithTag(view, kSpinnerIconTag)) LT_startRotationAnimation(icon);
}

void removePart(QWidget* part) { lt_removeFromSuperview(part); }

void LT_createLoadingMaskView(QWidget* view)
{
    const auto& t = DayNightThemeManager::sharedData();
    auto* mask = new QWidget(view);
    setFrame(mask, QRectF(0, 0, view->width(), view->height()));
    setATag(mask, kSpinnerMaskTag);
    QColor bg = t.White_MainBG();
    bg.setAlphaF(0.8f);
    setLt_bgColor(mask, bg);
    // Mouse events the mask does not handle stop at it instead of travelling on to the covered
    // view.
    mask->setAttribute(Qt::WA_NoMousePropagation);
    mask->show();
    // The mask is raised before the icon and caption are created; as later children they are
    // stacked above it and stay undimmed.
    mask->raise();
    QSizeF size;
    const QImage image = spinnerImage(QString(), &size);
    const double iw = size.width() / 2, ih = size.height() / 2;
    LTBaseIV* icon = makeIcon(view, image, QRectF((view->width() - iw) / 2, (view->height() - ih) / 2, iw, ih));
    // Made empty and hidden, so the masked spinner has the same tagged parts as the plain one.
    LTPushButton* caption = makeCaption(view, QString(), QRectF(6, lt_yh(icon), view->width() - 12, 36), t.White_Title());
    caption->hide();
}

bool hasNet() { return WindowCenter::networkReachable(); }

// The toast of the type among the descendants of the front window view, else of the main window view.
QWidget* findToast(long long toastTag)
{
    auto& hub = LTPublicData::sharedData();
    if (QWidget* front = hub.frontWinView()) {
        if (QWidget* found = viewWithATag(front, toastTag)) return found;
    }
    // Reached when the front window has no such toast, so one in the main window is still found
    // while another window is in front.
    if (QWidget* main = LTPublicData::contentViewOf(hub.keyWindow)) {
        if (QWidget* found = viewWithATag(main, toastTag)) return found;
    }
    return nullptr;
}

QWidget* mainWindowView() { return LTPublicData::contentViewOf(LTPublicData::sharedData().keyWindow); }

// Reuses the found toast when it has the right type, and it then stays in its present window even
// if host is another one. Otherwise a new one is made in host and tagged; without a host the
// result is null, so callers must test it. Filling and showing are left to the caller.
template <class Toast> Toast* toastFor(QWidget* found, QWidget* host, long long toastTag)
{
    if (auto* toast = qobject_cast<Toast*>(found)) return toast;
    if (!host) return nullptr;
    auto* toast = new Toast(host);
    setATag(toast, toastTag);
    return toast;
}

void removeToast(QWidget* found) { lt_removeFromSuperview(found); }

// The loading toast last shown, wherever it is hosted: the window in front may change while its
// request is on its way (an error window of another request), and the hide still finds it.
QPointer<LTLoadingView>& shownLoadingToast()
{
    // A QPointer becomes null by itself when the toast is destroyed, for instance along with its
    // window, so the static never keeps a dangling address.
    static QPointer<LTLoadingView> shown;
    return shown;
}

void showLoadingToast(QWidget* view, QWidget* host, const std::function<void(LTLoadingView*)>& fill)
{
    // Without a network no toast appears, and the spinner on the passed view is taken away, since
    // no request will come back to end it.
    if (!hasNet()) {
        if (view) hideLoadingView(view);
        return;
    }
    // One toast at a time: one left in a window that is no longer in front goes.
    QPointer<LTLoadingView>& shown = shownLoadingToast();
    QWidget* found = findLoadingView();
    // The toast about to be reused is spared by the comparison with found, and one already removed
    // is not removed again.
    if (shown && shown.data() != found && !lt_isRemoved(shown)) removeToast(shown);
    if (auto* toast = toastFor<LTLoadingView>(found, host, kLoadingToastTag)) {
        fill(toast);
        toast->show();
        shown = toast;
    }
}


} // namespace

void setTag(QWidget* view, long long value)
{
    if (view) view->setProperty(kTagProperty, value);
}

long long tag(const QWidget* view)
{
    // A widget never tagged reads as 0, because the missing property converts to 0; 0 is therefore
    // no usable tag to search for.
    return view ? view->property(kTagProperty).toLongLong() : 0;
}

// Returns the view itself if it carries the tag, otherwise the nearest descendant. All levels are
// searched, so a spinner inside a nested view is found too when there is none nearer.
QWidget* viewWithTag(QWidget* view, long long value)
{
    if (!view) return nullptr;
    if (tag(view) == value) return view;
    // Nearest first: breadth by levels, in child order.
    QList<QWidget*> level{view};
    while (!level.isEmpty()) {
        QList<QWidget*> next;
        for (QWidget* w : level) {
            for (QObject* o : w->children()) {
                auto* child = qobject_cast<QWidget*>(o);
                // A removed widget can still be in the child list. It is skipped with everything
                // below it, or a show straight after hideLoadingView would find the outgoing icon.
                if (!child || lt_isRemoved(child)) continue;
                if (tag(child) == value) return child;
                next.append(child);
            }
        }
        level = next;
    }
    return nullptr;
}

// ---- spinner

void LT_createLoadingView(QWidget* view, const QString& msg, const QString& imgName)
{
    QSizeF size;
    const QImage image = spinnerImage(imgName, &size);
    const double W = view->width(), H = view->height();
    const double iw = size.width() / 2, ih = size.height() / 2;
    // A null message means no caption; an empty but non-null one still gets its 27 points. The
    // icon and caption are centred as a block: with H 107 and an icon 40 high, the icon starts at
    // (107 - 67) / 2 = 20 and the caption at 60.
    const double L = msg.isNull() ? 0 : 27;
    LTBaseIV* icon = makeIcon(view, image, QRectF((W - iw) / 2, (H - (ih + L)) / 2, iw, ih));
    if (!msg.isNull()) {
        // Six tenths of the width but at least 60, and the full width in views narrower than 60:
        // 200 gives 120, 80 gives 60, 50 gives 50.
        const double cw = W < 60 ? W : std::max(60.0, 0.6 * W);
        makeCaption(view, msg, QRectF((W - cw) / 2, lt_y(icon) + ih, cw, 27), DayNightThemeManager::sharedData().Blue_Title());
    }
}

// The null message gives a spinner without caption.
void showLoadingView(QWidget* view) { showLoadingWithMsg(view, QString()); }

void showLoadingWithMsg(QWidget* view, const QString& msg)
{
    if (!view) return;
    clearPendingHide(view);
    // Removes the parts of an earlier spinner first, so that repeated shows do not pile up icons
    // under the same tag.
    hideLoadingView(view);
    LT_createLoadingView(view, msg, QString());
    recolourCaption(view, DayNightThemeManager::sharedData().Blue_Title());
    startSpin(view);
    // A time limit in case the caller never hides the spinner.
    scheduleHide(view, 60);
}

void showLoadingWithMsg(QWidget* view, const QString& msg, bool autoHide)
{
    if (!view) return;
    if (autoHide) clearPendingHide(view);
    hideLoadingView(view);
    LT_createLoadingView(view, msg, QString());
    recolourCaption(view, DayNightThemeManager::sharedData().Blue_Title());
    startSpin(view);
    // With autoHide the limit is 10 s. Without it this call schedules no hide, and ending the
    // spinner is up to the caller.
    if (autoHide) scheduleHide(view, 10);
}

// The image name must be passed as a QString: a bare string literal converts to bool before it
// converts to QString and would select the autoHide overload above.
void showLoadingWithMsg(QWidget* view, const QString& msg, const QString& imgName)
{
    if (!view) return;
    clearPendingHide(view);
    hideLoadingView(view);
    LT_createLoadingView(view, msg, imgName);
    recolourCaption(view, DayNightThemeManager::sharedData().White_Title());
    startSpin(view);
    scheduleHide(view, 20);
}

void showLoadingWithMsg(QWidget* view, const QString& msg, const QString& imgName, const QColor& txcor, const QPointF& centerPoint)
{
    if (!view) return;
    hideLoadingView(view);
    LT_createLoadingView(view, msg, imgName);
    recolourCaption(view, txcor);
    QWidget* icon = viewWithTag(view, kSpinnerIconTag);
    // Only the positions from LT_createLoadingView are replaced, the sizes stay. For a centre of
    // (100, 100) a 40 x 40 icon goes to (80, 80), and the caption starts at 120 + 3 = 123.
    if (icon) setLt_o(icon, QPointF(centerPoint.x() - lt_w(icon) / 2, centerPoint.y() - lt_h(icon) / 2));
    if (QWidget* caption = viewWithTag(view, kSpinnerCaptionTag); caption && icon)
        setLt_o(caption, QPointF(centerPoint.x() - lt_w(caption) / 2, lt_yh(icon) + 3));
    startSpin(view);
}

void showLoadingWithMaskView(QWidget* view)
{
    if (!view) return;
    clearPendingHide(view);
    hideLoadingView(view);
    LT_createLoadingMaskView(view);
    startSpin(view);
    scheduleHide(view, 60);
}

void hideLoadingView(QWidget* view)
{
    if (!view) return;
    QWidget* icon = viewWithTag(view, kSpinnerIconTag);
    // The icon stands for the whole spinner: without it nothing is removed. This also ends a
    // scheduled hide that fires after the spinner has already gone.
    if (!icon) return;
    LT_endAnimation(icon);
    removePart(viewWithTag(view, kSpinnerCaptionTag));
    removePart(icon);
    removePart(viewWithATag(view, kSpinnerMaskTag));
}

// ---- toasts

QWidget* findLoadingView() { return findToast(kLoadingToastTag); }
QWidget* findSuccessView() { return findToast(kSuccessToastTag); }
QWidget* findFailView() { return findToast(kFailToastTag); }

void lt_showLoadingViewMsg(QWidget* view, const QString& msg)
{
    // The lambda may capture by reference because showLoadingToast calls it before returning and
    // does not store it.
    showLoadingToast(view, LTPublicData::sharedData().frontWinView(), [&](LTLoadingView* t) {
        t->setMsg(msg);
        t->showLoadingOnlyMsg();
    });
}

void lt_showLoadingView(QWidget* view, const QVariantMap& dict)
{
    showLoadingToast(view, LTPublicData::sharedData().frontWinView(), [&](LTLoadingView* t) { t->setDict(dict); });
}

void lt_mainShowLoadingView(QWidget* view, const QVariantMap& dict)
{
    // The main window view is only the host for a new toast; one already showing in the front
    // window is reused there.
    showLoadingToast(view, mainWindowView(), [&](LTLoadingView* t) { t->setDict(dict); });
}

void lt_showSuccessViewMsg(const QString& msg)
{
    // Success and failure toasts skip the network test that loading toasts go through, so they can
    // also appear offline.
    if (auto* t = toastFor<LTSuccessView>(findSuccessView(), LTPublicData::sharedData().frontWinView(), kSuccessToastTag)) {
        t->setMsg(msg);
        t->show();
    }
}

void lt_showSuccessView(const QVariantMap& dict)
{
    if (auto* t = toastFor<LTSuccessView>(findSuccessView(), LTPublicData::sharedData().frontWinView(), kSuccessToastTag)) {
        t->setCreateDict(dict);
        t->show();
    }
}

void lt_mainShowSuccessView(const QVariantMap& dict)
{
    if (auto* t = toastFor<LTSuccessView>(findSuccessView(), mainWindowView(), kSuccessToastTag)) {
        t->setCreateDict(dict);
        t->show();
    }
}

void lt_showFailViewMsg(const QString& msg)
{
    if (auto* t = toastFor<LTFailView>(findFailView(), LTPublicData::sharedData().frontWinView(), kFailToastTag)) {
        t->setMsg(msg);
        t->show();
    }
}

void lt_showTips_success(QWidget* view, const QString& text)
{
    QWidget* front = LTPublicData::sharedData().frontWinView();
    // A tip already in the front window is reused wherever it sits there; the passed view only
    // becomes the parent when a new one is made.
    QWidget* found = front ? viewWithATag(front, kIconTipTag) : nullptr;
    if (auto* t = toastFor<LTIconTipView>(found, view, kIconTipTag)) t->showSuccessTip(text);
}

void lt_hideLoadingView()
{
    QPointer<LTLoadingView>& shown = shownLoadingToast();
    // The remembered toast may sit in a window that is neither in front nor the main one, where
    // findLoadingView does not look. The search below then takes one the pointer does not know.
    if (shown && !lt_isRemoved(shown)) removeToast(shown);
    shown.clear();
    removeToast(findLoadingView());
}
void lt_hideSuccessView() { removeToast(findSuccessView()); }
void lt_hideFailView() { removeToast(findFailView()); }

// ---- tip banner

void lt_showTips(QWidget* view, const QString& text) { LTTipView::showTips(text, view); }

void lt_showTips(QWidget* view, const QString& text, qint64 afterHide) { LTTipView::showTips(text, view, afterHide); }

void lt_hideTips() { LTTipView::hideTips(); }

void onlytest_showTips(QWidget*, const QString&) {}

void onlytest_hideTips(QWidget*) { LTTipView::test_hideTips(); }

void bringSubviewToFront(QWidget*, QWidget*) {}

// ---- empty placeholder

void showEmptyView(QWidget* view, const QString& msg, const QString& icon, const QRectF& frame)
{
    if (!view) return;
    auto* empty = qobject_cast<LTEmptyView*>(viewWithStringTag(view, kEmptyViewTag));
    if (!empty) {
        empty = new LTEmptyView(QRectF(0, 0, view->width(), view->height()), view);
        setStringTag(empty, kEmptyViewTag);
    }
    // Set on reuse as well, since the view may have changed size since the placeholder was made.
    setFrame(empty, frame);
    empty->setMsg(msg);
    empty->setIcon(icon);
    empty->show();
}

void showEmptyView(QWidget* view, const QString& msg, const QString& icon)
{
    if (view) showEmptyView(view, msg, icon, QRectF(0, 0, view->width(), view->height()));
}

void hidEmptyView(QWidget* view)
{
    if (!view) return;
    // Hidden, not removed, so the next showEmptyView finds the same widget by its tag and only
    // refreshes it.
    if (auto* empty = qobject_cast<LTEmptyView*>(viewWithStringTag(view, kEmptyViewTag))) empty->hide();
}

} // namespace NSView_SaveImg
