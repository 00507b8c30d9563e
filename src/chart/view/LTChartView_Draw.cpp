// The chart view's side of the drawing tools: it makes the palette, the canvas over the price pane
// and the editor of a selected drawing, hands them pointer input and keeps the canvas on the
// charted product and period.
#include "chart/view/LTChartView.h"
#include "foundation/Shorthands.h"

#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawLineManager.h"
#include "chart/drawing/DrawLineMo.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/ChartFocusKeys.h"
#include "chart/view/LTKLineDocumentView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
// Length of one bar in seconds, picked by kLineTypeIdx: index 4 gives 3600, one hour.
// reloadDrawLineInfos clamps the index to 0..7, so a longer table needs that bound raised with it.
const qint64 kPeriodSeconds[8] = {60, 300, 900, 1800, 3600, 14400, 86400, 604800};

// One filter on the application for every chart: a key release goes to the charts of the window it
// was typed in, and the zoom, product and crosshair keys only to the chart of that window that was
// pressed last, so one key never steps two charts.
class ChartKeyRouter final : public QObject {
public:
    // The router is a child of the application, so it goes when the application object does, and
    // the QPointer then reads null instead of dangling. The filter is installed together with the
    // creation, which keeps it to one installation per router.
    static ChartKeyRouter& shared()
    {
        static QPointer<ChartKeyRouter> router;
        if (!router) {
            router = new ChartKeyRouter(qApp);
            qApp->installEventFilter(router);
        }
        return *router;
    }
    void add(LTChartView* chart)
    {
        // Taking the chart out first keeps it listed once however often it registers; listed
        // twice, it would get each key release twice. Registering again also clears the pressed
        // mark if this chart held it.
        remove(chart);
        m_charts.append(chart);
    }
    void remove(LTChartView* chart)
    {
        // Entries whose chart has been destroyed are swept out in the same pass.
        m_charts.removeIf([chart](const QPointer<LTChartView>& c) { return !c || c == chart; });
        if (m_pressed == chart) m_pressed = nullptr;
    }
    void pressed(LTChartView* chart) { m_pressed = chart; }
    LTChartView* pressedChart() const { return m_pressed.data(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A release reaches its window first and then each widget up the focus chain: only the
        // window's delivery counts, and it names the window the key was typed in.
        if (event->type() != QEvent::KeyRelease) return false;
        auto* typedIn = qobject_cast<QWindow*>(watched);
        if (!typedIn) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The loop runs over a copy because keyUp starts actions that may add or remove charts.
        // The guarded pointers in the copy turn null if a chart is destroyed on the way.
        const QList<QPointer<LTChartView>> charts = m_charts;
        for (const QPointer<LTChartView>& chart : charts) {
            if (!chart || chart->window()->windowHandle() != typedIn) continue;
            // A chart of this window that is not the pressed one still gets the key, with focused
            // false: keyUp then handles Delete and Escape and stops before the zoom, product and
            // crosshair keys.
            const bool focused = chart == m_pressed && chart->isVisible();
            chart->keyUp(key->key(), key->isAutoRepeat(), focused);
        }
        // Returning false lets the release go on to its usual receiver; the router only listens.
        return false;
    }

private:
    using QObject::QObject;
    QList<QPointer<LTChartView>> m_charts;
    QPointer<LTChartView> m_pressed;
};

// A widget the user types into: Delete and Backspace there edit its text, never a drawing.
bool isTextInput(const QWidget* w)
{
    // The names are matched along the whole inheritance chain, so subclasses count as well. The
    // input method attribute catches text widgets that derive from none of these classes. With no
    // focus widget the answer is false.
    return w && (w->inherits("QLineEdit") || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit")
                 || w->inherits("QAbstractSpinBox") || w->testAttribute(Qt::WA_InputMethodEnabled));
}
} // namespace

