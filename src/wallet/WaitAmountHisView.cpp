/*
 * Fills three side-by-side record lists from the server, one page at a time. loadData restarts
 * them at page 1, while a list's loadMoreAction asks for its next page through
 * reqWaitRecordWithType; both end in send, and a successful reply goes to configData, which
 * extends the rows and moves the page on. Each list keeps its own page, busy flag and reply guard,
 * so one list's failure or delay does not hold up the others.
 */
#include "wallet/WaitAmountHisView.h"

#include "wallet/WaitRecordView.h"

#include "foundation/NSView_SaveImg.h"
#include "model/LTUser.h"
#include "model/WaitRecordMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QPointer>

WaitAmountHisView::WaitAmountHisView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    QPointer<WaitAmountHisView> self(this);
    for (qint64 type : {Income, Received, Expired}) {
        auto* view = new WaitRecordView(QRectF(0, 0, 200, 200), this);
        view->setType(type);
        // The type is captured by value, so each list asks for its own pages after the loop has
        // ended.
        view->loadMoreAction = [self, type] { if (self) self->reqWaitRecordWithType(type); };
        (type == Income ? incomeView : type == Received ? reviceView : expiredView) = view;
    }
    configSubsFrame();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Update_RecreditModule, [self](const Notification&) {
        if (self) self->loadData();
    });
}

// The centre holds this object as observer, so it has to be taken out before the object is gone.
WaitAmountHisView::~WaitAmountHisView() { NotificationCenter::defaultCenter().removeObserver(this); }

WaitRecordView* WaitAmountHisView::viewOf(qint64 type) const
{
    return type == Income ? incomeView : type == Received ? reviceView : type == Expired ? expiredView : nullptr;
}

void WaitAmountHisView::loadData()
{
    if (!LTUser::hasLogin()) return;
    // Page 1 of every list now, also while a page is in flight: that reply belongs to the old
    // generation and is dropped.
    for (qint64 type : {Income, Received, Expired}) {
        Paged& p = m_lists[index(type)];
        p.page = 1;
        p.inFlight = false;
        send(type);
    }
}

void WaitAmountHisView::reqWaitRecordWithType(qint64 type)
{
    // The range check comes first because index() maps an unknown type to 0 and would otherwise
    // touch the income list.
    if (type < 0 || type > 2 || m_lists[index(type)].inFlight) return;
    send(type);
}

void WaitAmountHisView::send(qint64 type)
{
    // Does not test inFlight itself: loadData relies on this to overtake a running request, and
    // the new ticket makes the older reply void.
    Paged& p = m_lists[index(type)];
    p.inFlight = true;
    const auto ticket = p.guard.next(this);
    RequestCenter::reqWaitRecordWithType(type, p.page, ticket.wrap([this, type](const LTResponse& r) {
        if (!r.success()) {
            qInfo() << "error wait record";
            // The page number is left alone, so the next attempt asks for the same page.
            resetReqStatusWithType(type);
            return;
        }
        configData(WaitRecordMO::objsWithList(r.resArr()), type);
    }));
}

void WaitAmountHisView::configData(const List& rows, qint64 type)
{
    if (type < 0 || type > 2) return;
    Paged& p = m_lists[index(type)];
    // Page 1 replaces the rows, later pages append. With 20 rows per reply, the first leaves 20
    // rows and page 2, the second 40 rows and page 3. An empty page 1 empties the list.
    if (p.page == 1) p.rows.clear();
    p.rows.append(rows);
    if (WaitRecordView* view = viewOf(type)) view->setList(p.rows);
    // An empty page is the end for now: the same page is asked again next time.
    if (!rows.isEmpty()) ++p.page;
    // Cleared last: a request for more made while setList runs above still finds the list busy and
    // is ignored.
    p.inFlight = false;
}

void WaitAmountHisView::resetReqStatusWithType(qint64 type)
{
    if (type >= 0 && type <= 2) m_lists[index(type)].inFlight = false;
}

void WaitAmountHisView::clearAll()
{
    for (qint64 type : {Income, Received, Expired}) {
        Paged& p = m_lists[index(type)];
        // Voids the running request first, so its rows cannot come back into the emptied list.
        p.guard.invalidate();
        p.rows.clear();
        p.page = 1;
        p.inFlight = false;
        if (WaitRecordView* view = viewOf(type)) view->setList({});
    }
}

void WaitAmountHisView::configSubsFrame()
{
    // Three equal columns with gaps of 12. At width 654 each is 630 / 3 - 2 = 208 wide, at x 1,
    // 221 and 441.
    const double w = (width() - 24) / 3.0 - 2, h = height() - 2;
    NSView_SaveImg::setFrame(incomeView, QRectF(1, 1, w, h));
    NSView_SaveImg::setFrame(reviceView, QRectF(1 + w + 12, 1, w, h));
    NSView_SaveImg::setFrame(expiredView, QRectF(1 + 2 * (w + 12), 1, w, h));
    // The lists arrange their own content after they have received their new frames.
    for (WaitRecordView* view : {incomeView, reviceView, expiredView}) view->configSubsFrame();
}

void WaitAmountHisView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configSubsFrame();
}

// Asks the server again from page 1 rather than relabelling the rows; without a login the lists
// stay as they are.
void WaitAmountHisView::changeLanguage() { loadData(); }

void WaitAmountHisView::changeThemeColor()
{
    for (WaitRecordView* view : {incomeView, reviceView, expiredView})
        if (view) view->changeThemeColor();
}
