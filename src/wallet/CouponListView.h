#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QPointer>

#include <functional>
#include <memory>

class CouponListMo;
class TolTipButton;

// A voucher card: the voucher's remark and expiry on the left, the amount and a state button in the
// right column, over the used or unused voucher background. The button's look follows the voucher's
// status; what a press does is the host's (couponWinShowAction).
class CouponListView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CouponListView(const QRectF& frame, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<CouponListMo>& mo);
    const std::shared_ptr<CouponListMo>& mo() const { return m_mo; }
    void setCouponWinShowAction(std::function<void(const std::shared_ptr<CouponListMo>&)> action) { m_show = std::move(action); }
    // The new-user gift window's look; a later theme change restores the standard one.
    void newbieWinConfig();
    void configTolTip();
    void useAction();
    QRectF buttonRect() const;

    TolTipButton* useBtn() const { return m_useBtn; }
    // What the card shows, as drawn.
    QString titleText() const;
    QString timeText() const;
    QString amountText() const;
    QString bgImageName() const { return m_bgName; }
    QColor amountColor() const { return m_amountColor; }
    bool newIconShown() const;
    double rightW() const;

protected:
    void changeThemeColor() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadView();
    void reloadBtn();
    void placeButton();
    double textX() const { return m_newbie ? 24 : 6; }

    std::shared_ptr<CouponListMo> m_mo;
    std::function<void(const std::shared_ptr<CouponListMo>&)> m_show;
    TolTipButton* m_useBtn = nullptr;
    QColor m_btnFill, m_titleColor, m_amountColor;
    QString m_bgName = QStringLiteral("quan_bg_0");
    bool m_newbie = false;
};
