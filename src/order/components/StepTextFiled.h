#pragma once
#include "order/components/StopFieldRow.h"

#include <functional>

class UpDownView;

// A numeric row with a stepper: a click adds or subtracts the step from the number shown, clamps it
// to the range and writes it back. Typed text is not checked here; the host marks errors.
class StepTextFiled final : public StopFieldRow {
    Q_OBJECT
public:
    explicit StepTextFiled(const QRectF& frame, QWidget* parent = nullptr);

    std::function<void(WQTextField*)> updownAction;

    UpDownView* updownView = nullptr;

    void upDownValue(bool up);
    void newbieConfig();
    void changeThemeColor() override;

protected:
    void layoutRow() override;
    void enableChanged(bool enable) override;
    void errorChanged(bool error) override;
    QColor enabledTitleColor() const override;
    QColor fieldColor() const override;
};
