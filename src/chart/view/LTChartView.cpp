// The chart view's structure: construction, pane layout, grid and time axis, watermark, the
// market-closed banner, the display switches and the painting of the visible window.
#include "chart/view/LTChartView.h"
#include "foundation/Shorthands.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTARBRLayer.h"
#include "chart/kline/LTATRLayer.h"
#include "chart/kline/LTBBILayer.h"
#include "chart/kline/LTBIASLayer.h"
#include "chart/kline/LTBOLLLayer.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTCCILayer.h"
#include "chart/kline/LTCDPLayer.h"
#include "chart/kline/LTCRLayer.h"
#include "chart/kline/LTCloseLineLayer.h"
#include "chart/kline/LTEMALayer.h"
#include "chart/kline/LTENELayer.h"
#include "chart/kline/LTKCLayer.h"
#include "chart/kline/LTKDJLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTMACDLayer.h"
#include "chart/kline/LTMALayer.h"
#include "chart/kline/LTOSCLayer.h"
#include "chart/kline/LTRSILayer.h"
#include "chart/kline/LTSARLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTWRLayer.h"
#include "chart/view/AskBidView.h"
#include "chart/view/CrossHairParts.h"
#include "chart/view/CrossMenu.h"
#include "chart/view/CrossTipView2.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/IntervalMenu.h"
#include "chart/view/IntervalView.h"
#include "chart/view/RightMouseView.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/LTKLineDocumentView.h"
#include "chart/view/LTStockPriceView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel.h"

#include <QLabel>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double kLabelW = 98;   // one time label, and the column the spacing counts
// Starting size of the one-click bar. configFrame_bsView keeps this width but takes the height
// from the widget itself, so the bar may grow taller without a change here.
constexpr double kBsW = 192, kBsH = 21;

} // namespace

// The order matters: initDatas makes the draw model that the later steps write to, getLinesSeting
// loads the display switches before the views exist, and createView builds the views according to
// chartStyle. The language comes last, once the headers it renames are there. getLinesSeting
// therefore runs with no child views yet, which is why hideSellBuy tests its targets.
LTChartView::LTChartView(uint style, QWidget* parent) : LTChartBaseView(parent)
{
    // The style sheet in showBorder selects the chart by this object name, so a rename here must
    // be repeated there.
    setObjectName(QStringLiteral("LTChartView"));
    initDatas();
    chartStyle = style;
    getLinesSeting();
    createView();
    changeLanguage();
}

// Sends pane count and period choices, including a pane's close button, through the header, so
// that its own state changes together with the chart. A chart without a header keeps the callbacks
// it had.
void LTChartView::routeChoicesThroughHead()
{
    if (!m_chartHead) return;
    rmMenuBlock_changeChartNum = [this](int n) { m_chartHead->changeChartNumType(n); };
    rmMenuBlock_changeTimeInd = [this](int n) { m_chartHead->changeTimeInd(n); };
}

LTChartView::~LTChartView()
{
    // The menu, the palette and the editor live in the main window's views: they go with the chart.
    if (m_crossMenu) m_crossMenu->deleteLater();
    for (QWidget* w : std::initializer_list<QWidget*>{m_rightMouseView.data(), m_drawRightMouseView.data(), m_intervalView.data(),
                                                       m_showLineMenu.data()})
        if (w) w->deleteLater();
    dropDrawWindows();
}

// Sets the values that hold before any layout: an unscrolled chart that wants its newest end, and
// the fixed vertical measures of a sub pane. It must run before getLinesSeting and createView.
void LTChartView::initDatas()
{
    list.clear();
    rawList.clear();
    const double scale = LTPublicData::sharedData().kline_scale;
    // A stored zoom of zero or below counts as no zoom, since bar widths cannot be built on it.
    rate = scale > 0 ? scale : 1;
    needScrollToEnd = true;
    canReceiveData = false;
    // A sub pane is stacked as header, top margin, plot and bottom margin. viceY is where the plot
    // starts within that block and allViceH is the height of the whole block; configNumChartRect
    // subtracts the latter once per open pane.
    viceY = toolBarH + viceTM;
    allViceH = viceY + viceH + viceBM;
    srm = priceW + 15;
    ol_ofx = 0;
    m_drawMO = std::make_shared<LTStockDrawMO>();
    resetValue();
}

