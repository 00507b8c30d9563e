#pragma once
#include "quick/RecordMenuMO_Q.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QVariantList>

#include <memory>

class HoldMO;
class ProductMO;

// The quick tab's open-orders table: the open quick orders of the account in use, filtered by product
// and direction, with their counts per product for the rows and the chart header, and the quotes of
// the held products subscribed.
class HoldView_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit HoldView_Q(QWidget* parent = nullptr);

    static constexpr double kRowH = 27;
    static constexpr double kEmptyRowH = 105;
    static constexpr double kMinCellW = 1223;

    void showView(bool show);
    bool showing() const { return m_showing; }
    void configFrame(const QRectF& rect) override;
    // Asks for the open orders; while one request runs, a further ask is answered by one more
    // request after its reply.
    void reqHoldList();
    void configHoldList(const QVariantList& orders);
    void changeRecord_Sel(const RecordMenuMO_Q& choice);
    void focusProduct(const std::shared_ptr<ProductMO>& product);

    const QList<std::shared_ptr<HoldMO>>& holdList() const { return m_holdList; }
    const QList<std::shared_ptr<HoldMO>>& list() const { return m_list; }
    const RecordMenuMO_Q& mo0() const { return m_mo0; }
    const RecordMenuMO_Q& mo1() const { return m_mo1; }
    double tipCellW() const { return m_tipCellW; }
    bool needsVerticalScroller() const;
    bool isReq() const { return m_isReq; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;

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
};
