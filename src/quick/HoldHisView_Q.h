#pragma once
#include "platform/ReplyGuard.h"
#include "quick/RecordMenuMO_Q.h"
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

#include <memory>

class HoldHisMO;
#include "quick/RecordMenu_Q.h"
class RecordTable_Q;
class RecordTool_Q;

// The quick tab's closed orders: the first 1,000 closed quick orders of the account in use
// ("api/option/history/list", for the chosen product or all), shared with the quick hub for the
// product menu and filtered by that product. Only the newest request's reply applies; nothing is
// asked while nobody is logged in, so the loading overlay never waits for a reply that cannot come.
class HoldHisView_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit HoldHisView_Q(QWidget* parent = nullptr);

    static constexpr double svx = 6;
    static constexpr double kToolH = 36;
    static constexpr double kMinCellW = 1395;
    static constexpr int kPageSize = 1000;

    void showView(bool show);
    bool showing() const { return m_showing; }
    void configFrame(const QRectF& rect) override;
    void loadDatas();
    void configTableData(const QVariantList& orders);
    void changeRecord_Sel(const RecordMenuMO_Q& choice);
    void showMenuProduct();

    const QList<std::shared_ptr<HoldHisMO>>& holdHisList() const { return m_holdHisList; }
    const QList<std::shared_ptr<HoldHisMO>>& list() const { return m_list; }
    const RecordMenuMO_Q& mo0() const { return m_mo0; }
    bool loading() const { return m_loading; }
    RecordTool_Q* recordTool() const { return m_tool; }
    RecordTable_Q* table() const { return m_table; }
    RecordMenu_Q* productMenu() const { return m_productMenu; }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void filterDatas();
    void stopLoading();

    bool m_showing = false;
    bool m_loading = false;
    RecordMenuMO_Q m_mo0;
    QList<std::shared_ptr<HoldHisMO>> m_holdHisList;
    QList<std::shared_ptr<HoldHisMO>> m_list;
    RecordTool_Q* m_tool = nullptr;
    RecordTable_Q* m_table = nullptr;
    QPointer<RecordMenu_Q> m_productMenu;
    ReplyGuard m_listGuard;
};
