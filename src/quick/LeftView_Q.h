#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QVariantList>

#include <memory>

class LTBaseTableHeaderView;
class LTBaseTableRow;
class LTTableView;
class ProductCellMenu_Q;
class ProductCell_Q;
class ProductMO;

// The quick tab's product list: the quick products with live prices, open markets first, the tab's
// selected product kept by contract across reloads, the quote keys of the list, a row menu and the
// arrow keys while the list was clicked last.
class LeftView_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit LeftView_Q(const QRectF& frame, QWidget* parent = nullptr);
    ~LeftView_Q() override;

    static constexpr double SVW = 278;
    static constexpr double cellH = 48;
    static constexpr double kHeaderH = 33;
    static constexpr double kEmptyH = 200;
    static constexpr uint kFocusCode = 115;

    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void loadData() { reqList(); }
    void reqList();
    void configList(const QVariantList& list);
    void lt_reloadView();
    // 0 the next product, 1 the previous one.
    void key_changeMO(int direction);
    void keyUp(int key);
    void nfc_ShowMenu_PCell_Q(const QPointF& globalPos, const QVariantMap& product);

    const QList<std::shared_ptr<ProductMO>>& datas() const { return m_datas; }
    LTTableView* tableView() const { return m_tableView; }
    ProductCellMenu_Q* productCellMenu();
    bool hasMenu() const { return m_menu != nullptr; }

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LTBaseTableRow* rowView(int row);

    bool m_showing = false;
    QList<std::shared_ptr<ProductMO>> m_datas;
    LTTableView* m_tableView = nullptr;
    LTBaseTableHeaderView* m_tableHeader = nullptr;
    ProductCell_Q* m_tipCell = nullptr;
    ProductCellMenu_Q* m_menu = nullptr;
    ReplyGuard m_listGuard;
};
