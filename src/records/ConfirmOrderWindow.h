#pragma once
#include "ui/BaseWindow.h"

#include <memory>

class GuadanMO;
class HoldMO;
class RemindMO;
class ConfirmContent;

// The small confirmation window of the trading records: closing one or all positions (kinds 1, 2),
// cancelling one or all pending orders (3, 4), deleting all drawings of the chart (14) and one or all
// price alerts (15, 16). It shows what is to be done and runs the owner's callback; the owner does the
// work and hides the window when its request is answered. While it confirms a close it keeps the
// closing price live from the quotes. Confirm acts once per showing.
class ConfirmOrderWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit ConfirmOrderWindow(const QRectF& contentRect);
    ~ConfirmOrderWindow() override;

    uint type() const { return m_type; }
    void setType(uint type);
    const std::shared_ptr<HoldMO>& hmo() const { return m_hmo; }
    void setHmo(const std::shared_ptr<HoldMO>& hold);
    const std::shared_ptr<GuadanMO>& gmo() const { return m_gmo; }
    void setGmo(const std::shared_ptr<GuadanMO>& order);
    const std::shared_ptr<RemindMO>& rmo() const { return m_rmo; }
    void setRmo(const std::shared_ptr<RemindMO>& remind) { m_rmo = remind; }
    bool isSell() const { return m_isSell; }
    void setIsSell(bool isSell);
    void config_Hold(const std::shared_ptr<HoldMO>& hold);

    // The three text lines as shown (the first one plain), and the picture's name.
    QString typeCodeText() const { return m_lines[0]; }
    // The first line as drawn (cut with an ellipsis when too wide) and, when cut, its tooltip.
    QString typeCodeShown() const;
    QString typeCodeToolTip() const;
    // Where the lines are drawn in the content, in which font, and the top of the buttons under them.
    QFont linesFont() const;
    QRectF typeCodeRect() const;
    double linesBottom() const;
    double buttonsTop() const;
    QString lotPriceText() const { return m_lines[1]; }
    QString sureText() const { return m_lines[2]; }
    bool sureMovedUp() const { return m_sureUp; }
    QString pictureName() const { return m_picture; }
    QString confirmTitle() const;
    QString cancelTitle() const;

    void confirmAction();
    void cancleBtnAction();
    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    friend class ConfirmContent;
    void reloadView();
    void updateQuotations(const QVariant& quote);

    bool m_isSell = true;
    uint m_type = 0;
    std::shared_ptr<HoldMO> m_hmo;
    std::shared_ptr<GuadanMO> m_gmo;
    std::shared_ptr<RemindMO> m_rmo;
    QString m_lines[3];
    bool m_sureUp = false;
    QString m_picture = QStringLiteral("win_order");
    // Set by the first confirm of a showing; a second press does nothing until shown again.
    bool m_confirmed = false;
    ConfirmContent* m_content = nullptr;
};
