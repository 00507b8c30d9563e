#include "FreedMemory.h"

#include <QTimer>

#include <malloc.h>

namespace FreedMemory {

namespace {

// Long enough for the deleteLater of a rebuilt screen and the repaint after it.
constexpr int kSettleMs = 1500;

QTimer& timer()
{
    static QTimer* const t = [] {
        auto* made = new QTimer;
        made->setSingleShot(true);
        made->setInterval(kSettleMs);
        QObject::connect(made, &QTimer::timeout, [] { returnNow(); });
        return made;
    }();
    return *t;
}

} // namespace

void returnSoon()
{
    if (!timer().isActive()) timer().start();
}

void returnNow() { malloc_trim(0); }

} // namespace FreedMemory
