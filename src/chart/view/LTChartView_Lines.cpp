// The chart view's position and price-alert lines: one tag per open position and per alert of the
// charted product, at its price on the price pane, kept in step with the caches and the visible range.
#include "chart/view/LTChartView.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/LTKLineDocumentView.h"
#include "chart/view/LTLineTip.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/NSView_SaveImg.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingWindow.h"

namespace {
// These overloads give showLines one way to read the tag ID and the price of either record type,
// so the template needs no branch for them.
QString idOf(const HoldMO& h) { return h.oid_fmt(); }
QString idOf(const RemindMO& r) { return r.pid_fmt(); }
QString priceOf(const HoldMO& h) { return h.createPrice; }
QString priceOf(const RemindMO& r) { return r.customizedProfit; }
void dropTag(QWidget* tag) { NSView_SaveImg::lt_removeFromSuperview(tag); }
} // namespace

// Prices are read in double precision: a single-precision price equal to the top of the range
// would read above it and hide its line.
double LTChartView::lineTipYFormPrice(const QString& price) const
{
    // showLines uses the result as the top of an 18 pixel tag: a price at y 120 gives a tag from
    // 129 to 147.
    return m_drawMO->yCoordFormPrice(price.toDouble()) + 9;
}

// With a highest price at or near zero there is no usable range to turn a price into a height. The
// small threshold stands in for a comparison with exactly zero.
bool LTChartView::canDrawSetLines() const { return m_drawMO->highest > 0.00001; }

LTLineTip* LTChartView::lineTip(const QString& id) const
{
    return qobject_cast<LTLineTip*>(NSView_SaveImg::viewWithStringTag(m_docView, id));
}

// Brings the tags of one record type in line with the cache: pick the records of the charted
// product, drop tags whose record is gone, then move or make the rest. With ids A and B placed and
// records B and C found, A is dropped, B is moved, C is made and ids becomes B, C.
template <class Record>
void LTChartView::showLines(const QList<std::shared_ptr<Record>>& all, QStringList& ids, bool on)
{
    // Returning here leaves tags already placed untouched; taking them away is the work of
    // removeLines.
    if (!userLogOutCanShowDotLine || chartStyle != 0 || !on || !canDrawSetLines()) return;
    constexpr bool isHold = std::is_same_v<Record, HoldMO>;
    QList<std::shared_ptr<Record>> mine;
    QStringList mineIds;
    for (const auto& r : all) {
        // Without a product nothing belongs to the chart, so the tags placed earlier are all
        // dropped below.
        if (!r || !mo) continue;
        bool belongs = false;
        if constexpr (isHold) belongs = r->onlykey() == mo->onlyKey();
        else belongs = r->productCode == mo->code;
        if (!belongs) continue;
        mine.push_back(r);
        mineIds.push_back(idOf(*r));
    }
    // The old list has to be worked through before ids is rebuilt, as it is the record of which
    // tags this chart has placed.
    const QStringList placed = ids;
    for (const QString& id : placed) {
        if (mineIds.contains(id)) continue;
        dropTag(NSView_SaveImg::viewWithStringTag(m_docView, id));
    }
    ids.clear();
    for (const auto& r : mine) {
        const QString id = idOf(*r);
        ids.push_back(id);
        LTLineTip* tag = lineTip(id);
        const double y = lineTipYFormPrice(priceOf(*r));
        const QRectF frame(0, y, m_drawMO->realw() - priceW, 18);
        if (!tag) {
            tag = new LTLineTip(frame, m_docView);
            NSView_SaveImg::setStringTag(tag, id);
            tag->stackUnder(m_crossTipView);
            // The tag's action is guarded against a chart that has gone. The alert's action below
            // uses nothing of the chart and so captures nothing.
            QPointer<LTChartView> self(this);
            if constexpr (isHold) {
                tag->closeHoldBlock = [self](const std::shared_ptr<HoldMO>& hold) {
                    if (self) self->closeHoldFromLine(hold);
                };
            } else {
                tag->closeRemindBlock = [](const std::shared_ptr<RemindMO>& remind) {
                    NotificationCenter::defaultCenter().post(NFCK_SW_Close_HQTX, QVariant::fromValue(remind));
                };
            }
        }
        tag->configFrame(frame);
        // The record is set on reused tags too, since the cache may hold a new object under the
        // same ID. closeHoldFromLine looks the position up by pointer and would ignore an outdated
        // one.
        if constexpr (isHold) tag->setHoldMO(r);
        else tag->setRemindMO(r);
        const double price = priceOf(*r).toDouble();
        // The ends of the range count as inside, so a price equal to the highest stays visible. A
        // tag outside is hidden and not deleted, ready for when the range moves back.
        const bool out = price < m_drawMO->lowest || price > m_drawMO->highest || y < 0 || y > mainH;
        tag->setVisible(!out);
    }
}

