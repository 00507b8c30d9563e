/*
 * Fills a drop-down list with products or traders that match a search text and hands the chosen
 * row to its owner. m_typ decides the source: 2 asks the server for traders, while 0, 1, 3 and 4
 * work on the symbols and favourites in LTPublicData. setSearchTxt fills resultList or
 * cowUserList, the table callbacks turn them into rows, and a click or Enter ends in
 * tapCellWithRow, which stores the choice and calls chooseCodeAction. A backdrop on the father
 * view closes the list on a click beside it.
 */
#include "products/SearchResultView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CowUserSearchMo.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "products/CodeViewCell.h"
#include "shell/WindowCenter.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseTableHeaderView.h"
#include "ui/LTFollowParent.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>

namespace {

// The backdrop behind the list: invisible, it only takes the click that closes the list.
class ClearButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};
} // namespace

SearchResultView::SearchResultView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("SearchResultView"));
    emptyStr = QStringLiteral("LSK_2_53");
    m_table = new LTTableView(this);
    m_table->setObjectName(QStringLiteral("SearchResultTable"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A press on a row leaves the keyboard with the owner's search field: a field that lost it would
    // end its edit and close the list under the press before the row could take it.
    m_table->setFocusPolicy(Qt::NoFocus);
    // No header row: the default one goes at once, not at the next turn of the event loop.
    if (auto* header = m_table->headerView()) header->hide();
    m_table->setHeaderView(nullptr);
    // An empty result still has one row, which carries the message; rowCount stays 0 and tells the
    // two cases apart.
    m_table->numberOfRows = [this] { return std::max(rowCount(), 1); };
    m_table->heightOfRow = [this](int) {
        // The message row fills the visible area, with 1 as the least height while the table has
        // no size yet.
        if (rowCount() == 0) return std::max(1.0, double(m_table->viewport()->height()));
        return m_typ == 2 ? kCowUserRowH : kProductRowH;
    };
    m_table->viewForRow = [this](LTTableView*, int row) { return rowView(row); };
    configTableFrame();
    // This reloads the table, so the row callbacks are set before it.
    changeThemeColor();
}

int SearchResultView::rowCount() const { return int(m_typ == 2 ? cowUserList.size() : resultList.size()); }

// Sets the type and the key of the empty message, but neither refills nor reloads the list. With
// type 4 the message stays blank while there are no favourites.
void SearchResultView::setTyp(quint64 typ)
{
    m_typ = typ;
    if (typ == 0 || typ == 1 || typ == 3) emptyStr = QStringLiteral("LSK_2_53");
    else if (typ == 2) emptyStr = QStringLiteral("LSK_9_39");
    else if (typ == 4) emptyStr = LTPublicData::sharedData().favoriteMos.isEmpty() ? QString() : QStringLiteral("LSK_2_53");
}

// Product text is upper-cased because matchProducts compares names case-sensitively: "btc" finds a
// name such as BTCUSD only as "BTC". Trader text is sent as typed.
void SearchResultView::setSearchTxt(const QString& text)
{
    if (m_typ == 2) {
        m_searchTxt = text;
        reqSearchCowUser();
    } else if (m_typ <= 4) {
        m_searchTxt = text.toUpper();
        configResultArr();
    }
}

// Refills a product list from the shared symbols, loading them first if there are none. A failed
// load stays silent here, unlike one started by a search.
void SearchResultView::reloadCodeView()
{
    if (m_typ == 2 || m_typ > 4) return;
    if (LTPublicData::sharedData().codeSortSysbols.isEmpty()) fetchSymbols(false);
    else configResultArr();
}

// Loads the shared symbols and then runs configResultArr again, which reads the type and text as
// they are at that moment, not as they were when the request went out.
void SearchResultView::fetchSymbols(bool showError)
{
    const auto ticket = m_symbolGuard.next(this);
    LTPublicData::sharedData().reqProductSysbolList(ticket.wrap([this, showError](const LTResponse& r) {
        if (r.success()) configResultArr();
        else if (showError) WindowCenter::errorReqWindow(r, QString());
    }));
}

// Keeps products whose name or webName contains the text, sorted by name with names that start
// with it in front. For "US", the names XUS, USB, AUS, USA come out as USA, USB, AUS, XUS.
QList<std::shared_ptr<ProductCodeMO>> SearchResultView::matchProducts(const QList<std::shared_ptr<ProductCodeMO>>& symbols,
                                                                      const QString& text)
{
    QList<std::shared_ptr<ProductCodeMO>> out;
    // Null entries are dropped here, so the sort and the partition below can dereference freely.
    for (const auto& mo : symbols)
        if (mo && (mo->name.contains(text) || mo->webName.contains(text, Qt::CaseInsensitive))) out.append(mo);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->name < b->name; });
    // Being stable, the partition keeps the name order inside both groups.
    std::stable_partition(out.begin(), out.end(), [&](const auto& mo) { return mo->name.startsWith(text); });
    return out;
}

