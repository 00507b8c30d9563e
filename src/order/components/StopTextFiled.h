#pragma once
#include "order/components/StopFieldRow.h"

#include <QPointer>

#include <functional>

class LTPushButton;
class WQSlider;

// One stop row of the stop editors: a title, a text field with an arrow at its right end, and a
// slider that the arrow drops under the row (in the row's parent, so it may cover the next row).
// The row neither converts nor checks the text; its host does and says so through setIsError.
class StopTextFiled final : public StopFieldRow {
    Q_OBJECT
public:
    explicit StopTextFiled(const QRectF& frame, QWidget* parent = nullptr);

    bool showSlider() const { return m_showSlider; }
    void setShowSlider(bool show);
    bool canShowSlider = true;

    // Kept for the hosts, as are the step and the range; the row itself never reads them.
    int minSetPoint = 0;

    std::function<void(WQTextField* txf, double value)> sliderAction;
    std::function<void(long long tag, bool shown)> arrowBtnAction;

    LTPushButton* arrowBtn = nullptr;
    // Made on first use, in the row's parent.
    WQSlider* slider();
    bool hasSlider() const { return m_slider != nullptr; }
    // The host's range and value; neither reaches sliderAction, which only a user's move calls.
    void setSliderRange(int min, int max);
    void setSliderValue(int value);

    void hideSlider();
    void arrowAction();
    void sliderValueChange();
    void newbieConfig();
    void changeThemeColor() override;

protected:
    void layoutRow() override;
    void enableChanged(bool enable) override;
    QColor enabledTitleColor() const override;
    QColor fieldColor() const override;

private:
    void layoutTxf();
    void configArrowImg();

    bool m_showSlider = false;
    bool m_newbie = false;
    QPointer<WQSlider> m_slider;
};