// Type 0 means no tool and gives an empty name, which mouseIcon turns into an empty image. A type
// without its own case gets the general line icon. The endings 5-1 and 5-2 matter beyond the file
// name, as mouseIcon chooses its tint by them.
QString LTChartView::mouseIconName(uint type)
{
    switch (type) {
    case 0: return QString();
    case 10: return QStringLiteral("draw_line_1");
    case 12: return QStringLiteral("draw_line_3-2");
    case 23: return QStringLiteral("draw_line_4");
    case 31: return QStringLiteral("draw_line_3");
    case 35: return QStringLiteral("draw_line_3-1");
    case 60: return QStringLiteral("draw_line_3-3");
    case 61: return QStringLiteral("draw_line_3-4");
    case 62: return QStringLiteral("draw_line_3-5");
    case 64: return QStringLiteral("draw_line_3-6");
    case 65: return QStringLiteral("draw_line_3-7");
    case 67: return QStringLiteral("draw_line_5");
    case 100: return QStringLiteral("draw_line_5-1");
    case 101: return QStringLiteral("draw_line_5-2");
    default: return QStringLiteral("draw_line_2");
    }
}

QString LTChartView::mouseIconName() const { return mouseIconName(m_drawWin ? m_drawWin->curDrawType() : 0); }

// Both windows may be children of productView rather than of the chart, so the end of the chart
// does not by itself take them along.
void LTChartView::dropDrawWindows()
{
    if (m_drawWin) m_drawWin->deleteLater();
    if (m_editWin) m_editWin->deleteLater();
}

// Unlike drawWin(), this does not make the palette: the result is null until something else has
// asked for it.
DrawNewWindow* LTChartView::drawWinIfMade() const { return m_drawWin.data(); }
DrawEditWindow* LTChartView::editWinIfMade() const { return m_editWin.data(); }

// Makes the icon on first use and sets its image anew on each call, so a change of tool or theme
// shows at the next pointer move. It does not show the icon; configDrawLineCross decides that.
QWidget* LTChartView::mouseIcon()
{
    if (!m_mouseIcon) {
        auto* icon = new LTBaseIV(m_docView);
        // The icon travels with the pointer, so it has to let mouse events through or it would
        // take them from the chart beneath.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        NSView_SaveImg::setFrame(icon, QRectF(0, 0, 16, 16));
        icon->hide();
        m_mouseIcon = icon;
    }
    const QString name = mouseIconName();
    QImage image = name.isEmpty() ? QImage() : Resources::image(name, 2.0);
    if (!image.isNull()) {
        // The night tint comes first and the green or red one after it, so those two tools keep
        // their colour in both themes.
        if (!theme().isDay()) image = NSImage_LT::lt_changeColor(image, theme().Dark_Title());
        if (name.contains(QStringLiteral("5-1"))) image = NSImage_LT::lt_changeColor(image, theme().Green_Title());
        else if (name.contains(QStringLiteral("5-2"))) image = NSImage_LT::lt_changeColor(image, theme().Red_Title());
    }
    static_cast<LTBaseIV*>(m_mouseIcon)->setImage(image);
    return m_mouseIcon;
}

// Makes the palette on first use, hidden, and wires its buttons to the chart. Later calls return
// the same window until reloadDrawLineInfos drops it at logout.
DrawNewWindow* LTChartView::drawWin()
{
    if (m_drawWin) return m_drawWin;
    QWidget* host = LTPublicData::sharedData().productView.data();
    if (!host) host = this;
    auto* palette = new DrawNewWindow(QRectF(0, 0, 72, 162), host);
    NSView_SaveImg::lt_layerRadius(palette, 3);
    NSView_SaveImg::lt_defaultShadow(palette);
    palette->hide();
    // The palette can outlive the chart when productView is its parent, so each action holds a
    // guarded pointer and does nothing once the chart is gone.
    QPointer<LTChartView> self(this);
    palette->setChangeDrawTypeAction([self] {
        if (!self || !self->m_drawWin) return;
        self->drawMode = self->m_drawWin->curDrawType() != 0;
        // With drawMode off, configDrawLineCross returns before it touches the icon, so the icon
        // has to be hidden here or it would stay where the pointer left it.
        if (!self->drawMode && self->m_mouseIcon) self->m_mouseIcon->hide();
        self->configDrawView();
    });
    palette->setDeleteDrawAction([self] {
        if (!self) return;
        TrackManager::track(QStringLiteral("1_4_15"));
        // The answer to the question may come after the chart has gone, hence a guarded pointer of
        // its own for the inner action. The product and period are read when the user confirms, so
        // what is cleared belongs to the chart as it stands then.
        QPointer<LTChartView> chart = self;
        WindowCenter::showRecordsConfirm(QString(), 14, QVariant(),
            [chart] {
                if (!chart) return;
                TrackManager::track(QStringLiteral("1_4_18"));
                chart->drawLineView()->clear();
                chart->hideDrawEditor();
                if (chart->m_mouseIcon) chart->m_mouseIcon->hide();
                if (chart->mo)
                    DrawLineManager::sharedData().deleteDrawInfoWithKey(chart->drawKey(), chart->mo->code);
            },
            [] { TrackManager::track(QStringLiteral("1_4_16")); });
    });
    palette->setEyeDrawAction([self](bool shown) {
        if (!self) return;
        if (!shown) {
            if (self->m_mouseIcon) self->m_mouseIcon->hide();
            // The editor goes away with the drawings, as it would otherwise offer changes to
            // something no longer on screen.
            self->hideDrawEditor();
        }
        self->drawLineView()->showHideAllLayer(shown);
    });
    palette->setCancelDrawAction([self] {
        if (!self) return;
        if (self->m_mouseIcon) self->m_mouseIcon->hide();
        self->drawLineView()->cancel();
    });
    // Closing the tools ends the editing of a drawing with them.
    palette->setCloseDrawAction([self] {
        if (self) self->leaveDrawingSelection();
    });
    // Lets the chart see the palette being shown or moved, which drawPanelsEvent needs to keep the
    // editor off it.
    palette->installEventFilter(this);
    m_drawWin = palette;
    return palette;
}

