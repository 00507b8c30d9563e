/*
 * Builds a scrollable drop-down from a list of maps, one row per map, and lays two buttons over
 * the first two rows. The caller sets the anchor with configContentRect, then passes the rows to
 * configDatas, which measures the texts, sizes the list and recreates the rows. A press on a row
 * goes through selectItem, which highlights the row, reports it through menuItemBlock and closes
 * the menu. The highlighted index is kept apart from the rows, so it outlives a rebuild.
 */
#include "quick/SwithAccountMenu.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/AddSimBalanceWindow.h"
#include "quick/QPublicData.h"
#include "quick/SwithAccountMenuItem.h"
#include "shell/MainLeftBar.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTThemeScrollBar.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

LTPushButton* rowButton(QWidget* parent)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setFont(NSFont_LT::lt_autoFont(13));
    return b;
}
} // namespace

SwithAccountMenu::SwithAccountMenu(QWidget* parent) : LTBaseView(parent)
{
    QWidget::hide();
    m_scView = new QScrollArea(this);
    LTThemeScrollBar::install(m_scView);
    m_scView->setFrameShape(QFrame::NoFrame);
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scView->setWidgetResizable(false);
    // Made without a parent because setWidget on the next line hands it to the scroll area, which
    // then owns it.
    m_docView = new LTSubBase;
    m_scView->setWidget(m_docView);
    NSView_SaveImg::lt_defaultShadow(m_scView);
    m_rechargeBtn = rowButton(m_docView);
    m_rechargeBtn->setAction([this](QWidget*) { rechargeAction(); });
    m_customerBtn = rowButton(m_docView);
    m_customerBtn->setAction([this](QWidget*) { customerAction(); });
    // Two rows of 38 + 2 * 6 plus the margins of 2 + 2 give a greatest list height of 104.
    m_maxH = maxCount * (itemH + 2 * itemTBMar) + topMar + btmMar;
    changeThemeColor();
}

void SwithAccountMenu::configSubsFrame()
{
    if (parentWidget()) setGeometry(parentWidget()->rect());
}

// The height may be 0: only the position and the least width matter, as configDatas works out the
// height from the rows.
void SwithAccountMenu::configContentRect(const QRectF& rect)
{
    m_contentRect = rect;
    m_scView->setGeometry(rect.toRect());
    m_docView->setGeometry(0, 0, int(rect.width()), int(rect.height()));
}

QRectF SwithAccountMenu::listFrame() const { return QRectF(m_scView->geometry()); }

SwithAccountMenuItem* SwithAccountMenu::row(qint64 idx) const { return idx >= 0 && idx < m_rows.size() ? m_rows.at(idx) : nullptr; }

QRectF SwithAccountMenu::btnFrame(const LTPushButton* btn) const { return QRectF(btn->geometry()); }

// Recreates the rows, so pointers got from row() earlier must not be kept across this call. It
// needs the menu's own size and m_contentRect to be set, since the list is placed within them.
void SwithAccountMenu::configDatas(const QVariantList& datas)
{
    m_datas = datas;
    configSubsFrame();
    // Old rows go later: a rebuild may run from a row's own press.
    for (SwithAccountMenuItem* r : std::as_const(m_rows)) {
        r->hide();
        r->deleteLater();
    }
    m_rows.clear();
    const double pitch = itemH + 2 * itemTBMar;
    m_maxH = maxCount * pitch + topMar + btmMar;
    const double contentH = double(datas.size()) * pitch + topMar + btmMar;
    m_columns = SwithAccountMenuItem::columnsFor(datas, m_rechargeBtn->font(), {lsk("LSK_5_44"), lsk("LSK_13_37")});
    // Room for the scroll bar is kept only when the rows overflow: two rows need 104 and get none,
    // three need 154 and get the bar's width, so the bar does not cover the row ends.
    const int barW = contentH > m_maxH ? m_scView->verticalScrollBar()->sizeHint().width() : 0;
    QRect list = m_scView->geometry();
    // With the default column widths a row needs 440, so the list needs 440 + 12 = 452 and an
    // anchor width of 593 wins; longer texts push it past that.
    list.setWidth(int(std::ceil(std::max(m_contentRect.width(), m_columns.rowWidth() + 2 * itemLRMar + barW))));
    // A list wider than the room right of its anchor moves left, never past the menu's left edge.
    list.moveLeft(int(std::max(0.0, std::min(m_contentRect.x(), width() - itemLRMar - list.width()))));
    list.setHeight(int(std::min(m_maxH, contentH)));
    m_scView->setGeometry(list);
    const int docW = list.width() - barW;
    m_docView->setGeometry(0, 0, docW, int(contentH));
    const double usableW = docW - 2 * itemLRMar;
    for (qsizetype n = 0; n < datas.size(); ++n) {
        auto* item = new SwithAccountMenuItem(QRectF(itemLRMar, topMar + double(n) * pitch + itemTBMar, usableW, itemH), m_docView);
        item->setTagIdx(n);
        item->setColumns(m_columns);
        item->menuItemBlock = [this](qint64 idx) { selectItem(idx); };
        item->setDict(datas.at(n).toMap());
        item->setIsSelected(n == m_selIdx);
        item->show();
        m_rows << item;
    }
    // Runs after the rows exist, because the buttons take their places from the row frames and
    // must be raised above the new rows.
    configRightBtn();
    // A list that would end well below the window opens above its anchor.
    if (m_scView->geometry().bottom() + 1 - height() > 6) m_scView->move(m_scView->x(), m_scView->y() - m_scView->height());
}

