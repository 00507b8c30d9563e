#pragma once
#include "ui/LTChartBaseView.h"

// The detached records window's tab bar: five equal tabs, each with its icon, name and (for
// positions, pending orders and alerts) count. Announces the selection with NFCK_SelectRecordType2;
// only a click on a history tab clears its red point.
class RecordHead2 final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RecordHead2(QWidget* parent = nullptr);

    static constexpr double kBtnH = 24, kRedPointD = 5;

    void configFrame(const QRectF& rect) override;
    void configSelIdx(qint64 index);
    qint64 selIdx() const { return m_selIdx; }
    void changePositionNum(qint64 count);
    void changeOrderNum(qint64 count);
    void changeRemindNum(qint64 count);
    // A click on tab `index`: selects it, clears a history tab's red point, sends its analytics event.
    void recordSelBtnAction(int index);

    QRectF tabFrame(int index) const;
    QString tabTitle(int index) const;
    bool redPointShown(int index) const { return index == 2 ? m_rpHold : index == 3 ? m_rpOrder : false; }
    double redPointX(int index) const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    qint64 m_selIdx = 0;
    qint64 m_positionNum = 0, m_orderNum = 0, m_remindNum = 0;
    bool m_rpHold = false, m_rpOrder = false;
};
