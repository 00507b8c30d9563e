#pragma once
#include "chart/kline/LTStockMO.h"
#include "model/QuoteObserver.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class AreaZoomFrame;
class CVShowLineMenu;
class CrossTipView2;
class CurPriceLab;
class HoldMO;
class HoldPoint_Q;
class LineTip_Q;
class LTStockDrawMO;
class LTStockPriceView;
class MoveLable;
class ProductMO;
class QDCrossTipView;
class QKeyEvent;
class QuotationMO;
class WQLabel;

// The quick tab's K-line chart: one price pane of one quick product and interval, candles, OHLC bars
// or (for the one-second interval) a close line, with grid, time and price axes, watermark,
// market-closed bar, current-price marker and the product's open quick orders. It keeps a virtual
// document as wide as all bars and paints only the part in view.
class ChartView_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit ChartView_Q(QWidget* parent = nullptr);
    ~ChartView_Q() override;

    // ---- geometry constants
    static constexpr double priceW = 60;
    static constexpr double timeH = 16;
    static constexpr double toolBarH = 0;
    static constexpr double srm = priceW + 90;
    static constexpr int kPageSize = 300;
    // A list longer than this stops following new bars unless the newest one is in view.
    static constexpr int kFollowLimit = 299;

    void configFrame(const QRectF& rect) override;
    void configMO(const std::shared_ptr<ProductMO>& product);
    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    // The interval at this index of the hub's lists; an index that is not offered falls back to the
    // first offered interval.
    void changeTimeIndicator(qint64 index);
    // The interval stored under "UDK_CTInterval_SelIdx_Q".
    void changeTimeIndicator();
    void reloadChart();

    // ---- zoom
    void zoomAction(bool zoomIn);
    void magnify(double magnification);
    void configStockRate(double r);
    double rate() const { return m_rate; }
    void setRate(double r) { m_rate = r; }

    // ---- scrolling
    void scrollToOffsetX(double x);
    double offsetX() const { return m_offsetX; }
    double documentWidth() const;
    int maxIdx() const;

    // ---- data
    const LTStockMOList& list() const { return m_list; }
    const LTStockDrawMO& drawMO() const { return *m_drawMO; }
    const QString& kLineTypeStr() const { return m_kLineTypeStr; }
    qint64 kLineTypeIdx() const { return m_kLineTypeIdx; }
    bool showCloseLineView() const { return m_showCloseLineView; }
    bool canReceiveData() const { return m_canReceiveData; }
    bool loadingMore() const { return m_loadingMore; }
    bool autoForwardMoveAUnit() const { return m_autoForwardMoveAUnit; }
    const QString& curPirce() const { return m_curPirce; }
    // The current-price marker at a price text (an empty text keeps the last one).
    void configCurPirce(const QString& price);
    bool closedBarShown() const { return m_closedText.isEmpty() == false; }
    void checkLoadMore();
    // One quote of the shown product merged into the bars.
    void socketReceiveData(const std::shared_ptr<QuotationMO>& quote);

    // ---- time axis
    // Label columns in a view width and the bar step between labels (at least 4 when below 5).
    static int labelColumns(double vw);
    static int labelStep(double realw, int columns, double barW);
    // The labels in view: document x of each bar that gets one, and its text.
    QList<std::pair<double, QString>> timeLabelsInView() const;

    // ---- price axis
    static constexpr int kPriceLabelCount = 7;
    // The price axis at the right of the plot, and where its label i (0 at the top) is drawn.
    QRectF priceAxisRect() const;
    QRectF priceLabelRect(int i) const;
    LTStockPriceView* priceView() const { return m_priceAxis; }
    CurPriceLab* curPriceLab() const { return m_curPriceLab; }
    QWidget* curPriceLine() const { return m_curPriceLine; }

    // The open orders of the shown product drawn as marks (only while a user is logged in).
    QList<std::shared_ptr<HoldMO>> holdsShown() const;

    // A price text as a number; 0 for a text that is no positive number.
    static double priceValue(const QString& text);

    // ---- order marks: entry points on their bars (in the document, scrolling with the bars) and
    // take-profit and stop-loss lines across the plot
    void czx_showHoldLines();
    void czx_removeHoldLines();
    void czx_removeLines_zy();
    void czx_removeLines_zs();
    // With a quote price: at most one order close to its stops stays expanded and highlighted.
    void checkHoldPointClose(const QString& price);
    // After an order list: each entry point expands when its order's own price is close to a stop.
    void checkHoldPointClose();
    void showNoramlHoldLines();
    void showNoramlHoldLinesExcept(const QString& id);
    // A mark reported a click or an expand change: the order's three marks follow it, and a
    // highlighted order dims every other order of the product.
    void changeState(bool state, const std::shared_ptr<HoldMO>& hold);
    HoldPoint_Q* lineTip_cz(const QString& id) const;
    LineTip_Q* lineTip_zy(const QString& id) const;
    LineTip_Q* lineTip_zs(const QString& id) const;
    // Document x of the centre of the bar the order was opened in (the oldest bar when before all).
    double linePointXFormMO(const HoldMO& hold) const;
    bool canDrawSetLines() const;
    const QStringList& holdLineIds() const { return m_holdLineIds; }
    // The layer the entry points live in: as wide as the document, moved by the scroll offset.
    QWidget* docView() const { return m_docView; }

    // ---- crosshair: kind 0 with the floating tip, 1 with the tip bar at the top, 2 none
    void getLinesSeting();
    qint64 flag_ShowCrossLineType() const { return m_crossType; }
    bool flag_ShowCrossLine() const { return m_crossType < 2; }
    bool flag_ShowHoldLine() const { return m_showHold; }
    bool flag_ShowTPLine() const { return m_showTP; }
    bool flag_ShowSLLine() const { return m_showSL; }
    bool crossShown() const { return m_showFlag_CL; }
    int crossIdx() const { return m_crossIdx; }
    // Places the crosshair at a point of the view; it stops at the last visible bar.
    void configCross(double x, double y);
    void showCrossLine(bool show);
    // One bar left or right, while the crosshair is shown.
    void changeCross(bool left);
    QWidget* crossHLine() const { return m_crossHLine; }
    QWidget* crossVLine() const { return m_crossVLine; }
    WQLabel* crossTimeLab() const { return m_crossTimeLab; }
    QDCrossTipView* crossTipView() const { return m_crossTipView; }
    CrossTipView2* crossTipView2() const { return m_crossTipView2; }
    MoveLable* crossPriceLab() const { return m_crossPriceLab; }

    // ---- area zoom by dragging (logged-in users)
    QRectF plotRect() const;
    const AreaZoomFrame& areaZoom() const { return *m_zoomFrame; }
    void zoomFull();

    // ---- show-lines menu at a point of the key window
    void showLineMenuAction(const QPointF& p);
    CVShowLineMenu* showLineMenuIfMade() const;
    void clickShowLineMenuIdx(int idx);
    void clickShowLineMenuSubIdx(int subIdx, int idx);
    QStringList showLineMenuTitles() const;
    // The bar whose span holds the time (Unix seconds); -1 when none does.
    int barIndexOfTime(qint64 sec) const;
    // Shows bars loaded elsewhere as the first page of the product and interval (previews, benchmarks).
    void installBars(const std::shared_ptr<ProductMO>& product, qint64 intervalIdx, const LTStockMOList& bars);

    // A key release of the application: zoom (up, down) and the next or previous product (full stop,
    // comma), only while this chart is on screen and was clicked last. Whether it acted.
    bool keyUp(int key, bool autoRepeat = false);

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void createCross();
    void layoutOverlays();
    void configShowLine_CZ(const std::shared_ptr<HoldMO>& hold);
    void configShowLine_ZY(const std::shared_ptr<HoldMO>& hold, bool profit);
    void removeMarks(const QString& id);
    void configXY_CrossTip(bool pointIsLeft);
    void configCrossX(double x);
    void configCrossY(double y);
    void configCrossIdx(double x);
    void crossAllSubViewShow(bool show);
    void showCrossTip(bool show);
    void pressAt(const QPointF& p, int clickCount);
    void configMouseUp(const QPointF& p);
    void configMouseUp_CrossLine(const QPointF& p);
    CVShowLineMenu* showLineMenu();
    void configShowLineMenuDatas();
    void toggleLineFlag(const char* key, bool& flag);
    void resetValue();
    void reqKLineCharts(const QString& key);
    void configDatas(const LTStockMOList& bars, bool keepViewport);
    void reqLoadMore();
    void clearMoreFlag();
    void loadMoreDataRefresh(const LTStockMOList& bars, int olderCount);
    void reloadKLine();
    void showCurrentDisplayList(int slotCount);
    // The price axis and the current-price marker follow the range in view.
    void configPriceView();
    void configCurPriceViewsFrame();
    void calculateMaxAndMin_AddHolds();
    void kLineScroll(double x);
    void calculateScale(double r);
    bool check_kline_showingEndList() const;
    void mergeTick(qint64 tickSec, const QString& sellText, double price);
    void bufferTick(qint64 tickSec, const QString& sellText, double price);
    void replayBufferedTicks();
    void xsCheck();
    double plotWidth() const;
    double mainLayerH() const;
    QString intervalSeconds() const;

    std::unique_ptr<LTStockDrawMO> m_drawMO;
    LTStockMOList m_list;
    std::shared_ptr<ProductMO> m_mo;
    QString m_onlyKey;
    qint64 m_kLineTypeIdx = 0;
    QString m_kLineTypeStr;
    bool m_showCloseLineView = false;
    QString m_lastChartKey;         // contract and interval of the bars shown
    bool m_canReceiveData = false;
    bool m_loadingMore = false;
    bool m_fullLoading = false;
    bool m_needScrollToEnd = true;
    bool m_addOneLine = false;
    bool m_autoForwardMoveAUnit = false;
    double m_rate = 1;
    double m_offsetX = 0;
    double m_ol_ofx = 0;
    QString m_curPirce;
    bool m_showing = true;
    bool m_symbolAsked = false;
    QString m_closedText;
    QString m_closedTime;   // the reopening time inside m_closedText
    QPointF m_dragStart;
    double m_dragOffset = 0;
    int m_clickCount = 1;

    // Order marks by order id.
    QWidget* m_clipView = nullptr;      // the plot, clipping the document layer
    QWidget* m_docView = nullptr;
    QHash<QString, QPointer<HoldPoint_Q>> m_czMarks;
    QHash<QString, QPointer<LineTip_Q>> m_zyMarks, m_zsMarks;
    QStringList m_holdLineIds;

    // Crosshair and line settings.
    qint64 m_crossType = 0;
    bool m_showHold = true, m_showTP = true, m_showSL = true;
    bool m_showFlag_CL = false;
    int m_crossIdx = -1;
    QWidget* m_crossHLine = nullptr;
    QWidget* m_crossVLine = nullptr;
    WQLabel* m_crossTimeLab = nullptr;
    QDCrossTipView* m_crossTipView = nullptr;
    CrossTipView2* m_crossTipView2 = nullptr;
    LTStockPriceView* m_priceAxis = nullptr;
    CurPriceLab* m_curPriceLab = nullptr;
    QWidget* m_curPriceLine = nullptr;
    MoveLable* m_crossPriceLab = nullptr;
    std::unique_ptr<AreaZoomFrame> m_zoomFrame;
    QPointer<CVShowLineMenu> m_showLineMenu;

    // Ticks that came while bars were loading, newest per bar slot, replayed onto the new bars.
    struct TickSlot {
        qint64 firstSec = 0, lastSec = 0;
        QString firstText, last;
        double first = 0, price = 0, high = 0, low = 0;
    };
    std::map<qint64, TickSlot> m_tickBuffer;

    ReplyGuard m_pageGuard;         // first pages
    ReplyGuard m_moreGuard;         // older pages
    ReplyGuard m_symbolGuard;
    QuoteObserver m_quotes;
    const QKeyEvent* m_lastKey = nullptr;
    quint64 m_lastKeyTime = 0;
};
