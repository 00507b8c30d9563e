#pragma once
#include "model/QuoteObserver.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTTextLine.h"

#include <QColor>
#include <QImage>
#include <QVariant>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class ProductCodeMO;
class QuotationMO;

// What the quote rows of the product lists and of the balance chooser share: the product and its
// live quotes (watched by code), the names, bid and ask coloured by the day's change, the
// trading-state mark or the position badge with its tip, the selected background and the clicks
// that choose the product or open its positions. A subclass places the texts and adds its controls.
class ProductRowBase : public LTBaseTableRow {
    Q_OBJECT
public:
    std::shared_ptr<QuotationMO> mo;

    void updateData(const std::shared_ptr<QuotationMO>& product);
    void updatePrice(const QString& buy, const QString& sell);
    // A live quote of the row's product (the observer delivers no other).
    void updateQuotations(const std::shared_ptr<QuotationMO>& quote);
    virtual void configHeaderData();
    void changeLanguage();
    virtual void configHoldNum(qint64 count) = 0;
    void changeHoldNum();
    void configHoldTolTip();
    QString tradeTime() const;
    bool isSelCode() const;
    void checkShowBgColor();
    void singleClickChangeProduct();
    virtual void holdNumAction();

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
    // The trade-time tip is written when it is asked for (it reads the sessions in the local time zone).
    QString stateTip() const { return m_tipIsTradeTime ? tradeTime() : m_tip; }

protected:
    ProductRowBase(const QString& identifier, const QRectF& frame, QWidget* parent);

    // Where the mark or the badge stands; its tip shows over it.
    virtual QRectF stateRect() const = 0;
    // Whether a live quote is applied now.
    virtual bool takesQuotes() const { return true; }
    // Called by updateData once the row holds `mo`, before the state is worked out; `newProduct`
    // when the row showed another product (or none) before.
    virtual void willShowProduct(bool newProduct) { Q_UNUSED(newProduct); }

    // The image `name` (tinted in the theme's blue when `tint`), made once per image, tint and colour.
    static QImage stateImage(const QString& name, bool tint);
    // The text cut to the rectangle's width and drawn vertically centred; each place of the row keeps
    // its cut and shaped text while the text and font stay (a quote changes only the prices).
    void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color, int align) const;

    void setMark(const QString& image, bool tint, const QString& tip);
    // The tip becomes the product's trading sessions, written when it is asked for.
    void tipTradeTime();
    // The mark of a market that is closed now, with its opening time as the tip.
    void markClosed(const ProductCodeMO& record);
    // The lock of a product that may only be closed.
    void markCloseOnly();
    // The mark of the trade flag (the lock when the product only closes); true when it may be traded.
    bool markCanTrade(qint64 tradeFlag);
    // The badge of `count` positions in place of the mark.
    void showHoldBadge(qint64 count);
    void drawState(QPainter& p) const;
    QColor nameColor() const;
    // The clicked list goes into the hub's click record (and the log when `logIt`).
    static void noteListClicked(bool logIt);
    // The clicked row's product becomes the chosen one, unless it is already.
    void chooseClickedProduct();
    // The row's menu at the pointer, with the product and its position count.
    void rightMouseDown(const QPointF& globalPos);

    bool event(QEvent* event) override;

    // Where the two prices stand; a quote that moves only them repaints only there.
    virtual QRectF priceRect() const = 0;
    // What the row shows besides its prices (a derived row adds its own), to tell such a quote.
    virtual QVariantList lookBesidesPrices() const;
    // update(), or noted while a quote is applied, so that the quote repaints what it changed.
    void dirty();
    // Drawing starts for the painted rectangle: texts wholly outside it are not drawn.
    void beginDrawing(const QRectF& painted) const { m_painted = painted; }

    QuoteObserver m_quotes;
    bool m_isTipCell = false;
    qint64 m_holdNum = 0;
    QString m_name, m_fullName, m_bid, m_ask;
    QColor m_bidColor, m_askColor, m_bgColor, m_badgeColor;
    bool m_badgeShown = false, m_markShown = false;
    QString m_badgeTitle, m_markImage, m_tip;
    bool m_tipIsTradeTime = false;  // the tip is the product's trading sessions, written when asked for
    QImage m_markPix;

private:
    struct TextPlace {
        QRectF rect;
        LTElidedLine line;
    };
    static constexpr size_t kTextPlaces = 16;
    mutable std::vector<std::unique_ptr<TextPlace>> m_texts;
    bool m_applyingQuote = false, m_dirtied = false;
    mutable QRectF m_painted;
};
