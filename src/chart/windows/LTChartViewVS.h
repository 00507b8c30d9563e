#pragma once
#include "chart/kline/LTStockMO.h"
#include "model/QuoteObserver.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>

class LTBaseLineLayer;
class LTPushButton;
class LTResponse;
class LTStockDrawMO;
class QuotationMO;

// The K-line chart of one compare pane: the bars of one product and period as candles (or OHLC
// bars), a grid and time labels for the visible bars, a price axis at the right edge and a period
// button. It scrolls through the loaded bars, zooms, follows the product's live quotes and offers a
// crosshair. Keys act on it only while its pane was clicked last (its own focus code).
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
    void configStockRate(double r);
    // Stops following notifications and quotes (the window is closing).
    void lt_removeAllNFC();
    void keyUp(int key);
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
    QRectF mainRect() const { return m_mainRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetValue();
    void reloadKLine();
    void showCurrentDisplayList();
    void scrollToOffsetX(double x);
    void calculateScale(double r);
    void addKLineLayer();
    void showMenu();
    void placeCross(const QPointF& p);
    void observeNotifications();

    double m_vw = 0, m_vh = 0, m_mainH = 0;
    QRectF m_mainRect;
    double m_offsetX = 0;
    double m_documentW = 0;
    std::shared_ptr<LTStockDrawMO> m_drawMO;
    std::shared_ptr<LTBaseLineLayer> m_layer;
    LTPushButton* m_menuBtn = nullptr;
    ReplyGuard m_barsGuard;
    QuoteObserver m_quotes;
    QPointF m_cross;
    int m_paintCount = 0;
    int m_visibleTimeLabels = 0;
    bool m_following = true;
};
