#pragma once
#include "ui/BaseWindow.h"

class RecordHead2;
class RecordView;

// The detached records window: its own tab bar over its own five record tabs (marked as living in
// the window), 1116 × 360, opened by a full-view request and released when closed.
class RecordsWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit RecordsWindow(const QRectF& contentRect);
    ~RecordsWindow() override;

    static inline const QString kStringTag = QStringLiteral("RecordsWindow");
    // Finds the open window or makes one, selects `recordType` and shows the window.
    static RecordsWindow* showWithRecordType(qint64 recordType);

    qint64 recordType() const { return m_recordType; }
    void setRecordType(qint64 recordType);
    RecordHead2* recordHead() const { return m_head; }
    RecordView* recordView() const { return m_view; }

    void hideAction() override;
    void changeThemeColor() override;

private:
    void configColours();

    qint64 m_recordType = 0;
    RecordHead2* m_head = nullptr;
    QWidget* m_hLine = nullptr;
    RecordView* m_view = nullptr;
};
