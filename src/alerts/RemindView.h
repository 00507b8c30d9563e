#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QStringList>

#include <memory>

class LTBaseMenu;
class LTTableView;
class QScrollBar;
class RecordKeySwitch;
class RecordMenu;
class RecordMenuMO;
class RecordTool;
class RemindCell;
class RemindMO;
struct Notification;

// The price-alert tab of the trading records (record type 4): the user's alerts (the first 100)
// filtered by product, with the count on the tab, selection that switches the chart's product, the
// change window, deleting one alert, deleting all shown ones after a confirmation, a right-click menu
// and the arrow keys. The panel and the enlarged records window each hold one; a poster that names its
// view ("showInWindow") reaches only that one, others (the chart's alert line) the panel's.
class RemindView final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RemindView(QWidget* parent = nullptr);
    ~RemindView() override;

    static constexpr double kToolH = 36, kRowH = 27, kEmptyRowH = 105, kMinRowW = 557, kActionW = 57;
    static inline const QString kConfirmTag = QStringLiteral("remindConfirm");

    void configFrame(const QRectF& rect) override;
    Q_INVOKABLE void showView(bool show);
    Q_INVOKABLE void setShowInWindow(bool showInWindow);
    bool showInWindow() const { return m_showInWindow; }
    void loadNum();
    void reqList();
    void changeThemeColor() override;
    void changeLanguage() override;

    const QList<std::shared_ptr<RemindMO>>& datas() const { return m_datas; }
    const QList<std::shared_ptr<RemindMO>>& list() const { return m_list; }
    bool listInFlight() const { return m_isReq; }
    bool deleting() const { return m_deleteBusy.busy(); }
    RecordTool* recordTool() const { return m_tool; }
    // The alerts' columns (left, scrolling sideways under acrossScroller) and their actions (right).
    LTTableView* tableView() const { return m_table; }
    LTTableView* tableViewR() const { return m_tableR; }
    QScrollBar* acrossScroller() const { return m_hScroll; }
    double tipCellW() const { return m_tipCellW; }
    LTBaseMenu* rightMenu() const { return m_rightMenu; }
    const std::shared_ptr<RemindMO>& rmo() const { return m_rmo; }

    void changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo);
    void closeItem(const std::shared_ptr<RemindMO>& alert);
    void closeAll();
    void reqRemindDeleteAll();
    void showRightMenu(const QPoint& globalPos, const QVariantMap& alert);
    void rightMenuItem(qint64 idx);
    void key_changeMO(bool up);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Whether a broadcast with that user info is this view's to act on.
    bool mine(const Notification& n) const;
    void configList();
    void filterDatas();
    void reloadData_Tables();
    // Tells the records heads how many rows this tab lists.
    void postNum();
    void resetFilter();
    void showMenuProduct();
    LTTableView* makeTable(const QString& name, bool actions);
    void configTables();
    void applyOffsetX();

    bool m_showInWindow = false;
    bool m_onlyGetNum = false;
    bool m_isReq = false;
    QList<std::shared_ptr<RemindMO>> m_datas;
    QList<std::shared_ptr<RemindMO>> m_list;
    std::shared_ptr<RecordMenuMO> m_mo0;
    std::shared_ptr<RemindMO> m_rmo;
    RecordTool* m_tool = nullptr;
    RemindCell* m_header = nullptr;
    RemindCell* m_headerR = nullptr;
    LTTableView* m_table = nullptr;
    LTTableView* m_tableR = nullptr;
    QScrollBar* m_hScroll = nullptr;
    double m_tipCellW = kMinRowW;
    bool m_reSizing = false;
    LTBaseMenu* m_rightMenu = nullptr;
    RecordMenu* m_productMenu = nullptr;
    RecordKeySwitch* m_keys = nullptr;
    BusyGuard m_deleteBusy;
    BusyGuard m_deleteAllBusy;
};
