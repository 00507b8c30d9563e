/*
 * Stores one QVariant per service as a QDataStream byte archive in the secret store and turns it
 * back into a value on load.
 */
#include "model/GSKeyChain.h"

#include "platform/SecretStore.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>

void GSKeyChain::save(const QString& service, const QVariant& data)
{
    // The old item goes before the new one is written, so between the two calls the service has no
    // item.
    SecretStore::shared().removeSecret(service);
    QByteArray archive;
    QDataStream out(&archive, QIODevice::WriteOnly);
    out << data;
    SecretStore::shared().setSecret(service, archive);
}

QVariant GSKeyChain::load(const QString& service)
{
    const auto archive = SecretStore::shared().secret(service);
    if (!archive) return {};
    QDataStream in(*archive);
    QVariant value;
    in >> value;
    // A truncated or damaged archive shows only in the stream's status; the value read so far is
    // dropped.
    if (in.status() != QDataStream::Ok) {
        qWarning().noquote() << QStringLiteral("Unarchive of %1 failed: %2").arg(service, QStringLiteral("unreadable data"));
        return {};
    }
    return value;
}

void GSKeyChain::deleteItem(const QString& service) { SecretStore::shared().removeSecret(service); }
