#pragma once
#include <QSplitter>

// A split view with the platform's drawing.
class LTBaseSplitView : public QSplitter {
    Q_OBJECT
public:
    explicit LTBaseSplitView(QWidget* parent = nullptr);
    static constexpr bool isFlipped() { return true; }
};
