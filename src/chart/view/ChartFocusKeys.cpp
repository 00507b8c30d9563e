/*
 * Turns a key press into a call of one of the two callbacks or a posted notification, and tells
 * the caller by the result whether the key was used up. Both callbacks must be set before handle
 * is called, as calling an empty std::function throws.
 */
#include "chart/view/ChartFocusKeys.h"

#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"

#include <qnamespace.h>

bool ChartFocusKeys::handle(int key) const
{
    switch (key) {
    case Qt::Key_Up:
        TrackManager::track(QStringLiteral("5_12_1"));
        zoom(true);
        return true;
    case Qt::Key_Down:
        TrackManager::track(QStringLiteral("5_12_2"));
        zoom(false);
        return true;
    case Qt::Key_Period:
        // Without a notification name the key is reported as not handled, leaving it to the
        // caller.
        if (nextProduct.isEmpty()) return false;
        NotificationCenter::defaultCenter().post(nextProduct);
        return true;
    case Qt::Key_Comma:
        if (previousProduct.isEmpty()) return false;
        NotificationCenter::defaultCenter().post(previousProduct);
        return true;
    case Qt::Key_Left:
        moveCross(true);
        return true;
    case Qt::Key_Right:
        moveCross(false);
        return true;
    default:
        return false;
    }
}
