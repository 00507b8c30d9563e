// The quick chart's pointer layer: the crosshair with its price and time labels and data tips, the
// press, drag and release handling with the area zoom, and the show-lines menu.
#include "quick/ChartView_Q.h"
#include "foundation/Shorthands.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/AreaZoomFrame.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/CrossHairParts.h"
#include "chart/view/CrossTipView2.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "model/ProductMO.h"
#include "model/UserSetManger.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "quick/HoldPoint_Q.h"
#include "quick/LineTip_Q.h"
#include "ui/WQLabel.h"

#include <QCursor>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
void track(const char* id) { TrackManager::track(QString::fromLatin1(id)); }
// kBaseStockW is the bar width that zoomFull treats as scale 1, and kMinRate is the lowest scale
// it asks for. A target width of 16 gives 2, while a width of 2 gives 0.25 and is raised to 0.3.
constexpr double kTipW = 135, kTipH = 114, kTimeLabW = 60, kMinRate = 0.3, kBaseStockW = 8;
constexpr double kCurLabW = 60, kCurLabH = 14;
const QString kCrossType = QStringLiteral("UDk_ShowCrossLineType_Q");
const QString kCrossLine = QStringLiteral("UDk_ShowCrossLine_Q");
} // namespace

// ---------------------------------------------------------------- views

void ChartView_Q::createCross()
{
    m_crossHLine = CrossHairParts::dotLine(this, "dotLine_gray");
    m_crossVLine = CrossHairParts::dotLine(this, "dotLine_gray_V");
    m_crossTimeLab = CrossHairParts::timeLabel(this);
    m_crossTipView = new QDCrossTipView(QRectF(0, 3, kTipW, kTipH), this);
    // Mouse events pass through the tip to the chart, so the crosshair keeps following a pointer
    // that is over it.
    m_crossTipView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_crossTipView->hide();
    m_crossTipView2 = new CrossTipView2(QRectF(0, toolBarH, plotWidth(), 30), this);
    m_crossTipView2->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_crossTipView2->hide();
    m_priceAxis = new LTStockPriceView(priceAxisRect(), false, this);
    m_priceAxis->hide();
    // A child of the price axis, so its position is in axis coordinates; configCrossY subtracts
    // toolBarH for that reason.
    m_crossPriceLab = MoveLable::initGrayLeft(m_priceAxis);
    m_crossPriceLab->configIsLeft(false);
    m_crossPriceLab->hide();
    // The current-price marker: a dotted line over the plot, behind the floating tip, and the
    // price tag on the axis.
    m_curPriceLine = new QWidget(this);
    m_curPriceLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    NSView_SaveImg::lt_setBgImgName(m_curPriceLine, QStringLiteral("dotLine_bule"));
    m_curPriceLine->stackUnder(m_crossTipView);
    m_curPriceLine->hide();
    m_curPriceLab = new CurPriceLab(QRectF(0, 100, kCurLabW, kCurLabH), this);
    m_curPriceLab->hide();
    changeThemeColor();
}

// Places the overlays for the current size and scroll offset. The document layer sits at minus the
// offset, so an offset of 100.6 puts it at x -101 and the marks in it move along with the bars.
void ChartView_Q::layoutOverlays()
{
    const double pw = plotWidth(), h = height();
    NSView_SaveImg::setFrame(m_clipView, QRectF(0, 0, pw, h));
    // Qt widgets cannot be wider than QWIDGETSIZE_MAX, so the layer's width is capped there
    // however many bars are loaded.
    const double docW = std::min(documentWidth(), double(QWIDGETSIZE_MAX));
    m_docView->setGeometry(int(std::lround(-m_offsetX)), 0, int(docW), int(h));
    NSView_SaveImg::setFrame(m_priceAxis, priceAxisRect());
    m_priceAxis->configLabs();
    configCurPriceViewsFrame();
    NSView_SaveImg::setFrame(m_crossTipView2, QRectF(0, toolBarH, pw, 30));
}

// The dragged zoom frame and the decision in configMouseUp both use this rectangle, so they must
// keep agreeing on it.
QRectF ChartView_Q::plotRect() const { return QRectF(0, toolBarH, plotWidth(), mainLayerH()); }

