#pragma once
#include "model/QuoteObserver.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseTableRow.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

class QuotationMO;

// The live quote row of the product lists: short and full name, bid and ask coloured by the day's
// change, the trading-state mark or the position badge, and the favourite star under the pointer.
// It is also the lists' column header (configHeaderData).
//
// This row is the pattern for every view of live prices: it watches only its own product's code
// (QuoteObserver), its star sends one change per press (BusyGuard), and the change's reply reaches
// it only while it is current (ReplyGuard).
class ProductCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit ProductCell(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kCellH = 48;
    static constexpr double kHeaderH = 33;

    std::shared_ptr<QuotationMO> mo;
    bool showing() const { return m_showing; }
    void setShowing(bool showing) { m_showing = showing; }
    bool alwaysShowAdd() const { return m_alwaysShowAdd; }
    void setAlwaysShowAdd(bool always);
    bool fromFavourite = false;
    bool notFavoriteCell = false;

    // The lists' entry point: the row shows the product (std::shared_ptr<QuotationMO>).
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<QuotationMO>& product);
    void updateData(const std::shared_ptr<QuotationMO>& product);
    void updatePrice(const QString& buy, const QString& sell);
    void configHeaderData();
    void changeLanguage();
    void hideAddBtn(bool hide);
    void configHoldNum(qint64 count);
    void changeHoldNum();
    void xsCheck();
    void configCanTrade(qint64 tradeFlag);
    void configHoldTolTip();
    QString tradeTime() const;
    static bool checkHasFavorite(const QString& code);
    void changeFavorite(bool favourite);
    bool isSelCode() const;
    void checkShowBgColor();
    void singleClickChangeProduct();
    void holdNumAction();
    void addFavoriteAction();
    // A live quote of the row's product (the observer delivers no other).
    void updateQuotations(const std::shared_ptr<QuotationMO>& quote);

    // What the row shows, for tests and for painting.
    bool isTipCell() const { return m_isTipCell; }
    qint64 holdNum() const { return m_holdNum; }
    QString nameText() const { return m_name; }
    QString fullNameText() const { return m_fullName; }
    QString bidText() const { return m_bid; }
    QString askText() const { return m_ask; }
    QColor bidColor() const { return m_bidColor; }
    QColor askColor() const { return m_askColor; }
    bool badgeShown() const { return m_badgeShown; }
    QString badgeTitle() const { return m_badgeTitle; }
    bool markShown() const { return m_markShown; }
    QString markImage() const { return m_markImage; }
    QString stateTip() const { return m_tip; }
    bool addBtnShown() const { return m_addShown; }
    QString favoriteImage() const { return m_favImage; }
    bool favoriteBusy() const { return m_favBusy.busy(); }

    static QRectF badgeRect() { return {6, 8, 15, 15}; }
    static QRectF addBtnRect() { return {241, 4.5, 24, 24}; }

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rightMouseDown(const QPointF& globalPos);
    void setMark(const QString& image, bool tinted, const QString& tip);

    QuoteObserver m_quotes;
    BusyGuard m_favBusy;
    ReplyGuard m_favGuard;
    bool m_showing = false;
    bool m_alwaysShowAdd = false;
    bool m_isTipCell = false;
    bool m_hover = false;
    qint64 m_holdNum = 0;
    QString m_name, m_fullName, m_bid, m_ask;
    QColor m_bidColor, m_askColor, m_bgColor, m_badgeColor;
    bool m_badgeShown = false, m_markShown = false, m_addShown = false;
    QString m_badgeTitle, m_markImage, m_tip, m_favImage;
    QImage m_markPix, m_favPix;
};
