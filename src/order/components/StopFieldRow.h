#pragma once
#include "ui/LTBaseView.h"

#include <limits>

class QColor;
class WQLabel;
class WQTextField;

// What the stop editors' rows share: the title on the left, the text field after it with a view at
// each end, and the enabled and error states that colour both. The row neither converts nor checks
// the text; its host does and says so through setIsError.
class StopFieldRow : public LTBaseView {
    Q_OBJECT
public:
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    double titleW() const { return m_titleW; }
    void setTitleW(double w);
    bool isEnable() const { return m_isEnable; }
    void setIsEnable(bool enable);
    bool isError() const { return m_isError; }
    void setIsError(bool error);
    bool isOnlyNum() const { return m_isOnlyNum; }
    void setIsOnlyNum(bool onlyNum);

    double minValue = 0;
    double maxValue = std::numeric_limits<float>::max();
    double step = 0;
    QString prexString;

    WQLabel* titleLab = nullptr;
    WQTextField* txf = nullptr;
    QWidget* rightView = nullptr;

    void reloadTxfView();

protected:
    // Where the field first lies and how large its end views are; the right one is made empty, for
    // the row to fill and hand to the field.
    struct FieldFrame {
        double y;           // the field's top
        double widthCut;    // the row's width less the title and this
        double heightCut;   // the row's height less this
        int leftW;
        int rightW;
        double sideCut;     // the end views are the row's height less this
    };
    StopFieldRow(const QRectF& frame, QWidget* parent, const FieldFrame& field);

    void resizeEvent(QResizeEvent* event) override;
    // The title and the field (and what the row has at its end) placed for the row's size.
    virtual void layoutRow() = 0;
    // After the field took the state; the row's own controls follow it.
    virtual void enableChanged(bool enable) = 0;
    virtual void errorChanged(bool) {}
    virtual QColor enabledTitleColor() const = 0;
    virtual QColor fieldColor() const = 0;

private:
    QString m_title;
    double m_titleW = 33;
    bool m_isEnable = false;
    bool m_isError = false;
    bool m_isOnlyNum = false;
};
