#pragma once
#include "ui/LTChartBaseView.h"
#include "ui/LTFontFit.h"

#include <QColor>
#include <QString>

#include <array>
#include <memory>

class LTStockMO;

// The boxed data tip of the crosshair: the bar's time, open, high, low, close, change and change
// percentage against the previous close, each value coloured by direction.
class QDCrossTipView final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit QDCrossTipView(const QRectF& frame, QWidget* parent = nullptr);

    enum Row { Open, High, Low, Close, Change, Percent, RowCount };
    struct Value {
        QString text;
        QColor color;
    };
    // The values of a bar as both crosshair tips show them, in the decimals of its close text. The
    // change runs against the previous close, or the bar's own close when there is none; a zero base
    // gives "0.00%".
    static std::array<Value, RowCount> barValues(const LTStockMO& bar);

    // Shows that bar; a null bar leaves the box as it is.
    void configMO(const std::shared_ptr<LTStockMO>& bar);
    void setTimeText(const QString& text);
    QString timeText() const { return m_time; }
    const Value& value(int row) const { return m_values[size_t(row)]; }
    QString caption(int row) const { return m_captions[size_t(row)]; }
    void swichLandscape(bool landscape, const QRectF& rect);
    bool landscape = false;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The colour of the time and the captions in the current theme.
    static QColor captionColor();
    // The change value's font: the largest from 9 down at which its text fits its width.
    const QFont& changeFont();

    std::shared_ptr<LTStockMO> m_mo;
    QString m_time = QStringLiteral("-");
    std::array<Value, RowCount> m_values;
    std::array<QString, RowCount> m_captions;
    QColor m_captionColor;
    LTFontFit m_changeFit;
    QFont m_changeFont;
};
