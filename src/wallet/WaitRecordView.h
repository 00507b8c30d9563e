#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTTableView;
class QTimer;
class WaitRecordMO;
class WQLabel;

// One list of the pending-cash history: a heading over a table of rows, one empty row when there is
// nothing. Reaching the end asks for more once scrolling has been quiet for half a second.
class WaitRecordView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WaitRecordView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr int kLoadMoreDelayMs = 500;

    qint64 type() const { return m_type; }
    void setType(qint64 type);
    QList<std::shared_ptr<WaitRecordMO>> list;
    void setList(const QList<std::shared_ptr<WaitRecordMO>>& rows);
    std::function<void()> loadMoreAction;

    QWidget* topView = nullptr;
    WQLabel* titleLab = nullptr;
    LTTableView* table = nullptr;

    // The end rule, run at each change of what the table shows.
    void visibleRectChanged();
    bool loadMorePending() const;

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qint64 m_type = 0;
    QTimer* m_loadMore = nullptr;
};
