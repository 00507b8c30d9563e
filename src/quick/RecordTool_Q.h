#pragma once
#include "quick/RecordMenuMO_Q.h"
#include "ui/LTChartBaseView.h"

#include <functional>

class LTBorderButtton;

// The filter bar above a quick records table: a product pull-down and, for the open orders, a
// direction pull-down. It shows the owning list's current choices and reports the clicks; the list
// opens the menu and filters.
class RecordTool_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RecordTool_Q(QWidget* parent = nullptr);

    static constexpr double btnx = 6;
    static constexpr double btny = 6;
    static constexpr double btnh = 24;
    static constexpr double btnw = 165;

    std::function<void()> showMenuProduct;
    std::function<void()> showMenuDirection;

    // 0 serves the open orders (both buttons), 1 the closed orders (the product button only); the
    // quick hub's record type follows it.
    void setRecordType(uint type);
    uint recordType() const { return m_recordType; }
    void setMo_cz_p(const RecordMenuMO_Q& mo);
    void setMo_cz_d(const RecordMenuMO_Q& mo);
    void setMo_czHis_p(const RecordMenuMO_Q& mo);
    void productAction();
    void directionAction();

    LTBorderButtton* productBtn() const { return m_productBtn; }
    LTBorderButtton* directionBtn() const { return m_directionBtn; }

    void configFrame(const QRectF& rect) override;
    void changeThemeColor() override;

private:
    LTBorderButtton* pullDownBtn(std::function<void()> action);
    void configText_Product(const RecordMenuMO_Q& mo);
    void configText_Direction(const RecordMenuMO_Q& mo);
    void configBtnsImg();

    uint m_recordType = 0;
    RecordMenuMO_Q m_mo_cz_p, m_mo_cz_d, m_mo_czHis_p;
    LTBorderButtton* m_productBtn = nullptr;
    LTBorderButtton* m_directionBtn = nullptr;
};
