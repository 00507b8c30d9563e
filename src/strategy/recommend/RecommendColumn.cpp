/*
 * Free helpers that keep no state of their own and work on the widget, table or timer passed in.
 * The timer functions take the caller's pointer by reference, so it names the current timer or is
 * null.
 */
#include "strategy/recommend/RecommendColumn.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/NetInfoManager.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QTimer>

#include <algorithm>

namespace RecommendColumn {

bool netBlocked()
{
    // An offline flag alone does not block: while the status text is empty, or there is no net
    // object, requests still go out.
    const NetInfoManager* net = LTPublicData::sharedData().netInfo;
    return net && !net->hasNet && !net->netStatusStr.isEmpty();
}

void showFailure(QWidget* column, const LTResponse& reply)
{
    if (!LTResponse::isSilentCode(reply.code())) NSView_SaveImg::lt_showTips(column, reply.message());
}

void restartTimer(QTimer*& timer, QObject* owner, int ms, std::function<void()> tick)
{
    stopTimer(timer);
    timer = new QTimer(owner);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(tick));
    timer->start();
}

void stopTimer(QTimer*& timer)
{
    if (!timer) return;
    timer->stop();
    // Deferred deletion lets a tick stop its own timer, which is still emitting its signal at that
    // moment.
    timer->deleteLater();
    timer = nullptr;
}

// A table not yet laid out may have height 0, and the row must keep some height.
double emptyRowHeight(const LTTableView* table) { return std::max(1.0, double(table->viewport()->height())); }

void themeColumn(QWidget* column, LTTableView* table, QWidget* headView, WQLabel* headLab)
{
    const auto& theme = DayNightThemeManager::sharedData();
    if (theme.isDay()) NSView_SaveImg::lt_layerRadius(column, 2, QColor(222, 226, 235), 1);
    else NSView_SaveImg::lt_layerRadius(column, 2, QColor(Qt::transparent), 0);
    NSView_SaveImg::setLt_bgColor(column, theme.White_MainBG());
    NSView_SaveImg::setLt_bgColor(table->viewport(), theme.White_MainBG());
    NSView_SaveImg::setLt_bgColor(headView, theme.Field_BG3());
    headLab->setTextColor(theme.Dark_Title());
}

} // namespace RecommendColumn
