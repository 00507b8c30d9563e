/*
 * Sends made-up mouse events straight to widgets and prepares the shared state that the kit reads.
 * The event helpers take a point in the widget's own coordinates, derive the window and global
 * positions from it, and use sendEvent, so the handlers have finished when the helper returns.
 * MainWindow registers itself in LTPublicData, while logIn and logOut change the stored user id.
 * These changes reach beyond the calling test, so a test that logs in should log out again.
 */
#pragma once
#include "model/LTPublicData.h"
#include "platform/DefaultsStore.h"
#include "model/LTUser.h"
#include "foundation/NSView_SaveImg.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace Kit {

// The point is rounded to whole pixels before mapping: (5.4, 5.5) becomes (5, 6).
inline QPointF globalOf(QWidget* w, const QPointF& local) { return QPointF(w->mapToGlobal(local.toPoint())); }

inline void enter(QWidget* w, const QPointF& local)
{
    QEnterEvent e(local, w->window()->mapFromGlobal(globalOf(w, local).toPoint()), globalOf(w, local));
    QApplication::sendEvent(w, &e);
}

inline void move(QWidget* w, const QPointF& local)
{
    QMouseEvent e(QEvent::MouseMove, local, w->window()->mapFromGlobal(globalOf(w, local).toPoint()), globalOf(w, local),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Sends the press alone; no release follows, so this does not complete a click.
inline void press(QWidget* w, const QPointF& local)
{
    QMouseEvent e(QEvent::MouseButtonPress, local, w->window()->mapFromGlobal(globalOf(w, local).toPoint()), globalOf(w, local),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A plain main window registered as the client's main window and made key.
struct MainWindow {
    std::unique_ptr<QWidget> window;
    explicit MainWindow(QSize size = QSize(800, 520))
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("main"));
        window->setGeometry(100, 100, size.width(), size.height());
        window->show();
        auto& hub = LTPublicData::sharedData();
        hub.keyWindow = window.get();
        hub.makeKeyWindow(window.get());
    }
    QWidget* get() const { return window.get(); }
};

inline void logIn(const QString& uid = QStringLiteral("10086"))
{
    DefaultsStore::shared().setValue(QStringLiteral("uuid"), uid);
    // Must follow the write: a cached id would otherwise hide the new value.
    LTUser::resetCachedUserId();
}

// The descendants of the class that are not removed: a removed widget stays in its parent,
// hidden, until the event loop deletes it.
template <class T> qsizetype liveCount(const QWidget* parent)
{
    qsizetype n = 0;
    for (const T* w : parent->findChildren<T*>())
        if (!NSView_SaveImg::lt_isRemoved(w)) ++n;
    return n;
}

inline void logOut()
{
    DefaultsStore::shared().setValue(QStringLiteral("uuid"), QString());
    LTUser::resetCachedUserId();
}

} // namespace Kit
