#pragma once
#include "ui/LTBaseView.h"

#include <QImage>
#include <QPointF>
#include <QVariantMap>

class AllProductView;
class FavouriteView;
class HoldProductView;
class ProductCellMenu;
class QuickView;

// The product panel of the left column: three tabs (favourites, held products, all products), the
// list of the selected tab, the quick-access bar at the bottom and the row menu.
class ProductView final : public LTBaseView {
    Q_OBJECT
public:
    explicit ProductView(QWidget* parent = nullptr);

    qint64 selIdx = 0;
    static constexpr double SVX = 0, SVW = 278;
    static constexpr double btnX = 6, btnY = 6, btnW = (278 - 2 * 6) / 3.0, btnH = 26;
    static constexpr double kStripH = btnY + btnH;
    double quickH = 191;
    bool showing() const { return m_showing; }

    FavouriteView* favouriteView = nullptr;
    HoldProductView* holdProductView = nullptr;
    AllProductView* allProductView = nullptr;
    QuickView* quickView = nullptr;

    void favouritesAction();
    void holdProductAction();
    void otherAction();
    void reloadCloseOnly();
    void setShowing(bool showing);
    // The menu for a right click at a point in global coordinates on a product (its dictionary).
    void showMenu_ProductCell(const QPointF& globalPos, const QVariantMap& product);
    void hideMenu_ProductCell();
    ProductCellMenu* productCellMenu();
    bool hasProductCellMenu() const { return m_productCellMenu; }

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    // The button rectangles of the three tabs, left to right.
    static QRectF tabRect(int idx) { return {btnX + btnW * idx, btnY, btnW, btnH}; }
    QString tabTitle(int idx) const { return m_titles[idx]; }
    QString tabImageName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    void selectTab(qint64 idx);
    void configSelBtn();
    void configShowFavouriteOrOther();
    void configMenuShadow();

    bool m_showing = true;
    ProductCellMenu* m_productCellMenu = nullptr;
    QString m_titles[3];
    QImage m_tabImage;
    int m_hoverTab = -1;
};
