#pragma once
#include "ui/LTBaseView.h"

#include <QVariantMap>

#include <functional>

class LTBaseIV;
class LTPushButton;
class WQLabel;

// The floating panel with the server's answer to a redeem code: the credited amount on a voucher
// card when it was redeemed, the server's explanation when not; its button hands the success flag
// and the server's link to the callback.
class ExchangeCreditTipView final : public LTBaseView {
    Q_OBJECT
public:
    explicit ExchangeCreditTipView(const QRectF& frame, QWidget* parent = nullptr);

    // A reply counts as redeemed only with a whole-number "status" of 0.
    void setDict(const QVariantMap& dict);
    void setExchangeStateBlock(std::function<void(bool, const QString&)> block) { exchangeStateBlock = std::move(block); }
    void showView(bool show);
    void sureAction();
    void shutAction();
    void changeThemeColor() override;

    // "+$" and the amount ("-" when empty), then the credit word.
    static QString amountLine(const QString& amount, qint64 creditType);

    QVariantMap dict;
    qint64 status = -1;
    bool exchangeSuccess = false;
    QString btnUrl;
    QString iconName;
    std::function<void(bool, const QString&)> exchangeStateBlock;

    QWidget* box = nullptr;
    QWidget* barView = nullptr;
    WQLabel* topLab = nullptr;
    LTPushButton* shutBtn = nullptr;
    QWidget* cv = nullptr;
    LTBaseIV* iconIV = nullptr;
    WQLabel* titLab = nullptr;
    WQLabel* subLab = nullptr;
    QWidget* hLine = nullptr;
    QWidget* quanView = nullptr;
    WQLabel* amountLab = nullptr;
    WQLabel* descLab = nullptr;
    LTPushButton* btn = nullptr;

private:
    void track(int kind) const;
    void configViewFrame();
};
