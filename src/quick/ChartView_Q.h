#pragma once
#include "chart/kline/LTStockMO.h"
#include "model/QuoteObserver.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>

class HoldMO;
class LTStockDrawMO;
class ProductMO;
class QKeyEvent;
class QuotationMO;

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

    // The open orders of the shown product drawn as marks (only while a user is logged in).
    QList<std::shared_ptr<HoldMO>> holdsShown() const;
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
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void resetValue();
    void reqKLineCharts(const QString& key);
    void configDatas(const LTStockMOList& bars, bool keepViewport);
    void reqLoadMore();
    void clearMoreFlag();
    void loadMoreDataRefresh(const LTStockMOList& bars, int olderCount);
    void reloadKLine();
    void showCurrentDisplayList(int slotCount);
    void calculateMaxAndMin_AddHolds();
    void kLineScroll(double x);
    void calculateScale(double r);
    bool check_kline_showingEndList() const;
    void mergeTick(qint64 tickSec, const QString& sellText, double price);
    void bufferTick(qint64 tickSec, const QString& sellText, double price);
    void replayBufferedTicks();
    void xsCheck();
    void configCurPirce(const QString& price);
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
    QPointF m_dragStart;
    double m_dragOffset = 0;

    // Ticks that came while bars were loading, newest per bar slot, replayed onto the new bars.
    struct TickSlot {
        qint64 lastSec = 0;
        QString last;
        double price = 0, high = 0, low = 0;
    };
    std::map<qint64, TickSlot> m_tickBuffer;

    ReplyGuard m_pageGuard;         // first pages
    ReplyGuard m_moreGuard;         // older pages
    ReplyGuard m_symbolGuard;
    QuoteObserver m_quotes;
    const QKeyEvent* m_lastKey = nullptr;
    quint64 m_lastKeyTime = 0;
};
