#include "chart/drawing/DrawEditWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "ui/WQColorView.h"

#include <QColorDialog>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QToolTip>

// A drop-down of the editor in the editor's parent: the width or kind list, or the overflow menu.
class DrawEditDropDown final : public QWidget {
public:
    DrawEditDropDown(DrawEditWindow* editor, bool more, QWidget* parent)
        : QWidget(parent), m_editor(editor), m_more(more)
    {
        setMouseTracking(true);
    }
    int hoverRow = -1;

    int rowAt(const QPointF& p) const
    {
        if (!m_editor) return -1;
        if (m_more) return p.y() >= 0 && p.y() < 30 ? 110 : p.y() >= 30 && p.y() < 60 ? 111 : -1;
        for (int i = 0; i < m_editor->expendRowCount(); ++i)
            if (m_editor->expendRowFrame(i).contains(p)) return i;
        return -1;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_editor) return;
        QPainter p(this);
        if (m_more) m_editor->paintMore(p, this);
        else m_editor->paintExpend(p, this);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!m_editor || event->button() != Qt::LeftButton) return;
        const int row = rowAt(event->position());
        if (row < 0) return;   // clicks between the rows stay in the list
        if (m_more) m_editor->expendChoose_more(row);
        else m_editor->expendChoose(row);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int row = rowAt(event->position());
        if (row != hoverRow) {
            hoverRow = row;
            update();
        }
    }
    void leaveEvent(QEvent*) override
    {
        hoverRow = -1;
        update();
    }

private:
    QPointer<DrawEditWindow> m_editor;
    bool m_more;
};

namespace {

constexpr double kBarH = 42;


// The analytics number of a control for a drawing type; 0 when the type has none.
int trackNumber(int control, uint type)
{
    struct Row { uint type; int width, kind, lock, del; };
    static const Row rows[] = {{10, 12, 13, 14, 15}, {12, 17, 18, 19, 20}, {23, 0, 0, 27, 28}, {31, 7, 8, 9, 10},
                               {35, 2, 3, 4, 5},     {36, 22, 23, 24, 25}, {100, 0, 0, 30, 31}, {101, 0, 0, 33, 34}};
    for (const Row& r : rows) {
        if (r.type != type) continue;
        switch (control) {
        case DrawEditWindow::kWidthControl: return r.width;
        case DrawEditWindow::kKindControl: return r.kind;
        case DrawEditWindow::kLock: return r.lock;
        case DrawEditWindow::kDelete: return r.del;
        default: return 0;
        }
    }
    return 0;
}

void fillRounded(QPainter& p, const QRectF& r, double radius, const QColor& color)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, color);
}

QImage tinted(const QString& name, qreal dpr, bool tintAtNight)
{
    auto& theme = DayNightThemeManager::sharedData();
    QImage image = Resources::image(name, dpr);
    if (tintAtNight && !theme.isDay()) image = NSImage_LT::lt_changeColor(image, theme.Medium2_Title());
    return image;
}

} // namespace

DrawEditWindow::DrawEditWindow(QWidget* parent) : LTBaseView(QRectF(0, 0, 270, kBarH), parent)
{
    setMouseTracking(true);
    m_curCorBtn = new WQColorView(QRectF(subH + spc, (kBarH - subH) / 2, subW, subH), this);
    m_curCorBtn->corBGDrawLineConfig();
    m_curCorBtn->setCurCor(DayNightThemeManager::sharedData().Blue_Title());
    m_curCorBtn->tapAction = [this](qint64) { chooseColor(); };
    changeThemeColor();
    hide();
}

DrawEditWindow::~DrawEditWindow()
{
    delete m_expendView.data();
    delete m_expendViewMore.data();
    delete m_colorDialog.data();
}

QColorDialog* DrawEditWindow::colorDialog() const { return m_colorDialog.data(); }

WQColorView* DrawEditWindow::colorView() const { return m_curCorBtn.data(); }

bool DrawEditWindow::showsWidthAndKind() const { return m_mo && m_mo->canSetLineWidth(); }

QRectF DrawEditWindow::partFrame(int part) const
{
    const double y = (kBarH - subH) / 2;
    const double right = width();
    switch (part) {
    case kGrip: return QRectF(0, 0, subH, kBarH);
    case kWidthControl: return showsWidthAndKind() ? QRectF(subH + spc + subW + spc, y, subW, subH) : QRectF();
    case kKindControl: return showsWidthAndKind() ? QRectF(subH + 3 * spc + 2 * subW, y, subW, subH) : QRectF();
    case kMore: return QRectF(right - spc - subH, y, subH, subH);
    case kDelete: return QRectF(right - 2 * (spc + subH), y, subH, subH);
    case kLock: return QRectF(right - 3 * (spc + subH), y, subH, subH);
    default: return QRectF();
    }
}

