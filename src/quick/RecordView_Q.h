#pragma once
#include "ui/LTChartBaseView.h"

class HoldHisView_Q;
class HoldView_Q;

// The quick records view: the open-orders and the closed-orders lists, the one of the selected tab shown.
class RecordView_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RecordView_Q(QWidget* parent = nullptr);

    void setRecordType(uint type);
    uint recordType() const { return m_recordType; }
    void configFrame(const QRectF& rect) override;
    void clearAll();
    void changeThemeColor() override;

    HoldView_Q* holdView() const { return m_holdView; }
    HoldHisView_Q* holdHisView() const { return m_holdHisView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint m_recordType = 0;
    HoldView_Q* m_holdView = nullptr;
    HoldHisView_Q* m_holdHisView = nullptr;
};
