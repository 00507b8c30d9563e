#pragma once
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTBaseIV;
class LTPushButton;
class NCGiftMO;
class QLabel;

// One gift tile of the newcomer grid: icon, amount and title, remark, action button, description
// lines and, for a time-limited gift, a countdown band over the icon.
class NCGiftItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit NCGiftItem(const QRectF& frame, QWidget* parent = nullptr);

    void bindMO(const std::shared_ptr<NCGiftMO>& gift);
    const std::shared_ptr<NCGiftMO>& gmo() const { return m_gmo; }
    std::function<void(const std::shared_ptr<NCGiftMO>&)> clickBlock;
    void btnAction();

    // The seconds left until `end` (epoch ms), never below 0.
    static qint64 remainingSeconds(const QString& end);
    QLabel* timeLab() const { return m_timeLab; }
    bool timerRunning() const { return m_timer.isActive(); }
    LTPushButton* btn() const { return m_btn; }
    void cutdown();

private:
    void createView();
    void createTimeLab();
    void configColor();
    void configItems();

    std::shared_ptr<NCGiftMO> m_gmo;
    LTBaseIV* m_iv = nullptr;
    QWidget* m_timeBg = nullptr;
    QLabel* m_timeLab = nullptr;
    RepeatingTimer m_timer;
    QLabel* m_titLab = nullptr;
    QLabel* m_subLab = nullptr;
    LTPushButton* m_btn = nullptr;
    QWidget* m_bgView = nullptr;
};
