#pragma once
#include <QList>
#include <QString>

#include <algorithm>
#include <limits>

class QFont;

// The title sizes of a row of tab buttons. A title longer than its room steps its font down from
// the tabs' size, to no less than 7 as the kit's fitted labels do, before it is cut; the tabs of one
// row draw their titles in one size, the one the tightest title needs, so no tab (the chosen one
// neither) stands out in a smaller size of its own.
class TabTitleSizes final {
public:
    // The largest size at which the title fits the room.
    static int fitted(const QString& title, double room);
    // The title's font: the fitted size, no larger than `maxSize`.
    static QFont font(const QString& title, double room, int maxSize);

    // Gives every tab of the row the size its tightest title needs. A tab offers
    // `int fittedTitleSize() const` (its own fitted size, whatever its limit) and
    // `void setMaxTitleSize(int)`.
    template <class Tab>
    static void match(const QList<Tab*>& row)
    {
        int size = std::numeric_limits<int>::max();
        for (const Tab* tab : row) size = std::min(size, tab->fittedTitleSize());
        for (Tab* tab : row) tab->setMaxTitleSize(size);
    }
};
