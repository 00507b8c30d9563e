#pragma once
// What a widget repainted, and what its window shows: for tests that a change repaints only what
// it changed and that the pixels on screen are still those of a whole repaint.
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace TestSupport {

// Installed as an event filter: the regions of the paint events the watched widgets got.
class PaintRegions : public QObject {
public:
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->region();
            ++paints;
        }
        return false;
    }
};

// Installed on a window as an event filter: how many paint passes it made (its update requests).
class PaintPasses : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::UpdateRequest;
        return false;
    }
};

// The window's own pixels as they were flushed, not a fresh render of its widgets.
inline QImage flushedPixels(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace TestSupport
