#pragma once
#include <QString>
#include <QVariant>

// The defaults operations every part of the client uses; each write is saved at once.
namespace NSUserDefaults_LT {
QVariant lt_objFoKey(const QString& key);
// The stored value as text, or a null text when nothing (or a null value) is stored.
QString lt_stringFoKey(const QString& key);
// Storing a null value removes the key.
void lt_setObj(const QVariant& obj, const QString& key);
void lt_removeObjFoKey(const QString& key);
void lt_removeAll();
} // namespace NSUserDefaults_LT
