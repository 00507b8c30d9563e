#pragma once
#include "ui/BaseWindow.h"

class GDHisView;
class GuadanView;
class HoldHisView;
class HoldView;
class QWidget;

// An enlarged records window holding one record view of the kind chosen at creation (0 positions,
// 1 pending orders, 2 closed positions, 3 pending-order history, 4 price alerts), marked as living
// in a window; any other kind leaves it empty with the default title.
class DealBigWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit DealBigWindow(const QRectF& contentRect, uint typ = 0);

    uint typ() const { return m_typ; }
    HoldView* holdView() const { return m_holdView; }
    GuadanView* guadanView() const { return m_guadanView; }
    HoldHisView* holdHisView() const { return m_holdHisView; }
    GDHisView* gdHisView() const { return m_gdHisView; }
    QWidget* remindView() const { return m_remindView; }
    // The record view the window holds, null for an empty window.
    QWidget* recordView() const;

    void changeLanguage() override {}

private:
    void createView_sub();
    template <class View> View* configUI(const char* titleKey);

    uint m_typ = 0;
    HoldView* m_holdView = nullptr;
    GuadanView* m_guadanView = nullptr;
    HoldHisView* m_holdHisView = nullptr;
    GDHisView* m_gdHisView = nullptr;
    QWidget* m_remindView = nullptr;
};
