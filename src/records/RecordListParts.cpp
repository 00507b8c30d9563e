#include "records/RecordListParts.h"

#include "net/LTResponse.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "records/RecordMenuMO.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseMenu.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QApplication>

namespace RecordListParts {

LTBaseTableRow* emptyRow(LTTableView* table, const QString& message, double height)
{
    auto* empty = qobject_cast<EmptyCell*>(table->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
    if (!empty) empty = new EmptyCell(QRectF(0, 0, table->viewport()->width(), height));
    empty->setMsg(message);
    return empty;
}

std::shared_ptr<RecordMenuMO> menuChoice(const Notification& n, qint64 recordType)
{
    auto mo = n.object.value<std::shared_ptr<RecordMenuMO>>();
    return mo && mo->recordType == recordType ? mo : nullptr;
}

bool clickIsOnList(QWidget* list, const QPoint& globalPos)
{
    if (!list->isVisible() || !list->rect().contains(list->mapFromGlobal(globalPos))) return false;
    QWidget* at = QApplication::widgetAt(globalPos);
    return !at || at == list || list->isAncestorOf(at);
}

void showRowMenu(QWidget* list, QPointer<LTBaseMenu>& menu, const QPoint& globalPos, const QVariantList& items,
                 std::function<void(qint64 idx)> onItem)
{
    if (!menu) {
        menu = new LTBaseMenu(list);
        menu->changeStyle_RightMenu();
        menu->menuItemBlock = [onItem = std::move(onItem)](qint64 idx, const QString&) { onItem(idx); };
    }
    menu->setGeometry(list->rect());
    menu->maxCount = 3;
    menu->configContentRect(QRectF(list->mapFromGlobal(globalPos), QSizeF(90, 0)));
    menu->configDatas(items);
    menu->show(true);
}

void beginLoad(QWidget* list, bool& loading)
{
    if (!loading) NSView_SaveImg::showLoadingWithMaskView(list);
    loading = true;
}

bool endLoad(QWidget* list, bool& loading, const LTResponse& response)
{
    NSView_SaveImg::hideLoadingView(list);
    loading = false;
    if (response.success()) return true;
    if (!LTResponse::isSilentCode(response.code())) NSView_SaveImg::lt_showTips(LTPublicData::sharedData().frontWinView(), response.message());
    return false;
}

} // namespace RecordListParts
