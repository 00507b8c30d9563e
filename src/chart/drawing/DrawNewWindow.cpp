/*
 * Paints a movable palette of drawing tools and turns clicks on it into the current draw type,
 * which the owner learns of through callbacks. buttonFrame supplies the rectangles for both
 * painting and hit testing; a release without a drag goes through tagAt to btnAction, which
 * changes the state and then notifies. Line and arrow sub-types come from a separate list widget
 * placed beside the palette, and an application-wide event filter closes it on an outside press.
 * The show or hide state is mirrored in LTPublicData, where DrawLineView reads it at each layout
 * pass.
 */
#include "chart/drawing/DrawNewWindow.h"
#include "foundation/Shorthands.h"

#include "chart/drawing/DrawTypeChooseView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

constexpr double kTitleH = 18;
constexpr double kBtn = 24;

struct SubType {
    uint type;
    const char* title;
};
// The position in the table is the sub-type's index everywhere: in curLineIdx, in the icon name,
// as the list row and in the tracking number. Reordering entries shifts all of them. The type
// codes are the ones DrawLineView::endNeedPointNum counts clicks for.
const SubType kLineTypes[] = {{31, "LSK_2_180"}, {35, "LSK_2_181"}, {12, "LSK_2_182"}, {60, "LSK_2_183"},
                          {61, "LSK_2_184"}, {62, "LSK_2_185"}, {64, "LSK_2_186"}, {65, "LSK_2_187"}};
// buttonTint colours indexes 1 and 2, so types 100 and 101 have to stay in these places.
const SubType kArrowTypes[] = {{67, "LSK_2_189"}, {100, "LSK_2_190"}, {101, "LSK_2_191"}};


} // namespace

DrawNewWindow::DrawNewWindow(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    canShowDrawLine = canShowDrawLineNow();
    // Without tracking, Qt sends moves only while a button is held, and the hover plate would not
    // appear.
    setMouseTracking(true);
    createView();
    changeThemeColor();
    resetNorBtn();
}

DrawNewWindow::~DrawNewWindow()
{
    if (qApp) qApp->removeEventFilter(this);
    // The list is a child of the palette's parent, not of the palette, so it does not go away with
    // the palette by itself.
    delete m_chooseView.data();
}

DrawTypeChooseView* DrawNewWindow::chooseView() const { return m_chooseView.data(); }

bool DrawNewWindow::canShowDrawLineNow() { return LTPublicData::sharedData().canShowDrawLine; }

uint DrawNewWindow::configDrawType(int idx, bool isLine)
{
    // An index outside the table gives 0, no tool. Line index 3 gives 60; arrow index 3 is past
    // the end and gives 0.
    if (idx < 0) return 0;
    if (isLine) return idx < int(std::size(kLineTypes)) ? kLineTypes[idx].type : 0;
    return idx < int(std::size(kArrowTypes)) ? kArrowTypes[idx].type : 0;
}

QString DrawNewWindow::lineIcon(int idx)
{
    // The first icon has no suffix: index 0 is draw_line_3, index 2 is draw_line_3-2.
    return idx == 0 ? QStringLiteral("draw_line_3") : QStringLiteral("draw_line_3-%1").arg(idx);
}

QString DrawNewWindow::arrowIcon(int idx)
{
    return idx == 0 ? QStringLiteral("draw_line_5") : QStringLiteral("draw_line_5-%1").arg(idx);
}

void DrawNewWindow::createView() { update(); }

// ---------------------------------------------------------------- geometry

QRectF DrawNewWindow::buttonFrame(int tag) const
{
    const double containerW = width();
    const double containerH = height() - kTitleH;
    // The bottom row starts from here, just under the one-pixel separator that paintEvent draws at
    // height() - 42.
    const double lineBottom = containerH - 42 + 1;
    // Two columns, even positions left and odd ones right, with rows 33 apart. Position 3 lands in
    // the right column at 9 + 33 = 42 below the title strip, so at y = 60. Positions from 6 on go
    // under the separator, whatever the height.
    auto tool = [&](int position) {
        const double x = position % 2 == 0 ? 9 : containerW - 9 - kBtn;
        const double y = position >= 6 ? lineBottom + 9 : 9 + 33 * (position / 2);
        return QRectF(x, kTitleH + y, kBtn, kBtn);
    };
    if (tag >= kNor && tag <= kDelete) return tool(tag - kNor);
    // The zone that opens the sub-type list is the button's frame moved 12 to the right, so it
    // covers the button's right half.
    if (tag == kMoreLines) return tool(kLines - kNor).translated(12, 0);
    if (tag == kMoreArrows) return QRectF(tool(kLines - kNor).x() + 12, tool(kArrows - kNor).y(), kBtn, kBtn);
    return QRectF();
}

