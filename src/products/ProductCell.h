#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "products/ProductRowBase.h"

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
class ProductCell final : public ProductRowBase {
    Q_OBJECT
public:
    explicit ProductCell(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kCellH = 48;
    static constexpr double kHeaderH = 33;

    bool showing() const { return m_showing; }
    void setShowing(bool showing) { m_showing = showing; }
    bool alwaysShowAdd() const { return m_alwaysShowAdd; }
    void setAlwaysShowAdd(bool always);
    bool fromFavourite = false;
    bool notFavoriteCell = false;

    // The lists' entry point: the row shows the product (std::shared_ptr<QuotationMO>).
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<QuotationMO>& product);
    void configHeaderData() override;
    void hideAddBtn(bool hide);
    void configHoldNum(qint64 count) override;
    void xsCheck();
    void configCanTrade(qint64 tradeFlag);
    static bool checkHasFavorite(const QString& code);
    void changeFavorite(bool favourite);
    void holdNumAction() override;
    void addFavoriteAction();

    QColor askColor() const { return m_askColor; }
    bool addBtnShown() const { return m_addShown; }
    QString favoriteImage() const { return m_favImage; }
    bool favoriteBusy() const { return m_favBusy.busy(); }

    static QRectF badgeRect() { return {6, 8, 15, 15}; }
    static QRectF addBtnRect() { return {241, 4.5, 24, 24}; }

protected:
    QRectF stateRect() const override { return badgeRect(); }
    bool takesQuotes() const override { return m_showing; }
    void willShowProduct(bool newProduct) override;
    void drawRect(QPainter& painter, const QRectF& rect) override;
    QRectF priceRect() const override;
    QVariantList lookBesidesPrices() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    BusyGuard m_favBusy;
    ReplyGuard m_favGuard;
    bool m_showing = false;
    bool m_alwaysShowAdd = false;
    bool m_hover = false;
    bool m_addShown = false;
    QString m_favImage;
    QImage m_favPix;
};
