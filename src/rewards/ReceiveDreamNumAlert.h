#pragma once
#include "ui/BaseWindow.h"

#include <QStringList>

#include <functional>
#include <memory>

class DreamPlanMO;
class LTBaseMO;
class LTPushButton;
class LotteryListMO;
class PlanPrizeMO;
class RDNCell;
class RDNCellMO;
class SnatchDreamMo;
class WQLabel;

// The window that tells which dream numbers were just received: the first one or two numbers, an
// optional deposit-limit line, a button to all numbers, and one or two draw-period rows. Takes a
// login prize (variant 0), a task reward (1) or a sign-in or push result (2). One at a time.
class ReceiveDreamNumAlert final : public BaseWindow {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit ReceiveDreamNumAlert(const QRectF& contentRect);

    static ReceiveDreamNumAlert* getTipWindow();
    // Shows the result in the open alert or a new one; a result of another kind shows nothing new.
    static ReceiveDreamNumAlert* showWindow(const std::shared_ptr<LTBaseMO>& result, Callback lookBlock, Callback shutBlock);
    static ReceiveDreamNumAlert* showWindow(const std::shared_ptr<LTBaseMO>& result) { return showWindow(result, {}, {}); }
    static void shutWindow();

    // Setting one result clears the other two, so the window shows what it was given last.
    void setPmo(const std::shared_ptr<PlanPrizeMO>& pmo);
    void setLmo(const std::shared_ptr<LotteryListMO>& lmo);
    void setSmo(const std::shared_ptr<SnatchDreamMo>& smo);

    std::shared_ptr<PlanPrizeMO> pmo;
    std::shared_ptr<LotteryListMO> lmo;
    std::shared_ptr<SnatchDreamMo> smo;
    uint rdnTyp = 0;
    std::shared_ptr<DreamPlanMO> dpMO;
    QStringList nos;
    QString pid;
    Callback lookBlock;
    Callback shutBlock;
    bool showDesc = false, show2Num = false, showMoreBtn = false, show2Cell = false;
    double vw = 330, cvx = 30, cvw = 270;

    void configMO();
    void configText();
    void configWindowH(double y);
    static void configNumBtn(LTPushButton* button, const QString& text, double fontSize);

    void closeAction() override;
    void lookDetailAction();
    void moreAction();
    void rechargeAction();
    void showAction() override;
    void hideAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;

    WQLabel* titLab = nullptr;
    WQLabel* descLab = nullptr;
    LTPushButton* descBtn = nullptr;
    LTPushButton* numBtn = nullptr;
    LTPushButton* numBtn2 = nullptr;
    LTPushButton* moreBtn = nullptr;
    LTPushButton* planLab = nullptr;
    RDNCell* jpView = nullptr;
    RDNCell* jpView2 = nullptr;
    LTPushButton* lookDetailBtn = nullptr;

private:
    void configPMO();
    void configListVariant(const QStringList& numbers, bool limit, const QString& limitLine, const QString& moreCount,
                           const QList<std::shared_ptr<RDNCellMO>>& periods);
    void layoutViews();
};
