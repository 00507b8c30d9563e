/*
 * One class serves as both the menu and its sub-list, the latter being a child menu that covers
 * the same area and has m_parentMenu set. configDatas builds the rows from the titles, the
 * sub-list and check dictionaries and the list width, so these must be set before it is called.
 * Rows report clicks and hovering through callbacks to selectItem and lt_mouseEnter. Entering a
 * row with a sub-list fills and shows the child menu and keeps the row in curIdx, which
 * clickSubMenuIdx later reports as the parent row.
 */
#include "chart/view/CVShowLineMenu.h"
#include "foundation/Shorthands.h"
#include "chart/view/MenuEscape.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "model/UserSetManger.h"
#include "platform/Resources.h"
#include "ui/LTSubBase.h"
#include "ui/LTThemeScrollBar.h"

#include <QMouseEvent>

#include <algorithm>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

namespace {
QFont rowFont() { return NSFont_LT::lt_autoFont(16); }
constexpr double kCheck = 12, kCheckX = 5, kArrowW = 12, kArrowRight = 17;
} // namespace

// ---------------------------------------------------------------- row

CVShowLineMenuItem::CVShowLineMenuItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    bgColor = theme().Line_BG();
    selColor = mouseColor = theme().Lighter_BG();
}

void CVShowLineMenuItem::setText(const QString& t)
{
    text = t;
    update();
}

void CVShowLineMenuItem::checkIVShow(bool show)
{
    checked = show;
    update();
}

void CVShowLineMenuItem::setHasSub(bool sub)
{
    hasSub = sub;
    update();
}

double CVShowLineMenuItem::realBtnW(double rowW, bool sub, bool hasCheck)
{
    // This must agree with titleFrame, or the height measured for a wrapped title would not fit
    // the width it is painted in. A row 129 wide with check and arrow leaves 129 - 17 - 17 - 10 =
    // 85, and titleFrame runs from 22 to 107, also 85.
    return rowW - (hasCheck ? 17 : 0) - (sub ? 17 : 0) - 10;
}

QRectF CVShowLineMenuItem::checkIVFrame() const { return QRectF(kCheckX, (height() - kCheck) / 2, kCheck, kCheck); }

QRectF CVShowLineMenuItem::titleFrame() const
{
    // The room for the check mark is kept even on an unchecked row, so all titles start at the
    // same x.
    const double x = kCheckX + kCheck + 5;
    const double right = hasSub ? width() - kArrowRight - 5 : width() - 5;
    return QRectF(x, 0, std::max(0.0, right - x), height());
}

void CVShowLineMenuItem::btnAction()
{
    if (menuItemBlock) menuItemBlock(tagIdx);
}

void CVShowLineMenuItem::mouseEntered()
{
    hovered = true;
    update();
    if (mouseEnterBlock) mouseEnterBlock(true, tagIdx);
}

void CVShowLineMenuItem::mouseExited()
{
    hovered = false;
    update();
    if (mouseEnterBlock) mouseEnterBlock(false, tagIdx);
}

void CVShowLineMenuItem::enterEvent(QEnterEvent*) { mouseEntered(); }
void CVShowLineMenuItem::leaveEvent(QEvent*) { mouseExited(); }
// Accepting the press keeps it from passing on to the parent widgets. The click itself is decided
// on release.
void CVShowLineMenuItem::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CVShowLineMenuItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the row and released outside it chooses nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) btnAction();
}

void CVShowLineMenuItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Hovering wins over selection, and the plain background is used only when neither holds.
    const QColor bg = hovered ? mouseColor : isSelected ? selColor : bgColor;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(path, bg);
    const QRectF c = checkIVFrame();
    if (checked) {
        QPainterPath box;
        box.addRoundedRect(c, 3, 3);
        p.fillPath(box, theme().Blue_Title());
        p.drawImage(c, Resources::image(QStringLiteral("success_check"), devicePixelRatioF()));
    }
    p.setFont(rowFont());
    p.setPen(theme().Medium2_Title());
    p.drawText(titleFrame(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    if (hasSub) {
        const QString name = theme().isDay() ? QStringLiteral("CV_RightArrow") : QStringLiteral("B_CV_RightArrow");
        const QRectF a(width() - kArrowRight, (height() - kArrowW) / 2, kArrowW, kArrowW);
        p.drawImage(a, Resources::image(name, devicePixelRatioF()));
    }
}

// ---------------------------------------------------------------- menu

CVShowLineMenu::CVShowLineMenu(QWidget* parent) : LTBaseView(parent)
{
    bgColor = theme().Line_BG();
    selColor = mouseColor = theme().Lighter_BG();
    m_scView = new QScrollArea(this);
    LTThemeScrollBar::install(m_scView);
    m_scView->setFrameShape(QFrame::NoFrame);
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scView->setWidgetResizable(false);
    m_docView = LTSubBase::subBase(bgColor);
    // The scroll area takes ownership of the document widget here, which is why it could be
    // created without a parent.
    m_scView->setWidget(m_docView);
    NSView_SaveImg::lt_layerRadius(m_scView, 3);
    setBgColor(bgColor);
    NSView_SaveImg::lt_defaultShadow(m_scView);
    // An explicit hide keeps the menu from appearing together with its parent; it waits for
    // show(true).
    hide();
}

// The scroll area, its viewport and the document widget each have a background of their own, so
// all three are set. Rows take their copies of the colours when configDatas creates them.
void CVShowLineMenu::setBgColor(const QColor& color)
{
    bgColor = color;
    NSView_SaveImg::setLt_bgColor(m_scView, color);
    NSView_SaveImg::setLt_bgColor(m_scView->viewport(), color);
    NSView_SaveImg::setLt_bgColor(m_docView, color);
}

void CVShowLineMenu::configSubsFrame()
{
    // The whole layer is the outside of the list: a press on it closes the menu.
    applyMask();
}

void CVShowLineMenu::configContentRect(const QRectF& r)
{
    NSView_SaveImg::setFrame(m_scView, r);
    // The width is kept for laying out rows and placing the sub-list. The height given here is
    // provisional, since configDatas replaces it with one that fits the rows.
    m_listW = r.width();
    m_docView->resize(int(r.width()), std::max(m_docView->height(), 0));
    applyMask();
}

QRectF CVShowLineMenu::listFrame() const { return NSView_SaveImg::frame(m_scView); }

// The mask is a fixed region that does not follow the scroll area, so each change of the list's
// frame has to apply it again.
void CVShowLineMenu::applyMask()
{
    // A sub-list lies over its parent: only its own list takes the pointer, so the parent's rows
    // beside it still see the pointer come and go.
    if (m_parentMenu) setMask(QRegion(m_scView->geometry().adjusted(0, 0, 1, 1)));
}

// The dictionary is keyed by the row index written as a decimal string. A missing key gives an
// empty list, which hasSubList takes as a row without a sub-list.
QStringList CVShowLineMenu::getSubList(int idx) const { return subListDict.value(QString::number(idx)); }

QList<CVShowLineMenuItem*> CVShowLineMenu::rows() const
{
    QList<CVShowLineMenuItem*> out = m_docView->findChildren<CVShowLineMenuItem*>(Qt::FindDirectChildrenOnly);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->tagIdx < b->tagIdx; });
    return out;
}

CVShowLineMenuItem* CVShowLineMenu::row(int idx) const
{
    for (CVShowLineMenuItem* r : rows())
        if (r->tagIdx == idx) return r;
    return nullptr;
}

void CVShowLineMenu::configDatas(const QStringList& titles)
{
    datas = titles;
    configSubsFrame();
    // The old rows are deleted at once, so this must not be called from a callback of one of this
    // menu's own rows. Refilling the sub-list from a parent row's hover is fine, because only the
    // child menu's rows go.
    qDeleteAll(m_docView->findChildren<CVShowLineMenuItem*>(Qt::FindDirectChildrenOnly));
    // With the default sizes this is (27 + 2 * 5) * 16 + 4 + 4 = 600. A longer list keeps that
    // height and scrolls.
    maxH = (itemH + 2 * itemTBMar) * maxCount + topMar + btmMar;
    const double rowW = m_listW - 2 * itemLRMar;
    double y = topMar;
    for (int i = 0; i < datas.size(); ++i) {
        const bool sub = hasSubList(i);
        const bool checked = checkIconDict.value(QString::number(i)).toBool();
        const double titleW = CVShowLineMenuItem::realBtnW(rowW, sub, true);
        const double textH = NSString_LTABStr::lt_boundingH(datas[i], std::max(1.0, titleW), rowFont());
        // Rows differ in height because titles may wrap. A text 20 high gives 20 + 6 + 10 = 36,
        // and y adds up the real heights so that rows never overlap.
        const double h = textH + 6 + 2 * itemTBMar;
        auto* item = new CVShowLineMenuItem(QRectF(itemLRMar, y, rowW, h), m_docView);
        item->setHasSub(sub);
        item->setTagIdx(i);
        item->bgColor = bgColor;
        item->selColor = selColor;
        item->mouseColor = mouseColor;
        item->setText(datas[i]);
        item->checkIVShow(checked);
        item->menuItemBlock = [this](int idx) { selectItem(idx); };
        item->mouseEnterBlock = [this](bool entered, int idx) { lt_mouseEnter(entered, idx); };
        item->show();
        y += h;
    }
    m_contentH = y + btmMar;
    // The height is rounded up so that a fraction of a pixel is not cut from the bottom margin.
    m_docView->resize(int(m_listW), int(std::ceil(m_contentH)));
    QRectF f = listFrame();
    f.setHeight(std::min(maxH, m_contentH));
    NSView_SaveImg::setFrame(m_scView, f);
    applyMask();
}