int DrawEditWindow::partAt(const QPointF& p) const
{
    for (int part : {int(kGrip), int(kWidthControl), int(kKindControl), int(kLock), int(kDelete), int(kMore)})
        if (partFrame(part).contains(p)) return part;
    return 0;
}

// ---------------------------------------------------------------- the drawing

void DrawEditWindow::setMo(const DrawLineMoPtr& mo)
{
    if (m_mo && mo && m_mo->ID != mo->ID) {
        closeDropDowns();
        // A colour picked for the previous drawing must not land on this one.
        if (m_colorDialog) m_colorDialog->close();
    }
    m_mo = mo;
    configView();
    if (m_expendViewMore && m_expendViewMore->isVisible()) m_expendViewMore->update();
}

void DrawEditWindow::configView()
{
    if (!m_mo) {
        hide();
        return;
    }
    const double w = showsWidthAndKind() ? 300 : 300 - 2 * (spc + subW);
    resize(int(w), int(kBarH));
    isLock = m_mo->isLock;
    lineWidth = m_mo->lineWidth;
    lineType = m_mo->lineType;
    if (m_mo->lineColor.isValid()) m_curCorBtn->setCurCor(m_mo->lineColor);
    update();
}

// ---------------------------------------------------------------- painting

void DrawEditWindow::paintEvent(QPaintEvent*)
{
    auto& theme = DayNightThemeManager::sharedData();
    const qreal dpr = devicePixelRatioF();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(rect()), 3, theme.White_BtnBG());
    p.drawImage(QRectF(0, (kBarH - 18) / 2, 18, 18),
                Resources::image(theme.isDay() ? QStringLiteral("draw_expend") : QStringLiteral("b_draw_expend"), dpr));
    const QColor controlBg = theme.isDay() ? theme.Light1_BG() : theme.Lighter_BG();
    if (showsWidthAndKind()) {
        const QRectF wf = partFrame(kWidthControl);
        fillRounded(p, wf, 3, curBtnIdx == kWidth ? theme.Dark_BG() : controlBg);
        const double barH = std::clamp(lineWidth, 1.0, 4.0);
        p.fillRect(QRectF(wf.x() + 6, wf.y() + (subH - barH) / 2, 18, barH), theme.Medium2_Title());
        p.drawImage(QRectF(wf.x() + 30, wf.y() + 3, 12, 12), tinted(QStringLiteral("DL_Down_Black"), dpr, true));
        const QRectF kf = partFrame(kKindControl);
        fillRounded(p, kf, 3, curBtnIdx == kKind ? theme.Dark_BG() : controlBg);
        p.drawImage(QRectF(kf.x() + 6, kf.y() + 3, 18, 12), tinted(QStringLiteral("draw_linetype_small_%1").arg(lineType), dpr, true));
        p.drawImage(QRectF(kf.x() + 30, kf.y() + 3, 12, 12), tinted(QStringLiteral("DL_Down_Black"), dpr, true));
    }
    const QColor hoverBg = theme.isDay() ? theme.Line_BG() : theme.Dark_BG();
    if (m_hoverPart == kLock) fillRounded(p, partFrame(kLock), 2, hoverBg);
    const bool lockShown = m_hoverPart == kLock ? !isLock : isLock;
    p.drawImage(partFrame(kLock), tinted(lockShown ? QStringLiteral("draw_lock") : QStringLiteral("draw_unlock"), dpr, true));
    if (m_hoverPart == kDelete) fillRounded(p, partFrame(kDelete), 2, hoverBg);
    p.drawImage(partFrame(kDelete), tinted(QStringLiteral("draw_line_7"), dpr, true));
    if (m_hoverPart == kMore) fillRounded(p, partFrame(kMore), 2, hoverBg);
    p.drawImage(partFrame(kMore), tinted(QStringLiteral("draw_more"), dpr, true));
}

int DrawEditWindow::expendRowCount() const
{
    if (curBtnIdx == kWidth) return 4;
    if (curBtnIdx == kKind) return m_mo && m_mo->drawType == 31 ? 4 : 3;
    return 0;
}

QRectF DrawEditWindow::expendRowFrame(int row) const
{
    const double w = m_expendView ? m_expendView->width() : width();
    return QRectF(12, 12 + 36 * row, w - 24, 30);
}

QString DrawEditWindow::moreRowTitle(int tag) const
{
    if (tag == 110) return lsk("LSK_2_193");
    return m_mo && m_mo->isHide ? lsk("LSK_2_54") : lsk("LSK_2_55");
}

