#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTBaseView.h"

class LTPushButton;

// The deposit hint of the account panel: a small bubble with the amount and bonus of the current
// gift offer for a later deposit. Closed, it stays away for the rest of the day (per user and
// offer type 2 or 3).
class RechargeMaskView final : public LTBaseView {
    Q_OBJECT
public:
    explicit RechargeMaskView(const QRectF& frame, QWidget* parent = nullptr);

    QString amount = QStringLiteral("$0.00");
    QString credit = QStringLiteral("$0.00");
    LTAttributedString message;
    LTPushButton* closeBtn = nullptr;

    void showMaskWithAmount(const QString& amountText, const QString& creditText, const QString& currency);
    void shut();
    bool hasShowMask() const;
    static QString maskKey();

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configMessage();
};
