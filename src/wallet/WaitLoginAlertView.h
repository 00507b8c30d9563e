#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTBaseView.h"

#include <QVariantMap>

class LTPushButton;

// The after-login notice of pending cash: once per user id it tells how much is waiting and offers
// to open the pending-cash tab. It covers the main window's content, so clicks go nowhere else.
class WaitLoginAlertView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WaitLoginAlertView(QWidget* container);

    static constexpr double kPanelW = 300, kPanelH = 255;

    static QString flagKey();
    // Not yet shown to the logged-in user on this machine.
    static bool canShow();
    // Shows a notice over the main window's content (else over the fallback view) and marks it shown.
    static WaitLoginAlertView* showWithMo(const QVariantMap& data, QWidget* fallback);
    // The notice shown now, if any.
    static WaitLoginAlertView* current();

    void showWithMo(const QVariantMap& data);
    void lookAction();
    void laterAction();

    QVariantMap data;
    QWidget* contentView = nullptr;
    LTPushButton* lookBtn = nullptr;
    LTPushButton* closeBtn = nullptr;
    LTAttributedString message;
    QRectF msgRect;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void configView();
    void layoutPanel();
    void dismiss();
    double m_panelH = kPanelH;
};
