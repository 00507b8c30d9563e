/*
 * Builds a scrollable panel of clickable rows from a list and reports clicks and hovering through
 * callbacks. configDatas replaces all rows and sizes the panel; a row's callbacks lead to
 * selectItem and menuBlock, which pass the event on to the panel's own callbacks. A row's tagIdx
 * equals its index in datas, and selection and lookup rely on that. Rows hold copies of the
 * panel's colours, so a theme change has to be pushed into each of them.
 */
#include "chart/view/RightMouseMenu.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTThemeScrollBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace {
QFont rowFont() { return NSFont_LT::lt_autoFont(16); }
} // namespace

// ---------------------------------------------------------------- row

RightMouseBtn::RightMouseBtn(const QRectF& frame, QWidget* parent) : LTSubBase(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    bgColor = theme().White_MainBG();
    selColor = mouseColor = theme().Lighter_BG();
    titColor = theme().Medium2_Title();
    changeThemeColor();
}

void RightMouseBtn::setText(const QString& t)
{
    text = t;
    // Without this, a row that had an icon before would keep it beside its new text.
    imgName.clear();
    update();
}

void RightMouseBtn::configText(const QString& t, const QString& image)
{
    text = t;
    imgName = image;
    update();
}

void RightMouseBtn::setHasSubMenu(bool has)
{
    hasSubMenu = has;
    update();
}

void RightMouseBtn::setIsSelected(bool selected)
{
    isSelected = selected;
    update();
}

void RightMouseBtn::configEnable(bool enable)
{
    m_enabled = enable;
    update();
}

void RightMouseBtn::changeThemeColor() { update(); }

void RightMouseBtn::btnAction()
{
    // A disabled row blocks only the click; it still lights up under the mouse and reports
    // entering and leaving.
    if (m_enabled && menuItemBlock) menuItemBlock(tagIdx);
}

void RightMouseBtn::mouseEntered()
{
    hovered = true;
    update();
    if (menuEnterBlock) menuEnterBlock(tagIdx, true);
}

void RightMouseBtn::mouseExited()
{
    hovered = false;
    update();
    if (menuEnterBlock) menuEnterBlock(tagIdx, false);
}

void RightMouseBtn::enterEvent(QEnterEvent*) { mouseEntered(); }
void RightMouseBtn::leaveEvent(QEvent*) { mouseExited(); }
// Accepting the press keeps it from the parent and makes this row the one that receives the
// release.
void RightMouseBtn::mousePressEvent(QMouseEvent* event) { event->accept(); }

void RightMouseBtn::mouseReleaseEvent(QMouseEvent* event)
{
    // The click counts on release and only inside the row, so dragging off it before letting go
    // cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) btnAction();
}

void RightMouseBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bg;
    bg.addRoundedRect(QRectF(rect()), 3, 3);
    // Hovering wins over selection, and selection over the plain background.
    p.fillPath(bg, hovered ? mouseColor : isSelected ? selColor : bgColor);
    QRectF title(5, 0, width() - 10, height());
    if (!imgName.isEmpty()) {
        // In a row 30 high the icon's top is at 6. It ends at 23, so the title then starts at 27.
        const QRectF icon(5, (height() - 18) / 2, 18, 18);
        p.drawImage(icon, Resources::image(imgName, devicePixelRatioF()));
        title.setLeft(icon.right() + 4);
    }
    QColor c = titColor;
    if (!m_enabled) c.setAlphaF(0.4f);
    p.setPen(c);
    p.setFont(rowFont());
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (hasSubMenu) {
        const QString name = theme().isDay() ? QStringLiteral("CV_RightArrow") : QStringLiteral("B_CV_RightArrow");
        p.drawImage(QRectF(width() - 18, (height() - 12) / 2, 12, 12), Resources::image(name, devicePixelRatioF()));
    }
}

// ---------------------------------------------------------------- panel

RightMouseMenu::RightMouseMenu() : RightMouseMenu(nullptr) {}

RightMouseMenu::RightMouseMenu(QWidget* parent) : LTSubBase(parent)
{
    allEnable = true;
    createView();
}

void RightMouseMenu::createView()
{
    // The height stays 0 until configDatas has rows to show; the width of 150 is the least the
    // panel starts from.
    NSView_SaveImg::setFrame(this, QRectF(0, 0, 150, 0));
    itemAllH = itemH + 2 * itemTBMar;
    m_scView = new QScrollArea(this);
    LTThemeScrollBar::install(m_scView);
    m_scView->setFrameShape(QFrame::NoFrame);
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // configDatas sizes the content itself; a resizable widget would be fitted to the viewport by
    // the scroll area.
    m_scView->setWidgetResizable(false);
    // It is made without a parent because setWidget takes ownership of it.
    m_docView = new LTSubBase();
    m_scView->setWidget(m_docView);
    m_scView->setGeometry(rect());
    NSView_SaveImg::lt_layerRadius(m_scView, 3);
    // This comes last because it colours the scroll area and its content, which must exist by
    // then. It also sets the colours that configDatas later copies into the rows.
    changeThemeColor();
}

RightMouseBtn* RightMouseMenu::itemWithIdx(int idx) const
{
    for (auto* b : m_docView->findChildren<RightMouseBtn*>(Qt::FindDirectChildrenOnly))
        if (b->tagIdx == idx) return b;
    return nullptr;
}

