#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class HoldHisMO;
class LTBaseView;
class LTPushButton;
class QLabel;

// The window that tells the user a closed quick order was compensated: the product and the
// compensation on a badge, then the order's stake, result, close price and fee. One window per
// order; closing it reports the notice seen, so it is not shown again.
class QuickWalletWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit QuickWalletWindow(const QRectF& contentRect);

    static constexpr double kSide = 360;
    // The tag of the window of an order.
    static QString tagFor(const QString& orderId);

    void setData(const std::shared_ptr<HoldHisMO>& data) { m_data = data; }
    const std::shared_ptr<HoldHisMO>& data() const { return m_data; }

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;
    void configData();

    // The texts as shown, for tests.
    QString titleText() const;
    QString creditText() const;
    QString valueText(int row) const;

private:
    void createView();

    std::shared_ptr<HoldHisMO> m_data;
    bool m_reported = false;
    QLabel* m_titleLab = nullptr;
    QLabel* m_msgLab = nullptr;
    LTBaseView* m_creditBG = nullptr;
    LTPushButton* m_creditLab = nullptr;
    LTBaseView* m_orderView = nullptr;
    LTPushButton* m_tips[4] = {};
    LTPushButton* m_values[4] = {};
};
