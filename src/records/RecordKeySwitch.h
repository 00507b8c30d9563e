#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// The arrow-key walk through a records table (pending orders 110, positions 109, closed positions 111,
// pending-order history 112): an application event filter on key releases that acts only while the
// hub's focus code is the table's, only for releases in the table's own top-level window (so a panel
// table and its twin in the detached window never both step), never for auto-repeats and never while a
// text input has focus (arrows in an order field move no selection).
class RecordKeySwitch final : public QObject {
public:
    // `step` gets true for the up arrow, false for down.
    RecordKeySwitch(QWidget* table, uint focusCode, std::function<void(bool up)> step);
    ~RecordKeySwitch() override;

    uint focusCode() const { return m_focusCode; }
    // A click on the table: takes the focus code, logs the line and closes the order-form choosers.
    void mouseDown(const QString& logLine);

    // Makes the code's product the selected one with the given prices and posts NFCK_ChangeProductMO.
    // The hub's own record takes a price only when it is not empty and never the trade flag; a record
    // made for an unknown code is named after it and gets the trade flag when `tradeFlagForNew`.
    static void changeProduct(const QString& code, const QString& buy, const QString& sell, bool tradeFlagForNew);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_table;
    uint m_focusCode;
    std::function<void(bool)> m_step;
};