// Builds the children in dependency order: the document view first, because headers, price labels
// and axis columns are its children, then the headers with their callbacks, then the first
// indicator choices, and the notifications near the end, when everything their handlers touch
// exists.
void LTChartView::createView()
{
    // Redraws asked for by live ticks run at most once per frame.
    m_redrawTimer = new QTimer(this);
    // Single shot: the timer fires once per request and stays idle while no ticks arrive.
    m_redrawTimer->setSingleShot(true);
    m_redrawTimer->setInterval(16);
    connect(m_redrawTimer, &QTimer::timeout, this, &LTChartView::redrawTicks);
    m_scView = new LTBaseScView(this);
    m_scView->setFrameShape(QFrame::NoFrame);
    // The scroll bars are hidden but still carry a range and a value, so scrolling by the platform
    // is noticed through valueChanged below.
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_docView = new LTKLineDocumentView(this);
    // The document view is the viewport itself, not a wide widget moved beneath it. It stays in
    // place while the content scrolls, and paintDocument shifts the drawing by m_offsetX instead;
    // children such as the headers therefore stand still.
    m_scView->setViewport(m_docView);
    m_docView->installEventFilter(this);
    m_docView->setMouseTracking(true);
    m_docView->setAttribute(Qt::WA_AcceptTouchEvents);
    // The scroll bar holds whole numbers while m_offsetX is a fraction. At an offset of 120.4 a
    // value of 120 is taken as the same place and ignored; 121 is followed as a real move.
    connect(m_scView->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // A drag of the (hidden) scroller by the platform: follow it unless it is our own rounding.
        if (v != int(std::lround(m_offsetX))) applyContentOffset(v);
    });
    m_watermark = Resources::image(theme().isDay() ? QStringLiteral("logo_sy") : QStringLiteral("b_logo_sy"), 2.0);

    m_sellBuyView = new AskBidView(QRectF(6, scvY + toolBarH + 6, 120, 36), this);
    m_sellBuyView->setCanClick(chartStyle == 0);

    // The rectangle is not meaningful yet, as no size has been laid out. configPriceView places
    // the view again on each layout.
    m_priceView = new LTStockPriceView(priceViewRect(), false, m_docView);
    m_priceView->hide();
    m_priceView->configAllLabColor(DayNightThemeManager::sharedData().Medium_Title6());
    createRightTipVice();
    createCross();

    // Indicator headers over the panes, in the scroll view's coordinates.
    auto makeTool = [this](uint type) {
        auto* tool = new LTChartTool(m_docView);
        tool->setFromNewbie(chartStyle == 2);
        tool->configToolType(type);
        return tool;
    };
    // The three headers all have to exist before the first configMenu below, because choosing an
    // indicator leads to configIndicators, which goes through all of them. Their selBlock must be
    // set by then as well, or the first choice would not reach the chart.
    m_mainTool = makeTool(0);
    // The picker reports a position in its list, and adding 100 gives the type code: entry 1
    // becomes 101, for which layerIndicator makes the EMA layer. The sub panes add 200 in the same
    // way, so entry 0 is 200, MACD.
    m_mainTool->selBlock = [this](int i) { selectMainIndicator(i + 100); };
    m_mainTool->updateBlock = [this] { updateChart(); };
    m_viceTool = makeTool(1);
    m_viceTool->setMenuMaxCount(chartStyle == 2 ? 3 : 6);
    m_viceTool->selBlock = [this](int i) { selectViceIndicator(i + 200); };
    m_viceTool->updateBlock = [this] { updateChart(); };
    m_viceTool2 = makeTool(2);
    m_viceTool2->setMenuMaxCount(chartStyle == 2 ? 2 : 6);
    m_viceTool2->selBlock = [this](int i) { selectViceIndicator2(i + 200); };
    m_viceTool2->updateBlock = [this] { updateChart(); };
    // Shared by both sub pane headers; which is 2 for the first and 3 for the second. closeViceIdx
    // is stored before the count changes, because the layout that follows reads it. With two panes
    // open, closing the first gives 2 and a count of 1, so the second header and its indicator
    // stay. The count stops at 0.
    auto closeVice = [this](int which) {
        if (which == 2) TrackManager::track(QStringLiteral("1_3_16"));
        closeViceIdx = which;
        if (rmMenuBlock_changeChartNum) rmMenuBlock_changeChartNum(std::max(0, chartNum - 1));
        refreshDrawView();
    };
    m_viceTool->setCloseViceAction(closeVice);
    m_viceTool2->setCloseViceAction(closeVice);
    // First choices: 101 on the price pane, 200 and 202 on the sub panes. They run through the
    // same callbacks as a user's choice, so the chart's type fields and the draw model's copies
    // agree from the start.
    m_mainTool->configMenu(1);
    m_viceTool->configMenu(0);
    m_viceTool2->configMenu(2);
    chartNum = LTChartHead::currentChartNumType(chartStyle);
    createCross_Top();
    createCurPriceViews();
    createBuySellPriceViews();

    if (chartStyle == 2) {
        // The beginner chart carries its own header; its callbacks are set before its style, so
        // the style hands the chart the beginner period and pane count.
        m_chartHead = new LTChartHead(this);
        m_chartHead->changeChartTimeInd = [this](int n) { changeTimeIndicator(n); };
        m_chartHead->changeChartNum = [this](int n) { changeNumberType(n); };
        m_chartHead->zoomBlock = [this](bool in) { zoomAction(in); };
        m_chartHead->showLineMenuBlock = [this](uint style, QPointF p) { showLineMenuAction(style, p); };
        // Set before the hideSellBuy call below, so that the header learns at once whether it has
        // to show the price.
        showHeadPriceBlock = [this](bool show) { if (m_chartHead) m_chartHead->setShowPrice(show); };
    }
    hideSellBuy();
    // The one-click bar belongs to style 0, and even there the window centre may hand back none,
    // so each later use tests m_bsView.
    if (chartStyle == 0) {
        m_bsView = WindowCenter::newBuySellView(this);
        if (m_bsView) m_bsView->setGeometry(QRect(0, 0, int(kBsW), int(kBsH)));
    }


    auto& nc = NotificationCenter::defaultCenter();
    userLogOutCanShowDotLine = LTUser::hasLogin();
    addObserver_DeleteSuccess_CZ();
    addObserver_DeleteSuccess_HQTX();
    nfc_addObserver_Fast();
    lt_addLocalMonitorForEvents();
    addObserver_SetShowLines();
    if (m_chartHead) m_chartHead->setChartStyle(2);
    nc.addObserver(this, NFCK_ReloadDrawLineInfos, [this](const Notification&) { reloadDrawLineInfos(); });
    reloadDrawLineInfos();
    // On logout the position and reminder lines are taken off this chart before the shared lists
    // are emptied. The switches are then read again, since the settings that apply may differ once
    // the user has changed.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        userLogOutCanShowDotLine = false;
        czx_removeHoldLines();
        czx_removeRemindLines();
        auto& hub = LTPublicData::sharedData();
        hub.holds.clear();
        hub.reminds.clear();
        shutMouseMask();
        // The crosshair and its box stand on the logged-out trader's chart: the next one starts without.
        takeDownCross();
        getLinesSeting();
        changeLanguage();
        reloadDrawLineInfos();
    });
    // fristSettingLines runs before getLinesSeting, so whatever it stores is already part of the
    // switches read here. The layout and the reload follow, when the switches are current.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        userLogOutCanShowDotLine = true;
        shutAll_interval();
        UserSetManger::fristSettingLines();
        getLinesSeting();
        changeLanguage();
        reloadWHAndKLine();
        reloadDrawLineInfos();
    });
    nc.addObserver(this, NFCK_SocketConnectSuccess, [this](const Notification&) { reloadChart(); });
    // getLinesSeting posts this notice when the buy line setting changes, so one chart's new
    // setting reloads the other open charts too. This chart's first getLinesSeting ran before this
    // registration and does not come back to it.
    nc.addObserver(this, NFCK_ChangeBuySellLine, [this](const Notification&) { reloadChart(); });
}

// ---------------------------------------------------------------- layout

QRectF LTChartView::priceViewRect() const { return QRectF(vw - priceW, toolBarH, priceW, mainLayerH); }

// Lays out explicitly after setting the frame, because Qt holds back the resize event of a hidden
// widget until it is shown, while the plot has to be ready before that.
void LTChartView::configFrame(const QRectF& rect)
{
    if (m_cleared) return;
    NSView_SaveImg::setFrame(this, rect);
    reloadWHAndKLine();
}

// A resize event that arrives after configFrame has laid out the same size finds vw and vh equal
// to it and does nothing, which spares a second reload and a jump back to the newest bar.
void LTChartView::resizeEvent(QResizeEvent*)
{
    if (m_cleared) return;
    if (int(vw) != width() || int(vh) != height()) reloadWHAndKLine();
}

// Takes the widget's size into the chart's fields, works out the pane rectangles and then copies
// sizes and indicator types to the draw model. configFrame0 reads its widths from that model, so
// this has to come first.
void LTChartView::configWH()
{
    vw = width();
    vh = height();
    chartW = vw;
    // With no height the former pane rectangles stay as they are; reloadWHAndKLine stops after
    // this step in that case.
    if (vh > 0) {
        chartHeadH = chartStyle == 2 ? LTChartHead::kHeight : 0;
        scvY = chartHeadH;
        scvH = vh - scvY;
        configNumChartRect();
    }
    LTStockDrawMO& d = *m_drawMO;
    d.setViewWidth(chartW);
    d.setViewHeight(mainLayerH);
    d.viceW = chartW;
    d.viceH = viceH;
    d.mainTyp = mainTyp;
    d.viceType = viceTyp;
    d.viceType2 = viceTyp2;
}

