#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>

class LTBaseView;
class LTPushButton;
class LTTrackingArea;
class WQLabel;

// A row of the string chooser: the text over a highlight that shows for the current and the hovered row.
class StringCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit StringCell(const QRectF& frame, QWidget* parent = nullptr);

    LTBaseView* bgView = nullptr;
    WQLabel* codeLab = nullptr;
    LTPushButton* tapBtn = nullptr;
    std::function<void(qint64)> tapCellAction;
    bool isSelect = false;
    bool isSmall = false;

    void setIsSelect(bool select);
    void configBG();
    void setIsSmall(bool small);
    void tapCell();
    void bindData(const std::any& data) override;
    static double cellH() { return 27; }
    void mouseEntered();
    void mouseExited();
    // The highlight's colour as last set.
    QColor highlightColour() const { return m_highlight; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHighlight(const QColor& colour);
    QColor m_highlight;
    LTTrackingArea* m_area = nullptr;
};