// Puts each button 12 short of its row's right end and centres it in height. For a first row at x
// 6, y 8, 581 wide and 38 high, a button 96 wide lands at x 479, y 15.
void SwithAccountMenu::configRightBtn()
{
    styleButtons();
    const double w = m_columns.button;
    auto place = [w](LTPushButton* btn, const SwithAccountMenuItem* r) {
        if (!r) return;
        const QRect g = r->geometry();
        btn->setGeometry(int(g.x() + g.width() - w - 12), int(g.y() + (g.height() - kBtnH) / 2), int(w), int(kBtnH));
        btn->raise();
    };
    place(m_rechargeBtn, row(0));
    place(m_customerBtn, row(1));
    if (m_rows.size() == 1 && MainLeftBar::locShowOpionDemo()) {
        // The single row is the demo row: the top-up button takes the deposit button's place.
        m_customerBtn->setGeometry(m_rechargeBtn->geometry());
        m_customerBtn->raise();
        m_rechargeBtn->hide();
        m_customerBtn->show();
    } else if (m_rows.size() == 1) {
        m_rechargeBtn->show();
        m_customerBtn->hide();
    } else {
        m_rechargeBtn->setVisible(!m_rows.isEmpty());
        m_customerBtn->setVisible(m_rows.size() >= 2);
    }
}

// Uses the same two titles that configDatas measures for the button column; a change to one must
// be made in both places.
void SwithAccountMenu::styleButtons()
{
    const auto& t = theme();
    m_rechargeBtn->setTitle(lsk("LSK_5_44"));
    m_rechargeBtn->setContentTintColor(t.White_Title());
    NSView_SaveImg::lt_layerRadius(m_rechargeBtn, 3, t.Blue_Title(), 1, t.Blue_Title());
    m_customerBtn->setTitle(lsk("LSK_13_37"));
    m_customerBtn->setToolTip(lsk("LSK_13_51"));
    m_customerBtn->setContentTintColor(t.Dark_Title());
    NSView_SaveImg::lt_layerRadius(m_customerBtn, 3, t.Medium_Title(), 1, QColor(Qt::transparent));
}

// An index without a row, such as -1, clears the old highlight and sets no new one.
void SwithAccountMenu::markSelIdx(qint64 idx)
{
    if (auto* r = row(m_selIdx)) r->setIsSelected(false);
    m_selIdx = idx;
    if (auto* r = row(idx)) r->setIsSelected(true);
}

void SwithAccountMenu::setSelIdx(qint64 idx)
{
    markSelIdx(idx);
    // An index outside the data is still reported, with an empty map.
    const QVariantMap dict = idx >= 0 && idx < m_datas.size() ? m_datas.at(idx).toMap() : QVariantMap();
    if (menuItemBlock) menuItemBlock(idx, dict);
}

// Reports before it closes, so the menu still counts as showing while the callback runs. The
// callback may therefore refresh the data and replace the row whose press led here.
void SwithAccountMenu::selectItem(qint64 idx)
{
    setSelIdx(idx);
    show(false);
}

void SwithAccountMenu::show(bool shown)
{
    m_showing = shown;
    setVisible(shown);
    if (shown) raise();
    // The shared flag is set before the notification goes out, so an observer that reads it finds
    // the new state.
    QPublicData::sharedData().accountMenuShowing = shown;
    NotificationCenter::defaultCenter().post(NFCK_AccountMenuShowing);
    if (!shown) QToolTip::hideText();
}

void SwithAccountMenu::mousePressEvent(QMouseEvent* event)
{
    // A press outside the rows closes the menu without a change.
    event->accept();
    shut();
}

void SwithAccountMenu::rechargeAction()
{
    TrackManager::track(QStringLiteral("18_2_4"));
    WindowCenter::showRechargeWindow(QStringLiteral("pc_quickmode"));
}

void SwithAccountMenu::customerAction() { AddSimBalanceWindow::showWindow(); }

void SwithAccountMenu::changeThemeColor()
{
    const QColor bg = theme().Line_BG();
    NSView_SaveImg::lt_layerRadius(m_scView->viewport(), 3, bg);
    NSView_SaveImg::lt_layerRadius(m_docView, 3, bg);
    // Rebuilding gives rows with the new theme's colours and styles the buttons on the way;
    // without data, as during construction, only the buttons need it.
    if (!m_datas.isEmpty() || !m_rows.isEmpty()) configDatas(m_datas);
    else styleButtons();
}
