#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>

class LTBaseIV;
class LTBaseView;
class LTPushButton;
class LTTrackingArea;
class WQLabel;

// A row with an icon and a title (the drawing-tool chooser); icons of rising and falling marks
// are tinted in the rise and fall colours.
class IconTitleCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit IconTitleCell(const QRectF& frame, QWidget* parent = nullptr);

    bool isSelect = false;
    std::function<void(qint64)> tapCellAction;
    LTBaseView* bgView = nullptr;
    LTBaseIV* iconImv = nullptr;
    WQLabel* titleLab = nullptr;
    LTPushButton* tapBtn = nullptr;

    using LTBaseTableRow::bindData;  // the base row's overload stays visible
    void bindData(const QString& iconName, const QString& title);
    void setIsSelect(bool select);
    void configBG();
    void tapCell();
    void mouseEntered();
    void mouseExited();
    static double cellH() { return 36; }
    QColor plateColour() const { return m_plate; }
    // The tint applied to the icon last bound; invalid when none.
    QColor iconTint() const { return m_tint; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPlate(const QColor& c);
    QColor m_plate;
    QColor m_tint;
    LTTrackingArea* m_area = nullptr;
};
