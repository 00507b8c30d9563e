#pragma once
#include "ui/BaseWindow.h"

class LTBaseIV;
class LTPushButton;
class WQLabel;

// The demo account's warning: type 0, the balance does not cover the order (add funds); type 1,
// adding funds failed with the server's message (try again). Both lead to the demo top-up window.
// At most one is shown.
class TipWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit TipWindow(const QRectF& contentRect);

    double vw = 330;
    double cvx = 30;
    double cvw = 270;
    double btnMid = 12;
    double btn2w = 129;
    quint64 typ = 0;
    LTBaseIV* iconIv = nullptr;
    WQLabel* titLab = nullptr;
    WQLabel* subLab = nullptr;
    QString msg;

    static TipWindow* getTipWindow();
    static TipWindow* showWindow(quint64 type);
    static TipWindow* showWindow_AddFundFail(const QString& message);
    static void shutWindow();

    LTPushButton* leftBtn();
    LTPushButton* rightBtn();
    bool hasLeftBtn() const { return m_leftBtn != nullptr; }
    void setTyp(quint64 type);
    void setMsg(const QString& text) { msg = text; }
    void leftAction() { hideAction(); }
    void righAction();
    void showAction() override;
    void hideAction() override;
    void changeThemeColor() override;
    void changeLanguage() override { setTyp(typ); }

private:
    static TipWindow* present(TipWindow* window, quint64 type);
    LTPushButton* m_leftBtn = nullptr;
    LTPushButton* m_rightBtn = nullptr;
};