void ChartView_Q::changeThemeColor()
{
    const auto& t = theme();
    CrossHairParts::themeTimeLabel(m_crossTimeLab);
    m_crossTipView->changeThemeColor();
    m_crossTipView2->changeThemeColor();
    m_crossPriceLab->changeThemeColor();
    m_priceAxis->configAllLabColor(t.Medium_Title6());
    m_priceAxis->changeThemeColor();
    // Setting the type the tag already has applies its look again without changing its state.
    m_curPriceLab->setTyp(m_curPriceLab->typ());
    // createCross also ends up here, so the zoom frame is checked before use. The mark maps hold
    // QPointers, which turn null when a mark is destroyed elsewhere, hence the checks in the
    // loops.
    if (m_zoomFrame) m_zoomFrame->changeThemeColor();
    for (const auto& mark : std::as_const(m_czMarks))
        if (mark) mark->changeThemeColor();
    for (auto* marks : {&m_zyMarks, &m_zsMarks})
        for (const auto& tip : std::as_const(*marks))
            if (tip) tip->changeThemeColor();
    update();
}

// ---------------------------------------------------------------- settings

void ChartView_Q::getLinesSeting()
{
    // The stored kind is forced into 0 to 2, so a stored 5 acts as 2, no crosshair. The separate
    // on/off flag is derived from the kind and written back, which keeps the two settings in step.
    m_crossType = std::clamp<qint64>(UserSetManger::usm_getAddUserIdIdx(kCrossType), 0, 2);
    UserSetManger::usm_setAddUserId(kCrossLine, m_crossType < 2);
    m_showHold = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowHoldLine_Q"));
    m_showTP = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowTPLine_Q"));
    m_showSL = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowSLLine_Q"));
}

// ---------------------------------------------------------------- crosshair

void ChartView_Q::configCross(double x, double y)
{
    const double w = m_drawMO->stockW();
    const double n = double(m_drawMO->currentDisplayList.size());
    // Caps x at the right edge of the last visible bar, where m_ol_ofx is the part of the first
    // visible bar cut off at the left. With 50 bars of width 8 and 3 cut off, the cap is 397.
    x = std::min(x, w * n - m_ol_ofx);
    const bool pointIsLeft = x < width() / 2.0;
    configXY_CrossTip(pointIsLeft);
    configCrossX(x);
    configCrossY(y);
    configCrossIdx(x);
}

// The floating tip goes to the side away from the pointer so that it doesn't cover the bar being
// read. In a view 800 wide it sits at x 599 for a pointer in the left half, otherwise at 6.
void ChartView_Q::configXY_CrossTip(bool pointIsLeft)
{
    const double x = pointIsLeft ? width() - priceW - kTipW - 6 : 6;
    m_crossTipView->move(int(x), int(toolBarH + 6));
}

void ChartView_Q::configCrossX(double x)
{
    // Centred on x but kept inside the view: at a width of 800, x 10 gives a left edge of 0 and x
    // 790 gives 740.
    NSView_SaveImg::setFrame(m_crossTimeLab,
                             QRectF(std::min(width() - kTimeLabW, std::max(0.0, x - kTimeLabW / 2)), height() - timeH, kTimeLabW, timeH));
}

void ChartView_Q::configCrossY(double y)
{
    const double mainH = height();
    // The line stays above the time axis: at a height of 400, a pointer at 395 puts it at 384.
    const double yc = std::min(mainH - timeH, std::max(toolBarH, y));
    NSView_SaveImg::setFrame(m_crossHLine, QRectF(0, yc, width(), 1));
    // The price label stays on the price axis, whatever the pointer's height.
    const double h = m_crossPriceLab->height();
    // Only the label's centre is clamped here, to keep it whole on the axis. Its text is computed
    // from the line's own height, so near the edges it still gives the price at the line.
    const double c = std::min(std::max(yc + 0.5 - toolBarH, h / 2), mainLayerH() - h / 2);
    m_crossPriceLab->changeX(0, c);
    m_crossPriceLab->changeText(LTUtils::decimalFormat(m_drawMO->priceFormYCoord(yc - toolBarH), m_mo ? m_mo->sell : QString()));
}

