#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <memory>

class ProductCellMenuItem;
class QuotationMO;

// The context menu of a product row, drawn inside the product panel: order, chart, positions,
// price alert, move to the top of the favourites and add or remove the favourite.
class ProductCellMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit ProductCellMenu(QWidget* parent = nullptr);

    static constexpr double cvw = 123;
    static constexpr double cvh = 228;
    static constexpr double cellH = 36;

    std::shared_ptr<QuotationMO> mo;
    bool isOther() const { return m_isOther; }
    void setIsOther(bool isOther);
    qint64 num = 0;
    bool hasFavorite = false;
    qint64 addBtnIdx = 5;

    QWidget* cv = nullptr;
    ProductCellMenuItem *orderBtn = nullptr, *showChartBtn = nullptr, *holdBtn = nullptr, *alertBtn = nullptr,
                        *toTopBtn = nullptr, *addBtn = nullptr;

    void configBtnFrame(ProductCellMenuItem* item, qint64 idx);
    void configContentRect(const QRectF& rect);
    void configMO(const std::shared_ptr<QuotationMO>& product);
    void show(bool show);
    void configPositions();
    void configAlertNum();
    void configAddBtnText();
    void changeLanguage() override;
    void changeThemeColor() override;

    void orderAction();
    void showChartAction();
    void toHoldAction();
    void toAlertAction();
    void toTopAction();
    void addAction();
    void shutAction() { show(false); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    ProductCellMenuItem* btn(void (ProductCellMenu::*action)(), qint64 idx);
    void selectProduct();

    bool m_isOther = false;
    BusyGuard m_favBusy;
    ReplyGuard m_favGuard;
};
