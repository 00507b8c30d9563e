#include "ObjectStore.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

ObjectStore::ObjectStore(QObject* parent) : QObject(parent) {}

void ObjectStore::serve(const QHttpServerRequest&, QHttpServerResponder& responder)
{
    responder.write(QByteArrayLiteral("object store not available"), QByteArrayLiteral("text/plain"),
                    QHttpServerResponder::StatusCode::NotImplemented);
}
