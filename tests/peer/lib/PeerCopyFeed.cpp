/*
 * Keeps one set of switches per market, keyed by its address; of() creates a default set on first
 * use.
 */
#include "PeerCopyFeed.h"

#include <QHash>

namespace {
QHash<const PeerMarket*, PeerCopyFeed>& feeds()
{
    static QHash<const PeerMarket*, PeerCopyFeed> all;
    return all;
}
} // namespace

PeerCopyFeed& PeerCopyFeed::of(const PeerMarket& market) { return feeds()[&market]; }

void PeerCopyFeed::reset(const PeerMarket& market) { feeds()[&market] = PeerCopyFeed(); }