void RightMouseMenu::configDatas(const QVariantList& list)
{
    datas = list;
    // The old rows are destroyed at once, so a pointer got from itemWithIdx does not outlive this
    // call.
    qDeleteAll(m_docView->findChildren<RightMouseBtn*>(Qt::FindDirectChildrenOnly));
    itemAllH = itemH + 2 * itemTBMar;
    // The height is capped at maxCount rows. With, say, 8 rows of 30 and margins adding 10, the
    // cap is 250: three rows take 100, while twenty take 250 and scroll.
    maxH = maxCount * itemAllH + topMar + btmMar;
    const double contentH = double(datas.size()) * itemAllH + topMar + btmMar;
    const double h = std::min(maxH, contentH);
    // Never narrower than before: a refilled panel keeps its width.
    double w = m_scView->width() - 2 * itemLRMar;
    for (const QVariant& d : datas) {
        const QString t = d.typeId() == QMetaType::QVariantMap ? d.toMap().value(QStringLiteral("text")).toString() : d.toString();
        // With icons, the title starts at 27 and stops 5 before the row's edge, which uses 32 of
        // the 33 points added to the text's width.
        w = std::max(w, NSString_LTABStr::lt_boundingW(t, 20, rowFont()) + (imgAndText ? 33 : 24));
    }
    for (int i = 0; i < datas.size(); ++i) {
        auto* b = new RightMouseBtn(QRectF(itemLRMar, topMar + i * itemAllH + itemTBMar, w, itemH), m_docView);
        b->setTagIdx(i);
        b->bgColor = bgColor;
        b->selColor = selColor;
        b->mouseColor = mouseColor;
        b->configEnable(allEnable);
        bool sub = false;
        for (const QVariant& s : hasSubIdxs) {
            bool ok = false;
            // toInt gives 0 for something that is not a number, so without the ok check such an
            // entry would mark row 0.
            if (s.toInt(&ok) == i && ok) sub = true;
        }
        b->setHasSubMenu(sub);
        const QVariant& d = datas[i];
        if (imgAndText && d.typeId() == QMetaType::QVariantMap)
            b->configText(d.toMap().value(QStringLiteral("text")).toString(), d.toMap().value(QStringLiteral("imgName")).toString());
        else b->setText(d.typeId() == QMetaType::QVariantMap ? d.toMap().value(QStringLiteral("text")).toString() : d.toString());
        b->setIsSelected(false);
        b->menuItemBlock = [this](int idx) { selectItem(idx); };
        b->menuEnterBlock = [this](int idx, bool entered) { menuBlock(idx, entered); };
        // Qt does not show a child by itself when it is added to a parent that is already visible.
        b->show();
    }
    const double W = w + 2 * itemLRMar;
    NSView_SaveImg::setFrame(this, QRectF(x(), y(), W, h));
    m_scView->setGeometry(QRectF(0, 0, W, h).toRect());
    // The content keeps its full height even when the panel is capped, which is what gives the
    // scroll area something to scroll. Rounding up keeps a fractional height from cutting off the
    // bottom.
    m_docView->resize(int(W - 1), int(std::ceil(contentH)));
}

void RightMouseMenu::selectItem(int idx)
{
    // The selection changes before the callback runs, so a callback that reads selIdx sees the new
    // row.
    setSelIdx(idx);
    if (!menuItemBlock) return;
    const QVariant d = idx >= 0 && idx < datas.size() ? datas[idx] : QVariant();
    // An entry given as a map is reported with an empty text, as is an index outside the list, so
    // the receiver has to go by the index there.
    menuItemBlock(idx, d.typeId() == QMetaType::QVariantMap ? QString() : d.toString());
}

void RightMouseMenu::setSelIdx(int idx)
{
    // The old mark is removed only when the index really changes. An index that has no row clears
    // the old mark, marks nothing and is still stored.
    if (idx != selIdx)
        if (RightMouseBtn* old = itemWithIdx(selIdx)) old->setIsSelected(false);
    if (RightMouseBtn* b = itemWithIdx(idx)) b->setIsSelected(true);
    selIdx = idx;
}

void RightMouseMenu::menuBlock(int idx, bool entered)
{
    if (menuEnterBlock) menuEnterBlock(idx, entered);
}

void RightMouseMenu::changeThemeColor()
{
    NSView_SaveImg::lt_defaultShadow(this);
    // The viewport is a widget of its own between the scroll area and the content, so it needs the
    // background too.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_scView), m_scView->viewport(), static_cast<QWidget*>(m_docView)})
        NSView_SaveImg::setLt_bgColor(w, theme().White_MainBG());
    selColor = mouseColor = theme().Line_BG();
    bgColor = theme().White_MainBG();
    // On the call from createView the list is still empty and the loop does nothing; later it
    // recolours the existing rows and sets their selection from selIdx.
    for (int i = 0; i < datas.size(); ++i) {
        RightMouseBtn* b = itemWithIdx(i);
        if (!b) continue;
        b->bgColor = bgColor;
        b->selColor = selColor;
        b->mouseColor = mouseColor;
        b->titColor = theme().Medium2_Title();
        b->setIsSelected(i == selIdx);
        b->changeThemeColor();
    }
}
