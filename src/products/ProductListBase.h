#pragma once
#include "ui/LTBaseView.h"

#include <QList>

#include <memory>

class EmptyCell;
class LTBaseTableHeaderView;
class LTBaseTableRow;
class LTTableView;
class ProductCell;
class QuotationMO;

// What the three product lists of the product panel share: the table of quote rows under a header
// row, the empty row, the panel's showing flag and the keyboard selection (up and down arrows after
// a click into the list, next and previous product from the chart's keys).
class ProductListBase : public LTBaseView {
    Q_OBJECT
public:
    // `focusCode` is the list's value of LTPublicData.mouseLastClick, `tab` its showProductIdx;
    // `guarded` lists ignore the arrows over several charts and while a text field has the focus.
    ProductListBase(uint focusCode, qint64 tab, bool guarded, const QString& clipTag, QWidget* parent = nullptr);
    ~ProductListBase() override;

    static constexpr double SVX = 0;
    static constexpr double SVW = 278;
    static constexpr double cellH = 48;
    static constexpr double kEmptyH = 200;

    bool showing() const { return m_showing; }
    virtual void setShowing(bool showing);
    void lt_reloadView();
    LTTableView* tableView() const { return m_tableView; }
    ProductCell* tipCell() const { return m_tipCell; }
    QString clipTag() const { return m_clipTag; }

    // The products the arrows move in.
    virtual QList<std::shared_ptr<QuotationMO>> keyProducts() const = 0;
    void lt_addLocalMonitorForEvents();
    void keyUp(int key);
    void changeProductGreater();
    void changeProductLess();
    void key_changeMO(bool up);

    void changeThemeColor() override;
    void changeLanguage() override;

protected:
    // A bound quote row for the product, reusing a free row of the identifier.
    LTBaseTableRow* productRow(const std::shared_ptr<QuotationMO>& product, const QString& rowIdentifier,
                               bool fromFavourite, bool notFavoriteCell);
    LTBaseTableRow* emptyRow(const QString& message, const QString& icon);
    // Shows the vertical scroller only when the content is taller than the list.
    void configScroller(double contentHeight);
    // A scroll of the list's own clip view: the row menu closes.
    virtual void scrollBoundsDidChange(double y, double h);
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_showing = false;

private:
    uint m_focusCode;
    qint64 m_tab;
    bool m_guarded;
    QString m_clipTag;
    LTTableView* m_tableView = nullptr;
    LTBaseTableHeaderView* m_tableHeader = nullptr;
    ProductCell* m_tipCell = nullptr;
    bool m_monitoring = false;
};
