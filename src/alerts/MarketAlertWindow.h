#pragma once
#include <QPointer>
#include "model/QuoteObserver.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QList>

#include <memory>

class AlertButton;
class EmptyCell;
class LTResponse;
class LTTableView;
class MAlertChangeCell;
class MAlertSetMO;
class QLabel;
class QuotationMO;
class RemindMO;
class SearchResultView;
class TaskMaskView;
class WQSearchBar;

// The price alerts of one product: the product line with live prices, a product search, and a box
// listing the product's alerts under a count title and an add button. One row at a time becomes the
// editor (add: a blank record first; change: a working copy of the alert), so nothing listed
// changes before the server accepts it. Released when hidden; at most one is shown.
class MarketAlertWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit MarketAlertWindow(const QRectF& frame);
    ~MarketAlertWindow() override;

    // The task pop-over at the add button, made anew for each task.
    TaskMaskView* maskView() const;
    AlertButton* addBtn() const { return m_addBtn; }

    static constexpr double kCvx = 57, kCellH = 54, kChangeCellH = 216;
    enum State : uint { List = 0, Change = 1, Add = 2 };

    static MarketAlertWindow* showWindow(const std::shared_ptr<QuotationMO>& mo);
    static MarketAlertWindow* showWindowAddState(const std::shared_ptr<QuotationMO>& mo, const QString& addPrice);
    // The shown window, if any.
    static MarketAlertWindow* shown();

    void setMo(const std::shared_ptr<QuotationMO>& mo);
    void changeAddState(const QString& price);
    const QString& code() const { return m_code; }
    const std::shared_ptr<QuotationMO>& mo() const { return m_mo; }

    void addAction();
    void changeAction(const std::shared_ptr<RemindMO>& alert, qint64 idx);
    void deleteAction(const std::shared_ptr<RemindMO>& alert);
    void cancelEdit();
    void addBlock(bool isAdd, const std::shared_ptr<RemindMO>& mo);
    void reqRemindRecords();

    uint alertState() const { return m_state; }
    const QList<std::shared_ptr<RemindMO>>& datas() const { return m_datas; }
    const std::shared_ptr<RemindMO>& changeMO() const { return m_changeMO; }
    qint64 changeIdx() const { return m_changeIdx; }
    MAlertChangeCell* changeCell() const;
    const QString& addPirce() const { return m_addPirce; }
    const std::shared_ptr<MAlertSetMO>& setMO() const { return m_setMO; }
    QString productLineText() const;
    QString countTitle() const;
    QString addButtonTitle() const;
    bool addButtonEnabled() const;
    bool emptyShown() const;
    bool listLoaded() const { return m_listLoaded; }
    bool submitting() const { return m_submit.busy(); }
    bool deleting() const { return m_deleteBusy.busy(); }
    LTTableView* tableView() const { return m_table; }
    WQSearchBar* searchBar() const { return m_searchBar; }
    SearchResultView* searchResultView() const { return m_searchResult; }
    void chooseSearchResult();

    void showAction() override;
    void hideAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;

private:
    void createViews();
    void setAlertState(uint state);
    void configHead();
    void configProductLine();
    void applyList(const QList<std::shared_ptr<RemindMO>>& list);
    void reloadKeepingEdit();
    bool startAdd(const std::shared_ptr<RemindMO>& record);
    void dropEdit();
    void reloadTable();
    void configSetMO();
    void showTask(const QString& taskName);
    void focusPrice();

    std::shared_ptr<QuotationMO> m_mo;
    QString m_code;
    QList<std::shared_ptr<RemindMO>> m_datas;
    uint m_state = List;
    std::shared_ptr<RemindMO> m_changeMO;
    qint64 m_changeIdx = -1;
    QString m_addPirce;
    std::shared_ptr<MAlertSetMO> m_setMO;
    bool m_listLoaded = false;
    bool m_languageReload = false;  // a language change reloads the list: the empty view says so
    bool m_addWaiting = false;
    QLabel* m_codeLab = nullptr;
    WQSearchBar* m_searchBar = nullptr;
    SearchResultView* m_searchResult = nullptr;
    QWidget* m_detailView = nullptr;
    QWidget* m_detailHead = nullptr;
    QLabel* m_titLab = nullptr;
    AlertButton* m_addBtn = nullptr;
    LTTableView* m_table = nullptr;
    EmptyCell* m_emptyCell = nullptr;
    QPointer<MAlertChangeCell> m_changeCell;
    QuoteObserver m_quotes;
    ReplyGuard m_listGuard;
    BusyGuard m_submit;
    BusyGuard m_deleteBusy;
    QPointer<TaskMaskView> m_maskView;
};
