#pragma once
#include "records/RecordHeadBase.h"

// The detached records window's tab bar: five equal tabs, each with its icon, name and (for
// positions, pending orders and alerts) count. Announces the selection with NFCK_SelectRecordType2;
// only a click on a history tab clears its red point.
class RecordHead2 final : public RecordHeadBase {
    Q_OBJECT
public:
    explicit RecordHead2(QWidget* parent = nullptr);

    static constexpr double kBtnH = 24, kRedPointD = 5;

    void configFrame(const QRectF& rect) override;
    void configSelIdx(qint64 index) override;
    // A click on tab `index`: selects it, clears a history tab's red point, sends its analytics event.
    void recordSelBtnAction(int index);

    QRectF tabFrame(int index) const;
    QString tabTitle(int index) const;
    double redPointX(int index) const;

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