void DrawEditWindow::paintExpend(QPainter& p, QWidget* list)
{
    auto& theme = DayNightThemeManager::sharedData();
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(list->rect()), 3, theme.White_BtnBG());
    p.setPen(QPen(theme.Line_BG(), 1));
    p.drawRoundedRect(QRectF(list->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const int hover = static_cast<DrawEditDropDown*>(list)->hoverRow;
    for (int i = 0; i < expendRowCount(); ++i) {
        const QRectF row = expendRowFrame(i);
        const bool current = curBtnIdx == kWidth ? int(lineWidth) == i + 1 : int(lineType) == i;
        const QColor bg = current ? theme.Dark_BG() : i == hover ? (theme.isDay() ? theme.Line_BG() : theme.Dark_BG()) : theme.Lighter_BG();
        fillRounded(p, row, 3, bg);
        if (curBtnIdx == kWidth) {
            p.fillRect(QRectF(row.x() + 12, row.y() + (30 - (i + 1)) / 2.0, row.width() - 24, i + 1), theme.Dark_Title());
        } else {
            p.drawImage(QRectF(row.x() + 12, row.y() + 9, row.width() - 24, 12), tinted(lineTypeImgs.value(i), list->devicePixelRatioF(), true));
        }
    }
}

void DrawEditWindow::paintMore(QPainter& p, QWidget* menu)
{
    auto& theme = DayNightThemeManager::sharedData();
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(menu->rect()), 3, theme.White_BtnBG());
    p.setPen(QPen(theme.Line_BG(), 1));
    p.drawRoundedRect(QRectF(menu->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const int hover = static_cast<DrawEditDropDown*>(menu)->hoverRow;
    p.setFont(NSFont_LT::lt_autoFont(13));
    for (int tag : {110, 111}) {
        const QRectF row(0, tag == 110 ? 0 : 30, 90, 30);
        if (tag == hover) fillRounded(p, row.adjusted(2, 2, -2, -2), 2, theme.isDay() ? theme.Line_BG() : theme.Dark_BG());
        p.setPen(theme.Dark_Title());
        p.drawText(row, Qt::AlignCenter, moreRowTitle(tag));
    }
}

bool DrawEditWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (partAt(help->pos()) == kLock) QToolTip::showText(help->globalPos(), isLock ? lsk("LSK_2_153") : lsk("LSK_2_152"), this);
        else QToolTip::hideText();
        return true;
    }
    return LTBaseView::event(event);
}

// ---------------------------------------------------------------- pointer

void DrawEditWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = event->position();
    m_beginPoint = event->position();
}

void DrawEditWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        const int part = partAt(event->position());
        if (part != m_hoverPart) {
            m_hoverPart = part;
            update();
        }
        return;
    }
    if (!m_dragging && (event->position() - m_pressPoint).manhattanLength() < 3) return;
    m_dragging = true;
    closeDropDowns();
    if (parentWidget()) moveTo(mapToParent(event->position()));
}

void DrawEditWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    const int part = partAt(m_pressPoint);
    if (part) btnAction(part);
}

void DrawEditWindow::leaveEvent(QEvent*)
{
    m_hoverPart = 0;
    update();
}

void DrawEditWindow::moveTo(const QPointF& pointerInParent)
{
    const QWidget* sup = parentWidget();
    const double x = std::clamp(pointerInParent.x() - m_beginPoint.x(), 0.0, std::max(0.0, double(sup->width() - width())));
    const double y = std::clamp(pointerInParent.y() - m_beginPoint.y(), 0.0, std::max(0.0, double(sup->height() - height())));
    move(int(x), int(y));
}

// ---------------------------------------------------------------- actions

void DrawEditWindow::showAction()
{
    show();
    raise();
}

void DrawEditWindow::hideAction()
{
    hide();
    closeDropDowns();
}

void DrawEditWindow::trackWithControl(int control)
{
    const int number = m_mo ? trackNumber(control, m_mo->drawType) : 0;
    if (number > 0) track_num2 = number;
    TrackManager::track(QStringLiteral("%1_%2_%3").arg(1).arg(45).arg(track_num2));
}

void DrawEditWindow::btnAction(int part)
{
    switch (part) {
    case kWidthControl:
        trackWithControl(part);
        resetChoose(kWidth);
        showExpendView();
        break;
    case kKindControl:
        trackWithControl(part);
        resetChoose(kKind);
        showExpendView();
        break;
    case kLock:
        trackWithControl(part);
        lockAction();
        break;
    case kDelete:
        trackWithControl(part);
        if (deleteAction) deleteAction();
        break;
    case kMore: showMoreMenu(); break;
    case kGrip: closeDropDowns(); break;
    default: break;
    }
}

