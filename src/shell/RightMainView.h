#pragma once
#include "ui/LTBaseView.h"

class AccountView;
class ONumMenu;
class NewbieView3;
class OTypeMenu;
class OrderPNMenu;
class OrderingView;
class QScrollArea;
class WelfareView;

// The right column of the trading view: a vertically scrolling stack of the welfare banner, the
// new-user package, the account summary and the order panel. The arrow keys scroll it by 50 points
// while it took the last click.
class RightMainView final : public LTBaseView {
    Q_OBJECT
public:
    explicit RightMainView(QWidget* parent = nullptr);
    ~RightMainView() override;

    static constexpr double kWidth = 240;

    QScrollArea* rightContentView() const { return m_scroll; }
    QWidget* docView() const { return m_doc; }
    WelfareView* welfareView() const { return m_welfare; }
    NewbieView3* newbieView3() const { return m_newbie; }
    AccountView* accountView() const { return m_account; }
    OrderingView* orderingView() const { return m_ordering; }
    OTypeMenu* oTypeMenu() const { return m_oTypeMenu; }
    ONumMenu* numMenu();
    OrderPNMenu* codeMenu();

    bool needTicketView() const { return m_needTicketView; }
    void setNeedTicketView(bool need);
    // Scrolls by one arrow-key step; nothing at either end.
    void key_up(bool up);
    int scrollTop() const;
    void scrollToEnd();

    void configSubsFrame() override;
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    QScrollArea* m_scroll = nullptr;
    QWidget* m_doc = nullptr;
    WelfareView* m_welfare = nullptr;
    NewbieView3* m_newbie = nullptr;
    AccountView* m_account = nullptr;
    OrderingView* m_ordering = nullptr;
    OTypeMenu* m_oTypeMenu = nullptr;
    ONumMenu* m_numMenu = nullptr;
    OrderPNMenu* m_codeMenu = nullptr;
    bool m_needTicketView = false;
};
