#pragma once
#include "ui/LTBaseView.h"

#include <QPointF>
#include <QString>

#include <functional>

class LTBaseMenuItem;
class LTSubBase;

// The crosshair's "+" menu: a market order, a limit order at the crosshair price and a price alert at
// that price. It covers the view it is placed in, closes on a click outside its panel and reports
// the chosen entry; the chart carries the action out.
class CrossMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit CrossMenu(QWidget* parent = nullptr);

    static constexpr double cvw = 173;
    static constexpr double itemH = 33, itemTBMar = 2, itemAllH = 37, itemLRMar = 6, itemW = 161, topMar = 4, btmMar = 1;
    static constexpr double kPanelH = 3 * itemAllH + topMar + btmMar;

    void show(bool show);
    void configFrame(const QRectF& rect);
    // Puts the panel's top-left corner there, moved up when it would leave the bottom of the view.
    void setCvp(const QPointF& point);
    QPointF cvp() const { return m_cvp; }
    void setPrice_sj(const QString& price) { price_sj = price; }
    void setPrice_xj(const QString& price);
    void setPrice_hqtx(const QString& price);
    void selectItem(int idx);
    void clickBg() { show(false); }

    LTSubBase* cv() const { return m_cv; }
    LTBaseMenuItem* item(int i) const { return m_items[i]; }
    QString itemTitle(int i) const;

    QString price_sj, price_xj, price_hqtx;
    std::function<void(int, const QString&)> menuItemBlock;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void configColor_Item(LTBaseMenuItem* item);
    void config_price_xj();
    void config_price_hqtx();

    LTSubBase* m_cv = nullptr;
    LTBaseMenuItem* m_items[3] = {};
    QPointF m_cvp;
};
