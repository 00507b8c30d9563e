#pragma once
#include <QJsonObject>
#include <QString>

struct PeerEndpoints;
struct PeerKeys;

// The deployment file that points the client at a peer: every member of the client's
// deployment settings, each address on loopback, the cipher keys equal to the defaults.
namespace DeployFile {

QJsonObject build(const PeerEndpoints& endpoints, const PeerKeys& keys, const QString& caFile);
// Writes atomically, readable by the owner only (it holds key material).
bool write(const QString& path, const QJsonObject& settings, QString* error = nullptr);

} // namespace DeployFile