// Splits the height below the chart header. Taking 600 for scvH and 100 for allViceH, two sub
// panes leave the price pane 400, with the sub pane blocks starting at 400 and 500; a single pane
// leaves 500. From the price pane's share the header strip and the time axis go off to give
// mainLayerH, the height of the bars' area.
void LTChartView::configNumChartRect()
{
    const double b = toolBarH + timeH;
    mainH = chartNum == 0 ? scvH : chartNum == 1 ? scvH - allViceH : scvH - 2 * allViceH;
    mainLayerH = mainH - b;
    mainRect = QRectF(0, toolBarH, chartW, mainLayerH);
    m_mainTool->configFrame(QRectF(0, 0, vw, toolBarH));
    m_viceTool->hide();
    m_viceTool2->hide();
    // Emptied first, so that a closed pane has no rectangle: paintDocument skips empty ones and
    // draws no level lines there.
    viceRect = viceRect2 = QRectF();
    if (chartNum == 1) {
        // Both headers get the place of the single pane and closeViceIdx decides which is shown.
        // After the first pane was closed (2) the second header moves up into this role together
        // with its own indicator.
        const QRectF tool(0, scvH - allViceH, vw, toolBarH);
        m_viceTool->configFrame(tool);
        m_viceTool2->configFrame(tool);
        (closeViceIdx == 2 ? m_viceTool2 : m_viceTool)->show();
        viceRect = QRectF(0, scvH - allViceH + viceY, chartW, viceH);
    } else if (chartNum == 2) {
        m_viceTool->configFrame(QRectF(0, scvH - 2 * allViceH, vw, toolBarH));
        m_viceTool2->configFrame(QRectF(0, scvH - allViceH, vw, toolBarH));
        m_viceTool->show();
        m_viceTool2->show();
        viceRect = QRectF(0, scvH - 2 * allViceH + viceY, chartW, viceH);
        viceRect2 = QRectF(0, scvH - allViceH + viceY, chartW, viceH);
    }
}

// Places the child widgets from the measures configWH has just worked out. The refresh of the
// drawing view and the price markers comes after the scroll view and the document view have their
// size.
void LTChartView::configFrame0()
{
    hideSellBuy();
    if (m_chartHead) m_chartHead->configFrame(QRectF(0, 0, vw, LTChartHead::kHeight));
    m_scView->setGeometry(QRectF(0, scvY, m_drawMO->realw(), scvH).toRect());
    // A hidden scroll view lays its viewport out only when shown; the plot is painted before that.
    m_docView->setGeometry(QRectF(0, 0, m_drawMO->realw(), scvH).toRect());
    m_sellBuyView->move(6, int(scvY + toolBarH + 6));
    configPriceView();
    configRightTipViceFrame();
    configRightTipViceText();
    if (m_crossTipView2) NSView_SaveImg::setFrame(m_crossTipView2, QRectF(0, toolBarH, std::max(0.0, vw - priceW), 30));
    configFrame_crossMenuBg();
    refreshDrawView();
    checkDrawWinXY();
    configPriceMarkersFrame();
}

// The frame is set before configLabs, which lays the labels out inside it.
void LTChartView::configPriceView()
{
    NSView_SaveImg::setFrame(m_priceView, priceViewRect());
    m_priceView->configLabs();
}

// Keeps the watermark at 7.5 times its height: 32 high gives 240 wide, and 48 in the full chart
// view gives 360. It is centred in the bars' area, across the width that remains left of srm, and
// set 68 lower in style 2.
void LTChartView::configFrame_syiv()
{
    const double h = LTPublicData::sharedData().fullChartView ? 48 : 32;
    const double w = 900 * h / 120;
    double y = (mainH - timeH - toolBarH - h) / 2 + toolBarH;
    if (chartStyle == 2) y += 68;
    syivFrame = QRectF((m_drawMO->realw() - srm - w) / 2, y, w, h);
}

// The banner is created by xsCheck when a closed product first needs it. Until then there is
// nothing to place, and xsCheck calls this itself right after creating it.
void LTChartView::configFrame_xsLab()
{
    if (m_xsLab) m_xsLab->setGeometry(QRectF(0, vh - 24, vw, 24).toRect());
}

// The smaller of two positions wins, and never below 0. With a price axis of 60, a chart 300 wide
// would centre the bar at 54 but places it at 48, so that it ends at 240 where the axis begins.
void LTChartView::configFrame_bsView()
{
    if (!m_bsView) return;
    // Centred on the chart; on a chart too narrow for that, moved left so that it keeps off the
    // price axis's labels.
    const double x = std::max(0.0, std::min((vw - kBsW) / 2, vw - priceW - kBsW));
    m_bsView->setGeometry(QRectF(x, scvY + toolBarH + 6, kBsW, double(m_bsView->height())).toRect());
}

// The full layout, used for a new size, another pane count and a login. Sizes come first, then the
// widgets, then the data reload that paints with them, and last the parts that float above. It
// sets needScrollToEnd, so a caller that wants to keep the scrolled position should not come
// through here.
void LTChartView::reloadWHAndKLine()
{
    if (m_cleared) return;
    // The crosshair's place is noted before the sizes change, since afterwards it could not be
    // told from the new measures. A place already waiting to be restored is kept rather than
    // overwritten.
    if (!m_crossRelay.up) m_crossRelay = crossAnchor();
    configWH();
    // Without height nothing can be placed. The noted crosshair stays pending until a layout that
    // gets to the end.
    if (vh <= 0) return;
    configFrame0();
    configFrame_syiv();
    // Half of the plot left of the price axis, taken anew with each width: for 1060 with an axis
    // of 60 that is 500.
    m_drawMO->setDynamicMaxStockW((vw - priceW) * 0.5);
    needScrollToEnd = true;
    // The crosshair is laid out again once the one-click bar has its new place.
    ++m_laying;
    reloadKLine();
    configFrame_xsLab();
    configFrame_bsView();
    configShowLineMenuBounds(this);
    configFrame_rightMouseView();
    configFrame_intervalMask();
    // A counter and not a flag, so that a layout started within another does not end the outer
    // one's state early. It must drop before settleCrossRelay puts the crosshair back.
    --m_laying;
    settleCrossRelay(true);
}

// Takes up the pane count currently kept for this chart style, for callers that changed it
// elsewhere.
void LTChartView::changeNumberType() { changeNumberType(LTChartHead::currentChartNumType(chartStyle)); }

// The count is limited to the panes that exist: 5 becomes 2 and -1 becomes 0. The layout tests for
// 0, 1 and 2 alone.
void LTChartView::changeNumberType(int n)
{
    chartNum = std::clamp(n, 0, 2);
    reloadWHAndKLine();
    configFrame_syiv();
}

// An empty style sheet removes the border again. The selector names the chart itself, so child
// widgets get no border of their own.
void LTChartView::showBorder(bool show)
{
    setStyleSheet(show ? QStringLiteral("#LTChartView{border:1px solid %1;border-radius:3px;}").arg(theme().Blue_Title().name())
                       : QString());
}

// ---------------------------------------------------------------- indicators

std::shared_ptr<LTBaseLineLayer> LTChartView::layerIndicator(int type)
{
    // Codes from 100 are overlays of the price pane, codes from 200 indicators of a sub pane. Each
    // call makes a new layer without a frame; the caller sets that. An unknown code gives null,
    // which callers have to test. A new indicator also needs its entry in the header's list at the
    // matching position, as the code is that position plus 100 or 200.
    switch (type) {
    case 100: return std::make_shared<LTMALayer>();
    case 101: return std::make_shared<LTEMALayer>();
    case 102: return std::make_shared<LTBOLLLayer>();
    case 103: return std::make_shared<LTSARLayer>();
    case 104: return std::make_shared<LTBBILayer>();
    case 105: return std::make_shared<LTENELayer>();
    case 106: return std::make_shared<LTCDPLayer>();
    case 107: return std::make_shared<LTKCLayer>();
    case 200: return std::make_shared<LTMACDLayer>();
    case 201: return std::make_shared<LTKDJLayer>();
    case 202: return std::make_shared<LTRSILayer>();
    case 203: return std::make_shared<LTATRLayer>();
    case 204: return std::make_shared<LTCCILayer>();
    case 205: return std::make_shared<LTBIASLayer>();
    case 206: return std::make_shared<LTWRLayer>();
    case 207: return std::make_shared<LTARBRLayer>();
    case 208: return std::make_shared<LTCRLayer>();
    case 209: return std::make_shared<LTOSCLayer>();
    default: return nullptr;
    }
}

