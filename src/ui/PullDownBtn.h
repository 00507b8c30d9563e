#pragma once
#include "ui/LTBaseView.h"

#include <QVariantMap>
#include <functional>

class LTBaseIV;
class LTPushButton;

// A rounded 24-point value bar of the order forms: a value on the left, an optional second value on
// the right, a pull-down arrow and optional steppers. A click hands the owner the anchor of its menu:
// "kShowPopX" (the click's x in the window), "kShowPopY" (the bar's top edge in the window, measured
// from the window's bottom) and "kShowPopW" (the bar's width).
class PullDownBtn final : public LTBaseView {
    Q_OBJECT
public:
    explicit PullDownBtn(const QRectF& frame, QWidget* parent = nullptr);
    static PullDownBtn* init_R();
    static PullDownBtn* init_LR();

    double vw = 216;
    double vh = 24;
    quint64 typ = 0;
    QString leftText;
    QString rightText;
    bool canNotDeal = false;
    bool showAddSub = false;
    bool addDisable = false;
    bool subDisable = false;
    std::function<void(bool)> addSubBlock;
    std::function<void(const QVariantMap&)> menuBlock;
    LTPushButton* addBtn = nullptr;
    LTPushButton* subBtn = nullptr;
    LTPushButton* leftLab = nullptr;
    LTPushButton* rightLab = nullptr;
    LTBaseIV* menuIV = nullptr;

    void setTyp(quint64 type);
    // A null text is ignored.
    void setLeftText(const QString& text);
    void setRightText(const QString& text);
    void setShowAddSub(bool show);
    void setAddDisable(bool disable);
    void setSubDisable(bool disable);
    void setCanNotDeal(bool value);
    void addAction();
    void subAction();
    void changeThemeColor() override;
    // The anchor for a press at the point in the bar's own coordinates.
    QVariantMap anchorFor(const QPointF& local) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createView();
    QString m_arrowImage;
};
