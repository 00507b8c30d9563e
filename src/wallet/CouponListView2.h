#pragma once
#include "ui/LTBaseView.h"

#include <QFont>

#include <functional>
#include <memory>

class CouponListBannerMo;

// A deposit-gift card. Its use button follows the gift's link and then tells the host the gift's
// type; without a link it acts itself: a deposit gift opens the deposit, a balance the order window.
class CouponListView2 final : public LTBaseView {
    Q_OBJECT
public:
    explicit CouponListView2(const QRectF& frame, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<CouponListBannerMo>& mo);
    const std::shared_ptr<CouponListBannerMo>& mo() const { return m_mo; }
    void setUseBtnBlock(std::function<void(qint64 type)> block) { m_use = std::move(block); }
    void useAction();
    // The parts of the card, in its own coordinates.
    QRectF titleRect() const;
    QRectF descRect() const;
    QRectF amountRect() const;
    QRectF buttonRect() const;
    // Regular 14, or 12 when the description would be taller than its 30 points.
    QFont descFont() const;
    // Bold 24, or bold 15 when the amount does not fit its label.
    QFont amountFont() const;

    // What the card shows: without a gift "-", "-", "$0.00" and "LSK_7_4".
    QString titleText() const;
    QString descText() const;
    QString amountText() const;
    const QString& buttonTitle() const { return m_btnTitle; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeLanguage() override;

private:
    std::shared_ptr<CouponListBannerMo> m_mo;
    std::function<void(qint64)> m_use;
    QString m_btnTitle;
    void configUseBtn();
};
