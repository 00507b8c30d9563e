#include "newbie/TaskMaskView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "newbie/MaskGuide.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTLottieView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QRegion>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QString labelStyle(const QColor& c) { return QStringLiteral("color: %1; background: transparent;").arg(c.name(QColor::HexArgb)); }

// The target's frame origin in the super view's coordinates.
QPointF originIn(QWidget* targer, QWidget* superView)
{
    if (!targer) return {};
    if (!superView || !targer->parentWidget()) return targer->geometry().topLeft();
    // Through global coordinates, so the target may lie in any branch of the window.
    return QPointF(superView->mapFromGlobal(targer->parentWidget()->mapToGlobal(targer->geometry().topLeft())));
}

// The marks that are showing, in the order they were shown.
QList<QPointer<TaskMaskView>>& shownMarks()
{
    static QList<QPointer<TaskMaskView>> marks;
    return marks;
}

// Where a widget stands in its window's stacking: the index of each widget from the window down in
// its parent's children (the later raised, the higher). Of two marks that would stand over each
// other, the one whose target lies in what is stacked higher (a menu open over the page) goes first.
QList<int> stackingPath(const QWidget* w)
{
    QList<int> path;
    for (; w && !w->isWindow(); w = w->parentWidget())
        path.prepend(int(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w))));
    return path;
}

QList<QPointer<QWidget>>& covers()
{
    static QList<QPointer<QWidget>> layers;
    return layers;
}

// A menu inside the window's content that marks must not stand over, with the part of it that is
// drawn (in its own coordinates); marks that would cover that part wait, hidden, while it shows.
struct Layer {
    QPointer<QWidget> widget;
    std::function<QRegion()> drawn;
};
QList<Layer>& layersBelowMarks()
{
    static QList<Layer> layers;
    return layers;
}

// Shows and hides of such a menu let the marks take their places again.
class LayerWatcher : public QObject {
public:
    using QObject::QObject;
    std::function<void()> changed;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) changed();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// ---------------------------------------------------------------- creation

TaskMaskView* TaskMaskView::showAMV(uint arrowTyp, const QString& text, const QString& btnText, double arrowOffset,
                                    double distance, QWidget* targer, QWidget* superView)
{
    auto* m = new TaskMaskView;
    m->setArrowTyp(arrowTyp);
    m->labText = text;
    m->btnText = btnText;
    m->arrowOffset = arrowOffset;
    m->distance = distance;
    m->spv = superView;
    // Out of its super view the pop-over has no parent; it goes with the view it belongs to.
    if (superView) QObject::connect(superView, &QObject::destroyed, m, [m] { delete m; });
    m->setTargetPoint(targer);
    return m;
}

