#pragma once
#include "ui/LTChartBaseView.h"

class GDHisView;
class GuadanView;
class HoldHisView;
class HoldView;

// The records container: the five record tabs in one frame, one shown at a time by the selected
// record type (NFCK_SelectRecordType in the panel, NFCK_SelectRecordType2 in the detached window).
// The price-alert tab is made by the factory the shell sets (the alerts sit above the records), a
// stand-in without one.
class RecordView final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RecordView(QWidget* parent = nullptr);

    // Makes the price-alert tab (record type 4) in `parent`; the tab takes showView(bool) and
    // setShowInWindow(bool) as invokable methods.

    void configFrame(const QRectF& rect) override;
    void setShowInWindow(bool showInWindow);
    void showType(qint64 type);
    qint64 shownType() const { return m_type; }
    void clearAll();
    void changeThemeColor() override;

    HoldView* holdView() const { return m_hold; }
    GuadanView* guadanView() const { return m_guadan; }
    HoldHisView* holdHisView() const { return m_holdHis; }
    GDHisView* gdHisView() const { return m_gdHis; }
    QWidget* viewOfType(qint64 type) const;

private:
    bool m_showInWindow = false;
    qint64 m_type = 0;
    HoldView* m_hold = nullptr;
    GuadanView* m_guadan = nullptr;
    HoldHisView* m_holdHis = nullptr;
    GDHisView* m_gdHis = nullptr;
    LTChartBaseView* m_remind = nullptr;
};
