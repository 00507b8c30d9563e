/*
 * Measures a title at falling font sizes, one step at a time, until it fits its room or reaches
 * the smallest size.
 */
#include "web/TabTitleSizes.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"

#include <QFont>

namespace {
constexpr double kTabsSize = 16;
constexpr int kSmallestSize = 7;
} // namespace

int TabTitleSizes::fitted(const QString& title, double room)
{
    int size = NSFont_LT::autoSize(kTabsSize);
    while (size > kSmallestSize && NSString_LTABStr::lt_advance(title, NSFont_LT::lt_fontSize(size)) > room) --size;
    return size;
}

QFont TabTitleSizes::font(const QString& title, double room, int maxSize)
{
    const int size = std::min(fitted(title, room), maxSize);
    // At the unreduced size the font comes from lt_autoFont, as for an ordinary tab title; a
    // reduced size is used as it is.
    return size == NSFont_LT::autoSize(kTabsSize) ? NSFont_LT::lt_autoFont(kTabsSize) : NSFont_LT::lt_fontSize(size);
}