int DrawNewWindow::tagAt(const QPointF& p) const
{
    // Returns 1 for the close button and 0 for empty space, so button tags must differ from both.
    if (QRectF(width() - 21, 0, 18, 18).contains(p)) return 1;   // the close button
    // Tested before the buttons because these zones overlap them; in the other order the right
    // half of a button would not open its list. The shifted frame can reach past the palette's
    // edge, so it is cut to the widget.
    for (int tag : {int(kMoreLines), int(kMoreArrows)})
        if (buttonFrame(tag).intersected(QRectF(rect())).contains(p)) return tag;
    for (int tag = kNor; tag <= kDelete; ++tag)
        if (buttonFrame(tag).contains(p)) return tag;
    return 0;
}

QString DrawNewWindow::buttonImage(int tag) const
{
    switch (tag) {
    // The button shows the icon of the sub-type chosen last.
    case kLines: return lineIcon(curLineIdx);
    case kArrows: return arrowIcon(curArrowIdx);
    case kEye: return canShowDrawLine ? QStringLiteral("draw_line_6") : QStringLiteral("draw_line_6-1");
    default: return tag >= kNor && tag <= kDelete ? QStringLiteral("draw_line_%1").arg(tag - kNor) : QString();
    }
}

QString DrawNewWindow::buttonToolTip(int tag) const
{
    switch (tag) {
    case kNor: return lsk("LSK_2_177");
    case kRectangle: return lsk("LSK_2_178");
    case kGold: return lsk("LSK_2_179");
    // The limits 7 and 2 are the last indexes of the two tables and have to change with them.
    case kLines: return lsk(kLineTypes[std::clamp(curLineIdx, 0, 7)].title);
    case kText: return lsk("LSK_2_188");
    case kArrows: return lsk(kArrowTypes[std::clamp(curArrowIdx, 0, 2)].title);
    case kEye: return canShowDrawLine ? lsk("LSK_2_192") : lsk("LSK_2_227");
    case kDelete: return lsk("LSK_2_36");
    default: return QString();
    }
}

QColor DrawNewWindow::buttonTint(int tag) const
{
    auto& theme = DayNightThemeManager::sharedData();
    // The same theme colours DrawLineView gives to drawings of types 100 and 101.
    if (tag == kArrows && curArrowIdx == 1) return theme.Green_Title();
    if (tag == kArrows && curArrowIdx == 2) return theme.Red_Title();
    // An invalid colour means no tint: paintEvent then draws the icon as loaded.
    return theme.isDay() ? QColor() : theme.Dark_Title();
}

// ---------------------------------------------------------------- painting

void DrawNewWindow::paintEvent(QPaintEvent*)
{
    auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor panel = theme.isDay() ? theme.Medium_BG() : theme.Lighter_Alert();
    QPainterPath bg;
    bg.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(bg, panel);
    p.save();
    // The clip keeps the title strip inside the rounded corners; restore() lifts it before the
    // rest is drawn.
    p.setClipPath(bg);
    p.fillRect(QRectF(0, 0, width(), kTitleH), theme.AreaBg());
    p.restore();
    const qreal dpr = devicePixelRatioF();
    p.drawImage(QRectF(width() - 21, 0, 18, 18),
                Resources::image(theme.isDay() ? QStringLiteral("DL_Closed") : QStringLiteral("B_DL_Closed"), dpr));
    p.fillRect(QRectF(9, kTitleH + height() - kTitleH - 42, width() - 18, 1), theme.Line_BG());

    for (int tag = kNor; tag <= kDelete; ++tag) {
        const QRectF f = buttonFrame(tag);
        // Pressing an active tool again sets the type to 0 but leaves m_curDrawBtn on that tool.
        // Checking the type as well moves the plate to kNor in that case.
        const bool highlighted = tag == m_curDrawBtn && (tag == kNor ? m_curDrawType == 0 : m_curDrawType != 0);
        if (highlighted || tag == m_hoverTag || (tag == kNor && m_curDrawType == 0)) {
            QPainterPath plate;
            plate.addRoundedRect(f, 2, 2);
            p.fillPath(plate, theme.AreaBg());
        }
        QImage image = Resources::image(buttonImage(tag), dpr);
        const QColor tint = buttonTint(tag);
        if (tint.isValid()) image = NSImage_LT::lt_changeColor(image, tint);
        p.drawImage(f, image);
    }
    // Drawn after the loop, so these marks lie over the button's plate and icon.
    p.drawImage(buttonFrame(kLines), Resources::image(showMoreLine ? QStringLiteral("draw_line_more1") : QStringLiteral("draw_line_more"), dpr));
    p.drawImage(buttonFrame(kArrows), Resources::image(showMoreArrow ? QStringLiteral("draw_line_more1") : QStringLiteral("draw_line_more"), dpr));
}

