#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class LTBaseIV;
class LTPushButton;
class OrderSuccessMO;
class WQLabel;

// The window after a copy order was placed: the confirmation, an explanation, and what the create
// reply granted: a voucher box whose button follows the reward's in-app link and a credit box.
// Without a voucher a button leads to the positions list of the trade view.
class OrderCopySuccessWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit OrderCopySuccessWindow(const QRectF& contentRect);

    // The shown window, else a new 330 x 300 one; takes the record and shows.
    static OrderCopySuccessWindow* showWindow(const std::shared_ptr<OrderSuccessMO>& mo);
    static OrderCopySuccessWindow* getTipWindow();
    static void shutWindow();

    void setMo(const std::shared_ptr<OrderSuccessMO>& mo);
    const std::shared_ptr<OrderSuccessMO>& mo() const { return m_mo; }
    bool hasTresure() const { return m_hasTresure; }
    bool hasCredit() const { return m_hasCredit; }

    // The voucher button: follows the reward link (it only opens what it names), then closes.
    void changeActon();
    // The positions button: the trade view with its positions tab, then closes.
    void pushHold();

    QWidget* lineView() const { return m_lineView; }
    LTBaseIV* quanBg() const { return m_quanBg; }
    LTBaseIV* awardBg() const { return m_awardBg; }
    LTPushButton* holdBtn() const { return m_holdBtn; }
    LTPushButton* quanLab() const { return m_quanLab; }
    LTPushButton* awardLab() const { return m_awardLab; }
    WQLabel* quanSubLab() const { return m_quanSubLab; }

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createTopView();
    void createQuanView();
    void configMO();
    void configText();

    std::shared_ptr<OrderSuccessMO> m_mo;
    double m_vw = 0, m_cvx = 30, m_cvw = 0, m_subx = 30, m_subw = 0;
    bool m_hasTresure = false;
    bool m_hasCredit = false;
    LTPushButton* m_successIV = nullptr;
    LTPushButton* m_titLab = nullptr;
    WQLabel* m_jlLab = nullptr;
    QWidget* m_lineView = nullptr;
    LTBaseIV* m_quanBg = nullptr;
    LTPushButton* m_quanLab = nullptr;
    LTPushButton* m_changeBtn = nullptr;
    WQLabel* m_quanSubLab = nullptr;
    LTBaseIV* m_awardBg = nullptr;
    LTPushButton* m_awardLab = nullptr;
    LTPushButton* m_awardSubLab = nullptr;
    LTPushButton* m_holdBtn = nullptr;
};
