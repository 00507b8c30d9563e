#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class LTBaseIV;
class LTPushButton;
class LTTrackingArea;

// A box showing a colour swatch and a down arrow; a click marks it selected and hands the
// control's integer tag to the owner, which offers the colour choice.
class WQColorView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WQColorView(const QRectF& frame, QWidget* parent = nullptr);

    QColor curCor;
    bool isSelect = false;
    bool enable = true;
    std::function<void(qint64)> tapAction;
    QWidget* corBg = nullptr;
    LTBaseIV* arrowIcon = nullptr;
    LTPushButton* tapBtn = nullptr;
    QColor selBorderCor;
    QColor norBGCor;
    QColor selBGCor;

    // An invalid colour keeps the swatch's fill (curCor becomes invalid all the same).
    void setCurCor(const QColor& color);
    void setEnable(bool on);
    void setIsSelect(bool select);
    void tapView();
    void corBGDrawLineConfig();
    void corBGIntroduceConfig();
    void lt_addTrackingArea();
    void mouseEntered();
    void mouseExited();

    QColor background() const { return m_bg; }
    QColor swatchFill() const { return m_fill; }
    double swatchOpacity() const { return m_opacity; }
    double borderWidth() const { return m_borderW; }
    QColor borderColour() const { return m_borderC; }

private:
    void setBackground(const QColor& c);
    void applyBox();
    void setArrowImage();
    QColor m_bg;
    QColor m_fill;
    double m_opacity = 1.0;
    double m_borderW = 0;
    QColor m_borderC;
};
