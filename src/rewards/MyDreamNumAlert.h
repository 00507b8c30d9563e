#pragma once
#include "ui/BaseWindow.h"

#include <QStringList>

#include <functional>

class LTBaseScView;
class LTPushButton;
class LTSubBase;
class WQLabel;

// All ticket numbers of a dream-number result in a scrolling grid of three columns under a heading
// with their count. One at a time.
class MyDreamNumAlert final : public BaseWindow {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit MyDreamNumAlert(const QRectF& contentRect);

    static MyDreamNumAlert* getTipWindow();
    static MyDreamNumAlert* showWindow(const QStringList& nos, Callback shutBlock);
    static MyDreamNumAlert* showWindow(const QStringList& nos) { return showWindow(nos, {}); }
    static void shutWindow();

    QStringList nos;
    Callback shutBlock;
    double vw = 502, vh = 351, cvx = 38, cvw = 426;

    void configMO();
    void configNos();
    void configText();
    void closeAction() override;
    void showAction() override;
    void hideAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;

    WQLabel* titLab = nullptr;
    LTBaseScView* scView = nullptr;
    LTSubBase* docView = nullptr;
    // The number button of index i (tag 666 + i), or null.
    LTPushButton* numberButton(int i) const;
};
