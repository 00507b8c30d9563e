#include "ApiReply.h"

ApiReply ApiReply::error(const QJsonValue& code, const QString& message, const QJsonValue& payload)
{
    ApiReply r(payload);
    r.errorCode = code;
    r.success = false;
    r.errorInfo = message;
    return r;
}

ApiReply ApiReply::raw(const QByteArray& body, int httpStatus, const QByteArray& contentType)
{
    ApiReply r;
    r.isRaw = true;
    r.rawBody = body;
    r.httpStatus = httpStatus;
    r.contentType = contentType;
    return r;
}

ApiReply ApiReply::held()
{
    ApiReply r;
    r.isHeld = true;
    return r;
}

QJsonObject ApiReply::envelope() const
{
    return QJsonObject{{QStringLiteral("errorCode"), errorCode},
                       {QStringLiteral("success"), success},
                       {QStringLiteral("errorInfo"), errorInfo},
                       {QStringLiteral("data"), data}};
}
