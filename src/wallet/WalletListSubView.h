#pragma once
#include "ui/LTBaseView.h"

#include <memory>

class LTBaseIV;
class LTBaseMO;
class TolTipButton;
class WQLabel;

// One card of the wallet list: a limited (1), normal (2), deposit (3) or campaign (4) credit, with
// its amount or name, its description, its end and one button.
class WalletListSubView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WalletListSubView(const QRectF& frame, QWidget* parent = nullptr);

    void bindData(const std::shared_ptr<LTBaseMO>& mo, qint64 type);
    void rightAction();
    void changeThemeColor() override;

    // Where a deposit credit's button leads: an in-app link, the questionnaire, or the payment window.
    static void depositAction(const QString& link, const QString& amount);
    // A server link of a card: in-app links to the link handler, web pages to a web window.
    static void openServerLink(const QString& link);

    qint64 type = 0;
    std::shared_ptr<LTBaseMO> mo;
    LTBaseIV* bgImg = nullptr;
    WQLabel* titleLab = nullptr;
    TolTipButton* desLab = nullptr;
    WQLabel* expireLab = nullptr;
    TolTipButton* rightBtn = nullptr;
};