QRectF LTChartView::drawViewFrame() const
{
    // The price pane without the price column, the time band and the toolbar. With vw 800, priceW
    // 60, mainH 400, timeH 20 and toolBarH 30 this is x 0, y 30, 740 wide and 350 high. The lower
    // bound of 0 keeps the size from going negative in a very small window.
    return QRectF(0, toolBarH, std::max(0.0, vw - priceW), std::max(0.0, mainH - timeH - toolBarH));
}

// Makes the canvas on first use, so callers get one without a null check. Code that should not
// create it, such as refreshDrawView, tests m_drawLineView instead.
DrawLineView* LTChartView::drawLineView()
{
    if (m_drawLineView) return m_drawLineView;
    auto* canvas = new DrawLineView(m_docView);
    // The canvas takes no mouse events itself; configDrawLineCross feeds it the pointer position.
    canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    canvas->setDrawMO(m_drawMO.get());
    canvas->setFrame(drawViewFrame());
    // Keeps the crosshair line above the drawings.
    canvas->stackUnder(m_crossHLine);
    QPointer<LTChartView> self(this);
    canvas->setEndDraw([self] {
        if (!self) return;
        // The tool is put away before the editor opens, so the next pointer move no longer counts
        // as placing a line. The editor then takes the last entry of the list as the drawing just
        // finished.
        self->drawEndConfig();
        const auto& infos = self->m_drawLineView->drawInfos();
        if (infos.empty()) return;
        DrawEditWindow* editor = self->editWin();
        editor->setMo(infos.back());
        editor->showAction();
    });
    m_drawLineView = canvas;
    return canvas;
}

// Makes the editor on first use, hidden and centred in its host. The delete, redraw and clone
// actions each change the canvas and the store together, so what is shown and what is kept stay
// alike.
DrawEditWindow* LTChartView::editWin()
{
    if (m_editWin) return m_editWin;
    QWidget* host = LTPublicData::sharedData().productView.data();
    if (!host) host = this;
    auto* editor = new DrawEditWindow(host);
    NSView_SaveImg::lt_layerRadius(editor, 3);
    NSView_SaveImg::lt_defaultShadow(editor);
    editor->move((host->width() - editor->width()) / 2, (host->height() - editor->height()) / 2);
    editor->hide();
    editor->installEventFilter(this);
    QPointer<LTChartView> self(this);
    editor->setDeleteAction([self] {
        if (!self || !self->m_editWin) return;
        const DrawLineMoPtr drawing = self->m_editWin->mo();
        // Without a product there is no key to delete under, so the drawing is left alone and only
        // the editor closes.
        if (drawing && self->mo) {
            self->drawLineView()->removeForDrawInfo(drawing);
            DrawLineManager::sharedData().deleteDrawInfoWithKey(self->drawKey(), self->mo->code, self->kLineTypeStr, drawing->ID);
        }
        self->hideDrawEditor();
    });
    editor->setReDrawAction([self] {
        if (!self || !self->m_editWin || !self->m_editWin->mo()) return;
        self->drawLineView()->setNeedsLayout();
        self->drawLineView()->update();
        // Each change made in the editor is written to the store at once; there is no separate
        // saving step when it closes.
        DrawLineManager::sharedData().saveCurDraw(*self->m_editWin->mo());
    });
    editor->setCloneAction([self] {
        if (self && self->m_editWin) self->cloneWithMo(self->m_editWin->mo());
    });
    m_editWin = editor;
    return editor;
}