// The type is held twice, here for building layers and in the draw model for its ranges, so both
// are set before the reload. The captions are refreshed afterwards from the reloaded window.
void LTChartView::selectMainIndicator(int t)
{
    mainTyp = t;
    m_drawMO->mainTyp = t;
    reloadKLine();
    configIndicators(nullptr);
}

// Like the price pane's choice, but the axis labels of the sub pane are renewed too. They read the
// draw model's range for the new type, so they come after the reload.
void LTChartView::selectViceIndicator(int t)
{
    viceTyp = t;
    m_drawMO->viceType = t;
    reloadKLine();
    configIndicators(nullptr);
    configRightTipViceText();
}

// Also matters when one pane is open: if the first was closed, the remaining pane shows viceTyp2,
// and viceTypeOfPane brings the choice made here to it.
void LTChartView::selectViceIndicator2(int t)
{
    viceTyp2 = t;
    m_drawMO->viceType2 = t;
    reloadKLine();
    configIndicators(nullptr);
    configRightTipViceText();
}

// The close line takes precedence over the stored bar style, which is read afresh each time the
// close line is off. A new layer is made on every call, so its frame is set every time;
// renderFrame compares the kind of layer for that reason, not the object.
void LTChartView::addKLineLayer()
{
    if (showCloseLineView) {
        m_priceLayer = std::make_shared<LTCloseLineLayer>();
    } else {
        showBarLine = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDK_ShowBarLine"));
        if (showBarLine) m_priceLayer = std::make_shared<LTBarLineLayer>();
        else m_priceLayer = std::make_shared<LTKLineLayer>();
    }
    m_priceLayer->setFrame(mainRect);
}

// A switched-off overlay is still created and marked hidden, so callers have to look at isHidden
// as well as at null. The header's tip follows the same switch.
void LTChartView::cofingMainIndicator()
{
    m_mainLayer = layerIndicator(mainTyp);
    if (!m_mainLayer) return;
    m_mainLayer->setFrame(mainRect);
    m_mainLayer->setHidden(!flag_ShowMainInd);
    m_mainTool->setHideTip(!flag_ShowMainInd);
}

// Says which indicator stands at a position on screen, not which header owns it. With one pane
// open and closeViceIdx at 2, pane 1 gives viceTyp2, because the second header has moved up; in
// the other cases pane 1 gives viceTyp.
int LTChartView::viceTypeOfPane(int pane) const
{
    if (pane == 2) return viceTyp2;
    return chartNum == 1 && closeViceIdx == 2 ? viceTyp2 : viceTyp;
}

// Writes one bar's values into the header tips. Null stands for the newest visible bar, except
// while the crosshair is up. Tips are first all switched on and then switched off one by one where
// a pane has no layer or is closed.
void LTChartView::configIndicators(const std::shared_ptr<LTStockMO>& bar)
{
    std::shared_ptr<LTStockMO> b = bar;
    const auto& visible = m_drawMO->currentDisplayList;
    // While the crosshair is up a missing bar keeps the captions of the bar it was on.
    if (!b && !visible.empty() && !showFlag_CL) b = visible.back();
    // Without data the headers keep their buttons and lose their tips; nothing more is worked out.
    if (noDataHideSubView) return hideAllToolTip(true);
    hideAllToolTip(false);
    if (m_mainLayer && !m_mainLayer->isHidden()) m_mainTool->configIndicatorsAbsWithMo(b, mainTyp);
    else m_mainTool->setHideTip(true);
    // The header that serves the single pane. With the first pane closed this is m_viceTool2, and
    // the last condition of this method excludes that very case, as it would otherwise hide the
    // tip just filled in.
    LTChartTool* single = chartNum == 1 && closeViceIdx == 2 ? m_viceTool2 : m_viceTool;
    if (chartNum >= 1 && m_viceLayer && !single->isHidden()) single->configIndicatorsAbsWithMo(b, viceTypeOfPane(1));
    else m_viceTool->setHideTip(true);
    if (chartNum == 2 && m_viceLayer2 && !m_viceTool2->isHidden()) m_viceTool2->configIndicatorsAbsWithMo(b, viceTyp2);
    else if (chartNum != 1 || closeViceIdx != 2) m_viceTool2->setHideTip(true);
}

void LTChartView::hideAllToolTip(bool hide)
{
    for (LTChartTool* tool : {m_mainTool, m_viceTool, m_viceTool2}) tool->setHideTip(hide);
}

// Makes the two axis columns with three labels each, for the top, middle and bottom of a pane's
// range. With a pane 60 high the 12-high labels stand at 0, 24 and 48. The columns stay hidden
// until configRightTipViceFrame finds their pane open.
void LTChartView::createRightTipVice()
{
    for (int pane = 0; pane < 2; ++pane) {
        auto* tip = LTSubBase::subBase(theme().White_MainBG());
        tip->setParent(m_docView);
        auto* line = new QWidget(tip);
        line->setObjectName(pane == 0 ? QStringLiteral("pvvLine") : QStringLiteral("pvvLine2"));
        // The line is a plain widget one unit wide, painted by its palette's window colour;
        // without this fill the colour set in configPvvLineColor would not show.
        line->setAutoFillBackground(true);
        line->setGeometry(0, 0, 1, int(viceH));
        m_pvvLines[pane] = line;
        configPvvLineColor(line);
        for (int i = 0; i < 3; ++i) {
            auto* lab = new WQLabel(tip);
            lab->setFont(NSFont_LT::lt_autoFont(12));
            lab->setTextColor(theme().Medium_Title6());
            const double y = i == 0 ? 0 : i == 1 ? (viceH - 12) / 2 : viceH - 12;
            lab->setGeometry(QRectF(3, y, priceW - 6, 12).toRect());
            m_viceLabs[pane][i] = lab;
        }
        tip->hide();
        (pane == 0 ? m_priceViewVice : m_priceViewVice2) = tip;
    }
}

void LTChartView::configPvvLineColor(QWidget* line)
{
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, theme().Line_BG());
    line->setPalette(pal);
}

// Hides both columns and shows those whose pane is open. The places are taken from the headers, so
// these must have been laid out. QRect's bottom is the last row inside, hence the added 1: a
// header at 400 with height 18 has its bottom at 417, and the plot begins at 418 plus the margin,
// which matches viceRect.
void LTChartView::configRightTipViceFrame()
{
    m_priceViewVice->hide();
    m_priceViewVice2->hide();
    if (vw - priceW < 0 || chartNum == 0) return;
    const LTChartTool* first = chartNum == 1 && closeViceIdx == 2 ? m_viceTool2 : m_viceTool;
    m_priceViewVice->setGeometry(QRectF(vw - priceW, first->geometry().bottom() + 1 + viceTM, priceW, viceH).toRect());
    m_priceViewVice->show();
    if (chartNum == 2) {
        m_priceViewVice2->setGeometry(QRectF(vw - priceW, m_viceTool2->geometry().bottom() + 1 + viceTM, priceW, viceH).toRect());
        m_priceViewVice2->show();
    }
}

