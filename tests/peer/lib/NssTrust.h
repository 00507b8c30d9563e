#pragma once
#include <QString>

// Makes Qt WebEngine (Chromium's NSS store) trust a CA: imports the certificate into an NSS
// database, by default the user's $HOME/.pki/nssdb, created with an empty password when missing.
// Runs `certutil` (package libnss3-tools). Meant for the throwaway HOME of tests and local runs.
namespace NssTrust {

QString defaultDatabaseDir();

// Trusts the PEM certificate at caPemPath as an issuer of TLS server certificates.
// An earlier certificate of the same nickname is replaced.
bool importCa(const QString& caPemPath, const QString& nickname = QStringLiteral("qvpeer"),
              const QString& databaseDir = QString(), QString* error = nullptr);

} // namespace NssTrust
