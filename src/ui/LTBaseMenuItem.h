#pragma once
#include "ui/LTBaseView.h"

#include "foundation/LTAttributedString.h"

#include <functional>

class LTPushButton;
class LTSubBase;
class LTTrackingArea;

// A row of the pop-up menu: a title button over a rounded plate that shows the selected and the
// hovered colours.
class LTBaseMenuItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTBaseMenuItem(const QRectF& frame, QWidget* parent = nullptr);

    // The button's tag carries the row index plus this base.
    static constexpr long long kTagBase = 369168;

    QColor bgColor;
    QColor selColor;
    QColor mouseColor;
    QColor titColor;
    bool isSelected = false;
    qint64 tagIdx = 0;
    LTPushButton* btn = nullptr;
    QString text;
    LTAttributedString abs;
    std::function<void(qint64)> menuItemBlock;
    LTSubBase* bg = nullptr;

    void setTagIdx(qint64 idx);
    void setText(const QString& title);
    void setAbs(const LTAttributedString& title);
    void configText(const QString& title, const QString& imgName);
    void setIsSelected(bool selected);
    void mouseEntered();
    void mouseExited();
    void changeThemeColor() override;
    // The plate's current colour.
    QColor plateColor() const { return m_plate; }

private:
    void createView();
    void addTrackingArea();
    void paintPlate(const QColor& color);
    double m_w = 0, m_h = 0;
    QColor m_plate;
    LTTrackingArea* m_area = nullptr;
};
