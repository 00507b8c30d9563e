#pragma once
#include "chart/kline/LTStockMO.h"
#include "ui/LTBaseView.h"

#include <QColor>
#include <QPointF>

#include <functional>

class AddSubView;

// The floating interval statistics of a run of bars: start and end time (each with a stepper that
// moves that end one bar), the number of bars, start and end price, highest and lowest price, the
// change and the amplitude in percent.
class IntervalView final : public LTBaseView {
    Q_OBJECT
public:
    explicit IntervalView(QWidget* parent = nullptr);

    enum Row { LineCount, StartPrice, EndPrice, HighPrice, LowPrice, Increase, Amplitude, RowCount };

    void bindDatas(const LTStockMOList& bars, int idx, int len);
    // Selects `len` bars from `idx` (cut at the end of the list) and computes the statistics.
    void configIdx(int idx, int len);
    // The start stepper (true: one bar later) and the end stepper (true: one bar later).
    void configIdx(bool later);
    void configLen(bool later);
    void reset() { curIdx = len = 0; }
    void show(bool show) { setHidden(!show); }
    void closeAction();
    void setCode(const QString& code);
    // Moves the panel to a pointer position of its superview, the grab point kept under the pointer.
    void configMove_Window(const QPointF& pointerInSuperview);

    LTStockMOList listAll;
    int curIdx = 0;
    int len = 0;
    QString code;
    bool fromWin = false;
    QPointF beginPoint;
    std::function<void()> shutBlock;
    std::function<void(int, int)> changeBlock;

    QString value(int row) const { return m_values[row]; }
    QColor valueColor(int row) const { return m_colors[row]; }
    QString startTime() const;
    QString endTime() const;
    AddSubView* startStepper() const { return m_start; }
    AddSubView* endStepper() const { return m_end; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void checkIdx();
    void checkLen();
    QColor signColor(double value) const;

    AddSubView* m_start = nullptr;
    AddSubView* m_end = nullptr;
    QString m_values[RowCount];
    QColor m_colors[RowCount];
    QString m_captions[RowCount + 2];
    QString m_title;
    bool m_dragging = false;
    bool m_pressOnClose = false;
};
