#pragma once
#include "ui/LTBaseView.h"

#include <QPointF>
#include <QVariantList>

#include <functional>
#include <memory>

class QuotationMO;
class RightMouseMenu;

// The chart's right-click menu: a transparent layer over the main window holding the main list
// (reload, new order, pending order, price alerts, favourite, and four rows with sub-lists: price
// line, indicator of the pane clicked, number of sub panes, period). It reports a main choice and
// a sub choice through its two callbacks and closes; a click outside the lists closes it.
class RightMouseView final : public LTBaseView {
    Q_OBJECT
public:
    explicit RightMouseView(QWidget* parent = nullptr);

    enum Row { Reload, NewOrder, PendingOrder, Alerts, Favorite, BuyPrice, Indicator, ChartNum, Period, RowCount };

    void setMo(const std::shared_ptr<QuotationMO>& m) { mo = m; }
    void setChartIdx(int idx) { chartIdx = idx; }
    void setShowInd(bool show) { showInd = show; }
    void configFrame(const QRectF& rect);
    void setCvp(const QPointF& p);
    void show(bool show);
    void configDatas();
    void shutAll_SubMenu();
    void showSubMenu(int row);
    // The main list's report: a main row chosen, or the pointer entering or leaving one.
    void menuBlock(int idx, const QString& text);
    void menuEnter(int idx, bool entered);
    void subMenuBlock(int row, int subIdx, const QString& text);
    void changeLanguage() override;
    void changeThemeColor() override;

    QString get_AlertNum() const;
    QString get_favoriteStr() const;

    std::shared_ptr<QuotationMO> mo;
    int chartIdx = 0;
    bool showInd = true;
    QPointF cvp;
    std::function<void(int, const QString&)> menuItemBlock;
    std::function<void(int, int, const QString&)> menuSubBlock;

    RightMouseMenu* rMenu() const { return m_rMenu; }
    // The sub-list of main row 5 to 8, made on first use; null for any other row or before.
    RightMouseMenu* subMenu(int row) const;
    QVariantList datas;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    RightMouseMenu* makeSub(int row);
    QVariantList subDatas(int row) const;

    RightMouseMenu* m_rMenu = nullptr;
    RightMouseMenu* m_subs[4] = {};
};
