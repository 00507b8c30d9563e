/*
 * Manages two lazily made child buttons of the host: a frame stretched by a drag and a box
 * offering the zoom. The host records the press with setStart(), calls follow() as the pointer
 * moves and offerZoom() when the drag ends; shut() hides both buttons again. The frame button's
 * own geometry is the only record of the selected area, which frame() reads back. target() is
 * independent of that state and turns a frame into a bar width and first index.
 */
#include "chart/view/AreaZoomFrame.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

AreaZoomFrame::AreaZoomFrame(QWidget* host, std::function<void()> zoom) : m_host(host), m_zoom(std::move(zoom)) {}

void AreaZoomFrame::makeFrame()
{
    if (m_frame) return;
    m_frame = new LTPushButton(m_host);
    m_frame->setImagePosition(LTPushButton::NoImage);
    m_frame->setBordered(false);
    // The action captures this, so this object has to live as long as the button can be clicked;
    // the same holds for the box's two actions.
    m_frame->setAction([this](QWidget*) { shut(); });
    NSView_SaveImg::lt_layerRadius(m_frame, 0, QColor(0x2E, 0x62, 0xFF), 1);
    m_frame->hide();
}

void AreaZoomFrame::makeBox()
{
    if (m_box) return;
    m_box = new LTPushButton(m_host);
    m_box->setImagePosition(LTPushButton::NoImage);
    m_box->setBordered(false);
    m_box->setAction([this](QWidget*) {
        if (m_zoom) m_zoom();
    });
    NSView_SaveImg::setFrame(m_box, QRectF(0, 0, boxW, boxH));
    m_boxBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(14), kTextAlignCenter);
    m_boxBtn->setParent(m_box);
    m_boxBtn->setAction([this](QWidget*) {
        if (m_zoom) m_zoom();
    });
    NSView_SaveImg::setFrame(m_boxBtn, QRectF(6, 6, 90, 30));
    m_boxBtn->show();
    m_box->hide();
    // These two come last because each returns early until the widgets they fill in exist.
    changeLanguage();
    changeThemeColor();
}

bool AreaZoomFrame::startInside(const QRectF& plot) const
{
    // Strict comparisons: a press exactly on the plot's border counts as outside.
    return m_start.x() > plot.left() && m_start.x() < plot.right() && m_start.y() > plot.top() && m_start.y() < plot.bottom();
}

void AreaZoomFrame::follow(const QPointF& pointer, const QRectF& plot)
{
    if (!startInside(plot)) {
        shut();
        return;
    }
    makeFrame();
    // The pointer may be on any side of the start, hence min and abs below. With a plot from (0,
    // 20) to (300, 200), a start at (50, 40) and the pointer at (500, 10), the pointer clamps to
    // (300, 20) and the frame is x 50, y 20, 250 wide, 20 high.
    const double x = std::clamp(pointer.x(), plot.left(), std::max(plot.left(), plot.right()));
    const double y = std::clamp(pointer.y(), plot.top(), std::max(plot.top(), plot.bottom()));
    NSView_SaveImg::setFrame(m_frame, QRectF(std::min(m_start.x(), x), std::min(m_start.y(), y), std::abs(x - m_start.x()),
                                             std::abs(y - m_start.y())));
    m_frame->show();
    m_frame->raise();
}

bool AreaZoomFrame::offerZoom(const QRectF& plot)
{
    const QRectF r = frame();
    if (frameShown() && r.width() > 1 && r.height() > 1 && startInside(plot)) {
        makeBox();
        // Keeps the box's present width, not boxW, because changeLanguage() may have widened it
        // for a long title.
        NSView_SaveImg::setFrame(m_box, QRectF(r.right(), r.bottom(), m_box->width(), boxH));
        m_box->show();
        m_box->raise();
        return true;
    }
    shut();
    return false;
}

// Clears the frame's geometry as well as hiding it, so frame() reads empty afterwards. The widgets
// and the start point are kept for the next drag.
void AreaZoomFrame::shut()
{
    if (m_frame) {
        NSView_SaveImg::setFrame(m_frame, QRectF());
        m_frame->hide();
    }
    if (m_box) m_box->hide();
}

QRectF AreaZoomFrame::frame() const { return m_frame ? NSView_SaveImg::frame(m_frame) : QRectF(); }
// isHidden() reports this button's own hide state, so the answer does not depend on whether the
// host is on screen, as isVisible() would.
bool AreaZoomFrame::frameShown() const { return m_frame && !m_frame->isHidden(); }
bool AreaZoomFrame::boxShown() const { return m_box && !m_box->isHidden(); }

AreaZoomFrame::Target AreaZoomFrame::target(const QRectF& frame, double barW, double realW, int firstIdx)
{
    Target t;
    // Written as negated comparisons so that NaN is turned away too; the caller then gets a zero
    // bar width.
    if (!(barW > 0) || !(frame.width() > 0)) return t;
    // Example: a frame at x 45, 100 wide, over bars 8 wide covers ceil(12.5) = 13 bars. With realW
    // 600 each becomes ceil(46.15) = 47 wide, and with firstIdx 200 the new first bar is
    // trunc(5.625) + 200 = 205.
    const int n = std::max(1, int(std::ceil(frame.width() / barW)));
    t.barW = std::ceil(realW / n);
    t.firstIdx = int(std::trunc(frame.x() / barW)) + firstIdx;
    return t;
}

void AreaZoomFrame::changeThemeColor()
{
    if (!m_box) return;
    const auto& th = DayNightThemeManager::sharedData();
    NSView_SaveImg::lt_layerRadius(m_box, 0, th.Lighter_BG());
    NSView_SaveImg::lt_defaultShadow(m_box);
    NSView_SaveImg::lt_layerRadius(m_boxBtn, 0, th.Medium_BG());
    NSButton_LTInit::lt_setTitleColor(m_boxBtn, th.Dark_Title());
}

void AreaZoomFrame::changeLanguage()
{
    if (!m_boxBtn) return;
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_97"));
    m_boxBtn->setTitle(title);
    // 90 points wide, or wider when the title needs it, so no language's title is cut.
    const double w = std::max(90.0, std::ceil(QFontMetricsF(m_boxBtn->font()).horizontalAdvance(title)) + 16);
    NSView_SaveImg::setFrame(m_boxBtn, QRectF(6, 6, w, 30));
    const QRectF bg = NSView_SaveImg::frame(m_box);
    // Leaves 6 points on either side of the button: the least width 90 gives 102, which is boxW,
    // while a title 80.3 wide gives a button of 81 + 16 = 97 and a box of 109. The origin is kept,
    // so an open box stays at its corner.
    NSView_SaveImg::setFrame(m_box, QRectF(bg.x(), bg.y(), w + 12, boxH));
}
