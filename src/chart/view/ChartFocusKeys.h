#pragma once
#include <QString>

#include <functional>

// The keys a K-line chart answers while a press in it made it the focus: up and down zoom in and
// out, left and right move a shown crosshair by one bar, and, where the chart steps through the
// products, period and comma post the notification for the next and the previous product.
struct ChartFocusKeys {
    std::function<void(bool zoomIn)> zoom;
    std::function<void(bool toLeft)> moveCross;
    QString nextProduct;      // posted on period; empty: the key is not one of them
    QString previousProduct;  // posted on comma; empty: the key is not one of them

    // Acts on the key; whether it was one of them.
    bool handle(int key) const;
};
