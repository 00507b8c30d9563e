#pragma once
#include "ui/LTBaseView.h"

#include <QStringList>
#include <QVariantList>

class ChartBox_Q;
class CreateOrderView_Q;
class LTAttributedString;
class LTBaseMenu;
class RecordBox_Q;

// The quick tab's middle region: the chart box over the records box, with a divider the user drags
// between them (the chart at least 225 high, the records at least 192) and the records box folded to
// its 36-point head on request. The quick order panel floats over the chart's bottom edge; this view
// owns its amount and pay-type menus and decides which entries are offered and selected.
class MidView_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit MidView_Q(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double ovH_def = 192;
    static constexpr double chartHMin = 225;
    static constexpr double ovHMin = 36;
    static constexpr double sph = 6;
    static constexpr double cx = 0;

    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void hideBottomView();
    void showBottomView();
    bool bottomHidden() const { return m_hideBottomView; }
    // The divider moved so that the chart box is y high: kept between the two least heights.
    void moveDivider(double y);
    double ovH() const { return m_ovH; }

    ChartBox_Q* chartBox() const { return m_chartBox; }
    RecordBox_Q* recordBox() const { return m_recordBox; }
    CreateOrderView_Q* createOrderView() const { return m_createOrderView; }

    // ---- the amount menu: "$" and each stake of the selected product
    QStringList config_priceMenuTitles() const;
    void updatePriceMenu();
    void showMenu(double x, double y);
    void configMenuIdx(qint64 idx, const QString& text);
    LTBaseMenu* priceMenu();
    // ---- the pay-type menu: the balance (or the demo balance), and the voucher when offered
    void config_payTypeMenuTitles();
    const QVariantList& payTypeMenuTitles() const { return m_payTypeMenuTitles; }
    void update_payTypeMenu();
    void showPayTypeMenu(double x, double y);
    void configPayTypeMenuIdx(qint64 idx);
    LTBaseMenu* payTypeMenu();
    void hideMenu();
    void reqQuickCanCredit();

    void configSubsFrame() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutBoxes();
    void configFrameCreateOrder();
    void productOrLoginChanged();

    bool m_showing = false;
    bool m_hideBottomView = false;
    bool m_dragging = false;
    bool m_placingPanel = false;
    double m_ovH = ovH_def;
    ChartBox_Q* m_chartBox = nullptr;
    RecordBox_Q* m_recordBox = nullptr;
    CreateOrderView_Q* m_createOrderView = nullptr;
    bool m_hasConfigXY_COV = false;
    LTBaseMenu* m_priceMenu = nullptr;
    LTBaseMenu* m_payTypeMenu = nullptr;
    QVariantList m_payTypeMenuTitles;
};