// Restricts a list to a comma-separated set of codes; an empty set means no restriction. A product
// without a code is matched by "-", so "A,-" keeps code A and the products with no code. Codes are
// compared exactly, spaces included.
QList<std::shared_ptr<ProductCodeMO>> SearchResultView::limitTo(const QList<std::shared_ptr<ProductCodeMO>>& list,
                                                                const QString& limitContracts)
{
    if (limitContracts.isEmpty()) return list;
    const QStringList parts = limitContracts.split(u',');
    const QSet<QString> allowed(parts.begin(), parts.end());
    QList<std::shared_ptr<ProductCodeMO>> out;
    for (const auto& mo : list)
        if (mo && allowed.contains(mo->code.isEmpty() ? QStringLiteral("-") : mo->code)) out.append(mo);
    return out;
}

// Rebuilds resultList for the current type and text, then reloads the table. Without loaded
// symbols a search starts fetchSymbols and leaves the previous rows until the reply brings control
// back here.
void SearchResultView::configResultArr()
{
    if (m_typ == 2 || m_typ > 4) return;
    // The mark is a row number and means nothing once the rows change.
    m_markedRow = -1;
    emptyStr = QStringLiteral("LSK_2_53");
    auto& hub = LTPublicData::sharedData();
    // Type 1 lists nothing until there is a text, and it returns before limit_contracts is
    // applied.
    if (m_typ == 1) {
        if (m_searchTxt.isEmpty()) {
            resultList.clear();
        } else if (hub.codeSortSysbols.isEmpty()) {
            fetchSymbols(true);
        } else {
            resultList = matchProducts(hub.codeSortSysbols, m_searchTxt);
        }
        m_table->reloadData();
        return;
    }
    if (!m_searchTxt.isEmpty()) {
        // A text searches all symbols, even for type 4, so the favourites heading goes away.
        m_headShown = false;
        if (hub.codeSortSysbols.isEmpty()) fetchSymbols(true);
        else resultList = matchProducts(hub.codeSortSysbols, m_searchTxt);
        configTableFrame();
    } else {
        // Without a text, type 3 lists all symbols, type 4 the favourites, and type 0 nothing.
        resultList.clear();
        if (m_typ == 3) {
            resultList = hub.codeSortSysbols;
        } else if (m_typ == 4) {
            resultList = hub.favoriteMos;
            qDebug("kPublicData.favoriteMos.count=%lli", qint64(hub.favoriteMos.size()));
            m_headShown = !hub.favoriteMos.isEmpty();
            if (!m_headShown) emptyStr.clear();
            // The heading takes space from the table, so its frame must follow m_headShown.
            configTableFrame();
        }
    }
    resultList = limitTo(resultList, limit_contracts);
    m_table->reloadData();
}

// Empties the list at once for an empty text, otherwise asks the server. A failed reply leaves the
// previous traders in place.
void SearchResultView::reqSearchCowUser()
{
    if (m_searchTxt.isEmpty()) {
        // A search still in flight must not fill the list again.
        m_cowUserGuard.invalidate();
        NSView_SaveImg::hideLoadingView(this);
        curCowUserMo = nullptr;
        cowUserList.clear();
        m_table->reloadData();
        return;
    }
    NSView_SaveImg::showLoadingView(this);
    // Replies carry nothing of the text they answer: only the reply to the latest text applies.
    const auto ticket = m_cowUserGuard.next(this);
    RequestCenter::reqSearchCowUserWithKey(m_searchTxt, ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        if (!r.success()) return;
        cowUserList = CowUserSearchMo::objsWithList(r.resArr());
        m_table->reloadData();
    }));
}

