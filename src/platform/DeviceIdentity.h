#pragma once
#include <QString>

// Who this machine and system are, as the servers are told.
namespace DeviceIdentity {
// A stable, app-specific id: a hash of /etc/machine-id (the raw id is never sent),
// else a generated UUID kept in the defaults store.
QString deviceId();
// The hardware model from DMI, else "Unknown".
QString hardwareModel();
// The operating system's version text.
QString systemVersion();
// The computer's name.
QString deviceName();
// The machine's hardware identifier as the kernel names it (uname's machine: "x86_64", "aarch64").
QString machine();
} // namespace DeviceIdentity