void ChartView_Q::configCrossIdx(double x)
{
    const double w = m_drawMO->stockW();
    const auto& visible = m_drawMO->currentDisplayList;
    // Guards the division below and the access to the list. With no bars or no width, the previous
    // index and line position stay.
    if (!(w > 0) || visible.empty()) return;
    const int n = int(visible.size());
    // The index counts from the first visible bar, not from the start of m_list. With width 8 and
    // 3 cut off, x 20 gives 23 / 8, bar 2, and the line goes to its centre at 17. The clamp
    // handles x 397, which would give 50 in a list of 50, and points left of the view.
    const int j = std::max(0, std::min(n - 1, int(std::trunc((x + m_ol_ofx) / w))));
    NSView_SaveImg::setFrame(m_crossVLine, QRectF((j + 1) * w - w / 2 - m_ol_ofx, 0, 1, height()));
    m_crossIdx = j;
    CrossHairParts::showBar(m_crossTipView, m_crossTipView2, m_crossTimeLab, visible[size_t(j)], m_kLineTypeStr);
}

// Kind 2 overrides any request to show and clears the flag. For the other kinds the flag is left
// alone, so a caller sets m_showFlag_CL itself, as configMouseUp_CrossLine does.
void ChartView_Q::showCrossLine(bool show)
{
    if (!flag_ShowCrossLine()) {
        m_showFlag_CL = false;
        show = false;
    }
    crossAllSubViewShow(show);
}

void ChartView_Q::crossAllSubViewShow(bool show)
{
    CrossHairParts::showParts({m_crossHLine, m_crossVLine, m_crossPriceLab, m_crossTimeLab}, show);
    showCrossTip(show);
}

// Kept apart from the lines so that choosing another kind in the menu can swap the tip while the
// rest of the crosshair stays.
void ChartView_Q::showCrossTip(bool show)
{
    CrossHairParts::showTip(m_crossTipView, m_crossTipView2, m_crossType, show);
}

void ChartView_Q::changeCross(bool left)
{
    if (!m_showFlag_CL) return;
    const double w = m_drawMO->stockW();
    // Steps from the line's position at a bar centre to the neighbouring centre: with width 8,
    // from 17 to 9 or 25. At either end the clamps in configCross and configCrossIdx keep it on
    // the outermost visible bar.
    configCross(m_crossVLine->x() + (left ? -w : w), m_crossHLine->y());
}

// ---------------------------------------------------------------- pointer

void ChartView_Q::pressAt(const QPointF& p, int clickCount)
{
    m_clickCount = clickCount;
    LTPublicData::sharedData().mouseLastClick = 105;
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    // Any earlier zoom frame is closed before a new start point is set, so each press begins a
    // fresh drag.
    m_zoomFrame->shut();
    if (LTUser::hasLogin()) m_zoomFrame->setStart(p);
    else m_zoomFrame->clearStart();
    m_dragStart = p;
    m_dragOffset = m_offsetX;
}

void ChartView_Q::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) pressAt(event->position(), 1);
}

void ChartView_Q::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click starts a drag but toggles nothing.
    if (event->button() == Qt::LeftButton) pressAt(event->position(), 2);
}

void ChartView_Q::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (event->buttons() & Qt::LeftButton) {
        if (LTUser::hasLogin()) {
            m_zoomFrame->follow(p, plotRect());
        } else {
            // Without a login a drag moves the bars.
            m_autoForwardMoveAUnit = false;
            // The offset is computed from the press, not from the last move, so rounding can't add
            // up. Pressed at x 200 with offset 500, a move to 170 gives 530 and the bars go left.
            scrollToOffsetX(m_dragOffset - (p.x() - m_dragStart.x()));
        }
        return;
    }
    if (m_showFlag_CL) configCross(p.x(), p.y());
}

void ChartView_Q::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Takes in the release point before configMouseUp decides whether the frame is a zoom.
    if (LTUser::hasLogin()) m_zoomFrame->follow(event->position(), plotRect());
    configMouseUp(event->position());
}

