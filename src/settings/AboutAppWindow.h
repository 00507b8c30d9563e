#pragma once
#include "ui/BaseWindow.h"

class LTBaseIV;
class QLabel;
class WQLabel;

// The about window: logo, application name, version and the company that serves the user, which
// follows every region answer (NFCK_reloadCompany). Each opening makes a new window.
class AboutAppWindow final : public BaseWindow {
    Q_OBJECT
public:
    static AboutAppWindow* showView();

    explicit AboutAppWindow(const QRectF& contentRect);

    LTBaseIV* icon = nullptr;
    WQLabel* titleLab = nullptr;
    WQLabel* verLab = nullptr;
    QLabel* companyLab = nullptr;

    void showAction() override;
    void reloadCompany();
    // The company line for the region answer held now.
    static QString companyText();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void layoutParts();
};