// Fills both columns, also that of a closed pane, from the draw model's current ranges, so it
// belongs after a reload. The product's sell text is handed on as the format and is empty while no
// product is set.
void LTChartView::configRightTipViceText()
{
    const QString fmt = mo ? mo->sell : QString();
    for (int pane = 0; pane < 2; ++pane) {
        const int type = viceTypeOfPane(pane + 1);
        const QString texts[3] = {m_drawMO->viceMaxText(type, fmt), m_drawMO->viceMidText(type, fmt),
                                  m_drawMO->viceMinText(type, fmt)};
        // A tick that leaves the pane's range as it was leaves its labels as they are, unmeasured.
        for (int i = 0; i < 3; ++i)
            if (m_viceLabs[pane][i]->text() != texts[i] || texts[i].isEmpty()) m_viceLabs[pane][i]->setText(texts[i]);
    }
}

void LTChartView::changeRightTipViceTextColor()
{
    for (auto& pane : m_viceLabs)
        for (WQLabel* lab : pane) lab->setTextColor(theme().Medium_Title6());
}

// Gives the texts from top to bottom as shown. Pane 2 is the second column; any other number gives
// the first.
QStringList LTChartView::viceTipTexts(int pane) const
{
    const int p = pane == 2 ? 1 : 0;
    return {m_viceLabs[p][0]->text(), m_viceLabs[p][1]->text(), m_viceLabs[p][2]->text()};
}

// Old layers are dropped first, so a closed pane has a null layer. configIndicators and
// renderFrame take that as the sign that there is nothing to show.
void LTChartView::cofingViceIndicator()
{
    m_viceLayer.reset();
    m_viceLayer2.reset();
    if (chartNum == 0) return;
    m_viceLayer = layerIndicator(viceTypeOfPane(1));
    if (m_viceLayer) m_viceLayer->setFrame(viceRect);
    if (chartNum == 2) {
        m_viceLayer2 = layerIndicator(viceTyp2);
        if (m_viceLayer2) m_viceLayer2->setFrame(viceRect2);
    }
}

// ---------------------------------------------------------------- grid, time axis, painting

void LTChartView::configBGVLineAndTime()
{
    // Horizontal grid lines on the price pane appear once the chart or its document is at least
    // 500 wide.
    m_hGrid = std::max(vw, m_documentW) >= 500;
    const double w = m_drawMO->stockW();
    // The number of label columns the plot holds; at least one, so a narrow plot never divides by zero.
    const double c = std::max(1.0, std::trunc((vw - priceW) / kLabelW));
    // Spreads the labels so that about as many fit as there are columns. With 940 left of the axis
    // there are 9 columns; a plot width of 1000 and bars 8 wide give 1000 / 9 / 8 = 13.9, so a
    // step of 13. The limits keep the value within int when bars are extremely narrow.
    int step = w > 0 ? int(std::clamp(std::trunc(m_drawMO->realw() / c / w), 0.0, 1e9)) : 4;
    // Steps below 5 become 4, so the step is at least 4 and paintDocument can divide by it.
    if (step < 5) step = 4;
    m_timeStep = step;
}

// Runs for the redraw timer. m_tickRedraw tells renderDocument that the existing image may be
// reused, so it is set just for this reload; left on, it would let other redraws take that
// shortcut as well.
void LTChartView::redrawTicks()
{
    m_tickRedraw = true;
    m_tickPaintedWhole = false;
    reloadKLine();
    m_tickRedraw = false;
    // An open crosshair stays on its bar and shows its live values.
    const auto& visible = m_drawMO->currentDisplayList;
    // The visible window may have changed with the reload, so the crosshair's position is checked
    // against it before use. Out of range, the captions fall back to configIndicators without a
    // bar.
    if (showFlag_CL && crossIdx >= 0 && crossIdx < int(visible.size())) {
        m_crossTipView->configMO(visible[size_t(crossIdx)]);
        m_crossTipView2->configMO(visible[size_t(crossIdx)]);
        configIndicators(visible[size_t(crossIdx)]);
    } else {
        configIndicators(nullptr);
    }
}

// Collects what the painted image depends on apart from the bars' own values. renderDocument
// compares it with the last one to decide whether a strip is enough. Anything new that influences
// the drawing has to be added here, or a tick would leave old pixels outside the strip.
LTChartView::RenderFrame LTChartView::renderFrame(const QSize& size, double dpr) const
{
    const LTStockDrawMO& d = *m_drawMO;
    RenderFrame f;
    f.width = size.width();
    f.height = size.height();
    f.dpr = dpr;
    f.offsetX = m_offsetX;
    f.documentW = m_documentW;
    f.stockW = d.stockW();
    f.entityW = d.stockEntityW();
    f.entityMargin = d.stockEntityMargin();
    f.olOfx = d.ol_ofx;
    f.idx = d.idx;
    f.shown = int(d.currentDisplayList.size());
    f.listCount = int(list.size());
    f.maxCount = d.maxCount();
    f.highest = d.highest;
    f.lowest = d.lowest;
    f.unitsPerPoint = d.onePxPerPrice;
    f.topMargin = d.topMargin;
    f.plotH = d.realh();
    f.viewH = d.viewHeight();
    f.unusualData = d.unusualData;
    // The ranges of the sub panes shown (a hidden pane's indicator still has its range computed).
    const int shownVice[2] = {m_viceLayer ? viceTypeOfPane(1) : 0, m_viceLayer2 ? viceTyp2 : 0};
    for (size_t pane = 0; pane < 2; ++pane) {
        const LTStockDrawMO::ViceRange r = m_drawMO->viceRange(shownVice[pane]);
        f.viceShown[pane] = shownVice[pane];
        // An indicator without a range leaves the pane's three slots at their defaults. Otherwise
        // the first pane fills slots 0 to 2 and the second 3 to 5.
        if (!r.highest) continue;
        f.vice[pane * 3] = *r.highest;
        f.vice[pane * 3 + 1] = *r.lowest;
        f.vice[pane * 3 + 2] = *r.onePxPerPrice;
    }
    f.viceH = d.viceH;
    f.mainTyp = d.mainTyp;
    f.viceType = d.viceType;
    f.viceType2 = d.viceType2;
    size_t at = 0;
    for (const QRectF& r : {mainRect, viceRect, viceRect2})
        for (double v : {r.x(), r.y(), r.width(), r.height()}) f.panes[at++] = v;
    f.mainH = mainH;
    f.timeH = timeH;
    f.watermarkFrame = {syivFrame.x(), syivFrame.y(), syivFrame.width(), syivFrame.height()};
    // The key differs for a newly loaded image, so another watermark counts as a change without
    // comparing pixels.
    f.watermark = m_watermark.cacheKey();
    f.hGrid = m_hGrid;
    f.timeStep = m_timeStep;
    f.period = kLineTypeStr;
    f.day = theme().isDay();
    f.themeChanges = m_themeChanges;
    f.languageChanges = m_languageChanges;
    // The kind of layer is recorded, not its address: a reload may create an equal layer anew, and
    // that alone should not force a full repaint.
    const LTBaseLineLayer* price = m_priceLayer.get();
    f.priceLayer = !price                                          ? 0
                   : dynamic_cast<const LTKLineLayer*>(price)     ? 1
                   : dynamic_cast<const LTBarLineLayer*>(price)   ? 2
                   : dynamic_cast<const LTCloseLineLayer*>(price) ? 3
                                                                  : 4;
    f.mainLayer = m_mainLayer != nullptr;
    f.mainShown = m_mainLayer && !m_mainLayer->isHidden();
    f.viceLayer = m_viceLayer != nullptr;
    f.viceLayer2 = m_viceLayer2 != nullptr;
    return f;
}

