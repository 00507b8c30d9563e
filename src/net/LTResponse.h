#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The one result of every HTTP call. Built from the decoded reply body (an enciphered API reply is
// deciphered here) or from a transfer error; read-only once handed to the caller, apart from the
// reply's header fields, which the request layer sets before handing it over.
class LTResponse final {
public:
    // Codes of the responses the client makes itself.
    static inline const QString kParseErrorCode = QStringLiteral("6777");
    static inline const QString kParseErrorMessage = QStringLiteral("数据解析错误");
    static inline const QString kNotConnectedCode = QStringLiteral("-1009");   // offline: nothing was sent
    static inline const QString kRefusedCode = QStringLiteral("-90001");       // a wrapper's guard refused to send

    LTResponse() = default;

    // A dictionary goes to initWithDict, anything else to initWithArray.
    static LTResponse responseWithObj(const QVariant& obj);
    static LTResponse responseWithDict(const QVariant& dict);
    static LTResponse responseWithArray(const QVariant& array);
    // A transfer failure with the platform's error code; the message stays empty unless given.
    static LTResponse responseFailed(qint64 errorCode, const QString& message = QString());
    // JSON text or bytes read as a dictionary.
    static LTResponse responseWithData(const QByteArray& json);
    // The request layer's own refusals.
    static LTResponse responseNotConnected(const QString& message);
    static LTResponse responseRefused();

    // The two codes after which error windows and callers' tips stay silent: the request layer has
    // either told the user already (offline) or nothing was asked of the server (guard refusal).
    static bool isSilentCode(const QString& code);
    // The server's answers that end the login: "00019" (no session for the token) and "00020"
    // (the user has logged in again elsewhere since).
    static bool isLostSessionCode(const QString& code);

    bool success() const { return m_success; }
    const QString& code() const { return m_code; }
    const QString& message() const { return m_message; }
    // The payload's "link" when the payload is an object ("" when it has none); null otherwise.
    const QString& link() const { return m_link; }
    const QVariant& data() const { return m_data; }
    const QVariantList& resArr() const { return m_resArr; }
    const QVariantMap& resDict() const { return m_resDict; }
    const QVariantMap& rawDict() const { return m_rawDict; }
    const QVariantList& rawArr() const { return m_rawArr; }
    const QString& rawJson() const { return m_rawJson; }
    bool isParseError() const { return m_parseError; }

    const QVariantMap& allHeaderFields() const { return m_allHeaderFields; }
    void setAllHeaderFields(const QVariantMap& fields) { m_allHeaderFields = fields; }

private:
    void initWithDict(const QVariant& value);
    void initWithArray(const QVariant& value);
    void parseError();

    bool m_success = false;
    bool m_parseError = false;
    QString m_code;
    QString m_message;
    QString m_link;
    QVariant m_data;
    QVariantList m_resArr;
    QVariantMap m_resDict;
    QVariantMap m_rawDict;
    QVariantList m_rawArr;
    QString m_rawJson;
    QVariantMap m_allHeaderFields;
};

using LTResponseBlock = std::function<void(const LTResponse&)>;
