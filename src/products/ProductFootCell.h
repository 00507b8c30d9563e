#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>

class QPushButton;

// The last row of the favourites: one outlined button that switches the panel to all products.
class ProductFootCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit ProductFootCell(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kCellH = 90;

    QString text;
    std::function<void()> selOtherBlock;
    QPushButton* btn = nullptr;

    void setText(const QString& title);
    void setSelOtherBlock(std::function<void()> block) { selOtherBlock = std::move(block); }

protected:
    void resizeEvent(QResizeEvent* event) override;
};
