#pragma once
#include <QString>

class PeerMarket;

// The copy feed's switches of one broker: the master-trader banner ("cow", "cowTime" in ms), the
// answer of the new-orders check, and a product whose market is in a closing period now (the symbol
// list gives it one, so its published orders cannot be copied), and when the feed's orders were
// published: fixed at the feed's first answer, so every order keeps its open time and open price.
struct PeerCopyFeed {
    bool cow = false;
    qint64 cowTimeMs = 0;
    bool latest = false;
    QString closedCode;
    qint64 publishedMs = 0;

    // The switches of the broker that owns the market; installing its routes starts them afresh.
    static PeerCopyFeed& of(const PeerMarket& market);
    static void reset(const PeerMarket& market);
};
