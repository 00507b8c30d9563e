/*
 * Shows the calling codes under a search bar and reports the one picked. Typed text, the opening
 * of the panel and successful replies all lead to showSearchWithText, which derives m_list from
 * the shared area list and reloads the table. Rows are filled from m_list, m_searchText and curMo,
 * so a change to one of these shows after a reload. A pick marks the entry and calls the host but
 * leaves the panel open; Return picks the first entry, or hides the panel when there is none.
 */
#include "account/AreaCodeView.h"
#include "foundation/Shorthands.h"

#include "account/AreaCodeCell.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "ui/EmptyCell.h"
#include "ui/LTTableView.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"

#include <QPointer>
#include <QPushButton>

namespace {
QString colorCss(const QColor& c) { return c.name(QColor::HexArgb); }
} // namespace

AreaCodeView::AreaCodeView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_searchText.clear();
    m_list.clear();
    createView();
    // Comes after createView because the reply uses the search bar and the table.
    reqAreaCodes();
}

void AreaCodeView::createView()
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("AreaCodeView { background: %1; }").arg(colorCss(DayNightThemeManager::sharedData().Line_BG())));
    // Swallows clicks on the panel's empty parts.
    m_bgBtn = new QPushButton(this);
    // Created before its siblings, so it lies beneath the search bar and the table and gets just
    // the clicks that miss them.
    m_bgBtn->setFlat(true);
    m_bgBtn->setFocusPolicy(Qt::NoFocus);
    m_bgBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_bgBtn->setGeometry(rect());
    m_searchView = new QWidget(this);
    m_searchView->setGeometry(6, 6, width() - 18, 30);
    m_searchBar = new WQSearchBar(QRectF(0, 0, width() - 18, 30), m_searchView);
    m_searchBar->setTyp(2);
    m_searchBar->setPlaceholder(lsk("LSK_1_73"));
    m_searchBar->textChangeAction = [this](const QString& text) { showSearchWithText(text); };
    m_searchBar->clearAction = [this] { showSearchWithText(QString()); };
    m_searchBar->enterAction = [this] { enterAction(); };
    m_table = new LTTableView(this);
    m_table->setGeometry(0, 36 + 6, width(), height() - 42);
    m_table->setHeaderView(nullptr);
    m_table->setFrameShape(QFrame::NoFrame);
    // An empty list still has one row, as tall as the viewport, for the message. This, heightOfRow
    // and rowView have to agree: 0 entries give one full-height row, 12 entries give 12 rows of
    // 36.
    m_table->numberOfRows = [this] { return m_list.isEmpty() ? 1 : int(m_list.size()); };
    m_table->heightOfRow = [this](int) { return m_list.isEmpty() ? double(m_table->viewport()->height()) : AreaCodeCell::cellH(); };
    m_table->viewForRow = [this](LTTableView*, int row) { return rowView(row); };
}

