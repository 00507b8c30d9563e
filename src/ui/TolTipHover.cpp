/*
 * Provides hover behaviour for a host widget: a highlight layer, a tooltip, callbacks and a
 * pointing-hand cursor. installArea sends the tracking area's events to the virtual mouse methods,
 * which check whether a reaction is allowed and then go through runEnter or runExit. The highlight
 * layer is created when first needed and attached once the host has a layer of its own. The host's
 * class must report its size changes through frameChanged or sizeChanged, or the highlight keeps
 * its old place.
 */
#include "ui/TolTipHover.h"

#include "foundation/CALayer.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "model/LTPublicData.h"
#include "ui/LTTrackingArea.h"

#include <QMouseEvent>

// The theme colour is read once here; after a theme change the host passes the new one through
// setTolBgColor.
TolTipHover::TolTipHover(QWidget* host) : m_host(host), m_tolBgColor(DayNightThemeManager::sharedData().Line_BG()) {}

TolTipHover::~TolTipHover() = default;

void TolTipHover::setTolBgSize(const QSizeF& size)
{
    m_tolBgSize = size;
    // Marks the size as chosen by the caller, so sizeChanged only centres the highlight again
    // instead of stretching it over the host.
    m_tolBgSizeSet = true;
    showTolBg = true;
    config_bgLayerFrame();
}

void TolTipHover::setTolBgColor(const QColor& color)
{
    m_tolBgColor = color;
    bgLayer()->setBackgroundColor(color);
}

void TolTipHover::setTolBgRadius(double radius)
{
    m_tolBgRadius = radius;
    if (m_bgLayer) {
        m_bgLayer->setCornerRadius(radius);
        m_bgLayer->setMasksToBounds(true);
    }
}

CALayer* TolTipHover::bgLayer()
{
    if (!m_bgLayer) {
        m_bgLayer = std::make_shared<CALayer>();
        m_bgLayer->setBackgroundColor(m_tolBgColor);
        // Hidden until the pointer enters, since setters such as setTolBgColor also create the
        // layer.
        m_bgLayer->setHidden(true);
        m_bgLayer->setCornerRadius(2);
        m_bgLayer->setMasksToBounds(true);
        m_bgLayer->setDrawsBelowContent(true);
    }
    // A view without a layer of its own shows no highlight.
    if (!m_bgLayer->superlayer() && NSView_SaveImg::wantsLayer(m_host)) {
        NSView_SaveImg::layer(m_host)->insertSublayer(m_bgLayer, 0);
        config_bgLayerFrame();
    }
    return m_bgLayer.get();
}

void TolTipHover::config_bgLayerFrame()
{
    if (!showTolBg || !m_bgLayer) return;
    const double w = m_host->width(), h = m_host->height();
    // Centres the highlight: a size of 30 by 20 in a host of 40 by 30 starts at (5, 5).
    m_bgLayer->setFrame(QRectF((w - m_tolBgSize.width()) / 2, (h - m_tolBgSize.height()) / 2, m_tolBgSize.width(), m_tolBgSize.height()));
}

void TolTipHover::installArea(const QRectF& rect, unsigned options)
{
    // The former area goes first, so one pointer event is not handled twice.
    delete m_area;
    m_area = new LTTrackingArea(m_host, rect, options);
    m_area->entered = [this](const QMouseEvent& e) { mouseEntered(e); };
    m_area->moved = [this](const QMouseEvent& e) { mouseMoved(e); };
    m_area->exited = [this](const QMouseEvent& e) { mouseExited(e); };
    m_area->cursorUpdate = [this](const QMouseEvent& e) { cursorUpdate(e); };
}