// The part of the view a tick can change: the newest bar's slot and the one before it, as a line
// joining the two bars moves in both. With 100 bars, 8 wide, at offset 500, the slots run from 784
// to 800 in the document, and with the padding the strip covers 282 to 301 in the view. It is
// empty when the newest bar is not in the window.
QRect LTChartView::newestBarStrip(const QSize& size) const
{
    const LTStockDrawMO& d = *m_drawMO;
    const int count = int(list.size());
    // Nothing of a newest bar outside the visible window is drawn.
    if (count == 0 || d.idx + int(d.currentDisplayList.size()) != count) return QRect();
    // What a bar paints beyond its slot (antialiasing, outlines, line caps) and a pixel more.
    constexpr double kPad = 2;
    const double w = d.stockW();
    const double x0 = double(std::max(0, count - 2)) * w - kPad - m_offsetX;
    const double x1 = double(count) * w + kPad - m_offsetX;
    // Positions that are not finite cannot be turned into pixels; the whole view is then taken as
    // the strip.
    if (!std::isfinite(x0) || !std::isfinite(x1)) return QRect(QPoint(0, 0), size);
    // Limited to just outside the view before the conversion to int, which a far scrolled position
    // could overflow. The intersection at the end cuts off what still lies outside.
    const double left = std::clamp(std::floor(x0), -1.0, double(size.width()));
    const double right = std::clamp(std::ceil(x1), -1.0, double(size.width()));
    return QRect(QPoint(int(left), 0), QPoint(int(right) - 1, size.height() - 1)) & QRect(QPoint(0, 0), size);
}

// Paints the chart into m_image, which the document view shows. A tick that changed nothing but
// bar values repaints the newest strip; everything else repaints the whole image and records its
// frame for the next comparison.
void LTChartView::renderDocument()
{
    m_keptFrame = false;
    if (m_cleared || !m_docView) return;
    const QSize size = m_docView->size();
    // With no area there is no image to build on, so the recorded frame is dropped and the next
    // painting is a full one.
    if (size.isEmpty()) {
        m_renderedFrame.reset();
        return;
    }
    const qreal dpr = m_docView->devicePixelRatioF();
    // Rounded up, so the image covers the last partial pixel: 801 wide at a ratio of 1.25 gives
    // 1001.25 and therefore 1002.
    const QSize pixels(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    RenderFrame frame = renderFrame(size, dpr);
    // A tick that left the frame as it was: only the newest bar's strip differs from the image.
    if (m_tickRedraw && !drawingInProgress() && m_image.size() == pixels && m_renderedFrame && *m_renderedFrame == frame) {
        m_keptFrame = true;
        // Painted whole earlier in this redraw (a new bar scrolled the view on), the bars as they are.
        if (m_tickPaintedWhole) return;
        const QRect strip = newestBarStrip(size);
        ++m_stripRenders;
        m_lastStrip = strip;
        // The newest bar is scrolled out of view, so the image is already right.
        if (strip.isEmpty()) return;
        // Before the painter opens: paintDocument copies the prepared background when its key fits
        // the image's size.
        updateBackground(pixels, dpr);
        QPainter p(&m_image);
        p.setClipRect(strip);
        // The time labels are kept, since an equal frame means the same bars, step and offset.
        // Drawing clips to the strip, so the pixels beside it remain.
        paintDocument(p, QRect(QPoint(0, 0), size), true);
        p.end();
        m_docView->update(strip);
        syncIntervalLayer();
        return;
    }
    if (m_image.size() != pixels) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(dpr);
    }
    updateBackground(pixels, dpr);
    QPainter p(&m_image);
    paintDocument(p, QRect(QPoint(0, 0), size));
    p.end();
    ++m_fullRenders;
    m_renderedFrame = std::move(frame);
    // A later call within the same tick then finds an equal frame and returns without painting
    // again.
    if (m_tickRedraw) m_tickPaintedWhole = true;
    m_docView->update();
    syncIntervalLayer();
}

// Prepares the scaled watermark on its background colour and keeps it until size, pixel ratio,
// colour, image or place changes. Ready with a null m_background means that there is no watermark
// to draw, not that the work is still to be done.
void LTChartView::updateBackground(const QSize& pixels, qreal dpr)
{
    const QColor colour = theme().White_MainBG();
    const BackgroundKey key{pixels.width(), pixels.height(), dpr, colour.rgba(), m_watermark.cacheKey(),
                            {syivFrame.x(), syivFrame.y(), syivFrame.width(), syivFrame.height()}};
    if (m_backgroundReady && key == m_backgroundKey) return;
    m_backgroundKey = key;
    m_backgroundReady = true;
    m_background = QImage();
    if (m_watermark.isNull() || syivFrame.isEmpty()) return;
    // Only the watermark's whole-pixel area is kept; the rest of the background is its colour.
    const QRect area = syivFrame.toAlignedRect();
    m_backgroundAt = area.topLeft();
    m_background = QImage((QSizeF(area.size()) * dpr).toSize(), QImage::Format_RGB32);
    m_background.setDevicePixelRatio(dpr);
    QPainter p(&m_background);
    p.fillRect(QRectF(QPointF(0, 0), m_background.deviceIndependentSize()), colour);
    // The picture holds just the watermark's area, so the origin moves to that area's corner. The
    // fractional part of syivFrame is kept, and the scaled pixels fall where they would in the
    // full view.
    p.translate(-QPointF(m_backgroundAt));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(syivFrame, m_watermark);
}

