#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class TolTipButton;

// The small menu beside an interval selection: zoom the chart to the selected bars (index 0) or
// open their statistics (index 1). A chart that offers only zooming shows the first item alone.
class IntervalMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit IntervalMenu(QWidget* parent = nullptr);

    double viewH(int n) const { return (btnh + mar) * n + mar; }
    void setOnlyZoom(bool only);
    bool onlyZoom() const { return m_onlyZoom; }
    void configTitleCount();
    void configVW(const QString& title);
    void btnAction(QWidget* sender);
    void changeLanguage() override { configText(); }
    void changeThemeColor() override { configColor(); }

    double mar = 6, btnh = 30, btnw = 101;
    TolTipButton* zoomBtn = nullptr;
    TolTipButton* tjBtn = nullptr;
    std::function<void(int)> itemClickBlock;

private:
    void createView();
    TolTipButton* btn(int i);
    void configColor();
    void configText();

    bool m_onlyZoom = false;
};