bool DrawNewWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int tag = tagAt(help->pos());
        // The list zones show the tip of the button they belong to.
        const int shown = tag == kMoreLines ? int(kLines) : tag == kMoreArrows ? int(kArrows) : tag;
        const QString tip = buttonToolTip(shown);
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return LTBaseView::event(event);
}

// ---------------------------------------------------------------- pointer

void DrawNewWindow::mousePressEvent(QMouseEvent* event)
{
    // A right click opens no menu.
    if (event->button() != Qt::LeftButton) return;
    m_pressed = true;
    m_dragging = false;
    // Kept to measure the drag distance and, on release, to find the button. m_beginPoint keeps
    // the grip, so the palette does not jump under the pointer.
    m_pressPoint = event->position();
    m_beginPoint = event->position();
}

void DrawNewWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        const int tag = tagAt(event->position());
        const int hover = tag == kMoreLines ? int(kLines) : tag == kMoreArrows ? int(kArrows) : tag;
        if (hover != m_hoverTag) {
            m_hoverTag = hover;
            update();
        }
        return;
    }
    // Small jitter still counts as a click: a move of 1 and 1 adds up to 2 and is ignored, 2 and 1
    // makes 3 and starts the drag.
    if (!m_dragging && (event->position() - m_pressPoint).manhattanLength() < 3) return;
    // The open list does not move with the palette, so the start of a drag closes it and cancels
    // the tool. With no list open, the chosen tool survives the drag.
    if (!m_dragging && (showMoreLine || showMoreArrow)) {
        setShowMoreLine(false);
        setShowMoreArrow(false);
        cancelAction();
        hideChooseView();
    }
    m_dragging = true;
    if (parentWidget()) moveTo(mapToParent(event->position()));
}

void DrawNewWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    // Buttons act on release, so a press that turns into a drag triggers none of them.
    const int tag = tagAt(m_pressPoint);
    if (tag == 1) hideAction();
    else if (tag) btnAction(tag);
}

void DrawNewWindow::leaveEvent(QEvent*)
{
    m_hoverTag = 0;
    update();
}

void DrawNewWindow::moveTo(const QPointF& pointerInParent)
{
    const QWidget* sup = parentWidget();
    // The inner max keeps the upper limit from going below 0, which std::clamp requires. A palette
    // 120 wide in a parent 100 wide gets the range 0 to 0 and stays at the left edge. The caller
    // checks that there is a parent.
    const double x = std::clamp(pointerInParent.x() - m_beginPoint.x(), 0.0, std::max(0.0, double(sup->width() - width())));
    const double y = std::clamp(pointerInParent.y() - m_beginPoint.y(), 0.0, std::max(0.0, double(sup->height() - height())));
    move(int(x), int(y));
}

// ---------------------------------------------------------------- actions

void DrawNewWindow::showAction()
{
    // Centred again at each showing, so an earlier dragged position is not kept.
    if (parentWidget())
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    show();
    raise();
    changeLanguage();
}

void DrawNewWindow::hideAction()
{
    hide();
    hideChooseView();
    // With no tool active there is nothing to cancel, and the cancel callbacks are not called.
    if (m_curDrawType != 0) cancelAction();
    if (closeDrawAction) closeDrawAction();
}

void DrawNewWindow::eyeBtnAction() { btnAction(kEye); }

