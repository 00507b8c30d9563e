/*
 * Builds the pop-up entries of a records filter from the hub's title list and turns a click on one
 * into a RecordMenuMO_Q. The click passes the entry's index to selectItem, which reports the
 * choice through setIdx and then hides the menu. Entries need the width of the scrolling box, so
 * titles may be stored first and built into entries later.
 */
#include "quick/RecordMenu_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QPublicData.h"
#include "ui/LTMenuItem.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

RecordMenu_Q::RecordMenu_Q(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("RecordMenu_Q"));
    QPointer<RecordMenu_Q> self(this);
    m_bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) {
        if (self) self->shutAction();
    });
    m_bgBtn->setParent(this);
    m_bgBtn->setBordered(false);
    m_bgBtn->setTitle(QString());
    m_cv = new QScrollArea(this);
    LTThemeScrollBar::install(m_cv);
    m_cv->setFrameShape(QFrame::NoFrame);
    m_cv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cv->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_docView = new LTSubBase;
    m_cv->setWidget(m_docView);
    m_cv->setWidgetResizable(false);
    // Zero width keeps configDatas from building entries until configContentRect gives the box a
    // real frame.
    NSView_SaveImg::setFrame(m_cv, QRectF(0, 0, 0, 0));
    changeThemeColor();
    hide();
}

RecordMenu_Q* RecordMenu_Q::showInList(QPointer<RecordMenu_Q>& menu, QWidget* list, const QWidget* button, double toolBottom,
                                       uint fromType, uint typ, std::function<void(const RecordMenuMO_Q&)> choose)
{
    // The closure is taken when the menu is created; on later openings `choose` is ignored and the
    // first one stays in force.
    if (!menu) {
        menu = new RecordMenu_Q(list);
        menu->selBlock = std::move(choose);
    }
    menu->setGeometry(list->rect());
    menu->setFromType(fromType);
    menu->setTyp(typ);
    // mapTo needs `button` to be a descendant of `list`.
    const double x = button ? button->mapTo(list, QPoint(0, 0)).x() : 0;
    menu->configContentRect(QRectF(x, toolBottom, 165, maxH));
    menu->show(true);
    return menu;
}

void RecordMenu_Q::resizeEvent(QResizeEvent*) { m_bgBtn->setGeometry(rect()); }

void RecordMenu_Q::setTyp(uint typ)
{
    m_typ = typ;
    configDatas(QPublicData::sharedData().records(typ));
}

// The first call builds the stored titles into entries. On later openings setTyp has already built
// them at the box's earlier width, so just the height is cut back from the frame set here: three
// entries take 3 * 36 = 108, while six would need 216 and are held to 144.
void RecordMenu_Q::configContentRect(const QRectF& rect)
{
    m_bgBtn->setGeometry(this->rect());
    NSView_SaveImg::setFrame(m_cv, rect);
    m_vh = rect.height();
    m_btnw = rect.width() - 2 * btnx;
    // The kind was set before the box had a width, so nothing was built then.
    if (!m_hasConfigRect) {
        m_hasConfigRect = true;
        configDatas(m_datas);
    } else {
        m_cv->resize(m_cv->width(), int(m_vh = std::min(menuh * double(m_datas.size()), maxH)));
    }
}

void RecordMenu_Q::configDatas(const QStringList& titles)
{
    m_datas = titles;
    for (LTMenuItem* item : m_docView->findChildren<LTMenuItem*>(Qt::FindDirectChildrenOnly)) delete item;
    if (m_cv->width() <= 1) return;
    const double total = menuh * double(titles.size());
    m_vh = std::min(total, maxH);
    m_cv->resize(m_cv->width(), int(m_vh));
    // The inner widget takes the full height of the entries while the box stops at maxH; the
    // difference is what scrolls.
    m_docView->setFixedSize(m_cv->width(), int(total));
    m_cv->verticalScrollBar()->setValue(0);
    QPointer<RecordMenu_Q> self(this);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* item = new LTMenuItem(QRectF(btnx, double(i) * menuh, m_btnw, menuh), m_docView);
        item->setTagIdx(i);
        item->setText(titles.at(i));
        item->menuItemBlock = [self](qint64 at) {
            if (self) self->selectItem(at);
        };
        item->show();
    }
}

void RecordMenu_Q::show(bool show)
{
    setHidden(!show);
    if (show) raise();
}

void RecordMenu_Q::shutAction() { show(false); }

void RecordMenu_Q::selectItem(qint64 idx)
{
    setIdx(idx);
    show(false);
}

// Reports the choice even when the index is unchanged. An index outside the list gives an empty
// name, which RecordTool_Q shows as its default title.
void RecordMenu_Q::setIdx(qint64 idx)
{
    m_idx = idx;
    RecordMenuMO_Q mo;
    mo.idx = idx;
    mo.name = idx >= 0 && idx < m_datas.size() ? m_datas.at(idx) : QString();
    mo.typ = m_typ;
    mo.recordType = QPublicData::sharedData().recordType;
    if (selBlock) selBlock(mo);
    else NotificationCenter::defaultCenter().post(NFCK_ChangeRecord_Sel_Q, QVariant::fromValue(mo));
}

// Entries are made again from the stored titles, not from the hub, which also scrolls the list
// back to its top.
void RecordMenu_Q::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(m_cv, 3, theme().Line_BG());
    NSView_SaveImg::lt_layerRadius(m_docView, 3, theme().Line_BG());
    QPalette pal = m_cv->viewport()->palette();
    pal.setColor(QPalette::Window, theme().Line_BG());
    m_cv->viewport()->setPalette(pal);
    m_cv->viewport()->setAutoFillBackground(true);
    configDatas(m_datas);
}
