/*
 * Keeps one text in the secret store through GSKeyChain, wrapped in a one-entry map.
 */
#include "model/GSKeyChainDataManager.h"

#include "model/GSKeyChain.h"

#include <QVariantMap>

namespace {
// Saved items are found by these exact texts; after a change to either, readUUID() no longer finds
// them.
const QString kService = QStringLiteral("唯一识别的KEY_UUID");
const QString kKey = QStringLiteral("唯一识别的key_uuid");
} // namespace

void GSKeyChainDataManager::saveUUID(const QString& uuid) { GSKeyChain::save(kService, QVariantMap{{kKey, uuid}}); }

QString GSKeyChainDataManager::readUUID()
{
    // An invalid value converts to an empty map, so a missing item fails the type check below.
    const QVariant value = GSKeyChain::load(kService).toMap().value(kKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void GSKeyChainDataManager::deleteUUID() { GSKeyChain::deleteItem(kService); }