QString LTChartView::drawKey() const
{
    // One key per product and period. Deleting all drawings, asking the server and checking its
    // reply go through this same key, so a change of its form affects all three.
    return DrawLineManager::drawKeyWithCode(mo ? mo->code : QString(), periodName(kLineTypeIdx));
}

void LTChartView::configStockDraw()
{
    DrawNewWindow* palette = drawWin();
    palette->showAction();
    palette->raise();
    // The palette may be reopened with a tool still chosen, so drawMode is read back from it
    // instead of being assumed off.
    drawMode = palette->curDrawType() != 0;
    configDrawView();
}

void LTChartView::configDrawView()
{
    if (!drawMode || !m_drawWin) return;
    DrawLineView* canvas = drawLineView();
    // Switching tools drops a half-placed line, while choosing the same tool again keeps it. The
    // cancel has to come before the new type is set, since the comparison needs the old one.
    if (canvas->currentType() != m_drawWin->curDrawType()) canvas->cancel();
    canvas->setCurrentType(m_drawWin->curDrawType());
}

// Takes a pointer position in viewport coordinates, for moves and taps alike. While the canvas
// waits for a new drawing, the icon follows the pointer and a tap sets the first point; after that
// a tap sets a further point and a move stretches the line.
void LTChartView::configDrawLineCross(const QPointF& pos)
{
    if (!drawMode) return;
    DrawLineView* canvas = drawLineView();
    // The canvas is a child of the viewport: map down into it.
    const QPointF p = canvas->mapFrom(m_docView, pos);
    const double x = p.x(), y = p.y();
    // Right edge of the last visible bar in canvas coordinates. With 100 bars of 8 pixels and an
    // ol_ofx of 5 it is 795, so a pointer at 820 stretches the line to 795 and no further.
    const double right = m_drawMO->stockW() * double(m_drawMO->currentDisplayList.size()) - ol_ofx;
    QWidget* icon = mouseIcon();
    // The icon is a child of the viewport, so it is placed by pos and not by the canvas point p.
    // For a 16 pixel icon and a pointer at 100, 50 the corner is 92, 36, which centres it 6 pixels
    // above the pointer.
    icon->move(int(pos.x() - icon->width() / 2.0), int(pos.y() - 6 - icon->height() / 2.0));
    icon->setVisible(canvas->isNewDraw() && drawMode);
    if (icon->isVisible()) icon->raise();
    if (canvas->isNewDraw() && isStartTap) {
        configDrawTouchePoint(x, y);
        // The tap is used up here; left set, the next move would be taken for another tap and
        // place a second point.
        isStartTap = false;
        return;
    }
    if (canvas->currentType() == 0 || canvas->isNewDraw()) return;
    if (isStartTap) {
        configDrawTouchePoint(x, y);
        isStartTap = false;
    } else {
        canvas->drawWithMovedPoint(QPointF(std::min(x, right), y));
    }
}

// Anchors a tap to a bar and a price and hands both to the canvas. With no visible bars, no bar
// width or an empty slot it places nothing, and the caller still uses up the tap.
void LTChartView::configDrawTouchePoint(double x, double y)
{
    const auto& visible = m_drawMO->currentDisplayList;
    const double w = m_drawMO->stockW();
    // Written as a negated comparison so that a width that is not a number is refused along with
    // zero, before it is divided by.
    if (visible.empty() || !(w > 0)) return;
    // With x 43, ol_ofx 5 and 8 pixel bars, 48 / 8 gives bar 6. Taps left of the first bar or
    // right of the last one are clamped to that bar, which keeps the index inside the list.
    const int i = std::min(int(visible.size()) - 1, std::max(0, int(std::trunc((x + ol_ofx) / w))));
    const auto& bar = visible[size_t(i)];
    if (!bar) return;
    drawLineView()->drawWithPoint(QPointF(x, y), mo ? mo->ID.toLongLong() : 0, *bar, priceWithPoint(QPointF(x, y)));
    if (m_mouseIcon) m_mouseIcon->hide();
}

