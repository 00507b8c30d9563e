#pragma once
#include "model/QuoteObserver.h"
#include "platform/Scheduler.h"
#include "ui/LTBaseTableRow.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

class ProductMO;
class QuotationMO;

// A row of the quick product list: code, last price, change and full name, and at the left the
// open-order badge or the tradable dot. In header mode it titles the columns. Painted.
class ProductCell_Q final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit ProductCell_Q(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kCellW = 278;
    static constexpr double kCellH = 48;
    // The wait before the tradable dot is checked again while the trading parameters are missing.
    static constexpr int kRecheckMs = 1000;

    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<ProductMO>& product);
    void updateData(const std::shared_ptr<ProductMO>& product);
    void configHeaderData();
    void setShowing(bool showing) { m_showing = showing; }
    bool showing() const { return m_showing; }
    void configHoldNum(qint64 count);
    void changeHoldNum();
    void xsCheck();
    void holdNumAction();
    void checkShowBgColor();
    bool isSelCode() const;
    // A live quote of the row's product (the observer delivers no other).
    void updateQuotations(const std::shared_ptr<QuotationMO>& quote);

    // What the row shows, for tests.
    const std::shared_ptr<ProductMO>& mo() const { return m_mo; }
    bool isTipCell() const { return m_isTipCell; }
    qint64 holdNum() const { return m_holdNum; }
    QString nameText() const { return m_name; }
    QString bidText() const { return m_bid; }
    QString askText() const { return m_ask; }
    QString fullNameText() const { return m_fullName; }
    QColor priceColor() const { return m_priceColor; }
    QColor bgColor() const { return m_bgColor; }
    bool badgeShown() const { return m_badgeShown; }
    QString badgeTitle() const;
    bool dotShown() const { return m_dotShown; }
    QString dotImage() const { return m_dotImage; }
    QString stateTip() const { return m_tip; }
    bool recheckPending() const { return Scheduler::shared().isPending(m_recheckId); }

    // How a header title is drawn in its column: one line while it fits, else wrapped over the
    // header's height, stepping the font down from 12 to 9 points; only then cut with an ellipsis.
    struct HeaderTitle {
        QFont font;
        QRectF box;
        QString shown;
        bool wrapped = false;
    };
    HeaderTitle headerTitle(int column) const;

    // Centred on the code line.
    static QRectF badgeRect() { return {6, 8, 15, 15}; }

protected:
    void drawRect(QPainter& p, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* e) override;

private:
    void updatePricesell(const QString& sell);
    void configCanTrade(qint64 canTrade);
    void selectProduct();
    void setDot(const QString& image, bool tint);
    void startRecheck();
    void stopRecheck();
    QString closedTip() const;
    QString tradeTimeTip() const;

    std::shared_ptr<ProductMO> m_mo;
    bool m_isTipCell = false;
    bool m_showing = false;
    qint64 m_holdNum = 0;
    QString m_name, m_bid, m_ask, m_fullName, m_tip, m_dotImage;
    QImage m_dotPix;
    QColor m_priceColor, m_bgColor;
    bool m_badgeShown = false;
    bool m_dotShown = false;
    Scheduler::Id m_recheckId = 0;
    QuoteObserver m_quotes;
};
