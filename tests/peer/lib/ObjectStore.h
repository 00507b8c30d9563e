#pragma once
#include <QObject>

class QHttpServerRequest;
class QHttpServerResponder;

// The S3-compatible object store that keeps the drawing files. It listens already, so the
// deployment file can point at it; until it stores objects it answers 501.
class ObjectStore final : public QObject {
    Q_OBJECT
public:
    explicit ObjectStore(QObject* parent = nullptr);

    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);
};
