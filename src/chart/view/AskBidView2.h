#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class QuotationMO;

// The chart header's sell and buy prices: one row of two text buttons, each its caption, two spaces
// and the price, the price larger and coloured by the daily change. The buttons grow with their
// texts, the buy button right after the sell button. Where the view is too narrow for both titles
// the texts are set smaller and the titles closer together; only a view too narrow even then leaves
// the captions out, the prices whole.
class AskBidView2 final : public LTBaseView {
    Q_OBJECT
public:
    explicit AskBidView2(const QRectF& frame, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<QuotationMO>& mo);
    void updateSell(const QString& sell, const QString& buy);
    // Shows each side whose text is not empty, its price in the fixed sell or buy colour.
    void resetSell(const QString& sell, const QString& buy);
    // The width both titles need whole, captions and prices, in the smallest fonts.
    double leastWidthForBoth() const;
    void setCanClick(bool canClick);
    bool canClick() const { return m_canClick; }
    void sellBuyAction(int tag);

    const QString& sell() const { return m_sell; }
    const QString& buy() const { return m_buy; }
    QColor sellColor() const { return m_sellColor; }
    QColor buyColor() const { return m_buyColor; }
    // The two buttons' frames in the view (empty until the first update).
    QRectF sellRect() const { return m_sellRect; }
    QRectF buyRect() const { return m_buyRect; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double titleWidth(const QString& caption, const QString& price) const;
    void paintTitle(class QPainter& p, const QRectF& r, const QString& caption, const QString& price, const QColor& color);
    void layoutTitles();
    // The two titles' frames in the current fonts, the captions left out when `captions` is false.
    void placeTitles(bool captions);

    std::shared_ptr<QuotationMO> m_mo;
    QString m_sell, m_buy;
    QString m_sellTip, m_buyTip;
    QColor m_sellColor, m_buyColor;
    QFont m_font, m_fontBig;
    bool m_showCaptions = true;
    double m_padding = 9; // the room a title keeps around its text, half on either side
    QRectF m_sellRect, m_buyRect;
    bool m_canClick = false;
};
