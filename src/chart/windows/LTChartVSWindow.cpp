/*
 * Stacks three panes in one column and shares the height among the unfolded ones. A pane is a
 * button carrying a title bar, a body and a frame overlay; a press on it leads to showBorder, and
 * a fold leads to configFrame. A product reaches pane 1 through setMo1, or a pane through its own
 * chooser, and both paths renew the key list that keeps the quotes subscribed. The constructor
 * builds the panes before the layout, language and theme calls, since these walk the pane arrays.
 */
#include "chart/windows/LTChartVSWindow.h"

#include "chart/windows/LTChartVSBar.h"
#include "chart/windows/LTChartVSView.h"
#include "chart/windows/LTChartViewVS.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "ui/LTPushButton.h"

#include <QDebug>
#include <QPainter>

namespace {
const QString kOnlykeyOwner = QStringLiteral("LTChartVSWindow");

// The focused pane's 1pt frame, painted over the pane by a widget of its own that lets every press
// through: a border effect on the pane itself would take the pane, and the chooser's shadow inside
// it, through a second effect pass that leaves the chooser unpainted.
class PaneFrame final : public QWidget {
public:
    explicit PaneFrame(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(color, 1));
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen's width, so the 1pt line lies wholly inside the widget instead of
        // being cut at its edges.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};
}

LTChartVSWindow::LTChartVSWindow(const QRectF& frame) : BaseWindow(frame, BaseWindow::Resizable{})
{
    setObjectName(QStringLiteral("LTChartVSWindow"));
    releasedWhenClosed = true;
    closeOnEscape();
    setMinimumSize(kMinW, kMinH);
    leftTileConfig();
    m_vw = continerView->width();
    m_vh = continerView->height();
    for (int n = 0; n < 3; ++n) {
        auto* bg = new LTPushButton(continerView);
        bg->setImagePosition(LTPushButton::NoImage);
        bg->setTarget(this);
        bg->setAction([this, n](QWidget*) { showBorder(n); });
        m_bgViews[n] = bg;
        auto* bar = new LTChartVSBar(QRectF(0, 0, m_vw, barH), n + 1, bg);
        m_bars[n] = bar;
        auto* body = new LTChartVSView(QRectF(0, barH, m_vw, 0), bg);
        m_views[n] = body;
        m_frames[n] = new PaneFrame(bg);
        // The codes are 106, 107 and 108 from top to bottom. A chart compares its code with the
        // last one clicked before it acts on a key.
        body->chart()->lastClickTyp = uint(106 + n);
        bar->showBlock = [this](bool) { configFrame(); };
        bar->showBorderBlock = [this, n](bool) {
            showBorder(n);
            m_views[n]->leftView_hideMenu();
        };
        body->showBorderBlock = [this, n](bool) { showBorder(n); };
        // The body has stored the product by the time this runs, so updateOnlykeys finds the new
        // one in the view's mo.
        body->changeMoBlock = [this, n](const std::shared_ptr<QuotationMO>& mo) {
            m_bars[n]->configMO(mo);
            updateOnlykeys();
        };
    }
    // Pane 3 starts folded. This is set before configFrame, which shares out the height by showUp.
    m_bars[2]->setShowUp(false);
    configFrame();
    changeLanguage();
    changeThemeColor();
}

// Covers a window destroyed without hideAction, whose entry would otherwise stay in the shared
// map.
LTChartVSWindow::~LTChartVSWindow() { OnlykeyManager::windowOnlykeys.remove(kOnlykeyOwner); }

LTChartVSWindow* LTChartVSWindow::showWindow(const std::shared_ptr<QuotationMO>& mo)
{
    auto* window = qobject_cast<LTChartVSWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("LTChartVSWindow")));
    // An open window is reused, so panes 2 and 3 keep their products while pane 1 takes the new
    // one.
    if (!window) window = new LTChartVSWindow(QRectF(0, 0, 960, 660));
    window->setMo1(mo);
    window->showAction();
    if (QWidget* f = window->focusWidget()) f->clearFocus();
    return window;
}

