#pragma once
#include <QString>
#include <QtGlobal>

// How a peer starts.
struct PeerOptions {
    // 0: every port chosen by the system (or, with a state file, the ones kept beside it); otherwise
    // the listeners take portBase, portBase + 1, ...
    // in the order of `PeerEndpoints` (api, static, ipLookup, analytics, objectStore, quoteTcp,
    // quoteWs, push).
    quint16 portBase = 0;
    // When set, the static site listens on this port whatever portBase says (a broker back at the
    // address an earlier one served its files from).
    quint16 staticPort = 0;
    bool plainHttp = false;        // the HTTP listeners serve http:// instead of https://
    bool plainSockets = false;     // the quote feeds and the push channel without TLS (ws://, plain TCP)
    QString deployOut;             // where to write the deployment file; empty: the peer's own folder
    int timeLimitSeconds = 0;      // > 0: the peer stops by itself after this long
    int quoteRate = 0;             // quotes per second on each subscribed quote connection; 0: only on request
    // The account pushes a real server sends when the account changes (msgType 9 positions, 10
    // pending orders, 4 balance); false: the push channel stays silent about them.
    bool accountPushes = true;
    // Where the broker keeps its sessions, favourites, registered accounts and every account's
    // ledger across runs (read at start, written at every change, mode 0600), with its certificates
    // beside it (Peer::keptCertificatesFile), and the ports the listeners took (Peer::keptPortsFile),
    // taken again at the next start when portBase is 0; empty: all of it lives in memory only.
    QString stateFile;
    // A session the broker does not hold (an expired token, one another broker issued, one a later
    // login replaced) is answered as a lost session on every channel: the API's user endpoints with
    // "00019" or "00020", the push channel's bind with message type 201 (the quote feeds refuse
    // it over TLS in either case). false: the trading account opens for any user id and token it has not seen, and a
    // refused push bind is answered "00003".
    bool endLostSessions = false;
};
