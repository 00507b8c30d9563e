#pragma once
#include <QJsonObject>
#include <QString>

#include <optional>

class PeerTrading;
class SocketSessions;
struct PeerAccount;

// What the broker keeps across runs when it is given a state file: the sessions (user id and trade
// token), the favourites, and the accounts registered here with the next user id, so that a login a
// client kept from an earlier run is still this broker's. Positions, balances and messages start
// afresh with every run. The file holds trade tokens: it is written for its owner alone (0600).
namespace PeerState {

QJsonObject capture(const SocketSessions& sessions, const PeerAccount& account);
// Puts a captured state back; every session opens its trading account again, as a login does.
// Entries that are not what `capture` writes are skipped.
void restore(const QJsonObject& state, SocketSessions& sessions, PeerAccount& account, PeerTrading& trading);

// The state in the file: an empty object when there is no file yet; nothing, with the reason, when
// the file cannot be read or is not a state this broker wrote.
std::optional<QJsonObject> read(const QString& path, QString* error);
// Writes the whole state at once (a reader never sees half a file), readable by its owner only.
bool write(const QString& path, const QJsonObject& state, QString* error);

// A registered password as the file keeps it: "sha256$<salt>$<hex digest of salt and password>".
QString passwordDigest(const QString& password);
bool isPasswordDigest(const QString& text);
bool digestMatches(const QString& digest, const QString& typed);

} // namespace PeerState