QWidget* LTChartVSWindow::container(int n) const { return n >= 0 && n < 3 ? m_bgViews[n] : nullptr; }

void LTChartVSWindow::setMo1(const std::shared_ptr<QuotationMO>& mo)
{
    m_mo1 = mo;
    m_bars[0]->configMO(mo);
    m_views[0]->configMO(mo);
    updateOnlykeys();
    showBorder(0);
}

// Builds a list such as "A,B," with a comma after each key; panes without a product are left out,
// and an empty list still replaces the earlier entry.
void LTChartVSWindow::updateOnlykeys()
{
    // The panes' products stay in the quote subscription when another screen rebuilds it.
    QString keys;
    for (auto* v : m_views)
        if (v->mo) keys += v->mo->onlyKey() + u',';
    OnlykeyManager::windowOnlykeys.insert(kOnlykeyOwner, keys);
    if (!keys.isEmpty()) OnlykeyManager::insertRTC(keys);
}

void LTChartVSWindow::configFrame()
{
    m_vw = continerView->width();
    m_vh = continerView->height();
    int unfolded = 0;
    for (auto* b : m_bars) unfolded += b->showUp() ? 1 : 0;
    // The three title bars stay visible whatever is folded. With 630 points and two panes
    // unfolded, (630 - 90) / 2 = 270 go to each body; with none unfolded the division is skipped.
    const double h = unfolded > 0 ? (m_vh - 3 * barH) / unfolded : 0;
    double y = 0;
    for (int n = 0; n < 3; ++n) {
        const double hn = m_bars[n]->showUp() ? h : 0;
        NSView_SaveImg::setFrame(m_bgViews[n], QRectF(0, y, m_vw, barH + hn));
        NSView_SaveImg::setFrame(m_bars[n], QRectF(0, 0, m_vw, barH));
        m_bars[n]->configSubsFrame();
        NSView_SaveImg::setFrame(m_views[n], QRectF(0, barH, m_vw, hn));
        m_views[n]->configSubsFrame();
        // A folded body is hidden, not destroyed, so it keeps its product and bars for the next
        // unfolding.
        m_views[n]->show(m_bars[n]->showUp());
        NSView_SaveImg::setFrame(m_frames[n], QRectF(0, 0, m_vw, barH + hn));
        m_frames[n]->raise();
        y += barH + hn;
    }
}

void LTChartVSWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    // Setting the minimum size in the constructor can bring a resize before the panes exist.
    if (m_bars[0]) {
        qInfo() << "VS screenResize";
        configFrame();
    }
}

void LTChartVSWindow::showBorder(int index)
{
    auto& th = DayNightThemeManager::sharedData();
    // An index outside 0 to 2 becomes -1, which matches no pane and so hides all three frames.
    m_focused = index >= 0 && index < 3 ? index : -1;
    for (int n = 0; n < 3; ++n) {
        auto* frame = static_cast<PaneFrame*>(m_frames[n]);
        frame->color = th.Blue_Title();
        frame->setVisible(n == m_focused);
        frame->raise();
        frame->update();
    }
}

void LTChartVSWindow::showAction()
{
    BaseWindow::showAction();
    // Inside the main window, shrunk to it where the main window is smaller, whenever the main window
    // changes, so its title bar and close button stay in reach.
    followMainWindow(true);
    changeThemeColor();
}

void LTChartVSWindow::hideAction()
{
    // The charts drop their notifications, quotes and pending replies before the base class closes
    // the window.
    for (auto* v : m_views) v->chart()->lt_removeAllNFC();
    OnlykeyManager::windowOnlykeys.remove(kOnlykeyOwner);
    BaseWindow::hideAction();
}

void LTChartVSWindow::changeLanguage()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_95")));
    for (auto* b : m_bars) b->changeLanguage();
}

void LTChartVSWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
    for (auto* b : m_bars) b->changeThemeColor();
    for (auto* v : m_views) v->changeThemeColor();
    // showBorder reads the theme's colour on each call, so repeating it for the same pane
    // recolours the frame.
    showBorder(m_focused);
}
