#pragma once
#include <QWidget>

// The price label on the price axis that follows the crosshair's height: a 45 x 13 bordered tag
// kept 1 point from the axis's left edge.
class MoveLable final : public QWidget {
    Q_OBJECT
public:
    explicit MoveLable(uint type = 1, bool isLeft = true, QWidget* parent = nullptr);
    static MoveLable* initGrayLeft(QWidget* parent = nullptr) { return new MoveLable(1, true, parent); }

    void configIsLeft(bool left);
    void setTyp(uint type);
    // Centres the label on height y; its left edge stays 1 point inside the axis whatever x is.
    void changeX(double x, double centerY);
    void changeText(const QString& text);
    void changeThemeColor() { update(); }

    uint typ = 1;
    bool isLeft = true;
    double lm = 1, rm = 1;
    QString tit;

protected:
    void paintEvent(QPaintEvent* event) override;
};