// Switching the flag off only stops the updates; czx_removeHoldLines takes the tags away.
void LTChartView::czx_showHoldLines() { showLines(LTPublicData::sharedData().holds, holdLineIds, flag_ShowHoldLine); }

void LTChartView::czx_showRemindLines() { showLines(LTPublicData::sharedData().reminds, remindLineIds, flag_ShowRemindLine); }

// Tags are dropped by cached ID first and then by prefix among the viewport's direct children. The
// prefix keeps the positions' tags in place when the alerts are removed, and the other way round.
void LTChartView::removeLines(const QStringList& cacheIds, const QString& prefix, QStringList& list)
{
    for (const QString& id : cacheIds) dropTag(NSView_SaveImg::viewWithStringTag(m_docView, id));
    // Tags of records that have left the cache go too.
    for (LTLineTip* tag : m_docView->findChildren<LTLineTip*>(Qt::FindDirectChildrenOnly))
        if (NSView_SaveImg::stringTag(tag).contains(prefix)) dropTag(tag);
    list.clear();
}

void LTChartView::czx_removeHoldLines()
{
    QStringList ids;
    for (const auto& h : LTPublicData::sharedData().holds)
        if (h) ids.push_back(h->oid_fmt());
    removeLines(ids, QStringLiteral("Hold_"), holdLineIds);
}

void LTChartView::czx_removeRemindLines()
{
    QStringList ids;
    for (const auto& r : LTPublicData::sharedData().reminds)
        if (r) ids.push_back(r->pid_fmt());
    removeLines(ids, QStringLiteral("Remind_"), remindLineIds);
}

void LTChartView::showNoramlHoldLines()
{
    if (!userLogOutCanShowDotLine) return;
    for (const QString& id : holdLineIds)
        if (LTLineTip* tag = lineTip(id)) tag->showNormal();
}

void LTChartView::showNoramlRemindLines()
{
    if (!userLogOutCanShowDotLine) return;
    for (const QString& id : remindLineIds)
        if (LTLineTip* tag = lineTip(id)) tag->showNormal();
}

void LTChartView::closeHoldFromLine(const std::shared_ptr<HoldMO>& hold)
{
    if (!hold) return;
    // A position that has left the cache meanwhile (closed elsewhere, logged out) is not closed again.
    if (!LTPublicData::sharedData().holds.contains(hold)) return;
    // The chart's close goes to the main window's positions tab, as a row there would.
    hold->showInWindow = false;
    // A false answer ends the close here, before anything is posted.
    if (!SettingWindow::checkShowAlert_jd()) return;
    NotificationCenter::defaultCenter().post(NFCK_SW_Close_CZ, QVariant::fromValue(hold));
}

void LTChartView::addObserver_DeleteSuccess_CZ()
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadHoldLines, [this](const Notification&) { czx_showHoldLines(); });
    nc.addObserver(this, NFCK_DeleteSuccess_CZ, [this](const Notification& n) {
        const QString orderId = n.object.toString();
        if (orderId.isEmpty()) return;
        // The tag is dropped directly because showLines may return early, with the lines switched
        // off for instance, and would then leave it standing.
        dropTag(NSView_SaveImg::viewWithStringTag(m_docView, QStringLiteral("Hold_") + orderId));
        auto& hub = LTPublicData::sharedData();
        QList<std::shared_ptr<HoldMO>> rest;
        for (const auto& h : hub.holds)
            if (h && h->orderId != orderId) rest.push_back(h);
        // The cache has to lose the position before the lines are shown again, or showLines would
        // make its tag anew.
        hub.config_holds(rest);
        czx_showHoldLines();
    });
}

void LTChartView::addObserver_DeleteSuccess_HQTX()
{
    auto& nc = NotificationCenter::defaultCenter();
    // Unlike the handler for positions, this one does not touch the cache. The alert has to be out
    // of it by the time the notification arrives, or the refresh would make the tag again.
    auto deleted = [this](const Notification& n) {
        const QString pid = n.object.toString();
        if (!pid.isEmpty()) dropTag(NSView_SaveImg::viewWithStringTag(m_docView, QStringLiteral("Remind_") + pid));
        czx_showRemindLines();
    };
    nc.addObserver(this, NFCK_DeleteRemindSuccess, deleted);
    nc.addObserver(this, NFCK_DeleteRemindSuccessToWindow, deleted);
    // Once all alerts are deleted the tags are just removed, with no refresh from the cache
    // afterwards.
    auto all = [this](const Notification&) { czx_removeRemindLines(); };
    nc.addObserver(this, NFCK_DeleteAllRemindSuccess, all);
    nc.addObserver(this, NFCK_DeleteAllRemindSuccessToWindow, all);
    auto reload = [this](const Notification&) { czx_showRemindLines(); };
    nc.addObserver(this, NFCK_AddRemindSuccess, reload);
    nc.addObserver(this, NFCK_ChangeRemindSuccess, reload);
    nc.addObserver(this, NFCK_LoadRemindListSuccess, reload);
}
