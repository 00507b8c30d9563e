#pragma once
#include <QRectF>
#include <QWidget>

// Base of the chart views, the records tabs and the quick-trading panels. Follows only the
// language; a subclass that follows the theme registers NFCK_ThemeChage itself.
class LTChartBaseView : public QWidget {
    Q_OBJECT
public:
    explicit LTChartBaseView(QWidget* parent = nullptr);
    explicit LTChartBaseView(const QRectF& frame, QWidget* parent = nullptr);
    ~LTChartBaseView() override;

    static constexpr bool isFlipped() { return true; }

    virtual void configFrame(const QRectF& rect) { Q_UNUSED(rect); }
    virtual void changeLanguage() {}
    virtual void changeThemeColor() {}

    double spx = 6.0;
    double spy = 6.0;

protected:
    virtual void config_base();
};
