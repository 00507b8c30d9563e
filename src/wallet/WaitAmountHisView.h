#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <array>
#include <memory>

class WaitRecordMO;
class WaitRecordView;

// The pending-cash history: income, received and expired records side by side, each list paged on
// its own. A reload asks page 1 of every list at once; a reply of an earlier request is dropped.
class WaitAmountHisView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WaitAmountHisView(const QRectF& frame, QWidget* parent = nullptr);
    ~WaitAmountHisView() override;

    using List = QList<std::shared_ptr<WaitRecordMO>>;
    enum Type : qint64 { Income = 0, Received = 1, Expired = 2 };

    WaitRecordView* incomeView = nullptr;
    WaitRecordView* reviceView = nullptr;
    WaitRecordView* expiredView = nullptr;

    const List& listOf(qint64 type) const { return m_lists.at(index(type)).rows; }
    qint64 pageOf(qint64 type) const { return m_lists.at(index(type)).page; }
    bool isReq(qint64 type) const { return m_lists.at(index(type)).inFlight; }
    WaitRecordView* viewOf(qint64 type) const;

    void loadData();
    // The next page of one list; nothing while one of that list is in flight.
    void reqWaitRecordWithType(qint64 type);
    void configData(const List& rows, qint64 type);
    void resetReqStatusWithType(qint64 type);
    // Empties the three lists and drops their requests in flight.
    void clearAll();

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Paged {
        List rows;
        qint64 page = 1;
        bool inFlight = false;
        ReplyGuard guard;
    };
    static int index(qint64 type) { return type >= 0 && type < 3 ? int(type) : 0; }
    void send(qint64 type);

    std::array<Paged, 3> m_lists;
};