void DrawEditWindow::resetChoose(int idx)
{
    if (idx == curBtnIdx) return;
    if (curBtnIdx == kColor) m_curCorBtn->setIsSelect(false);
    curBtnIdx = idx;
    if (idx == kColor) m_curCorBtn->setIsSelect(true);
    m_curCorBtn->corBGDrawLineConfig();
    update();
}

void DrawEditWindow::showExpendView()
{
    if (curBtnIdx != kWidth && curBtnIdx != kKind) return;
    QWidget* sup = parentWidget();
    if (!sup) return;
    if (m_expendViewMore) m_expendViewMore->hide();
    if (!m_expendView) m_expendView = new DrawEditDropDown(this, false, sup);
    const int n = expendRowCount();
    m_expendView->setGeometry(x(), y() + height() + 6, width(), n * 30 + (n - 1) * 6 + 24);
    m_expendView->show();
    m_expendView->raise();
    m_expendView->update();
}

void DrawEditWindow::expendChoose(int row)
{
    if (!m_mo) return;
    if (curBtnIdx == kWidth) {
        lineWidth = row + 1;
        m_mo->lineWidth = lineWidth;
    } else if (curBtnIdx == kKind) {
        lineType = uint(row);
        m_mo->lineType = lineType;
    }
    update();
    if (reDrawAction) reDrawAction();
    if (m_expendView) m_expendView->hide();
}

void DrawEditWindow::showMoreMenu()
{
    QWidget* sup = parentWidget();
    if (!sup) return;
    if (m_expendView) m_expendView->hide();
    if (!m_expendViewMore) m_expendViewMore = new DrawEditDropDown(this, true, sup);
    m_expendViewMore->setGeometry(x() + width() - 45, y() + height(), 90, 60);
    m_expendViewMore->show();
    m_expendViewMore->raise();
    m_expendViewMore->update();
}

void DrawEditWindow::expendChoose_more(int tag)
{
    if (tag == 110) {
        cloneCurLayerAction();
        TrackManager::track(QStringLiteral("1_45_35"));
    } else {
        hideShowAction();
    }
    if (m_expendViewMore) m_expendViewMore->hide();
}

void DrawEditWindow::closeDropDowns()
{
    if (m_expendView) m_expendView->hide();
    if (m_expendViewMore) m_expendViewMore->hide();
}

void DrawEditWindow::lockAction()
{
    isLock = !isLock;
    if (m_mo) m_mo->isLock = isLock;
    update();
    if (reDrawAction) reDrawAction();
}

void DrawEditWindow::hideShowAction()
{
    if (!m_mo) return;
    TrackManager::track(m_mo->isHide ? QStringLiteral("1_45_35") : QStringLiteral("1_45_36"));
    m_mo->isHide = !m_mo->isHide;
    if (reDrawAction) reDrawAction();
    if (m_expendViewMore) m_expendViewMore->update();
}

void DrawEditWindow::cloneCurLayerAction()
{
    if (cloneAction) cloneAction();
    if (reDrawAction) reDrawAction();
}

void DrawEditWindow::chooseColor()
{
    resetChoose(kColor);
    if (!m_colorDialog) {
        // Transient to the main window and not modal: the chart stays usable while it is open.
        m_colorDialog = new QColorDialog(m_curCorBtn->curCor, window());
        m_colorDialog->setWindowModality(Qt::NonModal);
        m_colorDialog->setOption(QColorDialog::NoButtons, true);
        connect(m_colorDialog, &QColorDialog::currentColorChanged, this, [this](const QColor& c) { changeColor(c); });
    } else {
        const QSignalBlocker quiet(m_colorDialog);
        m_colorDialog->setCurrentColor(m_curCorBtn->curCor);
    }
    m_colorDialog->show();
    m_colorDialog->raise();
    m_colorDialog->activateWindow();
}

void DrawEditWindow::changeColor(const QColor& color)
{
    if (!isVisible() || !m_mo || !color.isValid()) return;
    m_curCorBtn->setCurCor(color);
    m_mo->lineColor = color;
    if (reDrawAction) reDrawAction();
}

void DrawEditWindow::changeThemeColor()
{
    if (m_curCorBtn) m_curCorBtn->corBGDrawLineConfig();
    update();
    if (m_expendView) m_expendView->update();
    if (m_expendViewMore) m_expendViewMore->update();
}

void DrawEditWindow::changeLanguage() { update(); }