void ChartView_Q::leaveEvent(QEvent* event)
{
    LTChartBaseView::leaveEvent(event);
    if (m_showFlag_CL) {
        // A leave event carries no position, so the cursor is asked. The point may lie outside the
        // view, and the clamps in configCross bring the crosshair to the nearest edge.
        const QPointF p = mapFromGlobal(QCursor::pos());
        configCross(p.x(), p.y());
    }
}

void ChartView_Q::configMouseUp(const QPointF& p)
{
    // Without a login the drag has already scrolled the bars, so the release neither zooms nor
    // toggles the crosshair.
    if (!LTUser::hasLogin()) {
        m_zoomFrame->shut();
        return;
    }
    if (m_zoomFrame->offerZoom(plotRect())) {
        m_showFlag_CL = false;
        crossAllSubViewShow(false);
        return;
    }
    // A double click sends two releases. The first has already toggled the crosshair, and skipping
    // the second keeps it from being undone.
    if (m_clickCount < 2) configMouseUp_CrossLine(p);
}

void ChartView_Q::configMouseUp_CrossLine(const QPointF& p)
{
    m_showFlag_CL = flag_ShowCrossLine() && !m_showFlag_CL;
    // Positioned before it is shown, so it doesn't appear at its old place first.
    if (flag_ShowCrossLine()) configCross(p.x(), p.y());
    showCrossLine(m_showFlag_CL);
    showNoramlHoldLines();
}

void ChartView_Q::zoomFull()
{
    // The target is worked out from the frame, bar width and first index as they are now, so this
    // must precede both closing the frame and changing the scale.
    const AreaZoomFrame::Target t = AreaZoomFrame::target(m_zoomFrame->frame(), m_drawMO->stockW(), m_drawMO->realw(), m_drawMO->idx);
    m_zoomFrame->shut();
    // Also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (t.barW <= 0 || m_list.empty()) return;
    const int j = std::clamp(t.firstIdx, 0, int(m_list.size()) - 1);
    m_drawMO->idx = j;
    // The chart's own zoom: the shared factor the next product starts from stays as it was.
    m_drawMO->changeScale(std::max(kMinRate, t.barW / kBaseStockW));
    m_rate = m_drawMO->scale();
    // Both flags are cleared before the reload so that the view stays at the chosen bar. The
    // scroll comes last because the bar's x depends on the new scale.
    m_needScrollToEnd = false;
    m_autoForwardMoveAUnit = false;
    reloadKLine();
    scrollToOffsetX(m_drawMO->xCoordWithIdx(j));
}

// ---------------------------------------------------------------- show-lines menu

QStringList ChartView_Q::showLineMenuTitles() const
{
    return {lsk("LSK_2_90"), lsk("LSK_2_59"), lsk("LSK_13_6"), lsk("LSK_3_12"), lsk("LSK_3_11")};
}

CVShowLineMenu* ChartView_Q::showLineMenuIfMade() const { return m_showLineMenu.data(); }

// Made on first use and kept in a QPointer, because showLineMenuAction may hand it to another
// window. If it is destroyed there, the next call builds a new one. The callbacks hold the chart
// weakly since the menu can outlive it.
CVShowLineMenu* ChartView_Q::showLineMenu()
{
    if (m_showLineMenu) return m_showLineMenu;
    auto* menu = new CVShowLineMenu(this);
    menu->fromQuick = true;
    menu->setShowLeftSubs(true);
    QPointer<ChartView_Q> self(this);
    menu->menuItemBlock = [self](int idx, const QString&) {
        if (self) self->clickShowLineMenuIdx(idx);
    };
    // The menu reports row then sub-row, while the handler takes them the other way round.
    menu->menuSubItemBlock = [self](int idx, int subIdx) {
        if (self) self->clickShowLineMenuSubIdx(subIdx, idx);
    };
    menu->hide();
    m_showLineMenu = menu;
    return menu;
}