QString LTChartView::priceWithPoint(const QPointF& p) const
{
    return LTUtils::decimalFormat(m_drawMO->priceFormYCoord(p.y()), mo ? mo->sell : QString());
}

// Brings the chart, the palette and the canvas back to no tool together. If one of them kept its
// type, the next configDrawView or pointer move would carry on with a tool the others had dropped.
void LTChartView::drawEndConfig()
{
    drawMode = false;
    if (m_drawWin) {
        m_drawWin->setCurDrawType(0);
        m_drawWin->cancelAction();
    }
    if (m_drawLineView) {
        m_drawLineView->setCurrentType(0);
        // Makes the next drawing begin with a first point in configDrawLineCross instead of
        // extending the finished one.
        m_drawLineView->setIsNewDraw(true);
    }
    if (m_mouseIcon) m_mouseIcon->hide();
}

// True both while a tool is chosen and while an existing drawing is being edited.
bool LTChartView::drawingInProgress() const { return drawMode || (m_drawLineView && m_drawLineView->isEditing()); }

void LTChartView::refreshDrawView()
{
    if (!m_drawLineView) return;
    m_drawLineView->setFrame(drawViewFrame());
    m_drawLineView->setNeedsLayout();
    m_drawLineView->update();
}

void LTChartView::checkDrawWinXY()
{
    if (!m_drawWin) return;
    QRect g = m_drawWin->geometry();
    // QRect::right() is left + width - 1, hence the + 1. In a chart 800 wide, a palette of 72 at
    // left 750 ends at 822 and is moved back to left 728.
    if (g.right() + 1 > width()) g.moveLeft(width() - g.width());
    if (g.bottom() + 1 > height()) g.moveTop(height() - g.height());
    m_drawWin->move(g.topLeft());
}

// Brings the canvas in line with the login, product and period of the moment. Logged out, it
// empties the canvas and drops both windows; logged in, it either refreshes the set on screen or
// replaces it with that of another product, period or session.
void LTChartView::reloadDrawLineInfos()
{
    DrawLineView* canvas = drawLineView();
    if (!LTUser::hasLogin()) {
        if (m_drawWin) m_drawWin->deleteLater();
        // deleteLater takes effect only back in the event loop, so the pointer is cleared now;
        // otherwise drawWin() could hand out a palette that is about to be deleted.
        m_drawWin = nullptr;
        canvas->clear();
        if (m_mouseIcon) m_mouseIcon->hide();
        if (m_editWin) m_editWin->deleteLater();
        m_editWin = nullptr;
        return;
    }
    const QString code = mo ? mo->code : QString();
    const bool samePeriod = canvas->klineType() == kLineTypeStr;
    // These comparisons need the canvas's old values, so they come before the setters below. The
    // session counts too: after another login the same product and period stand for a different
    // set.
    const bool sameSet = samePeriod && canvas->code() == code && m_drawSession == LTUser::sessionGeneration();
    m_drawSession = LTUser::sessionGeneration();
    canvas->setCode(code);
    canvas->setKlineType(kLineTypeStr);
    canvas->setTimeSpc(kPeriodSeconds[std::clamp(kLineTypeIdx, 0, 7)]);
    canvas->setFrame(drawViewFrame());
    const DrawLineMoList stored = DrawLineManager::sharedData().drawInfosForCode(code, kLineTypeStr);
    if (sameSet) {
        // New bars of the product on screen (the quote feed connecting, a page of history) or its
        // set from the server: the line being placed and the drawing in the editor stay.
        canvas->reloadDrawInfos(stored);
    } else {
        if (samePeriod) canvas->clear();
        canvas->setDrawInfos(stored);
    }
    // The editor follows its drawing: once the canvas no longer holds it (the stored set came without
    // it), a change in the editor would touch what is not on screen and write it back to the store.
    if (m_editWin && m_editWin->isVisible()) {
        const DrawLineMoPtr edited = m_editWin->mo();
        const auto& infos = canvas->drawInfos();
        // The search compares pointers, not IDs: a freshly loaded drawing with the same ID is a
        // different object, and the editor closes on it as well.
        if (!edited || std::find(infos.begin(), infos.end(), edited) == infos.end()) {
            if (canvas->isEditing()) canvas->setIsEditing(false);
            hideDrawEditor();
        }
    }
    canvas->setNeedsLayout();
    canvas->update();
}

