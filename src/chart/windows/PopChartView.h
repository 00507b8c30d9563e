#pragma once
#include "chart/kline/LTStockMO.h"
#include "model/QuoteObserver.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>

class CopyMo;
class LTLineTip;
class LTPushButton;
class LTStockDrawMO;
class QuotationMO;

// The compact, read-only K-line chart of one product: candles (or OHLC bars) of the stored period,
// a grid, price tags for the current (or buy and sell) price and for a copy order's open price,
// and a market-closed strip. No axes, crosshair, zoom or menus. It loads its bars, follows the
// product's live quotes by itself and scrolls with the wheel or a drag.
class PopChartView final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit PopChartView(QWidget* parent = nullptr);
    ~PopChartView() override;

    static constexpr double priceW = 0;
    static constexpr double timeH = 0;
    static constexpr double toolBarH = 0;
    static constexpr double srm = priceW + 15;
    // The period stored under "UDK_CTInterval_SelIdx", clamped to 0 ... 7 (not a number: 0).
    static int storedPeriod();

    void configFrame(const QRectF& rect) override;
    void setCmo(const std::shared_ptr<CopyMo>& cmo);
    void setCode(const QString& code);
    void configMO(const std::shared_ptr<QuotationMO>& mo);
    // Reads the stored period and requests its bars.
    void changeTimeIndicator();
    void changeTimeIndicator(int idx);
    void reloadChart();
    void configDatas(LTStockMOList bars);
    void socketReceiveData(const std::shared_ptr<QuotationMO>& quote);
    void scrollToOffsetX(double x);

    void setCurPric(const QString& price);
    void setBuyPirce(const QString& price);
    void setSellPirce(const QString& price);
    void setCreatePrice(const QString& price);

    void changeThemeColor() override;
    void changeLanguage() override;

    // ---- what the chart shows
    const LTStockMOList& list() const { return m_list; }
    const LTStockDrawMO& drawMO() const { return *m_drawMO; }
    const std::shared_ptr<QuotationMO>& mo() const { return m_mo; }
    const std::shared_ptr<CopyMo>& cmo() const { return m_cmo; }
    const QString& code() const { return m_code; }
    int kLineTypeIdx() const { return m_kLineTypeIdx; }
    const QString& kLineTypeStr() const { return m_kLineTypeStr; }
    bool canReceiveData() const { return m_canReceiveData; }
    double offsetX() const { return m_offsetX; }
    double documentWidth() const { return m_documentW; }
    double realw() const;
    // The price tag of a string tag ("Current_line", "Buy_line", "Sell_line", "Create_line"), or null.
    LTLineTip* tipWithTag(const QString& tag) const;
    // The market-closed strip once made, else null.
    LTPushButton* xsLab() const;
    // Bar indices of the vertical grid lines and the y of the horizontal ones.
    QList<int> vLineIndices() const;
    QList<double> hLineYs() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void resetValue();
    void reqKLineCharts(const QString& name);
    void reloadKLine();
    void showCurrentDisplayList(int n);
    void kLineScroll(double x);
    int maxIdx() const;
    bool canDrawSetLines() const;
    double lineTipYFormPrice(const QString& price) const;
    void xsCheck();
    void layoutXsLab();
    LTLineTip* lineTip(const QString& tag, uint type, bool buySell);
    void removeTip(const QString& tag);
    void placeTip(LTLineTip* tip, double y);
    bool sameBuySell() const;
    void czx_showCurrentLines();
    void czx_showBuyLines();
    void czx_showSellLines();
    void czx_showCreateLines();
    void czx_removeCurrentLines() { removeTip(QStringLiteral("Current_line")); }
    void czx_removeBuyLines() { removeTip(QStringLiteral("Buy_line")); }
    void czx_removeSellLines() { removeTip(QStringLiteral("Sell_line")); }
    void czx_removeCreateLines() { removeTip(QStringLiteral("Create_line")); }

    double m_vw = 0, m_vh = 0, m_chartW = 0, m_mainH = 0;
    QRectF m_mainRect;
    bool m_needScrollToEnd = true;
    bool m_autoForwardMoveAUnit = false;
    bool m_addOneLine = false;
    bool m_showsNewest = false;  // the window showed the newest bar before the last tick
    double m_ol_ofx = 0;
    bool m_canReceiveData = false;
    std::shared_ptr<CopyMo> m_cmo;
    QString m_curPric, m_buyPirce, m_sellPirce;
    QString m_code;
    QString m_createPrice;
    std::shared_ptr<QuotationMO> m_mo;
    int m_kLineTypeIdx = 0;
    QString m_kLineTypeStr;
    QString m_onlyKey;
    std::unique_ptr<LTStockDrawMO> m_drawMO;
    LTStockMOList m_list;
    double m_offsetX = 0;
    double m_documentW = 0;
    QPointer<LTPushButton> m_xsLab;
    QList<LTLineTip*> m_tips;
    bool m_symbolAsked = false;
    bool m_themed = false;
    double m_dragStartX = 0, m_dragOffset = 0;
    ReplyGuard m_barsGuard;
    ReplyGuard m_symbolGuard;
    QuoteObserver m_quotes;
};
