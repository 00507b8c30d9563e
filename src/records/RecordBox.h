#pragma once
#include "ui/LTBaseView.h"

class RecordHead;
class RecordView;

// The records panel under the chart: the tab bar over the record tabs, a white strip joining the
// selected tab to the table area, the tab counts forwarded to the bar, and the detached records window
// opened on NFCK_RecordViewShowFull.
class RecordBox final : public LTBaseView {
    Q_OBJECT
public:
    explicit RecordBox(QWidget* parent = nullptr);

    RecordHead* recordHead() const { return m_head; }
    RecordView* recordView() const { return m_view; }
    QRectF whiteStrip() const { return m_strip; }
    // The line under the tab bar; hidden while the records area is folded to its minimum.
    void hideHLine(bool hide);
    bool hLineHidden() const { return m_hideHLine; }

    void configSubsFrame() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    RecordHead* m_head = nullptr;
    RecordView* m_view = nullptr;
    QWidget* m_stripView = nullptr;
    QRectF m_strip;
    bool m_hideHLine = false;
};
