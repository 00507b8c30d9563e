#include "shell/MainTopBar.h"

#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "shell/MainWindowButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

MainTopBar::MainTopBar(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("MainTopBar"));
    m_buttonGroup = new QWidget(this);
    m_buttonGroup->installEventFilter(this);
    for (int k = 0; k < 3; ++k) {
        m_buttons[k] = new MainWindowButton(MainWindowButton::Kind(k), m_buttonGroup);
        m_buttons[k]->installEventFilter(this);
    }
    connect(m_buttons[0], &QAbstractButton::clicked, this, [this] { if (window()) window()->close(); });
    connect(m_buttons[1], &QAbstractButton::clicked, this, [this] { if (window()) window()->showMinimized(); });
    connect(m_buttons[2], &QAbstractButton::clicked, this, [this] { fullScreenAction(); });
    updateTitleBarButtons();
}

void MainTopBar::updateTitleBarButtons()
{
    double x = 12;
    for (auto* b : m_buttons) {
        const double w = b->width(), h = b->height();
        // Centred in the band, on the centre line of the user area's row.
        b->move(int(x), int(std::round((36.0 - h) / 2.0)));
        x += w + 6;
    }
    m_buttonGroup->setGeometry(0, 0, int(x + 6), 36);
    if (m_menuButton) m_menuButton->move(int(x + 8), int(std::round((36.0 - m_menuButton->height()) / 2.0)));
}

void MainTopBar::setMenuButton(QWidget* button)
{
    m_menuButton = button;
    if (!button) return;
    const bool shown = !button->isHidden();
    button->setParent(this);
    button->setVisible(shown);
    updateTitleBarButtons();
    button->raise();
}

void MainTopBar::fullScreenAction()
{
    QWidget* win = LTPublicData::sharedData().keyWindow;
    if (!win) win = window();
    if (!win || win->isFullScreen()) return;
    if (win->isMaximized()) win->showNormal();
    else win->showMaximized();
}

void MainTopBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), DayNightThemeManager::sharedData().Top_BG());
}

void MainTopBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPos = event->position();
    }
}

void MainTopBar::mouseMoveEvent(QMouseEvent* event)
{
    // The drag starts once the pointer moves, so a double-click still reaches the bar.
    if (!m_pressed || (event->position() - m_pressPos).manhattanLength() < 3) return;
    m_pressed = false;
    if (QWindow* handle = window() ? window()->windowHandle() : nullptr) handle->startSystemMove();
}

void MainTopBar::mouseReleaseEvent(QMouseEvent*) { m_pressed = false; }

void MainTopBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pressed = false;
    if (event->button() == Qt::LeftButton) fullScreenAction();
}

bool MainTopBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched == m_buttonGroup)
        for (auto* b : m_buttons) b->setShowSymbol(true);
    else if (event->type() == QEvent::Leave && watched == m_buttonGroup)
        for (auto* b : m_buttons) b->setShowSymbol(false);
    return false;
}
