#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <optional>

class PeerLedger;
class PeerTrading;
class SocketSessions;
struct PeerAccount;

// What the broker keeps across runs when it is given a state file: the sessions (user id and trade
// token), each account's favourites, the accounts registered here with the next user id, and the
// whole ledger: every trading account (balance, positions, pending orders and both histories,
// leverages, unused new-user vouchers) with the next order id, and every account's books (pending
// cash, credits, deposits and withdrawals, tasks claimed), from which the trade messages are made;
// and what the broker's other parts keep beside it (quick orders, price alerts, the copy feed, the
// day's sign-ins and gifts).
// So a login a client kept from an earlier run is still this broker's, and its account is as it
// was left. The file holds trade tokens: it is written for its owner alone (0600).
namespace PeerState {

// The parts of the broker the state is taken from and put back into.
struct Broker {
    SocketSessions& sessions;
    PeerAccount& account;
    PeerTrading& trading;
    PeerLedger& ledger;
};

QJsonObject capture(const Broker& broker);
// Puts a captured state back; every session opens its trading account again, as a login does, and
// the kept accounts and books replace what the broker holds for their users. Entries that are not
// what `capture` writes (a product the market does not list, a figure that is not a whole number)
// are skipped. Answers the users whose trading account came back.
QSet<QString> restore(const QJsonObject& state, const Broker& broker);

// The state in the file: an empty object when there is no file yet; nothing, with the reason, when
// the file cannot be read or is not a state this broker wrote.
std::optional<QJsonObject> read(const QString& path, QString* error);
// Writes the whole state at once (a reader never sees half a file), readable by its owner only.
bool write(const QString& path, const QJsonObject& state, QString* error);
// Writes any private file so: whole, and readable by its owner alone from its first byte.
bool writePrivate(const QString& path, const QByteArray& content, QString* error);

// A registered password as the file keeps it: "sha256$<salt>$<hex digest of salt and password>".
QString passwordDigest(const QString& password);
bool isPasswordDigest(const QString& text);
bool digestMatches(const QString& digest, const QString& typed);

} // namespace PeerState
