#pragma once
#include "ui/LTPushButton.h"

#include <QColor>

class QMouseEvent;

// A menu-row button: highlighted while hovered, its title font shrunk until the title fits.
class MenuCellBtn : public LTPushButton {
    Q_OBJECT
public:
    explicit MenuCellBtn(QWidget* parent = nullptr);

    QColor cor;       // shown when not hovered; invalid means transparent
    double maxFS = 0; // largest title size, set before fitting
    double curFS = 0; // size last chosen by fitting

    // Adds one more tracking area over the current bounds; owners call it once after the frame.
    void addTrackingArea();
    void adjustFont();

    void mouseEntered(const QMouseEvent& event);
    void mouseExited(const QMouseEvent& event);
};
