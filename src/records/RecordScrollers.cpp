#include "records/RecordScrollers.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTTableView.h"
#include "ui/NSScrollView_LT.h"
#include "foundation/NSView_SaveImg.h"

namespace RecordScrollers {

QScrollBar* install(LTTableView* table, QWidget* list, int height)
{
    NSScrollView_LT::lt_customScrollerV(table);
    auto* across = new LTBaseScroller(Qt::Horizontal, list);
    across->setFixedHeight(height);
    // Shown whenever the columns run past the view (the list shows it only then), so a trader sees
    // at once that the row goes on.
    across->setStaysShown(true);
    NSView_SaveImg::setLt_bgColor(across, DayNightThemeManager::sharedData().White_MainBG());
    return across;
}

void applyTheme(QWidget* list, LTTableView* table, QScrollBar* across)
{
    const QColor bg = DayNightThemeManager::sharedData().White_MainBG();
    QPalette pal = list->palette();
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::Base, bg);
    list->setPalette(pal);
    table->viewport()->setPalette(pal);
    table->viewport()->setAutoFillBackground(true);
    NSScrollView_LT::lt_changeColor_Scroller(table, bg);
    NSView_SaveImg::setLt_bgColor(across, bg);
}

} // namespace RecordScrollers
