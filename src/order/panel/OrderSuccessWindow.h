#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class LTPushButton;
class OrderSuccessMO;
class WQLabel;

// The window after a filled market order whose reply carries a reward: headline, code and fill
// price, the reward text, a voucher block whose button follows the reward's in-app link and, when
// the order granted credit, a credit block.
class OrderSuccessWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit OrderSuccessWindow(const QRectF& contentRect);

    // The shown window, else a new 330 x 290 one; takes the record and shows.
    static OrderSuccessWindow* showWindow(const std::shared_ptr<OrderSuccessMO>& mo);
    static OrderSuccessWindow* getTipWindow();

    const std::shared_ptr<OrderSuccessMO>& mo() const { return m_mo; }
    void setMo(const std::shared_ptr<OrderSuccessMO>& mo);
    bool hasAward() const { return m_hasAward; }

    QString priceText() const;
    QString quanText() const;
    QString awardText() const;
    QWidget* awardBlock() const { return m_awardBg; }
    QWidget* quanBlock() const { return m_quanBg; }

    void changeActon();
    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createQuanView();
    void configMO();
    void configText();

    std::shared_ptr<OrderSuccessMO> m_mo;
    bool m_hasAward = false;
    double m_W = 0;
    LTPushButton* m_titLab = nullptr;
    LTPushButton* m_priceLab = nullptr;
    QWidget* m_lineView = nullptr;
    WQLabel* m_jlLab = nullptr;
    QWidget* m_quanBg = nullptr;
    LTPushButton* m_quanLab = nullptr;
    LTPushButton* m_changeBtn = nullptr;
    WQLabel* m_quanSubLab = nullptr;
    QWidget* m_awardBg = nullptr;
    LTPushButton* m_awardLab = nullptr;
    LTPushButton* m_awardSubLab = nullptr;
};
