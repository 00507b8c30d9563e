#pragma once
#include "products/ProductRowBase.h"

#include <QColor>
#include <QString>

#include <memory>

class QuotationMO;

// The row of the balance and credit chooser: the quote row of the product lists (names, bid and
// ask coloured by the day's change, the trading-state mark or the position badge) with a red sell
// and a green buy button in place of the favourite star. Each button opens the order window for
// the row's product on its side (with a voucher in credit mode) and closes the chooser.
// In header mode (configHeaderData) it is the list's column header.
class ProductBalanceCell final : public ProductRowBase {
    Q_OBJECT
public:
    explicit ProductBalanceCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH() { return 48; }
    static constexpr double kHeaderH = 33;

    bool isCredit() const { return m_isCredit; }
    void setIsCredit(bool isCredit) { m_isCredit = isCredit; }

    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<QuotationMO>& product);
    void configHoldNum(qint64 count) override;
    void xsCheck();
    void configCanTrade(qint64 tradeFlag);
    // The action of both trade buttons: the buy button when `buy`, else the sell button.
    void pushNewOrderWin(bool buy);

    bool tradeEnabled() const { return m_tradeEnabled; }
    bool tradeButtonsShown() const { return !m_isTipCell; }
    QColor backgroundColor() const { return m_bgColor; }

    // Frames in the row; W is the row's width.
    static QRectF badgeRect() { return {24, 8, 15, 15}; }
    QRectF askBtnRect() const { return {width() - 138.0, (height() - 24.0) / 2, 54, 24}; }
    QRectF bidBtnRect() const { return {askBtnRect().right() + 6, (height() - 24.0) / 2, 54, 24}; }

protected:
    QRectF stateRect() const override { return badgeRect(); }
    void willShowProduct(bool newProduct) override;
    void drawRect(QPainter& painter, const QRectF& rect) override;
    QRectF priceRect() const override;
    QVariantList lookBesidesPrices() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setTradeEnabled(bool enabled) { m_tradeEnabled = enabled; }

    bool m_isCredit = false;
    bool m_tradeEnabled = true;
};