void DrawNewWindow::btnAction(int tag)
{
    // Tool buttons toggle: kGold turns 0 into 36 and a second press turns 36 back into 0. They and
    // the list zones go on to the shared steps after the switch; delete, eye and kNor return from
    // inside it.
    switch (tag) {
    case kRectangle:
        m_curDrawType = m_curDrawType == 10 ? 0 : 10;
        TrackManager::track(QStringLiteral("1_4_5"));
        break;
    case kGold:
        m_curDrawType = m_curDrawType == 36 ? 0 : 36;
        TrackManager::track(QStringLiteral("1_4_7"));
        break;
    case kText:
        m_curDrawType = m_curDrawType == 23 ? 0 : 23;
        TrackManager::track(QStringLiteral("1_4_8"));
        break;
    case kLines: {
        const uint type = configDrawType(curLineIdx, true);
        m_curDrawType = m_curDrawType == type ? 0 : type;
        TrackManager::track(QStringLiteral("1_4_3"));
        break;
    }
    case kArrows: {
        const uint type = configDrawType(curArrowIdx, false);
        m_curDrawType = m_curDrawType == type ? 0 : type;
        TrackManager::track(QStringLiteral("1_4_9"));
        break;
    }
    case kDelete:
        if (deleteDrawAction) deleteDrawAction();
        TrackManager::track(QStringLiteral("1_4_14"));
        return;
    case kEye:
        // Tracked before the flip, so the number depends on the state the user is leaving.
        TrackManager::track(canShowDrawLine ? QStringLiteral("1_4_13") : QStringLiteral("1_4_12"));
        eyeConfig(!canShowDrawLine);
        return;
    case kNor:
        setShowMoreLine(false);
        setShowMoreArrow(false);
        hideChooseView();
        TrackManager::track(QStringLiteral("1_4_25"));
        cancelAction();
        return;
    case kMoreLines:
        moreLineAction();
        break;
    case kMoreArrows:
        moreArrowAction();
        break;
    default:
        return;
    }
    const bool fromMore = tag == kMoreLines || tag == kMoreArrows;
    // The list zones have just opened or closed the list themselves; closing it here would undo
    // that.
    if (!fromMore) {
        setShowMoreLine(false);
        setShowMoreArrow(false);
        hideChooseView();
    }
    const int pressed = tag == kMoreLines ? int(kLines) : tag == kMoreArrows ? int(kArrows) : tag;
    m_curDrawBtn = pressed;
    update();
    if (changeDrawTypeAction) changeDrawTypeAction();
    // Using a tool switches the drawings back on, since DrawLineView lays out no views while they
    // are hidden and a new drawing would not appear.
    eyeConfig(true);
}

void DrawNewWindow::moreLineAction()
{
    // Both kinds share one list widget, so at most one of the two flags may be set.
    setShowMoreArrow(false);
    // Set before the list is filled, because configChooseData reads this flag to pick the table.
    setShowMoreLine(!showMoreLine);
    if (showMoreLine) showChooseView();
    else hideChooseView();
    // Runs whether the list opened or closed, so a second press closes it but leaves the line tool
    // active.
    m_curDrawType = configDrawType(curLineIdx, true);
}

void DrawNewWindow::moreArrowAction()
{
    setShowMoreLine(false);
    setShowMoreArrow(!showMoreArrow);
    if (showMoreArrow) showChooseView();
    else hideChooseView();
    m_curDrawType = configDrawType(curArrowIdx, false);
}

void DrawNewWindow::setShowMoreLine(bool show)
{
    showMoreLine = show;
    update();
}

void DrawNewWindow::setShowMoreArrow(bool show)
{
    showMoreArrow = show;
    update();
}

void DrawNewWindow::eyeConfig(bool show)
{
    canShowDrawLine = show;
    if (!show) m_curDrawType = 0;
    // Written before eyeDrawAction runs, so a layout started from that callback already reads the
    // new value.
    LTPublicData::sharedData().canShowDrawLine = show;
    update();
    if (eyeDrawAction) eyeDrawAction(show);
    // Hiding the drawings also drops the current tool and any placement the owner ends in
    // cancelDrawAction.
    if (!show) cancelAction();
}

void DrawNewWindow::cancelAction()
{
    setShowMoreLine(false);
    setShowMoreArrow(false);
    // Set to 0 before either callback, so both see that no tool is active.
    m_curDrawType = 0;
    if (cancelDrawAction) cancelDrawAction();
    resetNorBtn();
    hideChooseView();
    if (changeDrawTypeAction) changeDrawTypeAction();
}

void DrawNewWindow::resetNorBtn()
{
    m_curDrawBtn = kNor;
    update();
}

// ---------------------------------------------------------------- sub-type list

void DrawNewWindow::showChooseView()
{
    QWidget* sup = parentWidget();
    if (!sup) return;
    if (!m_chooseView) {
        // Made at first use as a child of the parent, so it can extend beyond the palette's own
        // rectangle.
        m_chooseView = new DrawTypeChooseView(QRectF(x() + width(), y(), 135, 240), sup);
        m_chooseView->hide();
        m_chooseView->setTapCellAction([this](int row) { tapCell(row); });
    }
    configChooseData();
    m_chooseView->showView();
    // While the list is open, a press outside it closes it (eventFilter).
    m_catchRelease = false;
    // Qt keeps a filter object once per target, so opening the list repeatedly still needs a
    // single removal.
    qApp->installEventFilter(this);
}

