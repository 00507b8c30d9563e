#pragma once
#include "ui/BaseWindow.h"

#include <QVariantMap>

class LTBaseView;
class LTPushButton;
class WQImageView;
class WQLabel;

// What a loss compensation granted: a voucher credit with a button to a voucher-paid order, a
// cash-back statement with a button to the deposit tab, or only a message. One window per grant.
class CloseLossWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit CloseLossWindow(const QRectF& contentRect);

    QVariantMap compensationModel;
    qint64 type = 0;

    void setCompensationModel(const QVariantMap& model);
    void configView();
    void sureBtnAction();
    void showAction() override;
    void hideAction() override;
    void changeLanguage() override { configView(); }

    WQLabel* titleLab() const { return m_titleLab; }
    WQLabel* msgLab() const { return m_msgLab; }
    WQLabel* tipLab() const { return m_tipLab; }
    LTBaseView* quanView() const { return m_quanView; }
    WQLabel* creditLab() const { return m_creditLab; }
    WQLabel* creditTipLab() const { return m_creditTipLab; }
    LTBaseView* detailView() const { return m_detailView; }
    WQLabel* tipLabAt(int row) const { return m_tips[row]; }
    WQLabel* amountLabAt(int row) const { return m_amounts[row]; }
    LTPushButton* sureBtn() const { return m_sureBtn; }

private:
    void createView();

    WQLabel* m_titleLab = nullptr;
    WQLabel* m_msgLab = nullptr;
    WQLabel* m_tipLab = nullptr;
    LTBaseView* m_quanView = nullptr;
    WQImageView* m_quanBG = nullptr;
    WQLabel* m_creditLab = nullptr;
    WQLabel* m_creditTipLab = nullptr;
    LTBaseView* m_detailView = nullptr;
    WQLabel* m_tips[3] = {};
    WQLabel* m_amounts[3] = {};
    LTPushButton* m_sureBtn = nullptr;
};
