#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>
#include <limits>

class LTPushButton;
class WQLabel;
class WQSlider;
class WQTextField;

// One stop row of the stop editors: a title, a text field with an arrow at its right end, and a
// slider that the arrow drops under the row (in the row's parent, so it may cover the next row).
// The row neither converts nor checks the text; its host does and says so through setIsError.
class StopTextFiled final : public LTBaseView {
    Q_OBJECT
public:
    explicit StopTextFiled(const QRectF& frame, QWidget* parent = nullptr);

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
    bool showSlider() const { return m_showSlider; }
    void setShowSlider(bool show);
    bool canShowSlider = true;

    // Kept for the hosts; the row itself never reads them.
    double step = 0;
    double minValue = 0;
    double maxValue = std::numeric_limits<float>::max();
    QString prexString;
    int minSetPoint = 0;

    std::function<void(WQTextField* txf, double value)> sliderAction;
    std::function<void(long long tag, bool shown)> arrowBtnAction;

    WQLabel* titleLab = nullptr;
    WQTextField* txf = nullptr;
    QWidget* rightView = nullptr;
    LTPushButton* arrowBtn = nullptr;
    // Made on first use, in the row's parent.
    WQSlider* slider();
    bool hasSlider() const { return m_slider != nullptr; }

    void reloadTxfView();
    void hideSlider();
    void arrowAction();
    void sliderValueChange();
    void newbieConfig();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void layoutTxf();
    void configArrowImg();

    QString m_title;
    double m_titleW = 33;
    bool m_isEnable = false;
    bool m_isError = false;
    bool m_isOnlyNum = false;
    bool m_showSlider = false;
    bool m_newbie = false;
    QPointer<WQSlider> m_slider;
};