TaskMaskView* TaskMaskView::showAMV(uint arrowTyp, const QString& text, const QString& btnText, QWidget* targer,
                                    QWidget* superView)
{
    return showAMV(arrowTyp, text, btnText, 0, 0, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowL(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                           QWidget* targer, QWidget* superView)
{
    return showAMV(0, text, btnText, arrowOffset, distance, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowL(const QString& text, const QString& btnText, QWidget* targer, QWidget* superView)
{
    return showAMV(0, text, btnText, 0, 0, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowR(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                           QWidget* targer, QWidget* superView)
{
    return showAMV(1, text, btnText, arrowOffset, distance, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowR(const QString& text, const QString& btnText, QWidget* targer, QWidget* superView)
{
    return showAMV(1, text, btnText, 0, 0, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowU(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                           QWidget* targer, QWidget* superView)
{
    return showAMV(2, text, btnText, arrowOffset, distance, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowU(const QString& text, const QString& btnText, QWidget* targer, QWidget* superView)
{
    return showAMV(2, text, btnText, 0, 0, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowD(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                           QWidget* targer, QWidget* superView)
{
    return showAMV(3, text, btnText, arrowOffset, distance, targer, superView);
}
TaskMaskView* TaskMaskView::showAMV_arrowD(const QString& text, QWidget* targer, QWidget* superView)
{
    return showAMV(3, text, QString(), 0, 0, targer, superView);
}
TaskMaskView* TaskMaskView::maskView() { return new TaskMaskView; }

TaskMaskView::TaskMaskView() : LTBaseView(nullptr)
{
    labFont = NSFont_LT::lt_autoSFontSize(16);
    btnFont = NSFont_LT::lt_autoSFontSize(16);
    const auto& theme = DayNightThemeManager::sharedData();
    labTextColor = theme.White_Title();
    btnTextColor = theme.White_Title();
    btnBgColor = theme.aBlue_BG();
    maskColor = theme.ArrowMask_BG();
    createView();
    setVisible(false);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { shut(); });
    nc.addObserver(this, NFCK_MG_Hide, [this](const Notification& n) { hideMask(n); });
}

TaskMaskView::~TaskMaskView()
{
    shownMarks().removeAll(this);
    qDebug("TaskMaskView dealloc");
}

void TaskMaskView::keepAboveMarks(QWidget* cover)
{
    if (cover && !covers().contains(cover)) covers().append(cover);
}

void TaskMaskView::keepClearOf(QWidget* menu, std::function<QRegion()> drawn)
{
    if (!menu) return;
    layersBelowMarks().append(Layer{menu, std::move(drawn)});
    auto* watcher = new LayerWatcher(menu);
    watcher->changed = [] { restack(); };
    menu->installEventFilter(watcher);
}

void TaskMaskView::createView()
{
    m_arrowIV = new LTBaseIV(this);
    m_arrowIV->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    m_lineView = new LTSubBase(this);
    NSView_SaveImg::setLt_bgColor(m_lineView, DayNightThemeManager::sharedData().Blue_Title());
    m_breathingImg = new LTLottieView(this);
    m_breathingImg->setGeometry(0, 0, 36, 36);
    m_breathingImg->loop = true;
    // The dot breathes slowly (two seconds a breath): twelve frames a second show it as smoothly,
    // and each frame repaints what lies under the dot.
    m_breathingImg->maxFrameRate = 12;
    m_maskView = new LTSubBase(this);
    m_titleLab = new QLabel(m_maskView);
    m_titleLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lab = new QLabel(m_maskView);
    m_lab->setWordWrap(true);
    m_lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rbtn = new LTPushButton(m_maskView);
    m_rbtn->setImagePosition(LTPushButton::NoImage);
    m_rbtn->setAlignment(kTextAlignRight);
    m_rbtn->setCursor(Qt::PointingHandCursor);
    m_rbtn->setVisible(false);
    m_rbtn->setAction([this](QWidget*) { btnClick(); });
    m_btn = new LTPushButton(m_maskView);
    m_btn->setImagePosition(LTPushButton::ImageOnly);
    m_btn->setCursor(Qt::PointingHandCursor);
    m_btn->setAction([this](QWidget*) { closeMask(); });
    playBreathing();
    m_breathingImg->stop();
    configProperty();
}

void TaskMaskView::setArrowTyp(uint arrowTyp)
{
    m_askedArrowTyp = arrowTyp;
    useArrow(arrowTyp);
}

void TaskMaskView::useArrow(uint arrowTyp)
{
    m_arrowTyp = arrowTyp;
    switch (arrowTyp) {
    case 1: arrImgName = QStringLiteral("MaskArrow_r"); arrW = 11; arrH = 19; break;
    case 2: arrImgName = QStringLiteral("MaskArrow_u"); arrW = 19; arrH = 11; break;
    case 3: arrImgName = QStringLiteral("MaskArrow_d"); arrW = 19; arrH = 11; break;
    default: arrImgName = QStringLiteral("MaskArrow_l"); arrW = 11; arrH = 19; break;
    }
}

void TaskMaskView::setTargetPoint(QWidget* targer)
{
    if (targer && targer != m_target) {
        m_target = targer;
        if (m_showing) watchTarget(true);
    }
    if (!targer || m_arrowTyp > 3) return;
    const QPointF o = originIn(targer, spv);
    const double w = targer->width(), h = targer->height(), d = distance;
    switch (m_arrowTyp) {
    case 0: arrowPoint = QPointF(o.x() + w + d, o.y() + h / 2); break;
    case 1: arrowPoint = QPointF(o.x() - d, o.y() + h / 2); break;
    case 2: arrowPoint = QPointF(o.x() + w / 2, o.y() + h + d); break;
    default: arrowPoint = QPointF(o.x() + w / 2, o.y() - d); break;
    }
}

void TaskMaskView::calucateMask(TaskMaskView* m, QWidget* t)
{
    if (!m || !t) return;
    m->setTargetPoint(t);
    m->followTarget();
}

void TaskMaskView::followTarget()
{
    if (!m_target || m_arrowTyp > 3) return;
    setTargetPoint(m_target);
    // The same origin the layout gives for this target point, so the pointer keeps its distance
    // and the bubble its offset; kept inside the super view at its top and left.
    const QPoint origin = (arrowPoint + m_originFromPoint).toPoint();
    // Where the bubble must slide to stay inside the super view there, the parts are laid out anew.
    const QPointF unshifted = m_arrowTyp >= 2 ? QPointF(m_fitShift, 0) : QPointF(0, m_fitShift);
    if (fitShift(QRectF(QPointF(origin) + unshifted, size()), m_maskView->width(), m_maskView->height()) != m_fitShift) {
        configView();
        return;
    }
    move(std::max(0, origin.x()), std::max(0, origin.y()));
    restack();
}

double TaskMaskView::fitShift(const QRectF& frame, double bubbleW, double bubbleH) const
{
    if (!spv || m_arrowTyp > 3) return 0;
    const bool across = m_arrowTyp >= 2;   // an up or down arrow: the bubble slides sideways
    const double lo = across ? frame.left() : frame.top(), hi = across ? frame.right() : frame.bottom();
    const double room = across ? spv->width() : spv->height();
    double shift = 0;
    if (hi > room) shift = hi - room;
    if (lo - shift < 0) shift = lo;
    if (shift == 0) return 0;
    // The arrow keeps to the bubble, clear of its rounded corners.
    const double most = std::max(0.0, (across ? bubbleW : bubbleH) / 2 - 14);
    return std::clamp(arrowOffset + shift, -most, most) - arrowOffset;
}

void TaskMaskView::watchTarget(bool watch)
{
    for (const QPointer<QWidget>& w : std::as_const(m_watched))
        if (w) w->removeEventFilter(this);
    m_watched.clear();
    if (!watch || !m_target) return;
    // The target's place in the super view changes when it or any view above it moves or resizes,
    // and when the super view itself moves within the window.
    for (QWidget* chain : {m_target.data(), spv.data()})
        for (QWidget* w = chain; w && !w->isWindow(); w = w->parentWidget())
            if (w != this && !m_watched.contains(w)) {
                w->installEventFilter(this);
                m_watched.append(w);
            }
}

bool TaskMaskView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (m_showing) followTarget();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A mark whose target leaves the screen (another tab, a folded panel) goes with it and
        // comes back with it; once the show or hide has run through the views.
        if (m_showing && !m_visibilityPending) {
            m_visibilityPending = true;
            QMetaObject::invokeMethod(this, [this] { followVisibility(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::ParentChange:
        // The chain above the target changed: watch the new one.
        if (m_showing) {
            watchTarget(true);
            followTarget();
        }
        break;
    default: break;
    }
    return LTBaseView::eventFilter(watched, event);
}

// ---------------------------------------------------------------- layout

void TaskMaskView::updateLabText(const QString& text)
{
    labText = text;
    configProperty();
    configView();
}

void TaskMaskView::updateFrameWithTarger(QWidget* targer, QWidget* superView)
{
    spv = superView;
    setTargetPoint(targer);
    configProperty();
    configView();
}

void TaskMaskView::configProperty()
{
    NSView_SaveImg::lt_layerRadius(m_maskView, 3, maskColor);
    NSView_SaveImg::lt_setDrawsInsideCorners(m_maskView);  // its texts and buttons sit inside a margin
    for (QLabel* l : {m_titleLab, m_lab}) {
        l->setFont(labFont);
        l->setStyleSheet(labelStyle(labTextColor));
    }
    m_rbtn->setFont(labFont);
    m_rbtn->setContentTintColor(labTextColor);
    m_btn->setFont(btnFont);
    m_btn->setContentTintColor(btnTextColor);
    NSView_SaveImg::lt_layerRadius(m_btn, 3, btnBgColor);
}

void TaskMaskView::configView()
{
    if (m_arrowTyp != m_askedArrowTyp) useArrow(m_askedArrowTyp);
    if (m_target) setTargetPoint(m_target);
    const double W0 = maskW;
    double labBottom = 0;
    auto textH = [this](double width) { return NSString_LTABStr::lt_boundingH(labText, width, labFont); };
    if (amv_style == 2) {
        // The text stops short of the close button, its size stepped down until it fits there.
        const double titleW = W0 - 23 - 4 - 12;
        double size = 16;
        QFont titleFont = NSFont_LT::baseFontAuto(size, QFont::Normal);
        while (size > 7 && QFontMetricsF(titleFont).horizontalAdvance(labText) > titleW)
            titleFont = NSFont_LT::baseFontAuto(--size, QFont::Normal);
        m_titleLab->setText(labText);
        m_titleLab->setFont(titleFont);
        m_titleLab->setGeometry(QRectF(12, 12, titleW, 14).toRect());
        m_lab->setVisible(false);
        m_rbtn->setVisible(true);
        m_rbtn->setTitle(btnText);
        const QRectF r(12, 35, W0 - 24, textH(W0 - 24) + 5);
        m_rbtn->setGeometry(r.toRect());
        m_lab->setGeometry(r.toRect());
        labBottom = r.bottom();
    } else if (!isTaskMask && amv_style == 0) {
        m_titleLab->setText(QString());
        m_rbtn->setVisible(false);
        m_lab->setVisible(true);
        double lw = W0 - labEdge.left() - 23;
        const double tw = NSString_LTABStr::lt_boundingW(labText, 15, labFont);
        if (lw - 23 > tw) {
            lw = tw + 15;
            maskW = 180;
        }
        const QRectF r(labEdge.left(), labEdge.top(), lw, textH(lw + 3));
        m_lab->setText(labText);
        m_lab->setGeometry(r.toRect());
        labBottom = r.bottom();
    } else {
        m_rbtn->setVisible(false);
        m_lab->setVisible(true);
        m_titleLab->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_15")));
        m_titleLab->setGeometry(QRectF(12, 6, W0 - 24, 14).toRect());
        const QRectF r(12, 35, W0 - 24, textH(W0 - 24) + 5);
        m_lab->setText(labText);
        m_lab->setGeometry(r.toRect());
        labBottom = r.bottom();
    }
    m_btn->setGeometry(QRectF(W0 - 23, 6, 17, 17).toRect());
    m_btn->setImage(Resources::image(QStringLiteral("close_white"), 2));
    m_btn->setTitle(QString());
    NSView_SaveImg::lt_layerRadius(m_btn, 3, QColor(Qt::transparent));

    const double H = labBottom + btnEdge.bottom();
    // A bubble below a target at the bottom of the super view would be cut off there, leaving the
    // dot alone on the target with no way to close it: the bubble goes above the target instead.
    if (m_arrowTyp == 2 && m_target && spv && arrowPoint.y() - 12 + H + arrH + 35 > spv->height()) {
        useArrow(3);
        setTargetPoint(m_target);
        if (arrowPoint.y() - H - arrH - 24 < 0) {
            useArrow(2);
            setTargetPoint(m_target);
        }
    }
    m_arrowIV->setImage(NSImage_LT::lt_changeColor(Resources::image(arrImgName, 2), maskColor));
    const double W = maskW, aw = arrW, ah = arrH;
    const QPointF P = arrowPoint;
    QRectF dot, line, arrow, bubble, frame;
    const auto layout = [&](double off) {
    switch (m_arrowTyp) {
    case 0:
        dot = QRectF(0, (H - 24) / 2 + off, 24, 24);
        line = QRectF(12, (H - 24) / 2 + off + 11.5, 25, 1);
        arrow = QRectF(36, (H - ah) / 2 + off, aw, ah);
        bubble = QRectF(aw + 35, 0, W0, H);
        frame = QRectF(P.x() - 12, P.y() - H / 2 - off, W0 + aw + 37, H);
        break;
    case 1:
        dot = QRectF(W0 + aw + 13, H / 2 + off - 12.5, 24, 24);
        line = QRectF(W + aw - 1, H / 2 + off - 0.5, 24, 1);
        arrow = QRectF(W, (H - ah) / 2 + off, aw, ah);
        bubble = QRectF(0, 0, W0 + 1, H);
        frame = QRectF(P.x() - W0 - aw - 37, P.y() - H / 2 - off, W0 + aw + 49, H);
        break;
    case 2:
        dot = QRectF((W - 24) / 2 + off, 0, 24, 24);
        line = QRectF((W - 24) / 2 + off + 11.5, 13, 1, 24);
        arrow = QRectF((W - aw) / 2 + off, 36, aw, ah);
        bubble = QRectF(0, ah + 35, W0, H);
        frame = QRectF(P.x() - W0 / 2 - off, P.y() - 12, W0, H + ah + 35);
        break;
    case 3:
        dot = QRectF(W / 2 + off - 12.5, H + ah + 10, 24, 24);
        line = QRectF(W / 2 + off - 0.5, H + ah - 2, 1, 24);
        arrow = QRectF((W - aw) / 2 + off, H - 1, aw, ah);
        bubble = QRectF(0, 0, W0, H);
        frame = QRectF(P.x() - W0 / 2 - off, P.y() - H - ah - 24, W0, H + ah + 36);
        // The pay-type guide's bubble stands left of the button, its pointer still on the button.
        if (!isTaskMask && typ == 30) frame.translate(-54, 0);
        break;
    default:
        dot = QRectF(0, 0, 24, 24);
        line = QRectF(0, 0, 1, 1);
        arrow = QRectF(0, 0, aw, ah);
        bubble = QRectF(0, 0, W0, H);
        frame = QRectF(0, 0, W0, H);
        break;
    }
    };
    layout(arrowOffset);
    // A bubble that would leave the super view slides along its arrow's side back into it, as far
    // as the arrow can stay on the bubble; the dot stays on the target point.
    m_fitShift = fitShift(frame, W0, H);
    if (m_fitShift != 0) layout(arrowOffset + m_fitShift);
    m_breathingImg->setGeometry(dot.toRect());
    m_lineView->setGeometry(line.toRect());
    m_arrowIV->setGeometry(arrow.toRect());
    m_maskView->setGeometry(bubble.toRect());
    setGeometry(frame.toRect());
    m_originFromPoint = frame.topLeft() - P;
    // Only the drawn parts take the pointer: what lies in the frame around them (the chart, the
    // tab the mark points at) stays under the user's hand.
    setMask(QRegion(dot.toRect()) + QRegion(line.toRect()) + QRegion(arrow.toRect()) + QRegion(bubble.toRect()));
    if (m_showing) restack();
}

// ---------------------------------------------------------------- clicks on the pointer

QWidget* TaskMaskView::widgetBeneath(const QPointF& local)
{
    QWidget* top = window();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* under = top->childAt(top->mapFrom(this, local.toPoint()));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return under ? under : top;
}

bool TaskMaskView::forwardMouse(QMouseEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press) {
        // The bubble keeps its own clicks; the dot, the line and the arrow pass theirs on.
        m_pressTarget = m_maskView->geometry().contains(event->position().toPoint()) ? nullptr : widgetBeneath(event->position());
    }
    QWidget* to = m_pressTarget;
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) m_pressTarget = nullptr;
    if (!to) return false;
    QMouseEvent copy(event->type(), to->mapFrom(this, event->position()), event->scenePosition(), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(to, &copy);
    return true;
}

void TaskMaskView::mousePressEvent(QMouseEvent* event)
{
    if (!forwardMouse(event)) event->ignore();
}
void TaskMaskView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!forwardMouse(event)) event->ignore();
}
void TaskMaskView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!forwardMouse(event)) event->ignore();
}
void TaskMaskView::mouseMoveEvent(QMouseEvent* event)
{
    if (!forwardMouse(event)) event->ignore();
}

// ---------------------------------------------------------------- showing

bool TaskMaskView::checkMaskWithTabsEqual(quint64 type)
{
    if (LTPublicData::sharedData().curTabIdx == 0) return false;
    return type == 0 || type == 5 || type == 6 || type == 8 || type == 9 || type == 13 || type == 14;
}

void TaskMaskView::show()
{
    if (!isTaskMask) {
        const bool flagFree = typ == 9 || MaskGuide::notShow(typ);
        if (!flagFree || checkMaskWithTabsEqual(typ) || !LTUser::hasLogin()) {
            setVisible(false);
            leaveSuperview();
            return;
        }
    }
    // The pop-over lives inside its super view, never as a window of its own.
    if (!spv) return;
    configTrack_Show(true);
    m_showing = true;
    if (parentWidget() != spv) setParent(spv);
    watchTarget(true);
    playBreathing();
    shownMarks().removeAll(this);
    shownMarks().append(this);
    configProperty();
    configView();
    restack();
    if (isVisible()) raiseUnderCovers();
}

QRegion TaskMaskView::drawnInWindow() const
{
    const QWidget* win = window();
    QRegion drawn = mask().isEmpty() ? QRegion(rect()) : mask();
    drawn.translate(mapTo(win, QPoint(0, 0)));
    if (const QWidget* holder = parentWidget(); holder && holder != win)
        drawn &= QRegion(QRect(holder->mapTo(win, QPoint(0, 0)), holder->size()));
    return drawn;
}

void TaskMaskView::restack()
{
    static bool running = false;
    if (running) return;
    running = true;
    QHash<const QWidget*, QRegion> taken;
    shownMarks().removeAll(nullptr);
    // An open menu or panel of the content takes its place first, for every mark but its own.
    layersBelowMarks().removeIf([](const Layer& l) { return !l.widget; });
    QList<std::pair<const QWidget*, QRegion>> open;
    for (const Layer& l : std::as_const(layersBelowMarks())) {
        if (!l.widget->isVisible()) continue;
        QRegion drawn = l.drawn ? l.drawn() : QRegion(l.widget->rect());
        drawn.translate(l.widget->mapTo(l.widget->window(), QPoint(0, 0)));
        open.append({l.widget.data(), drawn});
    }
    const auto coveredFor = [&](const TaskMaskView* m) {
        QRegion covered;
        for (const auto& [layer, drawn] : std::as_const(open))
            if (layer->window() == m->window() && !(m->m_target && layer->isAncestorOf(m->m_target))) covered += drawn;
        return covered;
    };
    // The mark whose target stands higher goes first; among targets of one layer the latest asked
    // for, the hint of the moment.
    QList<QPointer<TaskMaskView>> marks = shownMarks();
    marks.removeIf([](const QPointer<TaskMaskView>& m) { return !m || !m->m_showing || !m->parentWidget(); });
    std::reverse(marks.begin(), marks.end());
    QHash<const TaskMaskView*, QList<int>> paths;
    for (const QPointer<TaskMaskView>& m : std::as_const(marks)) paths.insert(m.data(), stackingPath(m->m_target));
    std::stable_sort(marks.begin(), marks.end(), [&](const QPointer<TaskMaskView>& a, const QPointer<TaskMaskView>& b) {
        return paths.value(a.data()) > paths.value(b.data());
    });
    for (const QPointer<TaskMaskView>& m : std::as_const(marks)) {
        if (!m || !m->m_showing || !m->parentWidget()) continue;
        const QRegion drawn = m->drawnInWindow();
        QRegion& before = taken[m->window()];
        const bool onScreen = m->targetOnScreen() && !before.intersects(drawn) && !coveredFor(m.data()).intersects(drawn);
        if (onScreen) before += drawn;
        const bool wasVisible = m->isVisible();
        m->setVisible(onScreen);
        if (onScreen && !wasVisible) m->raiseUnderCovers();
    }
    running = false;
}

void TaskMaskView::raiseUnderCovers()
{
    raise();
    const QWidget* win = window();
    covers().removeAll(nullptr);
    for (const QPointer<QWidget>& cover : std::as_const(covers()))
        if (cover->isVisible() && cover->window() == win) cover->raise();
}

bool TaskMaskView::targetOnScreen() const
{
    // The target's own visibility does not count: some targets are bare anchors that never show.
    const QWidget* holder = m_target ? m_target->parentWidget() : nullptr;
    if (!holder) return true;
    if (!holder->isVisible()) return false;
    // The part of the target that the views holding it show must take in the middle line the
    // pointer points along: a target scrolled out of its scroll view's visible part is out of
    // sight, and the pop-over, kept inside its super view, would otherwise point at whatever stands
    // at that view's edge.
    const QWidget* win = m_target->window();
    QRect whole(m_target->mapTo(win, QPoint(0, 0)), m_target->size());
    if (whole.isEmpty()) whole.setSize(QSize(1, 1));
    QRect seen = whole;
    for (const QWidget* w = holder; w; w = w->parentWidget()) {
        seen &= QRect(w->mapTo(win, QPoint(0, 0)), w->size());
        if (w == win) break;
    }
    if (seen.isEmpty()) return false;
    const QPoint mid = whole.center();
    return m_arrowTyp >= 2 ? mid.x() >= seen.left() && mid.x() <= seen.right() : mid.y() >= seen.top() && mid.y() <= seen.bottom();
}

void TaskMaskView::followVisibility()
{
    m_visibilityPending = false;
    if (!m_showing) return;
    if (targetOnScreen()) followTarget();
    restack();
    if (isVisible()) raiseUnderCovers();
}

void TaskMaskView::shut()
{
    const bool wasShowing = m_showing;
    configTrack_Show(false);
    m_showing = false;
    watchTarget(false);
    setVisible(false);
    m_breathingImg->stop();
    // The marks this one kept waiting may come up now.
    if (shownMarks().removeAll(this) > 0) restack();
    if (step4Type()) {
        leaveSuperview();
        if (!wasShowing) return;
        TrackManager::track(QStringLiteral("9_2_%1").arg(typ * 2));
        if (typ <= 2) NotificationCenter::defaultCenter().post(NFCK_ShowMaskNext, QString::number(typ));
        return;
    }
    if (wasShowing) {
        static const QHash<quint64, QString> kShutEvents{
            {8, QStringLiteral("9_1_2")}, {5, QStringLiteral("9_3_2")}, {6, QStringLiteral("9_4_2")},
            {7, QStringLiteral("9_5_2")}, {27, QStringLiteral("9_6_6")}, {26, QStringLiteral("9_6_8")},
            {28, QStringLiteral("9_8_2")}};
        if (kShutEvents.contains(typ)) TrackManager::track(kShutEvents.value(typ));
        if (typ == 23) NotificationCenter::defaultCenter().post(NFCK_ShowQuickMaskView, quint64(22));
    }
    leaveSuperview();
}

void TaskMaskView::closeMask()
{
    NSUserDefaults_LT::lt_setObj(true, MaskGuide::keyWithType(typ));
    shut();
}

void TaskMaskView::btnClick()
{
    if (btnBlock) btnBlock();
    shut();
}

void TaskMaskView::configTrack_Show(bool shown)
{
    // Only a change of state counts, so a second shut sends no second hide event.
    if (shown == m_showing) return;
    if (typ == 13) TrackManager::track(shown ? QStringLiteral("9_6_1") : QStringLiteral("9_6_2"));
    if (typ == 14) TrackManager::track(shown ? QStringLiteral("9_6_3") : QStringLiteral("9_6_4"));
}

void TaskMaskView::hideMask(const Notification& n)
{
    if (!n.object.isValid() || n.object.isNull() || n.object.toULongLong() == typ) shut();
}

void TaskMaskView::leaveSuperview()
{
    // The pop-over is owned by whoever created it; it only leaves the view it was shown in.
    if (parentWidget()) setParent(nullptr);
}

void TaskMaskView::playBreathing()
{
    const bool day = DayNightThemeManager::sharedData().curThemeIsDay();
    m_breathingImg->setAnimationNamed(day ? QStringLiteral("breathing") : QStringLiteral("B_breathing"));
    m_breathingImg->play([](bool) {});
}

void TaskMaskView::changeThemeColor()
{
    maskColor = DayNightThemeManager::sharedData().ArrowMask_BG();
    NSView_SaveImg::setLt_bgColor(m_lineView, maskColor);
    configProperty();
    configView();
    if (m_showing) playBreathing();
    else {
        const bool day = DayNightThemeManager::sharedData().curThemeIsDay();
        m_breathingImg->setAnimationNamed(day ? QStringLiteral("breathing") : QStringLiteral("B_breathing"));
    }
}
