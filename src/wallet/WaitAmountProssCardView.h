#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTBaseView.h"

#include <memory>

class LTPushButton;
class WaitAmountMoreMO;

// One trading goal of the pending cash as a card: title, goal sentence, progress bar, progress text
// with the goal amount and, when asked for, the next step with a trade button. Painted from the
// texts and frames that bindMo lays out; its height is final after bindMo.
class WaitAmountProssCardView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WaitAmountProssCardView(const QRectF& frame, QWidget* parent = nullptr);

    std::shared_ptr<WaitAmountMoreMO> mo;
    bool needTrade = false;
    void setNeedTrade(bool need) { needTrade = need; }
    void bindMo(const std::shared_ptr<WaitAmountMoreMO>& goal);
    void tradeAction();

    // What bindMo laid out, in card coordinates.
    QString title;
    QString sentence;
    QRectF trackRect;
    double fillWidth = 0;
    QString amountText;
    QRectF amountRect;
    LTAttributedString prossText;
    QRectF prossRect;
    QRectF tradeRect;
    bool tradeShown = false;
    LTAttributedString promptText;
    LTAttributedString releaseText;
    // The next-step lines' width and each line's height: a line too long for the width wraps, in the
    // same size, and the trade area grows with it.
    double lineRoom = 0;
    double promptH = 0;
    double releaseH = 0;
    LTPushButton* tradeBtn = nullptr;

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reloadTradeView();
};