void TolTipHover::lt_addTrackingArea()
{
    installArea(QRectF(1, 0, m_host->width() - 2, m_host->height()),
                LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
}

void TolTipHover::frameChanged(bool renewTracking)
{
    config_bgLayerFrame();
    if (renewTracking) lt_addTrackingArea();
    // From here on the highlight fills the host, and a size set earlier no longer applies.
    m_tolBgSize = QSizeF(m_host->size());
    m_tolBgSizeSet = false;
    config_bgLayerFrame();
}

void TolTipHover::sizeChanged()
{
    if (!m_tolBgSizeSet) m_tolBgSize = QSizeF(m_host->size());
    config_bgLayerFrame();
}

bool TolTipHover::checkCanShow() const
{
    return canShow && (!tolTip.isNull() || showTolBg || enterBlock || userControlEnterBlock);
}

bool TolTipHover::windowViewBlocks() const
{
    // Without a windowView nothing is blocked; with one, the host reacts only while that view is
    // the front one.
    return windowView && windowView.data() != LTPublicData::sharedData().frontWinView();
}

void TolTipHover::runEnter(const QMouseEvent& event)
{
    // This block takes over completely: no highlight, no tooltip, and m_hovered stays as it was.
    if (userControlEnterBlock) {
        userControlEnterBlock(true, event);
        return;
    }
    if (enterBlock) enterBlock(true, event);
    m_hovered = true;
    mouseEnteredShowBg();
    showTolTip(event);
}

void TolTipHover::runExit(const QMouseEvent& event)
{
    if (userControlEnterBlock) {
        userControlEnterBlock(false, event);
        return;
    }
    if (enterBlock) enterBlock(false, event);
    m_hovered = false;
    mouseExitedHideBg();
    NSView_SaveImg::hideMouseTip();
}

void TolTipHover::mouseEntered(const QMouseEvent& event)
{
    if (!checkCanShow() || windowViewBlocks()) return;
    runEnter(event);
}

// Every move runs the whole entry again, so enterBlock gets true many times before a single false
// and must tolerate that.
void TolTipHover::mouseMoved(const QMouseEvent& event) { mouseEntered(event); }

void TolTipHover::mouseExited(const QMouseEvent& event)
{
    // The front window is not checked here, so a highlight and tooltip shown earlier are still
    // removed after another window has come forward.
    if (!canShow) return;
    runExit(event);
}

void TolTipHover::mouseEnteredShowBg()
{
    CALayer* l = bgLayer();
    l->setHidden(!showTolBg);
}

void TolTipHover::mouseExitedHideBg()
{
    // The field is used because bgLayer() would create a layer only to hide it.
    if (m_bgLayer) m_bgLayer->setHidden(true);
}

// Takes x from the pointer and y from the host's lower edge, so the tooltip follows sideways but
// keeps its height. With the pointer at x 120, the edge at y 50 and offsets of 0 and 4, the point
// is (120, 54).
QPointF TolTipHover::tipPoint(const QMouseEvent& event, QWidget* reference) const
{
    QWidget* host = LTPublicData::sharedData().frontWinView();
    QWidget* r = reference ? reference : host;
    if (!r) return event.scenePosition();
    const double x = r->mapFromGlobal(event.globalPosition()).x();
    const QPointF corner = NSView_SaveImg::frame(m_host).bottomRight();
    const QWidget* parent = m_host->parentWidget();
    // The frame is in the parent's coordinates, so the parent maps it; without a parent it is
    // taken as global already.
    const QPointF cornerGlobal = parent ? QPointF(parent->mapToGlobal(corner)) : corner;
    const double y = r->mapFromGlobal(cornerGlobal).y();
    QPointF p(x + offectX, y + offectY);
    // The label lives in the front window view; a point measured elsewhere is carried over.
    if (host && r != host) p = host->mapFromGlobal(r->mapToGlobal(p));
    return p;
}

void TolTipHover::showTolTip(const QMouseEvent& event)
{
    if (tolTip.isEmpty()) return;
    if (tolTipPoint.x() > 0 || tolTipPoint.y() > 0) {
        NSView_SaveImg::showMouseTip(tolTip, tolTipPoint);
        return;
    }
    QWidget* reference = windowView ? windowView.data() : LTPublicData::contentViewOf(LTPublicData::sharedData().keyWindow);
    NSView_SaveImg::showMouseTip(tolTip, tipPoint(event, reference));
}

void TolTipHover::hideTolTip()
{
    // Clears the hover state without calling the blocks, unlike runExit.
    m_hovered = false;
    mouseExitedHideBg();
    NSView_SaveImg::hideMouseTip();
}

QWidget* TolTipHover::getSpView() const
{
    QWidget* w = m_host;
    while (w->parentWidget()) w = w->parentWidget();
    return w;
}

void TolTipHover::cursorUpdate(const QMouseEvent&)
{
    if (pointingHandCursor) {
        m_host->setCursor(Qt::PointingHandCursor);
        m_cursorSet = true;
    } else if (m_cursorSet) {
        // Only a cursor set here is removed, so one the host received elsewhere stays.
        m_host->unsetCursor();
        m_cursorSet = false;
    }
}