// This hides QWidget::show() and also closes the menu. Either way the sub-list is folded and
// curIdx reset, so a reopened menu starts without an old sub-list.
void CVShowLineMenu::show(bool on)
{
    // Escape closes the whole menu, its open sub-list with it.
    if (on && !m_parentMenu && !m_escape) m_escape = new MenuEscape(this, [this] { show(false); });
    setVisible(on);
    if (on) raise();
    if (m_subMenu) m_subMenu->hide();
    curIdx = -1;
}

void CVShowLineMenu::selectItem(int idx)
{
    // A click on a row that owns a sub-list only records the row; nothing is reported and the menu
    // stays open.
    if (hasSubList(idx)) {
        selIdx = idx;
        return;
    }
    setSelIdx(idx);
    show(false);
}

void CVShowLineMenu::setSelIdx(int idx)
{
    selIdx = idx;
    // An index outside the titles is still reported, with an empty text.
    if (menuItemBlock) menuItemBlock(idx, idx >= 0 && idx < datas.size() ? datas[idx] : QString());
}

void CVShowLineMenu::lt_mouseEnter(bool entered, int idx)
{
    if (menuEnterBlock) menuEnterBlock(entered, idx);
    // Leaving a row keeps its sub-list open, so the pointer can cross the gap to it. The sub-list
    // closes when a row without one is entered or the menu closes.
    if (!entered) return;
    if (!hasSubList(idx)) {
        curIdx = -1;
        if (m_subMenu) m_subMenu->hide();
        return;
    }
    const QRectF list = listFrame();
    // The sub-list is as wide as this list and 4 away from it. For a list at left 200 and width
    // 135 it starts at 339 on the right, or at 61 on the left.
    const double x = showLeftSubs ? list.left() - 4 - m_listW : list.right() + 4;
    const double y = list.top() + idx * itemH;
    CVShowLineMenu* sub = subMenu();
    // The child covers the whole menu, so both share one coordinate system and the list position
    // computed above can be used unchanged.
    sub->setGeometry(rect());
    sub->configContentRect(QRectF(x, y, m_listW, 0));
    // The sub-list marks come from the stored settings of that row.
    if (!fromQuick) {
        if (idx == 0) sub->checkIconDict = UserSetManger::getUSM_SubLineDict0();
        else if (idx == 1) sub->checkIconDict = UserSetManger::getUSM_SubLineDict1();
        else if (idx == 2) sub->checkIconDict = UserSetManger::getUSM_SubLineDict2();
    } else {
        if (idx == 0) sub->checkIconDict = UserSetManger::getUSM_SubLineDict0_Q();
        else if (idx == 1) sub->checkIconDict = UserSetManger::getUSM_SubLineDict1_Q();
    }
    // This comes after the width and the check marks are set, since the rows read both while being
    // built.
    sub->configDatas(getSubList(idx));
    sub->setVisible(true);
    sub->raise();
    curIdx = idx;
}

CVShowLineMenu* CVShowLineMenu::subMenu()
{
    if (m_subMenu) return m_subMenu;
    auto* sub = new CVShowLineMenu(this);
    // The parent must be set before configSubsFrame, because applyMask restricts only a menu that
    // has one.
    sub->m_parentMenu = this;
    sub->setGeometry(rect());
    sub->configSubsFrame();
    // The guarded pointer turns the callback into a no-op once the parent menu is gone.
    QPointer<CVShowLineMenu> self(this);
    sub->menuItemBlock = [self](int idx, const QString&) {
        if (self) self->clickSubMenuIdx(idx);
    };
    sub->hide();
    m_subMenu = sub;
    return sub;
}

void CVShowLineMenu::clickSubMenuIdx(int subIdx)
{
    // The row is copied first because show(false) resets curIdx, and the callback might close the
    // menu itself. The child then calls its own show(false) after this returns, when it is already
    // hidden.
    const int parentIdx = curIdx;
    if (menuSubItemBlock) menuSubItemBlock(parentIdx, subIdx);
    show(false);
}

void CVShowLineMenu::changeThemeColor()
{
    selColor = mouseColor = theme().Lighter_BG();
    setBgColor(theme().Line_BG());
    update();
}

void CVShowLineMenu::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted even outside the list, so the click that closes the menu does not also
    // reach the parent widget.
    event->accept();
    if (!listFrame().contains(event->position())) shut();
}

void CVShowLineMenu::paintEvent(QPaintEvent*) {}