// Chooses the marked row, or row 0 when none is marked, as max(0, -1) gives 0. The flag makes
// tapCellWithRow also ask the owner to clear the search text, which a plain click does not.
void SearchResultView::enterAction()
{
    needEnterClear = true;
    tapCellWithRow(std::max(0, m_markedRow));
}

void SearchResultView::moveMark(bool up)
{
    const int count = rowCount();
    if (count == 0) return;
    const int from = m_markedRow < 0 ? 0 : m_markedRow;
    // With no mark, row 0 counts as the current one: down goes to row 1 and up stays at 0. The
    // clamp stops at both ends, so with 5 rows a step down from row 4 stays there.
    m_markedRow = std::clamp(m_markedRow < 0 ? (up ? 0 : 1) : from + (up ? -1 : 1), 0, count - 1);
    m_table->reloadData();
    m_table->scrollRowToVisible(m_markedRow);
}

// Takes the choice from a click or from Enter. A row outside the list does nothing for products.
void SearchResultView::tapCellWithRow(qint64 row)
{
    if (m_typ == 2) {
        // For traders such a row clears the choice, and the owner is still told, so
        // chooseCodeAction must expect a null curCowUserMo.
        curCowUserMo = row >= 0 && row < cowUserList.size() ? cowUserList.at(row) : nullptr;
        if (chooseCodeAction) chooseCodeAction();
        if (!curCowUserMo) return;
    } else {
        if (row < 0 || row >= resultList.size()) return;
        curMo = resultList.at(row);
        if (m_typ == 0) {
            auto& hub = LTPublicData::sharedData();
            // The shared selection is set before the post, so observers that read it find the new
            // product. The notification carries the quotation if there is one, otherwise just the
            // code.
            hub.selProductMO = curMo->quoMo();
            NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, hub.selProductMO ? QVariant::fromValue(hub.selProductMO)
                                                                                         : QVariant(curMo->code));
            // Moves the highlight to the new curMo.
            m_table->reloadData();
        }
        if (m_typ <= 4 && chooseCodeAction) chooseCodeAction();
    }
    if (needEnterClear) {
        needEnterClear = false;
        if (clearEnterSearchTxtAction) clearEnterSearchTxtAction();
    }
}

