#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Where the secret store keeps its items: the desktop's secret service, or the fallback file.
class SecretBackend {
public:
    virtual ~SecretBackend() = default;

    // The item of the service, nothing when there is none; may wait for the backend.
    virtual std::optional<QByteArray> read(const QString& service) = 0;
    // Stores the data as the service's item, or removes the item when there is no data, and tells
    // `done` whether that worked: at once, or later from the event loop. It never runs the event
    // loop itself, so that nothing else runs in the middle of a caller's write.
    virtual void write(const QString& service, const std::optional<QByteArray>& data, std::function<void(bool)> done) = 0;
};