void LTChartView::reqDrawLineData()
{
    if (m_cleared || !LTUser::hasLogin() || !mo || mo->code.isEmpty() || kLineTypeStr.isEmpty()) return;
    // The key is captured when the request is made, so the reply is checked against what was asked
    // and not against whatever the chart shows by then.
    const QString key = drawKey();
    const auto ticket = m_drawGuard.next(this);
    RequestCenter::reqKLineDrawListWithDrawKey(key, mo->code, ticket.wrap([this, key](const LTResponse& r) {
        configDrawListReply(key, r);
    }));
}

void LTChartView::configDrawListReply(const QString& askedKey, const LTResponse& r)
{
    // A failed or empty reply leaves the stored drawings as they are.
    if (!r.success() || r.resArr().isEmpty()) return;
    const QVariantMap first = r.resArr().constFirst().toMap();
    const QString key = first.value(QStringLiteral("drawKey")).toString();
    // The key names a stored file: only the key asked for, and only in the safe alphabet.
    static const QRegularExpression safe(QStringLiteral("\\A[A-Za-z0-9_.-]+\\z"));
    if (key != askedKey || !safe.match(key).hasMatch()) return;
    // The reply goes to the store, and the canvas takes it over when reloadDrawLineInfos next
    // reads from there.
    DrawLineManager::sharedData().saveReqDataForDrawKey(key, first.value(QStringLiteral("drawData")).toString());
}

void LTChartView::cloneWithMo(const DrawLineMoPtr& source)
{
    if (!source) return;
    const DrawLineMoPtr copy = source->cloneMo(m_drawMO->onePxPerPrice);
    if (!copy) return;
    DrawLineView* canvas = drawLineView();
    DrawLineMoList infos = canvas->drawInfos();
    infos.push_back(copy);
    // The copy has to be in the canvas's list before selectForDrawInfo at the end can select it.
    // The editor is switched to the copy in between, so further changes leave the source alone.
    canvas->setDrawInfos(infos);
    if (m_editWin) m_editWin->setMo(copy);
    DrawLineManager::sharedData().saveCurDraw(*copy);
    canvas->selectForDrawInfo(copy);
}

// Does nothing unless a drawing is being edited; leaveDrawingSelection is the unconditional
// counterpart and also resets the current font layer.
void LTChartView::endEditLayer()
{
    if (!m_drawLineView || !m_drawLineView->isEditing()) return;
    m_drawLineView->setIsEditing(false);
    hideDrawEditor();
}

void LTChartView::hideDrawEditor()
{
    if (m_editWin) m_editWin->hideAction();
    if (m_drawRightMouseView) m_drawRightMouseView->hide();
}

void LTChartView::drawPanelsEvent(QObject* watched, QEvent* event)
{
    // The palette counts when shown or moved, the editor only when shown. Leaving out the editor's
    // moves keeps the one made by keepEditorClearOfPalette from coming back here.
    const bool palette = m_drawWin && watched == m_drawWin.data() && (event->type() == QEvent::Show || event->type() == QEvent::Move);
    const bool editor = m_editWin && watched == m_editWin.data() && event->type() == QEvent::Show;
    if (palette || editor) keepEditorClearOfPalette();
}

