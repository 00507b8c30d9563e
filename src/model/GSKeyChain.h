#pragma once
#include <QString>
#include <QVariant>

// One archived value per service name in the secret store.
class GSKeyChain final {
public:
    // Replaces any item of the service.
    static void save(const QString& service, const QVariant& data);
    // Nothing (an invalid value) when there is no item or it cannot be read back.
    static QVariant load(const QString& service);
    static void deleteItem(const QString& service);

private:
    GSKeyChain() = delete;
};
