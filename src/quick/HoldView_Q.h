#pragma once
#include "quick/RecordMenuMO_Q.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

#include <memory>

class HoldMO;
class ProductMO;
#include "quick/RecordMenu_Q.h"
class RecordTable_Q;
class RecordTool_Q;

// The quick tab's open-orders table: the open quick orders of the account in use, filtered by product
// and direction from its filter bar, with their counts per product for the rows and the chart header,
// and the quotes of the held products subscribed. Each row follows its own product's quotes.
class HoldView_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit HoldView_Q(QWidget* parent = nullptr);

    static constexpr double kRowH = 27;
    static constexpr double kToolH = 36;
    static constexpr double kMinCellW = 1223;
    static constexpr double svx = 6;

    void showView(bool show);
    bool showing() const { return m_showing; }
    void configFrame(const QRectF& rect) override;
    // Asks for the open orders; while one request runs, a further ask is answered by one more
    // request after its reply.
    void reqHoldList();
    void configHoldList(const QVariantList& orders);
    void changeRecord_Sel(const RecordMenuMO_Q& choice);
    void focusProduct(const std::shared_ptr<ProductMO>& product);
    void showMenuProduct();
    void showMenuDirection();

    const QList<std::shared_ptr<HoldMO>>& holdList() const { return m_holdList; }
    const QList<std::shared_ptr<HoldMO>>& list() const { return m_list; }
    const RecordMenuMO_Q& mo0() const { return m_mo0; }
    const RecordMenuMO_Q& mo1() const { return m_mo1; }
    double tipCellW() const { return m_tipCellW; }
    bool needsVerticalScroller() const;
    bool isReq() const { return m_isReq; }
    RecordTool_Q* recordTool() const { return m_tool; }
    RecordTable_Q* table() const { return m_table; }
    RecordMenu_Q* productMenu() const { return m_productMenu; }
    RecordMenu_Q* directionMenu() const { return m_directionMenu; }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void filterDatas();
    void reloadData_Tables();
    void configHoldNums();
    void configOnlykeys();

    bool m_showing = false;
    bool m_isReq = false;
    bool m_askAgain = false;
    QList<std::shared_ptr<HoldMO>> m_holdList;
    QList<std::shared_ptr<HoldMO>> m_list;
    RecordMenuMO_Q m_mo0;
    RecordMenuMO_Q m_mo1{0, {}, 0, 1};
    double m_tipCellW = kMinCellW;
    ReplyGuard m_listGuard;
    RecordTool_Q* m_tool = nullptr;
    RecordTable_Q* m_table = nullptr;
    QPointer<RecordMenu_Q> m_productMenu, m_directionMenu;
};
