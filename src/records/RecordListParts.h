#pragma once
#include "records/RecordMenu.h"
#include "ui/LTTableView.h"

#include <QList>
#include <QPointer>
#include <QScrollBar>
#include <QSizeF>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <memory>

class LTBaseMenu;
class LTBaseTableRow;
class LTResponse;
struct Notification;
class RecordMenuMO;

// What the four records lists (positions, pending orders and their histories) do alike beyond their
// base: the rows following the across scroller, the filter menus under the tool bar, the keyboard's
// step through the rows, the row menu and the loading overlay of a list request.
namespace RecordListParts {

// The empty list's one row showing `message`, `height` high when it is made.
LTBaseTableRow* emptyRow(LTTableView* table, const QString& message, double height);

// The header row and every visible row of type Row follow the across scroller; `before` runs first
// on every move.
template <class Row>
void followAcross(QWidget* list, QScrollBar* across, Row* header, LTTableView* table, std::function<void()> before = {})
{
    QObject::connect(across, &QScrollBar::valueChanged, list, [header, table, before](int value) {
        if (before) before();
        header->setOffsetX(value);
        const auto [first, last] = table->visibleRows();
        for (int r = first; r < last; ++r)
            if (auto* cell = qobject_cast<Row*>(table->rowViewAtRow(r))) cell->setOffsetX(value);
    });
}

// A call of view's `action` that does nothing once the view is gone.
template <class View>
std::function<void()> guarded(View* view, void (View::*action)())
{
    QPointer<View> self(view);
    return [self, action] {
        if (self) (self.data()->*action)();
    };
}

// Opens one of view's filter menus under `button`, `fromType` the list's record type and `typ` the
// menu's; a choice goes to the view's changeRecord_Sel.
template <class View>
void showFilterMenu(QPointer<RecordMenu>& menu, View* view, const QWidget* button, uint fromType, uint typ,
                    const QSizeF& size = QSizeF(140, 144))
{
    QPointer<View> self(view);
    RecordMenu::showInOwner(menu, view, button, View::kToolH, fromType, typ, size, [self](const std::shared_ptr<RecordMenuMO>& mo) {
        if (self) self->changeRecord_Sel(mo);
    });
}

// The menu choice a notification carries when it belongs to the list of `recordType`; null otherwise.
std::shared_ptr<RecordMenuMO> menuChoice(const Notification& n, qint64 recordType);

// The keyboard's step: the record above or below the one whose orderId is `selected`, which then
// names it; null (and nothing changed) when the selection is not in the list.
template <class MO>
std::shared_ptr<MO> stepSelection(const QList<std::shared_ptr<MO>>& list, QString& selected, bool up)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i)->orderId == selected) {
            at = i;
            break;
        }
    if (at < 0) return nullptr;
    const auto& next = list.at(std::clamp<qsizetype>(at + (up ? -1 : 1), 0, list.size() - 1));
    selected = next->orderId;
    return next;
}

// Whether a right click at a global point falls on this list (the two tabs lie on top of each other).
bool clickIsOnList(QWidget* list, const QPoint& globalPos);

// The list's own record of the one a row sent, when the list shows it, so the menu acts on live values.
template <class MO>
std::shared_ptr<MO> liveRecord(const QList<std::shared_ptr<MO>>& shown, std::shared_ptr<MO> record)
{
    for (const auto& r : shown)
        if (r && r->orderId == record->orderId) record = r;
    return record;
}

// Opens the row menu over the list at a global point with `items`; `onItem` is set once, when the
// menu is made.
void showRowMenu(QWidget* list, QPointer<LTBaseMenu>& menu, const QPoint& globalPos, const QVariantList& items,
                 std::function<void(qint64 idx)> onItem);

// A list request starts: the loading overlay shows unless it already does.
void beginLoad(QWidget* list, bool& loading);
// A list reply came: the overlay goes, and a failed load shows its message as a tip (not for the
// silent codes). True when the reply succeeded.
bool endLoad(QWidget* list, bool& loading, const LTResponse& response);

} // namespace RecordListParts
