#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QString>

#include <memory>

class QuotationMO;

// The chart's sell and buy price box: two halves, each a caption over a price, coloured by the
// product's daily change (grey while its market is closed). A click on a half opens the order window
// with that side preset, when clicks are allowed.
class AskBidView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AskBidView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr int kSellTag = 100;
    static constexpr int kBuyTag = 101;

    void setMo(const std::shared_ptr<QuotationMO>& mo);
    const std::shared_ptr<QuotationMO>& getMo() const { return m_mo; }
    void updateSell(const QString& sell, const QString& buy);
    void resetSell(const QString& sell, const QString& buy);
    void setCanClick(bool canClick);
    bool canClick() const { return m_canClick; }
    // A click on the half with that tag (100 sell, anything else buy).
    void clickAction(int tag);

    const QString& sell() const { return m_sell; }
    const QString& buy() const { return m_buy; }
    QColor sellColor() const { return m_sellColor; }
    QColor buyColor() const { return m_buyColor; }
    QString sellCaption() const { return m_sellTip; }
    QString buyCaption() const { return m_buyTip; }

    void changeLanguage() override;
    void changeThemeColor() override;

    // The colour of both prices for a quote: its change against zero, or grey while closed.
    static QColor priceColor(const QuotationMO* mo);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<QuotationMO> m_mo;
    QString m_sell = QStringLiteral("0");
    QString m_buy = QStringLiteral("0");
    QString m_sellTip, m_buyTip;
    QColor m_sellColor, m_buyColor;
    bool m_canClick = false;
};