void LTChartView::keepEditorClearOfPalette()
{
    if (!m_editWin || m_editWin->isHidden() || !m_drawWin || m_drawWin->isHidden()) return;
    const QWidget* box = m_editWin->parentWidget();
    // Both geometries are relative to the parent, so they can be compared only when the two
    // windows share one.
    if (!box || m_drawWin->parentWidget() != box) return;
    constexpr int kGap = 12;
    const QRect palette = m_drawWin->geometry();
    const QRect editor = m_editWin->geometry();
    if (!editor.intersects(palette.adjusted(-kGap, -kGap, kGap, kGap))) return;
    const int w = editor.width(), h = editor.height();
    // Beside the palette at its top, then on its other side, then under or over it; the first
    // place that fits in the box and leaves the palette free.
    const QPoint places[] = {{palette.right() + 1 + kGap, palette.top()},
                             {palette.left() - kGap - w, palette.top()},
                             {palette.center().x() - w / 2, palette.bottom() + 1 + kGap},
                             {palette.center().x() - w / 2, palette.top() - kGap - h}};
    const QRect inside(0, 0, box->width(), box->height());
    QPoint best = editor.topLeft();
    bool found = false;
    for (const QPoint& p : places) {
        const QRect moved(p, editor.size());
        if (inside.contains(moved) && !moved.intersects(palette)) {
            best = p;
            found = true;
            break;
        }
    }
    if (!found) {
        // A box too small for any of them: the place of least overlap, kept inside the box.
        long long leastOverlap = -1;
        for (const QPoint& p : places) {
            QRect moved(p, editor.size());
            // The inner maximum keeps the bounds in order when the editor is wider than the box;
            // it then sits at the left edge.
            moved.moveLeft(std::clamp(moved.left(), 0, std::max(0, box->width() - w)));
            moved.moveTop(std::clamp(moved.top(), 0, std::max(0, box->height() - h)));
            const QRect overlap = moved.intersected(palette);
            const long long area = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
            if (leastOverlap < 0 || area < leastOverlap) {
                leastOverlap = area;
                best = moved.topLeft();
            }
        }
    }
    m_editWin->closeDropDowns();
    m_editWin->move(best);
}

void LTChartView::leaveDrawingSelection()
{
    hideDrawEditor();
    if (m_drawLineView) {
        m_drawLineView->setIsEditing(false);
        m_drawLineView->setCurFontLayerId(QString());
    }
}

// Keyboard steps 1 and 2: Delete removes the drawing being edited (not a text being typed), Escape
// cancels the tool in use.
bool LTChartView::keyUp(int key, bool autoRepeat, bool focused)
{
    // A held key sends repeated releases; dropping them makes one press delete one drawing.
    if (autoRepeat) return false;
    bool used = false;
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && !isTextInput(QApplication::focusWidget())) {
        // Goes through the editor's own delete action, so canvas and store are cleared the same
        // way as by its button. Drawings of type 23 are left out for the keyboard.
        if (m_editWin && !m_editWin->isHidden() && m_editWin->mo() && m_editWin->mo()->drawType != 23 && m_editWin->deleteAction) {
            m_editWin->deleteAction();
            used = true;
        }
    }
    if (key == Qt::Key_Escape && m_drawWin && !m_drawWin->isHidden()) {
        m_drawWin->cancelAction();
        used = true;
    }
    if (!focused || LTPublicData::sharedData().mouseLastClick != 105) return used;
    const ChartFocusKeys keys{[this](bool zoomIn) { zoomAction(zoomIn); }, [this](bool toLeft) { changeCross(toLeft); },
                              NFCK_ChangeProductGreater, NFCK_ChangeProductLess};
    // handle() stands first because the || would otherwise skip it whenever the key had already
    // been used above.
    return keys.handle(key) || used;
}

void LTChartView::lt_addLocalMonitorForEvents()
{
    // Charts of style 1 are not registered, so the router passes them no keys.
    if (chartStyle == 1) return;
    ChartKeyRouter::shared().add(this);
}

void LTChartView::removeKeyMonitor()
{
    // Without an application object shared() would build a new router just to remove from it, so a
    // chart destroyed that late skips the call.
    if (qApp) ChartKeyRouter::shared().remove(this);
}

// Marks this chart as the one for zoom, product and crosshair keys. The mark alone is not enough:
// the router passes keys only to charts added to it.
void LTChartView::takeKeys() { ChartKeyRouter::shared().pressed(this); }

LTChartView* LTChartView::keyChart() { return qApp ? ChartKeyRouter::shared().pressedChart() : nullptr; }

void LTChartView::nfc_addObserver_Fast()
{
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Fast_KChart_Zoom, [this](const Notification& n) {
        // The notification carries the direction: true zooms in, false zooms out.
        zoomAction(n.object.toBool());
    });
}
