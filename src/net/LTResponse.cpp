#include "net/LTResponse.h"

#include "foundation/NSData_LTEncryption.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "net/LTHttpSession.h"
#include "net/LTJsonReader.h"
#include "platform/DeploySettings.h"

#include <QDebug>
#include <QUtf8StringView>

using NSDictionary_SafeObject::boolFoKey;
using NSDictionary_SafeObject::stringFoKey;

namespace {

// The reply envelope inside "data": Base64, the body cipher, UTF-8 JSON of an object. Empty when
// any step fails. Works on bytes throughout, since replies can be a few hundred kilobytes.
QVariantMap decipherEnvelope(const QString& text)
{
    auto cipher = NSString_LTABStr::lt_base64DecodeStrict(text);
    if (!cipher) return {};
    const auto& settings = DeploySettings::shared();
    const auto plain = NSData_LTEncryption::AES128_CFB_Decrypt_WithKey(
        std::move(*cipher), settings.string(QStringLiteral("bodyKey")), settings.string(QStringLiteral("bodyIv")));
    if (!plain || !QUtf8StringView(*plain).isValidUtf8()) return {};
    auto envelope = LTJsonReader::readObject(*plain);
    if (!envelope) {
        qWarning().noquote() << "reply: the enciphered envelope is not a JSON object";
        return {};
    }
    return std::move(*envelope);
}

} // namespace

LTResponse LTResponse::responseWithObj(const QVariant& obj)
{
    LTResponse r;
    if (obj.typeId() == QMetaType::QVariantMap) r.initWithDict(obj);
    else r.initWithArray(obj);
    return r;
}

LTResponse LTResponse::responseWithDict(const QVariant& dict)
{
    LTResponse r;
    r.initWithDict(dict);
    return r;
}

LTResponse LTResponse::responseWithArray(const QVariant& array)
{
    LTResponse r;
    r.initWithArray(array);
    return r;
}

LTResponse LTResponse::responseFailed(qint64 errorCode, const QString& message)
{
    LTResponse r;
    r.m_code = QString::number(errorCode);
    r.m_message = message;
    // The one transport failure a person can act on by name: it is not the server's refusal.
    if (message.isEmpty() && errorCode == LTHttpSession::kErrorServerCertificateUntrusted)
        r.m_message = QStringLiteral("the server's certificate could not be verified");
    return r;
}

LTResponse LTResponse::responseWithData(const QByteArray& json)
{
    auto dict = LTJsonReader::readObject(json);
    return responseWithDict(dict ? QVariant(std::move(*dict)) : QVariant());
}

LTResponse LTResponse::responseNotConnected(const QString& message)
{
    LTResponse r;
    r.m_code = kNotConnectedCode;
    r.m_message = message;
    return r;
}

LTResponse LTResponse::responseRefused()
{
    LTResponse r;
    r.m_code = kRefusedCode;
    return r;
}

bool LTResponse::isSilentCode(const QString& code) { return code == kNotConnectedCode || code == kRefusedCode; }

bool LTResponse::isLostSessionCode(const QString& code) { return code == u"00019" || code == u"00020"; }

void LTResponse::initWithDict(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantMap || value.toMap().isEmpty()) {
        parseError();
        return;
    }
    const QVariantMap outer = value.toMap();
    const QString cipherText = stringFoKey(outer, QStringLiteral("data"));
    // Outside services and replies without an enciphered text are the envelope themselves.
    m_rawDict = NSString_LTABStr::lt_emptyString(cipherText) ? outer : decipherEnvelope(cipherText);

    m_code = stringFoKey(m_rawDict, QStringLiteral("errorCode"));
    m_success = boolFoKey(m_rawDict, QStringLiteral("success"));
    m_message = stringFoKey(m_rawDict, QStringLiteral("errorInfo"));
    m_data = m_rawDict.value(QStringLiteral("data"));
    if (m_data.typeId() == QMetaType::QVariantMap) {
        m_resDict = m_data.toMap();
        m_link = stringFoKey(m_resDict, QStringLiteral("link"));
    } else if (m_data.typeId() == QMetaType::QVariantList) {
        m_resArr = m_data.toList();
    }
}

void LTResponse::initWithArray(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList || value.toList().isEmpty()) {
        parseError();
        return;
    }
    m_rawArr = value.toList();
    m_success = true;
}

void LTResponse::parseError()
{
    m_parseError = true;
    m_success = false;
    m_code = kParseErrorCode;
    m_message = kParseErrorMessage;
}
