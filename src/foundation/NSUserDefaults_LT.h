#pragma once
#include <QString>
#include <QVariant>

// The defaults operations every part of the client uses; each write is saved at once.
namespace NSUserDefaults_LT {
QVariant lt_objFoKey(const QString& key);
// Storing a null value removes the key.
void lt_setObj(const QVariant& obj, const QString& key);
void lt_removeObjFoKey(const QString& key);
void lt_removeAll();
} // namespace NSUserDefaults_LT
