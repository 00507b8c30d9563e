/*
 * Declares the award pop-up, which callers drive through static functions instead of holding a
 * pointer. The two named wrappers fix typ to 0 or 1 and hand over to showWindow, which fills the
 * public fields and shows the window.
 */
#pragma once
#include "ui/BaseWindow.h"

#include <functional>

class LTBaseIV;
class LTPushButton;
class LTSubBase;
class WQLabel;

// A granted award: success icon, heading, a message line (a link in the sign-in variant), a caption
// and a yellow voucher card with the amount in dollars. At most one is open.
class DNAYAlert final : public BaseWindow {
    Q_OBJECT
public:
    explicit DNAYAlert(const QRectF& contentRect);

    static void showWindow(quint64 type, const QString& amount, std::function<void()> btnBlock);
    static void showWindowSignIn(const QString& amount, std::function<void()> btnBlock) { showWindow(0, amount, std::move(btnBlock)); }
    // Passes no callback, since the message is not clickable when typ is 1.
    static void showWindowTask(const QString& amount) { showWindow(1, amount, nullptr); }
    static DNAYAlert* getTipWindow();
    static void shutWindow();

    // These three fields are the input of configMO and btnClick; after changing typ or amount
    // directly, call configMO to bring the window up to date.
    QString amount;
    quint64 typ = 0;
    std::function<void()> btnBlock;

    void showAction() override;
    void hideAction() override;
    void btnClick();
    void configText();
    void configMO();
    void changeLanguage() override;
    void changeThemeColor() override;

    LTPushButton* titLab() const { return m_titLab; }
    LTPushButton* msgLab() const { return m_msgLab; }
    WQLabel* jlLab() const { return m_jlLab; }
    LTBaseIV* awardBg() const { return m_awardBg; }
    LTPushButton* awardLab() const { return m_awardLab; }
    LTPushButton* awardSubLab() const { return m_awardSubLab; }

private:
    void createTopView();
    void createQuanView();

    // m_cvx is the side margin and m_cvw the width between both margins. The constructor subtracts
    // a fixed 60, twice m_cvx, so the two must change together.
    double m_vw = 0, m_cvx = 30, m_cvw = 0;
    LTPushButton* m_successIV = nullptr;
    LTPushButton* m_titLab = nullptr;
    LTPushButton* m_msgLab = nullptr;
    LTSubBase* m_lineView = nullptr;
    WQLabel* m_jlLab = nullptr;
    LTBaseIV* m_awardBg = nullptr;
    LTPushButton* m_awardLab = nullptr;
    LTPushButton* m_awardSubLab = nullptr;
};
