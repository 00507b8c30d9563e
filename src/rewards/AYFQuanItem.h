#pragma once
#include "ui/LTSubBase.h"

#include <memory>

class AYFinishMO;
class LTPushButton;
class WQImageView;
class WQLabel;

// One reward tile of the questionnaire's reward window: the amount line over a short note, orange
// for an amount reward and blue for a product reward.
class AYFQuanItem final : public LTSubBase {
    Q_OBJECT
public:
    explicit AYFQuanItem(const QRectF& frame, QWidget* parent = nullptr);

    void bindMO(const std::shared_ptr<AYFinishMO>& mo);
    const std::shared_ptr<AYFinishMO>& mo() const { return m_mo; }
    // The amount as written before the caption: "+$5.01" or "$5.00".
    const QString& amountText() const { return m_amountText; }

    LTPushButton* titLab() const { return m_titLab; }
    WQLabel* subLab() const { return m_subLab; }

private:
    double m_labx = 20, m_labw = 0;
    std::shared_ptr<AYFinishMO> m_mo;
    QString m_amountText;
    WQImageView* m_bgIV = nullptr;
    LTPushButton* m_titLab = nullptr;
    WQLabel* m_subLab = nullptr;
};