// Draws from back to front: background, grid, time labels' lines, layers, then the axis with its
// texts. With keepLabels the labels of the last full painting are used again. The painter may
// carry a clip, and everything outside it is skipped where that is cheap to tell.
void LTChartView::paintDocument(QPainter& p, const QRect& target, bool keepLabels)
{
    // The background and the watermark scaled once for the size: a copy of the same pixels, also
    // into a strip (a scaled drawing clipped to a strip may differ at the strip's edge).
    const qreal dpr = m_image.devicePixelRatio();
    const QSize pixels(int(std::ceil(target.width() * dpr)), int(std::ceil(target.height() * dpr)));
    if (m_backgroundReady && m_backgroundKey.width == pixels.width() && m_backgroundKey.height == pixels.height()
        && m_backgroundKey.dpr == dpr) {
        p.fillRect(target, theme().White_MainBG());
        if (!m_background.isNull()) p.drawImage(QPointF(m_backgroundAt), m_background);
    } else {
        p.fillRect(target, theme().White_MainBG());
        if (!m_watermark.isNull() && !syivFrame.isEmpty()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(syivFrame, m_watermark);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
    }
    // Only what meets the clip (a strip) is drawn; Qt would clip it all the same.
    const QRectF clip = p.hasClipping() ? p.clipBoundingRect() : QRectF(target);
    const double x0 = m_offsetX, x1 = m_offsetX + target.width();
    p.save();
    // From here on coordinates are those of the document, where bar i starts at i times the bar
    // width. The background above was drawn before this, as it does not scroll.
    p.translate(-m_offsetX, 0);
    const QColor line = theme().Line_BG();
    p.setPen(QPen(line, 0));
    // The grid reaches across the view even when the bars take up less than its width.
    const double gridW = std::max(vw, m_documentW);
    const double gx0 = std::max(0.0, x0), gx1 = std::min(gridW, x1);
    // The clip in the document.
    const double cx0 = clip.left() + m_offsetX - 1, cx1 = clip.right() + m_offsetX + 1;
    // The level lines only across the clip (and a little more: the pixels inside are the same),
    // which Qt's line drawing would otherwise walk from end to end.
    const double lx0 = p.hasClipping() ? std::max(gx0, cx0 - 2) : gx0;
    const double lx1 = p.hasClipping() ? std::min(gx1, cx1 + 2) : gx1;
    if (lx0 < lx1) {
        if (m_hGrid) {
            for (int i = 0; i <= 6; ++i) {
                // Seven lines bound six equal rows. The half puts a line on the middle of a pixel
                // row, which keeps it sharp: a pane from 18 with height 300 has its lines at 18.5,
                // 68.5 and so on to 318.5.
                const double y = std::floor(mainRect.y() + i * mainRect.height() / 6) + 0.5;
                p.drawLine(QPointF(lx0, y), QPointF(lx1, y));
            }
        }
        for (const QRectF& r : {viceRect, viceRect2}) {
            if (r.isEmpty()) continue;
            for (double y : {r.top(), r.top() + viceH / 2, r.top() + viceH}) {
                const double yy = std::floor(y) + 0.5;
                p.drawLine(QPointF(lx0, yy), QPointF(lx1, yy));
            }
        }
    }

    // Time labels: bars 4, 4 + step, ... over the whole list, only those in view.
    const double w = m_drawMO->stockW();
    const int count = int(list.size());
    if (!keepLabels) {
        m_timeLabels.clear();
        // The first label belongs to bar 4, so fewer than five bars have none.
        if (count >= 5 && w > 0 && vh > 0) {
            const int step = m_timeStep;
            // Skips straight to the labels near the left edge. At offset 1000 with bars 8 wide and
            // a step of 13, the bar one label's width to the left is 112, so k is 8 and the search
            // starts at bar 108. That label ends at 917 and is passed over; the one of bar 121
            // ends at 1021 and is kept.
            const int firstInView = int(std::floor((x0 - kLabelW) / w));
            int k = std::max(0, (firstInView - 4) / step);
            for (int i = 4 + k * step; i < count; i += step) {
                const double cx = i * w + w / 2;
                double left = cx - kLabelW / 2;
                // The first label would begin left of the document when bars are narrow: 8 wide,
                // it would start at -13. It is moved to 0.
                if (i == 4 && left < 0) left = 0;
                if (left > x1) break;
                if (left + kLabelW < x0) continue;
                m_timeLabels.push_back({i, left, LTStockMO::fmtTime(double(list[size_t(i)]->timeSec), kLineTypeStr)});
            }
        }
    }
    for (const TimeLabel& label : m_timeLabels) {
        const double gx = std::floor(label.bar * w + w / 2) + 0.5;
        if (gx < cx0 || gx > cx1) continue;
        p.drawLine(QPointF(gx, mainRect.top()), QPointF(gx, mainRect.top() + m_drawMO->viewHeight()));
    }

    // Entries are null for closed panes, unknown indicator codes and a price layer not yet made.
    const LTBaseLineLayer* layers[] = {m_priceLayer.get(), m_mainLayer.get(), m_viceLayer.get(), m_viceLayer2.get()};
    if (!list.empty()) KLinePainter::paint(p, *m_drawMO, std::span<const LTBaseLineLayer* const>(layers));

    const double timeY = mainH - timeH;
    p.fillRect(QRectF(gx0, timeY + timeH - 1, gx1 - gx0, 1), line);
    p.setFont(NSFont_LT::lt_autoFont(10));
    p.setPen(theme().Medium_Title6());
    // Each label is drawn whole or not at all, a few pixels clear of the axis's ends: one that an
    // end would cut moves inside while its bar is in view and it stays clear of its neighbour;
    // otherwise it is left out.
    const QFont font = p.font();
    constexpr double kLabelGap = 4, kEdgeGap = 3;
    // Where a label's text stands inside its centred column: 60 wide in a column at 200 it runs
    // from 219 to 279.
    auto textSpan = [&](size_t k) {
        const TimeLabel& label = m_timeLabels[k];
        const double textW = NSString_LTABStr::lt_advance(label.text, font);
        const double left = label.x + (kLabelW - textW) / 2;
        return std::pair<double, double>(left, left + textW);
    };
    for (size_t k = 0; k < m_timeLabels.size(); ++k) {
        const TimeLabel& label = m_timeLabels[k];
        // A text wider than its column runs over both sides.
        if (label.x - kLabelW > cx1 || label.x + 2 * kLabelW < cx0) continue;
        auto [left, right] = textSpan(k);
        double shift = 0;
        // A text of 60 in a column at 960 would start at 979. With the view beginning at 1000 it
        // moves by 24 to 1003, since its bar at 1009 is still in view. If the bar is outside, or
        // the text is wider than the view, the label is left out.
        if (left < x0 + kEdgeGap || right > x1 - kEdgeGap) {
            const double barX = label.bar * w + w / 2;
            if (barX < x0 || barX > x1 || right - left + 2 * kEdgeGap > x1 - x0) continue;
            shift = left < x0 + kEdgeGap ? x0 + kEdgeGap - left : x1 - kEdgeGap - right;
            left += shift;
            right += shift;
            // Checked against the neighbours' unmoved places on both sides, so a moved label gives
            // way instead of touching them.
            if (k > 0 && left < textSpan(k - 1).second + kLabelGap) continue;
            if (k + 1 < m_timeLabels.size() && right + kLabelGap > textSpan(k + 1).first) continue;
        }
        p.drawText(QRectF(label.x + shift, timeY, kLabelW, timeH), Qt::AlignCenter | Qt::TextSingleLine, label.text);
    }
    p.restore();
}

// ---------------------------------------------------------------- switches, banner, theme

void LTChartView::getLinesSeting()
{
    flag_BuyPrice = UserSetManger::usm_getAddUserIdFlag(UserSetManger::buyPriceKey());
    // The shared value is written before the notice goes out, so charts that reload on it read the
    // new setting. Posting on a change alone keeps the charts from reloading each time one of them
    // reads its switches.
    if (LTPublicData::sharedData().buyLineTyp != flag_BuyPrice) {
        LTPublicData::sharedData().buyLineTyp = flag_BuyPrice;
        NotificationCenter::defaultCenter().post(NFCK_ChangeBuySellLine);
    }
    // Reading the settings also ends the hovering price display; hideSellBuy then puts the price
    // back into the header.
    flag_HoveringPrice = false;
    hideSellBuy();
    flag_ShowCrossLine = UserSetManger::usm_getAddUserIdIdx(QStringLiteral("UDk_ShowCrossLine")) != 0;
    flag_ShowCrossLineType = UserSetManger::usm_getAddUserIdIdx(QStringLiteral("UDk_ShowCrossLineType"));
    flag_ShowHoldLine = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowHoldLine"));
    flag_ShowRemindLine = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowRemindLine"));
    flag_ShowMainInd = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowMainInd"));
}

void LTChartView::showMainInd2(bool on)
{
    WindowCenter::StockSettingWindow_allEnableWithType(mainTyp, on);
    updateChart();
}

// Goes by the indicator shown in the first position, which is viceTyp2 after the first pane was
// closed.
void LTChartView::showViceInd(bool on)
{
    WindowCenter::StockSettingWindow_allEnableWithType(viceTypeOfPane(1), on);
    updateChart();
}

void LTChartView::showViceInd2(bool on)
{
    WindowCenter::StockSettingWindow_allEnableWithType(viceTyp2, on);
    updateChart();
}

// For changed indicator settings: the values are computed again over the whole list, then the
// window is reloaded from them, and last the captions and axis labels are renewed. An open
// crosshair keeps the captions on its bar.
void LTChartView::updateChart()
{
    LTStockMO::updateIndicatorsWithList(list);
    reloadKLine();
    const auto& visible = m_drawMO->currentDisplayList;
    configIndicators(showFlag_CL && crossIdx >= 0 && crossIdx < int(visible.size()) ? visible[size_t(crossIdx)] : nullptr);
    configRightTipViceText();
}

// The floating sell and buy view and the price in the header exclude each other. Both targets are
// tested, because this runs from the constructor before either exists.
void LTChartView::hideSellBuy()
{
    if (m_sellBuyView) m_sellBuyView->setVisible(flag_HoveringPrice);
    if (showHeadPriceBlock) showHeadPriceBlock(!flag_HoveringPrice);
}

// Shows the banner while the product's market is closed. Without a trading record it stays hidden
// and the product list is requested; the reply calls this method again, which then finds the
// record or stops.
void LTChartView::xsCheck()
{
    if (!mo) return;
    const QString code = mo->code;
    auto& hub = LTPublicData::sharedData();
    const auto record = hub.codeMoWitCode(code);
    if (!record) {
        if (m_xsLab) m_xsLab->hide();
        // Ask for the product list once per product; a code the list does not hold keeps the banner hidden.
        if (m_xsCheckedCode == code) return;
        // Remembered before the request, so a reply that still lacks this code ends at the test
        // above instead of asking again without end. changeLanguage clears it to allow another
        // request.
        m_xsCheckedCode = code;
        // The reply may come after the chart is gone or shows another product; the guarded pointer
        // and the comparison of codes cover both.
        QPointer<LTChartView> self(this);
        hub.reqProductSysbolList([self, code](const LTResponse& r) {
            if (self && r.success() && self->mo && self->mo->code == code) self->xsCheck();
        });
        return;
    }
    if (!record->isClosed_fmt()) {
        if (m_xsLab) m_xsLab->hide();
        return;
    }
    if (!m_xsLab) {
        m_xsLab = new QLabel(this);
        m_xsLab->setAlignment(Qt::AlignCenter);
        m_xsLab->setAutoFillBackground(true);
        m_xsLab->setTextFormat(Qt::RichText);
        m_xsLab->hide();
        configFrame_xsLab();
    }
    const QString time = record->closeOpenTimeStr();
    // The label reads rich text, so the sentence is escaped before the coloured span goes in. The
    // time is escaped in the same way, or it would not be found inside the sentence; when it is
    // not found, the sentence stays plain.
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {time}).toHtmlEscaped();
    const QString timeHtml = time.toHtmlEscaped();
    QString html = text;
    const qsizetype at = html.indexOf(timeHtml);
    if (!timeHtml.trimmed().isEmpty() && at >= 0)
        html.replace(at, timeHtml.size(), QStringLiteral("<span style=\"color:%1\">%2</span>").arg(theme().Blue_Title().name(), timeHtml));
    m_xsLab->setFont(NSFont_LT::lt_autoFont(14));
    QPalette pal = m_xsLab->palette();
    QColor bg = theme().Light1_BG();
    bg.setAlphaF(0.95f);
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::WindowText, theme().Gray3_Title());
    m_xsLab->setPalette(pal);
    m_xsLab->setText(html);
    m_xsLab->show();
    m_xsLab->raise();
}

