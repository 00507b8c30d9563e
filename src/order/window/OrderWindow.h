#pragma once
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QPointer>

#include <memory>

class CopyOrderPanel;
class CreditMo;
class LTChartView;
class MarketConfirmView;
class ProductInfoMO;
class QScrollArea;
class TaskMaskView;
class WQImageView;
class WQLabel;

// The pop-up order window: a market and a pending-order tab over the panels of the trade mode
// current when it was built, the confirm bar of the current tab under them and a compact chart of
// the product at the right. The window centre opens it and sets what its opener gives.
class OrderWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit OrderWindow(const QRectF& contentRect);
    ~OrderWindow() override;

    // ---- what the opener sets
    void setCode(const QString& code);
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    void setIsSell(bool isSell);
    void setIsGD(bool isGD);
    void setGdPrice(const QString& price);
    void setIsQuan(bool isQuan);
    void setCreditMo(const std::shared_ptr<CreditMo>& creditMo);
    void setLimit_contracts(const QString& codes);
    void setType(const QString& type);

    void showAction() override;
    void reloadWindowView() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    void marketAction();
    void limitAction();
    void showTaskMask(const QVariantMap& info);
    LTChartView* stockView();
    // A bare record of the listed product (code, sell and buy) applied as the product.
    void noDealConfig();

    bool selLimit() const { return m_selLimit; }
    bool isSell() const { return m_isSell; }
    bool isGD() const { return m_isGD; }
    bool isQuan() const { return m_isQuan; }
    const QString& code() const { return m_code; }
    const QString& type() const { return m_type; }
    const QString& gdPrice() const { return m_gdPrice; }
    const QString& limit_contracts() const { return m_limitContracts; }
    const std::shared_ptr<ProductInfoMO>& pmo() const { return m_pmo; }
    bool builtNewMode() const { return m_newMode; }
    // The panels of the trade mode the window was built in.
    CopyOrderPanel* marketPanel() const { return m_market; }
    CopyOrderPanel* limitPanel() const { return m_limit; }
    MarketConfirmView* confirmView() const { return m_confirmView; }
    MarketConfirmView* gdconfirmView() const { return m_gdconfirmView; }
    QScrollArea* scrollView() const { return m_scrollView; }
    QWidget* orderView() const { return m_orderView; }
    WQLabel* marketBtn() const { return m_marketBtn; }
    WQLabel* limitBtn() const { return m_limitBtn; }
    QString tabImageName() const;
    // The coach mark last shown: its type (0 none) and text.
    int maskType() const { return m_maskType; }
    const QString& maskText() const { return m_maskText; }
    TaskMaskView* maskView() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void reloadTradeView();
    void selectTab(bool limit);
    void configTabs();
    void configOrderViewConstraints();
    void reqProductInfoMO();
    void clearSelfSubDatas();
    // A hidden window goes once its panels' order chains have ended, so their overlays, reloads
    // and success displays still come.
    void releaseWhenIdle();

    bool m_selLimit = false;
    bool m_isSell = true;
    bool m_isGD = false;
    bool m_isQuan = false;
    QString m_code;
    QString m_limitContracts;
    std::shared_ptr<CreditMo> m_creditMo;
    QString m_type;
    QString m_gdPrice;
    std::shared_ptr<ProductInfoMO> m_pmo;
    bool m_newMode = false;
    bool m_releasing = false;

    QScrollArea* m_scrollView = nullptr;
    QWidget* m_orderView = nullptr;
    QWidget* m_topView = nullptr;
    WQImageView* m_tabBg = nullptr;
    WQLabel* m_marketBtn = nullptr;
    WQLabel* m_limitBtn = nullptr;
    CopyOrderPanel* m_market = nullptr;
    CopyOrderPanel* m_limit = nullptr;
    MarketConfirmView* m_confirmView = nullptr;
    MarketConfirmView* m_gdconfirmView = nullptr;
    QPointer<LTChartView> m_stockView;
    int m_maskType = 0;
    QString m_maskText;
    QPointer<TaskMaskView> m_maskView;
    ReplyGuard m_productGuard;
};
