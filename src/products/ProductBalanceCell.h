#pragma once
#include "model/QuoteObserver.h"
#include "ui/LTBaseTableRow.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

class QuotationMO;

// The row of the balance and credit chooser: the quote row of the product lists (names, bid and
// ask coloured by the day's change, the trading-state mark or the position badge) with a red sell
// and a green buy button in place of the favourite star. Each button opens the order window for
// the row's product on its side (with a voucher in credit mode) and closes the chooser.
// In header mode (configHeaderData) it is the list's column header.
class ProductBalanceCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit ProductBalanceCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH() { return 48; }
    static constexpr double kHeaderH = 33;

    std::shared_ptr<QuotationMO> mo;
    bool isCredit() const { return m_isCredit; }
    void setIsCredit(bool isCredit) { m_isCredit = isCredit; }

    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<QuotationMO>& product);
    void updateData(const std::shared_ptr<QuotationMO>& product);
    void updatePrice(const QString& buy, const QString& sell);
    void updateQuotations(const std::shared_ptr<QuotationMO>& quote);
    void configHeaderData();
    void changeLanguage();
    void configHoldNum(qint64 count);
    void changeHoldNum();
    void xsCheck();
    void configCanTrade(qint64 tradeFlag);
    void configHoldTolTip();
    void checkShowBgColor();
    bool isSelCode() const;
    QString tradeTime() const;
    void singleClickChangeProduct();
    void holdNumAction();
    // The action of both trade buttons: the buy button when `buy`, else the sell button.
    void pushNewOrderWin(bool buy);

    // What the row shows, for tests and for painting.
    bool isTipCell() const { return m_isTipCell; }
    qint64 holdNum() const { return m_holdNum; }
    QString nameText() const { return m_name; }
    QString fullNameText() const { return m_fullName; }
    QString bidText() const { return m_bid; }
    QString askText() const { return m_ask; }
    QColor bidColor() const { return m_bidColor; }
    bool badgeShown() const { return m_badgeShown; }
    QString badgeTitle() const { return m_badgeTitle; }
    bool markShown() const { return m_markShown; }
    QString markImage() const { return m_markImage; }
    QString stateTip() const { return m_tip; }
    bool tradeEnabled() const { return m_tradeEnabled; }
    bool tradeButtonsShown() const { return !m_isTipCell; }
    QColor backgroundColor() const { return m_bgColor; }

    // Frames in the row; W is the row's width.
    static QRectF badgeRect() { return {24, 8, 15, 15}; }
    QRectF askBtnRect() const { return {width() - 138.0, (height() - 24.0) / 2, 54, 24}; }
    QRectF bidBtnRect() const { return {askBtnRect().right() + 6, (height() - 24.0) / 2, 54, 24}; }

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setMark(const QString& image, bool tinted, const QString& tip);
    void setTradeEnabled(bool enabled) { m_tradeEnabled = enabled; }

    QuoteObserver m_quotes;
    bool m_isCredit = false;
    bool m_isTipCell = false;
    bool m_tradeEnabled = true;
    qint64 m_holdNum = 0;
    QString m_name, m_fullName, m_bid, m_ask;
    QColor m_bidColor, m_bgColor, m_badgeColor;
    bool m_badgeShown = false, m_markShown = false;
    QString m_badgeTitle, m_markImage, m_tip;
    QImage m_markPix;
};
