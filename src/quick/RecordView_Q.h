#pragma once
#include "ui/LTChartBaseView.h"

class HoldView_Q;

// The quick records view: the open-orders table, shown while its tab is selected.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint m_recordType = 0;
    HoldView_Q* m_holdView = nullptr;
};
