#pragma once
#include "ui/LTSubBase.h"

#include <memory>

class LTBaseIV;
class LTPushButton;
class RDNCellMO;

// One draw-period row of the dream-number alert: the period's image, its name, its draw time and,
// when asked for, a details button that opens the period's page.
class RDNCell final : public LTSubBase {
    Q_OBJECT
public:
    explicit RDNCell(QWidget* parent = nullptr);

    std::shared_ptr<RDNCellMO> mo;
    bool showDetail = false;  // set before bindData
    double subx = 12, mar = 6;

    void bindData(const std::shared_ptr<RDNCellMO>& row);
    void detailAction();
    void changeThemeColor() override;

    LTBaseIV* jpIV() const { return m_jpIV; }
    LTPushButton* amountLab() const { return m_amountLab; }
    LTPushButton* timeLab() const { return m_timeLab; }
    LTPushButton* detailBtn() const { return m_detailBtn; }
    QString pid() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutRow();

    LTBaseIV* m_jpIV = nullptr;
    LTPushButton* m_amountLab = nullptr;
    LTPushButton* m_timeLab = nullptr;
    LTPushButton* m_detailBtn = nullptr;
};