// Builds or reuses the cell for one row; with no results the single row becomes the message cell.
LTBaseTableRow* SearchResultView::rowView(int row)
{
    if (rowCount() == 0) {
        // Works out the message key again, because the favourites may have changed since the type
        // was set.
        setTyp(m_typ);
        auto* empty = qobject_cast<EmptyCell*>(m_table->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
        if (!empty) {
            empty = new EmptyCell(QRectF(0, 0, m_table->viewport()->width(), m_table->viewport()->height()));
            empty->identifier = QStringLiteral("EmptyCell");
        }
        empty->setTextColor(theme().Medium_Title());
        empty->setMsg(emptyStr.isEmpty() ? QString() : WQLanguage::ltLocalizedStr(emptyStr));
        return empty;
    }
    auto* cell = qobject_cast<CodeViewCell*>(m_table->makeViewWithIdentifier(QStringLiteral("CodeViewCell")));
    if (!cell) cell = new CodeViewCell(QRectF(0, 0, m_table->viewport()->width(), m_typ == 2 ? 24 : kProductRowH));
    cell->setRow(row);
    // The choice runs the owner's code, which may destroy this list, so the guarded pointer is
    // tested again before the backdrop is touched.
    cell->tapCellAction = [list = QPointer<SearchResultView>(this)](qint64 r) {
        if (!list) return;
        list->tapCellWithRow(r);
        if (list) list->holdBackdropAfterClick();
    };
    if (m_typ == 2) {
        const auto& trader = cowUserList.at(row);
        cell->setShowRight(false);
        cell->setLeftStr(trader ? trader->nick : QString());
        cell->cowUserConfig();
        // The highlight goes to the marked row, else to the chosen trader, else to row 0. Traders
        // are compared by id, so the choice is still recognised in a list built from a later
        // reply.
        cell->setIsSelect(m_markedRow >= 0 ? row == m_markedRow
                                            : curCowUserMo ? (trader && trader->cowUserId == curCowUserMo->cowUserId) : row == 0);
    } else {
        const auto& product = resultList.at(row);
        cell->setShowRight(true);
        cell->bindData(product);
        // Same order as for traders, but here the shared pointers must refer to the same object.
        cell->setIsSelect(m_markedRow >= 0 ? row == m_markedRow : curMo ? product == curMo : row == 0);
    }
    return cell;
}

// Creates the backdrop on the first non-null view; later calls change m_fatherView but leave the
// backdrop where it is.
void SearchResultView::setFatherView(QWidget* view)
{
    m_fatherView = view;
    if (m_hideBG || !view) return;
    auto* bg = new ClearButton(view);
    bg->setObjectName(QStringLiteral("SearchResultView_hideBG"));
    NSView_SaveImg::setFrame(bg, QRectF(0, 0, view->width(), view->height()));
    new LTFollowParent(bg, LTFollowParent::Pinned);
    connect(bg, &QAbstractButton::clicked, this, [this] { hideMaskAction(); });
    // Stacking works only between siblings. Under the list, the backdrop catches clicks beside it
    // but not those on its rows.
    if (bg->parentWidget() == parentWidget()) bg->stackUnder(this);
    bg->setVisible(needHideBG);
    m_hideBG = bg;
}

void SearchResultView::hideMaskAction()
{
    hide();
    if (m_hideBG) m_hideBG->hide();
}

// Keeps the backdrop up for one double-click interval after a choice, so the second click of a
// double click lands on it and not on the widgets beneath. isHidden is true only for a list that
// was hidden itself, not for one whose parent is hidden.
void SearchResultView::holdBackdropAfterClick()
{
    // Only where the choice closed the list itself (a list inside a chooser goes with its chooser).
    if (!m_hideBG || !isHidden()) return;
    m_hideBG->show();
    m_hideBG->raise();
    // A timer left from an earlier choice would take the backdrop away too soon.
    Scheduler::shared().cancel(m_backdropHold);
    const QPointer<SearchResultView> self(this);
    // The interval is in milliseconds and is divided to give seconds: 400 becomes 0.4.
    m_backdropHold = Scheduler::shared().after(m_hideBG, QApplication::doubleClickInterval() / 1000.0, [self] {
        // If the list was opened again in the meantime, it needs its backdrop, which then stays.
        if (self && self->m_hideBG && self->isHidden()) self->m_hideBG->hide();
    });
}

// Leaves 30 above the table for the heading, if shown, and 6 below it: at height 300 with a
// heading the table is 264 high.
void SearchResultView::configTableFrame()
{
    const double top = m_headShown ? 30 : 0;
    NSView_SaveImg::setFrame(m_table, QRectF(0, top, width(), std::max(0.0, height() - top - 6)));
    update();
}

void SearchResultView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configTableFrame();
}

void SearchResultView::changeLanguage()
{
    update();
    // emptyStr holds a key that rowView translates, so reloading the rows is enough to change the
    // message.
    m_table->reloadData();
}

void SearchResultView::changeThemeColor()
{
    QPalette pal = m_table->viewport()->palette();
    pal.setColor(QPalette::Window, theme().Line_BG());
    pal.setColor(QPalette::Base, theme().Line_BG());
    m_table->viewport()->setPalette(pal);
    // Without this the viewport would not fill itself with the palette colour set above.
    m_table->viewport()->setAutoFillBackground(true);
    NSView_SaveImg::lt_defaultShadow(this);
    update();
    m_table->reloadData();
}

void SearchResultView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(path, theme().Line_BG());
    if (!m_headShown) return;
    p.setFont(NSFont_LT::lt_autoFont(14));
    p.setPen(theme().Dark_Title());
    // The heading sits in the 30 high band that configTableFrame keeps free, and uses the same
    // text key as the first tab of ProductView.
    p.drawText(QRectF(6, 12, width() - 12.0, 12), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lsk("LSK_2_5"));
}
