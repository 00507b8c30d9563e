#pragma once
#include "model/QuoteObserver.h"
#include "platform/BusyGuard.h"
#include "ui/BaseWindow.h"

#include <memory>

class MAlertChangeCell;
class MAlertSetMO;
class QLabel;
class QuotationMO;
class RemindMO;

// Changes one alert picked in the alert records: the product with its live prices, and the alert
// editor bound to a copy of the alert, so cancelling, closing or a refused update leave the listed
// record (shared with the hub and the chart's line) as it was. Released when hidden.
class RemindChangeWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit RemindChangeWindow(const QRectF& frame);
    ~RemindChangeWindow() override;

    static constexpr double kCvx = 57, kChangeCellH = 216;

    static RemindChangeWindow* showWindow(const std::shared_ptr<RemindMO>& alert);
    static RemindChangeWindow* shown();

    // Binds a copy of the alert; binding the same alert again reuses the copy.
    void setMo(const std::shared_ptr<RemindMO>& alert);
    const std::shared_ptr<RemindMO>& mo() const { return m_mo; }
    const std::shared_ptr<RemindMO>& source() const { return m_source; }
    const QString& code() const { return m_code; }
    MAlertChangeCell* changeCell() const { return m_changeCell; }
    QString headerText() const;
    QColor priceColor() const;
    bool submitting() const { return m_submit.busy(); }
    int setListRequests() const { return m_setRequests; }

    void reqRemindUpdate(const std::shared_ptr<RemindMO>& edited);

    void showAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;

private:
    void createChangeCell();
    void configSetMO();
    void configHeader();

    std::shared_ptr<RemindMO> m_source;
    std::shared_ptr<RemindMO> m_mo;
    QString m_code;
    std::shared_ptr<QuotationMO> m_quote;
    std::shared_ptr<MAlertSetMO> m_setMO;
    bool m_setAsked = false;
    int m_setRequests = 0;
    QLabel* m_codeLab = nullptr;
    QWidget* m_detailView = nullptr;
    MAlertChangeCell* m_changeCell = nullptr;
    QuoteObserver m_quotes;
    BusyGuard m_submit;
};