// Asks the table for a row to reuse and builds one when it gets none. The identifier set on a new
// row is the one asked for here, so the two strings must stay equal.
LTBaseTableRow* AreaCodeView::rowView(int row)
{
    if (m_list.isEmpty()) {
        auto* empty = qobject_cast<EmptyCell*>(m_table->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
        if (!empty) {
            empty = new EmptyCell(QRectF(0, 0, width(), m_table->viewport()->height()));
            empty->identifier = QStringLiteral("EmptyCell");
        }
        // A reused row may date from another panel size.
        empty->resize(m_table->viewport()->width(), m_table->viewport()->height());
        empty->setMsg(lsk("LSK_5_27"));
        return empty;
    }
    auto* cell = qobject_cast<AreaCodeCell*>(m_table->makeViewWithIdentifier(QStringLiteral("AreaCodeCell")));
    if (!cell) {
        cell = new AreaCodeCell(QRectF(0, 0, width(), AreaCodeCell::cellH()));
        cell->identifier = QStringLiteral("AreaCodeCell");
        // Set once per cell: the callback receives the record the cell holds at the time of the
        // click, so it stays right when the cell is reused for another row.
        cell->tapCellAction = [this](const Area& area) { pick(area); };
    }
    cell->setRow(row);
    cell->bindData(m_list.value(row), m_searchText);
    // After bindData, since the cell compares its bound record with curMo.
    cell->selectConfig(curMo);
    return cell;
}

// Keeps the entries whose code or name contains the text and puts those that begin with it first;
// within both groups the order of `all` is kept. For "1" the codes 81, 1 and 212 come out as 1,
// 81, 212. A whole number ranks by code, other text by name. Null entries are dropped.
QList<AreaCodeView::Area> AreaCodeView::search(const QList<Area>& all, const QString& text)
{
    QList<Area> front;
    QList<Area> rest;
    const bool byCode = NSString_LTABStr::lt_isPureInt(text);
    for (const Area& a : all) {
        if (!a) continue;
        if (!a->telCode.contains(text, Qt::CaseSensitive) && !a->countryName.contains(text, Qt::CaseInsensitive)) continue;
        const QString& key = byCode ? a->telCode : a->countryName;
        (key.startsWith(text, Qt::CaseSensitive) ? front : rest).append(a);
    }
    return front + rest;
}

// The text is stored first because a reply runs the search again with m_searchText. While there
// are no areas, a search leaves m_list as it was and asks for them.
void AreaCodeView::showSearchWithText(const QString& text)
{
    m_searchText = text;
    const auto& areas = LTPublicData::sharedData().areaList;
    if (NSString_LTABStr::lt_notemptyString(text)) {
        if (areas.isEmpty()) {
            // One request per text while the panel is open: an empty reply runs the search again.
            if (!m_requestedFor.contains(text)) {
                // Noted before the request, so even a reply that arrives at once finds the text
                // here and does not start another request.
                m_requestedFor.insert(text);
                reqAreaCodes();
            }
        } else {
            m_list = search(areas, text);
        }
    } else if (NSString_LTABStr::lt_emptyString(m_searchBar->txf->text())) {
        // Reached just when the bar's own field is empty too; otherwise the current list stays.
        m_list = areas;
    }
    m_table->reloadData();
}

void AreaCodeView::pick(const Area& area)
{
    // Set before the reload, so the rows are marked for the new choice.
    curMo = area;
    m_table->reloadData();
    if (clickAreaAction) clickAreaAction(area);
}

void AreaCodeView::enterAction()
{
    if (areaFrom == 1) TrackManager::track(QStringLiteral("25_5_7"));
    else if (areaFrom == 2) TrackManager::track(QStringLiteral("25_5_18"));
    // With no match there is nothing to pick, so Return closes the panel.
    if (m_list.isEmpty()) {
        hideView();
        return;
    }
    pick(m_list.first());
}

// Clearing m_requestedFor gives each text a new request for this opening. Areas already at hand
// are listed at once; the request at the end refreshes them, and its reply runs the search again.
void AreaCodeView::showView()
{
    m_requestedFor.clear();
    show();
    raise();
    if (!LTPublicData::sharedData().areaList.isEmpty()) {
        m_searchBar->txf->setFocus();
        showSearchWithText(m_searchText);
    }
    if (isLoginAlet) TrackManager::track(isLogin ? QStringLiteral("4_1_20") : QStringLiteral("4_3_14"));
    reqAreaCodes();
}

// m_list is left alone here. With text and field empty, the next search from showView returns to
// the full list.
void AreaCodeView::hideView()
{
    m_searchBar->setText(QString());
    m_searchText.clear();
    hide();
}

void AreaCodeView::reqAreaCodes()
{
    // The panel may be gone when the reply arrives; the QPointer is null then. The search text is
    // read at the reply and not at the request, so the result fits what is typed by then. A failed
    // reply leaves the list unchanged.
    QPointer<AreaCodeView> self(this);
    LTPublicData::sharedData().reqLoginAreaList([self](const LTResponse& r) {
        if (self && r.success()) self->showSearchWithText(self->m_searchText);
    });
}

void AreaCodeView::changeLanguage()
{
    m_searchBar->setPlaceholder(lsk("LSK_1_73"));
    reqAreaCodes();
}

void AreaCodeView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    const bool day = t.isDay();
    const QColor bg = t.Line_BG1();
    // The class selector keeps the border on the panel itself; without it the rule would also
    // reach the child widgets.
    setStyleSheet(QStringLiteral("AreaCodeView { background: %1; border: 0.5px solid %2; border-radius: 2px; }")
                      .arg(colorCss(bg), colorCss(day ? bg : t.Tol_Bg())));
    m_table->viewport()->setStyleSheet(QStringLiteral("background: %1;").arg(colorCss(bg)));
    m_searchView->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(colorCss(t.Lighter_BG())));
    m_searchBar->setStyleSheet(QStringLiteral("WQSearchBar { border: 1px solid %1; border-radius: 2px; }")
                                   .arg(day ? colorCss(t.Line_BG()) : QStringLiteral("transparent")));
    // The cells store their box colour when they are filled, so they have to be filled again.
    m_table->reloadData();
}
