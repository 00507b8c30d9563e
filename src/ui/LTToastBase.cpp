/*
 * Shows a card of fixed size in the middle of its parent and takes it away after a delay.
 * buildCard makes the hidden card and its body; show then displays it, watches the parent for
 * resizes and schedules removeNow under hideKey.
 */
#include "ui/LTToastBase.h"

#include "foundation/NSView_SaveImg.h"
#include "platform/Scheduler.h"
#include "ui/LTSubBase.h"

#include <QEvent>

using namespace NSView_SaveImg;

LTToastBase::LTToastBase(QWidget* parent) : LTBaseView(parent) {}

void LTToastBase::buildCard(double height, const QColor& background)
{
    QWidget::hide();
    def_vw = 330;
    def_vh = height;
    setFrame(this, QRectF(0, 0, def_vw, def_vh));
    lt_defaultShadow(this);
    continerView = LTSubBase::subBase(background);
    continerView->setParent(this);
    setFrame(continerView, QRectF(0, 0, def_vw, def_vh));
    lt_layerRadius(continerView, 3, background);
}

void LTToastBase::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    if (continerView) setFrame(continerView, QRectF(0, 0, lt_w(this), lt_h(this)));
}

// Works from def_vw and def_vh, not the current size: a 330 wide card in a 1000 wide host lands at
// x = 335. Without a parent the position is kept.
void LTToastBase::centreInSuperview()
{
    QWidget* host = parentWidget();
    const double w = def_vw, h = def_vh;
    if (!host) {
        setFrame(this, QRectF(lt_x(this), lt_y(this), w, h));
        return;
    }
    setFrame(this, QRectF((host->width() - w) / 2, (host->height() - h) / 2, w, h));
}

bool LTToastBase::eventFilter(QObject* watched, QEvent* event)
{
    // The card stays centred when its window view changes size.
    if (watched == parentWidget() && event->type() == QEvent::Resize) centreInSuperview();
    return LTBaseView::eventFilter(watched, event);
}

void LTToastBase::show()
{
    if (QWidget* host = parentWidget()) {
        host->removeEventFilter(this);
        host->installEventFilter(this);
    }
    QWidget::show();
    raise();
    // Without this cancel, the removal left from an earlier show would cut the new one short.
    Scheduler::shared().cancelPrevious(this, hideKey());
    Scheduler::shared().performAfterDelay(this, hideKey(), QVariant(), kShowSeconds, [this] { removeNow(); });
    centreInSuperview();
}

void LTToastBase::removeNow()
{
    Scheduler::shared().cancelPrevious(this, hideKey());
    QWidget::hide();
    if (parentWidget() && !lt_isRemoved(this)) {
        // The filter comes off first, while parentWidget() still names the host.
        parentWidget()->removeEventFilter(this);
        lt_removeFromSuperview(this);
    }
}