void ChartView_Q::configShowLineMenuDatas()
{
    CVShowLineMenu* menu = showLineMenu();
    menu->setSubListDict({{QStringLiteral("0"), {lsk("LSK_2_91"), lsk("LSK_2_92")}},
                          {QStringLiteral("1"), {lsk("LSK_2_166"), lsk("LSK_2_167"), lsk("LSK_5_25")}}});
    // The first two rows show their state in their sub-rows.
    QVariantMap marks = UserSetManger::getUSM_SetLineDict_Q();
    // Changes a local copy keyed by row index; the stored settings are untouched.
    marks.insert(QStringLiteral("0"), 0);
    marks.insert(QStringLiteral("1"), 0);
    menu->setCheckIconDict(marks);
    menu->configDatas(showLineMenuTitles());
    for (CVShowLineMenuItem* row : menu->rows()) row->checkIVShow(marks.value(QString::number(row->tagIdx)).toBool());
}

void ChartView_Q::showLineMenuAction(const QPointF& p)
{
    CVShowLineMenu* menu = showLineMenu();
    QWidget* host = LTPublicData::sharedData().keyWindow.data();
    if (!host) host = window();
    // Qt hides a widget when its parent changes, so the menu has to be shown again at the end.
    if (menu->parentWidget() != host) menu->setParent(host);
    menu->setGeometry(host->rect());
    menu->configSubsFrame();
    // The panel's right edge lies 18 right of the point and its top 23 below: a point at (300, 40)
    // gives x 183 to 318 and y 63.
    menu->configContentRect(QRectF(p.x() + 18 - 135, p.y() + 23, 135, 0));
    configShowLineMenuDatas();
    menu->show(true);
}

void ChartView_Q::toggleLineFlag(const char* key, bool& flag)
{
    const QString k = QString::fromLatin1(key);
    // Flips the stored value rather than the member, then writes both, so the member matches the
    // settings afterwards.
    flag = !UserSetManger::usm_getAddUserIdFlag(k);
    UserSetManger::usm_setAddUserId(k, flag);
}

// Indexes follow the order of showLineMenuTitles. Rows 0 and 1 change nothing here, as their
// choices arrive through the sub-rows.
void ChartView_Q::clickShowLineMenuIdx(int idx)
{
    if (idx == 2) {
        toggleLineFlag("UDk_ShowHoldLine_Q", m_showHold);
        // Off, every mark goes; the lines still switched on come back at the next redraw.
        if (m_showHold) czx_showHoldLines();
        else czx_removeHoldLines();
        track(m_showHold ? "18_4_3" : "18_4_4");
    } else if (idx == 3) {
        toggleLineFlag("UDk_ShowTPLine_Q", m_showTP);
        if (m_showTP) czx_showHoldLines();
        else czx_removeLines_zy();
        track(m_showTP ? "18_4_5" : "18_4_6");
    } else if (idx == 4) {
        toggleLineFlag("UDk_ShowSLLine_Q", m_showSL);
        if (m_showSL) czx_showHoldLines();
        else czx_removeLines_zs();
        track(m_showSL ? "18_4_7" : "18_4_8");
    }
    if (m_showLineMenu) configShowLineMenuDatas();
}

void ChartView_Q::clickShowLineMenuSubIdx(int subIdx, int idx)
{
    // The sub-row number is stored directly as the crosshair kind, so the order of the sub-rows
    // must match kinds 0, 1 and 2.
    if (idx == 1 && subIdx >= 0 && subIdx <= 2) {
        UserSetManger::usm_setAddUserIdIdx(kCrossType, subIdx);
        m_crossType = subIdx;
        // A shown crosshair keeps showing with the other tip; a hidden one shows no tip.
        showCrossTip(m_showFlag_CL && m_crossType < 2);
        UserSetManger::usm_setAddUserId(kCrossLine, subIdx < 2);
        if (subIdx >= 2) {
            m_showFlag_CL = false;
            crossAllSubViewShow(false);
        }
        track(subIdx < 2 ? "18_4_1" : "18_4_2");
    } else if (idx == 0 && (subIdx == 0 || subIdx == 1)) {
        UserSetManger::usm_setAddUserId(QStringLiteral("UDK_ShowBarLine_Q"), subIdx == 1);
        track(subIdx == 1 ? "18_4_10" : "18_4_9");
    } else {
        return;
    }
    // Runs the frame setup again with unchanged geometry after a valid choice; other index pairs
    // have returned before this.
    configFrame(geometry());
}
