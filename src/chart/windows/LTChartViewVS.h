#pragma once
#include "chart/kline/LTStockMO.h"
#include "chart/view/KLineMenu.h"
#include "model/QuoteObserver.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

class LTBaseLineLayer;
class LTPushButton;
class LTStockPriceView;
class MoveLable;
class QDCrossTipView;
class WQLabel;
class LTResponse;
class LTStockDrawMO;
class QuotationMO;

// The K-line chart of one compare pane: the bars of one product and period as candles (or OHLC
// bars), a grid and time labels for the visible bars, a price axis at the right edge and a period
// button with its list. It scrolls through the loaded bars, zooms, follows the product's live quotes
// and, for a logged-in user, offers a crosshair with price, time and data tip and an area zoom (drag
// a rectangle, then press its button). Keys act on it only while its pane was clicked last (its own
// focus code).
class LTChartViewVS final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTChartViewVS(QWidget* parent = nullptr);
    ~LTChartViewVS() override;

    static constexpr double priceW = 60;
    static constexpr double timeH = 16;
    static constexpr double srm = priceW + 15;
    static QString periodLabel(int idx);

    void configFrame(const QRectF& rect) override;
    void configMO(const std::shared_ptr<QuotationMO>& product);
    void configMenu(int idx);
    void changeTimeIndicator(int idx);
    void reqKLineCharts(const QString& name);
    void reloadChart();
    void configDatas(LTStockMOList bars);
    void socketReceiveData(const std::shared_ptr<QuotationMO>& quote);
    void zoomAction(bool zoomIn);
    // A trackpad pinch of that magnification.
    void magnify(double m);
    void configStockRate(double r);
    // Stops following notifications and quotes (the window is closing).
    void lt_removeAllNFC();
    void keyUp(int key);

    // ---- crosshair and area zoom; points in the chart's own coordinates
    void configCross(double x, double y);
    void changeCross(bool left);
    void crossAllSubViewShow(bool show);
    void showMouseMask(const QPointF& point);
    bool checkLastPoint_CanShow() const;
    void shutMouseMask();
    void zoomFull();
    void changeThemeColor() override;
    void changeLanguage() override;

    std::shared_ptr<QuotationMO> mo;
    int kLineTypeIdx = 6;
    QString kLineTypeStr;
    double rate = 1.0;
    QString onlyKey;
    LTStockMOList list;
    bool showing = false;
    bool canReceiveData = false;
    bool needScrollToEnd = true;
    bool addOneLine = false;
    bool autoForwardMoveAUnit = false;
    bool noDataHideSubView = false;
    bool showFlag_CL = false;
    // NO while an area-zoom rectangle waits for its button.
    bool canShowCross_MouseMask = true;
    // The bar under the crosshair, within the visible slice; -1 before the first placing.
    int crossIdx = -1;
    // The hub's last-click code this chart claims on a mouse-down and acts on for keys.
    uint lastClickTyp = 105;

    std::function<void(bool)> showBorderBlock;
    std::function<void(const std::shared_ptr<LTStockMO>&)> lastLineMOBlock;

    const LTStockDrawMO& drawMO() const { return *m_drawMO; }
    double offsetX() const { return m_offsetX; }
    double documentWidth() const { return m_documentW; }
    int paintCount() const { return m_paintCount; }
    int visibleTimeLabels() const { return m_visibleTimeLabels; }
    LTPushButton* menuBtn() const { return m_menuBtn; }
    KLineMenu* menuCycle() const { return m_menuCycle; }
    QRectF mainRect() const { return m_mainRect; }
    LTStockPriceView* priceView() const { return m_priceView; }
    MoveLable* crossPriceLab() const { return m_crossPriceLab; }
    WQLabel* crossTimeLab() const { return m_crossTimeLab; }
    QDCrossTipView* crossTipView() const { return m_crossTipView; }
    LTPushButton* mouseMask() const { return m_mouseMask; }
    // The zoom button's background, made on first use.
    LTPushButton* mouseMaskBtnBg() const { return m_mouseMaskBtnBg; }
    LTPushButton* mouseMaskBtn() const { return m_mouseMaskBtn; }
    // Where the crosshair's lines cross, in the chart's coordinates.
    QPointF crossPoint() const { return {m_crossX, m_crossY}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetValue();
    void reloadKLine();
    void showCurrentDisplayList();
    void scrollToOffsetX(double x);
    void calculateScale(double r);
    void addKLineLayer();
    void showMenu();
    void observeNotifications();
    void createCrossViews();
    void configPriceView();
    void pressAt(const QPointF& p, int clickCount);
    void configMouseUp(const QPointF& p);
    void configMouseUp_CrossLine(const QPointF& p);
    void makeMouseMaskBtn();
    void configTextMouseMaskBtn();
    void configCrossTimeLabBg();

    double m_vw = 0, m_vh = 0, m_mainH = 0;
    QRectF m_mainRect;
    double m_offsetX = 0;
    double m_documentW = 0;
    std::shared_ptr<LTStockDrawMO> m_drawMO;
    std::shared_ptr<LTBaseLineLayer> m_layer;
    LTPushButton* m_menuBtn = nullptr;
    QPointer<KLineMenu> m_menuCycle;
    LTStockPriceView* m_priceView = nullptr;
    MoveLable* m_crossPriceLab = nullptr;
    WQLabel* m_crossTimeLab = nullptr;
    QDCrossTipView* m_crossTipView = nullptr;
    LTPushButton* m_mouseMask = nullptr;
    LTPushButton* m_mouseMaskBtnBg = nullptr;
    LTPushButton* m_mouseMaskBtn = nullptr;
    QPointF m_mouseMaskLastPoint{-1, -1};
    int m_clickCount = 1;
    ReplyGuard m_barsGuard;
    QuoteObserver m_quotes;
    double m_crossX = 0, m_crossY = 0;
    int m_paintCount = 0;
    int m_visibleTimeLabels = 0;
    bool m_following = true;  // the newest bar showed at the last redraw
};
