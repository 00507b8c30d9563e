/*
 * Declares a captioned pull-down bar whose public fields mirror what was last set. Changes go
 * through the setters, since writing a field alone reaches neither the captions nor the bar.
 */
#pragma once
#include "ui/LTBaseView.h"

#include <QVariantMap>
#include <functional>

class PullDownBtn;
class WQLabel;

// A pull-down value bar under a caption row (a left caption and a right-aligned one); its settings
// pass through to the bar.
class PullDownView final : public LTBaseView {
    Q_OBJECT
public:
    explicit PullDownView(const QRectF& frame, QWidget* parent = nullptr);

    WQLabel* leftLab = nullptr;
    WQLabel* rightLab = nullptr;
    QString leftText;
    QString rightText;
    // The p_ texts belong to the bar; leftText and rightText belong to the caption row above it.
    QString p_leftText;
    QString p_rightText;
    bool canNotDeal = false;
    bool showAddSub = false;
    bool addDisable = false;
    bool subDisable = false;
    // Assigning this field directly doesn't connect the steppers; setAddSubBlock also hands the
    // callback to the bar.
    std::function<void(bool)> addSubBlock;
    std::function<void(const QVariantMap&)> menuBlock;
    // Made in the constructor as a child of this view, which therefore deletes it.
    PullDownBtn* pullDownBtn = nullptr;

    void setLeftText(const QString& text);
    void setRightText(const QString& text);
    void setP_leftText(const QString& text);
    void setP_rightText(const QString& text);
    void setShowAddSub(bool show);
    void setAddDisable(bool disable);
    void setSubDisable(bool disable);
    void setAddSubBlock(std::function<void(bool)> block);
    void setMenuBlock(std::function<void(const QVariantMap&)> block);
    void setCanNotDeal(bool value);

private:
    WQLabel* lab(double x);
    double m_vw = 216;
    double m_labw = 108;
    double m_labh = 24;
};
