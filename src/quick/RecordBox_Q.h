#pragma once
#include "ui/LTChartBaseView.h"

class RecordHead_Q;
class RecordView_Q;

// The quick tab's records area: the records head over the records view, with the line under the
// head broken below the selected tab so that the tab runs into its table.
class RecordBox_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RecordBox_Q(const QRectF& frame, QWidget* parent = nullptr);

    void configFrame(const QRectF& rect) override;
    void hideHLine(bool hide);
    bool hLineHidden() const { return m_hideHLine; }
    void layoutWhiteView();
    void setShowing(bool showing) { m_showing = showing; }
    bool showing() const { return m_showing; }
    void changeThemeColor() override;

    RecordHead_Q* recordHead() const { return m_recordHead; }
    RecordView_Q* recordView() const { return m_recordView; }
    QRectF whiteViewRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_wvx = 0;
    double m_wvw = 0;
    bool m_showing = false;
    bool m_hideHLine = false;
    RecordHead_Q* m_recordHead = nullptr;
    RecordView_Q* m_recordView = nullptr;
    QWidget* m_hLine = nullptr;
    QWidget* m_whiteView = nullptr;
};
