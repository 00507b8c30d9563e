#pragma once
#include "chart/kline/LTStockMO.h"
#include "model/QuoteObserver.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QImage>
#include <QPointer>
#include <QVariantList>

#include <QMap>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AskBidView;
class CVShowLineMenu;
class IntervalMask;
class IntervalMenu;
class IntervalView;
class LTBaseView;
class RightMouseView;
struct Notification;
class DrawEditWindow;
class DrawLineMo;
class LTResponse;
class DrawLineView;
class DrawNewWindow;
class CrossMenu;
class CurPriceLab;
class CrossTipView2;
class HoldMO;
class LTLineTip;
class MoveLable;
class QDCrossTipView;
class RemindMO;
class WQLabel;
class LTBaseLineLayer;
class LTBaseScView;
class LTChartTool;
class LTKLineDocumentView;
class PaintPassHook;
class LTStockDrawMO;
class LTStockPriceView;
class QLabel;
class QTimer;
class QuotationMO;

// The K-line chart: a price pane with candles and an overlay indicator, up to two sub panes, a time
// axis, a price axis on the right, sideways scrolling through the loaded history, zoom and live
// updates from the quote feed. The history lives in a virtual document (bar n at n * stockW); the
// visible window of it is painted into a kept image that the scroll view's viewport shows. A live
// tick that moves only the newest bar within the frame as it was repaints just that bar's strip
// of the image and of the viewport (redrawTicks).
//
// Style 0 is the main window's chart (under the chart container's header, with the one-click bar);
// style 2 the order windows' chart, which keeps its own defaults keys.
class LTChartView final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTChartView(uint style, QWidget* parent = nullptr);
    ~LTChartView() override;

    static LTChartView* chartView_Normal(QWidget* parent = nullptr) { return new LTChartView(0, parent); }
    static LTChartView* chartView_Newbie(QWidget* parent = nullptr) { return new LTChartView(2, parent); }

    // ---- periods: index 0-7 ("min1" ... "week"), bar lengths in seconds
    static QString periodName(int idx);
    static qint64 periodSeconds(int idx);
    // The open and end time of the bar a tick at `tickSec` starts after `last`: the server's grid
    // continued from the last bar's end, or the period grid when that end is unusable.
    static std::pair<qint64, qint64> nextBarTimes(const LTStockMO& last, qint64 tickSec, qint64 length);
    // The end of `last` as the merge compares it: its "e" when that lies after its "u", else the
    // end of its period.
    static qint64 usableEnd(const LTStockMO& last, qint64 length);

    // ---- layout: the frame, the number of sub panes and the border
    void configFrame(const QRectF& rect) override;
    void reloadWHAndKLine();
    void changeNumberType();
    void changeNumberType(int n);
    void showBorder(bool show);
    QRectF priceViewRect() const;

    // ---- loading: the first page of bars, live updates, older pages on scrolling back
    void configMO(const std::shared_ptr<QuotationMO>& q);
    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void changeTimeIndicator();
    void changeTimeIndicator(int idx);
    void reqKLineCharts(const QString& periodName);
    void reloadChart();
    void configDatas(const LTStockMOList& bars, bool onlyRef = false);
    void resetValue();
    void socketReceiveData(const std::shared_ptr<QuotationMO>& q);
    void updateSubviews_mo(const std::shared_ptr<QuotationMO>& q);
    void checkLoadMore();
    void reqLoadMore();
    void configMoreData(const QVariantList& page);
    void loadMoreDataRefresh(const LTStockMOList& bars, int count);
    void clearMoreFlag();

    // ---- zoom and scroll
    void zoomAction(bool zoomIn);
    void magnify(double m);
    void configStockRate(double r);
    void calculateScale(double r);
    bool check_kline_showingEndList() const;
    void kLineScroll(double x);
    void calculate_ol_ofx(double x);
    void scrollToOffsetX(double x);
    double contentOffsetX() const { return m_offsetX; }
    double documentWidth() const { return m_documentW; }
    int maxIdx() const;
    void reloadKLine();
    void showCurrentDisplayList(int n);

    // ---- indicator panes as far as the layout and the redraw need them
    void selectMainIndicator(int t);
    void selectViceIndicator(int t);
    void selectViceIndicator2(int t);
    static std::shared_ptr<LTBaseLineLayer> layerIndicator(int type);
    // The captions of every pane header for that bar; with none, of the newest visible bar.
    void configIndicators(const std::shared_ptr<LTStockMO>& bar);
    void hideAllToolTip(bool hide);
    // The indicator of the single sub pane, or of sub pane `pane` (1, 2) when both show: with one pane
    // left after the first was closed, the second pane's choice is drawn under its header.
    int viceTypeOfPane(int pane) const;
    void createRightTipVice();
    void configRightTipViceFrame();
    void configRightTipViceText();
    void changeRightTipViceTextColor();

    // ---- crosshair (points of the scroll view: x across the visible plot, y from the top of the panes)
    void mouseEntered(const QPointF& pos);
    void mouseMoved(const QPointF& pos);
    void mouseExited(const QPointF& pos);
    // Where the pointer, now at `pos`, left the scroll view: a pointer seen outside only after it
    // jumped there left where its way from its last place inside crosses the view's edge.
    QPointF pointerLeftAt(const QPointF& pos) const;
    // A click in the chart: toggles the crosshair.
    void configMouseUp_CrossLine(const QPointF& pos);
    void configCross(const QPointF& pos);
    void configCross(double x, double y);
    // The left and right arrow keys: one bar left or right while the crosshair is up.
    void changeCross(bool toLeft);
    void showCrossLine(bool show);
    void crossAllSubViewShow(bool show);
    void showCrossTip(bool show);
    void configCrossX(double x);
    void configCrossY(double y, bool pointIsLeft);
    void configCrossIdx(double x);
    // After the visible bars moved under it (a scroll or a zoom), an open crosshair is placed again where
    // its lines stand, so its tips, price label and captions show the bar and price now under it.
    void reloadCross();
    // What an open crosshair stands on: its bar's open time and the price at its line.
    struct CrossAnchor {
        bool up = false;
        qint64 barTime = 0;
        double price = 0;
    };
    CrossAnchor crossAnchor() const;
    // After a new layout an open crosshair is laid out again on the same bar and price, or taken
    // down while that bar is not in view. The layout's redraws relay it until the chart has
    // scrolled to its newest bars; the pointer or a click ends that.
    void relayCross(const CrossAnchor& anchor);
    void settleCrossRelay(bool layoutEnd = false);
    void dropCrossRelay();
    // Takes an open crosshair down; the pane captions show the newest bar again.
    void takeDownCross();
    void configXY_CrossTip(bool pointIsLeft);
    void configXY_sellBuy(bool pointIsLeft);
    void reloadSellBuyViewY();
    void showCrossMenu();
    void configFrame_crossMenu();
    void configFrame_crossMenuBg();
    void cm_itemBlock(int i);
    CrossMenu* crossMenu();
    CrossMenu* crossMenuIfMade() const;
    QWidget* crossHLine() const { return m_crossHLine; }
    QWidget* crossVLine() const { return m_crossVLine; }
    QWidget* crossAddBtn() const;
    WQLabel* crossTimeLab() const { return m_crossTimeLab; }
    QDCrossTipView* crossTipView() const { return m_crossTipView; }
    CrossTipView2* crossTipView2() const { return m_crossTipView2; }
    MoveLable* crossPriceLab() const { return m_crossPriceLab; }
    bool showFlag_CL = false;
    int crossIdx = -1;
    bool drawMode = false;
    bool isStartTap = false;

    // ---- price markers on the axis: the current price (one-price products) or the sell and buy prices
    void createCurPriceViews();
    void createBuySellPriceViews();
    void configCurPirce(const QString& price);
    void configBuyPirce(const QString& price);
    void configSellPirce(const QString& price);
    void configPriceMarkersFrame();
    void config_BuySellLineColor();
    struct PriceMarker {
        CurPriceLab* lab = nullptr;
        QWidget* line = nullptr;
        QString price;
    };
    const PriceMarker& curMarker() const { return m_cur; }
    const PriceMarker& buyMarker() const { return m_buy; }
    const PriceMarker& sellMarker() const { return m_sell; }

    // ---- position and price-alert lines
    double lineTipYFormPrice(const QString& price) const;
    bool canDrawSetLines() const;
    void czx_showHoldLines();
    void czx_showRemindLines();
    void czx_removeHoldLines();
    void czx_removeRemindLines();
    void showNoramlHoldLines();
    void showNoramlRemindLines();
    // The close button of a position tag: the one-click notice check, then the records panel's close.
    void closeHoldFromLine(const std::shared_ptr<HoldMO>& hold);
    QStringList holdLineIds, remindLineIds;
    LTLineTip* lineTip(const QString& id) const;

    // ---- drawing tools: the palette, the canvas over the price pane and the editor
    DrawNewWindow* drawWin();
    DrawLineView* drawLineView();
    DrawEditWindow* editWin();
    DrawNewWindow* drawWinIfMade() const;
    DrawEditWindow* editWinIfMade() const;
    QWidget* mouseIcon();
    QString mouseIconName() const;
    static QString mouseIconName(uint drawType);
    void configStockDraw();
    void configDrawView();
    void configDrawLineCross(const QPointF& pos);
    void configDrawTouchePoint(double x, double y);
    QString priceWithPoint(const QPointF& p) const;
    void drawEndConfig();
    void refreshDrawView();
    void checkDrawWinXY();
    void reloadDrawLineInfos();
    void reqDrawLineData();
    void cloneWithMo(const std::shared_ptr<DrawLineMo>& mo);
    void endEditLayer();
    QRectF drawViewFrame() const;
    // The drawing store's key of the charted product and period for the logged-in user.
    QString drawKey() const;
    // Takes a drawing-list reply: used only when it is for the key asked for.
    void configDrawListReply(const QString& askedKey, const LTResponse& r);

    // ---- keyboard (key releases typed in the chart's window; arrows, "." and "," only after a
    // click in a chart, and only for the chart of the window that was pressed last)
    void lt_addLocalMonitorForEvents();
    // A key release; true when the chart used it. `focused`: this chart was the one pressed last.
    bool keyUp(int key, bool autoRepeat = false, bool focused = true);
    // A press in this chart: it takes the focus keys of its window.
    void takeKeys();
    // The chart pressed last (null when it went away).
    static LTChartView* keyChart();
    void nfc_addObserver_Fast();

    // ---- display switches: which lines, labels and marks are shown
    void getLinesSeting();
    void hideSellBuy();
    // Every line of the price pane's, the first or the second sub pane's indicator on or off.
    void showMainInd2(bool on);
    void showViceInd(bool on);
    void showViceInd2(bool on);
    // Recomputes every indicator with the current settings and redraws.
    void updateChart();
    // The show-lines menu, made on first use, and its opening from either chart's header.
    CVShowLineMenu* showLineMenu();
    CVShowLineMenu* showLineMenuIfMade() const;
    // (x, y): the show-lines button's origin in the main window's content.
    void showLineMenuAction_Normal(double x, double y);
    // p: the bottom-right corner of the header's show-lines button in the front window's content.
    void showLineMenuAction(uint style, const QPointF& p);
    void configShowLineMenuTitles();
    void configShowLineMenuDatas();
    void configShowLineMenuCheckDict();
    void configShowLineMenuBounds(QWidget* view);
    void clickShowLineMenuIdx(int idx);
    void clickShowLineMenuSubIdx(int subIdx, int idx);
    void change_BuySellPrice(bool buy);
    void reqSetBuySellLineType(bool buy) { change_BuySellPrice(buy); }
    void addObserver_SetShowLines();
    void nfc_SetShowLines(const Notification& n);
    // Lets the chart go: stops every observer and the key monitor and removes its subviews; a
    // cleared chart ignores later layouts and products.
    void clearChart();
    bool isCleared() const { return m_cleared; }
    QStringList showLineMenuTitles;
    QMap<QString, QStringList> showLineSubListDict;

    // ---- pointer: presses, drags and releases in the chart (points of the scroll view)
    void mouseDown(const QPointF& p);
    void mouseDragged(const QPointF& p);
    void mouseUp(const QPointF& p, int clickCount = 1);
    void checkEditLayerWithPoint(const QPointF& p);
    void configMouseUp(const QPointF& p, int clickCount);
    // The last press lies in the price pane of a chart with bars, outside drawing mode.
    bool checkLastPoint_CanShow() const;
    QPointF mouseMaskLastPoint{-100, -100};
    std::optional<QPointF> mouseDownLastPoint;   // canvas point of the press being tracked
    bool canShowCross_MouseMask = true;

    // ---- interval selection and statistics
    QWidget* mouseMask();
    QWidget* mouseMaskIfMade() const;
    IntervalMenu* intervalMenu();
    IntervalMenu* intervalMenuIfMade() const;
    IntervalView* intervalView();
    IntervalView* intervalViewIfMade() const;
    IntervalMask* intervalMask();
    IntervalMask* intervalMaskIfMade() const;
    void showMouseMask(const QPointF& p);
    double adjustX(double x) const;
    void config_mouseMask_DashLine();
    void shutMouseMask();
    void shutMouseMask_intervalMaskMove();
    void zoomFull();
    void tjAction();
    void configFrame_intervalView();
    void clear_intervalView();
    void intervalMaskMove_configDatas(bool whole = false);
    void configFrame_intervalMask();
    void zoom_frame_intervalMask();
    void configFrame_intervalMask(int start, int len);
    void config_intervalMask_srm();
    void shutAll_interval();
    void checkShow_intervalView();
    // The handles' frame in the document (x counts from the first bar).
    QRectF intervalMaskDocFrame() const;
    double intervalMask_srm = 0;
    bool needShow_intervalView = false;

    // ---- right-click menus
    void rightMouseDown(const QPointF& p);
    RightMouseView* rightMouseView();
    RightMouseView* rightMouseViewIfMade() const;
    void configFrame_rightMouseView();
    int toolIdx(const QPointF& p) const;
    void configRightMouseShowInd();
    void rmv_mainItem(int i);
    void rmv_subItem(int s, int i);
    void addFavoriteSuccess_showTip();
    void removeFavoriteSuccess_showTip();
    LTBaseView* drawRightMouseView();
    LTBaseView* drawRightMouseViewIfMade() const;
    void reloadDrawRightMouseView();
    void drawRightMouseAction(int tag);
    int rightMouseChartIdx = 0;

    void changeLanguage() override;
    void changeThemeColor() override;

    // ---- what the owners set
    // The beginner chart's right-click menu and sub-pane close buttons go through its own header,
    // which stores the choice, marks it and hands it back to the chart.
    void routeChoicesThroughHead();
    std::function<void()> clickChartView;
    std::function<void(bool)> showHeadPriceBlock;
    std::function<void(int)> rmMenuBlock_changeChartNum;
    std::function<void(int)> rmMenuBlock_changeTimeInd;

    // ---- state (read by the owners and the tests)
    struct TimeLabel {
        int bar;      // absolute index in list
        double x;     // left edge of the label in the document
        QString text;
    };
    uint chartStyle = 0;
    double vw = 0, vh = 0, chartW = 0;
    double priceW = 60, timeH = 16, toolBarH = 18, viceH = 45, viceTM = 4, viceBM = 6;
    double viceY = 22, allViceH = 73, srm = 75;
    double mainH = 0, mainLayerH = 0;
    double chartHeadH = 0, scvY = 0, scvH = 0;
    QRectF mainRect, viceRect, viceRect2;
    QRectF syivFrame;
    double ol_ofx = 0;
    bool needScrollToEnd = true;
    bool autoForwardMoveAUnit = false;
    bool addOneLine = false;
    bool noDataHideSubView = true;
    bool userLogOutCanShowDotLine = false;
    bool showCloseLineView = false;
    bool showBarLine = false;
    int chartNum = 0;
    int kLineTypeIdx = 0;
    QString kLineTypeStr = QStringLiteral("min1");
    double rate = 1;
    bool canReceiveData = false;
    QString onlyKey;
    int listCount = 0;
    LTStockMOList list;
    QVariantList rawList;
    int mainTyp = 101, viceTyp = 200, viceTyp2 = 202;
    int closeViceIdx = 0;
    QString lastChartCode;
    bool loadingMore = false;
    bool flag_HoveringPrice = false, flag_BuyPrice = false, flag_ShowCrossLine = false;
    qint64 flag_ShowCrossLineType = 0;
    bool flag_ShowHoldLine = false, flag_ShowRemindLine = false, flag_ShowMainInd = true;
    std::shared_ptr<LTStockMO> waverMO;
    std::shared_ptr<QuotationMO> mo;

    const std::shared_ptr<LTStockDrawMO>& drawMO() const { return m_drawMO; }
    LTBaseScView* scView() const { return m_scView; }
    LTChartTool* mainTool() const { return m_mainTool; }
    // The beginner chart's own header (null in the main window, whose box holds the header).
    class LTChartHead* chartHead() const { return m_chartHead; }
    LTChartTool* viceTool() const { return m_viceTool; }
    LTChartTool* viceTool2() const { return m_viceTool2; }
    LTStockPriceView* priceView() const { return m_priceView; }
    AskBidView* sellBuyView() const { return m_sellBuyView; }
    QWidget* bsView() const { return m_bsView; }
    QLabel* xsLab() const { return m_xsLab; }
    // The value tips at the right of sub pane 1 or 2 and their max, mid and min labels.
    QWidget* priceViewVice(int pane) const { return pane == 2 ? m_priceViewVice2 : m_priceViewVice; }
    QStringList viceTipTexts(int pane) const;
    const std::vector<TimeLabel>& timeLabels() const { return m_timeLabels; }
    bool hasHGrid() const { return m_hGrid; }
    int timeLabelStep() const { return m_timeStep; }
    // The layers of the last redraw: price, overlay, first and second sub pane (null when absent).
    const std::shared_ptr<LTBaseLineLayer>& priceLayer() const { return m_priceLayer; }
    const std::shared_ptr<LTBaseLineLayer>& mainLayer() const { return m_mainLayer; }
    const std::shared_ptr<LTBaseLineLayer>& viceLayer() const { return m_viceLayer; }
    const std::shared_ptr<LTBaseLineLayer>& viceLayer2() const { return m_viceLayer2; }
    // A redraw asked for by live ticks that has not run yet.
    bool redrawPending() const;
    // Ticks kept while a history or a page loads, by slot of the period.
    int bufferedTickSlots() const { return int(m_tickBuffer.size()); }
    // Paints the visible window into the kept image now (the viewport shows that image). Within
    // redrawTicks, a frame left as the last render made it repaints only the newest bar's strip.
    void renderDocument();
    const QImage& documentImage() const { return m_image; }
    // The coalesced redraw of live ticks (what the redraw timer runs once per frame). Ticks change
    // only the newest bar; while the view's frame stays as the last render left it (the same first
    // bar and number of bars, the same value range of every pane, offset, size, theme and
    // language), only the strip of the document under the last two bars is painted again, and
    // only that rectangle of the document view repainted. Any other change paints everything.
    void redrawTicks();
    // The renders of redrawTicks that painted only the strip, and the strip of the last one in the
    // document view's points (empty when the newest bar was out of view and nothing was painted).
    int stripRenderCount() const { return m_stripRenders; }
    QRect lastStripRect() const { return m_lastStrip; }
    // The whole-document renders so far.
    int fullRenderCount() const { return m_fullRenders; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LTKLineDocumentView;
    struct TickSlot {
        double high = 0, low = 0;
        QString first, last;
        qint64 firstMs = 0, lastMs = 0;
    };

    void initDatas();
    void createView();
    static void configPvvLineColor(QWidget* line);
    void configWH();
    void configNumChartRect();
    void configFrame0();
    void configFrame_syiv();
    void configFrame_xsLab();
    void configFrame_bsView();
    void configPriceView();
    void configBGVLineAndTime();
    void addKLineLayer();
    void cofingMainIndicator();
    void cofingViceIndicator();
    void xsCheck();
    void scrollBoundsDidChange(double x);
    void scheduleRedraw();
    void mergeTick(double tickMs, const QString& sellText, double price);
    void bufferTick(const QuotationMO& q);
    void replayBufferedTicks();
    void applyContentOffset(double x);
    void wheel(class QWheelEvent* event);
    // Paints the document's visible window onto `target`; `keepLabels`: the time labels of the
    // last paint are drawn again, not laid out anew (a strip of an unchanged frame).
    void paintDocument(class QPainter& painter, const QRect& target, bool keepLabels = false);

    // What a render of the document depends on besides the bars' own values: two renders of equal
    // frames differ only where the bars that changed are drawn.
    struct RenderFrame {
        int width = 0, height = 0;
        double dpr = 0;
        double offsetX = 0, documentW = 0, stockW = 0, entityW = 0, entityMargin = 0, olOfx = 0;
        int idx = 0, shown = 0, listCount = 0, maxCount = 0;
        double highest = 0, lowest = 0, unitsPerPoint = 0, topMargin = 0, plotH = 0, viewH = 0;
        bool unusualData = false;
        std::array<int, 2> viceShown{};    // the indicator of each sub pane shown (0: none)
        std::array<double, 6> vice{};      // their top, bottom and units per point
        double viceH = 0;
        int mainTyp = 0, viceType = 0, viceType2 = 0;
        std::array<double, 12> panes{};  // the price pane's and both sub panes' rectangles
        double mainH = 0, timeH = 0;
        std::array<double, 4> watermarkFrame{};
        qint64 watermark = 0;
        bool hGrid = false;
        int timeStep = 0;
        QString period;
        bool day = true;
        int themeChanges = 0, languageChanges = 0;
        int priceLayer = 0;  // 0 none, 1 candles, 2 OHLC bars, 3 close line
        bool mainLayer = false, mainShown = false, viceLayer = false, viceLayer2 = false;
        bool operator==(const RenderFrame&) const = default;
    };
    RenderFrame renderFrame(const QSize& size, double dpr) const;
    // The watermark over the document's background, scaled once for the image's size.
    struct BackgroundKey {
        int width = 0, height = 0;
        double dpr = 0;
        QRgb colour = 0;
        qint64 watermark = 0;
        std::array<double, 4> frame{};
        bool operator==(const BackgroundKey&) const = default;
    };
    void updateBackground(const QSize& pixels, qreal dpr);
    // The strip of the document view (points) that the newest bar and its indicator segments cover
    // (the last two bars' slots and a margin, full height); empty when the newest bar is not shown.
    QRect newestBarStrip(const QSize& size) const;
    void createCross();
    void dropDrawWindows();
    void removeKeyMonitor();
    // The drawing editor and its right-click panel are hidden.
    void hideDrawEditor();
    // As hideDrawEditor, and no drawing stays in editing nor text selected.
    void leaveDrawingSelection();
    // The editor, where it would cover the palette, moves beside it.
    void keepEditorClearOfPalette();
    // The palette shown or moved, or the editor shown: the editor is kept clear of the palette.
    void drawPanelsEvent(QObject* watched, QEvent* event);
    void createCross_Top();
    // A shape is being placed or edited on the drawing canvas.
    bool drawingInProgress() const;
    void configImg_crossAddBtn();
    void addObserver_DeleteSuccess_CZ();
    void addObserver_DeleteSuccess_HQTX();
    template <class Record>
    void showLines(const QList<std::shared_ptr<Record>>& all, QStringList& ids, bool on);
    void removeLines(const QStringList& ids, const QString& prefix, QStringList& list);

    bool m_showing = true;
    std::shared_ptr<LTStockDrawMO> m_drawMO;
    LTBaseScView* m_scView = nullptr;
    LTKLineDocumentView* m_docView = nullptr;
    LTChartTool* m_mainTool = nullptr;
    LTChartTool* m_viceTool = nullptr;
    LTChartTool* m_viceTool2 = nullptr;
    LTStockPriceView* m_priceView = nullptr;
    AskBidView* m_sellBuyView = nullptr;
    QPointer<QWidget> m_bsView;
    CrossAnchor m_crossRelay;
    bool m_crossRelayDown = false;
    // The product and period of the bars in `list`.
    QString m_barsKey;
    std::optional<QPointF> m_pointerIn;   // the pointer's last place inside the scroll view
    int m_laying = 0;
    QLabel* m_xsLab = nullptr;
    QWidget* m_priceViewVice = nullptr;
    QWidget* m_priceViewVice2 = nullptr;
    WQLabel* m_viceLabs[2][3] = {};
    QWidget* m_pvvLines[2] = {};  // the left edge of each sub pane's axis
    QTimer* m_redrawTimer = nullptr;
    // Watches the window's next paint pass: a tick's redraw due then joins it, with the price tags
    // the tick moved, rather than painting the chart again a frame later.
    PaintPassHook* m_passHook = nullptr;
    QImage m_image;
    QImage m_background;  // the watermark's whole-pixel area of the background; null without one
    QPoint m_backgroundAt;
    BackgroundKey m_backgroundKey;
    bool m_backgroundReady = false;
    std::optional<RenderFrame> m_renderedFrame;  // the frame of the image as it stands
    bool m_tickRedraw = false;                   // within redrawTicks
    bool m_tickPaintedWhole = false;             // ... which has painted the whole document
    bool m_keptFrame = false;                    // the last render found the frame as it was
    int m_stripRenders = 0, m_fullRenders = 0;
    QRect m_lastStrip;
    int m_themeChanges = 0, m_languageChanges = 0;
    QImage m_watermark;
    double m_offsetX = 0;
    double m_documentW = 0;
    bool m_hGrid = false;
    int m_timeStep = 4;
    std::vector<TimeLabel> m_timeLabels;
    std::shared_ptr<LTBaseLineLayer> m_priceLayer, m_mainLayer, m_viceLayer, m_viceLayer2;
    QuoteObserver m_quotes;
    ReplyGuard m_loadGuard;     // full histories: a new product or period supersedes the last
    ReplyGuard m_pageGuard;     // history pages
    bool m_fullLoading = false;
    QString m_xsCheckedCode;    // the product whose trading record was already asked for once
    std::map<qint64, TickSlot> m_tickBuffer;
    QWidget* m_crossHLine = nullptr;
    QWidget* m_crossVLine = nullptr;
    class LTPushButton* m_crossAddBtn = nullptr;
    WQLabel* m_crossTimeLab = nullptr;
    QDCrossTipView* m_crossTipView = nullptr;
    CrossTipView2* m_crossTipView2 = nullptr;
    MoveLable* m_crossPriceLab = nullptr;
    QPointer<CrossMenu> m_crossMenu;
    PriceMarker m_cur, m_buy, m_sell;
    void placeMarker(PriceMarker& m, const QString& price, bool mayShow);
    // The price axis leaves out the labels the shown tags lie over: the markers' and the crosshair's.
    void keepAxisLabelsClear();
    void showMarker(PriceMarker& m, bool show);
    QPointer<DrawNewWindow> m_drawWin;
    QPointer<DrawEditWindow> m_editWin;
    DrawLineView* m_drawLineView = nullptr;
    quint64 m_drawSession = 0;  // the login session whose drawings the canvas holds
    QWidget* m_mouseIcon = nullptr;
    ReplyGuard m_drawGuard;     // drawing lists: a new product or period supersedes the last
    int m_clickCount = 1;
    class LTChartHead* m_chartHead = nullptr;
    bool m_cleared = false;
    QPointer<CVShowLineMenu> m_showLineMenu;
    QPointer<QWidget> m_mouseMask;
    QPointer<IntervalMenu> m_intervalMenu;
    QPointer<IntervalView> m_intervalView;
    QPointer<IntervalMask> m_intervalMask;
    QPointer<QWidget> m_intervalLayer;   // the document's width, scrolled with the bars; holds the handles
    void syncIntervalLayer();
    QPointer<RightMouseView> m_rightMouseView;
    QPointer<LTBaseView> m_drawRightMouseView;
    QWidget* floatingHost() const;
    QPointF toCanvas(const QPointF& p) const;
};
