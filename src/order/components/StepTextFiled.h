#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <limits>

class UpDownView;
class WQLabel;
class WQTextField;

// A numeric row with a stepper: a click adds or subtracts the step from the number shown, clamps it
// to the range and writes it back. Typed text is not checked here; the host marks errors.
class StepTextFiled final : public LTBaseView {
    Q_OBJECT
public:
    explicit StepTextFiled(const QRectF& frame, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    double titleW() const { return m_titleW; }
    void setTitleW(double w);
    bool isEnable() const { return m_isEnable; }
    void setIsEnable(bool enable);
    bool isError() const { return m_isError; }
    void setIsError(bool error);
    bool isOnlyNum() const { return m_isOnlyNum; }
    void setIsOnlyNum(bool onlyNum);

    double minValue = 0;
    double maxValue = std::numeric_limits<float>::max();
    double step = 0;
    QString prexString;
    std::function<void(WQTextField*)> updownAction;

    WQLabel* titleLab = nullptr;
    WQTextField* txf = nullptr;
    QWidget* rightView = nullptr;
    UpDownView* updownView = nullptr;

    void reloadTxfView();
    void upDownValue(bool up);
    void newbieConfig();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSubs();

    QString m_title;
    double m_titleW = 33;
    bool m_isEnable = false;
    bool m_isError = false;
    bool m_isOnlyNum = false;
};