bool DrawNewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A press outside the list and the palette lands on a catcher: it closes the list and goes
    // nowhere else, nor does its release.
    if (!watched->isWidgetType()) return LTBaseView::eventFilter(watched, event);
    // Qt also offers a press to the window object before the widget. Letting non-widget receivers
    // through above means the press is handled once, at the widget.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && m_chooseView && m_chooseView->isVisible()) {
        // The event belongs to whichever widget was pressed, so its position is compared in global
        // coordinates.
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        const bool onList = QRectF(m_chooseView->rect()).contains(m_chooseView->mapFromGlobal(global));
        const bool onPalette = QRectF(rect()).contains(mapFromGlobal(global));
        if (!onList && !onPalette) {
            // Has to be set before chooseBGAction: hideChooseView reads it and would otherwise
            // remove the filter, letting the release through to the widget below.
            m_catchRelease = true;
            chooseBGAction();
            return true;
        }
    }
    if (type == QEvent::MouseButtonRelease && m_catchRelease) {
        m_catchRelease = false;
        // hideChooseView left the filter in place for this release, so it is removed here.
        if (qApp) qApp->removeEventFilter(this);
        return true;
    }
    return LTBaseView::eventFilter(watched, event);
}

void DrawNewWindow::configChooseData()
{
    QStringList icons, titles;
    const bool lines = showMoreLine;
    const int count = lines ? int(std::size(kLineTypes)) : int(std::size(kArrowTypes));
    for (int i = 0; i < count; ++i) {
        icons << (lines ? lineIcon(i) : arrowIcon(i));
        titles << lsk(lines ? kLineTypes[i].title : kArrowTypes[i].title);
    }
    // At least 135 wide, and wide enough for the longest title beside its icon.
    const QFontMetricsF fm(DrawTypeChooseView::titleFont());
    double w = 135;
    // A title 100 wide gives 152; one 70 wide gives 122, so the minimum of 135 applies.
    for (const QString& t : titles) w = std::max(w, std::ceil(fm.horizontalAdvance(t)) + 40 + 12);
    const double buttonY = buttonFrame(lines ? kLines : kArrows).y() - kTitleH;
    m_chooseView->setCurIdx(lines ? curLineIdx : curArrowIdx);
    // Parent coordinates, as the list is the palette's sibling: it touches the palette's right
    // edge and its top lines up with the button.
    m_chooseView->setGeometry(QRectF(x() + width(), y() + kTitleH + buttonY, w, 240).toAlignedRect());
    // Both lists are locals, so the pointers are valid only during this call.
    m_chooseView->bindIcons(&icons, &titles);
}

void DrawNewWindow::tapCell(int row)
{
    // Read first, because the flag is reset below and still decides the button to highlight.
    const bool lines = showMoreLine;
    m_curDrawType = configDrawType(row, lines);
    if (changeDrawTypeAction) changeDrawTypeAction();
    if (lines) {
        curLineIdx = row;
        setShowMoreLine(false);
        setShowMoreArrow(false);
        // Line rows are tracked by number: row 3, type 60, is sent as 22.
        TrackManager::track(1, 4, row + 19);
    } else {
        curArrowIdx = row;
        setShowMoreArrow(false);
        if (row == 0) TrackManager::track(QStringLiteral("1_4_24"));
    }
    m_curDrawBtn = lines ? kLines : kArrows;
    update();
    hideChooseView();
}

void DrawNewWindow::hideChooseView()
{
    if (m_chooseView) m_chooseView->hideView();
    // The filter stays for the release of a press it caught.
    if (qApp && !m_catchRelease) qApp->removeEventFilter(this);
}

void DrawNewWindow::chooseBGAction()
{
    // Closes the list but keeps the draw type, unlike cancelAction.
    setShowMoreLine(false);
    setShowMoreArrow(false);
    hideChooseView();
}

// ---------------------------------------------------------------- theme and language

void DrawNewWindow::changeThemeColor()
{
    update();
    if (m_chooseView) m_chooseView->update();
}

void DrawNewWindow::changeLanguage()
{
    update();
    // An open list is filled and measured again, as titles in the new language can need another
    // width. A closed one is refilled when it next opens.
    if (m_chooseView && m_chooseView->isVisible()) configChooseData();
}