// Renews texts in place and repaints, as the time labels and captions are part of the chart's
// look. The constructor calls it too, so parts created later or not in each style are tested
// first.
void LTChartView::changeLanguage()
{
    if (m_cleared) return;
    if (m_showLineMenu) {
        configShowLineMenuTitles();
        configShowLineMenuDatas();
        m_showLineMenu->show(false);
    }
    if (m_intervalMenu) m_intervalMenu->changeLanguage();
    if (m_rightMouseView) m_rightMouseView->changeLanguage();
    reloadDrawRightMouseView();
    // A language change may bring the trading record of a product that had none.
    m_xsCheckedCode.clear();
    xsCheck();
    for (LTChartTool* tool : {m_mainTool, m_viceTool, m_viceTool2})
        if (tool) tool->changeLanguage();
    // Counted before the repaint, so the frame recorded with the new image already carries the new
    // number.
    ++m_languageChanges;
    renderDocument();
}

// Hands the new colours to each child, then reloads the bars near the end, when watermark and
// colours are current. Widgets that keep a colour of their own, such as the axis lines and labels,
// have to be told here one by one.
void LTChartView::changeThemeColor()
{
    if (m_cleared) return;
    ++m_themeChanges;
    m_watermark = Resources::image(theme().isDay() ? QStringLiteral("logo_sy") : QStringLiteral("b_logo_sy"), 2.0);
    for (LTChartTool* tool : {m_mainTool, m_viceTool, m_viceTool2}) tool->changeThemeColor();
    m_priceView->configAllLabColor(theme().Medium_Title6());
    changeRightTipViceTextColor();
    for (QWidget* tip : {m_priceViewVice, m_priceViewVice2}) NSView_SaveImg::setLt_bgColor(tip, theme().White_MainBG());
    for (QWidget* line : m_pvvLines) configPvvLineColor(line);
    m_sellBuyView->changeThemeColor();
    configImg_crossAddBtn();
    config_BuySellLineColor();
    if (m_cur.lab) m_cur.lab->update();
    m_crossTipView->changeThemeColor();
    m_crossTipView2->changeThemeColor();
    m_crossPriceLab->changeThemeColor();
    CrossHairParts::themeTimeLabel(m_crossTimeLab);
    if (m_crossMenu) m_crossMenu->changeThemeColor();
    if (m_showLineMenu) m_showLineMenu->changeThemeColor();
    if (m_intervalMenu) m_intervalMenu->changeThemeColor();
    // The banner's text holds its highlight colour inside the markup and its background in the
    // palette, so it is built anew.
    if (mo) xsCheck();
    reloadKLine();
    // An interval view with content is marked to be shown again after the reload, provided the
    // user is logged in; checkShow_intervalView then acts on the mark.
    if (m_intervalView && m_intervalView->len > 0 && LTUser::hasLogin()) needShow_intervalView = true;
    checkShow_intervalView();
    if (m_rightMouseView) m_rightMouseView->changeThemeColor();
    reloadDrawRightMouseView();
}
